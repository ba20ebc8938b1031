/*
 * Shows a popover beside a card, listing start steps of which at most one is unfolded with its
 * explanation and buttons. Clicks on steps and buttons are passed to the StappenplanModel, and its
 * gewijzigd signal comes back as one queued bouw(), which discards the content and builds it anew
 * from the model's state. Just before a click that may move to another step, voorDeKlik() notes
 * which one was open, so that the next bouw() can animate the change. pasMaatAan() fits size,
 * place and arrow to the card, and runs again whenever the layout changes while the popover is
 * visible. toonNaast() has to come first, as it supplies the card that placing depends on.
 */
#include "Tarsendo/Hoofdscherm/Stappenplan.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Hoofdscherm/StappenplanModel.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Merkknop.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Vorm.h"
#include "Tarsendo/Onderdelen/Vouwvak.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The text wraps, so a label's height depends on its width; Stappenplan::sizeHint() therefore asks
// the layout for a height at a given width. Text counts as plain unless the caller passes another
// format, as uitleg() does for Markdown.
QLabel* staplabel(const QString& tekst, const QFont& letters, const QColor& kleur,
                  Qt::TextFormat vorm = Qt::PlainText) {
    auto* label = new QLabel;
    label->setTextFormat(vorm);
    label->setText(tekst);
    label->setWordWrap(true);
    label->setFont(letters);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kleur);
    label->setPalette(p);
    return label;
}

// The clickable head of a step: its circle, title and chevron over the row's whole width.
class Stapkop : public QAbstractButton {
public:
    // Number and state are fixed for the life of the head: when a step is ticked or unfolded,
    // bouw() makes a new one.
    Stapkop(int nummer, const QString& titel, bool klaar, bool open, QWidget* ouder = nullptr)
        : QAbstractButton(ouder), m_nummer(nummer), m_klaar(klaar), m_open(open) {
        setText(titel);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAccessibleName(titel);
    }

    // At least 22 high, the size of the circle, and higher when the title's font needs it. The
    // vertical policy is Fixed, so this is the real height, while the 300 is only a starting width
    // that the row stretches.
    QSize sizeHint() const override { return {300, std::max(22, QFontMetrics(titelletters()).height())}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF cirkel(0, (height() - 22) / 2.0, 22, 22);
        p.setPen(Qt::NoPen);
        // Done goes before open: a finished step keeps its green check mark when it is unfolded,
        // and its number shows only while it is not done.
        if (m_klaar) {
            p.setBrush(Vorm::metDekking(Palet::groen(), 0.15));
            p.drawEllipse(cirkel);
            Iconen::teken(p, cirkel.adjusted(5, 5, -5, -5), u"checkmark", Palet::groen());
        } else {
            p.setBrush(m_open ? Palet::accentvlak() : Palet::tweedevlak());
            p.drawEllipse(cirkel);
            p.setFont(Letters::caption(QFont::DemiBold));
            p.setPen(m_open ? Palet::accent() : Palet::secundair());
            p.drawText(cirkel, Qt::AlignCenter, QString::number(m_nummer));
        }
        const QRectF pijl(width() - 12, (height() - 12) / 2.0, 12, 12);
        p.save();
        // The origin moves to the middle of the chevron's box, so that the quarter turn to
        // pointing down happens on the spot. The restore below undoes both, or the title would be
        // drawn shifted and turned too.
        p.translate(pijl.center());
        if (m_open)
            p.rotate(90);
        Iconen::teken(p, QRectF(-5, -5, 10, 10), u"chevron.right", Palet::tertiair());
        p.restore();
        p.setFont(titelletters());
        // A finished step steps back in a softer colour, except while it is open and being read.
        p.setPen(m_klaar && !m_open ? Palet::secundair() : Palet::primair());
        // The title starts 10 to the right of the circle and ends 6 before the chevron. A head 300
        // wide leaves 300 - 32 - 6 - 12 = 250 for it; a longer title is cut off with an ellipsis.
        const QRectF vak(32, 0, width() - 32 - 6 - 12, height());
        p.drawText(vak, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(titelletters()).elidedText(text(), Qt::ElideRight, int(vak.width())));
    }

private:
    QFont titelletters() const { return Letters::callout(m_open ? QFont::DemiBold : QFont::Normal); }

    int m_nummer;
    bool m_klaar;
    bool m_open;
};

// The step list's box.
class Stappenlijst : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        Vorm::afgerond(p, QRectF(rect()), 10, Palet::kaartvlak(), Palet::randlijn());
    }
};

} // namespace

Stappenplan::Stappenplan(const Administratie& administratie, Startacties acties,
                         Stappenplanvoorkeuren& voorkeuren, Wekker& wekker, QWidget* ouder)
    : Ballon(ouder)
    , m_administratie(administratie)
    , m_model(new StappenplanModel(administratie, std::move(acties), voorkeuren, wekker, this)) {
    // The arrow gets its own strip of pijlbreedte on the left, outside the paper; the left margin
    // below skips the same strip.
    setFixedWidth(pijlbreedte + breedte);
    setAccessibleName(u"Aan de slag"_s);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(pijlbreedte + marge, marge, marge, marge);
    lagen->setSpacing(0);
    m_rol = ::rolvlak();
    m_rol->viewport()->setAutoFillBackground(false);
    lagen->addWidget(m_rol);
    connect(m_model, &StappenplanModel::sluit, this, &QWidget::close);
    // Many changes arrive together (a load fills every list, a tick changes the step and the
    // preferences): drawn again once after them, so a step that starts to move keeps moving.
    connect(m_model, &StappenplanModel::gewijzigd, this, [this] {
        // The flag is cleared before bouw() runs, so a change that arrives during the building
        // plans another round instead of getting lost.
        if (std::exchange(m_bouwGepland, true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_bouwGepland = false;
                bouw();
            },
            Qt::QueuedConnection);
    });
    // Needs m_rol and m_model, so it comes last.
    bouw();
}

void Stappenplan::toonNaast(QWidget* kaart) {
    m_kaart = kaart;
    // Forgets a click from an earlier showing; otherwise the first drawing could fold a step that
    // nobody just clicked.
    m_voorDeKlik.reset();
    m_model->begin();
    bouw();
    // Called here because bouw() leaves the size alone while the popover is hidden; this way it
    // appears in its right place at once.
    pasMaatAan();
    show();
}

// The room for the popover in global coordinates: the full available width of the card's screen,
// but in height only the window's visible part less marge at both ends. Without a screen it is
// empty, and pasMaatAan() then places without limits.
QRect Stappenplan::ruimte(const QWidget* kaart) {
    const QScreen* scherm = kaart->screen();
    if (!scherm)
        return {};
    QRect vak = scherm->availableGeometry();
    const QRect venster = kaart->window()->frameGeometry().intersected(vak);
    // For a window from 100 to 699 and a marge of, say, 16, this gives 116 to 683. In a window too
    // low for both margins, the min and max keep the bottom from ending up above the top.
    vak.setTop(std::min(venster.top() + marge, venster.bottom()));
    vak.setBottom(std::max(venster.bottom() - marge, vak.top()));
    return vak;
}

// Wants the popover 2 to the right of the card and centred on its middle, then pushes it inside
// ruimte(). Example: room from 50 to 649, popover 400 high, card's middle at 600. Centred, the top
// would be 400; the limit is 649 + 1 - 400 = 250, so it moves up to 250 and the arrow sits at 600
// - 250 = 350, still beside the card.
void Stappenplan::pasMaatAan() {
    if (!m_kaart)
        return;
    QSize maat = sizeHint();
    const QPoint kaarthoek = m_kaart->mapToGlobal(QPoint(m_kaart->width(), 0));
    const int midden = kaarthoek.y() + m_kaart->height() / 2;
    QPoint plek(kaarthoek.x() + 2, midden - maat.height() / 2);
    if (const QRect vak = ruimte(m_kaart); !vak.isEmpty()) {
        // A bar only when it must: one left from a lower moment would narrow the texts and keep
        // itself needed.
        const bool rolt = maat.height() > vak.height();
        m_rol->setVerticalScrollBarPolicy(rolt ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        maat.setHeight(std::min(maat.height(), vak.height()));
        // The + 1 is there because QRect::bottom() and right() are the last pixel inside. The qMax
        // keeps the upper limit from falling below the lower one, which qBound requires; a popover
        // too large for the room then lines up with its top or left.
        plek.setY(qBound(vak.top(), plek.y(), qMax(vak.top(), vak.bottom() + 1 - maat.height())));
        plek.setX(qBound(vak.left(), plek.x(), qMax(vak.left(), vak.right() + 1 - maat.width())));
    }
    resize(maat);
    move(plek);
    // Beside the card's middle, kept clear of the rounded corners.
    m_pijlhoogte = qBound(marge + pijlbreedte, midden - plek.y(),
                          qMax(marge + pijlbreedte, maat.height() - marge - pijlbreedte));
    // The arrow may have shifted within a popover of unchanged size, which a resize would not
    // repaint.
    update();
    // When the plan has to scroll, the open step stays in view, also while it is unfolding.
    if (m_openstap)
        m_rol->ensureWidgetVisible(m_openstap, 0, 0);
}

bool Stappenplan::event(QEvent* gebeurtenis) {
    const bool uit = Ballon::event(gebeurtenis);
    // After the popup's own adjusting, which stops at two thirds of the screen.
    if (gebeurtenis->type() == QEvent::LayoutRequest && isVisible())
        pasMaatAan();
    return uit;
}

bool Stappenplan::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // The rows grew or shrank (a step unfolding): the popover follows, frame by frame.
    if (object == m_rol->widget() && gebeurtenis->type() == QEvent::LayoutRequest && isVisible()) {
        // Settles the pending layout first, so that sizeHint() measures the rows as they are now.
        m_rol->widget()->layout()->activate();
        pasMaatAan();
    }
    return Ballon::eventFilter(object, gebeurtenis);
}

// Call this before telling the model, which may change the open step at once. The outer optional
// says whether there was a click, the inner one which step was open; a click with everything
// folded thus differs from no click.
void Stappenplan::voorDeKlik() {
    m_voorDeKlik = m_model->uitgeklapt();
}

// Replaces the whole content, keeping the scroll position. The note from voorDeKlik() is used up
// here, so one click animates one drawing.
void Stappenplan::bouw() {
    const int gerold = m_rol->verticalScrollBar()->value();
    if (QWidget* oud = m_rol->takeWidget()) {
        oud->hide();
        // Later: the click that changed the plan may come from a button of the old content.
        oud->deleteLater();
    }
    // Pointed into the old content, which is about to be deleted; pasMaatAan() would otherwise
    // scroll to it.
    m_openstap = nullptr;
    // Only a click moves: a change of the store draws the plan as it stands.
    const std::optional<std::optional<Startstap>> vorige = std::exchange(m_voorDeKlik, std::nullopt);
    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(14);

    auto* kop = new QVBoxLayout;
    kop->setSpacing(3);
    kop->addWidget(staplabel(u"Aan de slag"_s, Letters::stijl(Letters::Stijl::title3, QFont::DemiBold),
                             Palet::primair()));
    kop->addWidget(staplabel(
        u"Je academie staat klaar. Dit zijn de volgende stappen; wat je gedaan hebt, vinkt vanzelf af."_s,
        Letters::callout(), Palet::secundair()));
    kolom->addLayout(kop);

    auto* lijst = new Stappenlijst;
    auto* rijen = new QVBoxLayout(lijst);
    rijen->setContentsMargins(0, 0, 0, 0);
    rijen->setSpacing(0);
    const std::optional<Startstap> open = m_model->uitgeklapt();
    const QList<Startstap> stappen = Startstappen::alle();
    for (qsizetype i = 0; i < stappen.size(); ++i) {
        const Startstap stap = stappen.at(i);
        if (i > 0)
            rijen->addWidget(new Balklijn);
        auto* rij = new QWidget;
        auto* rijkolom = new QVBoxLayout(rij);
        rijkolom->setContentsMargins(12, 10, 12, 10);
        rijkolom->setSpacing(10);
        auto* stapkop =
            new Stapkop(int(i) + 1, StappenplanModel::titel(stap), m_model->klaar(stap), open == stap);
        // The name by which rij() finds this head.
        stapkop->setObjectName(u"stap."_s + Startstappen::ruw(stap));
        connect(stapkop, &QAbstractButton::clicked, m_model, [this, stap] {
            voorDeKlik();
            m_model->wissel(stap);
        });
        rijkolom->addWidget(stapkop);
        // Example: step 2 is open and step 3 is clicked. Step 3 is now open and was not, so it
        // unfolds; step 2 was open, so its explanation is built once more to fold away. Without a
        // click, or when the same step stays open, the explanation is placed directly, without
        // movement.
        const bool was = vorige && *vorige == stap;
        if (open == stap) {
            QWidget* deel = uitleg(stap);
            rijkolom->addWidget(vorige && !was ? new Vouwvak(deel, true, true) : deel);
            m_openstap = rij;
        } else if (was) {
            QWidget* deel = uitleg(stap);
            deel->setObjectName(u"dichtgaand"_s);
            rijkolom->addWidget(new Vouwvak(deel, false, true));
        }
        rijen->addWidget(rij);
    }
    kolom->addWidget(lijst);

    auto* voet = new QHBoxLayout;
    voet->setSpacing(8);
    voet->addWidget(staplabel(u"Meer uitleg vind je altijd\nonder het vraagteken rechtsonder."_s,
                              Letters::caption(), Palet::tertiair()),
                    1);
    if (m_model->toontNietMeerTonen()) {
        auto* verberg = new QToolButton;
        verberg->setText(u"Niet meer tonen"_s);
        verberg->setFont(Letters::caption());
        verberg->setAutoRaise(true);
        verberg->setCursor(Qt::PointingHandCursor);
        connect(verberg, &QToolButton::clicked, m_model, &StappenplanModel::verberg);
        voet->addWidget(verberg, 0, Qt::AlignBottom);
    }
    kolom->addLayout(voet);

    // Set only once the layout is filled, as QScrollArea asks; the area takes ownership.
    m_rol->setWidget(inhoud);
    // Over the popover's own paper (the area would fill it).
    inhoud->setAutoFillBackground(false);
    // Each new content needs the filter again, since the old one left with its widget.
    inhoud->installEventFilter(this);
    // After setWidget(), because the scroll range comes from the content; a value beyond that
    // range is limited to it.
    m_rol->verticalScrollBar()->setValue(gerold);
    // At once, not after the layout's queued showing: what is clicked next is the new content.
    inhoud->show();
    if (isVisible())
        pasMaatAan();
}

QWidget* Stappenplan::uitleg(Startstap stap) {
    auto* uitleg = new QWidget;
    auto* kolom = new QVBoxLayout(uitleg);
    // The same 32 at which Stapkop starts its title, so the text lines up under it.
    kolom->setContentsMargins(32, 0, 0, 0);
    kolom->setSpacing(10);
    for (const QString& tekst : m_model->teksten(stap))
        kolom->addWidget(staplabel(tekst, Letters::callout(), Palet::secundair(), Qt::MarkdownText));

    if (stap == Startstap::vakken && m_model->toontAcademiepil()) {
        QList<Keuze> keuzes;
        for (const Academie& academie : m_administratie.academies())
            keuzes.append({academie.naam, academie.id});
        const std::optional<QString> gekozen = m_model->academieVoorVakken();
        auto* pil =
            new Filterpil(u"Academie"_s, gekozen ? QVariant(*gekozen) : QVariant(), QVariant(), keuzes, true);
        // An invalid value, meaning no choice, is ignored: the academy chosen before stays.
        connect(pil, &Filterpil::selectieGekozen, m_model, [this](const QVariant& waarde) {
            if (waarde.isValid())
                m_model->kiesVakkenacademie(waarde.toString());
        });
        kolom->addWidget(pil, 0, Qt::AlignLeft);
    }

    const QList<StappenplanModel::Knop> knoppen = StappenplanModel::knoppen(stap);
    auto* rij = new QHBoxLayout;
    rij->setSpacing(8);
    QList<QWidget*> apart;
    for (qsizetype i = 0; i < knoppen.size(); ++i) {
        const StappenplanModel::Knop& gegevens = knoppen.at(i);
        auto* knop = new Merkknop(gegevens.tekst, gegevens.vol);
        knop->setToolTip(gegevens.tooltip);
        // The actions of this step need an academy; ticking off does not. The state is read only
        // while building, so a later choice shows at the next bouw().
        if (stap == Startstap::vakken && !gegevens.afvinken)
            knop->setEnabled(m_model->academieVoorVakken().has_value());
        // Step and index are captured by value, because the list of buttons is gone once this
        // method returns. The index counts all buttons of the step, including those on a row of
        // their own, and druk() receives it in that same order.
        connect(knop, &QAbstractButton::clicked, m_model, [this, stap, i, afvinken = gegevens.afvinken] {
            // Ticking off moves on to the next step; an action closes the popover instead.
            if (afvinken)
                voorDeKlik();
            m_model->druk(stap, int(i));
        });
        if (gegevens.eigenRij)
            apart.append(knop);
        else
            rij->addWidget(knop, 0, Qt::AlignVCenter);
    }
    rij->addStretch(1);
    kolom->addLayout(rij);
    // Buttons with their own row come below the shared one, in their original order.
    for (QWidget* knop : apart)
        kolom->addWidget(knop, 0, Qt::AlignLeft);
    return uitleg;
}

// Null when no head carries the step's name. Do not keep the result: the next bouw() replaces the
// heads.
QAbstractButton* Stappenplan::rij(Startstap stap) const {
    return findChild<QAbstractButton*>(u"stap."_s + Startstappen::ruw(stap));
}

// The first visible button with exactly this text, or null; while the popover is hidden nothing
// matches. Step heads are buttons too and match on their title.
QAbstractButton* Stappenplan::knop(const QString& tekst) const {
    for (QAbstractButton* knop : findChildren<QAbstractButton*>()) {
        if (knop->text() != tekst || !knop->isVisible())
            continue;
        // Not one of the step that is folding away.
        bool weg = false;
        // The attribute may sit on a parent, so the search climbs from the button up to the
        // popover.
        for (const QWidget* w = knop; w && w != this; w = w->parentWidget())
            weg = weg || w->testAttribute(Qt::WA_TransparentForMouseEvents);
        if (!weg)
            return knop;
    }
    return nullptr;
}

// The arrow's tip in global coordinates, valid once pasMaatAan() has set its height.
QPoint Stappenplan::pijlpunt() const {
    return mapToGlobal(QPoint(0, m_pijlhoogte));
}

// The width is fixed; the height is what the wrapped texts need at the inner width, plus marge
// above and below. Limiting it to the screen is left to pasMaatAan().
QSize Stappenplan::sizeHint() const {
    const QWidget* inhoud = m_rol->widget();
    const int binnen = breedte - 2 * marge;
    return {pijlbreedte + breedte, 2 * marge + (inhoud ? inhoud->layout()->totalHeightForWidth(binnen) : 0)};
}

void Stappenplan::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half pixels centre the 1 wide pen on whole pixels, which keeps the straight edges sharp.
    QPainterPath vorm = Vorm::afgerond(QRectF(rect()).adjusted(pijlbreedte + 0.5, 0.5, -0.5, -0.5), 10);
    // The arrow on the side of the card, pointing at its middle.
    QPainterPath pijl;
    const qreal y = m_pijlhoogte;
    // The arrow's base reaches half a pixel into the paper, so that united() joins both into one
    // outline without a line between them. It spans pijlbreedte above and below the tip, the space
    // that pasMaatAan() keeps free of the corners.
    pijl.moveTo(pijlbreedte + 1, y - pijlbreedte);
    pijl.lineTo(0.5, y);
    pijl.lineTo(pijlbreedte + 1, y + pijlbreedte);
    pijl.closeSubpath();
    vorm = vorm.united(pijl).simplified();
    p.setPen(QPen(Palet::randlijn(), 1));
    p.setBrush(Palet::achtergrond());
    p.drawPath(vorm);
}

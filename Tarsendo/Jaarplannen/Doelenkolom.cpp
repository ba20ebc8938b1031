/*
 * Shows the goals column and passes the user's search and filter on to the model. The constructor
 * builds the fixed frame once, connects the signals and calls `werkBij` for the first filling;
 * after that each `gewijzigd` from the model leads to `werkBij` again. That refreshes the header,
 * summary and banner in place, and replaces the scrolling list only when the snapshot in
 * `m_getoond` differs from what the model now gives. The rows get the model itself, so what
 * happens in them reaches it without passing through this widget.
 */
#include "Tarsendo/Jaarplannen/Doelenkolom.h"

#include "Tarsendo/Jaarplannen/Criteriumtitel.h"
#include "Tarsendo/Jaarplannen/Doelrij.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

// The coverage bar: a track and, from the left, the share treated; green when complete.
class Dekkingsbalk : public QWidget {
public:
    // The animation never paints by itself: each step stores the share in `m_getoond` and asks for
    // a repaint, so `paintEvent` needs to know nothing of the animation.
    Dekkingsbalk() : m_animatie(new QVariantAnimation(this)) {
        setFixedHeight(6);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_animatie->setDuration(350);
        m_animatie->setEasingCurve(QEasingCurve::OutCubic);
        connect(m_animatie, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_getoond = v.toDouble();
            update();
        });
    }
    // A bar that is not on screen takes the new share at once, as in the first `werkBij` from the
    // column's constructor. A visible bar moves from the share it shows now: interrupted at 0.4 on
    // its way to 0.6 and sent to 0.8, it goes on from 0.4 without a jump. The colour does not wait
    // for the movement.
    void zet(double deel, bool volledig) {
        m_volledig = volledig;
        if (!isVisible()) {
            m_getoond = deel;
            update();
            return;
        }
        // `start()` does nothing on an animation that is already running, so it is stopped first.
        m_animatie->stop();
        m_animatie->setStartValue(m_getoond);
        m_animatie->setEndValue(deel);
        m_animatie->start();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        schilder.setPen(Qt::NoPen);
        const QRectF vak = rect();
        schilder.setBrush(Palet::tweedevlak());
        schilder.drawRoundedRect(vak, 3, 3);
        QColor kleur = m_volledig ? Palet::groen() : Palet::accent();
        if (!m_volledig)
            kleur.setAlphaF(0.75);
        schilder.setBrush(kleur);
        // The share is kept within 0 and 1, and a filled part is at least as wide as the bar is
        // high, so its rounded ends keep their shape. On a bar 200 wide a share of 0.01 would be 2
        // wide and is drawn 6 wide; a share of 0 draws nothing over the track.
        const qreal breedte = vak.width() * std::clamp(m_getoond, 0.0, 1.0);
        if (breedte > 0)
            schilder.drawRoundedRect(QRectF(0, 0, std::max(breedte, vak.height()), vak.height()), 3, 3);
    }

private:
    QVariantAnimation* m_animatie;
    double m_getoond = 0;
    bool m_volledig = false;
};

// The card that holds one block's goal rows, hairlines between them.
class Doelkaart : public QWidget {
public:
    Doelkaart() {
        auto* kolom = new QVBoxLayout(this);
        kolom->setContentsMargins(1, 1, 1, 1);
        kolom->setSpacing(0);
    }
    // The line goes in before each row except the first, so three rows make five layout items and
    // no line ends up at the card's top or bottom. The cast relies on the constructor having set a
    // `QVBoxLayout`.
    void voegToe(QWidget* rij) {
        auto* kolom = static_cast<QVBoxLayout*>(layout());
        if (kolom->count() > 0) {
            auto* lijn = new QWidget;
            lijn->setFixedHeight(1);
            lijn->setAutoFillBackground(true);
            Palet::legVlak(lijn, Palet::randlijn());
            kolom->addWidget(lijn);
        }
        kolom->addWidget(rij);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        schilder.setPen(QPen(Palet::randlijn(), 1));
        schilder.setBrush(Palet::kaartvlak());
        // The inset of half a pixel puts the 1 wide pen wholly inside the widget; on the edge
        // itself half of it would be cut off.
        schilder.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

// One line that gives up the middle of its text when it lacks room; the text itself stays whole.
class Middenkaplabel : public QLabel {
public:
    // The ignored width policy and the minimum width of 0 together let the layout make this label
    // narrower than its text, so a long title cannot widen the column.
    Middenkaplabel() {
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    QSize minimumSizeHint() const override { return {0, fontMetrics().height()}; }
    // Worked out again at each paint for the current width, so a resize needs no further handling.
    // `text()` still returns the full string.
    QString getoond() const {
        return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setPen(palette().color(QPalette::WindowText));
        schilder.setFont(font());
        schilder.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, getoond());
    }
};

QLabel* symboollabel(const QString& symbool, const QColor& kleur, int maat, qreal verhouding) {
    auto* label = new QLabel;
    label->setPixmap(Iconen::beeld(symbool, kleur, maat, verhouding));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

// The count appears only when the section has one; the proposals come without. It turns green when
// both numbers are equal, as in 4/4, and stays grey at 3/4.
QWidget* sectiekop(const DoelenkolomModel::Sectie& sectie) {
    auto* kop = new QWidget;
    auto* rij = new QHBoxLayout(kop);
    rij->setContentsMargins(0, 0, 0, 6);
    QFont letters = Letters::vasteBreedte(Letters::Stijl::caption2);
    letters.setWeight(QFont::Medium);
    letters.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    rij->addWidget(tekstlabel(sectie.titel.toUpper(), letters, Palet::secundair()));
    rij->addStretch(1);
    if (sectie.telling) {
        const bool gelijk = sectie.telling->behandeld == sectie.telling->totaal;
        rij->addWidget(tekstlabel(u"%1/%2"_s.arg(sectie.telling->behandeld).arg(sectie.telling->totaal),
                                  Letters::vasteBreedte(Letters::Stijl::caption),
                                  gelijk ? Palet::groen() : Palet::tertiair()));
    }
    return kop;
}

} // namespace

// All widgets must exist before the closing `werkBij`, which writes to nearly all of them. Labels
// whose text depends on the model are made empty here and filled there.
Doelenkolom::Doelenkolom(DoelenkolomModel& model, QWidget* ouder) : QWidget(ouder), m_model(model) {
    setMinimumWidth(320);
    auto* stapel = new QVBoxLayout(this);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->setSpacing(0);

    // One line, cut off rather than widening the column.
    auto* bronnaam = new Afkaplabel;
    bronnaam->setFont(Letters::vasteBreedte(Letters::Stijl::caption));
    QPalette grijs = bronnaam->palette();
    grijs.setColor(QPalette::WindowText, Palet::tertiair());
    bronnaam->setPalette(grijs);
    m_bronnaam = bronnaam;
    auto* kop = new Kaartkop(u"Leerplandoelen"_s, u"target"_s, m_bronnaam);
    kop->setContentsMargins(20, 2, 20, 12);
    stapel->addWidget(kop);

    // The empty state.
    m_leeg = new QWidget;
    auto* leeg = new QVBoxLayout(m_leeg);
    leeg->setContentsMargins(30, 30, 30, 30);
    leeg->setSpacing(10);
    leeg->addStretch(1);
    leeg->addWidget(symboollabel(u"target"_s, Palet::tertiair(), 28, devicePixelRatioF()), 0,
                    Qt::AlignHCenter);
    m_leegtekst = tekstlabel({}, Letters::callout(), Palet::secundair(), true);
    m_leegtekst->setAlignment(Qt::AlignHCenter);
    leeg->addWidget(m_leegtekst);
    leeg->addStretch(1);
    // `m_leeg` and `m_inhoud` share the space under the header, both with stretch 1; `werkBij`
    // shows exactly one of them.
    stapel->addWidget(m_leeg, 1);

    m_inhoud = new QWidget;
    auto* inhoud = new QVBoxLayout(m_inhoud);
    inhoud->setContentsMargins(0, 0, 0, 0);
    inhoud->setSpacing(0);
    stapel->addWidget(m_inhoud, 1);

    // The summary: coverage, search and filter, the hint.
    auto* samenvatting = new QWidget;
    auto* som = new QVBoxLayout(samenvatting);
    som->setContentsMargins(20, 0, 20, 10);
    som->setSpacing(10);
    auto* cijfers = new QHBoxLayout;
    cijfers->setSpacing(6);
    m_aantal = tekstlabel({}, Letters::systeem(22, QFont::DemiBold), Palet::primair());
    m_dekkingstekst = tekstlabel({}, Letters::callout(), Palet::secundair());
    cijfers->addWidget(m_aantal, 0, Qt::AlignBaseline);
    cijfers->addWidget(m_dekkingstekst, 1, Qt::AlignBaseline);
    auto* dekking = new QVBoxLayout;
    dekking->setSpacing(6);
    dekking->addLayout(cijfers);
    // `Dekkingsbalk` is known only in this source file, so the member is a plain `QWidget` and
    // `werkBij` casts it back. Whatever is assigned to `m_balk` must therefore be a
    // `Dekkingsbalk`.
    auto* balk = new Dekkingsbalk;
    m_balk = balk;
    dekking->addWidget(balk);
    som->addLayout(dekking);

    auto* zoekrij = new QHBoxLayout;
    zoekrij->setSpacing(8);
    m_zoek = new Zoekpil(u"Zoek op woord of nummer"_s, false, true);
    // Each segment carries the value for `zetEnkelOpen`: false lists all goals, true only the open
    // ones. The connection below turns the chosen `QVariant` back into that bool.
    m_filter = new Pilsegmenten(false, {{u"Alle"_s, false}, {u"Nog open"_s, true}});
    zoekrij->addWidget(m_zoek, 1);
    zoekrij->addWidget(m_filter);
    som->addLayout(zoekrij);

    m_hint = new QWidget;
    auto* hint = new QHBoxLayout(m_hint);
    hint->setContentsMargins(0, 0, 0, 0);
    hint->setSpacing(4);
    hint->addWidget(
        symboollabel(u"exclamationmark.circle"_s, Palet::meldingaccent(), 11, devicePixelRatioF()));
    m_hinttekst =
        tekstlabel({}, Letters::vasteBreedte(Letters::Stijl::caption), Palet::meldingaccent(), true);
    hint->addWidget(m_hinttekst, 1);
    som->addWidget(m_hint);
    inhoud->addWidget(samenvatting);

    // The banner of the target.
    m_banner = new QWidget;
    m_banner->setAutoFillBackground(true);
    Palet::legVlak(m_banner, Palet::accentvlak());
    auto* banner = new QHBoxLayout(m_banner);
    banner->setContentsMargins(20, 7, 20, 7);
    banner->setSpacing(6);
    banner->addWidget(symboollabel(u"checkmark.square"_s, Palet::accent(), 14, devicePixelRatioF()));
    auto* afgekapt = new Middenkaplabel;
    afgekapt->setFont(Letters::callout(QFont::Medium));
    QPalette inkt = afgekapt->palette();
    inkt.setColor(QPalette::WindowText, Palet::accent());
    afgekapt->setPalette(inkt);
    m_bannertekst = afgekapt;
    banner->addWidget(m_bannertekst, 1);
    banner->addSpacing(4);
    m_bannerteller = tekstlabel({}, Letters::callout(QFont::Medium), Palet::secundair());
    banner->addWidget(m_bannerteller);
    inhoud->addWidget(m_banner);

    auto* lijn = new QWidget;
    lijn->setFixedHeight(1);
    lijn->setAutoFillBackground(true);
    Palet::legVlak(lijn, Palet::randlijn());
    inhoud->addWidget(lijn);

    m_rol = new QScrollArea;
    m_rol->setFrameShape(QFrame::NoFrame);
    m_rol->setWidgetResizable(true);
    m_rol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the bar always present, the width left for the rows does not depend on how long the
    // list is, so filtering does not make them reflow.
    m_rol->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_rol->viewport()->setAutoFillBackground(false);
    inhoud->addWidget(m_rol, 1);
    // The proposals hold their rows while the pointer is in the list.
    m_rol->viewport()->installEventFilter(this);

    connect(m_zoek, &Zoekpil::tekstGewijzigd, &m_model, &DoelenkolomModel::zetZoek);
    connect(m_filter, &Pilsegmenten::selectieGekozen, &m_model,
            [this](const QVariant& keuze) { m_model.zetEnkelOpen(keuze.toBool()); });
    // Connected after the frame is complete, since `werkBij` may run on any signal from here on.
    connect(&m_model, &DoelenkolomModel::gewijzigd, this, &Doelenkolom::werkBij);
    werkBij();
}

// Only watches: the event goes on to the base class, so the scroll area handles it as usual.
// Letting go of the proposals can make the model emit `gewijzigd` and so rebuild the list from
// within this call.
bool Doelenkolom::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object == m_rol->viewport() && gebeurtenis->type() == QEvent::Leave)
        m_model.laatVoorstellenLos();
    return QWidget::eventFilter(object, gebeurtenis);
}

// Null until a first list has been built, which is the case as long as the model has been empty
// from the start.
QWidget* Doelenkolom::lijst() const {
    return m_rol->widget();
}

void Doelenkolom::werkBij() {
    zetTekst(m_bronnaam, m_model.bronnaam());
    const bool leeg = m_model.isLeeg();
    m_leeg->setVisible(leeg);
    m_inhoud->setVisible(!leeg);
    zetTekst(m_leegtekst, m_model.leegtekst(), alineagrens);
    // The built list and its snapshot stay behind the empty state. If the same sections come back
    // later, the comparison below finds them equal and the rows are used again.
    if (leeg)
        return;

    const DoelenkolomModel::Telling dekking = m_model.dekking();
    m_aantal->setText(QString::number(dekking.behandeld));
    m_dekkingstekst->setText(m_model.dekkingstekst());
    static_cast<Dekkingsbalk*>(m_balk)->zet(m_model.voortgang(), m_model.volledig());
    // Typed text returns here by way of the model, already equal to the field. The comparison
    // keeps the field from being rewritten at each keystroke, and only a search changed from
    // elsewhere is put in.
    if (m_zoek->tekst() != m_model.zoek())
        m_zoek->zetTekst(m_model.zoek());
    m_filter->zetSelectie(m_model.enkelOpen());
    const auto hint = m_model.ontbreekhint();
    m_hint->setVisible(hint.has_value());
    zetTekst(m_hinttekst, hint.value_or(QString()));

    m_banner->setVisible(m_model.heeftDoelwit());
    // The label gets a shortened title and the tooltip the full one, so a very long title can
    // still be read.
    m_bannertekst->setText(ingekort(m_model.bannertekst()));
    m_bannertekst->setToolTip(platteTip(m_model.bannertekst()));
    m_bannerteller->setText(m_model.bannerteller());

    // A change that leaves every row as it was (an item moved, a note typed) keeps the rows.
    Getoond getoond{m_model.secties(), m_model.slot(), m_model.slottekst(), m_model.heeftDoelwit()};
    // `m_getoond` is empty before the first build, so the first filled state always differs and
    // builds a list. The counts, hint and banner above are already up to date when this returns
    // early.
    if (getoond == m_getoond)
        return;
    m_getoond = getoond;
    // The old list may still be handling the click that led here: it goes once that is done.
    const int rol = m_rol->verticalScrollBar()->value();
    // `takeWidget` gives ownership back to the caller, so the old list has to be deleted here;
    // `setWidget` would otherwise have destroyed it immediately.
    if (QWidget* oud = m_rol->takeWidget()) {
        oud->hide();
        oud->deleteLater();
    }
    m_rol->setWidget(bouwLijst(getoond));
    m_rol->widget()->adjustSize();
    // Puts back the position read before the old list was taken out, so ticking a goal does not
    // throw the user to the top. The scroll bar limits it to its range: 400 becomes 250 when a
    // shorter list reaches no further.
    m_rol->verticalScrollBar()->setValue(rol);
}

// Builds the content from the snapshot alone, so that what `werkBij` compares is also what is
// shown; the model is only handed on to the rows. The caller takes the returned widget, which has
// no parent yet. Apart from that widget, `m_slot` is the one thing this sets.
QWidget* Doelenkolom::bouwLijst(const Getoond& getoond) {
    auto* lijst = new QWidget;
    lijst->setAutoFillBackground(false);
    auto* stapel = new QVBoxLayout(lijst);
    stapel->setContentsMargins(20, 20, 20, 20);
    stapel->setSpacing(14);
    for (const DoelenkolomModel::Sectie& sectie : getoond.secties) {
        auto* sectiewidget = new QWidget;
        auto* kolom = new QVBoxLayout(sectiewidget);
        kolom->setContentsMargins(0, 0, 0, 0);
        kolom->setSpacing(0);
        kolom->addWidget(sectiekop(sectie));
        if (!sectie.notitie.isEmpty()) {
            auto* notitie = tekstlabel(sectie.notitie, Letters::vasteBreedte(Letters::Stijl::caption),
                                       Palet::tertiair(), true);
            notitie->setContentsMargins(0, 0, 0, 6);
            kolom->addWidget(notitie);
        }
        auto* blokken = new QVBoxLayout;
        blokken->setSpacing(10);
        for (const DoelenkolomModel::Blok& blok : sectie.blokken) {
            auto* blokstapel = new QVBoxLayout;
            blokstapel->setSpacing(5);
            // Goals without a criterion form a block with no title above the card.
            if (blok.criterium)
                blokstapel->addWidget(new Criteriumtitel(*blok.criterium));
            auto* kaart = new Doelkaart;
            for (const DoelenkolomModel::Rij& rij : blok.rijen)
                kaart->voegToe(new Doelrij(m_model, rij));
            blokstapel->addWidget(kaart);
            blokken->addLayout(blokstapel);
        }
        kolom->addLayout(blokken);
        stapel->addWidget(sectiewidget);
    }
    // The previous label belongs to the list that is being thrown away. Clearing the pointer first
    // makes `slotlabel()` null when there is no closing line, instead of leaving it on a deleted
    // widget.
    m_slot = nullptr;
    switch (getoond.slot) {
    case DoelenkolomModel::Slot::geenDoel:
        // The search as typed, shown as plain text.
        m_slot = tekstlabel(getoond.slottekst, Letters::callout(), Palet::tertiair(), true);
        stapel->addWidget(m_slot);
        break;
    case DoelenkolomModel::Slot::elkDoel: {
        auto* rij = new QHBoxLayout;
        rij->setSpacing(6);
        rij->addWidget(symboollabel(u"checkmark.seal.fill"_s, Palet::groen(), 14, devicePixelRatioF()));
        m_slot = tekstlabel(getoond.slottekst, Letters::callout(), Palet::groen());
        rij->addWidget(m_slot, 1);
        stapel->addLayout(rij);
        break;
    }
    case DoelenkolomModel::Slot::geen:
        break;
    }
    // Takes up the spare height when the list is shorter than the scroll area, so the sections
    // stay together at the top.
    stapel->addStretch(1);
    return lijst;
}

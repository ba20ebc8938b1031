/*
 * Shows a chosen day with buttons to page, return to today or pick from a month in a popup. Clicks
 * go to the model, and its gewijzigd signal leads back to toon(), so the widgets do not set the
 * day themselves. While shown, the picker also publishes a paging action in the values of its
 * window. Hiding or destroying it withdraws that action, unless another picker has replaced it.
 */
#include "Tarsendo/Lessen/Dagkiezer.h"

#include "Tarsendo/Leerlingen/Leerlingentabellink.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Maandkiezer.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"
#include "Tarsendo/Venster/Vensterwaarden.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The day as two lines without button chrome: the weekday in semibold, the date small and quiet.
class Dagknop : public Getekendeknop {
public:
    // Starts without text; zet() must fill in both lines before the button has a useful size.
    Dagknop() : Getekendeknop({}) {
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    void zet(const QString& weekdag, const QString& datum) {
        setText(weekdag);
        m_datum = datum;
        // The button's own text is just the weekday, so the date is added here for screen readers.
        setAccessibleName(weekdag + u' ' + datum);
        // The size hint depends on both texts, so the layout has to ask for it again.
        updateGeometry();
        update();
    }
    const QString& datumregel() const { return m_datum; }

    QSize sizeHint() const override {
        const QFontMetricsF boven(Letters::body(QFont::DemiBold)), onder(Letters::caption());
        const qreal breedte = qMax(boven.horizontalAdvance(text()), onder.horizontalAdvance(m_datum));
        // toSize() rounds to the nearest whole number. A text 60.4 wide would get 60 and lose its
        // edge; with the extra 1 it becomes 61.4 and gets 61.
        return QSizeF(breedte + 1, boven.height() + onder.height()).toSize();
    }
    // Equal to the size hint, so a narrow row cannot squeeze the text, which is not shortened when
    // painted.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        if (ingedrukt())
            schilder.setOpacity(0.7);
        const QFont boven = Letters::body(QFont::DemiBold), onder = Letters::caption();
        const qreal hoogte = QFontMetricsF(boven).height();
        schilder.setFont(boven);
        schilder.setPen(Palet::primair());
        schilder.drawText(QRectF(0, 0, width(), hoogte), Qt::AlignLeft | Qt::AlignVCenter, text());
        schilder.setFont(onder);
        schilder.setPen(Palet::secundair());
        schilder.drawText(QRectF(0, hoogte, width(), height() - hoogte), Qt::AlignLeft | Qt::AlignTop,
                          m_datum);
    }

private:
    QString m_datum;
};

// One half of the stepper: a chevron in a frame of 26 by 22 that takes clicks everywhere.
class Pijlknop : public Getekendeknop {
public:
    Pijlknop(const QString& naam, const QString& symbool) : Getekendeknop({}, symbool) {
        setAccessibleName(naam);
        setFixedSize(26, 22);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        // Disabled is tested first, so such an arrow stays at 0.45 whatever its pressed state.
        schilder.setOpacity(!isEnabled() ? 0.45 : isDown() ? 0.6 : 1.0);
        const qreal s = 10;
        // Centres the chevron of 10 in the frame, 8 from the left and 6 from the top.
        Iconen::teken(schilder, QRectF((width() - s) / 2, (height() - s) / 2, s, s), symbool(),
                      Palet::secundair());
    }
};

// The two arrows side by side on one rounded tile, a short line between them.
class Stapper : public QWidget {
public:
    Stapper(QWidget* vorige, QWidget* volgende) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        auto* rij = new QHBoxLayout(this);
        rij->setContentsMargins(0, 0, 0, 0);
        // The one pixel between the arrows is where the line goes: 26 + 1 + 26 makes 53, and half
        // of that, 26.5, is the middle of the gap.
        rij->setSpacing(1);
        rij->addWidget(vorige);
        rij->addWidget(volgende);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        Vorm::afgerond(schilder, QRectF(rect()), 7, Palet::kaartvlak(), Palet::randlijn());
        const qreal x = width() / 2.0, midden = height() / 2.0;
        schilder.setPen(QPen(Palet::scheiding(), 1));
        // Runs 16 of the 22 pixels of height, from 3 to 19, and so stays clear of the tile's
        // border.
        schilder.drawLine(QPointF(x, midden - 8), QPointF(x, midden + 8));
    }
};

} // namespace

void Dagkiezer::Blader::operator()(int dagen) const {
    // An action without a picker does nothing, so a holder may call it without checking.
    if (kiezer)
        kiezer->model().blader(dagen);
}

Dagkiezer::Dagkiezer(Koppeling koppeling, Kalender kalender, const Klok& klok, QWidget* ouder)
    : QWidget(ouder)
    , m_model(new DagkiezerModel(std::move(koppeling), std::move(kalender), klok, this))
    , m_klok(klok) {
    setObjectName(u"dagkiezer"_s);
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(14, 9, 10, 9);
    rij->setSpacing(8);

    m_dagknop = new Dagknop;
    m_dagknop->setObjectName(u"dag"_s);
    m_dagknop->setToolTip(DagkiezerModel::kiesHulp);
    rij->addWidget(m_dagknop, 0, Qt::AlignVCenter);
    // Keeps the day at the leading edge and the other buttons at the trailing one.
    rij->addStretch(1);

    m_vandaag = new Leerlingentabellink(DagkiezerModel::vandaagTekst);
    m_vandaag->setObjectName(u"vandaag"_s);
    rij->addWidget(m_vandaag, 0, Qt::AlignVCenter);

    m_vorige = new Pijlknop(u"Vorige dag"_s, u"chevron.left"_s);
    m_vorige->setObjectName(u"vorige"_s);
    m_vorige->setToolTip(DagkiezerModel::vorigeHulp);
    m_volgende = new Pijlknop(u"Volgende dag"_s, u"chevron.right"_s);
    m_volgende->setObjectName(u"volgende"_s);
    m_volgende->setToolTip(DagkiezerModel::volgendeHulp);
    // The tile's layout becomes the owner of both arrows; the members still point to them for the
    // connections and the accessors.
    rij->addWidget(new Stapper(m_vorige, m_volgende), 0, Qt::AlignVCenter);

    connect(m_dagknop, &QAbstractButton::clicked, this, [this] { zetKalender(true); });
    connect(m_vandaag, &QAbstractButton::clicked, m_model, &DagkiezerModel::naarVandaag);
    connect(m_vorige, &QAbstractButton::clicked, this, [this] { m_model->blader(-1); });
    connect(m_volgende, &QAbstractButton::clicked, this, [this] { m_model->blader(1); });
    connect(m_model, &DagkiezerModel::gewijzigd, this, &Dagkiezer::toon);
    // The model has not signalled anything yet, so the first day is put in by hand.
    toon();
}

Dagkiezer::~Dagkiezer() {
    // Needed besides hideEvent(): when the base class takes the widget down, this class's override
    // can no longer run, and the window would keep the action of a picker that is gone.
    trekIn();
}

QAbstractButton* Dagkiezer::dagknop() const {
    return m_dagknop;
}

QAbstractButton* Dagkiezer::vandaagknop() const {
    return m_vandaag;
}

QAbstractButton* Dagkiezer::vorigeknop() const {
    return m_vorige;
}

QAbstractButton* Dagkiezer::volgendeknop() const {
    return m_volgende;
}

void Dagkiezer::toon() {
    // The cast holds because the constructor puts a Dagknop in this member. The class is local to
    // the code here, so the member has a more general type.
    static_cast<Dagknop*>(m_dagknop)->zet(m_model->weekdag(), m_model->datumregel());
    m_vandaag->setHidden(m_model->isVandaag());
    // A month view that is open follows days chosen by the arrows or by the window's paging
    // action.
    if (m_maandkiezer)
        m_maandkiezer->zetDatum(m_model->maanddag());
}

bool Dagkiezer::kalender() const {
    // A closed popup lingers until it is deleted.
    return m_ballon && m_ballon->isVisible();
}

void Dagkiezer::zetKalender(bool open) {
    // Opening twice does not stack popups, and closing without an open one is harmless, which
    // hideEvent() relies on.
    if (open == kalender())
        return;
    if (!open) {
        m_ballon->close();
        return;
    }
    m_ballon = new Ballon(this);
    m_ballon->setObjectName(u"maandballon"_s);
    // Each opening builds a new popup, so a closed one has to remove itself, together with the
    // month view its layout owns.
    m_ballon->setAttribute(Qt::WA_DeleteOnClose);
    auto* kolom = new QVBoxLayout(m_ballon);
    kolom->setContentsMargins(0, 0, 0, 0);
    m_maandkiezer = new Maandkiezer(m_model->maanddag(), m_klok);
    kolom->addWidget(m_maandkiezer);
    connect(m_maandkiezer, &Maandkiezer::gekozen, this, [this](const QDateTime& dag) {
        m_model->kies(dag);
        // Closes the popup from within a signal of its own child. That works because Qt defers the
        // deletion on close until control is back in the event loop.
        zetKalender(false);
    });
    m_ballon->toonBij(m_dagknop);
}

void Dagkiezer::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    // Brings the texts and the today button up to date, as the day that counts as today may have
    // changed while the picker was hidden.
    toon();
    publiceer();
}

void Dagkiezer::hideEvent(QHideEvent* gebeurtenis) {
    QWidget::hideEvent(gebeurtenis);
    // The popup is a window of its own: it would stay behind on its own.
    zetKalender(false);
    trekIn();
}

void Dagkiezer::publiceer() {
    Vensterwaarden* waarden = Vensterwaarden::van(this);
    // The picker may have been moved to another window, so its action is withdrawn from the old
    // one before the new one is remembered.
    if (waarden != m_waarden)
        trekIn();
    m_waarden = waarden;
    if (m_waarden)
        m_waarden->zetDagbladeren(Blader{this});
}

void Dagkiezer::trekIn() {
    // Another picker of the window may have published since; its action stays.
    if (m_waarden) {
        // target() gives null when the stored function is empty or holds another type. The kiezer
        // comparison then tells this picker's action from that of another one.
        const Blader* eigen = m_waarden->dagbladeren().target<Blader>();
        if (eigen && eigen->kiezer == this)
            m_waarden->zetDagbladeren({});
    }
    m_waarden = nullptr;
}

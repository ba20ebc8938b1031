/*
 * Shows one pupil as a line of dot, name, detail, stretch and up to two marks, in that layout
 * order. The constructor lays out empty parts and then runs the same bouw that zetModel runs for
 * each later model. bouw takes a snapshot of what the model shows, compares it with the one on
 * screen and replaces mark widgets only where their value differs. The model itself is replaced
 * every time, so a click on a kept lock reaches the newest one.
 */
#include "Tarsendo/Planner/Naamregel.h"

#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Planner/Leerlingmomentrij.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The symbols of a row at the small scale of its caption letters.
constexpr int symboolmaat = 10;

} // namespace

// The lock of a pinned pupil: the symbol alone, a little weaker while pressed.
class Naamregel::Slot : public Getekendeknop {
public:
    Slot() : Getekendeknop(NaamregelModel::verzet.hulp, NaamregelModel::verzet.symbool) {
        setToolTip(platteTip(NaamregelModel::verzet.hulp));
        // Only a symbol is drawn, so screen readers get the tooltip's words as the button's name.
        setAccessibleName(NaamregelModel::verzet.hulp);
        setCursor(Qt::PointingHandCursor);
    }
    QSize sizeHint() const override { return {symboolmaat + 4, symboolmaat + 4}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        // Centres the symbol: in a button 14 wide, (14 - 10) / 2 leaves 2 points on either side.
        const QRectF vak(QPointF(width() - symboolmaat, height() - symboolmaat) / 2,
                         QSizeF(symboolmaat, symboolmaat));
        Iconen::teken(schilder, vak, symbool(),
                      ingedrukt() ? Palet::secundair() : Naamregel::kleur(NaamregelModel::verzet.kleur));
    }
};

// What the row shows, compared as a whole by value. Anything new the row displays must be added
// here as well, or bouw returns early and the change stays off screen.
struct Naamregel::Beeld {
    Graadkleur graad = Graadkleur::secundair;
    QString naam;
    QString detail;
    std::optional<NaamregelModel::Teken> keuze;
    std::optional<NaamregelModel::Teken> plaats;
    bool operator==(const Beeld&) const = default;

    static Beeld van(const NaamregelModel& m) {
        return {m.graadkleur(), m.naam(), m.detail(), m.keuzeteken(), m.plaatsteken()};
    }
};

Naamregel::Stip::Stip(Graadkleur graad, QWidget* ouder) : QWidget(ouder), m_graad(graad) {
    setFixedSize(7, 7);
}

void Naamregel::Stip::zet(Graadkleur graad) {
    m_graad = graad;
    update();
}

void Naamregel::Stip::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(Leerlingmomentrij::kleur(m_graad));
    schilder.drawEllipse(QRectF(rect()));
}

// The switch has no default, so compilers that check enum switches can point out a new colour left
// unhandled; gewoon leaves the switch and gets the primary colour.
QColor Naamregel::kleur(NaamregelModel::Teken::Kleur kleur) {
    using Kleur = NaamregelModel::Teken::Kleur;
    switch (kleur) {
    case Kleur::tertiair:
        return Palet::tertiair();
    case Kleur::roze:
        return Palet::roze();
    case Kleur::oranje:
        return Palet::oranje();
    case Kleur::rood:
        return Palet::rood();
    case Kleur::gewoon:
        break;
    }
    return Palet::primair();
}

// The pixmap is rendered once, with the colour and pixel ratio of this moment; a later change of
// either needs a new label. The label has no parent until the caller puts it in a layout.
QLabel* Naamregel::tekenlabel(const NaamregelModel::Teken& teken) {
    auto* label = new QLabel;
    label->setPixmap(
        Iconen::beeld(teken.symbool, kleur(teken.kleur), symboolmaat, label->devicePixelRatioF()));
    label->setToolTip(platteTip(teken.hulp));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

Naamregel::Naamregel(NaamregelModel model, Greep greep, std::function<void()> klik, QWidget* ouder)
    : QWidget(ouder), m_model(std::make_unique<NaamregelModel>(std::move(model))) {
    // The parameter has been moved from by now, so everything from here on reads m_model. The
    // object name is set only here, so later models must be of the same pupil.
    setObjectName(u"naamregel:"_s + m_model->inschrijving().id);
    m_rij = new QHBoxLayout(this);
    m_rij->setContentsMargins(0, 0, 0, 0);
    m_rij->setSpacing(5);
    // A placeholder colour: bouw at the end of the constructor sets the real one, as it does the
    // texts of both labels.
    m_stip = new Stip(Graadkleur::secundair);
    m_rij->addWidget(m_stip, 0, Qt::AlignVCenter);
    m_naam = afkaplabel({}, Letters::caption(), Palet::primair());
    m_naam->setObjectName(u"naam"_s);
    // As wide as the name while there is room, cut off before the detail gives way.
    m_naam->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_rij->addWidget(m_naam, 0, Qt::AlignVCenter);
    m_detail = tekstlabel({}, Letters::vasteBreedte(Letters::Stijl::caption2), Palet::secundair());
    m_detail->setObjectName(u"detail"_s);
    // On the name's line: its smaller letters stand on the same ground.
    m_rij->addWidget(m_detail, 0, Qt::AlignBottom);
    m_rij->addStretch(1);

    // The whole row takes the pointer: it drags its pupil under the application's own type only, or
    // is a button.
    if (greep == Greep::sleep) {
        // The payload is read once and zetModel does not renew it, another reason why a row keeps
        // its pupil for life.
        m_sleepvlak = metSleepvlak(this, Sleepbron{m_model->lading(), {}, {}});
        m_sleepvlak->zetActief(true);
    } else if (greep == Greep::knop) {
        // Dragging is switched off and only the click remains. m_sleepvlak stays null, so laatGaan
        // deletes such a row without waiting for a drag.
        metSleepvlak(this, Sleepbron{m_model->lading(), {}, std::move(klik)})->zetActief(false);
        setCursor(Qt::PointingHandCursor);
    }
    bouw();
}

// Defined here because Beeld is complete only in this file, which the unique_ptr needs to delete
// it.
Naamregel::~Naamregel() = default;

QLabel* Naamregel::naam() const {
    return m_naam;
}

// m_plaats holds the lock, a plain label or null; the cast yields null for the last two.
QAbstractButton* Naamregel::slot() const {
    return qobject_cast<QAbstractButton*>(m_plaats);
}

void Naamregel::zetModel(NaamregelModel model) {
    m_model = std::make_unique<NaamregelModel>(std::move(model));
    bouw();
}

void Naamregel::laatGaan() {
    if (m_sleepvlak) {
        m_sleepvlak->laatGaan();
        return;
    }
    // Deletion waits for the event loop, as the call may come from an event this row is still
    // handling.
    hide();
    deleteLater();
}

void Naamregel::bouw() {
    Beeld nieuw = Beeld::van(*m_model);
    if (m_beeld && *m_beeld == nieuw)
        return;
    // Both comparisons need the old snapshot, so they come before it is replaced. On the first run
    // there is none and both marks count as changed.
    const bool keuzeAnders = !m_beeld || m_beeld->keuze != nieuw.keuze;
    const bool plaatsAnders = !m_beeld || m_beeld->plaats != nieuw.plaats;
    m_beeld = std::make_unique<Beeld>(std::move(nieuw));
    m_stip->zet(m_beeld->graad);
    zetTekst(m_naam, m_beeld->naam);
    zetTekst(m_detail, m_beeld->detail);
    m_detail->setVisible(!m_beeld->detail.isEmpty());

    // Takes a mark out of the layout at once but deletes it later: it may be the lock whose click
    // led to this rebuild.
    const auto weg = [this](QWidget* w) {
        if (!w)
            return;
        m_rij->removeWidget(w);
        w->hide();
        w->deleteLater();
    };
    if (keuzeAnders) {
        weg(std::exchange(m_keuze, nullptr));
        if (m_beeld->keuze) {
            m_keuze = tekenlabel(*m_beeld->keuze);
            m_keuze->setObjectName(u"keuzeteken"_s);
            // The placement mark, if there is one, is the last item and must stay so. Dot, name,
            // detail and stretch make 4 items: with a placement mark the count is 5 and the new
            // mark goes in at 4, before it; without one it goes in at 4, the end. An outdated
            // placement mark is still in the layout here, so m_plaats and the count agree.
            m_rij->insertWidget(m_rij->count() - (m_plaats ? 1 : 0), m_keuze, 0, Qt::AlignVCenter);
        }
    }
    if (plaatsAnders) {
        weg(std::exchange(m_plaats, nullptr));
        // Compares symbol, colour and tooltip by value; an empty mark never equals the lock.
        if (m_beeld->plaats == NaamregelModel::verzet) {
            auto* slot = new Slot;
            // Looks m_model up at the moment of the click, so the button goes on working after
            // zetModel has replaced the model behind it.
            connect(slot, &QAbstractButton::clicked, this, [this] { m_model->klikSlot(); });
            m_plaats = slot;
        } else if (m_beeld->plaats) {
            m_plaats = tekenlabel(*m_beeld->plaats);
        }
        if (m_plaats) {
            m_plaats->setObjectName(u"plaatsteken"_s);
            m_rij->addWidget(m_plaats, 0, Qt::AlignVCenter);
        }
    }
}

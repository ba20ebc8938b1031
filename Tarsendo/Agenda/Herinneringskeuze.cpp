/*
 * Shows and edits the reminder of one activity, found by its id. A change by the teacher goes to
 * zetHerinnering; the store's activiteitenGewijzigd then calls toon, which fills both controls
 * again with their signals blocked. Without that blocking, filling them would write to the store
 * again.
 */
#include "Tarsendo/Agenda/Herinneringskeuze.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The pointer leads into the store's own list, so callers use it at once and look the activity up
// again next time.
const Activiteit* zoek(const Administratie& administratie, const QString& id) {
    for (const Activiteit& a : administratie.activiteiten())
        if (a.id == id)
            return &a;
    return nullptr;
}

} // namespace

const QString Herinneringskeuze::uitleg = u"Bovenaan je lessen, tot de dag zelf."_s;

Herinneringskeuze::Herinneringskeuze(Administratie& administratie, const QString& id, QWidget* ouder)
    : QWidget(ouder), m_administratie(administratie), m_id(id) {
    setObjectName(u"herinneringskeuze"_s);
    auto* buiten = new QVBoxLayout(this);
    buiten->setContentsMargins(0, 0, 0, 0);
    // An inner widget holds everything, so that toon can hide the content of a vanished activity
    // without touching the visibility of this widget itself.
    m_inhoud = new QWidget;
    buiten->addWidget(m_inhoud);
    auto* kolom = new QVBoxLayout(m_inhoud);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(8);

    m_vinkje = new QCheckBox(u"Herinner me"_s);
    m_vinkje->setFont(Letters::callout());
    kolom->addWidget(m_vinkje, 0, Qt::AlignLeft);

    m_vanafrij = new QWidget;
    auto* rij = new QHBoxLayout(m_vanafrij);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(8);
    rij->addWidget(tekstlabel(u"Vanaf"_s, Letters::callout(), Palet::secundair()));
    // This date only fills the field until toon sets the activity's own, at the end of the
    // constructor.
    m_vanaf = new Datumveld(QDateTime::currentDateTime(), false);
    rij->addWidget(m_vanaf);
    rij->addStretch(1);
    kolom->addWidget(m_vanafrij);

    QLabel* noot = tekstlabel(uitleg, Letters::caption(), Palet::tertiair(), true);
    kolom->addWidget(noot);

    const Kalender brussel = belgischeKalender();
    connect(m_vinkje, &QCheckBox::toggled, this, [this, brussel](bool aan) {
        const Activiteit* a = zoek(m_administratie, m_id);
        if (!a)
            return;
        // Stays empty when the box is unticked, which hands the store no day at all.
        std::optional<QDateTime> dag;
        if (aan)
            dag = Activiteit::standaardHerinnering(a->datum, m_administratie.klok().nu(), brussel);
        // The field works in Brussels days, so the store reads the day in that calendar too.
        m_administratie.zetHerinnering(m_id, dag, brussel);
    });
    connect(m_vanaf, &Datumveld::waardeGewijzigd, this, [this, brussel](const QDateTime& gekozen) {
        if (zoek(m_administratie, m_id))
            m_administratie.zetHerinnering(m_id, gekozen, brussel);
    });
    connect(&administratie, &Administratie::activiteitenGewijzigd, this, &Herinneringskeuze::toon);
    toon();
}

void Herinneringskeuze::toon() {
    const Activiteit* a = zoek(m_administratie, m_id);
    m_inhoud->setVisible(a != nullptr);
    if (!a)
        return;
    const Kalender brussel = belgischeKalender();
    const QDateTime dag = brussel.beginVanDag(a->datum);
    {
        // setChecked would otherwise emit toggled, and the handler would replace the stored day
        // with the standard one.
        const QSignalBlocker stil(m_vinkje);
        m_vinkje->setChecked(a->herinnerOp.has_value());
    }
    m_vanafrij->setVisible(a->herinnerOp.has_value());
    // Blocked as well, so that a day coming from the store is not sent back as a choice.
    const QSignalBlocker stil(m_vanaf);
    m_vanaf->zetTot(dag);
    // Without a reminder the field gets the day of the activity, though its row is hidden then.
    m_vanaf->zetWaarde(a->herinnerOp.value_or(dag));
}

/*
 * Works out what the column of missing lessons shows, asking the administration afresh on each
 * call. ontbrekend gives the lessons missing up to the clock's present time, getoond adds the
 * selected lesson if it has dropped out, and dagen groups that result by day. The selection
 * belongs to the main window's state: kies writes it there, and m_gekozen is a copy refreshed when
 * the main window reports a change. That change and the administration's signals come out as one
 * gewijzigd, which does not say what changed.
 */
#include "Tarsendo/Lessen/OntbrekendelessenModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Lessen/LessenoverzichtModel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const QString OntbrekendelessenModel::titel = u"Les niet ingevuld"_s;
const QString OntbrekendelessenModel::leegtekst = u"Alle lessen zijn ingevuld."_s;
const QString OntbrekendelessenModel::ingevuldHulp = u"Intussen ingevuld"_s;

OntbrekendelessenModel::OntbrekendelessenModel(HoofdSchermModel& hoofd, Kalender kalender, QObject* ouder)
    : QObject(ouder)
    , m_hoofd(&hoofd)
    , m_kalender(std::move(kalender))
    , m_gekozen(hoofd.stand().geselecteerdeOntbrekende) {
    connect(&hoofd, &HoofdSchermModel::gewijzigd, this, [this] {
        // The main window's signal is passed on only if the selection differs. The copy is updated
        // before the emit, so listeners already read the new selection.
        if (m_hoofd && m_hoofd->stand().geselecteerdeOntbrekende != m_gekozen) {
            m_gekozen = m_hoofd->stand().geselecteerdeOntbrekende;
            emit gewijzigd();
        }
    });
    Administratie* a = &hoofd.administratie();
    // The signals share one type, which lets a single loop forward them.
    for (const auto signaal : {&Administratie::leerlingenGewijzigd, &Administratie::inschrijvingenGewijzigd,
                               &Administratie::lesurenGewijzigd, &Administratie::lessenGewijzigd,
                               &Administratie::schooljaarGewijzigd, &Administratie::activiteitenGewijzigd,
                               &Administratie::academiesGewijzigd})
        connect(a, signaal, this, &OntbrekendelessenModel::gewijzigd);
}

Administratie& OntbrekendelessenModel::administratie() const {
    return m_hoofd->administratie();
}

std::optional<OntbrekendeLes> OntbrekendelessenModel::selectie() const {
    return m_gekozen;
}

void OntbrekendelessenModel::kies(const OntbrekendeLes& les) {
    // m_gekozen is left alone here: the handler in the constructor compares it with the main
    // window's selection, and setting it early would hide the difference and keep gewijzigd from
    // being emitted.
    if (m_hoofd)
        m_hoofd->wijzig([&les](HoofdSchermModel::Stand& s) { s.geselecteerdeOntbrekende = les; });
}

bool OntbrekendelessenModel::gekozen(const OntbrekendeLes& les) const {
    // Compares ids, so a lesson value made anew by a later query still matches the selection.
    return m_gekozen && m_gekozen->lesId() == les.lesId();
}

QList<OntbrekendeLes> OntbrekendelessenModel::ontbrekend() const {
    if (!m_hoofd)
        return {};
    return Lesdagen::ontbrekendeLessen(administratie(), m_hoofd->klok().nu(), m_kalender);
}

QList<OntbrekendeLes> OntbrekendelessenModel::getoond() const {
    QList<OntbrekendeLes> lijst = ontbrekend();
    if (!m_gekozen)
        return lijst;
    const QString id = m_gekozen->lesId();
    // The selected lesson is still missing, so adding it would list it twice.
    if (std::any_of(lijst.begin(), lijst.end(), [&id](const OntbrekendeLes& l) { return l.lesId() == id; }))
        return lijst;
    const std::optional<Les> record =
        Lesdagen::lesVanInschrijvingOpDatum(administratie(), m_gekozen->inschrijvingId(), m_gekozen->datum());
    // Cancelled from its sheet meanwhile: it leaves the list, though it stays selected.
    if (record && record->afgelast)
        return lijst;
    lijst.append(*m_gekozen);
    // Newest first. The sort is stable, so lessons with equal times keep their order and the added
    // one comes after them.
    std::stable_sort(lijst.begin(), lijst.end(),
                     [](const OntbrekendeLes& a, const OntbrekendeLes& b) { return a.datum() > b.datum(); });
    return lijst;
}

QList<OntbrekendelessenModel::Dag> OntbrekendelessenModel::dagen() const {
    QList<Dag> uit;
    for (const OntbrekendeLes& les : getoond()) {
        // The start of the day is the key: lessons at 16:00 and 14:00 on one date fall in the same
        // group. Groups appear in the order of their first lesson, so the newest day stays first.
        const QDateTime dag = m_kalender.beginVanDag(les.datum());
        auto groep = std::find_if(uit.begin(), uit.end(), [&dag](const Dag& d) { return d.dag == dag; });
        if (groep == uit.end())
            uit.append({dag, {les}});
        else
            groep->lessen.append(les);
    }
    return uit;
}

QString OntbrekendelessenModel::telling() const {
    return LessenoverzichtModel::aantal(ontbrekend().size());
}

QString OntbrekendelessenModel::rijtitel(const OntbrekendeLes& les) const {
    const Administratie& a = administratie();
    // A group hour takes precedence over an enrolment. A lesson with neither, or whose pupil is
    // not found, ends at the dash below.
    if (les.groepsuur())
        return a.groepsuurnaam(les.groepsuur());
    if (les.inschrijving()) {
        if (const std::optional<Leerling> leerling = a.leerlingMetId(les.inschrijving()->leerlingId)) {
            const QString naam = leerling->volledigeNaam();
            return naam.isEmpty() ? u"Naamloze leerling"_s : naam;
        }
    }
    return u"—"_s;
}

QString OntbrekendelessenModel::rijonderschrift(const OntbrekendeLes& les) const {
    const Administratie& a = administratie();
    if (const std::optional<Lesuur>& uur = les.groepsuur()) {
        const qsizetype n = a.inschrijvingenVanLesuur(uur->id).size();
        // Only exactly one takes the singular, so an empty group reads "0 leerlingen".
        const QString leerlingen = n == 1 ? u"1 leerling"_s : QString::number(n) + u" leerlingen"_s;
        return QStringList{uur->tijdvak(), u"Groepsles"_s, leerlingen}.join(u" · "_s);
    }
    QStringList delen;
    if (const std::optional<Inschrijving>& inschrijving = les.inschrijving()) {
        if (const std::optional<Lesuur> uur =
                Lesdagen::lesuurVanInschrijvingOpDatum(a, *inschrijving, les.datum(), m_kalender))
            delen.append(uur->tijdvak());
        delen.append(Lesdagen::instrumentEnLeerjaar(*inschrijving));
    }
    // Empty parts are dropped before joining, so no separator is left dangling. If nothing remains
    // the result is empty, and the row hides its second line.
    delen.removeAll(QString());
    return delen.join(u" · "_s);
}

bool OntbrekendelessenModel::intussenIngevuld(const OntbrekendeLes& les) const {
    const std::optional<Les> record =
        Lesdagen::lesVanInschrijvingOpDatum(administratie(), les.inschrijvingId(), les.datum());
    // Without a record the answer is false; a record alone is not enough, it must hold content.
    return record && record->heeftInhoud();
}

QString OntbrekendelessenModel::dagtitel(const QDateTime& dag) const {
    return m_kalender.locale().toString(m_kalender.dag(dag), u"dddd d MMMM"_s);
}

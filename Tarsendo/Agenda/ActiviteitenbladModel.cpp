/*
 * Keeps what is typed in the sheet as plain fields, works out from them what the sheet shows, and
 * turns them into an Activiteit. The setters change m_v and emit gewijzigd, on which the sheet
 * asks for everything again; the questions read m_v and the administration and change nothing. The
 * fields stay as entered until bouw trims them, drops what does not apply and gives the record.
 * Both the school year message and saving use that same record, so they agree. A model hands over
 * its record once at most.
 */
#include "Tarsendo/Agenda/ActiviteitenbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Uuid.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Titles, places and rooms lose spaces and tabs at both ends only.
QString kaal(const QString& tekst) {
    return Bijsnijden::tekens(tekst, u" \t");
}

// Moves by calendar days and keeps the clock time, read in the zone of the calendar. Adding 24
// hours would not do: from 20:00 on the day before summer time starts, that ends at 21:00. The
// result can be invalid, which the caller has to check.
QDateTime verschuifDagen(const QDateTime& moment, qint64 dagen, const Kalender& kalender) {
    const QDateTime hier = moment.toTimeZone(kalender.tijdzone());
    return kalender.tijdstip(hier.date().addDays(dagen), hier.time());
}

} // namespace

const QString ActiviteitenbladModel::notitieThuistekst =
    u"Ook tonen op het ouderportaal en in de activiteitenmail"_s;
const QString ActiviteitenbladModel::notitieAlleenVoorJou =
    u"Nu alleen voor jou: niet op het ouderportaal en niet in de mail."_s;
const QString ActiviteitenbladModel::notitieZonderPortaal =
    u"Zonder cloudaccount staat het portaal niet online: de notitie komt alleen in de activiteitenmail."_s;

bool ActiviteitenbladModel::Velden::programmaGeldt() const {
    return Activiteit::heeftAltijdProgramma(soort) || metProgramma;
}

// The new id is drawn once, here, because ontwerp is built many times while the sheet is open and
// each draft must be the same activity.
ActiviteitenbladModel::ActiviteitenbladModel(Administratie& administratie,
                                             std::optional<Activiteit> bestaande,
                                             Activiteit::Soort nieuweSoort, bool voorToonmomenten,
                                             Bewaar bewaar, Kalender kalender, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_bestaande(std::move(bestaande))
    , m_bewaar(std::move(bewaar))
    , m_kalender(std::move(kalender))
    , m_nieuweId(nieuweUuid()) {
    m_v.datum = vandaagOmNegentienUur(administratie.klok().nu(), m_kalender);
    if (!m_bestaande) {
        m_v.soort = nieuweSoort;
        m_v.metProgramma = voorToonmomenten;
        const QList<Academie>& academies = administratie.academies();
        // With a single academy there is no picker to choose it in, so it is filled in here.
        // Otherwise the academy chosen in the administration is the starting point.
        m_v.academieId =
            academies.size() == 1 ? std::optional(academies.first().id) : administratie.gekozenAcademie();
        return;
    }
    // Filling the fields empties nothing and takes no academy from the agenda.
    const Activiteit& a = *m_bestaande;
    // Written straight into the fields: zetHeleDag would clear the end and zetAgendaId could
    // replace the academy.
    m_v.soort = a.soort;
    m_v.datumVolgt = a.datumVolgt;
    m_v.titel = a.titel;
    m_v.datum = a.datum;
    m_v.heleDag = a.heleDag;
    m_v.lesvrij = a.lesvrij;
    m_v.lesvrijVoor = a.lesvrijVoor;
    m_v.einde = a.einde;
    m_v.plaats = a.plaats;
    m_v.academieId = a.academieId;
    m_v.agendaId = a.agendaId;
    m_v.notitie = a.notitie;
    m_v.notitieThuis = a.notitieThuis;
    m_v.inspeellokaal = a.inspeellokaal;
    m_v.herinnerOp = a.herinnerOp;
    m_v.metProgramma = a.metProgramma || Activiteit::heeftAltijdProgramma(a.soort);
}

// Seven in the evening on the day of `nu`, in the zone of the calendar. When that moment cannot be
// made, `nu` itself is used, so the begin does not start out invalid because of it.
QDateTime ActiviteitenbladModel::vandaagOmNegentienUur(const QDateTime& nu, const Kalender& kalender) {
    const QDateTime om = kalender.tijdstip(kalender.dag(nu), QTime(19, 0));
    return om.isValid() ? om : nu;
}

// An equal value gives no signal, which ends the round trip between the sheet and the model. Both
// arguments must have exactly the same type T, so an empty optional has to be written out in full
// by the caller.
template <typename T>
void ActiviteitenbladModel::zet(T& veld, T waarde) {
    if (veld == waarde)
        return;
    veld = std::move(waarde);
    emit gewijzigd();
}

void ActiviteitenbladModel::zetSoort(Activiteit::Soort soort) {
    zet(m_v.soort, soort);
}

void ActiviteitenbladModel::zetDatumVolgt(bool aan) {
    zet(m_v.datumVolgt, aan);
}

void ActiviteitenbladModel::zetMetProgramma(bool aan) {
    zet(m_v.metProgramma, aan);
}

void ActiviteitenbladModel::zetTitel(const QString& titel) {
    zet(m_v.titel, titel);
}

// Moving the begin to another day moves the end by as many days: from 10 to 15 May, an end on 12
// May at 21:00 becomes 17 May at 21:00. A new hour on the same day leaves the end alone. Invalid
// moments are ignored, and an end that cannot be moved is cleared.
void ActiviteitenbladModel::zetDatum(const QDateTime& datum) {
    if (!datum.isValid() || datum == m_v.datum)
        return;
    if (m_v.einde) {
        const QDate oud = m_kalender.dag(m_v.datum);
        const QDate nieuw = m_kalender.dag(datum);
        if (oud.isValid() && nieuw.isValid() && oud != nieuw) {
            const QDateTime verschoven = verschuifDagen(*m_v.einde, oud.daysTo(nieuw), m_kalender);
            m_v.einde = verschoven.isValid() ? std::optional(verschoven) : std::nullopt;
        }
    }
    m_v.datum = datum;
    emit gewijzigd();
}

// The end is cleared because its meaning changes: the last day of a whole-day activity, or the
// closing hour of one with times.
void ActiviteitenbladModel::zetHeleDag(bool aan) {
    if (aan == m_v.heleDag)
        return;
    m_v.heleDag = aan;
    m_v.einde.reset();
    emit gewijzigd();
}

void ActiviteitenbladModel::zetEinde(const std::optional<QDateTime>& einde) {
    zet(m_v.einde, einde);
}

void ActiviteitenbladModel::zetPlaats(const QString& plaats) {
    zet(m_v.plaats, plaats);
}

void ActiviteitenbladModel::zetInspeellokaal(const QString& lokaal) {
    zet(m_v.inspeellokaal, lokaal);
}

void ActiviteitenbladModel::zetAcademieId(const std::optional<QString>& id) {
    zet(m_v.academieId, id);
}

// A calendar that belongs to an academy brings that academy along; one without leaves the choice
// as it was. Both fields are set before the one signal, so the sheet does not see the new academy
// with the old calendar.
void ActiviteitenbladModel::zetAgendaId(const std::optional<QString>& id) {
    if (id) {
        for (const Eigenagenda& agenda : m_administratie.eigenagendas())
            if (agenda.id == *id) {
                if (agenda.academieId)
                    m_v.academieId = agenda.academieId;
                break;
            }
    }
    m_v.agendaId = id;
    emit gewijzigd();
}

void ActiviteitenbladModel::zetNotitie(const QString& notitie) {
    zet(m_v.notitie, notitie);
}

void ActiviteitenbladModel::zetNotitieThuis(bool aan) {
    zet(m_v.notitieThuis, aan);
}

void ActiviteitenbladModel::zetLesvrij(bool aan) {
    zet(m_v.lesvrij, aan);
}

// Lesson-free with an empty list stands for all academies, so that case is first written out in
// full. With A, B and C all free, unticking B leaves A and C; ticking B again makes the list
// complete and it is stored as empty. Unticking the last one switches lesson-free off.
void ActiviteitenbladModel::zetLesvrijVoor(const QString& academieId, bool aan) {
    const QList<Academie>& academies = m_administratie.academies();
    QSet<QString> vrij;
    if (m_v.lesvrij && m_v.lesvrijVoor.isEmpty())
        for (const Academie& academie : academies)
            vrij.insert(academie.id);
    else if (m_v.lesvrij)
        vrij = QSet<QString>(m_v.lesvrijVoor.begin(), m_v.lesvrijVoor.end());
    if (aan)
        vrij.insert(academieId);
    else
        vrij.remove(academieId);
    // A QSet has no fixed order, so the list is made by walking through the academies in their own
    // order.
    QStringList inOrde;
    for (const Academie& academie : academies)
        if (vrij.contains(academie.id))
            inOrde.append(academie.id);
    m_v.lesvrij = !vrij.isEmpty();
    m_v.lesvrijVoor = inOrde.size() == academies.size() ? QStringList() : inOrde;
    emit gewijzigd();
}

void ActiviteitenbladModel::zetHerinnering(bool aan) {
    if (!aan) {
        zet(m_v.herinnerOp, std::optional<QDateTime>());
        return;
    }
    // A reminder that is already there keeps its day; the standard day is for a reminder that is
    // switched on anew.
    if (m_v.herinnerOp)
        return;
    zet(m_v.herinnerOp, std::optional(Activiteit::standaardHerinnering(m_v.datum, m_administratie.klok().nu(),
                                                                       belgischeKalender())));
}

void ActiviteitenbladModel::zetHerinnerOp(const QDateTime& dag) {
    if (dag.isValid())
        zet(m_v.herinnerOp, std::optional(dag));
}

QString ActiviteitenbladModel::bladtitel() const {
    return Activiteit::bladnaam(m_v.soort) + (m_bestaande ? u" wijzigen"_s : u" toevoegen"_s);
}

QString ActiviteitenbladModel::knoptekst() const {
    return m_bestaande ? u"Bewaar"_s : u"Voeg toe"_s;
}

// The kind "andere" has no name of its own to fall back on and needs a title; one of spaces and
// tabs counts as empty. The other kinds can go without. An end before the begin does not play a
// part here.
bool ActiviteitenbladModel::kanBewaren() const {
    return m_v.soort != Activiteit::Soort::andere || !kaal(m_v.titel).isEmpty();
}

bool ActiviteitenbladModel::toontAgenda() const {
    return !m_administratie.eigenagendas().isEmpty() && m_v.soort != Activiteit::Soort::pianorepetitie;
}

bool ActiviteitenbladModel::toontAcademie() const {
    return m_administratie.academies().size() >= 2;
}

// Boxes per academy make sense for a general activity with several academies. Once an academy is
// chosen, one box is enough.
bool ActiviteitenbladModel::lesvrijPerAcademie() const {
    return !m_v.academieId && m_administratie.academies().size() > 1;
}

QList<Keuze> ActiviteitenbladModel::soortkeuzes() const {
    QList<Keuze> keuzes;
    for (Activiteit::Soort soort : Activiteit::kiesbareSoorten())
        keuzes.append({Activiteit::naam(soort), QVariant::fromValue(static_cast<int>(soort))});
    return keuzes;
}

QList<Keuze> ActiviteitenbladModel::agendakeuzes() const {
    QList<Keuze> keuzes{{u"Geen"_s, QString()}};
    for (const Eigenagenda& agenda : m_administratie.eigenagendas())
        keuzes.append({agenda.naam, agenda.id});
    return keuzes;
}

QList<Keuze> ActiviteitenbladModel::academiekeuzes() const {
    QList<Keuze> keuzes{{u"Algemeen"_s, QString()}};
    for (const Academie& academie : m_administratie.academies())
        keuzes.append({academie.naam, academie.id});
    return keuzes;
}

QList<ActiviteitenbladModel::Academievinkje> ActiviteitenbladModel::academievinkjes() const {
    QList<Academievinkje> vinkjes;
    for (const Academie& academie : m_administratie.academies())
        vinkjes.append({academie.id, academie.naam,
                        m_v.lesvrij && (m_v.lesvrijVoor.isEmpty() || m_v.lesvrijVoor.contains(academie.id))});
    return vinkjes;
}

QString ActiviteitenbladModel::titelprompt() const {
    if (m_v.soort == Activiteit::Soort::andere)
        return u"Bijvoorbeeld: klasconcert"_s;
    return Activiteit::naam(m_v.soort) + u", of nauwkeuriger: 3e graad"_s;
}

// This and watregelruimte call each other without going round: for a kind that always has a
// programme watregelruimte answers itself, and for the other kinds watregel does.
std::optional<QString> ActiviteitenbladModel::watregel() const {
    if (Activiteit::heeftAltijdProgramma(m_v.soort)) {
        if (!kaal(m_v.titel).isEmpty())
            return std::nullopt;
        return watregelruimte();
    }
    if (m_v.soort != Activiteit::Soort::andere)
        return std::nullopt;
    return m_v.metProgramma
               ? u"Dan staat deze ook bij Toonmomenten, waar je de programma’s invult."_s
               : u"Vink aan voor een klasconcert of voorspeelavond: dan staat deze ook bij Toonmomenten."_s;
}

std::optional<QString> ActiviteitenbladModel::watregelruimte() const {
    if (Activiteit::heeftAltijdProgramma(m_v.soort))
        return u"Leeg laten mag: dan heet deze gewoon “"_s + Activiteit::naam(m_v.soort) + u"”."_s;
    return watregel();
}

QString ActiviteitenbladModel::eindlabel() const {
    return m_v.heleDag ? u"Tot en met"_s : u"Tot"_s;
}

// The moment an end is first set to: a begin at 19:00 proposes 20:00, a whole-day activity its own
// first day.
QDateTime ActiviteitenbladModel::eindeBeginBij() const {
    return m_v.heleDag ? m_v.datum : m_v.datum.addSecs(3600);
}

// Whole days are compared by day, so an end at 10:00 on the day of a begin at 19:00 is fine there,
// while with hours it lies before the begin. An end equal to the begin does not count as before
// it.
bool ActiviteitenbladModel::eindeVoorBegin() const {
    if (!m_v.einde)
        return false;
    if (m_v.heleDag)
        return m_kalender.beginVanDag(*m_v.einde) < m_kalender.beginVanDag(m_v.datum);
    return *m_v.einde < m_v.datum;
}

std::optional<QString> ActiviteitenbladModel::schooljaarmelding() const {
    // Taken from the draft, so the message names the school year that the record will really get.
    const Schooljaar jaar = ontwerp().schooljaar;
    if (jaar == m_administratie.schooljaar())
        return std::nullopt;
    return u"Staat in schooljaar "_s + jaar.label() + u": daar vind je deze terug, niet in "_s +
           m_administratie.schooljaar().label() + u"."_s;
}

std::optional<QString> ActiviteitenbladModel::notitieregel() const {
    if (!m_v.notitieThuis)
        return notitieAlleenVoorJou;
    if (m_administratie.linkreden())
        return notitieZonderPortaal;
    return std::nullopt;
}

Activiteit ActiviteitenbladModel::ontwerp() const {
    return bouw(m_v, m_bestaande, m_administratie.eigenagendas(), m_kalender, m_nieuweId);
}

bool ActiviteitenbladModel::bewaar() {
    if (m_bewaard || !kanBewaren())
        return false;
    // Set before the callback runs, so a second click or a call from within the callback does not
    // hand over the record twice. It is not set back.
    m_bewaard = true;
    const Activiteit record = ontwerp();
    if (m_bewaar)
        m_bewaar(record);
    return true;
}

// Makes the record from its arguments alone and leaves the fields untouched. An existing activity
// keeps its id, a new one gets the id passed in.
Activiteit bouw(const ActiviteitenbladModel::Velden& v, const std::optional<Activiteit>& bestaande,
                const QList<Eigenagenda>& eigenagendas, const Kalender& kalender, const QString& nieuweId) {
    // A whole-day activity begins at the start of its day, and its end is stored as the start of
    // the last day, which still belongs to it.
    const QDateTime begin = v.heleDag ? kalender.beginVanDag(v.datum) : v.datum;
    Activiteit a;
    a.id = bestaande ? bestaande->id : nieuweId;
    a.schooljaar = Activiteit::schooljaarVan(begin);
    a.soort = v.soort;
    a.titel = kaal(v.titel);
    a.datum = begin;
    if (v.einde)
        a.einde = v.heleDag ? kalender.beginVanDag(*v.einde) : *v.einde;
    a.heleDag = v.heleDag;
    a.plaats = kaal(v.plaats);
    a.academieId = v.academieId;
    // Without a programme the room is left out of the record. It stays in the fields, so ticking
    // the programme again in the open sheet brings it back.
    a.inspeellokaal = v.programmaGeldt() ? kaal(v.inspeellokaal) : QString();
    a.notitie = Bijsnijden::witruimteEnRegeleinden(v.notitie);
    a.notitieThuis = v.notitieThuis;
    a.datumVolgt = v.datumVolgtGeldt();
    // No reminder while the date is still to follow, so datumVolgt has to be set first. The
    // reminder is put at the start of its day and cannot fall after the activity: 20 May for an
    // activity on 15 May becomes 15 May.
    if (!a.datumVolgt && v.herinnerOp)
        a.herinnerOp = std::min(kalender.beginVanDag(*v.herinnerOp), kalender.beginVanDag(begin));
    // A dismissed reminder stays away only while its day stays the same.
    a.herinneringWeg = bestaande && bestaande->herinneringBlijftWeg(a.herinnerOp, belgischeKalender());
    // An appointment of a followed calendar stays one: as an own activity a refresh would bring it
    // back a second time.
    if (bestaande) {
        // The constructor does not copy these into the fields, so they come directly from the
        // existing record; otherwise saving would lose them.
        a.bron = bestaande->bron;
        a.verborgen = bestaande->verborgen;
        a.verdwenen = bestaande->verdwenen;
        a.eigenTitel = bestaande->eigenTitel;
        a.toonmomentId = bestaande->toonmomentId;
        a.uren = bestaande->urenOpDag(kalender.dag(begin), kalender);
    }
    // Asked of the record itself, so the begin, the end and heleDag must be filled in by now. A
    // tick left from a whole-day choice does not count for an activity of a few hours.
    a.lesvrij = v.lesvrij && a.isMeerdaagsOfHeleDag();
    if (a.lesvrij && !v.academieId)
        a.lesvrijVoor = v.lesvrijVoor;
    a.metProgramma = v.metProgramma;
    // A calendar that was removed while the sheet was open is dropped, so the record does not
    // point to one that is gone.
    if (v.agendaId && std::any_of(eigenagendas.begin(), eigenagendas.end(),
                                  [&](const Eigenagenda& e) { return e.id == *v.agendaId; }))
        a.agendaId = v.agendaId;
    return a;
}

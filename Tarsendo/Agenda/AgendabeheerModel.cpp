/*
 * Keeps the form state behind the agenda sheet and turns the store's data into texts, choices and
 * commands. Followed and own agendas are not kept here: each question is answered from the
 * Administratie, whose change signals are passed on as gewijzigd. Typed texts are held as typed
 * and trimmed only where they are judged or used. Following and refreshing are coroutines that can
 * outlast this object, so after waiting they check a QPointer before touching it, and both leave
 * their result in the one m_fout.
 */
#include "Tarsendo/Agenda/AgendabeheerModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Weergave.h"

using namespace Qt::StringLiterals;

const QString AgendabeheerModel::titel = u"Agenda's"_s;
const QString AgendabeheerModel::gevolgduitleg =
    u"Van welke school een agenda is, telt voor de filter, de mail en waar een lesvrije dag eruit kan "
    u"gelden. Met Lesvrij… vink je aan welke afspraken van een hele dag of langer lesvrij zijn; bij een "
    u"agenda van alle academies per school. Een afspraak is nooit vanzelf lesvrij."_s;
const QString AgendabeheerModel::eigenuitleg =
    u"Om je eigen activiteiten te groeperen, met een kleur die je kiest: “Orkest”, “Vakgroep koper”. In "
    u"het blad van een activiteit kies je de agenda."_s;
const QString AgendabeheerModel::linkhulp =
    u"De link in iCal-vorm (.ics): in je agendaprogramma of bij je agenda online vind je bij het delen of "
    u"publiceren van de agenda een geheim adres dat eindigt op .ics; plak dat hier."_s;
const QString AgendabeheerModel::naamvoorbeeld = u"Bijvoorbeeld: Academie Beukendaal"_s;
const QString AgendabeheerModel::stopvraag = u"Deze agenda niet meer volgen?"_s;
const QString AgendabeheerModel::lesvrijhulp =
    u"Aanvinken welke afspraken van een hele dag uit deze agenda lesvrij zijn"_s;

namespace {

const QString alleAcademies = u"Alle academies"_s;

// Returns a copy, so the result does not depend on the list staying as it is; an unknown id gives
// nullopt.
std::optional<Agenda> agendaMetId(const QList<Agenda>& agendas, const QString& id) {
    for (const Agenda& agenda : agendas)
        if (agenda.id == id)
            return agenda;
    return std::nullopt;
}

} // namespace

AgendabeheerModel::AgendabeheerModel(Administratie& administratie, Kalender gebruiker, QObject* ouder)
    : QObject(ouder), m_administratie(&administratie), m_gebruiker(std::move(gebruiker)) {
    // With one academy there is nothing to choose: what is made here belongs to it.
    if (administratie.academies().size() == 1)
        m_nieuweAcademie = administratie.academies().first().id;
    // The loop works because these signals share one signature. The last is about a refresh
    // starting or ending, which changes what is enabled but not which agendas are listed.
    for (const auto sein : {&Administratie::agendasGewijzigd, &Administratie::eigenagendasGewijzigd,
                            &Administratie::academiesGewijzigd, &Administratie::activiteitenGewijzigd,
                            &Administratie::werktAgendasBijGewijzigd})
        connect(&administratie, sein, this, &AgendabeheerModel::gewijzigd);
}

// Followed calendars -----------------------------------------------------------------------------

bool AgendabeheerModel::toontGevolgd() const {
    return !m_administratie->agendas().isEmpty();
}

QString AgendabeheerModel::naamVan(const Agenda& agenda) {
    // For display only; the stored name stays empty.
    return agenda.naam.isEmpty() ? u"Agenda"_s : agenda.naam;
}

// The current moment and the calendar are passed in, so the text depends on the arguments alone.
// With one appointment, refreshed today at 14:05, it reads "1 afspraak · bijgewerkt om 14:05";
// from another day, the time gives way to the date. Without a count that part and the separator
// are left out.
QString AgendabeheerModel::statustekst(const Agenda& agenda, const QDateTime& nu, const Kalender& gebruiker) {
    if (!agenda.laatstBijgewerkt)
        return u"Wordt opgehaald…"_s;
    QStringList delen;
    if (agenda.aantal)
        delen.append(*agenda.aantal == 1 ? u"1 afspraak"_s : u"%1 afspraken"_s.arg(*agenda.aantal));
    // Converted before the days are compared and shown: 23:30 UTC is 01:30 the next day for
    // someone at UTC+2, and both the time and the date must be theirs.
    const QDateTime moment = agenda.laatstBijgewerkt->toTimeZone(gebruiker.tijdzone());
    if (gebruiker.dag(moment) == gebruiker.dag(nu))
        delen.append(u"bijgewerkt om "_s + gebruiker.locale().toString(moment.time(), u"HH:mm"_s));
    else
        delen.append(u"bijgewerkt op "_s + gebruiker.locale().toString(moment.date(), u"d MMM"_s));
    return delen.join(u" · "_s);
}

QString AgendabeheerModel::statustekst(const Agenda& agenda) const {
    return statustekst(agenda, m_administratie->klok().nu(), m_gebruiker);
}

QString AgendabeheerModel::regeltekst(const Agenda& agenda) const {
    // An error takes the place of the count and the time, even when an earlier refresh has
    // succeeded.
    return agenda.fout ? *agenda.fout : statustekst(agenda);
}

qint64 AgendabeheerModel::tint(const Agenda& agenda) {
    // Depends on the id alone, so renaming or reordering agendas does not change their tint. The
    // remainder folds a number from zero up into 0 to 5: 14 becomes 2.
    return Agendatint::voorBron(agenda.id) % 6;
}

bool AgendabeheerModel::toontLesvrij() const {
    return !m_administratie->academies().isEmpty();
}

bool AgendabeheerModel::toontVan() const {
    // With one academy there is nothing to ask: the constructor and maakAan fill it in. "Lesvrij…"
    // makes sense from the first academy on, hence the different limit in toontLesvrij.
    return m_administratie->academies().size() >= 2;
}

QList<Keuze> AgendabeheerModel::vanKeuzes() const {
    QList<Keuze> keuzes;
    for (const Academie& academie : m_administratie->academies())
        keuzes.append({academie.naam, academie.id});
    keuzes.append({alleAcademies, QVariant()});
    return keuzes;
}

QVariant AgendabeheerModel::vanSelectie(const Agenda& agenda) {
    // Only a single academy shows as a choice; an empty list and a list of two or more both show
    // as "Alle academies".
    return agenda.academieIds.size() == 1 ? QVariant(agenda.academieIds.first()) : QVariant();
}

void AgendabeheerModel::kiesVan(const QString& agendaId, const QVariant& academieId) {
    m_administratie->zetAcademiesVanAgenda(agendaId, academieId.isValid() ? QStringList{academieId.toString()}
                                                                          : QStringList());
}

QString AgendabeheerModel::verborgentekst(qint64 aantal) {
    return u"%1 verborgen ·"_s.arg(aantal);
}

qint64 AgendabeheerModel::aantalVerborgen(const QString& agendaId) const {
    return m_administratie->aantalVerborgen(agendaId);
}

void AgendabeheerModel::toonWeer(const QString& agendaId) {
    m_administratie->toonVerborgenWeer(agendaId);
}

QString AgendabeheerModel::stopuitleg(const Agenda& agenda) {
    return u"De afspraken uit “%1” verdwijnen uit je activiteiten. In de agenda zelf blijven ze staan."_s.arg(
        agenda.naam);
}

void AgendabeheerModel::stop(const QString& agendaId) {
    m_administratie->stopAgenda(agendaId);
}

void AgendabeheerModel::hernoem(const QString& agendaId, const QString& naam) {
    const QString nieuw = Bijsnijden::witruimteEnRegeleinden(naam);
    // A blank name is dropped without a message, so the old one stays. The id is checked because
    // the agenda can disappear while the rename dialog is open.
    if (nieuw.isEmpty() || !agendaMetId(m_administratie->agendas(), agendaId))
        return;
    m_administratie->hernoemAgenda(agendaId, nieuw);
}

// Own agendas ------------------------------------------------------------------------------------

void AgendabeheerModel::zetEigenNaam(const QString& naam) {
    if (naam == m_eigenNaam)
        return;
    m_eigenNaam = naam;
    emit gewijzigd();
}

void AgendabeheerModel::zetEigenKleur(Eigenagenda::Kleur kleur) {
    m_eigenKleur = kleur;
    emit gewijzigd();
}

bool AgendabeheerModel::kanMaken() const {
    return !Bijsnijden::witruimteEnRegeleinden(m_eigenNaam).isEmpty();
}

void AgendabeheerModel::maakAan() {
    const QString naam = Bijsnijden::witruimteEnRegeleinden(m_eigenNaam);
    if (naam.isEmpty())
        return;
    Eigenagenda nieuw;
    nieuw.id = nieuweUuid();
    nieuw.naam = naam;
    nieuw.kleur = m_eigenKleur;
    // With no academy or with several, academieId stays unset.
    if (m_administratie->academies().size() == 1)
        nieuw.academieId = m_administratie->academies().first().id;
    m_administratie->bewaarEigenagenda(nieuw);
    m_eigenNaam.clear();
    // Chosen after saving, so that the list can already hold the new agenda and its colour counts
    // as taken. The signal follows once both fields have been reset.
    m_eigenKleur = vrijeKleur(m_administratie->eigenagendas());
    emit gewijzigd();
}

// The first colour, in the order of alleKleuren, that no own agenda uses; when all are taken it
// falls back to blauw, so colours can repeat.
Eigenagenda::Kleur AgendabeheerModel::vrijeKleur(const QList<Eigenagenda>& eigenagendas) {
    for (const Eigenagenda::Kleur kleur : Eigenagenda::alleKleuren())
        if (std::ranges::none_of(eigenagendas, [kleur](const Eigenagenda& e) { return e.kleur == kleur; }))
            return kleur;
    return Eigenagenda::Kleur::blauw;
}

// Deletes nothing by itself: it returns the texts with a function that deletes when called. That
// function holds a copied id and a QPointer, so it needs neither this model nor the agenda
// reference, and does nothing once the store is gone.
Verwijdering AgendabeheerModel::verwijdering(const Eigenagenda& agenda) const {
    QPointer<Administratie> administratie = m_administratie;
    return Verwijdering::maak(
        u"de agenda “"_s + agenda.naam + u"”"_s,
        [administratie, id = agenda.id] {
            if (administratie)
                administratie->verwijderEigenagenda(id);
        },
        u"verwijderen"_s, u"Verwijder"_s, u"De activiteiten erin blijven staan, zonder agenda."_s);
}

// Following a calendar ---------------------------------------------------------------------------

void AgendabeheerModel::zetNaam(const QString& naam) {
    if (naam == m_naam)
        return;
    m_naam = naam;
    emit gewijzigd();
}

void AgendabeheerModel::zetAdres(const QString& adres) {
    if (adres == m_adres)
        return;
    m_adres = adres;
    emit gewijzigd();
}

void AgendabeheerModel::kiesNieuweAcademie(const QString& academieId) {
    // The form's empty string becomes nullopt here, which volg passes on as an empty list.
    m_nieuweAcademie = academieId.isEmpty() ? std::nullopt : std::optional(academieId);
    emit gewijzigd();
}

QList<Keuze> AgendabeheerModel::formkeuzes() const {
    QList<Keuze> keuzes;
    for (const Academie& academie : m_administratie->academies())
        keuzes.append({academie.naam, academie.id});
    keuzes.append({alleAcademies, QString()});
    return keuzes;
}

bool AgendabeheerModel::kanVolgen() const {
    return !m_bezig && !Bijsnijden::witruimteEnRegeleinden(m_naam).isEmpty() &&
           Agenda::isGeldigAdres(m_adres);
}

void AgendabeheerModel::volg() {
    // No name is asked for here, unlike in kanVolgen. m_bezig keeps a second request from starting
    // while one is running.
    if (m_bezig || !Agenda::isGeldigAdres(m_adres))
        return;
    // Set and announced before the request starts, so the sheet shows the wheel, disables the
    // button and drops the previous error at once.
    m_bezig = true;
    m_fout.reset();
    emit gewijzigd();
    volgOpAchtergrond(m_naam, m_adres, m_nieuweAcademie ? QStringList{*m_nieuweAcademie} : QStringList());
}

// The parameters are taken by value because they must live in the coroutine across the wait;
// references to the caller's temporaries would dangle after the first suspension.
QCoro::Task<> AgendabeheerModel::volgOpAchtergrond(QString naam, QString adres, QStringList academieIds) {
    QPointer<AgendabeheerModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    // Put together before the request, since naam is moved away in the next statement.
    const QString wat = u"Agenda "_s + Weergave::aangehaald(Bijsnijden::witruimteEnRegeleinden(naam));
    QCoro::Task<std::optional<QString>> vraag =
        administratie->volgAgenda(std::move(naam), std::move(adres), std::move(academieIds));
    const std::optional<QString> melding = co_await std::move(vraag);
    // The sheet may have been closed during the wait, and the model with it. Members are therefore
    // reached only through zelf from here on, and an error that no longer has a label goes out
    // through the store.
    if (!zelf) {
        if (melding)
            meldNaSluiten(administratie, wat, *melding);
        co_return;
    }
    zelf->m_fout = melding;
    // No message means success, and only then is the form emptied; after an error the name and
    // link stay to be corrected.
    if (!melding) {
        zelf->m_naam.clear();
        zelf->m_adres.clear();
    }
    zelf->m_bezig = false;
    emit zelf->gewijzigd();
}

bool AgendabeheerModel::kanBijwerken() const {
    // The store keeps this state, not m_bezig, so following one agenda and refreshing all do not
    // block each other here.
    return !m_administratie->werktAgendasBij();
}

void AgendabeheerModel::werkAllesBij() {
    if (!kanBijwerken())
        return;
    werkBijOpAchtergrond();
}

QCoro::Task<> AgendabeheerModel::werkBijOpAchtergrond() {
    QPointer<AgendabeheerModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    QCoro::Task<std::optional<QString>> vraag = administratie->werkAgendasBij(true);
    const std::optional<QString> melding = co_await std::move(vraag);
    if (!zelf) {
        if (melding)
            meldNaSluiten(administratie, u"Agenda's bijwerken"_s, *melding);
        co_return;
    }
    // A refresh without an error writes nullopt, which also clears a message left by an earlier
    // attempt to follow.
    zelf->m_fout = melding;
    emit zelf->gewijzigd();
}

void AgendabeheerModel::meldNaSluiten(const QPointer<Administratie>& administratie, const QString& wat,
                                      const QString& melding) {
    // If the store is gone as well, there is nowhere left to report to and the message is dropped.
    if (administratie)
        emit administratie->wijzigingGeweigerd(wat, melding);
}

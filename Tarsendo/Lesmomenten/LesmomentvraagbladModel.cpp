/*
 * Holds the state and texts behind the sheet and turns the ticked pupils into one send of
 * requests. Getters read the store on demand and keep the costly lists in m_voorraad; a signal of
 * the store empties that cache before gewijzigd goes out, so listeners read fresh values. toon
 * belongs after construction, since it ticks the default or first switches the year, and gaWeg
 * ends the sheet by giving the store its former year back. The year switch and the send run as
 * coroutines on copies and weak pointers, so both can finish after the model is gone; m_afloop is
 * the state a running switch shares with it.
 */
#include "Tarsendo/Lesmomenten/LesmomentvraagbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Mailverzending.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Lesmomentblok.h"
#include "Kern/Lessen/Lesmomentvragen.h"
#include "Kern/Lessen/Verzendwoorden.h"
#include "Kern/Ouderportaal/Mailkop.h"

#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Everything by value: the send goes on after the sheet is gone.
QCoro::Task<Mailverzending::Afloop> stuurVragen(QPointer<Administratie> administratie,
                                                QList<Lesmomentvraag> vragen,
                                                std::shared_ptr<Mailverzending> verzending) {
    // The weak pointer is empty once the store is destroyed, so a send that starts after that ends
    // as failed instead of reaching into it.
    if (!administratie)
        co_return Mailverzending::Afloop::mislukt(u"Versturen lukte niet: je bent afgemeld."_s);
    // Counted before the list is moved into the send, because a moved-from list no longer tells
    // how many there were.
    const qsizetype aantal = vragen.size();
    QCoro::Task<Verzendantwoord> taak =
        administratie->stuurLesmomentvragen(std::move(vragen), Mailverzending::melder(verzending));
    const Verzendantwoord antwoord = co_await std::move(taak);
    // The answer of this very send: another send at the same time cannot change it.
    co_return Mailverzending::Afloop::van(antwoord, aantal == 1 ? u"1 leerling"_s
                                                                : QString::number(aantal) + u" leerlingen"_s);
}

// Takes the store back to the year it showed before the sheet; nothing when it shows it already.
void herstel(QPointer<Administratie> administratie, Schooljaar jaar) {
    if (!administratie || administratie->schooljaar() == jaar)
        return;
    // The returned task is dropped on purpose of running on by itself: a QCoro task starts at the
    // call and does not need to be awaited.
    administratie->kiesSchooljaar(jaar);
}

// Not the sheet's: a switch that ends after the sheet went away only restores the year.
QCoro::Task<> wissel(QPointer<Administratie> administratie, Schooljaar jaar, Schooljaar beginjaar,
                     QPointer<LesmomentvraagbladModel> model, std::function<void()> klaar,
                     std::shared_ptr<bool> weg, std::shared_ptr<bool> wisselt) {
    // Without a store there is nothing to switch, but the steps below still run, so the flag is
    // cleared and a living model leaves its loading state.
    if (administratie) {
        QCoro::Task<> kiezen = administratie->kiesSchooljaar(jaar);
        co_await std::move(kiezen);
    }
    *wisselt = false;
    // Read after the await, since the sheet can close while the year loads. gaWeg then saw wisselt
    // set and left the restore to this place, so the two never both do it.
    if (*weg) {
        herstel(administratie, beginjaar);
        co_return;
    }
    if (model)
        klaar();
}

} // namespace

const QString LesmomentvraagbladModel::naam = u"Lesmomenten opvragen"_s;
const QString LesmomentvraagbladModel::geenAcademie = u"Er is nog geen academie om voor te vragen."_s;
const QString LesmomentvraagbladModel::niets = u"Er is niets om te versturen."_s;
const QString LesmomentvraagbladModel::opnieuw =
    u"Open Lesmomenten opvragen opnieuw: wie nog geen vraag kreeg, staat er weer bij."_s;

// m_beginjaar is taken here, before toon can switch the store, and is the year that gaWeg
// restores. The academy and the deadline get their defaults here; ticking waits for toon.
LesmomentvraagbladModel::LesmomentvraagbladModel(Administratie& administratie,
                                                 std::optional<QSet<QString>> alleen,
                                                 std::optional<Schooljaar> startjaar,
                                                 std::function<void()> sluit, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_sluit(std::move(sluit))
    , m_beginjaar(administratie.schooljaar())
    , m_alleen(std::move(alleen))
    , m_startjaar(startjaar) {
    // The academy of the first chosen pupil the store knows; sorted, so the same each time.
    if (m_alleen) {
        QStringList ids(m_alleen->cbegin(), m_alleen->cend());
        ids.sort();
        // Ids the store does not know are passed over, and the first known pupil decides the
        // academy for the whole sheet.
        for (const QString& id : std::as_const(ids))
            if (const std::optional<Leerling> leerling = administratie.leerlingMetId(id)) {
                m_academieId = leerling->academieId;
                break;
            }
    }
    // Falls back to the academy chosen in the store, then to its first one. With no academy the id
    // stays empty, and deelnemers, roosteruren and toontFormulier treat that as nothing to show.
    if (m_academieId.isEmpty()) {
        if (const std::optional<QString>& gekozen = administratie.gekozenAcademie())
            m_academieId = *gekozen;
        else if (!administratie.academies().isEmpty())
            m_academieId = administratie.academies().constFirst().id;
    }
    const Kalender kalender = belgischeKalender();
    // The term is divided by the 86400 seconds of a day to get whole days, and the days are added
    // to today's date in the Belgian calendar, so the clock time plays no part.
    m_uiterste = kalender.dag(nu()).addDays(Lesmomentvraag::standaardTermijn / 86400);

    // With this as context the connections end with the model. The cache is emptied before the
    // signal, otherwise a listener would redraw from the old lists. The ticks in m_gekozen are
    // left alone.
    for (auto signaal : {&Administratie::academiesGewijzigd, &Administratie::leerlingenGewijzigd,
                         &Administratie::inschrijvingenGewijzigd, &Administratie::lesurenGewijzigd,
                         &Administratie::lesmomentvragenGewijzigd, &Administratie::schooljaarGewijzigd,
                         &Administratie::gebruikerGewijzigd})
        connect(&administratie, signaal, this, [this] {
            vergeet();
            emit gewijzigd();
        });
}

// Drops the participants, recipients, address error and group subject line together, as the last
// three build on the same data. The const getters fill the cache again, which is why it is
// mutable.
void LesmomentvraagbladModel::vergeet() {
    m_voorraad = {};
}

// Covers a model that is destroyed without gaWeg; after an earlier call the weg flag makes this
// one do nothing.
LesmomentvraagbladModel::~LesmomentvraagbladModel() {
    gaWeg();
}

// The store's clock goes first, so the deadline checks and the requests count by the same time as
// the store; the system clock serves once the store is gone.
QDateTime LesmomentvraagbladModel::nu() const {
    return m_administratie ? m_administratie->klok().nu() : QDateTime::currentDateTime();
}

// When another year is needed, the default ticks wait until wisselJaar is done: set now, they
// would rest on the participants of the year that is about to leave.
void LesmomentvraagbladModel::toon() {
    if (!m_administratie)
        return;
    if (!m_startjaar || *m_startjaar == m_administratie->schooljaar())
        kiesStandaard();
    else
        wisselJaar(*m_startjaar);
}

void LesmomentvraagbladModel::gaWeg() {
    if (m_afloop->weg)
        return;
    // Set before the test below, so a second call returns early and a running switch finds it when
    // its await ends.
    m_afloop->weg = true;
    // A switch still running restores the year once it has ended.
    if (!m_afloop->wisselt)
        herstel(m_administratie, m_beginjaar);
}

// An academy the store does not know is left out, which leaves just the year; without a store the
// text is empty.
QString LesmomentvraagbladModel::ondertitel() const {
    QStringList delen;
    if (m_administratie) {
        if (const std::optional<Academie> academie = m_administratie->academieMetId(m_academieId))
            delen.append(academie->naam);
        delen.append(m_administratie->schooljaar().label());
    }
    return delen.join(u" · "_s);
}

// Choosing the same academy again keeps the ticks. For another one the cache goes first, so the
// default is chosen with nothing left of the previous academy.
void LesmomentvraagbladModel::zetAcademieId(const QString& id) {
    if (id == m_academieId)
        return;
    m_academieId = id;
    vergeet();
    kiesStandaard();
}

QList<Keuze> LesmomentvraagbladModel::academiekeuzes() const {
    QList<Keuze> keuzes;
    if (!m_administratie || m_administratie->academies().size() < 2)
        return keuzes;
    for (const Academie& academie : m_administratie->academies())
        keuzes.append({academie.naam, academie.id});
    return keuzes;
}

// Offers the current and the next year. When the store shows a year outside those two, it is put
// in front, so the year on screen has an entry of its own.
QList<Keuze> LesmomentvraagbladModel::jaarkeuzes() const {
    if (!m_administratie)
        return {};
    QList<Schooljaar> jaren = m_administratie->huidigEnVolgendSchooljaar();
    if (!jaren.contains(m_administratie->schooljaar()))
        jaren.prepend(m_administratie->schooljaar());
    const Schooljaar vandaag = Schooljaar::vanVandaag(m_administratie->klok());
    QList<Keuze> keuzes;
    // The label marks today's year with "(nu)", whichever year the store shows; the value behind a
    // choice is the start year as a number.
    for (const Schooljaar& jaar : std::as_const(jaren))
        keuzes.append({jaar.kortLabel() + (jaar == vandaag ? u" (nu)"_s : QString()),
                       QVariant::fromValue(jaar.startJaar)});
    return keuzes;
}

Schooljaar LesmomentvraagbladModel::schooljaar() const {
    return m_administratie ? m_administratie->schooljaar() : m_beginjaar;
}

// One switch at a time: a second choice is ignored while m_laadtJaar is set, and so is one made
// after the sheet went away.
void LesmomentvraagbladModel::wisselJaar(Schooljaar jaar) {
    if (!m_administratie || jaar == m_administratie->schooljaar() || m_laadtJaar || m_afloop->weg)
        return;
    m_laadtJaar = true;
    m_fout.reset();
    // Must be set before wissel is called: that coroutine starts at once and may even finish
    // within the call, clearing the flag. Set afterwards, it would stay true and gaWeg would leave
    // the restore to a switch that had already ended.
    m_afloop->wisselt = true;
    emit gewijzigd();
    QPointer<LesmomentvraagbladModel> zelf(this);
    const std::shared_ptr<Afloop> afloop = m_afloop;
    // The two last arguments point at single flags but share ownership of the whole Afloop, so the
    // flags outlive the model for as long as the switch runs.
    wissel(
        m_administratie, jaar, m_beginjaar, zelf,
        [zelf] {
            if (!zelf)
                return;
            // Loading ends before the default is chosen, so whatever reacts to the new ticks no
            // longer finds the sheet loading.
            zelf->m_laadtJaar = false;
            zelf->kiesStandaard();
        },
        std::shared_ptr<bool>(afloop, &afloop->weg), std::shared_ptr<bool>(afloop, &afloop->wisselt));
}

// Without a store or an academy the list is empty and nothing is cached.
QList<Lesmomentvraagdeelnemer> LesmomentvraagbladModel::deelnemers() const {
    if (!m_administratie || m_academieId.isEmpty())
        return {};
    if (!m_voorraad.deelnemers) {
        QList<Lesmomentvraagdeelnemer> lijst =
            Lesmomentvragen::lesmomentvraagdeelnemers(*m_administratie, m_academieId);
        // Filtered before it is stored, so the texts, the preview and the group subjects work from
        // the chosen pupils alone.
        if (m_alleen)
            lijst.removeIf([this](const Lesmomentvraagdeelnemer& d) { return !m_alleen->contains(d.id); });
        m_voorraad.deelnemers = std::move(lijst);
    }
    return *m_voorraad.deelnemers;
}

QList<Lesuur> LesmomentvraagbladModel::roosteruren() const {
    if (!m_administratie || m_academieId.isEmpty())
        return {};
    return m_administratie->lesurenVanAcademie(m_academieId);
}

QStringList LesmomentvraagbladModel::aanbodblokken() const {
    QStringList teksten;
    for (const Lesmomentblok& blok : Lesmomentblok::vanLesuren(roosteruren()))
        teksten.append(blok.tekst());
    return teksten;
}

std::optional<QString> LesmomentvraagbladModel::groepsvakregel() const {
    if (!m_administratie || m_academieId.isEmpty())
        return std::nullopt;
    // Two optionals in one: the outer tells whether the line was read, the inner whether there is
    // one. An answer of "no line" is thus remembered too and not worked out again.
    if (!m_voorraad.groepsvakregel)
        m_voorraad.groepsvakregel = leesGroepsvakregel();
    return *m_voorraad.groepsvakregel;
}

// Uses the store unchecked; groepsvakregel, which calls it, has already made sure of the store and
// the academy.
std::optional<QString> LesmomentvraagbladModel::leesGroepsvakregel() const {
    // For chosen pupils, only the group subjects they follow: the academy's others concern no one asked.
    QStringList vakken;
    if (m_alleen) {
        // Pupils can share a subject, so each name is added once, and the sort afterwards makes
        // the order independent of that of the pupils.
        for (const Lesmomentvraagdeelnemer& deelnemer : deelnemers())
            for (const QString& vak : deelnemer.groepsvakken)
                if (!vakken.contains(vak))
                    vakken.append(vak);
        Volgordes::sorteerTeksten(vakken);
    } else {
        vakken = Lesmomentvragen::groepsvakkenMetVastUur(*m_administratie, m_academieId);
    }
    if (vakken.isEmpty())
        return std::nullopt;
    // One subject A gives "A staat er niet bij"; A, B and C give "A, B en C staan er niet bij".
    QString lijst = vakken.constFirst();
    if (vakken.size() > 1)
        lijst = vakken.first(vakken.size() - 1).join(u", "_s) + u" en "_s + vakken.constLast();
    return lijst + (vakken.size() == 1 ? u" staat"_s : u" staan"_s) +
           u" er niet bij. Een groepsvak heeft een vast uur dat je zelf in het weekrooster zet, dus daar "
           u"kiest de leerling niets. De vraag gaat enkel over de individuele les."_s;
}

QString LesmomentvraagbladModel::geenUrenTekst() const {
    return u"Er staan nog geen lesmomenten in het weekrooster van "_s + schooljaar().label() +
           u". Maak eerst het rooster: dat zijn de momenten waaruit de leerling kiest."_s;
}

// An invalid date is ignored, so m_uiterste keeps its last usable day. A day out of range is
// accepted here and reported by datumfout, which blocks sending.
void LesmomentvraagbladModel::zetUiterste(const QDate& dag) {
    if (dag == m_uiterste || !dag.isValid())
        return;
    m_uiterste = dag;
    emit gewijzigd();
}

// The chosen day counts in full, in Belgian time wherever the computer is. If that moment cannot
// be formed, the start of the day takes its place.
QDateTime LesmomentvraagbladModel::vervalmoment() const {
    const Kalender kalender = belgischeKalender();
    const QDateTime moment(m_uiterste, QTime(23, 59, 59), kalender.tijdzone());
    return moment.isValid() ? moment : kalender.beginVanDag(m_uiterste);
}

// On 1 June at 14:00, choosing 1 June gives 23:59:59 that day, before the start of 2 June, so it
// is refused; 2 June passes.
std::optional<QString> LesmomentvraagbladModel::datumfout() const {
    const Kalender kalender = belgischeKalender();
    const QDateTime moment = nu();
    // Tomorrow by the calendar: a day of 25 hours still refuses today.
    if (vervalmoment() < kalender.beginVanDag(kalender.dag(moment).addDays(1)))
        return u"Kies een uiterste datum vanaf morgen."_s;
    // 5184000 seconds are 60 days of 86400. From 1 June 14:00 the limit is 31 July 14:00; the end
    // of 31 July lies past it, so 30 July is the last day accepted.
    if (vervalmoment() > moment.addSecs(5184000))
        return u"Kies een uiterste datum binnen de twee maanden."_s;
    return std::nullopt;
}

QString LesmomentvraagbladModel::herinneringstekst() const {
    const QString dagen = QString::number(Lesmomentvraag::herinneringNaDagen);
    // The reminder is a mail the server sends: where mails only wait, none goes.
    if (wachtreden())
        return u"Zonder cloudaccount gaat er na "_s + dagen + u" dagen geen herinnering uit."_s;
    const QString herinnering = u"Wie na "_s + dagen + u" dagen nog niets invulde, krijgt één herinnering."_s;
    // With a reason from linkreden the sentence about answering once is left out, as it speaks of
    // answering through the link.
    if (m_administratie && m_administratie->linkreden())
        return herinnering;
    return herinnering +
           u" De leerling kan één keer antwoorden; wie daarna nog iets wil veranderen, antwoordt op de mail."_s;
}

// An unchanged text sends no signal, so a field that writes back what it was just given does not
// set off another round.
void LesmomentvraagbladModel::zetBericht(const QString& bericht) {
    if (bericht == m_bericht)
        return;
    m_bericht = bericht;
    emit gewijzigd();
}

void LesmomentvraagbladModel::zetNakijken(std::optional<Lesmomentvraag> vraag) {
    if (vraag == m_nakijken)
        return;
    m_nakijken = std::move(vraag);
    emit gewijzigd();
}

std::optional<Lesmomentvraagmail> LesmomentvraagbladModel::voorbeeldmail() const {
    if (!m_administratie)
        return std::nullopt;
    std::optional<Lesmomentvraagdeelnemer> deelnemer;
    // The first recipient is preferred, as that mail will really leave; with nobody ticked the
    // first participant stands in, so the preview does not vanish.
    if (const QList<Ontvanger> lijst = ontvangers(); !lijst.isEmpty())
        deelnemer = lijst.constFirst().deelnemer;
    else if (const QList<Lesmomentvraagdeelnemer> alle = deelnemers(); !alle.isEmpty())
        deelnemer = alle.constFirst();
    if (!deelnemer)
        return std::nullopt;
    // Takes the same deadline and message that verstuur puts in the requests, so the preview
    // follows both as they are edited.
    return Lesmomentvragen::lesmomentvraagmail(*m_administratie, *deelnemer, m_academieId, std::nullopt,
                                               vervalmoment(), m_bericht);
}

Mailvoorbeeld LesmomentvraagbladModel::mailvoorbeeld() const {
    Mailvoorbeeld voorbeeld;
    const QList<Ontvanger> lijst = ontvangers();
    // Addresses are filled in for a recipient only; a participant who merely stands in gets a
    // title and an empty address list.
    if (!lijst.isEmpty()) {
        voorbeeld.titel = lijst.constFirst().deelnemer.naam;
        voorbeeld.naar = lijst.constFirst().adressen;
    } else if (const QList<Lesmomentvraagdeelnemer> alle = deelnemers(); !alle.isEmpty()) {
        voorbeeld.titel = alle.constFirst().naam;
    }
    if (const std::optional<Lesmomentvraagmail> mail = voorbeeldmail()) {
        voorbeeld.onderwerp = mail->onderwerp();
        voorbeeld.tekst = mail->tekst();
    }
    return voorbeeld;
}

QString LesmomentvraagbladModel::mailnoot() const {
    if (!wachtreden())
        return u"Elke leerling krijgt een eigen mail, met de eigen voornaam en een eigen link."_s;
    QString noot = u"Elke leerling heeft een eigen mail, met de eigen voornaam en een eigen link."_s;
    // The store can be used unchecked from here: wachtreden gives a reason only when there is a
    // store.
    if (const std::optional<QString> reden = m_administratie->linkreden())
        noot += u' ' + *reden;
    return noot + u' ' + Verzendwoorden::naarHetPostvak(u"De mails"_s, 2, *wachtreden());
}

// None and one share the singular title, so an empty selection does not read as "0 vragen"; three
// give "Verstuur 3 vragen".
QString LesmomentvraagbladModel::knoptitel() const {
    const qsizetype aantal = ontvangers().size();
    if (wachtreden())
        return aantal <= 1 ? u"Zet de vraag in het postvak"_s
                           : u"Zet "_s + QString::number(aantal) + u" vragen in het postvak"_s;
    return aantal <= 1 ? u"Verstuur de vraag"_s : u"Verstuur "_s + QString::number(aantal) + u" vragen"_s;
}

// One faulty ticked address holds back the whole send, also for the pupils whose addresses are in
// order.
bool LesmomentvraagbladModel::kanVersturen() const {
    return !m_bezig && !datumfout() && !ontvangers().isEmpty() && !adresfout();
}

QString LesmomentvraagbladModel::aanbodtekst() const {
    if (m_administratie && m_administratie->linkreden())
        return u"De lesmomenten van het weekrooster, waaruit de leerling zou kiezen op de pagina om te "
               u"antwoorden."_s;
    return u"De lesmomenten van het weekrooster. De leerling tikt aan wat past, en zet een hartje bij wat "
           u"het liefst is."_s;
}

// Looks for the reply address in order: the valid sender address of the academy, then the e-mail
// of the signed-in teacher, then the general words "je account".
QString LesmomentvraagbladModel::afzenderregel() const {
    if (wachtreden())
        return {};
    if (!m_administratie)
        return u"Antwoorden op de mail gaan naar je account."_s;
    if (const std::optional<Academie> academie = m_administratie->academieMetId(m_academieId)) {
        if (const std::optional<QString> adres = academie->geldigAfzenderadres()) {
            // Trimmed first, so a sender name of just spaces counts as none and the sentence names
            // the address alone.
            const QString afzender =
                Bijsnijden::witruimte(academie->afzender ? academie->afzender->naam : QString());
            if (!afzender.isEmpty())
                return u"De mail komt van "_s + afzender + u", en antwoorden op de mail gaan naar "_s +
                       *adres + u'.';
            return u"Antwoorden op de mail gaan naar "_s + *adres + u'.';
        }
    }
    const std::optional<Leerkracht>& gebruiker = m_administratie->gebruiker();
    return u"Antwoorden op de mail gaan naar "_s + (gebruiker ? gebruiker->email : u"je account"_s) + u'.';
}

// Checks again for itself whether sending is allowed, whatever the state of the button, then
// builds the requests, starts the send and closes the sheet.
void LesmomentvraagbladModel::verstuur() {
    // The requests as they stand now: a deadline may have passed while the sheet was open.
    vergeet();
    if (!m_administratie || !kanVersturen())
        return;
    m_bezig = true;
    m_fout.reset();
    // Read once, so the requests of one send share the same moment and the same deadline.
    const QDateTime moment = nu();
    const QDateTime vervalt = vervalmoment();
    QList<Lesmomentvraag> vragen;
    // maakLesmomentvraag can return nothing for a pupil, who is then skipped; the list can end up
    // shorter than the recipients.
    for (const Ontvanger& o : ontvangers())
        if (std::optional<Lesmomentvraag> vraag = Lesmomentvragen::maakLesmomentvraag(
                *m_administratie, o.deelnemer, m_academieId, o.adressen, vervalt, m_bericht, moment))
            vragen.append(std::move(*vraag));
    // Nothing was built, so the sheet stays open with the message and can be used again.
    if (vragen.isEmpty()) {
        m_fout = niets;
        m_bezig = false;
        emit gewijzigd();
        return;
    }
    // Counts the requests built, not the pupils ticked, so title and number match what is sent.
    const qsizetype aantal = vragen.size();
    // The function carries its own copy of the requests and a weak pointer to the store, and
    // nothing of the model, which may be gone when it runs.
    m_administratie->startMailverzending(
        aantal == 1 ? u"Vraag naar lesmomenten"_s : u"Vragen naar lesmomenten"_s, aantal, opnieuw,
        [administratie = QPointer<Administratie>(m_administratie),
         vragen](std::shared_ptr<Mailverzending> verzending) {
            return stuurVragen(administratie, vragen, std::move(verzending));
        });
    // Reset before m_sluit, which comes last because closing can take the model along; no member
    // may be touched after it.
    m_bezig = false;
    if (m_sluit)
        m_sluit();
}

// A value means that mails wait in the outbox instead of leaving, and several texts change their
// wording on it. Without a store there is no reason, so they use the wording for sending.
std::optional<QString> LesmomentvraagbladModel::wachtreden() const {
    return m_administratie ? m_administratie->wachtreden() : std::nullopt;
}

// Null once the store is destroyed, so a caller has to check it.
Administratie* LesmomentvraagbladModel::administratie() const {
    return m_administratie;
}

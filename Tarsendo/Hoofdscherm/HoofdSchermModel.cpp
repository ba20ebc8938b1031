/*
 * Keeps the state of one main window and decides what it shows: the destination, the day, the
 * selections, the open sheets and a failed load. Navigation methods hand a small change to wijzig,
 * which applies it to m_stand, lets reageer compare old with new and do what follows from the
 * difference, and then has meld tell the views through gewijzigd. Signals of the store reach the
 * views by the same meld. Where a new destination needs a selection of its own, the change leaves
 * an action in naWissel, which runs once the old selections are gone. Coroutines load data and
 * check after each wait whether the model still exists.
 */
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"

#include "Geluid/Opnamebalie.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Bestandsoplading.h"
#include "Kern/Administratie/Mailverzending.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Dagmail.h"
#include "Kern/Lessen/Lesdagen.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Z = Zijbalkkeuze;

// The destinations that share gekozenJaar: naKeuzewissel keeps the chosen year while the teacher
// moves among these four and drops it elsewhere.
bool isLeerlingbestemming(Z k) {
    return k == Z::alleLeerlingen || k == Z::onvolledigeLeerlingen || k == Z::gearchiveerdeLeerlingen ||
           k == Z::leerlingentabel;
}

} // namespace

// Fills the state directly instead of through wijzig, so no reaction runs for the first
// destination. start() makes up for that by selecting the lesson of now and fetching the archive
// where needed.
HoofdSchermModel::HoofdSchermModel(Administratie& administratie, Opties opties, const Klok& klok,
                                   Kalender huidig, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_klok(klok)
    , m_kalender(std::move(huidig))
    , m_alleenInhoud(opties.alleenInhoud) {
    m_stand.keuze = opties.keuze.value_or(Z::vandaag);
    m_stand.datum = m_klok.nu();
    m_stand.zichtbaar = opties.zijbalkTonen ? Kolommen::alle : Kolommen::automatisch;

    // Every store change can change what the window shows.
    for (const auto sein :
         {&Administratie::academiesGewijzigd, &Administratie::leerlingenGewijzigd,
          &Administratie::inschrijvingenGewijzigd, &Administratie::lesurenGewijzigd,
          &Administratie::lessenGewijzigd, &Administratie::geladenGewijzigd,
          &Administratie::nevenroosterGewijzigd, &Administratie::lesmomentvragenGewijzigd,
          &Administratie::nieuwOuderberichtGewijzigd, &Administratie::ouderberichtenGewijzigd,
          &Administratie::gekozenAcademieGewijzigd, &Administratie::mailverzendingenGewijzigd,
          &Administratie::opladingenGewijzigd, &Administratie::korteMeldingGewijzigd})
        connect(&administratie, sein, this, &HoofdSchermModel::meld);
    // These two have slots of their own because the state must follow before the views are told:
    // the shown date has to fall in the new school year, and a failure has to be tied to its
    // screen.
    connect(&administratie, &Administratie::schooljaarGewijzigd, this, &HoofdSchermModel::naSchooljaarwissel);
    connect(&administratie, &Administratie::laadfoutGewijzigd, this, &HoofdSchermModel::zetLaadfoutBron);
}

HoofdSchermModel::HoofdSchermModel(Administratie& administratie, Opties opties, QObject* ouder)
    : HoofdSchermModel(administratie, opties, Klok::systeem(), Kalender::vanHetSysteem(), ouder) {}

HoofdSchermModel::~HoofdSchermModel() = default;

void HoofdSchermModel::zetOpnameBezig(bool bezig) {
    m_opnameBezig = bezig;
    meld();
}

Opnamebalie* HoofdSchermModel::opnamebalie() const {
    return m_opnamebalie;
}

// The connections to the previous desk's recorder go first, otherwise a recorder that is no longer
// this window's could still change m_opnameBezig. Without a desk the window counts as not
// recording.
void HoofdSchermModel::zetOpnamebalie(Opnamebalie* balie) {
    if (m_opnamebalie)
        disconnect(&m_opnamebalie->opnemer(), nullptr, this, nullptr);
    m_opnamebalie = balie;
    if (!balie)
        return zetOpnameBezig(false);
    Opnemer* opnemer = &balie->opnemer();
    connect(opnemer, &Opnemer::neemtOpGewijzigd, this,
            [this, opnemer] { zetOpnameBezig(opnemer->neemtOp()); });
    // At its maximum the recording goes to the desk, also when no lesson sheet is shown to store it.
    connect(opnemer, &Opnemer::vanzelfGestoptGewijzigd, this, [opnemer, b = QPointer<Opnamebalie>(balie)] {
        // The signal tells of a change either way; only the change to stopped may stop the desk,
        // and only while the desk still exists.
        if (b && opnemer->vanzelfGestopt())
            b->stop();
    });
    // The signal reports later changes only, so a recording that already runs when the desk is
    // handed over is read here.
    zetOpnameBezig(opnemer->neemtOp());
}

void HoofdSchermModel::meld() {
    // The window rebuilds its columns while it is told, and a screen it makes may change this model
    // again: that change is told after every view has heard the first, once, never inside it.
    if (m_meldt) {
        m_nogEensMelden = true;
        return;
    }
    // A slot may delete this model during the emit. After that not even m_meldt may be touched, so
    // the guard is checked before the loop condition reads a member.
    QPointer<HoofdSchermModel> zelf(this);
    m_meldt = true;
    do {
        // Cleared before the emit, so a change made during it sets the flag again and gets its own
        // round. Three changes within one round lead to one extra emit, not three.
        m_nogEensMelden = false;
        emit gewijzigd();
        if (!zelf)
            return; // a view closed the window
    } while (m_nogEensMelden);
    m_meldt = false;
}

// State and reactions ------------------------------------------------------------------------------

void HoofdSchermModel::wijzig(const std::function<void(Stand&)>& wijziging) {
    // The full copy is what reageer compares with, so a change needs no word about what it
    // touched. It also keeps the old daily mail alive until its signals are disconnected. A
    // reaction may call wijzig again; the inner change is then finished and told before the outer
    // one is told.
    const Stand oud = m_stand;
    wijziging(m_stand);
    reageer(oud);
    meld();
}

// Choosing the current destination again skips the reactions to a switch, so selections stay, but
// the views are still told.
void HoofdSchermModel::zetKeuze(std::optional<Zijbalkkeuze> keuze) {
    wijzig([keuze](Stand& s) { s.keuze = keuze; });
}

void HoofdSchermModel::reageer(const Stand& oud) {
    // An old failure is judged first, before the reactions below can start loads of their own.
    laatFoutAchter();
    // Compares which object it is, not its content: the signals are connected again only when
    // dagmailTonen has put a new Dagmail in place.
    if (m_stand.dagmail != oud.dagmail) {
        // The toolbar's notice and the action follow the daily mail's run.
        if (oud.dagmail)
            disconnect(oud.dagmail.get(), nullptr, this, nullptr);
        if (m_stand.dagmail)
            for (const auto sein : {&Dagmail::bezigMetGewijzigd, &Dagmail::uitslagGewijzigd})
                connect(m_stand.dagmail.get(), sein, this, &HoofdSchermModel::meld);
    }
    if (m_stand.keuze != oud.keuze) {
        naKeuzewissel();
        // No earlier choice counts as vandaag here, so going from no choice to the archive fetches
        // it too.
        if (bestemming() == Z::gearchiveerdeLeerlingen &&
            oud.keuze.value_or(Z::vandaag) != Z::gearchiveerdeLeerlingen)
            laadArchief();
        // Opening the activities brings the followed calendars up to date, when it is time to.
        if (m_stand.keuze == Z::activiteiten && oud.keuze != Z::activiteiten)
            m_administratie->werkAgendasBijIndienNodig();
    }
    // lesdatum is a side step from one enrolment on one date, so a change of either ends it. A
    // change that sets datum and lesdatum together would therefore lose the latter.
    if (m_stand.geselecteerdeInschrijving != oud.geselecteerdeInschrijving || m_stand.datum != oud.datum)
        m_stand.lesdatum.reset();
    // Going from one pupil straight to another keeps the other school year; going to none or to
    // several drops it. This stands after naKeuzewissel, which empties the selection, so leaving
    // the destination counts as well unless naWissel selects one pupil again.
    if (oud.geselecteerdeLeerlingen.size() == 1 && m_stand.geselecteerdeLeerlingen.size() != 1 &&
        m_administratie && m_administratie->nevenrooster())
        m_administratie->zetNevenrooster(std::nullopt); // the pupil record's other school year
    // A request for one time: the flag is lowered before the signal, so the next request is again
    // a rise from false to true and is noticed.
    if (m_stand.hulp && !oud.hulp) {
        m_stand.hulp = false;
        emit hulpGevraagd();
    }
}

// Writes to m_stand without telling anyone, because it runs inside reageer and the surrounding
// wijzig tells the views afterwards.
void HoofdSchermModel::naKeuzewissel() {
    const std::optional<Z> k = m_stand.keuze;
    // From alleLeerlingen to leerlingentabel the chosen year stays; from there to weekrooster, or
    // to no choice at all, it is cleared.
    if (!k || !isLeerlingbestemming(*k))
        m_stand.gekozenJaar.reset();
    if (k == Z::weekrooster || k == Z::lesmomenten)
        m_stand.lesmomentweergave = *k;
    // These selections belong to the destination being left. Anything that wants to select in the
    // new one must do so after this point, which is what naWissel is for.
    m_stand.geselecteerdeLeerlingen.clear();
    m_stand.geselecteerdeLes.reset();
    m_stand.geselecteerdeOntbrekende.reset();
    if (k == Z::vandaag) {
        // A waiting naWissel may bring a date of its own, so the school year is switched to the
        // current one only when nothing waits.
        if (!m_stand.naWissel &&
            Leerlinggegevens::roosterschooljaar(*m_administratie) != Schooljaar::vanVandaag(m_klok)) {
            naarVandaag();
        } else {
            const QDateTime d = dagOmTeTonen();
            // The day stays within the school year on show. Only when that day is really today is
            // there a lesson of now to select; otherwise the selection is emptied.
            m_stand.datum = d;
            m_stand.lesdatum.reset();
            m_stand.geselecteerdeInschrijving =
                isVandaag(d) ? Lesdagen::daglijstkeuzeOpMoment(*m_administratie, inBrussel(m_klok.nu()),
                                                               belgischeKalender())
                             : std::nullopt;
        }
    }
    if (m_stand.naWissel) {
        // Taken out and cleared before the call, because the action goes through wijzig and may
        // come back here: it must not run twice. A moved-from std::function has no defined
        // content, hence the explicit nullptr.
        const std::function<void()> actie = std::move(m_stand.naWissel);
        m_stand.naWissel = nullptr;
        actie();
    }
}

// Keeps a date that already lies in the new school year. Otherwise it becomes today if today falls
// in that year, and else the matching day of that year. The year's bounds are judged by the
// Belgian calendar.
void HoofdSchermModel::naSchooljaarwissel() {
    const Schooljaar jaar = m_administratie->schooljaar();
    const Kalender brussel = belgischeKalender();
    if (Schooljaar::startJaarVoor(m_stand.datum, brussel) == jaar.startJaar) {
        meld();
        return;
    }
    const QDateTime nieuw = Schooljaar::startJaarVoor(m_klok.nu(), brussel) == jaar.startJaar
                                ? m_klok.nu()
                                : zelfdeDagInSchooljaar(jaar);
    wijzig([nieuw](Stand& s) { s.datum = nieuw; });
}

void HoofdSchermModel::zetLaadfoutBron() {
    if (m_administratie->laadfout()) {
        // A failure counts as one of loading when the store has no data yet or while start() or
        // kiesSchooljaar is still waiting; m_laden counts those waits. Such a failure stays when
        // the teacher moves on.
        m_laadfoutBijLaden = !m_administratie->geladen() || m_laden > 0;
        m_foutscherm = schermsleutel();
    }
    // Cleared while a change of this window is handled: that change notifies once, afterwards.
    if (!m_wistFout)
        meld();
}

// Text that is equal exactly as long as the window shows the same screen for the failure notice.
// Absent parts stay in as empty text, so each part keeps its place.
QString HoofdSchermModel::schermsleutel() const {
    const Stand& s = m_stand;
    const auto lijst = [](const QSet<QString>& ids) {
        QStringList l(ids.cbegin(), ids.cend());
        // A QSet has no fixed order; without sorting, the same pupils could give two different
        // keys.
        l.sort();
        return l.join(u',');
    };
    return QStringList{QString::number(int(bestemming())),
                       lijst(s.geselecteerdeLeerlingen),
                       s.geselecteerdeInschrijving.value_or(QString()),
                       s.geselecteerdeLes.value_or(QString()),
                       s.geselecteerdeOntbrekende ? s.geselecteerdeOntbrekende->id() : QString(),
                       s.geselecteerdeInstelling ? QString::number(int(*s.geselecteerdeInstelling))
                                                 : QString(),
                       lijst(s.geselecteerdeLesuren),
                       m_kalender.dag(dag()).toString(Qt::ISODate)}
        .join(u'|');
}

// Called at each change of the state. A failure that arose on one day's screen disappears when
// another day, selection or destination is shown, but survives a change that leaves the key alone,
// such as opening a sheet.
void HoofdSchermModel::laatFoutAchter() {
    // A failed load concerns all the data, not one screen: it stays until it is read.
    if (!m_administratie || !m_administratie->laadfout() || m_laadfoutBijLaden ||
        schermsleutel() == m_foutscherm)
        return;
    // wisLaadfout can come back through laadfoutGewijzigd into zetLaadfoutBron; the flag keeps
    // that from telling the views halfway through reageer.
    m_wistFout = true;
    m_administratie->wisLaadfout();
    m_wistFout = false;
}

// Runs without m_wistFout, so the store's signal does tell the views that the notice can go.
void HoofdSchermModel::foutmeldingGelezen() {
    if (m_administratie)
        m_administratie->wisLaadfout();
}

bool HoofdSchermModel::opVandaag() const {
    return bestemming() == Z::vandaag;
}

// Compares days in the window's own calendar, while the lesson of now is looked up in Brussels
// time.
bool HoofdSchermModel::isVandaag(const QDateTime& moment) const {
    return m_kalender.dag(moment) == m_kalender.dag(m_klok.nu());
}

// Start and the day ------------------------------------------------------------------------------

QCoro::Task<> HoofdSchermModel::start() {
    QPointer<HoofdSchermModel> zelf = this;
    Administratie* administratie = m_administratie;
    if (administratie && !administratie->geladen()) {
        // Raised before the wait, so that a failure reported during the load is recognised as one
        // of loading.
        ++m_laden;
        co_await administratie->laad();
        if (!zelf)
            co_return;
        --m_laden;
    }
    // Needs the loaded data, and so comes after the wait. The archive follows here because the
    // destination set by the constructor never passed through reageer.
    selecteerLesVanNu();
    if (bestemming() == Z::gearchiveerdeLeerlingen)
        laadArchief();
}

// Callers do not wait for this task; the views hear of the result through the store's signals.
QCoro::Task<> HoofdSchermModel::laadArchief() {
    // The store fetches the archived pupils once; its own failure is its own to handle.
    QPointer<Administratie> administratie = m_administratie;
    if (administratie)
        co_await administratie->laadArchief();
}

// Only fills an empty selection on today, so a lesson or day the teacher picked while the data
// loaded is left alone.
void HoofdSchermModel::selecteerLesVanNu() {
    if (!opVandaag() || m_stand.geselecteerdeInschrijving || !isVandaag(m_stand.datum))
        return;
    const std::optional<QString> selectie =
        Lesdagen::daglijstkeuzeOpMoment(*m_administratie, inBrussel(m_klok.nu()), belgischeKalender());
    wijzig([selectie](Stand& s) { s.geselecteerdeInschrijving = selectie; });
}

// The watchers are restarted only once there is loaded data; the followed calendars are looked at
// in either case.
void HoofdSchermModel::toepassingActief() {
    if (!m_administratie)
        return;
    if (m_administratie->geladen())
        m_administratie->herstartWachters();
    m_administratie->werkAgendasBijIndienNodig();
}

// Moves the date at once. When the store shows another school year, the selection stays empty
// until naarSchooljaarVanVandaag has loaded the right one, since a lesson cannot be picked from
// the wrong timetable.
void HoofdSchermModel::naarVandaag() {
    const QDateTime nu = m_klok.nu();
    const bool ditJaar =
        Leerlinggegevens::roosterschooljaar(*m_administratie) == Schooljaar::vanVandaag(m_klok);
    const std::optional<QString> selectie =
        ditJaar ? Lesdagen::daglijstkeuzeOpMoment(*m_administratie, inBrussel(nu), belgischeKalender())
                : std::nullopt;
    wijzig([nu, selectie](Stand& s) {
        s.datum = nu;
        s.lesdatum.reset();
        s.geselecteerdeInschrijving = selectie;
    });
    if (!ditJaar)
        naarSchooljaarVanVandaag();
}

QCoro::Task<> HoofdSchermModel::naarSchooljaarVanVandaag() {
    QPointer<HoofdSchermModel> zelf = this;
    const Schooljaar jaar = Schooljaar::vanVandaag(m_klok);
    co_await kiesSchooljaar(jaar, true);
    // During the wait the teacher may have gone elsewhere; a selection made now would then land in
    // the state of another destination.
    if (!zelf || m_stand.keuze != Z::vandaag) // no destination selects nothing here
        co_return;
    const std::optional<QString> selectie =
        Lesdagen::daglijstkeuzeOpMoment(*m_administratie, inBrussel(m_klok.nu()), belgischeKalender());
    wijzig([selectie](Stand& s) { s.geselecteerdeInschrijving = selectie; });
}

QCoro::Task<> HoofdSchermModel::kiesSchooljaar(Schooljaar jaar, bool eerstNevenroosterWeg) {
    QPointer<HoofdSchermModel> zelf = this;
    QPointer<Administratie> administratie = m_administratie;
    if (!administratie)
        co_return;
    if (eerstNevenroosterWeg)
        administratie->zetNevenrooster(std::nullopt);
    // A counter and not a flag, because loads can overlap: the end of one must not hide that
    // another still runs. The catch below makes sure the count also goes down after an exception.
    ++m_laden;
    try {
        co_await administratie->kiesSchooljaar(jaar);
    } catch (...) {
        // The store reports what went wrong in its failure text.
    }
    if (zelf)
        --m_laden;
}

QDateTime HoofdSchermModel::dagOmTeTonen() const {
    const Schooljaar jaar = m_administratie->schooljaar();
    if (jaar.startJaar == Schooljaar::startJaarVoor(m_klok.nu(), belgischeKalender()))
        return m_klok.nu();
    return zelfdeDagInSchooljaar(jaar);
}

// A school year runs over two calendar years with September as the turn. For start year 2026, 10
// October becomes 10 October 2026 and 15 March becomes 15 March 2027. If the calendar gives no
// such date, the shown date stays.
QDateTime HoofdSchermModel::zelfdeDagInSchooljaar(const Schooljaar& jaar) const {
    const QDate vandaag = m_kalender.dag(m_klok.nu());
    const qint64 j = vandaag.month() >= 9 ? jaar.startJaar : jaar.startJaar + 1;
    return m_kalender.datum(int(j), vandaag.month(), vandaag.day()).value_or(m_stand.datum);
}

// Navigation -------------------------------------------------------------------------------------

void HoofdSchermModel::naarLeerling(const QString& leerlingId) {
    // Already among the pupils, the selection can be set directly. From elsewhere the switch would
    // clear it again, so it waits in naWissel. That action holds a QPointer, as it is stored and
    // not run on the spot.
    if (bestemming() == Z::alleLeerlingen) {
        wijzig([leerlingId](Stand& s) { s.geselecteerdeLeerlingen = {leerlingId}; });
        return;
    }
    QPointer<HoofdSchermModel> zelf = this;
    wijzig([zelf, leerlingId](Stand& s) {
        s.naWissel = [zelf, leerlingId] {
            if (zelf)
                zelf->wijzig([leerlingId](Stand& t) { t.geselecteerdeLeerlingen = {leerlingId}; });
        };
        s.keuze = Z::alleLeerlingen;
    });
}

void HoofdSchermModel::naarWeekrooster() {
    zetKeuze(Z::weekrooster);
}

// The activity is set before the destination, so a screen made at the switch already finds it in
// the state. naarToonmoment keeps the same order.
void HoofdSchermModel::naarActiviteiten(const std::optional<QString>& activiteitId) {
    wijzig([activiteitId](Stand& s) { s.uitgelichteActiviteit = activiteitId; });
    zetKeuze(Z::activiteiten);
}

// Without a card an earlier search is cleared, so the page does not open at a card asked for
// before.
void HoofdSchermModel::naarInstelling(Instelling pagina, const std::optional<QString>& kaart) {
    toonInstelling(pagina);
    wijzig([kaart](Stand& s) { s.gezochteKaart = kaart; });
}

void HoofdSchermModel::naarToonmoment(const QString& id) {
    wijzig([id](Stand& s) { s.gekozenToonmoment = id; });
    zetKeuze(Z::toonmomenten);
}

void HoofdSchermModel::toonInstelling(std::optional<Instelling> pagina) {
    wijzig([pagina](Stand& s) { s.geselecteerdeInstelling = pagina; });
    zetKeuze(Z::instellingen);
}

// Takes the same two ways as naarLeerling: directly on alleLessen, otherwise through naWissel,
// because naKeuzewissel clears geselecteerdeLes.
void HoofdSchermModel::toonLes(const QString& lesId) {
    if (bestemming() == Z::alleLessen) {
        wijzig([lesId](Stand& s) { s.geselecteerdeLes = lesId; });
        return;
    }
    QPointer<HoofdSchermModel> zelf = this;
    wijzig([zelf, lesId](Stand& s) {
        s.naWissel = [zelf, lesId] {
            if (zelf)
                zelf->wijzig([lesId](Stand& t) { t.geselecteerdeLes = lesId; });
        };
        s.keuze = Z::alleLessen;
    });
}

// Stays on the current destination if its toolbar already belongs to the activities; keuze counts
// only from outside that group. The request waits in the state until neemAgendaverzoek takes it.
void HoofdSchermModel::nieuwInAgenda(Zijbalkkeuze keuze, Agendaverzoek verzoek) {
    if (werkbalkgroep() != Werkbalkgroep::activiteiten)
        zetKeuze(keuze);
    wijzig([verzoek](Stand& s) { s.agendaverzoek = verzoek; });
}

// Hands the request out once: the state is emptied before returning, so a second call gets
// nothing. Taking it while the views are being told is possible, as meld then adds a round.
std::optional<Agendaverzoek> HoofdSchermModel::neemAgendaverzoek() {
    const std::optional<Agendaverzoek> verzoek = m_stand.agendaverzoek;
    if (verzoek)
        wijzig([](Stand& s) { s.agendaverzoek.reset(); });
    return verzoek;
}

bool HoofdSchermModel::dagmailBezig() const {
    return m_stand.dagmail && m_stand.dagmail->bezigMet().has_value();
}

bool HoofdSchermModel::heeftDagmailregels() const {
    return Lesdagen::heeftDagmailregels(*m_administratie, lesmomentVan(dag()), belgischeKalender());
}

// Keeps the current run while it is busy, whatever day is shown, or when it is for the same day
// and has failures. A finished Monday run with failures is thus shown again on Monday, but on
// Tuesday a new one starts; without failures a new one starts on Monday too.
void HoofdSchermModel::dagmailTonen() {
    const QDateTime d = lesmomentVan(dag());
    const std::shared_ptr<Dagmail> huidig = m_stand.dagmail;
    const bool blijft =
        huidig && (huidig->bezigMet() ||
                   (m_kalender.dag(huidig->datum()) == m_kalender.dag(d) && !huidig->fouten().isEmpty()));
    if (blijft)
        huidig->zetUitslag(std::nullopt);
    Administratie* administratie = m_administratie;
    // Captures by reference, which is allowed because wijzig calls the function before it returns.
    wijzig([&](Stand& s) {
        if (!blijft)
            s.dagmail = std::make_shared<Dagmail>(*administratie, d);
        s.dagMailen = true;
    });
}

// Without a date it goes to the next lesson day from now; if there is none, the window stays as it
// is.
void HoofdSchermModel::naarLesweergave(const Inschrijving& inschrijving,
                                       const std::optional<QDateTime>& datum) {
    QDateTime d;
    if (datum) {
        d = *datum;
    } else {
        const auto volgende =
            Lesdagen::eerstvolgendeLesdag(*m_administratie, {inschrijving}, m_klok.nu(), m_kalender);
        if (!volgende)
            return;
        d = volgende->second;
    }
    const std::optional<Lesuur> uur = Lesdagen::lesuurVanInschrijvingOpDatum(
        *m_administratie, inschrijving, lesmomentVan(d), belgischeKalender());
    // For a lesson hour with a vak the day list is selected by the group's id, not by the
    // enrolment's own id.
    const QString doel = uur && uur->vak ? Les::groepsinschrijvingId(uur->id) : inschrijving.id;
    // Captures by value, since the same function may run later from naWissel, after this method
    // has returned.
    const auto zet = [d, doel](Stand& s) {
        s.datum = d;
        s.geselecteerdeInschrijving = doel;
    };
    if (opVandaag()) {
        wijzig(zet);
        return;
    }
    QPointer<HoofdSchermModel> zelf = this;
    wijzig([zelf, zet](Stand& s) {
        s.naWissel = [zelf, zet] {
            if (zelf)
                zelf->wijzig(zet);
        };
        s.keuze = Z::vandaag;
    });
}

void HoofdSchermModel::naarGroepslesOpDag(const QString& lesuurId, const QDateTime& datum) {
    const QString doel = Les::groepsinschrijvingId(lesuurId);
    const auto zet = [datum, doel](Stand& s) {
        s.datum = datum;
        s.geselecteerdeInschrijving = doel;
    };
    if (opVandaag()) {
        wijzig(zet);
        return;
    }
    QPointer<HoofdSchermModel> zelf = this;
    wijzig([zelf, zet](Stand& s) {
        s.naWissel = [zelf, zet] {
            if (zelf)
                zelf->wijzig(zet);
        };
        s.keuze = Z::vandaag;
    });
}

// Moves only lesdatum and leaves datum alone. With 3 March shown, 10 March sets lesdatum to 10
// March, and going back to 3 March clears it instead of storing the same day twice.
void HoofdSchermModel::naarDag(const QDateTime& datum) {
    const bool zelfdeDag = m_kalender.dag(datum) == m_kalender.dag(m_stand.datum);
    wijzig([&](Stand& s) {
        if (zelfdeDag)
            s.lesdatum.reset();
        else
            s.lesdatum = datum;
    });
}

// On today the teacher keeps the selected lesson and only its day moves. From another destination
// both day and enrolment must be set, so the full route is taken.
void HoofdSchermModel::naarDag(const QDateTime& datum, const Inschrijving& inschrijving) {
    if (opVandaag())
        naarDag(datum);
    else
        naarLesweergave(inschrijving, datum);
}

void HoofdSchermModel::naarDag(const QDateTime& datum, const Lesuur& lesuur) {
    if (opVandaag())
        naarDag(datum);
    else
        naarGroepslesOpDag(lesuur.id, datum);
}

void HoofdSchermModel::naarHulpbestemming(const Hulpbestemming& bestemming) {
    using H = Hulpbestemming::Soort;
    // Raises one flag of the state, given as a member pointer. The sheets below open this way
    // without leaving the current destination.
    const auto zet = [this](auto veld) { wijzig([veld](Stand& s) { s.*veld = true; }); };
    switch (bestemming.soort) {
    case H::instellingen:
        // By name, so a page the settings no longer have opens none rather than another.
        toonInstelling(Instellingen::uitRuw(Hulpinstellingen::ruw(bestemming.instelling)));
        return;
    case H::vandaag:
        return zetKeuze(Z::vandaag);
    case H::alleLessen:
        return zetKeuze(Z::alleLessen);
    case H::lesNietIngevuld:
        return zetKeuze(Z::lesNietIngevuld);
    case H::weekrooster:
        return zetKeuze(Z::weekrooster);
    case H::lesmomenten:
        return zetKeuze(Z::lesmomenten);
    case H::alleLeerlingen:
        return zetKeuze(Z::alleLeerlingen);
    case H::leerlingentabel:
        return zetKeuze(Z::leerlingentabel);
    case H::onvolledigeLeerlingen:
        return zetKeuze(Z::onvolledigeLeerlingen);
    case H::gearchiveerdeLeerlingen:
        return zetKeuze(Z::gearchiveerdeLeerlingen);
    case H::bibliotheek:
        return zetKeuze(Z::bibliotheek);
    case H::activiteiten:
        return zetKeuze(Z::activiteiten);
    case H::toonmomenten:
        return zetKeuze(Z::toonmomenten);
    case H::nieuweLeerling:
        return zet(&Stand::nieuweLeerlingBlad);
    case H::nieuweLes:
        return zet(&Stand::nieuweLosseLes);
    case H::nieuwLesmoment:
        return zet(&Stand::nieuwLesmoment);
    case H::nieuweAcademie:
        return zet(&Stand::nieuweAcademie);
    case H::voorlopigLesrooster:
        return zet(&Stand::voorlopigLesrooster);
    case H::lesmomentenOpvragen:
        return zet(&Stand::lesmomentenOpvragen);
    case H::lesroosterMailen:
        return zet(&Stand::roostermailen);
    case H::importeren:
        return zet(&Stand::importeren);
    case H::exporteren:
        return zet(&Stand::exporteren);
    case H::delen:
        return zet(&Stand::delenBeheren);
    }
}

// Creation sheets --------------------------------------------------------------------------------

QCoro::Task<> HoofdSchermModel::maakAcademie(QString naam) {
    // The name comes by value, because the coroutine can go on after the caller's own text is
    // gone. Window and store are both checked again after the wait.
    QPointer<HoofdSchermModel> zelf = this;
    QPointer<Administratie> administratie = m_administratie;
    if (!administratie)
        co_return;
    const std::optional<Academie> academie = co_await administratie->maakAcademie(std::move(naam));
    if (!zelf || !administratie || !academie)
        co_return; // the store has said why in its failure text
    // Chosen before the settings page opens, so that page finds the new academy already selected.
    administratie->zetGekozenAcademie(academie->id);
    toonInstelling(Instelling::academies);
}

// Goes to the pupil first and then puts the first enrolment in nogTeVragen. A pupil without
// enrolments clears it, so nothing remains from an earlier pupil.
void HoofdSchermModel::nieuweLeerlingKlaar(const QString& leerlingId) {
    naarLeerling(leerlingId);
    const QList<Inschrijving> inschrijvingen =
        Leerlinggegevens::alleInschrijvingenVanLeerling(*m_administratie, leerlingId);
    const std::optional<QString> id =
        inschrijvingen.isEmpty() ? std::nullopt : std::optional<QString>(inschrijvingen.first().id);
    wijzig([id](Stand& s) { s.nogTeVragen = id; });
}

// An import that names no single pupil leaves the window where it is.
void HoofdSchermModel::importKlaar(const std::optional<QString>& leerlingId) {
    if (leerlingId)
        naarLeerling(*leerlingId);
}

// Two changes in a row suffice here: the switch is fully handled when zetKeuze returns, so the
// selection comes after it.
void HoofdSchermModel::nieuwLesmomentKlaar(const QString& lesuurId) {
    zetKeuze(Z::lesmomenten);
    wijzig([lesuurId](Stand& s) { s.geselecteerdeLesuren = {lesuurId}; });
}

// Only a lesson with a date of its own has a day to go to; for a weekly one nothing happens.
void HoofdSchermModel::losseLesKlaar(const Lesuur& lesuur) {
    if (!lesuur.eenmaligOp)
        return;
    // Stored as the start of its day in Brussels: the window shows that calendar day in its own zone.
    const QDateTime d = lesmoment(belgischeKalender().dag(*lesuur.eenmaligOp));
    if (opVandaag()) {
        wijzig([d](Stand& s) { s.datum = d; });
        return;
    }
    QPointer<HoofdSchermModel> zelf = this;
    wijzig([zelf, d](Stand& s) {
        s.naWissel = [zelf, d] {
            if (zelf)
                zelf->wijzig([d](Stand& t) { t.datum = d; });
        };
        s.keuze = Z::vandaag;
    });
}

Startacties HoofdSchermModel::startacties() const {
    using H = Hulpbestemming::Soort;
    // The places help can take the teacher to: the same way there, from the step plan.
    const QPointer<HoofdSchermModel> zelf(const_cast<HoofdSchermModel*>(this));
    // The destination is copied and the model held weakly, so an action kept by a screen does
    // nothing once the window is gone.
    const auto naar = [zelf](Hulpbestemming bestemming) {
        return [zelf, bestemming] {
            if (zelf)
                zelf->naarHulpbestemming(bestemming);
        };
    };
    Startacties acties;
    acties.nieuweLeerling = naar({H::nieuweLeerling});
    acties.importeren = naar({H::importeren});
    acties.nieuwLesmoment = naar({H::nieuwLesmoment});
    // Not a fixed destination like the others: the academy is known only when the action is
    // called.
    acties.vakkenKiezen = [zelf](const QString& academieId) {
        if (zelf)
            zelf->wijzig([academieId](Stand& s) { s.vakkenKiezenVoor = academieId; });
    };
    acties.weekrooster = naar({H::weekrooster});
    acties.voorlopigLesrooster = naar({H::voorlopigLesrooster});
    acties.lesmomentenOpvragen = naar({H::lesmomentenOpvragen});
    acties.academies = naar(Hulpbestemming::naarInstelling(Hulpinstelling::academies));
    acties.activiteiten = naar({H::activiteiten});
    return acties;
}

// Gives a reference without a check, so it may be called only while the store exists.
Administratie& HoofdSchermModel::administratie() const {
    return *m_administratie;
}

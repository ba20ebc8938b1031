#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"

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

bool isLeerlingbestemming(Z k) {
    return k == Z::alleLeerlingen || k == Z::onvolledigeLeerlingen || k == Z::gearchiveerdeLeerlingen ||
           k == Z::leerlingentabel;
}

bool isTweeKolommen(Z k) {
    switch (k) {
    case Z::lessentabel:
    case Z::leerlingentabel:
    case Z::bibliotheek:
    case Z::bibliotheekFavorieten:
    case Z::eigenMateriaal:
    case Z::leerlingmateriaal:
    case Z::leswijzigingen:
    case Z::activiteiten:
    case Z::toonmomenten:
    case Z::berichten:
    case Z::jaarplannen:
        return true;
    default:
        return false;
    }
}

// The day of a lesson sheet's key: its calendar day in Brussels, where lessons are stored, so the
// key names the same day as the lesson the sheet edits, whatever the computer's zone.
QString sleuteldag(const QDateTime& moment) {
    return belgischeKalender().dag(moment).toString(Qt::ISODate);
}

} // namespace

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
          &Administratie::nieuwOuderberichtGewijzigd, &Administratie::gekozenAcademieGewijzigd,
          &Administratie::mailverzendingenGewijzigd, &Administratie::opladingenGewijzigd,
          &Administratie::korteMeldingGewijzigd})
        connect(&administratie, sein, this, &HoofdSchermModel::gewijzigd);
    connect(&administratie, &Administratie::schooljaarGewijzigd, this, &HoofdSchermModel::naSchooljaarwissel);
    connect(&administratie, &Administratie::laadfoutGewijzigd, this, &HoofdSchermModel::zetLaadfoutBron);
}

HoofdSchermModel::HoofdSchermModel(Administratie& administratie, Opties opties, QObject* ouder)
    : HoofdSchermModel(administratie, opties, Klok::systeem(), Kalender::vanHetSysteem(), ouder) {}

HoofdSchermModel::~HoofdSchermModel() = default;

void HoofdSchermModel::zetOpnameBezig(bool bezig) {
    m_opnameBezig = bezig;
    emit gewijzigd();
}

// State and reactions ------------------------------------------------------------------------------

void HoofdSchermModel::wijzig(const std::function<void(Stand&)>& wijziging) {
    const Stand oud = m_stand;
    wijziging(m_stand);
    reageer(oud);
    emit gewijzigd();
}

void HoofdSchermModel::zetKeuze(std::optional<Zijbalkkeuze> keuze) {
    wijzig([keuze](Stand& s) { s.keuze = keuze; });
}

void HoofdSchermModel::reageer(const Stand& oud) {
    if (m_stand.keuze != oud.keuze) {
        naKeuzewissel();
        if (bestemming() == Z::gearchiveerdeLeerlingen &&
            oud.keuze.value_or(Z::vandaag) != Z::gearchiveerdeLeerlingen)
            laadArchief();
        // Opening the activities brings the followed calendars up to date, when it is time to.
        if (m_stand.keuze == Z::activiteiten && oud.keuze != Z::activiteiten)
            m_administratie->werkAgendasBijIndienNodig();
    }
    if (m_stand.geselecteerdeInschrijving != oud.geselecteerdeInschrijving || m_stand.datum != oud.datum)
        m_stand.lesdatum.reset();
    if (oud.geselecteerdeLeerlingen.size() == 1 && m_stand.geselecteerdeLeerlingen.size() != 1 &&
        m_administratie && m_administratie->nevenrooster())
        m_administratie->zetNevenrooster(std::nullopt); // the pupil record's other school year
    if (m_stand.hulp && !oud.hulp) {
        m_stand.hulp = false;
        emit hulpGevraagd();
    }
}

void HoofdSchermModel::naKeuzewissel() {
    const std::optional<Z> k = m_stand.keuze;
    if (!k || !isLeerlingbestemming(*k))
        m_stand.gekozenJaar.reset();
    if (k == Z::weekrooster || k == Z::lesmomenten)
        m_stand.lesmomentweergave = *k;
    m_stand.geselecteerdeLeerlingen.clear();
    m_stand.geselecteerdeLes.reset();
    m_stand.geselecteerdeOntbrekende.reset();
    if (k == Z::vandaag) {
        if (!m_stand.naWissel &&
            Leerlinggegevens::roosterschooljaar(*m_administratie) != Schooljaar::vanVandaag(m_klok)) {
            naarVandaag();
        } else {
            const QDateTime d = dagOmTeTonen();
            m_stand.datum = d;
            m_stand.lesdatum.reset();
            m_stand.geselecteerdeInschrijving =
                isVandaag(d) ? Lesdagen::selectieOpMoment(*m_administratie, m_klok.nu(), m_kalender)
                             : std::nullopt;
        }
    }
    if (m_stand.naWissel) {
        const std::function<void()> actie = std::move(m_stand.naWissel);
        m_stand.naWissel = nullptr;
        actie();
    }
}

void HoofdSchermModel::naSchooljaarwissel() {
    const Schooljaar jaar = m_administratie->schooljaar();
    const Kalender brussel = belgischeKalender();
    if (Schooljaar::startJaarVoor(m_stand.datum, brussel) == jaar.startJaar) {
        emit gewijzigd();
        return;
    }
    const QDateTime nieuw = Schooljaar::startJaarVoor(m_klok.nu(), brussel) == jaar.startJaar
                                ? m_klok.nu()
                                : zelfdeDagInSchooljaar(jaar);
    wijzig([nieuw](Stand& s) { s.datum = nieuw; });
}

void HoofdSchermModel::zetLaadfoutBron() {
    if (m_administratie->laadfout())
        m_laadfoutBijLaden = !m_administratie->geladen() || m_laden > 0;
    emit gewijzigd();
}

bool HoofdSchermModel::opVandaag() const {
    return bestemming() == Z::vandaag;
}

bool HoofdSchermModel::isVandaag(const QDateTime& moment) const {
    return m_kalender.dag(moment) == m_kalender.dag(m_klok.nu());
}

// Start and the day ------------------------------------------------------------------------------

QCoro::Task<> HoofdSchermModel::start() {
    QPointer<HoofdSchermModel> zelf = this;
    Administratie* administratie = m_administratie;
    if (administratie && !administratie->geladen()) {
        ++m_laden;
        co_await administratie->laad();
        if (!zelf)
            co_return;
        --m_laden;
    }
    selecteerLesVanNu();
    if (bestemming() == Z::gearchiveerdeLeerlingen)
        laadArchief();
}

QCoro::Task<> HoofdSchermModel::laadArchief() {
    // The store fetches the archived pupils once; its own failure is its own to handle.
    QPointer<Administratie> administratie = m_administratie;
    if (administratie)
        co_await administratie->laadArchief();
}

void HoofdSchermModel::selecteerLesVanNu() {
    if (!opVandaag() || m_stand.geselecteerdeInschrijving || !isVandaag(m_stand.datum))
        return;
    const std::optional<QString> selectie =
        Lesdagen::selectieOpMoment(*m_administratie, m_klok.nu(), m_kalender);
    wijzig([selectie](Stand& s) { s.geselecteerdeInschrijving = selectie; });
}

void HoofdSchermModel::toepassingActief() {
    if (!m_administratie)
        return;
    if (m_administratie->geladen())
        m_administratie->herstartWachters();
    m_administratie->werkAgendasBijIndienNodig();
}

void HoofdSchermModel::naarVandaag() {
    const QDateTime nu = m_klok.nu();
    const bool ditJaar =
        Leerlinggegevens::roosterschooljaar(*m_administratie) == Schooljaar::vanVandaag(m_klok);
    const std::optional<QString> selectie =
        ditJaar ? Lesdagen::selectieOpMoment(*m_administratie, nu, m_kalender) : std::nullopt;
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
    if (!zelf || m_stand.keuze != Z::vandaag) // no destination selects nothing here
        co_return;
    const std::optional<QString> selectie =
        Lesdagen::selectieOpMoment(*m_administratie, m_klok.nu(), m_kalender);
    wijzig([selectie](Stand& s) { s.geselecteerdeInschrijving = selectie; });
}

QCoro::Task<> HoofdSchermModel::kiesSchooljaar(Schooljaar jaar, bool eerstNevenroosterWeg) {
    QPointer<HoofdSchermModel> zelf = this;
    QPointer<Administratie> administratie = m_administratie;
    if (!administratie)
        co_return;
    if (eerstNevenroosterWeg)
        administratie->zetNevenrooster(std::nullopt);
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

QDateTime HoofdSchermModel::zelfdeDagInSchooljaar(const Schooljaar& jaar) const {
    const QDate vandaag = m_kalender.dag(m_klok.nu());
    const qint64 j = vandaag.month() >= 9 ? jaar.startJaar : jaar.startJaar + 1;
    return m_kalender.datum(int(j), vandaag.month(), vandaag.day()).value_or(m_stand.datum);
}

// Navigation -------------------------------------------------------------------------------------

void HoofdSchermModel::naarLeerling(const QString& leerlingId) {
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

void HoofdSchermModel::naarActiviteiten(const std::optional<QString>& activiteitId) {
    wijzig([activiteitId](Stand& s) { s.uitgelichteActiviteit = activiteitId; });
    zetKeuze(Z::activiteiten);
}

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

void HoofdSchermModel::nieuwInAgenda(Zijbalkkeuze keuze, Agendaverzoek verzoek) {
    if (werkbalkgroep() != Werkbalkgroep::activiteiten)
        zetKeuze(keuze);
    wijzig([verzoek](Stand& s) { s.agendaverzoek = verzoek; });
}

bool HoofdSchermModel::dagmailBezig() const {
    return m_stand.dagmail && m_stand.dagmail->bezigMet().has_value();
}

bool HoofdSchermModel::heeftDagmailregels() const {
    return !Lesdagen::dagmailregels(*m_administratie, dag(), belgischeKalender()).isEmpty();
}

void HoofdSchermModel::dagmailTonen() {
    const QDateTime d = dag();
    const std::shared_ptr<Dagmail> huidig = m_stand.dagmail;
    const bool blijft =
        huidig && (huidig->bezigMet() ||
                   (m_kalender.dag(huidig->datum()) == m_kalender.dag(d) && !huidig->fouten().isEmpty()));
    if (blijft)
        huidig->zetUitslag(std::nullopt);
    Administratie* administratie = m_administratie;
    wijzig([&](Stand& s) {
        if (!blijft)
            s.dagmail = std::make_shared<Dagmail>(*administratie, d);
        s.dagMailen = true;
    });
}

void HoofdSchermModel::naarLesweergave(const Inschrijving& inschrijving,
                                       const std::optional<QDateTime>& datum) {
    QDateTime d;
    if (datum) {
        d = *datum;
    } else {
        const auto volgende =
            Lesdagen::volgendeLesdag(*m_administratie, {inschrijving}, m_klok.nu(), m_kalender);
        if (!volgende)
            return;
        d = volgende->second;
    }
    const std::optional<Lesuur> uur =
        Lesdagen::lesuurVanInschrijvingOpDatum(*m_administratie, inschrijving, d, m_kalender);
    const QString doel = uur && uur->vak ? Les::groepsinschrijvingId(uur->id) : inschrijving.id;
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

void HoofdSchermModel::naarDag(const QDateTime& datum) {
    const bool zelfdeDag = m_kalender.dag(datum) == m_kalender.dag(m_stand.datum);
    wijzig([&](Stand& s) {
        if (zelfdeDag)
            s.lesdatum.reset();
        else
            s.lesdatum = datum;
    });
}

void HoofdSchermModel::naarHulpbestemming(const Hulpbestemming& bestemming) {
    using H = Hulpbestemming::Soort;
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
    QPointer<HoofdSchermModel> zelf = this;
    QPointer<Administratie> administratie = m_administratie;
    if (!administratie)
        co_return;
    const std::optional<Academie> academie = co_await administratie->maakAcademie(std::move(naam));
    if (!zelf || !administratie || !academie)
        co_return; // the store has said why in its failure text
    administratie->zetGekozenAcademie(academie->id);
    toonInstelling(Instelling::academies);
}

void HoofdSchermModel::nieuweLeerlingKlaar(const QString& leerlingId) {
    naarLeerling(leerlingId);
    const QList<Inschrijving> inschrijvingen =
        Leerlinggegevens::alleInschrijvingenVanLeerling(*m_administratie, leerlingId);
    const std::optional<QString> id =
        inschrijvingen.isEmpty() ? std::nullopt : std::optional<QString>(inschrijvingen.first().id);
    wijzig([id](Stand& s) { s.nogTeVragen = id; });
}

void HoofdSchermModel::importKlaar(const std::optional<QString>& leerlingId) {
    if (leerlingId)
        naarLeerling(*leerlingId);
}

void HoofdSchermModel::nieuwLesmomentKlaar(const QString& lesuurId) {
    zetKeuze(Z::lesmomenten);
    wijzig([lesuurId](Stand& s) { s.geselecteerdeLesuren = {lesuurId}; });
}

void HoofdSchermModel::losseLesKlaar(const Lesuur& lesuur) {
    if (!lesuur.eenmaligOp)
        return;
    const QDateTime d = *lesuur.eenmaligOp;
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
    const QPointer<HoofdSchermModel> zelf(const_cast<HoofdSchermModel*>(this));
    const auto zet = [zelf](std::function<void(Stand&)> wijziging) {
        return [zelf, wijziging = std::move(wijziging)] {
            if (zelf)
                zelf->wijzig(wijziging);
        };
    };
    Startacties acties;
    acties.nieuweLeerling = zet([](Stand& s) { s.nieuweLeerlingBlad = true; });
    acties.importeren = zet([](Stand& s) { s.importeren = true; });
    acties.nieuwLesmoment = zet([](Stand& s) { s.nieuwLesmoment = true; });
    acties.vakkenKiezen = [zelf](const QString& academieId) {
        if (zelf)
            zelf->wijzig([academieId](Stand& s) { s.vakkenKiezenVoor = academieId; });
    };
    acties.weekrooster = zet([](Stand& s) { s.keuze = Z::weekrooster; });
    acties.voorlopigLesrooster = zet([](Stand& s) { s.voorlopigLesrooster = true; });
    acties.lesmomentenOpvragen = zet([](Stand& s) { s.lesmomentenOpvragen = true; });
    acties.academies = [zelf] {
        if (zelf)
            zelf->toonInstelling(Instelling::academies);
    };
    acties.activiteiten = zet([](Stand& s) { s.keuze = Z::activiteiten; });
    return acties;
}

// Layout -----------------------------------------------------------------------------------------

HoofdSchermModel::Indeling HoofdSchermModel::indeling() const {
    if (m_administratie->geladen() && m_administratie->academies().isEmpty())
        return Indeling::eersteStart;
    return isTweeKolommen(bestemming()) ? Indeling::tweeKolommen : Indeling::drieKolommen;
}

HoofdSchermModel::Kolommen HoofdSchermModel::kolomzichtbaarheid() const {
    if (!m_alleenInhoud)
        return m_stand.zichtbaar;
    return m_stand.zijbalkErbij ? Kolommen::alle : Kolommen::zonderZijbalk;
}

void HoofdSchermModel::zetKolomzichtbaarheid(Kolommen kolommen) {
    const bool alleen = m_alleenInhoud;
    wijzig([kolommen, alleen](Stand& s) {
        if (alleen)
            s.zijbalkErbij = kolommen == Kolommen::alle;
        else
            s.zichtbaar = kolommen;
    });
}

QString HoofdSchermModel::titel() const {
    return Zijbalkkeuzes::venstertitel(m_stand.keuze);
}

QString HoofdSchermModel::ondertitel() const {
    if (m_stand.keuze == Z::toonmomenten)
        return u"Toonmomenten"_s;
    return Leerlinggegevens::roosterschooljaar(*m_administratie).label();
}

std::optional<QString> HoofdSchermModel::foutmelding() const {
    const std::optional<QString>& fout = m_administratie->laadfout();
    if (!fout)
        return std::nullopt;
    // A failed save says so in its own words; only a failed load is announced as one.
    if (!m_laadfoutBijLaden)
        return *fout;
    return u"De gegevens konden niet geladen worden.\n"_s + *fout;
}

// Columns ----------------------------------------------------------------------------------------

HoofdSchermModel::Kolom HoofdSchermModel::lijst() const {
    Kolom k;
    switch (bestemming()) {
    case Z::vandaag:
        k.soort = Kolomsoort::daglijst;
        break;
    case Z::alleLessen:
        k.soort = Kolomsoort::lessenoverzicht;
        break;
    case Z::lesmomenten:
        k.soort = Kolomsoort::lesmomentenlijst;
        break;
    case Z::lesNietIngevuld:
        k.soort = Kolomsoort::ontbrekendelessen;
        break;
    case Z::instellingen:
        k.soort = Kolomsoort::instellingenlijst;
        break;
    default:
        // One pupil list for the four destinations that show it: it keeps its own state among them.
        k.soort = Kolomsoort::leerlingenlijst;
        break;
    }
    return k;
}

QString HoofdSchermModel::kolomsleutel() const {
    switch (bestemming()) {
    case Z::vandaag:
        return u"vandaag"_s;
    case Z::alleLessen:
        return u"lessen"_s;
    case Z::weekrooster:
        return u"weekrooster"_s;
    case Z::lesmomenten:
        return u"lesmomenten"_s;
    case Z::lesNietIngevuld:
        return u"nietIngevuld"_s;
    case Z::instellingen:
        return u"instellingen"_s;
    default:
        return u"leerlingen"_s;
    }
}

HoofdSchermModel::Kolom HoofdSchermModel::breedscherm() const {
    Kolom k;
    switch (bestemming()) {
    case Z::lessentabel:
        k.soort = Kolomsoort::lessentabel;
        break;
    case Z::bibliotheek:
        k.soort = Kolomsoort::bibliotheek;
        break;
    case Z::bibliotheekFavorieten:
        k.soort = Kolomsoort::bibliotheek;
        k.sleutel = u"favorieten"_s;
        k.enkelFavorieten = true;
        break;
    case Z::eigenMateriaal:
        k.soort = Kolomsoort::eigenmateriaal;
        break;
    case Z::leerlingmateriaal:
        k.soort = Kolomsoort::leerlingmateriaal;
        break;
    case Z::leswijzigingen:
        k.soort = Kolomsoort::leswijzigingen;
        break;
    case Z::activiteiten:
        k.soort = Kolomsoort::activiteiten;
        break;
    case Z::toonmomenten:
        k.soort = Kolomsoort::toonmomenten;
        break;
    case Z::berichten:
        k.soort = Kolomsoort::berichten;
        break;
    case Z::jaarplannen:
        k.soort = Kolomsoort::jaarplannen;
        break;
    default:
        k.soort = Kolomsoort::leerlingentabel;
        break;
    }
    return k;
}

HoofdSchermModel::Kolom HoofdSchermModel::placeholder(const QString& tekst,
                                                      const std::optional<QString>& icoon) const {
    Kolom k;
    k.soort = Kolomsoort::placeholder;
    k.tekst = tekst;
    k.icoon = icoon;
    return k;
}

std::optional<Les> HoofdSchermModel::geselecteerdeLesRecord() const {
    if (!m_stand.geselecteerdeLes)
        return std::nullopt;
    for (const Les& les : m_administratie->lessen())
        if (les.id == *m_stand.geselecteerdeLes)
            return les;
    return std::nullopt;
}

HoofdSchermModel::Kolom HoofdSchermModel::detail() const {
    const Administratie& a = *m_administratie;
    switch (bestemming()) {
    case Z::instellingen: {
        Kolom k;
        k.soort = Kolomsoort::instellingenpagina;
        k.pagina = m_stand.geselecteerdeInstelling.value_or(Instelling::schooljaar);
        k.sleutel = Instellingen::ruw(*k.pagina);
        return k;
    }
    case Z::weekrooster: {
        Kolom k;
        k.soort = Kolomsoort::weekrooster;
        return k;
    }
    case Z::lesmomenten: {
        const QSet<QString>& uren = m_stand.geselecteerdeLesuren;
        if (uren.size() >= 2) {
            Kolom k;
            k.soort = Kolomsoort::lesmomentselectie;
            k.onderbalk = true;
            return k;
        }
        if (!uren.isEmpty()) {
            if (const std::optional<Lesuur> lesuur = a.lesuurMetId(*uren.cbegin())) {
                Kolom k;
                k.soort = Kolomsoort::lesmomentfiche;
                k.sleutel = lesuur->id;
                k.lesuur = lesuur;
                return k;
            }
        }
        Kolom k = placeholder(u"Kies een lesmoment om het te bekijken."_s, u"clock"_s);
        k.onderbalk = true;
        return k;
    }
    case Z::alleLessen: {
        const std::optional<Les> les = geselecteerdeLesRecord();
        if (les) {
            if (const std::optional<QString> uurId = les->groepslesuurId()) {
                if (const std::optional<Lesuur> lesuur = a.lesuurMetId(*uurId)) {
                    Kolom k;
                    k.soort = Kolomsoort::groepslesblad;
                    k.sleutel = les->id;
                    k.lesuur = lesuur;
                    k.datum = les->datum;
                    k.les = Lesdagen::lesVoorBlad(a, Les::groepsinschrijvingId(lesuur->id), les->datum);
                    return k;
                }
            }
            for (const Inschrijving& inschrijving : a.inschrijvingen()) {
                if (inschrijving.id != les->inschrijvingId)
                    continue;
                Kolom k;
                k.soort = Kolomsoort::lesblad;
                k.sleutel = les->id;
                k.inschrijving = inschrijving;
                k.datum = les->datum;
                k.les = Lesdagen::lesVoorBlad(a, inschrijving.id, les->datum);
                return k;
            }
        }
        return placeholder(u"Kies een les in de lijst."_s, u"book"_s);
    }
    case Z::lesNietIngevuld: {
        const std::optional<OntbrekendeLes>& ontbrekend = m_stand.geselecteerdeOntbrekende;
        if (ontbrekend && (ontbrekend->groepsuur() || ontbrekend->inschrijving())) {
            Kolom k;
            k.sleutel = ontbrekend->lesId();
            k.datum = ontbrekend->datum();
            if (ontbrekend->groepsuur()) {
                k.soort = Kolomsoort::groepslesblad;
                k.lesuur = ontbrekend->groepsuur();
                k.les = Lesdagen::lesVoorBlad(a, Les::groepsinschrijvingId(k.lesuur->id), k.datum);
            } else {
                k.soort = Kolomsoort::lesblad;
                k.inschrijving = ontbrekend->inschrijving();
                k.les = Lesdagen::lesVoorBlad(a, k.inschrijving->id, k.datum);
            }
            return k;
        }
        return placeholder(u"Kies een les in de lijst."_s, u"book"_s);
    }
    case Z::vandaag:
        return dagdetail();
    default:
        break;
    }
    const QSet<QString>& leerlingen = m_stand.geselecteerdeLeerlingen;
    if (leerlingen.size() >= 2) {
        Kolom k;
        k.soort = Kolomsoort::leerlingselectie;
        return k;
    }
    if (leerlingen.size() == 1) {
        if (const std::optional<Leerling> leerling = a.leerlingMetId(*leerlingen.cbegin())) {
            Kolom k;
            k.soort = Kolomsoort::leerlingfiche;
            k.sleutel = leerling->id;
            k.leerlingId = leerling->id;
            return k;
        }
    }
    return placeholder(u"Kies een leerling om de fiche te bekijken."_s, u"person.2"_s);
}

HoofdSchermModel::Kolom HoofdSchermModel::dagdetail() const {
    const Administratie& a = *m_administratie;
    const Kolom niets = placeholder(u"Kies een leerling om de les te bekijken."_s, u"pencil"_s);
    if (!m_stand.geselecteerdeInschrijving)
        return niets;
    const QString selectie = *m_stand.geselecteerdeInschrijving;
    const QDateTime d = dag();
    if (const std::optional<QString> uurId = Les::groepslesuurIdUit(selectie)) {
        if (const std::optional<Lesuur> lesuur = a.lesuurMetId(*uurId)) {
            if (!lesOpen())
                return placeholder(geenLesTekst(a.groepsuurnaam(lesuur)), std::nullopt);
            Kolom k;
            k.soort = Kolomsoort::groepslesblad;
            k.sleutel = lesuur->id + u"-"_s + sleuteldag(d);
            k.lesuur = lesuur;
            k.datum = d;
            k.les = Lesdagen::lesVoorBlad(a, selectie, d);
            return k;
        }
    }
    for (const Inschrijving& inschrijving : a.inschrijvingen()) {
        if (inschrijving.id != selectie)
            continue;
        if (!Lesdagen::heeftLesOpDatum(a, inschrijving, d, m_kalender)) {
            const std::optional<Leerling> leerling = a.leerlingMetId(inschrijving.leerlingId);
            const QString naam = !leerling                              ? u"Deze leerling"_s
                                 : !leerling->volledigeNaam().isEmpty() ? leerling->volledigeNaam()
                                                                        : u"Naamloze leerling"_s;
            return placeholder(geenLesTekst(naam), std::nullopt);
        }
        Kolom k;
        k.soort = Kolomsoort::lesblad;
        k.sleutel = selectie + u"-"_s + sleuteldag(d);
        k.inschrijving = inschrijving;
        k.datum = d;
        k.terugNaar = m_stand.datum;
        k.les = Lesdagen::lesVoorBlad(a, selectie, d);
        return k;
    }
    return niets;
}

QString HoofdSchermModel::datumtekst(const QDateTime& datum) const {
    return m_kalender.locale().toString(m_kalender.dag(datum), u"dddd d MMMM"_s);
}

QString HoofdSchermModel::geenLesTekst(const QString& naam) const {
    return naam + u" heeft geen les op "_s + datumtekst(dag()) + u".\nKies een les in de lijst."_s;
}

bool HoofdSchermModel::lesOpen() const {
    const Administratie& a = *m_administratie;
    switch (bestemming()) {
    case Z::vandaag: {
        if (!m_stand.geselecteerdeInschrijving)
            return false;
        const QString selectie = *m_stand.geselecteerdeInschrijving;
        const QDateTime d = dag();
        if (const std::optional<QString> uurId = Les::groepslesuurIdUit(selectie)) {
            const QList<Lesuur> uren = Lesdagen::lesurenOpDatum(a, d, m_kalender);
            if (std::any_of(uren.cbegin(), uren.cend(), [&](const Lesuur& u) { return u.id == *uurId; }))
                return true;
            return Lesdagen::lesVanInschrijvingOpDatum(a, selectie, d).has_value();
        }
        for (const Inschrijving& inschrijving : a.inschrijvingen())
            if (inschrijving.id == selectie)
                return Lesdagen::heeftLesOpDatum(a, inschrijving, d, m_kalender);
        return false;
    }
    case Z::alleLessen:
        return geselecteerdeLesRecord().has_value();
    case Z::lesNietIngevuld:
        return m_stand.geselecteerdeOntbrekende.has_value();
    default:
        return false;
    }
}

bool HoofdSchermModel::hulpknopZichtbaar() const {
    if (lesOpen())
        return false;
    switch (bestemming()) {
    case Z::vandaag:
    case Z::alleLessen:
    case Z::lessentabel:
    case Z::bibliotheek:
    case Z::bibliotheekFavorieten:
    case Z::eigenMateriaal:
    case Z::leerlingmateriaal:
    case Z::instellingen:
        return true;
    default:
        return false;
    }
}

bool HoofdSchermModel::lesmomentpil() const {
    return bestemming() == Z::weekrooster || bestemming() == Z::lesmomenten;
}

std::optional<QString> HoofdSchermModel::buur(qint64 stap) const {
    const std::optional<QString> getoond = enigeGeselecteerdeLeerling();
    if (!getoond)
        return std::nullopt;
    const qsizetype plaats = m_stand.leerlingvolgorde.indexOf(*getoond);
    if (plaats < 0)
        return std::nullopt;
    const qint64 doel = qint64(plaats) + stap;
    if (doel < 0 || doel >= m_stand.leerlingvolgorde.size())
        return std::nullopt;
    return m_stand.leerlingvolgorde.at(qsizetype(doel));
}

// Toolbars ---------------------------------------------------------------------------------------

HoofdSchermModel::Werkbalkgroep HoofdSchermModel::werkbalkgroep() const {
    switch (bestemming()) {
    case Z::vandaag:
    case Z::alleLessen:
    case Z::lessentabel:
    case Z::lesNietIngevuld:
    case Z::leswijzigingen:
        return Werkbalkgroep::lessen;
    case Z::alleLeerlingen:
    case Z::onvolledigeLeerlingen:
    case Z::gearchiveerdeLeerlingen:
    case Z::leerlingentabel:
        return Werkbalkgroep::leerlingen;
    case Z::weekrooster:
    case Z::lesmomenten:
        return Werkbalkgroep::lesmomenten;
    case Z::activiteiten:
    case Z::toonmomenten:
        return Werkbalkgroep::activiteiten;
    case Z::instellingen:
        if (m_stand.geselecteerdeInstelling == Instelling::academies)
            return Werkbalkgroep::academies;
        if (m_stand.geselecteerdeInstelling == Instelling::ouderportaal)
            return Werkbalkgroep::ouderportaal;
        return Werkbalkgroep::geen;
    default:
        return Werkbalkgroep::geen;
    }
}

namespace {

HoofdSchermModel::Werkbalkknop knop(const QString& titel, const QString& symbool, const QString& hulp,
                                    bool aan, std::function<void()> actie) {
    HoofdSchermModel::Werkbalkknop k;
    k.titel = titel;
    k.symbool = symbool;
    k.hulp = hulp;
    k.ingeschakeld = aan;
    k.actie = std::move(actie);
    return k;
}

} // namespace

// Sets one flag of the window, through its state, when the control is used.
#define PALVARO_ZET(veld, waarde)                                                                            \
    [zelf = QPointer<HoofdSchermModel>(const_cast<HoofdSchermModel*>(this))] {                               \
        if (zelf)                                                                                            \
            zelf->wijzig([](Stand& s) { s.veld = waarde; });                                                 \
    }

HoofdSchermModel::Werkbalkknop
HoofdSchermModel::academieknop(const QString& titel, const QString& symbool, const QString& hulp,
                               const std::function<void(const QString&)>& actie) const {
    const QList<Academie>& academies = m_administratie->academies();
    if (academies.size() < 2) {
        const std::optional<QString> eerste =
            academies.isEmpty() ? std::nullopt : std::optional<QString>(academies.first().id);
        return knop(titel, symbool, hulp, eerste.has_value(), [actie, eerste] {
            if (eerste)
                actie(*eerste);
        });
    }
    Werkbalkknop k;
    k.vorm = Werkbalkknop::Vorm::menu;
    k.titel = titel;
    k.symbool = symbool;
    k.hulp = hulp;
    for (const Academie& academie : academies) {
        const QString id = academie.id;
        k.keuzes.append({id, academie.naam, true, [actie, id] { actie(id); }});
    }
    return k;
}

QList<HoofdSchermModel::Werkbalkknop> HoofdSchermModel::werkbalkDag() const {
    QList<Werkbalkknop> knoppen;
    const bool academies = !m_administratie->academies().isEmpty();
    const QPointer<HoofdSchermModel> zelf(const_cast<HoofdSchermModel*>(this));
    if (opVandaag()) {
        const bool regels = heeftDagmailregels();
        knoppen.append(knop(u"Alle lessen mailen"_s, u"paperplane"_s,
                            regels ? u"Verstuur in één keer de mails van deze dag die nog niet vertrokken"_s
                                   : u"Er staat voor deze dag niets meer klaar om te mailen"_s,
                            regels || dagmailBezig(), [zelf] {
                                if (zelf)
                                    zelf->dagmailTonen();
                            }));
    }
    if (opVandaag() || bestemming() == Z::leswijzigingen) {
        Werkbalkknop k;
        k.vorm = Werkbalkknop::Vorm::leswijzigingknop;
        k.dag = opVandaag() ? m_stand.datum : m_klok.nu();
        knoppen.append(k);
    }
    knoppen.append(knop(u"Eenmalige les"_s, u"calendar.badge.plus"_s,
                        u"Een eenmalige les of een les die je naar een andere dag verzet"_s, academies,
                        PALVARO_ZET(nieuweLosseLes, true)));
    return knoppen;
}

QList<HoofdSchermModel::Werkbalkknop> HoofdSchermModel::werkbalkLeerlingen() const {
    QList<Werkbalkknop> knoppen;
    if (bestemming() == Z::leerlingentabel) {
        const qint64 n = m_stand.tabelselectie;
        knoppen.append(knop(n <= 1 ? u"Bewerken…"_s : QString::number(n) + u" bewerken…"_s, u"pencil"_s,
                            n == 0
                                ? u"Selecteer eerst leerlingen in de tabel (Ctrl- of Shift-klik, of Ctrl+A)"_s
                                : u"Vak, leerjaar, doelgroep, richting of optie in één keer zetten"_s,
                            n != 0, PALVARO_ZET(tabelBewerken, true)));
    }
    knoppen.append(knop(u"Nieuwe leerling"_s, u"person.badge.plus"_s, u"Voeg een leerling toe"_s, true,
                        PALVARO_ZET(nieuweLeerlingBlad, true)));
    return knoppen;
}

QList<HoofdSchermModel::Werkbalkknop> HoofdSchermModel::werkbalkLessen() const {
    return {knop(u"Samenvatting…"_s, u"doc.text"_s,
                 u"Wat er over één leerling genoteerd werd, als leidraad voor een evaluatie"_s, true,
                 PALVARO_ZET(samenvatting, true)),
            knop(u"Exporteren…"_s, u"square.and.arrow.up"_s,
                 u"De lessen als CSV, om in Excel of Numbers te openen"_s, true,
                 PALVARO_ZET(lessenExporteren, true))};
}

QList<HoofdSchermModel::Werkbalkknop> HoofdSchermModel::werkbalkActiviteiten() const {
    const bool lopend = m_administratie->schooljaar() == Schooljaar::vanVandaag(m_klok);
    QList<Werkbalkknop> knoppen{knop(
        u"Mailen…"_s, u"paperplane"_s,
        lopend ? u"Mail de komende activiteiten naar de gezinnen, elk met wat hun kind aanbelangt"_s
               : u"Activiteiten mailen kan alleen in het lopende schooljaar"_s,
        Lesdagen::kanActiviteitenMailen(*m_administratie, m_klok), PALVARO_ZET(activiteitenMailen, true))};
    if (bestemming() == Z::activiteiten)
        knoppen.append(knop(u"Agenda's"_s, u"calendar.badge.plus"_s,
                            u"De agenda's die je volgt, zoals die van je academie"_s, true,
                            PALVARO_ZET(agendaverzoek, (Agendaverzoek{Agendaverzoek::Soort::agendas, {}}))));
    return knoppen;
}

QList<HoofdSchermModel::Werkbalkknop> HoofdSchermModel::werkbalkAcademies() const {
    const QPointer<HoofdSchermModel> zelf(const_cast<HoofdSchermModel*>(this));
    return {academieknop(u"Vestiging toevoegen"_s, u"building.2"_s, u"Een plaats erbij waar je lesgeeft"_s,
                         [zelf](const QString& id) {
                             if (zelf)
                                 zelf->wijzig([id](Stand& s) { s.nieuweVestigingVoor = id; });
                         }),
            academieknop(u"Vakken kiezen"_s, u"checklist"_s,
                         u"Vink de vakken aan die je geeft, uit de lijst met alle vakken muziek"_s,
                         [zelf](const QString& id) {
                             if (zelf)
                                 zelf->wijzig([id](Stand& s) { s.vakkenKiezenVoor = id; });
                         })};
}

QList<HoofdSchermModel::Werkbalkknop> HoofdSchermModel::eersteWerkbalkitem() const {
    const bool academies = !m_administratie->academies().isEmpty();
    const QPointer<HoofdSchermModel> zelf(const_cast<HoofdSchermModel*>(this));
    switch (werkbalkgroep()) {
    case Werkbalkgroep::lessen:
        return werkbalkDag();
    case Werkbalkgroep::leerlingen:
        return werkbalkLeerlingen();
    case Werkbalkgroep::lesmomenten:
        return {knop(u"Nieuw lesmoment"_s, u"calendar.badge.plus"_s,
                     u"Zet een lesmoment in het weekrooster"_s, academies,
                     PALVARO_ZET(nieuwLesmoment, true))};
    case Werkbalkgroep::activiteiten: {
        Werkbalkknop k;
        k.vorm = Werkbalkknop::Vorm::menu;
        k.titel = u"Toevoegen"_s;
        k.symbool = u"plus"_s;
        k.hulp = u"Een toonmoment, een technische proef, een andere activiteit of een pianorepetitie"_s;
        for (const Activiteit::Soort soort :
             {Activiteit::Soort::toonmoment, Activiteit::Soort::technischeProef, Activiteit::Soort::andere,
              Activiteit::Soort::pianorepetitie})
            k.keuzes.append({Activiteit::ruweWaarde(soort), Activiteit::menunaam(soort), true, [zelf, soort] {
                                 if (zelf)
                                     zelf->wijzig([soort](Stand& s) {
                                         s.agendaverzoek = Agendaverzoek{Agendaverzoek::Soort::nieuw, soort};
                                     });
                             }});
        return {k};
    }
    case Werkbalkgroep::academies:
        return {knop(u"Academie toevoegen"_s, u"plus"_s, {}, true, PALVARO_ZET(nieuweAcademie, true))};
    case Werkbalkgroep::ouderportaal: {
        Werkbalkknop k;
        k.vorm = Werkbalkknop::Vorm::ouderportaalkiezer;
        k.titel = u"Toon ouderportaal…"_s;
        k.symbool = u"eye"_s;
        return {k};
    }
    case Werkbalkgroep::geen:
        break;
    }
    return {};
}

QList<HoofdSchermModel::Werkbalkknop> HoofdSchermModel::tweedeWerkbalkitem() const {
    const bool academies = !m_administratie->academies().isEmpty();
    const QPointer<HoofdSchermModel> zelf(const_cast<HoofdSchermModel*>(this));
    switch (werkbalkgroep()) {
    case Werkbalkgroep::lessen:
        if (bestemming() == Z::alleLessen || bestemming() == Z::lessentabel)
            return werkbalkLessen();
        if (bestemming() == Z::lesNietIngevuld)
            return {knop(u"Nieuwe leerling"_s, u"person.badge.plus"_s, u"Voeg een leerling toe"_s, true,
                         PALVARO_ZET(nieuweLeerlingBlad, true))};
        return {};
    case Werkbalkgroep::leerlingen: {
        Werkbalkknop k;
        k.vorm = Werkbalkknop::Vorm::menu;
        k.titel = u"Meer"_s;
        k.symbool = u"ellipsis.circle"_s;
        k.alleenSymbool = true;
        k.hulp = u"Een lijst leerlingen inlezen of wegschrijven"_s;
        k.keuzes = {{u"importeren"_s, u"Leerlingen importeren…"_s, academies, PALVARO_ZET(importeren, true)},
                    {u"exporteren"_s, u"Leerlingen exporteren…"_s, academies, PALVARO_ZET(exporteren, true)}};
        return {k};
    }
    case Werkbalkgroep::lesmomenten: {
        const qsizetype n = Lesdagen::ingevuldeLesmomentvragen(*m_administratie).size();
        const QString titel =
            n > 0 ? u"Voorlopig lesrooster ("_s + QString::number(n) + u")"_s : u"Voorlopig lesrooster"_s;
        const QString hulp =
            n > 0
                ? QString::number(n) + u" antwoord"_s + (n == 1 ? QString() : u"en"_s) +
                      u" van leerlingen na te kijken — en daarna je leerlingen verdelen"_s
                : u"Een voorlopig lesrooster maken: wanneer je leerlingen kunnen, en een voorstel van de app om ze te verdelen"_s;
        return {knop(titel, u"sparkles"_s, hulp, true, PALVARO_ZET(voorlopigLesrooster, true))};
    }
    case Werkbalkgroep::activiteiten:
        return werkbalkActiviteiten();
    case Werkbalkgroep::academies:
        return werkbalkAcademies();
    case Werkbalkgroep::ouderportaal:
        return {academieknop(u"Toegang geven"_s, u"person.badge.plus"_s,
                             u"Vink per academie aan welke e-mailadressen op het ouderportaal mogen"_s,
                             [zelf](const QString& id) {
                                 if (zelf)
                                     zelf->wijzig([id](Stand& s) { s.portaaltoegangVoor = id; });
                             })};
    case Werkbalkgroep::geen:
        break;
    }
    return {};
}

std::optional<QString> HoofdSchermModel::enigeGeselecteerdeLeerling() const {
    if (m_stand.geselecteerdeLeerlingen.size() != 1)
        return std::nullopt;
    return *m_stand.geselecteerdeLeerlingen.cbegin();
}

std::optional<HoofdSchermModel::Tijdmelding> HoofdSchermModel::tijdmeldingsoort() const {
    const Schooljaar huidig = Schooljaar::vanVandaag(m_klok);
    const Schooljaar rooster = Leerlinggegevens::roosterschooljaar(*m_administratie);
    if (rooster != huidig)
        return Tijdmelding{Tijdmelding::Soort::schooljaar, {}, rooster, huidig};
    if (opVandaag()) {
        const QDateTime d = dag();
        if (!isVandaag(d))
            return Tijdmelding{Tijdmelding::Soort::dag, d, {}, {}};
    }
    if (bestemming() == Z::alleLessen) {
        const std::optional<Les> les = geselecteerdeLesRecord();
        if (les && !isVandaag(les->datum))
            return Tijdmelding{Tijdmelding::Soort::dag, les->datum, {}, {}};
    }
    return std::nullopt;
}

void HoofdSchermModel::terugNaarNu(const Tijdmelding& soort) {
    if (soort.soort == Tijdmelding::Soort::dag) {
        if (!opVandaag())
            zetKeuze(Z::vandaag);
        const QDateTime nu = m_klok.nu();
        wijzig([nu](Stand& s) {
            s.datum = nu;
            s.lesdatum.reset();
        });
        return;
    }
    kiesSchooljaar(soort.huidig, true);
}

std::optional<Schooljaar> HoofdSchermModel::volgendJaarVanFiche() const {
    if (werkbalkgroep() != Werkbalkgroep::leerlingen)
        return std::nullopt;
    const std::optional<QString> leerling = enigeGeselecteerdeLeerling();
    if (!leerling)
        return std::nullopt;
    const Schooljaar volgend{Schooljaar::vanVandaag(m_klok).startJaar + 1};
    if (!Leerlinggegevens::eersteInschrijvingVanLeerling(*m_administratie, *leerling, volgend))
        return std::nullopt;
    return volgend;
}

std::optional<HoofdSchermModel::Werkbalkmelding> HoofdSchermModel::werkbalkmelding() const {
    using S = Werkbalkmelding::Soort;
    const QPointer<HoofdSchermModel> zelf(const_cast<HoofdSchermModel*>(this));
    Werkbalkmelding m;
    if (m_opnameBezig) {
        m.soort = S::opname;
        return m;
    }
    if (m_stand.dagmail && (m_stand.dagmail->bezigMet() || m_stand.dagmail->uitslag())) {
        m.soort = S::dagmail;
        m.actie = PALVARO_ZET(dagMailen, true);
        return m;
    }
    const Administratie& a = *m_administratie;
    if (!a.mailverzendingen().isEmpty() && a.mailverzendingen().last()) {
        m.soort = S::verzending;
        m.identiteit = a.mailverzendingen().last()->id();
        return m;
    }
    if (!a.opladingen().isEmpty() && a.opladingen().last()) {
        m.soort = S::oplading;
        m.identiteit = a.opladingen().last()->id();
        return m;
    }
    if (const std::optional<Kortemelding>& kort = a.korteMelding()) {
        m.soort = S::korteMelding;
        m.identiteit = kort->id;
        m.tekst = kort->tekst;
        m.bezig = kort->bezig;
        return m;
    }
    if (const std::optional<Ouderbericht>& bericht = m_administratie->nieuwOuderbericht()) {
        m.soort = S::ouderbericht;
        m.identiteit = bericht->id;
        m.actie = [zelf] {
            if (zelf)
                zelf->zetKeuze(Z::berichten);
        };
        return m;
    }
    if (const std::optional<Tijdmelding> tijd = tijdmeldingsoort()) {
        m.soort = S::tijd;
        m.tijd = tijd;
        m.actie = [zelf, t = *tijd] {
            if (zelf)
                zelf->terugNaarNu(t);
        };
        return m;
    }
    const Schooljaar huidig = Schooljaar::vanVandaag(m_klok);
    if (werkbalkgroep() == Werkbalkgroep::lesmomenten) {
        m.soort = S::volgendJaar;
        m.huidig = huidig;
        m.wat = u"de lesmomenten"_s;
        m.actie = [zelf, huidig] {
            if (zelf)
                zelf->kiesSchooljaar(Schooljaar{huidig.startJaar + 1}, false);
        };
        return m;
    }
    if (const std::optional<Schooljaar> volgend = volgendJaarVanFiche()) {
        m.soort = S::volgendJaar;
        m.huidig = huidig;
        m.wat = u"de fiche"_s;
        m.actie = [zelf, jaar = *volgend] {
            if (zelf)
                zelf->wijzig([jaar](Stand& s) { s.gekozenJaar = jaar; });
        };
        return m;
    }
    return std::nullopt;
}

// Sheets -----------------------------------------------------------------------------------------

std::optional<HoofdSchermModel::Blad> HoofdSchermModel::blad() const {
    using S = Blad::Soort;
    const Stand& s = m_stand;
    const auto maak = [](S soort, std::optional<QString> item = std::nullopt) {
        Blad b;
        b.soort = soort;
        b.item = std::move(item);
        return b;
    };
    if (s.delenBeheren)
        return maak(S::delingen);
    if (s.portaalvoorbeeld) {
        Blad b = maak(S::ouderportaalblad, s.portaalvoorbeeld);
        b.leerlingId = s.portaalvoorbeeld;
        return b;
    }
    if (s.vakkenKiezenVoor) {
        Blad b = maak(S::vakkenkiezer, s.vakkenKiezenVoor);
        b.breedte = 560;
        return b;
    }
    if (s.nieuweAcademie)
        return maak(S::nieuweAcademie);
    if (s.importeren)
        return maak(S::importscherm);
    if (s.exporteren)
        return maak(S::leerlingenexport);
    if (s.lessenExporteren)
        return maak(S::lessenexport);
    if (s.samenvatting) {
        Blad b = maak(S::samenvatting);
        if (const std::optional<Les> les = geselecteerdeLesRecord())
            if (const std::optional<Inschrijving> i = m_administratie->inschrijvingMetId(les->inschrijvingId))
                b.leerlingId = i->leerlingId;
        return b;
    }
    if (s.nieuweLeerlingBlad)
        return maak(S::nieuweLeerling);
    if (s.vraagLesmomenten) {
        Blad b = maak(S::lesmomentvraag, s.vraagLesmomenten);
        const std::optional<Inschrijving> i = m_administratie->inschrijvingMetId(*s.vraagLesmomenten);
        const std::optional<Leerling> l = i ? m_administratie->leerlingMetId(i->leerlingId) : std::nullopt;
        const QString naam = l && !l->voornaam.isEmpty() ? l->voornaam : u"deze leerling"_s;
        const QString jaar = i ? i->schooljaar.label() : u"dat schooljaar"_s;
        b.titel = u"Wil je de mogelijke lesmomenten van "_s + naam + u" ingeven?"_s;
        b.bericht = u"Duid aan wanneer "_s + naam + u" in "_s + jaar +
                    u" kan komen, en wat de voorkeur heeft. De app stelt dan meteen een lesuur voor."_s;
        return b;
    }
    if (s.lesmomentenVoor)
        return maak(S::lesmomentkiezer, s.lesmomentenVoor);
    if (s.voorlopigLesrooster)
        return maak(S::toewijzing);
    if (s.roostermailen)
        return maak(S::roostermail);
    if (s.activiteitenMailen)
        return maak(S::activiteitenmail);
    if (s.lesmomentenOpvragen)
        return maak(S::lesmomentvraagblad);
    if (s.nieuwLesmoment)
        return maak(S::nieuwLesmoment);
    if (s.leswijziging)
        return maak(S::leswijziging, s.leswijziging);
    if (s.nieuweLosseLes) {
        Blad b = maak(S::nieuweLosseLes);
        b.beginDatum = s.datum;
        return b;
    }
    if (s.dagMailen)
        return maak(S::dagmail);
    return std::nullopt;
}

void HoofdSchermModel::bladGesloten(Blad::Soort soort) {
    using S = Blad::Soort;
    wijzig([soort](Stand& s) {
        switch (soort) {
        case S::delingen:
            s.delenBeheren = false;
            break;
        case S::ouderportaalblad:
            s.portaalvoorbeeld.reset();
            break;
        case S::vakkenkiezer:
            s.vakkenKiezenVoor.reset();
            break;
        case S::nieuweAcademie:
            s.nieuweAcademie = false;
            break;
        case S::importscherm:
            s.importeren = false;
            break;
        case S::leerlingenexport:
            s.exporteren = false;
            break;
        case S::lessenexport:
            s.lessenExporteren = false;
            break;
        case S::samenvatting:
            s.samenvatting = false;
            break;
        case S::nieuweLeerling:
            // However the sheet closed: ask about the new pupil's lesson moments now.
            s.nieuweLeerlingBlad = false;
            s.vraagLesmomenten = s.nogTeVragen;
            s.nogTeVragen.reset();
            break;
        case S::lesmomentvraag:
            s.vraagLesmomenten.reset();
            break;
        case S::lesmomentkiezer:
            s.lesmomentenVoor.reset();
            break;
        case S::toewijzing:
            s.voorlopigLesrooster = false;
            break;
        case S::roostermail:
            s.roostermailen = false;
            break;
        case S::activiteitenmail:
            s.activiteitenMailen = false;
            break;
        case S::lesmomentvraagblad:
            s.lesmomentenOpvragen = false;
            break;
        case S::nieuwLesmoment:
            s.nieuwLesmoment = false;
            break;
        case S::leswijziging:
            s.leswijziging.reset();
            break;
        case S::nieuweLosseLes:
            s.nieuweLosseLes = false;
            break;
        case S::dagmail:
            s.dagMailen = false;
            break;
        }
    });
}

void HoofdSchermModel::geefLesmomentenIn() {
    wijzig([](Stand& s) {
        s.lesmomentenVoor = s.vraagLesmomenten;
        s.vraagLesmomenten.reset();
    });
}

// The menu bar -----------------------------------------------------------------------------------

Vensteracties HoofdSchermModel::vensteracties() const {
    const QPointer<HoofdSchermModel> zelf(const_cast<HoofdSchermModel*>(this));
    const bool academies = !m_administratie->academies().isEmpty();
    const auto dan = [zelf](void (HoofdSchermModel::*stap)()) {
        return [zelf, stap] {
            if (zelf)
                (zelf->*stap)();
        };
    };
    Vensteracties v;
    v.nieuweLeerling = PALVARO_ZET(nieuweLeerlingBlad, true);
    if (academies) {
        v.nieuwLesmoment = PALVARO_ZET(nieuwLesmoment, true);
        v.nieuweLosseLes = PALVARO_ZET(nieuweLosseLes, true);
    }
    v.nieuweActiviteit = [zelf] {
        if (zelf)
            zelf->nieuwInAgenda(Z::activiteiten, {Agendaverzoek::Soort::nieuw, Activiteit::Soort::andere});
    };
    v.nieuwToonmoment = [zelf] {
        if (zelf)
            zelf->nieuwInAgenda(Z::toonmomenten,
                                {Agendaverzoek::Soort::nieuw, Activiteit::Soort::toonmoment});
    };
    v.nieuweAcademie = PALVARO_ZET(nieuweAcademie, true);
    if (opVandaag() && (heeftDagmailregels() || dagmailBezig()))
        v.lessenMailen = dan(&HoofdSchermModel::dagmailTonen);
    if (academies && m_administratie->schooljaar().startJaar ==
                         Schooljaar::startJaarVoor(m_klok.nu(), belgischeKalender()))
        v.activiteitenMailen = PALVARO_ZET(activiteitenMailen, true);
    if (academies) {
        v.importeren = PALVARO_ZET(importeren, true);
        v.exporteren = PALVARO_ZET(exporteren, true);
    }
    v.instellingen = [zelf] {
        if (zelf)
            zelf->zetKeuze(Z::instellingen);
    };
    v.mijnAccount = [zelf] {
        if (zelf)
            zelf->toonInstelling(Instelling::mijnAccount);
    };
    v.hulp = PALVARO_ZET(hulp, true);
    v.toon = [zelf](Zijbalkkeuze keuze) {
        if (zelf)
            zelf->zetKeuze(keuze);
    };
    return v;
}

#undef PALVARO_ZET

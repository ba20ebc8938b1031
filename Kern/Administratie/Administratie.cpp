#include "Kern/Administratie/Administratie.h"

#include "Kern/Academies/Seed.h"
#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Administratie/Lijstregels.h"
#include "Kern/Administratie/Verwijdering.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/LeesbareFout.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Basis/Wekker.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Jaarplannen/Jaarplanregels.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

template <typename T>
bool bevatId(const QSet<QString>& ids, const T& record) {
    return ids.contains(record.id);
}

} // namespace

Administratie::Administratie(std::shared_ptr<Bewaarplaats> bewaarplaats, std::optional<Leerkracht> gebruiker,
                             std::shared_ptr<Bestandsopslag> bestanden, std::shared_ptr<Deeldienst> delen,
                             std::shared_ptr<Delingsdienst> delingen,
                             std::shared_ptr<Lesmomentvraagdienst> vragen,
                             std::shared_ptr<Agendadienst> agendadienst, Doelenbron* doelenbron,
                             const Klok& klok, Voorkeuren& voorkeuren, Wekker& wekker, QObject* ouder)
    : QObject(ouder)
    , m_gebruiker(std::move(gebruiker))
    , m_bewaarplaats(std::move(bewaarplaats))
    , m_bestanden(std::move(bestanden))
    , m_delen(std::move(delen))
    , m_delingen(std::move(delingen))
    , m_vragen(std::move(vragen))
    , m_agendadienst(std::move(agendadienst))
    , m_doelenbron(doelenbron)
    , m_kortemeldingen(new Kortemeldingen(wekker, this))
    , m_klok(klok)
    , m_wekker(wekker)
    , m_voorkeuren(voorkeuren) {
    m_schooljaar = lopendSchooljaar(m_klok.nu());
    connect(m_kortemeldingen, &Kortemeldingen::korteMeldingGewijzigd, this,
            &Administratie::korteMeldingGewijzigd);
}

Administratie::Administratie(std::shared_ptr<Bewaarplaats> bewaarplaats, std::optional<Leerkracht> gebruiker,
                             std::shared_ptr<Bestandsopslag> bestanden, Doelenbron* doelenbron,
                             const Klok& klok, Voorkeuren& voorkeuren, QObject* ouder)
    : Administratie(std::move(bewaarplaats), std::move(gebruiker), std::move(bestanden),
                    std::make_shared<GeenDeeldienst>(), std::make_shared<GeenDelingsdienst>(),
                    std::make_shared<GeenLesmomentvraagdienst>(), std::make_shared<GeenAgendadienst>(),
                    doelenbron, klok, voorkeuren, Wekker::systeem(), ouder) {}

Administratie::~Administratie() {
    // Watchers resume when their stream stops; they see the cancellation and leave the store alone.
    m_afgebroken = true;
    for (const Wachttaak& taak : alleWachters())
        taak.annuleer();
}

QList<Wachttaak> Administratie::alleWachters() const {
    QList<Wachttaak> taken;
    for (const auto* taak :
         {&m_agendawachter, &m_eigenagendawachter, &m_doelenwachter, &m_sjabloonwachter, &m_bibliothecaris,
          &m_lessenwachter, &m_materiaalwachter, &m_materiaalmappenwachter})
        if (*taak)
            taken.append(**taak);
    taken += m_roosterwachters;
    taken += ouderportaalwachters;
    taken += m_delingswachters;
    for (const Wachttaak& taak : m_leenwachters)
        taken.append(taak);
    return taken;
}

void Administratie::naSchrijven(Sein sein) {
    if (sein == &Administratie::leerlingenGewijzigd || sein == &Administratie::inschrijvingenGewijzigd ||
        sein == &Administratie::werkenGewijzigd || sein == &Administratie::bibliotheeklijstenGewijzigd ||
        sein == &Administratie::geleendGewijzigd || sein == &Administratie::repertoireGewijzigd) {
        ++m_bibliotheekversie;
        emit bibliotheekversieGewijzigd();
    } else if (sein == &Administratie::doelaanpassingenGewijzigd && m_doelenbron) {
        m_doelenbron->pasToe(m_doelaanpassingen);
    }
}

void Administratie::zetNevenrooster(std::optional<Roosterjaar> rooster) {
    m_nevenrooster = std::move(rooster);
    emit nevenroosterGewijzigd();
}

void Administratie::zetBewaarplaats(std::shared_ptr<Bewaarplaats> bewaarplaats) {
    m_bewaarplaats = std::move(bewaarplaats);
    emit bewaarplaatsGewijzigd();
}

// Sending and notices ----------------------------------------------------------------------------

void Administratie::zetMailverzendingen(Mailverzendingen verzendingen) {
    m_mailverzendingen = std::move(verzendingen);
    emit mailverzendingenGewijzigd();
}

void Administratie::zetOpladingen(Opladingen opladingen) {
    m_opladingen = std::move(opladingen);
    emit opladingenGewijzigd();
}

QCoro::Task<QList<Deellink>> Administratie::deellinksVanWerk(QString werkId, bool vers) {
    const QDateTime nu = m_klok.nu();
    if (!vers) {
        const auto bekend = bekendeDeellinks.constFind(werkId);
        if (bekend != bekendeDeellinks.cend() && bekend->op > nu.addSecs(-60)) {
            QList<Deellink> links = bekend->links;
            co_return links;
        }
    }
    QPointer<Administratie> zelf(this);
    std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    QList<Deellink> links;
    bool gelezen = true;
    try {
        QCoro::Task<QList<Deellink>> lezing = bewaarplaats->haalDeellinks(werkId);
        links = co_await lezing;
    } catch (...) {
        gelezen = false;
    }
    if (!gelezen)
        co_return links; // empty; the cache stays as it was
    std::stable_sort(links.begin(), links.end(),
                     [](const Deellink& a, const Deellink& b) { return a.gemaaktOp > b.gemaaktOp; });
    if (zelf)
        zelf->bekendeDeellinks.insert(werkId, BekendeDeellinks{zelf->m_klok.nu(), links});
    co_return links;
}

QCoro::Task<std::optional<Deellink>> Administratie::maakDeellink(Deelstuk stuk) {
    if (!m_gebruiker)
        co_return std::nullopt;
    QPointer<Administratie> zelf(this);
    Deellink link;
    link.vervaltOp = m_klok.nu().addSecs(Deellink::geldigheidsduur);
    link.id = nieuweUuid();
    link.gemaaktOp = m_klok.nu();
    link.leerkrachtId = m_gebruiker->id;
    link.eigenaarId = stuk.eigenaarId.value_or(m_gebruiker->id);
    link.werkId = stuk.sleutel;
    link.titel = stuk.titel;
    link.bestandsnaam = stuk.bestandsnaam;
    link.opslagPad = stuk.opslagPad;
    bekendeDeellinks.remove(link.werkId);
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    QString fout;
    try {
        QCoro::Task<> schrijven = bewaarplaats->bewaarDeellink(link);
        co_await std::move(schrijven);
    } catch (...) {
        fout = beschrijving(std::current_exception());
    }
    if (fout.isNull())
        co_return link;
    if (zelf)
        zelf->zetLaadfout(u"De link kon niet gemaakt worden: "_s + fout);
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> Administratie::trekDeellinkIn(Deellink link) {
    bekendeDeellinks.remove(link.werkId);
    link.ingetrokken = true;
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    std::optional<QString> fout;
    try {
        QCoro::Task<> schrijven = bewaarplaats->bewaarDeellink(link);
        co_await std::move(schrijven);
    } catch (...) {
        fout = beschrijving(std::current_exception());
    }
    co_return fout;
}

std::shared_ptr<Mailverzending> Administratie::startMailverzending(const QString& onderwerp, qint64 totaal,
                                                                   const std::optional<QString>& opnieuw,
                                                                   Mailwerk werk) {
    auto verzending = std::make_shared<Mailverzending>(onderwerp, totaal, opnieuw);
    wijzigMailverzendingen([&](Mailverzendingen& lijst) { lijst.append(verzending); });
    voerMailverzendingUit(verzending, std::move(werk));
    return verzending;
}

QCoro::Task<> Administratie::voerMailverzendingUit(std::shared_ptr<Mailverzending> verzending,
                                                   Mailwerk werk) {
    QPointer<Administratie> zelf(this);
    std::optional<Mailverzending::Afloop> afloop;
    try {
        QCoro::Task<Mailverzending::Afloop> taak = werk(verzending);
        afloop = co_await std::move(taak);
    } catch (...) {
        afloop = Mailverzending::Afloop::mislukt(beschrijving(std::current_exception()));
    }
    verzending->beeindig(*afloop);
    if (!zelf || afloop->geval == Mailverzending::Afloop::Geval::mislukt)
        co_return;
    zelf->m_wekker.na(std::chrono::seconds(6), [zelf, verzending] {
        if (zelf)
            zelf->sluitMailverzending(verzending);
    });
}

std::shared_ptr<Mailverzending> Administratie::laatsteMailverzending() const {
    return m_mailverzendingen.isEmpty() ? nullptr : m_mailverzendingen.last();
}

void Administratie::sluitMailverzending(const std::shared_ptr<Mailverzending>& verzending) {
    if (!m_mailverzendingen.contains(verzending))
        return;
    wijzigMailverzendingen([&](Mailverzendingen& lijst) { lijst.removeAll(verzending); });
}

std::shared_ptr<Bestandsoplading> Administratie::laadBestandenOp(const QList<Bestandsoplading::Stuk>& stukken,
                                                                 const Werk& werk) {
    QStringList namen;
    for (const Bestandsoplading::Stuk& stuk : stukken)
        namen.append(stuk.naam);
    auto oplading = std::make_shared<Bestandsoplading>(werk.id, werk.titel, namen);
    wijzigOpladingen([&](Opladingen& lijst) { lijst.append(oplading); });
    voerOpladingUit(stukken, oplading);
    return oplading;
}

QCoro::Task<> Administratie::voerOpladingUit(QList<Bestandsoplading::Stuk> stukken,
                                             std::shared_ptr<Bestandsoplading> oplading) {
    QPointer<Administratie> zelf(this);
    const QString werkId = oplading->werkId();
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    // The work may be deleted while files go up: what was added stays, the rest is not sent.
    const auto werkWeg = [&] {
        oplading->beeindig(zelf ? zelf->laadfout().value_or(u"Het opladen lukte niet."_s)
                                : u"Het opladen lukte niet."_s);
    };
    for (const Bestandsoplading::Stuk& stuk : std::as_const(stukken)) {
        if (!zelf || !bestanden || !zelf->werkMetId(werkId)) {
            werkWeg();
            co_return;
        }
        Werk::Bestand bestand;
        bestand.id = nieuweUuid();
        bestand.naam = stuk.naam;
        bestand.soort = stuk.soort;
        bestand.bytes = stuk.data.size();
        QString extensie = QFileInfo(stuk.naam).suffix().toLower();
        if (extensie.isEmpty())
            extensie = u"pdf"_s;
        const QString pad = bestanden->partituurpad(werkId, bestand.id, extensie);
        // Progress may come from any thread; it reaches the upload on the main thread.
        const std::weak_ptr<Bestandsoplading> zwak = oplading;
        Bestandsopslag::Voortgang voortgang = [zwak](double fractie) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [zwak, fractie] {
                    if (const std::shared_ptr<Bestandsoplading> doel = zwak.lock())
                        doel->zetVoortgang(fractie);
                },
                Qt::QueuedConnection);
        };
        std::optional<QString> fout;
        try {
            QCoro::Task<> opladen = bestanden->laadOp(stuk.data, pad, stuk.mime, std::move(voortgang));
            co_await std::move(opladen);
        } catch (...) {
            fout = beschrijving(std::current_exception());
        }
        if (zelf && fout) {
            zelf->zetLaadfout(u"Het bestand kon niet opgeladen worden: "_s + *fout);
            oplading->beeindig(zelf->laadfout());
            co_return;
        }
        std::optional<Werk> werk = zelf ? zelf->werkMetId(werkId) : std::nullopt;
        if (!werk) {
            werkWeg();
            co_return;
        }
        bestand.opslagPad = pad;
        werk->bestanden.append(bestand);
        zelf->bewaarWerk(*werk);
        oplading->voegToe(bestand);
    }
    oplading->beeindig(std::nullopt);
    if (zelf)
        zelf->m_wekker.na(std::chrono::seconds(5), [zelf, oplading] {
            if (zelf)
                zelf->verwijderOplading(oplading);
        });
}

std::shared_ptr<Bestandsoplading> Administratie::lopendeOplading(const QString& werkId) const {
    for (auto it = m_opladingen.crbegin(); it != m_opladingen.crend(); ++it)
        if ((*it)->werkId() == werkId && !(*it)->klaar())
            return *it;
    return nullptr;
}

std::shared_ptr<Bestandsoplading> Administratie::laatsteOplading() const {
    return m_opladingen.isEmpty() ? nullptr : m_opladingen.last();
}

void Administratie::verwijderOplading(const std::shared_ptr<Bestandsoplading>& oplading) {
    if (!m_opladingen.contains(oplading))
        return;
    wijzigOpladingen([&](Opladingen& lijst) { lijst.removeAll(oplading); });
}

QString Administratie::beschrijving(std::exception_ptr fout) {
    try {
        std::rethrow_exception(fout);
    } catch (const LeesbareFout& leesbaar) {
        return leesbaar.melding();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return u"Onbekende fout"_s;
    }
}

Schooljaar Administratie::lopendSchooljaar(const QDateTime& moment) const {
    return Schooljaar{Schooljaar::startJaarVoor(moment, belgischeKalender())};
}

// Background writes ------------------------------------------------------------------------------

void Administratie::opAchtergrond(std::function<QCoro::Task<>(Bewaarplaats&)> schrijven, QString wat) {
    schrijfWeg(m_bewaarplaats, std::move(schrijven), std::move(wat));
}

QCoro::Task<> Administratie::schrijfWeg(std::shared_ptr<Bewaarplaats> bewaarplaats,
                                        std::function<QCoro::Task<>(Bewaarplaats&)> schrijven, QString wat) {
    QPointer<Administratie> zelf(this);
    std::exception_ptr fout;
    try {
        co_await schrijven(*bewaarplaats);
    } catch (...) {
        fout = std::current_exception();
    }
    if (!fout)
        co_return;
    const QString reden = beschrijving(fout);
    qWarning().noquote() << u"Niet bewaard: %1: %2"_s.arg(wat, reden);
    if (zelf && !zelf->m_afgebroken)
        emit zelf->wijzigingGeweigerd(wat, reden);
}

// Watchers ---------------------------------------------------------------------------------------

template <typename T>
QCoro::Task<>
Administratie::volg(Asyncstroom<T> stroom, Wachttaak taak, std::function<void(Administratie&, T)> lever,
                    std::function<void(Administratie&)> bijEinde, std::optional<Schooljaar> jaar) {
    QPointer<Administratie> zelf(this);
    taak.bijAnnuleren([stroom] { stroom.stop(); });
    while (true) {
        QCoro::Task<std::optional<T>> volgende = stroom.volgende();
        std::optional<T> waarde = co_await volgende;
        if (taak.isGeannuleerd() || !zelf || zelf->m_afgebroken)
            co_return;
        if (!waarde)
            break;
        // A watcher of a year no longer shown ends without writing; its successor is on its way.
        if (jaar && zelf->m_schooljaar != *jaar) {
            stroom.stop();
            co_return;
        }
        lever(*zelf, std::move(*waarde));
    }
    taak.markeerGeeindigd();
    if (bijEinde)
        bijEinde(*zelf);
}

template <typename T>
QList<T> Administratie::voegSamenPerSchooljaar(const QList<T>& nieuw, const QList<T>& oud,
                                               const Schooljaar& jaar) {
    QSet<QString> ids;
    for (const T& record : nieuw)
        ids.insert(record.id);
    QList<T> samen = nieuw;
    for (const T& record : oud)
        if (record.schooljaar != jaar && !ids.contains(record.id))
            samen.append(record);
    return samen;
}

QList<Leerling> Administratie::voegLeerlingenSamen(const QList<Leerling>& nieuw, const QList<Leerling>& oud) {
    QSet<QString> ids;
    for (const Leerling& l : nieuw)
        ids.insert(l.id);
    QList<Leerling> samen = nieuw;
    for (const Leerling& l : oud)
        if (!l.actief && !ids.contains(l.id))
            samen.append(l);
    return samen;
}

QCoro::Task<> Administratie::volgLeerlingen(Asyncstroom<QList<Leerling>> stroom, Wachttaak taak) {
    QPointer<Administratie> zelf(this);
    taak.bijAnnuleren([stroom] { stroom.stop(); });
    while (true) {
        QCoro::Task<std::optional<QList<Leerling>>> volgende = stroom.volgende();
        std::optional<QList<Leerling>> waarde = co_await volgende;
        if (taak.isGeannuleerd() || !zelf || zelf->m_afgebroken)
            co_return;
        if (!waarde)
            break;
        QSet<QString> ids;
        for (const Leerling& l : std::as_const(*waarde))
            ids.insert(l.id);
        const bool vertrokken =
            std::any_of(zelf->m_leerlingen.cbegin(), zelf->m_leerlingen.cend(),
                        [&](const Leerling& l) { return l.actief && !ids.contains(l.id); });
        // Stored also when equal: the setter advances the library version either way.
        zelf->zetLeerlingen(voegLeerlingenSamen(*waarde, zelf->m_leerlingen));
        if (vertrokken) {
            QCoro::Task<> bijwerken = zelf->werkArchiefBij();
            co_await bijwerken;
            if (taak.isGeannuleerd() || !zelf || zelf->m_afgebroken)
                co_return;
        }
    }
    taak.markeerGeeindigd();
    zelf->roosterGevallen = true;
}

void Administratie::startLessenwachter() {
    if (m_lessenwachter)
        m_lessenwachter->annuleer();
    Wachttaak taak;
    zetLessenwachter(taak);
    const Schooljaar jaar = m_schooljaar;
    // Lessons of other school years (from a pupil's history) stay; those of the year are replaced.
    volg<QList<Les>>(
        m_bewaarplaats->volgLessen(), taak,
        [jaar](Administratie& a, QList<Les> lessen) {
            a.zetLessen(voegSamenPerSchooljaar(lessen, a.m_lessen, jaar));
        },
        [](Administratie& a) { a.roosterGevallen = true; }, jaar);
}

void Administratie::startRoosterwachters() {
    for (const Wachttaak& oud : std::as_const(m_roosterwachters))
        oud.annuleer();
    roosterGevallen = false;
    QList<Wachttaak> taken(9);
    zetRoosterwachters(taken);
    const auto gevallen = [](Administratie& a) { a.roosterGevallen = true; };
    const Schooljaar jaar = m_schooljaar;
    Bewaarplaats& b = *m_bewaarplaats;
    volg<QList<Academie>>(
        b.volgAcademies(), taken[0],
        [](Administratie& a, QList<Academie> v) { a.zetAcademies(std::move(v)); }, gevallen);
    volgLeerlingen(b.volgLeerlingen(), taken[1]);
    volg<QList<Inschrijving>>(
        b.volgInschrijvingen(), taken[2],
        [jaar](Administratie& a, QList<Inschrijving> v) {
            QList<Inschrijving> nieuw = voegSamenPerSchooljaar(v, a.m_inschrijvingen, jaar);
            if (!Lijstregels::zelfdeInschrijvingen(nieuw, a.m_inschrijvingen))
                a.zetInschrijvingen(std::move(nieuw));
        },
        gevallen, jaar);
    volg<QList<Lesuur>>(
        b.volgLesuren(), taken[3], [](Administratie& a, QList<Lesuur> v) { a.zetLesuren(std::move(v)); },
        gevallen, jaar);
    volg<QList<Lesmomentvraag>>(
        b.volgLesmomentvragen(), taken[4],
        [](Administratie& a, QList<Lesmomentvraag> v) { a.zetLesmomentvragen(std::move(v)); }, gevallen,
        jaar);
    volg<QList<RepertoireItem>>(
        b.volgRepertoire(), taken[5],
        [jaar](Administratie& a, QList<RepertoireItem> v) {
            a.zetRepertoire(voegSamenPerSchooljaar(v, a.m_repertoire, jaar));
        },
        gevallen, jaar);
    volg<QList<Activiteit>>(
        b.volgActiviteiten(), taken[6],
        [jaar](Administratie& a, QList<Activiteit> v) {
            a.zetActiviteiten(voegSamenPerSchooljaar(v, a.m_activiteiten, jaar));
        },
        gevallen, jaar);
    volg<QList<Toonprogramma>>(
        b.volgToonprogrammas(), taken[7],
        [](Administratie& a, QList<Toonprogramma> v) {
            if (v != a.m_toonprogrammas)
                a.zetToonprogrammas(std::move(v));
        },
        gevallen, jaar);
    // A missing or unreadable settings document leaves the lists as they are.
    volg<std::optional<Bibliotheekinstellingen>>(
        b.volgBibliotheekinstellingen(), taken[8],
        [](Administratie& a, std::optional<Bibliotheekinstellingen> v) {
            if (!v)
                return;
            a.m_bibliotheeklijstenBekend = true;
            a.zetBibliotheeklijsten(std::move(*v));
        },
        gevallen);

    for (const Schooljaar& ander : huidigEnVolgendSchooljaar()) {
        if (ander == jaar)
            continue;
        Wachttaak taak;
        wijzigRoosterwachters([&](QList<Wachttaak>& lijst) { lijst.append(taak); });
        volg<QList<Inschrijving>>(
            b.voorSchooljaar(ander)->volgInschrijvingen(), taak,
            [ander, jaar](Administratie& a, QList<Inschrijving> n) { a.neemAnderJaarOver(ander, jaar, n); },
            gevallen, jaar);
    }
}

void Administratie::neemAnderJaarOver(const Schooljaar& ander, const Schooljaar& getoond,
                                      const QList<Inschrijving>& nieuw) {
    QList<Inschrijving> kandidaat;
    for (const Inschrijving& i : std::as_const(m_inschrijvingen))
        if (i.schooljaar != ander)
            kandidaat.append(i);
    for (const Inschrijving& i : nieuw)
        if (i.schooljaar == ander)
            kandidaat.append(i);
    // The same records in another order write nothing.
    const auto bevatAlle = [](const QList<Inschrijving>& a, const QList<Inschrijving>& b) {
        return std::all_of(a.cbegin(), a.cend(), [&](const Inschrijving& i) { return b.contains(i); });
    };
    if (!bevatAlle(kandidaat, m_inschrijvingen) || !bevatAlle(m_inschrijvingen, kandidaat))
        zetInschrijvingen(std::move(kandidaat));
    const QList<Schooljaar> jaren = huidigEnVolgendSchooljaar();
    QSet<QString> ids;
    for (const Inschrijving& i : std::as_const(m_inschrijvingen))
        if (i.schooljaar != getoond && jaren.contains(i.schooljaar))
            ids.insert(i.leerlingId);
    if (ids != m_ingeschrevenInEenAnderJaar)
        zetIngeschrevenInEenAnderJaar(std::move(ids));
}

void Administratie::startBibliothecaris() {
    if (m_bibliothecaris)
        m_bibliothecaris->annuleer();
    Wachttaak taak;
    zetBibliothecaris(taak);
    volg<QList<Werk>>(
        m_bewaarplaats->volgWerken(), taak,
        [](Administratie& a, QList<Werk> v) {
            if (v != a.m_werken)
                a.zetWerken(std::move(v));
        },
        [taak](Administratie& a) {
            if (a.m_bibliothecaris == taak)
                a.zetBibliothecaris(std::nullopt);
        });
}

void Administratie::startDelingswachters() {
    for (const Wachttaak& oud : std::as_const(m_delingswachters))
        oud.annuleer();
    const QList<Wachttaak> taken(2);
    zetDelingswachters(taken);
    const auto einde = [](Administratie& a) { a.stopDelingswachters(); };
    volg<QList<Deling>>(
        m_bewaarplaats->volgDelingen(true), taken[0],
        [](Administratie& a, QList<Deling> v) {
            sorteerGedeeldDoorMij(v);
            a.zetGedeeldDoorMij(std::move(v));
        },
        einde);
    volg<QList<Deling>>(
        m_bewaarplaats->volgDelingen(false), taken[1],
        [](Administratie& a, QList<Deling> v) {
            sorteerGedeeldMetMij(v);
            if (v == a.m_gedeeldMetMij)
                return;
            a.zetGedeeldMetMij(std::move(v));
            a.werkLeenwachtersBij();
        },
        einde);
}

void Administratie::stopDelingswachters() {
    for (const Wachttaak& taak : std::as_const(m_delingswachters))
        taak.annuleer();
    zetDelingswachters({});
}

void Administratie::werkLeenwachtersBij() {
    QSet<QString> leners;
    for (const Deling& d : std::as_const(m_gedeeldMetMij))
        if (d.isGebruikt())
            leners.insert(d.eigenaarId);
    const QStringList bekend = m_leenwachters.keys();
    for (const QString& id : bekend) {
        if (leners.contains(id))
            continue;
        m_leenwachters.value(id).annuleer();
        wijzigLeenwachters([&](WachtersPerEigenaar& w) { w.remove(id); });
        WerkenPerEigenaar geleend = m_geleend;
        geleend.remove(id);
        zetGeleend(std::move(geleend));
    }
    for (const QString& id : std::as_const(leners)) {
        if (m_leenwachters.contains(id))
            continue;
        Wachttaak taak;
        wijzigLeenwachters([&](WachtersPerEigenaar& w) { w.insert(id, taak); });
        volg<QList<Werk>>(
            m_bewaarplaats->volgWerkenVan(id), taak,
            [id](Administratie& a, QList<Werk> werken) {
                QList<Werk> zichtbaar;
                for (const Werk& w : std::as_const(werken))
                    if (!w.prive)
                        zichtbaar.append(w.zonderOpnames());
                if (a.m_geleend.contains(id) && a.m_geleend.value(id) == zichtbaar)
                    return;
                WerkenPerEigenaar geleend = a.m_geleend;
                geleend.insert(id, std::move(zichtbaar));
                a.zetGeleend(std::move(geleend));
            },
            [id, taak](Administratie& a) {
                if (a.m_leenwachters.value(id) == taak)
                    a.wijzigLeenwachters([&](WachtersPerEigenaar& w) { w.remove(id); });
            });
    }
}

void Administratie::startAgendawachter() {
    Wachttaak taak;
    zetAgendawachter(taak);
    // The first calendars of this run are refreshed on their own, once.
    auto gevraagd = std::make_shared<bool>(false);
    volg<QList<Agenda>>(
        m_bewaarplaats->volgAgendas(), taak,
        [gevraagd](Administratie& a, QList<Agenda> v) {
            const bool vraag = !*gevraagd && !v.isEmpty();
            a.zetAgendas(std::move(v));
            if (vraag) {
                *gevraagd = true;
                a.werkAgendasBijIndienNodig();
            }
        },
        [taak](Administratie& a) {
            if (a.m_agendawachter == taak)
                a.zetAgendawachter(std::nullopt);
        });
}

void Administratie::startEigenagendawachter() {
    Wachttaak taak;
    zetEigenagendawachter(taak);
    volg<QList<Eigenagenda>>(
        m_bewaarplaats->volgEigenagendas(), taak,
        [](Administratie& a, QList<Eigenagenda> v) {
            sorteerEigenagendas(v);
            a.zetEigenagendas(std::move(v));
        },
        [taak](Administratie& a) {
            if (a.m_eigenagendawachter == taak)
                a.zetEigenagendawachter(std::nullopt);
        });
}

void Administratie::startSjabloonwachter() {
    Wachttaak taak;
    zetSjabloonwachter(taak);
    volg<QList<Jaarplansjabloon>>(
        m_bewaarplaats->volgJaarplansjablonen(), taak,
        [](Administratie& a, QList<Jaarplansjabloon> v) {
            sorteerJaarplansjablonen(v);
            a.zetJaarplansjablonen(std::move(v));
        },
        [taak](Administratie& a) {
            if (a.m_sjabloonwachter == taak)
                a.zetSjabloonwachter(std::nullopt);
        });
}

void Administratie::startDoelenwachter() {
    Wachttaak taak;
    zetDoelenwachter(taak);
    volg<QList<Doelaanpassing>>(
        m_bewaarplaats->volgDoelaanpassingen(), taak,
        [](Administratie& a, QList<Doelaanpassing> v) { a.zetDoelaanpassingen(std::move(v)); },
        [taak](Administratie& a) {
            if (a.m_doelenwachter == taak)
                a.zetDoelenwachter(std::nullopt);
        });
}

void Administratie::startMateriaalwachters() {
    Wachttaak stukken;
    Wachttaak mappen;
    zetMateriaalwachter(stukken);
    zetMateriaalmappenwachter(mappen);
    volg<QList<Materiaalstuk>>(
        m_bewaarplaats->volgMateriaal(), stukken,
        [](Administratie& a, QList<Materiaalstuk> v) { a.zetMateriaal(std::move(v)); },
        [stukken](Administratie& a) {
            if (a.m_materiaalwachter == stukken)
                a.zetMateriaalwachter(std::nullopt);
        });
    volg<QList<Materiaalmap>>(
        m_bewaarplaats->volgMateriaalmappen(), mappen,
        [](Administratie& a, QList<Materiaalmap> v) { a.zetMateriaalmappen(std::move(v)); },
        [mappen](Administratie& a) {
            if (a.m_materiaalmappenwachter == mappen)
                a.zetMateriaalmappenwachter(std::nullopt);
        });
}

void Administratie::startOuderportaalwachters() {
    for (const Wachttaak& oud : std::as_const(ouderportaalwachters))
        oud.annuleer();
    // Started from a copy: a stream that ends at once runs the end action before the next start.
    const QList<Wachttaak> taken(3);
    ouderportaalwachters = taken;
    // One of the three ending stops all three, so the next start pass starts them together.
    const auto einde = [](Administratie& a) {
        for (const Wachttaak& taak : std::as_const(a.ouderportaalwachters))
            taak.annuleer();
        a.ouderportaalwachters.clear();
    };
    volg<Ouderportaalinstelling>(
        m_bewaarplaats->volgOuderportaalinstelling(), taken[0],
        [](Administratie& a, Ouderportaalinstelling v) {
            a.zetOuderberichtPerMail(v.berichtPerMail);
            a.zetOuderportaalPartituren(v.partiturenDelen);
        },
        einde);
    volg<QList<Ouderkeuze>>(
        m_bewaarplaats->volgOuderkeuzes(), taken[1],
        [](Administratie& a, QList<Ouderkeuze> v) { a.zetOuderkeuzes(std::move(v)); }, einde);
    volg<QList<Ouderbericht>>(
        m_bewaarplaats->volgOuderberichten(), taken[2],
        [](Administratie& a, QList<Ouderbericht> v) { a.zetOuderberichten(std::move(v)); }, einde);
}

void Administratie::startWachters(bool ookBibliotheek) {
    if (ookBibliotheek && !bibliothecaris())
        startBibliothecaris();
    if (delingswachters().isEmpty())
        startDelingswachters();
    if (!agendawachter())
        startAgendawachter();
    if (!eigenagendawachter())
        startEigenagendawachter();
    if (!sjabloonwachter())
        startSjabloonwachter();
    if (!materiaalwachter() || !materiaalmappenwachter()) {
        if (m_materiaalwachter)
            m_materiaalwachter->annuleer();
        if (m_materiaalmappenwachter)
            m_materiaalmappenwachter->annuleer();
        startMateriaalwachters();
    }
    if (!doelenwachter())
        startDoelenwachter();
    if (ouderportaalwachters.isEmpty())
        startOuderportaalwachters();
}

void Administratie::herstartWachters() {
    if (!geladen())
        return;
    startWachters(true);
    if (roosterGevallen) {
        startLessenwachter();
        startRoosterwachters();
    }
}

// History, archive and other years ----------------------------------------------------------------

QList<Schooljaar> Administratie::huidigEnVolgendSchooljaar() const {
    const Schooljaar lopend = lopendSchooljaar(m_klok.nu());
    return {lopend, Schooljaar{lopend.startJaar + 1}};
}

void Administratie::noteerInschrijvingInAnderJaar(const Inschrijving& inschrijving) {
    if (inschrijving.schooljaar == m_schooljaar ||
        !huidigEnVolgendSchooljaar().contains(inschrijving.schooljaar))
        return;
    if (!m_ingeschrevenInEenAnderJaar.contains(inschrijving.leerlingId))
        wijzigIngeschrevenInEenAnderJaar([&](QSet<QString>& ids) { ids.insert(inschrijving.leerlingId); });
}

void Administratie::vergeetInschrijvingInAnderJaar(const Inschrijving& inschrijving) {
    if (inschrijving.schooljaar == m_schooljaar ||
        !m_ingeschrevenInEenAnderJaar.contains(inschrijving.leerlingId))
        return;
    const QList<Schooljaar> jaren = huidigEnVolgendSchooljaar();
    for (const Inschrijving& ander : std::as_const(m_inschrijvingen))
        if (ander.leerlingId == inschrijving.leerlingId && ander.id != inschrijving.id &&
            ander.schooljaar != m_schooljaar && jaren.contains(ander.schooljaar))
            return;
    wijzigIngeschrevenInEenAnderJaar([&](QSet<QString>& ids) { ids.remove(inschrijving.leerlingId); });
}

bool Administratie::geschiedenisIsGeladen(const QString& leerlingId) const {
    return m_geschiedenisGeladen.contains(leerlingId);
}

QCoro::Task<> Administratie::laadGeschiedenis(QString leerlingId) {
    if (m_geschiedenisGeladen.contains(leerlingId))
        co_return;
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    Geschiedenis geschiedenis;
    try {
        QCoro::Task<Geschiedenis> taak = bewaarplaats->haalGeschiedenis(leerlingId);
        geschiedenis = co_await taak;
    } catch (...) {
        if (zelf)
            zelf->zetLaadfout(
                laadfouttekst(std::current_exception(),
                              u"De vorige schooljaren van deze leerling konden niet geladen worden"_s));
        co_return;
    }
    if (!zelf)
        co_return;
    // Each record is looked up in the array as it is now: what is there already keeps its version.
    for (const Inschrijving& i : std::as_const(geschiedenis.inschrijvingen))
        if (std::none_of(m_inschrijvingen.cbegin(), m_inschrijvingen.cend(),
                         [&](const auto& o) { return o.id == i.id; }))
            wijzigInschrijvingen([&](QList<Inschrijving>& lijst) { lijst.append(i); });
    for (const Les& l : std::as_const(geschiedenis.lessen))
        if (std::none_of(m_lessen.cbegin(), m_lessen.cend(), [&](const auto& o) { return o.id == l.id; }))
            wijzigLessen([&](QList<Les>& lijst) { lijst.append(l); });
    for (const RepertoireItem& r : std::as_const(geschiedenis.repertoire))
        if (std::none_of(m_repertoire.cbegin(), m_repertoire.cend(),
                         [&](const auto& o) { return o.id == r.id; }))
            wijzigRepertoire([&](QList<RepertoireItem>& lijst) { lijst.append(r); });
    wijzigGeschiedenisGeladen([&](QSet<QString>& ids) { ids.insert(leerlingId); });
}

QCoro::Task<> Administratie::laadArchief() {
    if (m_archiefGeladen)
        co_return;
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    QList<Leerling> gearchiveerd;
    try {
        QCoro::Task<QList<Leerling>> taak = bewaarplaats->haalLeerlingenOpStatus();
        gearchiveerd = co_await taak;
    } catch (...) {
        co_return; // read again at the next request
    }
    if (!zelf)
        co_return;
    for (const Leerling& l : std::as_const(gearchiveerd))
        if (std::none_of(m_leerlingen.cbegin(), m_leerlingen.cend(),
                         [&](const auto& o) { return o.id == l.id; }))
            wijzigLeerlingen([&](QList<Leerling>& lijst) { lijst.append(l); });
    zetArchiefGeladen(true);
}

QCoro::Task<> Administratie::werkArchiefBij() {
    QPointer<Administratie> zelf(this);
    const bool wasGeladen = m_archiefGeladen;
    zetArchiefGeladen(false);
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    try {
        QCoro::Task<qint64> taak = bewaarplaats->telLeerlingen();
        const qint64 aantal = co_await taak;
        if (!zelf)
            co_return;
        if (aantal != m_aantalGearchiveerd)
            zetAantalGearchiveerd(aantal);
        schrijfArchieftelling(aantal);
    } catch (...) {
        // The old count stays.
    }
    if (!zelf || !wasGeladen)
        co_return;
    QCoro::Task<> archief = laadArchief();
    co_await archief;
}

qint64 Administratie::pasSjablonenToe(qint64 totaal, const QList<Jaarplansjabloon>& sjablonen,
                                      Jaarplan& plan) {
    for (const Jaarplansjabloon& sjabloon : sjablonen)
        totaal += ::neemSjabloonOver(plan, sjabloon);
    return totaal;
}

QString Administratie::laadfouttekst(std::exception_ptr fout, const QString& wat) {
    try {
        std::rethrow_exception(fout);
    } catch (const LeesbareFout& leesbaar) {
        return leesbaar.melding();
    } catch (const std::exception& e) {
        // The detail of an error without a Dutch message of its own follows a sentence that says what failed.
        const QString detail = QString::fromUtf8(e.what()).trimmed();
        return detail.isEmpty() ? wat + u'.' : wat + u": "_s + detail;
    } catch (...) {
        return wat + u'.';
    }
}

// Loading ----------------------------------------------------------------------------------------

QCoro::Task<Administratie::Momentopname> Administratie::laadMomentopname(std::shared_ptr<Bewaarplaats> b) {
    // All eight reads start at once; they are taken back in this order.
    auto academies = b->haalAcademies();
    auto leerlingen = b->haalLeerlingen();
    auto inschrijvingen = b->haalInschrijvingen();
    auto lesuren = b->haalLesuren();
    auto lessen = b->haalLessen();
    auto activiteiten = b->haalActiviteiten();
    auto repertoire = b->haalRepertoire();
    auto instellingen = b->haalBibliotheekinstellingen();
    Momentopname opname;
    std::exception_ptr fout;
    try {
        opname.academies = co_await std::move(academies);
        opname.leerlingen = co_await std::move(leerlingen);
        opname.inschrijvingen = co_await std::move(inschrijvingen);
        opname.lesuren = co_await std::move(lesuren);
        opname.lessen = co_await std::move(lessen);
        opname.activiteiten = co_await std::move(activiteiten);
        opname.repertoire = co_await std::move(repertoire);
    } catch (...) {
        fout = std::current_exception();
    }
    // The settings read is awaited also after a failure, so that nothing is left running.
    try {
        std::optional<Bibliotheekinstellingen> gelezen = co_await std::move(instellingen);
        opname.bibliotheeklijsten = gelezen.value_or(Bibliotheekinstellingen());
    } catch (...) {
        opname.bibliotheeklijstenGelezen = false;
    }
    if (fout)
        std::rethrow_exception(fout);
    co_return opname;
}

void Administratie::neemMomentopnameOver(const Momentopname& opname) {
    if (academies() != opname.academies)
        zetAcademies(opname.academies);
    if (leerlingen() != opname.leerlingen)
        zetLeerlingen(opname.leerlingen);
    if (inschrijvingen() != opname.inschrijvingen)
        zetInschrijvingen(opname.inschrijvingen);
    if (lesuren() != opname.lesuren)
        zetLesuren(opname.lesuren);
    if (lessen() != opname.lessen)
        zetLessen(opname.lessen);
    if (activiteiten() != opname.activiteiten)
        zetActiviteiten(opname.activiteiten);
    if (repertoire() != opname.repertoire)
        zetRepertoire(opname.repertoire);
    // Standard lists that stand in for unreadable settings never replace what is known.
    if (opname.bibliotheeklijstenGelezen) {
        m_bibliotheeklijstenBekend = true;
        if (bibliotheeklijsten() != opname.bibliotheeklijsten)
            zetBibliotheeklijsten(opname.bibliotheeklijsten);
    }
}

static QString archiefsleutel(const std::optional<Leerkracht>& gebruiker) {
    return u"archief."_s + (gebruiker ? gebruiker->id : QString());
}

std::optional<qint64> Administratie::leesArchieftelling() const {
    return m_voorkeuren.geheel(archiefsleutel(m_gebruiker));
}

void Administratie::schrijfArchieftelling(std::optional<qint64> aantal) {
    if (aantal)
        m_voorkeuren.zet(archiefsleutel(m_gebruiker), QCborValue(*aantal));
    else
        m_voorkeuren.verwijder(archiefsleutel(m_gebruiker));
}

QCoro::Task<QSet<QString>>
Administratie::leerlingenInAndereJaren(std::shared_ptr<Bewaarplaats> bewaarplaats) {
    QPointer<Administratie> zelf(this);
    QList<Schooljaar> jaren;
    for (const Schooljaar& jaar : huidigEnVolgendSchooljaar())
        if (jaar != m_schooljaar)
            jaren.append(jaar);
    QSet<QString> ids;
    for (const Schooljaar& jaar : std::as_const(jaren)) {
        try {
            const std::shared_ptr<Bewaarplaats> vanJaar = bewaarplaats->voorSchooljaar(jaar);
            QCoro::Task<QList<Inschrijving>> taak = vanJaar->haalInschrijvingen();
            const QList<Inschrijving> gevonden = co_await taak;
            for (const Inschrijving& inschrijving : gevonden)
                if (inschrijving.schooljaar == jaar)
                    ids.insert(inschrijving.leerlingId);
        } catch (...) {
            // A year that cannot be read counts as having no enrolments.
        }
        if (!zelf)
            co_return ids;
    }
    co_return ids;
}

QCoro::Task<> Administratie::laad() {
    QPointer<Administratie> zelf(this);
    startWachters(true);

    if (!geladen()) {
        if (const std::shared_ptr<Bewaarplaats> cache = m_bewaarplaats->uitCache()) {
            std::optional<Momentopname> opname;
            try {
                QCoro::Task<Momentopname> lezen = laadMomentopname(cache);
                opname = co_await lezen;
            } catch (...) {
            }
            if (!zelf)
                co_return;
            if (opname && !opname->academies.isEmpty()) {
                neemMomentopnameOver(*opname);
                if (const auto onthouden = leesArchieftelling();
                    onthouden && *onthouden != aantalGearchiveerd())
                    zetAantalGearchiveerd(*onthouden);
                QCoro::Task<QSet<QString>> andere = leerlingenInAndereJaren(cache);
                QSet<QString> anderJaar = co_await andere;
                if (!zelf)
                    co_return;
                zetIngeschrevenInEenAnderJaar(std::move(anderJaar));
                zetGeladen(true);
            }
        }
    }

    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    std::optional<Momentopname> opname;
    QString fout;
    try {
        QCoro::Task<Momentopname> lezen = laadMomentopname(bewaarplaats);
        opname = co_await lezen;
    } catch (...) {
        fout = laadfouttekst(std::current_exception(), u"Je gegevens konden niet geladen worden"_s);
    }
    if (!zelf)
        co_return;
    if (!opname) {
        zetLaadfout(fout);
        zetGeladen(true);
        meldGebruik();
        co_return;
    }

    neemMomentopnameOver(*opname);
    try {
        QCoro::Task<qint64> tellen = bewaarplaats->telLeerlingen();
        const qint64 gearchiveerd = co_await tellen;
        if (!zelf)
            co_return;
        if (gearchiveerd != aantalGearchiveerd())
            zetAantalGearchiveerd(gearchiveerd);
        schrijfArchieftelling(gearchiveerd);
    } catch (...) {
    }
    if (!zelf)
        co_return;
    zetArchiefGeladen(false);
    QCoro::Task<QSet<QString>> andere = leerlingenInAndereJaren(bewaarplaats);
    QSet<QString> anderJaar = co_await andere;
    if (!zelf)
        co_return;
    if (anderJaar != ingeschrevenInEenAnderJaar())
        zetIngeschrevenInEenAnderJaar(std::move(anderJaar));
    startLessenwachter();
    startRoosterwachters();

    const QList<Inschrijving> voorNamen = inschrijvingen();
    for (const Inschrijving& inschrijving : voorNamen) {
        if (inschrijving.schooljaar != schooljaar())
            continue;
        const std::optional<Leerling> leerling = leerlingMetId(inschrijving.leerlingId);
        if (leerling && inschrijving.leerlingnaam != leerling->volledigeNaam())
            bewaarInschrijving(inschrijving);
    }
    zetLaadfout(std::nullopt);
    zetGeladen(true);
    meldGebruik();
}

Gebruik Administratie::gebruikscijfers() const {
    return Gebruik::bereken(m_klok.nu(), m_werken, m_leerlingen.size(), m_academies.size(), m_lesuren.size());
}

static QDateTime inBrussel(const QDateTime& moment) {
    return moment.toTimeZone(QTimeZone("Europe/Brussels"));
}

void Administratie::meldGebruik() {
    const QDateTime nu = m_klok.nu();
    Toestel toestel = Toestel::ditToestel(m_voorkeuren, nu);
    Gebruik cijfers = gebruikscijfers();
    const QDateTime vandaag = inBrussel(nu).date().startOfDay(QTimeZone("Europe/Brussels"));
    bool toestelSturen = true;
    bool cijfersSturen = true;
    // Later on the same day only what changed goes out again.
    if (gemeldGebruik && gemeldGebruik->dag == vandaag) {
        toestelSturen =
            toestel.naam != gemeldGebruik->toestel.naam || toestel.versie != gemeldGebruik->toestel.versie;
        cijfersSturen = cijfers.verschiltVan(gemeldGebruik->cijfers);
        if (!toestelSturen && !cijfersSturen)
            return;
    }
    gemeldGebruik = GemeldGebruik{vandaag, toestel, cijfers};
    meldGebruikAan(m_bewaarplaats, toestelSturen ? std::optional<Toestel>(toestel) : std::nullopt,
                   cijfersSturen ? std::optional<Gebruik>(cijfers) : std::nullopt);
}

QCoro::Task<> Administratie::meldGebruikAan(std::shared_ptr<Bewaarplaats> bewaarplaats,
                                            std::optional<Toestel> toestel, std::optional<Gebruik> cijfers) {
    // Nothing waits for these reports and every failure is ignored.
    if (toestel) {
        try {
            QCoro::Task<> taak = bewaarplaats->bewaarToestel(*toestel);
            co_await taak;
        } catch (...) {
        }
    }
    if (cijfers) {
        try {
            QCoro::Task<> taak = bewaarplaats->bewaarGebruik(*cijfers);
            co_await taak;
        } catch (...) {
        }
    }
}

void Administratie::telOpening(const Werk::Bestand& bestand, bool geleend) {
    if (geleend)
        return;
    const QDate dag = inBrussel(m_klok.nu()).date();
    const QString maand = QString::asprintf("%04d-%02d", dag.year(), dag.month());
    telVerkeerAan(m_bewaarplaats, bestand.bytes.value_or(0), maand);
}

QCoro::Task<> Administratie::telVerkeerAan(std::shared_ptr<Bewaarplaats> bewaarplaats, qint64 bytes,
                                           QString maand) {
    try {
        QCoro::Task<> taak = bewaarplaats->telVerkeer(bytes, maand);
        co_await taak;
    } catch (...) {
    }
}

// School years -----------------------------------------------------------------------------------

QCoro::Task<> Administratie::kiesSchooljaar(Schooljaar jaar) {
    if (jaar == schooljaar())
        co_return;
    zetBewaarplaats(m_bewaarplaats->voorSchooljaar(jaar));
    zetSchooljaar(jaar);
    zetGeschiedenisGeladen({});
    zetLesmomentvragen({});
    co_await laad();
}

QCoro::Task<QList<std::pair<Schooljaar, qint64>>>
Administratie::inschrijvingenPerSchooljaar(QDateTime datum) {
    QPointer<Administratie> zelf(this);
    const Schooljaar lopend = lopendSchooljaar(datum);
    QMap<Schooljaar, qint64> tellingen;
    const QDateTime nu = m_klok.nu();
    if (geteldeSchooljaren && geteldeSchooljaren->lopend == lopend &&
        geteldeSchooljaren->op > nu.addSecs(-600)) {
        tellingen = geteldeSchooljaren->tellingen;
    } else {
        const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
        try {
            tellingen = co_await bewaarplaats->telInschrijvingen(Schooljaar{lopend.startJaar - 20},
                                                                 Schooljaar{lopend.startJaar + 1});
            if (!zelf)
                co_return {};
            geteldeSchooljaren = Telling{nu, lopend, tellingen};
        } catch (...) {
            tellingen.clear();
        }
        if (!zelf)
            co_return {};
    }
    QMap<Schooljaar, qint64> inGeheugen;
    for (const Inschrijving& inschrijving : inschrijvingen())
        ++inGeheugen[inschrijving.schooljaar];
    for (auto it = inGeheugen.cbegin(); it != inGeheugen.cend(); ++it)
        tellingen[it.key()] = std::max(tellingen.value(it.key(), 0), it.value());
    for (const Schooljaar& jaar : {lopend, Schooljaar{lopend.startJaar + 1}, schooljaar()})
        if (!tellingen.contains(jaar))
            tellingen.insert(jaar, 0);
    QList<std::pair<Schooljaar, qint64>> paren;
    for (auto it = tellingen.cbegin(); it != tellingen.cend(); ++it)
        if (it.value() >= 1 || !(it.key() < lopend) || it.key() == schooljaar())
            paren.append({it.key(), it.value()});
    sorteerTellingenPerSchooljaar(paren);
    co_return paren;
}

bool Administratie::toontAnderSchooljaar() const {
    return schooljaar() != lopendSchooljaar(m_klok.nu());
}

bool Administratie::kanSchooljaarWissen(const Schooljaar& jaar, const QDateTime& datum) const {
    return jaar < lopendSchooljaar(datum);
}

QCoro::Task<> Administratie::wisSchooljaar(Schooljaar jaar) {
    QPointer<Administratie> zelf(this);
    if (!(jaar < lopendSchooljaar(m_klok.nu())))
        co_return;
    geteldeSchooljaren.reset();
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    QString fout;
    try {
        co_await bewaarplaats->wisSchooljaar(jaar);
    } catch (...) {
        fout = beschrijving(std::current_exception());
    }
    if (!zelf)
        co_return;
    if (!fout.isNull()) {
        zetLaadfout(u"Het schooljaar kon niet gewist worden: "_s + fout);
        co_return;
    }
    const auto vanJaar = [&jaar](const auto& record) { return record.schooljaar == jaar; };
    wijzigInschrijvingen([&](auto& lijst) { lijst.removeIf(vanJaar); });
    wijzigLesuren([&](auto& lijst) { lijst.removeIf(vanJaar); });
    wijzigLessen([&](auto& lijst) { lijst.removeIf(vanJaar); });
    wijzigRepertoire([&](auto& lijst) { lijst.removeIf(vanJaar); });
    if (jaar == schooljaar())
        co_await kiesSchooljaar(lopendSchooljaar(m_klok.nu()));
}

// An enrolment on a date -------------------------------------------------------------------------

std::optional<Lesuur> Administratie::lesuurVanInschrijvingOpDatum(const Inschrijving& inschrijving,
                                                                  const QDateTime& datum,
                                                                  const Kalender& kalender) const {
    const QDate dag = kalender.dag(datum);
    for (const Lesuur& lesuur : lesuren())
        if (lesuur.eenmaligOp && kalender.dag(*lesuur.eenmaligOp) == dag &&
            lesuur.deelnemers.contains(inschrijving.id))
            return lesuur;
    const Weekdag weekdag = Weekdagen::vanDatum(datum, kalender);
    for (const Lesuur& lesuur : lesurenVanInschrijving(inschrijving))
        if (lesuur.weekdag == weekdag)
            return lesuur;
    return std::nullopt;
}

QString Administratie::lesdagtitel(const Inschrijving& inschrijving, const QDateTime& datum) const {
    return lesdagtitel(inschrijving, datum, Kalender::vanHetSysteem());
}

QString Administratie::lesdagtitel(const Inschrijving& inschrijving, const QDateTime& datum,
                                   const Kalender& kalender) const {
    const QString datumtekst =
        Weergave::metHoofdletter(kalender.locale().toString(kalender.dag(datum), u"dddd d MMMM"_s));
    const std::optional<Lesuur> lesuur = lesuurVanInschrijvingOpDatum(inschrijving, datum, kalender);
    if (!lesuur)
        return datumtekst;
    return Weergave::inEenRegel({datumtekst, lesuur->tijdvak()});
}

QString Administratie::instrumentEnLeerjaar(const Inschrijving& inschrijving) {
    QStringList delen;
    if (!inschrijving.instrument.isEmpty())
        delen.append(inschrijving.instrument);
    if (const std::optional<QString> leerjaar = inschrijving.leerjaartekst();
        leerjaar && !leerjaar->isEmpty())
        delen.append(*leerjaar);
    return Weergave::inEenRegel(delen);
}

QList<Activiteit> Administratie::komendeActiviteiten(const QDateTime& datum) const {
    const Kalender kalender = belgischeKalender();
    const QDateTime vanaf = kalender.beginVanDag(datum);
    QList<Activiteit> komend;
    for (const Activiteit& activiteit : activiteiten()) {
        if (activiteit.datumVolgt)
            continue;
        const QDateTime laatste =
            activiteit.einde && *activiteit.einde > activiteit.datum ? *activiteit.einde : activiteit.datum;
        if (!(kalender.beginVanDag(laatste) < vanaf))
            komend.append(activiteit);
    }
    std::stable_sort(komend.begin(), komend.end(),
                     [](const Activiteit& a, const Activiteit& b) { return a.datum < b.datum; });
    return komend;
}

// Lookups ----------------------------------------------------------------------------------------

std::optional<Academie> Administratie::academieMetId(const std::optional<QString>& id) const {
    if (!id)
        return std::nullopt;
    for (const Academie& academie : academies())
        if (academie.id == *id)
            return academie;
    return std::nullopt;
}

std::optional<Leerling> Administratie::leerlingMetId(const QString& id) const {
    for (const Leerling& leerling : leerlingen())
        if (leerling.id == id)
            return leerling;
    return std::nullopt;
}

std::optional<Inschrijving> Administratie::inschrijvingMetId(const QString& id) const {
    for (const Inschrijving& inschrijving : inschrijvingen())
        if (inschrijving.id == id)
            return inschrijving;
    return std::nullopt;
}

std::optional<Lesuur> Administratie::lesuurMetId(const std::optional<QString>& id) const {
    if (!id)
        return std::nullopt;
    for (const Lesuur& lesuur : lesuren())
        if (lesuur.id == *id)
            return lesuur;
    if (const auto& rooster = nevenrooster())
        for (const Lesuur& lesuur : rooster->lesuren)
            if (lesuur.id == *id)
                return lesuur;
    return std::nullopt;
}

void Administratie::sorteerInstrumenten(QList<Academie::Instrument>& instrumenten) {
    std::stable_sort(instrumenten.begin(), instrumenten.end(),
                     [](const Academie::Instrument& a, const Academie::Instrument& b) {
                         return Naamvolgorde::vergelijk(a.naam, b.naam) < 0;
                     });
}

void Administratie::sorteerGraden(QList<Academie::GraadDefinitie>& graden) {
    std::stable_sort(graden.begin(), graden.end(),
                     [](const Academie::GraadDefinitie& a, const Academie::GraadDefinitie& b) {
                         return a.graad < b.graad;
                     });
}

void Administratie::sorteerTellingenPerSchooljaar(QList<std::pair<Schooljaar, qint64>>& tellingen) {
    std::stable_sort(tellingen.begin(), tellingen.end(),
                     [](const auto& a, const auto& b) { return b.first < a.first; });
}

void Administratie::sorteerInschrijvingenOpSchooljaar(QList<Inschrijving>& inschrijvingen) {
    std::stable_sort(
        inschrijvingen.begin(), inschrijvingen.end(),
        [](const Inschrijving& a, const Inschrijving& b) { return b.schooljaar < a.schooljaar; });
}

void Administratie::sorteerLesuren(QList<Lesuur>& lesuren) {
    std::stable_sort(lesuren.begin(), lesuren.end(), [](const Lesuur& a, const Lesuur& b) {
        return std::pair(Weekdagen::nummer(a.weekdag), a.beginMinuut) <
               std::pair(Weekdagen::nummer(b.weekdag), b.beginMinuut);
    });
}

// Academies --------------------------------------------------------------------------------------

QCoro::Task<std::optional<Academie>> Administratie::maakAcademie(QString naam) {
    QPointer<Administratie> zelf(this);
    Academie academie;
    try {
        academie = Seed::nieuweAcademie(naam, nieuweUuid());
    } catch (...) {
        co_return std::nullopt;
    }
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    std::exception_ptr fout;
    try {
        co_await bewaarplaats->bewaarAcademie(academie);
    } catch (...) {
        fout = std::current_exception();
    }
    if (!zelf)
        co_return std::nullopt;
    if (fout) {
        bool leesbaar = false;
        try {
            std::rethrow_exception(fout);
        } catch (const LeesbareFout&) {
            leesbaar = true;
        } catch (...) {
        }
        const QString tekst = beschrijving(fout);
        zetLaadfout(leesbaar ? tekst : u"De academie kon niet aangemaakt worden: "_s + tekst);
        co_return std::nullopt;
    }
    wijzigAcademies([&](QList<Academie>& lijst) { lijst.append(academie); });
    co_return academie;
}

void Administratie::bewaarAcademie(const Academie& academie) {
    wijzigAcademies([&](QList<Academie>& lijst) {
        const auto plek =
            std::find_if(lijst.begin(), lijst.end(), [&](const Academie& a) { return a.id == academie.id; });
        if (plek != lijst.end())
            *plek = academie;
        else
            lijst.append(academie);
    });
    opAchtergrond([academie](Bewaarplaats& b) { return b.bewaarAcademie(academie); },
                  u"Academie "_s + Weergave::aangehaald(academie.naam));
}

void Administratie::hernoemAcademie(const QString& id, const QString& naam) {
    const QString nieuw = Bijsnijden::witruimteEnRegeleinden(naam);
    if (nieuw.isEmpty())
        return;
    std::optional<Academie> academie = academieMetId(id);
    if (!academie || academie->naam == nieuw)
        return;
    academie->naam = nieuw;
    bewaarAcademie(*academie);
}

QString Administratie::watHangtAanAcademie(const QString& id) const {
    const auto p = std::count_if(leerlingen().cbegin(), leerlingen().cend(),
                                 [&](const Leerling& l) { return l.academieId == id; });
    const auto u = std::count_if(lesuren().cbegin(), lesuren().cend(),
                                 [&](const Lesuur& l) { return l.academieId == id; });
    QStringList delen;
    if (p >= 1)
        delen.append(p == 1 ? u"1 leerling"_s : QString::number(p) + u" leerlingen"_s);
    if (u >= 1)
        delen.append(u == 1 ? u"1 lesmoment"_s : QString::number(u) + u" lesmomenten"_s);
    if (delen.isEmpty())
        return u"Er hangt niets aan."_s;
    return u"Daarmee verdwijnen ook "_s + delen.join(u", "_s) +
           u" \u2014 met hun lessen en hun geschiedenis."_s;
}

QCoro::Task<> Administratie::verwijderAcademie(QString id) {
    QPointer<Administratie> zelf(this);
    if (!academieMetId(id))
        co_return;
    geteldeSchooljaren.reset();
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    co_await bewaarplaats->verwijderAcademie(id); // a failure reaches the caller, memory untouched
    if (!zelf)
        co_return;

    QSet<QString> leerlingIds;
    for (const Leerling& leerling : leerlingen())
        if (leerling.academieId == id)
            leerlingIds.insert(leerling.id);
    QSet<QString> inschrijvingIds;
    for (const Inschrijving& inschrijving : inschrijvingen())
        if (leerlingIds.contains(inschrijving.leerlingId))
            inschrijvingIds.insert(inschrijving.id);
    // The group lessons of the academy's hours go too: nothing else would ever remove them.
    QSet<QString> groepsIds;
    for (const Lesuur& lesuur : lesuren())
        if (lesuur.academieId == id)
            groepsIds.insert(Les::groepsinschrijvingId(lesuur.id));

    wijzigLessen([&](QList<Les>& lijst) {
        lijst.removeIf([&](const Les& les) {
            return inschrijvingIds.contains(les.inschrijvingId) || groepsIds.contains(les.inschrijvingId);
        });
    });
    wijzigRepertoire([&](QList<RepertoireItem>& lijst) {
        lijst.removeIf(
            [&](const RepertoireItem& item) { return inschrijvingIds.contains(item.inschrijvingId); });
    });
    wijzigInschrijvingen([&](QList<Inschrijving>& lijst) {
        lijst.removeIf([&](const Inschrijving& i) { return bevatId(inschrijvingIds, i); });
    });
    wijzigLeerlingen([&](QList<Leerling>& lijst) {
        lijst.removeIf([&](const Leerling& l) { return bevatId(leerlingIds, l); });
    });
    wijzigLesuren(
        [&](QList<Lesuur>& lijst) { lijst.removeIf([&](const Lesuur& l) { return l.academieId == id; }); });
    wijzigAcademies(
        [&](QList<Academie>& lijst) { lijst.removeIf([&](const Academie& a) { return a.id == id; }); });
    if (gekozenAcademie() == id)
        zetGekozenAcademie(academies().isEmpty() ? std::nullopt
                                                 : std::optional<QString>(academies().first().id));

    qint64 gearchiveerd = 0;
    try {
        gearchiveerd = co_await bewaarplaats->telLeerlingen();
    } catch (...) {
        gearchiveerd = 0;
    }
    if (zelf && gearchiveerd != zelf->aantalGearchiveerd())
        zelf->zetAantalGearchiveerd(gearchiveerd);
}

// Subjects and grades ----------------------------------------------------------------------------

QList<Academie::Instrument> Administratie::instrumentenVanAcademie(const std::optional<QString>& id) const {
    const std::optional<Academie> academie = academieMetId(id);
    if (!academie)
        return {};
    QList<Academie::Instrument> instrumenten = academie->instrumenten;
    sorteerInstrumenten(instrumenten);
    return instrumenten;
}

QStringList Administratie::groepsvakkenVanAcademie(const std::optional<QString>& id) const {
    QStringList namen;
    for (const Academie::Instrument& instrument : instrumentenVanAcademie(id))
        if (instrument.vakgroep == Academie::Instrument::groepsvakken)
            namen.append(instrument.naam);
    return namen;
}

qint64 Administratie::aantalLeerlingenMetVak(const QString& naam, const QString& academieId) const {
    QSet<QString> leerlingIds;
    for (const Leerling& leerling : leerlingen())
        if (leerling.academieId == academieId)
            leerlingIds.insert(leerling.id);
    return std::count_if(inschrijvingen().cbegin(), inschrijvingen().cend(), [&](const Inschrijving& i) {
        return leerlingIds.contains(i.leerlingId) && i.instrument == naam && i.schooljaar == schooljaar();
    });
}

void Administratie::bewaarVak(const QString& naam, const QString& vakgroep, const QString& academieId,
                              const std::optional<QString>& oudeNaam) {
    std::optional<Academie> academie = academieMetId(academieId);
    if (!academie)
        return;
    QList<Academie::Instrument> instrumenten = academie->instrumenten;
    const auto metNaam = [&](const QString& gezocht) {
        return std::find_if(instrumenten.begin(), instrumenten.end(),
                            [&](const Academie::Instrument& i) { return i.naam == gezocht; });
    };
    auto plek = oudeNaam ? metNaam(*oudeNaam) : instrumenten.end();
    if (plek == instrumenten.end())
        plek = metNaam(naam);
    if (plek != instrumenten.end())
        *plek = Academie::Instrument{naam, vakgroep};
    else
        instrumenten.append(Academie::Instrument{naam, vakgroep});
    academie->instrumenten = instrumenten;
    bewaarAcademie(*academie);

    if (oudeNaam && *oudeNaam != naam)
        hernoemVakInGegevens(*oudeNaam, naam, academieId);
    if (vakgroep != Academie::Instrument::groepsvakken) {
        const QList<Lesuur> uren = lesuren();
        for (Lesuur lesuur : uren) {
            if (lesuur.academieId == academieId && lesuur.vak == naam) {
                lesuur.vak.reset();
                bewaarLesuur(lesuur);
            }
        }
    }
}

void Administratie::hernoemVakInGegevens(const QString& oudeNaam, const QString& nieuweNaam,
                                         const QString& academieId) {
    QSet<QString> leerlingIds;
    for (const Leerling& leerling : leerlingen())
        if (leerling.academieId == academieId)
            leerlingIds.insert(leerling.id);
    const QList<Inschrijving> alle = inschrijvingen();
    for (Inschrijving inschrijving : alle) {
        if (leerlingIds.contains(inschrijving.leerlingId) && inschrijving.instrument == oudeNaam) {
            inschrijving.instrument = nieuweNaam;
            bewaarInschrijving(inschrijving);
        }
    }
    const QList<Lesuur> uren = lesuren();
    for (Lesuur lesuur : uren) {
        if (lesuur.academieId == academieId && lesuur.vak == oudeNaam) {
            lesuur.vak = nieuweNaam;
            bewaarLesuur(lesuur);
        }
    }
}

void Administratie::voegVakkenToe(const QList<Academie::Instrument>& vakken, const QString& academieId) {
    const QList<Academie> alle = academies();
    for (Academie academie : alle) {
        if (academie.id != academieId)
            continue;
        QSet<QString> sleutels;
        for (const Academie::Instrument& instrument : std::as_const(academie.instrumenten))
            sleutels.insert(zoekvorm(instrument.naam));
        QList<Academie::Instrument> gehouden;
        for (const Academie::Instrument& vak : vakken) {
            const QString sleutel = zoekvorm(vak.naam);
            if (sleutels.contains(sleutel))
                continue;
            sleutels.insert(sleutel);
            gehouden.append(vak);
        }
        if (gehouden.isEmpty())
            continue;
        academie.instrumenten += gehouden;
        bewaarAcademie(academie);
    }
}

void Administratie::verwijderVak(const QString& naam, const QString& academieId) {
    std::optional<Academie> academie = academieMetId(academieId);
    if (!academie)
        return;
    academie->instrumenten.removeIf([&](const Academie::Instrument& i) { return i.naam == naam; });
    bewaarAcademie(*academie);
}

void Administratie::voegSpecialisatiegraadToe(const QString& academieId) {
    std::optional<Academie> academie = academieMetId(academieId);
    if (!academie || academie->definitieVanGraad(5))
        return;
    Academie::GraadDefinitie graad;
    graad.graad = 5;
    graad.naam = u"Specialisatiegraad"_s;
    for (const Academie::Doelgroep& doelgroep : std::as_const(academie->doelgroepen))
        graad.leerjaren.insert(doelgroep.code, {Leerjaar{5, 1}, Leerjaar{5, 2}});
    academie->graden.append(graad);
    sorteerGraden(academie->graden);
    bewaarAcademie(*academie);
}

// Directions and curriculum goals ----------------------------------------------------------------

std::optional<QString> Administratie::richtingsnaam(const std::optional<QString>& code,
                                                    const std::optional<QString>& academieId) const {
    if (!code)
        return std::nullopt;
    QList<Academie> gezocht;
    if (const std::optional<Academie> academie = academieMetId(academieId))
        gezocht.append(*academie);
    else
        gezocht = academies();
    for (const Academie& academie : std::as_const(gezocht))
        for (const Academie::GraadDefinitie& graad : academie.graden)
            for (const Academie::Richting& richting : graad.richtingen)
                if (richting.code == *code)
                    return richting.naam;
    return std::nullopt;
}

QList<Onderwijsdoel> Administratie::onderwijsdoelen(const std::optional<Leerjaar>& leerjaar,
                                                    const std::optional<QString>& richting) const {
    if (!leerjaar || !m_doelenbron)
        return {};
    return m_doelenbron->doelenVoorGraad(leerjaar->graad, richting);
}

std::optional<QString> Administratie::richtingsnaamVanInschrijving(const Inschrijving& inschrijving) const {
    if (!inschrijving.richting || inschrijving.richting->isEmpty())
        return std::nullopt;
    const std::optional<Leerling> leerling = leerlingMetId(inschrijving.leerlingId);
    const std::optional<QString> academieId =
        leerling ? std::optional<QString>(leerling->academieId) : std::nullopt;
    return richtingsnaam(inschrijving.richting, academieId).value_or(*inschrijving.richting);
}

QList<Onderwijsdoel> Administratie::onderwijsdoelenVoorInschrijving(const Inschrijving& inschrijving) const {
    const std::optional<QString> richting = richtingsnaamVanInschrijving(inschrijving);
    if (!inschrijving.leerjaar || !m_doelenbron)
        return {};
    return m_doelenbron->doelenVoorGraad(inschrijving.leerjaar->graad, richting);
}

bool Administratie::richtingOntbreekt(const Inschrijving& inschrijving) const {
    if (!inschrijving.leerjaar || !m_doelenbron)
        return false;
    if (m_doelenbron->richtingenVanGraad(inschrijving.leerjaar->graad).isEmpty())
        return false;
    const std::optional<QString> naam = richtingsnaamVanInschrijving(inschrijving);
    if (!naam)
        return true;
    const QString vorm = gevouwen(*naam).toLower();
    return !(vorm.contains(u"vertolk"_s) || vorm.contains(u"creer"_s));
}

// Single records ---------------------------------------------------------------------------------

void Administratie::bewaarLeerling(const Leerling& leerling) {
    wijzigLeerlingen([&](QList<Leerling>& lijst) {
        const auto plek =
            std::find_if(lijst.begin(), lijst.end(), [&](const Leerling& l) { return l.id == leerling.id; });
        if (plek != lijst.end())
            *plek = leerling;
        else
            lijst.append(leerling);
    });
    const QString naam = leerling.volledigeNaam();
    const QList<Inschrijving> alle = inschrijvingen();
    for (const Inschrijving& inschrijving : alle)
        if (inschrijving.leerlingId == leerling.id && inschrijving.leerlingnaam != naam)
            bewaarInschrijving(inschrijving);
    opAchtergrond([leerling](Bewaarplaats& b) { return b.bewaarLeerling(leerling); },
                  u"Leerling "_s + Weergave::aangehaald(leerling.weergavenaam()));
}

std::optional<Inschrijving> Administratie::schrijfLeerlingIn(const QString& leerlingId,
                                                             const Schooljaar& jaar) {
    const std::optional<Leerling> leerling = leerlingMetId(leerlingId);
    if (!leerling || !academieMetId(leerling->academieId))
        return std::nullopt;
    for (const Inschrijving& inschrijving : inschrijvingen())
        if (inschrijving.leerlingId == leerlingId && inschrijving.schooljaar == jaar)
            return std::nullopt;
    Inschrijving inschrijving;
    inschrijving.id = nieuweUuid();
    inschrijving.leerlingId = leerlingId;
    inschrijving.schooljaar = jaar;
    inschrijving.instrument = leerling->instrument.value_or(QString());
    inschrijving = metLeerlingnaam(inschrijving);
    bewaarInschrijving(inschrijving);
    return inschrijving;
}

Inschrijving Administratie::metLeerlingnaam(Inschrijving inschrijving) const {
    if (const std::optional<Leerling> leerling = leerlingMetId(inschrijving.leerlingId)) {
        const QString naam = leerling->volledigeNaam();
        if (inschrijving.leerlingnaam != naam)
            inschrijving.leerlingnaam = naam;
    }
    return inschrijving;
}

void Administratie::bewaarInschrijving(const Inschrijving& gegeven) {
    Inschrijving inschrijving = metLeerlingnaam(gegeven);
    const std::optional<Inschrijving> vorige = inschrijvingMetId(inschrijving.id);
    // Hours of another academy than the pupil's go; hours that are not found stay.
    if (const std::optional<Leerling> leerling = leerlingMetId(inschrijving.leerlingId)) {
        inschrijving.lesuurIds.removeIf([&](const QString& id) {
            const std::optional<Lesuur> lesuur = lesuurMetId(id);
            return lesuur && lesuur->academieId != leerling->academieId;
        });
    }
    // A new subject keeps only the hours that fit it.
    if (vorige && vorige->instrument != inschrijving.instrument) {
        const bool groepsvak = isGroepsvak(inschrijving);
        inschrijving.lesuurIds.removeIf([&](const QString& id) {
            const std::optional<Lesuur> lesuur = lesuurMetId(id);
            if (!lesuur)
                return false;
            if (lesuur->vak)
                return *lesuur->vak != inschrijving.instrument;
            return groepsvak;
        });
    }
    wijzigInschrijvingen([&](QList<Inschrijving>& lijst) {
        const auto plek = std::find_if(lijst.begin(), lijst.end(),
                                       [&](const Inschrijving& i) { return i.id == inschrijving.id; });
        if (plek != lijst.end())
            *plek = inschrijving;
        else
            lijst.append(inschrijving);
    });
    noteerInschrijvingInAnderJaar(inschrijving);
    geteldeSchooljaren.reset();
    opAchtergrond([inschrijving](Bewaarplaats& b) { return b.bewaarInschrijving(inschrijving); },
                  u"Inschrijving "_s +
                      Weergave::aangehaald(inschrijving.leerlingnaam.value_or(inschrijving.id)));
    // An enrolment that joins a group hour gets the group's repertoire.
    for (const QString& lesuurId : std::as_const(inschrijving.lesuurIds))
        if (!vorige || !vorige->lesuurIds.contains(lesuurId))
            neemGroepsrepertoireOver(lesuurId, inschrijving.id);
}

void Administratie::bewaarLesuur(const Lesuur& gegeven) {
    Lesuur lesuur = gegeven;
    // Participants whose pupil belongs to another academy go; unknown ones stay.
    lesuur.deelnemers.removeIf([&](const QString& id) {
        const std::optional<Inschrijving> inschrijving = inschrijvingMetId(id);
        const std::optional<Leerling> leerling =
            inschrijving ? leerlingMetId(inschrijving->leerlingId) : std::nullopt;
        return leerling && leerling->academieId != lesuur.academieId;
    });
    const auto vervang = [&](QList<Lesuur>& lijst) {
        const auto plek =
            std::find_if(lijst.begin(), lijst.end(), [&](const Lesuur& l) { return l.id == lesuur.id; });
        if (plek != lijst.end())
            *plek = lesuur;
        else
            lijst.append(lesuur);
    };
    if (m_nevenrooster && lesuur.schooljaar == m_nevenrooster->schooljaar &&
        lesuur.schooljaar != schooljaar()) {
        Roosterjaar rooster = *m_nevenrooster;
        vervang(rooster.lesuren);
        zetNevenrooster(std::move(rooster));
    } else {
        wijzigLesuren(vervang);
    }
    opAchtergrond([lesuur](Bewaarplaats& b) { return b.bewaarLesuur(lesuur); },
                  u"Lesmoment "_s + Weergave::aangehaald(lesuur.omschrijving()));
}

void Administratie::bewaarLes(const Les& les) {
    const auto plek =
        std::find_if(lessen().cbegin(), lessen().cend(), [&](const Les& l) { return l.id == les.id; });
    const bool aanwezig = plek != lessen().cend();
    if (!les.isBewaarwaardig()) {
        if (!aanwezig)
            return;
        wijzigLessen(
            [&](QList<Les>& lijst) { lijst.removeIf([&](const Les& l) { return l.id == les.id; }); });
        opAchtergrond([id = les.id](Bewaarplaats& b) { return b.verwijderLes(id); },
                      u"Les "_s + Weergave::aangehaald(les.id));
        return;
    }
    wijzigLessen([&](QList<Les>& lijst) {
        const auto doel =
            std::find_if(lijst.begin(), lijst.end(), [&](const Les& l) { return l.id == les.id; });
        if (doel != lijst.end())
            *doel = les;
        else
            lijst.append(les);
    });
    opAchtergrond([les](Bewaarplaats& b) { return b.bewaarLes(les); },
                  u"Les "_s + Weergave::aangehaald(les.id));
}

QList<Lesuur> Administratie::lesurenVanInschrijving(const Inschrijving& inschrijving) const {
    QList<Lesuur> uren;
    for (const QString& id : inschrijving.lesuurIds)
        if (const std::optional<Lesuur> lesuur = lesuurMetId(id))
            uren.append(*lesuur);
    sorteerLesuren(uren);
    return uren;
}

QList<Inschrijving> Administratie::inschrijvingenVanLesuur(const QString& lesuurId) const {
    const std::optional<Lesuur> lesuur = lesuurMetId(lesuurId);
    const bool eenmalig = lesuur && lesuur->eenmaligOp;
    const QSet<QString> deelnemers =
        eenmalig ? QSet<QString>(lesuur->deelnemers.cbegin(), lesuur->deelnemers.cend()) : QSet<QString>();
    QList<Inschrijving> leden;
    for (const Inschrijving& inschrijving :
         inschrijvingenInSchooljaar(lesuur ? lesuur->schooljaar : schooljaar()))
        if (eenmalig ? deelnemers.contains(inschrijving.id) : inschrijving.lesuurIds.contains(lesuurId))
            leden.append(inschrijving);
    // By the pupils' family names; a pupil that is not known counts with an empty name.
    const auto familienaam = [this](const Inschrijving& i) {
        const std::optional<Leerling> leerling = leerlingMetId(i.leerlingId);
        return leerling ? leerling->familienaam : QString();
    };
    std::stable_sort(leden.begin(), leden.end(), [&](const Inschrijving& a, const Inschrijving& b) {
        return Naamvolgorde::vergelijk(familienaam(a), familienaam(b)) < 0;
    });
    return leden;
}

bool Administratie::lesuurZitVol(const Lesuur& lesuur) const {
    if (lesuur.vak)
        return false;
    return inschrijvingenVanLesuur(lesuur.id).size() >= lesuur.maxLeerlingen;
}

QString Administratie::bezettingVanLesuur(const Lesuur& lesuur) const {
    const QString aantal = QString::number(inschrijvingenVanLesuur(lesuur.id).size());
    if (lesuur.vak)
        return aantal;
    return aantal + u'/' + QString::number(lesuur.maxLeerlingen);
}

// Orders of the store's lists ----------------------------------------------------------------------

namespace {

// Plain text order: code point by code point, after canonical composition.
int codepuntvolgorde(const QString& a, const QString& b) {
    const QList<uint> ca = a.normalized(QString::NormalizationForm_C).toUcs4();
    const QList<uint> cb = b.normalized(QString::NormalizationForm_C).toUcs4();
    const auto [pa, pb] = std::mismatch(ca.cbegin(), ca.cend(), cb.cbegin(), cb.cend());
    if (pa == ca.cend())
        return pb == cb.cend() ? 0 : -1;
    if (pb == cb.cend())
        return 1;
    return *pa < *pb ? -1 : 1;
}

// Case-insensitive in nl_BE, without the numeric order of digit runs.
int zonderHoofdlettersVergelijk(const QString& a, const QString& b) {
    thread_local const QCollator collator = [] {
        QCollator c{QLocale(QLocale::Dutch, QLocale::Belgium)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b);
}

const QDateTime& verreVerleden() {
    static const QDateTime verleden(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    return verleden;
}

template <typename T, typename Volgorde>
void sorteerStabiel(QList<T>& lijst, Volgorde&& komtVoor) {
    if (lijst.size() < 2)
        return;
    std::stable_sort(lijst.begin(), lijst.end(), std::forward<Volgorde>(komtVoor));
}

// Sorts a copy, so that a comparison that throws leaves the list untouched.
template <typename T, typename Volgorde>
void sorteerKopie(QList<T>& lijst, const Volgorde& komtVoor) {
    if (lijst.size() < 2)
        return;
    QList<T> kopie = lijst;
    std::stable_sort(kopie.begin(), kopie.end(), komtVoor);
    lijst = std::move(kopie);
}

bool opNaam(const QString& a, const QString& b) {
    return Naamvolgorde::vergelijk(a, b) < 0;
}

} // namespace

void Administratie::sorteerTeksten(QStringList& teksten) {
    sorteerStabiel(teksten, opNaam);
}

void Administratie::sorteerLeerlingen(QList<Leerling>& leerlingen) {
    sorteerStabiel(leerlingen, &Leerling::komtVoor);
}

void Administratie::sorteerInschrijvingen(QList<Inschrijving>& inschrijvingen) const {
    sorteerStabiel(inschrijvingen, [this](const Inschrijving& a, const Inschrijving& b) {
        const bool ga = isGroepsvak(a);
        const bool gb = isGroepsvak(b);
        if (ga != gb)
            return !ga;
        if (const int c = Naamvolgorde::vergelijk(a.instrument, b.instrument); c != 0)
            return c < 0;
        return codepuntvolgorde(a.id, b.id) < 0;
    });
}

void Administratie::sorteerInschrijvingenOpVak(QList<Inschrijving>& inschrijvingen) {
    sorteerStabiel(inschrijvingen, [](const Inschrijving& a, const Inschrijving& b) {
        return opNaam(a.instrument, b.instrument);
    });
}

void Administratie::sorteerLessen(QList<Les>& lessen) {
    sorteerStabiel(lessen, [](const Les& a, const Les& b) { return a.datum > b.datum; });
}

void Administratie::sorteerOntbrekendeLessen(QList<Ontbrekend>& lessen, const Ontbrekendvolgorde& komtVoor) {
    sorteerKopie(lessen, komtVoor);
}

Administratie::Ontbrekendvolgorde Administratie::ontbrekendeLesvolgorde(const Kalender& kalender) {
    return [kalender](const Ontbrekend& a, const Ontbrekend& b) {
        const QDateTime da = kalender.beginVanDag(a.first.datum());
        const QDateTime db = kalender.beginVanDag(b.first.datum());
        if (da != db)
            return da > db;
        return a.second < b.second;
    };
}

void Administratie::sorteerWerken(QList<Werk>& werken) {
    sorteerStabiel(werken, [](const Werk& a, const Werk& b) { return opNaam(a.titel, b.titel); });
}

void Administratie::sorteerKastwerken(QList<Kastwerk>& werken) {
    sorteerStabiel(werken,
                   [](const Kastwerk& a, const Kastwerk& b) { return opNaam(a.werk.titel, b.werk.titel); });
}

void Administratie::sorteerRepertoire(QList<RepertoireItem>& items, const Datumvolgorde& datumVoor) {
    sorteerKopie(items, [&datumVoor](const RepertoireItem& a, const RepertoireItem& b) {
        return datumVoor(a.begonnen.value_or(verreVerleden()), b.begonnen.value_or(verreVerleden()));
    });
}

void Administratie::sorteerDeellinks(QList<Deellink>& links) {
    sorteerStabiel(links, [](const Deellink& a, const Deellink& b) { return a.gemaaktOp > b.gemaaktOp; });
}

void Administratie::sorteerJaarplansjablonen(QList<Jaarplansjabloon>& sjablonen) {
    sorteerStabiel(sjablonen, [](const Jaarplansjabloon& a, const Jaarplansjabloon& b) {
        return opNaam(a.naam, b.naam);
    });
}

void Administratie::sorteerToonmomenten(QList<Activiteit>& activiteiten) {
    sorteerStabiel(activiteiten, [](const Activiteit& a, const Activiteit& b) {
        if (a.datumVolgt != b.datumVolgt)
            return !a.datumVolgt;
        if (!a.datumVolgt && a.datum != b.datum)
            return a.datum < b.datum;
        return opNaam(a.weergavetitel(), b.weergavetitel());
    });
}

void Administratie::sorteerActiviteiten(QList<Activiteit>& activiteiten, const Activiteitvolgorde& komtVoor) {
    sorteerKopie(activiteiten, komtVoor);
}

Administratie::Activiteitvolgorde Administratie::repetitievolgorde() {
    return [](const Activiteit& a, const Activiteit& b) {
        if (a.datum != b.datum)
            return a.datum < b.datum;
        return opNaam(a.weergavetitel(), b.weergavetitel());
    };
}

void Administratie::sorteerToondeelnemers(QList<Toondeelnemer>& deelnemers) {
    sorteerStabiel(deelnemers,
                   [](const Toondeelnemer& a, const Toondeelnemer& b) { return opNaam(a.naam, b.naam); });
}

void Administratie::sorteerEigenagendas(QList<Eigenagenda>& agendas) {
    sorteerStabiel(agendas, [](const Eigenagenda& a, const Eigenagenda& b) {
        return zonderHoofdlettersVergelijk(a.naam, b.naam) < 0;
    });
}

void Administratie::sorteerVestigingen(QList<Academie::Vestiging>& vestigingen) {
    sorteerStabiel(vestigingen, [](const Academie::Vestiging& a, const Academie::Vestiging& b) {
        return opNaam(a.naam, b.naam);
    });
}

void Administratie::sorteerGedeeldDoorMij(QList<Deling>& delingen) {
    sorteerStabiel(delingen, [](const Deling& a, const Deling& b) { return a.gemaaktOp > b.gemaaktOp; });
}

void Administratie::sorteerGedeeldMetMij(QList<Deling>& delingen) {
    sorteerStabiel(delingen,
                   [](const Deling& a, const Deling& b) { return opNaam(a.eigenaarNaam, b.eigenaarNaam); });
}

// Enrolments and group lessons ---------------------------------------------------------------------

bool Administratie::isGroepsvak(const Inschrijving& inschrijving) const {
    if (inschrijving.instrument.isEmpty())
        return false;
    const std::optional<Leerling> leerling = leerlingMetId(inschrijving.leerlingId);
    if (!leerling)
        return false;
    if (const std::optional<Academie> academie = academieMetId(leerling->academieId)) {
        for (const Academie::Instrument& instrument : academie->instrumenten)
            if (instrument.naam == inschrijving.instrument)
                return instrument.vakgroep == Academie::Instrument::groepsvakken;
    }
    return zoekvorm(inschrijving.instrument).startsWith(u"groepsmusiceren"_s);
}

QList<Inschrijving> Administratie::inschrijvingenInSchooljaar(const Schooljaar& jaar) const {
    QList<Inschrijving> uit;
    QSet<QString> ids;
    for (const Inschrijving& inschrijving : inschrijvingen()) {
        if (inschrijving.schooljaar == jaar) {
            uit.append(inschrijving);
            ids.insert(inschrijving.id);
        }
    }
    if (jaar == schooljaar())
        return uit;
    if (m_nevenrooster && m_nevenrooster->schooljaar == jaar)
        for (const Inschrijving& inschrijving : m_nevenrooster->inschrijvingen)
            if (!ids.contains(inschrijving.id))
                uit.append(inschrijving);
    return uit;
}

QList<Inschrijving> Administratie::inschrijvingenVanLeerlingInSchooljaar(const QString& leerlingId,
                                                                         const Schooljaar& jaar) const {
    QList<Inschrijving> uit;
    for (const Inschrijving& inschrijving : inschrijvingen())
        if (inschrijving.leerlingId == leerlingId && inschrijving.schooljaar == jaar)
            uit.append(inschrijving);
    sorteerInschrijvingen(uit);
    return uit;
}

QList<Inschrijving> Administratie::inschrijvingenVanLeerlingInRoosterjaar(const QString& leerlingId) const {
    QList<Inschrijving> uit;
    for (const Inschrijving& inschrijving : inschrijvingenInSchooljaar(roosterschooljaar()))
        if (inschrijving.leerlingId == leerlingId)
            uit.append(inschrijving);
    sorteerInschrijvingen(uit);
    return uit;
}

Schooljaar Administratie::roosterschooljaar() const {
    return m_nevenrooster ? m_nevenrooster->schooljaar : schooljaar();
}

QList<Inschrijving> Administratie::eenInschrijvingPerLeerlingEnJaar(QList<Inschrijving> lijst) const {
    sorteerInschrijvingen(lijst);
    QSet<QString> gezien;
    return Lijstregels::eenPerLeerlingEnJaar(lijst, gezien);
}

QString Administratie::deelnemernaam(const QString& deelnemerId) const {
    if (const std::optional<QString> lesuurId = Les::groepslesuurIdUit(deelnemerId))
        return naamVanGroepsuur(lesuurMetId(*lesuurId));
    const std::optional<Inschrijving> inschrijving = inschrijvingMetId(deelnemerId);
    if (!inschrijving)
        return u"?"_s;
    const std::optional<Leerling> leerling = leerlingMetId(inschrijving->leerlingId);
    if (!leerling)
        return u"?"_s;
    return leerling->weergavenaam();
}

QList<Toonprogramma> Administratie::programmasVanToonmoment(const QString& activiteitId) const {
    QList<Toonprogramma> uit;
    for (const Toonprogramma& programma : toonprogrammas())
        if (programma.activiteitId == activiteitId)
            uit.append(programma);
    sorteerStabiel(uit, [this](const Toonprogramma& a, const Toonprogramma& b) {
        return opNaam(deelnemernaam(a.inschrijvingId), deelnemernaam(b.inschrijvingId));
    });
    return uit;
}

std::optional<QString> Administratie::gedeeldGroepsvak(const QStringList& inschrijvingIds) const {
    QList<Inschrijving> bekend;
    for (const QString& id : inschrijvingIds)
        if (const std::optional<Inschrijving> inschrijving = inschrijvingMetId(id))
            bekend.append(*inschrijving);
    if (bekend.isEmpty() || !isGroepsvak(bekend.first()))
        return std::nullopt;
    const QString vak = bekend.first().instrument;
    for (const Inschrijving& inschrijving : std::as_const(bekend))
        if (inschrijving.instrument != vak)
            return std::nullopt;
    return vak;
}

Overgang Administratie::overgangVanLeerling(const QString& leerlingId,
                                            const std::optional<Schooljaar>& gegeven) const {
    const Schooljaar jaar = gegeven.value_or(schooljaar());
    const std::optional<Leerling> leerling = leerlingMetId(leerlingId);
    if (!leerling)
        return Overgang::nietIngeschreven();
    const std::optional<Academie> academie = academieMetId(leerling->academieId);
    if (!academie)
        return Overgang::nietIngeschreven();
    if (!inschrijvingenVanLeerlingInSchooljaar(leerlingId, Schooljaar{jaar.startJaar + 1}).isEmpty())
        return Overgang::staatAlIngeschreven();
    const QList<Inschrijving> nu = inschrijvingenVanLeerlingInSchooljaar(leerlingId, jaar);
    if (nu.isEmpty())
        return Overgang::nietIngeschreven();
    return Overgang::gaatMee(volgendLeerjaar(nu.first(), *academie));
}

bool Administratie::overlaptMetMoment(const Lesuur& lesuur, const std::optional<QString>& uitgezonderdId,
                                      Weekdag weekdag, const std::optional<QDateTime>& datum,
                                      qint64 beginMinuut, qint64 eindMinuut) const {
    if (uitgezonderdId && *uitgezonderdId == lesuur.id)
        return false;
    if (lesuur.schooljaar != schooljaar() || lesuur.weekdag != weekdag || !lesuurValtOpDatum(lesuur, datum))
        return false;
    return lesuur.beginMinuut < eindMinuut && beginMinuut < lesuur.beginMinuut + lesuur.duurMinuten;
}

// Library and repertoire ---------------------------------------------------------------------------

std::optional<Werk> Administratie::werkMetId(const std::optional<QString>& id) const {
    if (!id)
        return std::nullopt;
    for (const Werk& werk : werken())
        if (werk.id == *id)
            return werk;
    return std::nullopt;
}

void Administratie::bewaarWerk(Werk werk) {
    werk.normaliseer();
    const bool eigen = werkMetId(werk.id).has_value();
    const bool geleendWerk = !eigen && geleendWerkMetId(werk.id).has_value();
    if (!geleendWerk) {
        wijzigWerken([&](QList<Werk>& lijst) {
            const auto plek =
                std::find_if(lijst.begin(), lijst.end(), [&](const Werk& w) { return w.id == werk.id; });
            if (plek != lijst.end())
                *plek = werk;
            else
                lijst.append(werk);
        });
    }
    opAchtergrond([werk](Bewaarplaats& b) { return b.bewaarWerk(werk); },
                  u"Werk "_s + Weergave::aangehaald(werk.titel));
}

void Administratie::bewaarRepertoireItem(RepertoireItem item) {
    item.normaliseer(m_klok.nu());
    wijzigRepertoire([&](QList<RepertoireItem>& lijst) {
        const auto plek = std::find_if(lijst.begin(), lijst.end(),
                                       [&](const RepertoireItem& r) { return r.id == item.id; });
        if (plek != lijst.end())
            *plek = item;
        else
            lijst.append(item);
    });
    opAchtergrond([item](Bewaarplaats& b) { return b.bewaarRepertoireItem(item); }, u"Repertoire"_s);
}

void Administratie::bewaarVerborgenGeleend(const QSet<QString>& sleutels) {
    QStringList lijst(sleutels.cbegin(), sleutels.cend());
    std::sort(lijst.begin(), lijst.end());
    if (lijst == bibliotheeklijsten().verborgenGeleend)
        return;
    Bibliotheekinstellingen lijsten = bibliotheeklijsten();
    lijsten.verborgenGeleend = lijst;
    zetBibliotheeklijsten(lijsten);
    // Standard lists that stand in for settings not read yet must not replace the stored ones.
    if (!m_bibliotheeklijstenBekend) {
        qWarning().noquote()
            << u"Verborgen werken niet bewaard: de bibliotheekinstellingen zijn nog niet gelezen"_s;
        return;
    }
    opAchtergrond([lijsten](Bewaarplaats& b) { return b.bewaarBibliotheekinstellingen(lijsten); },
                  u"Bibliotheekinstellingen"_s);
}

QList<Kastwerk> Administratie::alleWerken() const {
    QList<Kastwerk> uit;
    QSet<QString> overgenomen;
    for (const Werk& werk : werken()) {
        uit.append(Kastwerk{werk, std::nullopt, std::nullopt});
        if (werk.overgenomenVan)
            overgenomen.insert(
                Lijstregels::overnamesleutel(werk.overgenomenVan->eigenaarId, werk.overgenomenVan->werkId));
    }
    const QSet<QString> verborgen(bibliotheeklijsten().verborgenGeleend.cbegin(),
                                  bibliotheeklijsten().verborgenGeleend.cend());
    // The lenders in the order of the shares with the teacher, then any other lender.
    QStringList eigenaars;
    QMap<QString, QString> namen;
    for (const Deling& deling : gedeeldMetMij()) {
        if (!eigenaars.contains(deling.eigenaarId))
            eigenaars.append(deling.eigenaarId);
        namen.insert(deling.eigenaarId, deling.eigenaarNaam);
    }
    for (auto it = geleend().cbegin(); it != geleend().cend(); ++it)
        if (!eigenaars.contains(it.key()))
            eigenaars.append(it.key());
    for (const QString& eigenaar : std::as_const(eigenaars)) {
        const QList<Werk> vanEigenaar =
            Lijstregels::nogNietOvergenomen(geleend().value(eigenaar), eigenaar, overgenomen);
        for (const Werk& werk : vanEigenaar) {
            if (verborgen.contains(Kastwerk::maakVerbergsleutel(eigenaar, werk.id)))
                continue;
            const std::optional<QString> naam =
                namen.contains(eigenaar) ? std::optional<QString>(namen.value(eigenaar)) : std::nullopt;
            uit.append(Kastwerk{werk, eigenaar, naam});
        }
    }
    return uit;
}

std::optional<std::pair<Werk, QString>>
Administratie::geleendWerkMetId(const std::optional<QString>& id) const {
    if (!id)
        return std::nullopt;
    for (auto it = geleend().cbegin(); it != geleend().cend(); ++it)
        for (const Werk& werk : it.value())
            if (werk.id == *id)
                return std::pair(werk, it.key());
    return std::nullopt;
}

QList<std::pair<Kastwerk, Werk>> Administratie::geleendeWerkenAlInBibliotheek() const {
    const QHash<QString, QList<Werk>> eigen = werkenPerSleutel(werken());
    QList<Kastwerk> alle = alleWerken();
    sorteerKastwerken(alle);
    QList<std::pair<Kastwerk, Werk>> paren;
    for (const Kastwerk& kastwerk : std::as_const(alle)) {
        if (!kastwerk.eigenaarId)
            continue;
        const auto groep = eigen.constFind(werksleutel(kastwerk.werk));
        if (groep != eigen.cend() && !groep->isEmpty())
            paren.append({kastwerk, groep->first()});
    }
    return paren;
}

std::optional<Werk> Administratie::eigenWerkVoorGeleend(const Kastwerk& geleendWerk) const {
    if (!geleendWerk.eigenaarId)
        return std::nullopt;
    for (const Werk& werk : werken())
        if (werk.overgenomenVan && werk.overgenomenVan->werkId == geleendWerk.werk.id &&
            werk.overgenomenVan->eigenaarId == *geleendWerk.eigenaarId)
            return werk;
    const QString sleutel = werksleutel(geleendWerk.werk);
    for (const Werk& werk : werken())
        if (werksleutel(werk) == sleutel)
            return werk;
    return std::nullopt;
}

QList<std::pair<RepertoireItem, std::optional<Werk>>>
Administratie::repertoireVanInschrijving(const QString& id) const {
    QList<std::pair<RepertoireItem, std::optional<Werk>>> uit;
    for (const RepertoireItem& item : repertoire())
        if (item.inschrijvingId == id)
            uit.append({item, werkMetId(item.werkId)});
    sorteerStabiel(uit, [](const auto& a, const auto& b) {
        return opNaam(a.second ? a.second->titel : QString(), b.second ? b.second->titel : QString());
    });
    return uit;
}

QList<RepertoireItem> Administratie::repertoireVanGroepsuur(const QString& lesuurId) const {
    QList<RepertoireItem> items;
    for (const RepertoireItem& item : repertoire())
        if (item.groepsuurId == lesuurId)
            items.append(item);
    sorteerRepertoire(items, std::less<QDateTime>());
    return items;
}

QStringList Administratie::repertoirewerkenVan(const QString& houderId) const {
    QStringList werkIds;
    if (lesuurMetId(houderId)) {
        for (const RepertoireItem& item : repertoireVanGroepsuur(houderId))
            werkIds.append(item.werkId);
    } else {
        for (const RepertoireItem& item : repertoire())
            if (item.inschrijvingId == houderId)
                werkIds.append(item.werkId);
    }
    QSet<QString> gezien;
    return Lijstregels::zonderDubbels(werkIds, gezien);
}

std::optional<RepertoireItem> Administratie::nieuwRepertoireItem(const QString& werkId,
                                                                 const QString& inschrijvingId,
                                                                 const std::optional<QString>& groepsuurId,
                                                                 const QStringList& delen) {
    const std::optional<Werk> werk = werkMetId(werkId);
    if (!werk)
        return std::nullopt;
    for (const RepertoireItem& item : repertoire())
        if (item.inschrijvingId == inschrijvingId && item.werkId == werkId)
            return std::nullopt;
    const std::optional<Inschrijving> inschrijving = inschrijvingMetId(inschrijvingId);
    RepertoireItem item;
    item.id = nieuweUuid();
    item.inschrijvingId = inschrijvingId;
    item.schooljaar = inschrijving ? inschrijving->schooljaar : schooljaar();
    item.werkId = werkId;
    item.delen = delen;
    item.begonnen = m_klok.nu();
    item.titel = werk->titel;
    item.componist = werk->componist;
    item.groepsuurId = groepsuurId;
    bewaarRepertoireItem(item);
    return item;
}

qint64 Administratie::voegWerkToeAanGroepsuur(const QString& werkId, const QString& lesuurId) {
    qint64 toegevoegd = 0;
    for (const Inschrijving& inschrijving : inschrijvingenVanLesuur(lesuurId))
        if (nieuwRepertoireItem(werkId, inschrijving.id, lesuurId, {}))
            ++toegevoegd;
    return toegevoegd;
}

void Administratie::neemGroepsrepertoireOver(const QString& lesuurId, const QString& inschrijvingId) {
    const std::optional<Lesuur> lesuur = lesuurMetId(lesuurId);
    if (!lesuur || !lesuur->isGroepsuur())
        return;
    QSet<QString> gezien;
    for (const RepertoireItem& item : Lijstregels::eenPerWerk(repertoireVanGroepsuur(lesuurId), gezien))
        nieuwRepertoireItem(item.werkId, inschrijvingId, lesuurId, item.delen);
}

QList<Administratie::Groepsrepertoire>
Administratie::groepsrepertoireMetWerken(const QString& lesuurId) const {
    QList<RepertoireItem> items;
    for (const RepertoireItem& item : repertoire())
        if (item.groepsuurId == lesuurId)
            items.append(item);
    sorteerRepertoire(items, std::greater<QDateTime>());
    QSet<QString> gezien;
    QList<Groepsrepertoire> uit;
    for (const RepertoireItem& item : std::as_const(items)) {
        if (gezien.contains(item.werkId))
            continue;
        gezien.insert(item.werkId);
        const std::optional<Inschrijving> inschrijving = inschrijvingMetId(item.inschrijvingId);
        if (!inschrijving)
            continue;
        uit.append(Groepsrepertoire{item, werkMetId(item.werkId), *inschrijving});
    }
    return uit;
}

QList<Repertoirekeuze> Administratie::programmakeuzesVanRepertoire(const QString& houder) const {
    QList<RepertoireItem> items;
    if (const std::optional<QString> lesuurId = Les::groepslesuurIdUit(houder)) {
        for (const RepertoireItem& item : repertoire())
            if (item.groepsuurId == *lesuurId)
                items.append(item);
        sorteerRepertoire(items, std::less<QDateTime>());
    } else {
        for (const auto& [item, werk] : repertoireVanInschrijving(houder))
            items.append(item);
    }
    QSet<QString> gezien;
    QList<Repertoirekeuze> uit;
    for (const RepertoireItem& item : std::as_const(items)) {
        const std::optional<Werk> werk = werkMetId(item.werkId);
        if (!werk)
            continue;
        QList<Repertoirekeuze> keuzes;
        if (item.delen.isEmpty()) {
            keuzes.append(Repertoirekeuze{*werk, std::nullopt});
        } else {
            QStringList delen = item.delen;
            sorteerVolgensVolgorde(delen, werk->opsomming);
            for (const QString& deel : std::as_const(delen))
                keuzes.append(Repertoirekeuze{*werk, deel});
        }
        uit += Lijstregels::keuzesZonderDubbels(keuzes, gezien);
    }
    return uit;
}

bool Administratie::isEigenBestandspad(const QString& pad) const {
    if (!m_gebruiker || m_gebruiker->id.isEmpty())
        return false;
    const QString map = u"leerkrachten/"_s + m_gebruiker->id + u'/';
    if (!pad.startsWith(map) || pad.size() == map.size())
        return false;
    const QStringList delen = pad.mid(map.size()).split(u'/');
    return std::none_of(delen.cbegin(), delen.cend(), [](const QString& deel) {
        return deel.isEmpty() || deel == u"."_s || deel == u".."_s || deel.contains(u'\\');
    });
}

void Administratie::verwijderWerk(const QString& id) {
    const std::optional<Werk> werk = werkMetId(id);
    if (werk) {
        const QList<RepertoireItem> items = repertoire();
        for (RepertoireItem item : items) {
            if (item.werkId != id)
                continue;
            item.titel = werk->titel;
            item.componist = werk->componist;
            bewaarRepertoireItem(item);
        }
        if (werk->overgenomenVan) {
            QSet<QString> verborgen(bibliotheeklijsten().verborgenGeleend.cbegin(),
                                    bibliotheeklijsten().verborgenGeleend.cend());
            verborgen.insert(
                Kastwerk::maakVerbergsleutel(werk->overgenomenVan->eigenaarId, werk->overgenomenVan->werkId));
            bewaarVerborgenGeleend(verborgen);
        }
    }
    wijzigWerken([&](QList<Werk>& lijst) { verwijderAlleMetId(lijst, id); });
    QStringList paden;
    if (werk)
        for (const Werk::Bestand& bestand : werk->bestanden)
            if (isEigenBestandspad(bestand.opslagPad))
                paden.append(bestand.opslagPad);
    verwijderWerkEnBestanden(m_bewaarplaats, m_bestanden, id, paden);
}

QCoro::Task<> Administratie::verwijderWerkEnBestanden(std::shared_ptr<Bewaarplaats> bewaarplaats,
                                                      std::shared_ptr<Bestandsopslag> bestanden, QString id,
                                                      QStringList paden) {
    // The files go only once the document is gone: a work is never left without its files.
    QPointer<Administratie> zelf(this);
    try {
        co_await bewaarplaats->verwijderWerk(id);
    } catch (...) {
        const QString reden = beschrijving(std::current_exception());
        qWarning().noquote() << u"Niet verwijderd: werk %1: %2"_s.arg(id, reden);
        if (zelf && !zelf->m_afgebroken)
            emit zelf->wijzigingGeweigerd(u"Werk "_s + Weergave::aangehaald(id), reden);
        co_return;
    }
    for (const QString& pad : std::as_const(paden))
        co_await wisBestand(bestanden, pad);
}

void Administratie::verwijderBestandVanWerk(const Werk::Bestand& bestand, const QString& werkId) {
    std::optional<Werk> werk = werkMetId(werkId);
    if (!werk)
        return;
    verwijderAlleMetId(werk->bestanden, bestand.id);
    werk->normaliseer();
    wijzigWerken([&](QList<Werk>& lijst) {
        for (Werk& w : lijst)
            if (w.id == werkId) {
                w = *werk;
                break;
            }
    });
    const QString pad = isEigenBestandspad(bestand.opslagPad) ? bestand.opslagPad : QString();
    bewaarWerkEnWis(m_bewaarplaats, m_bestanden, *werk, pad);
}

QCoro::Task<> Administratie::bewaarWerkEnWis(std::shared_ptr<Bewaarplaats> bewaarplaats,
                                             std::shared_ptr<Bestandsopslag> bestanden, Werk werk,
                                             QString pad) {
    // The file goes only once the work no longer lists it.
    QPointer<Administratie> zelf(this);
    try {
        co_await bewaarplaats->bewaarWerk(werk);
    } catch (...) {
        const QString reden = beschrijving(std::current_exception());
        qWarning().noquote() << u"Niet bewaard: werk %1: %2"_s.arg(werk.id, reden);
        if (zelf && !zelf->m_afgebroken)
            emit zelf->wijzigingGeweigerd(u"Werk "_s + Weergave::aangehaald(werk.titel), reden);
        co_return;
    }
    if (!pad.isEmpty())
        co_await wisBestand(bestanden, pad);
}

QCoro::Task<> Administratie::wisBestand(std::shared_ptr<Bestandsopslag> bestanden, QString pad) {
    if (!bestanden)
        co_return;
    try {
        co_await bestanden->wis(pad);
    } catch (...) {
        // A file left behind costs space, nothing more.
    }
}

// Shareable files and lesson mails -------------------------------------------------------------------

namespace {

// "5 maart": the lesson's day in Brussels, in nl_BE.
QString lesdatumtekst(const Les& les) {
    const Kalender kalender = belgischeKalender();
    return kalender.locale().toString(kalender.dag(les.datum), u"d MMMM"_s);
}

// "/" becomes "-"; the extension is added unless the name already ends with it.
QString bestandsnaamMet(const QString& titel, const QString& extensie) {
    QString naam = titel;
    naam.replace(u'/', u'-');
    if (!naam.endsWith(u'.' + extensie))
        naam += u'.' + extensie;
    return naam;
}

} // namespace

Deelstuk Administratie::deelstukVanOpname(const Les::Opname& opname, const Les& les) const {
    Deelstuk stuk;
    stuk.sleutel = les.id;
    stuk.titel = opname.naam.isEmpty() ? u"Opname van "_s + lesdatumtekst(les) : opname.naam;
    stuk.omschrijving = u"Opname uit de les van "_s + lesdatumtekst(les);
    stuk.bestandsnaam = bestandsnaamMet(stuk.titel, opname.soort == u"audio/mpeg"_s ? u"mp3"_s : u"m4a"_s);
    stuk.opslagPad = m_bestanden ? m_bestanden->opnamepad(les.id, opname.id) : QString();
    return stuk;
}

Deelstuk Administratie::deelstukVanBijlage(const Les::Bijlage& bijlage, const Les& les) const {
    Deelstuk stuk;
    stuk.sleutel = les.id;
    if (!bijlage.naam.isEmpty())
        stuk.titel = bijlage.naam;
    else if (bijlage.isGeluid())
        stuk.titel = u"Geluid van "_s + lesdatumtekst(les);
    else if (bijlage.isPdf())
        stuk.titel = u"Pdf van "_s + lesdatumtekst(les);
    else
        stuk.titel = u"Scan van "_s + lesdatumtekst(les);
    const QString extensie = bijlage.bestandsextensie();
    stuk.omschrijving = u"Bijlage bij de les van "_s + lesdatumtekst(les);
    stuk.bestandsnaam = bestandsnaamMet(stuk.titel, extensie);
    stuk.opslagPad = m_bestanden ? m_bestanden->bijlagepad(les.id, bijlage.id, extensie) : QString();
    return stuk;
}

Deelstuk Administratie::deelstukVanTekening(const QString& tekeningId, const Les& les, qint64 positie) const {
    const bool enkele = les.tekeningIds.size() < 2;
    Deelstuk stuk;
    stuk.sleutel = les.id;
    if (const std::optional<QString> naam = les.tekeningnaam(tekeningId))
        stuk.titel = *naam;
    else
        stuk.titel = enkele ? u"Tekening"_s : u"Tekening (%1)"_s.arg(positie);
    stuk.omschrijving = u"Getekend in de les van "_s + lesdatumtekst(les);
    stuk.bestandsnaam = enkele ? u"tekening.png"_s : u"tekening-%1.png"_s.arg(positie);
    stuk.opslagPad = m_bestanden ? m_bestanden->tekeningbeeldpad(les.id, tekeningId) : QString();
    return stuk;
}

QList<Lesmailstuk> Administratie::lesmailstukkenVanLes(const Les& les) const {
    QList<Lesmailstuk> stukken;
    const QString datum = lesdatumtekst(les);

    const QString opdrachten = Bijsnijden::witruimteEnRegeleinden(les.opdrachten);
    if (!opdrachten.isEmpty())
        stukken.append(Lesmailstuk{u"opdrachten"_s, Lesmailstuk::Soort::opdrachten,
                                   u"Opdrachten voor volgende week"_s, opdrachtensamenvatting(opdrachten),
                                   std::nullopt, false});

    for (const Les::Opname& opname : les.opnames)
        stukken.append(Lesmailstuk{opname.id, Lesmailstuk::Soort::opname,
                                   opname.naam.isEmpty() ? u"Voorgespeeld"_s : opname.naam,
                                   Les::duurTekst(opname.duur) + u" \u00B7 opgenomen op "_s + datum,
                                   deelstukVanOpname(opname, les), false});

    for (const Les::Bijlage& bijlage : les.bijlagen) {
        const QString titel = bijlage.isGeluid() ? u"Geluidsbestand"_s
                              : bijlage.isPdf()  ? u"Pdf"_s
                                                 : u"Scan"_s;
        const QString soortwoord = bijlage.isGeluid() ? u"geluid"_s : bijlage.isPdf() ? u"pdf"_s : u"beeld"_s;
        const QString duur = bijlage.duur ? Les::duurTekst(*bijlage.duur) + u" \u00B7 "_s : QString();
        stukken.append(Lesmailstuk{
            bijlage.id, Lesmailstuk::Soort::bijlage, bijlage.naam.isEmpty() ? titel : bijlage.naam,
            duur + soortwoord + u" bij de les van "_s + datum, deelstukVanBijlage(bijlage, les), false});
    }

    for (qsizetype i = 0; i < les.tekeningIds.size(); ++i) {
        const QString& id = les.tekeningIds.at(i);
        const Deelstuk stuk = deelstukVanTekening(id, les, i + 1);
        stukken.append(
            Lesmailstuk{id, Lesmailstuk::Soort::tekening, stuk.titel, stuk.omschrijving, stuk, true});
    }

    QSet<QString> aangeboden; // storage paths already offered
    for (const QString& werkId : les.werkIds) {
        const std::optional<std::pair<Werk, QString>> geleendWerk = geleendWerkMetId(werkId);
        const std::optional<QString> eigenaar =
            geleendWerk ? std::optional<QString>(geleendWerk->second) : std::nullopt;
        std::optional<Werk> werk = werkMetId(werkId);
        if (!werk && geleendWerk)
            werk = geleendWerk->first;
        if (!werk)
            continue;
        for (const Werk::Bestand& bestand : std::as_const(werk->bestanden)) {
            if (aangeboden.contains(bestand.opslagPad))
                continue;
            aangeboden.insert(bestand.opslagPad);
            QStringList omschrijving{Werk::Bestand::naamVan(bestand.soort)};
            if (werk->componist && !werk->componist->isEmpty())
                omschrijving.append(*werk->componist);
            Deelstuk stuk = maakDeelstuk(bestand, *werk, eigenaar);
            stuk.sleutel = les.id;
            stukken.append(Lesmailstuk{werk->id + u'-' + bestand.id, Lesmailstuk::Soort::partituur,
                                       werk->titel, omschrijving.join(u" \u00B7 "_s), stuk, false});
        }
    }
    return stukken;
}

// Year plans ---------------------------------------------------------------------------------------

qint64 Administratie::wijzigJaarplan(const QString& houderId, const Jaarplanwijziging& wijziging) {
    if (std::optional<Inschrijving> inschrijving = inschrijvingMetId(houderId)) {
        const Jaarplan voor = inschrijving->jaarplan;
        const qint64 antwoord = wijziging(inschrijving->jaarplan);
        if (inschrijving->jaarplan != voor)
            bewaarInschrijving(*inschrijving);
        return antwoord;
    }
    for (const Lesuur& gevonden : lesuren()) {
        if (gevonden.id != houderId)
            continue;
        Lesuur lesuur = gevonden;
        const qint64 antwoord = wijziging(lesuur.jaarplan);
        if (lesuur.jaarplan != gevonden.jaarplan)
            bewaarLesuur(lesuur);
        return antwoord;
    }
    return 0;
}

Jaarplan Administratie::jaarplanVan(const QString& houderId) const {
    if (const std::optional<Inschrijving> inschrijving = inschrijvingMetId(houderId))
        return inschrijving->jaarplan;
    for (const Lesuur& lesuur : lesuren())
        if (lesuur.id == houderId)
            return lesuur.jaarplan;
    return {};
}

QList<Inschrijving> Administratie::jaarplanhouders() const {
    QList<Inschrijving> houders;
    for (const Inschrijving& inschrijving : inschrijvingen())
        if (inschrijving.schooljaar == schooljaar())
            houders.append(inschrijving);
    sorteerInschrijvingen(houders);
    QList<Lesuur> groepsuren;
    for (const Lesuur& lesuur : lesuren())
        if (lesuur.schooljaar == schooljaar() && lesuur.isGroepsuur())
            groepsuren.append(lesuur);
    sorteerLesuren(groepsuren);
    for (const Lesuur& lesuur : std::as_const(groepsuren))
        houders.append(houderVoorLesuur(lesuur));
    return houders;
}

std::pair<QList<Jaarplansjabloon>, QList<Jaarplansjabloon>>
Administratie::sjablonenVoor(const Inschrijving& houder) const {
    const std::optional<QString> richting = richtingsnaamVanInschrijving(houder);
    QList<std::pair<qsizetype, Jaarplansjabloon>> passend;
    for (const Jaarplansjabloon& sjabloon : jaarplansjablonen())
        if (sjabloon.pastBij(houder, richting))
            passend.append({passend.size(), sjabloon});
    std::stable_sort(passend.begin(), passend.end(), [](const auto& a, const auto& b) {
        const qint64 ka = a.second.aantalKenmerken();
        const qint64 kb = b.second.aantalKenmerken();
        if (ka != kb)
            return ka > kb;
        return a.first < b.first;
    });
    QList<Jaarplansjabloon> eerst;
    QSet<QString> ids;
    for (const auto& [plek, sjabloon] : std::as_const(passend)) {
        eerst.append(sjabloon);
        ids.insert(sjabloon.id);
    }
    QList<Jaarplansjabloon> rest;
    for (const Jaarplansjabloon& sjabloon : jaarplansjablonen())
        if (!ids.contains(sjabloon.id))
            rest.append(sjabloon);
    return {eerst, rest};
}

namespace {

// The attachments whose names the plan does not have yet, in comparison form.
QList<Les::Bijlage> nieuweBijlagen(const QList<Les::Bijlage>& bijlagen, const Jaarplan& plan) {
    QSet<QString> namen;
    for (const Les::Bijlage& bijlage : plan.bijlagen)
        namen.insert(zoekvorm(bijlage.naam));
    QList<Les::Bijlage> nieuw;
    for (const Les::Bijlage& bijlage : bijlagen)
        if (!namen.contains(zoekvorm(bijlage.naam)))
            nieuw.append(bijlage);
    return nieuw;
}

} // namespace

QCoro::Task<qint64> Administratie::neemSjabloonOver(QString sjabloonId, QString houderId) {
    QPointer<Administratie> zelf(this);
    std::optional<Jaarplansjabloon> sjabloon;
    for (const QList<Jaarplansjabloon>* lijst : {&jaarplansjablonen(), &Jaarplansjabloon::voorbeelden()}) {
        for (const Jaarplansjabloon& s : *lijst)
            if (s.id == sjabloonId) {
                sjabloon = s;
                break;
            }
        if (sjabloon)
            break;
    }
    const bool groep =
        std::any_of(lesuren().cbegin(), lesuren().cend(), [&](const Lesuur& l) { return l.id == houderId; });
    if (!sjabloon || (!groep && !inschrijvingMetId(houderId)))
        co_return 0;

    const Jaarplansjabloon s = *sjabloon;
    qint64 aantal = wijzigJaarplan(houderId, [&s](Jaarplan& plan) { return ::neemSjabloonOver(plan, s); });

    const QStringList opRepertoire = repertoirewerkenVan(houderId);
    for (const QString& werkId : s.werken) {
        if (!werkMetId(werkId) || opRepertoire.contains(werkId))
            continue;
        // Only what really reached the repertoire counts.
        if (groep)
            aantal += voegWerkToeAanGroepsuur(werkId, houderId) > 0 ? 1 : 0;
        else if (nieuwRepertoireItem(werkId, houderId, std::nullopt, {}))
            ++aantal;
    }

    wijzigJaarplan(houderId, [&s](Jaarplan& plan) {
        Jaarplanregels::voegWerkdoelenSamen(s.werkdoelen, plan.werkdoelen);
        return 0;
    });

    const QList<Les::Bijlage> teKopieren = nieuweBijlagen(s.bijlagen, jaarplanVan(houderId));
    if (teKopieren.isEmpty())
        co_return aantal;
    const QString sjabloonEigenaar = u"sjabloon-"_s + s.id;
    const QList<Bijlagekopie> kopieen =
        co_await kopieerJaarplanbijlagen(teKopieren, sjabloonEigenaar, houderId);
    if (!zelf || kopieen.isEmpty())
        co_return aantal;
    // The holder is found again: it may have changed, or be gone, while the files were copied.
    const qint64 bijlagen = zelf->wijzigJaarplan(houderId, [&](Jaarplan& plan) {
        voegSjabloonbijlagenToe(plan, kopieen, s);
        return static_cast<qint64>(kopieen.size());
    });
    co_return aantal + bijlagen;
}

QCoro::Task<qint64> Administratie::neemJaarplanOver(Inschrijving bron, QString houderId) {
    QPointer<Administratie> zelf(this);
    const QStringList opRepertoire = repertoirewerkenVan(houderId);
    const Jaarplan bronplan = bron.jaarplan;
    const qint64 aantal = wijzigJaarplan(houderId, [&](Jaarplan& plan) {
        const qint64 toegevoegd = Jaarplanregels::neemOver(plan, bronplan);
        Jaarplanregels::voegWerkdoelenSamen(Lijstregels::werkdoelenVan(bronplan.werkdoelen, opRepertoire),
                                            plan.werkdoelen);
        return toegevoegd;
    });
    const QList<Les::Bijlage> teKopieren = nieuweBijlagen(bronplan.bijlagen, jaarplanVan(houderId));
    if (teKopieren.isEmpty())
        co_return aantal;
    const QString bronId = bron.id;
    const QList<Bijlagekopie> kopieen = co_await kopieerJaarplanbijlagen(teKopieren, bronId, houderId);
    if (!zelf || kopieen.isEmpty())
        co_return aantal;
    const qint64 bijlagen = zelf->wijzigJaarplan(houderId, [&](Jaarplan& plan) {
        voegJaarplanbijlagenToe(plan, kopieen, bronplan);
        return static_cast<qint64>(kopieen.size());
    });
    co_return aantal + bijlagen;
}

qint64 Administratie::koppelSjabloondoelen(const QString& sjabloonId, const QString& houderId) {
    for (const Jaarplansjabloon& sjabloon : jaarplansjablonen())
        if (sjabloon.id == sjabloonId)
            return wijzigJaarplan(
                houderId, [&sjabloon](Jaarplan& plan) { return koppelOntbrekendeDoelen(plan, sjabloon); });
    return 0;
}

std::pair<qint64, qint64> Administratie::koppelAlleSjabloondoelen() {
    qint64 plannen = 0;
    qint64 koppelingen = 0;
    const QList<Inschrijving> houders = jaarplanhouders();
    for (const Inschrijving& houder : houders) {
        const QList<Jaarplansjabloon> passend = sjablonenVoor(houder).first;
        if (passend.isEmpty())
            continue;
        const qint64 erbij = wijzigJaarplan(houder.id, [&passend](Jaarplan& plan) {
            qint64 som = 0;
            for (const Jaarplansjabloon& sjabloon : passend)
                som += koppelOntbrekendeDoelen(plan, sjabloon);
            return som;
        });
        if (erbij > 0) {
            ++plannen;
            koppelingen += erbij;
        }
    }
    return {plannen, koppelingen};
}

void Administratie::zetJaarplanwerkenOpRepertoire(const QString& inschrijvingId) {
    const std::optional<Inschrijving> inschrijving = inschrijvingMetId(inschrijvingId);
    if (!inschrijving || inschrijving->schooljaar != schooljaar())
        return;
    QStringList werkIds;
    for (const Jaarplanpunt& punt : inschrijving->jaarplan.punten)
        if (punt.werkId && werkMetId(*punt.werkId) && !werkIds.contains(*punt.werkId))
            werkIds.append(*punt.werkId);
    if (werkIds.isEmpty())
        return;
    for (const QString& werkId : std::as_const(werkIds))
        nieuwRepertoireItem(werkId, inschrijvingId, std::nullopt, {});
    wijzigJaarplan(inschrijvingId, [&werkIds](Jaarplan& plan) {
        plan.punten.removeIf([&](const Jaarplanpunt& p) { return p.werkId && werkIds.contains(*p.werkId); });
        return 0;
    });
}

void Administratie::verwijderJaarplansjabloon(const QString& id) {
    for (const Jaarplansjabloon& sjabloon : jaarplansjablonen())
        if (sjabloon.id == id) {
            verwijderSjabloonbijlagen(sjabloon.bijlagen, u"sjabloon-"_s + id);
            break;
        }
    wijzigJaarplansjablonen([&](QList<Jaarplansjabloon>& lijst) { verwijderAlleMetId(lijst, id); });
    opAchtergrond([id](Bewaarplaats& b) { return b.verwijderJaarplansjabloon(id); },
                  u"Jaarplansjabloon "_s + Weergave::aangehaald(id));
}

QCoro::Task<QList<Administratie::Bijlagekopie>>
Administratie::kopieerJaarplanbijlagen(QList<Les::Bijlage> bijlagen, QString bron, QString doel) {
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    QList<Bijlagekopie> kopieen;
    if (!bestanden)
        co_return kopieen;
    for (const Les::Bijlage& bijlage : std::as_const(bijlagen)) {
        const QString extensie = bijlage.bestandsextensie();
        const QString van = bestanden->jaarplanbijlagepad(bron, bijlage.id, extensie);
        Les::Bijlage nieuw = bijlage;
        nieuw.id = nieuweUuid();
        const QString naar = bestanden->jaarplanbijlagepad(doel, nieuw.id, extensie);
        try {
            QByteArray gegevens = co_await bestanden->haalOp(van);
            if (gegevens.isEmpty())
                continue; // nothing to copy: an attachment without its file would be broken
            co_await bestanden->laadOp(std::move(gegevens), naar, nieuw.soort);
        } catch (...) {
            continue; // a file that cannot be copied is left out
        }
        kopieen.append({bijlage.id, nieuw});
    }
    co_return kopieen;
}

namespace {

void voegBijlagenToe(Jaarplan& plan, const QList<Administratie::Bijlagekopie>& kopieen,
                     const QMap<QString, QStringList>& doelen) {
    for (const auto& [oud, nieuw] : kopieen) {
        plan.bijlagen.append(nieuw);
        if (doelen.contains(oud))
            plan.bijlagedoelen.insert(nieuw.id, doelen.value(oud));
        else
            plan.bijlagedoelen.remove(nieuw.id);
    }
}

} // namespace

void Administratie::voegSjabloonbijlagenToe(Jaarplan& plan, const QList<Bijlagekopie>& kopieen,
                                            const Jaarplansjabloon& sjabloon) {
    voegBijlagenToe(plan, kopieen, sjabloon.bijlagedoelen);
}

void Administratie::voegJaarplanbijlagenToe(Jaarplan& plan, const QList<Bijlagekopie>& kopieen,
                                            const Jaarplan& bron) {
    voegBijlagenToe(plan, kopieen, bron.bijlagedoelen);
}

void Administratie::verwijderSjabloonbijlagen(const QList<Les::Bijlage>& bijlagen, const QString& eigenaar) {
    if (!m_bestanden)
        return;
    for (const Les::Bijlage& bijlage : bijlagen)
        wisBestand(m_bestanden,
                   m_bestanden->jaarplanbijlagepad(eigenaar, bijlage.id, bijlage.bestandsextensie()));
}

Inschrijving Administratie::houderVoorLesuur(const Lesuur& lesuur) const {
    Inschrijving houder;
    houder.id = lesuur.id;
    houder.schooljaar = lesuur.schooljaar;
    houder.instrument = lesuur.vak.value_or(QString());
    houder.jaarplan = lesuur.jaarplan;
    const QList<Inschrijving> leden = inschrijvingenVanLesuur(lesuur.id);
    if (leden.isEmpty())
        return houder;
    const auto gedeeld = [&leden](auto veld) {
        const auto eerste = leden.first().*veld;
        const bool iedereen = std::all_of(leden.cbegin(), leden.cend(),
                                          [&](const Inschrijving& lid) { return lid.*veld == eerste; });
        return iedereen ? eerste : decltype(eerste)();
    };
    houder.doelgroep = gedeeld(&Inschrijving::doelgroep);
    houder.richting = gedeeld(&Inschrijving::richting);
    houder.leerjaar = gedeeld(&Inschrijving::leerjaar);
    if (houder.leerjaar)
        return houder;
    // No shared study year: the grade most members have (the lower on a tie), at its lowest year.
    QMap<qint64, qint64> perGraad;
    for (const Inschrijving& lid : leden)
        if (lid.leerjaar)
            ++perGraad[lid.leerjaar->graad];
    std::optional<qint64> graad;
    for (auto it = perGraad.cbegin(); it != perGraad.cend(); ++it)
        if (!graad || it.value() > perGraad.value(*graad))
            graad = it.key();
    if (!graad)
        return houder;
    for (const Inschrijving& lid : leden)
        if (lid.leerjaar && lid.leerjaar->graad == *graad &&
            (!houder.leerjaar || *lid.leerjaar < *houder.leerjaar))
            houder.leerjaar = lid.leerjaar;
    return houder;
}

std::optional<Inschrijving> Administratie::inschrijvingVoorJaarplan(const QString& id) const {
    if (std::optional<Inschrijving> inschrijving = inschrijvingMetId(id))
        return inschrijving;
    for (const Lesuur& lesuur : lesuren())
        if (lesuur.id == id)
            return houderVoorLesuur(lesuur);
    return std::nullopt;
}

QStringList Administratie::werkenVanJaarplan(const QString& houderId) const {
    QStringList werkIds;
    const bool groep =
        std::any_of(lesuren().cbegin(), lesuren().cend(), [&](const Lesuur& l) { return l.id == houderId; });
    if (groep) {
        for (const RepertoireItem& item : repertoireVanGroepsuur(houderId))
            werkIds.append(item.werkId);
    } else if (const std::optional<Inschrijving> inschrijving = inschrijvingMetId(houderId)) {
        for (const RepertoireItem& item : repertoire())
            if (item.inschrijvingId == houderId && item.schooljaar == inschrijving->schooljaar)
                werkIds.append(item.werkId);
    }
    QSet<QString> gezien;
    return Lijstregels::zonderDubbels(werkIds, gezien);
}

void Administratie::bewaarJaarplansjabloon(const Jaarplansjabloon& sjabloon) {
    wijzigJaarplansjablonen([&](QList<Jaarplansjabloon>& lijst) {
        const auto plek = std::find_if(lijst.begin(), lijst.end(),
                                       [&](const Jaarplansjabloon& s) { return s.id == sjabloon.id; });
        if (plek != lijst.end())
            *plek = sjabloon;
        else
            lijst.append(sjabloon);
        sorteerJaarplansjablonen(lijst);
    });
    opAchtergrond([sjabloon](Bewaarplaats& b) { return b.bewaarJaarplansjabloon(sjabloon); },
                  u"Jaarplansjabloon "_s + Weergave::aangehaald(sjabloon.naam));
}

std::optional<Jaarplansjabloon> Administratie::jaarplansjabloonMetNaam(const QString& naam) const {
    const QString gezocht = zoekvorm(naam);
    for (const Jaarplansjabloon& sjabloon : jaarplansjablonen())
        if (zoekvorm(sjabloon.naam) == gezocht)
            return sjabloon;
    return std::nullopt;
}

std::optional<Jaarplansjabloon> Administratie::sjabloonUitJaarplan(const QString& houderId,
                                                                   const QString& naam) const {
    const std::optional<Inschrijving> houder = inschrijvingVoorJaarplan(houderId);
    const QString bijgesneden = Bijsnijden::witruimteEnRegeleinden(naam);
    if (!houder || bijgesneden.isEmpty())
        return std::nullopt;
    const std::optional<bool> volwassenen =
        houder->doelgroep ? std::optional<bool>(houder->isVolwassene()) : std::nullopt;
    Jaarplansjabloon sjabloon =
        Jaarplansjabloon::uitJaarplan(bijgesneden, houder->instrument, houder->leerjaar, volwassenen,
                                      richtingsnaamVanInschrijving(*houder), houder->jaarplan);
    sjabloon.werken = werkenVanJaarplan(houderId);
    sjabloon.werkdoelen = Lijstregels::werkdoelenVan(houder->jaarplan.werkdoelen, sjabloon.werken);
    return sjabloon;
}

std::optional<Jaarplansjabloon> Administratie::bewaarJaarplanAlsSjabloon(const QString& houderId,
                                                                         const QString& naam) {
    const std::optional<Inschrijving> houder = inschrijvingVoorJaarplan(houderId);
    if (!houder)
        return std::nullopt;
    std::optional<Jaarplansjabloon> sjabloon = sjabloonUitJaarplan(houderId, naam);
    if (!sjabloon)
        return std::nullopt;
    // Of a template with the same name only its id stays; its attachment files go.
    if (const std::optional<Jaarplansjabloon> bestaand = jaarplansjabloonMetNaam(sjabloon->naam)) {
        sjabloon->id = bestaand->id;
        verwijderSjabloonbijlagen(bestaand->bijlagen, u"sjabloon-"_s + bestaand->id);
    }
    bewaarJaarplansjabloon(*sjabloon);
    const Jaarplansjabloon bewaard = *sjabloon;
    if (!houder->jaarplan.bijlagen.isEmpty())
        kopieerBijlagenNaarSjabloon(houder->jaarplan.bijlagen, houderId, houder->jaarplan.bijlagedoelen,
                                    bewaard.id);
    return bewaard;
}

QCoro::Task<> Administratie::kopieerBijlagenNaarSjabloon(QList<Les::Bijlage> bijlagen, QString houderId,
                                                         QMap<QString, QStringList> bijlagedoelen,
                                                         QString sjabloonId) {
    QPointer<Administratie> zelf(this);
    const QString eigenaar = u"sjabloon-"_s + sjabloonId;
    const QList<Bijlagekopie> kopieen = co_await kopieerJaarplanbijlagen(bijlagen, houderId, eigenaar);
    if (!zelf || zelf->m_afgebroken || kopieen.isEmpty())
        co_return;
    // The template is found again: it may have changed, or be gone, while the files were copied.
    for (const Jaarplansjabloon& gevonden : zelf->jaarplansjablonen()) {
        if (gevonden.id != sjabloonId)
            continue;
        Jaarplansjabloon sjabloon = gevonden;
        for (const auto& [oud, nieuw] : kopieen) {
            sjabloon.bijlagen.append(nieuw);
            if (bijlagedoelen.contains(oud))
                sjabloon.bijlagedoelen.insert(nieuw.id, bijlagedoelen.value(oud));
        }
        if (!(sjabloon == gevonden))
            zelf->bewaarJaarplansjabloon(sjabloon);
        co_return;
    }
}

// Lesson hours on a date ---------------------------------------------------------------------------

std::optional<QString> Administratie::lesvrijeReden(const std::optional<QString>& academieId,
                                                    const QDateTime& datum, const Kalender& kalender) const {
    if (!academieMetId(academieId))
        return std::nullopt;
    const QDateTime dag = kalender.beginVanDag(datum);
    const auto meerdaags = [&kalender](const Activiteit& a) {
        return a.laatsteDag(kalender) > a.eersteDag(kalender);
    };
    std::optional<Activiteit> gekozen;
    for (const Activiteit& activiteit : activiteiten()) {
        if (!activiteit.lesvrij || !activiteit.isMeerdaagsOfHeleDag())
            continue;
        if (dag < activiteit.eersteDag(kalender) || dag > activiteit.laatsteDag(kalender))
            continue;
        if (activiteit.academieId && *activiteit.academieId != *academieId)
            continue;
        if (!activiteit.lesvrijVoor.isEmpty() && !activiteit.lesvrijVoor.contains(*academieId))
            continue;
        // Several days (a holiday) before a single day, then the earlier start; ties keep the first.
        if (!gekozen || std::pair(meerdaags(activiteit) ? 0 : 1, activiteit.datum) <
                            std::pair(meerdaags(*gekozen) ? 0 : 1, gekozen->datum))
            gekozen = activiteit;
    }
    if (!gekozen)
        return std::nullopt;
    for (const QString& titel : {gekozen->eigenTitel.value_or(QString()), gekozen->titel}) {
        const QString bijgesneden = Bijsnijden::witruimteEnRegeleinden(titel);
        if (!bijgesneden.isEmpty())
            return bijgesneden;
    }
    return meerdaags(*gekozen) ? u"Vakantie"_s : u"Verlofdag"_s;
}

namespace {

struct Dag {
    QDate datum;
    Weekdag weekdag;
    Schooljaar jaar;
};

Dag dagVan(const QDateTime& datum, const Kalender& kalender) {
    return Dag{kalender.dag(datum), Weekdagen::vanDatum(datum, kalender),
               Schooljaar{Schooljaar::startJaarVoor(datum, kalender)}};
}

} // namespace

QList<std::pair<Lesuur, std::optional<QString>>>
Administratie::lesurenOpDatumMetReden(const QDateTime& datum, const Kalender& kalender) const {
    const Dag dag = dagVan(datum, kalender);
    QList<Lesuur> uren;
    for (const Lesuur& lesuur : lesuren()) {
        if (lesuur.schooljaar != dag.jaar)
            continue;
        if (lesuur.eenmaligOp ? kalender.dag(*lesuur.eenmaligOp) == dag.datum : lesuur.weekdag == dag.weekdag)
            uren.append(lesuur);
    }
    sorteerLesurenVanDag(uren);
    QList<std::pair<Lesuur, std::optional<QString>>> paren;
    for (const Lesuur& lesuur : std::as_const(uren))
        paren.append(
            {lesuur, lesuur.eenmaligOp ? std::nullopt : lesvrijeReden(lesuur.academieId, datum, kalender)});
    return paren;
}

QList<Lesuur> Administratie::lesurenOpDatum(const QDateTime& datum, const Kalender& kalender) const {
    QList<Lesuur> uren;
    for (const auto& [lesuur, reden] : lesurenOpDatumMetReden(datum, kalender))
        if (!reden)
            uren.append(lesuur);
    return uren;
}

QStringList Administratie::lesvrijeRedenenOpDatum(const QDateTime& datum, const Kalender& kalender) const {
    const Dag dag = dagVan(datum, kalender);
    QStringList ids;
    for (const Lesuur& lesuur : lesuren())
        if (!lesuur.eenmaligOp && lesuur.schooljaar == dag.jaar && lesuur.weekdag == dag.weekdag &&
            !ids.contains(lesuur.academieId))
            ids.append(lesuur.academieId);
    const auto naamVan = [this](const QString& id) {
        const std::optional<Academie> academie = academieMetId(id);
        return academie ? academie->naam : QString();
    };
    // Stable: academies of the same name stay in the order of their first hour.
    sorteerStabiel(ids, [&](const QString& a, const QString& b) {
        return codepuntvolgorde(naamVan(a), naamVan(b)) < 0;
    });
    QStringList regels;
    for (const QString& id : std::as_const(ids)) {
        const std::optional<QString> reden = lesvrijeReden(id, datum, kalender);
        if (!reden)
            continue;
        regels.append(academies().size() < 2 ? *reden : naamVan(id) + u": "_s + *reden);
    }
    return regels;
}

void Administratie::sorteerLesurenVanDag(QList<Lesuur>& uren) const {
    const auto naamVan = [this](const Lesuur& lesuur) {
        const std::optional<Academie> academie = academieMetId(lesuur.academieId);
        return academie ? academie->naam : QString();
    };
    sorteerStabiel(uren, [&](const Lesuur& a, const Lesuur& b) {
        if (a.beginMinuut != b.beginMinuut)
            return a.beginMinuut < b.beginMinuut;
        return codepuntvolgorde(naamVan(a), naamVan(b)) < 0;
    });
}

// Removals by id ------------------------------------------------------------------------------------

void Administratie::verwijderInschrijving(const QString& id) {
    geteldeSchooljaren.reset();
    const std::optional<Inschrijving> weg = inschrijvingMetId(id);
    wijzigLessen([&](QList<Les>& lijst) {
        verwijderAlleMet(
            lijst, [](const Les& les) -> const QString& { return les.inschrijvingId; }, id);
    });
    wijzigInschrijvingen([&](QList<Inschrijving>& lijst) { verwijderAlleMetId(lijst, id); });
    if (weg)
        vergeetInschrijvingInAnderJaar(*weg);
    opAchtergrond([id](Bewaarplaats& b) { return b.verwijderInschrijving(id); },
                  u"Inschrijving "_s + Weergave::aangehaald(id));
}

void Administratie::verwijderLeerling(const QString& id) {
    geteldeSchooljaren.reset();
    QSet<QString> inschrijvingIds;
    for (const Inschrijving& inschrijving : inschrijvingen())
        if (inschrijving.leerlingId == id)
            inschrijvingIds.insert(inschrijving.id);
    wijzigLessen([&](QList<Les>& lijst) {
        lijst.removeIf([&](const Les& les) { return inschrijvingIds.contains(les.inschrijvingId); });
    });
    wijzigRepertoire([&](QList<RepertoireItem>& lijst) {
        lijst.removeIf(
            [&](const RepertoireItem& item) { return inschrijvingIds.contains(item.inschrijvingId); });
    });
    wijzigInschrijvingen([&](QList<Inschrijving>& lijst) {
        verwijderAlleMet(
            lijst, [](const Inschrijving& i) -> const QString& { return i.leerlingId; }, id);
    });
    wijzigLeerlingen([&](QList<Leerling>& lijst) { verwijderAlleMetId(lijst, id); });
    opAchtergrond([id](Bewaarplaats& b) { return b.verwijderLeerlingen(id); },
                  u"Leerling "_s + Weergave::aangehaald(id));
}

void Administratie::verwijderLesuur(const QString& id) {
    wijzigLesuren([&](QList<Lesuur>& lijst) { verwijderAlleMetId(lijst, id); });
    opAchtergrond([id](Bewaarplaats& b) { return b.verwijderLesuur(id); },
                  u"Lesmoment "_s + Weergave::aangehaald(id));
}

void Administratie::verwijderRepertoireItem(const QString& id) {
    wijzigRepertoire([&](QList<RepertoireItem>& lijst) { verwijderAlleMetId(lijst, id); });
    opAchtergrond([id](Bewaarplaats& b) { return b.verwijderRepertoireItem(id); }, u"Repertoire"_s);
}

void Administratie::verwijderActiviteit(const QString& id) {
    wijzigActiviteiten([&](QList<Activiteit>& lijst) { verwijderAlleMetId(lijst, id); });
    opAchtergrond([id](Bewaarplaats& b) { return b.verwijderActiviteit(id); },
                  u"Activiteit "_s + Weergave::aangehaald(id));
}

void Administratie::verwijderAgenda(const QString& id) {
    wijzigAgendas([&](QList<Agenda>& lijst) { verwijderAlleMetId(lijst, id); });
    wijzigActiviteiten([&](QList<Activiteit>& lijst) {
        verwijderAlleMet(
            lijst, [](const Activiteit& a) { return a.bron; }, id);
    });
    opAchtergrond([id](Bewaarplaats& b) { return b.verwijderAgenda(id); },
                  u"Agenda "_s + Weergave::aangehaald(id));
}

void Administratie::verwijderEigenagenda(const QString& id) {
    wijzigEigenagendas([&](QList<Eigenagenda>& lijst) { verwijderAlleMetId(lijst, id); });
    opAchtergrond([id](Bewaarplaats& b) { return b.verwijderEigenagenda(id); },
                  u"Agenda "_s + Weergave::aangehaald(id));
}

QCoro::Task<std::optional<QString>> Administratie::werkAgendasBij(bool dwingen) {
    QPointer<Administratie> zelf = this;
    const std::shared_ptr<Agendadienst> dienst = m_agendadienst;
    zetWerktAgendasBij(true);
    QCoro::Task<std::optional<QString>> vraag = dienst->werkAgendasBij(std::nullopt, dwingen);
    std::optional<QString> antwoord = co_await std::move(vraag);
    if (zelf)
        zelf->zetWerktAgendasBij(false);
    co_return antwoord;
}

QCoro::Task<> Administratie::werkAgendasBijIndienNodig() {
    QPointer<Administratie> zelf = this;
    const QDateTime nu = m_klok.nu();
    if (m_agendas.isEmpty() || m_werktAgendasBij)
        co_return;
    if (m_agendasGevraagdOp && m_agendasGevraagdOp->secsTo(nu) < 900)
        co_return;
    zetAgendasGevraagdOp(nu);
    QCoro::Task<std::optional<QString>> vraag = werkAgendasBij(true);
    const std::optional<QString> antwoord = co_await std::move(vraag);
    if (zelf && antwoord)
        zelf->zetAgendasGevraagdOp(std::nullopt);
}

void Administratie::verwijderToonprogramma(const QString& id) {
    wijzigToonprogrammas([&](QList<Toonprogramma>& lijst) { verwijderAlleMetId(lijst, id); });
    opAchtergrond([id](Bewaarplaats& b) { return b.verwijderToonprogramma(id); }, u"Programma"_s);
}

// Choices, bulk changes and missing lessons --------------------------------------------------------

Vakkeuze Administratie::vakkeuzeVoorLesuur(const QString& leerlingId, const Lesuur& lesuur) const {
    const QList<Inschrijving> eigen = inschrijvingenVanLeerlingInSchooljaar(leerlingId, schooljaar());
    if (eigen.isEmpty())
        return Vakkeuze::geen();
    for (const Inschrijving& inschrijving : eigen)
        if (inschrijving.lesuurIds.contains(lesuur.id) || lesuur.deelnemers.contains(inschrijving.id))
            return Vakkeuze::een(inschrijving);
    QList<Inschrijving> passend;
    for (const Inschrijving& inschrijving : eigen)
        if (lesuur.vak ? inschrijving.instrument == *lesuur.vak : !isGroepsvak(inschrijving))
            passend.append(inschrijving);
    if (passend.size() == 1)
        return Vakkeuze::een(passend.first());
    if (passend.size() > 1)
        return Vakkeuze::meerdere(passend);
    return lesuur.vak ? Vakkeuze::nietIngeschreven(*lesuur.vak) : Vakkeuze::geen();
}

qint64 Administratie::wijzigInschrijvingenInBulk(const QStringList& leerlingIds,
                                                 const Bulkwijziging& wijziging) {
    if (wijziging.isLeeg())
        return 0;
    const auto zet = [](std::optional<QString>& veld, const std::optional<QString>& nieuw) {
        if (nieuw)
            veld = nieuw->isEmpty() ? std::nullopt : nieuw;
    };
    qint64 bewaard = 0;
    for (const QString& leerlingId : leerlingIds) {
        const QList<Inschrijving> eigen = inschrijvingenVanLeerlingInSchooljaar(leerlingId, schooljaar());
        for (qsizetype i = 0; i < eigen.size(); ++i) {
            Inschrijving inschrijving = eigen.at(i);
            if (i == 0) {
                if (wijziging.instrument)
                    inschrijving.instrument = *wijziging.instrument;
                if (wijziging.leerjaar)
                    inschrijving.leerjaar = wijziging.leerjaar;
            }
            zet(inschrijving.doelgroep, wijziging.doelgroep);
            zet(inschrijving.richting, wijziging.richting);
            zet(inschrijving.optie, wijziging.optie);
            if (inschrijving == eigen.at(i))
                continue;
            bewaarInschrijving(inschrijving);
            ++bewaard;
        }
    }
    return bewaard;
}

QList<OntbrekendeLes> Administratie::ontbrekendeLessen(const QDateTime& nu, const Kalender& kalender) const {
    const std::optional<QDateTime> begin = kalender.datum(static_cast<int>(schooljaar().startJaar), 9, 1);
    const QDateTime nuHier = nu.toTimeZone(kalender.tijdzone());
    const qint64 minuutNu = nuHier.time().hour() * 60 + nuHier.time().minute();
    const Kalender brussel = belgischeKalender();

    // The latest moment of the hour up to now: today counts once the hour has ended.
    const auto laatsteMoment = [&](const Lesuur& lesuur) -> std::optional<QDateTime> {
        const qint64 k0 = minuutNu < lesuur.beginMinuut + lesuur.duurMinuten ? 1 : 0;
        for (qint64 k = k0; k <= 27; ++k) {
            const QDateTime dag = nuHier.addDays(-k);
            if (Weekdagen::vanDatum(dag, kalender) == lesuur.weekdag &&
                !lesvrijeReden(lesuur.academieId, dag, kalender))
                return dag;
        }
        return std::nullopt;
    };
    const auto ontbreekt = [&](const QString& houder, const QDateTime& moment) {
        if (begin && moment < *begin)
            return false;
        const QDate dag = brussel.dag(moment);
        return std::none_of(lessen().cbegin(), lessen().cend(), [&](const Les& les) {
            return les.inschrijvingId == houder && brussel.dag(les.datum) == dag;
        });
    };

    QList<Ontbrekend> gevonden;
    for (const Inschrijving& inschrijving : inschrijvingen()) {
        if (inschrijving.schooljaar != schooljaar())
            continue;
        std::optional<std::pair<QDateTime, qint64>> laatste;
        for (const Lesuur& lesuur : lesurenVanInschrijving(inschrijving)) {
            if (lesuur.vak)
                continue;
            const std::optional<QDateTime> moment = laatsteMoment(lesuur);
            if (moment && (!laatste || *moment > laatste->first))
                laatste = std::pair(*moment, lesuur.beginMinuut);
        }
        if (laatste && ontbreekt(inschrijving.id, laatste->first))
            gevonden.append({OntbrekendeLes(inschrijving, laatste->first), laatste->second});
    }
    for (const Lesuur& lesuur : lesuren()) {
        if (!lesuur.vak || lesuur.schooljaar != schooljaar() || lesuur.eenmaligOp ||
            inschrijvingenVanLesuur(lesuur.id).isEmpty())
            continue;
        const std::optional<QDateTime> moment = laatsteMoment(lesuur);
        if (moment && ontbreekt(Les::groepsinschrijvingId(lesuur.id), *moment))
            gevonden.append({OntbrekendeLes(lesuur, *moment), lesuur.beginMinuut});
    }
    sorteerOntbrekendeLessen(gevonden, ontbrekendeLesvolgorde(kalender));
    QList<OntbrekendeLes> uit;
    for (const auto& [les, sleutel] : std::as_const(gevonden))
        uit.append(les);
    return uit;
}

QStringList Administratie::instrumentnamenVanAcademie(const std::optional<QString>& academieId) const {
    const std::optional<Academie> academie = academieMetId(academieId);
    if (!academie)
        return {};
    QList<Academie::Instrument> instrumenten = academie->instrumenten;
    sorteerInstrumenten(instrumenten);
    QStringList namen;
    for (const Academie::Instrument& instrument : std::as_const(instrumenten))
        namen.append(instrument.naam);
    QSet<QString> gezien;
    namen = Lijstregels::nietLegeZonderDubbels(namen, gezien);
    sorteerTeksten(namen);
    return namen;
}

void Administratie::bewaarDoelaanpassing(const Doelaanpassing& aanpassing) {
    if (aanpassing.isLeeg()) {
        wijzigDoelaanpassingen(
            [&](QList<Doelaanpassing>& lijst) { verwijderAlleMetId(lijst, aanpassing.id); });
        opAchtergrond([id = aanpassing.id](Bewaarplaats& b) { return b.verwijderDoelaanpassing(id); },
                      u"Leerplandoel "_s + Weergave::aangehaald(aanpassing.id));
        return;
    }
    const auto plek = std::find_if(doelaanpassingen().cbegin(), doelaanpassingen().cend(),
                                   [&](const Doelaanpassing& d) { return d.id == aanpassing.id; });
    if (plek == doelaanpassingen().cend())
        wijzigDoelaanpassingen([&](QList<Doelaanpassing>& lijst) { lijst.append(aanpassing); });
    else if (!(*plek == aanpassing))
        wijzigDoelaanpassingen([&](QList<Doelaanpassing>& lijst) {
            for (Doelaanpassing& d : lijst)
                if (d.id == aanpassing.id) {
                    d = aanpassing;
                    break;
                }
        });
    opAchtergrond([aanpassing](Bewaarplaats& b) { return b.bewaarDoelaanpassing(aanpassing); },
                  u"Leerplandoel "_s + Weergave::aangehaald(aanpassing.id));
}

// Lists for the screens ---------------------------------------------------------------------------

QList<Leerling> Administratie::actieveLeerlingen() const {
    QList<Leerling> uit;
    for (const Leerling& leerling : leerlingen())
        if (leerling.actief)
            uit.append(leerling);
    sorteerLeerlingen(uit);
    return uit;
}

QList<Lesuur> Administratie::wekelijkseLesuren() const {
    QList<Lesuur> uit;
    for (const Lesuur& lesuur : lesuren())
        if (lesuur.schooljaar == schooljaar() && !lesuur.eenmaligOp)
            uit.append(lesuur);
    sorteerLesuren(uit);
    return uit;
}

QList<Activiteit> Administratie::toonmomenten() const {
    QList<Activiteit> uit;
    for (const Activiteit& activiteit : activiteiten())
        if (activiteit.staatBijToonmomenten())
            uit.append(activiteit);
    sorteerToonmomenten(uit);
    return uit;
}

QList<Les> Administratie::lessenVanInschrijving(const QString& inschrijvingId) const {
    QList<Les> uit;
    for (const Les& les : lessen())
        if (les.inschrijvingId == inschrijvingId)
            uit.append(les);
    sorteerLessen(uit);
    return uit;
}

QList<Academie::Vestiging>
Administratie::vestigingenVanAcademie(const std::optional<QString>& academieId) const {
    const std::optional<Academie> academie = academieMetId(academieId);
    if (!academie)
        return {};
    QList<Academie::Vestiging> uit = academie->alleVestigingen();
    sorteerVestigingen(uit);
    return uit;
}

QList<Inschrijving> Administratie::alleInschrijvingenVanLeerling(const QString& leerlingId) const {
    QList<Inschrijving> uit;
    for (const Inschrijving& inschrijving : inschrijvingen())
        if (inschrijving.leerlingId == leerlingId)
            uit.append(inschrijving);
    sorteerInschrijvingenOpSchooljaar(uit);
    return uit;
}

QList<Inschrijving> Administratie::inschrijvingenVanLeerling(const QString& leerlingId) const {
    return inschrijvingenVanLeerlingInSchooljaar(leerlingId, schooljaar());
}

std::optional<Inschrijving> Administratie::eersteInschrijvingVanLeerling(const QString& leerlingId,
                                                                         const Schooljaar& jaar) const {
    const QList<Inschrijving> eigen = inschrijvingenVanLeerlingInSchooljaar(leerlingId, jaar);
    if (eigen.isEmpty())
        return std::nullopt;
    return eigen.first();
}

QList<Administratie::Groepsadres> Administratie::mailadressenVanGroepsuur(const QString& lesuurId) const {
    QList<Groepsadres> uit;
    for (const Inschrijving& inschrijving : inschrijvingenVanLesuur(lesuurId)) {
        const std::optional<Leerling> leerling = leerlingMetId(inschrijving.leerlingId);
        uit.append(Groepsadres{inschrijving, leerling, leerling ? leerling->mailadressen() : QStringList()});
    }
    return uit;
}

Plaatsing Administratie::plaatsInLesuur(const Inschrijving& gegeven, const QString& lesuurId) {
    const Inschrijving inschrijving = inschrijvingMetId(gegeven.id).value_or(gegeven);
    std::optional<Lesuur> lesuur = lesuurMetId(lesuurId);
    if (!lesuur)
        return Plaatsing::geplaatst();
    if (lesuur->schooljaar != inschrijving.schooljaar)
        return Plaatsing::anderJaar(lesuur->schooljaar);
    if (const std::optional<Leerling> leerling = leerlingMetId(inschrijving.leerlingId);
        leerling && leerling->academieId != lesuur->academieId) {
        const std::optional<Academie> academie = academieMetId(lesuur->academieId);
        return Plaatsing::andereAcademie(academie ? std::optional<QString>(academie->naam) : std::nullopt);
    }
    const bool eenmalig = lesuur->eenmaligOp.has_value();
    if (eenmalig ? lesuur->deelnemers.contains(inschrijving.id) : inschrijving.lesuurIds.contains(lesuurId))
        return Plaatsing::geplaatst();
    if (lesuur->vak) {
        if (*lesuur->vak != inschrijving.instrument)
            return Plaatsing::anderVak();
    } else {
        if (isGroepsvak(inschrijving))
            return Plaatsing::anderVak();
        if (lesuurZitVol(*lesuur))
            return Plaatsing::zitVol();
    }
    if (eenmalig) {
        lesuur->deelnemers.append(inschrijving.id);
        bewaarLesuur(*lesuur);
        neemGroepsrepertoireOver(lesuurId, inschrijving.id);
        return Plaatsing::geplaatst();
    }
    for (const Lesuur& eigen : lesurenVanInschrijving(inschrijving))
        if (eigen.weekdag == lesuur->weekdag)
            return Plaatsing::alOpDieDag(eigen);
    Inschrijving geplaatst = inschrijving;
    geplaatst.lesuurIds.append(lesuurId);
    bewaarInschrijving(geplaatst);
    return Plaatsing::geplaatst();
}

// Pupil photos.

namespace {

// The local copy of a photo key, or nothing for a key that is no plain file name (keys come from
// stored documents and must not lead outside the folder).
std::optional<QString> fotobestand(const QString& sleutel) {
    if (sleutel.isEmpty() || sleutel.startsWith(u'.') || sleutel.contains(u'/') || sleutel.contains(u'\\'))
        return std::nullopt;
    return Administratie::leerlingfotomap() + u'/' + sleutel + u".jpg"_s;
}

} // namespace

QString Administratie::leerlingfotomap() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/Leerlingfotos"_s;
}

QCoro::Task<> Administratie::laadLeerlingfoto(Leerling leerling) {
    if (!leerling.foto || leerling.foto->isEmpty() || fotos().contains(*leerling.foto))
        co_return;
    const QString sleutel = *leerling.foto;
    const std::optional<QString> bestand = fotobestand(sleutel);
    if (bestand) {
        QFile lokaal(*bestand);
        if (lokaal.open(QIODevice::ReadOnly)) {
            const QByteArray data = lokaal.readAll();
            if (!data.isEmpty()) {
                wijzigFotos([&](FotosPerLeerling& fotos) { fotos.insert(sleutel, data); });
                co_return;
            }
        }
    }
    const std::shared_ptr<Bestandsopslag> opslag = m_bestanden;
    if (!opslag)
        co_return;
    QPointer<Administratie> zelf(this);
    QByteArray data;
    try {
        const QString pad = opslag->fotopad(leerling.id, sleutel);
        data = co_await opslag->haalOp(pad);
    } catch (const std::exception&) {
        co_return; // offline or gone: the next showing tries again
    }
    if (!zelf || data.isEmpty() || zelf->fotos().contains(sleutel))
        co_return;
    zelf->wijzigFotos([&](FotosPerLeerling& fotos) { fotos.insert(sleutel, data); });
    if (bestand && QDir().mkpath(leerlingfotomap())) {
        QSaveFile kopie(*bestand);
        if (kopie.open(QIODevice::WriteOnly) && kopie.write(data) == data.size())
            kopie.commit();
    }
}

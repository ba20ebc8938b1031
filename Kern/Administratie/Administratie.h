#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Academies/Schooljaar.h"
#include "Kern/Account/Gebruik.h"
#include "Kern/Account/Leerkracht.h"
#include "Kern/Account/Toestel.h"
#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Agenda.h"
#include "Kern/Activiteiten/Eigenagenda.h"
#include "Kern/Activiteiten/Toonprogramma.h"
#include "Kern/Administratie/Agendadienst.h"
#include "Kern/Administratie/Bestandsoplading.h"
#include "Kern/Administratie/Bestandsopslag.h"
#include "Kern/Administratie/Bestandswissel.h"
#include "Kern/Administratie/Bevestiging.h"
#include "Kern/Administratie/Bewaarplaats.h"
#include "Kern/Administratie/Deeldienst.h"
#include "Kern/Administratie/Delingsdienst.h"
#include "Kern/Administratie/Delingsfout.h"
#include "Kern/Administratie/Groepsuitkomst.h"
#include "Kern/Administratie/Kortemeldingen.h"
#include "Kern/Administratie/Lesmomentvraagdienst.h"
#include "Kern/Administratie/Mailverzending.h"
#include "Kern/Administratie/Ontvangers.h"
#include "Kern/Administratie/Schrijfronde.h"
#include "Kern/Basis/Wachttaak.h"
#include "Kern/Bibliotheek/Bibliotheekinstellingen.h"
#include "Kern/Bibliotheek/Deellink.h"
#include "Kern/Bibliotheek/Deelstuk.h"
#include "Kern/Bibliotheek/Deling.h"
#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Jaarplannen/Doelaanpassing.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Jaarplansjabloon.h"
#include "Kern/Jaarplannen/Rekenbladinlezing.h"
#include "Kern/Leerlingen/Bulkwijziging.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Leerlingen/Leerlingfoto.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesdag.h"
#include "Kern/Lessen/Lesmail.h"
#include "Kern/Lessen/Lesmoment.h"
#include "Kern/Lessen/Lesmomentuitkomst.h"
#include "Kern/Lessen/Lesmomentvraag.h"
#include "Kern/Lessen/Lesmomentwijziging.h"
#include "Kern/Lessen/Lesstuk.h"
#include "Kern/Lessen/Lesuur.h"
#include "Kern/Lessen/Leswijzigingregel.h"
#include "Kern/Lessen/Plaatsing.h"
#include "Kern/Lessen/Roosterjaar.h"
#include "Kern/Lessen/Roostermail.h"
#include "Kern/Lessen/Roosterplanner.h"
#include "Kern/Materiaal/Materiaalmap.h"
#include "Kern/Materiaal/Materiaalstuk.h"
#include "Kern/Ouderportaal/Ouderbericht.h"
#include "Kern/Ouderportaal/Ouderkeuze.h"
#include "Kern/Ouderportaal/Ouderportaalinstelling.h"
#include "Kern/Ouderportaal/Portaaluitnodiging.h"
#include "Kern/Ouderportaal/Uitnodigingsuitkomst.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

class Kalender;
class Klok;
class Schrijfvolg;
class Voorkeuren;
class Wekker;
namespace Leerlingimport {
struct Bijwerking;
struct Ingelezen;
} // namespace Leerlingimport

// An observed property: a getter, a setter that notifies only when the value changes, and an
// in-place change that always notifies. The signal `<naam>Gewijzigd` is declared below. The setter is
// a template only so that the comparison it needs (a record's fields, all the way down) is compiled
// where a value is set, not again in every file that includes the store: that cost two seconds a file.
#define PALVARO_WAARNEEMBAAR(Type, naam, Naam)                                                               \
public:                                                                                                      \
    const Type& naam() const {                                                                               \
        return m_##naam;                                                                                     \
    }                                                                                                        \
    template <typename W = Type>                                                                             \
    void zet##Naam(W&& waarde) {                                                                             \
        schrijf<Type>(m_##naam, std::forward<W>(waarde), &Administratie::naam##Gewijzigd);                   \
    }                                                                                                        \
    template <typename F>                                                                                    \
    void wijzig##Naam(F&& wijziging) {                                                                       \
        wijzig(m_##naam, std::forward<F>(wijziging), &Administratie::naam##Gewijzigd);                       \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    Type m_##naam

// The central store of one signed-in teacher: every record of the school year in view in memory,
// the load state, the watchers that keep it in step, and the services it reads and writes through.
// It lives on the main thread. Operations change memory first and then start a task that writes
// through the repository; creating and removing an academy, deleting a school year and ending a
// share wait for the repository and change memory only after it succeeded.
class Administratie : public QObject {
    Q_OBJECT

public:
    // The picture of the teacher's data that one start-up read delivers.
    struct Momentopname {
        QList<Academie> academies;
        QList<Leerling> leerlingen;
        QList<Inschrijving> inschrijvingen;
        QList<Lesuur> lesuren;
        QList<Les> lessen;
        QList<Activiteit> activiteiten;
        QList<RepertoireItem> repertoire;
        Bibliotheekinstellingen bibliotheeklijsten;
        // False when the settings could not be read: then `bibliotheeklijsten` holds only the
        // standard lists, which must not replace the teacher's stored ones.
        bool bibliotheeklijstenGelezen = true;

        bool operator==(const Momentopname&) const = default;
    };

    struct Telling {
        QDateTime op;
        Schooljaar lopend;
        QMap<Schooljaar, qint64> tellingen;
    };

    struct GemeldGebruik {
        QDateTime dag;
        Toestel toestel;
        Gebruik cijfers;
    };

    struct BekendeDeellinks {
        QDateTime op;
        QList<Deellink> links;
    };

    using WerkenPerEigenaar = QMap<QString, QList<Werk>>;
    using FotosPerLeerling = QMap<QString, QByteArray>;
    using WachtersPerEigenaar = QMap<QString, Wachttaak>;

    using Mailverzendingen = QList<std::shared_ptr<Mailverzending>>;
    using Opladingen = QList<std::shared_ptr<Bestandsoplading>>;

    // The services come in the order the application builds them; `wekker` times the short notices.
    Administratie(std::shared_ptr<Bewaarplaats> bewaarplaats, std::optional<Leerkracht> gebruiker,
                  std::shared_ptr<Bestandsopslag> bestanden, std::shared_ptr<Deeldienst> delen,
                  std::shared_ptr<Delingsdienst> delingen, std::shared_ptr<Lesmomentvraagdienst> vragen,
                  std::shared_ptr<Agendadienst> agendadienst, Doelenbron* doelenbron, const Klok& klok,
                  Voorkeuren& voorkeuren, Wekker& wekker, QObject* ouder = nullptr);
    // Without mail, sharing, requests or calendar refresh: the do-nothing services stand in.
    Administratie(std::shared_ptr<Bewaarplaats> bewaarplaats, std::optional<Leerkracht> gebruiker,
                  std::shared_ptr<Bestandsopslag> bestanden, Doelenbron* doelenbron, const Klok& klok,
                  Voorkeuren& voorkeuren, QObject* ouder = nullptr);
    // Cancels every watcher once; writes nothing.
    ~Administratie() override;

    // Records of the teacher.
    PALVARO_WAARNEEMBAAR(QList<Academie>, academies, Academies);
    PALVARO_WAARNEEMBAAR(QList<Leerling>, leerlingen, Leerlingen);
    PALVARO_WAARNEEMBAAR(QList<Inschrijving>, inschrijvingen, Inschrijvingen);
    PALVARO_WAARNEEMBAAR(QList<Lesuur>, lesuren, Lesuren);
    PALVARO_WAARNEEMBAAR(QList<Les>, lessen, Lessen);
    PALVARO_WAARNEEMBAAR(QList<Activiteit>, activiteiten, Activiteiten);
    PALVARO_WAARNEEMBAAR(QList<Toonprogramma>, toonprogrammas, Toonprogrammas);
    PALVARO_WAARNEEMBAAR(QList<Agenda>, agendas, Agendas);
    PALVARO_WAARNEEMBAAR(QList<Eigenagenda>, eigenagendas, Eigenagendas);
    PALVARO_WAARNEEMBAAR(QList<Doelaanpassing>, doelaanpassingen, Doelaanpassingen);
    PALVARO_WAARNEEMBAAR(QList<Jaarplansjabloon>, jaarplansjablonen, Jaarplansjablonen);
    PALVARO_WAARNEEMBAAR(QList<Materiaalstuk>, materiaal, Materiaal);
    PALVARO_WAARNEEMBAAR(QList<Materiaalmap>, materiaalmappen, Materiaalmappen);
    PALVARO_WAARNEEMBAAR(QList<Lesmomentvraag>, lesmomentvragen, Lesmomentvragen);
    PALVARO_WAARNEEMBAAR(QList<Werk>, werken, Werken);
    PALVARO_WAARNEEMBAAR(Bibliotheekinstellingen, bibliotheeklijsten, Bibliotheeklijsten);
    PALVARO_WAARNEEMBAAR(QList<Deling>, gedeeldDoorMij, GedeeldDoorMij);
    PALVARO_WAARNEEMBAAR(QList<Deling>, gedeeldMetMij, GedeeldMetMij);
    PALVARO_WAARNEEMBAAR(WerkenPerEigenaar, geleend, Geleend);
    PALVARO_WAARNEEMBAAR(QList<RepertoireItem>, repertoire, Repertoire);
    PALVARO_WAARNEEMBAAR(qint64, bibliotheekversie, Bibliotheekversie) = 0;
    PALVARO_WAARNEEMBAAR(QList<Ouderkeuze>, ouderkeuzes, Ouderkeuzes);
    PALVARO_WAARNEEMBAAR(QList<Ouderbericht>, ouderberichten, Ouderberichten);
    PALVARO_WAARNEEMBAAR(std::optional<Ouderbericht>, nieuwOuderbericht, NieuwOuderbericht);

    // Selection and school year.
    PALVARO_WAARNEEMBAAR(Schooljaar, schooljaar, Schooljaar);
    PALVARO_WAARNEEMBAAR(std::optional<QString>, gekozenAcademie, GekozenAcademie);
    PALVARO_WAARNEEMBAAR(QSet<QString>, ingeschrevenInEenAnderJaar, IngeschrevenInEenAnderJaar);

    // Load state.
    PALVARO_WAARNEEMBAAR(std::optional<Leerkracht>, gebruiker, Gebruiker);
    PALVARO_WAARNEEMBAAR(std::optional<QString>, laadfout, Laadfout);
    PALVARO_WAARNEEMBAAR(bool, geladen, Geladen) = false;
    PALVARO_WAARNEEMBAAR(qint64, aantalGearchiveerd, AantalGearchiveerd) = 0;
    PALVARO_WAARNEEMBAAR(bool, archiefGeladen, ArchiefGeladen) = false;
    PALVARO_WAARNEEMBAAR(QSet<QString>, geschiedenisGeladen, GeschiedenisGeladen);
    PALVARO_WAARNEEMBAAR(bool, werktAgendasBij, WerktAgendasBij) = false;
    PALVARO_WAARNEEMBAAR(std::optional<QDateTime>, agendasGevraagdOp, AgendasGevraagdOp);

    // Observed caches.
    PALVARO_WAARNEEMBAAR(FotosPerLeerling, fotos, Fotos);
    PALVARO_WAARNEEMBAAR(QSet<QString>, overnames, Overnames);
    // Ids of shares being ended: they stay in the lists until the repository deleted them.
    PALVARO_WAARNEEMBAAR(QSet<QString>, eindigendeDelingen, EindigendeDelingen);

    // Watcher handles.
    PALVARO_WAARNEEMBAAR(std::optional<Wachttaak>, agendawachter, Agendawachter);
    PALVARO_WAARNEEMBAAR(std::optional<Wachttaak>, eigenagendawachter, Eigenagendawachter);
    PALVARO_WAARNEEMBAAR(std::optional<Wachttaak>, doelenwachter, Doelenwachter);
    PALVARO_WAARNEEMBAAR(std::optional<Wachttaak>, sjabloonwachter, Sjabloonwachter);
    PALVARO_WAARNEEMBAAR(std::optional<Wachttaak>, materiaalwachter, Materiaalwachter);
    PALVARO_WAARNEEMBAAR(std::optional<Wachttaak>, materiaalmappenwachter, Materiaalmappenwachter);
    PALVARO_WAARNEEMBAAR(std::optional<Wachttaak>, bibliothecaris, Bibliothecaris);
    PALVARO_WAARNEEMBAAR(std::optional<Wachttaak>, lessenwachter, Lessenwachter);
    PALVARO_WAARNEEMBAAR(QList<Wachttaak>, roosterwachters, Roosterwachters);
    PALVARO_WAARNEEMBAAR(QList<Wachttaak>, delingswachters, Delingswachters);
    PALVARO_WAARNEEMBAAR(WachtersPerEigenaar, leenwachters, Leenwachters);

public:
    // Never compared: every write notifies.
    const std::optional<Roosterjaar>& nevenrooster() const { return m_nevenrooster; }
    void zetNevenrooster(std::optional<Roosterjaar> rooster);
    const std::shared_ptr<Bewaarplaats>& bewaarplaats() const { return m_bewaarplaats; }
    void zetBewaarplaats(std::shared_ptr<Bewaarplaats> bewaarplaats);
    // True while a load's lists are set one after another; `momentopnameOvergenomen` follows the last.
    // A view drawn from several of them can draw once then, not once per list.
    bool neemtMomentopnameOver() const { return m_neemtMomentopnameOver; }

    // Plain properties: no notification.
    const std::shared_ptr<Bestandsopslag>& bestanden() const { return m_bestanden; }
    const std::shared_ptr<Deeldienst>& delen() const { return m_delen; }
    // Why a queued mail waits beyond the network, as the mail service says (`Deeldienst::wachtreden`).
    std::optional<QString> wachtreden() const;
    // Why no page of a share link is online, as the share service says (`Deeldienst::linkreden`): mails
    // then name their pieces without a link and offer no portal.
    std::optional<QString> linkreden() const;
    const Klok& klok() const { return m_klok; }
    // The application's preferences, for views that keep their choices across windows.
    Voorkeuren& voorkeuren() const { return m_voorkeuren; }
    const std::shared_ptr<Delingsdienst>& delingen() const { return m_delingen; }
    const std::shared_ptr<Lesmomentvraagdienst>& vragen() const { return m_vragen; }
    const std::shared_ptr<Agendadienst>& agendadienst() const { return m_agendadienst; }
    Doelenbron* doelenbron() const { return m_doelenbron; }
    QMap<QString, bool> witteBladen;
    QSet<QString> nagekekenStreken;
    std::optional<QSet<QString>> gezieneOuderberichten;
    std::optional<Telling> geteldeSchooljaren; // kept 600 seconds
    std::optional<GemeldGebruik> gemeldGebruik;
    QMap<QString, BekendeDeellinks> bekendeDeellinks; // reused for 60 seconds
    QList<Wachttaak> ouderportaalwachters;
    bool roosterGevallen = false; // a timetable watcher ended: start again on the next activation
    // Whether `bibliotheeklijsten` holds the teacher's settings, or only the standard lists because
    // the stored ones could not be read yet. Library writes must wait while it is false.
    bool bibliotheeklijstenBekend() const { return m_bibliotheeklijstenBekend; }

    // Sending and notices. The sends and uploads are never compared: every write notifies.
    const Mailverzendingen& mailverzendingen() const { return m_mailverzendingen; }
    void zetMailverzendingen(Mailverzendingen verzendingen);
    template <typename F>
    void wijzigMailverzendingen(F&& wijziging) {
        wijzig(m_mailverzendingen, std::forward<F>(wijziging), &Administratie::mailverzendingenGewijzigd);
    }
    const Opladingen& opladingen() const { return m_opladingen; }
    void zetOpladingen(Opladingen opladingen);
    template <typename F>
    void wijzigOpladingen(F&& wijziging) {
        wijzig(m_opladingen, std::forward<F>(wijziging), &Administratie::opladingenGewijzigd);
    }
    const std::optional<Kortemelding>& korteMelding() const { return m_kortemeldingen->korteMelding(); }
    void zetKorteMelding(const std::optional<Kortemelding>& melding) {
        m_kortemeldingen->zetKorteMelding(melding);
    }
    // Replaces the notice shown; one that is not busy goes again after three seconds.
    void toonKorteMelding(const QString& tekst, bool bezig) {
        m_kortemeldingen->toonKorteMelding(tekst, bezig);
    }

    // The share links of a work (or lesson), newest first; a read of less than 60 seconds ago is
    // reused unless `vers` asks for a fresh one. A failed read gives an empty list and sets `laadfout`,
    // so that it does not pass for a work without links.
    QCoro::Task<QList<Deellink>> deellinksVanWerk(QString werkId, bool vers);
    // A link to the piece's file, valid for seven days, filed under the piece's key. Nothing without a
    // signed-in teacher; a piece without a usable path or file name, or a write the repository
    // refuses, sets `laadfout` and gives nothing.
    QCoro::Task<std::optional<Deellink>> maakDeellink(Deelstuk stuk);
    // Stores the link as withdrawn; nothing on success, else why it failed (`laadfout` stays).
    QCoro::Task<std::optional<QString>> trekDeellinkIn(Deellink link);

    // Sharing the library. A new one-time code of the signed-in teacher, stored; or why not.
    QCoro::Task<std::variant<Deling, Delingsfout>> maakDeelcode();
    // Mails the share's code through the sharing service to one address (trimmed, lower-cased);
    // nothing when it went out, else why not.
    QCoro::Task<std::optional<QString>> mailDeelcode(Deling deling, QString adres);
    // Redeems a code as typed; the name of the colleague whose library is now read along in, or the
    // service's refusal. The share arrives through the shares watcher.
    QCoro::Task<std::variant<QString, Delingsfout>> neemDeelcodeOp(QString code);
    // Ends a share on either side: gone from both lists and the borrowed libraries once the
    // repository deleted it, and listed in `eindigendeDelingen` until then. Nothing when it ended,
    // else the sentence why not; a failed delete is reported (`laadfout`, refusal register) and the
    // share stays.
    QCoro::Task<std::optional<QString>> stopDeling(Deling deling);
    // The teacher's shares nobody redeemed yet, and those a colleague redeemed, in stored order.
    QList<Deling> openDeelcodes() const;
    QList<Deling> meelezers() const;

    // A send that runs after its sheet closed: the work gets the record (to report progress on) and
    // answers the outcome; a work that throws has failed. A finished send leaves the list six seconds
    // later; a failed one stays until it is closed.
    using Mailwerk = std::function<QCoro::Task<Mailverzending::Afloop>(std::shared_ptr<Mailverzending>)>;
    std::shared_ptr<Mailverzending> startMailverzending(const QString& onderwerp, qint64 totaal,
                                                        const std::optional<QString>& opnieuw, Mailwerk werk);
    std::shared_ptr<Mailverzending> laatsteMailverzending() const;
    void sluitMailverzending(const std::shared_ptr<Mailverzending>& verzending);
    // Appends the records to the store's copy of the lesson (the given one when the store has none)
    // and saves it like any edit. Nothing for no records.
    void voegVerstuurdToe(const QList<Les::Verstuurd>& records, const Les& les);
    // One pupil's lesson mail through the mail service, recorded on the lesson also when it only got
    // queued. `opdrachten` decides whether the mail carries assignments. Never throws.
    QCoro::Task<Mailverzending::Afloop> verstuurLesmail(QString onderwerp, QString tekst, QString opdrachten,
                                                        Les les, QStringList naar, QStringList linkIds,
                                                        std::optional<QString> academieId,
                                                        Verzendantwoord::Voortgang voortgang = {});
    // A group lesson mail by its sender; what left is recorded on the lesson whatever the outcome.
    QCoro::Task<Mailverzending::Afloop> verstuurGroepslesmail(Les les, Groepsuitkomst::Verzender verzender);

    // The mail data the composers start from. A missing pupil, academy, hour or teacher gives the
    // empty value or the fallback; nothing here changes the store.
    // One pupil's lesson mail: the enrolment's subject, the teacher's signature, and the parent portal
    // when the pupil has an address on it. Message, note and links are the composer's.
    Lesmail lesmailVanInschrijving(const Les& les, const Inschrijving& inschrijving,
                                   bool metOpdrachten) const;
    // A group lesson's mail: the hour's name as subject ("Groepsles" without one) and the portal when
    // any member has an address on it.
    Lesmail groepslesmail(const Les& les, bool metOpdrachten) const;
    // From which address a mail leaves and where replies go, ending on the own mail program; where no
    // server sends (`wachtreden`), that the mail goes to the outbox instead.
    QString afzenderuitleg(const std::optional<Leerling>& leerling) const;
    // "dinsdag 16:00–16:50 · Hoofdschool, lokaal 12".
    QString momenttekst(const Lesuur& lesuur) const;
    // The active pupils of the academy with an enrolment in the year in view, in pupil order, each
    // with a line per lesson hour of each subject.
    QList<Roosterdeelnemer> roosterdeelnemers(const QString& academieId) const;
    Roostermail roostermail(const QString& academieId, const QList<Roosterdeelnemer>& deelnemers) const;

    // Score files going up to an own work, one after another, each added to the work once it is
    // stored. The record comes back at once; a finished upload leaves the list five seconds later,
    // one that did not succeed stays until it is removed.
    std::shared_ptr<Bestandsoplading> laadBestandenOp(const QList<Bestandsoplading::Stuk>& stukken,
                                                      const Werk& werk);
    // One score file to an own work, appended to the work as it is once stored; nothing for a work
    // that is not own or gone, nothing with `laadfout` set when the transfer fails. Files above
    // 25 MiB are refused before they are sent, for they could not be downloaded again.
    // The file as added; `wachtOpInternet` while the file store keeps it to send later.
    struct Toegevoegd {
        Werk::Bestand bestand;
        bool wachtOpInternet = false;
    };
    QCoro::Task<std::optional<Toegevoegd>> voegBestandToe(QByteArray data, QString naam,
                                                          Werk::Bestand::Soort soort, QString inhoudstype,
                                                          QString werkId,
                                                          Bestandsopslag::Voortgang voortgang);
    // The bytes of a work's file: an own file from the file store, a colleague's (`eigenaarId`) through
    // the sharing service once the path, the share and the work allow it. Own bytes that came out of
    // storage count as this month's traffic when `telVerkeer` is set; a copy on this computer does not.
    // Throws a readable error on any failure.
    QCoro::Task<QByteArray> haalBestandOp(Werk::Bestand bestand,
                                          std::optional<QString> eigenaarId = std::nullopt,
                                          bool telVerkeer = true);
    // The newest upload to that work that has not ended.
    std::shared_ptr<Bestandsoplading> lopendeOplading(const QString& werkId) const;
    std::shared_ptr<Bestandsoplading> laatsteOplading() const;
    void verwijderOplading(const std::shared_ptr<Bestandsoplading>& oplading);

    void wisLaadfout() { zetLaadfout(std::nullopt); }
    QList<Wachttaak> alleWachters() const;

    // Loading.
    QCoro::Task<> laad();
    void startWachters(bool ookBibliotheek);
    void herstartWachters();
    static QCoro::Task<Momentopname> laadMomentopname(std::shared_ptr<Bewaarplaats> bewaarplaats);
    void neemMomentopnameOver(const Momentopname& opname);
    std::optional<qint64> leesArchieftelling() const;
    void schrijfArchieftelling(std::optional<qint64> aantal);
    QCoro::Task<QSet<QString>> leerlingenInAndereJaren(std::shared_ptr<Bewaarplaats> bewaarplaats);
    void startLessenwachter();
    void startRoosterwachters();
    void startBibliothecaris();
    void startDelingswachters();
    void startAgendawachter();
    void startEigenagendawachter();
    QCoro::Task<std::optional<QString>> vraagAgendabijwerking(std::optional<QString> id, bool dwingen);
    // The refused request's sentence as the error of each asked calendar the server never read.
    void noteerOngelezen(const std::optional<QString>& id, const QString& melding);
    void startSjabloonwachter();
    void startDoelenwachter();
    void startMateriaalwachters();
    void startOuderportaalwachters();
    void stopOuderportaalwachters();
    void meldGebruik();
    Gebruik gebruikscijfers() const;
    // The file's stored size added to this month's traffic; a borrowed file is not counted.
    void telBestandsverkeer(const Werk::Bestand& bestand, bool geleend);
    // Today's school year and the next one.
    QList<Schooljaar> huidigEnVolgendSchooljaar() const;
    void noteerInschrijvingInAnderJaar(const Inschrijving& inschrijving);
    void vergeetInschrijvingInAnderJaar(const Inschrijving& inschrijving);
    void stopDelingswachters();
    // Brings the watchers of borrowed libraries in line with the shares made with the teacher.
    void volgGeleendeBibliotheken();
    // A watcher's new list of shares, with those being ended kept from the list it replaces.
    QList<Deling> metEindigende(QList<Deling> nieuw, const QList<Deling>& oud) const;
    QCoro::Task<> ruimMeelezersOp();

    // Records outside the year in view, added on demand.
    QCoro::Task<> laadGeschiedenis(QString leerlingId);
    QCoro::Task<> laadArchief();
    // A pupil left the active list: count the archive again and reload it when it was shown.
    QCoro::Task<> werkArchiefBij();
    // The records of `nieuw` (all of year `jaar`), then those of `oud` of other years not in `nieuw`.
    template <typename T>
    static QList<T> voegSamenPerSchooljaar(const QList<T>& nieuw, const QList<T>& oud,
                                           const Schooljaar& jaar);
    // The active pupils of `nieuw`, then the archived pupils of `oud` not in `nieuw`.
    static QList<Leerling> voegLeerlingenSamen(const QList<Leerling>& nieuw, const QList<Leerling>& oud);
    // Applies each template in turn to the same plan; the running total plus the goals each added.
    static qint64 pasSjablonenToe(qint64 totaal, const QList<Jaarplansjabloon>& sjablonen, Jaarplan& plan);
    // A readable error's own message; otherwise `wat` failed, followed by the detail.
    static QString laadfouttekst(std::exception_ptr fout, const QString& wat);

    // School years.
    QCoro::Task<> kiesSchooljaar(Schooljaar jaar);
    QCoro::Task<QList<std::pair<Schooljaar, qint64>>> inschrijvingenPerSchooljaar(QDateTime datum);
    bool toontAnderSchooljaar() const;
    bool kanSchooljaarWissen(const Schooljaar& jaar, const QDateTime& datum) const;
    QCoro::Task<> wisSchooljaar(Schooljaar jaar);
    // The year after the one in view.
    Schooljaar volgendSchooljaar() const { return Schooljaar{schooljaar().startJaar + 1}; }
    // Carries the pupil's enrolments of `jaar` (the year in view by default) into the year after it,
    // each a study year higher where the academy lists one, without hours, plan or choices. Only for a
    // pupil that moves on (`overgangVanLeerling`); answers the first new enrolment.
    std::optional<Inschrijving>
    inschrijvingVoorVolgendJaar(const QString& leerlingId,
                                const std::optional<Schooljaar>& jaar = std::nullopt);
    // The same for each id, from the year in view; how many got an enrolment.
    qint64 schrijfInVoorVolgendJaar(const QStringList& leerlingIds);
    // Enrols a selection for year `jaar`: carried over from today's year when `jaar` is not today's,
    // else (or when nothing carried over) one empty enrolment. Archived pupils come back first. Answers
    // (enrolled, given − enrolled). When the year's enrolments cannot be read nobody is enrolled and
    // `laadfout` says why, so no pupil gets a second enrolment.
    QCoro::Task<std::pair<qint64, qint64>> schrijfInVoorSchooljaar(QStringList leerlingIds, Schooljaar jaar);
    // The enrolments of a year: the store's for the year in view once its records are in, else read; none
    // when the read failed.
    QCoro::Task<std::optional<QList<Inschrijving>>> laadInschrijvingenVanSchooljaar(Schooljaar jaar);
    // The timetable of a year, made anew at each call and kept nowhere: the store's own for the year in
    // view, else read (a failed read gives no records), with the enrolments the store knows winning.
    QCoro::Task<Roosterjaar> haalRoosterjaar(Schooljaar jaar);
    // Keeps that year's timetable beside the store's as `nevenrooster`; no year, or the year in view,
    // clears it. A year already kept is not read again.
    QCoro::Task<> laadRoosterjaar(std::optional<Schooljaar> jaar);
    // Whether that year has a weekly hour of its own (group hours count); a failed read says no.
    QCoro::Task<bool> heeftWeekrooster(Schooljaar jaar);
    // Copies the weekly hours of `van` into `naar` without pupils or year plan, leaving out those whose
    // academy, day and begin `naar` already has; returns the copies that were written. The same year
    // twice copies nothing. A year that cannot be read copies nothing and throws a LeesbareFout. A copy
    // that cannot be written goes to `wijzigingGeweigerd` and out of the store again, the others still
    // go, and then a LeesbareFout says the copy is incomplete: another call copies what is missing.
    QCoro::Task<QList<Lesuur>> neemRoosterOver(Schooljaar van, Schooljaar naar);

    // Placing pupils in the weekly timetable of the year in view. An academy id limits to its pupils
    // and hours; none takes every academy.
    // The individual enrolments of the year's active pupils, in store order.
    QList<Inschrijving> roosterbareInschrijvingen(const std::optional<QString>& academieId) const;
    // `weekuren` of the year in view.
    QList<Lesuur> lesurenVanAcademie(const std::optional<QString>& academieId) const;
    // Replaces the enrolment's lesson-moment choices; saved only when they differ, order included.
    void zetLesmomentkeuzes(const QList<Lesmomentkeuze>& keuzes, const QString& inschrijvingId);
    // The ids of the pupils' individual enrolments of that year, by pupil name. Another year's
    // enrolments are read first and those the store lacks are added to it (not written back).
    QCoro::Task<QStringList> inschrijvingIdsVanLeerlingen(QStringList leerlingIds, Schooljaar jaar);
    // Whether a comes before b by the pupil's full name ("Naamloze leerling" without one; a pupil the
    // store lacks as the empty name), as a file manager orders names.
    bool ordeOpLeerlingnaam(const Inschrijving& a, const Inschrijving& b) const;

    // Lesson-moment requests to families: sending a batch, and taking an answer over or withdrawing a
    // request. Only `overgenomenOp` and `ingetrokken` of a request are ever written back.
    // Hands the batch to the request service and answers its own outcome. Only when it was taken are
    // the batch and the withdrawal of the pupils' older unanswered requests recorded, in memory; the
    // watcher brings the stored requests later. An empty batch asks nothing.
    QCoro::Task<Verzendantwoord> stuurLesmomentvragen(QList<Lesmomentvraag> vragen,
                                                      Verzendantwoord::Voortgang voortgang = {});
    // Gives every enrolment of the request the answer's hours, adds the remark to the pupil's note
    // when asked, and marks the request taken over at `op`; answers the enrolments that were set.
    qint64 neemLesmomentvraagOver(const Lesmomentvraag& vraag, bool opmerkingBijNotitie, const QDateTime& op);
    void trekLesmomentvraagIn(const Lesmomentvraag& vraag);
    // Replaces the stored copy (when the store has one) and writes the two keys in the background; a
    // failure sets `laadfout`.
    void werkLesmomentvraagBij(const Lesmomentvraag& vraag);

    // The planner's proposal, kept per enrolment in `voorstel` and changed only through
    // `bewaarInschrijving`.
    bool heeftVoorstel(const std::optional<QString>& academieId) const;
    // Distributes the pupils with lesson moments over the weekly hours. `herschik` also moves pupils
    // who have an hour; `vanNul` drops the teacher's own moves.
    Roosterplanner::Resultaat maakVoorstel(const std::optional<QString>& academieId, bool herschik,
                                           bool vanNul);
    // Takes hours that no longer exist out of the enrolments' choices, proposals and hours; only once
    // the store has loaded hours of the year in view.
    void ruimLesmomentkeuzesOp(const std::optional<QString>& academieId);
    // The teacher's move: into that hour, or out of every hour without one.
    void verzetVoorstel(const QString& inschrijvingId, const std::optional<QString>& lesuurId);
    // Lets the planner place a moved pupil again.
    void laatVoorstelLos(const QString& inschrijvingId);
    void wisVoorstel(const std::optional<QString>& academieId);
    // What applying a proposal did.
    struct Doorvoering {
        qint64 gewijzigd = 0;           // enrolments that changed hour
        QStringList zonderLesuur;       // enrolments that had a weekly hour and have none now, in list order
        std::optional<QDateTime> vanaf; // the first day of the new hours; none: every day of the year

        bool operator==(const Doorvoering&) const = default;
    };
    // The first day (in Brussels) from which applied hours count: tomorrow while today lies in the
    // school year in view, so that today's and earlier lessons keep their hours; none for another year.
    std::optional<QDateTime> doorvoerdag() const;
    // Puts every proposal into the enrolments' weekly hours and removes it. From `doorvoerdag` on:
    // the days before it, and later days that already have a lesson of the enrolment, keep the
    // hours they had (`Inschrijving::lesuurwissels`).
    Doorvoering voerVoorstelDoor(const std::optional<QString>& academieId);
    Roosterplanner::Oordeel oordeelVanUur(const Lesuur& lesuur, const QList<Inschrijving>& leden) const;
    // Proposes one hour of its year for an enrolment that has lesson moments and no weekly hour, with
    // everybody else where they are; the hour, or none when there is no place.
    QCoro::Task<std::optional<Lesuur>> stelLesuurVoor(QString inschrijvingId);
    // Makes an archived pupil active again; the archive count drops by one, never below 0.
    void haalLeerlingUitArchief(const QString& leerlingId);
    // Takes the pupil out of every lesson hour (enrolments of any year) and marks it archived.
    void archiveerLeerling(const QString& leerlingId);
    // Answers the number of ids given, unknown and repeated ones included.
    qint64 archiveerLeerlingen(const QStringList& leerlingIds);
    // When the server next removes years that ended: 31 August 03:00 in Brussels, this year or the next.
    static QDateTime volgendeOpruiming(const QDateTime& nu);

    // Lookups by id: the first match, a copy.
    std::optional<Academie> academieMetId(const std::optional<QString>& id) const;
    std::optional<Leerling> leerlingMetId(const QString& id) const;
    std::optional<Inschrijving> inschrijvingMetId(const QString& id) const;
    std::optional<Lesuur> lesuurMetId(const std::optional<QString>& id) const;

    // Academies.
    QCoro::Task<std::optional<Academie>> maakAcademie(QString naam);
    void bewaarAcademie(const Academie& academie);
    void hernoemAcademie(const QString& id, const QString& naam);
    // Throws the repository's error; memory is then left as it was.
    QCoro::Task<> verwijderAcademie(QString id);

    // Subjects and grades.
    void bewaarVak(const QString& naam, const QString& vakgroep, const QString& academieId,
                   const std::optional<QString>& oudeNaam);
    void hernoemVakInGegevens(const QString& oudeNaam, const QString& nieuweNaam, const QString& academieId);
    void voegVakkenToe(const QList<Academie::Instrument>& vakken, const QString& academieId);
    void verwijderVak(const QString& naam, const QString& academieId);
    void voegSpecialisatiegraadToe(const QString& academieId);

    // Lesson hours: new weekly and one-off hours, moving an hour, one-off participants.
    // Nothing when `vak` is no group subject of the academy or the moment clashes (no date).
    std::optional<Lesuur> maakLesuur(const QString& academieId, Weekdag weekdag, qint64 beginMinuut,
                                     qint64 duurMinuten, const std::optional<QString>& vestiging,
                                     const std::optional<QString>& lokaal, qint64 maxLeerlingen,
                                     const std::optional<QString>& vak);
    // A one-off hour on the day of `datum` in `kalender`, with the given enrolments that fit its
    // subject; nothing when it clashes on that day, unless the test is skipped.
    std::optional<Lesuur> maakLosseLes(const QString& academieId, const QDateTime& datum, qint64 beginMinuut,
                                       qint64 duurMinuten, const std::optional<QString>& vestiging,
                                       const std::optional<QString>& lokaal,
                                       const QStringList& inschrijvingIds, bool zonderBotsingstest,
                                       const Kalender& kalender);
    // Saves the hour on the new day or begin (each kept when not given) unless another weekly hour
    // is in the way; whether it was saved.
    bool verplaatsLesuur(const Lesuur& lesuur, std::optional<Weekdag> weekdag,
                         std::optional<qint64> beginMinuut);
    // Every copy of the enrolment leaves a one-off hour's participants; a weekly hour is left alone.
    void haalUitEenmaligLesuur(const QString& inschrijvingId, const QString& lesuurId);

    // Branches: each change saves the whole academy. An academy id that no academy has changes nothing.
    std::optional<Academie::Vestiging> maakVestiging(const QString& academieId, const QString& naam);
    // Replaces the branch with the same id, or appends it; a branch this store deleted stays deleted.
    void bewaarVestiging(const Academie::Vestiging& vestiging, const QString& academieId);
    // Refused below two branches; the branch's lesson hours of every year in memory go first.
    void verwijderVestiging(const QString& vestigingId, const QString& academieId);

    // Pupil photos, by photo id: in `fotos`, as the local copy and in the file store at the photo path
    // of the pupil and the id.
    // Makes sure the pupil's photo is in `fotos`: from the local copy, else downloaded from the file
    // store (and then kept as the local copy). Without an id, with the data already there, or when the
    // download fails it changes nothing and reports nothing.
    QCoro::Task<> laadLeerlingfoto(Leerling leerling);
    // Makes the stored photo (a 256 x 256 JPEG) from an image file's data, or says why it cannot. It
    // runs on a worker thread.
    using Fotomaker = std::function<Leerlingfoto::Uitkomst(const QByteArray& data)>;
    void zetFotomaker(Fotomaker maker) { m_fotomaker = std::move(maker); }
    // Makes (off the main thread) and uploads a new photo for the pupil under a new id; once the upload
    // is done or queued it is kept in `fotos` and as the local copy, and the id is answered. A failure
    // goes to `laadfout` and answers nothing. The pupil record is left alone: its screen sets the id.
    QCoro::Task<std::optional<QString>> maakLeerlingfoto(QByteArray data, QString leerlingId);
    // Forgets the photo here and deletes it from the file store in the background. The pupil record is
    // left alone: a photo the stored pupil still names goes only once the change of the pupil is
    // accepted (`wisselBestanden`).
    void verwijderLeerlingfoto(const QString& id, const QString& leerlingId);

    // Saving single records.
    void bewaarLeerling(const Leerling& leerling);
    // A new enrolment of the pupil for that year, written once; `vul` fills in its subject, group,
    // grade or option first, so the one write already holds them. Nothing when the pupil or its
    // academy is unknown or the pupil is enrolled that year already.
    std::optional<Inschrijving> schrijfLeerlingIn(const QString& leerlingId, const Schooljaar& jaar,
                                                  const std::function<void(Inschrijving&)>& vul = {});
    // A further enrolment of that year for the subject, with the target group and option of the
    // pupil's first enrolment; nothing when the pupil has no enrolment that year or already the subject.
    std::optional<Inschrijving> voegVakToe(const QString& vak, const QString& leerlingId,
                                           const Schooljaar& jaar);
    // "ACA - Centrum", "ACA - Geen vestiging", or "Geen vestiging" for an unknown academy.
    QString academieEnVestiging(const Lesuur& lesuur) const;
    Inschrijving metLeerlingnaam(Inschrijving inschrijving) const;
    // The enrolment's pupil by full name: "?" for a pupil not in the store, "Naamloze leerling" without a
    // name.
    QString inschrijvingsnaam(const Inschrijving& inschrijving) const;
    void bewaarInschrijving(const Inschrijving& inschrijving);
    // `bewaarInschrijving` for many at once: each prepared as that does, then all put into memory in
    // one pass and announced once, and written as one bundle.
    void bewaarInschrijvingen(const QList<Inschrijving>& inschrijvingen);
    // Pupils, then their enrolments named after them, in one repository call (`voortgang` hears how
    // far it got); memory takes them once the repository wrote them (on Deelsbewaard only the records
    // it names), each list in one pass and announced once, and the counted school years are forgotten
    // either way. Only after success do the enrolments' instruments join their academies. Throws the
    // repository's error.
    QCoro::Task<> bewaarLeerlingenEnInschrijvingen(QList<Leerling> leerlingen,
                                                   QList<Inschrijving> inschrijvingen,
                                                   Bewaarplaats::Voortgang voortgang = {});
    // The new pupils, then the updated ones, with their enrolments, each id once (the last record at
    // the first one's place), in one bulk save; the number of rows given. Throws what the save throws.
    QCoro::Task<qint64> importeerLeerlingen(QList<Leerlingimport::Ingelezen> nieuwe,
                                            QList<Leerlingimport::Bijwerking> bijwerkingen,
                                            Bewaarplaats::Voortgang voortgang = {});
    // Each instrument an academy lacks (by search form without spaces), as the catalogue names it
    // when it knows it; an academy is saved only when it got one.
    void voegInstrumentenToeAanAcademies(const QList<Inschrijving>& inschrijvingen);
    void bewaarLesuur(const Lesuur& lesuur);
    void bewaarLes(const Les& les);
    QList<Lesuur> lesurenVanInschrijving(const Inschrijving& inschrijving) const;
    // The same on a day (in Brussels): a change of the weekly hours that day is kept from
    // (`Inschrijving::lesuurwissels`) does not count yet.
    QList<Lesuur> lesurenVanInschrijving(const Inschrijving& inschrijving, const QDateTime& datum) const;
    // The members of an hour of any school year, by family name; a weekly hour's are read from an index
    // of every hour's members, built once per change of the enrolments, pupils or year in view.
    QList<Inschrijving> inschrijvingenVanLesuur(const QString& lesuurId) const;
    // The members on a day (in Brussels), as the enrolments' hours of that day have it.
    QList<Inschrijving> inschrijvingenVanLesuur(const QString& lesuurId, const QDateTime& datum) const;
    // Where the lessons of one enrolment (or of a group's hour, by its holder id) stand in `lessen`,
    // in the store's order; read from an index kept until the lessons change.
    QList<qsizetype> plaatsenVanLessen(const QString& houderId) const;
    // Where the lessons from `begin` up to `einde` stand in `lessen`, in the store's order; read from an
    // index by moment kept until the lessons change.
    QList<qsizetype> plaatsenVanLessenTussen(const QDateTime& begin, const QDateTime& einde) const;
    // Where a pupil's enrolments of every school year stand in `inschrijvingen`, in the store's order;
    // read from an index kept until the enrolments change.
    QList<qsizetype> plaatsenVanInschrijvingen(const QString& leerlingId) const;
    // The colleague whose borrowed work has this id and where it stands in that colleague's list of
    // `geleend` (the first in the colleagues' order); read from an index kept until `geleend` changes.
    std::optional<std::pair<QString, qsizetype>> plaatsVanGeleendWerk(const QString& id) const;
    bool lesuurZitVol(const Lesuur& lesuur) const;
    QString bezettingVanLesuur(const Lesuur& lesuur) const;

    // The Dutch text of a failure: a readable error's own message, else its description.
    static QString beschrijving(std::exception_ptr fout);

    // Enrolments and group lessons.
    bool isGroepsvak(const Inschrijving& inschrijving) const;
    QString groepsuurnaam(const std::optional<Lesuur>& lesuur) const { return naamVanGroepsuur(lesuur); }
    // Saves each enrolment that came out different; the number saved.
    qint64 wijzigInschrijvingenInBulk(const QStringList& leerlingIds, const Bulkwijziging& wijziging);

    // Placing pupils on lesson hours. Each checks first and then carries it out: a weekly hour joins
    // the enrolment's hours, a one-off hour gets the enrolment among its participants. An hour or an
    // enrolment that the store no longer has changes nothing.
    Plaatsing plaats(const Inschrijving& inschrijving, const QString& lesuurId);
    Plaatsing verplaats(const Inschrijving& inschrijving, const QString& bronId, const QString& doelId);
    // A one-off hour loses the enrolment among its participants; otherwise the enrolment loses the hour.
    void haalUitLesuur(const QString& inschrijvingId, const QString& lesuurId);
    // Every weekly hour; one-off hours keep the enrolment.
    void haalUitAlleLesuren(const QString& inschrijvingId);
    // One change put on several lesson moments: all of it or, with the sentence why, nothing.
    Lesmomentuitkomst wijzigLesmomenten(const Lesmomentwijziging& wijziging, const QStringList& lesuurIds);

    // Lesson occurrences. Their lessons are stored under the hour's keys: "groep-" and its id for a
    // group hour, else the id of each enrolment in it. Days of lessons are compared in Brussels.
    // Day by day from the earlier date to the later one, the hours of each day that have a key.
    QList<Lesmoment> lesmomenten(const QDateTime& van, const QDateTime& tot, const Kalender& kalender) const;
    // The keys of the hour's lessons on that day.
    QStringList lessleutels(const Lesuur& lesuur, const QDateTime& datum) const;
    std::optional<Les::Afgelasting> afgelastingOpDatum(const QString& sleutel, const QDateTime& datum) const;
    // The cancellation every key of the whole hour shares that day; nothing when one differs or lacks one.
    std::optional<Les::Afgelasting> afgelastingVan(const Lesmoment& moment) const;

    // Cancelling and moving occurrences.
    // Ticked occurrences get the plain reason, unticked ones with exactly that reason lose it; moved
    // lessons are left alone.
    void zetAfgelastingen(const QSet<QString>& gekozen, const QList<Lesmoment>& momenten,
                          Les::Afgelasting::Reden reden);
    // Whether the hour is in the way of [begin, einde) on that day; a cancelled occurrence is not.
    bool botstMet(const Lesuur& lesuur, const QSet<QString>& uitgezonderd, const QDateTime& datum,
                  qint64 eindMinuut, qint64 beginMinuut) const;
    std::optional<Lesuur> botsendLesuurOpDatum(const QDateTime& datum, qint64 beginMinuut, qint64 duurMinuten,
                                               const QSet<QString>& uitgezonderd,
                                               const Kalender& kalender) const;
    // Moves the occurrence (or one pupil of an individual hour) to a new one-off hour; that hour, or
    // nothing when the hour is gone, nobody can go or the new time is taken.
    std::optional<Lesuur> verplaatsLes(const Lesmoment& moment, const std::optional<QString>& inschrijvingId,
                                       const QDateTime& naar, qint64 beginMinuut, qint64 duurMinuten,
                                       const std::optional<QString>& lokaal, const Kalender& kalender);
    struct Verschuiving {
        Lesmoment moment;
        qint64 beginMinuut = 0;
        qint64 duurMinuten = 0;

        bool operator==(const Verschuiving&) const = default;
    };
    // The occurrences by their hour's begin, the first at `vanafMinuut`, the others at the same distance.
    QList<Verschuiving> verschuivingsplan(const QList<Lesmoment>& momenten, qint64 vanafMinuut) const;
    // Why the occurrences cannot move to that day keeping their gaps; nothing when they can.
    std::optional<QString> verplaatsingsfout(const QList<Lesmoment>& momenten, const QDateTime& naar,
                                             qint64 vanafMinuut, qint64 totMinuut, bool zonderGrens,
                                             const Kalender& kalender) const;
    // Moves them all, or none with the reason.
    std::optional<QString> verplaatsLessen(const QList<Lesmoment>& momenten, const QDateTime& naar,
                                           qint64 vanafMinuut, qint64 totMinuut, bool zonderGrens,
                                           const std::optional<QString>& lokaal, const Kalender& kalender);
    // Every pupil of the occurrence not already moved on their own, without a clash test.
    void verplaatsMoment(const Lesmoment& moment, const QDateTime& naar, qint64 beginMinuut,
                         qint64 duurMinuten, const std::optional<QString>& lokaal, const Kalender& kalender);

    // Lesson changes: the overview and the mail to families about them.
    // From the day of `vanaf` on, one row per hour, day and kind of change; by day, then begin.
    QList<Leswijzigingregel> leswijzigingen(const QDateTime& vanaf, const Kalender& kalender) const;
    // Whether there is a row from today on, days read in Brussels; read from an index of the
    // cancelled lessons by day, kept until the lessons change.
    bool heeftLeswijzigingen() const;
    // Every lesson of the row takes place again.
    void herstelLeswijziging(const Leswijzigingregel& regel);
    // The moments of today or later (today read on the store's clock in `kalender`, a moment's day in
    // Brussels), when a going-ahead mail about them would reach at least one pupil; nothing otherwise.
    std::optional<QList<Lesmoment>> tochdoorMomenten(const QList<Lesmoment>& momenten,
                                                     const Kalender& kalender) const;
    using Ontvangers = ::Ontvangers;
    // Who a change mail would reach; with `doorgaan`, only pupils whose lesson does (or does not) take place.
    Ontvangers ontvangers(const QList<Lesmoment>& momenten, std::optional<bool> doorgaan) const;
    // Hands the change mail to the outbox in the background; the record follows it.
    std::shared_ptr<Mailverzending> stuurLeswijzigingen(const QList<Lesmoment>& momenten,
                                                        const QString& bericht, const Ontvangers& ontvangers,
                                                        bool doorgaan);
    static inline const QString leswijzigingenOnderwerp = QStringLiteral("Lesmail over wijzigingen");

    // Library and repertoire.
    std::optional<Werk> werkMetId(const std::optional<QString>& id) const;
    // Normalised first. A borrowed work (one of a colleague's, not in the own library) is neither
    // kept nor written.
    void bewaarWerk(Werk werk);
    void bewaarRepertoireItem(RepertoireItem item);
    // Many works at once, stored as given (not normalised) and without the borrowed ones; the
    // repository is asked also for none (`voortgang` hears how far it got). Memory takes them once
    // the repository wrote them all, in one pass, announced once; after a failure it holds none of
    // them and the repository's error is thrown.
    QCoro::Task<> bewaarWerken(QList<Werk> werken, Bewaarplaats::Voortgang voortgang = {});
    // Saves only the works whose flag changes, in the order given.
    void zetPrive(bool prive, const QStringList& ids);
    void zetBestandsoort(Werk::Bestand::Soort soort, const QString& bestandId, const QString& werkId);
    // Carries a new part name into the items that play the part.
    void hernoemDeel(const QString& oud, const QString& nieuw, const QString& werkId);
    // The managed lists. Names are one entry when their search forms agree; the first form stays.
    // Saving a list renames (by key) and strips names on the works and saves each changed work;
    // nothing happens while the stored settings are unknown.
    void bewaarLijst(Bibliotheekinstellingen::Lijst lijst, const QStringList& namen,
                     const QMap<QString, QString>& hernoemingen);
    // Nothing is set or written when no name is new. While the stored settings are unknown the names
    // are shown at once and written as `voegLijstnamenToe` writes them, its failure dropped.
    void voegToeAanLijst(Bibliotheekinstellingen::Lijst lijst, const QStringList& namen);
    // Throws the repository's error; memory keeps the new names. While the stored settings are unknown
    // they are read first and the names go onto them; when that read fails nothing changes and it
    // throws Lijstnamenfout, so no caller reports names that were not kept.
    QCoro::Task<> voegLijstnamenToe(QMap<Bibliotheekinstellingen::Lijst, QStringList> namenPerLijst);
    // Hidden borrowed works by their "owner id|work id", kept in code-point order and written only on
    // a change.
    void zetVerborgenGeleend(const QSet<QString>& sleutels);
    void verbergGeleendeWerken(const QStringList& sleutels);
    void haalGeleendeWerkenTerug(const QStringList& sleutels);
    // A new item in study, begun now, of the own work for `werkId` (`eigenWerkId`); nothing when there is
    // no such work or the enrolment has an item of it already (of any group hour).
    std::optional<RepertoireItem> nieuwRepertoireItem(const QString& werkId, const QString& inschrijvingId,
                                                      const std::optional<QString>& groepsuurId,
                                                      const QStringList& delen);
    // Puts the work on the repertoire of every pupil of the group hour; the work id used: the own
    // copy when a borrowed work was taken over, else `werkId`.
    QString voegWerkToeAanGroepsuur(const QString& werkId, const QString& lesuurId);
    void geefGroepsrepertoire(const QString& lesuurId, const QString& inschrijvingId);

    // Repertoire changes. A list of ids is handled in its order, each id naming the first item with it
    // as the repertoire stands at that moment; unknown ids are skipped, and an item is saved only when
    // it came out different (the save then settles finished parts and status).
    // A partly finished item is set even when it has the status; back in study keeps `afgewerkt`.
    void zetRepertoirestatus(RepertoireStatus status, const QStringList& ids);
    void zetRepertoireschooljaar(const Schooljaar& jaar, const QStringList& ids);
    void zetDelen(const QStringList& delen, const QStringList& ids);
    // On appends the part, off takes every copy of it; the last part gone means the whole work.
    void kiesDeel(const QString& deel, bool aan, const QStringList& ids);
    // Only for items that chose the part.
    void zetDeelAfgewerkt(const QString& deel, bool afgewerkt, const QStringList& ids);
    // The own work a repertoire names for the id: an own work's id unchanged; for a borrowed work the
    // copy taken over from that colleague before, else a new copy whose files follow in the
    // background. Any other id comes back unchanged; nothing when no copy can be made.
    std::optional<QString> eigenWerkId(const QString& werkId);
    // The same for that colleague's work, named by owner and id: the copy taken over before, else a
    // new one whose files follow in the background; nothing when no copy can be made.
    std::optional<QString> eigenWerkId(const Werk& geleendWerk, const QString& eigenaarId);
    // The own copy taken over from that colleague's work before; else a new own work copied from the
    // borrowed one (no files, a fresh number in its grade, its origin recorded), saved, with its names
    // added to the library lists. Nothing when the colleague's library no longer holds it or holds it
    // as private.
    std::optional<Werk> kopieerGeleendWerk(const Werk& werk, const QString& eigenaarId);
    // Fetches the borrowed work's files the copy lacks, one by one, stores them as the copy's own and
    // saves the copy after each; a file that fails is reported in `laadfout` and the next follows.
    // Only paths in the colleague's works are fetched, and only while the colleague still shares.
    QCoro::Task<> kopieerGeleendeBestanden(Werk werk, QString eigenaarId, QString kopieId);
    // Takes a colleague's work over with its files: the copy first, then the files it lacks. The copy
    // as it stands once the files are in, or nothing when none could be made or it was deleted
    // meanwhile; a file that failed is reported in `laadfout`.
    QCoro::Task<std::optional<Werk>> neemWerkOver(Werk werk, QString eigenaarId);
    // The work, or one part, on one enrolment's repertoire (only items of the hour `groepsuurId` count
    // when it is given): a new item, or the oldest item of the work with the others merged into it and
    // removed. The item as it now stands, or nothing when none could be made.
    std::optional<RepertoireItem> zetOpRepertoire(const QString& werkId, const std::optional<QString>& deel,
                                                  const QString& inschrijvingId,
                                                  const std::optional<QString>& groepsuurId);
    // `zetOpRepertoire` for every member of the hour, the own copy of a borrowed work carried from
    // member to member. That work's id, or nothing when no member's repertoire changed.
    std::optional<QString> zetOpRepertoireVanGroepsuur(const QString& werkId,
                                                       const std::optional<QString>& deel,
                                                       const QString& lesuurId);
    // The parts the enrolment has not yet, merged into its oldest item of the work or as a new item;
    // items of a group hour are never merged away. Whether anything was added.
    bool voegDelenToe(const QStringList& delen, const QString& werkId, const QString& inschrijvingId,
                      const std::optional<QString>& groepsuurId = std::nullopt);
    bool voegDelenToeAanGroepsuur(const QStringList& delen, const QString& werkId, const QString& lesuurId);
    // A new piece of the work for a participant's programme (an enrolment, or "groep-" and an hour's
    // id), on no programme yet: `deel` a part of the work, or "" for the whole, kept as given as the
    // piece's `tekst`. The work, or that part when the work lists it, is put on the participant's
    // repertoire (every member's for a group) unless it is there already; the piece names the own
    // work and, for an enrolment, its item. A group always gets a piece; an enrolment nothing when no
    // item of the work results (also known as `programmastukVoorWerk`).
    std::optional<Programmastuk> programmastukUitKeuze(const QString& werkId, const QString& deelnemerId,
                                                       const QString& deel,
                                                       const QList<Programmastuk::Rol>& rollen);
    // The work off the repertoire of every member of the hour.
    void haalVanGroepsuur(const QString& werkId, const QString& lesuurId);
    void haalVanRepertoire(const RepertoireItem& item, bool heleGroep);
    // Removes the document first and the files once that was accepted, and only files of the
    // teacher's own tree (`wisselBestanden`).
    void verwijderWerk(const QString& id);
    void verwijderBestand(const Werk::Bestand& bestand, const QString& werkId);

    // Lessons: saving and deleting them with their files, cancelling and restoring them, drawings.
    // Deletes the lesson (every copy of the id), its document and, once that delete was accepted, its
    // files one by one; takes its enrolment out of that day's one-off hours. An unknown id changes
    // nothing.
    void verwijderLes(const QString& id);
    // Called when a saved lesson stops pointing to the one-off hour that replaced it: a group hour
    // goes; otherwise the pupil of the key leaves it, and it goes once empty.
    void ontkoppelVervangingsuur(const QString& lesuurId, const QString& sleutel);
    // Cancels the lesson of the enrolment or group id on that day with the reason alone, replacing any
    // earlier cancellation; without a reason it takes place again.
    void zetAfgelasting(const QString& inschrijvingId, const QDateTime& datum,
                        std::optional<Les::Afgelasting::Reden> reden);
    // The same for the group lesson of a group hour and the lesson of every enrolment of the hour.
    void zetAfgelastingVanLesuur(const QString& lesuurId, const QDateTime& datum,
                                 std::optional<Les::Afgelasting::Reden> reden);
    // The drawing codec is reached through the hooks of `Tekenomzetter`; an empty one is skipped.
    // Uploads a new drawing under the folder key (a lesson id, or "eigen-materiaal") and then, when
    // the codec gives strokes, its twin with the paper; the drawing's new id, or nothing with
    // `laadfout` set. A failing twin is silent.
    QCoro::Task<std::optional<QString>> bewaarTekening(QByteArray tekening, QString map, bool witBlad);
    // The drawing, or rebuilt from its twin when the file is missing or empty; nothing on failure.
    // The first fetch of an id per store checks its twin in the background and rebuilds it when it
    // is missing, empty or unreadable.
    QCoro::Task<std::optional<QByteArray>> haalTekeningOp(QString lesId, QString tekeningId);
    // From `witteBladen`, else from the twin's paper; a twin out of reach is not remembered.
    QCoro::Task<bool> isWitBlad(QString lesId, QString tekeningId);
    // Deletes the drawing, its picture, its twin and the picture's older name in the background: for a
    // drawing no record names.
    void verwijderTekening(const QString& lesId, const QString& tekeningId);
    // Gives a drawing's PNG image on a white sheet or staff paper, or nothing; Kern draws nothing
    // itself, so the application sets it from the drawing module.
    using Tekeningbeeldmaker =
        std::function<std::optional<QByteArray>(const QByteArray& tekening, bool witBlad)>;
    Tekeningbeeldmaker tekeningbeeldmaker;
    // Uploads the image of a lesson's drawing beside it (the file store queues it while offline);
    // nothing when it was stored, else why not. `laadfout` stays: the caller shows the text.
    QCoro::Task<std::optional<QString>> bewaarTekeningbeeld(QByteArray png, QString lesId,
                                                            QString tekeningId);
    // The same for the drawing as stored, drawn by `tekeningbeeldmaker`.
    QCoro::Task<std::optional<QString>> bewaarTekeningbeeld(QString lesId, QString tekeningId);

    // Year plans: every change goes through the holder (an enrolment, else a lesson hour) and the
    // holder is saved only when its plan changed. The change answers a number for its caller.
    using Jaarplanwijziging = std::function<qint64(Jaarplan&)>;
    qint64 wijzigJaarplan(const QString& houderId, const Jaarplanwijziging& wijziging);
    // What was added: items, works put on the repertoire and attachments copied; it ends once the
    // attachment files are copied.
    QCoro::Task<qint64> neemSjabloonOver(QString sjabloonId, QString houderId);
    QCoro::Task<qint64> neemJaarplanOver(Inschrijving bron, QString houderId);
    // Last year's enrolment of the same pupil whose plan can be taken over: the one of the same
    // subject, else the only one when this year has at most one; nothing when its plan is empty.
    struct VorigJaar {
        std::optional<Inschrijving> inschrijving;
        bool leesfout = false; // last year's enrolments could not be read
    };
    QCoro::Task<VorigJaar> vorigJaarsInschrijving(Inschrijving inschrijving);
    // Own templates only; the number of goal ids added.
    qint64 koppelSjabloondoelen(const QString& sjabloonId, const QString& houderId);
    // (plans that got a goal link, goal links added)
    std::pair<qint64, qint64> koppelAlleSjabloondoelen();
    // The same numbers, counted on copies of the plans: nothing changes.
    std::pair<qint64, qint64> telAanvulling() const;
    // The plan's items of own works go onto the enrolment's repertoire; an item leaves the plan once
    // its work is there, its goals merged into the plan's goal links of that work.
    void zetJaarplanwerkenOpRepertoire(const QString& inschrijvingId);
    // The document is deleted first; the attachment files go only once it is gone, so a refused
    // delete never brings back a template without its files. Also sent for an unknown id.
    void verwijderJaarplansjabloon(const QString& id);
    // Changes a copy and saves it only when it differs; an unknown id does nothing.
    using Sjabloonwijziging = std::function<void(Jaarplansjabloon&)>;
    void wijzigJaarplansjabloon(const QString& id, const Sjabloonwijziging& wijziging);
    // Saves a copy under a free name (" (kopie)", " (kopie 2)", …) with new template and item ids;
    // its attachment files are copied into its own folder afterwards and recorded when done. The copy
    // as saved before that.
    Jaarplansjabloon kopieerJaarplansjabloon(const Jaarplansjabloon& bron);
    // Templates read from a spreadsheet, saved one after another: one with the name of an own
    // template takes its id and keeps what a sheet does not carry (works, attachments and their goal
    // links). (new, replaced)
    std::pair<qint64, qint64> bewaarIngelezenSjablonen(const QList<Jaarplansjabloon>& sjablonen);
    // Any spreadsheet the teacher picks: templates, else own curriculum goals, stored through the
    // operations above; the sentence to show when the file could not be taken in.
    std::variant<Rekenbladinlezing, QString> leesRekenbladIn(const QByteArray& bytes);
    using Bijlagekopie = std::pair<QString, Les::Bijlage>; // (old id, new attachment)
    // Copies each file that can be read and written; the others are skipped.
    QCoro::Task<QList<Bijlagekopie>> kopieerJaarplanbijlagen(QList<Les::Bijlage> bijlagen, QString bron,
                                                             QString doel);
    static void voegSjabloonbijlagenToe(Jaarplan& plan, const QList<Bijlagekopie>& kopieen,
                                        const Jaarplansjabloon& sjabloon);
    static void voegJaarplanbijlagenToe(Jaarplan& plan, const QList<Bijlagekopie>& kopieen,
                                        const Jaarplan& bron);
    // For files no record names.
    void verwijderSjabloonbijlagen(const QList<Les::Bijlage>& bijlagen, const QString& eigenaar);
    QStringList jaarplanbijlagebestanden(const QList<Les::Bijlage>& bijlagen, const QString& eigenaar) const;
    // Replaces or appends the template, keeps the list in name order and writes it.
    void bewaarJaarplansjabloon(const Jaarplansjabloon& sjabloon);
    // Saves the plan as a template, over one of the same name; the plan's attachment files are
    // copied to it afterwards. The template as saved before that copy.
    std::optional<Jaarplansjabloon> bewaarJaarplanAlsSjabloon(const QString& houderId, const QString& naam);

    // Removals by id: every match goes, the others keep their order.
    // Its lessons go first, newest first; answers how many.
    qint64 verwijderInschrijving(const QString& id);
    // The photo first; then per enrolment its lessons and repertoire; its places in one-off hours
    // and group lessons; the enrolments; the counts; the pupil.
    void verwijderLeerling(const QString& id);
    qint64 verwijderLeerlingen(const QStringList& ids);
    // Also from the other year's timetable; lessons moved to a replacement hour come back; only the
    // enrolments that referred to the hour are saved. The document goes even for an unknown id.
    void verwijderLesuur(const QString& id);
    // Every item with the id goes, the counter rises and the repository is asked to delete it, also
    // for an id that names no item.
    void verwijderRepertoireItem(const QString& id);
    // With its programmes and their files, and its piano rehearsals with theirs, recursively (also
    // known as `verwijderActiviteit`).
    void verwijderToonmoment(const QString& id);

    // Recital programmes. Saving one equal to the stored one writes nothing; a changed one keeps its
    // place. Deleting takes the files of the stored programme's attachments along once the delete
    // was accepted.
    void bewaarToonprogramma(const Toonprogramma& programma);
    void verwijderToonprogramma(const Toonprogramma& programma);
    // Refused from 25 MiB (`Jaarplanbijlagefout`); uploaded, then appended to the programme as it is
    // stored by then. A programme removed meanwhile is not brought back: the file goes again and the
    // attachment is refused.
    QCoro::Task<Les::Bijlage> voegProgrammabijlageToe(QByteArray data, Toonprogramma programma, QString naam,
                                                      QString soort);
    // Nothing on any failure (also known as `haalProgrammabijlageOp`).
    QCoro::Task<std::optional<QByteArray>> haalProgrammabijlage(Les::Bijlage bijlage,
                                                                Toonprogramma programma);
    // Off the stored programme, and its file once that save was accepted; nothing for a programme no
    // longer stored.
    QCoro::Task<Bevestiging> verwijderProgrammabijlage(const Les::Bijlage& bijlage,
                                                       const Toonprogramma& programma);

    // Curriculum goals: the teacher's adjustments, each kept under its goal's id. Every operation
    // changes memory first and then writes; an unknown id changes nothing (hiding excepted).
    Doelenstand doelenstand() const;
    // The stored adjustment, or an empty one with that id.
    Doelaanpassing aanpassingVanDoel(const QString& id) const;
    // One equal to the stored one writes nothing; an empty one removes the stored one and its
    // document. An id that cannot name a document (empty, with "/") is refused.
    void bewaarDoelaanpassing(const Doelaanpassing& aanpassing);
    // An own wording of an official goal (the official text or blanks remove it), recording the
    // official text it was written over; the text of an own goal (never blank).
    void zetEigenTekst(const QString& id, const QString& tekst);
    void zetDoelVerborgen(const QString& id, bool verborgen);
    // An official goal back to its official form; an own goal stays.
    void herstelDoel(const QString& id);
    // Keeps the own wording over the official text as it reads today.
    void houdEigenTekst(const QString& id);
    // Every official goal back; with `ookEigen` the own goals go too.
    void herstelAlleDoelen(bool ookEigen);
    void verwijderEigenDoel(const QString& id);
    // An own goal with a new id "eigen-…"; nothing for a blank text.
    std::optional<Onderwijsdoel> voegEigenDoelToe(qint64 graad, const std::optional<QString>& richting,
                                                  qint64 rubriek, const QString& code, const QString& tekst);
    void pasEigenDoelAan(const QString& id, const QString& code, const QString& tekst, qint64 rubriek);
    struct Doeleninlezing {
        qint64 ingelezen = 0;
        qint64 bijgewerkt = 0;
        bool operator==(const Doeleninlezing&) const = default;
    };
    // Own goals of a spreadsheet: a row updates the own goal of its grade, direction and code, else
    // becomes a new one; a row without a code is always a new goal.
    Doeleninlezing voegEigenDoelenToe(const QList<Onderwijsdoel>& doelen);

    // Followed calendars and own agendas. An unknown id changes nothing.
    // Only an https or webcal link, stored trimmed as typed; the calendar is listed at once and
    // dropped again when its save fails. Then the server is asked to read it. Nothing when done, else
    // the sentence to show. The link is never written to a log or a message.
    QCoro::Task<std::optional<QString>> volgAgenda(QString naam, QString adres, QStringList academieIds);
    static inline const QString geenAgendalink =
        QStringLiteral("Dat is geen agendalink. Die begint met https:// of webcal://.");
    void hernoemAgenda(const QString& id, const QString& naam);
    // The store's academies among `academieIds`, in the store's order, each once.
    void zetAcademiesVanAgenda(const QString& id, const QStringList& academieIds);
    // Its appointments leave memory at once, hidden and lesson-free ones too; the repository deletes
    // the calendar with them.
    void stopAgenda(const QString& id);
    // Trimmed name, kept in name order.
    void bewaarEigenagenda(Eigenagenda agenda);
    // Its activities stay, without the agenda, each saved on its own.
    void verwijderEigenagenda(const QString& id);

    // Refreshing the followed calendars on the server: nothing when the server took the request,
    // else the sentence to show, which also becomes the `fout` of each asked calendar the server has not
    // read yet (so none waits as "being fetched" for ever). `werktAgendasBij` holds while any request runs.
    QCoro::Task<std::optional<QString>> werkAgendasBij(bool dwingen);
    QCoro::Task<std::optional<QString>> werkAgendaBij(QString id);
    // The refresh on its own at `moment`: at most once per 900 seconds, only while calendars are
    // followed and no refresh runs; a refusal forgets the moment, so the next occasion asks again.
    QCoro::Task<> vernieuwAgendas(QDateTime moment);
    // The same now, by the store's clock.
    QCoro::Task<> werkAgendasBijIndienNodig();

    // Calendar activities and the lesson-free days of a followed calendar. Days are those of
    // `belgischeKalender()`; an activity is looked up as the first with its id, and an unknown id
    // changes nothing.
    // Replaces the activity with the same id, or appends it, and writes it.
    void bewaarActiviteit(const Activiteit& activiteit);
    // The activities whose date is known, by `datum`; equal dates keep the store's order.
    QList<Activiteit> gedateerdeActiviteiten() const;
    // The dated activities whose reminder shows on that day: not hidden, not dismissed.
    QList<Activiteit> herinneringenOp(const QDateTime& dag) const;
    // The reminder from the day picked in the teacher's calendar (never after the activity's day), or
    // none; not dismissed. Saved also when nothing changed.
    void zetHerinnering(const QString& activiteitId, const std::optional<QDateTime>& gekozen,
                        const Kalender& gebruiker = Kalender::vanHetSysteem());
    // A set reminder off, else the default one (a week ahead, not before today); not dismissed.
    void wisselHerinnering(const QString& activiteitId);
    // Dismissed, also when it was already (also known as `zetHerinneringWeg`).
    void herinneringWegklikken(const QString& activiteitId);
    // Only for appointments of a followed calendar; a lesson-free one is never hidden.
    void zetVerborgen(bool verborgen, const QString& activiteitId);
    // An own title for an appointment of a followed calendar; empty or the feed's title removes it.
    void hernoemActiviteit(const std::optional<QString>& titel, const QString& activiteitId);
    // The hidden appointments of that followed calendar.
    qint64 aantalVerborgen(const QString& agendaId) const;
    // Shows them again, each saved on its own.
    void toonVerborgenWeer(const QString& agendaId);
    // The dated appointments of that followed calendar that fill whole days, hidden ones included.
    QList<Activiteit> lesvrijeKandidaten(const QString& agendaId) const;
    // The store's academies the activity concerns, in the store's order.
    QStringList academieIdsVan(const Activiteit& activiteit) const;
    // The academies whose lessons the activity frees now: none while it is not marked lesson-free.
    QSet<QString> lesvrijeAcademies(const Activiteit& activiteit) const;
    // Its date is known, it fills whole days and there is an academy to free.
    bool kanLesvrijZijn(const Activiteit& activiteit) const;
    // Off keeps `lesvrijVoor`; on only when it can be lesson-free, and a hidden one shows again.
    void zetLesvrij(bool lesvrij, const QString& activiteitId);
    // The activity's own academies among `academieIds`, in store order; all or none is stored as the
    // empty list, which means all. Saved only when that differs.
    void zetLesvrijVoor(const QStringList& academieIds, const QString& activiteitId);
    // Per activity id the academies ticked: none ticked switches it off, otherwise it is switched on
    // for exactly those. Gone activities and ticks of academies it does not concern are ignored.
    void bewaarLesvrijeKeuzes(const QMap<QString, QSet<QString>>& keuzes);

    // The activity mail to the families. Availability is `Lesdagen::kanActiviteitenMailen`.
    // What the sheet offers: the dated activities of the store's school year not over on the day of
    // `moment` (Brussels), not hidden, not gone from their calendar (`verdwenen`), and with an academy
    // chosen only those for every academy or for that one; by `datum`.
    QList<Activiteit> mailbareActiviteiten(const std::optional<QString>& academieId,
                                           const QDateTime& moment) const;
    // The ids of those starting before the start of the moment's day plus 42 days in `kalender` (the
    // moment itself when that day cannot be formed).
    static QSet<QString> voorgekozenActiviteiten(const QList<Activiteit>& activiteiten,
                                                 const QDateTime& moment, const Kalender& kalender);
    // Who a mail about these activities reaches: the active pupils of a known academy (the chosen one,
    // when given) enrolled this school year and with a usable address, concerned as a participant or,
    // for an activity not only for participants, through its academies. Unknown, hidden, gone and
    // other years' ids count for nothing; `leerlingen` stays 0.
    Activiteitenmailbereik activiteitenmailbereik(const QSet<QString>& activiteitIds,
                                                  const std::optional<QString>& academieId) const;
    // The keys by which programmes and slots name these enrolments' pupil: the enrolment ids, and
    // "groep-" and the id of each of their group hours (also of the other year's timetable).
    QSet<QString> deelnemersleutels(const QList<Inschrijving>& inschrijvingen) const;
    // Hands one outbox job to the mail service in the background: the ids in the order given, the
    // message trimmed, the academy or "". The record follows it.
    std::shared_ptr<Mailverzending> verstuurActiviteitenmail(const QStringList& activiteitIds,
                                                             const QString& bericht,
                                                             const std::optional<QString>& academieId,
                                                             const Activiteitenmailbereik& bereik);
    static inline const QString activiteitenmailOnderwerp = QStringLiteral("Activiteitenmail");
    static inline const QString activiteitenmailOpnieuw =
        QStringLiteral("Open Activiteiten mailen opnieuw om het nog eens te proberen; wat je erbij schreef, "
                       "moet je dan opnieuw intikken.");

    // Lesson items, lesson days and a lesson's files. File operations store the file first and
    // only then the record; they never throw: a failure sets `laadfout` where said and gives nothing.
    using Lesdag = ::Lesdag;
    // Per pupil id the items of the pupils' own lessons, newest lesson first (stable).
    QMap<QString, QList<Lesstuk>> lesstukkenPerLeerling() const;
    // The pupil's coming days with a lesson, from the day of `vanaf` over 60 days, at most `maximum`;
    // enrolments with a group-subject hour take no part.
    QList<Lesdag> komendeLesdagen(const QString& leerlingId, const QDateTime& vanaf, qint64 maximum,
                                  const Kalender& kalender) const;
    QCoro::Task<std::optional<QByteArray>> haalLesstukOp(Lesstuk stuk);
    // A copy of the item's file as a new file on that day's lesson (made when it does not exist yet).
    QCoro::Task<bool> voegToeAanLes(Lesstuk stuk, Lesdag dag);
    QCoro::Task<std::optional<Materiaalstuk>> kopieerNaarEigenMateriaal(Lesstuk stuk);
    QCoro::Task<std::optional<Materiaalstuk>> bijlageNaarEigenMateriaal(Les::Bijlage bijlage, Les les);
    QCoro::Task<std::optional<Materiaalstuk>> opnameNaarEigenMateriaal(Les::Opname opname, QString lesId);
    QCoro::Task<std::optional<Materiaalstuk>> tekeningNaarEigenMateriaal(QString tekeningId, Les les);
    // Puts the piece in `materiaal` (first when new) and writes it.
    void bewaarMateriaalstuk(const Materiaalstuk& stuk);
    // The pieces in that folder, in the order of `materiaal`: all without an id, the loose pieces
    // with the empty id.
    QList<Materiaalstuk> materiaalInMap(const std::optional<QString>& mapId) const;
    // The name is trimmed; an empty name is allowed (the piece then shows its kind).
    void herdoopMateriaalstuk(Materiaalstuk stuk, const QString& naam);
    void verplaatsMateriaalstuk(Materiaalstuk stuk, const std::optional<QString>& mapId);
    // Removes the record, and its files once the record's delete was accepted. By value: callers pass
    // an element of `materiaal`, which this removes.
    QCoro::Task<Bevestiging> verwijderMateriaalstuk(Materiaalstuk stuk);
    // A new folder with the trimmed name; a blank name makes none.
    std::optional<Materiaalmap> maakMateriaalmap(const QString& naam);
    // Stores the folder as given (the name is not trimmed), kept in folder order.
    void bewaarMateriaalmap(const Materiaalmap& map);
    // Removes the folder; its pieces are rewritten without it and keep their content.
    void verwijderMateriaalmap(QString mapId);
    // Newest `gemaaktOp` first, stable.
    static void sorteerMateriaal(QList<Materiaalstuk>& stukken);
    // Natural nl_BE order of the names: numbers by value, case-insensitive, stable.
    static void sorteerMateriaalmappen(QList<Materiaalmap>& mappen);
    // A file chosen by the teacher as a new piece: kind, then size, then the upload, then the record.
    // Nothing with `laadfout` set when it was refused or failed.
    QCoro::Task<std::optional<Materiaalstuk>> bewaarBestandAlsMateriaal(QByteArray data, QString naam,
                                                                        QString soort,
                                                                        std::optional<QString> mapId,
                                                                        std::optional<double> duur);
    // A recording made for the own material: no name, "audio/mp4".
    QCoro::Task<std::optional<Materiaalstuk>>
    bewaarOpnameAlsMateriaal(QByteArray data, std::optional<QString> mapId, double duur);
    // Records a drawing just stored under "eigen-materiaal" as a piece. `vorig` is the piece the
    // drawing was opened on: when the drawing got a new id, that piece and its files go. The folder
    // and creation time of an existing piece stay.
    Materiaalstuk bewaarTekeningAlsMateriaal(const QString& id, const QString& naam,
                                             const std::optional<QString>& mapId,
                                             const std::optional<Materiaalstuk>& vorig);
    // The piece's stored content; nothing on any failure, without a text.
    QCoro::Task<std::optional<QByteArray>> haalMateriaalOp(Materiaalstuk stuk);
    // Fetches the piece's content and puts it on the lesson: a drawing as a drawing, anything else as
    // an attachment under 25 MiB; then saves the lesson, on the stored version when there is one. The
    // saved lesson and the new drawing or attachment id; nothing with `laadfout` set on failure. A
    // stored lesson deleted during the upload stays deleted, and the new file goes again.
    QCoro::Task<std::optional<std::pair<Les, QString>>> kopieerMateriaalNaarLes(Materiaalstuk stuk, Les les);
    // Where a piece can go on a day: a group hour, or a pupil of an individual hour with a lesson then.
    struct Lesplaats {
        QString id; // "groep-" and the hour's id, else the enrolment id
        QString naam;
        QString tijd; // "HH:MM"
        bool operator==(const Lesplaats&) const = default;
    };
    // The places of the hours on that date, by start (stable).
    QList<Lesplaats> lesplaatsen(const QDateTime& datum, const Kalender& kalender) const;
    // Copies the piece into that place's lesson of the date, made when there is none; true when done.
    QCoro::Task<bool> voegMateriaalToeAanLesplaats(Materiaalstuk stuk, QString plaatsId, QDateTime datum);
    // Uploads a new recording file under the lesson; its id, or nothing with `laadfout` set.
    QCoro::Task<std::optional<QString>> bewaarOpnamebestand(QByteArray data, QString lesId, QString soort);
    QCoro::Task<std::optional<QByteArray>> haalOpnameOp(QString lesId, QString opnameId);
    // Deletes the recording's file in the background: for a file no record names.
    void verwijderOpnamebestand(const QString& lesId, const QString& opnameId);
    // Stores the trimmed audio as a new "audio/mp4" recording; the replacing record (the lesson is the
    // caller's, with `opnamewissel`), nothing with `laadfout`.
    QCoro::Task<std::optional<Les::Opname>> vervangOpname(QByteArray data, double duur, Les::Opname opname,
                                                          QString lesId);
    // A recording of the lesson replaced by another: the old file goes once the lesson's write was
    // accepted, after the lesson's share links of the old file were pointed to the new one; the new
    // file goes when the write was refused.
    Bestandswissel opnamewissel(const QString& lesId, const QString& oudId, const QString& nieuwId);
    // The share links made for the lesson that point at `oud` now point at `nieuw`, saved one at a
    // time; a failure to read or save them is dropped.
    QCoro::Task<> verplaatsDeellinks(QString lesId, QString oud, QString nieuw);
    // The storage paths of a lesson's recording, attachment and drawing (with its picture and twin);
    // none for ids that are no plain path segment.
    QStringList opnamebestanden(const QString& lesId, const QString& opnameId) const;
    QStringList bijlagebestanden(const Les::Bijlage& bijlage, const QString& lesId) const;
    QStringList tekeningbestanden(const QString& lesId, const QString& tekeningId) const;
    // The one way a change that lets go of stored files, or brings new ones, is saved. `wijzig` runs
    // the store's own saves of the changed record and must not wait; the writes they hand to the
    // repository are followed until answered, and then the files go as `wissel` says. Answers how the
    // writes were answered; a refusal reached `wijzigingGeweigerd` or the refusal register as ever,
    // and `Bestandswissel::melding` words it for the teacher.
    QCoro::Task<Bevestiging> wisselBestanden(std::function<void()> wijzig, Bestandswissel wissel);
    // Uploads the recording as a file of the work (as the work is by then); false with `laadfout`
    // set on failure, without a text when the work is gone.
    QCoro::Task<bool> zetOpnameBijWerk(Les::Opname opname, QString lesId, Werk werk);

    // Every attachment file (lessons, own material, year plans, templates, programmes) is refused
    // from this size.
    static constexpr qsizetype maximaleBijlagegrootte = 26'214'400;
    // The record of a new file: a fresh id, the present moment.
    Les::Bijlage nieuweBijlage(const QString& naam, const QString& soort, std::optional<double> duur) const;
    // The upload every attachment shares: empty when the file went up, else why not.
    static QCoro::Task<QString> laadBijlageOp(std::shared_ptr<Bestandsopslag> bestanden, QByteArray data,
                                              QString pad, QString soort);
    // Uploads a new attachment file; its record (the lesson is not touched), or nothing with
    // `laadfout` set.
    QCoro::Task<std::optional<Les::Bijlage>> bewaarBijlage(QByteArray data, QString lesId, QString naam,
                                                           QString soort, std::optional<double> duur);
    // Appends the record to the stored lesson and saves it; a record already there changes nothing.
    // A lesson no longer stored gets nothing and the file goes again: false then.
    bool voegBijlageToe(const Les::Bijlage& bijlage, const QString& lesId);
    QCoro::Task<std::optional<QByteArray>> haalBijlageOp(Les::Bijlage bijlage, QString lesId);
    // Deletes only the file, in the background: for a file no record names.
    void verwijderBijlagebestand(const Les::Bijlage& bijlage, const QString& lesId);

    // Attachments of year plans (the folder key is the owner's id) and of templates (folder key
    // "sjabloon-" and the template's id). Storing throws `Jaarplanbijlagefout` and leaves the owner
    // unchanged; an owner gone during the upload loses the file again. Removing also drops the
    // attachment's goal links; its file goes once the owner's save was accepted.
    QCoro::Task<Les::Bijlage> bewaarJaarplanbijlage(QByteArray data, QString eigenaarId, QString naam,
                                                    QString soort);
    QCoro::Task<std::optional<QByteArray>> haalJaarplanbijlageOp(Les::Bijlage bijlage, QString map);
    QCoro::Task<Bevestiging> verwijderJaarplanbijlage(const Les::Bijlage& bijlage, const QString& eigenaarId);
    QCoro::Task<Les::Bijlage> bewaarSjabloonbijlage(QByteArray data, QString sjabloonId, QString naam,
                                                    QString soort);
    QCoro::Task<std::optional<QByteArray>> haalSjabloonbijlageOp(Les::Bijlage bijlage, QString sjabloonId);
    QCoro::Task<Bevestiging> verwijderSjabloonbijlage(const Les::Bijlage& bijlage, const QString& sjabloonId);

    // Previous and next lessons and lesson days.
    // The newest lesson of the enrolment before the date's day that counts as a previous lesson.
    std::optional<Les> vorigeLesVanInschrijving(const QString& inschrijvingId, const QDateTime& datum,
                                                const Kalender& kalender) const;
    // The newest lesson before the date's day whose assignments are not empty.
    std::optional<Les> vorigeLesMetOpdrachten(const QString& inschrijvingId, const QDateTime& datum,
                                              const Kalender& kalender) const;
    std::optional<QDateTime> vorigeLesdatumVanInschrijving(const Inschrijving& inschrijving,
                                                           const QDateTime& datum,
                                                           const Kalender& kalender) const;
    std::optional<QDateTime> volgendeLesdatumVanInschrijving(const Inschrijving& inschrijving,
                                                             const QDateTime& datum,
                                                             const Kalender& kalender) const;
    // The previous (next) day of a weekly hour in the store's school year that is not lesson-free.
    std::optional<QDateTime> vorigeLesdatumVanLesuur(const Lesuur& lesuur, const QDateTime& datum,
                                                     const Kalender& kalender) const;
    std::optional<QDateTime> volgendeLesdatumVanLesuur(const Lesuur& lesuur, const QDateTime& datum,
                                                       const Kalender& kalender) const;

    // The parent portal. Its two switches are observed; setting one saves the settings document, also
    // when the value did not change.
    bool ouderberichtPerMail() const { return m_ouderberichtPerMail; }
    bool ouderportaalPartituren() const { return m_ouderportaalPartituren; }
    void zetOuderberichtPerMail(bool aan);
    void zetOuderportaalPartituren(bool aan);
    void bewaarOuderportaalinstelling();

    // The invitation to the parent portal about the pupil (or none), signed with the teacher's name.
    Portaaluitnodiging portaaluitnodiging(const std::optional<Leerling>& leerling) const;
    // Per academy in store order, the portal addresses of its active pupils, each once; academies
    // without one are left out.
    QList<std::pair<Academie, QStringList>> portaaladressenPerAcademie() const;
    // One outbox job per academy (one for the pupil), the addresses as blind copies, only those in
    // `gekozen` when given; an address several academies share goes once, with the first of them. Stops
    // at the first job that fails. Without a pupil, each academy's pupils are stamped as invited on `op`
    // right after its job was handed over; with a pupil the caller stamps.
    QCoro::Task<Uitnodigingsuitkomst> stuurPortaaluitnodigingen(std::optional<Leerling> leerling,
                                                                std::optional<QSet<QString>> gekozen,
                                                                QDateTime op);
    // Stamps the addresses on the pupil as the store holds it now and saves it when that changed it.
    void markeerLeerlingPortaalUitgenodigd(const QString& leerlingId, const QSet<QString>& adressen,
                                           const QDateTime& op);
    // Stamps the addresses on the active pupils of the academy and saves those that changed.
    void markeerAcademieUitgenodigd(const QSet<QString>& adressen, const std::optional<QString>& academieId,
                                    const QDateTime& op);
    // The unread messages, latest `op` first; equal moments keep their order in `ouderberichten`.
    QList<Ouderbericht> ongelezenOuderberichten() const;
    QList<Ouderbericht> ongelezenOuderberichtenVan(const std::optional<QString>& leerlingId) const;
    // The title of the new-message notice for the message.
    QString meldingstekst(const Ouderbericht& bericht) const;
    // The notice forgets its message when that one is about the pupil.
    void vergeetNieuwOuderbericht(const QString& leerlingId);
    void zetOuderberichtGelezen(const Ouderbericht& bericht, bool gelezen);
    // Deletes the document also when the message is not in the store's list.
    void verwijderOuderbericht(const Ouderbericht& bericht);
    void verwijderGelezenOuderberichten();
    // Hands the answer to the outbox and records the sending; none, or why it did not go. The message
    // is not marked read.
    QCoro::Task<std::optional<QString>> beantwoordOuderbericht(Ouderbericht bericht, QString tekst);

    // The families' lesson-mail wishes. A choice about the pupil decides, else one for all pupils of
    // the address; the address is compared trimmed and in lower case.
    static const QString geenLesmailTitel;
    bool wilGeenLesmail(const QString& adres, const std::optional<QString>& leerlingId) const;
    // The pupil's lesson-mail contacts without those that asked for no lesson mail; empty without a
    // pupil.
    QList<Contactgegeven> gewensteMailontvangers(const std::optional<Leerling>& leerling) const;
    // The pupil has lesson-mail contacts and every one of them asked for no lesson mail.
    bool wilNiemandLesmail(const std::optional<Leerling>& leerling) const;
    // Why the composer ticks no address, when nobody wants lesson mails.
    std::optional<QString> geenLesmailUitleg(const std::optional<Leerling>& leerling) const;
    // The contact's label and whether it asked for no lesson mail, joined with " · ".
    std::optional<QString> contactonderschrift(const Contactgegeven& contact,
                                               const std::optional<QString>& leerlingId) const;

signals:
    void academiesGewijzigd();
    void leerlingenGewijzigd();
    void inschrijvingenGewijzigd();
    void lesurenGewijzigd();
    void lessenGewijzigd();
    void activiteitenGewijzigd();
    void toonprogrammasGewijzigd();
    void agendasGewijzigd();
    void eigenagendasGewijzigd();
    void doelaanpassingenGewijzigd();
    void jaarplansjablonenGewijzigd();
    void materiaalGewijzigd();
    void materiaalmappenGewijzigd();
    void lesmomentvragenGewijzigd();
    void werkenGewijzigd();
    void bibliotheeklijstenGewijzigd();
    void gedeeldDoorMijGewijzigd();
    void gedeeldMetMijGewijzigd();
    void geleendGewijzigd();
    void repertoireGewijzigd();
    void bibliotheekversieGewijzigd();
    void ouderberichtPerMailGewijzigd();
    void ouderportaalPartiturenGewijzigd();
    void ouderkeuzesGewijzigd();
    void ouderberichtenGewijzigd();
    void nieuwOuderberichtGewijzigd();
    void schooljaarGewijzigd();
    void gekozenAcademieGewijzigd();
    void nevenroosterGewijzigd();
    void ingeschrevenInEenAnderJaarGewijzigd();
    void gebruikerGewijzigd();
    void laadfoutGewijzigd();
    void geladenGewijzigd();
    void aantalGearchiveerdGewijzigd();
    void archiefGeladenGewijzigd();
    void geschiedenisGeladenGewijzigd();
    void momentopnameOvergenomen();
    void werktAgendasBijGewijzigd();
    void agendasGevraagdOpGewijzigd();
    void fotosGewijzigd();
    void overnamesGewijzigd();
    void eindigendeDelingenGewijzigd();
    void agendawachterGewijzigd();
    void eigenagendawachterGewijzigd();
    void doelenwachterGewijzigd();
    void sjabloonwachterGewijzigd();
    void materiaalwachterGewijzigd();
    void materiaalmappenwachterGewijzigd();
    void bibliothecarisGewijzigd();
    void lessenwachterGewijzigd();
    void roosterwachtersGewijzigd();
    void delingswachtersGewijzigd();
    void leenwachtersGewijzigd();
    void bewaarplaatsGewijzigd();
    void mailverzendingenGewijzigd();
    void opladingenGewijzigd();
    void korteMeldingGewijzigd();

    // A write that the repository did not take: what it was and why. Nothing is retried; the next
    // delivery of the watchers restores the stored state.
    void wijzigingGeweigerd(const QString& wat, const QString& reden);

private:
    using Sein = void (Administratie::*)();

    template <typename T>
    void schrijf(T& veld, T waarde, Sein sein) {
        const bool gelijk = veld == waarde;
        veld = std::move(waarde);
        if (!gelijk)
            vergeetAfgeleide(sein);
        kondig(sein, !gelijk);
    }
    template <typename T, typename F>
    void wijzig(T& veld, F&& wijziging, Sein sein) {
        std::forward<F>(wijziging)(veld);
        vergeetAfgeleide(sein);
        kondig(sein, true);
    }
    // Announces a write: the library version, the signal when the value changed, the side effects.
    // Within a `Schrijfronde` each signal waits for its end and is given once, and the library version
    // rises once for the whole round.
    void kondig(Sein sein, bool gewijzigd);
    void kondigNu(Sein sein, bool gewijzigd);
    friend class Schrijfronde;
    void beginRonde();
    void eindigRonde();
    // Drops the indexes built on what changed before the change is announced: a reader woken by the
    // signal must not see the old state through them.
    void vergeetAfgeleide(Sein sein);
    // Raises `bibliotheekversie` for a write the library's rows depend on, equal or not; before the
    // write itself is announced, so that a reader woken by it finds the counter raised already.
    void telBibliotheekversie(Sein sein, bool gewijzigd);
    // Set while an enrolment is written for its year plan alone, which the library shows nothing of:
    // that write's announcement leaves `bibliotheekversie` as it is. One that waits for a
    // `Schrijfronde` counts as any other enrolment write.
    bool m_alleenJaarplan = false;
    // The side effects of a write, equal or not.
    void naSchrijven(Sein sein);

    // The in-memory half of `bewaarLesuur`: the hour as it will be written, in the store or the year
    // kept beside it.
    Lesuur plaatsLesuur(const Lesuur& lesuur);

    // Runs a write of the repository in the background; a failure goes to `wijzigingGeweigerd`. Inside
    // `wisselBestanden` the write is followed until the repository answered it.
    void opAchtergrond(std::function<QCoro::Task<>(Bewaarplaats&)> schrijven, QString wat);
    QCoro::Task<> schrijfWeg(std::shared_ptr<Bewaarplaats> bewaarplaats,
                             std::function<QCoro::Task<>(Bewaarplaats&)> schrijven, QString wat,
                             std::function<void(const Bevestiging&)> antwoord);
    // Logs a refused write and reports it through `wijzigingGeweigerd` while the store is in use.
    void meldWeigering(const QString& wat, std::exception_ptr fout);

    // Year-bound watchers carry their `jaar`: a value that arrives after the year changed ends them.
    template <typename T>
    QCoro::Task<> volg(Asyncstroom<T> stroom, Wachttaak taak, std::function<void(Administratie&, T)> lever,
                       std::function<void(Administratie&)> bijEinde = {},
                       std::optional<Schooljaar> jaar = {});
    QCoro::Task<> volgLeerlingen(Asyncstroom<QList<Leerling>> stroom, Wachttaak taak);
    void neemAnderJaarOver(const Schooljaar& ander, const Schooljaar& getoond,
                           const QList<Inschrijving>& nieuw);
    static QCoro::Task<> meldGebruikAan(std::shared_ptr<Bewaarplaats> bewaarplaats,
                                        std::optional<Toestel> toestel, std::optional<Gebruik> cijfers);
    static QCoro::Task<> telVerkeerAan(std::shared_ptr<Bewaarplaats> bewaarplaats, qint64 bytes,
                                       QString maand);

    Schooljaar lopendSchooljaar(const QDateTime& moment) const;
    // `haalRoosterjaar`, with whether the year's hours could be read.
    QCoro::Task<std::pair<Roosterjaar, bool>> leesRoosterjaar(Schooljaar jaar);
    // Changes a copy of the stored enrolment with that id and saves it when it came out different;
    // nothing when the store does not hold it.
    void pasInschrijvingAan(const QString& id, const std::function<void(Inschrijving&)>& wijziging);
    // What `inschrijvingVoorVolgendJaar` saves for the pupil, not saved.
    QList<Inschrijving> volgendJaarsInschrijvingen(const QString& leerlingId, const Schooljaar& jaar) const;

    // Replaces the first work with its id, else appends it.
    void zetInWerken(const Werk& werk);
    // Saves each named item whose copy the change made different.
    void pasRepertoireAan(const QStringList& ids, const std::function<void(RepertoireItem&)>& wijziging);
    // `zetOpRepertoire`; with `groepsitemsBlijven` the items of group hours take no part in a merge
    // (unless the pupil has no other item, then the oldest gets the part).
    std::optional<RepertoireItem> voegOpRepertoireSamen(const QString& werkId,
                                                        const std::optional<QString>& deel,
                                                        const QString& inschrijvingId,
                                                        const std::optional<QString>& groepsuurId,
                                                        bool groepsitemsBlijven);
    // Writes nothing while the stored settings are unknown.
    void schrijfBibliotheekinstellingen(const Bibliotheekinstellingen& lijsten);
    // `voegLijstnamenToe` in a task of its own, its failure only on the console.
    QCoro::Task<>
    voegLijstnamenToeOpAchtergrond(QMap<Bibliotheekinstellingen::Lijst, QStringList> namenPerLijst);
    // Rebuilds a drawing's twin from the drawing when the twin is missing, empty or unreadable, never
    // when it is out of reach.
    static QCoro::Task<> herstelStreken(std::shared_ptr<Bestandsopslag> bestanden, QString lesId,
                                        QString tekeningId, QByteArray tekening);
    // A failure is dropped: a file left behind costs space, nothing more.
    static QCoro::Task<> wisBestand(std::shared_ptr<Bestandsopslag> bestanden, QString pad);
    // One after another; a failure does not stop the rest.
    static QCoro::Task<> wisBestanden(std::shared_ptr<Bestandsopslag> bestanden, QStringList paden);
    QCoro::Task<> voerMailverzendingUit(std::shared_ptr<Mailverzending> verzending, Mailwerk werk);
    // What the portal watchers do with each value.
    void ontvangOuderportaalinstelling(const Ouderportaalinstelling& instelling);
    void ontvangOuderkeuzes(QList<Ouderkeuze> keuzes);
    void ontvangOuderberichten(QList<Ouderbericht> berichten);
    QCoro::Task<> schrijfOuderportaalinstelling(Ouderportaalinstelling instelling);
    QCoro::Task<> voerOpladingUit(QList<Bestandsoplading::Stuk> stukken,
                                  std::shared_ptr<Bestandsoplading> oplading);
    QCoro::Task<> kopieerBijlagenNaarSjabloon(QList<Les::Bijlage> bijlagen, QString bron,
                                              QMap<QString, QStringList> bijlagedoelen, QString sjabloonId);
    // Removes the files of copies that were not recorded.
    void wisOverbodigeKopieen(const QList<Bijlagekopie>& kopieen, const QString& map);

    // The hour a cancelled lesson belongs to, on its day in the calendar; nothing when none is found.
    std::optional<Lesuur> lesuurVanAfgelasteLes(const Les& les, const QDateTime& dag,
                                                const Kalender& kalender) const;
    // Indexes into `lessen` of the cancelled lessons worth announcing, by Brussels day; dropped when
    // the lessons change.
    using AfgelastePerDag = QMap<QDate, QList<qsizetype>>;
    const AfgelastePerDag& afgelastePerDag() const;
    mutable std::optional<AfgelastePerDag> m_afgelastePerDag;
    mutable std::optional<QHash<QString, QList<qsizetype>>> m_lessenPerHouder;
    // Every lesson with a valid moment as (milliseconds since the epoch, place in `lessen`), sorted.
    mutable std::optional<QList<std::pair<qint64, qsizetype>>> m_lessenPerMoment;
    // Where each pupil, enrolment and own work stands in its list, by id (the first of an id listed
    // twice).
    mutable std::optional<QHash<QString, qsizetype>> m_leerlingPerId;
    mutable std::optional<QHash<QString, qsizetype>> m_inschrijvingPerId;
    mutable std::optional<QHash<QString, qsizetype>> m_werkPerId;
    mutable std::optional<QHash<QString, std::pair<QString, qsizetype>>> m_geleendPerId;
    mutable std::optional<QHash<QString, QList<qsizetype>>> m_inschrijvingenPerLeerling;
    // Per school year, the members of every weekly hour in the order `inschrijvingenVanLesuur` gives,
    // and the enrolments whose earlier days keep other hours.
    struct Ledenindex {
        QHash<QString, QList<Inschrijving>> perLesuur;
        QList<Inschrijving> gewisseld;
    };
    const Ledenindex& ledenindex(const Schooljaar& jaar) const;
    mutable QHash<qint64, Ledenindex> m_ledenPerLesuur;

    std::optional<Roosterjaar> m_nevenrooster;
    quint64 m_roosterstand = 0; // counts the changes of `nevenrooster` and the reads asked for
    // The year whose records the lists hold while another one is chosen and still being read; none
    // once they are the year in view's.
    std::optional<Schooljaar> m_jaarInGeheugen;
    // An editor still open on a deleted branch may save it late; it must not come back.
    QSet<QString> m_verwijderdeVestigingen;
    std::shared_ptr<Bewaarplaats> m_bewaarplaats;
    std::shared_ptr<Bestandsopslag> m_bestanden;
    Fotomaker m_fotomaker;
    std::shared_ptr<Deeldienst> m_delen;
    std::shared_ptr<Delingsdienst> m_delingen;
    std::shared_ptr<Lesmomentvraagdienst> m_vragen;
    std::shared_ptr<Agendadienst> m_agendadienst;
    QPointer<Doelenbron> m_doelenbron;
    Mailverzendingen m_mailverzendingen;
    bool m_ouderberichtPerMail = true;
    bool m_ouderportaalPartituren = false;
    // The switches as last read from the repository: what a refused write returns to.
    Ouderportaalinstelling m_opgeslagenOuderportaal;
    Opladingen m_opladingen;
    Kortemeldingen* m_kortemeldingen;
    const Klok& m_klok;
    Wekker& m_wekker;
    Voorkeuren& m_voorkeuren;
    bool m_bibliotheeklijstenBekend = false;
    bool m_afgebroken = false;
    // The open `Schrijfronde`s, the repository their writes are gathered in, and the signals held
    // back, in the order of their first write, with whether any of those writes changed the value.
    int m_rondes = 0;
    int m_agendabijwerkingen = 0; // refresh requests still waiting for their answer
    std::shared_ptr<Bewaarplaats> m_rondebewaarplaats;
    // While `wisselBestanden` runs its change: the writes to follow.
    std::shared_ptr<Schrijfvolg> m_schrijfvolg;
    QList<std::pair<Sein, bool>> m_uitgesteld;
    bool m_neemtMomentopnameOver = false;
};

#undef PALVARO_WAARNEEMBAAR

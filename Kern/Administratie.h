#pragma once

#include "Kern/Academie.h"
#include "Kern/Activiteit.h"
#include "Kern/Agenda.h"
#include "Kern/Bestandsopslag.h"
#include "Kern/Bewaarplaats.h"
#include "Kern/Bibliotheekinstellingen.h"
#include "Kern/Deellink.h"
#include "Kern/Deling.h"
#include "Kern/Doelaanpassing.h"
#include "Kern/Doelenbron.h"
#include "Kern/Eigenagenda.h"
#include "Kern/Gebruik.h"
#include "Kern/Inschrijving.h"
#include "Kern/Jaarplansjabloon.h"
#include "Kern/Leerkracht.h"
#include "Kern/Leerling.h"
#include "Kern/Les.h"
#include "Kern/Lesmomentvraag.h"
#include "Kern/Lesuur.h"
#include "Kern/Materiaalmap.h"
#include "Kern/Materiaalstuk.h"
#include "Kern/Onderwijsdoel.h"
#include "Kern/Ouderbericht.h"
#include "Kern/Ouderkeuze.h"
#include "Kern/RepertoireItem.h"
#include "Kern/Roosterjaar.h"
#include "Kern/Schooljaar.h"
#include "Kern/Toestel.h"
#include "Kern/Toonprogramma.h"
#include "Kern/Wachttaak.h"
#include "Kern/Werk.h"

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

class Kalender;
class Klok;
class Voorkeuren;

// An observed property: a getter, a setter that notifies only when the value changes, and an
// in-place change that always notifies. The signal `<naam>Gewijzigd` is declared below.
#define PALVARO_WAARNEEMBAAR(Type, naam, Naam)                                                               \
public:                                                                                                      \
    const Type& naam() const {                                                                               \
        return m_##naam;                                                                                     \
    }                                                                                                        \
    void zet##Naam(Type waarde) {                                                                            \
        schrijf(m_##naam, std::move(waarde), &Administratie::naam##Gewijzigd);                               \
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
// through the repository; creating and removing an academy and deleting a school year wait for
// the repository and change memory only after it succeeded.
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
    PALVARO_WAARNEEMBAAR(bool, ouderberichtPerMail, OuderberichtPerMail) = true;
    PALVARO_WAARNEEMBAAR(bool, ouderportaalPartituren, OuderportaalPartituren) = false;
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

    // Plain properties: no notification.
    const std::shared_ptr<Bestandsopslag>& bestanden() const { return m_bestanden; }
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
    void startSjabloonwachter();
    void startDoelenwachter();
    void startMateriaalwachters();
    void startOuderportaalwachters();
    void meldGebruik();
    Gebruik gebruikscijfers() const;
    // One opening of an own score file this month; borrowed files are not counted.
    void telOpening(const Werk::Bestand& bestand, bool geleend);
    // Today's school year and the next one.
    QList<Schooljaar> huidigEnVolgendSchooljaar() const;
    void noteerInschrijvingInAnderJaar(const Inschrijving& inschrijving);
    void vergeetInschrijvingInAnderJaar(const Inschrijving& inschrijving);
    void stopDelingswachters();
    // Brings the watchers of borrowed libraries in line with the shares made with the teacher.
    void werkLeenwachtersBij();

    // Records outside the year in view, added on demand.
    QCoro::Task<> laadGeschiedenis(QString leerlingId);
    bool geschiedenisIsGeladen(const QString& leerlingId) const;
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

    // An enrolment on a date.
    std::optional<Lesuur> lesuurVanInschrijvingOpDatum(const Inschrijving& inschrijving,
                                                       const QDateTime& datum,
                                                       const Kalender& kalender) const;
    // "Maandag 3 november · 14:00–14:50"; by default in the computer's own calendar and locale.
    QString lesdagtitel(const Inschrijving& inschrijving, const QDateTime& datum) const;
    QString lesdagtitel(const Inschrijving& inschrijving, const QDateTime& datum,
                        const Kalender& kalender) const;
    static QString instrumentEnLeerjaar(const Inschrijving& inschrijving);
    QList<Activiteit> komendeActiviteiten(const QDateTime& datum) const;

    // Lookups by id: the first match, a copy.
    std::optional<Academie> academieMetId(const std::optional<QString>& id) const;
    std::optional<Leerling> leerlingMetId(const QString& id) const;
    std::optional<Inschrijving> inschrijvingMetId(const QString& id) const;
    std::optional<Lesuur> lesuurMetId(const std::optional<QString>& id) const;

    // Stable sorts in place.
    static void sorteerInstrumenten(QList<Academie::Instrument>& instrumenten);
    static void sorteerGraden(QList<Academie::GraadDefinitie>& graden);
    static void sorteerTellingenPerSchooljaar(QList<std::pair<Schooljaar, qint64>>& tellingen);
    static void sorteerInschrijvingenOpSchooljaar(QList<Inschrijving>& inschrijvingen);
    static void sorteerLesuren(QList<Lesuur>& lesuren);

    // Academies.
    QCoro::Task<std::optional<Academie>> maakAcademie(QString naam);
    void bewaarAcademie(const Academie& academie);
    void hernoemAcademie(const QString& id, const QString& naam);
    QString watHangtAanAcademie(const QString& id) const;
    // Throws the repository's error; memory is then left as it was.
    QCoro::Task<> verwijderAcademie(QString id);

    // Subjects and grades.
    QList<Academie::Instrument> instrumentenVanAcademie(const std::optional<QString>& id) const;
    QStringList groepsvakkenVanAcademie(const std::optional<QString>& id) const;
    qint64 aantalLeerlingenMetVak(const QString& naam, const QString& academieId) const;
    void bewaarVak(const QString& naam, const QString& vakgroep, const QString& academieId,
                   const std::optional<QString>& oudeNaam);
    void hernoemVakInGegevens(const QString& oudeNaam, const QString& nieuweNaam, const QString& academieId);
    void voegVakkenToe(const QList<Academie::Instrument>& vakken, const QString& academieId);
    void verwijderVak(const QString& naam, const QString& academieId);
    void voegSpecialisatiegraadToe(const QString& academieId);

    // Directions and curriculum goals.
    std::optional<QString> richtingsnaam(const std::optional<QString>& code,
                                         const std::optional<QString>& academieId) const;
    QList<Onderwijsdoel> onderwijsdoelen(const std::optional<Leerjaar>& leerjaar,
                                         const std::optional<QString>& richting) const;
    QList<Onderwijsdoel> onderwijsdoelenVoorInschrijving(const Inschrijving& inschrijving) const;
    bool richtingOntbreekt(const Inschrijving& inschrijving) const;
    std::optional<QString> richtingsnaamVanInschrijving(const Inschrijving& inschrijving) const;

    // Saving single records.
    void bewaarLeerling(const Leerling& leerling);
    std::optional<Inschrijving> schrijfLeerlingIn(const QString& leerlingId, const Schooljaar& jaar);
    Inschrijving metLeerlingnaam(Inschrijving inschrijving) const;
    void bewaarInschrijving(const Inschrijving& inschrijving);
    void bewaarLesuur(const Lesuur& lesuur);
    void bewaarLes(const Les& les);
    QList<Lesuur> lesurenVanInschrijving(const Inschrijving& inschrijving) const;
    QList<Inschrijving> inschrijvingenVanLesuur(const QString& lesuurId) const;
    bool lesuurZitVol(const Lesuur& lesuur) const;
    QString bezettingVanLesuur(const Lesuur& lesuur) const;

    // The Dutch text of a failure: a readable error's own message, else its description.
    static QString beschrijving(std::exception_ptr fout);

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
    void werktAgendasBijGewijzigd();
    void agendasGevraagdOpGewijzigd();
    void fotosGewijzigd();
    void overnamesGewijzigd();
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
            emit(this->*sein)();
        naSchrijven(sein);
    }
    template <typename T, typename F>
    void wijzig(T& veld, F&& wijziging, Sein sein) {
        std::forward<F>(wijziging)(veld);
        emit(this->*sein)();
        naSchrijven(sein);
    }
    // The side effects of a write, equal or not.
    void naSchrijven(Sein sein);

    // Runs a write of the repository in the background; a failure goes to `wijzigingGeweigerd`.
    void opAchtergrond(std::function<QCoro::Task<>(Bewaarplaats&)> schrijven, QString wat);
    QCoro::Task<> schrijfWeg(std::shared_ptr<Bewaarplaats> bewaarplaats,
                             std::function<QCoro::Task<>(Bewaarplaats&)> schrijven, QString wat);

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

    std::optional<Roosterjaar> m_nevenrooster;
    std::shared_ptr<Bewaarplaats> m_bewaarplaats;
    std::shared_ptr<Bestandsopslag> m_bestanden;
    QPointer<Doelenbron> m_doelenbron;
    const Klok& m_klok;
    Voorkeuren& m_voorkeuren;
    bool m_bibliotheeklijstenBekend = false;
    bool m_afgebroken = false;
};

#undef PALVARO_WAARNEEMBAAR

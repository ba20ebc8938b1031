#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Hulp/Hulpbestemming.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesuur.h"
#include "Kern/Lessen/Leswijzigingverzoek.h"
#include "Kern/Lessen/OntbrekendeLes.h"
#include "Tarsendo/Hoofdscherm/Startacties.h"
#include "Tarsendo/Hoofdscherm/Zijbalkkeuze.h"
#include "Tarsendo/Instellingen/Instelling.h"
#include "Tarsendo/Venster/Vensteracties.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class Administratie;

class Dagmail;
class Klok;
class Opnamebalie;

// A request the calendar screens take over: a new activity of one kind, or the followed agendas.
struct Agendaverzoek {
    enum class Soort { nieuw, agendas };
    Soort soort = Soort::nieuw;
    Activiteit::Soort activiteit = Activiteit::Soort::andere;
    bool operator==(const Agendaverzoek&) const = default;
};

// The place of the teacher in one main window and every decision the window makes from it: the
// layout, the title, which list and detail it shows (by kind and identity key), the toolbar items,
// the notice, the sheet, and what the menu bar may do. Plain Qt Core, so it runs without a display.
// Every change goes through `wijzig`, which then runs the window's reactions in order, like the
// reactions of a view to its own state.
class HoofdSchermModel : public QObject {
    Q_OBJECT

public:
    enum class Indeling { eersteStart, tweeKolommen, drieKolommen };
    enum class Kolommen { automatisch, alle, zonderZijbalk };
    enum class Werkbalkgroep { lessen, leerlingen, lesmomenten, activiteiten, academies, ouderportaal, geen };

    // The window's own state; nothing of the domain, only ids, dates and flags.
    struct Stand {
        std::optional<Zijbalkkeuze> keuze;
        std::optional<QString> uitgelichteActiviteit;
        std::optional<QString> gekozenToonmoment;
        Zijbalkkeuze lesmomentweergave = Zijbalkkeuze::lesmomenten;
        QSet<QString> geselecteerdeLeerlingen;
        QStringList leerlingvolgorde;
        std::optional<Schooljaar> gekozenJaar;
        std::optional<QString> geselecteerdeInschrijving;
        QDateTime datum;
        bool nieuweAcademie = false;
        std::optional<QString> vakkenKiezenVoor; // academy id
        std::optional<QString> nieuweVestigingVoor;
        std::optional<QString> portaaltoegangVoor;
        std::optional<QString> portaalvoorbeeld; // pupil id
        bool delenBeheren = false;
        bool importeren = false;
        bool exporteren = false;
        bool lessenExporteren = false;
        bool samenvatting = false;
        std::optional<QString> geselecteerdeLes;
        std::function<void()> naWissel;
        QSet<QString> geselecteerdeLesuren;
        std::optional<OntbrekendeLes> geselecteerdeOntbrekende;
        bool nieuwLesmoment = false;
        bool voorlopigLesrooster = false;
        bool roostermailen = false;
        bool activiteitenMailen = false;
        bool lesmomentenOpvragen = false;
        bool nieuweLosseLes = false;
        std::optional<QString> leswijziging; // the request the lesson-change button made
        bool dagMailen = false;
        std::shared_ptr<Dagmail> dagmail;
        bool nieuweLeerlingBlad = false;
        std::optional<QString> nogTeVragen;
        std::optional<QString> vraagLesmomenten;
        std::optional<QString> lesmomentenVoor;
        std::optional<QDateTime> lesdatum;
        std::optional<Instelling> geselecteerdeInstelling; // none shows the school year
        std::optional<Agendaverzoek> agendaverzoek;
        qint64 tabelselectie = 0;
        bool tabelBewerken = false;
        std::optional<QString> gezochteKaart;
        bool hulp = false;
        Kolommen zichtbaar = Kolommen::automatisch;
        bool zijbalkErbij = false;
    };

    struct Opties {
        std::optional<Zijbalkkeuze> keuze;
        bool alleenInhoud = false;
        bool zijbalkTonen = false;
    };

    // What a column shows: its kind and the key under which its widget lives. A widget is kept as
    // long as both stay the same.
    enum class Kolomsoort {
        // lists of the content column
        daglijst,
        lessenoverzicht,
        lesmomentenlijst,
        ontbrekendelessen,
        instellingenlijst,
        leerlingenlijst,
        // screens of the wide column
        lessentabel,
        bibliotheek,
        eigenmateriaal,
        leerlingmateriaal,
        leswijzigingen,
        activiteiten,
        toonmomenten,
        berichten,
        jaarplannen,
        leerlingentabel,
        // detail column
        instellingenpagina,
        weekrooster,
        lesmomentselectie,
        lesmomentfiche,
        lesblad,
        groepslesblad,
        leerlingselectie,
        leerlingfiche,
        placeholder,
    };
    struct Kolom {
        Kolomsoort soort = Kolomsoort::placeholder;
        QString sleutel;
        // placeholder
        QString tekst;
        std::optional<QString> icoon;
        // a record view
        std::optional<Les> les;
        std::optional<Inschrijving> inschrijving;
        std::optional<Lesuur> lesuur;
        std::optional<QString> leerlingId;
        QDateTime datum;
        std::optional<QDateTime> terugNaar;
        std::optional<Instelling> pagina;
        // the lesson-moment bar under the placeholder and the selection
        bool onderbalk = false;
        bool enkelFavorieten = false;
    };

    struct Menukeuze {
        QString id;
        QString titel;
        bool ingeschakeld = true;
        std::function<void()> actie;
    };
    // A toolbar control: a button, a menu of entries, or a control that another screen draws.
    struct Werkbalkknop {
        enum class Vorm { knop, menu, leswijzigingknop, ouderportaalkiezer };
        Vorm vorm = Vorm::knop;
        QString titel;
        QString symbool;
        QString hulp;
        bool ingeschakeld = true;
        bool alleenSymbool = false;
        QList<Menukeuze> keuzes;
        std::function<void()> actie;
        QDateTime dag; // of the lesson-change button; none: the moment the teacher chooses
    };

    // Another day (`dag`) or school year (`jaar`, with `huidig` the present one) than now is shown.
    struct Tijdmelding {
        enum class Soort { dag, schooljaar };
        Soort soort = Soort::dag;
        QDateTime dag;
        Schooljaar jaar;
        Schooljaar huidig;
        // Only the values of its own kind count.
        bool operator==(const Tijdmelding& ander) const {
            if (soort != ander.soort)
                return false;
            return soort == Soort::dag ? dag == ander.dag : jaar == ander.jaar && huidig == ander.huidig;
        }
    };
    struct Werkbalkmelding {
        enum class Soort {
            opname,
            dagmail,
            verzending,
            oplading,
            korteMelding,
            ouderbericht,
            tijd,
            volgendJaar,
        };
        Soort soort = Soort::tijd;
        QString identiteit;
        std::optional<Tijdmelding> tijd;
        Schooljaar huidig;
        QString wat;   // of the next-year offer
        QString tekst; // of a short notice
        bool bezig = false;
        std::function<void()> actie;
        std::shared_ptr<Dagmail> dagmail; // whose run the notice reports
    };

    struct Blad {
        enum class Soort {
            delingen,
            ouderportaalblad,
            vakkenkiezer,
            nieuweAcademie,
            importscherm,
            leerlingenexport,
            lessenexport,
            samenvatting,
            nieuweLeerling,
            lesmomentvraag,
            lesmomentkiezer,
            toewijzing,
            roostermail,
            activiteitenmail,
            lesmomentvraagblad,
            nieuwLesmoment,
            leswijziging,
            nieuweLosseLes,
            dagmail,
        };
        Soort soort = Soort::delingen;
        std::optional<QString> item;
        std::optional<QString> leerlingId;
        QDateTime beginDatum;
        int breedte = 0;
        QString titel;
        QString bericht;
    };

    HoofdSchermModel(Administratie& administratie, Opties opties, const Klok& klok, Kalender huidig,
                     QObject* ouder = nullptr);
    HoofdSchermModel(Administratie& administratie, Opties opties, QObject* ouder = nullptr);
    ~HoofdSchermModel() override;

    Administratie& administratie() const;
    // The lesson selected in the lesson overviews, when the store has it.
    std::optional<Les> geselecteerdeLesRecord() const;
    const Klok& klok() const { return m_klok; }
    const Stand& stand() const { return m_stand; }
    bool alleenInhoud() const { return m_alleenInhoud; }
    // Changes the state and then runs the reactions to what changed.
    void wijzig(const std::function<void(Stand&)>& wijziging);
    void zetKeuze(std::optional<Zijbalkkeuze> keuze);

    // Whether the window's recording bar is recording (it outranks every other notice).
    void zetOpnameBezig(bool bezig);
    // The window's recording desk, which its lesson sheets record through; while its recorder
    // records, that is the window's notice.
    Opnamebalie* opnamebalie() const;
    void zetOpnamebalie(Opnamebalie* balie);

    // Layout and title.
    Indeling indeling() const;
    Kolommen kolomzichtbaarheid() const;
    void zetKolomzichtbaarheid(Kolommen kolommen);
    QString titel() const;
    QString ondertitel() const;
    std::optional<QString> foutmelding() const;
    // The teacher has read the failure notice: it goes.
    void foutmeldingGelezen();

    // Columns.
    Kolom lijst() const;
    QString kolomsleutel() const;
    Kolom breedscherm() const;
    Kolom detail() const;
    bool lesOpen() const;
    bool hulpknopZichtbaar() const;
    int ruimteVoorHulpknop() const { return hulpknopZichtbaar() ? 50 : 0; }
    bool lesmomentpil() const;
    std::optional<QString> buur(qint64 stap) const;

    // Toolbars.
    Werkbalkgroep werkbalkgroep() const;
    QList<Werkbalkknop> eersteWerkbalkitem() const;
    QList<Werkbalkknop> tweedeWerkbalkitem() const;
    // The day the lesson-change button makes its requests for; none: the moment the teacher chooses.
    QDateTime leswijzigingsdag() const;
    std::optional<Werkbalkmelding> werkbalkmelding() const;
    std::optional<QString> enigeGeselecteerdeLeerling() const;
    std::optional<Tijdmelding> tijdmeldingsoort() const;
    // What the detail shown under a key adds to the window while it shows: its title and subtitle,
    // and one toolbar item after the second item.
    struct Detailbijdrage {
        QString titel;
        QString ondertitel;
        std::optional<Werkbalkknop> knop;
    };
    // None takes the contribution away, but only for that same key: the next detail may have given
    // its own already.
    void zetDetailbijdrage(const QString& sleutel, std::optional<Detailbijdrage> bijdrage);
    std::optional<Schooljaar> volgendJaarVanFiche() const;
    void terugNaarNu(const Tijdmelding& soort);

    // Sheets: the first one asked for, in the order they are attached to the window.
    std::optional<Blad> blad() const;
    void bladGesloten(Blad::Soort soort);
    void geefLesmomentenIn();
    // The lesson-change request of the toolbar's button: the state keeps its id, the sheet its day.
    void zetLeswijziging(const std::optional<Leswijzigingverzoek>& verzoek);
    // The request while the state still holds its id.
    std::optional<Leswijzigingverzoek> leswijziging() const;

    Vensteracties vensteracties() const;

    // Start, reactions and navigation.
    QCoro::Task<> start();
    void selecteerLesVanNu();
    void toepassingActief();
    void naarVandaag();
    QDateTime dagOmTeTonen() const;
    QDateTime zelfdeDagInSchooljaar(const Schooljaar& jaar) const;
    void naarLeerling(const QString& leerlingId);
    void naarWeekrooster();
    void naarActiviteiten(const std::optional<QString>& activiteitId);
    void naarInstelling(Instelling pagina, const std::optional<QString>& kaart);
    void naarToonmoment(const QString& id);
    // Opens the settings at that page; none leaves no page chosen (the school-year page shows).
    void toonInstelling(std::optional<Instelling> pagina);
    void toonLes(const QString& lesId);
    void nieuwInAgenda(Zijbalkkeuze keuze, Agendaverzoek verzoek);
    // What a calendar screen does with a request: it takes it and leaves none behind before acting,
    // so each request is acted on once and the same one can be sent again at once.
    std::optional<Agendaverzoek> neemAgendaverzoek();
    void dagmailTonen();
    void naarLesweergave(const Inschrijving& inschrijving, const std::optional<QDateTime>& datum);
    void naarGroepslesOpDag(const QString& lesuurId, const QDateTime& datum);
    // A lesson sheet's arrows: on "Vandaag" the sheet shows that day's lesson; elsewhere the day view
    // opens on it, the pupil's or the group's.
    void naarDag(const QDateTime& datum);
    void naarDag(const QDateTime& datum, const Inschrijving& inschrijving);
    void naarDag(const QDateTime& datum, const Lesuur& lesuur);
    // Where a card of the help window takes this window.
    void naarHulpbestemming(const Hulpbestemming& bestemming);

    // What the creation sheets report back.
    QCoro::Task<> maakAcademie(QString naam);
    void nieuweLeerlingKlaar(const QString& leerlingId);
    void importKlaar(const std::optional<QString>& leerlingId);
    void nieuwLesmomentKlaar(const QString& lesuurId);
    void losseLesKlaar(const Lesuur& lesuur);

    // The getting-started actions, handed to the sidebar; each acts on this window while it exists.
    Startacties startacties() const;

signals:
    void gewijzigd();
    // The window asks the workspace to open the help window.
    void hulpGevraagd();

private:
    // Emits `gewijzigd`; never inside its own emission (see the .cpp).
    void meld();
    bool opVandaag() const;
    Zijbalkkeuze bestemming() const { return m_stand.keuze.value_or(Zijbalkkeuze::vandaag); }
    QDateTime dag() const { return m_stand.lesdatum.value_or(m_stand.datum); }
    // A moment on that calendar day both in the teacher's calendar and in Brussels (the later of the two
    // midnights): the lesson sheets read their day in the one, the store keeps lessons in the other.
    QDateTime lesmoment(QDate dag) const;
    // The teacher's day of `moment` (as the day list shows it), as such a moment.
    QDateTime lesmomentVan(const QDateTime& moment) const;
    // The day and time of day the teacher's clock shows at `moment`, in Brussels: what the store is
    // asked about the hour of that moment.
    QDateTime inBrussel(const QDateTime& moment) const;
    bool isVandaag(const QDateTime& moment) const;
    void reageer(const Stand& oud);
    void naKeuzewissel();
    QCoro::Task<> naarSchooljaarVanVandaag();
    QCoro::Task<> laadArchief();
    QCoro::Task<> kiesSchooljaar(Schooljaar jaar, bool eerstNevenroosterWeg);
    void naSchooljaarwissel();
    void zetLaadfoutBron();
    QString schermsleutel() const;
    void laatFoutAchter();

    Kolom dagdetail() const;
    Kolom placeholder(const QString& tekst, const std::optional<QString>& icoon) const;
    QString geenLesTekst(const QString& naam) const;
    QString datumtekst(const QDateTime& datum) const;
    QList<Werkbalkknop> tweedeWerkbalkitemVanGroep() const;
    QList<Werkbalkknop> werkbalkDag() const;
    QList<Werkbalkknop> werkbalkLeerlingen() const;
    QList<Werkbalkknop> werkbalkLessen() const;
    QList<Werkbalkknop> werkbalkActiviteiten() const;
    QList<Werkbalkknop> werkbalkAcademies() const;
    Werkbalkknop academieknop(const QString& titel, const QString& symbool, const QString& hulp,
                              const std::function<void(const QString&)>& actie) const;
    bool heeftDagmailregels() const;
    bool dagmailBezig() const;

    QPointer<Administratie> m_administratie;
    const Klok& m_klok;
    Kalender m_kalender;
    const bool m_alleenInhoud;
    Stand m_stand;
    bool m_opnameBezig = false;
    QPointer<Opnamebalie> m_opnamebalie;
    // Whether the store's failure text came from a load (then it is announced as one).
    bool m_laadfoutBijLaden = true;
    // The screen a failure was raised on: it does not follow the teacher to another one.
    QString m_foutscherm;
    bool m_wistFout = false;
    // Loads this window awaits: a failure during one of them is a failed load.
    int m_laden = 0;
    // The contribution of the detail shown now, if it gave one.
    const Detailbijdrage* detailbijdrage() const;
    QString m_detailsleutel;
    std::optional<Detailbijdrage> m_detailbijdrage;
    bool m_meldt = false;
    bool m_nogEensMelden = false;
    std::optional<Leswijzigingverzoek> m_leswijziging;
};

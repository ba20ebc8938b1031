/*
 * Checks the sidebar in three layers: the counts taken from the store, the sections and rows
 * derived from those counts, and the widget that shows them. Zijbalkcijfers::tel turns an
 * Administratie, a moment and a calendar into numbers; Zijbalkinhoud::secties turns numbers and
 * the current choice into rows; Zijbalk draws the rows and passes clicks back through callbacks.
 * The first two layers are tested without a window. Tests that need a store make their own
 * Opstelling, which has to outlive the sidebar built on it.
 */
#include "Tarsendo/Hoofdscherm/Zijbalk.h"
#include "Kaartsoorten.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Opstelling.h"
#include "Tarsendo/Agenda/ActiviteitenModel.h"
#include "Tarsendo/Hoofdscherm/Zijbalkcijfers.h"
#include "Tarsendo/Hoofdscherm/Zijbalkrij.h"
#include "Tarsendo/Hoofdscherm/Zijbalktip.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Venster/Werkplek.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;
using Zijbalkinhoud::Rij;

namespace {

// Both titles are needed, since "Leerlingen" is a section and also a row under "Aandacht". The row
// is returned as a copy, so callers may pass a temporary list; a missing section and a missing row
// both give nullopt.
std::optional<Rij> zoek(const QList<Zijbalkinhoud::Sectie>& secties, const QString& sectie,
                        const QString& titel) {
    for (const auto& s : secties)
        if (s.titel == sectie)
            for (const auto& r : s.rijen)
                if (r.titel == titel)
                    return r;
    return std::nullopt;
}

QStringList titels(const QList<Zijbalkinhoud::Sectie>& secties) {
    QStringList lijst;
    for (const auto& s : secties)
        lijst << s.titel;
    return lijst;
}

// The lesson has no content, drawings or cancellation, which makes a bare result count as an empty
// lesson. Its school year stays 2025 whatever the date, so dates passed in should fall within that
// year.
Les les(const QString& id, const QString& houder, const QDateTime& datum) {
    Les l;
    l.id = id;
    l.inschrijvingId = houder;
    l.schooljaar = Schooljaar{2025};
    l.datum = datum;
    return l;
}

Activiteit activiteit(const QString& id, Activiteit::Soort soort, const QDateTime& datum) {
    Activiteit a;
    a.id = id;
    a.soort = soort;
    a.datum = datum;
    a.schooljaar = Schooljaar{2025};
    return a;
}

// The id doubles as the title, so a work made here is never without a title.
Werk werk(const QString& id, bool favoriet = false) {
    Werk w;
    w.id = id;
    w.titel = id;
    w.favoriet = favoriet;
    return w;
}

// The recipient is optional so that a share with no recipient and one with an empty recipient can
// both be made; the count test uses the two cases.
Deling deling(const QString& id, const std::optional<QString>& ontvanger) {
    Deling d;
    d.id = id;
    d.ontvangerId = ontvanger;
    return d;
}

// What of the list is not wholly in view: the rows and the hint outside the scroll view's viewport,
// and rows squeezed below their own height.
QStringList buitenBeeld(Zijbalk& zijbalk) {
    // Each part is mapped to the viewport's coordinates, so the outcome depends on the current
    // scroll position. A hidden hint is left out, which means an empty result says nothing about
    // whether the hint is shown; callers check that separately.
    auto* rol = zijbalk.findChild<QScrollArea*>();
    QList<QWidget*> delen;
    if (zijbalk.tip()->isVisible())
        delen << zijbalk.tip();
    for (auto* rij : zijbalk.rijen())
        delen << rij;
    QStringList buiten;
    for (QWidget* deel : delen)
        if (!rol->viewport()->rect().contains(QRect(deel->mapTo(rol->viewport(), QPoint()), deel->size())) ||
            deel->height() < deel->sizeHint().height())
            buiten << (deel == zijbalk.tip() ? u"tip"_s : deel->accessibleName());
    return buiten;
}

} // namespace

class ZijbalkTest : public QObject {
    Q_OBJECT

private slots:
    // Each row feeds one set of counts and one choice to Zijbalkinhoud::secties and describes a
    // single sidebar row. Where aanwezig is false, the last three columns are fillers that the
    // test does not reach.
    void rijenVolgenHunTellingen_data() {
        QTest::addColumn<Zijbalkcijfers>("cijfers");
        QTest::addColumn<std::optional<Zijbalkkeuze>>("keuze");
        QTest::addColumn<QString>("sectie");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<bool>("aanwezig");
        QTest::addColumn<QString>("aantal"); // empty: no count
        QTest::addColumn<bool>("gekozen");
        QTest::addColumn<bool>("opvallend");

        const Zijbalkcijfers nul;
        // The optional type is written out because the value streamed into a test row must have
        // exactly the type of its column; a bare Zijbalkkeuze would not match.
        const std::optional<Zijbalkkeuze> vandaag = Zijbalkkeuze::vandaag;
        // Takes a pointer to one of the counters and sets just that one, leaving the others at
        // their default. For example, met(&Zijbalkcijfers::leswijzigingen, 2) gives a set in which
        // only the lesson changes stand at 2.
        auto met = [](auto veld, qint64 n) {
            Zijbalkcijfers c;
            c.*veld = n;
            return c;
        };
        QTest::newRow("vandaag toont altijd zijn aantal")
            << nul << std::optional<Zijbalkkeuze>() << u"Lessen"_s << u"Vandaag"_s << true << u"0"_s << false
            << false;
        QTest::newRow("geen leswijzigingen")
            << nul << vandaag << u"Lessen"_s << u"Leswijzigingen"_s << false << QString() << false << false;
        // Being chosen keeps an otherwise hidden row in place, so the teacher does not lose the
        // row of the page that is open. The rows differ in what they then show: this one has no
        // count, the favourites below show 0.
        QTest::newRow("gekozen leswijzigingen blijven, zonder aantal")
            << nul << std::optional(Zijbalkkeuze::leswijzigingen) << u"Lessen"_s << u"Leswijzigingen"_s
            << true << QString() << true << false;
        QTest::newRow("leswijzigingen") << met(&Zijbalkcijfers::leswijzigingen, 2) << vandaag << u"Lessen"_s
                                        << u"Leswijzigingen"_s << true << u"2"_s << false << false;
        QTest::newRow("gekozen favorieten blijven met 0")
            << nul << std::optional(Zijbalkkeuze::bibliotheekFavorieten) << u"Bibliotheek"_s
            << u"Favorieten"_s << true << u"0"_s << true << false;
        QTest::newRow("geen favorieten")
            << nul << vandaag << u"Bibliotheek"_s << u"Favorieten"_s << false << QString() << false << false;
        // The exception to that rule: without archived pupils this row goes even when it is the
        // current choice.
        QTest::newRow("gearchiveerd weg, ook gekozen")
            << nul << std::optional(Zijbalkkeuze::gearchiveerdeLeerlingen) << u"Leerlingen"_s
            << u"Gearchiveerd"_s << false << QString() << false << false;
        QTest::newRow("gearchiveerd") << met(&Zijbalkcijfers::gearchiveerd, 4) << vandaag << u"Leerlingen"_s
                                      << u"Gearchiveerd"_s << true << u"4"_s << false << false;
        QTest::newRow("ongelezen berichten vallen op")
            << met(&Zijbalkcijfers::ongelezenBerichten, 3) << vandaag << u"Leerlingen"_s << u"Berichten"_s
            << true << u"3"_s << false << true;
        QTest::newRow("geen berichten")
            << nul << vandaag << u"Leerlingen"_s << u"Berichten"_s << true << QString() << false << false;
        QTest::newRow("geen eigen materiaal") << nul << vandaag << u"Bibliotheek"_s << u"Eigen materiaal"_s
                                              << true << QString() << false << false;
        // The week grid has no row of its own. Choosing weekrooster marks "Lesmomenten", as
        // choosing the list does.
        QTest::newRow("weekrooster kiest lesmomenten")
            << met(&Zijbalkcijfers::lesmomenten, 5) << std::optional(Zijbalkkeuze::weekrooster) << u"Beheer"_s
            << u"Lesmomenten"_s << true << u"5"_s << true << false;
        QTest::newRow("aandacht valt op")
            << met(&Zijbalkcijfers::ontbrekendeLessen, 2) << vandaag << u"Aandacht"_s
            << u"Les niet ingevuld"_s << true << u"2"_s << false << true;
    }
    void rijenVolgenHunTellingen() {
        QFETCH(Zijbalkcijfers, cijfers);
        QFETCH(std::optional<Zijbalkkeuze>, keuze);
        QFETCH(QString, sectie);
        QFETCH(QString, titel);
        QFETCH(bool, aanwezig);
        QFETCH(QString, aantal);
        QFETCH(bool, gekozen);
        QFETCH(bool, opvallend);
        const auto rij = zoek(Zijbalkinhoud::secties(cijfers, keuze), sectie, titel);
        QCOMPARE(rij.has_value(), aanwezig);
        // The presence check above has passed, so a missing row is the expected outcome here and
        // there is nothing left to compare.
        if (!rij)
            return;
        // A row without a count becomes an empty string, which keeps it apart from a row whose
        // count is 0 and reads "0".
        QCOMPARE(rij->aantal ? QString::number(*rij->aantal) : QString(), aantal);
        QCOMPARE(rij->gekozen, gekozen);
        QCOMPARE(rij->opvallend, opvallend);
    }

    void sectiesInHunVolgorde() {
        Zijbalkcijfers cijfers;
        QCOMPARE(titels(Zijbalkinhoud::secties(cijfers, std::nullopt)),
                 (QStringList{u"Lessen"_s, u"Agenda"_s, u"Bibliotheek"_s, u"Leerlingen"_s, u"Beheer"_s}));
        // Either kind of missing data brings in the "Aandacht" section, which is absent while its
        // counts are zero. It lands between "Leerlingen" and "Beheer", at index 4.
        cijfers.onvolledigeLeerlingen = 1;
        cijfers.ontbrekendeLessen = 2;
        const auto secties = Zijbalkinhoud::secties(cijfers, std::nullopt);
        QCOMPARE(titels(secties), (QStringList{u"Lessen"_s, u"Agenda"_s, u"Bibliotheek"_s, u"Leerlingen"_s,
                                               u"Aandacht"_s, u"Beheer"_s}));
        // The title comparison above has already failed the test if a section is missing, so at(4)
        // stays within the list.
        QCOMPARE(secties.at(4).rijen.at(0).titel, u"Leerlingen"_s);
        QCOMPARE(secties.at(4).rijen.at(0).keuze, Zijbalkkeuze::onvolledigeLeerlingen);
        QCOMPARE(secties.at(4).rijen.at(1).titel, u"Les niet ingevuld"_s);
    }

    // The count is the sum of both directions, so 2 colleagues reading along and 1 borrowed
    // library give 3. The hint names only the sides that are not zero, and with both at zero it
    // becomes an invitation and the count disappears.
    void gedeeldTeltBeideKanten_data() {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<qint64>("m");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("aantal");
        // The ll suffix matters: the columns are qint64, and a plain int would not match their
        // type.
        QTest::newRow("niemand") << 0ll << 0ll
                                 << u"Deel je bibliotheek met een collega, of lees mee met de hunne"_s
                                 << QString();
        QTest::newRow("een collega") << 1ll << 0ll << u"1 collega leest mee in jouw bibliotheek"_s << u"1"_s;
        QTest::newRow("beide")
            << 2ll << 1ll << u"2 collega's lezen mee in jouw bibliotheek · je leest mee in 1 bibliotheek"_s
            << u"3"_s;
        QTest::newRow("meerdere bibliotheken") << 0ll << 3ll << u"je leest mee in 3 bibliotheken"_s << u"3"_s;
    }
    void gedeeldTeltBeideKanten() {
        QFETCH(qint64, n);
        QFETCH(qint64, m);
        QFETCH(QString, tekst);
        QFETCH(QString, aantal);
        Zijbalkcijfers cijfers;
        cijfers.delingenDoorMij = n;
        cijfers.geleendeBibliotheken = m;
        const auto rij =
            zoek(Zijbalkinhoud::secties(cijfers, Zijbalkkeuze::vandaag), u"Bibliotheek"_s, u"Gedeeld"_s);
        QVERIFY(rij);
        QCOMPARE(rij->hulp, tekst);
        QCOMPARE(rij->aantal ? QString::number(*rij->aantal) : QString(), aantal);
        // The sharing row carries no choice, so it can never become the current page and does not
        // stand out, whatever its count.
        QVERIFY(!rij->keuze && !rij->gekozen && !rij->opvallend);
    }

    // The row for lesson hours writes lesmomenten, but two views lie behind it. If the week grid
    // is already open it stays; coming from vandaag, the remembered weekrooster wins over the
    // written lesmomenten. Any other written choice, such as berichten, passes through unchanged
    // and the remembered view plays no part.
    void lesmomentenrijHoudtDeWeergave_data() {
        QTest::addColumn<std::optional<Zijbalkkeuze>>("huidig");
        QTest::addColumn<Zijbalkkeuze>("geschreven");
        QTest::addColumn<Zijbalkkeuze>("onthouden");
        QTest::addColumn<std::optional<Zijbalkkeuze>>("verwacht");
        const std::optional<Zijbalkkeuze> rooster = Zijbalkkeuze::weekrooster;
        QTest::newRow("rooster blijft rooster")
            << rooster << Zijbalkkeuze::lesmomenten << Zijbalkkeuze::lesmomenten << rooster;
        QTest::newRow("van vandaag naar het onthouden rooster")
            << std::optional(Zijbalkkeuze::vandaag) << Zijbalkkeuze::lesmomenten << Zijbalkkeuze::weekrooster
            << rooster;
        QTest::newRow("andere keuze") << rooster << Zijbalkkeuze::berichten << Zijbalkkeuze::weekrooster
                                      << std::optional(Zijbalkkeuze::berichten);
    }
    void lesmomentenrijHoudtDeWeergave() {
        QFETCH(std::optional<Zijbalkkeuze>, huidig);
        QFETCH(Zijbalkkeuze, geschreven);
        QFETCH(Zijbalkkeuze, onthouden);
        QFETCH(std::optional<Zijbalkkeuze>, verwacht);
        QCOMPARE(Zijbalkinhoud::naRijkeuze(huidig, geschreven, onthouden), verwacht);
    }

    // One store with something for every count, on Wednesday 15 October 2025 at noon in Brussels.
    void cijfersUitDeAdministratie() {
        // Each group of data below mixes items that count with near misses that do not, so a rule
        // that is dropped changes a number further down. When adding an item, trace it through
        // every count, because several counts read the same list.
        Opstelling o;
        Administratie& a = o.maak();
        const QDateTime nu = dagInBrussel(2025, 10, 15);
        const Kalender kalender = belgischeKalender();

        // Its weekday says Monday while its single date is this Wednesday. It still counts for
        // today, which proves that a one-off hour goes by its date and not by its weekday.
        Lesuur eenmaligVandaag = lesuur(u"u2"_s, u"a"_s, 2025, Weekdag::maandag);
        eenmaligVandaag.eenmaligOp = nu;
        // The reverse case: the weekday matches today, but the single date is a week later, so
        // this hour must stay out of today's count.
        Lesuur eenmaligVolgendeWeek = lesuur(u"u3"_s, u"a"_s, 2025, Weekdag::woensdag);
        eenmaligVolgendeWeek.eenmaligOp = nu.addDays(7);
        // Today takes u1 and u2. The count of lesson hours takes the weekly u1 and u5: the two
        // one-off hours drop out, and u4 belongs to school year 2024.
        a.zetLesuren({lesuur(u"u1"_s, u"a"_s, 2025, Weekdag::woensdag), eenmaligVandaag, eenmaligVolgendeWeek,
                      lesuur(u"u4"_s, u"a"_s, 2024, Weekdag::woensdag),
                      lesuur(u"u5"_s, u"a"_s, 2025, Weekdag::vrijdag)});

        // Of the six lessons only l6 is empty, which leaves five. The two drawings here make up
        // the pupil material; t3 hangs on a lesson whose holder is a group and is not added.
        Les metInhoud = les(u"l1"_s, u"i1"_s, nu.addDays(-7));
        metInhoud.lesinhoud = u"Toonladders"_s;
        metInhoud.tekeningIds = {u"t1"_s, u"t2"_s};
        Les groep = les(u"l2"_s, u"groep-u1"_s, nu.addDays(-7));
        groep.tekeningIds = {u"t3"_s};
        Les ziek = les(u"l3"_s, u"i1"_s, nu.addDays(1));
        ziek.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::leerlingZiek);
        // This lesson was an hour ago, so still today, and is cancelled for a reason that would
        // normally give a change line. It gives none here because no enrolment links i1 to a
        // lesson hour.
        Les verlof = les(u"l4"_s, u"i1"_s, nu.addSecs(-3600));
        verlof.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::verlofdag);
        Les vroeger = les(u"l5"_s, u"i1"_s, nu.addDays(-1));
        vroeger.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::verlofdag);
        a.zetLessen({metInhoud, groep, ziek, verlof, vroeger, les(u"l6"_s, u"i1"_s, nu)});

        // The date lies thirty days back, yet the activity counts as still to come because
        // datumVolgt says that its real date is not known.
        Activiteit volgt = activiteit(u"x1"_s, Activiteit::Soort::andere, nu.addDays(-30));
        volgt.metProgramma = true;
        volgt.datumVolgt = true;
        Activiteit uitAgenda = activiteit(u"x2"_s, Activiteit::Soort::toonmoment, nu.addDays(3));
        uitAgenda.bron = u"agenda"_s;
        // x3 is forty days past and drops out. x4 began two hours before the moment of counting
        // and still counts, so the limit is the start of the day and not the present hour.
        a.zetActiviteiten({activiteit(u"x3"_s, Activiteit::Soort::toonmoment, nu.addDays(-40)), volgt,
                           uitAgenda,
                           activiteit(u"x4"_s, Activiteit::Soort::technischeProef, nu.addSecs(-7200)),
                           activiteit(u"x5"_s, Activiteit::Soort::pianorepetitie, nu.addDays(2))});

        // The origin points to the colleague's c1, so that borrowed work is not counted beside the
        // copy w2. With c3 hidden under the key "collega|c3", owner first and work second, what
        // remains is w1, w2 and c2: three.
        Werk overgenomen = werk(u"w2"_s);
        overgenomen.overgenomenVan = Werk::Herkomst{u"collega"_s, u"c1"_s, u"Collega"_s};
        a.zetWerken({werk(u"w1"_s, true), overgenomen});
        a.zetGeleend({{u"collega"_s, {werk(u"c1"_s), werk(u"c2"_s), werk(u"c3"_s)}}});
        a.wijzigBibliotheeklijsten(
            [](Bibliotheekinstellingen& b) { b.verborgenGeleend = {u"collega|c3"_s}; });
        // Only d1 has a real recipient. A missing one and an empty one are both left out, so the
        // count is 1.
        a.zetGedeeldDoorMij({deling(u"d1"_s, u"x"_s), deling(u"d2"_s, std::nullopt), deling(u"d3"_s, u""_s)});
        Deling lener = deling(u"d4"_s, u"ik"_s);
        lener.eigenaarId = u"collega"_s;
        a.zetGedeeldMetMij({lener});

        Leerling gearchiveerd = leerling(u"p2"_s, u"a"_s);
        gearchiveerd.actief = false;
        a.zetLeerlingen({leerling(u"p1"_s, u"a"_s), gearchiveerd});
        Ouderbericht gelezen;
        gelezen.id = u"b1"_s;
        gelezen.gelezenOp = nu;
        Ouderbericht ongelezen;
        ongelezen.id = u"b2"_s;
        a.zetOuderberichten({gelezen, ongelezen});
        // The archived number is set apart from the pupil list. The result is 7 although the list
        // holds one inactive pupil, so it is not derived by counting that list.
        a.zetAantalGearchiveerd(7);

        const auto c = Zijbalkcijfers::tel(a, nu, kalender);
        QCOMPARE(c.vandaag, 2);           // the weekly hour and the one-off hour of this Wednesday
        QCOMPARE(c.lesmomenten, 2);       // weekly hours of the school year in view
        QCOMPARE(c.alleLessen, 5);        // all but the empty one
        QCOMPARE(c.leswijzigingen, 0);    // the cancelled pupil sits in no hour: no line on the screen
        QCOMPARE(c.leerlingmateriaal, 2); // drawings of a pupil's own lesson, not of the group lesson
        QCOMPARE(c.toonmomenten, 2);      // the one still to be dated and today's, not the calendar's
        QCOMPARE(c.activiteiten, 3);
        QCOMPARE(c.alleWerken, 3); // two own works and one borrowed: one was taken over, one hidden
        QCOMPARE(c.favorieten, 1);
        QCOMPARE(c.delingenDoorMij, 1);
        QCOMPARE(c.geleendeBibliotheken, 1);
        QCOMPARE(c.alleLeerlingen, 1);
        QCOMPARE(c.ongelezenBerichten, 1);
        QCOMPARE(c.gearchiveerd, 7);
        QCOMPARE(c.onvolledigeLeerlingen,
                 1); // the active pupil has no enrolment; the archived one counts not

        // A lesson-free day of the academy leaves out its weekly hours, not the one-off one.
        a.zetAcademies({academie(u"a"_s)});
        // The free day has to start at the beginning of the day and be marked both all-day and
        // lesson-free. Today's count then drops from 2 to 1: the weekly u1 goes and the one-off u2
        // stays.
        Activiteit vrij = activiteit(u"x6"_s, Activiteit::Soort::andere, kalender.beginVanDag(nu));
        vrij.heleDag = true;
        vrij.lesvrij = true;
        vrij.titel = u"Pedagogische studiedag"_s;
        // The activity is appended to the current list; setting a new list would throw away the
        // activities stored above.
        a.wijzigActiviteiten([&](QList<Activiteit>& lijst) { lijst.append(vrij); });
        QCOMPARE(Zijbalkcijfers::tel(a, nu, kalender).vandaag, 1);
    }

    // "Alle activiteiten" in the sidebar counts what its page lists, as the teacher hides an appointment
    // and shows it again; an appointment gone from its calendar still stands there until removed.
    void activiteitenAlsDePagina() {
        Opstelling o;
        Administratie& a = o.maak();
        const QDateTime nu = dagInBrussel(2025, 10, 15, 12);
        // The count is given its moment directly but the page model is not, so the clock is set to
        // that same moment to let both judge from the same day.
        o.klok.zet(nu);
        a.zetAcademies({academie(u"A1"_s)});
        vulMetAlleKaartsoorten(a, u"A1"_s);
        NepWekker wekker;
        ActiviteitenModel pagina(a, wekker);
        // The lambda counts afresh at every call, so it can be repeated after each change. It
        // formats the number with the page's own text function, so both sides are compared in the
        // same wording.
        const auto zijbalk = [&] {
            return ActiviteitenModel::aantaltekst(
                Zijbalkcijfers::tel(a, nu, belgischeKalender()).activiteiten);
        };
        QCOMPARE(zijbalk(), pagina.tellingstekst());
        a.zetVerborgen(true, u"AFSPRAAK0"_s);
        QCOMPARE(zijbalk(), pagina.tellingstekst());
        // Comparing with the length of the list as well ties the shared text to the rows on the
        // page, so two equal but wrong texts would not pass.
        QCOMPARE(zijbalk(), ActiviteitenModel::aantaltekst(pagina.lijst().size()));
        a.zetVerborgen(false, u"VERBORGEN"_s);
        QCOMPARE(zijbalk(), pagina.tellingstekst());
    }

    // The sidebar counts on the application's clock, not on the computer's: on Wednesday 15 October 2025
    // "Vandaag" has the Wednesday hour, and the pupil without an enrolment asks for attention.
    // The count is the lesson-change screen's number of lines: one per hour and change, however
    // many pupils of it are cancelled; from the start of today, a sick pupil not counted.
    void leswijzigingenTellenDeRegels() {
        Opstelling o;
        Administratie& a = o.maak();
        const QDateTime nu = dagInBrussel(2025, 10, 15);
        const Kalender kalender = belgischeKalender();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetLesuren({lesuur(u"u1"_s, u"a"_s, 2025, Weekdag::woensdag)});
        QList<Inschrijving> leden;
        QList<Les> lessen;
        // All three pupils are enrolled in the same hour u1. That link is what allows a cancelled
        // lesson to become a line, and sharing the hour is what lets several cancellations fall
        // together.
        for (const QString& id : {u"i1"_s, u"i2"_s, u"i3"_s}) {
            Inschrijving i = inschrijving(id, u"p"_s + id);
            i.lesuurIds = {u"u1"_s};
            leden.append(i);
        }
        a.zetInschrijvingen(leden);
        const auto afgelast = [&](const QString& id, const QString& inschrijvingId, const QDateTime& dag,
                                  Les::Afgelasting::Reden reden) {
            Les l = les(id, inschrijvingId, dag);
            l.afgelast = Les::Afgelasting::maak(reden);
            lessen.append(l);
        };
        using Reden = Les::Afgelasting::Reden;
        // Six cancellations make two lines. l1 and l2 share today's hour and reason and form one
        // line; l4 and l5 do the same a week later. l3 is a sick pupil, and l6 lies a week before
        // today.
        afgelast(u"l1"_s, u"i1"_s, nu, Reden::verlofdag);
        afgelast(u"l2"_s, u"i2"_s, nu, Reden::verlofdag);
        afgelast(u"l3"_s, u"i3"_s, nu, Reden::leerlingZiek);
        afgelast(u"l4"_s, u"i1"_s, nu.addDays(7), Reden::studiedag);
        afgelast(u"l5"_s, u"i2"_s, nu.addDays(7), Reden::studiedag);
        afgelast(u"l6"_s, u"i1"_s, nu.addDays(-7), Reden::verlofdag);
        a.zetLessen(lessen);
        const auto c = Zijbalkcijfers::tel(a, nu, kalender);
        // The store's own list is checked beside the sidebar's count, so the number is held to the
        // lines it stands for.
        QCOMPARE(a.leswijzigingen(nu, kalender).size(), 2);
        QCOMPARE(c.leswijzigingen, 2);
    }

    void zijbalkTeltOpDeKlokVanHetProgramma() {
        Opstelling o;
        // From here the system clock points at a clock inside o, so it has to be put back before o
        // is destroyed.
        Klok::vervangSysteem(&o.klok);
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"a"_s)});
        a.zetLesuren({lesuur(u"u1"_s, u"a"_s, 2025, Weekdag::woensdag)});
        a.zetLeerlingen({leerling(u"p1"_s, u"a"_s)});
        Zijbalk zijbalk(a, nullptr, nullptr, o.voorkeuren, {});
        const Zijbalkrij* vandaag = zijbalk.rij(u"Lessen"_s, u"Vandaag"_s);
        const Zijbalkrij* aandacht = zijbalk.rij(u"Aandacht"_s, u"Leerlingen"_s);
        // The texts are copied out before anything is compared, and a missing row gives an empty
        // text, so the comparison fails instead of following a null pointer.
        const QString vandaagTekst = vandaag ? vandaag->aantaltekst() : QString();
        const QString aandachtTekst = aandacht ? aandacht->aantaltekst() : QString();
        // The clock is restored before the comparisons because a failing QCOMPARE returns at once.
        // Were it restored after them, a failure would leave later tests with a pointer to a clock
        // that no longer exists.
        Klok::vervangSysteem(nullptr);
        QCOMPARE(vandaagTekst, u"1"_s);
        QCOMPARE(aandachtTekst, u"1"_s);
    }

    void zijbalkToontRijenEnKiest() {
        Opstelling o;
        Leerkracht an;
        an.id = u"an"_s;
        an.naam = u"An Peeters"_s;
        an.email = u"an@voorbeeld.be"_s;
        Administratie& a = o.maak(an);
        Werkplek werkplek(o.voorkeuren);
        QList<Vensterstart> geopend;
        // The opener only records each request, so the test can inspect what would be opened
        // without a second window appearing.
        werkplek.zetVensteropener([&](const Vensterstart& s) { geopend << s; });
        // The choice lives outside the sidebar, which reads and writes it through the callbacks
        // below. These capture it by reference, so it is declared before the sidebar and outlives
        // it.
        std::optional<Zijbalkkeuze> keuze = Zijbalkkeuze::vandaag;
        int naarVandaag = 0;
        Zijbalk zijbalk(a, nullptr, &werkplek, o.voorkeuren,
                        {.keuze = [&] { return keuze; },
                         .zetKeuze = [&](std::optional<Zijbalkkeuze> k) { keuze = k; },
                         .lesmomentweergave = [] { return Zijbalkkeuze::weekrooster; },
                         .naarMijnAccount = {},
                         .deelBeheren = {},
                         .startacties = {},
                         .naarVandaag = [&] { ++naarVandaag; }});
        zijbalk.resize(240, 800);
        zijbalk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&zijbalk));

        QCOMPARE(zijbalk.sectietitels(),
                 (QStringList{u"Lessen"_s, u"Agenda"_s, u"Bibliotheek"_s, u"Leerlingen"_s, u"Beheer"_s}));
        Zijbalkrij* vandaag = zijbalk.rij(u"Lessen"_s, u"Vandaag"_s);
        QVERIFY(vandaag && vandaag->rij().gekozen);
        QCOMPARE(vandaag->aantaltekst(), u"0"_s);
        QCOMPARE(vandaag->achtergrond(), Palet::gekozenvlak());
        QCOMPARE(vandaag->symboolkleur(), Palet::accent());

        // Clicking the chosen "Vandaag" brings the day back to today; "Lesmomenten" opens the
        // remembered view.
        QTest::mouseClick(vandaag, Qt::LeftButton);
        QCOMPARE(naarVandaag, 1);
        QTest::mouseClick(zijbalk.rij(u"Beheer"_s, u"Lesmomenten"_s), Qt::LeftButton);
        QCOMPARE(keuze, Zijbalkkeuze::weekrooster);
        // The callback just assigns the variable and nothing announces that change, so the sidebar
        // has to be told to read the choice again before its row can show as chosen.
        zijbalk.vernieuw();
        QTRY_VERIFY(zijbalk.rij(u"Beheer"_s, u"Lesmomenten"_s)->rij().gekozen);

        // The store's changes reach the rows.
        a.zetOuderberichten({Ouderbericht{}});
        QTRY_COMPARE(zijbalk.rij(u"Leerlingen"_s, u"Berichten"_s)->aantaltekst(), u"1"_s);

        // Each area row opens its area apart from its context menu; the sharing row has none.
        Zijbalkrij* berichten = zijbalk.rij(u"Leerlingen"_s, u"Berichten"_s);
        // Emitting the signal directly asks for the menu without depending on how a platform turns
        // a right click into a menu request.
        emit berichten->customContextMenuRequested(QPoint(5, 5));
        auto* menu = zijbalk.findChild<QMenu*>();
        QVERIFY(menu);
        const auto items = menu->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0)->text(), u"Open in nieuw venster"_s);
        QCOMPARE(items.at(1)->text(), u"Open in nieuw tabblad"_s);
        // The two entries ask for opposite things: a tab keeps the whole screen with its sidebar
        // (tabblad true, alleenInhoud false), a separate window shows the content alone. The ids
        // compared below must differ so that each opened window can be told apart.
        items.at(1)->trigger();
        QTRY_COMPARE(geopend.size(), 1);
        QCOMPARE(geopend.first().keuze, Zijbalkkeuze::berichten);
        QVERIFY(geopend.first().tabblad && !geopend.first().alleenInhoud);
        items.at(0)->trigger();
        QTRY_COMPARE(geopend.size(), 2);
        QVERIFY(!geopend.last().tabblad && geopend.last().alleenInhoud);
        QVERIFY(geopend.last().id != geopend.first().id);
        menu->close();
        QCOMPARE(zijbalk.rij(u"Bibliotheek"_s, u"Gedeeld"_s)->contextMenuPolicy(), Qt::DefaultContextMenu);

        // Without a workplace the call has to do nothing. The short wait gives a delayed request
        // time to arrive, so that an unwanted opening would show up in the unchanged total of 2.
        Zijbalk::openApart(nullptr, Zijbalkkeuze::berichten, true, false);
        QTest::qWait(10);
        QCOMPARE(geopend.size(), 2);
    }

    // Counts line up in the interface font: every digit is equally wide, and no monospaced family.
    void aantallenInGelijkeCijfers_data() {
        QTest::addColumn<bool>("opvallend");
        QTest::newRow("gewoon") << false;
        QTest::newRow("opvallend") << true;
    }
    void aantallenInGelijkeCijfers() {
        QFETCH(bool, opvallend);
        Rij gegevens;
        gegevens.titel = u"Berichten"_s;
        // The number holds both digits that are measured below; in many proportional fonts the 1
        // is narrower than the 8, which would make a count jump as it changes.
        gegevens.aantal = 18;
        gegevens.opvallend = opvallend;
        Zijbalkrij rij(gegevens);
        const QFont letters = rij.aantalletters();
        QVERIFY(!QFontInfo(letters).fixedPitch());
        QCOMPARE(QFontInfo(letters).family(), QFontInfo(rij.titelletters()).family());
        const QFontMetricsF maat(letters);
        QCOMPARE(maat.horizontalAdvance(u"1"_s), maat.horizontalAdvance(u"8"_s));
        QCOMPARE(rij.aantaltekst(), u"18"_s);
    }

    // The sidebar's room in a window of the first size (1280 x 820) with its tab bar shown (722
    // points; 753 without tabs): every row of a new teacher and the whole hint show without a scroll
    // bar. Lower down, the hint steps aside whole rather than hide its button below the fold, the rows
    // close up, and what still does not fit scrolls above the footer, which stays at the bottom.
    void pastInHetVensterEnRoltDaaronder() {
        Opstelling o;
        Leerkracht an;
        an.id = u"an"_s;
        an.naam = u"An Peeters"_s;
        an.email = u"an@voorbeeld.be"_s;
        Administratie& a = o.maak(an);
        // The hint appears only once the store is loaded, so without this line the check that
        // everything fits would leave the hint out.
        a.zetGeladen(true);
        Zijbalk zijbalk(a, nullptr, nullptr, o.voorkeuren, {});
        zijbalk.resize(210, 722);
        zijbalk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&zijbalk));
        QVERIFY(zijbalk.tip()->isVisible());
        QCOMPARE(zijbalk.rijen().size(), 15);
        QScrollBar* balk = zijbalk.findChild<QScrollArea*>()->verticalScrollBar();
        // The layout settles over several events, so the check is repeated until nothing lies
        // outside the viewport.
        QTRY_COMPARE(buitenBeeld(zijbalk), QStringList());
        QVERIFY(!balk->isVisible());

        // The height at full room is kept as the measure for closing up: in the lower window the
        // same first row must become smaller than this.
        const int gewoon = zijbalk.rijen().first()->height();
        zijbalk.resize(210, 420);
        QTRY_VERIFY(balk->isVisible());
        QVERIFY(!zijbalk.tip()->isVisible());
        QTRY_VERIFY(zijbalk.rijen().first()->height() < gewoon);
        const QRect voet(zijbalk.accountknop()->mapTo(&zijbalk, QPoint()), zijbalk.accountknop()->size());
        // The footer's lower edge must lie inside the sidebar and within its last 30 points: at a
        // height of 420 that is from 391 to 419.
        QVERIFY(voet.bottom() < zijbalk.height() && voet.bottom() > zijbalk.height() - 30);
        // Scrolled to the end, the row "Instellingen" must be whole in view, and the footer must
        // not have moved, which shows that it lies outside the scrolling part.
        balk->setValue(balk->maximum());
        QVERIFY(!buitenBeeld(zijbalk).contains(u"Instellingen"_s));
        QCOMPARE(QRect(zijbalk.accountknop()->mapTo(&zijbalk, QPoint()), zijbalk.accountknop()->size()),
                 voet);
    }

    void voetZonderSessie() {
        Opstelling o;
        Leerkracht bo;
        bo.id = u"bo"_s;
        bo.email = u"bo@voorbeeld.be"_s;
        Administratie& a = o.maak(bo);
        Zijbalk zijbalk(a, nullptr, nullptr, o.voorkeuren, {});
        // The store's teacher, with the address as name and no second line; nothing to click.
        QCOMPARE(zijbalk.accountknop()->text(), u"bo@voorbeeld.be"_s);
        // The account button's description carries the second line. It stays empty here because
        // the address already serves as the name and would otherwise appear twice.
        QCOMPARE(zijbalk.accountknop()->accessibleDescription(), QString());
        QVERIFY(!zijbalk.accountknop()->isEnabled());
        QVERIFY(!zijbalk.afmeldknop()->isEnabled());

        // A second set-up without a teacher is used, so the name shown cannot come from the first
        // store.
        Opstelling leeg;
        Zijbalk zonder(leeg.maak(), nullptr, nullptr, leeg.voorkeuren, {});
        QCOMPARE(zonder.accountknop()->text(), u"Niet aangemeld"_s);
    }

    void afmeldvraag() {
        Opstelling o;
        Zijbalk zijbalk(o.maak(), nullptr, nullptr, o.voorkeuren, {});
        zijbalk.show();
        // The question is returned while it is still open instead of blocking until an answer,
        // which lets the test read its texts and buttons.
        QMessageBox* vraag = zijbalk.vraagAfmelden();
        QCOMPARE(vraag->text(), u"Afmelden?"_s);
        QCOMPARE(vraag->informativeText(),
                 u"Je gegevens blijven staan. Om verder te werken moet je je opnieuw aanmelden."_s);
        QStringList knoppen;
        for (auto* knop : vraag->buttons())
            knoppen << knop->text();
        // Sorting makes the comparison independent of the order in which the message box lists its
        // buttons.
        knoppen.sort();
        QCOMPARE(knoppen, (QStringList{u"Annuleer"_s, u"Meld af"_s}));
        // Return or Escape keep the teacher signed in.
        QCOMPARE(vraag->defaultButton()->text(), u"Annuleer"_s);
        QCOMPARE(vraag->escapeButton(), vraag->defaultButton());
        vraag->reject();
    }

    void tipNaHetLadenTotHijWeggeklikt() {
        Opstelling o;
        Administratie& a = o.maak();
        Zijbalk zijbalk(a, nullptr, nullptr, o.voorkeuren, {});
        zijbalk.resize(210, 760);
        zijbalk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&zijbalk));
        auto* tip = qobject_cast<Zijbalktip*>(zijbalk.tip());
        QVERIFY(!tip->isVisible());
        // The hint reacts to the loaded state within the call itself: the next line checks it
        // without waiting for events.
        a.zetGeladen(true);
        QVERIFY(tip->isVisible());
        tip->sluit();
        QVERIFY(!tip->isVisible());
        QCOMPARE(o.voorkeuren.waarheid(u"hint.weg.zijbalk.rechtsklik"_s), true);
        // Closing the hint is remembered under this preference key. Removing the key brings the
        // hint back at once, so the sidebar follows changes in the preferences and does not read
        // them just at the start.
        o.voorkeuren.verwijder(u"hint.weg.zijbalk.rechtsklik"_s);
        QVERIFY(tip->isVisible());
    }
};

QTEST_MAIN(ZijbalkTest)
#include "ZijbalkTest.moc"

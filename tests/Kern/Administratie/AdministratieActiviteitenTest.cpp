// The store's operations on single activities: saving, reminders, hiding, own titles and showing
// hidden appointments again, each with the writes it makes; and what happens to a write that fails.
#include "Activiteitenopslag.h"
#include "Opstelling.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Today is Thursday 12 December 2024, 15:00 in Brussels; one academy.
struct Winkel {
    // The order of the members matters: `opslag` is built from `o.g`, so `o` comes first.
    // Destruction goes the other way round, so the store disappears before the repository and the
    // set-up it uses.
    Opstelling o;
    // Shared with the store, so a test can read the writes in `bewaard` or switch on `weiger`
    // while the store is using it.
    std::shared_ptr<Activiteitenopslag> opslag = std::make_shared<Activiteitenopslag>(o.g);
    std::unique_ptr<Administratie> store;
    // A shorthand for `store.get()` that owns nothing; it is valid for as long as `store` holds
    // the object.
    Administratie* a = nullptr;

    Winkel() {
        // The clock is set before the store is made, so the store doesn't see another day first.
        o.klok.zet(dagInBrussel(2024, 12, 12, 15));
        store = o.maakOp(opslag);
        a = store.get();
        // Marking an activity as lesson-free is refused while there is no academy, so one is
        // present by default.
        a->zetAcademies({academie(u"A"_s)});
    }

    // Gives a copy of the first activity as it is at that moment, so a test calls it again after a
    // change. The list must not be empty.
    Activiteit eerste() const { return a->activiteiten().first(); }
};

// Without `bron` this is an activity of the teacher's own, with it one from a calendar feed. The
// school year is fixed and isn't derived from `datum`, so a date outside it needs its own
// `schooljaar`.
Activiteit activiteit(const QString& id, const QDateTime& datum, std::optional<QString> bron = std::nullopt) {
    Activiteit a;
    a.id = id;
    a.titel = u"Kerstconcert"_s;
    a.datum = datum;
    a.schooljaar = Schooljaar{2024};
    a.bron = std::move(bron);
    return a;
}

// Midnight in Brussels at the start of the day, the form in which the store keeps reminder days.
// The month comes before the day: dag(12, 20) is 20 December 2024.
QDateTime dag(int maand, int d, int jaar = 2024) {
    return dagInBrussel(jaar, maand, d, 0);
}

} // namespace

// Each test looks at two sides of the store: `activiteiten` for what is in memory and `bewaard`
// for what was written. Comparing the number of writes shows whether a call that changes nothing
// still saves.
class AdministratieActiviteitenTest : public QObject {
    Q_OBJECT

private slots:
    // Replaced in place or appended, and written in the order of the calls.
    void bewaren() {
        Winkel w;
        w.a->zetActiviteiten({activiteit(u"x"_s, dag(12, 20)), activiteit(u"y"_s, dag(12, 21))});
        // Dated before x and y, yet expected at the end of the list: the store appends and doesn't
        // sort by date.
        Activiteit nieuw = activiteit(u"z"_s, dag(12, 1));
        Activiteit x = w.eerste();
        x.titel = u"Eerste"_s;
        // A second version of the same activity, saved right after the first. Both must be
        // written, and in this order, or the older title could end up as the saved one.
        Activiteit x2 = x;
        x2.titel = u"Tweede"_s;
        w.a->bewaarActiviteit(nieuw);
        w.a->bewaarActiviteit(x);
        w.a->bewaarActiviteit(x2);
        QCOMPARE(ids(w.a->activiteiten()), (QStringList{u"x"_s, u"y"_s, u"z"_s}));
        QCOMPARE(w.eerste(), x2);
        QCOMPARE(w.opslag->bewaard, (QList<Activiteit>{nieuw, x, x2}));
    }

    // A write that fails keeps the change in memory and reaches the console and the store's refusal
    // signal, which the application hands to the refusal register.
    void mislukteWrite() {
        Winkel w;
        w.a->zetActiviteiten({activiteit(u"x"_s, dag(12, 20))});
        // Switched on after the activity is in place, so the one refused write comes from the
        // dismissal below.
        w.opslag->weiger = true;
        QSignalSpy geweigerd(w.a, &Administratie::wijzigingGeweigerd);
        // Qt Test fails the test when an announced message doesn't come, so this line also checks
        // that the warning appears. The dots around the title match the quotation marks.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"Niet bewaard: Activiteit .Kerstconcert.: .*coderen"_s));
        w.a->herinneringWegklikken(u"x"_s);
        // The refusal may be reported after the call has returned, so this keeps the event loop
        // running until the signal arrives or the time is up.
        QTRY_COMPARE(geweigerd.size(), 1);
        QCOMPARE(geweigerd.first().first().toString(), u"Activiteit \u2018Kerstconcert\u2019"_s);
        QVERIFY(w.eerste().herinneringWeg);
    }

    // A reminder on 10 December for an activity from 14 to 16 December.
    void herinneringenOp_data() {
        QTest::addColumn<QDateTime>("op");
        QTest::addColumn<QString>("toestand");
        QTest::addColumn<bool>("zichtbaar");

        QTest::newRow("de dag ervoor") << dagInBrussel(2024, 12, 9, 23) << QString() << false;
        QTest::newRow("eerste dag") << dag(12, 10) << QString() << true;
        QTest::newRow("tijdens") << dagInBrussel(2024, 12, 15, 20) << QString() << true;
        // The activity ends on the 16th at 12:00 and the reminder still shows at 23:00: whole days
        // are compared, not hours. The same holds at the start, where 00:00 on the 10th is enough.
        QTest::newRow("laatste dag") << dagInBrussel(2024, 12, 16, 23) << QString() << true;
        QTest::newRow("de dag erna") << dag(12, 17) << QString() << false;
        QTest::newRow("weggeklikt") << dag(12, 12) << u"weg"_s << false;
        QTest::newRow("verborgen") << dag(12, 12) << u"verborgen"_s << false;
        QTest::newRow("datum volgt") << dag(12, 12) << u"volgt"_s << false;
    }

    void herinneringenOp() {
        QFETCH(QDateTime, op);
        QFETCH(QString, toestand);
        QFETCH(bool, zichtbaar);
        Winkel w;
        Activiteit a = activiteit(u"x"_s, dagInBrussel(2024, 12, 14, 19), u"K"_s);
        a.einde = dagInBrussel(2024, 12, 16, 12);
        a.herinnerOp = dag(12, 10);
        a.herinneringWeg = toestand == u"weg"_s;
        a.verborgen = toestand == u"verborgen"_s;
        a.datumVolgt = toestand == u"volgt"_s;
        // The activity "zonder" is given no reminder and falls in the same days. The expected
        // lists don't contain it, so it must not appear in any row.
        w.a->zetActiviteiten({activiteit(u"zonder"_s, dag(12, 15)), a});
        QCOMPARE(ids(w.a->herinneringenOp(op)), zichtbaar ? QStringList{u"x"_s} : QStringList());
    }

    // Switched on: a week ahead, but not before today and never after the activity's day; switched
    // off again on the second call; a dismissed reminder comes back either way.
    void wisselHerinnering_data() {
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<QDateTime>("verwacht");
        // 22 December minus seven days is the 15th, which is after today and so is kept.
        QTest::newRow("over tien dagen") << dagInBrussel(2024, 12, 22, 19) << dag(12, 15);
        // Seven days ahead would be 8 December, already past, so the reminder moves up to today,
        // the 12th.
        QTest::newRow("over drie dagen") << dagInBrussel(2024, 12, 15, 19) << dag(12, 12);
        QTest::newRow("vandaag") << dagInBrussel(2024, 12, 12, 19) << dag(12, 12);
        // Seven days ahead is 30 November. That is raised to today, the 12th, and then brought
        // back to the activity's own day, the 7th. Applying the two limits in the other order
        // would give the 12th.
        QTest::newRow("vijf dagen geleden") << dagInBrussel(2024, 12, 7, 19) << dag(12, 7);
    }

    void wisselHerinnering() {
        QFETCH(QDateTime, datum);
        QFETCH(QDateTime, verwacht);
        Winkel w;
        Activiteit a = activiteit(u"x"_s, datum);
        a.herinneringWeg = true;
        w.a->zetActiviteiten({a});
        w.a->wisselHerinnering(u"x"_s);
        QCOMPARE(w.eerste().herinnerOp, std::optional(verwacht));
        QVERIFY(!w.eerste().herinneringWeg);
        // Dismissed again between the two switches, so that switching off is also tested with a
        // dismissed reminder. That makes three writes: on, dismissed, off.
        w.a->herinneringWegklikken(u"x"_s);
        w.a->wisselHerinnering(u"x"_s);
        QCOMPARE(w.eerste().herinnerOp, std::nullopt);
        QVERIFY(!w.eerste().herinneringWeg);
        QCOMPARE(w.opslag->bewaard.size(), 3);
        QCOMPARE(w.opslag->bewaard.last(), w.eerste());
    }

    // The day picked in the teacher's own calendar, as a Brussels day, never after the activity's day;
    // saved also when it does not change.
    void zetHerinnering_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("gekozen");
        QTest::addColumn<QDateTime>("verwacht");
        // The time of the picked moment is dropped: 9:00 on the 10th becomes the start of that
        // day.
        QTest::newRow("in Brussel") << u"Europe/Brussels"_s << dagInBrussel(2024, 12, 10, 9) << dag(12, 10);
        // 23:30 on the 10th in Brussels is the 11th in Tokyo: the teacher there picked the 11th.
        QTest::newRow("in Tokio") << u"Asia/Tokyo"_s << dagInBrussel(2024, 12, 10, 23).addSecs(1800)
                                  << dag(12, 11);
        // The 30th lies after the activity on the 20th, so the reminder is set to the 20th instead
        // of being refused.
        QTest::newRow("na de activiteit") << u"Europe/Brussels"_s << dag(12, 30) << dag(12, 20);
    }

    void zetHerinnering() {
        QFETCH(QString, zone);
        QFETCH(QDateTime, gekozen);
        QFETCH(QDateTime, verwacht);
        Winkel w;
        Activiteit a = activiteit(u"x"_s, dagInBrussel(2024, 12, 20, 19));
        a.herinneringWeg = true;
        w.a->zetActiviteiten({a});
        // The time zone in this calendar decides which day was picked; the stored value is that
        // same date as a day in Brussels.
        const Kalender gebruiker(QTimeZone(zone.toUtf8()), QLocale(QLocale::Dutch, QLocale::Belgium));
        w.a->zetHerinnering(u"x"_s, gekozen, gebruiker);
        // The same choice a second time changes nothing in memory but is written again, hence the
        // two writes expected below.
        w.a->zetHerinnering(u"x"_s, gekozen, gebruiker);
        QCOMPARE(w.eerste().herinnerOp, std::optional(verwacht));
        QVERIFY(!w.eerste().herinneringWeg);
        QCOMPARE(w.opslag->bewaard.size(), 2);
        // No day means no reminder. Removing it is a write as well.
        w.a->zetHerinnering(u"x"_s, std::nullopt, gebruiker);
        QCOMPARE(w.eerste().herinnerOp, std::nullopt);
        QCOMPARE(w.opslag->bewaard.size(), 3);
    }

    void herinneringWegklikken() {
        Winkel w;
        Activiteit a = activiteit(u"x"_s, dag(12, 20));
        a.herinnerOp = dag(12, 13);
        w.a->zetActiviteiten({a});
        w.a->herinneringWegklikken(u"x"_s);
        // Dismissing what is already dismissed still writes. The reminder's day is left as it was,
        // because the dismissal is kept in a flag of its own.
        w.a->herinneringWegklikken(u"x"_s);
        QVERIFY(w.eerste().herinneringWeg);
        QCOMPARE(w.eerste().herinnerOp, a.herinnerOp);
        QCOMPARE(w.opslag->bewaard.size(), 2);
    }

    void verbergen_data() {
        QTest::addColumn<bool>("uitAgenda");
        QTest::addColumn<bool>("lesvrij");
        QTest::addColumn<bool>("eerst");
        QTest::addColumn<bool>("verbergen");
        QTest::addColumn<bool>("na");
        QTest::addColumn<int>("bewaard");

        QTest::newRow("afspraak verbergen") << true << false << false << true << true << 1;
        QTest::newRow("weer tonen") << true << false << true << false << false << 1;
        // Showing what is already visible still makes a write, so for a permitted call the number
        // of writes doesn't tell whether anything changed.
        QTest::newRow("tonen wat al zichtbaar is") << true << false << false << false << false << 1;
        // Hiding is refused for a lesson-free day and, in the next row, for an activity of the
        // teacher's own. A refusal leaves the activity alone and writes nothing.
        QTest::newRow("lesvrije dag blijft zichtbaar") << true << true << false << true << false << 0;
        QTest::newRow("eigen activiteit") << false << false << false << true << false << 0;
    }

    void verbergen() {
        QFETCH(bool, uitAgenda);
        QFETCH(bool, lesvrij);
        QFETCH(bool, eerst);
        QFETCH(bool, verbergen);
        QFETCH(bool, na);
        QFETCH(int, bewaard);
        Winkel w;
        Activiteit a = activiteit(u"x"_s, dag(12, 20), uitAgenda ? std::optional(u"K"_s) : std::nullopt);
        a.lesvrij = lesvrij;
        a.verborgen = eerst;
        w.a->zetActiviteiten({a});
        w.a->zetVerborgen(verbergen, u"x"_s);
        QCOMPARE(w.eerste().verborgen, na);
        QCOMPARE(w.opslag->bewaard.size(), bewaard);
    }

    // The feed's title "Kerstconcert" never changes; the own title is trimmed.
    void hernoemen_data() {
        QTest::addColumn<bool>("uitAgenda");
        // A null string stands for "absent" here, since a test column can't easily leave a value
        // out. The body tests with `isNull`, so a title of blanks remains a title that was given.
        QTest::addColumn<QString>("eigen");    // null: none
        QTest::addColumn<QString>("nieuw");    // null: none given
        QTest::addColumn<QString>("verwacht"); // null: none
        QTest::addColumn<int>("bewaard");

        QTest::newRow("eigen titel") << true << QString() << u"  Kerst in de aula\n"_s
                                     << u"Kerst in de aula"_s << 1;
        QTest::newRow("andere eigen titel") << true << u"Oud"_s << u"Nieuw"_s << u"Nieuw"_s << 1;
        QTest::newRow("dezelfde eigen titel") << true << u"Nieuw"_s << u" Nieuw "_s << u"Nieuw"_s << 0;
        // Trimmed, the new title equals the feed's own, so a separate title would add nothing and
        // the old one is removed.
        QTest::newRow("titel van de agenda haalt hem weg")
            << true << u"Oud"_s << u"  Kerstconcert "_s << QString() << 1;
        QTest::newRow("leeg haalt hem weg") << true << u"Oud"_s << u"  "_s << QString() << 1;
        QTest::newRow("niets haalt hem weg") << true << u"Oud"_s << QString() << QString() << 1;
        // There is no own title and the given one is the feed's, so nothing changes. Unlike hiding
        // and reminders, renaming then skips the write.
        QTest::newRow("niets weg te halen") << true << QString() << u"Kerstconcert"_s << QString() << 0;
        // Own titles exist for activities from a feed. For one without a source the call is
        // ignored, and `titel` stays as it was too.
        QTest::newRow("eigen activiteit") << false << QString() << u"Nieuw"_s << QString() << 0;
    }

    void hernoemen() {
        QFETCH(bool, uitAgenda);
        QFETCH(QString, eigen);
        QFETCH(QString, nieuw);
        QFETCH(QString, verwacht);
        QFETCH(int, bewaard);
        Winkel w;
        Activiteit a = activiteit(u"x"_s, dag(12, 20), uitAgenda ? std::optional(u"K"_s) : std::nullopt);
        if (!eigen.isNull())
            a.eigenTitel = eigen;
        w.a->zetActiviteiten({a});
        w.a->hernoemActiviteit(nieuw.isNull() ? std::nullopt : std::optional(nieuw), u"x"_s);
        QCOMPARE(w.eerste().eigenTitel, verwacht.isNull() ? std::nullopt : std::optional(verwacht));
        QCOMPARE(w.eerste().titel, u"Kerstconcert"_s);
        QCOMPARE(w.opslag->bewaard.size(), bewaard);
    }

    // On only for a dated activity of whole days while there is an academy; a hidden one shows again.
    void lesvrij_data() {
        QTest::addColumn<bool>("heleDag");
        QTest::addColumn<bool>("datumVolgt");
        QTest::addColumn<bool>("academie");
        QTest::addColumn<bool>("na");

        QTest::newRow("hele dag") << true << false << true << true;
        QTest::newRow("uren binnen een dag") << false << false << true << false;
        QTest::newRow("datum volgt") << true << true << true << false;
        QTest::newRow("geen academie") << true << false << false << false;
    }

    void lesvrij() {
        QFETCH(bool, heleDag);
        QFETCH(bool, datumVolgt);
        // Inside this slot the name hides the helper function `academie`; the academy itself was
        // already made by Winkel.
        QFETCH(bool, academie);
        QFETCH(bool, na);
        Winkel w;
        if (!academie)
            w.a->zetAcademies({});
        Activiteit a = activiteit(u"x"_s, dag(12, 20), u"K"_s);
        a.heleDag = heleDag;
        a.datumVolgt = datumVolgt;
        // Hidden beforehand, so that the outcome is visible in two fields: an accepted call sets
        // `lesvrij` and clears `verborgen`, a refused one leaves both as they were.
        a.verborgen = true;
        w.a->zetActiviteiten({a});
        w.a->zetLesvrij(true, u"x"_s);
        QCOMPARE(w.eerste().lesvrij, na);
        QCOMPARE(w.eerste().verborgen, !na);
        QCOMPARE(w.opslag->bewaard.size(), na ? 1 : 0);
    }

    void verborgenAfsprakenTerug() {
        Winkel w;
        QList<Activiteit> lijst;
        // Two hidden activities of K with a visible one between them, and one hidden activity of
        // L. The mix shows that both the source and the hidden state are taken into account.
        for (const auto& [id, bron, verborgen] :
             {std::tuple{u"k1"_s, u"K"_s, true}, std::tuple{u"l1"_s, u"L"_s, true},
              std::tuple{u"k2"_s, u"K"_s, false}, std::tuple{u"k3"_s, u"K"_s, true}}) {
            Activiteit a = activiteit(id, dag(12, 20), bron);
            a.verborgen = verborgen;
            lijst.append(a);
        }
        w.a->zetActiviteiten(lijst);
        QCOMPARE(w.a->aantalVerborgen(u"K"_s), 2);
        w.a->toonVerborgenWeer(u"K"_s);
        // Just k1 and k3 are written, in list order; k2 was already visible and is skipped.
        QCOMPARE(ids(w.opslag->bewaard), (QStringList{u"k1"_s, u"k3"_s}));
        QCOMPARE(w.a->aantalVerborgen(u"K"_s), 0);
        QCOMPARE(w.a->aantalVerborgen(u"L"_s), 1);
        // Nothing of K is hidden any more, so the second call adds no writes and the total stays
        // at 2.
        w.a->toonVerborgenWeer(u"K"_s);
        QCOMPARE(w.opslag->bewaard.size(), 2);
    }

    // An id the store does not have changes nothing and writes nothing.
    void onbekendeActiviteit() {
        Winkel w;
        const QList<Activiteit> lijst{activiteit(u"x"_s, dag(12, 20), u"K"_s)};
        w.a->zetActiviteiten(lijst);
        w.a->zetHerinnering(u"weg"_s, dag(12, 14));
        w.a->wisselHerinnering(u"weg"_s);
        w.a->herinneringWegklikken(u"weg"_s);
        w.a->zetVerborgen(true, u"weg"_s);
        w.a->hernoemActiviteit(u"Nieuw"_s, u"weg"_s);
        w.a->zetLesvrij(true, u"weg"_s);
        // This call takes the id of a source where the others take that of an activity; "weg" is
        // unknown as either.
        w.a->toonVerborgenWeer(u"weg"_s);
        // The whole list is compared once after all the calls, so a change by any one of them
        // would show here.
        QCOMPARE(w.a->activiteiten(), lijst);
        QVERIFY(w.opslag->bewaard.isEmpty());
    }
};

// No window system is needed; the core application supplies the event loop in which a refused
// write is reported.
QTEST_GUILESS_MAIN(AdministratieActiviteitenTest)
#include "AdministratieActiviteitenTest.moc"

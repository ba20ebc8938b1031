// The choice of lesson-free days of a followed calendar: the columns and their words, the first ticks
// (title guesses only while nothing is chosen), ticking one box or a whole column, and saving.
#include "Lesvrijschool.h"

#include "Tarsendo/Lessen/LesvrijkeuzeModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One Brussels calendar serves every model in these tests, so the day boundaries and date texts
// agree with the dagInBrussel moments of the fixture.
const Kalender brussel = belgischeKalender();

// A QSet has no fixed iteration order, so the ids are sorted before they are compared with a
// written-out list.
QStringList gesorteerd(const QSet<QString>& ids) {
    QStringList lijst(ids.cbegin(), ids.cend());
    lijst.sort();
    return lijst;
}

} // namespace

// Each test builds its own Lesvrijschool, so ticks and saved days never carry over from one test
// to the next.
class LesvrijkeuzeModelTest : public QObject {
    Q_OBJECT

private slots:
    // A freshly followed calendar: the holiday and the study day start ticked everywhere, the open
    // day not; nothing is written before "Bewaar".
    void eersteVinkenUitDeTitels() {
        Lesvrijschool w;
        LesvrijkeuzeModel m(w.a, u"K"_s, brussel, {});
        QCOMPARE(m.kolommen().size(), 2);
        QCOMPARE(m.kolommen().at(1).titel, u"Muziekschool Zuid"_s);
        QStringList ids;
        for (const LesvrijkeuzeModel::Afspraak& x : m.afspraken())
            ids.append(x.id);
        // The list runs by date, not in the order of the fixture, which puts kerst first: 12
        // November, 22 December, 7 March.
        QCOMPARE(ids, (QStringList{u"studie"_s, u"kerst"_s, u"open"_s}));
        // The stored end is midnight at the start of 4 January, and that day still counts as the
        // last one of the holiday.
        QCOMPARE(m.afspraken().at(1).datum, u"maandag 22 december tot en met zondag 4 januari"_s);
        QCOMPARE(gesorteerd(m.gekozen().value(u"kerst"_s)), (QStringList{u"A"_s, u"B"_s}));
        QCOMPARE(gesorteerd(m.gekozen().value(u"studie"_s)), (QStringList{u"A"_s, u"B"_s}));
        // value() also gives an empty set for an id without an entry, so this holds whether or not
        // the open day has one.
        QCOMPARE(m.gekozen().value(u"open"_s), QSet<QString>());
        // The title of this evening, Vakantieavond, has a holiday word in it too, but as a timed
        // appointment it gets no entry at all.
        QVERIFY(!m.gekozen().contains(u"avond"_s));
        // Two of the three appointments have A ticked; the open day keeps the column off.
        QVERIFY(!m.isKolomAan(u"A"_s));
        QVERIFY(m.kanBewaren());
        m.zetAan(u"open"_s, u"A"_s, true);
        QVERIFY(w.o.schrijfacties().isEmpty());
        QVERIFY(!w.activiteit(u"open"_s).lesvrij);
    }

    // Once something of the calendar is lesson-free, the stored state counts, not the titles.
    void naBewarenDeOpgeslagenStaat() {
        Lesvrijschool w;
        bool gesloten = false;
        {
            // The callback runs on saving and writes to gesloten by reference, so that variable
            // has to outlive the model. The block ends this model before a second one reads the
            // store.
            LesvrijkeuzeModel m(w.a, u"K"_s, brussel, [&] { gesloten = true; });
            m.zetAan(u"studie"_s, u"B"_s, false);
            m.bewaar();
        }
        QVERIFY(gesloten);
        QVERIFY(w.activiteit(u"kerst"_s).lesvrij);
        // A day ticked for both linked academies is stored as lesvrij with an empty list, which
        // stands for all of them. The study day, with B unticked, keeps the explicit list of A
        // alone.
        QCOMPARE(w.activiteit(u"kerst"_s).lesvrijVoor, QStringList());
        QCOMPARE(w.activiteit(u"studie"_s).lesvrijVoor, QStringList{u"A"_s});
        QVERIFY(!w.activiteit(u"open"_s).lesvrij);

        // Paasvakantie arrives after the save. Its title is much like that of kerst, so its empty
        // start below shows that titles no longer count.
        QList<Activiteit> meer = w.a.activiteiten();
        meer.append(Lesvrijschool::afspraak(u"paas"_s, u"Paasvakantie"_s, dagInBrussel(2026, 4, 6, 0),
                                            dagInBrussel(2026, 4, 19, 0)));
        w.a.zetActiviteiten(meer);
        LesvrijkeuzeModel m(w.a, u"K"_s, brussel, {});
        // Reading back reverses the storage: the empty list of kerst becomes ticks for both A and
        // B.
        QCOMPARE(gesorteerd(m.gekozen().value(u"kerst"_s)), (QStringList{u"A"_s, u"B"_s}));
        QCOMPARE(gesorteerd(m.gekozen().value(u"studie"_s)), QStringList{u"A"_s});
        QCOMPARE(m.gekozen().value(u"paas"_s), QSet<QString>());
    }

    // A column is on only while every listed appointment has it ticked; it ticks or unticks them all.
    void kolomVinkje() {
        Lesvrijschool w;
        LesvrijkeuzeModel m(w.a, u"K"_s, brussel, {});
        int seinen = 0;
        connect(&m, &LesvrijkeuzeModel::gewijzigd, this, [&] { ++seinen; });
        // For B the study day and the holiday were ticked from the start, so this one tick
        // completes the column. It gives the first signal.
        m.zetAan(u"open"_s, u"B"_s, true);
        QVERIFY(m.isKolomAan(u"B"_s));
        QVERIFY(!m.isKolomAan(u"A"_s));
        m.zetAan(u"kerst"_s, u"B"_s, false);
        QVERIFY(!m.isKolomAan(u"B"_s));
        // Switching a whole column gives one signal, not one per appointment; with the two single
        // ticks above that makes three.
        m.zetKolomAan(u"A"_s, true);
        QVERIFY(m.isKolomAan(u"A"_s));
        QVERIFY(m.isAan(u"open"_s, u"A"_s));
        QCOMPARE(seinen, 3);
        // Everything asked here is already on, so neither call may signal again.
        m.zetKolomAan(u"A"_s, true);
        m.zetAan(u"open"_s, u"A"_s, true);
        QCOMPARE(seinen, 3);
        // Clearing B takes only B out of each set; the tick of A on the study day stays.
        m.zetKolomAan(u"B"_s, false);
        QCOMPARE(m.gekozen().value(u"studie"_s), QSet<QString>{u"A"_s});
        QVERIFY(!m.isAan(u"open"_s, u"B"_s));
    }

    // The linked ids decide the columns. B, A still gives Noord before Zuid, no link at all gives
    // every academy, and a single academy gets the general title Lesvrij instead of its name. The
    // unknown X yields no column, so it does not fall back to all academies as an empty link does.
    void kolommenEnUitleg_data() {
        QTest::addColumn<QStringList>("gekoppeld");
        QTest::addColumn<QStringList>("titels");
        QTest::addColumn<QString>("begin");
        QTest::newRow("twee") << QStringList{u"B"_s, u"A"_s} << QStringList{u"Noord"_s, u"Zuid"_s}
                              << u"Vink per school aan waar er die dag geen les is. Het vinkje"_s;
        QTest::newRow("geen koppeling is alle")
            << QStringList() << QStringList{u"Noord"_s, u"Zuid"_s} << u"Vink per school"_s;
        QTest::newRow("een")
            << QStringList{u"B"_s} << QStringList{u"Lesvrij"_s}
            << u"Vink aan op welke dagen er geen les is. Het vinkje staat op de afspraak zelf"_s;
        QTest::newRow("alleen verdwenen academies")
            << QStringList{u"X"_s} << QStringList() << u"Maak eerst een academie aan"_s;
    }
    void kolommenEnUitleg() {
        QFETCH(QStringList, gekoppeld);
        QFETCH(QStringList, titels);
        QFETCH(QString, begin);
        Lesvrijschool w(gekoppeld, {academie(u"A"_s, u"Noord"_s), academie(u"B"_s, u"Zuid"_s)});
        LesvrijkeuzeModel m(w.a, u"K"_s, brussel, {});
        QStringList uit;
        for (const LesvrijkeuzeModel::Kolom& k : m.kolommen())
            uit.append(k.titel);
        QCOMPARE(uit, titels);
        // Only the opening of the text is compared; on a mismatch the full text is printed.
        QVERIFY2(m.uitleg().startsWith(begin), qPrintable(m.uitleg()));
        QCOMPARE(m.kanBewaren(), !titels.isEmpty());
    }

    // Without any academy there is nothing to tick and "Bewaar" writes nothing.
    void zonderAcademie() {
        Lesvrijschool w;
        // Emptied afterwards, because the constructor of the fixture replaces an empty academy
        // list by its two default ones.
        w.a.zetAcademies({});
        bool gesloten = false;
        LesvrijkeuzeModel m(w.a, u"K"_s, brussel, [&] { gesloten = true; });
        QCOMPARE(m.uitleg(), u"Maak eerst een academie aan: dan weet de app waar er geen les is."_s);
        QVERIFY(!m.kanBewaren());
        // Called although kanBewaren is false: the model itself must then neither store anything
        // nor run the callback.
        m.bewaar();
        QVERIFY(!gesloten);
        QVERIFY(!w.activiteit(u"kerst"_s).lesvrij);
    }

    // Only timed appointments: nothing is listed, and every column counts as on.
    void alleenAfsprakenMetUren() {
        Lesvrijschool w;
        // afspraak() makes this a whole day with a holiday title, so datumVolgt alone is what
        // keeps it off the list.
        Activiteit volgt = Lesvrijschool::afspraak(u"volgt"_s, u"Vakantie"_s, dagInBrussel(2026, 2, 16, 0));
        volgt.datumVolgt = true;
        w.a.zetActiviteiten({Lesvrijschool::avond(), volgt});
        LesvrijkeuzeModel m(w.a, u"K"_s, brussel, {});
        QVERIFY(m.afspraken().isEmpty());
        QVERIFY(m.isKolomAan(u"A"_s));
    }
};

// The model needs no widgets, so the tests run on a core application without a display.
QTEST_GUILESS_MAIN(LesvrijkeuzeModelTest)
#include "LesvrijkeuzeModelTest.moc"

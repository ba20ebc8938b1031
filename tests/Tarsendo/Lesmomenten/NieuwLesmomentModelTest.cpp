// The weekly-moment sheet's rules: which academy and branch it starts with, the end that follows the
// begin, when "Maak aan" may, what it stores, and the warning of a refusal and when it goes.
#include "../../Kern/Opstelling.h"

#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Lesmomenten/NieuwLesmomentModel.h"

#include "Metatypen.h"
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using M = NieuwLesmomentModel;

// Used by the conversions and by every model in Blad alike, so that minute 840 means the same
// clock time on both sides of a comparison.
const Kalender brussel = belgischeKalender();

// Counts minutes from midnight, so 840 is 14 x 60 = 14:00; values above 1439 run on into the next
// day.
QDateTime om(qint64 minuut) {
    return M::datumVanMinuut(minuut, brussel);
}

// A negative minute stands for an empty field, while 0 would still be a real time, midnight.
std::optional<QDateTime> optioneel(qint64 minuut) {
    return minuut < 0 ? std::nullopt : std::optional(om(minuut));
}

Academie::Vestiging vestiging(const QString& id, const QString& naam) {
    return {id, naam, std::nullopt};
}

// "Muziek Noord" (MN, branches Zuid and Centrum, group subject Koor), "Beeld" (BE, branch Markt) and
// "Leeg" without branches; the year in view is 2025.
struct Blad {
    // Declared first and therefore destroyed last: the model works on the administration that
    // comes from here.
    Opstelling o;
    Administratie* a = nullptr;
    // Ids passed to the callback, in order; an empty list means that no creation was reported.
    QStringList klaar;
    // Held by pointer because the administration has to be filled before the model is built on it.
    std::unique_ptr<M> model;

    explicit Blad(std::optional<QString> gekozen = std::nullopt, bool academies = true) {
        a = &o.maak();
        a->zetSchooljaar(Schooljaar{2025});
        Academie mn = academie(u"A1"_s, u"Muziek Noord"_s);
        // Zuid is stored before Centrum, so taking the first stored branch would give v2 instead
        // of the expected v1.
        mn.vestigingen = QList{vestiging(u"v2"_s, u"Zuid"_s), vestiging(u"v1"_s, u"Centrum"_s)};
        // Only Koor carries the group-subject value and turns up in vakkeuzes(); Piano is there to
        // be left out.
        mn.instrumenten = {{u"Koor"_s, Academie::Instrument::groepsvakken}, {u"Piano"_s, u"Klavier"_s}};
        Academie be = academie(u"A2"_s, u"Beeld"_s);
        be.vestigingen = QList{vestiging(u"w1"_s, u"Markt"_s)};
        if (academies)
            a->zetAcademies({mn, be, academie(u"A3"_s, u"Leeg"_s)});
        a->zetGekozenAcademie(std::move(gekozen));
        // The callback captures this, so a Blad has to stay at the address where it was
        // constructed.
        model = std::make_unique<M>(
            *a, [this](const QString& id) { klaar.append(id); }, brussel);
    }
    M& m() { return *model; }
};

} // namespace

// Qt Test runs the private slots one by one, and a slot with a _data partner once per row. A slot
// that needs a sheet builds its own Blad, so neither stored hours nor a warning carry over from
// one row to the next.
class NieuwLesmomentModelTest : public QObject {
    Q_OBJECT

private slots:
    void tijdVanDeDag() {
        QCOMPARE(om(840).toTimeZone(brussel.tijdzone()),
                 QDateTime(QDate(2000, 1, 1), QTime(14, 0), brussel.tijdzone()));
        QCOMPARE(M::minuutVanDatum(om(845), brussel), 845);
        // Past midnight the day runs on: 24:30 reads back as 00:30.
        QCOMPARE(M::minuutVanDatum(om(1470), brussel), 30);
    }

    void beginkeuze_data() {
        QTest::addColumn<std::optional<QString>>("gekozen");
        QTest::addColumn<bool>("academies");
        QTest::addColumn<QString>("academie");
        QTest::addColumn<std::optional<QString>>("vestiging");
        QTest::newRow("gekozen") << std::optional(u"A2"_s) << true << u"A2"_s << std::optional(u"w1"_s);
        // Branches by name: Centrum before Zuid.
        QTest::newRow("geen gekozen")
            << std::optional<QString>() << true << u"A1"_s << std::optional(u"v1"_s);
        // An id that no academy has gives the same start as no choice at all. That start is the
        // first academy in stored order: by name, Beeld would have come before Muziek Noord.
        QTest::newRow("onbekend gekozen")
            << std::optional(u"weg"_s) << true << u"A1"_s << std::optional(u"v1"_s);
        // The chosen academy stays chosen although it has no branch; the sheet does not move on to
        // one that has.
        QTest::newRow("zonder vestiging")
            << std::optional(u"A3"_s) << true << u"A3"_s << std::optional<QString>();
        QTest::newRow("geen academies")
            << std::optional<QString>() << false << QString() << std::optional<QString>();
    }
    void beginkeuze() {
        QFETCH(std::optional<QString>, gekozen);
        QFETCH(bool, academies);
        QFETCH(QString, academie);
        QFETCH(std::optional<QString>, vestiging);
        Blad b(gekozen, academies);
        QCOMPARE(b.m().academieId(), academie);
        QCOMPARE(b.m().vestigingId(), vestiging);
        QCOMPARE(b.m().weekdag(), Weekdag::woensdag);
        // With a begin filled in, the branch is all that can still keep kanAanmaken() false in
        // these rows.
        b.m().zetBegintijd(om(840));
        // Without an academy or a branch nothing can be made.
        QCOMPARE(b.m().kanAanmaken(), vestiging.has_value());
        // maakAan() runs in each row, but its result counts only where no branch is expected:
        // there it has to refuse.
        QVERIFY(!b.m().maakAan() || vestiging.has_value());
    }

    void keuzelijsten() {
        Blad b;
        QCOMPARE(M::academiekeuzes(*b.a).size(), 3);
        QCOMPARE(M::academiekeuzes(*b.a).at(1), (Keuze{u"Beeld"_s, u"A2"_s}));
        // The individual lesson comes first and has the empty string as its id, which is also what
        // vak() returns for it.
        QCOMPARE(b.m().vakkeuzes(),
                 (QList<Keuze>{{u"Individuele les"_s, QString()}, {u"Koor"_s, u"Koor"_s}}));
        // Subject and branch are both moved off their first values, so that the reset by
        // zetAcademieId() below can be seen.
        b.m().zetVak(u"Koor"_s);
        b.m().zetVestigingId(u"v2"_s);
        // Another academy: its first branch, and an individual lesson again.
        b.m().zetAcademieId(u"A2"_s);
        QCOMPARE(b.m().vestigingId(), std::optional(u"w1"_s));
        QCOMPARE(b.m().vak(), QString());
        QCOMPARE(M::vestigingkeuzes(*b.a, b.m().academieId()), QList<Keuze>{(Keuze{u"Markt"_s, u"w1"_s})});
        QCOMPARE(b.m().vakkeuzes().size(), 1);
    }

    // Minutes; -1 is an empty field.
    void eindVolgtBegin_data() {
        QTest::addColumn<qint64>("begin");
        QTest::addColumn<qint64>("einde");
        QTest::addColumn<qint64>("nieuwBegin");
        QTest::addColumn<qint64>("verwacht");
        // The ll suffix makes each value a qint64, the type of its column; Qt Test does not accept
        // a plain int there. With no earlier length to keep, the end comes 60 minutes after the
        // begin: 840 + 60 = 900.
        QTest::newRow("eerste klik") << -1ll << -1ll << 840ll << 900ll;
        // The old length is 930 - 840 = 90, so the new end is 960 + 90 = 1050.
        QTest::newRow("lengte blijft") << 840ll << 930ll << 960ll << 1050ll;
        // A length of 10 minutes is raised to 15: 900 + 15 = 915.
        QTest::newRow("minstens 15") << 840ll << 850ll << 900ll << 915ll;
        // Here the old length is 800 - 840 = -40, which is raised to the same minimum of 15.
        QTest::newRow("einde voor begin") << 840ll << 800ll << 900ll << 915ll;
        QTest::newRow("einde leeg") << 840ll << -1ll << 900ll << 960ll;
        // Clearing the begin clears the end as well, even one that was filled in by hand.
        QTest::newRow("begin leeg") << 840ll << 930ll << -1ll << -1ll;
    }
    void eindVolgtBegin() {
        QFETCH(qint64, begin);
        QFETCH(qint64, einde);
        QFETCH(qint64, nieuwBegin);
        QFETCH(qint64, verwacht);
        Blad b;
        // This first begin already fills the end, so the row's own end has to be set after it. In
        // "einde leeg", 840 gives an end of 900, which the next call empties again.
        b.m().zetBegintijd(optioneel(begin));
        b.m().zetEindtijd(optioneel(einde));
        b.m().zetBegintijd(optioneel(nieuwBegin));
        QCOMPARE(b.m().eindtijd(), optioneel(verwacht));
    }

    void duurEnVolledigheid_data() {
        QTest::addColumn<qint64>("begin");
        QTest::addColumn<qint64>("einde");
        QTest::addColumn<std::optional<qint64>>("duur");
        // A missing end counts as a lesson of 60 minutes and does not stop the creation.
        QTest::newRow("alleen begin") << 840ll << -1ll << std::optional<qint64>(60);
        QTest::newRow("50 minuten") << 840ll << 890ll << std::optional<qint64>(50);
        // An end equal to the begin gives no duration at all, not a duration of 0, and so blocks
        // the creation just as an earlier end does.
        QTest::newRow("even laat") << 840ll << 840ll << std::optional<qint64>();
        QTest::newRow("vroeger") << 840ll << 830ll << std::optional<qint64>();
        QTest::newRow("geen begin") << -1ll << 900ll << std::optional<qint64>();
    }
    void duurEnVolledigheid() {
        QFETCH(qint64, begin);
        QFETCH(qint64, einde);
        QFETCH(std::optional<qint64>, duur);
        Blad b;
        b.m().zetBegintijd(optioneel(begin));
        b.m().zetEindtijd(optioneel(einde));
        QCOMPARE(b.m().duur(), duur);
        QCOMPARE(b.m().kanAanmaken(), duur.has_value());
        // Even with a valid duration, the creation depends on a branch.
        b.m().zetVestigingId(std::nullopt);
        QVERIFY(!b.m().kanAanmaken());
    }

    // The times offered when an empty field is first opened. Without a begin the end is offered at
    // 900, an hour after the 840 offered for the begin; with a begin at 610 it is 610 + 60 = 670.
    void eersteWaarden() {
        Blad b;
        QCOMPARE(M::minuutVanDatum(b.m().beginBijBegin(), brussel), 840);
        QCOMPARE(M::minuutVanDatum(b.m().beginBijEinde(), brussel), 900);
        b.m().zetBegintijd(om(610));
        QCOMPARE(M::minuutVanDatum(b.m().beginBijEinde(), brussel), 670);
    }

    void maakAan_data() {
        QTest::addColumn<QString>("lokaal");
        QTest::addColumn<QString>("vak");
        QTest::addColumn<std::optional<QString>>("bewaardLokaal");
        // Tabs are trimmed along with spaces, at both ends.
        QTest::newRow("lokaal met witruimte") << u" \tB12 \t"_s << QString() << std::optional(u"B12"_s);
        // A room that is empty after trimming is stored as no room, not as an empty string.
        QTest::newRow("enkel spaties") << u"   "_s << QString() << std::optional<QString>();
        QTest::newRow("groepsvak") << QString() << u"Koor"_s << std::optional<QString>();
    }
    void maakAan() {
        QFETCH(QString, lokaal);
        QFETCH(QString, vak);
        QFETCH(std::optional<QString>, bewaardLokaal);
        Blad b;
        b.m().zetWeekdag(Weekdag::donderdag);
        b.m().zetBegintijd(om(840));
        b.m().zetEindtijd(om(890));
        b.m().zetLokaal(lokaal);
        b.m().zetVak(vak);
        QVERIFY(b.m().maakAan());
        QCOMPARE(b.a->lesuren().size(), 1);
        const Lesuur u = b.a->lesuren().constFirst();
        // The callback gets the id of the stored hour, so its receiver can look that hour up.
        QCOMPARE(b.klaar, QStringList{u.id});
        QCOMPARE(u.academieId, u"A1"_s);
        QCOMPARE(u.schooljaar, Schooljaar{2025});
        QCOMPARE(u.weekdag, Weekdag::donderdag);
        QCOMPARE(u.beginMinuut, 840);
        QCOMPARE(u.duurMinuten, 50);
        QCOMPARE(u.vestiging, std::optional(u"v1"_s));
        QCOMPARE(u.lokaal, bewaardLokaal);
        // The empty string that means an individual lesson in the sheet is stored as an absent
        // subject.
        QCOMPARE(u.vak, vak.isEmpty() ? std::nullopt : std::optional(vak));
        QCOMPARE(u.maxLeerlingen, 4);
        QVERIFY(u.deelnemers.isEmpty());
        // An hour without a single date is a weekly one.
        QVERIFY(!u.eenmaligOp);
        // fromString() gives a null id for malformed text, so this checks the form of the id as
        // well.
        QVERIFY(!QUuid::fromString(u.id).isNull());
        // A second press before the sheet has gone makes nothing.
        QVERIFY(!b.m().maakAan());
        QCOMPARE(b.a->lesuren().size(), 1);
        QCOMPARE(b.klaar.size(), 1);
    }

    // Begin and length of an existing weekly hour of Beeld on Wednesday; the new one is 14:00–15:00.
    void botsing_data() {
        QTest::addColumn<Lesuur>("bestaand");
        QTest::addColumn<std::optional<QString>>("tekst");
        // 870 to 930 overlaps the new 840 to 900 by 30 minutes. The hour belongs to another
        // academy than the one in the sheet, and still it clashes.
        Lesuur overlapt = lesuur(u"X"_s, u"A2"_s, 2025, Weekdag::woensdag, 870);
        overlapt.duurMinuten = 60;
        overlapt.vestiging = u"w1"_s;
        // The warning names the place and begin of the existing hour, 870 = 14:30, not the 14:00
        // that was asked for.
        QTest::newRow("overlapt")
            << overlapt
            << std::optional(u"Je staat dan al in BE - Markt om 14:30. Kies een ander tijdstip."_s);
        // Starts at 900, the minute in which the new hour ends; the end itself is not part of an
        // hour. Like the rows below, it differs from the clashing hour in a single field.
        Lesuur raakt = overlapt;
        raakt.beginMinuut = 900;
        QTest::newRow("raakt enkel") << raakt << std::optional<QString>();
        Lesuur eenmalig = overlapt;
        // This date is a Wednesday within school year 2025, so the row passes only because one-off
        // hours are left out of the check.
        eenmalig.eenmaligOp = dagInBrussel(2025, 10, 15);
        QTest::newRow("eenmalig") << eenmalig << std::optional<QString>();
        Lesuur anderJaar = overlapt;
        anderJaar.schooljaar = Schooljaar{2024};
        QTest::newRow("ander schooljaar") << anderJaar << std::optional<QString>();
    }
    void botsing() {
        QFETCH(Lesuur, bestaand);
        QFETCH(std::optional<QString>, tekst);
        Blad b;
        b.a->zetLesuren({bestaand});
        b.m().zetBegintijd(om(840));
        // An absent text means that no clash is expected, so maakAan() has to succeed.
        QCOMPARE(b.m().maakAan(), !tekst);
        QCOMPARE(b.m().botsing(), tekst);
        QCOMPARE(b.klaar.size(), tekst ? 0 : 1);
        QCOMPARE(b.a->lesuren().size(), tekst ? 1 : 2);
    }

    void waarschuwingBlijftTotHetEinde() {
        Blad b;
        Lesuur bestaand = lesuur(u"X"_s, u"A1"_s, 2025, Weekdag::woensdag, 840);
        b.a->zetLesuren({bestaand});
        b.m().zetBegintijd(om(840));
        QVERIFY(!b.m().maakAan());
        QVERIFY(b.m().botsing());
        // Academy, branch, day, room and subject leave it standing.
        b.m().zetAcademieId(u"A2"_s);
        b.m().zetVestigingId(std::nullopt);
        // On Friday the existing hour is no longer in the way, yet the warning stays: it is the
        // text of the last refusal, not a check made afresh.
        b.m().zetWeekdag(Weekdag::vrijdag);
        b.m().zetLokaal(u"B1"_s);
        b.m().zetVak(u"Koor"_s);
        QVERIFY(b.m().botsing());
        // A begin that moves the end clears it.
        b.m().zetBegintijd(om(900));
        QVERIFY(!b.m().botsing());
        // Choosing A1 again also brings back a branch, which was emptied above and without which
        // nothing can be made.
        b.m().zetAcademieId(u"A1"_s);
        b.m().zetWeekdag(Weekdag::woensdag);
        b.m().zetBegintijd(om(840));
        QVERIFY(!b.m().maakAan());
        QVERIFY(b.m().botsing());
        // Only the end changes here, from 900 to 880, and that is enough to clear the warning.
        b.m().zetEindtijd(om(880));
        QVERIFY(!b.m().botsing());
    }

    void verdwenenGroepsvak() {
        Blad b;
        b.m().zetBegintijd(om(840));
        b.m().zetVak(u"Koor"_s);
        // The subject leaves the academy while the sheet is open.
        QList<Academie> academies = b.a->academies();
        // Index 0 is A1, the academy the sheet starts with. The new map leaves out Koor while the
        // model still has it as its subject.
        academies[0].instrumenten = {{u"Piano"_s, u"Klavier"_s}};
        b.a->zetAcademies(academies);
        QVERIFY(!b.m().maakAan());
        // This refusal comes through botsing() too, so that text is not always about a clash of
        // times.
        QCOMPARE(b.m().botsing(), std::optional(u"Koor is geen groepsvak van deze school."_s));
        QVERIFY(b.a->lesuren().isEmpty());
        QVERIFY(b.klaar.isEmpty());
    }
};

// Starts without a GUI application, which is enough because the model is tested without widgets.
QTEST_GUILESS_MAIN(NieuwLesmomentModelTest)
#include "NieuwLesmomentModelTest.moc"

// Cancelling and restoring the lesson of a pupil or of every lesson of an hour, and what the day
// list reads of it.
#include "Opstelling.h"

#include "Kern/Lessen/Afgelastingen.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Reden = Les::Afgelasting::Reden;

// Monday 13 October 2025, late in the afternoon.
const QDateTime dag = dagInBrussel(2025, 10, 13, 17);

// Academy A with pupils Ann Claes (I1), Bert Aerts (I2) and Cas Boon (I3), all in hour `lesuurId`.
void vulUur(Administratie& a, const Lesuur& uur) {
    // Fills the store with one hour and three pupils who are all in it. Whether that hour is
    // individual or a group depends only on the hour passed in, so both kinds are tested with the
    // same people.
    a.zetAcademies({academie(u"A"_s)});
    a.zetLeerlingen({leerling(u"P1"_s, u"A"_s, u"Ann"_s, u"Claes"_s),
                     leerling(u"P2"_s, u"A"_s, u"Bert"_s, u"Aerts"_s),
                     leerling(u"P3"_s, u"A"_s, u"Cas"_s, u"Boon"_s)});
    a.zetLesuren({uur});
    QList<Inschrijving> leden;
    for (const QString& id : {u"I1"_s, u"I2"_s, u"I3"_s}) {
        // The digit of the enrolment id picks the pupil, so I2 goes to P2. The subject follows the
        // hour when it has one and is Piano otherwise.
        Inschrijving i = inschrijving(id, u"P"_s + id.mid(1), 2025, uur.vak.value_or(u"Piano"_s));
        i.lesuurIds = {uur.id};
        leden.append(i);
    }
    a.zetInschrijvingen(leden);
}

// An hour with a vak is a group and has a lesson of its own, stored under groep- plus its id, next
// to the lessons of its pupils.
Lesuur groepsuur(const QString& id) {
    Lesuur u = lesuur(id, u"A"_s);
    u.vak = u"Koor"_s;
    return u;
}

Les afgelasteLes(const QString& inschrijvingId, const Les::Afgelasting& afgelasting) {
    // The id is made of the enrolment and the day, such as I1_20251013. It has to be the id the
    // store works out itself, or a later change would add a second record instead of finding this
    // one.
    Les l = les(Les::lesIdVoorDatum(inschrijvingId, dag, belgischeKalender()), inschrijvingId);
    // Empties the content the helper may have filled in, so the cancellation is the only thing
    // left in the record.
    l.lesinhoud.clear();
    l.afgelast = afgelasting;
    return l;
}

} // namespace

class AdministratieAfgelastingTest : public QObject {
    Q_OBJECT

private slots:
    void afgelastenEnTerugzetten() {
        Opstelling o;
        Administratie& a = o.maak();
        vulUur(a, lesuur(u"U"_s, u"A"_s));
        // A copy, so it stays usable while the lessons in the store come and go.
        const Inschrijving i1 = *a.inschrijvingMetId(u"I1"_s);

        // No record yet: one is stored whose only content is the cancellation.
        a.zetAfgelasting(u"I1"_s, dag, Reden::leerlingZiek);
        QCOMPARE(a.lessen().size(), 1);
        QCOMPARE(a.lessen().first().id, u"I1_20251013"_s);
        QCOMPARE(a.lessen().first().afgelast, Les::Afgelasting::maak(Reden::leerlingZiek));
        QVERIFY(Afgelastingen::isLesAfgelastOpDatum(a, i1, dag));
        // Asked for eight in the morning while the lesson was cancelled with a moment at five in
        // the afternoon: the day decides, not the time. The next day gives no text.
        QCOMPARE(Afgelastingen::afgelastingstekst(a, i1, dagInBrussel(2025, 10, 13, 8)),
                 std::optional<QString>(u"Leerling ziek"_s));
        QCOMPARE(Afgelastingen::afgelastingstekst(a, i1, dagInBrussel(2025, 10, 14, 8)), std::nullopt);

        // Restored with nothing else in it: the record goes.
        a.zetAfgelasting(u"I1"_s, dag, std::nullopt);
        QVERIFY(a.lessen().isEmpty());
        QVERIFY(!Afgelastingen::isLesAfgelastOpDatum(a, i1, dag));
        // Restoring a lesson that was never stored stores nothing.
        a.zetAfgelasting(u"I1"_s, dag, std::nullopt);
        // Three calls, two writes: the save, then the delete of the emptied record. The third call
        // found nothing to restore and must not reach the repository.
        QCOMPARE(o.schrijfacties(), (QStringList{u"bewaarLes I1_20251013"_s, u"verwijderLes I1_20251013"_s}));
    }

    void eenNieuweAfgelastingVervangtDeOude() {
        Opstelling o;
        Administratie& a = o.maak();
        vulUur(a, lesuur(u"U"_s, u"A"_s));
        // The old cancellation carries its own words, a new moment and a further id. The
        // comparison below with a bare Leerkracht ziek shows that none of these is left behind
        // after the replacement.
        Les verplaatst =
            afgelasteLes(u"I1"_s, Les::Afgelasting::maak(Reden::lesverplaatsing, u"Naar woensdag"_s,
                                                         dagInBrussel(2025, 10, 15), u"E"_s));
        verplaatst.lesinhoud = u"Etude 3"_s;
        a.zetLessen({verplaatst});
        a.zetAfgelasting(u"I1"_s, dag, Reden::leerkrachtZiek);
        QCOMPARE(a.lessen().first().afgelast, Les::Afgelasting::maak(Reden::leerkrachtZiek));
        QCOMPARE(Afgelastingen::afgelastingstekst(a, *a.inschrijvingMetId(u"I1"_s), dag),
                 std::optional<QString>(u"Leerkracht ziek"_s));
        // Restored, the content stays.
        a.zetAfgelasting(u"I1"_s, dag, std::nullopt);
        // The record holds lesson content besides the cancellation, so restoring saves it again
        // instead of deleting it; the log shows two saves and no delete.
        QCOMPARE(a.lessen().size(), 1);
        QVERIFY(!a.lessen().first().afgelast);
        QCOMPARE(a.lessen().first().lesinhoud, u"Etude 3"_s);
        QCOMPARE(o.schrijfacties(), (QStringList{u"bewaarLes I1_20251013"_s, u"bewaarLes I1_20251013"_s}));
    }

    void eenGroepsuurAfgelasten() {
        Opstelling o;
        Administratie& a = o.maak();
        vulUur(a, groepsuur(u"G"_s));
        // One call makes four records, the group's and one per pupil. By family name the pupils
        // come as Aerts (I2), Boon (I3) and Claes (I1), not in the order of their enrolments.
        a.zetAfgelastingVanLesuur(u"G"_s, dag, Reden::studiedag);
        // The group lesson first, then the pupils by family name.
        QCOMPARE(o.schrijfacties(), (QStringList{u"bewaarLes groep-G_20251013"_s, u"bewaarLes I2_20251013"_s,
                                                 u"bewaarLes I3_20251013"_s, u"bewaarLes I1_20251013"_s}));
        QVERIFY(Afgelastingen::isLesuurAfgelastOpDatum(a, u"G"_s, dag));
        QCOMPARE(Afgelastingen::afgelastingstekstVanLesuur(a, u"G"_s, dag),
                 std::optional<QString>(u"Studiedag"_s));

        // Only the group lesson counts for the hour.
        a.zetAfgelasting(u"groep-G"_s, dag, std::nullopt);
        QVERIFY(Afgelastingen::isLesAfgelastOpDatum(a, *a.inschrijvingMetId(u"I1"_s), dag));
        QVERIFY(!Afgelastingen::isLesuurAfgelastOpDatum(a, u"G"_s, dag));
        QCOMPARE(Afgelastingen::afgelastingstekstVanLesuur(a, u"G"_s, dag), std::nullopt);

        // Restoring the hour restores the pupils' lessons too; with nothing else in them they go.
        a.zetAfgelastingVanLesuur(u"G"_s, dag, std::nullopt);
        QVERIFY(a.lessen().isEmpty());
    }

    void urenZonderLeerlingen() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A"_s)});
        a.zetLesuren({lesuur(u"U"_s, u"A"_s), groepsuur(u"G"_s)});
        // An individual hour is stored only through its pupils, so without pupils there is nothing
        // to write. An unknown hour is passed over in the same way.
        a.zetAfgelastingVanLesuur(u"U"_s, dag, Reden::verlofdag);
        a.zetAfgelastingVanLesuur(u"onbekend"_s, dag, Reden::verlofdag);
        QVERIFY(a.lessen().isEmpty());
        // "Every pupil is cancelled" would hold for an hour without pupils if emptiness were not
        // treated apart; here it must count as not cancelled.
        QVERIFY(!Afgelastingen::isLesuurAfgelastOpDatum(a, u"U"_s, dag));
        QVERIFY(!Afgelastingen::isLesuurAfgelastOpDatum(a, u"onbekend"_s, dag));
        QCOMPARE(Afgelastingen::afgelastingstekstVanLesuur(a, u"U"_s, dag), std::nullopt);

        QVERIFY(!Afgelastingen::isLesuurAfgelastOpDatum(a, u"G"_s, dag));
        a.zetAfgelastingVanLesuur(u"G"_s, dag, Reden::verlofdag);
        // A group does have a lesson of its own, so its cancellation is stored even when nobody is
        // enrolled.
        QCOMPARE(ids(a.lessen()), QStringList{u"groep-G_20251013"_s});
        QVERIFY(Afgelastingen::isLesuurAfgelastOpDatum(a, u"G"_s, dag));
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarLes groep-G_20251013"_s});
    }

    // The three pupils of an individual hour: which are cancelled, and with which words.
    void individueelUur_data() {
        // The hour counts as cancelled only when all three pupils are. The text follows another
        // rule: it is given when the cancelled pupils agree on it, even if there is just one of
        // them.
        QTest::addColumn<QStringList>("teksten"); // per pupil I1..I3; "-" not cancelled, "~" no record
        QTest::addColumn<bool>("afgelast");
        QTest::addColumn<std::optional<QString>>("tekst");
        const std::optional<QString> verlofdag = u"Verlofdag"_s;
        QTest::newRow("niemand") << QStringList{u"~"_s, u"-"_s, u"~"_s} << false << std::optional<QString>();
        QTest::newRow("één van drie") << QStringList{u"Verlofdag"_s, u"~"_s, u"-"_s} << false << verlofdag;
        QTest::newRow("twee dezelfde")
            << QStringList{u"Verlofdag"_s, u"-"_s, u"Verlofdag"_s} << false << verlofdag;
        // Two cancelled pupils with different words give no text, since neither speaks for the
        // hour.
        QTest::newRow("twee verschillende")
            << QStringList{u"Verlofdag"_s, u"~"_s, u"Leerling ziek"_s} << false << std::optional<QString>();
        QTest::newRow("allemaal, één tekst")
            << QStringList{u"Verlofdag"_s, u"Verlofdag"_s, u"Verlofdag"_s} << true << verlofdag;
        // Both rules apart: the hour is cancelled because all three are, but Verlofdag and
        // Vakantie do not agree, so there is no text.
        QTest::newRow("allemaal, twee teksten")
            << QStringList{u"Verlofdag"_s, u"Vakantie"_s, u"Verlofdag"_s} << true << std::optional<QString>();
        // An empty reason is still a text. The answer is an optional holding an empty string, not
        // an empty optional, so callers can tell it from an hour without a cancellation.
        QTest::newRow("een lege eigen reden")
            << QStringList{u""_s, u"~"_s, u"~"_s} << false << std::optional<QString>(u""_s);
    }
    void individueelUur() {
        QFETCH(QStringList, teksten);
        QFETCH(bool, afgelast);
        QFETCH(std::optional<QString>, tekst);
        Opstelling o;
        Administratie& a = o.maak();
        vulUur(a, lesuur(u"U"_s, u"A"_s));
        QList<Les> lessen;
        for (int k = 0; k < 3; ++k) {
            const QString id = u"I"_s + QString::number(k + 1);
            if (teksten[k] == u"~")
                continue;
            // Starts with a cancellation in own words, so that the last branch below has an object
            // to write into; the other branches drop or replace it.
            Les l = afgelasteLes(id, Les::Afgelasting::metEigenWoorden(u"x"_s));
            // Gives each record content, so one marked "-" is an ordinary lesson that exists
            // without being cancelled, unlike "~" where nothing is stored.
            l.lesinhoud = u"Etude"_s;
            if (teksten[k] == u"-")
                l.afgelast.reset();
            else if (teksten[k] == u"Verlofdag")
                l.afgelast = Les::Afgelasting::maak(Reden::verlofdag);
            else
                l.afgelast->eigenReden = teksten[k]; // as stored, also when empty
            lessen.append(l);
        }
        a.zetLessen(lessen);
        QCOMPARE(Afgelastingen::isLesuurAfgelastOpDatum(a, u"U"_s, dag), afgelast);
        QCOMPARE(Afgelastingen::afgelastingstekstVanLesuur(a, u"U"_s, dag), tekst);
    }
};

QTEST_GUILESS_MAIN(AdministratieAfgelastingTest)
#include "AdministratieAfgelastingTest.moc"

// What the day view asks of the store: the lesson a sheet starts from, the row chosen for a
// moment, and the daily mail's rows.
#include "Opstelling.h"

#include "Kern/Lessen/Lesdagen.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Les lesOp(const QString& inschrijvingId, const QDateTime& datum, const QString& inhoud,
          const QString& opvolging, bool afgelast = false) {
    Les l = les(Les::lesIdVoorDatum(inschrijvingId, datum, belgischeKalender()), inschrijvingId);
    l.datum = datum;
    l.lesinhoud = inhoud;
    l.opTeVolgen = opvolging;
    if (afgelast)
        l.afgelast = Les::Afgelasting{};
    return l;
}

Inschrijving lid(const QString& id, const QString& leerlingId, const QString& uur) {
    Inschrijving i = inschrijving(id, leerlingId);
    i.lesuurIds = {uur};
    return i;
}

} // namespace

class LesdagenTest : public QObject {
    Q_OBJECT

private slots:
    void lesVoorBladNeemtPerVeldDeLaatsteOver() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetInschrijvingen({inschrijving(u"I1"_s, u"L1"_s)});
        a.zetLessen({lesOp(u"I1"_s, dagInBrussel(2025, 9, 29), u"Oud"_s, u"Toonladder C"_s),
                     lesOp(u"I1"_s, dagInBrussel(2025, 10, 6), u"Nieuwer"_s, {}),
                     lesOp(u"I1"_s, dagInBrussel(2025, 10, 8), u"Afgelast"_s, u"Afgelast"_s, true),
                     lesOp(u"I2"_s, dagInBrussel(2025, 10, 9), u"Andere leerling"_s, u"Andere"_s),
                     lesOp(u"I1"_s, dagInBrussel(2025, 10, 20), u"Later"_s, u"Later"_s)});

        const Les nieuw = Lesdagen::lesVoorBlad(a, u"I1"_s, dagInBrussel(2025, 10, 13, 0));
        QCOMPARE(nieuw.id, u"I1_20251013"_s);
        QCOMPARE(nieuw.inschrijvingId, u"I1"_s);
        QCOMPARE(nieuw.schooljaar, Schooljaar{2025});
        QCOMPARE(nieuw.lesinhoud, u"Nieuwer"_s);
        QCOMPARE(nieuw.opTeVolgen, u"Toonladder C"_s); // the newest one that had it
        QVERIFY(!nieuw.isAfgelast());
        QCOMPARE(a.lessen().size(), 5); // nothing stored

        // A lesson stored that day is the one the sheet starts from.
        const Les bewaard = Lesdagen::lesVoorBlad(a, u"I1"_s, dagInBrussel(2025, 10, 20, 18));
        QCOMPARE(bewaard.lesinhoud, u"Later"_s);
    }

    void selectieSlaatEenAfgelasteLesOver() {
        Opstelling o;
        o.klok.zet(dagInBrussel(2025, 10, 13, 14)); // a Monday, during the 14:00 hour
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A1"_s)});
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s, u"Ann"_s, u"Aerts"_s),
                         leerling(u"L2"_s, u"A1"_s, u"Bert"_s, u"Boon"_s)});
        a.zetLesuren({lesuur(u"U1"_s, u"A1"_s)});
        a.zetInschrijvingen({lid(u"I1"_s, u"L1"_s, u"U1"_s), lid(u"I2"_s, u"L2"_s, u"U1"_s)});
        const Kalender kalender = belgischeKalender();
        QCOMPARE(Lesdagen::selectieOpMoment(a, o.klok.nu(), kalender), std::optional<QString>(u"I1"_s));
        a.zetLessen({lesOp(u"I1"_s, dagInBrussel(2025, 10, 13, 0), {}, {}, true)});
        QCOMPARE(Lesdagen::selectieOpMoment(a, o.klok.nu(), kalender), std::optional<QString>(u"I2"_s));
        a.zetLessen({lesOp(u"I1"_s, dagInBrussel(2025, 10, 13, 0), {}, {}, true),
                     lesOp(u"I2"_s, dagInBrussel(2025, 10, 13, 0), {}, {}, true)});
        QCOMPARE(Lesdagen::selectieOpMoment(a, o.klok.nu(), kalender), std::optional<QString>(u"I1"_s));

        // A group hour is chosen by its group key; a day without hours chooses nothing.
        Lesuur groep = lesuur(u"U1"_s, u"A1"_s);
        groep.vak = u"Koor"_s;
        a.zetLesuren({groep});
        QCOMPARE(Lesdagen::selectieOpMoment(a, o.klok.nu(), kalender), std::optional<QString>(u"groep-U1"_s));
        QCOMPARE(Lesdagen::selectieOpMoment(a, dagInBrussel(2025, 10, 14, 14), kalender), std::nullopt);
    }

    void dagmailregels() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetInschrijvingen({inschrijving(u"I1"_s, u"L1"_s)});
        a.zetLesuren({lesuur(u"U1"_s, u"A1"_s)});
        const QDateTime dag = dagInBrussel(2025, 10, 13, 0);
        Les metTekst = lesOp(u"I1"_s, dag, {}, {});
        metTekst.mailbericht = u"Goed geoefend"_s;
        Les verstuurd = metTekst;
        verstuurd.id = u"ander"_s;
        verstuurd.mails = {Les::Verstuurd{}};
        Les leeg = lesOp(u"I1"_s, dag, {}, {});
        leeg.id = u"leeg"_s;
        leeg.mailbericht = u"  \n"_s;
        Les groep = lesOp(u"groep-U1"_s, dag, {}, {});
        groep.notities = {{u"L1"_s, u"Mooi"_s}};
        Les zonderUur = lesOp(u"groep-U9"_s, dag, {}, {});
        zonderUur.mailbericht = u"Tekst"_s;
        a.zetLessen({metTekst, verstuurd, leeg, groep, zonderUur});
        QStringList ids;
        for (const Les& l : Lesdagen::dagmailregels(a, dagInBrussel(2025, 10, 13, 18), belgischeKalender()))
            ids.append(l.id);
        QCOMPARE(ids, (QStringList{metTekst.id, groep.id}));
    }
};

QTEST_GUILESS_MAIN(LesdagenTest)
#include "LesdagenTest.moc"

// The piano rehearsal sheet's rules: where a new rehearsal starts, where an added hour starts, who can
// still be placed, what the questions say, what is stored for a new and a changed rehearsal, and that
// a rehearsal or recital deleted meanwhile is not brought back.
#include "Repetitieopstelling.h"

#include "Tarsendo/Toonmomenten/RepetitiebladModel.h"
#include "Tarsendo/Toonmomenten/Repetitiekeuze.h"

#include "Metatypen.h"
#include <QSignalSpy>
#include <QTest>

namespace {

using M = RepetitiebladModel;

// Shared by the model and by tijden, so that hours are made and printed in the same time zone.
const Kalender brussel = belgischeKalender();

// Without bestaande the sheet is for a new rehearsal. For toonmomentId, nullopt and an empty
// string differ once a rehearsal is passed, see toonmomentVanDeRepetitie. inplannen is a
// participant who gets a place in a first hour straight away.
std::unique_ptr<M> blad(Administratie& a, std::optional<Activiteit> bestaande,
                        std::optional<QString> toonmomentId,
                        std::optional<QString> inplannen = std::nullopt) {
    return std::make_unique<M>(a, std::move(bestaande), std::move(toonmomentId), std::move(inplannen),
                               brussel);
}

// Writes each hour as day/month, start and end in Brussels time, such as 9/5 14:00:00-15:00:00.
// The seconds are printed so that any left over in a stored hour show up; the end carries no date.
QStringList tijden(const QList<Repetitieuur>& uren) {
    QStringList uit;
    for (const Repetitieuur& uur : uren)
        uit.append(uur.begin.toTimeZone(brussel.tijdzone()).toString(u"d/M HH:mm:ss"_s) + u'-' +
                   uur.einde.toTimeZone(brussel.tijdzone()).toString(u"HH:mm:ss"_s));
    return uit;
}

// Gives equal values on every call, so a test can compare the store with a fresh one. It also
// fills fields the sheet does not show, such as inspeellokaal and herinnerOp, to prove that saving
// keeps them.
Activiteit repetitie() {
    Activiteit r;
    r.id = u"R"_s;
    r.soort = Activiteit::Soort::pianorepetitie;
    r.titel = u"Pianorepetitie Lenteconcert"_s;
    r.toonmomentId = u"T"_s;
    r.datum = brusselOm(5, 2, 14);
    r.einde = brusselOm(5, 2, 15);
    r.schooljaar = Schooljaar{2025};
    r.plaats = u"Zaal 1"_s;
    r.academieId = u"A2"_s;
    r.inspeellokaal = u"Lokaal 3"_s;
    r.eigenTitel = u"Generale"_s;
    r.herinnerOp = brusselOm(4, 25, 0);
    r.notitieThuis = true;
    r.uren = {Repetitieuur{u"U1"_s, brusselOm(5, 2, 14), brusselOm(5, 2, 15), {u"E1"_s}}};
    return r;
}

} // namespace

class RepetitiebladModelTest : public QObject {
    Q_OBJECT

private slots:
    // An existing rehearsal lends its own id. Otherwise the id is made of "nieuw", the recital or
    // "los", and the participant: T with E1 gives nieuw-T-E1, and nothing at all gives nieuw-los-
    // with its dash at the end.
    void keuzeId() {
        QCOMPARE((Repetitiekeuze{u"T"_s, std::nullopt, u"E1"_s}.id()), u"nieuw-T-E1"_s);
        QCOMPARE((Repetitiekeuze{std::nullopt, std::nullopt, std::nullopt}.id()), u"nieuw-los-"_s);
        QCOMPARE((Repetitiekeuze{u"T"_s, repetitie(), std::nullopt}.id()), u"R"_s);
    }

    // Passing a participant makes the first hour at once, with that participant in it. It falls on
    // the recital's day but starts at 14:00, not at the recital's own 19:00.
    void nieuwVanuitHetBlok() {
        Repetitieopstelling s;
        auto m = blad(*s.a, std::nullopt, u"T"_s, u"E2"_s);
        QCOMPARE(m->titel(), u"Pianorepetitie toevoegen"_s);
        QCOMPARE(m->ondertitel(), u"Voor Lenteconcert"_s);
        QCOMPARE(m->bewaarknop(), u"Voeg toe"_s);
        QCOMPARE(tijden(m->uren()), QStringList{u"9/5 14:00:00-15:00:00"_s});
        QCOMPARE(m->uren().first().inschrijvingIds, QStringList{u"E2"_s});
        QVERIFY(!m->toontAcademie());
    }

    void beginwaarden_data() {
        QTest::addColumn<int>("academies");
        QTest::addColumn<std::optional<QString>>("gekozen");
        QTest::addColumn<bool>("datumVolgt");
        QTest::addColumn<std::optional<QString>>("toonmomentId");
        QTest::addColumn<QDateTime>("dag");
        QTest::addColumn<std::optional<QString>>("academieId");
        QTest::addColumn<bool>("academierij");
        // Expected wherever no recital date can be used: the date is still to follow, the recital
        // is unknown, or there is none.
        const QDateTime nu = dagInBrussel(2025, 10, 15);
        const std::optional<QString> geen;
        QTest::newRow("toonmoment") << 2 << geen << false << std::optional(u"T"_s) << brusselOm(5, 9, 19)
                                    << geen << false;
        // A recital without a fixed date still decides the academy, so the academy row stays
        // hidden. The sheet's own academieId is empty then; bewaarNieuw shows the recital's
        // academy being filled in on saving.
        QTest::newRow("datum volgt: nu") << 2 << geen << true << std::optional(u"T"_s) << nu << geen << false;
        QTest::newRow("onbekend toonmoment: geen")
            << 2 << geen << false << std::optional(u"X"_s) << nu << geen << true;
        // A single academy leaves nothing to choose: it is filled in and the row is hidden.
        QTest::newRow("één academie") << 1 << geen << false << geen << nu << std::optional(u"A1"_s) << false;
        QTest::newRow("twee, die in beeld")
            << 2 << std::optional(u"A2"_s) << false << geen << nu << std::optional(u"A2"_s) << true;
        QTest::newRow("twee, geen in beeld: Algemeen") << 2 << geen << false << geen << nu << geen << true;
    }

    void beginwaarden() {
        QFETCH(int, academies);
        QFETCH(std::optional<QString>, gekozen);
        QFETCH(bool, datumVolgt);
        QFETCH(std::optional<QString>, toonmomentId);
        Repetitieopstelling s(academies);
        s.a->zetGekozenAcademie(gekozen);
        s.concert.datumVolgt = datumVolgt;
        s.a->zetActiviteiten({s.concert});
        auto m = blad(*s.a, std::nullopt, toonmomentId);
        QTEST(m->dag(), "dag");
        QTEST(m->academieId(), "academieId");
        QTEST(m->toontAcademie(), "academierij");
        // Without a participant to place, the sheet opens with no hours, and without hours it
        // cannot be saved.
        QVERIFY(m->uren().isEmpty());
        QVERIFY(!m->kanBewaren());
    }

    // With nullopt the sheet takes the recital stored in the rehearsal, here T; an empty string
    // overrides that and means no recital.
    void toonmomentVanDeRepetitie() {
        Repetitieopstelling s;
        QCOMPARE(blad(*s.a, repetitie(), std::nullopt)->toonmomentId(), u"T"_s);
        QCOMPARE(blad(*s.a, repetitie(), u""_s)->toonmomentId(), QString());
        auto m = blad(*s.a, repetitie(), std::nullopt);
        QCOMPARE(m->titel(), u"Pianorepetitie wijzigen"_s);
        QCOMPARE(m->dag(), brusselOm(5, 2, 14));
        QCOMPARE(m->plaats(), u"Zaal 1"_s);
        QCOMPARE(m->uren(), repetitie().uren);
    }

    // The first hour starts at 14:00 and each later one where the last in the list ends. After the
    // first is moved to 16:00-17:00, the second still ends at 16:00, so the third coincides with
    // the first: overlapping hours are accepted.
    void uurToevoegen() {
        Repetitieopstelling s;
        auto m = blad(*s.a, std::nullopt, u"T"_s);
        m->voegUurToe();
        m->voegUurToe();
        QCOMPARE(tijden(m->uren()), (QStringList{u"9/5 14:00:00-15:00:00"_s, u"9/5 15:00:00-16:00:00"_s}));
        const QString eerste = m->uren()[0].id;
        m->zetBegin(eerste, brusselOm(5, 9, 16));
        m->zetEinde(eerste, brusselOm(5, 9, 17));
        m->voegUurToe();
        // From the end of the last in the list, not the latest; nothing is reordered.
        QCOMPARE(tijden(m->uren()), (QStringList{u"9/5 16:00:00-17:00:00"_s, u"9/5 15:00:00-16:00:00"_s,
                                                 u"9/5 16:00:00-17:00:00"_s}));
        QCOMPARE(m->uren()[0].id, eerste);
    }

    // Being in one hour is enough to leave the list, whichever hour it is, and the others keep
    // their order. A group counts as one participant, under its id with "groep-" in front.
    void ongeplaatstMetToonmoment() {
        Repetitieopstelling s;
        auto m = blad(*s.a, std::nullopt, u"T"_s);
        QCOMPARE(m->ongeplaatst(), (QStringList{u"E1"_s, u"groep-H1"_s, u"E2"_s}));
        QCOMPARE(m->nietIngeplandTekst(), std::nullopt); // no hours yet
        m->voegUurToe();
        m->voegUurToe();
        m->plaatsIn(m->uren()[0].id, u"groep-H1"_s);
        QCOMPARE(m->ongeplaatst(), (QStringList{u"E1"_s, u"E2"_s}));
        QCOMPARE(m->nietIngeplandTekst(), u"Nog niet ingepland: Ann Peeters, Zoë Claes"_s);
        m->plaatsIn(m->uren()[1].id, u"E1"_s);
        m->plaatsIn(m->uren()[1].id, u"E2"_s);
        QVERIFY(m->ongeplaatst().isEmpty());
        // No text here because nobody is left over, whereas above it was missing because there
        // were no hours.
        QCOMPARE(m->nietIngeplandTekst(), std::nullopt);
        QCOMPARE(m->menuleegtekst(), u"Iedereen van het toonmoment staat al ingepland"_s);
    }

    void ongeplaatstZonderToonmoment() {
        Repetitieopstelling s;
        auto m = blad(*s.a, std::nullopt, std::nullopt);
        QCOMPARE(m->ondertitel(), u"Zonder toonmoment"_s);
        // The year in view, active pupils only, by name; no group hours.
        QCOMPARE(m->ongeplaatst(), (QStringList{u"E1"_s, u"E5"_s, u"E3"_s, u"E2"_s}));
        QCOMPARE(m->menuleegtekst(), u"Iedereen staat al ingepland"_s);
        // Two enrolments of one pupil are told apart.
        QCOMPARE(m->naam(u"E1"_s), u"Ann Peeters \u2014 Piano"_s);
        // The instrument is added only where the name alone would be ambiguous: Bram Maes below
        // goes without, and in ongeplaatstMetToonmoment, where the recital brings only E1, she is
        // plain Ann Peeters.
        QCOMPARE(m->naam(u"E5"_s), u"Ann Peeters \u2014 Gitaar"_s);
        QCOMPARE(m->naam(u"E3"_s), u"Bram Maes"_s);
        // Choosing a recital on an open sheet replaces the whole offer: E3 and E5 drop out and the
        // group comes in.
        m->zetToonmomentId(u"T"_s);
        QCOMPARE(m->ongeplaatst(), (QStringList{u"E1"_s, u"groep-H1"_s, u"E2"_s}));
    }

    void bewaarNieuw() {
        Repetitieopstelling s;
        auto m = blad(*s.a, std::nullopt, u"T"_s);
        m->zetAcademieId(u"A1"_s); // the recital's academy wins
        m->voegUurToe();
        m->voegUurToe();
        m->voegUurToe();
        // This copy keeps the ids at hand while the hours in the model change.
        const QList<Repetitieuur> uren = m->uren();
        // Out of order, with seconds, one ending before it starts, the latest end on an earlier hour.
        m->zetBegin(uren[0].id, brusselOm(5, 1, 16).addSecs(25));
        m->zetEinde(uren[0].id, brusselOm(5, 1, 18));
        m->zetBegin(uren[1].id, brusselOm(5, 1, 14));
        m->zetEinde(uren[1].id, brusselOm(5, 1, 15));
        m->zetBegin(uren[2].id, brusselOm(5, 1, 15));
        m->zetEinde(uren[2].id, brusselOm(5, 1, 14, 30));
        // Moves the hours to 6 May with their own clock times; the 12:00 passed here ends up in
        // none of them.
        m->zetDag(brusselOm(5, 6, 12));
        m->zetPlaats(u"  zaal 2 \t"_s);
        m->zetNotitie(u"\n  Pianist: Els \n\n"_s);
        QVERIFY(m->bewaar());

        // The recital of the fixture and the new rehearsal, which is added at the end.
        QCOMPARE(s.a->activiteiten().size(), 2);
        const Activiteit r = s.a->activiteiten().last();
        QCOMPARE(r.soort, Activiteit::Soort::pianorepetitie);
        QCOMPARE(r.titel, u"Pianorepetitie Lenteconcert"_s);
        QCOMPARE(r.toonmomentId, u"T"_s);
        QCOMPARE(r.academieId, u"A2"_s);
        QCOMPARE(r.schooljaar, Schooljaar{2025});
        // Stored by starting time, with seconds dropped, so 16:00:25 becomes 16:00:00. The hour
        // from 15:00 to 14:30 gets its start as its end, so no stored hour ends before it begins.
        QCOMPARE(tijden(r.uren), (QStringList{u"6/5 14:00:00-15:00:00"_s, u"6/5 15:00:00-15:00:00"_s,
                                              u"6/5 16:00:00-18:00:00"_s}));
        // The rehearsal's span follows from its hours: the earliest start and the latest end, not
        // the time of day given to zetDag.
        QCOMPARE(r.datum, brusselOm(5, 6, 14));
        QCOMPARE(r.einde, brusselOm(5, 6, 18));
        QVERIFY(!r.heleDag);
        QCOMPARE(r.plaats, u"zaal 2"_s);
        QCOMPARE(r.notitie, u"Pianist: Els"_s);
        QVERIFY(!r.id.isEmpty());
        // A new rehearsal leaves unset what the sheet does not ask for.
        QVERIFY(!r.herinnerOp && !r.eigenTitel && !r.bron && !r.notitieThuis);
    }

    void bewaarBestaandZonderToonmoment() {
        Repetitieopstelling s;
        // The rehearsal has to be in the store first, since saving a changed one that is no longer
        // there is refused, see verwijderdTerwijlOpen.
        s.a->bewaarActiviteit(repetitie());
        auto m = blad(*s.a, repetitie(), std::nullopt);
        // A null string detaches the rehearsal: it is stored as nullopt, the title loses the
        // recital's name, and the academy becomes the user's choice again.
        m->zetToonmomentId(QString());
        QVERIFY(m->toontAcademie());
        m->zetAcademieId(u"A1"_s);
        m->zetDag(brusselOm(9, 5, 12)); // after the summer: the next school year
        QCOMPARE(m->bewaarknop(), u"Bewaar"_s);
        QVERIFY(m->bewaar());

        // Saving replaces the rehearsal with the same id, so the number of activities stays two.
        QCOMPARE(s.a->activiteiten().size(), 2);
        const Activiteit r = s.a->activiteiten().last();
        QCOMPARE(r.id, u"R"_s);
        QCOMPARE(r.titel, u"Pianorepetitie"_s);
        QCOMPARE(r.toonmomentId, std::nullopt);
        QCOMPARE(r.academieId, u"A1"_s);
        QCOMPARE(r.schooljaar, Schooljaar{2026});
        // Only the day moved; the start stays 14:00 although zetDag was given 12:00.
        QCOMPARE(r.datum, brusselOm(9, 5, 14));
        // What the sheet does not show stays.
        QCOMPARE(r.eigenTitel, u"Generale"_s);
        QCOMPARE(r.inspeellokaal, u"Lokaal 3"_s);
        QCOMPARE(r.herinnerOp, brusselOm(4, 25, 0));
        QVERIFY(r.notitieThuis);
        QCOMPARE(r.uren.first().inschrijvingIds, QStringList{u"E1"_s});
    }

    void vragen() {
        Repetitieopstelling s;
        s.a->bewaarActiviteit(repetitie());
        // Taken after the rehearsal was stored, so that any later difference comes from the sheet.
        const QStringList voor = s.o.schrijfacties();
        auto m = blad(*s.a, repetitie(), std::nullopt);
        m->voegUurToe();
        const QString leeg = m->uren()[1].id;
        QCOMPARE(m->haalWeg(leeg), std::nullopt); // empty: gone without a question
        QCOMPARE(m->uren().size(), 1);

        // An hour with someone in it is not removed yet: the caller gets a question whose
        // uitvoeren does it. This one is kept and confirmed further down, after the hour has
        // changed.
        std::optional<Verwijdering> v = m->haalWeg(u"U1"_s);
        QVERIFY(v);
        QCOMPARE(v->titel(), u"Dit uur weghalen?"_s);
        QCOMPARE(v->knop, u"Haal weg"_s);
        QCOMPARE(v->uitleg, u"Er staan 1 leerling in. Pas na Bewaar is het voorgoed."_s);
        m->plaatsIn(u"U1"_s, u"E2"_s);
        // The count is made when the question is asked, so a new question says 2 while v still
        // says 1.
        QCOMPARE(m->haalWeg(u"U1"_s)->uitleg, u"Er staan 2 leerlingen in. Pas na Bewaar is het voorgoed."_s);

        const Verwijdering uit = m->haalUitUur(u"U1"_s, u"E2"_s);
        QCOMPARE(uit.titel(), u"Zoë Claes uit dit uur halen?"_s);
        QCOMPARE(uit.uitleg, u"Pas na Bewaar is het voorgoed."_s);
        QCOMPARE(m->uren()[0].inschrijvingIds.size(), 2); // only on confirmation
        uit.uitvoeren();
        QCOMPARE(m->uren()[0].inschrijvingIds, QStringList{u"E1"_s});
        // A question asked earlier still removes its hour, even though E2 came and went in
        // between.
        v->uitvoeren();
        QVERIFY(m->uren().isEmpty());
        QVERIFY(!m->kanBewaren());
        // With the last hour gone, saving is refused and writes nothing.
        QVERIFY(!m->bewaar());
        // Nothing reached the store: closing the sheet now leaves the rehearsal as it was.
        QCOMPARE(s.o.schrijfacties(), voor);
        QCOMPARE(s.a->activiteiten().last(), repetitie());
    }

    void verwijderen() {
        Repetitieopstelling s;
        s.a->bewaarActiviteit(repetitie());
        // A new rehearsal is not in the store yet, so there is no question to ask.
        QCOMPARE(blad(*s.a, std::nullopt, u"T"_s)->verwijder(), std::nullopt);
        auto m = blad(*s.a, repetitie(), std::nullopt);
        QSignalSpy klaar(m.get(), &M::klaar);
        const std::optional<Verwijdering> v = m->verwijder();
        QCOMPARE(v->titel(), u"Deze pianorepetitie verwijderen?"_s);
        QCOMPARE(v->knop, u"Verwijder"_s);
        QCOMPARE(v->uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        // Asking alone deletes nothing; both activities are still there until uitvoeren, which
        // also emits klaar once so that the sheet can close.
        QCOMPARE(s.a->activiteiten().size(), 2);
        v->uitvoeren();
        QCOMPARE(ids(s.a->activiteiten()), QStringList{u"T"_s});
        QCOMPARE(klaar.size(), 1);
    }

    void verwijderdTerwijlOpen_data() {
        QTest::addColumn<bool>("bestaand");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("melding");
        QTest::newRow("de repetitie") << true << u"R"_s << u"Deze pianorepetitie bestaat niet meer."_s;
        // Deleting the recital takes its rehearsal along, so the message is about the rehearsal
        // and not the recital.
        QTest::newRow("het toonmoment, met zijn repetitie")
            << true << u"T"_s << u"Deze pianorepetitie bestaat niet meer."_s;
        QTest::newRow("het toonmoment van een nieuwe")
            << false << u"T"_s << u"Dit toonmoment bestaat niet meer."_s;
    }

    void verwijderdTerwijlOpen() {
        QFETCH(bool, bestaand);
        QFETCH(QString, weg);
        Repetitieopstelling s;
        s.a->bewaarActiviteit(repetitie());
        // The new sheet gets E1 placed, and so an hour: the refusal then comes from the missing
        // recital and not from an empty list.
        auto m = bestaand ? blad(*s.a, repetitie(), std::nullopt) : blad(*s.a, std::nullopt, u"T"_s, u"E1"_s);
        s.a->verwijderToonmoment(weg);
        // Taken after the deletion, so the last comparison shows that the refused save brought
        // nothing back.
        const QStringList voor = ids(s.a->activiteiten());
        QVERIFY(!m->bewaar());
        QTEST(m->melding().value_or(QString()), "melding");
        QCOMPARE(ids(s.a->activiteiten()), voor);
    }
};

// The model is tested without any window, so a guiless application is enough.
QTEST_GUILESS_MAIN(RepetitiebladModelTest)
#include "RepetitiebladModelTest.moc"

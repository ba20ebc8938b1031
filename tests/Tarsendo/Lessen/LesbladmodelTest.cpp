// What a pupil's lesson sheet shows and does, on a store with hand-made records, a fixed clock
// (Wednesday 15 October 2025) and the Brussels calendar in Dutch.
#include "../../Kern/Opstelling.h"

#include "Geluid/Opnemer.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Ouderportaal/Ouderkeuze.h"
#include "Tarsendo/Lessen/Lesbladmodel.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using Reden = Les::Afgelasting::Reden;

namespace {

using Vulling = std::function<void(Les&)>;

// A lesson of I1 on that day of the 2025 school year, 15:00, with nothing in it but what `vul` puts.
Les lesOp(int maand, int dag, const Vulling& vul = {}, int jaar = 2025, int uur = 15) {
    // The id is made from the day without the hour, so two lessons of I1 on one day would get the
    // same id; `vul` has to set its own id when a second one is wanted.
    Les l = les(Les::lesIdVoorDatum(u"I1"_s, dagInBrussel(jaar, maand, dag), belgischeKalender()), u"I1"_s);
    // `les()` returns a lesson that already has content. Left in, that content would make each
    // earlier lesson count, and the rows about empty lessons would prove nothing.
    l.lesinhoud.clear();
    l.datum = dagInBrussel(jaar, maand, dag, uur);
    // A default `Vulling` is empty, and calling an empty std::function throws. It runs last, so it
    // can override the id and date set above.
    if (vul)
        vul(l);
    return l;
}

// A free period for academy A, the one Lotte's hours belong to. Without `tot` it covers just the
// day of `van`: given 28 October alone, the next Tuesday lesson becomes 4 November.
Activiteit lesvrij(const QDateTime& van, std::optional<QDateTime> tot = {}) {
    Activiteit a;
    // Only month and day go into the id (27 October gives "vrij-1027"), so periods put in one
    // store must start on different days.
    a.id = u"vrij-"_s + van.toString(u"MMdd"_s);
    a.titel = u"Lesvrij"_s;
    a.datum = van;
    a.einde = std::move(tot);
    a.heleDag = true;
    a.lesvrij = true;
    a.lesvrijVoor = {u"A"_s};
    return a;
}

// The name doubles as the id, so the names given to one pupil must differ. Without `tot` the trait
// has no end.
Kenmerk kenmerk(const QString& naam, const QDateTime& vanaf, std::optional<QDateTime> tot = {}) {
    Kenmerk k;
    k.id = naam;
    k.type = u"eigen"_s;
    k.naam = naam;
    k.vanaf = vanaf;
    k.tot = std::move(tot);
    return k;
}

// Lotte Janssens (P1, academy A) plays piano in I1 on Tuesdays at 14:00; a Thursday hour exists too.
struct Blad {
    // The order of these members matters. `a` is a reference into `o`, and the state works on `a`
    // and `wekker`. Members are destroyed from the bottom up: first the model, then the state,
    // which may still write a waiting edit to the store, and only then the things it needs for
    // that.
    Opstelling o;
    Administratie& a = o.maak();
    NepWekker wekker;
    // The `::` is needed because inside the struct the bare name means this member, not the
    // function that makes an enrolment.
    Inschrijving inschrijving = ::inschrijving(u"I1"_s, u"P1"_s);
    std::unique_ptr<Lesbladstaat> staat;
    std::unique_ptr<Lesbladmodel> model;

    Blad() {
        a.zetAcademies({academie(u"A"_s)});
        a.zetLeerlingen({leerling(u"P1"_s, u"A"_s, u"Lotte"_s, u"Janssens"_s)});
        // Hours start at a number of minutes after midnight: 840 is 14 × 60, so 14:00. Only "di"
        // is linked to the enrolment below; `navigatie` swaps in its own list of ids.
        a.zetLesuren({lesuur(u"di"_s, u"A"_s, 2025, Weekdag::dinsdag, 840),
                      lesuur(u"do"_s, u"A"_s, 2025, Weekdag::donderdag, 840)});
        inschrijving.lesuurIds = {u"di"_s};
        a.zetInschrijvingen({inschrijving});
    }

    // The sheet of that day: the lesson given, else a new one at 14:00.
    Lesbladmodel& open(const QDateTime& datum, std::optional<Les> les = std::nullopt) {
        // The parameter `les` hides the function of the same name, hence `::les`. The id follows
        // from the date, so reopening a day gives the id under which an earlier edit of that day
        // was stored.
        if (!les) {
            les = ::les(Les::lesIdVoorDatum(u"I1"_s, datum, belgischeKalender()), u"I1"_s);
            les->lesinhoud.clear();
            les->datum = datum;
        }
        // The model refers to the state, so it goes before the state is replaced. Any reference
        // from an earlier `open` dangles from here on; tests that open a second sheet must use the
        // new result.
        model.reset();
        // No recording desk and no recorder: these tests record nothing. `begin()` is not called
        // either, so lessons stored later are not merged into the copy on the sheet; the model
        // still sees them as earlier lessons. The previous state, if any, is destroyed once the
        // new one is built, and writes what it still had waiting.
        staat = std::make_unique<Lesbladstaat>(a, u"I1"_s, datum, *les, nullptr, nullptr, wekker);
        // Time zone and language are given explicitly, so the expected Dutch texts and times do
        // not depend on the settings of the machine.
        model = std::make_unique<Lesbladmodel>(*staat, inschrijving, o.klok,
                                               Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s)));
        return *model;
    }
    Lesbladmodel& open(int maand, int dag, int jaar = 2025) {
        return open(dagInBrussel(jaar, maand, dag, 14));
    }

    // Gives a copy of the stored lesson, or nullopt when the store has none with that id. Tests
    // use it to tell what was really written from what is only on the sheet.
    std::optional<Les> bewaard(const QString& id) const {
        for (const Les& l : a.lessen())
            if (l.id == id)
                return l;
        return std::nullopt;
    }
};

// One text field edits its own member of the copy, and the same text again is no edit.
void veldWerktOp(Lesbladmodel::Veld veld, QString Les::*lid) {
    // Whole lessons are compared, not just the one field, so an edit that also touched another
    // member would fail here. Leading and trailing white space must survive, unlike in a reason
    // for cancelling, which is trimmed.
    Blad b;
    Lesbladmodel& m = b.open(10, 21);
    QSignalSpy gewijzigd(&m, &Lesbladmodel::gewijzigd);
    Les verwacht = m.les();
    m.zetTekst(veld, u" Tekst \n"_s);
    verwacht.*lid = u" Tekst \n"_s;
    QCOMPARE(m.les(), verwacht);
    QCOMPARE(m.tekst(veld), u" Tekst \n"_s);
    QCOMPARE(gewijzigd.size(), 1);
    // The same text again is no edit.
    b.wekker.verzet(std::chrono::seconds(2));
    // The two seconds above let the first edit be written, since the state saves after one second
    // of rest. Only then does `wachtend()` being false show that this second call started no new
    // save.
    m.zetTekst(veld, u" Tekst \n"_s);
    QVERIFY(!b.staat->wachtend());
    QCOMPARE(b.bewaard(verwacht.id), std::optional(verwacht));
}

} // namespace

// Each test builds its own `Blad`, so no store, clock or sheet is shared between tests or between
// data rows. Slots ending in `_data` fill the table for the slot of the same name, which runs once
// per row.
class LesbladmodelTest : public QObject {
    Q_OBJECT

private slots:
    void naastElkaar_data() {
        QTest::addColumn<double>("breedte");
        QTest::addColumn<bool>("naast");
        QTest::newRow("659 onder elkaar") << 659.0 << false;
        // Guards the edge against rounding: 659.5 rounded to a whole number would be 660 and
        // wrongly give two columns.
        QTest::newRow("659.5 onder elkaar") << 659.5 << false;
        QTest::newRow("660 naast elkaar") << 660.0 << true;
        QTest::newRow("breed") << 1200.0 << true;
    }
    void naastElkaar() {
        QFETCH(double, breedte);
        QFETCH(bool, naast);
        QCOMPARE(Lesbladmodel::naastElkaar(breedte), naast);
    }

    // The reminder comes from the newest earlier lesson that counts; the assignments from the newest
    // earlier one that has them, shown once: in the banner while it shows, else by the field.
    void vorigeLessen_data() {
        // An empty `herinnering` means no banner, and an empty `opdrachtenVan` means no
        // assignments button at all; `vorigeLessen` derives its yes/no checks from that.
        QTest::addColumn<QList<Les>>("lessen");
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<QString>("herinnering");
        QTest::addColumn<QString>("kop");
        QTest::addColumn<QString>("opdrachtenVan");
        // The inner lambda captures the text by value, because it is called after the outer one
        // has returned.
        const auto herinnering = [](const QString& t) { return [t](Les& l) { l.herinnering = t; }; };
        const auto opdracht = [](const QString& t) { return [t](Les& l) { l.opdrachten = t; }; };
        // A cancelled lesson that does have lesson content. Content alone does not make it count
        // for the reminder; a reminder of its own does. `ook` adds such extras.
        const auto afgelast = [](const Vulling& ook = {}) {
            return [ook](Les& l) {
                l.afgelast = Les::Afgelasting::maak(Reden::leerlingZiek);
                l.lesinhoud = u"Toonladders"_s;
                if (ook)
                    ook(l);
            };
        };
        const QDateTime dinsdag = dagInBrussel(2025, 10, 21, 14);

        QTest::newRow("eerste les") << QList<Les>() << dinsdag << u""_s << u""_s << u""_s;
        // 14 October is cancelled and has only content, so the search goes on to 7 October and
        // finds "Boek mee".
        QTest::newRow("afgelast zonder meer overgeslagen")
            << QList{lesOp(10, 7, herinnering(u"Boek mee"_s)), lesOp(10, 14, afgelast())} << dinsdag
            << u"Boek mee"_s << u"Niet vergeten · uit de les van 7 oktober"_s << u""_s;
        QTest::newRow("afgelast met herinnering")
            << QList{lesOp(10, 7, herinnering(u"Boek mee"_s)),
                     lesOp(10, 14, afgelast(herinnering(u"Papier"_s)))}
            << dinsdag << u"Papier"_s << u"Niet vergeten · uit de les van 14 oktober"_s << u""_s;
        // 14 October does count, because it has assignments and was given. Its reminder is empty,
        // so nothing shows: the search stops at that lesson and does not fall back to the older
        // "Boek mee" of 7 October.
        QTest::newRow("lege herinnering in de vorige les")
            << QList{lesOp(10, 7, herinnering(u"Boek mee"_s)), lesOp(10, 14, opdracht(u"Etude"_s))} << dinsdag
            << u""_s << u""_s << u"Van 14 okt."_s;
        // Both searches run separately. The reminder comes from 14 October, while the assignments,
        // which that lesson lacks, are taken from 7 October.
        QTest::newRow("herinnering, opdrachten de les ervoor")
            << QList{lesOp(10, 7, opdracht(u"Etude 3"_s)), lesOp(10, 14, herinnering(u"Boek mee"_s))}
            << dinsdag << u"Boek mee"_s << u"Niet vergeten · uit de les van 14 oktober"_s << u"Van 7 okt."_s;
        QTest::newRow("afgelaste les met opdrachten telt mee")
            << QList{lesOp(10, 14, afgelast(opdracht(u"Etude"_s)))} << dinsdag << u""_s << u""_s
            << u"Van 14 okt."_s;
        // Earlier means an earlier day, not an earlier hour: the sheet of 14:00 does not see the
        // lesson of 9:00. That lesson gets its own id, as it would otherwise carry the id of the
        // sheet's own lesson.
        QTest::newRow("zelfde dag ziet elkaar niet") << QList{lesOp(
                                                            10, 21,
                                                            [](Les& l) {
                                                                l.id = u"I1_ochtend"_s;
                                                                l.herinnering = u"Boek mee"_s;
                                                                l.opdrachten = u"Etude"_s;
                                                            },
                                                            2025, 9)}
                                                     << dinsdag << u""_s << u""_s << u""_s;
        const QList<Les> twee{lesOp(10, 7,
                                    [](Les& l) {
                                        l.herinnering = u"Oud"_s;
                                        l.opdrachten = u"Oude etude"_s;
                                    }),
                              lesOp(10, 14, [](Les& l) {
                                  l.herinnering = u"Nieuw"_s;
                                  l.opdrachten = u"Nieuwe etude"_s;
                              })};
        // The lesson of 14 October is in the store but lies after this sheet of 9 October, so 7
        // October is the newest one before it.
        QTest::newRow("ouder blad kijkt voor zijn eigen datum")
            << twee << dagInBrussel(2025, 10, 9, 14) << u"Oud"_s
            << u"Niet vergeten · uit de les van 7 oktober"_s << u"Van 7 okt."_s;
        QTest::newRow("nieuwste vorige les")
            << twee << dinsdag << u"Nieuw"_s << u"Niet vergeten · uit de les van 14 oktober"_s
            << u"Van 14 okt."_s;
        // Built by hand because `lesOp` only makes lessons of I1. Date and texts would qualify;
        // only the enrolment differs.
        QTest::newRow("andere inschrijving telt niet") << QList{record<Les>([](Les& l) {
            l.id = u"I2_20251014"_s;
            l.inschrijvingId = u"I2"_s;
            l.schooljaar = Schooljaar{2025};
            l.datum = dagInBrussel(2025, 10, 14, 15);
            l.herinnering = u"Boek mee"_s;
            l.opdrachten = u"Etude"_s;
        })} << dinsdag << u""_s << u""_s << u""_s;
    }
    void vorigeLessen() {
        QFETCH(QList<Les>, lessen);
        QFETCH(QDateTime, datum);
        QFETCH(QString, herinnering);
        QFETCH(QString, kop);
        QFETCH(QString, opdrachtenVan);
        Blad b;
        b.a.zetLessen(lessen);
        const Lesbladmodel& m = b.open(datum);
        QCOMPARE(m.toontHerinnering(), !herinnering.isEmpty());
        if (m.toontHerinnering()) {
            QCOMPARE(m.herinnering(), herinnering);
            QCOMPARE(m.herinneringskop(), kop);
        }
        // Checked in both cases: without earlier assignments the short text has to be empty, not
        // merely hidden.
        QCOMPARE(m.opdrachtenknopKort(), opdrachtenVan);
        QCOMPARE(m.vorigeLesMetOpdrachten().has_value(), !opdrachtenVan.isEmpty());
        // The button has one place at a time. These two conditions exclude each other, and both
        // are false when there are no earlier assignments.
        QCOMPARE(m.opdrachtenknopInBanner(), m.toontHerinnering() && !opdrachtenVan.isEmpty());
        QCOMPARE(m.opdrachtenknopBijVeld(), !m.toontHerinnering() && !opdrachtenVan.isEmpty());
    }

    // Hiding the reminder sets the flag of this lesson only; the assignments button moves to the field.
    void verbergHerinnering() {
        Blad b;
        const Les a7 = lesOp(10, 7, [](Les& l) { l.opdrachten = u"Etude 3"_s; });
        const Les a14 = lesOp(10, 14, [](Les& l) { l.herinnering = u"Boek mee"_s; });
        b.a.zetLessen({a7, a14});
        Lesbladmodel& m = b.open(10, 21);
        // A copy, taken before the change. `m.les()` itself will show the flag afterwards, so it
        // could not serve as the starting point for the expected lesson.
        const Les voor = m.les();
        QVERIFY(m.opdrachtenknopInBanner());
        QSignalSpy gewijzigd(&m, &Lesbladmodel::gewijzigd);

        m.verbergHerinnering();
        QVERIFY(!gewijzigd.isEmpty());
        QVERIFY(!m.toontHerinnering());
        QVERIFY(!m.opdrachtenknopInBanner());
        QVERIFY(m.opdrachtenknopBijVeld());
        QCOMPARE(m.opdrachtenknopKort(), u"Van 7 okt."_s);
        Les verwacht = voor;
        verwacht.vorigeKeerVerborgen = true;
        QCOMPARE(m.les(), verwacht);

        // After the save, the lesson of 21 October is in the store with the flag, and both older
        // lessons are unchanged: hiding must not clear the reminder at its source.
        b.wekker.verzet(std::chrono::seconds(2));
        QCOMPARE(b.bewaard(voor.id), std::optional(verwacht));
        QCOMPARE(b.bewaard(a14.id), std::optional(a14));
        QCOMPARE(b.bewaard(a7.id), std::optional(a7));
        // 21 October holds only the flag, so the lesson after it still gets the reminder.
        const Lesbladmodel& volgende = b.open(10, 28);
        // If a lesson with just the flag counted as the newest earlier one, its empty reminder
        // would end the search and this banner would stay away. It is passed over, and 14 October
        // is found again.
        QVERIFY(volgende.toontHerinnering());
        QCOMPARE(volgende.herinnering(), u"Boek mee"_s);
    }

    void neemOpdrachtenOver_data() {
        QTest::addColumn<QString>("vorige");
        QTest::addColumn<QString>("eigen");
        QTest::addColumn<QString>("na");
        QTest::newRow("in lege opdrachten, bijgesneden") << u"  Etude 3 \n"_s << u""_s << u"Etude 3"_s;
        QTest::newRow("in witruimte") << u"Etude 3"_s << u" \n"_s << u"Etude 3"_s;
        // Both sides are trimmed before they are joined by one line break: " Ladders \n" and
        // "Etude 3\n" become "Ladders\nEtude 3".
        QTest::newRow("erachter op een nieuwe regel")
            << u"Etude 3\n"_s << u" Ladders \n"_s << u"Ladders\nEtude 3"_s;
        // The check is whether the earlier text occurs anywhere in the own text, not whether it
        // forms a line of its own. "Etude 3" is found inside "Speel Etude 3 traag", so nothing is
        // added.
        QTest::newRow("staat er al in")
            << u"Etude 3"_s << u"Speel Etude 3 traag"_s << u"Speel Etude 3 traag"_s;
        QTest::newRow("vorige alleen witruimte") << u" \n "_s << u"Ladders"_s << u"Ladders"_s;
    }
    void neemOpdrachtenOver() {
        QFETCH(QString, vorige);
        QFETCH(QString, eigen);
        QFETCH(QString, na);
        Blad b;
        const Les eerder = lesOp(10, 14, [&](Les& l) { l.opdrachten = vorige; });
        b.a.zetLessen({eerder});
        // Content and a repertoire id are filled in as well, so the comparison of whole lessons
        // shows that taking over touches the assignments only.
        Les eigenLes = lesOp(10, 21, [&](Les& l) {
            l.opdrachten = eigen;
            l.lesinhoud = u"Vandaag"_s;
            l.repertoireIds = {u"R1"_s};
        });
        Lesbladmodel& m = b.open(dagInBrussel(2025, 10, 21, 14), eigenLes);
        // Rows where `na` equals `eigen` are those with nothing to take over. There the model must
        // say so beforehand, and must not set a save waiting.
        const bool verandert = na != eigen;
        QCOMPARE(m.alOvergenomen(), !verandert);

        m.neemOpdrachtenOver();
        eigenLes.opdrachten = na;
        QCOMPARE(m.les(), eigenLes);
        QVERIFY(m.alOvergenomen());
        QCOMPARE(b.staat->wachtend(), verandert);

        // A second take-over changes nothing and saves nothing.
        b.wekker.verzet(std::chrono::seconds(2));
        m.neemOpdrachtenOver();
        QCOMPARE(m.les(), eigenLes);
        QVERIFY(!b.staat->wachtend());
        QCOMPARE(b.bewaard(eerder.id), std::optional(eerder));
    }

    // One lesson goes through a chain of choices, and each step starts from what the previous one
    // left. It begins as a move to Thursday 23 October, with text, date and hour, so that the
    // first listed reason has something to clear.
    void afgelasting() {
        Blad b;
        Les les = lesOp(10, 21, [](Les& l) {
            l.lesinhoud = u"Ladders"_s;
            l.opdrachten = u"Etude"_s;
            l.mailbericht = u"Tot dinsdag"_s;
            l.afgelast = Les::Afgelasting::maak(Reden::lesverplaatsing, u"Naar donderdag"_s,
                                                dagInBrussel(2025, 10, 23, 14), u"do"_s);
        });
        Lesbladmodel& m = b.open(dagInBrussel(2025, 10, 21, 14), les);
        QVERIFY(m.afgelast());
        QCOMPARE(m.afgelastOmschrijving(), u"Naar donderdag"_s);
        QCOMPARE(m.eigenReden(), u"Naar donderdag"_s);
        // Builds each expected lesson from the untouched `les`, so content, assignments and mail
        // text have to survive every change of the cancellation.
        const auto metAfgelasting = [&](std::optional<Les::Afgelasting> afgelasting) {
            Les l = les;
            l.afgelast = std::move(afgelasting);
            return l;
        };

        // A listed reason is a fresh cancellation: own reason, date and hour go.
        m.kiesReden(Reden::vakantie);
        QCOMPARE(m.les(), metAfgelasting(Les::Afgelasting{Reden::vakantie, {}, {}, {}}));
        QCOMPARE(m.afgelastOmschrijving(), u"Vakantie"_s);
        QCOMPARE(m.eigenReden(), u""_s);

        // An own reason is kept trimmed under `geenReden`; the description shows the text when
        // there is one. Choosing a listed reason afterwards clears it.
        m.zetEigenReden(u"  Concert in de aula \n"_s);
        QCOMPARE(m.les(),
                 metAfgelasting(Les::Afgelasting{Reden::geenReden, u"Concert in de aula"_s, {}, {}}));
        QCOMPARE(m.afgelastOmschrijving(), u"Concert in de aula"_s);
        QCOMPARE(m.eigenReden(), u"Concert in de aula"_s);

        m.kiesReden(Reden::leerlingZiek);
        QCOMPARE(m.eigenReden(), u""_s);
        QCOMPARE(m.afgelastOmschrijving(), u"Leerling ziek"_s);

        // White space alone trims to nothing. The lesson stays cancelled, and the description
        // falls back to "Geen reden opgegeven".
        m.zetEigenReden(u" \n\t "_s);
        QCOMPARE(m.les(), metAfgelasting(Les::Afgelasting{Reden::geenReden, {}, {}, {}}));
        QCOMPARE(m.afgelastOmschrijving(), u"Geen reden opgegeven"_s);
        QCOMPARE(m.eigenReden(), u""_s);

        m.gingTochDoor();
        QVERIFY(!m.afgelast());
        QCOMPARE(m.les(), metAfgelasting(std::nullopt));
        QCOMPARE(m.afgelastOmschrijving(), u""_s);

        // A new lesson marked as not given is stored; given after all, with nothing in it, it goes.
        Lesbladmodel& leeg = b.open(10, 28);
        leeg.kiesReden(Reden::studiedag);
        b.wekker.verzet(std::chrono::seconds(2));
        // The cancellation is all this lesson holds, and that is enough to store it. Once it is
        // taken off the lesson is empty, and the next save removes it from the store.
        QVERIFY(b.bewaard(leeg.les().id));
        leeg.gingTochDoor();
        b.wekker.verzet(std::chrono::seconds(2));
        QVERIFY(!b.bewaard(leeg.les().id));
    }

    void navigatie_data() {
        QTest::addColumn<QStringList>("uren");
        QTest::addColumn<QList<Activiteit>>("vrij");
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<QString>("vorige");
        QTest::addColumn<QString>("volgende");
        // With two hours a week the neighbours are the nearest lesson days, not the same weekday a
        // week away: from Tuesday 14 October back to Thursday 9 and on to Thursday 16.
        const QStringList diDo{u"di"_s, u"do"_s};
        const QDateTime dinsdag = dagInBrussel(2025, 10, 14, 14);
        QTest::newRow("dinsdag naar donderdag")
            << diDo << QList<Activiteit>() << dinsdag << u"Naar de les van donderdag 9 oktober"_s
            << u"Naar de les van donderdag 16 oktober"_s;
        QTest::newRow("donderdag terug naar dinsdag")
            << diDo << QList<Activiteit>() << dagInBrussel(2025, 10, 16, 14)
            << u"Naar de les van dinsdag 14 oktober"_s << u"Naar de les van dinsdag 21 oktober"_s;
        // The free week holds one lesson day, Tuesday 28 October. Both rows that use it must step
        // over that day, one from 21 October onwards and one back from 4 November.
        const QList<Activiteit> herfst{lesvrij(dagInBrussel(2025, 10, 27, 0), dagInBrussel(2025, 11, 2, 0))};
        QTest::newRow("lesvrije week vooruit")
            << QStringList{u"di"_s} << herfst << dagInBrussel(2025, 10, 21, 14)
            << u"Naar de les van dinsdag 14 oktober"_s << u"Naar de les van dinsdag 4 november"_s;
        QTest::newRow("lesvrije week terug")
            << QStringList{u"di"_s} << herfst << dagInBrussel(2025, 11, 4, 14)
            << u"Naar de les van dinsdag 21 oktober"_s << u"Naar de les van dinsdag 11 november"_s;
        // A week after 25 August 2026 is 1 September, which belongs to the next school year, so
        // there is no next date. The row below is the mirror image: a week before 2 September 2025
        // is 26 August.
        QTest::newRow("einde schooljaar")
            << QStringList{u"di"_s} << QList<Activiteit>() << dagInBrussel(2026, 8, 25, 14)
            << u"Naar de les van dinsdag 18 augustus"_s << u"Het schooljaar houdt hier op"_s;
        QTest::newRow("begin schooljaar")
            << QStringList{u"di"_s} << QList<Activiteit>() << dagInBrussel(2025, 9, 2, 14)
            << u"Het schooljaar begint hier"_s << u"Naar de les van dinsdag 9 september"_s;
        // The first free Tuesday after the period is 2 December, 49 days after 14 October. That is
        // past the 35 days of the row's name, so no next lesson is found although the school year
        // runs on, and the text is that of its end.
        QTest::newRow("meer dan 35 dagen lesvrij")
            << QStringList{u"di"_s}
            << QList{lesvrij(dagInBrussel(2025, 10, 15, 0), dagInBrussel(2025, 11, 30, 0))} << dinsdag
            << u"Naar de les van dinsdag 7 oktober"_s << u"Het schooljaar houdt hier op"_s;
        // Without hours there is no weekday to look for, so the step is seven days either way from
        // Wednesday 15 October.
        QTest::newRow("zonder uren een week")
            << QStringList() << QList<Activiteit>() << dagInBrussel(2025, 10, 15, 14)
            << u"Naar de les van woensdag 8 oktober"_s << u"Naar de les van woensdag 22 oktober"_s;
    }
    void navigatie() {
        QFETCH(QStringList, uren);
        QFETCH(QList<Activiteit>, vrij);
        QFETCH(QDateTime, datum);
        QFETCH(QString, vorige);
        QFETCH(QString, volgende);
        Blad b;
        b.a.zetActiviteiten(vrij);
        // The ids go into the member, which `open` hands to the model, and into the store, so that
        // both hold the same enrolment.
        b.inschrijving.lesuurIds = uren;
        b.a.zetInschrijvingen({b.inschrijving});
        const Lesbladmodel& m = b.open(datum);
        QCOMPARE(m.vorigeLeshulp(), vorige);
        QCOMPARE(m.volgendeLeshulp(), volgende);
        // The buttons are disabled exactly when there is no date.
        QCOMPARE(m.vorigeLesdatum().has_value(), vorige.startsWith(u"Naar"_s));
        QCOMPARE(m.volgendeLesdatum().has_value(), volgende.startsWith(u"Naar"_s));
    }

    void kop() {
        Blad b;
        const Lesbladmodel& m = b.open(10, 21);
        QCOMPARE(m.naam(), u"Lotte Janssens"_s);
        // The times come from the Tuesday hour: 840 minutes is 14:00, and the hour lasts 50
        // minutes.
        QCOMPARE(m.datumregel(), u"Dinsdag 21 oktober · 14:00–14:50"_s);
        QCOMPARE(m.instrumentEnLeerjaar(), u"Piano"_s);
        QCOMPARE(m.opdrachtenaanzet(), u"Wat oefent Lotte tegen volgende week?"_s);
        // No birth date, no birthday.
        QVERIFY(!m.jarig());
        QCOMPARE(m.jarigtekst(), u""_s);

        Leerling zonderVoornaam = leerling(u"P1"_s, u"A"_s, u""_s, u"Janssens"_s);
        // The sheet stays open here: the model must look the pupil up again instead of keeping the
        // name it started with.
        b.a.zetLeerlingen({zonderVoornaam});
        QCOMPARE(m.opdrachtenaanzet(), u"Wat oefent de leerling tegen volgende week?"_s);
        QCOMPARE(m.naam(), u"Janssens"_s);

        // A pupil who is gone.
        b.a.zetLeerlingen({});
        // With the pupil gone the open sheet must keep answering: a dash for the name, the general
        // wording for the prompt, and empty or false for the rest.
        QCOMPARE(m.naam(), u"—"_s);
        QCOMPARE(m.opdrachtenaanzet(), u"Wat oefent de leerling tegen volgende week?"_s);
        QVERIFY(!m.leerling());
        QVERIFY(!m.jarig());
        QVERIFY(m.kenmerken().isEmpty());
        QVERIFY(!m.volgtOnline());

        // An enrolment without subject or grade, on a day without its hour.
        b.inschrijving.instrument.clear();
        // The enrolment without instrument is only in the member, not in the store; a newly opened
        // model starts from the one it is given. 22 October is a Wednesday and the enrolment has
        // just the Tuesday hour, so no times show, even though the lesson's own date says 14:00.
        const Lesbladmodel& zonder = b.open(10, 22);
        QCOMPARE(zonder.instrumentEnLeerjaar(), u""_s);
        QCOMPARE(zonder.datumregel(), u"Woensdag 22 oktober"_s);
    }

    void jarig_data() {
        QTest::addColumn<QDateTime>("vandaag");
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<QString>("tekst");
        // Two dates play a part: the sheet's date decides whether there is a birthday, and the
        // clock only whether the text says "vandaag". The age is the difference in years, 2025 −
        // 2016 = 9.
        const QDateTime dinsdag = dagInBrussel(2025, 10, 21, 14);
        QTest::newRow("op een andere dag")
            << dagInBrussel(2025, 10, 15) << dinsdag << u"Jarig op deze dag — wordt 9"_s;
        QTest::newRow("vandaag") << dagInBrussel(2025, 10, 21) << dinsdag << u"Jarig vandaag — wordt 9"_s;
        QTest::newRow("niet jarig") << dagInBrussel(2025, 10, 15) << dagInBrussel(2025, 10, 14, 14) << u""_s;
        // On the day of birth itself the age would be 0, and that is not shown as a birthday.
        QTest::newRow("geboortedag zelf")
            << dagInBrussel(2016, 10, 21) << dagInBrussel(2016, 10, 21, 14) << u""_s;
    }
    void jarig() {
        QFETCH(QDateTime, vandaag);
        QFETCH(QDateTime, datum);
        QFETCH(QString, tekst);
        Blad b;
        b.o.klok.zet(vandaag);
        Leerling l = leerling(u"P1"_s, u"A"_s, u"Lotte"_s, u"Janssens"_s);
        // Born at midnight while the sheets are at 14:00, so the comparison has to go by day and
        // month, not by moment.
        l.geboortedatum = dagInBrussel(2016, 10, 21, 0);
        b.a.zetLeerlingen({l});
        const Lesbladmodel& m = b.open(datum);
        QCOMPARE(m.jarig(), !tekst.isEmpty());
        QCOMPARE(m.jarigtekst(), tekst);
    }

    void kenmerken() {
        Blad b;
        Leerling l = leerling(u"P1"_s, u"A"_s, u"Lotte"_s, u"Janssens"_s);
        l.kenmerken = {kenmerk(u"Dyslexie"_s, dagInBrussel(2025, 9, 1, 0)),
                       kenmerk(u"Later"_s, dagInBrussel(2025, 11, 1, 0)),
                       kenmerk(u"Voorbij"_s, dagInBrussel(2025, 9, 1, 0), dagInBrussel(2025, 10, 1, 0))};
        b.a.zetLeerlingen({l});
        // What counts is the lesson's date, not the clock, which stands at 15 October in both
        // cases. "Later" starts on 1 November, so it is missing on 21 October and present on 4
        // November; "Voorbij" ended on 1 October and is in neither.
        QCOMPARE(b.open(10, 21).kenmerken(), QStringList{u"Dyslexie"_s});
        // The extra parentheses are needed: without them the preprocessor would take the comma
        // between the braces as one between macro arguments.
        QCOMPARE(b.open(11, 4).kenmerken(), (QStringList{u"Dyslexie"_s, u"Later"_s}));
    }

    void volgtOnline_data() {
        QTest::addColumn<QList<Contactgegeven>>("contacten");
        QTest::addColumn<QList<Ouderkeuze>>("keuzes");
        QTest::addColumn<bool>("online");
        const Contactgegeven mama =
            contactgegeven(u"c1"_s, Contactgegeven::Soort::email, u"mama@voorbeeld.be"_s);
        const Contactgegeven papa =
            contactgegeven(u"c2"_s, Contactgegeven::Soort::email, u"papa@voorbeeld.be"_s);
        Contactgegeven papaZonderLesmail = papa;
        papaZonderLesmail.voorMail = false;
        Contactgegeven mamaZonderLesmail = mama;
        mamaZonderLesmail.voorMail = false;
        const Ouderkeuze mamaNee = Ouderkeuze::maak({}, u"mama@voorbeeld.be"_s, {}, true, {});
        const Ouderkeuze papaNee = Ouderkeuze::maak({}, u"papa@voorbeeld.be"_s, {}, true, {});
        // Both parents declined, yet no address is meant for lesson mail. "All of them declined"
        // would be true for an empty list, so this case has to be ruled out separately.
        QTest::newRow("geen adres voor lesmail")
            << QList{mamaZonderLesmail, papaZonderLesmail} << QList{mamaNee, papaNee} << false;
        QTest::newRow("één van twee wil geen lesmail") << QList{mama, papa} << QList{mamaNee} << false;
        QTest::newRow("allen willen geen lesmail") << QList{mama, papa} << QList{mamaNee, papaNee} << true;
    }
    void volgtOnline() {
        QFETCH(QList<Contactgegeven>, contacten);
        QFETCH(QList<Ouderkeuze>, keuzes);
        QFETCH(bool, online);
        Blad b;
        const Lesbladmodel& m = b.open(10, 21);
        QVERIFY(!m.volgtOnline());
        QSignalSpy gewijzigd(&m, &Lesbladmodel::gewijzigd);
        Leerling l = leerling(u"P1"_s, u"A"_s, u"Lotte"_s, u"Janssens"_s);
        l.contact = contacten;
        b.a.zetLeerlingen({l});
        // The spy keeps counting, so this is one signal for the pupils and, below, a second for
        // the choices. A store change that signalled twice would fail here.
        QCOMPARE(gewijzigd.size(), 1);
        b.a.zetOuderkeuzes(keuzes);
        QCOMPARE(gewijzigd.size(), 2);
        QCOMPARE(m.volgtOnline(), online);
    }

    void velden() {
        const std::pair<Lesbladmodel::Veld, QString Les::*> velden[] = {
            {Lesbladmodel::Veld::lesinhoud, &Les::lesinhoud},
            {Lesbladmodel::Veld::opdrachten, &Les::opdrachten},
            {Lesbladmodel::Veld::opTeVolgen, &Les::opTeVolgen},
            {Lesbladmodel::Veld::herinnering, &Les::herinnering}};
        // A failing QCOMPARE inside `veldWerktOp` returns from that function only. Without the
        // check after it the loop would go on with the next field.
        for (const auto& [veld, lid] : velden) {
            veldWerktOp(veld, lid);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void mailbericht() {
        Blad b;
        Lesbladmodel& m = b.open(10, 21);
        m.zetMailbericht(u"  Goed gewerkt!\n"_s);
        QCOMPARE(m.mailbericht(), u"  Goed gewerkt!\n"_s);
        QCOMPARE(m.les().mailbericht, u"  Goed gewerkt!\n"_s);
        QVERIFY(m.mails().isEmpty());
    }

    // Everything shown is asked again when the lesson or the records behind it change.
    void gewijzigd() {
        // The counts below are running totals: each store change or edit adds exactly one signal,
        // so a missing or doubled one shows at its own step.
        Blad b;
        Lesbladmodel& m = b.open(10, 21);
        QSignalSpy gewijzigd(&m, &Lesbladmodel::gewijzigd);
        b.a.zetLessen({lesOp(10, 14, [](Les& l) { l.herinnering = u"Boek mee"_s; })});
        QCOMPARE(gewijzigd.size(), 1);
        QVERIFY(m.toontHerinnering());
        // Moving the Tuesday hour to 900 minutes shifts the header to 15:00–15:50 on the open
        // sheet, although the lesson's own date stays at 14:00.
        b.a.zetLesuren({lesuur(u"di"_s, u"A"_s, 2025, Weekdag::dinsdag, 900)});
        QCOMPARE(gewijzigd.size(), 2);
        QCOMPARE(m.datumregel(), u"Dinsdag 21 oktober · 15:00–15:50"_s);
        // The enrolment is read anew from the store.
        Inschrijving viool = b.inschrijving;
        viool.instrument = u"Viool"_s;
        b.a.zetInschrijvingen({viool});
        QCOMPARE(gewijzigd.size(), 3);
        QCOMPARE(m.instrumentEnLeerjaar(), u"Viool"_s);
        b.a.zetActiviteiten({lesvrij(dagInBrussel(2025, 10, 28, 0))});
        QCOMPARE(gewijzigd.size(), 4);
        QCOMPARE(m.volgendeLeshulp(), u"Naar de les van dinsdag 4 november"_s);
        // This fifth signal comes from an edit of the lesson itself, where the four before it came
        // from the store.
        m.verbergHerinnering();
        QCOMPARE(gewijzigd.size(), 5);
        // Hidden already: no edit.
        m.verbergHerinnering();
        QCOMPARE(gewijzigd.size(), 5);
    }
};

// Runs without a GUI application: the model and its state are tested here without any widget.
QTEST_GUILESS_MAIN(LesbladmodelTest)
#include "LesbladmodelTest.moc"

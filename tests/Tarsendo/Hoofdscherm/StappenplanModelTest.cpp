#include "../../Kern/Opstelling.h"

#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Hulp/Stappenplanvoorkeuren.h"
#include "Tarsendo/Hoofdscherm/StappenplanModel.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using S = Startstap;

// The tests count the form without the instrument as an academy that still has to choose its
// subjects.
Academie stappenplanAcademie(const QString& id, bool metVak) {
    Academie a = academie(id, id);
    if (metVak)
        a.instrumenten = {Academie::Instrument{u"Piano"_s, u"Muziek"_s}};
    return a;
}

// Records which actions ran, in order, with an argument added after a space, as in "vakkenKiezen
// b". The callbacks capture this object's address, so it must stay in place and outlive the model;
// the tests declare it before the model for that reason.
struct Gedaan {
    QStringList lijst;
    Startacties acties() {
        Startacties a;
        a.nieuweLeerling = [this] { lijst.append(u"nieuweLeerling"_s); };
        a.importeren = [this] { lijst.append(u"importeren"_s); };
        a.vakkenKiezen = [this](const QString& id) { lijst.append(u"vakkenKiezen "_s + id); };
        a.academies = [this] { lijst.append(u"academies"_s); };
        return a;
    }
};

} // namespace

// The step plan's open step, its tick-off and its delayed actions, without drawing it.
class StappenplanModelTest : public QObject {
    Q_OBJECT

private slots:
    void uitgeklapt() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies(QList{stappenplanAcademie(u"a"_s, false)});
        Geheugenvoorkeuren voorkeuren;
        Stappenplanvoorkeuren plan(voorkeuren, QString());
        NepWekker wekker;
        StappenplanModel model(a, {}, plan, wekker);

        // Nothing has been chosen yet, so this is the default: the first step still to do, as the
        // single academy has no subjects.
        QCOMPARE(model.uitgeklapt(), std::optional(S::vakken));
        QVERIFY(!model.toontAcademiepil());
        QVERIFY(!model.toontNietMeerTonen());
        model.wissel(S::vakken);
        // A step closed by hand leaves none open; the model does not fall back to the default,
        // which would be this same step.
        QCOMPARE(model.uitgeklapt(), std::nullopt);
        model.wissel(S::vakken);
        QCOMPARE(model.uitgeklapt(), std::optional(S::vakken));

        // Ticking the chosen step clears the choice: the next open step follows.
        model.wissel(S::afzender);
        model.vinkAf(S::afzender);
        QVERIFY(model.klaar(S::afzender));
        QCOMPARE(model.uitgeklapt(), std::optional(S::vakken));
        // Button 1 ticks the step off at once, without the clock moving, whereas button 0 of this
        // step starts a delayed action.
        model.druk(S::vakken, 1); // "Begrepen"
        QCOMPARE(model.uitgeklapt(), std::optional(S::leerlingen));
        // Both ticks share one preference, as step names separated by a comma.
        QCOMPARE(voorkeuren.tekst(u"stappenplanBegrepen."_s), std::optional(u"afzender,vakken"_s));

        // A pupil added elsewhere: the default open step moves on live.
        QSignalSpy gewijzigd(&model, &StappenplanModel::gewijzigd);
        // One archived pupil is enough to complete the pupils step, so the default moves from
        // leerlingen to vestigingen.
        a.zetAantalGearchiveerd(1);
        QVERIFY(gewijzigd.count() >= 1);
        QCOMPARE(model.uitgeklapt(), std::optional(S::vestigingen));

        // A done step that was chosen stays open.
        model.wissel(S::vakken);
        // This step was ticked off above, so the default would skip it; an explicit choice goes
        // before that.
        QCOMPARE(model.uitgeklapt(), std::optional(S::vakken));

        Inschrijving ingedeeld;
        ingedeeld.id = u"i"_s;
        // An enrolment with a lesson hour is what makes the offer to stop showing the plan appear;
        // it was absent at the start of the test.
        ingedeeld.lesuurIds = {u"u"_s};
        a.zetInschrijvingen(QList{ingedeeld});
        QVERIFY(model.toontNietMeerTonen());
        QSignalSpy sluit(&model, &StappenplanModel::sluit);
        // Hiding does two things: it asks the popover to close and it stores the choice in the
        // preferences.
        model.verberg();
        QCOMPARE(sluit.count(), 1);
        QVERIFY(plan.verborgen());
    }

    // Covers the rule for picking an academy: one chosen by hand wins, then the first without
    // subjects, then simply the first. With a having subjects and b not, the result is b, but
    // choosing a gives a.
    void academieVoorVakken_data() {
        QTest::addColumn<QList<Academie>>("academies");
        QTest::addColumn<QString>("gekozen");
        QTest::addColumn<QString>("verwacht");
        const Academie metA = stappenplanAcademie(u"a"_s, true);
        const Academie zonderB = stappenplanAcademie(u"b"_s, false);
        const Academie metC = stappenplanAcademie(u"c"_s, true);
        QTest::newRow("tweede zonder vakken") << QList{metA, zonderB} << QString() << u"b"_s;
        QTest::newRow("alle met vakken") << QList{metA, metC} << QString() << u"a"_s;
        QTest::newRow("gekozen in de pil") << QList{metA, zonderB} << u"a"_s << u"a"_s;
        QTest::newRow("geen academie") << QList<Academie>{} << QString() << QString();
    }
    void academieVoorVakken() {
        QFETCH(QList<Academie>, academies);
        QFETCH(QString, gekozen);
        QFETCH(QString, verwacht);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies(academies);
        Geheugenvoorkeuren voorkeuren;
        Stappenplanvoorkeuren plan(voorkeuren, QString());
        NepWekker wekker;
        Gedaan gedaan;
        StappenplanModel model(a, gedaan.acties(), plan, wekker);
        if (!gekozen.isEmpty())
            model.kiesVakkenacademie(gekozen);
        // Turns "no academy" into an empty text, so the last row can be compared like the others.
        QCOMPARE(model.academieVoorVakken().value_or(QString()), verwacht);
        QCOMPARE(model.toontAcademiepil(), academies.size() >= 2);
        model.druk(S::vakken, 0);
        wekker.verzet(250ms);
        // With no academy to choose for, the press runs no action at all, even after the full
        // wait.
        QCOMPARE(gedaan.lijst,
                 verwacht.isEmpty() ? QStringList() : QStringList{u"vakkenKiezen "_s + verwacht});
    }

    void voerUitNaHetSluiten() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies(QList{stappenplanAcademie(u"a"_s, false), stappenplanAcademie(u"b"_s, false)});
        Geheugenvoorkeuren voorkeuren;
        Stappenplanvoorkeuren plan(voorkeuren, QString());
        NepWekker wekker;
        Gedaan gedaan;
        // Held by pointer so that the test can destroy it in the middle of a wait.
        auto model = std::make_unique<StappenplanModel>(a, gedaan.acties(), plan, wekker);
        QSignalSpy sluit(model.get(), &StappenplanModel::sluit);

        model->druk(S::leerlingen, 0);
        // The request to close goes out at the press itself, before any time has passed.
        QCOMPARE(sluit.count(), 1);
        // Pins the wait at 250 ms: after 249 ms nothing has run, and one more millisecond triggers
        // the action.
        wekker.verzet(249ms);
        QVERIFY(gedaan.lijst.isEmpty());
        wekker.verzet(1ms);
        QCOMPARE(gedaan.lijst, QStringList{u"nieuweLeerling"_s});

        // The academy is worked out when the wait ends.
        model->druk(S::vakken, 0);
        // At the press the answer would have been a, the first of two without subjects. Replacing
        // the list during the wait makes it b.
        a.zetAcademies(QList{stappenplanAcademie(u"b"_s, false)});
        wekker.verzet(250ms);
        QCOMPARE(gedaan.lijst.last(), u"vakkenKiezen b"_s);
        model->druk(S::vakken, 0);
        a.zetAcademies(QList<Academie>{});
        wekker.verzet(250ms);
        // No academy is left when the wait ends, so the list keeps its two earlier entries.
        QCOMPARE(gedaan.lijst.size(), 2);

        // The popover gone before the wait ends: nothing runs.
        model->druk(S::afzender, 0);
        model.reset();
        // The clock outlives the model, so moving it well past the 250 ms shows that a pending
        // wait ends with its model.
        wekker.verzet(1s);
        QCOMPARE(gedaan.lijst.size(), 2);
    }

    void tekstenPerStap() {
        Opstelling o;
        Administratie& a = o.maak();
        Geheugenvoorkeuren voorkeuren;
        Stappenplanvoorkeuren plan(voorkeuren, QString());
        NepWekker wekker;
        const StappenplanModel model(a, {}, plan, wekker);
        for (const Startstap stap : Startstappen::alle()) {
            QVERIFY(!StappenplanModel::titel(stap).isEmpty());
            QVERIFY(!model.teksten(stap).isEmpty());
            const QList<StappenplanModel::Knop> knoppen = StappenplanModel::knoppen(stap);
            // first() needs a list that is not empty, so each step must offer at least one button.
            QVERIFY(knoppen.first().vol);
            // Only the tickable steps offer a tick-off button, with a tooltip.
            const bool afvinkknop = std::any_of(knoppen.begin(), knoppen.end(),
                                                [](const StappenplanModel::Knop& k) { return k.afvinken; });
            // Works in both directions: a tickable step without such a button fails, and so does a
            // button on a step that cannot be ticked.
            QCOMPARE(afvinkknop, Startstappen::isAfvinkbaar(stap));
            for (const StappenplanModel::Knop& k : knoppen)
                QCOMPARE(k.tooltip.isEmpty(), !k.afvinken);
        }
    }
};

// Creates an application object without a GUI, which is enough as long as no test here makes a
// widget.
QTEST_GUILESS_MAIN(StappenplanModelTest)
#include "StappenplanModelTest.moc"

// Saving a year plan as a template: the name it starts with, the explanation line, when saving is
// possible, a typed name that replaces a template after a question, replacing a fitting template, and
// the result alert.
#include "Sjabloonopstelling.h"

#include "Tarsendo/Jaarplannen/SjabloonbewarenModel.h"

#include <QTest>

// Every test builds its own store and puts a model on enrolment I, so nothing carries over from
// one test to the next. A name comes in through vulNaamIn or zetNaam. bewaarOfVraag then either
// saves at once or leaves a template in vervangen(), which bevestigVervangen overwrites and
// annuleerVervangen drops. The checks read both the model's texts and the store's template list.
// That list starts with three templates, so a size of 3 afterwards means replaced or untouched and
// 4 means added.
class SjabloonbewarenModelTest : public QObject {
    Q_OBJECT

private slots:
    void naamEnUitleg_data() {
        QTest::addColumn<QString>("instrument");
        QTest::addColumn<QString>("leerjaar");
        QTest::addColumn<QString>("doelgroep");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("voor");
        QTest::newRow("vak en leerjaar")
            << u"Trompet"_s << u"2.3"_s << QString() << u"Trompet 2.3"_s << u"trompet 2.3"_s;
        // The target group Volwassenen adds a V to the grade. In the sentence the instrument is
        // lowercased but the V stays a capital: "Trompet 2.3V" becomes "trompet 2.3V".
        QTest::newRow("volwassene") << u"Trompet"_s << u"2.3"_s << u"Volwassenen"_s << u"Trompet 2.3V"_s
                                    << u"trompet 2.3V"_s;
        QTest::newRow("alleen leerjaar") << QString() << u"1.1"_s << QString() << u"1.1"_s << u"1.1"_s;
        // With neither instrument nor grade the name stays empty, and the sentence falls back to
        // "dit vak".
        QTest::newRow("niets") << QString() << QString() << QString() << QString() << u"dit vak"_s;
    }
    void naamEnUitleg() {
        QFETCH(QString, instrument);
        QFETCH(QString, leerjaar);
        QFETCH(QString, doelgroep);
        QFETCH(QString, naam);
        QFETCH(QString, voor);
        Sjabloonopstelling o;
        Inschrijving i = *o.a->inschrijvingMetId(u"I"_s);
        i.instrument = instrument;
        i.leerjaar = Leerjaar::uitTekst(leerjaar);
        if (!doelgroep.isEmpty())
            i.doelgroep = doelgroep;
        // Without an item the explanation would say that the plan has none, and the sentence under
        // test would not appear.
        i.jaarplan.punten = {sjabloonpunt(u"Vrij spel"_s)};
        o.a->zetInschrijvingen({i});
        // The store starts with a template called "Trompet 2.3"; left in place, it would turn the
        // explanation of the first row into the replace warning.
        o.a->zetJaarplansjablonen({});
        SjabloonbewarenModel m(*o.a, u"I"_s);
        m.vulNaamIn();
        QCOMPARE(m.naam(), naam);
        QCOMPARE(m.uitleg(),
                 u"De items met hun periode, doelen en werkvormen, voor "_s + voor + u". Alleen voor jou."_s);
        QVERIFY(!m.uitlegWaarschuwt());
    }

    void uitlegEnKnop() {
        Sjabloonopstelling o;
        SjabloonbewarenModel m(*o.a, u"I"_s);
        // A filled, unused name leaves the empty plan as the only reason why saving is refused.
        m.zetNaam(u"Nieuw"_s);
        QCOMPARE(m.uitleg(), u"Het plan heeft nog geen items om te bewaren."_s);
        QVERIFY(!m.kanBewaren());

        // Only items that stand for works: still nothing to save.
        Jaarplan plan;
        plan.punten = {sjabloonpunt(u"Etude"_s, {}, u"W1"_s)};
        o.zetPlan(plan);
        QVERIFY(!m.kanBewaren());
        // The explanation already counts an item that stands for a work, while the button waits
        // for one that does not.
        QVERIFY(m.uitleg().startsWith(u"De items met"_s));

        plan.punten.append(sjabloonpunt(u"Vrij spel"_s));
        // The model was made before this change and still follows it, so the plan is read from the
        // store and not kept from construction.
        o.zetPlan(plan);
        QVERIFY(m.kanBewaren());
        QCOMPARE(m.knoptekst(), u"Bewaar"_s);
        m.zetNaam(u" \t"_s);
        QVERIFY(!m.kanBewaren());
        m.bewaarOfVraag(); // Return on a blank name
        QVERIFY(!m.melding() && !m.vervangen());
        QCOMPARE(o.a->jaarplansjablonen().size(), 3);

        // Case, the full stop: the same name as "Trompet 2.3".
        m.zetNaam(u"trompet 23"_s);
        QCOMPARE(m.knoptekst(), u"Vervang"_s);
        QCOMPARE(m.uitleg(), u"Er is al een sjabloon met deze naam; het wordt vervangen door dit plan."_s);
        QVERIFY(m.uitlegWaarschuwt());
        QVERIFY(m.kanBewaren());
    }

    // The typed "trompet 23" only finds the template; question, alert and stored name all use its
    // own spelling, "Trompet 2.3". Of the two plan items the one for work W1 is left out, hence
    // "met 1 item".
    void vervangenOnderDeGevondenNaam() {
        Sjabloonopstelling o;
        Jaarplan plan;
        plan.punten = {sjabloonpunt(u"Vrij spel"_s), sjabloonpunt(u"Etude"_s, {}, u"W1"_s)};
        o.zetPlan(plan);
        SjabloonbewarenModel m(*o.a, u"I"_s);
        QSignalSpy sluit(&m, &SjabloonbewarenModel::sluit);
        m.zetNaam(u"trompet 23"_s);
        m.bewaarOfVraag();
        QVERIFY(m.vervangen());
        QCOMPARE(m.vervangen()->id, u"S1"_s);
        QCOMPARE(m.vervangvraag(), u"“Trompet 2.3” vervangen door dit jaarplan?"_s);
        QCOMPARE(o.a->jaarplansjablonen().size(), 3);
        m.annuleerVervangen();
        QVERIFY(!m.vervangen() && !m.melding());

        // Cancelling cleared the pending template, so the question has to be asked again before it
        // can be confirmed.
        m.bewaarOfVraag();
        m.bevestigVervangen();
        QCOMPARE(m.melding(), u"Bewaard als “Trompet 2.3”, met 1 item."_s);
        QCOMPARE(o.a->jaarplansjablonen().size(), 3);
        const std::optional<Jaarplansjabloon> s1 = [&]() -> std::optional<Jaarplansjabloon> {
            for (const Jaarplansjabloon& s : o.a->jaarplansjablonen())
                if (s.id == u"S1"_s)
                    return s;
            return std::nullopt;
        }();
        // QVERIFY leaves the test on failure, which keeps the dereferences below from reading an
        // empty optional.
        QVERIFY(s1);
        QCOMPARE(s1->naam, u"Trompet 2.3"_s);
        QCOMPARE(s1->punten.size(), 1);
        QVERIFY(s1->bijlagen.isEmpty());       // its old files went with it
        QVERIFY(o.plan().sjablonen.isEmpty()); // the plan is not changed by saving
        // Saving alone does not close the sheet; the signal comes once the alert is dismissed.
        QCOMPARE(sluit.size(), 0);
        m.sluitMelding();
        QCOMPARE(sluit.size(), 1);
    }

    void vervangenUitDeLijst() {
        Sjabloonopstelling o;
        Jaarplan plan;
        plan.punten = {sjabloonpunt(u"A"_s), sjabloonpunt(u"B"_s), sjabloonpunt(u"C"_s)};
        o.zetPlan(plan);
        SjabloonbewarenModel m(*o.a, u"I"_s);
        m.vulNaamIn();
        // Two of the three stored templates fit this enrolment.
        QCOMPARE(ids(m.passend()), (QStringList{u"S1"_s, u"S2"_s}));
        QCOMPARE(SjabloonbewarenModel::lijstkop(), u"OF WERK EEN BESTAAND SJABLOON BIJ"_s);
        // The name field holds "Trompet 2.3", which belongs to S1, yet the template picked from
        // the list is the one replaced, under its own name.
        m.vraagVervangen(u"S2"_s);
        QCOMPARE(m.vervangvraag(), u"“Trompet” vervangen door dit jaarplan?"_s);
        m.bevestigVervangen();
        QCOMPARE(m.melding(), u"Bewaard als “Trompet”, met 3 items."_s);
        // The typed name saved nothing of its own; S2 now carries this enrolment's criteria.
        QCOMPARE(o.a->jaarplansjablonen().size(), 3);
        for (const Jaarplansjabloon& s : o.a->jaarplansjablonen())
            if (s.id == u"S2"_s) {
                QCOMPARE(s.naam, u"Trompet"_s);
                QCOMPARE(s.leerjaar, (std::optional<Leerjaar>{Leerjaar{2, 3}}));
            }
    }

    void vrijeNaamBewaartMeteen() {
        Sjabloonopstelling o;
        Jaarplan plan;
        plan.punten = {sjabloonpunt(u"Vrij spel"_s)};
        o.zetPlan(plan);
        SjabloonbewarenModel m(*o.a, u"I"_s);
        // Outer spaces and the line break are trimmed before saving, and the inner space stays.
        m.zetNaam(u"  Trompet gevorderd \n"_s);
        m.bewaarOfVraag();
        QVERIFY(!m.vervangen());
        QCOMPARE(m.melding(), u"Bewaard als “Trompet gevorderd”, met 1 item."_s);
        QCOMPARE(o.a->jaarplansjablonen().size(), 4);
    }
};

// A QCoreApplication is enough here because no widget is created.
QTEST_GUILESS_MAIN(SjabloonbewarenModelTest)
#include "SjabloonbewarenModelTest.moc"

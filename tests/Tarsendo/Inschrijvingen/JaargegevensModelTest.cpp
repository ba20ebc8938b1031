// The year data of an enrolment card: the lists of its picker rows, what each choice saves, the
// warning, the layout switch, and the lesson-moment section with the planner's proposal.
#include "Kaartopstelling.h"

#include "Tarsendo/Inschrijvingen/JaargegevensModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

using Rij = JaargegevensModel::Rij;
// Runs JaargegevensModel against a store that Kaartopstelling fills. A test puts enrolment I1 in
// the wanted state with wijzig, builds the model on it, and then reads what the model shows, or
// makes a choice and reads the stored enrolment back through ik(). Functions ending in _data fill
// the table for the test of the same name, where empty text stands for an absent value. Rij is
// declared as a metatype because it travels through those tables. Each test run makes its own
// store, so no row sees the changes of another.
Q_DECLARE_METATYPE(Rij)

namespace {

// Lets a plain text column stand for an optional code: empty text becomes nullopt, while kind
// stays kind. An optional holding empty text would be a different state, one that kiezen rules out
// after a choice.
std::optional<QString> code(const QString& tekst) {
    return tekst.isEmpty() ? std::nullopt : std::optional(tekst);
}

// Keeps the order and drops the stored value of each choice, so a comparison through this helper
// says nothing about values; leerjaarBewaartGeenV looks at one of those.
QStringList namen(const QList<Keuze>& keuzes) {
    QStringList uit;
    for (const Keuze& k : keuzes)
        uit.append(k.naam);
    return uit;
}

// Times are minutes since midnight: begin 870 with duur 30 runs from 14:30 to 15:00.
Lesmomentkeuze moment(const QString& lesuurId, Weekdag dag, qint64 begin, qint64 duur,
                      bool voorkeur = false) {
    Lesmomentkeuze k;
    k.lesuurId = lesuurId;
    k.weekdag = dag;
    k.beginMinuut = begin;
    k.duurMinuten = duur;
    k.voorkeur = voorkeur;
    return k;
}

} // namespace

class JaargegevensModelTest : public QObject {
    Q_OBJECT

private slots:
    // The first four columns shape the enrolment and its pupil, rij picks the list that is asked
    // for, and verwacht holds the names in their exact order.
    void lijsten_data() {
        QTest::addColumn<QString>("doelgroep");
        QTest::addColumn<QString>("leerjaar");
        QTest::addColumn<QString>("vak");
        QTest::addColumn<bool>("leerlingBekend");
        QTest::addColumn<Rij>("rij");
        QTest::addColumn<QStringList>("verwacht");
        const QString ander = u"Ander vak\u2026"_s;
        // The academy is set up with Viool, Samenspel, Piano in that order. The expected list
        // sorts the individual subjects and puts the group subject after them, and the enrolment's
        // own Piano is not listed a second time.
        QTest::newRow("vakken: individueel eerst")
            << u""_s << u""_s << u"Piano"_s << true << Rij::vak
            << QStringList{u"—"_s, u"Piano"_s, u"Viool"_s, u"Samenspel"_s, ander};
        // Harp is not a subject of the academy, but the enrolment has it, so it must stay
        // selectable. It comes after the academy's subjects and before the entry that opens the
        // picker.
        QTest::newRow("eigen onbekend vak na de groepsvakken")
            << u""_s << u""_s << u"Harp"_s << true << Rij::vak
            << QStringList{u"—"_s, u"Piano"_s, u"Viool"_s, u"Samenspel"_s, u"Harp"_s, ander};
        // With an unknown pupil the academy's subjects drop out; what remains is the empty choice,
        // the enrolment's own subject and the picker entry.
        QTest::newRow("vakken zonder leerling")
            << u""_s << u""_s << u"Piano"_s << false << Rij::vak << QStringList{u"—"_s, u"Piano"_s, ander};
        QTest::newRow("doelgroepen") << u""_s << u""_s << u"Piano"_s << true << Rij::doelgroep
                                     << QStringList{u"—"_s, u"Kinderen"_s, u"Volwassenen"_s};
        // A code the academy doesn't know has no name to show, so the code itself appears, at the
        // end.
        QTest::newRow("onbekende doelgroep blijft staan")
            << u"oud"_s << u""_s << u"Piano"_s << true << Rij::doelgroep
            << QStringList{u"—"_s, u"Kinderen"_s, u"Volwassenen"_s, u"oud"_s};
        // Without a target group the years of both groups are merged: children have 2.1, 2.2, 3.1,
        // 3.2, 4.1 and adults 2.1, 3.1, so 2.1 and 3.1 would appear twice if they weren't merged.
        QTest::newRow("leerjaren zonder doelgroep: elk eens, gesorteerd")
            << u""_s << u""_s << u"Piano"_s << true << Rij::leerjaar
            << QStringList{u"—"_s, u"2.1"_s, u"2.2"_s, u"3.1"_s, u"3.2"_s, u"4.1"_s};
        QTest::newRow("leerjaren voor volwassenen met V")
            << u"volwassen"_s << u""_s << u"Piano"_s << true << Rij::leerjaar
            << QStringList{u"—"_s, u"2.1V"_s, u"3.1V"_s};
        // Grade 4 has no years for adults, yet the enrolment's 4.1 is kept at the end and gets the
        // V like the others.
        QTest::newRow("eigen leerjaar buiten de lijst")
            << u"volwassen"_s << u"4.1"_s << u"Piano"_s << true << Rij::leerjaar
            << QStringList{u"—"_s, u"2.1V"_s, u"3.1V"_s, u"4.1V"_s};
        QTest::newRow("leerjaren zonder leerling")
            << u"kind"_s << u""_s << u"Piano"_s << false << Rij::leerjaar << QStringList{u"—"_s};
        // The option starts at 3.1 for children, so 3.2 qualifies. Here the empty choice is called
        // Geen, not a dash.
        QTest::newRow("opties") << u"kind"_s << u"3.2"_s << u"Piano"_s << true << Rij::optie
                                << QStringList{u"Geen"_s, u"Solfège"_s};
        // An option with a starting year can't be weighed against an absent year, so it isn't
        // offered.
        QTest::newRow("opties zonder leerjaar")
            << u"kind"_s << u""_s << u"Piano"_s << true << Rij::optie << QStringList{u"Geen"_s};
        // Directions keep the order of the grade's definition; sorted by name, Jazz would come
        // before Klassiek.
        QTest::newRow("richtingen van de graad")
            << u"kind"_s << u"3.1"_s << u"Piano"_s << true << Rij::richting
            << QStringList{u"Geen"_s, u"Klassiek"_s, u"Jazz"_s};
    }
    void lijsten() {
        QFETCH(QString, doelgroep);
        QFETCH(QString, leerjaar);
        QFETCH(QString, vak);
        QFETCH(bool, leerlingBekend);
        QFETCH(Rij, rij);
        QFETCH(QStringList, verwacht);
        Kaartopstelling k;
        k.wijzig([&](Inschrijving& i) {
            i.doelgroep = code(doelgroep);
            // The rows without a year count on empty text giving an absent year here.
            i.leerjaar = Leerjaar::uitTekst(leerjaar);
            i.instrument = vak;
            // The store holds pupils L1 and L2 only, so this id finds nobody.
            if (!leerlingBekend)
                i.leerlingId = u"weg"_s;
        });
        JaargegevensModel model(k.a, u"I1"_s);
        QCOMPARE(namen(model.keuzes(rij)), verwacht);
    }

    void leerjaarBewaartGeenV() {
        Kaartopstelling k;
        k.wijzig([](Inschrijving& i) { i.doelgroep = u"volwassen"_s; });
        JaargegevensModel model(k.a, u"I1"_s);
        // Index 0 is the empty choice, so index 1 is the first real year. The V belongs to the
        // name alone; the value handed to kies is the bare 2.1.
        QCOMPARE(model.keuzes(Rij::leerjaar).at(1), (Keuze{u"2.1V"_s, u"2.1"_s}));
        model.kies(Rij::leerjaar, u"2.1"_s);
        QCOMPARE(k.ik().leerjaar, (Leerjaar{2, 1}));
        QCOMPARE(model.waarde(Rij::leerjaar), u"2.1"_s);
    }

    // The fout column lists the rows that must be marked as wrong; richting tells whether the
    // direction row is present.
    void rijenEnWaarschuwing_data() {
        QTest::addColumn<QString>("doelgroep");
        QTest::addColumn<QString>("leerjaar");
        QTest::addColumn<QString>("vak");
        QTest::addColumn<QString>("waarschuwing");
        QTest::addColumn<QList<Rij>>("fout");
        QTest::addColumn<bool>("richting");
        // The sentence names the gaps as doelgroep, leerjaar, vak, which differs from the order of
        // the rows on the card, where vak comes first.
        QTest::newRow("nieuw") << u""_s << u""_s << u""_s << u"Nog toe te wijzen: doelgroep, leerjaar, vak"_s
                               << QList<Rij>{Rij::vak, Rij::doelgroep, Rij::leerjaar} << false;
        QTest::newRow("enkel het leerjaar mist")
            << u"kind"_s << u""_s << u"Piano"_s << u"Nog toe te wijzen: leerjaar"_s
            << QList<Rij>{Rij::leerjaar} << false;
        // Grade 2 has no directions, so a complete enrolment there has neither a warning nor a
        // direction row.
        QTest::newRow("volledig, graad zonder richtingen")
            << u"kind"_s << u"2.1"_s << u"Piano"_s << QString() << QList<Rij>() << false;
        QTest::newRow("graad met richtingen")
            << u"kind"_s << u"3.1"_s << u"Piano"_s << QString() << QList<Rij>() << true;
    }
    void rijenEnWaarschuwing() {
        QFETCH(QString, doelgroep);
        QFETCH(QString, leerjaar);
        QFETCH(QString, vak);
        QFETCH(QString, waarschuwing);
        QFETCH(QList<Rij>, fout);
        QFETCH(bool, richting);
        Kaartopstelling k;
        k.wijzig([&](Inschrijving& i) {
            i.doelgroep = code(doelgroep);
            i.leerjaar = Leerjaar::uitTekst(leerjaar);
            i.instrument = vak;
        });
        JaargegevensModel model(k.a, u"I1"_s);
        // An absent warning and an empty one compare alike here, both as empty text.
        QCOMPARE(model.waarschuwing().value_or(QString()), waarschuwing);
        // All five rows are asked, not just the expected ones, so a row marked without reason
        // fails as well. The option and the direction are never expected to be marked.
        for (const Rij rij : {Rij::vak, Rij::doelgroep, Rij::leerjaar, Rij::optie, Rij::richting})
            QCOMPARE(model.fout(rij), fout.contains(rij));
        // The direction row comes last and depends on the grade; the other four are there in every
        // case, even on an enrolment with nothing filled in.
        QList<Rij> rijen{Rij::vak, Rij::doelgroep, Rij::leerjaar, Rij::optie};
        if (richting)
            rijen.append(Rij::richting);
        QCOMPARE(model.rijen(), rijen);
    }

    // Each choice saves once; empty codes are stored absent; the study year takes the direction along
    // only while the new grade still offers it.
    void kiezen_data() {
        // The first three columns are the direction beforehand and the choice made; the other five
        // are the whole enrolment afterwards, so a side effect on another field shows up too.
        QTest::addColumn<QString>("richtingVooraf");
        QTest::addColumn<Rij>("rij");
        QTest::addColumn<QString>("waarde");
        QTest::addColumn<QString>("doelgroep");
        QTest::addColumn<QString>("leerjaar");
        QTest::addColumn<QString>("richting");
        QTest::addColumn<QString>("optie");
        QTest::addColumn<QString>("vak");
        // Before: kind, 3.1, the given direction, option sol, Piano.
        QTest::newRow("doelgroep leeg wordt afwezig") << u"klassiek"_s << Rij::doelgroep << u""_s << u""_s
                                                      << u"3.1"_s << u"klassiek"_s << u"sol"_s << u"Piano"_s;
        // The option is meant for children only, yet it survives the move to adults: a new target
        // group doesn't clean up year, direction or option.
        QTest::newRow("andere doelgroep laat de rest")
            << u"klassiek"_s << Rij::doelgroep << u"volwassen"_s << u"volwassen"_s << u"3.1"_s
            << u"klassiek"_s << u"sol"_s << u"Piano"_s;
        QTest::newRow("optie Geen") << u"klassiek"_s << Rij::optie << u""_s << u"kind"_s << u"3.1"_s
                                    << u"klassiek"_s << u""_s << u"Piano"_s;
        QTest::newRow("richting gekozen") << u""_s << Rij::richting << u"jazz"_s << u"kind"_s << u"3.1"_s
                                          << u"jazz"_s << u"sol"_s << u"Piano"_s;
        // Without a year there is no grade to offer directions, so the direction goes too, while
        // the option stays.
        QTest::newRow("leerjaar — wist ook de richting")
            << u"klassiek"_s << Rij::leerjaar << u""_s << u"kind"_s << u""_s << u""_s << u"sol"_s
            << u"Piano"_s;
        QTest::newRow("graad zonder richtingen wist de richting")
            << u"klassiek"_s << Rij::leerjaar << u"2.2"_s << u"kind"_s << u"2.2"_s << u""_s << u"sol"_s
            << u"Piano"_s;
        // From 3.1 to 3.2 the grade remains 3, which still offers klassiek.
        QTest::newRow("zelfde graad houdt de richting")
            << u"klassiek"_s << Rij::leerjaar << u"3.2"_s << u"kind"_s << u"3.2"_s << u"klassiek"_s
            << u"sol"_s << u"Piano"_s;
        // Grade 4 offers pop alone, so klassiek can't go along.
        QTest::newRow("graad zonder die richting wist ze")
            << u"klassiek"_s << Rij::leerjaar << u"4.1"_s << u"kind"_s << u"4.1"_s << u""_s << u"sol"_s
            << u"Piano"_s;
        // Grade 3 doesn't offer pop, but only the new grade counts: 4 does, so the direction is
        // kept.
        QTest::newRow("graad die de richting heeft houdt ze")
            << u"pop"_s << Rij::leerjaar << u"4.1"_s << u"kind"_s << u"4.1"_s << u"pop"_s << u"sol"_s
            << u"Piano"_s;
        QTest::newRow("vak") << u""_s << Rij::vak << u"Viool"_s << u"kind"_s << u"3.1"_s << u""_s << u"sol"_s
                             << u"Viool"_s;
        // The subject is a plain text, not an optional, so an empty choice is stored as empty text
        // here.
        QTest::newRow("vak —") << u""_s << Rij::vak << u""_s << u"kind"_s << u"3.1"_s << u""_s << u"sol"_s
                               << u""_s;
    }
    void kiezen() {
        QFETCH(QString, richtingVooraf);
        QFETCH(Rij, rij);
        QFETCH(QString, waarde);
        Kaartopstelling k;
        k.wijzig([&](Inschrijving& i) {
            i.doelgroep = u"kind"_s;
            i.leerjaar = Leerjaar{3, 1};
            i.richting = code(richtingVooraf);
            i.optie = u"sol"_s;
        });
        JaargegevensModel model(k.a, u"I1"_s);
        // Counted after the preparation, so that only writes made by kies add to it.
        const qsizetype schrijven = k.o.schrijfacties().size();
        model.kies(rij, waarde);
        // One write even when a new year also clears the direction: both changes go out in the
        // same save.
        QCOMPARE(k.o.schrijfacties().size(), schrijven + 1);
        const Inschrijving i = k.ik();
        // QTEST compares with the named column of the current row, which is why these columns
        // aren't fetched above.
        QTEST(i.doelgroep.value_or(QString()), "doelgroep");
        QTEST(i.leerjaar ? i.leerjaar->tekst() : QString(), "leerjaar");
        QTEST(i.richting.value_or(QString()), "richting");
        QTEST(i.optie.value_or(QString()), "optie");
        QTEST(i.instrument, "vak");
        // Never stored as an empty text.
        for (const std::optional<QString>& c : {i.doelgroep, i.richting, i.optie})
            QVERIFY(!c || !c->isEmpty());
        // The model's own copy must have caught up with the store after its own save.
        QCOMPARE(model.inschrijving(), i);
        QVERIFY(!model.anderVak());
    }

    // The last entry of the subject list isn't a subject: choosing it opens the picker and leaves
    // the store alone, and only kiesVak saves.
    void anderVakOpentDeKiezer() {
        Kaartopstelling k;
        JaargegevensModel model(k.a, u"I1"_s);
        const qsizetype schrijven = k.o.schrijfacties().size();
        model.kies(Rij::vak, JaargegevensModel::anderVakWaarde);
        QVERIFY(model.anderVak());
        QCOMPARE(k.o.schrijfacties().size(), schrijven);
        QCOMPARE(k.ik().instrument, u"Piano"_s);
        model.kiesVak(u"Harp"_s);
        QCOMPARE(k.ik().instrument, u"Harp"_s);
        // Skips the four fixed entries (the dash, Piano, Viool, Samenspel) to see that the new
        // subject has entered the list.
        QCOMPARE(namen(model.keuzes(Rij::vak)).mid(4), (QStringList{u"Harp"_s, u"Ander vak\u2026"_s}));
        QCOMPARE(model.waarde(Rij::vak), u"Harp"_s);
    }

    void tweeKolommenVanaf560_data() {
        QTest::addColumn<double>("breedte");
        QTest::addColumn<bool>("twee");
        QTest::newRow("559") << 559.0 << false;
        QTest::newRow("560") << 560.0 << true;
        QTest::newRow("smal") << 300.0 << false;
    }
    void tweeKolommenVanaf560() {
        QFETCH(double, breedte);
        QFETCH(bool, twee);
        Kaartopstelling k;
        JaargegevensModel model(k.a, u"I1"_s);
        QVERIFY(model.tweeKolommen()); // before the first measurement
        QSignalSpy gewijzigd(&model, &JaargegevensModel::gewijzigd);
        model.zetBreedte(breedte);
        QCOMPARE(model.tweeKolommen(), twee);
        // The model starts out with two columns, so 560 changes nothing and must stay silent,
        // while 559 and 300 switch the layout and signal once.
        QCOMPARE(gewijzigd.size(), twee ? 0 : 1);
    }

    void lesmomenten() {
        Kaartopstelling k;
        JaargegevensModel model(k.a, u"I1"_s);
        QVERIFY(model.toontLesmomenten());
        QCOMPARE(model.lesmomentknop(),
                 (JaargegevensModel::Knop{u"Lesmoment"_s, u"plus"_s, u"Geef in wanneer de leerling kan"_s}));
        QVERIFY(model.badges().isEmpty());
        k.wijzig([](Inschrijving& i) {
            // Out of order on purpose: X2 runs from 14:30 to 15:00 and X1 from 14:00 to 14:30.
            // Sorted, they touch, so the badges below show them as one stretch, 14:00–15:00. X3
            // keeps its own badge, with its preference.
            i.lesmomenten = {moment(u"X2"_s, Weekdag::dinsdag, 870, 30),
                             moment(u"X1"_s, Weekdag::dinsdag, 840, 30),
                             moment(u"X3"_s, Weekdag::woensdag, 900, 60, true)};
        });
        QCOMPARE(model.lesmomentknop(),
                 (JaargegevensModel::Knop{u"Wijzig"_s, u"pencil"_s, u"Wijzig wanneer de leerling kan"_s}));
        QCOMPARE(model.badges(), (QList<JaargegevensModel::Badge>{{u"di 14:00–15:00"_s, false},
                                                                  {u"wo 15:00–16:00"_s, true}}));
        // A group subject has no lesson-moment section and no proposal.
        k.wijzig([](Inschrijving& i) {
            // A proposal is set along with the group subject, so that the absent line comes from
            // the subject and not from the lack of a proposal.
            i.instrument = u"Samenspel"_s;
            i.voorstel = Lesuurvoorstel{};
        });
        QVERIFY(!model.toontLesmomenten());
        QVERIFY(!model.voorstelregel());
    }

    // The hour of a proposal is looked up among the lesson hours first and then among the pupil's
    // moments; if neither knows it, there is no line.
    void voorstel_data() {
        QTest::addColumn<bool>("voorstel");
        QTest::addColumn<QString>("lesuurId");
        QTest::addColumn<bool>("geplaatst");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("geen voorstel") << false << QString() << false << QString();
        QTest::newRow("nog geen plaats") << true << QString() << false << u"Voorstel: nog geen plaats"_s;
        QTest::newRow("bekend uur") << true << u"U1"_s << false << u"Voorstel: woensdag 15:00–15:50"_s;
        // X1 exists only as a moment: 840 plus 45 minutes gives 14:00–14:45.
        QTest::newRow("onbekend uur uit de lesmomenten")
            << true << u"X1"_s << false << u"Voorstel: dinsdag 14:00–14:45"_s;
        QTest::newRow("onbekend en geen lesmoment") << true << u"X9"_s << false << QString();
        // U1 is known and would give a sentence, but an enrolment that already has an hour needs
        // no proposal.
        QTest::newRow("al een lesuur: geen regel") << true << u"U1"_s << true << QString();
    }
    void voorstel() {
        QFETCH(bool, voorstel);
        QFETCH(QString, lesuurId);
        QFETCH(bool, geplaatst);
        Kaartopstelling k;
        k.voegLesuurToe(Kaartopstelling::uur(u"U1"_s, Weekdag::woensdag, 900));
        // The hour used for an enrolment that is already placed; it differs from the proposed U1.
        k.voegLesuurToe(Kaartopstelling::uur(u"U2"_s, Weekdag::vrijdag, 900));
        k.wijzig([&](Inschrijving& i) {
            i.lesmomenten = {moment(u"X1"_s, Weekdag::dinsdag, 840, 45)};
            if (voorstel)
                i.voorstel = Lesuurvoorstel{code(lesuurId), false};
            if (geplaatst)
                i.lesuurIds = {u"U2"_s};
        });
        JaargegevensModel model(k.a, u"I1"_s);
        QTEST(model.voorstelregel().value_or(QString()), "verwacht");
    }

    // The card follows the store: a save elsewhere shows at once.
    void volgtDeOpslag() {
        Kaartopstelling k;
        JaargegevensModel model(k.a, u"I1"_s);
        QSignalSpy gewijzigd(&model, &JaargegevensModel::gewijzigd);
        // A copy: the change reaches the model only through the save below, not through this
        // variable.
        Inschrijving i = k.ik();
        i.doelgroep = u"kind"_s;
        k.a.bewaarInschrijving(i);
        // The number of signals is left free; at least one must come.
        QVERIFY(!gewijzigd.isEmpty());
        QCOMPARE(model.waarde(Rij::doelgroep), u"kind"_s);
        // The nested model of the hours section holds an enrolment of its own and has to follow
        // too.
        QCOMPARE(model.lesuren().inschrijving().doelgroep, std::optional(u"kind"_s));
    }
};

// The model needs no widgets, so a core application without a display is enough.
QTEST_GUILESS_MAIN(JaargegevensModelTest)
#include "JaargegevensModelTest.moc"

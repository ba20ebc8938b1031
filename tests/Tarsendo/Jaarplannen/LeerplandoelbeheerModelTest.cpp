// The goals card: its count line and menus, the grade and direction pickers, the listed goals with
// their badges and menus per origin, the deletion and restore-all questions with their writes, and the
// result of reading a file of own goals.
#include "Doelenwinkel.h"

#include "Tarsendo/Jaarplannen/LeerplandoelbeheerModel.h"

#include "Metatypen.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Model = LeerplandoelbeheerModel;
using Actie = Model::Actie;

// Lets the enum travel in a QVariant, which the test data columns and QFETCH need. It must stand
// at global scope and before its first use in addColumn.
Q_DECLARE_METATYPE(Actie)

namespace {

// Follows the count sentence directly in the expected text, hence the space it starts with.
const QString hint =
    u" Klik op een doel om de tekst aan te passen; in het menu ernaast verberg of herstel je het."_s;

// The ids of the listed goals, in order.
QStringList lijst(const Model& m) {
    // Flattens sections, blocks and rows in the order the model gives them, so a comparison checks
    // the sorting too. Hidden goals are included when the model lists them.
    QStringList uit;
    for (const Model::Rubriek& r : m.rubrieken())
        for (const Model::Blok& b : r.blokken)
            for (const Model::Doelrij& rij : b.rijen)
                uit.append(rij.id);
    return uit;
}

// Finds the row of a goal as the model lists it now. The result is a copy, so it does not follow
// later changes and has to be fetched again after an action. It is empty when the chosen grade and
// direction do not list the goal.
std::optional<Model::Doelrij> rij(const Model& m, const QString& id) {
    for (const Model::Rubriek& r : m.rubrieken())
        for (const Model::Blok& b : r.blokken)
            for (const Model::Doelrij& rij : b.rijen)
                if (rij.id == id)
                    return rij;
    return std::nullopt;
}

// Writes a menu as plain strings, so that one comparison covers the order, the separators and
// which entries are enabled. A disabled entry with a separator before it reads "— Alles
// herstellen… (uit)".
QStringList teksten(const QList<Model::Menuregel>& menu) {
    QStringList uit;
    for (const Model::Menuregel& r : menu)
        uit.append((r.scheidingErvoor ? u"— "_s : QString()) + r.tekst +
                   (r.ingeschakeld ? QString() : u" (uit)"_s));
    return uit;
}

} // namespace

// Each test fills its own store first and then puts a model on it. Where writes are checked, the
// log is cleared between the setup and the action, so that only the action's own writes are
// compared. Requests to the screen, such as a question or an editor, are caught with signal spies.
class LeerplandoelbeheerModelTest : public QObject {
    Q_OBJECT

private slots:
    void aanpassingsregel_data() {
        QTest::addColumn<QList<Doelaanpassing>>("aanpassingen");
        QTest::addColumn<bool>("eigenDoel");
        QTest::addColumn<QString>("regel");
        QTest::newRow("geen") << QList<Doelaanpassing>{} << false
                              << u"Je gebruikt de doelen zoals ze officieel geschreven zijn."_s;
        // An entry that only remembers the official text it was based on is no adjustment.
        QTest::newRow("alleen de officiële tekst onthouden")
            << QList<Doelaanpassing>{doelaanpassing(u"G2a"_s, std::nullopt, false,
                                                    u"De leerlingen zingen."_s)}
            << false << u"Je gebruikt de doelen zoals ze officieel geschreven zijn."_s;
        // Hiding counts as an adjustment without any own text, and a count of one has its own
        // wording.
        QTest::newRow("één verborgen") << QList<Doelaanpassing>{doelaanpassing(u"G2a"_s, std::nullopt, true)}
                                       << false << u"Je paste 1 doel aan of voegde het toe."_s;
        // Two adjustments and one own goal make three: own goals are part of the count.
        QTest::newRow("drie") << QList<Doelaanpassing>{doelaanpassing(u"G2a"_s, std::nullopt, true),
                                                       doelaanpassing(u"G2b"_s, u"Ze luisteren."_s)}
                              << true << u"Je paste 3 doelen aan of voegde ze toe."_s;
    }

    // The count line, and the menu entries that depend on adjustments and own goals.
    void aanpassingsregel() {
        QFETCH(QList<Doelaanpassing>, aanpassingen);
        QFETCH(bool, eigenDoel);
        QFETCH(QString, regel);
        Doelenwinkel w;
        // Own goals are kept among the adjustments, so the list is set first and the own goal
        // added after it. The other way round, setting the list could drop the own goal.
        w.a.zetDoelaanpassingen(aanpassingen);
        if (eigenDoel)
            w.eigenDoel(u"T2.1"_s, u"Improviseren"_s);
        Model m(w.a);
        QCOMPARE(m.aanpassingsregel(), regel + hint);
        // Read from the expected sentence instead of a column of its own: only the sentence for no
        // adjustments starts this way.
        const bool aangepast = !regel.startsWith(u"Je gebruikt"_s);
        // Two entries depend on the data. Saving the sheet needs an own goal, while restoring
        // needs an adjustment of any kind. With one hidden goal and no own goals, the restore
        // entry is enabled and the sheet entry is not.
        QCOMPARE(
            teksten(m.aanpassenmenu()),
            (QStringList{u"Eigen doel toevoegen…"_s, u"— Eigen doelen inlezen…"_s,
                         u"Voorbeeldrekenblad bewaren…"_s,
                         u"Eigen doelen als rekenblad bewaren…"_s + (eigenDoel ? QString() : u" (uit)"_s),
                         u"— Alles herstellen…"_s + (aangepast ? QString() : u" (uit)"_s)}));
        // A disabled entry does nothing when run anyway.
        QSignalSpy vraag(&m, &Model::herstelvraagGevraagd);
        QSignalSpy bewaren(&m, &Model::bewarenGevraagd);
        m.voerUit(Actie::allesHerstellen);
        m.voerUit(Actie::rekenbladBewaren);
        // For the row with one hidden goal this expects one restore question and no request to
        // save.
        QCOMPARE(vraag.size(), aangepast ? 1 : 0);
        QCOMPARE(bewaren.size(), eigenDoel ? 1 : 0);
    }

    // All rows adjust the same goal, whose official text is "De leerlingen zingen." The list shows
    // it without its opening words and with a new capital, as "Zingen."
    void rijen_data() {
        QTest::addColumn<Doelaanpassing>("aanpassing");
        QTest::addColumn<QStringList>("badges");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("officieel") << doelaanpassing(u"G2a"_s, std::nullopt) << QStringList{}
                                   << QStringList{u"Tekst aanpassen…"_s, u"Verbergen in het jaarplan"_s}
                                   << u"Zingen."_s;
        // A goal that is only hidden has no own wording to give up, so its last entry is the plain
        // restore.
        QTest::newRow("officieel verborgen")
            << doelaanpassing(u"G2a"_s, std::nullopt, true) << QStringList{u"verborgen"_s}
            << QStringList{u"Tekst aanpassen…"_s, u"Weer tonen in het jaarplan"_s, u"— Herstellen"_s}
            << u"Zingen."_s;
        // The opening words are dropped from an own text as well: "De leerlingen zingen luid." is
        // listed as "Zingen luid."
        QTest::newRow("eigen tekst") << doelaanpassing(u"G2a"_s, u"De leerlingen zingen luid."_s, false,
                                                       u"De leerlingen zingen."_s)
                                     << QStringList{u"eigen tekst"_s}
                                     << QStringList{u"Tekst aanpassen…"_s, u"Verbergen in het jaarplan"_s,
                                                    u"— Officiële tekst terugzetten"_s}
                                     << u"Zingen luid."_s;
        // The remembered text says "zongen" where the official one says "zingen". That difference
        // brings the second badge and the entry to keep the own text. This own text has no opening
        // words to drop and is listed as it stands.
        QTest::newRow("officiële tekst veranderd")
            << doelaanpassing(u"G2a"_s, u"Luid zingen."_s, false, u"De leerlingen zongen."_s)
            << QStringList{u"eigen tekst"_s, u"de officiële tekst veranderde"_s}
            << QStringList{u"Tekst aanpassen…"_s, u"Verbergen in het jaarplan"_s, u"Mijn tekst houden"_s,
                           u"— Officiële tekst terugzetten"_s}
            << u"Luid zingen."_s;
        // With own text and hiding together, the wording decides the last entry: it puts the
        // official text back and there is no plain restore.
        QTest::newRow("eigen tekst verborgen")
            << doelaanpassing(u"G2a"_s, u"Luid zingen."_s, true, u"De leerlingen zingen."_s)
            << QStringList{u"eigen tekst"_s, u"verborgen"_s}
            << QStringList{u"Tekst aanpassen…"_s, u"Weer tonen in het jaarplan"_s,
                           u"— Officiële tekst terugzetten"_s}
            << u"Luid zingen."_s;
    }

    // Badges in their order and the menu of a goal, by where its wording comes from.
    void rijen() {
        QFETCH(Doelaanpassing, aanpassing);
        QFETCH(QStringList, badges);
        QFETCH(QStringList, menu);
        QFETCH(QString, tekst);
        Doelenwinkel w;
        w.a.zetDoelaanpassingen({aanpassing});
        Model m(w.a);
        const std::optional<Model::Doelrij> r = rij(m, u"G2a"_s);
        // The row must be checked first, since reading an empty optional is undefined.
        QVERIFY(r);
        QStringList getoond;
        for (const Model::Badge& b : r->badges)
            getoond.append(b.tekst);
        QCOMPARE(getoond, badges);
        // The hidden flag is compared with the adjustment itself, so it needs no column in the
        // data.
        QCOMPARE(r->verborgen, aanpassing.verborgen);
        QCOMPARE(r->tekst, tekst);
        QCOMPARE(teksten(m.doelmenu(u"G2a"_s)), menu);
    }

    // A hidden own goal: its two badges and its menu; hiding and showing it again through its menu.
    void eigenDoel() {
        Doelenwinkel w;
        const QString id = w.eigenDoel(u"T2.1"_s, u"Leerlingen improviseren."_s);
        Model m(w.a);
        QSignalSpy gewijzigd(&m, &Model::gewijzigd);
        // The action works on the id it is given; nothing has to be selected in the model
        // beforehand.
        m.voerUit(Actie::verbergen, id);
        QVERIFY(!gewijzigd.isEmpty());
        const std::optional<Model::Doelrij> r = rij(m, id);
        QVERIFY(r);
        // Compares the badge colours too, which the table of official goals leaves out.
        QCOMPARE(r->badges, (QList<Model::Badge>{{u"eigen doel"_s, Model::Badgekleur::accent},
                                                 {u"verborgen"_s, Model::Badgekleur::papier}}));
        // The opening word is also dropped when it comes without an article.
        QCOMPARE(r->tekst, u"Improviseren."_s);
        QCOMPARE(teksten(m.doelmenu(id)),
                 (QStringList{u"Doel aanpassen…"_s, u"Weer tonen in het jaarplan"_s, u"— Verwijder…"_s}));
        // Deleting an own goal is the entry marked as destructive, and it stands last.
        QVERIFY(m.doelmenu(id).last().destructief);
        m.voerUit(Actie::tonen, id);
        QVERIFY(!w.a.aanpassingVanDoel(id).verborgen);
    }

    // The menu's store verbs, each one write of the goal's document.
    void doelacties_data() {
        // Each row gives the adjustment before the action, the one write expected and whether an
        // adjustment remains. Restoring removes the goal's document instead of saving an empty
        // one.
        QTest::addColumn<Doelaanpassing>("voor");
        QTest::addColumn<Actie>("actie");
        QTest::addColumn<QString>("schrijft");
        QTest::addColumn<bool>("blijft"); // an adjustment stays
        QTest::newRow("verbergen") << doelaanpassing(u"G2a"_s, std::nullopt) << Actie::verbergen
                                   << u"bewaarDoelaanpassing G2a"_s << true;
        QTest::newRow("herstellen") << doelaanpassing(u"G2a"_s, std::nullopt, true) << Actie::herstellen
                                    << u"verwijderDoelaanpassing G2a"_s << false;
        QTest::newRow("tekst terugzetten")
            << doelaanpassing(u"G2a"_s, u"Luid."_s, false, u"De leerlingen zingen."_s)
            << Actie::tekstTerugzetten << u"verwijderDoelaanpassing G2a"_s << false;
        // The remembered text "Oud." differs from the official text, so the goal starts with the
        // badge for a changed text.
        QTest::newRow("tekst houden") << doelaanpassing(u"G2a"_s, u"Luid."_s, false, u"Oud."_s)
                                      << Actie::tekstHouden << u"bewaarDoelaanpassing G2a"_s << true;
    }

    void doelacties() {
        QFETCH(Doelaanpassing, voor);
        QFETCH(Actie, actie);
        QFETCH(QString, schrijft);
        QFETCH(bool, blijft);
        Doelenwinkel w;
        w.a.zetDoelaanpassingen({voor});
        // The setup may write too, so the log is emptied after it and before the action.
        w.wisSchrijven();
        Model m(w.a);
        m.voerUit(actie, u"G2a"_s);
        // Compares the whole log, so a second write or a write to another goal fails as well.
        QCOMPARE(w.schrijven(), QStringList{schrijft});
        QCOMPARE(w.a.doelaanpassingen().size(), blijft ? 1 : 0);
        // Keeping the text saves the goal with its own wording, but the official text no longer
        // counts as changed. Of the two badges only the one for own text is left.
        if (actie == Actie::tekstHouden)
            QCOMPARE(rij(m, u"G2a"_s)->badges.size(), 1);
    }

    // Grade 4 offers both directions and lists the chosen one with the goals without direction; the
    // direction stays when the grade changes, but grade 2 lists only its goals without direction.
    void graadEnRichting() {
        Doelenwinkel w;
        Model m(w.a);
        // A new model starts in grade 2 with a direction already chosen, although that grade has
        // none to offer.
        QCOMPARE(m.graad(), 2);
        QCOMPARE(m.richting(), u"vertolkend"_s);
        QCOMPARE(m.graden(), (QList<qint64>{1, 2, 3, 4}));
        QCOMPARE(m.richtingen(), QStringList());
        // The chosen direction and the one that applies are separate: here the first is
        // "vertolkend" and the second is empty.
        QCOMPARE(m.geldendeRichting(), std::nullopt);
        QCOMPARE(m.richtingnoot(), std::nullopt);
        QCOMPARE(m.eersteGraadnoot(), std::nullopt);
        QVERIFY(m.bronregel().startsWith(u"Bron: het leerplan muziek"_s));
        QCOMPARE(lijst(m), (QStringList{u"G2a"_s, u"G2b"_s}));
        QCOMPARE(m.rubrieken().size(), 2);

        m.zetGraad(4);
        // The directions are given in their stored form, without the diaeresis that the label has.
        QCOMPARE(m.richtingen(), (QStringList{u"creerend"_s, u"vertolkend"_s}));
        QCOMPARE(m.geldendeRichting(), std::optional(u"vertolkend"_s));
        QVERIFY(m.richtingnoot());
        // The goals of the chosen direction come before the goal that has none.
        QCOMPARE(lijst(m), (QStringList{u"G4v"_s, u"G4"_s}));
        // The label with capital and diaeresis selects the same direction as its stored form
        // "creerend".
        m.zetRichting(u"Creërend"_s);
        QCOMPARE(lijst(m), (QStringList{u"G4c"_s, u"G4"_s}));
        // Neither form of a known direction lists only the goals without one.
        m.zetRichting(u"dans"_s);
        // An unknown direction is neither refused nor replaced, and no goal with a direction
        // matches it.
        QCOMPARE(lijst(m), QStringList{u"G4"_s});

        m.zetGraad(1);
        // Changing the grade leaves even this unknown direction as it was.
        QCOMPARE(m.richting(), u"dans"_s);
        QVERIFY(m.eersteGraadnoot());
        QVERIFY(m.bronregel().startsWith(u"Bron: de officiële eindtermen."_s));
    }

    // A grade with every goal hidden leaves the picker, except while it is chosen; its goals stay listed.
    void verborgenGraad() {
        Doelenwinkel w;
        // This is the only goal of grade 3 in the sample, so hiding it empties that grade.
        w.a.zetDoelaanpassingen({doelaanpassing(u"G3"_s, std::nullopt, true)});
        Model m(w.a);
        QCOMPARE(m.graden(), (QList<qint64>{1, 2, 4}));
        m.zetGraad(3);
        // Choosing the grade adds it to the list again, in its usual place, so the picker can show
        // its own current value.
        QCOMPARE(m.graden(), (QList<qint64>{1, 2, 3, 4}));
        QCOMPARE(lijst(m), QStringList{u"G3"_s});
        QVERIFY(rij(m, u"G3"_s)->verborgen);
    }

    // A new goal gets the chosen direction only where the grade has directions.
    void toevoegen_data() {
        // The identity consists of the grade and the direction. In grade 2 the part after the last
        // dash stays empty, although the model has "vertolkend" chosen there too.
        QTest::addColumn<qint64>("graad");
        QTest::addColumn<QString>("identiteit");
        QTest::newRow("zonder richtingen") << qint64(2) << u"nieuw-2-"_s;
        QTest::newRow("met richtingen") << qint64(4) << u"nieuw-4-vertolkend"_s;
    }

    void toevoegen() {
        QFETCH(qint64, graad);
        QFETCH(QString, identiteit);
        Doelenwinkel w;
        Model m(w.a);
        m.zetGraad(graad);
        // The spy starts after the grade is set, so it counts only the requests made by the two
        // actions below.
        QSignalSpy bewerking(&m, &Model::bewerkingGevraagd);
        m.voerUit(Actie::toevoegen);
        QCOMPARE(bewerking.size(), 1);
        // The first index takes the first emission and the second its first argument, which is
        // unpacked from a QVariant.
        QCOMPARE(bewerking.first().first().value<Doelbewerking>().identiteit(), identiteit);
        // A row's edit entry asks for the same editor as a click on the row.
        m.voerUit(Actie::aanpassen, u"G2a"_s);
        // The spy now holds both requests, so the last one is read. In the second row grade 4 is
        // chosen and does not list this goal, yet its id is enough to ask for the editor.
        QCOMPARE(bewerking.last().first().value<Doelbewerking>(), Doelbewerking::doel(u"G2a"_s));
    }

    // Without a code the title falls back on the text. From "De leerlingen improviseren\nvrij." it
    // takes the first line without its opening words, which gives "Improviseren".
    void verwijdering_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("titel");
        QTest::newRow("met code") << u"T2.1"_s << u"Het eigen doel \u201CT2.1\u201D verwijderen?"_s;
        QTest::newRow("zonder code") << QString()
                                     << u"Het eigen doel \u201CImproviseren\u201D verwijderen?"_s;
    }

    // The question names the goal; confirming deletes its document.
    void verwijdering() {
        QFETCH(QString, code);
        QFETCH(QString, titel);
        Doelenwinkel w;
        const QString id = w.eigenDoel(code, u"De leerlingen improviseren\nvrij."_s);
        w.wisSchrijven();
        Model m(w.a);
        // An official goal cannot be deleted, so there is no question for it.
        QCOMPARE(m.verwijdering(u"G2a"_s).has_value(), false);
        QSignalSpy vraag(&m, &Model::verwijderingGevraagd);
        m.voerUit(Actie::verwijderen, id);
        QCOMPARE(vraag.size(), 1);
        // The signal carries the whole question, with its texts and the deletion to carry out. The
        // test can therefore confirm it without going back to the model.
        const Verwijdering v = vraag.first().first().value<Verwijdering>();
        QCOMPARE(v.titel(), titel);
        QCOMPARE(v.knop, u"Verwijder"_s);
        QCOMPARE(
            v.uitleg,
            u"Waar het in een jaarplan gekoppeld is, valt het weg. Dit kan niet ongedaan gemaakt worden."_s);
        // Asking alone writes nothing; the deletion waits for the confirmation in the next step.
        QVERIFY(w.schrijven().isEmpty());
        v.uitvoeren();
        QCOMPARE(w.schrijven(), QStringList{u"verwijderDoelaanpassing "_s + id});
        QVERIFY(m.eigenDoelen().isEmpty());
    }

    // The button is a position in the list of answers. The second answer exists only when there
    // are own goals, so position 1 is used only in that row.
    void herstelvraag_data() {
        QTest::addColumn<bool>("eigenDoel");
        QTest::addColumn<int>("knop");
        QTest::addColumn<int>("over"); // adjustments left
        QTest::newRow("zonder eigen doelen") << false << 0 << 0;
        // The one adjustment left here is the own goal itself, which is kept among the
        // adjustments.
        QTest::newRow("eigen doelen houden") << true << 0 << 1;
        QTest::newRow("eigen doelen ook weg") << true << 1 << 0;
    }

    void herstelvraag() {
        QFETCH(bool, eigenDoel);
        QFETCH(int, knop);
        QFETCH(int, over);
        Doelenwinkel w;
        // One goal is hidden and the other reworded, so both kinds of adjustment have to be
        // undone.
        w.a.zetDoelaanpassingen(
            {doelaanpassing(u"G2a"_s, std::nullopt, true),
             doelaanpassing(u"G2b"_s, u"Ze luisteren."_s, false, u"De leerlingen luisteren."_s)});
        if (eigenDoel)
            w.eigenDoel(u"T2.1"_s, u"Improviseren"_s);
        Model m(w.a);
        const Model::Herstelvraag vraag = m.herstelvraag();
        QCOMPARE(vraag.titel, u"Alle leerplandoelen herstellen?"_s);
        QCOMPARE(vraag.knoppen, eigenDoel ? (QStringList{u"Herstel de officiële doelen"_s,
                                                         u"Herstel en verwijder ook mijn eigen doelen"_s})
                                          : QStringList{u"Herstel de officiële doelen"_s});
        // The closing words promise a return to the goals as supplied, which only holds when there
        // are no own goals to keep.
        QCOMPARE(vraag.uitleg.endsWith(u"zoals ze uit de app kwamen."_s), !eigenDoel);
        w.wisSchrijven();
        m.beantwoordHerstelvraag(knop);
        QCOMPARE(w.a.doelaanpassingen().size(), over);
        // Looks for the two writes instead of comparing the whole log, because the last row also
        // deletes the own goal.
        QVERIFY(w.schrijven().contains(u"verwijderDoelaanpassing G2a"_s));
        QVERIFY(w.schrijven().contains(u"verwijderDoelaanpassing G2b"_s));
        // A position past the answers is "Annuleer" and writes nothing.
        w.wisSchrijven();
        // The question has one or two answers, so 5 lies past the end in every row.
        m.beantwoordHerstelvraag(5);
        QVERIFY(w.schrijven().isEmpty());
    }

    // Own goals by grade, then by code; the sheet and the sample with their file names.
    void rekenbladen() {
        Doelenwinkel w;
        // The goals are added out of order, so the order found below must come from the model.
        w.eigenDoel(u"T3.1"_s, u"Drie"_s, 3);
        w.eigenDoel(u"T2.2"_s, u"Twee b"_s);
        w.eigenDoel(u"T2.10"_s, u"Twee a"_s);
        Model m(w.a);
        QStringList codes;
        for (const Onderwijsdoel& d : m.eigenDoelen())
            codes.append(d.code);
        // Codes are compared as text, not as numbers: "T2.10" comes before "T2.2" because "1"
        // sorts before "2".
        QCOMPARE(codes, (QStringList{u"T2.10"_s, u"T2.2"_s, u"T3.1"_s}));
        QCOMPARE(m.rekenblad().naam, u"Eigen leerplandoelen.csv"_s);
        // The sheet is built from the sorted list, so its lines have the same order as the goals
        // on the card.
        QCOMPARE(m.rekenblad().bestand, Eigendoelenbestand::rekenblad(m.eigenDoelen()));
        QCOMPARE(m.voorbeeld().naam, u"Voorbeeld eigen leerplandoelen.csv"_s);
        QCOMPARE(m.voorbeeld().bestand, Eigendoelenbestand::voorbeeld());
    }

    void inleesmelding_data() {
        QTest::addColumn<qint64>("ingelezen");
        QTest::addColumn<qint64>("bijgewerkt");
        QTest::addColumn<int>("waarschuwingen");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("detail");
        // With nothing updated the second half of the title is left out, and without warnings the
        // detail is empty.
        QTest::newRow("één") << qint64(1) << qint64(0) << 0 << u"1 eigen leerplandoel ingelezen."_s
                             << QString();
        // Only the first count carries the noun; the updated ones follow as a bare number.
        QTest::newRow("beide") << qint64(2) << qint64(1) << 1
                               << u"2 eigen leerplandoelen ingelezen, 1 bijgewerkt."_s
                               << u"Niet alles kon gelezen worden:\nw1"_s;
        // Exactly eight warnings are still listed in full, with no closing line. With nothing read
        // in, the title starts at the updated count.
        QTest::newRow("alleen bijgewerkt")
            << qint64(0) << qint64(3) << 8 << u"3 bijgewerkt."_s
            << u"Niet alles kon gelezen worden:\nw1\nw2\nw3\nw4\nw5\nw6\nw7\nw8"_s;
        // Of eleven warnings the first eight are listed and the other three are only counted in
        // the last line.
        QTest::newRow("meer dan acht")
            << qint64(4) << qint64(0) << 11 << u"4 eigen leerplandoelen ingelezen."_s
            << u"Niet alles kon gelezen worden:\nw1\nw2\nw3\nw4\nw5\nw6\nw7\nw8\n… en nog 3"_s;
    }

    void inleesmelding() {
        QFETCH(qint64, ingelezen);
        QFETCH(qint64, bijgewerkt);
        QFETCH(int, waarschuwingen);
        QFETCH(QString, titel);
        QFETCH(QString, detail);
        QStringList w;
        // Numbered from 1, so the expected detail shows which warnings were kept and in what
        // order.
        for (int i = 1; i <= waarschuwingen; ++i)
            w.append(u"w"_s + QString::number(i));
        // The message is made from the counts and warnings alone, so this test needs no store or
        // model.
        QCOMPARE(Model::inleesmelding({ingelezen, bijgewerkt}, w), (Model::Melding{titel, detail}));
    }

    // A file read in: its goals in the store, the first goal's grade and direction chosen; a file that
    // is no sheet of goals says so and changes nothing.
    void leesIn() {
        Doelenwinkel w;
        Model m(w.a);
        // The directory has to last until the second read below; it is removed with its contents
        // when the test ends.
        QTemporaryDir map;
        const QString pad = map.filePath(u"doelen.csv"_s);
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        // Three goals under a header. The middle one has a word where the grade should be a
        // number, so it is skipped with a warning while the lines around it are still read.
        bestand.write("Graad;Richting;Kerncompetentie;Code;Tekst\n"
                      "4;creërend;1;C4.9;Zelf een stuk schrijven\n"
                      "zeven;;1;X;Fout\n"
                      "3;;1;D3.9;Samen <b>spelen</b>\n");
        // Closing flushes the buffered text to disk; before that the model could read an empty or
        // partial file.
        bestand.close();
        const Model::Melding melding = m.leesBestand(pad);
        QCOMPARE(melding.titel, u"2 eigen leerplandoelen ingelezen."_s);
        QVERIFY(melding.detail.startsWith(u"Niet alles kon gelezen worden:\n"_s));
        // The first goal read decides the choice, so the model moves from grade 2 to 4. Its
        // direction, "creërend" in the file, is kept in the stored form.
        QCOMPARE(m.graad(), 4);
        QCOMPARE(m.richting(), u"creerend"_s);
        QCOMPARE(m.eigenDoelen().size(), 2);
        // Own goals are sorted by grade, so the last one is the grade 4 goal. It has to be in the
        // list now that its grade and direction are chosen.
        QVERIFY(lijst(m).contains(m.eigenDoelen().last().id));

        const Model::Melding leeg = m.leesBestand(map.filePath(u"bestaat-niet.csv"_s));
        // A path without a file gives the same message as a file that cannot be read. The choice
        // and the goals from the first read stay as they were.
        QCOMPARE(leeg.titel, Eigendoelenbestand::beschrijving(Eigendoelenbestand::Fout::onleesbaar));
        QCOMPARE(m.graad(), 4);
        QCOMPARE(m.eigenDoelen().size(), 2);
    }
};

// The model is tested without widgets, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(LeerplandoelbeheerModelTest)
#include "LeerplandoelbeheerModelTest.moc"

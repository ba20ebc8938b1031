// The year-plan settings page over a small store: the list and its menus, selection mode with ids
// that vanished, rename, deletion of one and of several, the proposed file names, reading a
// spreadsheet with its warnings, the notice of missing goals with its take-over, and copying a sample.
#include "Doelenwinkel.h"

#include "Kern/Jaarplannen/Jaarplansjabloonbestand.h"
#include "Tarsendo/Jaarplannen/JaarplaninstellingenModel.h"
#include "Tarsendo/Jaarplannen/LeerplandoelbeheerModel.h"

#include <QTemporaryDir>
#include <QTest>

using Model = JaarplaninstellingenModel;
using Actie = Model::Actie;

namespace {

// The id is derived from the text, "Vibrato" giving "p-Vibrato", so two items made from the same
// text share an id. aanvulling uses that to give a plan and its template the same item.
Jaarplanpunt punt(const QString& tekst, QStringList doelen = {}) {
    Jaarplanpunt p;
    p.id = u"p-"_s + tekst;
    p.tekst = tekst;
    p.doelen = std::move(doelen);
    return p;
}

// The subject stays unset here; a test that needs one, as aanvulling does, fills it in before
// saving.
Jaarplansjabloon sjabloon(const QString& id, const QString& naam, QList<Jaarplanpunt> punten = {}) {
    Jaarplansjabloon s;
    s.id = id;
    s.naam = naam;
    s.punten = std::move(punten);
    return s;
}

// The goals store with a pupil in piano this school year, and a record of the windows opened.
struct Winkel : Doelenwinkel {
    QStringList geopend;

    Winkel() {
        a.zetAcademies({academie(u"A"_s)});
        a.zetLeerlingen({leerling(u"P"_s, u"A"_s)});
        a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s)});
    }
    // With werkplek false the opener stays default-constructed, which stands for a page without a
    // workspace. The lambda keeps a pointer to this store, so the store has to outlive the model;
    // the tests declare it first for that reason.
    std::unique_ptr<Model> model(bool werkplek = true) {
        Model::Opener opener;
        if (werkplek)
            opener = [this](const QString& id) { geopend.append(id); };
        return std::make_unique<Model>(a, opener);
    }
    // Saves one by one on top of what is there, so a second call adds to the first. A template's
    // id is "id-" plus its name, which is how the tests address it later.
    void sjablonen(const QStringList& namen) {
        for (const QString& naam : namen)
            a.bewaarJaarplansjabloon(sjabloon(u"id-"_s + naam, naam));
    }
    // Keeps the store's own order, so comparing with a list also checks the sorting.
    QStringList namen() const {
        QStringList uit;
        for (const Jaarplansjabloon& s : a.jaarplansjablonen())
            uit.append(s.naam);
        return uit;
    }
};

// Takes just the texts; enabled, separator and destructive flags have to be checked on the menu
// lines themselves.
QStringList teksten(const QList<Model::Menuregel>& regels) {
    QStringList uit;
    for (const Model::Menuregel& r : regels)
        uit.append(r.tekst);
    return uit;
}

} // namespace

class JaarplaninstellingenModelTest : public QObject {
    Q_OBJECT

private slots:
    // With no template the export of all is off and there is nothing to select; "Selecteer" comes
    // with the second template; a tap or "Bewerken…" opens the window only where a workspace is.
    void lijstEnMenus() {
        Winkel w;
        auto m = w.model();
        // A copy of the menu as it is with an empty store. After a template is saved the menu has
        // to be asked for again to see its last line switched on.
        const QList<Model::Menuregel> rekenblad = m->rekenbladmenu();
        QCOMPARE(teksten(rekenblad), (QStringList{u"Rekenblad inlezen…"_s, u"Voorbeeldrekenblad bewaren…"_s,
                                                  u"Alle sjablonen als rekenblad bewaren…"_s}));
        QVERIFY(!rekenblad.last().ingeschakeld && rekenblad.last().scheidingErvoor);
        QVERIFY(!m->toontSelecteer());
        QVERIFY(!m->aanvulmelding());
        QVERIFY(m->toontVoorbeelden());

        w.sjablonen({u"Piano 1.1"_s});
        QVERIFY(m->rekenbladmenu().last().ingeschakeld);
        QVERIFY(!m->toontSelecteer());
        // Saved second but expected first below: the store lists templates by name, not in order
        // of arrival.
        w.sjablonen({u"Altviool"_s});
        QVERIFY(m->toontSelecteer());
        QCOMPARE(w.namen(), (QStringList{u"Altviool"_s, u"Piano 1.1"_s}));

        const QList<Model::Menuregel> menu = m->sjabloonmenu(u"id-Altviool"_s);
        QCOMPARE(teksten(menu), (QStringList{u"Bewerken…"_s, u"Naam wijzigen…"_s, u"Als rekenblad bewaren…"_s,
                                             u"Verwijder…"_s}));
        QVERIFY(menu.last().destructief && menu.last().scheidingErvoor);
        QCOMPARE(m->rijhulp(), u"Openen om de items en hun doelen te bewerken"_s);
        // Outside selection mode a tap and the menu action take the same route through the opener,
        // and the record holds both ids in the order of the calls.
        m->tik(u"id-Altviool"_s);
        m->voerUit(Actie::bewerken, u"id-Piano 1.1"_s);
        QCOMPARE(w.geopend, (QStringList{u"id-Altviool"_s, u"id-Piano 1.1"_s}));

        // A second model on the same store, without an opener. The record still holds the two ids
        // from the first model, so a count of 2 means that neither call added one.
        auto zonder = w.model(false);
        zonder->tik(u"id-Altviool"_s);
        zonder->voerUit(Actie::bewerken, u"id-Altviool"_s);
        QCOMPARE(w.geopend.size(), 2);
    }

    // The title counts every ticked id, one of a template deleted since included; "Alles"/"Niets",
    // the export and the deletion use only the templates that are still there.
    void selectie() {
        Winkel w;
        w.sjablonen({u"A"_s, u"B"_s, u"C"_s});
        auto m = w.model();
        m->beginSelectie();
        QVERIFY(!m->toontSelecteer() && !m->toontVoorbeelden());
        QCOMPARE(m->rijhulp(), u"Aan- of uitvinken"_s);
        QCOMPARE(m->selectietitel(), u"Vink sjablonen aan"_s);
        QVERIFY(!m->heeftGeldigeSelectie());
        // In selection mode the same tap ticks the row instead of opening it, hence the check
        // further on that no window was recorded.
        m->tik(u"id-A"_s);
        QCOMPARE(m->selectietitel(), u"1 geselecteerd"_s);
        m->tik(u"id-B"_s);
        QCOMPARE(m->selectietitel(), u"2 geselecteerd"_s);
        QVERIFY(w.geopend.isEmpty());

        // Removed directly in the store, behind the model's back: the ticked set stays {A, B}
        // while the store holds A and C. The steps below tell apart what reads the raw set and
        // what reads its overlap with the store.
        w.a.verwijderJaarplansjabloon(u"id-B"_s);
        QCOMPARE(m->selectietitel(), u"2 geselecteerd"_s);
        QCOMPARE(m->allesknop(), (Model::Knop{u"Alles"_s, u"checkmark.circle"_s}));
        // Of the ticked A and B just A is left, so the file gets the name for a single template,
        // and the deletion below names A instead of counting two.
        m->bewaarSelectie();
        QCOMPARE(m->bestandsnaam(), u"Sjabloon A.csv"_s);
        m->verwijderSelectie();
        QCOMPARE(m->verwijdering()->wat, u"het sjabloon \u201CA\u201D"_s);

        // C was not ticked yet, so this press ticks all that exist. It replaces the set instead of
        // adding to it, which drops the vanished id-B. With A and C both ticked the next press
        // empties the set.
        m->allesOfNiets();
        QCOMPARE(m->selectie(), (QSet<QString>{u"id-A"_s, u"id-C"_s}));
        QCOMPARE(m->allesknop(), (Model::Knop{u"Niets"_s, u"circle"_s}));
        m->allesOfNiets();
        QVERIFY(m->selectie().isEmpty());
        QCOMPARE(m->allesknop().tekst, u"Alles"_s);

        // Ticks one first, so that leaving selection mode has something to clear.
        m->tik(u"id-C"_s);
        m->klaar();
        QVERIFY(!m->selecteert() && m->selectie().isEmpty());
        QVERIFY(m->toontVoorbeelden());
    }

    // Columns: the name typed, the name the store must hold afterwards, and the message expected,
    // a null string where there is none. The template being renamed is "Trompet 2.3" and the other
    // one is "Céllo-1.2".
    void hernoemen_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("wordt");
        QTest::addColumn<QString>("melding");
        QTest::newRow("dezelfde") << u"Trompet 2.3"_s << u"Trompet 2.3"_s << QString();
        // Nothing is left after trimming; that counts as no change and gives no message.
        QTest::newRow("leeg") << u" \n "_s << u"Trompet 2.3"_s << QString();
        QTest::newRow("bijgeknipt") << u"  Trompet 2.4\n"_s << u"Trompet 2.4"_s << QString();
        // Accents and case are ignored when names are compared, so this matches the template's own
        // old name. It must still be saved: a template does not clash with itself.
        QTest::newRow("eigen naam anders geschreven") << u"trómpet 2.3"_s << u"trómpet 2.3"_s << QString();
        QTest::newRow("liggend streepje") << u"Cello_1.2"_s << u"Trompet 2.3"_s
                                          << u"Er is al een sjabloon met de naam \u201CCéllo-1.2\u201D."_s;
        // Case, accent, hyphen and dot all fall away in the comparison, so "cello 12" and
        // "Céllo-1.2" are the same name. The message quotes the existing name as it is stored, not
        // as typed.
        QTest::newRow("zonder punten") << u"cello 12"_s << u"Trompet 2.3"_s
                                       << u"Er is al een sjabloon met de naam \u201CCéllo-1.2\u201D."_s;
    }

    void hernoemen() {
        QFETCH(QString, naam);
        QFETCH(QString, wordt);
        QFETCH(QString, melding);
        Winkel w;
        w.sjablonen({u"Trompet 2.3"_s, u"Céllo-1.2"_s});
        auto m = w.model();
        m->voerUit(Actie::hernoemen, u"id-Trompet 2.3"_s);
        QCOMPARE(m->hernoemt()->id, u"id-Trompet 2.3"_s);
        QCOMPARE(m->nieuwenaam(), u"Trompet 2.3"_s);
        // Forgets the writes made while setting up, so that the check below sees just what the
        // renaming wrote.
        w.wisSchrijven();
        m->zetNieuweNaam(naam);
        m->bewaarNaam();
        // Renaming ends in each case, also when the name is refused.
        QVERIFY(!m->hernoemt());
        QCOMPARE(w.a.jaarplansjablonen().size(), 2);
        QCOMPARE(w.namen().contains(wordt), true);
        // The store is written to exactly when the name changes: an unchanged, blank or refused
        // name must not cause a write.
        QCOMPARE(w.schrijven().isEmpty(), wordt == u"Trompet 2.3"_s);
        QCOMPARE(m->melding().value_or(QString()), melding);
    }

    // One template by name, several by number; after the deletion of a selection, selection mode ends.
    void verwijderen() {
        Winkel w;
        w.sjablonen({u"A"_s, u"B"_s, u"C"_s, u"D"_s});
        auto m = w.model();
        m->voerUit(Actie::verwijderen, u"id-A"_s);
        // A copy of the pending deletion. Asking for it removes nothing yet; the store changes
        // when uitvoeren is called.
        Verwijdering v = *m->verwijdering();
        QCOMPARE(v.titel(), u"Het sjabloon \u201CA\u201D verwijderen?"_s);
        QCOMPARE(v.knop, u"Verwijder"_s);
        QCOMPARE(
            v.uitleg,
            u"Jaarplannen die je ermee maakte, blijven zoals ze zijn. Dit kan niet ongedaan gemaakt worden."_s);
        v.uitvoeren();
        QCOMPARE(w.namen(), (QStringList{u"B"_s, u"C"_s, u"D"_s}));

        m->beginSelectie();
        // Asked with nothing ticked, and the pending deletion is then cleared. The one read below
        // can therefore come only from the second request, made with B, C and D ticked.
        m->verwijderSelectie();
        m->zetVerwijdering(std::nullopt);
        m->allesOfNiets();
        m->verwijderSelectie();
        v = *m->verwijdering();
        QCOMPARE(v.titel(), u"3 sjablonen verwijderen?"_s);
        QVERIFY(m->selecteert());
        // Besides emptying the store this also ends selection mode in the model, so the model must
        // still exist when the deletion is carried out.
        v.uitvoeren();
        QVERIFY(w.a.jaarplansjablonen().isEmpty());
        QVERIFY(!m->selecteert() && m->selectie().isEmpty());
    }

    // The action travels as an int and is cast back in the test. The last column is a template id
    // for "T" and "P", and otherwise a keyword that tells which content to expect.
    void bestandsnamen_data() {
        QTest::addColumn<int>("actie");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("bestand");
        QTest::newRow("een sjabloon") << int(Actie::alsRekenblad) << u"Sjabloon Trompet 2.3.csv"_s << u"T"_s;
        QTest::newRow("alle") << int(Actie::allesBewaren) << u"Jaarplansjablonen.csv"_s << u"alle"_s;
        QTest::newRow("voorbeeld") << int(Actie::voorbeeldBewaren) << u"Voorbeeld jaarplansjablonen.csv"_s
                                   << u"voorbeeld"_s;
        // Slash, backslash and control characters are dropped, not replaced by a space: "Piano
        // 1/2", a tab, a bell and " V\W" become "Piano 12 VW". The dot in "Trompet 2.3" does stay.
        QTest::newRow("schuine strepen en stuurtekens")
            << int(Actie::alsRekenblad) << u"Sjabloon Piano 12 VW.csv"_s << u"P"_s;
    }

    void bestandsnamen() {
        QFETCH(int, actie);
        QFETCH(QString, naam);
        QFETCH(QString, bestand);
        Winkel w;
        w.a.bewaarJaarplansjabloon(sjabloon(u"T"_s, u"Trompet 2.3"_s, {punt(u"Toonladders"_s)}));
        w.a.bewaarJaarplansjabloon(sjabloon(u"P"_s, u"Piano 1/2\t\u0007 V\\W"_s));
        auto m = w.model();
        m->voerUit(Actie(actie), bestand == u"T"_s || bestand == u"P"_s ? bestand : QString());
        QCOMPARE(m->bestandsnaam(), naam);
        // Collects what the file should hold: one template for an id, both for "alle". For the
        // sample no id matches, and the list is not used.
        QList<Jaarplansjabloon> gekozen;
        for (const Jaarplansjabloon& s : w.a.jaarplansjablonen())
            if (bestand == u"alle"_s || s.id == bestand)
                gekozen.append(s);
        // The expected text comes from the same writer the application has, so this checks which
        // templates end up in the file, not the layout of the spreadsheet.
        const QString tekst = bestand == u"voorbeeld"_s ? Jaarplansjabloonbestand::voorbeeldtekst()
                                                        : Jaarplansjabloonbestand::schrijf(gekozen, w.bron);
        QCOMPARE(m->bestand()->tekst, tekst);
        m->sluitBestand();
        QVERIFY(!m->bestand());
    }

    // The line count includes the heading: 8 warnings give 1 + 8 = 9 lines, and 12 give 1 + 8 + 1
    // = 10, the last one standing for the 12 - 8 = 4 left out.
    void waarschuwingen_data() {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<int>("regels");
        QTest::addColumn<QString>("laatste");
        QTest::newRow("geen") << 0 << 0 << QString();
        QTest::newRow("acht") << 8 << 9 << u"Rij 9: acht"_s;
        QTest::newRow("twaalf") << 12 << 10 << u"… en nog 4"_s;
    }

    // The detail text: the first eight warnings and, beyond them, how many more.
    void waarschuwingen() {
        QFETCH(int, aantal);
        QFETCH(int, regels);
        QFETCH(QString, laatste);
        QStringList lijst;
        // Warning i gets row i + 2, so the eighth (i = 7) reads "Rij 9: acht" and can be
        // recognised as the last one shown in full.
        for (int i = 0; i < aantal; ++i)
            lijst.append(u"Rij %1: %2"_s.arg(i + 2).arg(i == 7 ? u"acht"_s : u"fout"_s));
        const std::optional<QString> tekst = Model::waarschuwingstekst(lijst);
        // Without warnings there is no text at all, rather than a heading with nothing under it;
        // the test has to stop there before reading it.
        QCOMPARE(bool(tekst), aantal > 0);
        if (!tekst)
            return;
        const QStringList uit = tekst->split(u'\n');
        QCOMPARE(uit.size(), regels);
        QCOMPARE(uit.first(), u"Niet alles kon gelezen worden:"_s);
        // first(8) needs at least eight warnings in the list, so a data row with one to seven
        // would need another comparison.
        QCOMPARE(uit.mid(1, 8), lijst.first(8));
        QCOMPARE(uit.last(), laatste);
    }

    // Templates leave the goals card as it was; own goals switch it to the first goal's grade and
    // direction; a file read again updates; a file that is neither, or none, says why.
    void inlezen() {
        Winkel w;
        auto m = w.model();
        // One good row and twelve with an empty template name. Each nameless row gives one
        // warning, so the detail shows eight and ends with "en nog 4", while the good row is still
        // read in.
        QByteArray sjablonen = "Sjabloon;Vak;Item\nTrompet 2.3;Trompet;Toonladders\n";
        for (int i = 0; i < 12; ++i)
            sjablonen += ";Trompet;Zonder naam\n";
        m->leesIn(sjablonen);
        QCOMPARE(w.namen(), QStringList{u"Trompet 2.3"_s});
        QCOMPARE(*m->melding(), u"1 sjabloon ingelezen."_s);
        QVERIFY(m->meldingsdetail()->endsWith(u"\n… en nog 4"_s));
        QCOMPARE(m->doelgraad(), 2);
        QCOMPARE(m->doelrichting(), u"vertolkend"_s);
        m->sluitMelding();
        QVERIFY(!m->melding() && !m->meldingsdetail());

        // The file spells the direction with a diaeresis; the model reports it as the plain key
        // "creerend".
        const QByteArray doelen =
            "Graad;Richting;Kerncompetentie;Code;Tekst\n3;creërend;1;T3.1;Samen spelen\n";
        m->leesIn(doelen);
        QCOMPARE(*m->melding(), u"1 eigen leerplandoel ingelezen."_s);
        QVERIFY(!m->meldingsdetail());
        QCOMPARE(m->doelgraad(), 3);
        QCOMPARE(m->doelrichting(), u"creerend"_s);
        // The same bytes again: the goal is recognised as an existing one, so the message speaks
        // of an update and not of a new goal.
        m->leesIn(doelen);
        QCOMPARE(*m->melding(), u"1 bijgewerkt."_s);

        m->leesIn("Naam;Adres\nAnn;Hier\n");
        QVERIFY(m->melding()->startsWith(u"De app herkent dit rekenblad niet."_s));
        QTemporaryDir map;
        // The folder exists but the file was not made, so reading fails. The message gives the
        // file name without its folder.
        m->leesBestand(map.filePath(u"weg.csv"_s));
        QCOMPARE(*m->melding(), u"\u201Cweg.csv\u201D kon niet gelezen worden."_s);
    }

    // One plan missing one goal, taken over; the words for several; none in selection mode.
    void aanvulling() {
        Winkel w;
        // Works on a copy, so the changed plan counts only once it is put back with
        // zetInschrijvingen.
        Inschrijving i = *w.a.inschrijvingMetId(u"I"_s);
        i.jaarplan.punten = {punt(u"Vibrato"_s)};
        i.jaarplan.sjablonen = {u"S"_s};
        w.a.zetInschrijvingen({i});
        // Same id and text as the plan's item; the one difference is goal G2a, which gives the
        // count of one goal in one plan.
        Jaarplansjabloon s = sjabloon(u"S"_s, u"Piano"_s, {punt(u"Vibrato"_s, {u"G2a"_s})});
        s.vak = u"Piano"_s;
        w.a.bewaarJaarplansjabloon(s);
        auto m = w.model();
        QCOMPARE(*m->aanvulmelding(), u"1 jaarplan mist samen 1 doel die de sjablonen er nu bij hebben."_s);
        m->beginSelectie();
        QVERIFY(!m->aanvulmelding());
        m->klaar();

        // This just raises the question. The plan is changed by neemOver, which also closes the
        // question and reports the result.
        m->vraagAanvullen();
        QVERIFY(m->allesAanvullen());
        QCOMPARE(m->aanvulvraag().titel, u"Nieuwe doelen overnemen in alle jaarplannen?"_s);
        QVERIFY(m->aanvulvraag().uitleg.startsWith(u"In elk jaarplan van 2025\u20132026 krijgen de items"_s));
        m->neemOver();
        QVERIFY(!m->allesAanvullen());
        QCOMPARE(*m->melding(), u"1 doel gekoppeld in 1 jaarplan."_s);
        QCOMPARE(w.a.inschrijvingMetId(u"I"_s)->jaarplan.punten.first().doelen, QStringList{u"G2a"_s});
        QVERIFY(!m->aanvulmelding());
        // Counted again when the template gains a goal.
        s.punten = {punt(u"Vibrato"_s, {u"G2a"_s, u"G2b"_s})};
        // Saved under the same id S, so it replaces the template. The plan has G2a by now and
        // misses G2b alone, so the count is one again, in the model that already existed.
        w.a.bewaarJaarplansjabloon(s);
        QCOMPARE(m->aanvulmelding(),
                 std::optional(u"1 jaarplan mist samen 1 doel die de sjablonen er nu bij hebben."_s));

        QCOMPARE(Model::aanvulzin(2, 5),
                 u"2 jaarplannen missen samen 5 doelen die de sjablonen er nu bij hebben."_s);
    }

    // A sample copied twice: its name, then " (kopie)"; each copy opens, and without a workspace the
    // copy is still made.
    void kopie() {
        Winkel w;
        const QList<Jaarplansjabloon>& voorbeelden = Jaarplansjabloon::voorbeelden();
        QVERIFY(!voorbeelden.isEmpty());
        const Jaarplansjabloon& voorbeeld = voorbeelden.first();
        auto m = w.model();
        const std::optional<Jaarplansjabloon> eerste = m->maakKopie(voorbeeld.id);
        // The first copy now holds the sample's own name in the store, so this one gets the
        // suffix.
        const std::optional<Jaarplansjabloon> tweede = m->maakKopie(voorbeeld.id);
        QCOMPARE(eerste->naam, voorbeeld.naam);
        QCOMPARE(tweede->naam, voorbeeld.naam + u" (kopie)"_s);
        QVERIFY(eerste->id != voorbeeld.id && tweede->id != eerste->id);
        QCOMPARE(w.geopend, (QStringList{eerste->id, tweede->id}));
        QCOMPARE(w.a.jaarplansjablonen().size(), 2);

        auto zonder = w.model(false);
        // The other model shares the store and therefore sees both earlier names, which leads to "
        // (kopie 2)". The record of opened windows stays at two.
        QCOMPARE(zonder->maakKopie(voorbeeld.id)->naam, voorbeeld.naam + u" (kopie 2)"_s);
        QCOMPARE(w.geopend.size(), 2);
        // Exports the sample itself, found by its own id, so the file name carries no copy suffix.
        zonder->bewaarVoorbeeld(voorbeeld.id);
        QCOMPARE(zonder->bestandsnaam(), u"Sjabloon "_s + voorbeeld.naam + u".csv"_s);
    }
};

// Supplies main and runs the private slots, a test with a _data slot once per row. Because the
// Q_OBJECT class is defined in a .cpp file, its moc output has to be included after it.
QTEST_MAIN(JaarplaninstellingenModelTest)
#include "JaarplaninstellingenModelTest.moc"

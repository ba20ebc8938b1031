// The year-plan settings page with the goals card: the count line and menus as the teacher sees them,
// rows that change when a goal is hidden, texts shown as typed, the goal editor opened from a row and
// from the menu, the questions, and the result of reading and saving a spreadsheet.
#include "../Afdruk.h"
#include "../Bestandskeuze.h"
#include "../Jaarplannen/Doelenwinkel.h"

#include "Kern/Jaarplannen/Onderwijsdoelen.h"
#include "Tarsendo/Instellingen/Instellingsanker.h"
#include "Tarsendo/Instellingen/Jaarplaninstellingen.h"
#include "Tarsendo/Jaarplannen/Doelbewerker.h"
#include "Tarsendo/Jaarplannen/Jaarplansjablonenkaart.h"
#include "Tarsendo/Jaarplannen/Leerplandoelbeheer.h"
#include "Tarsendo/Jaarplannen/Sjabloonrijen.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Kaartsectie.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Compares the full label, ellipsis included, among the menu's own actions and not those of
// submenus; nullptr when there is none.
QAction* actie(QMenu* menu, const QString& tekst) {
    for (QAction* a : menu->actions())
        if (a->text() == tekst)
            return a;
    return nullptr;
}

// The badges a row shows, in order.
QStringList badges(QWidget* rij) {
    QStringList uit;
    for (QLabel* l : rij->findChildren<QLabel*>(u"badge"_s))
        uit.append(l->text());
    return uit;
}

// The label inside a row, used both to read the text and font and as the target of mouse clicks.
QLabel* tekstVan(QWidget* rij) {
    return rij->findChild<QLabel*>(u"tekst"_s);
}

// A click on a template's row in the card's list, and on its "Meer" button: the menu that opened.
void klikOpRij(Jaarplansjablonenkaart& kaart, const QString& id) {
    // The rows are drawn by a list view and are no widgets of their own, so the click goes to the
    // viewport at a place worked out from the row's rectangle. The offset keeps it near the left
    // edge, away from the "Meer" button on the right.
    const QRect vak = kaart.rijvak(id);
    // In a helper this returns from the helper only; the failure is recorded, but the calling test
    // runs on.
    QVERIFY(!vak.isNull());
    QTest::mouseClick(kaart.weergave()->viewport(), Qt::LeftButton, {}, vak.topLeft() + QPoint(20, 12));
}

// Returns nullptr for a row without a button, as in selection mode. QVERIFY cannot be used here,
// because its bare return does not fit a function with a result.
QMenu* klikOpMeer(Jaarplansjablonenkaart& kaart, const QString& id) {
    const QRect knop = kaart.menuknop(id);
    if (knop.isNull())
        return nullptr;
    QTest::mouseClick(kaart.weergave()->viewport(), Qt::LeftButton, {}, knop.center());
    return kaart.geopendMenu();
}

// A shown page of a fixed size, so that layout and clicks are repeatable. The tests declare it
// after the store it is built on, so the page is destroyed first.
std::unique_ptr<Jaarplaninstellingen> pagina(Administratie& a) {
    auto p = std::make_unique<Jaarplaninstellingen>(a);
    p->resize(900, 1000);
    p->show();
    return p;
}

// A template with only an id and a name is the short form; vak and punten stay empty unless given,
// and the other fields keep their defaults.
Jaarplansjabloon eigenSjabloon(const QString& id, const QString& naam, const QString& vak = {},
                               QList<Jaarplanpunt> punten = {}) {
    Jaarplansjabloon s;
    s.id = id;
    s.naam = naam;
    s.vak = vak;
    s.punten = std::move(punten);
    return s;
}

// The id follows from the text ("Samenspel" gives "p-Samenspel"), so two items with the same text
// within one template would share an id.
Jaarplanpunt item(const QString& tekst, QStringList doelen = {}) {
    Jaarplanpunt p;
    p.id = u"p-"_s + tekst;
    p.tekst = tekst;
    p.doelen = std::move(doelen);
    return p;
}

// Returns nullptr when the button does not exist, which the tests use to check that a button has
// gone and is not merely disabled.
QAbstractButton* knop(QWidget* in, const QString& naam) {
    return in->findChild<QAbstractButton*>(naam);
}

QStringList knopteksten(QMessageBox* vraag) {
    QStringList uit;
    for (QAbstractButton* k : vraag->buttons())
        uit.append(k->text());
    return uit;
}

} // namespace

class JaarplaninstellingenTest : public QObject {
    Q_OBJECT

private slots:
    // Nothing adjusted, then one goal hidden through its row's menu.
    void verbergen() {
        Doelenwinkel w;
        auto p = pagina(w.a);
        Leerplandoelbeheer* kaart = p->doelkaart();
        // Only the start of the sentence is compared, as it is enough to tell the untouched state
        // from the adjusted one.
        QVERIFY(kaart->aanpassingsregel()->text().startsWith(
            u"Je gebruikt de doelen zoals ze officieel geschreven zijn. Klik op een doel"_s));
        QVERIFY(!actie(kaart->aanpassenmenu(), u"Alles herstellen…"_s)->isEnabled());
        QVERIFY(!actie(kaart->aanpassenmenu(), u"Eigen doelen als rekenblad bewaren…"_s)->isEnabled());
        QCOMPARE(kaart->doelrijen().size(), 2);
        // isHidden() asks whether the picker itself was hidden, whatever the state of its parents.
        // Grade 2 has no directions here to choose from.
        QVERIFY(kaart->richtingkiezer()->isHidden());
        QCOMPARE(kaart->graadkiezer()->currentText(), u"2de graad"_s);

        QMenu* menu = kaart->doelrij(u"G2a"_s)->findChild<QToolButton*>(u"doelmenu"_s)->menu();
        QVERIFY(menu);
        // The menu is not really opened, so the signal that precedes an opening is sent by hand to
        // let the row prepare its entries before one is looked up.
        emit menu->aboutToShow();
        actie(menu, u"Verbergen in het jaarplan"_s)->trigger();
        QVERIFY(kaart->aanpassingsregel()->text().startsWith(u"Je paste 1 doel aan of voegde het toe."_s));
        QVERIFY(actie(kaart->aanpassenmenu(), u"Alles herstellen…"_s)->isEnabled());
        // The row is looked up anew, because a change to the goals may replace the row widgets;
        // pointers from before the trigger are not used again.
        QWidget* rij = kaart->doelrij(u"G2a"_s);
        QCOMPARE(badges(rij), QStringList{u"verborgen"_s});
        QVERIFY(tekstVan(rij)->font().strikeOut());
        QVERIFY(badges(kaart->doelrij(u"G2b"_s)).isEmpty());
        QVERIFY(!tekstVan(kaart->doelrij(u"G2b"_s))->font().strikeOut());
    }

    // The settings search finds each of the page's three cards.
    void ankers() {
        Doelenwinkel w;
        auto p = pagina(w.a);
        // The goals card is compared with the very widget the search should return; for the other
        // two it is enough that the anchor leads somewhere.
        QCOMPARE(Instellingsanker::zoek(p.get(), u"jaarplannen.doelen"_s), p->doelkaart()->kaart());
        QVERIFY(Instellingsanker::zoek(p.get(), u"jaarplannen.uitleg"_s));
        QVERIFY(Instellingsanker::zoek(p.get(), u"jaarplannen.sjablonen"_s));
    }

    // A grade with directions shows the direction picker; choosing lists the other direction.
    void richting() {
        Doelenwinkel w;
        auto p = pagina(w.a);
        Leerplandoelbeheer* kaart = p->doelkaart();
        QComboBox* graad = kaart->graadkiezer();
        graad->setCurrentIndex(graad->findData(qint64(4)));
        // setCurrentIndex() does not emit activated, which Qt keeps for a choice by the user.
        // Without this line the card would not hear of the new grade.
        emit graad->activated(graad->currentIndex());
        QVERIFY(!kaart->richtingkiezer()->isHidden());
        QCOMPARE(kaart->richtingkiezer()->currentText(), u"Vertolkend"_s);
        // Before any choice "Vertolkend" applies, so only the goal of that direction has a row.
        QVERIFY(kaart->doelrij(u"G4v"_s) && !kaart->doelrij(u"G4c"_s));
        QComboBox* richting = kaart->richtingkiezer();
        // Found by the key stored with the entry and not by its label, so the spelling on screen
        // plays no part.
        richting->setCurrentIndex(richting->findData(u"creerend"_s));
        emit richting->activated(richting->currentIndex());
        QVERIFY(!kaart->doelrij(u"G4v"_s) && kaart->doelrij(u"G4c"_s));
    }

    // Codes and texts of own goals reach the screen as typed, never as markup.
    void alsGetypt() {
        Doelenwinkel w;
        const QString id = w.eigenDoel(u"<i>T</i>"_s, u"<b>Vet</b> spelen"_s);
        auto p = pagina(w.a);
        QWidget* rij = p->doelkaart()->doelrij(id);
        QVERIFY(rij);
        QCOMPARE(tekstVan(rij)->text(), u"<b>Vet</b> spelen"_s);
        // text() returns the same string whether the tags are drawn or interpreted, and a QLabel
        // left to guess would take this for rich text. So the format has to be checked as well.
        QCOMPARE(tekstVan(rij)->textFormat(), Qt::PlainText);
        QCOMPARE(rij->findChild<QLabel*>(u"code"_s)->text(), u"<i>T</i>"_s);
        QCOMPARE(rij->findChild<QLabel*>(u"code"_s)->textFormat(), Qt::PlainText);
        QCOMPARE(badges(rij), QStringList{u"eigen doel"_s});
    }

    // A click on the row and "Tekst aanpassen…" open the same editor; Escape closes it unsaved.
    void bewerkerVanRij() {
        Doelenwinkel w;
        auto p = pagina(w.a);
        QWidget* rij = p->doelkaart()->doelrij(u"G2a"_s);
        // The click lands on the text label, not on the row around it, so this also proves that a
        // click on the text counts as one on the row.
        QTest::mouseClick(tekstVan(rij), Qt::LeftButton);
        QVERIFY(p->bewerker());
        Doelbewerker* blad = p->bewerker();
        QCOMPARE(blad->model().bewerking(), Doelbewerking::doel(u"G2a"_s));
        // An official goal shows its official wording and a note but has no code or section to
        // edit; for an own goal in nieuwDoel() it is the other way round.
        QVERIFY(blad->officieleKaart() && blad->notitie() && !blad->codeveld() && !blad->rubriekkiezer());
        QCOMPARE(blad->tekstveld()->toPlainText(), u"De leerlingen zingen."_s);
        QCOMPARE(blad->minimumSize(), QSize(520, 360));
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        blad->tekstveld()->setPlainText(QString());
        // An empty text may be saved for an official goal, whereas a new own goal needs one. So
        // Escape is tried here while there was something to save.
        QVERIFY(blad->bewaarknop()->isEnabled());
        QTest::keyClick(blad, Qt::Key_Escape);
        QTRY_VERIFY(!p->bewerker());
        // Nothing of the emptied text has reached the store.
        QVERIFY(w.a.doelaanpassingen().isEmpty());

        QMenu* menu = p->doelkaart()->doelrij(u"G2a"_s)->findChild<QToolButton*>(u"doelmenu"_s)->menu();
        emit menu->aboutToShow();
        actie(menu, u"Tekst aanpassen…"_s)->trigger();
        QVERIFY(p->bewerker());
        QCOMPARE(p->bewerker()->model().bewerking(), Doelbewerking::doel(u"G2a"_s));
        p->bewerker()->reject();
        QTRY_VERIFY(!p->bewerker());
    }

    // A new own goal: "Bewaar" waits for a text; Return saves it and closes.
    void nieuwDoel() {
        Doelenwinkel w;
        auto p = pagina(w.a);
        actie(p->doelkaart()->aanpassenmenu(), u"Eigen doel toevoegen…"_s)->trigger();
        Doelbewerker* blad = p->bewerker();
        QVERIFY(blad);
        QCOMPARE(blad->kop()->titel()->text(), u"Eigen doel"_s);
        QVERIFY(!blad->officieleKaart() && !blad->notitie() && blad->codeveld() && blad->rubriekkiezer());
        QCOMPARE(blad->rubriekkiezer()->currentIndex(), 0);
        QVERIFY(!blad->bewaarknop()->isEnabled());
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QTest::keyClicks(blad->codeveld(), u"T2.1"_s);
        blad->tekstveld()->setFocus();
        QTest::keyClicks(blad->tekstveld(), u"  "_s);
        // Two spaces do not count as a text, so the button stays disabled.
        QVERIFY(!blad->bewaarknop()->isEnabled());
        // With the button disabled Return must neither save nor close; the next line checks that
        // the editor is still there.
        QTest::keyClick(blad->tekstveld(), Qt::Key_Return);
        QVERIFY(p->bewerker());
        QTest::keyClicks(blad->tekstveld(), u"Improviseren"_s);
        QVERIFY(blad->bewaarknop()->isEnabled());
        QTest::keyClick(blad->tekstveld(), Qt::Key_Return);
        QTRY_VERIFY(!p->bewerker());
        QCOMPARE(p->doelmodel().eigenDoelen().size(), 1);
        // The code typed before the text is saved along with it.
        QCOMPARE(p->doelmodel().eigenDoelen().first().code, u"T2.1"_s);
        QVERIFY(p->doelkaart()->aanpassingsregel()->text().startsWith(u"Je paste 1 doel"_s));
    }

    // Deleting an own goal asks first; the restore-all question offers keeping the own goals.
    void vragen() {
        Doelenwinkel w;
        const QString id = w.eigenDoel(u"T2.1"_s, u"Improviseren"_s);
        // With an own goal and a hidden official one both kinds of adjustment are present, so
        // restoring can be seen to undo the one and keep the other.
        w.a.zetDoelVerborgen(u"G2a"_s, true);
        auto p = pagina(w.a);
        QMenu* menu = p->doelkaart()->doelrij(id)->findChild<QToolButton*>(u"doelmenu"_s)->menu();
        emit menu->aboutToShow();
        actie(menu, u"Verwijder…"_s)->trigger();
        QCOMPARE(p->verwijderingsvraag().titel(), u"Het eigen doel \u201CT2.1\u201D verwijderen?"_s);
        // Choosing "Verwijder…" only puts the question; the goal stays until bevestig() is called.
        QVERIFY(p->doelkaart()->doelrij(id));

        // This second question comes while the first is still unanswered. The pending deletion has
        // to survive the restore, as it is confirmed only at the end.
        actie(p->doelkaart()->aanpassenmenu(), u"Alles herstellen…"_s)->trigger();
        QVERIFY(p->herstelvraag());
        QCOMPARE(p->herstelvraag()->text(), u"Alle leerplandoelen herstellen?"_s);
        // The platform orders the answers by their roles.
        QStringList antwoorden = knopteksten(p->herstelvraag());
        // Sorted, so the comparison below holds on each platform.
        antwoorden.sort();
        QCOMPARE(antwoorden, (QStringList{u"Annuleer"_s, u"Herstel de officiële doelen"_s,
                                          u"Herstel en verwijder ook mijn eigen doelen"_s}));
        // Restoring the official goals keeps the own ones.
        for (QAbstractButton* knop : p->herstelvraag()->buttons())
            if (knop->text() == u"Herstel de officiële doelen"_s)
                knop->click();
        QTRY_VERIFY(!p->herstelvraag());
        QVERIFY(!w.a.aanpassingVanDoel(u"G2a"_s).verborgen);
        QCOMPARE(p->doelmodel().eigenDoelen().size(), 1);

        // Answers the question put at the start of this test; only now does the own goal go.
        p->verwijderingsvraag().bevestig();
        QTRY_VERIFY(!p->doelkaart()->doelrij(id));
        QVERIFY(p->doelmodel().eigenDoelen().isEmpty());
    }

    // The alert after reading a file, its warnings cut after eight; an unreadable file says why.
    void inlezen() {
        Doelenwinkel w;
        auto p = pagina(w.a);
        QTemporaryDir map;
        QFile bestand(map.filePath(u"doelen.csv"_s));
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        // One row that can be read, for grade 3, followed by ten whose grade is the word "geen".
        // The tags in their texts serve the plain-text check further down.
        QByteArray inhoud = "Graad;Code;Tekst\n3;D3.8;Samen spelen\n";
        for (int i = 0; i < 10; ++i)
            inhoud += "geen;X" + QByteArray::number(i) + ";Fout <b>" + QByteArray::number(i) + "</b>\n";
        bestand.write(inhoud);
        bestand.close();
        actie(p->doelkaart()->aanpassenmenu(), u"Eigen doelen inlezen…"_s)->trigger();
        QFileDialog* kiezer = p->bestandskiezer();
        QVERIFY(kiezer);
        QCOMPARE(kiezer->nameFilters(), QStringList{u"Rekenbladen (*.csv *.tsv *.txt)"_s});
        QVERIFY(kiesInBestandsvenster(kiezer, {bestand.fileName()}));
        QMessageBox* melding = p->melding();
        QVERIFY(melding);
        QCOMPARE(melding->text(), u"1 eigen leerplandoel ingelezen."_s);
        const QStringList regels = melding->informativeText().split(u'\n');
        // Ten lines: the heading, eight warnings and the line that says how many more there are.
        QCOMPARE(regels.size(), 10);
        QCOMPARE(regels.first(), u"Niet alles kon gelezen worden:"_s);
        // Reads the same bytes directly, to have the complete list of warnings to compare with.
        // std::get throws if the reading gave the other alternative, so a failed read cannot pass
        // unnoticed.
        const auto gelezen = std::get<Eigendoelenbestand::Inlezing>(
            Eigendoelenbestand::lees(inhoud, Onderwijsdoelen::rubrieknamen()));
        // At least nine are needed, or nothing would be cut and the last line would have no number
        // to show.
        QVERIFY(gelezen.waarschuwingen.size() > 8);
        QCOMPARE(regels.mid(1, 8), gelezen.waarschuwingen.first(8));
        QCOMPARE(regels.last(), u"… en nog "_s + QString::number(gelezen.waarschuwingen.size() - 8));
        QCOMPARE(knopteksten(melding), QStringList{u"OK"_s});
        // The object name is the one Qt itself gives the label inside a message box. The warnings
        // quote cells with tags, so the label must not interpret them.
        QCOMPARE(melding->findChild<QLabel*>(u"qt_msgbox_informativelabel"_s)->textFormat(), Qt::PlainText);
        // The page has moved to grade 3, that of the goal just read, so the teacher sees the new
        // row.
        QCOMPARE(p->doelmodel().graad(), 3);
        QCOMPARE(p->doelkaart()->graadkiezer()->currentText(), u"3de graad"_s);
        melding->close();

        // Goes past the file dialog with a path in the temporary folder at which no file was made.
        p->leesIn(map.filePath(u"weg.csv"_s));
        QTRY_VERIFY(p->melding() && p->melding() != melding);
        QCOMPARE(p->melding()->text(), u"\u201Cweg.csv\u201D kon niet gelezen worden."_s);
    }

    // A spreadsheet written whole; a file that cannot be written says so.
    void bewaren() {
        Doelenwinkel w;
        auto p = pagina(w.a);
        QTemporaryDir map;
        // Worked out beforehand, so the proposed name and the written bytes can both be held
        // against it.
        const LeerplandoelbeheerModel::Uitvoer uitvoer = p->doelmodel().voorbeeld();
        const QString pad = map.filePath(uitvoer.naam);
        actie(p->doelkaart()->aanpassenmenu(), u"Voorbeeldrekenblad bewaren…"_s)->trigger();
        QFileDialog* kiezer = p->bestandskiezer();
        QVERIFY(kiezer);
        QCOMPARE(kiezer->acceptMode(), QFileDialog::AcceptSave);
        // Only the end is compared, because the folder the dialog starts in differs per machine.
        QVERIFY(kiezer->selectedFiles().value(0).endsWith(u"/Voorbeeld eigen leerplandoelen.csv"_s));
        QVERIFY(kiesInBestandsvenster(kiezer, {pad}));
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        // Byte for byte, so a changed separator, line ending or encoding would show.
        QCOMPARE(bestand.readAll(), uitvoer.bestand.alsUitvoerbestand().data);
        QVERIFY(!p->melding());

        // The folder "geen-map" was never created, so the file cannot be opened for writing.
        // bewaar() reports that with false and puts up the message checked below.
        QVERIFY(!p->bewaar(uitvoer.bestand, map.filePath(u"geen-map/"_s + uitvoer.naam)));
        QVERIFY(p->melding());
        QCOMPARE(p->melding()->objectName(), u"bewaarfout"_s);
        QVERIFY(p->melding()->informativeText().contains(u"geen-map"_s));
    }

    // The list as the teacher sees it: names as typed, the samples; selection mode with two ticked by
    // clicks on their rows, deleted together; the rename from a row's menu on what is left.
    void sjablonen() {
        Doelenwinkel w;
        w.a.bewaarJaarplansjabloon(eigenSjabloon(u"A"_s, u"<b>Altviool</b>"_s));
        w.a.bewaarJaarplansjabloon(eigenSjabloon(u"P"_s, u"Piano 1.1"_s));
        w.a.bewaarJaarplansjabloon(eigenSjabloon(u"T"_s, u"Trompet 2.3"_s));
        auto p = pagina(w.a);
        Jaarplansjablonenkaart* kaart = p->sjablonenkaart();
        QCOMPARE(kaart->namen(), (QStringList{u"<b>Altviool</b>"_s, u"Piano 1.1"_s, u"Trompet 2.3"_s}));
        QCOMPARE(kaart->weergave()->model()->index(0, 0).data(Qt::ToolTipRole).toString(),
                 p->model().rijhulp());
        QVERIFY(kaart->findChild<QWidget*>(u"voorbeelden"_s));
        QVERIFY(!kaart->menuknop(u"P"_s).isNull());
        // vinkje() has three answers: no value while rows have no checkbox, then false or true in
        // selection mode. The negation therefore means "no checkbox", not "not ticked".
        QVERIFY(!kaart->vinkje(u"P"_s));
        // No spreadsheet program of an outside maker is named.
        QCOMPARE(
            knop(kaart, u"rekenblad"_s)->toolTip(),
            u"Sjablonen in een rekenbladprogramma bijhouden: één rij per item. Een sjabloon met dezelfde "
            "naam wordt bij het inlezen vervangen."_s);

        QTest::mouseClick(knop(kaart, u"selecteer"_s), Qt::LeftButton);
        // Selection mode takes the button and the samples out of the card altogether, so they can
        // no longer be found.
        QVERIFY(!knop(kaart, u"selecteer"_s) && !kaart->findChild<QWidget*>(u"voorbeelden"_s));
        QVERIFY(kaart->menuknop(u"P"_s).isNull());
        QCOMPARE(kaart->vinkje(u"P"_s), std::optional(false));
        // Nothing is ticked yet, so there is nothing to delete.
        QVERIFY(!knop(kaart, u"selectieVerwijderen"_s)->isEnabled());
        klikOpRij(*kaart, u"A"_s);
        klikOpRij(*kaart, u"P"_s);
        QCOMPARE(kaart->findChild<QLabel*>(u"selectietitel"_s)->text(), u"2 geselecteerd"_s);
        QCOMPARE(kaart->vinkje(u"A"_s), std::optional(true));
        QCOMPARE(kaart->vinkje(u"T"_s), std::optional(false));
        // Where the button stood a click ticks too.
        QTest::mouseClick(kaart->weergave()->viewport(), Qt::LeftButton, {},
                          kaart->rijvak(u"T"_s).topRight() + QPoint(-30, 12));
        QCOMPARE(kaart->vinkje(u"T"_s), std::optional(true));
        // A second click takes the tick off again, which leaves A and P for the deletion.
        klikOpRij(*kaart, u"T"_s);
        QCOMPARE(kaart->vinkje(u"T"_s), std::optional(false));
        QTest::mouseClick(knop(kaart, u"selectieVerwijderen"_s), Qt::LeftButton);
        QCOMPARE(p->verwijderingsvraag().titel(), u"2 sjablonen verwijderen?"_s);
        p->verwijderingsvraag().bevestig();
        QVERIFY(!p->model().verwijdering());
        QCOMPARE(w.a.jaarplansjablonen().size(), 1);
        // The deletion also ends selection mode, so the one row left has its "Meer" button back.
        QVERIFY(!p->model().selecteert());
        QCOMPARE(kaart->namen(), QStringList{u"Trompet 2.3"_s});
        QVERIFY(kaart->rijvak(u"A"_s).isNull() && !kaart->menuknop(u"T"_s).isNull());
        QVERIFY(!kaart->vinkje(u"T"_s));
        // With a single template left the card no longer offers to select.
        QVERIFY(!knop(kaart, u"selecteer"_s));

        QMenu* menu = klikOpMeer(*kaart, u"T"_s);
        QVERIFY(menu);
        actie(menu, u"Naam wijzigen…"_s)->trigger();
        QInputDialog* vraag = p->naamvraag();
        QVERIFY(vraag);
        QCOMPARE(vraag->textValue(), u"Trompet 2.3"_s);
        QCOMPARE(vraag->findChild<QLineEdit*>()->placeholderText(), u"Trompet 2.3"_s);
        // The spaces around the name are dropped when it is saved: "  Hoorn 2.3 " ends up as
        // "Hoorn 2.3".
        vraag->setTextValue(u"  Hoorn 2.3 "_s);
        vraag->accept();
        QTRY_VERIFY(!p->naamvraag());
        QCOMPARE(w.a.jaarplansjablonen().first().naam, u"Hoorn 2.3"_s);
        QCOMPARE(kaart->namen(), QStringList{u"Hoorn 2.3"_s});

        // Return is "Klaar" while the selection bar shows.
        p->model().beginSelectie();
        p->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.get()));
        QTest::keyClick(p.get(), Qt::Key_Return);
        QVERIFY(!p->model().selecteert());
    }

    // A click on a row opens its template, on its "Meer" button opens that template's menu under the
    // button and opens nothing; the keys move the current row, Return and Enter open it.
    void rijEnMenu() {
        Doelenwinkel w;
        for (const QString& id : {u"A"_s, u"B"_s, u"C"_s})
            w.a.bewaarJaarplansjabloon(eigenSjabloon(id, u"Sjabloon "_s + id));
        QStringList geopend;
        // The page reports the template to open through this callback. It writes to geopend by
        // reference, so the list is declared before the page and outlives it.
        Jaarplaninstellingen p(w.a, [&geopend](const QString& id) { geopend.append(id); });
        p.resize(900, 1000);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        Jaarplansjablonenkaart* kaart = p.sjablonenkaart();
        klikOpRij(*kaart, u"B"_s);
        QCOMPARE(geopend, QStringList{u"B"_s});

        QMenu* menu = klikOpMeer(*kaart, u"C"_s);
        QVERIFY(menu && menu->isVisible());
        // Still the one entry from the click on B: the click on the button has not also counted as
        // a click on its row.
        QCOMPARE(geopend, QStringList{u"B"_s});
        QCOMPARE(menu->actions(), kaart->geopendMenu()->actions());
        QStringList teksten;
        // The texts come from the model and are compared in order with what the menu shows;
        // separators in the menu carry no text and are passed over.
        for (const JaarplaninstellingenModel::Menuregel& regel : p.model().sjabloonmenu(u"C"_s))
            teksten.append(regel.tekst);
        QStringList getoond;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                getoond.append(a->text());
        QCOMPARE(getoond, teksten);
        // The button's place is in viewport coordinates and the menu's on the screen, so the first
        // is mapped before they are compared. A few pixels are left to the style.
        const QPoint onder = kaart->weergave()->viewport()->mapToGlobal(kaart->menuknop(u"C"_s).bottomLeft());
        QVERIFY(qAbs(menu->pos().y() - onder.y()) <= 4);
        actie(menu, u"Naam wijzigen…"_s)->trigger();
        QTRY_VERIFY(p.naamvraag());
        QCOMPARE(p.naamvraag()->textValue(), u"Sjabloon C"_s);
        p.naamvraag()->reject();
        QTRY_VERIFY(!p.naamvraag());

        // A press on one row let go over another is no click.
        QWidget* vlak = kaart->weergave()->viewport();
        QTest::mousePress(vlak, Qt::LeftButton, {}, kaart->rijvak(u"A"_s).center());
        QTest::mouseRelease(vlak, Qt::LeftButton, {}, kaart->rijvak(u"C"_s).center());
        QCOMPARE(geopend, QStringList{u"B"_s});

        kaart->weergave()->setFocus(Qt::TabFocusReason);
        // From row A, Down and Return open B, Down and Enter open C. Together with the earlier
        // mouse click that gives B, B, C. Key_Enter is the one on the numeric keypad.
        kaart->weergave()->setCurrentIndex(kaart->weergave()->model()->index(0, 0));
        QTest::keyClick(kaart->weergave(), Qt::Key_Down);
        QTest::keyClick(kaart->weergave(), Qt::Key_Return);
        QTest::keyClick(kaart->weergave(), Qt::Key_Down);
        QTest::keyClick(kaart->weergave(), Qt::Key_Enter);
        QCOMPARE(geopend, (QStringList{u"B"_s, u"B"_s, u"C"_s}));
    }

    // 2,000 templates fill the card, as tall as its rows, each as tall as its wrapped description; a
    // change of one template changes its row only, one more or one fewer is one row in or out. Pictures
    // at the page's full and least size.
    void veleSjablonen() {
        Doelenwinkel w;
        // Picked by i % 4: remainder 2 gives the long name that wraps on a narrow page, remainder
        // 3 an empty vak. The number of items runs from 0 to 4 by i % 5.
        const QStringList vakken{u"Trompet"_s, u"Piano"_s, u"Algemene muzikale vorming en notenleer"_s, {}};
        // Four digits with leading zeros, so the order of the ids as text equals that of the
        // numbers.
        const auto id = [](int i) { return u"s%1"_s.arg(i, 4, 10, QChar(u'0')); };
        for (int i = 0; i < 2000; ++i) {
            QList<Jaarplanpunt> punten;
            for (int j = 0; j < i % 5; ++j)
                punten.append(item(u"Punt %1"_s.arg(j)));
            w.a.bewaarJaarplansjabloon(
                eigenSjabloon(id(i), u"Sjabloon %1"_s.arg(i), vakken.at(i % 4), punten));
        }
        auto p = pagina(w.a);
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        Jaarplansjablonenkaart* kaart = p->sjablonenkaart();
        QListView* lijst = kaart->weergave();
        QCOMPARE(kaart->namen().size(), 2000);
        QCOMPARE(kaart->namen().at(1999), u"Sjabloon 1999"_s);
        // The page scrolled to the card, as wide as it gets and at its least size.
        const auto toonKaart = [&p] {
            // The first wait lets the layout settle after a resize, as the card's position is read
            // next; the second lets the scrolled page repaint before a picture.
            QTest::qWait(50);
            auto* rol = p->findChild<QScrollArea*>();
            QVERIFY(rol);
            // The card's top measured in the scrolled content is exactly the scroll value that
            // brings it to the top of the view.
            rol->verticalScrollBar()->setValue(p->sjablonenkaart()->mapTo(rol->widget(), QPoint()).y());
            QTest::qWait(50);
        };
        p->resize(1180, 860);
        toonKaart();
        // The list does not scroll by itself, so its height is that of all rows together.
        // QRect::bottom() is the last pixel within the rectangle, hence the + 1.
        QTRY_COMPARE(lijst->height(), kaart->rijvak(id(1999)).bottom() + 1);
        // Template 2 has the long vak and template 1 "Piano". At this width both fit on as many
        // lines; at the least size below the long one wraps and its row must be taller.
        QCOMPARE(kaart->rijvak(id(2)).height(), kaart->rijvak(id(1)).height());
        afdruk(*p, u"jaarplaninstellingen-2000-sjablonen"_s);
        p->resize(460, 520);
        toonKaart();
        QTRY_COMPARE(lijst->height(), kaart->rijvak(id(1999)).bottom() + 1);
        QVERIFY(kaart->rijvak(id(2)).height() > kaart->rijvak(id(1)).height());
        afdruk(*p, u"jaarplaninstellingen-2000-sjablonen-kleinst"_s);
        // The page follows the row the keys move to.
        lijst->setFocus(Qt::TabFocusReason);
        // As the list is as long as its rows, moving to the last one is no use unless the page
        // scrolls along; the centre of that row has to fall within the visible part.
        QTest::keyClick(lijst, Qt::Key_End);
        QCOMPARE(lijst->currentIndex().row(), 1999);
        auto* rol = p->findChild<QScrollArea*>();
        QVERIFY(rol->viewport()->rect().contains(
            lijst->viewport()->mapTo(rol->viewport(), kaart->rijvak(id(1999)).center())));

        // Four separate spies tell an update of one row from a rebuild of the list. The one on
        // modelReset has to stay at zero until the end.
        QSignalSpy opnieuw(kaart->rijen(), &QAbstractItemModel::modelReset);
        QSignalSpy anders(kaart->rijen(), &QAbstractItemModel::dataChanged);
        QSignalSpy erbij(kaart->rijen(), &QAbstractItemModel::rowsInserted);
        QSignalSpy weg(kaart->rijen(), &QAbstractItemModel::rowsRemoved);
        // A copy of template 5, whose vak is "Piano" (5 % 4 = 1), gets the long one. Row 4, with
        // "Trompet", stays on short text and serves as the yardstick for the height.
        Jaarplansjabloon vijfde = w.a.jaarplansjablonen().at(5);
        vijfde.vak = vakken.at(2);
        w.a.bewaarJaarplansjabloon(vijfde);
        QTRY_COMPARE(anders.size(), 1);
        // The first two arguments of dataChanged are the first and last index that changed; both
        // being row 5 means that no other row is touched.
        QCOMPARE(anders.at(0).at(0).toModelIndex().row(), 5);
        QCOMPARE(anders.at(0).at(1).toModelIndex().row(), 5);
        QCOMPARE(kaart->rijen()->index(5).data(Sjabloonrijen::omschrijvingRol).toString(),
                 vijfde.omschrijving());
        // The description now wraps at this width: the row grows, the list with it.
        QTRY_VERIFY(kaart->rijvak(id(5)).height() > kaart->rijvak(id(4)).height());
        QTRY_COMPARE(lijst->height(), kaart->rijvak(id(1999)).bottom() + 1);
        w.a.bewaarJaarplansjabloon(eigenSjabloon(u"s1000a"_s, u"Sjabloon 1000a"_s));
        QTRY_COMPARE(erbij.size(), 1);
        w.a.verwijderJaarplansjabloon(id(7));
        QTRY_COMPARE(weg.size(), 1);
        // One in and one out brings the count back to 2,000.
        QCOMPARE(kaart->namen().size(), 2000);
        QCOMPARE(opnieuw.size(), 0);
    }

    // One import panel for both kinds of file: a template spreadsheet with twelve bad rows shows its
    // summary and the first eight warnings as plain text, then how many more.
    void sjablonenInlezen() {
        Doelenwinkel w;
        auto p = pagina(w.a);
        QTemporaryDir map;
        QFile bestand(map.filePath(u"sjablonen.csv"_s));
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        // The first row is good and makes the template; the twelve after it belong to the same
        // template but name goals that do not exist. So there is one template and twelve warnings.
        QByteArray inhoud = "Sjabloon;Item;Doelen\n<i>Trompet</i>;Toonladders;\n";
        for (int i = 0; i < 12; ++i)
            inhoud +=
                "<i>Trompet</i>;Item " + QByteArray::number(i) + ";<b>X" + QByteArray::number(i) + "</b>\n";
        bestand.write(inhoud);
        bestand.close();
        actie(p->sjablonenkaart()->rekenbladmenu(), u"Rekenblad inlezen…"_s)->trigger();
        QFileDialog* kiezer = p->bestandskiezer();
        QVERIFY(kiezer);
        QCOMPARE(kiezer->nameFilters(), QStringList{u"Rekenbladen (*.csv *.tsv *.txt)"_s});
        QVERIFY(kiesInBestandsvenster(kiezer, {bestand.fileName()}));
        // The reading may go on after the dialog has closed, so the alert is looked at only once
        // the model says it has finished.
        QTRY_VERIFY(!p->model().inlezen());
        QMessageBox* melding = p->melding();
        QVERIFY(melding);
        QCOMPARE(melding->text(), u"1 sjabloon ingelezen."_s);
        const QStringList regels = melding->informativeText().split(u'\n');
        QCOMPARE(regels.size(), 10);
        QCOMPARE(regels.first(), u"Niet alles kon gelezen worden:"_s);
        // The tag from the cell is still in the warning as typed; the format check below makes
        // sure it is also shown that way.
        QVERIFY(regels.at(1).startsWith(u"Rij "_s) && regels.at(1).contains(u"<b>"_s));
        // Twelve warnings less the eight shown.
        QCOMPARE(regels.last(), u"… en nog 4"_s);
        QCOMPARE(melding->findChild<QLabel*>(u"qt_msgbox_informativelabel"_s)->textFormat(), Qt::PlainText);
        QVERIFY(!p->sjablonenkaart()->rijvak(w.a.jaarplansjablonen().first().id).isNull());
        QCOMPARE(knopteksten(melding), QStringList{u"OK"_s});
        melding->close();
        // Closing the box also has to clear the message in the model.
        QTRY_VERIFY(!p->model().melding());
    }

    // Pictures of the templates card with the sample school: three own templates and a plan that
    // misses goals, selection mode with two ticked, and the alert after a spreadsheet with warnings.
    void sjablonenAfdrukken() {
        Opstelling o;
        // The store keeps a pointer to this source, so bron is declared first and outlives it.
        Doelenbron bron{Onderwijsdoelen::officieleDoelen()};
        // Put together by hand and not through o.maak(), to hand it the official goals; the
        // database, clock and preferences are still those of the set-up.
        Administratie a{std::make_shared<Nepbewaarplaats>(o.g),
                        std::nullopt,
                        std::make_shared<GeenBestandsopslag>(),
                        &bron,
                        o.klok,
                        o.voorkeuren};
        zetVoorbeeld(a);
        const QList<Onderwijsdoel> doelen = bron.doelenVoorGraad(2, std::nullopt);
        // Two goals are needed below, at places 0 and 1.
        QVERIFY(doelen.size() >= 2);
        QList<Inschrijving> inschrijvingen = a.inschrijvingen();
        QVERIFY(!inschrijvingen.isEmpty());
        // Refers into the local copy of the list, so the edits reach the store only with
        // zetInschrijvingen().
        Inschrijving& eerste = inschrijvingen.first();
        eerste.schooljaar = a.schooljaar();
        // The same text as the first item of template s2, but without goals. That item carries
        // two, and this is what the notice counts: one plan that misses two goals.
        eerste.jaarplan.punten = {item(u"Toonladders en akkoorden"_s)};
        a.zetInschrijvingen(inschrijvingen);
        a.bewaarJaarplansjabloon(eigenSjabloon(u"s1"_s, u"Trompet 2.3"_s, u"Trompet"_s,
                                               {item(u"Ademsteun"_s), item(u"Lange tonen"_s)}));
        a.bewaarJaarplansjabloon(eigenSjabloon(
            u"s2"_s, eerste.instrument + u" algemeen"_s, eerste.instrument,
            {item(u"Toonladders en akkoorden"_s, {doelen.at(0).id, doelen.at(1).id}), item(u"Samenspel"_s)}));
        a.bewaarJaarplansjabloon(eigenSjabloon(u"s3"_s, u"Notenleer 1ste graad"_s));
        Jaarplaninstellingen p(a, [](const QString&) {});
        p.resize(1180, 860);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        Jaarplansjablonenkaart* kaart = p.sjablonenkaart();
        QVERIFY(kaart->findChild<QWidget*>(u"aanvulmelding"_s));
        QCOMPARE(kaart->findChild<QLabel*>(u"aanvultekst"_s)->text(),
                 u"1 jaarplan mist samen 2 doelen die de sjablonen er nu bij hebben."_s);
        // Gives the layout time to settle before the picture is taken; the same wait follows each
        // resize that is photographed.
        QTest::qWait(50);
        afdruk(p, u"jaarplaninstellingen-sjablonen"_s);
        p.resize(460, 520);
        QTest::qWait(50);
        afdruk(p, u"jaarplaninstellingen-sjablonen-kleinst"_s);
        afdruk(*kaart, u"jaarplaninstellingen-sjablonenkaart-kleinst"_s);
        p.resize(1180, 860);

        p.model().beginSelectie();
        p.model().tik(u"s1"_s);
        p.model().tik(u"s3"_s);
        QTest::qWait(50);
        // The notice about missing goals makes way while templates are being selected.
        QVERIFY(!kaart->findChild<QWidget*>(u"aanvulmelding"_s));
        afdruk(p, u"jaarplaninstellingen-selectie"_s);
        p.resize(460, 520);
        QTest::qWait(50);
        afdruk(p, u"jaarplaninstellingen-selectie-kleinst"_s);
        p.resize(1180, 860);
        p.model().klaar();

        // One good row, then twelve with goal codes that are not found, so the alert again ends
        // with four more than the eight it shows.
        QByteArray inhoud = "Sjabloon;Vak;Leerjaar;Item;Doelen\nHoorn 2.1;Hoorn;2.1;Lange tonen;\n";
        for (int i = 0; i < 12; ++i)
            inhoud +=
                "Hoorn 2.1;Hoorn;2.1;Item " + QByteArray::number(i) + ";X9." + QByteArray::number(i) + "\n";
        // Hands over the bytes directly, without a file or dialog, and the alert is expected at
        // once.
        p.model().leesIn(inhoud);
        QVERIFY(p.melding());
        QVERIFY(QTest::qWaitForWindowExposed(p.melding()));
        QVERIFY(p.melding()->informativeText().endsWith(u"… en nog 4"_s));
        afdruk(*p.melding(), u"jaarplaninstellingen-inleesmelding"_s);
        p.melding()->close();
    }

    // Pictures of the page with the sample school and the official goals: grade 4 "vertolkend" with an
    // own goal and a reworded one, and the editor in both modes.
    void afdrukken() {
        Opstelling o;
        Doelenbron bron{Onderwijsdoelen::officieleDoelen()};
        Administratie a{std::make_shared<Nepbewaarplaats>(o.g),
                        std::nullopt,
                        std::make_shared<GeenBestandsopslag>(),
                        &bron,
                        o.klok,
                        o.voorkeuren};
        zetVoorbeeld(a);
        const QList<Onderwijsdoel> vierde = bron.doelenVoorGraad(4, u"vertolkend"_s);
        // The first goal is reworded and the last one hidden. With fewer than two these would be
        // the same goal, and its badges would not match the checks below.
        QVERIFY(vierde.size() >= 2);
        a.zetEigenTekst(vierde.first().id,
                        u"De leerlingen vertolken een stuk naar eigen keuze voor publiek."_s);
        a.zetDoelVerborgen(vierde.last().id, true);
        // The result is dereferenced at once; the id is kept to find the row of the new goal later
        // on.
        const QString eigen = a.voegEigenDoelToe(4, u"vertolkend"_s, 3, u"T4.1"_s,
                                                 u"De leerlingen spelen samen in een kamerensemble."_s)
                                  ->id;
        Jaarplaninstellingen p(a);
        p.resize(1100, 1300);
        // Only the grade is set. The rows of "vertolkend" are expected without choosing a
        // direction.
        p.doelmodel().zetGraad(4);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        Leerplandoelbeheer* kaart = p.doelkaart();
        QCOMPARE(badges(kaart->doelrij(vierde.first().id)), QStringList{u"eigen tekst"_s});
        QCOMPARE(badges(kaart->doelrij(vierde.last().id)), QStringList{u"verborgen"_s});
        QCOMPARE(badges(kaart->doelrij(eigen)), QStringList{u"eigen doel"_s});
        afdruk(p, u"jaarplaninstellingen-doelen-4de-graad"_s);
        p.resize(560, 900);
        QTest::qWait(50);
        afdruk(p, u"jaarplaninstellingen-doelen-smal"_s);
        p.resize(1100, 1300);

        QTest::mouseClick(tekstVan(kaart->doelrij(vierde.first().id)), Qt::LeftButton);
        QVERIFY(p.bewerker());
        QVERIFY(QTest::qWaitForWindowExposed(p.bewerker()));
        afdruk(*p.bewerker(), u"doelbewerker-officieel"_s);
        // The second picture shows the editor at the least size it allows, where text is most
        // likely to be cut off.
        p.bewerker()->resize(p.bewerker()->minimumSize());
        QTest::qWait(50);
        afdruk(*p.bewerker(), u"doelbewerker-officieel-kleinst"_s);
        p.bewerker()->reject();
        QTRY_VERIFY(!p.bewerker());
        QTest::mouseClick(tekstVan(kaart->doelrij(eigen)), Qt::LeftButton);
        QVERIFY(p.bewerker());
        // The own goal opens the same editor in its other mode, which the last picture shows.
        QVERIFY(!p.bewerker()->model().isOfficieel());
        QVERIFY(QTest::qWaitForWindowExposed(p.bewerker()));
        afdruk(*p.bewerker(), u"doelbewerker-eigen-doel"_s);
        p.bewerker()->reject();
        QTRY_VERIFY(!p.bewerker());
    }
};

// The tests show real widgets, so a full QApplication is needed.
QTEST_MAIN(JaarplaninstellingenTest)
#include "JaarplaninstellingenTest.moc"

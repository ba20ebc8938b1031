// The works import sheet on screen: a list pasted into the editor, a file dropped on the sheet, a
// picture refused and a stray quote named in the column step and the preview, the column step's check
// box and menus, a save that fails, the preview's tiles and cards and the run to
// the done step.
#include "Tarsendo/Importeren/Werkeninlezen.h"

#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"
#include "../Bestandskeuze.h"
#include "Tarsendo/Bibliotheek/Sleepveld.h"
#include "Tarsendo/Importeren/WerkeninlezenModel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kaartsectie.h"
#include "Tarsendo/Onderdelen/Teltegel.h"
#include "Vreemdebestanden.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

using Stap = WerkeninlezenModel::Stap;

// What a file manager hands over when a file is dropped; whether the drop was taken.
bool laatLijstVallen(QWidget* doel, const QString& pad) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(pad)});
    const QPoint midden = doel->rect().center();
    QDragEnterEvent binnen(midden, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(doel, &binnen);
    if (!binnen.isAccepted())
        return false;
    QDropEvent val(QPointF(midden), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(doel, &val);
    return val.isAccepted();
}

// The picture once the layout has settled, as the teacher sees it.
void werkeninlezenAfdruk(QWidget& blad, const QString& naam) {
    // A fold relays out card by card, one posted request at a time.
    for (int i = 0; i < 8; ++i)
        QCoreApplication::processEvents();
    afdruk(blad, naam);
}

QString labeltekst(const QWidget& blad, const QString& naam) {
    const auto* label = blad.findChild<QLabel*>(naam);
    return label && label->isVisibleTo(&blad) ? label->text() : QString();
}

// The heading of the shown section's card; empty when none is shown.
QString sectiekop(const QWidget& blad) {
    const auto* kaart = blad.findChild<Kaartsectie*>(u"sectiekaart"_s);
    return kaart && kaart->kop() ? kaart->kop()->titel()->text() : QString();
}

QStringList kaartteksten(const QWidget& blad, const QString& naam) {
    QStringList uit;
    for (const QLabel* label : blad.findChild<QWidget*>(naam)->findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->isVisibleTo(&blad))
            uit.append(label->text());
    return uit;
}

} // namespace

class WerkeninlezenTest : public QObject {
    Q_OBJECT

    Opstelling o;

private slots:
    void init() {
        o.maak();
        Werk etude;
        etude.id = u"W1"_s;
        etude.titel = u"Etude"_s;
        etude.componist = u"Czerny"_s;
        o.store->zetWerken(QList<Werk>{etude});
    }

    // Pasting counts the lines and opens the way to the columns, which come proposed from the header.
    void plakken() {
        Werkeninlezen blad(*o.store);
        blad.show();
        auto* toewijzen = blad.findChild<Bladknop*>(u"toewijzen"_s);
        QVERIFY(!toewijzen->isEnabled());
        QCOMPARE(labeltekst(blad, u"telling"_s), u"Nog geen regels"_s);
        QGuiApplication::clipboard()->setText(u"Werk;Auteur;Niveau;Genre\nSonatine;Clementi;2e graad;Werken\n"
                                              u"Etude;Czerny;3;Methodes\nsonatine;CLEMENTI;2;Werken\n"_s);
        blad.editor()->setFocus();
        blad.editor()->paste();
        QCOMPARE(labeltekst(blad, u"telling"_s), u"4 regels ingevuld"_s);
        QCOMPARE(labeltekst(blad, u"bestandsregel"_s), QString());
        QVERIFY(toewijzen->isEnabled());
        werkeninlezenAfdruk(blad, u"werkeninlezen-bron"_s);
        blad.findChild<QToolButton*>(u"toonVelden"_s)->click();
        QVERIFY(blad.model().toonVelden());
        blad.findChild<QScrollArea*>(u"rol:stap:bron"_s)->ensureWidgetVisible(blad.editor());
        werkeninlezenAfdruk(blad, u"werkeninlezen-bron-plakvak"_s);
        blad.findChild<QToolButton*>(u"toonVelden"_s)->click();
        blad.findChild<QScrollArea*>(u"rol:stap:bron"_s)->ensureWidgetVisible(blad.editor());
        werkeninlezenAfdruk(blad, u"werkeninlezen-bron-dicht"_s);

        // Return in the editor is a line break; elsewhere it goes on.
        QTest::keyClick(blad.editor(), Qt::Key_Return);
        QCOMPARE(blad.model().stap(), Stap::bron);
        QCOMPARE(labeltekst(blad, u"telling"_s), u"4 regels ingevuld"_s);
        blad.findChild<QWidget*>(u"sjabloon"_s)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(blad.model().stap(), Stap::kolommen);
        QVERIFY(!blad.model().bewaren());
        QVERIFY(blad.kopregelvak()->isChecked());
        QCOMPARE(labeltekst(blad, u"gevonden"_s), u"3 rijen, 4 kolommen"_s);
        QCOMPARE(blad.kolommenus()[0]->text(), u"Kolom 1: Werk"_s);
        QCOMPARE(blad.kolommenus()[2]->text(), u"\u2014 niet importeren \u2014"_s);
        QCOMPARE(labeltekst(blad, u"melding"_s),
                 u"1 rij wordt overgeslagen: die staat meermaals in de lijst."_s);
        QVERIFY(blad.findChild<Bladknop*>(u"naarVoorbeeld"_s)->isEnabled());
        werkeninlezenAfdruk(blad, u"werkeninlezen-kolommen"_s);

        // Unticking clears every column: the required names turn red and the preview is out of reach.
        blad.kopregelvak()->click();
        QCOMPARE(blad.kolommenus()[0]->text(), u"\u2014 kies een kolom \u2014"_s);
        QVERIFY(blad.findChild<QLabel*>(u"naam:Titel"_s)->palette().color(QPalette::WindowText) !=
                blad.findChild<QLabel*>(u"naam:Graad"_s)->palette().color(QPalette::WindowText));
        QVERIFY(!blad.findChild<Bladknop*>(u"naarVoorbeeld"_s)->isEnabled());
        werkeninlezenAfdruk(blad, u"werkeninlezen-kolommen-zonder-kop"_s);

        // "Terug" keeps what was typed.
        blad.findChild<Bladknop*>(u"terug"_s)->click();
        QCOMPARE(blad.model().stap(), Stap::bron);
        QVERIFY(blad.editor()->toPlainText().startsWith(u"Werk;Auteur"_s));
    }

    // A file dropped on the field or on the sheet fills the editor and stays in the source step; in the
    // column step a drop is refused, and a file of another kind says what to do.
    void neerzetten() {
        QTemporaryDir map;
        const QString pad = map.filePath(u"werken.csv"_s);
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        bestand.write("Titel;Componist\r\nMenuet;Bach\r\n");
        bestand.close();
        Werkeninlezen blad(*o.store);
        blad.show();
        blad.editor()->setPlainText(u"getypt"_s);
        QVERIFY(laatLijstVallen(blad.sleepveld(), pad));
        QCOMPARE(blad.editor()->toPlainText(), u"Titel;Componist\nMenuet;Bach\n"_s);
        QCOMPARE(labeltekst(blad, u"bestandsregel"_s), u"Gelezen uit werken.csv."_s);
        QCOMPARE(labeltekst(blad, u"telling"_s), u"2 regels ingevuld"_s);
        QCOMPARE(blad.model().stap(), Stap::bron);

        QVERIFY(laatLijstVallen(&blad, pad));
        blad.findChild<Bladknop*>(u"toewijzen"_s)->click();
        QCOMPARE(blad.model().stap(), Stap::kolommen);
        QVERIFY(!laatLijstVallen(&blad, pad));
        QCOMPARE(blad.model().stap(), Stap::kolommen);

        blad.findChild<Bladknop*>(u"terug"_s)->click();
        const QString xlsx = map.filePath(u"lijst.xlsx"_s);
        QFile rekenblad(xlsx);
        QVERIFY(rekenblad.open(QIODevice::WriteOnly));
        rekenblad.close();
        QVERIFY(!laatLijstVallen(&blad, xlsx));
        QVERIFY(blad.alert());
        QVERIFY(blad.alert()->text().startsWith(u"Een .xlsx-bestand kan de app niet lezen."_s));
        blad.alert()->buttons().constFirst()->click();
        QTRY_VERIFY(!blad.model().fout());
    }

    // A picture named ".csv" is refused in the alert; a stray quote is named in the column step and the
    // preview, each line of it a work.
    void vreemdeLijsten() {
        QTemporaryDir map;
        Werkeninlezen blad(*o.store);
        blad.resize(580, 760);
        blad.show();
        QVERIFY(laatLijstVallen(blad.sleepveld(),
                                schrijfBestand(map.path(), u"foto.csv"_s, Vreemdebestanden::beeld("png"))));
        QVERIFY(blad.alert());
        QVERIFY(blad.alert()->text().startsWith(u"\u201Cfoto.csv\u201D is geen tekstlijst: "_s));
        QVERIFY(blad.editor()->toPlainText().isEmpty());
        werkeninlezenAfdruk(*blad.alert(), u"werkeninlezen-foto"_s);
        blad.alert()->buttons().constFirst()->click();
        QTRY_VERIFY(!blad.model().fout());

        QVERIFY(
            laatLijstVallen(blad.sleepveld(),
                            schrijfBestand(map.path(), u"werken.csv"_s,
                                           "Titel;Componist;Kastnummer;Categorie\nPrelude in C;Bach;4;Barok\n"
                                           "\"Menuet in G;Petzold;1;Barok\nF\xC3\xBCr Elise;Beethoven;2;"
                                           "Klassiek\nSonate \"Path\xC3\xA9tique\";Beethoven;3;Klassiek\n")));
        blad.findChild<Bladknop*>(u"toewijzen"_s)->click();
        const auto meldingen = [&blad] {
            QStringList uit;
            for (const QLabel* label : blad.findChildren<QLabel*>())
                if (label->isVisibleTo(&blad) &&
                    label->text().contains(u"regel 3 wordt pas in regel 5 gesloten"_s))
                    uit.append(label->text());
            return uit;
        };
        QCOMPARE(meldingen().size(), 1);
        auto* rol = blad.findChild<QScrollArea*>(u"rol:stap:kolommen"_s);
        QVERIFY(rol);
        QCoreApplication::processEvents();
        rol->verticalScrollBar()->setValue(rol->verticalScrollBar()->maximum());
        werkeninlezenAfdruk(blad, u"werkeninlezen-verdwaald-kolommen"_s);
        blad.findChild<Bladknop*>(u"naarVoorbeeld"_s)->click();
        QCOMPARE(meldingen().size(), 1);
        QCOMPARE(blad.inleesknop()->text(), u"4 toevoegen"_s);
        werkeninlezenAfdruk(blad, u"werkeninlezen-verdwaald-voorbeeld"_s);
    }

    // A click on the field opens the file dialog; the list picked in it is read and its works imported.
    void gekozenLijstWordtIngelezen() {
        QTemporaryDir map;
        const QString pad = schrijfBestand(map.path(), u"werken.csv"_s,
                                           "Titel;Componist\r\nMenuet;Bach\r\nGavotte;Gossec\r\n");
        Werkeninlezen blad(*o.store);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QTest::mouseClick(blad.sleepveld(), Qt::LeftButton);
        QVERIFY(kiesBestanden({pad}));
        QTRY_COMPARE(labeltekst(blad, u"bestandsregel"_s), u"Gelezen uit werken.csv."_s);
        QCOMPARE(blad.editor()->toPlainText(), u"Titel;Componist\nMenuet;Bach\nGavotte;Gossec\n"_s);
        blad.findChild<Bladknop*>(u"toewijzen"_s)->click();
        blad.findChild<Bladknop*>(u"naarVoorbeeld"_s)->click();
        QCOMPARE(blad.inleesknop()->text(), u"2 toevoegen"_s);
        blad.inleesknop()->click();
        QTRY_COMPARE(blad.model().stap(), Stap::gedaan);
        QStringList titels;
        for (const Werk& w : o.store->werken())
            titels.append(w.titel);
        titels.sort();
        QCOMPARE(titels, (QStringList{u"Etude"_s, u"Gavotte"_s, u"Menuet"_s}));
    }

    // A title quoted over three lines, in a list picked in the dialog: the column step and the preview
    // name its lines, and the works of those lines are one work.
    void titelOverMeerRegels() {
        QTemporaryDir map;
        const QString pad = schrijfBestand(
            map.path(), u"werken.csv"_s,
            "Titel;Componist;Kastnummer;Categorie\nPrelude in C;Bach;4;Barok\n\"Menuet in G;Petzold;1;Barok\n"
            "F\xC3\xBCr Elise;Beethoven;3;Klassiek\nAir uit Suite\";Bach;2;Barok\n");
        Werkeninlezen blad(*o.store);
        blad.resize(580, 760);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QTest::mouseClick(blad.sleepveld(), Qt::LeftButton);
        QVERIFY(kiesBestanden({pad}));
        QTRY_COMPARE(labeltekst(blad, u"bestandsregel"_s), u"Gelezen uit werken.csv."_s);
        blad.findChild<Bladknop*>(u"toewijzen"_s)->click();
        const QString melding =
            u"Het aanhalingsteken in regel 3 wordt pas in regel 5 gesloten, zodat die regels samen "
            u"\u00E9\u00E9n cel zijn. Die cel komt in Titel terecht, op \u00E9\u00E9n regel; kijk regel 3 "
            u"tot 5 na "
            u"voor je verdergaat."_s;
        const auto getoond = [&blad, &melding] {
            qsizetype n = 0;
            for (const QLabel* label : blad.findChildren<QLabel*>())
                n += label->isVisibleTo(&blad) && label->text().contains(melding);
            return n;
        };
        QCOMPARE(getoond(), 1);
        blad.findChild<Bladknop*>(u"naarVoorbeeld"_s)->click();
        QCOMPARE(kaartteksten(blad, u"openAanhalingsteken"_s), QStringList{melding});
        QCOMPARE(blad.inleesknop()->text(), u"2 toevoegen"_s);
        werkeninlezenAfdruk(blad, u"werkeninlezen-titel-over-meer-regels"_s);
    }

    // Over the main window at its least size the sheet is as tall as the window leaves, never below 420,
    // with its footer buttons in view.
    void kleinsteVenster() {
        QWidget venster;
        venster.resize(900, 560);
        venster.show();
        venster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        Werkeninlezen blad(*o.store, &venster);
        blad.open();
        QVERIFY(blad.height() >= 420 && blad.height() <= 560);
        QCOMPARE(blad.width(), 580);
        blad.editor()->setPlainText(u"Titel;Componist\nEtude;Czerny\n"_s);
        blad.findChild<Bladknop*>(u"toewijzen"_s)->click();
        const auto inBeeld = [&blad](const QStringList& knoppen) {
            for (const QString& knop : knoppen) {
                auto* b = blad.findChild<Bladknop*>(knop);
                QVERIFY(b->isVisible());
                QVERIFY(blad.rect().contains(QRect(b->mapTo(&blad, QPoint()), b->size())));
            }
        };
        inBeeld({u"terug"_s, u"naarVoorbeeld"_s});
        werkeninlezenAfdruk(blad, u"werkeninlezen-kolommen-klein"_s);
        blad.findChild<Bladknop*>(u"naarVoorbeeld"_s)->click();
        inBeeld({u"terug"_s, u"inlezen"_s});
        werkeninlezenAfdruk(blad, u"werkeninlezen-voorbeeld-klein"_s);
        blad.inleesknop()->click();
        inBeeld({u"klaar"_s});
        werkeninlezenAfdruk(blad, u"werkeninlezen-gedaan-klein"_s);
    }

    // A list with an Id column and names new to the lists: tiles, the Id card with its check box, the
    // new names and the rows of the chosen tile; the run ends on the done card, where Return is "Klaar".
    void voorbeeldEnGedaan() {
        Administratie::Momentopname opname;
        opname.bibliotheeklijsten.categorieen = {u"Methodes"_s};
        opname.bibliotheeklijsten.tags = {u"Etude"_s};
        opname.bibliotheeklijsten.instrumenten = {u"Piano"_s};
        o.store->neemMomentopnameOver(opname);
        Werkeninlezen blad(*o.store);
        blad.show();
        blad.editor()->setPlainText(
            u"Titel;Componist;Categorie;Tags;Instrumenten;Id\nEtude;Czerny;Methodes;Toonladders;Piano;W1\n"
            u"Nocturne;Chopin;Werken;Romantiek, toonladders;Piano, "
            u"Cello;\nMazurka;Chopin;Werken;Dans;Piano;\n"
            u";Chopin;;;;\n"_s);
        blad.findChild<Bladknop*>(u"toewijzen"_s)->click();
        blad.findChild<Bladknop*>(u"naarVoorbeeld"_s)->click();
        QCOMPARE(blad.model().stap(), Stap::voorbeeld);
        const QList<Teltegel*>& tegels = blad.tegels();
        QCOMPARE(tegels[0]->aantal(), 1);
        QCOMPARE(tegels[0]->ondertitel(), u"met Id"_s);
        QVERIFY(tegels[0]->gekozen());
        QCOMPARE(tegels[1]->aantal(), 0);
        QVERIFY(tegels[1]->isEnabled());
        QVERIFY(!tegels[2]->isEnabled() && tegels[3]->isEnabled());
        QVERIFY(blad.zonderIdVak()->isVisibleTo(&blad));
        QCOMPARE(blad.zonderIdVak()->text(), u"Ook de 2 rijen zonder Id aanmaken als nieuw werk"_s);
        QCOMPARE(kaartteksten(blad, u"namenkaart"_s).mid(1, 3),
                 (QStringList{u"Categorie\u00EBn: Werken"_s, u"Trefwoorden: Toonladders, Romantiek, Dans"_s,
                              u"Instrumenten: Cello"_s}));
        QCOMPARE(sectiekop(blad), u"Wordt bijgewerkt \u2014 1"_s);
        QCOMPARE(blad.inleesknop()->text(), u"1 bijwerken"_s);

        tegels[1]->click();
        QCOMPARE(sectiekop(blad), u"Wordt overgeslagen \u2014 geen Id \u2014 2"_s);
        QVERIFY(tegels[1]->gekozen() && !tegels[0]->gekozen());
        blad.zonderIdVak()->click();
        QCOMPARE(sectiekop(blad), u"Wordt aangemaakt \u2014 2"_s);
        QCOMPARE(tegels[1]->aantal(), 2);
        QCOMPARE(blad.inleesknop()->text(), u"1 bijwerken, 2 toevoegen"_s);
        werkeninlezenAfdruk(blad, u"werkeninlezen-voorbeeld"_s);
        tegels[1]->click();
        QCOMPARE(sectiekop(blad), QString());
        tegels[3]->click();
        QCOMPARE(sectiekop(blad), u"Niet gelezen \u2014 1"_s);

        blad.inleesknop()->click();
        QCOMPARE(blad.model().stap(), Stap::gedaan);
        QCOMPARE(kaartteksten(blad, u"ingelezen"_s),
                 (QStringList{u"Ingelezen"_s, u"1 werk bijgewerkt"_s, u"2 werken toegevoegd"_s,
                              u"Bijgezet in je lijstjes: Werken, Toonladders, Romantiek, Dans, Cello"_s,
                              u"1 ongeldig (genegeerd)"_s}));
        QCOMPARE(o.store->werken().size(), 3);
        QVERIFY(!blad.findChild<Bladknop*>(u"terug"_s)->isVisible());
        werkeninlezenAfdruk(blad, u"werkeninlezen-gedaan"_s);
        QVERIFY(blad.findChild<Bladknop*>(u"klaar"_s)->isVisible());
        QTest::keyClick(&blad, Qt::Key_Return);
        QCOMPARE(blad.result(), int(QDialog::Accepted));
    }

    // A quote never closed: the preview says where, and every row after it is a work.
    void openAanhalingsteken() {
        Werkeninlezen blad(*o.store);
        blad.show();
        blad.editor()->setPlainText(
            u"Titel;Componist\nSonate \"Path\u00E9tique;Beethoven\nNocturne;Chopin"_s);
        blad.findChild<Bladknop*>(u"toewijzen"_s)->click();
        blad.findChild<Bladknop*>(u"naarVoorbeeld"_s)->click();
        QCOMPARE(blad.model().stap(), Stap::voorbeeld);
        QVERIFY(blad.findChild<QWidget*>(u"openAanhalingsteken"_s));
        const QStringList melding = kaartteksten(blad, u"openAanhalingsteken"_s);
        QCOMPARE(melding.size(), 1);
        QVERIFY(melding.first().startsWith(u"Het aanhalingsteken in regel 2 wordt nergens gesloten."_s));
        QCOMPARE(blad.inleesknop()->text(), u"2 toevoegen"_s);
        werkeninlezenAfdruk(blad, u"werkeninlezen-open-aanhalingsteken"_s);
    }

    // The template goes where the save dialog says; one that cannot be written says why instead of
    // vanishing.
    void bewaarfout() {
        QTemporaryDir map;
        Werkeninlezen blad(*o.store);
        blad.show();
        blad.model().bewaarSjabloon();
        QVERIFY(blad.model().bewaren());
        QVERIFY(kiesBestanden({map.filePath(u"ontbreekt/bibliotheek-sjabloon.csv"_s)}));
        QVERIFY(!blad.model().bewaren());
        QTRY_VERIFY(blad.alert());
        QCOMPARE(blad.alert()->windowTitle(), u"Dat lukte niet"_s);
        QVERIFY(blad.alert()->text().startsWith(u"Het bestand kon niet bewaard worden: "_s));
        QVERIFY(blad.alert()->text().size() > u"Het bestand kon niet bewaard worden: "_s.size());

        blad.alert()->buttons().constFirst()->click();
        QTRY_VERIFY(!blad.model().fout());
        const QString goed = map.filePath(u"bibliotheek-sjabloon.csv"_s);
        blad.model().bewaarSjabloon();
        QFileDialog* vraag = openBestandsvenster();
        QVERIFY(vraag);
        QCOMPARE(QFileInfo(vraag->selectedFiles().value(0)).fileName(), QFileInfo(goed).fileName());
        QVERIFY(kiesInBestandsvenster(vraag, {goed}));
        QFile bestand(goed);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        QVERIFY(bestand.readAll().startsWith("\xEF\xBB\xBFTitel;Componist;Arrangeur"));
    }
};

QTEST_MAIN(WerkeninlezenTest)
#include "WerkeninlezenTest.moc"

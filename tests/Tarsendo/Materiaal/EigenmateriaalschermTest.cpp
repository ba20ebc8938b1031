// The own-material screen on an offscreen display: Ctrl+. stops only an own recording, the record
// button follows the recorder, the folder column shows its rows and refuses dragged text, and only
// local files dropped on the screen are added.
#include "../../Geluid/Nepopnemer.h"
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"
#include "../Bestandskeuze.h"
#include "../Bijlagen/Sluisopslag.h"
#include "Geluid/StilleSpeler.h"

#include "Tarsendo/Materiaal/Eigenmateriaalbeelden.h"
#include "Tarsendo/Materiaal/Eigenmateriaallijst.h"
#include "Tarsendo/Materiaal/Eigenmateriaalrijen.h"
#include "Tarsendo/Materiaal/Eigenmateriaalscherm.h"
#include "Tarsendo/Materiaal/EigenmateriaalschermModel.h"
#include "Tarsendo/Materiaal/Eigenopnamebalk.h"
#include "Tarsendo/Materiaal/Maprijknop.h"
#include "Tarsendo/Materiaal/Materiaalmappenkolom.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Glasknop.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QBuffer>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

Materiaalstuk stuk(const QString& id, const QString& naam, const QString& soort,
                   std::optional<QString> map = std::nullopt, std::optional<double> duur = std::nullopt) {
    return Materiaalstuk{id, naam, soort, std::move(map), dagInBrussel(2026, 10, 13), duur};
}

std::optional<Materiaalstuk> opgeslagen(const Administratie& a, const QString& id) {
    for (const Materiaalstuk& s : a.materiaal())
        if (s.id == id)
            return s;
    return std::nullopt;
}

struct Vaste {
    Opstelling o;
    Administratie* a = nullptr;
    Nepopnemer* opnemer = nullptr;
    StilleSpeler* speler = nullptr;
    std::unique_ptr<Eigenmateriaalscherm> scherm;

    explicit Vaste(bool gevuld = true) {
        o.bestanden = std::make_shared<Sluisopslag>(o.g);
        a = &o.maak();
        zetVoorbeeld(*a);
        if (gevuld) {
            a->zetMateriaalmappen(
                {{u"M1"_s, u"Etudes"_s}, {u"M3"_s, u"Leeg"_s}, {u"M2"_s, u"Toonladders"_s}});
            a->zetMateriaal({stuk(u"S1"_s, u"Ladder in G"_s, u"tekening"_s, u"M2"_s),
                             stuk(u"S2"_s, u"Etude 4"_s, u"application/pdf"_s, u"M1"_s),
                             stuk(u"S3"_s, QString(), u"audio/mp4"_s, std::nullopt, 42),
                             stuk(u"S4"_s, u"Vingerzetting"_s, u"image/jpeg"_s, u"M2"_s)});
        }
        auto eigen = std::make_unique<Nepopnemer>();
        opnemer = eigen.get();
        auto stil = std::make_unique<StilleSpeler>();
        speler = stil.get();
        scherm =
            std::make_unique<Eigenmateriaalscherm>(*a, nullptr, nullptr, std::move(eigen), std::move(stil));
        scherm->resize(1440 - 220, 900 - 52);
        scherm->show();
        QVERIFY(QTest::qWaitForWindowExposed(scherm.get()));
        // Ctrl+. is a shortcut of the active window.
        scherm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(scherm.get()));
    }
    EigenmateriaalschermModel& m() const { return scherm->model(); }
};

bool laatVallen(QWidget& doel, QMimeData& data) {
    QDragEnterEvent binnen(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&doel, &binnen);
    if (!binnen.isAccepted())
        return false;
    QDropEvent neer(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&doel, &neer);
    return neer.isAccepted();
}

// Lets the layouts settle first: a picture of a half-built state shows nothing a teacher would see.
void toon(QWidget& w, const QString& naam) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    afdruk(w, naam);
}

// The middle of a row of the list, in its view's viewport.
QPoint midden(Eigenmateriaallijst& lijst, int rij) {
    return lijst.weergave()->visualRect(lijst.rijen()->index(rij)).center();
}

// The menu the list has open, once it shows.
QMenu* openMenu(Eigenmateriaallijst& lijst) {
    for (QMenu* menu : lijst.findChildren<QMenu*>(u"stukmenu"_s))
        if (menu->isVisible())
            return menu;
    return nullptr;
}

// The screen in the window at its least size, beside the sidebar.
constexpr QSize kleinst(680, 508);

} // namespace

class EigenmateriaalschermTest : public QObject {
    Q_OBJECT

private slots:
    void opnemen() {
        Vaste v;
        Glasknop* knop = v.scherm->opnameknop();
        QCOMPARE(knop->text(), u"Neem op"_s);
        QVERIFY(v.scherm->opnamebalk()->isHidden());
        // No own recording: Ctrl+. does nothing.
        QTest::keyClick(v.scherm.get(), Qt::Key_Period, Qt::ControlModifier);
        QCOMPARE(v.opnemer->stops, 0);

        v.m().zetMap(u"M2"_s);
        v.opnemer->begin();
        v.opnemer->zetTijd(61.7);
        QCOMPARE(knop->text(), u"Stoppen"_s);
        QCOMPARE(knop->toolTip(), u"Stop en bewaar de opname (Ctrl+.)"_s);
        QVERIFY(v.scherm->opnamebalk()->isVisible());
        QCOMPARE(v.scherm->opnamebalk()->opgenomen()->text(), u"Aan het opnemen — 1:01"_s);
        QCOMPARE(v.scherm->opnamebalk()->over()->text(), u"nog 1:58"_s);
        toon(*v.scherm, u"eigenmateriaal-opname"_s);
        // At the least size the buttons keep to their symbols and stay in view.
        const QSize gewoon = v.scherm->size();
        v.scherm->resize(kleinst);
        toon(*v.scherm, u"eigenmateriaal-opname-klein"_s);
        QVERIFY(knop->kort());
        QVERIFY(knop->geometry().right() < knop->parentWidget()->width());
        v.scherm->resize(gewoon);
        QVERIFY(!knop->kort());
        v.opnemer->opname = Opnemer::Opname{"klank", 61.7};
        QTest::keyClick(v.scherm.get(), Qt::Key_Period, Qt::ControlModifier);
        QCOMPARE(v.opnemer->stops, 1);
        QTRY_COMPARE(v.a->materiaal().size(), 5);
        QCOMPARE(v.a->materiaal().first().mapId, u"M2"_s);
        QCOMPARE(knop->text(), u"Neem op"_s);
        QVERIFY(v.scherm->opnamebalk()->isHidden());
    }

    // Leaving the screen while recording keeps the recording.
    void vertrekTijdensOpname() {
        Vaste v;
        v.opnemer->begin();
        v.opnemer->opname = Opnemer::Opname{"klank", 5};
        v.scherm.reset();
        QTRY_COMPARE(v.a->materiaal().size(), 5);
        QCOMPARE(v.a->materiaal().first().soort, u"audio/mp4"_s);
    }

    void mappenkolom() {
        Vaste leeg(false);
        Materiaalmappenkolom* kolom = leeg.scherm->mappenkolom();
        QCOMPARE(kolom->rijen().size(), 1);
        QCOMPARE(kolom->rijen().first()->aantaltekst(), QString());
        QVERIFY(kolom->mappenlabel()->isHidden());
        QCOMPARE(leeg.scherm->leeg()->tekst(), EigenmateriaalschermModel::nogNiets);
        QCOMPARE(leeg.scherm->mappenkolom()->width(), 210);
        toon(*leeg.scherm, u"eigenmateriaal-leeg"_s);

        Vaste v;
        kolom = v.scherm->mappenkolom();
        QStringList titels;
        for (Maprijknop* rij : kolom->rijen())
            titels.append(rij->rij().titel + u' ' + rij->aantaltekst());
        QCOMPARE(titels, (QStringList{u"Alles 4"_s, u"Zonder map 1"_s, u"Etudes 1"_s, u"Leeg "_s,
                                      u"Toonladders 2"_s}));
        QVERIFY(kolom->mappenlabel()->isVisible());
        toon(*v.scherm, u"eigenmateriaal-mappen"_s);
        kolom->rij(u"Leeg"_s)->click();
        QCOMPARE(v.scherm->titel()->text(), u"Leeg"_s);
        QCOMPARE(v.scherm->leeg()->tekst(), EigenmateriaalschermModel::legeMap);
        toon(*v.scherm, u"eigenmateriaal-lege-map"_s);
        kolom->rij(u"Zonder map"_s)->click();
        QCOMPARE(v.scherm->lijst()->namen(), QStringList{u"Voorgespeeld"_s});
        // The rows of the previous filter are gone from view, and the card holds the one row.
        QListView* weergave = v.scherm->lijst()->weergave();
        QVERIFY(weergave->indexAt(midden(*v.scherm->lijst(), 0)).isValid());
        QVERIFY(!weergave->indexAt(midden(*v.scherm->lijst(), 0) + QPoint(0, weergave->sizeHintForRow(0)))
                     .isValid());
        QTRY_VERIFY(v.scherm->lijst()->kaart()->height() < 2 * weergave->sizeHintForRow(0) + 10);
        toon(*v.scherm, u"eigenmateriaal-zonder-map"_s);
        kolom->rij(u"Alles"_s)->click();
        v.scherm->zoekpil()->zetTekst(u"xyz"_s);
        QCOMPARE(v.scherm->leeg()->tekst(), EigenmateriaalschermModel::nietsGevonden);
        toon(*v.scherm, u"eigenmateriaal-niets-gevonden"_s);

        v.scherm->zoekpil()->zetTekst({});
        v.scherm->resize(kleinst);
        toon(*v.scherm, u"eigenmateriaal-klein"_s);
        QVERIFY(v.scherm->opnameknop()->geometry().right() < v.scherm->opnameknop()->parentWidget()->width());
    }

    void nieuweMapVraag() {
        Vaste v;
        v.scherm->mappenkolom()->nieuweMapknop()->click();
        QTRY_VERIFY(v.scherm->mapnaamvraag());
        QCOMPARE(v.scherm->mapnaamvraag()->windowTitle(), u"Nieuwe map"_s);
        QTest::keyClicks(v.scherm->mapnaamveld(), u" Akkoorden "_s);
        v.scherm->mapnaamvraag()->accept();
        QTRY_VERIFY(!v.scherm->mapnaamvraag());
        QCOMPARE(v.scherm->titel()->text(), u"Akkoorden"_s);
        QVERIFY(v.scherm->mappenkolom()->rij(u"Akkoorden"_s)->rij().gekozen);
    }

    // The folder menu: a rename with the name filled in, and a removal only after the question,
    // which takes the filter back to "Alles" when the chosen folder goes.
    void mapmenu() {
        Vaste v;
        Materiaalmappenkolom* kolom = v.scherm->mappenkolom();
        QVERIFY(!kolom->menu(kolom->rij(u"Alles"_s)));
        QVERIFY(!kolom->menu(kolom->rij(u"Zonder map"_s)));
        std::unique_ptr<QMenu> menu(kolom->menu(kolom->rij(u"Toonladders"_s)));
        QStringList teksten;
        for (const QAction* actie : menu->actions())
            teksten.append(actie->isSeparator() ? u"-"_s : actie->text());
        QCOMPARE(teksten, (QStringList{u"Naam wijzigen…"_s, u"-"_s, u"Map verwijderen…"_s}));

        menu->findChild<QAction*>(u"naamWijzigen"_s)->trigger();
        QTRY_VERIFY(v.scherm->mapnaamvraag());
        QCOMPARE(v.scherm->mapnaamvraag()->windowTitle(), u"Naam van de map"_s);
        QCOMPARE(v.scherm->mapnaamveld()->text(), u"Toonladders"_s);
        v.scherm->mapnaamveld()->clear();
        v.m().zetNieuwenaam({});
        v.scherm->mapnaamvraag()->accept();
        QTRY_VERIFY(!v.scherm->mapnaamvraag());
        QVERIFY(kolom->rij(u"Toonladders"_s));

        kolom->rij(u"Toonladders"_s)->click();
        menu.reset(kolom->menu(kolom->rij(u"Toonladders"_s)));
        menu->findChild<QAction*>(u"mapVerwijderen"_s)->trigger();
        QCOMPARE(v.scherm->verwijdering()->titel(), u"De map \u201CToonladders\u201D verwijderen?"_s);
        QCOMPARE(v.a->materiaalmappen().size(), 3);
        v.scherm->verwijdering()->bevestig();
        QCOMPARE(v.a->materiaalmappen().size(), 2);
        QVERIFY(!kolom->rij(u"Toonladders"_s));
        QCOMPARE(v.scherm->titel()->text(), u"Alles"_s);
        QCOMPARE(kolom->rij(u"Zonder map"_s)->aantaltekst(), u"3"_s);
    }

    // "Voeg toe" opens the file dialog; the files picked in it become pieces of own material, and
    // "Downloaden…" saves one again where the save dialog says.
    void gekozenBestandenWordenMateriaal() {
        Vaste v(false);
        QTemporaryDir map;
        const QString pdf = schrijfBestand(map.path(), u"Toonladders.pdf"_s, "%PDF-1.4 ladders");
        QByteArray beeld;
        QBuffer buffer(&beeld);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG"));
        const QString png = schrijfBestand(map.path(), u"Vingerzetting.png"_s, beeld);
        v.scherm->toevoegknop()->click();
        QFileDialog* kiezer = openBestandsvenster();
        QVERIFY(kiezer);
        QCOMPARE(kiezer->windowModality(), Qt::WindowModal);
        QVERIFY(kiesInBestandsvenster(kiezer, {pdf, png}));
        QTRY_COMPARE(v.a->materiaal().size(), 2);
        QStringList namen;
        for (const Materiaalstuk& s : v.a->materiaal())
            namen.append(s.naam);
        namen.sort();
        QCOMPARE(namen, (QStringList{u"Toonladders"_s, u"Vingerzetting"_s}));
        QTRY_VERIFY(!v.m().kiezen());
        QCOMPARE(v.m().melding(), std::nullopt);

        const Materiaalstuk ladders = v.a->materiaal().first().naam == u"Toonladders"_s
                                          ? v.a->materiaal().first()
                                          : v.a->materiaal().last();
        std::unique_ptr<QMenu> menu(v.scherm->lijst()->maakMenu(ladders, v.scherm.get()));
        menu->findChild<QAction*>(u"downloaden"_s)->trigger();
        const QString kopie = map.filePath(u"kopie.pdf"_s);
        QVERIFY(kiesBestanden({kopie}));
        QTRY_VERIFY(QFileInfo::exists(kopie));
        QFile bestand(kopie);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        QCOMPARE(bestand.readAll(), QByteArray("%PDF-1.4 ladders"));
    }

    // Every button leads somewhere: the drawing sheet's stand-in, the file choice, and the
    // recorder's reason when it cannot start.
    void knoppen() {
        Vaste v;
        v.scherm->tekenknop()->click();
        QTRY_VERIFY(v.scherm->tekenblad());
        QVERIFY(v.m().tekenen());
        v.scherm->tekenblad()->reject();
        QTRY_VERIFY(!v.m().tekenen());

        v.scherm->toevoegknop()->click();
        QTRY_VERIFY(v.scherm->bestandskeuze());
        QCOMPARE(v.scherm->bestandskeuze()->fileMode(), QFileDialog::ExistingFiles);
        v.scherm->bestandskeuze()->reject();
        QTRY_VERIFY(!v.m().kiezen());
        QCOMPARE(v.m().melding(), std::nullopt);

        v.scherm->opnameknop()->click();
        QTRY_VERIFY(v.scherm->meldingvenster());
        QVERIFY(v.scherm->meldingvenster()->text().startsWith(u"De opname kon niet beginnen: "_s));
        QCOMPARE(v.scherm->opnameknop()->text(), u"Neem op"_s);
        QCOMPARE(v.scherm->meldingvenster()->buttons().size(), 1);
        QCOMPARE(v.scherm->meldingvenster()->buttons().constFirst()->text(), u"OK"_s);
        v.scherm->meldingvenster()->buttons().constFirst()->click();
        QTRY_COMPARE(v.m().melding(), std::nullopt);
    }

    // A folder row takes only the application's own drags of piece ids: a dragged text is refused.
    void tekstOpMap() {
        Vaste v;
        Maprijknop* etudes = v.scherm->mappenkolom()->rij(u"Etudes"_s);
        QMimeData tekst;
        tekst.setText(u"S3"_s);
        QVERIFY(!laatVallen(*etudes, tekst));
        QCOMPARE(v.a->materiaal().at(2).mapId, std::nullopt);
        QCOMPARE(v.m().doelmap(), std::nullopt);
        QCOMPARE(etudes->aantaltekst(), u"1"_s);
    }

    void bestandenOpScherm() {
        QTemporaryDir map;
        QFile pdf(map.filePath(u"Etude 7.pdf"_s));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4 zeven");
        pdf.close();
        Vaste v;
        v.m().zetMap(u"M1"_s);
        QMimeData elders;
        elders.setUrls({QUrl(u"https://example.com/a.pdf"_s)});
        QVERIFY(!laatVallen(*v.scherm, elders));
        QMimeData lokaal;
        lokaal.setUrls({QUrl::fromLocalFile(pdf.fileName())});
        // Files over the screen draw the frame; dragged away, it goes.
        QDragEnterEvent erover(QPoint(600, 400), Qt::CopyAction, &lokaal, Qt::LeftButton, {});
        QCoreApplication::sendEvent(v.scherm.get(), &erover);
        QVERIFY(v.m().sleeptErover());
        QVERIFY(v.scherm->findChild<QWidget*>(u"sleepkader"_s)->isVisible());
        QDragLeaveEvent weg;
        QCoreApplication::sendEvent(v.scherm.get(), &weg);
        QVERIFY(!v.m().sleeptErover());
        QVERIFY(v.scherm->findChild<QWidget*>(u"sleepkader"_s)->isHidden());
        QVERIFY(laatVallen(*v.scherm, lokaal));
        QTRY_COMPARE(v.a->materiaal().size(), 5);
        QCOMPARE(v.a->materiaal().first().naam, u"Etude 7"_s);
        QCOMPARE(v.a->materiaal().first().mapId, u"M1"_s);
        QVERIFY(!v.m().sleeptErover());
    }

    // 2,000 pieces: the card is as tall as the room, the list scrolls to the last piece, and a search
    // keeps the rows it finds in their order (photographed at the main window's full and least size).
    void veelStukken() {
        Vaste v(false);
        QList<Materiaalstuk> stukken;
        for (int i = 0; i < 2000; ++i)
            stukken.append(stuk(u"V%1"_s.arg(i), u"Toonladder %1"_s.arg(i),
                                i % 3 == 0   ? u"application/pdf"_s
                                : i % 3 == 1 ? u"audio/mp4"_s
                                             : u"image/jpeg"_s,
                                std::nullopt, i % 3 == 1 ? std::optional(30.0 + i % 200) : std::nullopt));
        v.a->zetMateriaal(stukken);
        Eigenmateriaallijst* lijst = v.scherm->lijst();
        QCOMPARE(lijst->rijen()->rowCount(), 2000);
        QListView* weergave = lijst->weergave();
        QTRY_VERIFY(lijst->kaart()->geometry().bottom() >= lijst->height() - 21);
        toon(*v.scherm, u"eigenmateriaal-2000"_s);
        weergave->scrollToBottom();
        QVERIFY(weergave->indexAt(weergave->viewport()->rect().bottomLeft() - QPoint(-20, 10)).row() >= 1990);
        toon(*v.scherm, u"eigenmateriaal-2000-einde"_s);
        v.scherm->zoekpil()->zetTekst(u"toonladder 19"_s);
        QCOMPARE(lijst->rijen()->rowCount(), 111);
        QCOMPARE(lijst->namen().constFirst(), u"Toonladder 19"_s);
        QCOMPARE(lijst->namen().constLast(), u"Toonladder 1999"_s);
        v.scherm->zoekpil()->zetTekst({});
        v.scherm->resize(kleinst);
        toon(*v.scherm, u"eigenmateriaal-2000-klein"_s);
    }

    // The row's gestures through the view: its "Meer" button and a right click open the piece menu (a
    // press on the button let go beside it does nothing), Return opens the current row, and a press moved
    // more than 3 points drags the piece's id.
    void rijgebaren() {
        Vaste v;
        Eigenmateriaallijst* lijst = v.scherm->lijst();
        QWidget* vlak = lijst->weergave()->viewport();
        QTest::mouseClick(vlak, Qt::LeftButton, {}, lijst->menuknop(1).center());
        QTRY_VERIFY(openMenu(*lijst));
        QCOMPARE(openMenu(*lijst)->actions().constFirst()->text(), u"Openen"_s);
        QVERIFY(!v.m().bekijken() && !v.m().vergroot()); // the button opens nothing else
        openMenu(*lijst)->close();
        QTRY_VERIFY(!openMenu(*lijst));
        // A press on the button let go beside it, on the row, is no click at all.
        QTest::mousePress(vlak, Qt::LeftButton, {}, lijst->menuknop(1).center());
        QTest::mouseRelease(vlak, Qt::LeftButton, {}, midden(*lijst, 1));
        QTest::qWait(50);
        QVERIFY(!openMenu(*lijst));
        QVERIFY(!v.m().bekijken() && !v.m().vergroot());
        QContextMenuEvent rechts(QContextMenuEvent::Mouse, midden(*lijst, 0),
                                 vlak->mapToGlobal(midden(*lijst, 0)));
        QCoreApplication::sendEvent(vlak, &rechts);
        QTRY_VERIFY(openMenu(*lijst));
        QCOMPARE(openMenu(*lijst)->actions().constFirst()->text(), u"Openen of verder tekenen"_s);
        openMenu(*lijst)->close();
        QTRY_VERIFY(!openMenu(*lijst));

        lijst->weergave()->setFocus();
        lijst->weergave()->setCurrentIndex(lijst->rijen()->index(0));
        QTest::keyClick(lijst->weergave(), Qt::Key_Down);
        QTest::keyClick(lijst->weergave(), Qt::Key_Down);
        QTest::keyClick(lijst->weergave(), Qt::Key_Down);
        QTest::keyClick(lijst->weergave(), Qt::Key_Return);
        QCOMPARE(v.m().vergroot(), opgeslagen(*v.a, u"S4"_s));
        v.m().sluitVergroot();

        std::optional<QByteArray> gesleept;
        lijst->begin = [&gesleept](QDrag* drag) {
            gesleept = drag->mimeData()->data(Sleepids::mimetype);
            QVERIFY(!drag->pixmap().isNull());
            drag->deleteLater();
        };
        const QPoint van = midden(*lijst, 2);
        QTest::mousePress(vlak, Qt::LeftButton, {}, van);
        QMouseEvent beetje(QEvent::MouseMove, QPointF(van + QPoint(3, 0)),
                           vlak->mapToGlobal(QPointF(van + QPoint(3, 0))), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(vlak, &beetje);
        QVERIFY(!gesleept);
        QMouseEvent verder(QEvent::MouseMove, QPointF(van + QPoint(12, 4)),
                           vlak->mapToGlobal(QPointF(van + QPoint(12, 4))), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(vlak, &verder);
        QTest::mouseRelease(vlak, Qt::LeftButton, {}, van + QPoint(12, 4));
        QVERIFY(gesleept);
        QCOMPARE(Sleepids::decodeer(*gesleept), QStringList{u"S3"_s});
        QVERIFY(!v.speler->speelt() && !v.speler->haaltOp()); // a drag is no click
    }

    // The rows of every kind: kind, date and folder in "Alles", a sound's length and then its
    // position; the menu follows the piece's kind and folder; a rename to blanks shows the kind name.
    void stukkenEnMenu() {
        Vaste v;
        auto* opslag = dynamic_cast<Sluisopslag*>(v.o.bestanden.get());
        QVERIFY(opslag);
        QImage foto(400, 300, QImage::Format_RGB32);
        foto.fill(QColor(0x6B, 0x4C, 0x15));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        foto.save(&buffer, "JPEG");
        opslag->bestanden.insert(opslag->bijlagepad(u"eigen-materiaal"_s, u"S4"_s, u"jpg"_s), jpeg);
        opslag->bestanden.insert(opslag->bijlagepad(u"eigen-materiaal"_s, u"S3"_s, u"m4a"_s), "geluid");
        // The rows made before the files were there are made again.
        v.m().zetMap(u"M2"_s);
        v.m().zetMap(std::nullopt);
        Eigenmateriaallijst* lijst = v.scherm->lijst();
        QCOMPARE(lijst->namen(),
                 (QStringList{u"Ladder in G"_s, u"Etude 4"_s, u"Voorgespeeld"_s, u"Vingerzetting"_s}));
        const auto rij = [lijst](int r, int rol) { return lijst->rijen()->index(r).data(rol); };
        QCOMPARE(rij(0, Eigenmateriaalrijen::ondertitelRol).toString(),
                 u"Tekening \u00B7 13 okt. 2026 \u00B7 Toonladders"_s);
        QCOMPARE(rij(2, Eigenmateriaalrijen::duurRol).toString(), u"0:42"_s);
        QVERIFY(!rij(1, Eigenmateriaalrijen::duurRol).isValid());
        QCOMPARE(rij(0, Qt::ToolTipRole).toString(), u"Open om te bekijken of verder te tekenen"_s);
        QCOMPARE(rij(1, Qt::ToolTipRole).toString(), u"Openen"_s);
        // The image's drag picture is rendered ahead, from its thumbnail, once its row was drawn.
        QTRY_VERIFY(!lijst->sleepbeeld(u"S4"_s).isNull());
        QTRY_VERIFY(!lijst->beelden().miniatuur(*opgeslagen(*v.a, u"S4"_s)).beeld.isNull());
        // A drawing stored again under its id: the thumbnail made of its old content is fetched anew.
        const Materiaalstuk schets = *opgeslagen(*v.a, u"S1"_s);
        QTRY_VERIFY(!lijst->beelden().miniatuur(schets).laadt);
        v.m().tekeningBewaard({u"opdracht"_s, schets}, schets.id, schets.naam);
        QVERIFY(lijst->beelden().miniatuur(schets).laadt);
        v.m().open(*opgeslagen(*v.a, u"S3"_s));
        QTRY_COMPARE(v.speler->speelt(), u"S3"_s);
        v.speler->zetPositie(3);
        QCOMPARE(rij(2, Eigenmateriaalrijen::duurRol).toString(), u"0:03"_s);
        toon(*v.scherm, u"eigenmateriaal-stukken"_s);

        const Materiaalstuk ladder = *opgeslagen(*v.a, u"S1"_s);
        std::unique_ptr<QMenu> menu(lijst->maakMenu(ladder, v.scherm.get()));
        QStringList teksten;
        for (const QAction* actie : menu->actions())
            teksten.append(actie->isSeparator() ? u"-"_s : actie->text());
        QCOMPARE(teksten, (QStringList{u"Openen of verder tekenen"_s, u"Naam wijzigen\u2026"_s, u"Naar map"_s,
                                       u"-"_s, u"Toevoegen aan een les van vandaag"_s, u"Downloaden\u2026"_s,
                                       u"Delen\u2026"_s, u"-"_s, u"Verwijderen\u2026"_s}));
        auto* mappen = menu->findChild<QMenu*>(u"naarMap"_s);
        QStringList mapteksten;
        for (const QAction* actie : mappen->actions())
            mapteksten.append(
                actie->isSeparator() ? u"-"_s : actie->text() + (actie->isEnabled() ? u""_s : u" (uit)"_s));
        QCOMPARE(mapteksten,
                 (QStringList{u"Geen map"_s, u"-"_s, u"Etudes"_s, u"Leeg"_s, u"Toonladders (uit)"_s}));
        menu->popup(v.scherm->mapToGlobal(QPoint(900, 120)));
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        mappen->popup(menu->mapToGlobal(QPoint(menu->width(), 40)));
        QVERIFY(QTest::qWaitForWindowExposed(mappen));
        toon(*menu, u"eigenmateriaal-stukmenu"_s);
        toon(*mappen, u"eigenmateriaal-stukmenu-naar-map"_s);
        mappen->hide();
        menu->hide();

        // Moving through the menu puts the piece in that folder.
        mappen->actions().at(2)->trigger();
        QCOMPARE(opgeslagen(*v.a, u"S1"_s)->mapId, u"M1"_s);

        menu->actions().at(1)->trigger();
        QTRY_VERIFY(v.scherm->naamvraag());
        QCOMPARE(v.scherm->naamveld()->text(), u"Ladder in G"_s);
        toon(*v.scherm->naamvraag(), u"eigenmateriaal-naam"_s);
        v.scherm->naamveld()->selectAll();
        QTest::keyClicks(v.scherm->naamveld(), u"   "_s);
        v.scherm->naamvraag()->findChild<QAbstractButton*>(u"bewaar"_s)->click();
        QTRY_VERIFY(!v.scherm->naamvraag());
        QCOMPARE(lijst->namen().first(), u"Tekening"_s);

        // A click anywhere on a row opens its piece: the image is shown large.
        QTest::mouseClick(lijst->weergave()->viewport(), Qt::LeftButton, {}, midden(*lijst, 3));
        QCOMPARE(v.m().vergroot(), opgeslagen(*v.a, u"S4"_s));
        QTRY_VERIFY(v.scherm->vergroting());
        v.scherm->vergroting()->close();
        QTRY_COMPARE(v.m().vergroot(), std::nullopt);

        // "Delen…" of a PDF opens the share sheet at once; closed, it is gone from the screen's state.
        v.m().deel(*opgeslagen(*v.a, u"S2"_s));
        QTRY_VERIFY(v.scherm->deelblad());
        v.scherm->deelblad()->close();
        QTRY_COMPARE(v.m().delen(), std::nullopt);

        // Files over the list: the card's border shows it.
        v.m().zetSleeptErover(true);
        toon(*v.scherm, u"eigenmateriaal-slepen"_s);
        v.m().zetSleeptErover(false);
        v.m().zetMap(u"M2"_s);
        toon(*v.scherm, u"eigenmateriaal-map"_s);
        v.m().zetMap(std::nullopt);
        v.scherm->zoekpil()->zetTekst(u"etude"_s);
        QCOMPARE(lijst->namen(), QStringList{u"Etude 4"_s});
        toon(*v.scherm, u"eigenmateriaal-zoeken"_s);
        v.scherm->zoekpil()->zetTekst(QString());
        v.scherm->resize(kleinst);
        toon(*v.scherm, u"eigenmateriaal-stukken-klein"_s);
    }
};

QTEST_MAIN(EigenmateriaalschermTest)
#include "EigenmateriaalschermTest.moc"

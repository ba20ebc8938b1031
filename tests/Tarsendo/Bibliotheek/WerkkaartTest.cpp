// A colleague's work card on screen: its rows and cards, the file menu without sharing for a
// recording, the take-over that closes the card or says why it made no copy, and the card of a work
// already taken over; with a picture before and after the take-over and of a refused one.
#include "Tarsendo/Bibliotheek/Werkkaart.h"

#include "../../Kern/Repertoireopstelling.h"
#include "../Afdruk.h"

#include "Tarsendo/Bibliotheek/Bibliotheekbladen.h"
#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Werk::Bestand bestand(const QString& id, const QString& naam, Werk::Bestand::Soort soort) {
    Werk::Bestand b;
    b.id = id;
    b.naam = naam;
    b.soort = soort;
    b.opslagPad = u"leerkrachten/C/werken/G/"_s + id;
    return b;
}

struct Kaartopstelling {
    Repertoireopstelling o;
    Administratie* a = nullptr;
    Werk sonatine;

    Kaartopstelling() {
        a = &o.maak();
        a->zetGedeeldMetMij({leendeling(u"C"_s, u"Carla Claes"_s)});
        sonatine = repertoirewerk(u"G"_s, u"Sonatine in G"_s, {u"Allegro"_s, u"Andante"_s, u"Rondo"_s});
        sonatine.componist = u"Clementi"_s;
        sonatine.graad = Werk::Graad::derde;
        sonatine.nummer = 7;
        sonatine.categorie = u"Sonatines"_s;
        sonatine.instrumenten = {u"Piano"_s};
        sonatine.tags = {u"klassiek"_s, u"examen"_s};
        sonatine.deelgraden = {{u"Rondo"_s, Werk::Graad::vierde}};
        sonatine.favoriet = true;
        sonatine.bestanden = {bestand(u"b1.pdf"_s, u"Sonatine.pdf"_s, Werk::Bestand::Soort::solo),
                              bestand(u"b2.m4a"_s, u"Uitvoering.m4a"_s, Werk::Bestand::Soort::opname)};
        for (const Werk::Bestand& b : std::as_const(sonatine.bestanden))
            o.delingsdienst->partituren.insert(b.opslagPad, "DATA");
        a->zetGeleend({{u"C"_s, {sonatine}}});
        a->zetWerken({});
    }
};

QStringList acties(QMenu* menu) {
    QStringList teksten;
    for (QAction* actie : menu->actions())
        teksten.append(actie->text());
    return teksten;
}

} // namespace

class WerkkaartTest : public QObject {
    Q_OBJECT

private slots:
    void kaartEnOvername() {
        Kaartopstelling k;
        QPointer<Werkkaart> kaart = new Werkkaart(*k.a, k.sonatine, u"C"_s, u"Carla Claes"_s);
        kaart->setAttribute(Qt::WA_DeleteOnClose);
        kaart->show();
        QCOMPARE(kaart->width(), 520);
        QCOMPARE(kaart->height(), 720);
        QVERIFY(kaart->findChild<QWidget*>(u"rij-Kastnummer"_s));
        QVERIFY(kaart->findChild<QWidget*>(u"opsomming"_s));
        QVERIFY(kaart->findChild<QLabel*>(u"uitleg"_s));
        QVERIFY(kaart->overneemknop()->isVisible() && kaart->overneemknop()->isEnabled());
        QVERIFY(!kaart->exemplaarknop()->isVisible());

        std::unique_ptr<QMenu> partituur(kaart->maakBestandsmenu(k.sonatine.bestanden.at(0)));
        QCOMPARE(acties(partituur.get()),
                 (QStringList{u"Partituur bekijken"_s, u"Delen met een leerling…"_s}));
        std::unique_ptr<QMenu> opname(kaart->maakBestandsmenu(k.sonatine.bestanden.at(1)));
        QCOMPARE(acties(opname.get()), QStringList{u"Opname beluisteren"_s});
        // Both open the viewer's and the share sheet's way in.
        partituur->actions().at(1)->trigger();
        QDialog* deelblad = kaart->findChild<QDialog*>(u"deelblad"_s);
        QVERIFY(deelblad);
        QCOMPARE(deelblad->windowTitle(), u"Delen"_s);
        deelblad->close();
        partituur.reset();
        opname.reset();
        QTest::qWait(50);
        afdruk(*kaart, u"werkkaart-voor"_s);

        kaart->overneemknop()->click();
        QTRY_VERIFY(!kaart);
        QCOMPARE(k.a->werken().size(), 1);
        QCOMPARE(k.a->werken().first().bestanden.size(), 2);

        // Opened again: the copy is named, the take-over is not offered.
        Werkkaart weer(*k.a, k.sonatine, u"C"_s, u"Carla Claes"_s);
        weer.show();
        QVERIFY(!weer.overneemknop()->isVisible());
        QVERIFY(weer.exemplaarknop()->isVisible());
        QVERIFY(!weer.exemplaarknop()->isEnabled());
        QCOMPARE(weer.exemplaarknop()->toolTip(), u"Je hebt dit werk al overgenomen als “Sonatine in G”"_s);
        QVERIFY(weer.findChild<QWidget*>(u"overgenomenWerk"_s));
        // The status block at the foot of the column.
        QScrollBar* balk = weer.findChild<QScrollArea*>()->verticalScrollBar();
        QTest::qWait(50);
        balk->setValue(balk->maximum());
        afdruk(weer, u"werkkaart-na"_s);
    }

    // A work the colleague made private meanwhile: the card stays and says why in its status block.
    void overnameGeweigerd() {
        Kaartopstelling k;
        Werkkaart kaart(*k.a, k.sonatine, u"C"_s, u"Carla Claes"_s);
        kaart.show();
        Werk prive = k.sonatine;
        prive.prive = true;
        k.a->zetGeleend({{u"C"_s, {prive}}});
        kaart.overneemknop()->click();
        QTRY_VERIFY(kaart.findChild<QLabel*>(u"weigering"_s));
        QCOMPARE(kaart.findChild<QLabel*>(u"weigering"_s)->text(),
                 u"Dit werk kon niet overgenomen worden: de collega deelt dit werk niet meer."_s);
        QVERIFY(kaart.isVisible());
        QVERIFY(kaart.overneemknop()->isEnabled());
        QVERIFY(k.a->werken().isEmpty());
        QScrollBar* balk = kaart.findChild<QScrollArea*>()->verticalScrollBar();
        QTest::qWait(50);
        balk->setValue(balk->maximum());
        afdruk(kaart, u"werkkaart-geweigerd"_s);
    }

    // The library's maker puts the card in the stand-in's place.
    void bibliotheekMaaktDeKaart() {
        Kaartopstelling k;
        Bibliotheekmodel model(*k.a, false, false, {}, nullptr, k.o.wekker);
        model.zetBekijken(Kastwerk{k.sonatine, u"C"_s, u"Carla Claes"_s});
        std::unique_ptr<QDialog> blad(Bibliotheekbladen::huidige().werkkaart(model, nullptr));
        QVERIFY(qobject_cast<Werkkaart*>(blad.get()));
        model.zetBekijken(std::nullopt);
        QVERIFY(!Bibliotheekbladen::huidige().werkkaart(model, nullptr));
    }
};

QTEST_MAIN(WerkkaartTest)
#include "WerkkaartTest.moc"

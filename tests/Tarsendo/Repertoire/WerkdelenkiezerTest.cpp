// The work and part chooser on screen, inside its repertoire sheet: the empty library, clicks on
// rows, part entries and the score eye, and pictures of the sheet for a pupil and for a group.
#include "../Kern/Repertoireopstelling.h"

#include "Afdruk.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Bibliotheek/Partituurkijker.h"
#include "Tarsendo/Bibliotheek/PartituurkijkerModel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Repertoire/Repertoirekiesblad.h"
#include "Tarsendo/Repertoire/Repertoirekiesbladmodel.h"
#include "Tarsendo/Repertoire/Werkdelenkiezer.h"
#include "Tarsendo/Repertoire/Werkdelenkiezermodel.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Werk::Bestand bestand(const QString& id, const QString& naam, Werk::Bestand::Soort soort) {
    Werk::Bestand b;
    b.id = id;
    b.naam = naam;
    b.soort = soort;
    b.opslagPad = u"pad/"_s + id;
    return b;
}

Werk werk(const QString& id, const QString& titel, const QString& componist, std::optional<Werk::Graad> graad,
          std::optional<qint64> nummer, QStringList delen = {}) {
    Werk w = repertoirewerk(id, titel, std::move(delen));
    w.componist = componist;
    w.graad = graad;
    w.nummer = nummer;
    return w;
}

struct Scherm {
    Repertoireopstelling o;
    Administratie& a = o.maak();

    void vul() {
        a.zetAcademies(Voorbeeld::academies());
        a.zetLeerlingen(Voorbeeld::leerlingen());
        a.zetInschrijvingen(Voorbeeld::inschrijvingen());
        Werk sonatine = werk(u"W1"_s, u"Sonatine in G"_s, u"Clementi"_s, Werk::Graad::tweede, 4,
                             {u"Allegro"_s, u"Andante"_s, u"Rondo"_s});
        sonatine.deelgraden.insert(u"Rondo"_s, Werk::Graad::derde);
        sonatine.bestanden = {bestand(u"B1"_s, u"sonatine.pdf"_s, Werk::Bestand::Soort::solo),
                              bestand(u"B2"_s, u"begeleiding.pdf"_s, Werk::Bestand::Soort::begeleiding)};
        Werk air = werk(u"W2"_s, u"Air op de G-snaar"_s, u"Bach"_s, Werk::Graad::derde, 2);
        air.bestanden = {bestand(u"B3"_s, u"air.pdf"_s, Werk::Bestand::Soort::solo)};
        a.zetWerken({sonatine, air, werk(u"W3"_s, u"Menuet in G"_s, u"Petzold"_s, Werk::Graad::tweede, 7),
                     werk(u"W4"_s, u"Canon in D"_s, u"Pachelbel"_s, Werk::Graad::derde, 1,
                          {u"Eerste stem"_s, u"Tweede stem"_s, u"Derde stem"_s})});
        a.zetGedeeldMetMij({leendeling(u"U2"_s, u"Bart Peeters"_s)});
        a.zetGeleend({{u"U2"_s, {werk(u"G1"_s, u"Czardas"_s, u"Monti"_s, Werk::Graad::vierde, 3)}}});
    }

    QPoint midden(Werkdelenkiezer& k, int rij) {
        return k.lijst()->visualRect(k.model().index(rij)).center();
    }
};

} // namespace

class WerkdelenkiezerTest : public QObject {
    Q_OBJECT

private slots:
    void legeBibliotheek() {
        Scherm s;
        Repertoirekiesblad blad(s.a, inschrijving(u"I"_s, u"P"_s), std::nullopt, std::nullopt,
                                &s.o.voorkeuren);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        Werkdelenkiezer* k = blad.kiezer();
        QVERIFY(k->leeglabel()->isVisible());
        QCOMPARE(k->leeglabel()->text(), u"Je bibliotheek is nog leeg."_s);
        QCOMPARE(k->tellabel()->text(), u"0 werken"_s);
        QVERIFY(!k->lijst()->isVisible());
        QVERIFY(!k->graadpil()->isVisible());
        QCOMPARE(blad.size(), QSize(Werkdelenkiezer::breedte, Werkdelenkiezer::hoogte));

        // "Gereed" closes the sheet, by a click or by Return.
        QTest::mouseClick(k->gereedknop(), Qt::LeftButton);
        QVERIFY(!blad.isVisible());
        blad.show();
        blad.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&blad));
        QTest::keyClick(k->zoekpil()->veld(), Qt::Key_Return);
        QVERIFY(!blad.isVisible());
    }

    // Clicks as the mouse gives them: a work without parts goes on, an opened work's part goes on,
    // the eye opens the score viewer.
    void klikken() {
        Scherm s;
        s.vul();
        const Inschrijving ins = Voorbeeld::inschrijvingen().first();
        Repertoirekiesblad blad(s.a, ins, std::nullopt, std::nullopt, &s.o.voorkeuren);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        Werkdelenkiezer* k = blad.kiezer();
        Werkdelenkiezermodel& m = k->model();
        QVERIFY(k->graadpil()->isVisible());
        QCOMPARE(k->tellabel()->text(), u"5 werken"_s);

        const int air = int(*m.rijVanWerk(u"W2"_s));
        QTest::mouseClick(k->lijst()->viewport(), Qt::LeftButton, {}, s.midden(*k, air));
        QCOMPARE(blad.model().huidigRepertoire().size(), 1);
        QCOMPARE(m.werkrij(m.getoondeWerken().at(m.regels().at(air).werk)).stand.staat, u"net erbij gezet"_s);

        const int sonatine = int(*m.rijVanWerk(u"W1"_s));
        QTest::mouseClick(k->lijst()->viewport(), Qt::LeftButton, {}, s.midden(*k, sonatine));
        QCOMPARE(m.open(), QSet<QString>{u"W1"_s});
        QCOMPARE(m.data(m.index(sonatine + 1)).toString(), u"Heel het werk"_s);
        QTest::mouseClick(k->lijst()->viewport(), Qt::LeftButton, {}, s.midden(*k, sonatine + 3));
        QCOMPARE(blad.model().huidigRepertoire().size(), 2);
        QCOMPARE(blad.model().repertoirePerWerk().value(u"W1"_s).first().delen, QStringList{u"Andante"_s});

        // The eye of a work with one score: the viewer over the sheet.
        const QRect rij = k->lijst()->visualRect(m.index(air));
        QTest::mouseClick(k->lijst()->viewport(), Qt::LeftButton, {},
                          QPoint(rij.right() - 20, rij.center().y()));
        QCOMPARE(m.kijken()->bestand.naam, u"air.pdf"_s);
        QTRY_VERIFY(blad.findChild<Partituurkijker*>());
        QCOMPARE(blad.findChild<Partituurkijker*>()->model()->keuze().bestand.naam, u"air.pdf"_s);
        blad.findChild<Partituurkijker*>()->reject();
        QTRY_VERIFY(!m.kijken());
        QCOMPARE(blad.model().huidigRepertoire().size(), 2);

        // The search narrows the list; what was chosen stays.
        m.zetZoek(u"czar"_s);
        QCOMPARE(k->tellabel()->text(), u"3 werken"_s);
        m.zetZoek(u"niets"_s);
        QCOMPARE(k->tellabel()->text(), u"2 werken"_s);
    }

    // A status line that comes with a click makes the row taller.
    void rijGroeit() {
        Scherm s;
        s.a.zetWerken({repertoirewerk(u"L"_s, u"Lied"_s)});
        Repertoirekiesblad blad(s.a, inschrijving(u"I"_s, u"P"_s), std::nullopt, std::nullopt,
                                &s.o.voorkeuren);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        Werkdelenkiezer* k = blad.kiezer();
        const int voor = k->lijst()->visualRect(k->model().index(0)).height();
        QTest::mouseClick(k->lijst()->viewport(), Qt::LeftButton, {}, s.midden(*k, 0));
        QCOMPARE(k->model().werkrij(k->model().getoondeWerken().first()).gegevens, u"net erbij gezet"_s);
        QTRY_VERIFY(k->lijst()->visualRect(k->model().index(0)).height() > voor);
    }

    void afdrukken() {
        Scherm s;
        s.vul();
        const Inschrijving ins = Voorbeeld::inschrijvingen().first();
        s.a.zetRepertoire({repertoirestuk(u"r1"_s, ins.id, u"W3"_s, 2)});
        {
            Repertoirekiesblad blad(s.a, ins, std::nullopt, std::nullopt, &s.o.voorkeuren);
            blad.show();
            QVERIFY(QTest::qWaitForWindowExposed(&blad));
            Werkdelenkiezermodel& m = blad.kiezer()->model();
            m.klikWerk(u"W1"_s);
            m.klikDeel(u"W1"_s, u"Andante"_s);
            QCOMPARE(blad.model().rijstand(*s.a.werkMetId(u"W1"_s)).staat, u"op het repertoire: Andante"_s);
            QCoreApplication::processEvents();
            afdruk(blad, u"repertoirekiesblad-leerling"_s);
        }

        // A group lesson hour with two of the sample pupils.
        Lesuur uur = lesuur(u"GROEP"_s, Voorbeeld::eersteAcademieId);
        uur.vak = u"Samenspel"_s;
        QList<Inschrijving> inschrijvingen = s.a.inschrijvingen();
        uur.schooljaar = inschrijvingen.first().schooljaar;
        s.a.zetLesuren({uur});
        for (int i = 0; i < 2 && i < inschrijvingen.size(); ++i)
            inschrijvingen[i].lesuurIds.append(uur.id);
        s.a.zetInschrijvingen(inschrijvingen);
        s.o.voorkeuren.zet(u"bibliotheekkolom.graden"_s, QCborValue(u"derde"_s));
        Repertoirekiesblad blad(s.a, std::nullopt, uur, std::nullopt, &s.o.voorkeuren);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        Werkdelenkiezermodel& m = blad.kiezer()->model();
        m.klikWerk(u"W4"_s);
        m.klikDeel(u"W4"_s, u"Tweede stem"_s);
        QCOMPARE(blad.model().rijstand(*s.a.werkMetId(u"W4"_s)).staat, u"op het repertoire: Tweede stem"_s);
        QCOMPARE(blad.kiezer()->graadpil()->tekst(), u"3e graad"_s);
        QCoreApplication::processEvents();
        afdruk(blad, u"repertoirekiesblad-groep"_s);
    }
};

QTEST_MAIN(WerkdelenkiezerTest)
#include "WerkdelenkiezerTest.moc"

// The library screen as the teacher meets it: the default columns and the remembered layout, the
// empty texts, the delayed search with its count, the toolbar of the sheet form, the star, the hover
// cards, the stand-in sheets and the export; with pictures of each state.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Bibliotheek/Bibliotheek.h"
#include "Tarsendo/Bibliotheek/Bibliotheekcel.h"
#include "Tarsendo/Bibliotheek/Bibliotheekkolommen.h"
#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"
#include "Tarsendo/Bibliotheek/Celballon.h"
#include "Tarsendo/Bibliotheek/Celtekst.h"
#include "Tarsendo/Bibliotheek/Trefwoordpil.h"
#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Werk werk(const QString& id, const QString& titel, const QString& componist, std::optional<Werk::Graad> graad,
          std::optional<qint64> nummer, QStringList opsomming = {}, QStringList tags = {},
          bool favoriet = false) {
    Werk w;
    w.id = id;
    w.titel = titel;
    w.componist = componist;
    w.graad = graad;
    w.nummer = nummer;
    w.opsomming = std::move(opsomming);
    w.tags = std::move(tags);
    w.favoriet = favoriet;
    return w;
}

Werk::Bestand bestand(const QString& id, const QString& naam, Werk::Bestand::Soort soort) {
    Werk::Bestand b;
    b.id = id;
    b.naam = naam;
    b.soort = soort;
    b.opslagPad = u"pad/"_s + id;
    return b;
}

struct Scherm : Opstelling {
    Administratie& a = maak();

    // The sample academies and pupils, a small shelf of own works and a colleague's library.
    void vul() {
        a.zetAcademies(Voorbeeld::academies());
        a.zetLeerlingen(Voorbeeld::leerlingen());
        Werk sonatine = werk(u"W1"_s, u"Sonatine in G"_s, u"Clementi"_s, Werk::Graad::tweede, 4,
                             {u"Allegro"_s, u"Andante"_s, u"Rondo"_s}, {u"klassiek"_s}, true);
        sonatine.bestanden = {bestand(u"B1"_s, u"sonatine.pdf"_s, Werk::Bestand::Soort::solo),
                              bestand(u"B2"_s, u"begeleiding.pdf"_s, Werk::Bestand::Soort::begeleiding)};
        Werk etude = werk(u"W2"_s, u"Etude opus 10 nr. 3"_s, u"Chopin"_s, Werk::Graad::vierde, 1,
                          {u"Lento ma non troppo"_s}, {u"romantiek"_s, u"etude"_s});
        etude.prive = true;
        Werk markup = werk(u"W3"_s, u"<b>Vet</b> & zo"_s, u"Onbekend"_s, std::nullopt, std::nullopt);
        Werk methode = werk(u"W4"_s, u"Vioolmethode deel 1"_s, u"Suzuki"_s, Werk::Graad::tweede, 9,
                            {u"Twinkle"_s, u"Lightly Row"_s, u"Song of the Wind"_s, u"Go Tell Aunt Rhody"_s,
                             u"O Come, Little Children"_s, u"May Song"_s, u"Long, Long Ago"_s, u"Allegro"_s,
                             u"Perpetual Motion"_s, u"Allegretto"_s},
                            {u"methode"_s});
        methode.categorie = u"Methodes"_s;
        a.zetWerken(
            {sonatine, etude, markup, methode,
             werk(u"W5"_s, u"Air op de G-snaar"_s, u"Bach"_s, Werk::Graad::derde, 2, {}, {u"barok"_s})});
        Deling d;
        d.id = u"D1"_s;
        d.eigenaarId = u"U2"_s;
        d.eigenaarNaam = u"Bart Peeters"_s;
        d.ontvangerId = u"L1"_s;
        a.zetGeleend(
            {{u"U2"_s,
              {werk(u"G1"_s, u"Czardas"_s, u"Monti"_s, Werk::Graad::vierde, 3, {}, {u"virtuoos"_s}, true),
               werk(u"G2"_s, u"Meditation"_s, u"Massenet"_s, Werk::Graad::conservatorium, 1)}}});
        a.zetGedeeldMetMij({d});
    }

    std::unique_ptr<Bibliotheek> scherm(bool enkelFavorieten = false) {
        auto b = std::make_unique<Bibliotheek>(
            a, true, enkelFavorieten, [] {}, &voorkeuren);
        b->resize(1100, 520);
        return b;
    }
};

QStringList zichtbareKolommen(const Bibliotheek& b) {
    const QHeaderView* kop = b.tabel()->horizontalHeader();
    QStringList uit;
    for (int plaats = 0; plaats < kop->count(); ++plaats) {
        const int kolom = kop->logicalIndex(plaats);
        if (!kop->isSectionHidden(kolom))
            uit.append(Bibliotheekkolommen::definities().at(kolom).id);
    }
    return uit;
}

QStringList aangevinkt(const Bibliotheek& b) {
    QStringList uit;
    for (const QAction* actie : b.kolommenmenu()->actions())
        if (actie->isChecked())
            uit.append(actie->objectName());
    return uit;
}

std::optional<QString> getoondeLeegtekst(const Bibliotheek& b) {
    const auto* leeg = b.tabel()->viewport()->findChild<Placeholder*>();
    return leeg ? std::optional(leeg->tekst()) : std::nullopt;
}

int rijVan(const Bibliotheek& b, const QString& id) {
    const QAbstractItemModel* rijen = b.tabel()->model();
    for (int r = 0; r < rijen->rowCount(); ++r)
        if (rijen->index(r, 0).data(Qt::UserRole).toString() == id)
            return r;
    return -1;
}

QRect celvak(const Bibliotheek& b, const QString& id, const QString& kolom) {
    int k = 0;
    while (Bibliotheekkolommen::definities().at(k).id != kolom)
        ++k;
    return b.tabel()->visualRect(b.tabel()->model()->index(rijVan(b, id), k));
}

void beweeg(Bibliotheek& b, const QPoint& plek) {
    QWidget* vlak = b.tabel()->viewport();
    QMouseEvent muis(QEvent::MouseMove, plek, vlak->mapToGlobal(plek), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(vlak, &muis);
}

// The window and its popover card as one picture.
void afdrukMetBallon(Bibliotheek& b, const QString& naam) {
    if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
        return;
    QPixmap beeld = b.grab();
    QPainter schilder(&beeld);
    const Celballon* ballon = b.celballon();
    schilder.drawPixmap(b.mapFromGlobal(ballon->pos()), const_cast<Celballon*>(ballon)->grab());
    schilder.end();
    beeld.save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u'/' + naam + u".png"_s);
}

} // namespace

class BibliotheekTest : public QObject {
    Q_OBJECT

private slots:
    // A fresh profile shows the six default columns and the menu column, "Kolommen" ticks those
    // five, and nothing is stored until the teacher changes something.
    void standaardkolommen() {
        Scherm s;
        s.vul();
        auto b = s.scherm();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        QCOMPARE(zichtbareKolommen(*b), (QStringList{u"titel"_s, u"componist"_s, u"graad"_s, u"opsomming"_s,
                                                     u"favoriet"_s, u"partituren"_s, u"meer"_s}));
        QCOMPARE(aangevinkt(*b),
                 (QStringList{u"componist"_s, u"graad"_s, u"opsomming"_s, u"favoriet"_s, u"partituren"_s}));
        QVERIFY(!s.voorkeuren.tekst(Bibliotheekkolommen::voorkeursleutel));
        afdruk(*b, u"bibliotheek"_s);
    }

    // Ticking "Kastnummer" stores the layout at once, and the next screen shows the column; a damaged
    // stored layout gives the default.
    void kolommenOnthouden() {
        Scherm s;
        s.vul();
        {
            auto b = s.scherm();
            QAction* kast = b->kolommenmenu()->findChild<QAction*>(u"nummer"_s);
            QVERIFY(kast);
            kast = nullptr;
            for (QAction* actie : b->kolommenmenu()->actions())
                if (actie->objectName() == u"nummer")
                    kast = actie;
            QVERIFY(kast && !kast->isChecked());
            kast->trigger();
            QVERIFY(s.voorkeuren.tekst(Bibliotheekkolommen::voorkeursleutel));
            QVERIFY(zichtbareKolommen(*b).contains(u"nummer"_s));
        }
        {
            auto b = s.scherm();
            QVERIFY(zichtbareKolommen(*b).contains(u"nummer"_s));
            QVERIFY(aangevinkt(*b).contains(u"nummer"_s));
        }
        s.voorkeuren.zet(Bibliotheekkolommen::voorkeursleutel, QCborValue(u"{\"kolommen\": [kapot"_s));
        auto b = s.scherm();
        QCOMPARE(zichtbareKolommen(*b).size(), 7);
        QVERIFY(!zichtbareKolommen(*b).contains(u"nummer"_s));
    }

    // Nothing on the shelf, or nothing through the filters: each has its own text.
    void leegtekst() {
        Scherm s;
        auto b = s.scherm();
        QCOMPARE(getoondeLeegtekst(*b),
                 std::optional(u"Nog geen werken. Voeg er een toe of lees een lijst in."_s));
        afdruk(*b, u"bibliotheek-leeg"_s);
        s.vul();
        QCOMPARE(getoondeLeegtekst(*b), std::nullopt);
        b->model().zetVanFilter(u""_s);
        b->model().zetFavorietFilter(true);
        b->model().zetGraadFilter(Werk::Graad::conservatorium);
        QCOMPARE(getoondeLeegtekst(*b), std::optional(u"Niets gevonden met deze filters."_s));
        QVERIFY(b->findChild<QWidget*>(u"wisfilters"_s)->isVisibleTo(b.get()));
        b->model().wisFilters();
        QCOMPARE(getoondeLeegtekst(*b), std::nullopt);
        QVERIFY(!b->findChild<QWidget*>(u"wisfilters"_s)->isVisibleTo(b.get()));
    }

    // Typing narrows the rows and the count only after the delay.
    void zoeken() {
        Scherm s;
        s.vul();
        auto b = s.scherm();
        b->show();
        auto* telling = b->findChild<QLabel*>(u"telling"_s);
        QCOMPARE(telling->text(), u"7 werken"_s);
        QLineEdit* veld = b->findChild<Zoekpil*>()->veld();
        QTest::keyClicks(veld, u"chopin"_s);
        QCOMPARE(b->model().zoek(), u"chopin"_s);
        QCOMPARE(telling->text(), u"7 werken"_s);
        QTRY_COMPARE(telling->text(), u"1 van 7"_s);
        QCOMPARE(b->tabel()->model()->rowCount(), 1);
        afdruk(*b, u"bibliotheek-zoek"_s);
    }

    // Filters as pills: the owner pill only with borrowed works, the star pill off in the favourites.
    void filterbalk() {
        Scherm s;
        s.vul();
        auto b = s.scherm();
        b->show();
        auto* van = b->findChild<Filterpil*>(u"vanfilter"_s);
        QVERIFY(van->isVisibleTo(b.get()));
        QCOMPARE(van->keuzes().at(1).naam, u"Van mij"_s);
        QCOMPARE(van->keuzes().at(2).naam, u"Van Bart Peeters"_s);
        b->model().zetGraadFilter(Werk::Graad::tweede);
        b->model().zetTagFilters({u"klassiek"_s});
        QCOMPARE(b->findChild<Filterpil*>(u"graadfilter"_s)->tekst(), u"2e graad"_s);
        QCOMPARE(b->trefwoordpil()->gekozen(), QSet<QString>{u"klassiek"_s});
        QCOMPARE(b->tabel()->model()->rowCount(), 1);
        QCoreApplication::processEvents(); // the pills' new widths reach the bar
        afdruk(*b, u"bibliotheek-filters"_s);
        b->model().wisFilters();

        b->trefwoordpil()->open();
        QVERIFY(b->trefwoordpil()->isOpen());
        QMenu* lijst = b->trefwoordpil()->lijst();
        // "Alle trefwoorden", the divider, then the keywords; ticking one keeps the list open.
        QCOMPARE(lijst->actions().at(0)->text(), u"Alle trefwoorden"_s);
        QCOMPARE(lijst->actions().size(), 2 + 6);
        lijst->actions().at(2)->trigger();
        QVERIFY(b->trefwoordpil()->isOpen());
        QCOMPARE(b->model().tagFilters().size(), 1);
        if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP")) {
            QPixmap beeld = b->grab();
            QPainter schilder(&beeld);
            schilder.drawPixmap(b->mapFromGlobal(lijst->pos()), lijst->grab());
            schilder.end();
            beeld.save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u"/bibliotheek-trefwoorden.png"_s);
        }
        lijst->close();

        Scherm f;
        f.vul();
        auto favorieten = f.scherm(true);
        favorieten->show();
        QVERIFY(!favorieten->findChild<QWidget*>(u"sterpil"_s)->isEnabled());
        QVERIFY(!favorieten->findChild<QWidget*>(u"wisfilters"_s)->isVisibleTo(favorieten.get()));
        QCOMPARE(favorieten->tabel()->model()->rowCount(), 1);
        afdruk(*favorieten, u"bibliotheek-favorieten"_s);
    }

    // The sheet form leads with "Sluiten"; the embedded form has none.
    void bladvorm() {
        Scherm s;
        s.vul();
        QWidget venster;
        QDialog* blad = Bibliotheek::alsBlad(s.a, &s.voorkeuren, &venster);
        blad->show();
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QVERIFY(blad->width() >= 900);
        QVERIFY(blad->height() >= 480 && blad->height() <= 1000);
        QWidget* balk = blad->findChild<QWidget*>(u"werkbalk"_s);
        QList<Balkknop*> knoppen = balk->findChildren<Balkknop*>();
        std::sort(knoppen.begin(), knoppen.end(), [](auto* x, auto* y) { return x->x() < y->x(); });
        QStringList titels;
        for (const Balkknop* knop : knoppen)
            titels.append(knop->text());
        QCOMPARE(titels, (QStringList{u"Sluiten"_s, u"Werk toevoegen"_s, u"Meer"_s}));
        afdruk(*blad, u"bibliotheek-blad"_s);
        QPointer<QDialog> zwak(blad);
        knoppen.first()->click();
        QTRY_VERIFY(!zwak);

        auto b = s.scherm();
        QVERIFY(!b->findChild<QWidget*>(u"sluiten"_s));
    }

    // The star of an own work is saved at a click; a borrowed work's star does nothing.
    void ster() {
        Scherm s;
        s.vul();
        auto b = s.scherm();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        QVERIFY(!s.a.werkMetId(u"W5"_s)->favoriet);
        QTest::mouseClick(b->tabel()->viewport(), Qt::LeftButton, {},
                          celvak(*b, u"W5"_s, u"favoriet"_s).center());
        QVERIFY(s.a.werkMetId(u"W5"_s)->favoriet);
        QVERIFY(b->model().selectie().isEmpty());
        const QList<Werk> voor = s.a.werken();
        QTest::mouseClick(b->tabel()->viewport(), Qt::LeftButton, {},
                          celvak(*b, u"G2"_s, u"favoriet"_s).center());
        QCOMPARE(s.a.werken(), voor);
        // That click chose the row, as anywhere else on it; the band for the selection shows.
        QCOMPARE(b->model().selectie(), QSet<QString>{u"G2"_s});
        QVERIFY(b->findChild<QWidget*>(u"selectiebalk"_s)->isVisible());
    }

    // Cards over a cell: a list of several values and the lock of a borrowed work; one value none.
    void zweefkaarten() {
        Scherm s;
        s.vul();
        auto b = s.scherm();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        const QRect opsomming = celvak(*b, u"W4"_s, u"opsomming"_s);
        beweeg(*b, opsomming.topLeft() + QPoint(Bibliotheekcel::rand + 4, opsomming.height() / 2));
        QVERIFY(b->celballon()->isVisible());
        const QList<QLabel*> regels = b->celballon()->inhoud()->findChildren<QLabel*>();
        QCOMPARE(regels.size(), 20);
        QCOMPARE(regels.at(0)->text(), u"1."_s);
        QCOMPARE(regels.at(18)->text(), u"10."_s);
        afdrukMetBallon(*b, u"bibliotheek-opsomming"_s);

        const QRect een = celvak(*b, u"W2"_s, u"opsomming"_s);
        beweeg(*b, een.topLeft() + QPoint(Bibliotheekcel::rand + 4, een.height() / 2));
        QVERIFY(!b->celballon()->isVisible());

        const QRect titel = celvak(*b, u"G1"_s, u"titel"_s);
        beweeg(*b, QPoint(titel.right() - Bibliotheekcel::rand - 8, titel.center().y()));
        QVERIFY(b->celballon()->isVisible());
        QCOMPARE(b->celballon()->inhoud()->findChild<QLabel*>()->text(),
                 u"Dit werk is van Bart Peeters. Je kunt het lezen en overnemen, maar niet wijzigen."_s);
        afdrukMetBallon(*b, u"bibliotheek-slot"_s);
        beweeg(*b, QPoint(titel.left() + 20, titel.center().y()));
        QVERIFY(!b->celballon()->isVisible());

        // Categories and keywords in a tool tip are text, never markup.
        Werkrij rij;
        rij.categorie = u"<i>x</i>"_s;
        QCOMPARE(Bibliotheekcel::hulp(rij, u"categorie"_s), u"<i>x</i>"_s);
        QVERIFY(Celtekst::hulptekst(rij.categorie).contains(u"&lt;i&gt;x&lt;/i&gt;"_s));
        QCOMPARE(Celtekst::hulptekst(u"Etudes"_s), u"Etudes"_s);
    }

    // "Meer" opens the stand-in of each later sheet, and closing it clears the flag.
    void standinbladen() {
        Scherm s;
        s.vul();
        auto b = s.scherm();
        b->show();
        b->model().kies(Bibliotheekmodel::Menuitem::Soort::importeren);
        QVERIFY(b->model().inlezen());
        QPointer<QDialog> blad = b->openBlad();
        QVERIFY(blad);
        QVERIFY(blad->findChild<QLabel*>());
        blad->reject();
        QTRY_VERIFY(!b->model().inlezen());
        static_cast<QAbstractButton*>(b->findChild<QWidget*>(u"werktoevoegen"_s))->click();
        QVERIFY(b->model().bewerken());
        QVERIFY(b->openBlad());
        b->openBlad()->reject();
        QTRY_VERIFY(!b->model().bewerken());
    }

    // The export is saved as UTF-8; a file that cannot be written says so.
    void exporteren() {
        Scherm s;
        s.vul();
        auto b = s.scherm();
        b->show();
        QTemporaryDir map;
        const QString pad = map.filePath(u"bibliotheek.csv"_s);
        QString voorstel;
        b->zetBestandsvraag([&](QWidget*, const QString& naam) {
            voorstel = naam;
            return pad;
        });
        b->model().kies(Bibliotheekmodel::Menuitem::Soort::exporteren);
        QTRY_VERIFY(!b->model().exporteren());
        QCOMPARE(voorstel, u"bibliotheek.csv"_s);
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        const QByteArray inhoud = bestand.readAll();
        QVERIFY(inhoud.startsWith("\xEF\xBB\xBF"
                                  "Titel;"));
        QCOMPARE(inhoud.count("\r\n"), 5); // five own works, the borrowed ones left out
        QVERIFY(!b->findChild<QMessageBox*>(u"exportfout"_s));

        b->zetBestandsvraag([&](QWidget*, const QString&) { return map.path(); });
        b->model().kies(Bibliotheekmodel::Menuitem::Soort::exporteren);
        QTRY_VERIFY(b->findChild<QMessageBox*>(u"exportfout"_s));
        QVERIFY(!b->model().exporteren());
    }

    void trefwoordteksten_data() {
        QTest::addColumn<QStringList>("gekozen");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("hulp");
        QTest::newRow("geen") << QStringList{} << u"Trefwoorden: Alle"_s
                              << u"Filter op één of meer trefwoorden; elk vinkje maakt de lijst korter"_s;
        QTest::newRow("één") << QStringList{u"barok"_s} << u"barok"_s
                             << u"Werken met ál deze trefwoorden: barok"_s;
        // Code-point order: capitals before small letters, "É" after both.
        QTest::newRow("drie") << QStringList{u"étude"_s, u"barok"_s, u"Zang"_s} << u"3 trefwoorden"_s
                              << u"Werken met ál deze trefwoorden: Zang, barok, étude"_s;
    }
    void trefwoordteksten() {
        QFETCH(QStringList, gekozen);
        QFETCH(QString, label);
        QFETCH(QString, hulp);
        const QSet<QString> set(gekozen.cbegin(), gekozen.cend());
        QCOMPARE(Trefwoordpil::label(set), label);
        QCOMPARE(Trefwoordpil::hulp(set), hulp);
    }

    // Without keywords the pill is off; a chosen keyword no longer offered still counts.
    void trefwoordpil() {
        Trefwoordpil pil;
        pil.zet({}, {});
        QVERIFY(!pil.isEnabled());
        pil.zet({u"weg"_s}, {u"barok"_s});
        QVERIFY(pil.isEnabled());
        QCOMPARE(Trefwoordpil::label(pil.gekozen()), u"weg"_s);
        QSet<QString> gemeld;
        connect(&pil, &Trefwoordpil::gekozenGewijzigd, this, [&](const QSet<QString>& g) { gemeld = g; });
        pil.wisselTrefwoord(u"barok"_s);
        QCOMPARE(gemeld, (QSet<QString>{u"weg"_s, u"barok"_s}));
        pil.wisselTrefwoord(u"barok"_s);
        QCOMPARE(gemeld, QSet<QString>{u"weg"_s});
        pil.wisKeuze();
        QVERIFY(gemeld.isEmpty());
    }

    // The same screen in the dark.
    void donker() {
        if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            QSKIP("only for the pictures");
        const QPalette licht = QApplication::palette();
        QApplication::setPalette(Palet::applicatiepalet(true));
        Scherm s;
        s.vul();
        auto b = s.scherm();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        b->model().zetGraadFilter(Werk::Graad::tweede);
        afdruk(*b, u"bibliotheek-donker"_s);
        QApplication::setPalette(licht);
    }
};

QTEST_MAIN(BibliotheekTest)
#include "BibliotheekTest.moc"

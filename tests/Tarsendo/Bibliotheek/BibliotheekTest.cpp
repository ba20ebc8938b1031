// The library screen as the teacher meets it: the default columns and the remembered layout, the
// empty texts, the delayed search with its count, the toolbar of the sheet form, the star, the hover
// cards, the stand-in sheets and the export; with pictures of each state.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"
#include "../Bestandskeuze.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Bibliotheek/Bibliotheek.h"
#include "Tarsendo/Bibliotheek/Bibliotheekcel.h"
#include "Tarsendo/Bibliotheek/Bibliotheekkolommen.h"
#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"
#include "Tarsendo/Bibliotheek/Celballon.h"
#include "Tarsendo/Bibliotheek/Celtekst.h"
#include "Tarsendo/Bibliotheek/Selectiebalkbalk.h"
#include "Tarsendo/Bibliotheek/Trefwoordpil.h"
#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Repertoire/Repertoirekiezer.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Builds one work in a single call. The two optionals may be empty, as for W3, which has neither
// grade nor number. Privacy, files and category are not parameters, so a test that needs them sets
// them on the returned value before handing the list to the administration.
Werk maakWerk(const QString& id, const QString& titel, const QString& componist,
              std::optional<Werk::Graad> graad, std::optional<qint64> nummer, QStringList opsomming = {},
              QStringList tags = {}, bool favoriet = false) {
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

// The storage path follows from the id, so "B1" gives "pad/B1" and two files with different ids
// never share a path. Nothing is written there; these tests only use the file's names and kinds.
Werk::Bestand bestand(const QString& id, const QString& naam, Werk::Bestand::Soort soort) {
    Werk::Bestand b;
    b.id = id;
    b.naam = naam;
    b.soort = soort;
    b.opslagPad = u"pad/"_s + id;
    return b;
}

// The base is constructed before the members, so its maak() can already be called for the
// reference below. The preferences come from the base too: two screens made from one Scherm share
// their stored layout, while another Scherm starts fresh. Declare it before the screen, as the
// tests do, so that the screen is destroyed first.
struct Scherm : Opstelling {
    Administratie& a = maak();

    // The sample academies and pupils, a small shelf of own works and a colleague's library.
    void vul() {
        a.zetAcademies(Voorbeeld::academies());
        a.zetLeerlingen(Voorbeeld::leerlingen());
        // This work carries most of what the tests look for: a star, several parts, two files and,
        // further down, a place on two pupils' repertoire. Changing it touches the tests of the
        // row menu, the delete question, the chooser and the favourites.
        Werk sonatine = maakWerk(u"W1"_s, u"Sonatine in G"_s, u"Clementi"_s, Werk::Graad::tweede, 4,
                                 {u"Allegro"_s, u"Andante"_s, u"Rondo"_s}, {u"klassiek"_s}, true);
        sonatine.bestanden = {bestand(u"B1"_s, u"sonatine.pdf"_s, Werk::Bestand::Soort::solo),
                              bestand(u"B2"_s, u"begeleiding.pdf"_s, Werk::Bestand::Soort::begeleiding)};
        Werk etude = maakWerk(u"W2"_s, u"Etude opus 10 nr. 3"_s, u"Chopin"_s, Werk::Graad::vierde, 1,
                              {u"Lento ma non troppo"_s}, {u"romantiek"_s, u"etude"_s});
        // The only private work, so that a selection of W2 and W5 mixes private with shared.
        etude.prive = true;
        // Tags and an ampersand in a title, which have to come out as typed in the table and the
        // menus. Without grade and number it also covers the empty cells.
        Werk markup = maakWerk(u"W3"_s, u"<b>Vet</b> & zo"_s, u"Onbekend"_s, std::nullopt, std::nullopt);
        // Ten parts, so that the numbering on the hover card reaches two digits.
        Werk methode = maakWerk(u"W4"_s, u"Vioolmethode deel 1"_s, u"Suzuki"_s, Werk::Graad::tweede, 9,
                                {u"Twinkle"_s, u"Lightly Row"_s, u"Song of the Wind"_s,
                                 u"Go Tell Aunt Rhody"_s, u"O Come, Little Children"_s, u"May Song"_s,
                                 u"Long, Long Ago"_s, u"Allegro"_s, u"Perpetual Motion"_s, u"Allegretto"_s},
                                {u"methode"_s});
        methode.categorie = u"Methodes"_s;
        a.zetWerken(
            {sonatine, etude, markup, methode,
             maakWerk(u"W5"_s, u"Air op de G-snaar"_s, u"Bach"_s, Werk::Graad::derde, 2, {}, {u"barok"_s})});
        // The borrowed works below are keyed by the owner's id alone. This record adds the name to
        // U2, which the owner filter and the text at the lock show as "Bart Peeters".
        Deling d;
        d.id = u"D1"_s;
        d.eigenaarId = u"U2"_s;
        d.eigenaarNaam = u"Bart Peeters"_s;
        d.ontvangerId = u"L1"_s;
        // In the table a borrowed work has the key "U2|G1": the owner's id, a bar, the work's id.
        // The tests look rows up by that key, while an own work goes by its bare id. G1 has a star
        // here to show that a colleague's star does not make it a favourite of the teacher.
        a.zetGeleend(
            {{u"U2"_s,
              {maakWerk(u"G1"_s, u"Czardas"_s, u"Monti"_s, Werk::Graad::vierde, 3, {}, {u"virtuoos"_s}, true),
               maakWerk(u"G2"_s, u"Meditation"_s, u"Massenet"_s, Werk::Graad::conservatorium, 1)}}});
        a.zetGedeeldMetMij({d});
        // The sonatina on two pupils' repertoire, so that deleting it warns.
        RepertoireItem een;
        een.id = u"R1"_s;
        een.werkId = u"W1"_s;
        een.inschrijvingId = u"I1"_s;
        // A copy, so the work stays the same and only the entry's id and the enrolment differ.
        // That makes two pupils for one work, the number the delete question names.
        RepertoireItem twee = een;
        twee.id = u"R2"_s;
        twee.inschrijvingId = u"I2"_s;
        a.zetRepertoire({een, twee});
    }

    // Gives a new screen on the same administration and preferences with each call, not yet shown.
    // Tests that click, hover or ask isVisible() call show() themselves.
    std::unique_ptr<Bibliotheek> scherm(bool enkelFavorieten = false) {
        auto b = std::make_unique<Bibliotheek>(
            a, true, enkelFavorieten, [] {}, &voorkeuren);
        // A fixed size keeps the pictures comparable and gives the columns and rows that the tests
        // click on a place in view.
        b->resize(1100, 520);
        return b;
    }
};

// Gives the ids in the order on the screen. It walks the visual positions and translates each to
// its logical column, which is the index in definities(); reading the logical columns straight
// through would miss a column that was dragged elsewhere.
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

// Uses the object names, which hold the column ids, and not the texts the teacher reads. Entries
// that cannot be ticked, such as a divider, are never checked and so fall out by themselves.
QStringList aangevinkt(const Bibliotheek& b) {
    QStringList uit;
    for (const QAction* actie : b.kolommenmenu()->actions())
        if (actie->isChecked())
            uit.append(actie->objectName());
    return uit;
}

// Presence counts here, not visibility: findChild also finds a hidden child. An empty result
// therefore means that the table has no placeholder at all, not that it is merely out of sight.
std::optional<QString> getoondeLeegtekst(const Bibliotheek& b) {
    const auto* leeg = b.tabel()->viewport()->findChild<Placeholder*>();
    return leeg ? std::optional(leeg->tekst()) : std::nullopt;
}

// Searches the model that the table shows, so the number follows the current filter and sort and
// must be asked again after either changes. The key sits under Qt::UserRole in the first column. A
// row that the search hides gives -1.
int rijVan(const Bibliotheek& b, const QString& sleutel) {
    const QAbstractItemModel* rijen = b.tabel()->model();
    for (int r = 0; r < rijen->rowCount(); ++r)
        if (rijen->index(r, 0).data(Qt::UserRole).toString() == sleutel)
            return r;
    return -1;
}

// The rectangle is in the coordinates of the table's viewport, which is why the tests send their
// mouse events there and not to the table. The column id must be one from definities(), as the
// search for it has no other end. The row must be in view for the rectangle to have a size.
QRect celvak(const Bibliotheek& b, const QString& id, const QString& kolom) {
    int k = 0;
    while (Bibliotheekkolommen::definities().at(k).id != kolom)
        ++k;
    return b.tabel()->visualRect(b.tabel()->model()->index(rijVan(b, id), k));
}

// The contrast ratio of two colours, as readability guidelines measure it.
double contrast(const QColor& a, const QColor& b) {
    // Screen colours are stored on a curve, so each channel is first made linear and only then
    // weighed. Green counts most and blue least, as the eye sees them.
    const auto helderheid = [](const QColor& c) {
        const auto lineair = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lineair(c.redF()) + 0.7152 * lineair(c.greenF()) + 0.0722 * lineair(c.blueF());
    };
    const double x = helderheid(a);
    const double y = helderheid(b);
    // The lighter one goes on top, so the order of the arguments does not matter. The added 0.05
    // keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21, two equal colours
    // give 1.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The strongest contrast a cell's drawing reaches against its background (the cell's left edge).
double sterksteContrast(const QImage& beeld, const QRect& vak) {
    // One pixel in from the left edge has to be bare background, so this holds only for cells
    // whose text starts further in.
    const QColor achter = beeld.pixelColor(vak.left() + 1, vak.center().y());
    // Equal colours give 1, the lowest ratio there is, so an empty cell returns 1.
    double hoogste = 1;
    // Both ends are included, because bottom() and right() of a QRect are the last pixels inside
    // it.
    for (int y = vak.top(); y <= vak.bottom(); ++y)
        for (int x = vak.left(); x <= vak.right(); ++x)
            hoogste = std::max(hoogste, contrast(beeld.pixelColor(x, y), achter));
    return hoogste;
}

// Sends the move straight to the viewport without moving the real pointer. sendEvent returns after
// the event is handled, so a test can look at the card on its next line without waiting.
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
    // The card is a window of its own and is missing from a picture of the screen. It is grabbed
    // separately and painted at its place, translated from global coordinates to those of the
    // screen. The cast is there because grab() is not const.
    QPixmap beeld = b.grab();
    QPainter schilder(&beeld);
    const Celballon* ballon = b.celballon();
    schilder.drawPixmap(b.mapFromGlobal(ballon->pos()), const_cast<Celballon*>(ballon)->grab());
    // The painter has to let go of the pixmap before it is saved.
    schilder.end();
    beeld.save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u'/' + naam + u".png"_s);
}

// The window with an open popup (a menu, a question) drawn where it stands.
void afdrukMet(Bibliotheek& b, QWidget& boven, const QString& naam) {
    if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
        return;
    QPixmap beeld = b.grab();
    QPainter schilder(&beeld);
    // A window's position is global, a child's is relative to its parent, so each needs its own
    // way to the coordinates of the screen.
    const QPoint plek = boven.isWindow() ? b.mapFromGlobal(boven.pos()) : boven.mapTo(&b, QPoint());
    schilder.drawPixmap(plek, boven.grab());
    schilder.end();
    beeld.save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u'/' + naam + u".png"_s);
}

// Replaces the selection by these rows. They are gathered first and selected in one call, so the
// screen sees one change and not one for each row. Each id has to be in view. The current row
// stays where it was, since only the selection is touched; a test that needs a current row sets it
// itself.
void kiesRijen(Bibliotheek& b, const QStringList& ids) {
    QItemSelection rijen;
    const int laatste = b.tabel()->model()->columnCount() - 1;
    for (const QString& id : ids) {
        const int rij = rijVan(b, id);
        rijen.select(b.tabel()->model()->index(rij, 0), b.tabel()->model()->index(rij, laatste));
    }
    b.tabel()->selectionModel()->select(rijen,
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Dividers become "-", so one comparison checks the texts, their order and their grouping. The
// texts are as stored, with an ampersand still doubled.
QStringList menuteksten(const QMenu& menu) {
    QStringList uit;
    for (const QAction* actie : menu.actions())
        uit.append(actie->isSeparator() ? u"-"_s : actie->text());
    return uit;
}

// The text must match completely, including the "…" at the end. Without a match the result is
// null, which tests use to check that an entry exists.
QAction* menuactie(const QMenu& menu, const QString& tekst) {
    for (QAction* actie : menu.actions())
        if (actie->text() == tekst)
            return actie;
    return nullptr;
}

} // namespace

// QTest runs each private slot as a test of its own, except that a slot ending in "_data" supplies
// the rows for the slot it is named after. The tests build their own data and screen, so none
// relies on what an earlier one left behind.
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
        // Checked after the screen is built and shown. Hiding columns and setting widths on the
        // way must not count as a change by the teacher, or a default layout would be stored as if
        // it were chosen.
        QVERIFY(!s.voorkeuren.tekst(Bibliotheekkolommen::voorkeursleutel));
        afdruk(*b, u"bibliotheek"_s);
    }

    // A selected row keeps its texts readable on the selection's tint, as in the other tables.
    void gekozenRijLeesbaar() {
        Scherm s;
        s.vul();
        auto b = s.scherm();
        b->resize(1100, 600);
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        kiesRijen(*b, {u"W5"_s});
        QCoreApplication::processEvents();
        // The viewport is grabbed, not the whole table, since celvak() counts from the viewport's
        // corner. With the header in the picture the cells would lie too high.
        const QImage beeld = b->tabel()->viewport()->grab().toImage();
        for (const QString& kolom : {u"titel"_s, u"componist"_s, u"graad"_s}) {
            // W5 is selected and W1 is not, and both have a title, a composer and a grade, so the
            // two cells hold the same kind of text.
            const double gekozen = sterksteContrast(beeld, celvak(*b, u"W5"_s, kolom));
            const double gewoon = sterksteContrast(beeld, celvak(*b, u"W1"_s, kolom));
            // 4.5 is the usual lower limit for readable text of normal size.
            QVERIFY2(gekozen >= 4.5, qPrintable(kolom + u": "_s + QString::number(gekozen)));
            // The tint may cost some contrast, but not more than four tenths of it: where a plain
            // row reaches 15, the selected one needs at least 9.
            QVERIFY2(gekozen >= gewoon * 0.6, qPrintable(kolom + u": "_s + QString::number(gekozen)));
        }
        afdruk(*b, u"bibliotheek-gekozen-rij"_s);
    }

    // Ticking "Kastnummer" stores the layout at once, and the next screen shows the column; a damaged
    // stored layout gives the default.
    void kolommenOnthouden() {
        Scherm s;
        s.vul();
        {
            // The screen lives only inside these braces. It is gone before the next one is built,
            // so the next can know of the column only through the preferences.
            auto b = s.scherm();
            QAction* kast = b->kolommenmenu()->findChild<QAction*>(u"nummer"_s);
            QVERIFY(kast);
            kast = nullptr;
            // The lookup by name proves only that the menu owns such an action. This loop takes
            // the one that the menu lists, which is the one a teacher can tick.
            for (QAction* actie : b->kolommenmenu()->actions())
                if (actie->objectName() == u"nummer")
                    kast = actie;
            QVERIFY(kast && !kast->isChecked());
            // On a checkable action this does the same as a click: it flips the tick and reports
            // it.
            kast->trigger();
            QVERIFY(s.voorkeuren.tekst(Bibliotheekkolommen::voorkeursleutel));
            QVERIFY(zichtbareKolommen(*b).contains(u"nummer"_s));
        }
        {
            auto b = s.scherm();
            QVERIFY(zichtbareKolommen(*b).contains(u"nummer"_s));
            QVERIFY(aangevinkt(*b).contains(u"nummer"_s));
        }
        // The stored value is a proper string, but the layout inside it breaks off halfway.
        // Reading it has to fail as a whole, without keeping the columns of the screen before.
        s.voorkeuren.zet(Bibliotheekkolommen::voorkeursleutel, QCborValue(u"{\"kolommen\": [kapot"_s));
        auto b = s.scherm();
        // Seven as on a fresh profile: the six default columns and the menu column.
        QCOMPARE(zichtbareKolommen(*b).size(), 7);
        QVERIFY(!zichtbareKolommen(*b).contains(u"nummer"_s));
    }

    // Nothing on the shelf, or nothing through the filters: each has its own text.
    void leegtekst() {
        Scherm s;
        // This screen is built while the administration is still empty, unlike in the other tests,
        // which call vul() first.
        auto b = s.scherm();
        QCOMPARE(getoondeLeegtekst(*b),
                 std::optional(u"Nog geen werken. Voeg er een toe of lees een lijst in."_s));
        afdruk(*b, u"bibliotheek-leeg"_s);
        // The works arrive while the screen exists, so this also checks that the table follows the
        // administration without being built again.
        s.vul();
        QCOMPARE(getoondeLeegtekst(*b), std::nullopt);
        b->model().zetVanFilter(u""_s);
        b->model().zetFavorietFilter(true);
        // Only G2 has the conservatory grade and it has no star, while the starred works are of
        // other grades. No row passes both filters, though each alone would leave some for a shelf
        // like this.
        b->model().zetGraadFilter(Werk::Graad::conservatorium);
        QCOMPARE(getoondeLeegtekst(*b), std::optional(u"Niets gevonden met deze filters."_s));
        // The test does not show the window itself, so isVisible() would be of no use.
        // isVisibleTo() asks whether the button would show if the screen did.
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
        // Five own works and two borrowed ones.
        QCOMPARE(telling->text(), u"7 werken"_s);
        QLineEdit* veld = b->findChild<Zoekpil*>()->veld();
        QTest::keyClicks(veld, u"chopin"_s);
        // The model has the whole term at once, while the count on the next line still stands at
        // seven. The delay thus lies between the term and the rows, not between the typing and the
        // model.
        QCOMPARE(b->model().zoek(), u"chopin"_s);
        QCOMPARE(telling->text(), u"7 werken"_s);
        // Polls until the delay has passed. Only the etude in W2 is by Chopin.
        QTRY_COMPARE(telling->text(), u"1 van 7"_s);
        QCOMPARE(b->tabel()->model()->rowCount(), 1);
        afdruk(*b, u"bibliotheek-zoek"_s);
    }

    // The chosen rows and the current row stay while a search or a sort keeps them in view; a row the
    // search hides stays chosen and shows chosen again once the search is cleared.
    void selectieBijZoekenEnSorteren() {
        Scherm s;
        s.vul();
        auto b = s.scherm();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        QTableView* tabel = b->tabel();
        // Reads the key of the current row and not its number, as sorting and searching move the
        // row to another number.
        const auto huidige = [tabel] { return tabel->currentIndex().data(Qt::UserRole).toString(); };
        // What the table itself shows as selected, to set against what the model remembers. It is
        // a set, because the order of the rows changes with the sort.
        const auto getoondGekozen = [tabel] {
            QSet<QString> uit;
            for (const QModelIndex& index : tabel->selectionModel()->selectedRows())
                uit.insert(index.data(Qt::UserRole).toString());
            return uit;
        };
        const QSet<QString> gekozen{u"W1"_s, u"W5"_s};
        kiesRijen(*b, {u"W1"_s, u"W5"_s});
        // NoUpdate moves the current row without touching the two selected ones, which kiesRijen()
        // has just set.
        tabel->selectionModel()->setCurrentIndex(tabel->model()->index(rijVan(*b, u"W5"_s), 0),
                                                 QItemSelectionModel::NoUpdate);
        QCOMPARE(b->model().selectie(), gekozen);

        // Only the Czardas lacks an "e".
        QLineEdit* veld = b->findChild<Zoekpil*>()->veld();
        QTest::keyClicks(veld, u"e"_s);
        QTRY_COMPARE(tabel->model()->rowCount(), 6);
        // Its owner, Bart Peeters, does have an "e" in his name, so the search does not look at
        // the owner.
        QCOMPARE(rijVan(*b, u"U2|G1"_s), -1);
        QCOMPARE(getoondGekozen(), gekozen);
        QCOMPARE(huidige(), u"W5"_s);

        QHeaderView* kop = tabel->horizontalHeader();
        // The click goes to the header's own viewport, the widget that receives its mouse events.
        // The point lies a little inside the section and at half its height.
        QTest::mouseClick(kop->viewport(), Qt::LeftButton, {},
                          QPoint(kop->sectionViewportPosition(1) + 5, kop->height() / 2));
        QCOMPARE(b->model().volgorde().first().kolom, u"componist"_s);
        QCOMPARE(rijVan(*b, u"W5"_s), 0); // Bach first
        QCOMPARE(getoondGekozen(), gekozen);
        QCOMPARE(huidige(), u"W5"_s);

        veld->clear();
        QTest::keyClicks(veld, u"bach"_s);
        // Wait for the rows here, as typing goes through the delay.
        QTRY_COMPARE(tabel->model()->rowCount(), 1);
        QCOMPARE(getoondGekozen(), QSet<QString>{u"W5"_s});
        QCOMPARE(huidige(), u"W5"_s);
        // The table now shows one chosen row, the model still holds two. Anything that writes the
        // table's selection back to the model must leave hidden rows alone, or W1 would be lost at
        // this point.
        QCOMPARE(b->model().selectie(), gekozen);
        afdruk(*b, u"bibliotheek-zoek-selectie"_s);

        veld->clear();
        // Checked without waiting: an emptied search takes effect at once, only typing is delayed.
        QCOMPARE(tabel->model()->rowCount(), 7);
        QCOMPARE(getoondGekozen(), gekozen);
        QCOMPARE(huidige(), u"W5"_s);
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
        // W1 and W4 are of the second grade, and of those only W1 has the keyword, so the filters
        // narrow each other.
        QCOMPARE(b->tabel()->model()->rowCount(), 1);
        QCoreApplication::processEvents(); // the pills' new widths reach the bar
        afdruk(*b, u"bibliotheek-filters"_s);
        b->model().wisFilters();

        b->trefwoordpil()->open();
        QVERIFY(b->trefwoordpil()->isOpen());
        QMenu* lijst = b->trefwoordpil()->lijst();
        // "Alle trefwoorden", the divider, then the keywords; ticking one keeps the list open.
        QCOMPARE(lijst->actions().at(0)->text(), u"Alle trefwoorden"_s);
        // The six are klassiek, romantiek, etude, methode, barok and virtuoos. The last occurs
        // only on a borrowed work, so keywords of colleagues are offered too.
        QCOMPARE(lijst->actions().size(), 2 + 6);
        // Index 2 is the first keyword, after the entry for all and the divider.
        lijst->actions().at(2)->trigger();
        QVERIFY(b->trefwoordpil()->isOpen());
        QCOMPARE(b->model().tagFilters().size(), 1);
        if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP")) {
            // The open list is a window of its own, so it is painted over the picture of the
            // screen by hand.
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
        // On the favourites screen the star is part of the screen and not a filter the teacher
        // set, so there is nothing to clear.
        QVERIFY(!favorieten->findChild<QWidget*>(u"wisfilters"_s)->isVisibleTo(favorieten.get()));
        // Only W1. G1 also has a star, but that one is the colleague's.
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
        // findChildren says nothing about where a button stands. Sorted by their left edge, the
        // titles are compared in the order the teacher reads them, and first() below is the
        // leftmost button.
        std::sort(knoppen.begin(), knoppen.end(), [](auto* x, auto* y) { return x->x() < y->x(); });
        QStringList titels;
        for (const Balkknop* knop : knoppen)
            titels.append(knop->text());
        QCOMPARE(titels, (QStringList{u"Sluiten"_s, u"Werk toevoegen"_s, u"Meer"_s}));
        afdruk(*blad, u"bibliotheek-blad"_s);
        // Becomes null once the dialog is deleted, so the wait below checks that closing also
        // frees the sheet. The plain pointer must not be used after the click.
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
        // A click on an own star toggles it and does not choose the row as well.
        QVERIFY(b->model().selectie().isEmpty());
        // A copy of all own works, so that the comparison below notices any change and not just
        // one in a star.
        const QList<Werk> voor = s.a.werken();
        QTest::mouseClick(b->tabel()->viewport(), Qt::LeftButton, {},
                          celvak(*b, u"U2|G2"_s, u"favoriet"_s).center());
        QCOMPARE(s.a.werken(), voor);
        // That click chose the row, as anywhere else on it; the band for the selection shows.
        QCOMPARE(b->model().selectie(), QSet<QString>{u"U2|G2"_s});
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
        // A few pixels past the cell's margin, where the text begins.
        beweeg(*b, opsomming.topLeft() + QPoint(Bibliotheekcel::rand + 4, opsomming.height() / 2));
        QVERIFY(b->celballon()->isVisible());
        const QList<QLabel*> regels = b->celballon()->inhoud()->findChildren<QLabel*>();
        // Two labels for each of the ten parts, the number and then the name. Even positions are
        // numbers, so the tenth number stands at 18.
        QCOMPARE(regels.size(), 20);
        QCOMPARE(regels.at(0)->text(), u"1."_s);
        QCOMPARE(regels.at(18)->text(), u"10."_s);
        afdrukMetBallon(*b, u"bibliotheek-opsomming"_s);

        const QRect een = celvak(*b, u"W2"_s, u"opsomming"_s);
        // One part is already readable in the cell, so a card would add nothing. Moving here also
        // has to take away the card of the cell before.
        beweeg(*b, een.topLeft() + QPoint(Bibliotheekcel::rand + 4, een.height() / 2));
        QVERIFY(!b->celballon()->isVisible());

        const QRect titel = celvak(*b, u"U2|G1"_s, u"titel"_s);
        // The lock stands at the right end of the title cell, just inside its margin.
        beweeg(*b, QPoint(titel.right() - Bibliotheekcel::rand - 8, titel.center().y()));
        QVERIFY(b->celballon()->isVisible());
        QCOMPARE(b->celballon()->inhoud()->findChild<QLabel*>()->text(),
                 u"Dit werk is van Bart Peeters. Je kunt het lezen en overnemen, maar niet wijzigen."_s);
        afdrukMetBallon(*b, u"bibliotheek-slot"_s);
        // The same cell, but over the title: the card belongs to the lock alone, not to the whole
        // cell.
        beweeg(*b, QPoint(titel.left() + 20, titel.center().y()));
        QVERIFY(!b->celballon()->isVisible());

        // Categories and keywords in a tool tip are text, never markup.
        Werkrij rij;
        rij.categorie = u"<i>x</i>"_s;
        // The cell hands out the text as it is. Escaping is left to hulptekst(), as the next line
        // shows, so that it happens once; Qt reads a tool tip that looks like markup as rich text.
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
        // Goes through the model, the way an entry of the menu does, without opening the menu.
        b->model().kies(Bibliotheekmodel::Menuitem::Soort::importeren);
        QVERIFY(b->model().inlezen());
        // A QPointer, as the sheet may be deleted once it is closed.
        QPointer<QDialog> blad = b->openBlad();
        QVERIFY(blad);
        QVERIFY(blad->findChild<QLabel*>());
        blad->reject();
        // The flag has to clear when the sheet is dismissed without doing anything; it is what
        // tells the screen that a sheet is wanted.
        QTRY_VERIFY(!b->model().inlezen());
        static_cast<QAbstractButton*>(b->findChild<QWidget*>(u"werktoevoegen"_s))->click();
        QVERIFY(b->model().bewerken());
        QVERIFY(b->openBlad());
        b->openBlad()->reject();
        QTRY_VERIFY(!b->model().bewerken());
    }

    // The export is saved as UTF-8 where the save dialog says; a file that cannot be written says so.
    void exporteren() {
        Scherm s;
        s.vul();
        auto b = s.scherm();
        b->show();
        // The folder and what was saved in it are removed when the test ends.
        QTemporaryDir map;
        const QString pad = map.filePath(u"bibliotheek.csv"_s);
        b->model().kies(Bibliotheekmodel::Menuitem::Soort::exporteren);
        QFileDialog* paneel = openBestandsvenster();
        QVERIFY(paneel);
        QVERIFY(paneel->selectedFiles().value(0).endsWith(u"/bibliotheek.csv"_s));
        // The name is given without an extension, yet the file is read back from
        // "bibliotheek.csv", so the dialog has to add it.
        QVERIFY(kiesInBestandsvenster(paneel, {map.filePath(u"bibliotheek"_s)}));
        // Wait for this before opening the file, as the flag clears only when the export is
        // finished.
        QTRY_VERIFY(!b->model().exporteren());
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        const QByteArray inhoud = bestand.readAll();
        // The three bytes are the UTF-8 byte order mark. The literal is split after them because a
        // hex escape goes on for as long as hex digits follow.
        QVERIFY(inhoud.startsWith("\xEF\xBB\xBF"
                                  "Titel;"));
        // With the line of titles that makes six lines and five breaks between them, so none
        // follows the last.
        QCOMPARE(inhoud.count("\r\n"), 5); // five own works, the borrowed ones left out
        QVERIFY(!b->findChild<QMessageBox*>(u"exportfout"_s));

        b->model().kies(Bibliotheekmodel::Menuitem::Soort::exporteren);
        // The folder in this path does not exist, so the file cannot be created.
        QVERIFY(kiesBestanden({map.filePath(u"geen-map/bibliotheek.csv"_s)}));
        QTRY_VERIFY(b->findChild<QMessageBox*>(u"exportfout"_s));
        // A failed export has to clear the flag as well, or the next one could not be told apart
        // from the one still open.
        QVERIFY(!b->model().exporteren());
    }

    // One borrowed and one own row selected: the bar offers the take-over of the one, the repertoire
    // for both, and export, privacy and delete for the own one; "Niets" empties the selection.
    void selectiebalk() {
        Scherm s;
        s.vul();
        auto b = s.scherm();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        Selectiebalkbalk* balk = b->selectiebalk();
        QVERIFY(!balk->isVisible());
        // A mixed pair: each button counts only the rows it can act on, so the take-over speaks of
        // one and the repertoire of two.
        kiesRijen(*b, {u"U2|G1"_s, u"W5"_s});
        QVERIFY(balk->isVisible());
        QCOMPARE(balk->aantal()->text(), u"2 geselecteerd"_s);
        QVERIFY(balk->nietsknop()->isVisible());
        QCOMPARE(balk->overneemknop()->text(), u"1 geleende overnemen"_s);
        QCOMPARE(balk->repertoireknop()->text(), u"2 werken op het repertoire zetten van…"_s);
        QCOMPARE(balk->exportknop()->text(), u"Exporteer selectie…"_s);
        QCOMPARE(balk->priveknop()->text(), u"Privé maken"_s);
        QCOMPARE(balk->verwijderknop()->text(), u"Verwijderen…"_s);
        for (QWidget* knop : QList<QWidget*>{balk->overneemknop(), balk->exportknop(), balk->priveknop(),
                                             balk->verwijderknop()})
            QVERIFY(knop->isVisible());
        afdruk(*b, u"bibliotheek-selectiebalk"_s);

        balk->priveknop()->click();
        QTRY_VERIFY(s.a.werkMetId(u"W5"_s)->prive);
        // The label follows the own works in the selection. W5 is the only one here and is now
        // private, so the button offers the way back.
        QCOMPARE(balk->priveknop()->text(), u"Weer delen"_s);

        balk->repertoireknop()->click();
        QTRY_VERIFY(b->model().naarRepertoire());
        QTRY_VERIFY(b->openBlad());
        // The borrowed work counts along with the own one.
        QCOMPARE(qobject_cast<Repertoirekiezer*>(b->openBlad())->model().invoer().werken, u"2 werken"_s);
        b->openBlad()->reject();
        QTRY_VERIFY(!b->model().naarRepertoire());
        // Leaving the chooser without a choice keeps the selection, so the teacher can go on with
        // the same rows.
        QCOMPARE(b->model().selectie().size(), 2);

        kiesRijen(*b, {u"U2|G1"_s, u"U2|G2"_s});
        // With nothing but borrowed rows the number is dropped from the text, and the buttons for
        // own works go.
        QCOMPARE(balk->overneemknop()->text(), u"Overnemen in mijn bibliotheek"_s);
        QVERIFY(!balk->exportknop()->isVisible() && !balk->priveknop()->isVisible() &&
                !balk->verwijderknop()->isVisible());
        balk->nietsknop()->click();
        QVERIFY(b->model().selectie().isEmpty());
        QVERIFY(!balk->isVisible());
        // Both sides have to be emptied: the model, which decides whether the bar shows, and the
        // table, which draws the tint.
        QVERIFY(!b->tabel()->selectionModel()->hasSelection());
    }

    // In the chooser one click on a pupil puts both works, the borrowed one copied, on and closes it.
    void repertoirekiezer() {
        Scherm s;
        s.vul();
        auto b = s.scherm();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        Selectiebalkbalk* balk = b->selectiebalk();
        s.a.zetSchooljaar(Schooljaar{2026});
        // vul() sets pupils but no enrolments, while a repertoire entry refers to an enrolment.
        // They have to be in place before the chooser opens.
        s.a.zetInschrijvingen(Voorbeeld::inschrijvingen());
        // For one own work with parts it asks which parts, on the taller sheet.
        kiesRijen(*b, {u"W1"_s});
        balk->repertoireknop()->click();
        QTRY_VERIFY(qobject_cast<Repertoirekiezer*>(b->openBlad()));
        auto* kiezer = qobject_cast<Repertoirekiezer*>(b->openBlad());
        QCOMPARE(kiezer->size(), QSize(480, 680));
        QCOMPARE(kiezer->model().titel(), u"\u201CSonatine in G\u201D op het repertoire zetten van"_s);
        // The whole work is the choice to start with; parts are picked only when the teacher wants
        // them.
        QVERIFY(kiezer->heelWerk()->isChecked());
        afdruk(*kiezer, u"repertoirekiezer-bibliotheek"_s);
        kiezer->reject();
        QTRY_VERIFY(!b->model().naarRepertoire());

        kiesRijen(*b, {u"U2|G1"_s, u"W5"_s});
        balk->repertoireknop()->click();
        QTRY_VERIFY(qobject_cast<Repertoirekiezer*>(b->openBlad()));
        kiezer = qobject_cast<Repertoirekiezer*>(b->openBlad());
        QPushButton* leerling = nullptr;
        // Any pupil will do, so the loop simply keeps the last button that carries this prefix.
        for (QPushButton* knop : kiezer->findChildren<QPushButton*>())
            if (knop->objectName().startsWith(u"leerling:"_s))
                leerling = knop;
        QVERIFY(leerling);
        // Read before the click, as the click closes the chooser and the button may go with it.
        const QString naam = leerling->text();
        const qsizetype voor = s.a.repertoire().size();
        leerling->click();
        QTRY_VERIFY(!b->model().naarRepertoire());
        QCOMPARE(s.a.korteMelding()->tekst, u"2 werken op het repertoire van "_s + naam);
        // One entry for each work, so a repertoire of two grows to four. The borrowed work counts
        // too, although it was not among the own works before.
        QCOMPARE(s.a.repertoire().size(), voor + 2);
    }

    // The question names the work and warns of its two pupils; "Verwijder" deletes it, says so and
    // empties the selection; "Annuleer" keeps it.
    void verwijdervraag() {
        Scherm s;
        s.vul();
        auto b = s.scherm();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        // The borrowed work is chosen along with the own one, but deleting reaches own works only,
        // so the question speaks of one.
        kiesRijen(*b, {u"W1"_s, u"U2|G2"_s});
        b->selectiebalk()->verwijderknop()->click();
        QTRY_VERIFY(b->verwijderingsvraag()->dialoog());
        QMessageBox* vraag = b->verwijderingsvraag()->dialoog();
        QTRY_VERIFY(vraag->isVisible());
        QCOMPARE(vraag->text(),
                 u"Het werk “Sonatine in G”, die bij 2 leerlingen op het repertoire staan verwijderen?"_s);
        // The title of a work is part of this text, and one such as "<b>Vet</b>" would otherwise
        // be drawn as markup.
        QCOMPARE(vraag->textFormat(), Qt::PlainText);
        QCOMPARE(vraag->windowModality(), Qt::WindowModal);
        afdrukMet(*b, *vraag, u"bibliotheek-verwijdervraag"_s);
        QPushButton* annuleer = nullptr;
        QPushButton* verwijder = nullptr;
        // The buttons are told apart by their text alone, so a change of wording has to be made
        // here too.
        for (QPushButton* knop : vraag->findChildren<QPushButton*>()) {
            if (knop->text() == u"Annuleer")
                annuleer = knop;
            if (knop->text() == u"Verwijder")
                verwijder = knop;
        }
        QVERIFY(annuleer && verwijder);
        annuleer->click();
        QTRY_VERIFY(!b->model().verwijdering());
        QVERIFY(s.a.werkMetId(u"W1"_s));

        // Works without choosing the rows again, because "Annuleer" left the selection as it was.
        b->selectiebalk()->verwijderknop()->click();
        QTRY_VERIFY(b->verwijderingsvraag()->dialoog());
        // Asks for the dialog anew: the pointer from the first question must not be used here.
        for (QPushButton* knop : b->verwijderingsvraag()->dialoog()->findChildren<QPushButton*>())
            if (knop->text() == u"Verwijder")
                knop->click();
        QTRY_VERIFY(!s.a.werkMetId(u"W1"_s));
        QCOMPARE(s.a.korteMelding()->tekst, u"1 werk verwijderd"_s);
        // The borrowed row was never deleted, yet it leaves the selection too.
        QVERIFY(b->model().selectie().isEmpty());
        QVERIFY(!b->model().verwijdering());
    }

    // A right click on a row outside the selection opens the menu of that row; on a selected row, of
    // the selection. The entries act once the menu has closed.
    void rijmenu() {
        Scherm s;
        s.vul();
        auto b = s.scherm();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        kiesRijen(*b, {u"W2"_s, u"W5"_s});
        const QPoint plek = celvak(*b, u"U2|G1"_s, u"titel"_s).center();
        // Sent to the viewport, whose events the table handles as its own, with the place both in
        // the viewport and on the screen.
        QContextMenuEvent klik(QContextMenuEvent::Mouse, plek, b->tabel()->viewport()->mapToGlobal(plek));
        QApplication::sendEvent(b->tabel()->viewport(), &klik);
        QTRY_VERIFY(b->rijmenu() && b->rijmenu()->isVisible());
        QCOMPARE(menuteksten(*b->rijmenu()),
                 (QStringList{u"Bekijken…"_s, u"-"_s, u"Op het repertoire zetten van…"_s, u"-"_s,
                              u"Overnemen in mijn bibliotheek"_s, u"Verbergen"_s}));
        QCOMPARE(menuactie(*b->rijmenu(), u"Verbergen"_s)->toolTip(),
                 u"Uit je kast, maar niet bij je collega. Terughalen kan bij Meer › Dubbels/Verborgen…"_s);
        afdrukMet(*b, *b->rijmenu(), u"bibliotheek-rijmenu-geleend"_s);
        menuactie(*b->rijmenu(), u"Bekijken…"_s)->trigger();
        // Triggering an entry does not close a menu by itself, as a real click would. The closing
        // is done by hand, because the sheet opens only after it.
        b->rijmenu()->close();
        QTRY_VERIFY(b->model().bekijken());
        // The colleague's id for the work, without the owner in front that the row's key has.
        QCOMPARE(b->model().bekijken()->id(), u"G1"_s);
        QTRY_VERIFY(b->openBlad());
        b->openBlad()->reject();
        QTRY_VERIFY(!b->model().bekijken());

        const QPoint gekozen = celvak(*b, u"W5"_s, u"titel"_s).center();
        QContextMenuEvent tweede(QContextMenuEvent::Mouse, gekozen,
                                 b->tabel()->viewport()->mapToGlobal(gekozen));
        QApplication::sendEvent(b->tabel()->viewport(), &tweede);
        QTRY_VERIFY(b->rijmenu() && b->rijmenu()->isVisible());
        // The number shows that the menu speaks for the whole selection, although the click was on
        // one row.
        QVERIFY(menuactie(*b->rijmenu(), u"2 werken op het repertoire zetten van…"_s));
        // "Weer delen" only when both are private: W2 is, W5 is not.
        QVERIFY(menuactie(*b->rijmenu(), u"2 werken privé maken"_s));
        b->rijmenu()->close();

        // The row's "…" button shows what a right click on that row alone shows; a title with "&"
        // shows as typed.
        b->toonRijmenu({u"W3"_s}, b->mapToGlobal(QPoint(300, 200)));
        QTRY_VERIFY(b->rijmenu() && b->rijmenu()->isVisible());
        QCOMPARE(menuteksten(*b->rijmenu()).constFirst(), u"Bewerken…"_s);
        b->rijmenu()->close();
        b->toonRijmenu({u"W1"_s}, b->mapToGlobal(QPoint(300, 200)));
        QTRY_VERIFY(b->rijmenu() && b->rijmenu()->isVisible());
        // W1 has two files, so the entry leads to a submenu with one line for each.
        QMenu* bekijk = menuactie(*b->rijmenu(), u"Partituur bekijken"_s)->menu();
        QVERIFY(bekijk);
        QCOMPARE(menuteksten(*bekijk),
                 (QStringList{u"sonatine.pdf — Solopartij"_s, u"begeleiding.pdf — Begeleiding"_s}));
        bekijk->actions().at(1)->trigger();
        b->rijmenu()->close();
        QTRY_VERIFY(b->model().kijken());
        // The second line of the submenu opens the second file, so the lines keep the order of the
        // files.
        QCOMPARE(b->model().kijken()->bestand.id, u"B2"_s);
        QTRY_VERIFY(b->openBlad());
        b->openBlad()->reject();
        QTRY_VERIFY(!b->model().kijken());
    }

    // In a menu Qt takes a single ampersand as the mark of a shortcut letter and does not draw it.
    // A file name therefore has to be given with the ampersand doubled, so that "Bach & zo.pdf" is
    // what the teacher reads.
    void menutitelMetEn() {
        Scherm s;
        s.vul();
        QList<Werk> werken = s.a.werken();
        // The third work in vul() is W3, which has no files there. It gets two, so that the entry
        // has a submenu to list them in.
        werken[2].bestanden = {bestand(u"B9"_s, u"Bach & zo.pdf"_s, Werk::Bestand::Soort::solo),
                               bestand(u"B8"_s, u"b.pdf"_s, Werk::Bestand::Soort::solo)};
        s.a.zetWerken(werken);
        auto b = s.scherm();
        b->show();
        b->toonRijmenu({u"W3"_s}, b->mapToGlobal(QPoint(300, 200)));
        QTRY_VERIFY(b->rijmenu() && b->rijmenu()->isVisible());
        QMenu* bekijk = menuactie(*b->rijmenu(), u"Partituur bekijken"_s)->menu();
        QCOMPARE(bekijk->actions().constFirst()->text(), u"Bach && zo.pdf — Solopartij"_s);
        b->rijmenu()->close();
    }

    // A double click opens an own work in the editor and a borrowed one on its card.
    void dubbelklik() {
        Scherm s;
        s.vul();
        auto b = s.scherm();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        // As the system sends it: a click, then the double click.
        const QPoint eigen = celvak(*b, u"W2"_s, u"titel"_s).center();
        QTest::mouseClick(b->tabel()->viewport(), Qt::LeftButton, {}, eigen);
        QTest::mouseDClick(b->tabel()->viewport(), Qt::LeftButton, {}, eigen);
        QTRY_VERIFY(b->model().bewerken());
        // The model holds a copy or a reference to the work itself here, so its id shows that the
        // double click hit the right row.
        QCOMPARE(b->model().bewerken()->id, u"W2"_s);
        QTRY_VERIFY(b->openBlad());
        b->openBlad()->reject();
        QTRY_VERIFY(!b->model().bewerken());
        const QPoint geleend = celvak(*b, u"U2|G2"_s, u"titel"_s).center();
        QTest::mouseClick(b->tabel()->viewport(), Qt::LeftButton, {}, geleend);
        QTest::mouseDClick(b->tabel()->viewport(), Qt::LeftButton, {}, geleend);
        QTRY_VERIFY(b->model().bekijken());
        QCOMPARE(b->model().bekijken()->id(), u"G2"_s);
        QTRY_VERIFY(b->openBlad());
        b->openBlad()->reject();
    }

    // A colleague's work with the id of an own work is a row of its own: clicked, it is selected alone;
    // its "…" button and its double click act on it, not on the own work.
    void gelijkeId() {
        Scherm s;
        s.vul();
        QMap<QString, QList<Werk>> geleend = s.a.geleend();
        // Added to the works already borrowed from U2, under the same id as the own "Air op de
        // G-snaar".
        geleend[u"U2"_s].append(maakWerk(u"W5"_s, u"Wals"_s, u"Chopin"_s, Werk::Graad::derde, 4));
        s.a.zetGeleend(geleend);
        auto b = s.scherm();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        QVERIFY(rijVan(*b, u"W5"_s) >= 0 && rijVan(*b, u"U2|W5"_s) >= 0);
        // Two rows, because the owner is part of the key: "W5" against "U2|W5". By the bare id the
        // two could not be told apart.
        QVERIFY(rijVan(*b, u"W5"_s) != rijVan(*b, u"U2|W5"_s));

        const QPoint wals = celvak(*b, u"U2|W5"_s, u"titel"_s).center();
        QTest::mouseClick(b->tabel()->viewport(), Qt::LeftButton, {}, wals);
        QTRY_COMPARE(b->model().selectie(), QSet<QString>{u"U2|W5"_s});
        QCOMPARE(b->tabel()->selectionModel()->selectedRows().size(), 1);
        // The buttons show whose work was chosen: taking over is offered, deleting is not.
        QCOMPARE(b->selectiebalk()->overneemknop()->text(), u"Overnemen in mijn bibliotheek"_s);
        QVERIFY(!b->selectiebalk()->verwijderknop()->isVisible());

        QTest::mouseClick(b->tabel()->viewport(), Qt::LeftButton, {},
                          celvak(*b, u"U2|W5"_s, Bibliotheekkolommen::meerId).center());
        QTRY_VERIFY(b->rijmenu() && b->rijmenu()->isVisible());
        QCOMPARE(menuteksten(*b->rijmenu()).constFirst(), u"Bekijken…"_s);
        b->rijmenu()->close();
        // Wait until the menu is gone before the table is clicked again.
        QTRY_VERIFY(!b->rijmenu());

        // As the system sends it: a click, then the double click.
        QTest::mouseClick(b->tabel()->viewport(), Qt::LeftButton, {}, wals);
        QTest::mouseDClick(b->tabel()->viewport(), Qt::LeftButton, {}, wals);
        QTRY_VERIFY(b->model().bekijken());
        // The title is compared, since the id would be W5 for either work.
        QCOMPARE(b->model().bekijken()->werk.titel, u"Wals"_s);
        QVERIFY(!b->model().bewerken());
        QTRY_VERIFY(b->openBlad());
        b->openBlad()->reject();
    }

    // Sharing a file opens the share sheet's stand-in; closing it clears the flag.
    void delen() {
        Scherm s;
        s.vul();
        auto b = s.scherm();
        b->show();
        // A copy, so the choice handed to the model does not depend on the administration's own
        // object.
        const Werk sonatine = *s.a.werkMetId(u"W1"_s);
        b->model().zetDelen(Partituurkeuze{sonatine, sonatine.bestanden.constFirst(), std::nullopt});
        QTRY_VERIFY(b->openBlad());
        QCOMPARE(b->openBlad()->windowTitle(), u"Delen"_s);
        b->openBlad()->reject();
        QTRY_VERIFY(!b->model().delen());
    }

    // One row for each form of the label: none chosen, one chosen, which shows its name, and
    // several, which show only their number. The explanation always names the chosen ones in full.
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
        // A set has no order, so the order in the expected text has to come from hulp() itself.
        const QSet<QString> set(gekozen.cbegin(), gekozen.cend());
        QCOMPARE(Trefwoordpil::label(set), label);
        QCOMPARE(Trefwoordpil::hulp(set), hulp);
    }

    // Without keywords the pill is off; a chosen keyword no longer offered still counts.
    void trefwoordpil() {
        Trefwoordpil pil;
        // The chosen keywords come first, the offered ones second.
        pil.zet({}, {});
        QVERIFY(!pil.isEnabled());
        pil.zet({u"weg"_s}, {u"barok"_s});
        QVERIFY(pil.isEnabled());
        QCOMPARE(Trefwoordpil::label(pil.gekozen()), u"weg"_s);
        QSet<QString> gemeld;
        // Keeps the last set reported, so the checks below look at what the pill tells others and
        // not at what it holds itself.
        connect(&pil, &Trefwoordpil::gekozenGewijzigd, this, [&](const QSet<QString>& g) { gemeld = g; });
        pil.wisselTrefwoord(u"barok"_s);
        QCOMPARE(gemeld, (QSet<QString>{u"weg"_s, u"barok"_s}));
        // The same call a second time takes the keyword off again and leaves the other one.
        pil.wisselTrefwoord(u"barok"_s);
        QCOMPARE(gemeld, QSet<QString>{u"weg"_s});
        // One keyword was still reported before this, so the empty set below can only come from a
        // new report.
        pil.wisKeuze();
        QVERIFY(gemeld.isEmpty());
    }

    // The same screen in the dark.
    void donker() {
        if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            QSKIP("only for the pictures");
        // The palette belongs to the whole application, so it is kept here and put back at the end
        // for the tests that follow.
        const QPalette licht = QApplication::palette();
        // Set before the screen is built, so that it is dark from the start.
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

// Supplies main() with a QApplication, which the widgets need. The include after it brings in what
// moc generates for a Q_OBJECT class that is declared in a source file.
QTEST_MAIN(BibliotheekTest)
#include "BibliotheekTest.moc"

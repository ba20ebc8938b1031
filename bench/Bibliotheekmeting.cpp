// Times the library table's data on a large library: 5,000 own works (grades, numbers, keywords,
// parts, files), one borrowed library of 1,000 works and 150 pupils with repertoire. The first build
// of the rows, a grade filter, a search text, a keyword filter and a sort by title and by grade each
// run on the interface thread while the teacher waits, so each must stay within one frame.
// The library screen itself, in the main window of the application on a full library (2,000 works),
// times its search: from the end of the typing pause, and from the keystroke, until the table is
// filtered and painted, beside a plain QTableView (Qt's default delegate) over a QSortFilterProxyModel
// over a plain table model of the same rows and columns, filtered after the same pause; on the heavy
// teacher and on the school of bench/Schermmeting (one academy, 500 pupils, 40 weekly hours over five
// days), whose "Vandaag" opens the day's first lesson sheet by itself on a school day.
// `bibliotheekmeting zoeken zwaar|school` times those rows alone, in this process (to profile).
#include "Gebeurtenisteller.h"
#include "Meting.h"
#include "Thuismap.h"

#include "../tests/Kern/Opstelling.h"

#include "Kern/Basis/Instellingenvoorkeuren.h"
#include "Kern/Bibliotheek/Kastgegevens.h"
#include "Kern/Bibliotheek/Kastvoorraad.h"
#include "Kern/Bibliotheek/Werkvolgorde.h"
#include "Tarsendo/Bibliotheek/Bibliotheek.h"
#include "Tarsendo/Bibliotheek/Bibliotheekkolommen.h"
#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"
#include "Tarsendo/Bibliotheek/Bibliotheekrijen.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Venster/Applicatie.h"
#include "Tarsendo/Venster/Hoofdpagina.h"
#include "Tarsendo/Venster/Hoofdvenster.h"
#include "Tarsendo/Venster/TarsendoApp.h"
#include "Tarsendo/Venster/Werkplek.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCollator>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <random>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

Werk maakWerk(std::mt19937& toeval, const QString& id, int n) {
    const auto getal = [&](int m) { return int(toeval() % unsigned(m)); };
    static const QStringList woorden = {u"Sonatine"_s, u"Menuet"_s,  u"Étude"_s, u"Prelude"_s,
                                        u"Wals"_s,     u"Rondo"_s,   u"Air"_s,   u"Gavotte"_s,
                                        u"Canon"_s,    u"Nocturne"_s};
    static const QStringList componisten = {u"Bach"_s, u"Mozart"_s, u"Czerny"_s, u"Satie"_s, u"Bartók"_s};
    static const QStringList tags = {u"examen"_s, u"Barok"_s,     u"Romantiek"_s, u"voordracht"_s,
                                     u"kerst"_s,  u"samenspel"_s, u"techniek"_s,  u"Zomer"_s};
    const QList<Werk::Graad> graden = Werk::alleGraden();
    Werk w;
    w.id = id;
    w.titel = woorden.at(getal(int(woorden.size()))) + u' ' + QString::number(n % 97 + 1);
    w.componist = componisten.at(getal(int(componisten.size())));
    w.graad = graden.at(getal(int(graden.size())));
    w.nummer = n;
    w.categorie = u"Categorie %1"_s.arg(getal(12));
    for (int t = 0; t < 1 + getal(3); ++t)
        w.tags.append(tags.at(getal(int(tags.size()))));
    w.tags.removeDuplicates();
    for (int d = 0; d < getal(4); ++d)
        w.opsomming.append(u"Deel %1"_s.arg(d + 1));
    if (!w.opsomming.isEmpty())
        w.deelgraden.insert(w.opsomming.first(), graden.at(getal(int(graden.size()))));
    w.favoriet = getal(10) == 0;
    w.bestanden = {{id + u"-b"_s, u"partij.pdf"_s, Werk::Bestand::Soort::solo, u"p"_s, 3, 1000}};
    if (getal(3) == 0)
        w.bestanden.append({id + u"-o"_s, u"opname.m4a"_s, Werk::Bestand::Soort::opname, u"p"_s, {}, {}});
    return w;
}

// What one would write by hand: every filter makes its rows again from the store's works (each
// work once, borrowed ones with their owner, pupils left out), and a sort compares titles with a
// collator pair by pair.
QList<Werkrij> metDeHand(const Administratie& a, const std::function<bool(const Werk&)>& past) {
    QList<Werkrij> rijen;
    for (const Werk& werk : a.werken())
        if (past(werk))
            rijen.append(Werkrij::maak(Kastwerk{werk, std::nullopt, std::nullopt}, {}, false));
    for (auto it = a.geleend().cbegin(); it != a.geleend().cend(); ++it)
        for (const Werk& werk : it.value())
            if (past(werk))
                rijen.append(Werkrij::maak(Kastwerk{werk, it.key(), u"Bart"_s}, {}, false));
    return rijen;
}

void sorteerMetDeHand(QList<Werkrij>& rijen, bool opGraad) {
    QCollator collator(QLocale(QLocale::Dutch, QLocale::Belgium));
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(rijen.begin(), rijen.end(), [&](const Werkrij& x, const Werkrij& y) {
        if (opGraad && x.graadOrde != y.graadOrde)
            return x.graadOrde < y.graadOrde;
        return collator.compare(x.titel, y.titel) < 0;
    });
}

// The library screen's search -----------------------------------------------------------------

const QSize venstermaat(1280, 820);
// What is typed in the search field; a few dozen works hold it.
const QString zoekwoord = u"sonat"_s;

Gebeurtenisteller* gebeurtenissen = nullptr;
using NietKlaar = Gebeurtenisteller::NietKlaar;

void rust(QWidget* venster, const std::function<bool()>& klaar, const char* wat, int grensMs = 60000) {
    gebeurtenissen->rust({venster}, klaar, wat, grensMs);
}

Bibliotheek* bibliotheekscherm() {
    if (Hoofdvenster* v = hoofdvenster())
        for (Bibliotheek* b : v->findChildren<Bibliotheek*>())
            if (b->isVisible() && !b->model().enkelFavorieten())
                return b;
    return nullptr;
}

// The rows a table shows in its viewport, also those cut off at the bottom.
int getoondeRijen(const QTableView& tabel) {
    if (tabel.model()->rowCount() == 0)
        return 0;
    const int eerste = tabel.rowAt(0);
    const int laatste = tabel.rowAt(tabel.viewport()->height() - 1);
    return (laatste < 0 ? tabel.model()->rowCount() - 1 : laatste) - eerste + 1;
}

// The rows as one would hand them to a view: the texts of the shown columns and each work's search
// text (in the first column's user role), in a table model of string lists.
class Gewonerijen : public QAbstractTableModel {
public:
    QStringList koppen;
    QList<QStringList> cellen;
    QStringList zoekteksten;

    int rowCount(const QModelIndex& ouder = {}) const override {
        return ouder.isValid() ? 0 : int(cellen.size());
    }
    int columnCount(const QModelIndex& ouder = {}) const override {
        return ouder.isValid() ? 0 : int(koppen.size());
    }
    QVariant data(const QModelIndex& index, int rol) const override {
        if (rol == Qt::DisplayRole)
            return cellen.at(index.row()).at(index.column());
        if (rol == Qt::UserRole && index.column() == 0)
            return zoekteksten.at(index.row());
        return {};
    }
    QVariant headerData(int sectie, Qt::Orientation richting, int rol) const override {
        if (richting == Qt::Horizontal && rol == Qt::DisplayRole)
            return koppen.at(sectie);
        return {};
    }
};

// The plain Qt table the library is set against: the library's rows with the columns it shows, in
// its order and widths and at its row height, a search field whose text reaches a proxy after the
// same pause, and the table at the library table's size in a window of the main window's size.
struct Gewonetabel {
    Gewonerijen bron;
    QSortFilterProxyModel filter;
    QWidget venster;
    QLineEdit* zoek = new QLineEdit;
    QTableView* tabel = new QTableView;
    QTimer pauze;

    Gewonetabel(const Bibliotheek& bibliotheek, const Administratie& a) {
        const QTableView& voorbeeld = *bibliotheek.tabel();
        const QHeaderView& kop = *voorbeeld.horizontalHeader();
        const Bibliotheekrijen& rijen = *static_cast<const Bibliotheekrijen*>(voorbeeld.model());
        QList<int> kolommen;
        for (int plaats = 0; plaats < kop.count(); ++plaats)
            if (!kop.isSectionHidden(kop.logicalIndex(plaats)))
                kolommen.append(kop.logicalIndex(plaats));
        for (const int k : kolommen)
            bron.koppen.append(rijen.headerData(k, Qt::Horizontal).toString());
        QHash<QString, QString> zoekteksten;
        for (const Werk& werk : a.werken())
            zoekteksten.insert(werk.id, werk.zoektekst());
        for (int r = 0; r < rijen.rowCount(); ++r) {
            QStringList cellen;
            for (const int k : kolommen)
                cellen.append(rijen.index(r, k).data().toString());
            bron.cellen.append(cellen);
            bron.zoekteksten.append(zoekteksten.value(rijen.rij(r).id));
        }
        filter.setSourceModel(&bron);
        filter.setFilterRole(Qt::UserRole);
        filter.setFilterKeyColumn(0);
        filter.setFilterCaseSensitivity(Qt::CaseInsensitive);
        tabel->setModel(&filter);
        tabel->setSortingEnabled(true);
        tabel->sortByColumn(0, Qt::AscendingOrder);
        tabel->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        tabel->verticalHeader()->setDefaultSectionSize(voorbeeld.verticalHeader()->defaultSectionSize());
        tabel->verticalHeader()->hide();
        for (int k = 0; k < kolommen.size(); ++k)
            tabel->horizontalHeader()->resizeSection(k, kop.sectionSize(kolommen[k]));
        tabel->setFixedSize(voorbeeld.size());
        pauze.setSingleShot(true);
        pauze.setTimerType(Qt::PreciseTimer); // as the library's own pause
        pauze.setInterval(Bibliotheekmodel::zoekvertraging);
        QObject::connect(zoek, &QLineEdit::textChanged, &pauze, qOverload<>(&QTimer::start));
        QObject::connect(&pauze, &QTimer::timeout, &filter,
                         [this] { filter.setFilterFixedString(zoek->text()); });
        auto* lagen = new QVBoxLayout(&venster);
        lagen->addWidget(zoek);
        lagen->addWidget(tabel, 1);
        venster.resize(venstermaat);
        venster.show();
    }
};

// The time from the end of the typing pause, and from the keystroke, until the search is painted.
struct Zoektijd {
    double naDePauze = 0;
    double vanDeToets = 0;
};

// Counts the paint events of a table's rows.
struct Tekenteller : QObject {
    int aantal = 0;
    bool eventFilter(QObject*, QEvent* gebeurtenis) override {
        if (gebeurtenis->type() == QEvent::Paint)
            ++aantal;
        return false;
    }
};

// Types the word into `veld` at once, lets the screen settle and waits, without delivering events,
// until its pause is over; one clock then runs from the end of the pause, the other from the last
// key, until `klaar`, the rows of `tabel` painted and the event loop at rest. Each side paints what
// its own search made dirty, as on a key of the teacher's: no window is painted whole on top.
Zoektijd zoekMet(QLineEdit* veld, QAbstractItemView* tabel, const std::function<bool()>& klaar, bool& goed) {
    Tekenteller geschilderd;
    tabel->viewport()->installEventFilter(&geschilderd);
    QElapsedTimer sinds;
    sinds.start();
    QTest::keyClicks(veld, zoekwoord.chopped(1));
    QElapsedTimer toets;
    toets.start();
    QTest::keyClicks(veld, zoekwoord.right(1));
    rust(
        nullptr, [] { return true; }, "het getypte woord");
    goed &= klopt(!klaar(), "de pauze was voorbij voor de klok liep");
    const qint64 pauze = std::chrono::milliseconds(Bibliotheekmodel::zoekvertraging).count() + 2;
    if (sinds.elapsed() < pauze)
        QThread::msleep(static_cast<unsigned long>(pauze - sinds.elapsed()));
    QElapsedTimer klok;
    klok.start();
    geschilderd.aantal = 0;
    rust(
        nullptr, [&] { return klaar() && geschilderd.aantal > 0; }, "de zoekopdracht na de pauze");
    const Zoektijd tijd{ms(klok), ms(toets)};
    tabel->viewport()->removeEventFilter(&geschilderd);
    return tijd;
}

bool zoekInHetScherm(Bibliotheek& bibliotheek, const Administratie& a, int keer, const QString& wie) {
    Bibliotheekmodel& model = bibliotheek.model();
    QLineEdit* veld = bibliotheek.findChild<Zoekpil*>()->veld();
    const auto* rijen = static_cast<const Bibliotheekrijen*>(bibliotheek.tabel()->model());
    Gewonetabel gewoon(bibliotheek, a);
    rust(
        &gewoon.venster, [] { return true; }, "de gewone tabel");
    bool goed = klopt(gewoon.filter.rowCount() == rijen->rowCount(), "de gewone tabel heeft andere rijen");
    QList<double> palvaro;
    QList<double> qt;
    QList<double> palvaroToets;
    QList<double> qtToets;
    int getoond = 0;
    for (int h = 0; h <= keer; ++h) {
        veld->clear();
        gewoon.zoek->clear();
        // Emptied at once: its pause would end inside the library's clock.
        gewoon.pauze.stop();
        gewoon.filter.setFilterFixedString(QString());
        rust(
            hoofdvenster(), [&] { return model.zoekVertraagd().isEmpty(); }, "de lege zoekopdracht");
        const Zoektijd tijd = zoekMet(
            veld, bibliotheek.tabel(), [&] { return model.zoekVertraagd() == zoekwoord; }, goed);
        const Zoektijd gewoneTijd = zoekMet(
            gewoon.zoek, gewoon.tabel,
            [&] { return gewoon.filter.filterRegularExpression().pattern() != QString(); }, goed);
        goed &= klopt(gewoon.filter.rowCount() == rijen->rowCount() && rijen->rowCount() > 0,
                      "de tabellen tonen na de zoekopdracht niet evenveel rijen");
        getoond = getoondeRijen(*bibliotheek.tabel());
        goed &= klopt(getoond == getoondeRijen(*gewoon.tabel) && getoond > 0,
                      "de tabellen tonen niet evenveel rijen in beeld");
        if (h > 0) { // the first warms the caches
            palvaro.append(tijd.naDePauze);
            qt.append(gewoneTijd.naDePauze);
            palvaroToets.append(tijd.vanDeToets);
            qtToets.append(gewoneTijd.vanDeToets);
        }
    }
    veld->clear();
    rust(
        hoofdvenster(), [] { return true; }, "de lege zoekopdracht");
    meldRij(u"bibliotheekscherm zoeken (\"%1\"), na de pauze tot getekend, vs QTableView; %2, %3 werken, "
            u"%4 gevonden, %5 rijen in beeld"_s.arg(zoekwoord, wie)
                .arg(a.werken().size())
                .arg(gewoon.filter.rowCount())
                .arg(getoond),
            palvaro, qt, u"≤ 1,5× QTableView"_s);
    meldRij(u"bibliotheekscherm zoeken (\"%1\"), van de laatste toets tot getekend (met de pauze van %2 ms), "
            u"vs QTableView; %3"_s.arg(zoekwoord)
                .arg(std::chrono::milliseconds(Bibliotheekmodel::zoekvertraging).count())
                .arg(wie),
            palvaroToets, qtToets, u"≤ 1,5× QTableView"_s);
    return goed;
}

// The library screen in the main window of the application, started as `palvaro` starts it in a
// home of its own, on the heavy teacher of bench/Zwaredocent with its library.
int meetZoeken(int argc, char** argv, const QString& soort) {
    const bool klein = kleineMeting();
    Zwaredocent::Omvang omvang;
    const bool school = soort == u"school"_s;
    if (school) {
        omvang.academies = 1;
        omvang.leerlingen = klein ? 30 : 500;
        omvang.lesuren = klein ? 10 : 40;
    } else if (klein) {
        omvang.leerlingen = 12;
        omvang.schooljaren = 2;
    }
    if (klein)
        omvang.werken = 200;
    const QString wie = school ? u"de school (%1 leerlingen)"_s.arg(omvang.leerlingen)
                               : u"de zware docent (%1 leerlingen)"_s.arg(omvang.leerlingen);
    Thuismap thuis;
    thuis.gebruikInDitProces();
    QApplication app(argc, argv);
    Applicatie::richIn();
    bool goed = thuis.schrijf(omvang);
    Gebeurtenisteller teller;
    gebeurtenissen = &teller;
    app.installEventFilter(&teller);
    {
        Instellingenvoorkeuren voorkeuren(Instellingenvoorkeuren::standaardbestand());
        TarsendoApp palvaro(voorkeuren);
        try {
            teller.openGeladen(palvaro);
            Administratie& a = *palvaro.werkplek().actief();
            goed &= klopt(a.werken().size() == omvang.werken, "de bibliotheek van het account");
            hoofdvenster()->resize(venstermaat);
            hoofdvenster()->activateWindow();
            scherm()->zetKeuze(Zijbalkkeuze::bibliotheek);
            rust(
                hoofdvenster(),
                [&] {
                    Bibliotheek* b = bibliotheekscherm();
                    return b && b->tabel()->model()->rowCount() >= omvang.werken;
                },
                "het bibliotheekscherm", 120000);
            goed &= zoekInHetScherm(*bibliotheekscherm(), a, herhalingen(21), wie);
        } catch (const NietKlaar& fout) {
            std::fprintf(stderr, "niet klaar binnen de tijd: %s\n", fout.what());
            goed = false;
        }
    }
    app.removeEventFilter(&teller);
    return goed ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], "zoeken") == 0)
        return meetZoeken(argc, argv, argc > 2 ? QString::fromLocal8Bit(argv[2]) : u"zwaar"_s);
    QCoreApplication app(argc, argv);
    const bool klein = kleineMeting();
    const int eigen = klein ? 200 : 5000;
    const int geleend = klein ? 40 : 1000;
    const int leerlingen = klein ? 10 : 150;
    const int keer = herhalingen(21);

    std::mt19937 toeval(20261219);
    Opstelling opstelling;
    Administratie& a = opstelling.maak();
    QList<Werk> werken;
    for (int n = 0; n < eigen; ++n)
        werken.append(maakWerk(toeval, u"E%1"_s.arg(n), n));
    QList<Werk> vanCollega;
    for (int n = 0; n < geleend; ++n)
        vanCollega.append(maakWerk(toeval, u"G%1"_s.arg(n), n));
    QList<Leerling> ll;
    QList<Inschrijving> ii;
    QList<RepertoireItem> rr;
    for (int p = 0; p < leerlingen; ++p) {
        ll.append(leerling(u"P%1"_s.arg(p), u"A1"_s, u"Leerling"_s, QString::number(p)));
        ii.append(inschrijving(u"I%1"_s.arg(p), u"P%1"_s.arg(p)));
        for (int r = 0; r < 4; ++r) {
            RepertoireItem item;
            item.id = u"R%1-%2"_s.arg(p).arg(r);
            item.inschrijvingId = u"I%1"_s.arg(p);
            item.werkId = u"E%1"_s.arg(int(toeval() % unsigned(eigen)));
            rr.append(item);
        }
    }
    Deling deling;
    deling.id = u"D1"_s;
    deling.eigenaarId = u"U2"_s;
    deling.eigenaarNaam = u"Bart"_s;
    deling.ontvangerId = u"L1"_s;
    a.zetWerken(werken);
    a.zetGeleend({{u"U2"_s, vanCollega}});
    a.zetGedeeldMetMij({deling});
    a.zetLeerlingen(ll);
    a.zetInschrijvingen(ii);
    a.zetRepertoire(rr);

    const QString omvang = u"; %1 eigen, %2 geleend, %3 leerlingen"_s.arg(eigen).arg(geleend).arg(leerlingen);
    const QString doel = u"< 16 ms"_s;
    bool goed = true;

    // As the table does it: the offered works made into rows once per library version, then every
    // filter and order picks from them.
    Kastgegevens alle;
    meldRij(u"eerste opbouw van de rijen"_s + omvang,
            meet(keer, [&] { alle = Kastvoorraad(a, false).kies({}); }),
            meet(keer, [&] { metDeHand(a, [](const Werk&) { return true; }); }), doel);
    goed &= klopt(alle.rijen.size() == eigen + geleend, "alle werken in de rijen");

    const Kastvoorraad voorraad(a, false);
    Kastsleutel graad;
    graad.graadFilter = Werk::Graad::derde;
    meldRij(
        u"graadfilter"_s + omvang, meet(keer, [&] { voorraad.kies(graad); }),
        meet(keer, [&] { metDeHand(a, [](const Werk& w) { return w.pastBijGraad(Werk::Graad::derde); }); }),
        doel);
    Kastsleutel zoek;
    zoek.zoek = u"sonat"_s;
    meldRij(u"zoektekst"_s + omvang, meet(keer, [&] { voorraad.kies(zoek); }),
            meet(keer, [&] { metDeHand(a, [](const Werk& w) { return w.pastBijZoekterm(u"sonat"_s); }); }),
            doel);
    Kastsleutel tag;
    tag.tagFilters = {u"examen"_s};
    meldRij(u"trefwoordfilter"_s + omvang, meet(keer, [&] { voorraad.kies(tag); }),
            meet(keer, [&] { metDeHand(a, [](const Werk& w) { return w.tags.contains(u"examen"_s); }); }),
            doel);

    const auto sorteer = [&](const Kastvoorraad& bron, const QList<Werkvolgorde::Sleutel>& volgorde) {
        Kastgegevens gegevens = alle;
        Werkvolgorde::sorteer(gegevens.rijen, gegevens.plaatsen, volgorde,
                              [&](const QString& kolom) -> const std::vector<QCollatorSortKey>& {
                                  return bron.tekstsleutels(kolom);
                              });
        return gegevens;
    };
    // The first sort by a text column makes its collation keys; later ones reuse them, and so does
    // the stock made after a save, through the keys kept by text.
    meldRij(u"eerste sortering op titel"_s + omvang,
            meet(keer,
                 [&] {
                     const Kastvoorraad vers(a, false);
                     sorteer(vers, {{u"titel"_s, true}});
                 }),
            {}, u"opbouw + 16 ms"_s);
    const auto geheugen = std::make_shared<Kastvoorraad::Sleutelgeheugen>();
    {
        Kastvoorraad eerste(a, false);
        eerste.zetSleutelgeheugen(geheugen);
        eerste.tekstsleutels(u"titel"_s);
    }
    meldRij(u"opbouw en sortering op titel na een bewaring"_s + omvang,
            meet(keer,
                 [&] {
                     Kastvoorraad na(a, false);
                     na.zetSleutelgeheugen(geheugen);
                     sorteer(na, {{u"titel"_s, true}});
                 }),
            {}, u"opbouw + 16 ms"_s);
    Kastgegevens gesorteerd;
    QList<Werkrij> metHand;
    meldRij(u"sorteren op titel"_s + omvang,
            meet(keer,
                 [&] {
                     gesorteerd = sorteer(voorraad, {{u"titel"_s, true}});
                 }),
            meet(keer,
                 [&] {
                     metHand = alle.rijen;
                     sorteerMetDeHand(metHand, false);
                 }),
            doel);
    goed &= klopt(gesorteerd.rijen.size() == alle.rijen.size(), "alle rijen gesorteerd");
    meldRij(u"sorteren op graad"_s + omvang,
            meet(keer,
                 [&] {
                     gesorteerd = sorteer(voorraad, {{u"graad"_s, true}, {u"titel"_s, true}});
                 }),
            meet(keer,
                 [&] {
                     metHand = alle.rijen;
                     sorteerMetDeHand(metHand, true);
                 }),
            doel);
    QStringList ons;
    QStringList hand;
    for (qsizetype i = 0; i < gesorteerd.rijen.size(); ++i) {
        ons.append(gesorteerd.rijen[i].id);
        hand.append(metHand[i].id);
    }
    goed &= klopt(ons == hand, "beide kanten sorteren gelijk");

    // The screen in a process of its own per data set: its home folder and application object.
    for (const QString& soort : {u"zwaar"_s, u"school"_s}) {
        QProcess scherm;
        scherm.setProcessChannelMode(QProcess::ForwardedChannels);
        scherm.start(QCoreApplication::applicationFilePath(), {u"zoeken"_s, soort});
        goed &= klopt(scherm.waitForFinished(-1) && scherm.exitStatus() == QProcess::NormalExit &&
                          scherm.exitCode() == 0,
                      "de meting van het bibliotheekscherm");
    }
    return goed ? 0 : 1;
}

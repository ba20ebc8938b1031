// Times the library table's data on a large library: 5,000 own works (grades, numbers, keywords,
// parts, files), one borrowed library of 1,000 works and 150 pupils with repertoire. The first build
// of the rows, a grade filter, a search text, a keyword filter and a sort by title and by grade each
// run on the interface thread while the teacher waits, so each must stay within one frame.
#include "Meting.h"

#include "../tests/Kern/Opstelling.h"

#include "Kern/Bibliotheek/Kastgegevens.h"
#include "Kern/Bibliotheek/Kastvoorraad.h"
#include "Kern/Bibliotheek/Werkvolgorde.h"

#include <QCollator>

#include <functional>
#include <random>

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
            rijen.append(Werkrij::maak(werk, {}, std::nullopt, false));
    for (const QList<Werk>& werken : a.geleend())
        for (const Werk& werk : werken)
            if (past(werk))
                rijen.append(Werkrij::maak(werk, {}, u"Bart"_s, false));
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

} // namespace

int main(int argc, char** argv) {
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
    return goed ? 0 : 1;
}

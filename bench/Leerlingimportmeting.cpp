// Times the reading of a pupil file as the import sheet does it on every change: a generated file of
// 3,000 rows (new pupils written in several ways, repeats, rows naming a stored pupil by Id, refused
// rows) against a school of 1,500 stored pupils with their enrolments, from the text through
// `csvRijen` to `leesRijen`. Beside it a plain loop over the same text through `csvRijen` that reads
// every cell once: the least any reading of the file costs. The sheet runs it synchronously, so it
// must stay well under a second.
#include "Meting.h"

#include "Kern/Academies/Academie.h"
#include "Kern/Academies/Vakkencatalogus.h"
#include "Kern/Basis/Csvtekst.h"
#include "Kern/Leerlingen/Leerlingimport.h"
#include "Kern/Leerlingen/Leerlingrijen.h"

#include <QCoreApplication>

#include <random>

using namespace Qt::StringLiterals;

namespace {

Academie meetacademie() {
    Academie a;
    a.id = u"A"_s;
    a.naam = u"Academie Voorbeeldegem"_s;
    const QList<Academie::Instrument>& vakken = Vakkencatalogus::alleVakken();
    a.instrumenten = vakken.first(30);
    a.doelgroepen = {{u"jongere"_s, u"Jongeren"_s}, {u"volwassene"_s, u"Volwassenen"_s}};
    for (qint64 g = 1; g <= 4; ++g) {
        Academie::GraadDefinitie graad;
        graad.graad = g;
        graad.leerjaren.insert(u"jongere"_s, {{g, 1}, {g, 2}, {g, 3}});
        graad.leerjaren.insert(u"volwassene"_s, {{g, 1}, {g, 2}});
        a.graden.append(graad);
    }
    a.opties = {{u"podium"_s, u"Podium"_s, {u"jongere"_s}, {2, 1}}};
    return a;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool klein = kleineMeting();
    const int opgeslagen = klein ? 150 : 1500;
    const int rijen = klein ? 300 : 3000;
    const int keer = herhalingen(15);

    std::mt19937 toeval(20261220);
    const Academie academie = meetacademie();
    const QStringList voornamen{u"Lotte"_s, u"Milan"_s, u"No\u00E9mie"_s, u"Jan-Piet"_s, u"Lien"_s, u"Bo"_s};
    QList<Leerling> leerlingen;
    QList<Inschrijving> inschrijvingen;
    for (int p = 0; p < opgeslagen; ++p) {
        Leerling l;
        l.id = u"P%1"_s.arg(p);
        l.academieId = academie.id;
        l.voornaam = voornamen[p % voornamen.size()];
        l.familienaam = u"Opgeslagen %1"_s.arg(p);
        leerlingen.append(l);
        Inschrijving i;
        i.id = u"I%1"_s.arg(p);
        i.leerlingId = l.id;
        i.schooljaar = Schooljaar{2025};
        i.instrument = academie.instrumenten[p % academie.instrumenten.size()].naam;
        i.doelgroep = u"jongere"_s;
        i.leerjaar = Leerjaar{2, 1};
        inschrijvingen.append(i);
    }

    QStringList tekst{u"Academie;Familienaam;Voornaam;Geboortedatum;Vak;Leerjaar;Doelgroep;Optie;"
                      u"E-mailadressen;Telefoonnummers;Straat;Nummer;Postcode;Gemeente;Id"_s};
    for (int r = 0; r < rijen; ++r) {
        const unsigned soort = toeval() % 10;
        const QString vak = academie.instrumenten[toeval() % academie.instrumenten.size()].naam.toLower();
        const QString voornaam = voornamen[toeval() % voornamen.size()];
        const QString id = soort == 0 ? u"P%1"_s.arg(toeval() % opgeslagen) : QString();
        const QString familienaam = soort == 1   ? u"Opgeslagen %1"_s.arg(toeval() % opgeslagen)
                                    : soort == 2 ? u"Dubbel %1"_s.arg(r % 50)
                                                 : u"Nieuw %1"_s.arg(r);
        const QString academietekst = soort == 3 ? u"Onbekend"_s : (r % 2 ? u"AV"_s : academie.naam);
        const QString leerjaar = soort == 4 ? QString() : u"%1,%2"_s.arg(1 + r % 4).arg(1 + r % 2);
        tekst.append(QStringList{academietekst, familienaam, voornaam,
                                 u"%1/%2/2012"_s.arg(1 + r % 28).arg(1 + r % 12), vak, leerjaar,
                                 r % 3 ? u"Jongeren"_s : u"volwassene"_s, r % 5 ? QString() : u"Podium"_s,
                                 u"kind%1@voorbeeld.be, ouders%1@voorbeeld.be"_s.arg(r), u"0470 12 34 56"_s,
                                 u"Dorpsstraat"_s, QString::number(r), u"9999"_s, u"Voorbeeldegem"_s, id}
                         .join(u';'));
    }
    const QString bestand = tekst.join(u'\n');

    Leerlingimport::Resultaat resultaat;
    const QList<double> lezen = meet(keer, [&] {
        const QList<QStringList> tabel = csvRijen(bestand);
        const QList<qsizetype> toewijzing =
            Leerlingimport::voorgesteldeToewijzing(tabel.first(), Leerlingimport::kolommen());
        resultaat = Leerlingimport::leesRijen(tabel.mid(1), toewijzing, {academie}, Schooljaar{2025}, true,
                                              leerlingen, inschrijvingen, 2);
    });
    qsizetype cellen = 0;
    qsizetype gelezenRijen = 0;
    const QList<double> kaal = meet(keer, [&] {
        cellen = 0;
        const QList<QStringList> tabel = csvRijen(bestand);
        gelezenRijen = tabel.size() - 1;
        for (const QStringList& rij : tabel)
            for (const QString& cel : rij)
                cellen += cel.size();
    });
    const qsizetype verdeeld = resultaat.nieuwe.size() + resultaat.bijwerkingen.size() +
                               resultaat.dubbels.size() + resultaat.ongeldig.size();
    std::printf("nieuw %lld, bijgewerkt %lld, dubbel %lld, geweigerd %lld\n", qint64(resultaat.nieuwe.size()),
                qint64(resultaat.bijwerkingen.size()), qint64(resultaat.dubbels.size()),
                qint64(resultaat.ongeldig.size()));
    if (!klopt(verdeeld == rijen && gelezenRijen == rijen && cellen > 0, "elke rij gelezen") ||
        !klopt(!resultaat.nieuwe.isEmpty() && !resultaat.bijwerkingen.isEmpty() &&
                   !resultaat.dubbels.isEmpty() && !resultaat.ongeldig.isEmpty(),
               "elke soort rij"))
        return 1;
    meldRij(u"leerlingbestand lezen, %1 rijen, %2 leerlingen opgeslagen, vs csvRijen alleen"_s.arg(rijen).arg(
                opgeslagen),
            lezen, kaal, u"< 1000 ms"_s);
    return 0;
}

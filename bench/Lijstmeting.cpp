// Times the long lists of the main window on the school of bench/Zwaredocent (500 pupils, 10 school
// years, 40 weekly hours over five days, 2,000 works), to which it adds 2,000 pieces of own material in
// eight folders and a year plan of 200 items on one of this year's enrolments; each row beside a plain
// Qt list of the same rows. In the application's own process, as bench/Schermmeting does, until the
// screen is complete (data in, event loop idle, window painted):
// - own material opened by its sidebar destination from the library, its neighbour in the sidebar, and
//   from "Vandaag", whose day's lesson sheet goes then (on a school day), beside a QListView of the
//   names made and shown;
// - the own material's search typed a key at a time into its empty field, beside a QListView
//   filtered by a QSortFilterProxyModel;
// - the year plan of 200 items opened in the year-plans area from another enrolment, beside a
//   QListView of the item titles made and shown;
// - an item of that plan moved one place down ("Lager zetten"), beside a QStandardItemModel row moved
//   in its QListView;
// - the help window's question typed a key at a time, beside a QListView of the card titles filtered
//   by a QSortFilterProxyModel.
// Run it under a fixed clock for a school day and for a weekend day (libfaketime): on a school day
// "Vandaag" opens the day's first lesson sheet by itself. `lijstmeting school [materiaal|zoeken|
// jaarplan|verplaatsen|hulp][,…]` times some rows in this process (to profile).
#include "Gebeurtenisteller.h"
#include "Meting.h"
#include "Thuismap.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Schrijfronde.h"
#include "Kern/Basis/Instellingenvoorkeuren.h"
#include "Kern/Hulp/Handleiding.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Hulp/Hulpblad.h"
#include "Tarsendo/Hulp/HulpbladModel.h"
#include "Tarsendo/Hulp/Hulpvenster.h"
#include "Tarsendo/Jaarplannen/Itembewerker.h"
#include "Tarsendo/Jaarplannen/Itemkolom.h"
#include "Tarsendo/Jaarplannen/Itemlijst.h"
#include "Tarsendo/Jaarplannen/ItemlijstModel.h"
#include "Tarsendo/Jaarplannen/Jaarplanblad.h"
#include "Tarsendo/Jaarplannen/JaarplankopModel.h"
#include "Tarsendo/Jaarplannen/Jaarplannenscherm.h"
#include "Tarsendo/Jaarplannen/JaarplannenschermModel.h"
#include "Tarsendo/Materiaal/Eigenmateriaallijst.h"
#include "Tarsendo/Materiaal/Eigenmateriaalscherm.h"
#include "Tarsendo/Materiaal/EigenmateriaalschermModel.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Venster/Applicatie.h"
#include "Tarsendo/Venster/Hoofdpagina.h"
#include "Tarsendo/Venster/Hoofdvenster.h"
#include "Tarsendo/Venster/TarsendoApp.h"
#include "Tarsendo/Venster/Werkplek.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>

#include <random>

using namespace Qt::StringLiterals;
using Z = Zijbalkkeuze;

namespace {

const QSize venstermaat(1280, 820);
// Typed into the own material's search and into the help window's question, a key at a time.
const QString materiaalwoord = u"toon"_s;
const QString hulpvraag = u"bibliotheek delen"_s;

Gebeurtenisteller* gebeurtenissen = nullptr;
using NietKlaar = Gebeurtenisteller::NietKlaar;

void rust(QWidget* venster, const std::function<bool()>& klaar, const char* wat, int grensMs = 60000) {
    gebeurtenissen->rust({venster}, klaar, wat, grensMs);
}

void naar(Z keuze) {
    scherm()->zetKeuze(keuze);
    rust(
        hoofdvenster(), [keuze] { return scherm()->keuze() == keuze; }, "de bestemming");
}

int aantalStukken() {
    return kleineMeting() ? 60 : 2000;
}

int aantalItems() {
    return kleineMeting() ? 12 : 200;
}

// Pieces of every kind, newest first as the store keeps them, a quarter of them in no folder.
void zetMateriaal(Administratie& a) {
    static const QStringList namen = {
        u"Toonladder in"_s, u"Vingerzetting"_s, u"Etude"_s,        u"Akkoorden"_s, u"Begeleiding"_s,
        u"Ritmeoefening"_s, u"Voorspeelstuk"_s, u"Improvisatie"_s, u"Notenleer"_s, u"Toonaarden quiz"_s};
    static const QStringList soorten = {u"application/pdf"_s, u"tekening"_s, u"audio/mp4"_s, u"image/jpeg"_s};
    std::mt19937 toeval(20261209);
    Schrijfronde ronde(a);
    QStringList mappen;
    for (int m = 0; m < 8; ++m)
        if (const std::optional<Materiaalmap> map = a.maakMateriaalmap(u"Map %1"_s.arg(m + 1)))
            mappen.append(map->id);
    if (mappen.isEmpty())
        throw NietKlaar("de mappen van het eigen materiaal");
    const QDateTime begin = QDateTime::currentDateTimeUtc().addDays(-400);
    for (int n = 0; n < aantalStukken(); ++n) {
        Materiaalstuk stuk;
        stuk.id = u"STUK-%1"_s.arg(n, 5, 10, QChar(u'0'));
        stuk.naam = namen.at(n % namen.size()) + u' ' + QString::number(n / namen.size() + 1);
        stuk.soort = soorten.at(int(toeval() % soorten.size()));
        if (toeval() % 4 != 0)
            stuk.mapId = mappen.at(int(toeval() % mappen.size()));
        stuk.gemaaktOp = begin.addSecs(qint64(n) * 17000);
        if (stuk.soort.startsWith(u"audio/"_s))
            stuk.duur = 20 + double(toeval() % 400);
        a.bewaarMateriaalstuk(stuk);
    }
}

// Two enrolments on offer in the year-plans area: the first gets a plan of 200 items with goals,
// periods and work forms.
std::pair<QString, QString> zetJaarplan(Administratie& a) {
    const QList<Inschrijving> aangeboden = JaarplankopModel::jaarplaninschrijvingen(a);
    if (aangeboden.size() < 2)
        throw NietKlaar("twee inschrijvingen met een jaarplan");
    QStringList doelen;
    if (Doelenbron* bron = a.doelenbron())
        for (const Onderwijsdoel& doel : bron->stand().alle.mid(0, 60))
            doelen.append(doel.id);
    static const QStringList periodes = {u"Heel het jaar"_s, u"1ste trimester"_s, u"2de trimester"_s,
                                         u"3de trimester"_s, u"Mei"_s};
    std::mt19937 toeval(20261212);
    const QString id = aangeboden.at(0).id;
    a.wijzigJaarplan(id, [&](Jaarplan& plan) {
        plan.punten.clear();
        for (int n = 0; n < aantalItems(); ++n) {
            Jaarplanpunt punt;
            punt.id = u"ITEM-%1"_s.arg(n, 4, 10, QChar(u'0'));
            punt.tekst = u"Project %1: toonladders, akkoorden en een stuk om voor te spelen"_s.arg(n + 1);
            punt.periode = periodes.at(int(toeval() % periodes.size()));
            if (n % 3 == 0)
                punt.werkvormen = u"Duo-opdracht met de leerkracht, opname"_s;
            for (int d = 0; !doelen.isEmpty() && d < int(toeval() % 4); ++d)
                punt.doelen.append(doelen.at(int(toeval() % doelen.size())));
            plan.punten.append(punt);
        }
        return qint64(1);
    });
    return {id, aangeboden.at(1).id};
}

// A plain list in a window of the main window's size, made anew from its rows and shown; or kept,
// to filter or to move its rows.
struct Gewonelijst {
    QWidget venster;
    QLineEdit* zoek = new QLineEdit;
    QListView* lijst = nullptr;
    QStandardItemModel bron;
    QSortFilterProxyModel filter;

    Gewonelijst() {
        auto* lagen = new QVBoxLayout(&venster);
        lagen->addWidget(zoek);
        venster.resize(venstermaat);
        venster.show();
        filter.setSourceModel(&bron);
        filter.setFilterCaseSensitivity(Qt::CaseInsensitive);
        QObject::connect(zoek, &QLineEdit::textChanged, &filter,
                         &QSortFilterProxyModel::setFilterFixedString);
    }
    void vul(const QStringList& rijen) {
        bron.clear();
        for (const QString& rij : rijen)
            bron.appendRow(new QStandardItem(rij));
    }
    // The list made and shown, until painted.
    double toon(const QStringList& rijen) {
        delete lijst;
        lijst = nullptr;
        rust(
            &venster, [] { return true; }, "de gewone lijst weg");
        QElapsedTimer klok;
        klok.start();
        vul(rijen);
        lijst = new QListView;
        lijst->setModel(&filter);
        venster.layout()->addWidget(lijst);
        rust(
            &venster, [] { return true; }, "de gewone lijst");
        return ms(klok);
    }
};

// Own material opened by the sidebar from `van`, until its list is in and painted.
bool materiaal(int keer, Z van, const QString& vanwaar) {
    Administratie& a = *scherm()->administratie();
    const auto lijst = [&]() -> Eigenmateriaallijst* {
        auto* s = getoond<Eigenmateriaalscherm>(hoofdvenster());
        return s ? s->lijst() : nullptr;
    };
    QStringList namen;
    for (const Materiaalstuk& stuk : a.materiaal())
        namen.append(stuk.weergavenaam());
    Gewonelijst gewoon;
    QList<double> palvaro;
    QList<double> qt;
    bool goed = true;
    QElapsedTimer klok;
    for (int h = 0; h <= keer; ++h) {
        naar(van);
        klok.start();
        scherm()->zetKeuze(Z::eigenMateriaal);
        rust(
            hoofdvenster(),
            [&] { return scherm()->keuze() == Z::eigenMateriaal && lijst() && lijst()->isVisible(); },
            "de eigen materiaallijst");
        const double tijd = ms(klok);
        goed &= klopt(lijst()->namen() == namen, "de lijst toont niet alle stukken in hun volgorde");
        const double gewoneTijd = gewoon.toon(namen);
        if (h > 0) {
            palvaro.append(tijd);
            qt.append(gewoneTijd);
        }
    }
    meldRij(u"eigen materiaal openen vanuit %1 tot getekend, vs QListView; %2 stukken"_s.arg(vanwaar).arg(
                namen.size()),
            palvaro, qt, u"< 200 ms"_s);
    return goed;
}

// The own material's search, a key at a time from an empty field, each key until the list is updated
// and drawn.
bool zoeken(int keer) {
    naar(Z::eigenMateriaal);
    auto* s = getoond<Eigenmateriaalscherm>(hoofdvenster());
    if (!s)
        throw NietKlaar("het eigen materiaal");
    QLineEdit* veld = s->zoekpil()->veld();
    Gewonelijst gewoon;
    QStringList namen;
    for (const Materiaalstuk& stuk : s->model().zichtbaar())
        namen.append(stuk.weergavenaam());
    gewoon.toon(namen);
    QList<double> palvaro;
    QList<double> qt;
    bool goed = true;
    QElapsedTimer klok;
    for (int h = 0; h <= keer; ++h) {
        veld->clear();
        gewoon.zoek->clear();
        rust(
            hoofdvenster(), [] { return true; }, "de lege zoekopdracht");
        for (const QChar toets : materiaalwoord) {
            klok.start();
            QTest::keyClick(veld, toets.toLatin1());
            rust(
                hoofdvenster(), [&] { return s->model().zoek() == veld->text(); }, "de zoekopdracht");
            const double tijd = ms(klok);
            klok.start();
            QTest::keyClick(gewoon.zoek, toets.toLatin1());
            rust(
                &gewoon.venster, [] { return true; }, "de gewone zoekopdracht");
            const double gewoneTijd = ms(klok);
            goed &= klopt(s->lijst()->namen().size() == gewoon.filter.rowCount(),
                          "de lijsten tonen na een toets niet evenveel rijen");
            if (h > 0) {
                palvaro.append(tijd);
                qt.append(gewoneTijd);
            }
        }
    }
    veld->clear();
    rust(
        hoofdvenster(), [] { return true; }, "de lege zoekopdracht");
    meldRij(
        u"eigen materiaal zoeken, per toets (\"%1\") tot getekend, vs QListView (max %2 / %3 ms); %4 stukken"_s
            .arg(materiaalwoord)
            .arg(*std::max_element(palvaro.cbegin(), palvaro.cend()), 0, 'f', 1)
            .arg(*std::max_element(qt.cbegin(), qt.cend()), 0, 'f', 1)
            .arg(namen.size()),
        palvaro, qt, u"< 16 ms per toets"_s);
    return goed;
}

QList<Jaarplanpunt> punten(const Administratie& a, const QString& inschrijvingId) {
    const std::optional<Inschrijving> inschrijving = a.inschrijvingMetId(inschrijvingId);
    return inschrijving ? inschrijving->jaarplan.punten : QList<Jaarplanpunt>();
}

Itemlijst* itemlijst() {
    auto* s = getoond<Jaarplannenscherm>(hoofdvenster());
    Jaarplanblad* blad = s ? s->blad() : nullptr;
    return blad && blad->itemkolom() ? blad->itemkolom()->lijst() : nullptr;
}

Jaarplannenscherm* jaarplannenscherm() {
    return getoond<Jaarplannenscherm>(hoofdvenster());
}

// The plan of 200 items chosen in the year-plans area after another enrolment's, until its items are
// listed and drawn.
bool jaarplan(const std::pair<QString, QString>& ids, int keer) {
    naar(Z::jaarplannen);
    Administratie& a = *scherm()->administratie();
    QStringList titels;
    for (const Jaarplanpunt& punt : punten(a, ids.first))
        titels.append(punt.tekst);
    Gewonelijst gewoon;
    QList<double> palvaro;
    QList<double> qt;
    bool goed = true;
    QElapsedTimer klok;
    for (int h = 0; h <= keer; ++h) {
        if (!jaarplannenscherm())
            throw NietKlaar("het jaarplannenscherm");
        jaarplannenscherm()->model().kies(ids.second);
        rust(
            hoofdvenster(),
            [&] { return jaarplannenscherm() && jaarplannenscherm()->model().getoond()->id == ids.second; },
            "het andere jaarplan");
        klok.start();
        jaarplannenscherm()->model().kies(ids.first);
        rust(
            hoofdvenster(),
            [&] {
                return jaarplannenscherm() && jaarplannenscherm()->model().getoond()->id == ids.first &&
                       itemlijst() && itemlijst()->isVisible() &&
                       itemlijst()->model().aantal() == titels.size();
            },
            "het jaarplan van 200 items");
        const double tijd = ms(klok);
        const double gewoneTijd = gewoon.toon(titels);
        if (h > 0) {
            palvaro.append(tijd);
            qt.append(gewoneTijd);
        }
    }
    meldRij(u"jaarplan van %1 items kiezen in Jaarplannen tot getekend, vs QListView"_s.arg(titels.size()),
            palvaro, qt, u"< 100 ms"_s);
    return goed;
}

// The item in the middle one place down and back, each until the store holds it and the list is drawn.
bool verplaatsen(const std::pair<QString, QString>& ids, int keer) {
    naar(Z::jaarplannen);
    Administratie& a = *scherm()->administratie();
    jaarplannenscherm()->model().kies(ids.first);
    rust(
        hoofdvenster(), [&] { return itemlijst() && itemlijst()->isVisible(); }, "het jaarplan");
    const auto volgorde = [&] {
        QStringList uit;
        for (const Jaarplanpunt& punt : punten(a, ids.first))
            uit.append(punt.id);
        return uit;
    };
    const QStringList begin = volgorde();
    const QString id = begin.at(begin.size() / 2);
    Gewonelijst gewoon;
    gewoon.toon(begin);
    QList<double> palvaro;
    QList<double> qt;
    bool goed = true;
    QElapsedTimer klok;
    for (int h = 0; h <= 2 * keer + 1; ++h) {
        const int stap = h % 2 == 0 ? +1 : -1;
        const qsizetype plaats = volgorde().indexOf(id);
        klok.start();
        itemlijst()->model().verplaats(id, stap);
        rust(
            hoofdvenster(), [&] { return volgorde().indexOf(id) == plaats + stap && itemlijst(); },
            "het verplaatste item");
        const double tijd = ms(klok);
        klok.start();
        gewoon.bron.moveRow({}, int(plaats), {}, int(stap > 0 ? plaats + 2 : plaats - 1));
        rust(
            &gewoon.venster, [] { return true; }, "de gewone lijst");
        const double gewoneTijd = ms(klok);
        if (h > 1) {
            palvaro.append(tijd);
            qt.append(gewoneTijd);
        }
    }
    goed &= klopt(volgorde() == begin, "het item staat niet terug op zijn plaats");
    meldRij(u"jaarplanitem een plaats lager en terug tot bewaard en getekend, vs QListView; %1 items"_s.arg(
                begin.size()),
            palvaro, qt, u"< 50 ms"_s);
    return goed;
}

// The help window's question typed a key at a time, each key until the window is drawn.
bool hulp(TarsendoApp& palvaro, int keer) {
    auto* venster = qobject_cast<Hulpvenster*>(palvaro.toonHulp());
    if (!venster)
        throw NietKlaar("het hulpvenster");
    venster->resize(700, 680);
    Hulpblad* blad = venster->blad();
    rust(
        venster, [] { return true; }, "het hulpvenster");
    QStringList titels;
    for (const Hulpfiche& fiche : Handleiding::alleFiches())
        titels.append(fiche.titel);
    Gewonelijst gewoon;
    gewoon.venster.resize(700, 680);
    gewoon.toon(titels);
    QList<double> hier;
    QList<double> qt;
    QElapsedTimer klok;
    for (int h = 0; h <= keer; ++h) {
        blad->vraagveld()->clear();
        gewoon.zoek->clear();
        rust(
            venster, [] { return true; }, "de lege vraag");
        for (const QChar toets : hulpvraag) {
            klok.start();
            QTest::keyClick(blad->vraagveld(), toets.toLatin1());
            rust(
                venster, [&] { return blad->model()->vraag() == blad->vraagveld()->text(); }, "de vraag");
            const double tijd = ms(klok);
            klok.start();
            QTest::keyClick(gewoon.zoek, toets.toLatin1());
            rust(
                &gewoon.venster, [] { return true; }, "de gewone zoekopdracht");
            const double gewoneTijd = ms(klok);
            if (h > 0) {
                hier.append(tijd);
                qt.append(gewoneTijd);
            }
        }
    }
    meldRij(u"hulpvenster, per toets (\"%1\") tot getekend, vs QListView (max %2 / %3 ms); %4 kaarten"_s
                .arg(hulpvraag)
                .arg(*std::max_element(hier.cbegin(), hier.cend()), 0, 'f', 1)
                .arg(*std::max_element(qt.cbegin(), qt.cend()), 0, 'f', 1)
                .arg(titels.size()),
            hier, qt, u"< 16 ms per toets"_s);
    venster->close();
    return true;
}

int meetScherm(int argc, char** argv, const QString& alleen) {
    Thuismap thuis;
    thuis.gebruikInDitProces();
    QApplication app(argc, argv);
    Applicatie::richIn();
    bool goed = thuis.schrijf(Zwaredocent::school(kleineMeting()));
    Gebeurtenisteller teller;
    gebeurtenissen = &teller;
    app.installEventFilter(&teller);
    const QString dag =
        QLocale(QLocale::Dutch, QLocale::Belgium).toString(QDate::currentDate(), u"dddd d MMMM yyyy"_s);
    {
        Instellingenvoorkeuren voorkeuren(Instellingenvoorkeuren::standaardbestand());
        TarsendoApp palvaro(voorkeuren);
        try {
            teller.openGeladen(palvaro);
            hoofdvenster()->resize(venstermaat);
            hoofdvenster()->activateWindow();
            Administratie& a = *palvaro.werkplek().actief();
            zetMateriaal(a);
            const std::pair<QString, QString> plannen = zetJaarplan(a);
            rust(
                hoofdvenster(),
                [&] {
                    return a.materiaal().size() == aantalStukken() &&
                           punten(a, plannen.first).size() == aantalItems();
                },
                "het materiaal en het jaarplan");
            std::printf("%s, %lld stukken eigen materiaal, een jaarplan van %d items\n", qPrintable(dag),
                        qlonglong(a.materiaal().size()), aantalItems());
            std::fflush(stdout);
            const std::pair<const char*, std::function<void()>> rijen[] = {
                {"materiaal",
                 [&] {
                     goed &= materiaal(herhalingen(7), Z::bibliotheek, u"de bibliotheek"_s);
                     goed &= materiaal(herhalingen(7), Z::vandaag, u"Vandaag"_s);
                 }},
                {"zoeken", [&] { goed &= zoeken(herhalingen(5)); }},
                {"jaarplan", [&] { goed &= jaarplan(plannen, herhalingen(7)); }},
                {"verplaatsen", [&] { goed &= verplaatsen(plannen, herhalingen(7)); }},
                {"hulp", [&] { goed &= hulp(palvaro, herhalingen(5)); }},
            };
            for (const auto& [naam, rij] : rijen) {
                if (!alleen.isEmpty() && !alleen.split(u',').contains(QLatin1String(naam)))
                    continue;
                try {
                    rij();
                } catch (const NietKlaar& fout) {
                    std::fprintf(stderr, "niet klaar binnen de tijd: %s\n", fout.what());
                    goed = false;
                }
            }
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
    if (argc > 1)
        return meetScherm(argc, argv, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    QCoreApplication app(argc, argv);
    QProcess proces;
    proces.setProcessChannelMode(QProcess::ForwardedChannels);
    proces.start(QCoreApplication::applicationFilePath(), {u"school"_s});
    const bool goed =
        proces.waitForFinished(-1) && proces.exitStatus() == QProcess::NormalExit && proces.exitCode() == 0;
    std::printf("minimum / mediaan na een keer die opwarmt; het venster %d × %d, offscreen\n",
                venstermaat.width(), venstermaat.height());
    return goed ? 0 : 1;
}

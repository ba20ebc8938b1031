// The work and part chooser on its own, with a host that answers from a table: which works it lists
// and in which order, the grade and favourites settings it shares with the library column, what
// each row and part entry shows, and what a click asks of the host.
#include "../Kern/Repertoireopstelling.h"

#include "Tarsendo/Repertoire/Werkdelenkiezermodel.h"

#include <QSignalSpy>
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

Werk kastwerk(const QString& id, const QString& titel, std::optional<Werk::Graad> graad = std::nullopt,
              QStringList delen = {}, bool favoriet = false) {
    Werk w = repertoirewerk(id, titel, std::move(delen));
    w.graad = graad;
    w.favoriet = favoriet;
    return w;
}

// A host that records the clicks and answers from its maps.
struct Gastheer {
    QHash<QString, Kiesrijstand> rijen;           // by row key
    QHash<QString, Repertoirekeuzestand> standen; // "row key|part", "row key|" for the whole work
    QStringList wissels;

    Werkdelenkiezermodel::Rijstandvraag rijstand() {
        return [this](const Kastwerk& k) { return rijen.value(k.sleutel()); };
    }
    Werkdelenkiezermodel::Standvraag stand() {
        return [this](const Kastwerk& k, const std::optional<QString>& deel) {
            return standen.value(k.sleutel() + u'|' + deel.value_or(QString()));
        };
    }
    Werkdelenkiezermodel::Wissel wissel() {
        return [this](const Kastwerk& kastwerk, const std::optional<QString>& deel) {
            wissels.append(kastwerk.werk.id + u'|' + deel.value_or(u"-"_s) + u'|' +
                           kastwerk.eigenaarId.value_or(u"eigen"_s));
        };
    }
};

// Own works: an accompaniment-only favourite, two numbered sonatas (digits by value), a study with
// two parts of which one has its own grade; a colleague's study with the same title in other case.
struct Kiezer {
    Repertoireopstelling o;
    Administratie& a = o.maak();
    Gastheer gast;

    Kiezer() {
        Werk begeleiding = kastwerk(u"B"_s, u"Begeleiding"_s, Werk::Graad::tweede, {}, true);
        begeleiding.bestanden = {bestand(u"b1"_s, u"piano.pdf"_s, Werk::Bestand::Soort::begeleiding)};
        Werk tien = kastwerk(u"S"_s, u"Sonate nr. 10"_s, Werk::Graad::tweede, {}, true);
        tien.componist = u"Clementi"_s;
        tien.nummer = 3;
        Werk negen = kastwerk(u"T"_s, u"Sonate nr. 9"_s, Werk::Graad::derde);
        Werk etude = kastwerk(u"E"_s, u"etude"_s, std::nullopt, {u"Allegro"_s, u"Largo"_s});
        etude.deelgraden.insert(u"Largo"_s, Werk::Graad::vierde);
        a.zetWerken({begeleiding, tien, negen, etude});
        a.zetGedeeldMetMij({leendeling(u"C"_s, u"Carla"_s)});
        Werk geleend = kastwerk(u"G"_s, u"Etude"_s, Werk::Graad::tweede);
        geleend.nummer = 5;
        geleend.componist = u"Czerny"_s;
        a.zetGeleend({{u"C"_s, {geleend}}});
    }

    std::unique_ptr<Werkdelenkiezermodel> maak(Voorkeuren* voorkeuren) {
        return std::make_unique<Werkdelenkiezermodel>(a, u"Op het repertoire zetten"_s, u"Ann Peeters"_s,
                                                      u"het repertoire"_s, gast.rijstand(), gast.stand(),
                                                      gast.wissel(), voorkeuren);
    }
    std::unique_ptr<Werkdelenkiezermodel> maak() { return maak(&o.voorkeuren); }
};

QStringList getoond(const Werkdelenkiezermodel& m) {
    QStringList uit;
    for (const Kastwerk& k : m.getoondeWerken())
        uit.append(k.werk.id);
    return uit;
}

} // namespace

class WerkdelenkiezermodelTest : public QObject {
    Q_OBJECT

private slots:
    void filters_data() {
        QTest::addColumn<QString>("graden");
        QTest::addColumn<bool>("favorieten");
        QTest::addColumn<QStringList>("gekozen");
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QStringList>("verwacht");
        QTest::addColumn<QString>("leeg");

        // By title, digits by value, case set aside, the own study before the borrowed one; the
        // accompaniment-only work never.
        QTest::newRow("alles") << QString() << false << QStringList() << QString()
                               << QStringList{u"E"_s, u"G"_s, u"T"_s, u"S"_s} << QString();
        QTest::newRow("favorieten") << QString() << true << QStringList() << QString() << QStringList{u"S"_s}
                                    << QString();
        QTest::newRow("eerste geldige graad")
            << u"derde,tweede"_s << false << QStringList() << QString() << QStringList{u"T"_s} << QString();
        QTest::newRow("ongeldig stuk overgeslagen")
            << u",x,vierde"_s << false << QStringList() << QString() << QStringList{u"E"_s} << QString();
        QTest::newRow("graad niet in de bibliotheek")
            << u"conservatorium,derde"_s << false << QStringList() << QString()
            << QStringList{u"E"_s, u"G"_s, u"T"_s, u"S"_s} << QString();
        QTest::newRow("een spatie past op alles") << QString() << false << QStringList() << u" "_s
                                                  << QStringList{u"E"_s, u"G"_s, u"T"_s, u"S"_s} << QString();
        QTest::newRow("zoek op een deel")
            << QString() << false << QStringList() << u"largo"_s << QStringList{u"E"_s} << QString();
        QTest::newRow("zoek niet bijgesneden")
            << QString() << false << QStringList() << u" Sonate"_s << QStringList() << u"Niets gevonden."_s;
        QTest::newRow("gekozen blijft staan")
            << u"vierde"_s << true << QStringList{u"T"_s} << u"Etude"_s << QStringList{u"T"_s} << QString();
        QTest::newRow("favorieten zonder treffer")
            << QString() << true << QStringList() << u"Etude"_s << QStringList() << u"Niets gevonden."_s;
    }
    void filters() {
        QFETCH(QString, graden);
        QFETCH(bool, favorieten);
        QFETCH(QStringList, gekozen);
        QFETCH(QString, zoek);
        QFETCH(QStringList, verwacht);
        QFETCH(QString, leeg);
        Kiezer k;
        auto m = k.maak();
        for (const QString& id : gekozen)
            m->klikWerk(id);
        QCOMPARE(k.gast.wissels.size(), gekozen.size());
        k.o.voorkeuren.zet(u"bibliotheekkolom.graden"_s, QCborValue(graden));
        k.o.voorkeuren.zet(u"bibliotheekkolom.favorieten"_s, QCborValue(favorieten));
        m->zetZoek(zoek);
        QCOMPARE(getoond(*m), verwacht);
        QCOMPARE(m->leegtekst().value_or(QString()), leeg);
        QCOMPARE(m->telregel(), verwacht.size() == 1 ? u"1 werk"_s : u"%1 werken"_s.arg(verwacht.size()));
        QCOMPARE(m->rowCount(), verwacht.size());
    }

    // The grade and favourites settings are the library column's: written there, followed here at
    // once; chosen here, one raw value or "" lands there.
    void gedeeldeVoorkeuren() {
        Kiezer k;
        auto m = k.maak();
        QCOMPARE(m->aanwezigeGraden(),
                 (QList<Werk::Graad>{Werk::Graad::tweede, Werk::Graad::derde, Werk::Graad::vierde}));
        QVERIFY(m->toontGraadpil());
        QSignalSpy gewijzigd(m.get(), &Werkdelenkiezermodel::gewijzigd);
        k.o.voorkeuren.zet(u"bibliotheekkolom.graden"_s, QCborValue(u"derde,vierde"_s));
        QVERIFY(!gewijzigd.isEmpty());
        QCOMPARE(m->gekozenGraad(), Werk::Graad::derde);
        QCOMPARE(getoond(*m), QStringList{u"T"_s});

        m->kiesGraad(Werk::Graad::vierde);
        QCOMPARE(k.o.voorkeuren.tekst(u"bibliotheekkolom.graden"_s), u"vierde"_s);
        // Under a grade, the fourth line names the parts of that grade.
        QCOMPARE(m->werkrij(m->getoondeWerken().first()).delenVoorGraad, u"4e graad: Largo"_s);
        m->kiesGraad(std::nullopt);
        QCOMPARE(k.o.voorkeuren.tekst(u"bibliotheekkolom.graden"_s), QString());
        QVERIFY(!m->gekozenGraad());
        QVERIFY(!m->werkrij(m->getoondeWerken().first()).delenVoorGraad);

        m->zetEnkelFavorieten(true);
        QCOMPARE(k.o.voorkeuren.waarheid(u"bibliotheekkolom.favorieten"_s), true);
        QCOMPARE(getoond(*m), QStringList{u"S"_s});
        k.o.voorkeuren.zet(u"bibliotheekkolom.favorieten"_s, QCborValue(false));
        QCOMPARE(getoond(*m).size(), 4);

        // One grade in the library: no pill, but the stored grade still filters.
        k.a.zetGeleend({});
        k.a.zetWerken({kastwerk(u"S"_s, u"Sonate"_s, Werk::Graad::tweede), kastwerk(u"X"_s, u"Lied"_s)});
        QVERIFY(!m->toontGraadpil());
        k.o.voorkeuren.zet(u"bibliotheekkolom.graden"_s, QCborValue(u"tweede"_s));
        QCOMPARE(getoond(*m), QStringList{u"S"_s});

        // Without preferences the two settings last as long as the chooser.
        k.o.voorkeuren.zet(u"bibliotheekkolom.graden"_s, QCborValue(QString()));
        auto los = k.maak(nullptr);
        los->kiesGraad(Werk::Graad::tweede);
        QCOMPARE(getoond(*los), QStringList{u"S"_s});
        QCOMPARE(k.o.voorkeuren.tekst(u"bibliotheekkolom.graden"_s), QString());
    }

    // The lines, icons and help texts of a row follow the host's answer.
    void rijen() {
        Kiezer k;
        k.gast.rijen.insert(u"T"_s, {true, false, u"staat al op het repertoire"_s});
        k.gast.rijen.insert(u"C|G"_s, {true, true, u"net erbij gezet"_s});
        k.gast.rijen.insert(u"E"_s, {true, true, u"op het repertoire: Largo"_s});
        auto m = k.maak();
        const auto rij = [&](const QString& id) {
            return m->werkrij(m->getoondeWerken().at(getoond(*m).indexOf(id)));
        };
        using I = Werkdelenkiezermodel::Icoon;
        using K = Werkdelenkiezermodel::Kleur;

        const auto sonate = rij(u"S"_s);
        QCOMPARE(sonate.herkomst, u"Clementi"_s);
        QCOMPARE(sonate.gegevens, u"2e graad · nr. 3"_s);
        QCOMPARE(sonate.hulptekst, u"Zet het op het repertoire"_s);
        QCOMPARE(std::pair(sonate.icoon, sonate.icoonkleur), std::pair(I::plus, K::accent));
        QVERIFY(!sonate.alErop);

        // On from before, without parts: a grey tick that cannot be clicked.
        const auto negen = rij(u"T"_s);
        QVERIFY(negen.alErop);
        QCOMPARE(std::pair(negen.icoon, negen.icoonkleur), std::pair(I::vinkje, K::secundair));
        QCOMPARE(negen.hulptekst, u"Staat al op het repertoire"_s);
        QCOMPARE(negen.gegevens, u"3e graad · staat al op het repertoire"_s);
        const int negenRij = int(*m->rijVanWerk(u"T"_s));
        QCOMPARE(m->flags(m->index(negenRij)), Qt::NoItemFlags);
        m->klikWerk(u"T"_s);
        QVERIFY(k.gast.wissels.isEmpty());

        // Borrowed: the colleague's library first, in the accent colour; no number of its own.
        const auto geleend = rij(u"G"_s);
        QCOMPARE(geleend.herkomst, u"van Carla · Czerny"_s);
        QCOMPARE(geleend.gegevens, u"2e graad · net erbij gezet"_s);
        QCOMPARE(geleend.hulptekst, u"Haal het weer van het repertoire"_s);
        QCOMPARE(std::pair(geleend.icoon, geleend.icoonkleur), std::pair(I::vinkje, K::groen));

        // With parts: never disabled, a green chevron when the sheet put some of it there.
        const auto etude = rij(u"E"_s);
        QVERIFY(!etude.alErop);
        QCOMPARE(etude.gegevens, u"2 delen · op het repertoire: Largo"_s);
        QCOMPARE(std::pair(etude.icoon, etude.icoonkleur), std::pair(I::chevron, K::groen));
        QCOMPARE(etude.hulptekst, u"Kies het hele werk of een deel"_s);
        QVERIFY(!etude.herkomst);

        // A click on a work without parts is handed to the host with the listed owner.
        m->klikWerk(u"C|G"_s);
        m->klikWerk(u"S"_s);
        QCOMPARE(k.gast.wissels, (QStringList{u"G|-|C"_s, u"S|-|eigen"_s}));
        QCOMPARE(m->gekozen(), (QSet<QString>{u"C|G"_s, u"S"_s}));

        // "delen" also for one part.
        k.a.zetWerken({kastwerk(u"E"_s, u"etude"_s, std::nullopt, {u"Allegro"_s})});
        QCOMPARE(rij(u"E"_s).gegevens, u"1 delen · op het repertoire: Largo"_s);
    }

    // Opening a work lists "Heel het werk" and its parts; opening chooses nothing.
    void deellijst() {
        Kiezer k;
        k.gast.standen.insert(u"E|"_s, {true, false});
        k.gast.standen.insert(u"E|Largo"_s, {true, true});
        auto m = k.maak();
        m->klikWerk(u"E"_s);
        QCOMPARE(m->open(), QSet<QString>{u"E"_s});
        QVERIFY(m->gekozen().isEmpty());
        QVERIFY(k.gast.wissels.isEmpty());
        QCOMPARE(m->werkrij(m->getoondeWerken().first()).icoon, Werkdelenkiezermodel::Icoon::chevronOpen);
        QCOMPARE(m->rowCount(), 4 + 3);

        const auto delen = m->deelregels(m->getoondeWerken().first());
        QCOMPARE(delen.size(), 3);
        QCOMPARE(delen.at(0).label, u"Heel het werk"_s);
        QVERIFY(delen.at(0).alErop);
        QCOMPARE(delen.at(0).hulptekst, u"Staat al op het repertoire"_s);
        QCOMPARE(delen.at(1).label, u"Allegro"_s);
        QCOMPARE(delen.at(1).hulptekst, u"Zet dit deel op het repertoire"_s);
        QCOMPARE(delen.at(2).label, u"Largo — 4e graad"_s);
        QCOMPARE(delen.at(2).hulptekst, u"Haal het weer van het repertoire"_s);
        QCOMPARE(delen.at(2).icoonkleur, Werkdelenkiezermodel::Kleur::groen);
        QCOMPARE(m->flags(m->index(1)), Qt::NoItemFlags);
        QCOMPARE(m->data(m->index(1)).toString(), u"Heel het werk"_s);
        QCOMPARE(m->data(m->index(3), Qt::ToolTipRole).toString(), u"Haal het weer van het repertoire"_s);

        m->klikDeel(u"E"_s, std::nullopt); // on from before: nothing
        m->klikDeel(u"E"_s, u"Allegro"_s);
        m->klikDeel(u"E"_s, u"Onbekend"_s);
        QCOMPARE(k.gast.wissels, QStringList{u"E|Allegro|eigen"_s});
        QCOMPARE(m->gekozen(), QSet<QString>{u"E"_s});

        // The whole work when not on: its own help text.
        k.gast.standen.clear();
        QCOMPARE(m->deelregels(m->getoondeWerken().first()).first().hulptekst,
                 u"Zet het hele werk op het repertoire"_s);
        m->klikWerk(u"E"_s);
        QCOMPARE(m->rowCount(), 4);
    }

    // The eye shows what can be read, never a recording, with the owner of a borrowed work.
    void partituren() {
        Kiezer k;
        Werk lied = kastwerk(u"L"_s, u"Lied"_s);
        lied.bestanden = {bestand(u"o"_s, u"opname.m4a"_s, Werk::Bestand::Soort::opname)};
        Werk koraal = kastwerk(u"K"_s, u"Koraal"_s);
        koraal.bestanden = {bestand(u"s"_s, u"koraal.pdf"_s, Werk::Bestand::Soort::solo),
                            bestand(u"o2"_s, u"koraal.m4a"_s, Werk::Bestand::Soort::opname)};
        Werk bundel = kastwerk(u"M"_s, u"Menuetten"_s);
        bundel.bestanden = {bestand(u"v"_s, u"bundel.pdf"_s, Werk::Bestand::Soort::verzameling),
                            bestand(u"p"_s, u"piano.pdf"_s, Werk::Bestand::Soort::begeleiding)};
        k.a.zetWerken({lied, koraal, bundel});
        Werk geleend = kastwerk(u"G"_s, u"Etude"_s);
        geleend.bestanden = {bestand(u"g"_s, u"etude.pdf"_s, Werk::Bestand::Soort::solo)};
        k.a.zetGeleend({{u"C"_s, {geleend}}});
        auto m = k.maak();
        const auto rij = [&](const QString& id) {
            return m->werkrij(m->getoondeWerken().at(getoond(*m).indexOf(id)));
        };
        QVERIFY(rij(u"L"_s).bekijkbaar.isEmpty());
        QCOMPARE(rij(u"K"_s).bekijkbaar.size(), 1);
        QCOMPARE(rij(u"K"_s).ooghulptekst, u"Bekijk koraal.pdf"_s);
        QCOMPARE(rij(u"M"_s).bekijkbaar.size(), 2);
        QCOMPARE(rij(u"M"_s).ooghulptekst, u"Kies welke partituur je bekijkt"_s);

        QSignalSpy bekijken(m.get(), &Werkdelenkiezermodel::bekijken);
        m->bekijk(u"K"_s, u"o2"_s);
        QVERIFY(bekijken.isEmpty());
        m->bekijk(u"C|G"_s, u"g"_s);
        QCOMPARE(bekijken.size(), 1);
        QCOMPARE(m->kijken()->bestand.naam, u"etude.pdf"_s);
        QCOMPARE(m->kijken()->eigenaarId, u"C"_s);
        m->sluitKijken();
        QVERIFY(!m->kijken());
    }

    void leegteksten() {
        Kiezer k;
        k.a.zetGeleend({});
        k.a.zetWerken({});
        auto m = k.maak();
        QCOMPARE(m->leegtekst(), u"Je bibliotheek is nog leeg."_s);
        QCOMPARE(m->telregel(), u"0 werken"_s);

        // A work the teacher acted on that turns into accompaniments only goes all the same.
        Werk lied = kastwerk(u"L"_s, u"Lied"_s);
        lied.bestanden = {bestand(u"s"_s, u"lied.pdf"_s, Werk::Bestand::Soort::solo)};
        k.a.zetWerken({lied});
        m->klikWerk(u"L"_s);
        QCOMPARE(getoond(*m), QStringList{u"L"_s});
        lied.bestanden.first().soort = Werk::Bestand::Soort::begeleiding;
        k.a.bewaarWerk(lied);
        QVERIFY(getoond(*m).isEmpty());
        QCOMPARE(m->leegtekst(), u"Niets gevonden."_s);
        m->zetEnkelFavorieten(true);
        QCOMPARE(m->leegtekst(), u"Nog geen favorieten."_s);
        m->zetZoek(u"x"_s);
        QCOMPARE(m->leegtekst(), u"Niets gevonden."_s);
    }

    void gereed() {
        Kiezer k;
        auto m = k.maak();
        QSignalSpy sluit(m.get(), &Werkdelenkiezermodel::sluit);
        m->gereed();
        QCOMPARE(sluit.size(), 1);
    }
};

QTEST_GUILESS_MAIN(WerkdelenkiezermodelTest)
#include "WerkdelenkiezermodelTest.moc"

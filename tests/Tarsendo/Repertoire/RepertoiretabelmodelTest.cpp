// The repertoire table's decisions: rows, search, orders, count line, empty texts, the menu's ids and
// the removal of a row with its stored record.
#include "../../Kern/Repertoireopstelling.h"

#include "Tarsendo/Repertoire/Repertoiretabelmodel.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Kolom = Repertoiretabelmodel::Kolom;

namespace {

// Pupil P with Piano in 2024 (P24, grade year 3.2) and 2025 (P25): Sonate (parts I, II) and Étude in
// 2024-25, Etude 10, Etude 2 and a gone work in 2025-26.
struct Tabelopstelling : Repertoireopstelling {
    Administratie& school() {
        Administratie& a = maak();
        a.zetAcademies({academie(u"A1"_s)});
        a.zetLeerlingen(
            {leerling(u"P"_s, u"A1"_s, u"Zoë"_s, u"Peeters"_s), leerling(u"Q"_s, u"A1"_s, u""_s, u""_s)});
        Inschrijving p24 = inschrijving(u"P24"_s, u"P"_s, 2024);
        p24.leerjaar = Leerjaar{3, 2};
        a.zetInschrijvingen(
            {p24, inschrijving(u"P25"_s, u"P"_s, 2025), inschrijving(u"Q25"_s, u"Q"_s, 2025)});
        Werk sonate = repertoirewerk(u"w1"_s, u"Sonate"_s, {u"I"_s, u"II"_s});
        sonate.componist = u"Haydn"_s;
        sonate.categorie = u"Sonate"_s;
        Werk::Bestand pdf;
        pdf.id = u"b1"_s;
        pdf.naam = u"Sonate.pdf"_s;
        pdf.soort = Werk::Bestand::Soort::solo;
        sonate.bestanden = {pdf};
        Werk etude = repertoirewerk(u"w2"_s, u"\u00C9tude"_s);
        etude.categorie = u"Etude"_s;
        a.zetWerken(
            {sonate, etude, repertoirewerk(u"w3"_s, u"Etude 10"_s), repertoirewerk(u"w4"_s, u"Etude 2"_s)});
        RepertoireItem r1 = repertoirestuk(u"r1"_s, u"P24"_s, u"w1"_s, 1, {u"I"_s, u"II"_s});
        r1.schooljaar = Schooljaar{2024};
        RepertoireItem r2 = repertoirestuk(u"r2"_s, u"P24"_s, u"w2"_s, 2);
        r2.schooljaar = Schooljaar{2024};
        r2.status = RepertoireStatus::afgewerkt;
        RepertoireItem r5 = repertoirestuk(u"r5"_s, u"P25"_s, u"weg"_s, 3);
        r5.titel = u"Verloren lied"_s;
        a.zetRepertoire({r1, r2, repertoirestuk(u"r3"_s, u"P25"_s, u"w3"_s, 5),
                         repertoirestuk(u"r4"_s, u"P25"_s, u"w4"_s, 4), r5});
        return a;
    }

    std::unique_ptr<Repertoiretabelmodel> tabel(const QString& leerlingId = u"P"_s,
                                                Repertoirefilter filter = {}) {
        return std::make_unique<Repertoiretabelmodel>(*store, leerlingId, std::nullopt, filter);
    }
};

QStringList ids(const QList<Repertoiretabelrij>& rijen) {
    QStringList uit;
    for (const Repertoiretabelrij& r : rijen)
        uit.append(r.id);
    return uit;
}

} // namespace

class RepertoiretabelmodelTest : public QObject {
    Q_OBJECT

private slots:
    // Every field of a row, and the default order: the newest year first, then the store's order.
    void rijen() {
        Tabelopstelling s;
        s.school();
        const auto m = s.tabel();
        QCOMPARE(m->leerlingnaam(), u"Zoë Peeters"_s);
        QCOMPARE(ids(m->rijen()), (QStringList{u"r3"_s, u"r4"_s, u"r5"_s, u"r2"_s, u"r1"_s}));
        const Repertoiretabelrij sonate = m->rijen().last();
        QCOMPARE(sonate, (Repertoiretabelrij{u"r1"_s, u"w1"_s, u"Sonate \u00B7 I, II"_s, u"Haydn"_s,
                                             u"2024-25"_s, u"3.2"_s, u"Sonate"_s, u"In studie"_s}));
        QCOMPARE(m->rijen()[2].titel, u"Verloren lied"_s);
        QCOMPARE(m->rijen()[3].status, u"Afgewerkt"_s);
        QCOMPARE(m->telling(), u"5 werken"_s);
        QVERIFY(!m->leegtekst());
    }

    void zoek_data() {
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("titel in kleine letters") << u"sonate"_s << QStringList{u"r1"_s};
        QTest::newRow("schooljaar") << u"24-25"_s << QStringList{u"r2"_s, u"r1"_s};
        QTest::newRow("leerjaar") << u"3.2"_s << QStringList{u"r2"_s, u"r1"_s};
        QTest::newRow("status") << u"afgewerkt"_s << QStringList{u"r2"_s};
        QTest::newRow("accenten tellen") << u"etude"_s << QStringList{u"r3"_s, u"r4"_s, u"r2"_s};
        QTest::newRow("spaties tellen") << u" sonate"_s << QStringList{};
        QTest::newRow("niet op id") << u"r1"_s << QStringList{};
    }
    void zoek() {
        QFETCH(QString, zoek);
        QFETCH(QStringList, ids);
        Tabelopstelling s;
        s.school();
        const auto m = s.tabel();
        m->zetZoek(zoek);
        QCOMPARE(::ids(m->rijen()), ids);
        QCOMPARE(m->telling(), QString::number(ids.size()) + u" van 5"_s);
        if (ids.isEmpty())
            QCOMPARE(m->leegtekst(), u"Niets gevonden."_s);
    }

    // A click makes the column the key, a second reverses it; equal rows keep their order both ways.
    void volgorde() {
        Tabelopstelling s;
        s.school();
        const auto m = s.tabel();
        m->klikKolom(Kolom::titel);
        QCOMPARE(ids(m->rijen()), (QStringList{u"r2"_s, u"r4"_s, u"r3"_s, u"r1"_s, u"r5"_s}));
        m->klikKolom(Kolom::titel);
        QCOMPARE(ids(m->rijen()), (QStringList{u"r5"_s, u"r1"_s, u"r3"_s, u"r4"_s, u"r2"_s}));
        m->klikKolom(Kolom::jaar);
        QCOMPARE(m->volgorde(), (QList<Repertoiretabelmodel::Sleutel>{{Kolom::jaar, true}}));
        QCOMPARE(ids(m->rijen()), (QStringList{u"r2"_s, u"r1"_s, u"r3"_s, u"r4"_s, u"r5"_s}));
        m->klikKolom(Kolom::jaar);
        QCOMPARE(ids(m->rijen()), (QStringList{u"r3"_s, u"r4"_s, u"r5"_s, u"r2"_s, u"r1"_s}));
        // Empty composers tie: the default order within.
        m->zetVolgorde({{Kolom::componist, false}, {Kolom::jaar, true}});
        QCOMPARE(ids(m->rijen()), (QStringList{u"r1"_s, u"r2"_s, u"r3"_s, u"r4"_s, u"r5"_s}));
    }

    void filterEnLeeg() {
        Tabelopstelling s;
        s.school();
        Repertoirefilter afgewerkt;
        afgewerkt.status = RepertoireStatus::afgewerkt;
        const auto m = s.tabel(u"P"_s, afgewerkt);
        QCOMPARE(ids(m->rijen()), QStringList{u"r2"_s});
        QCOMPARE(m->telling(), u"1 van 5"_s);
        Repertoirefilter niets = afgewerkt;
        niets.zonderVerborgen = true;
        niets.verborgen = {u"etude"_s};
        m->zetFilter(niets);
        QCOMPARE(m->telling(), u"0 van 5"_s);
        QCOMPARE(m->leegtekst(), u"Niets gevonden."_s);
        // The pill offers the categories of every item, whatever the filter hides.
        const QStringList categorieen = m->categorieen();
        QCOMPARE(QSet<QString>(categorieen.begin(), categorieen.end()),
                 (QSet<QString>{u"Sonate"_s, u"Etude"_s}));

        const auto leeg = s.tabel(u"Q"_s);
        QCOMPARE(leeg->leerlingnaam(), u"Naamloze leerling"_s);
        QCOMPARE(leeg->telling(), u"0 werken"_s);
        QCOMPARE(leeg->leegtekst(), u"Deze leerling heeft nog geen repertoire."_s);
        QCOMPARE(s.tabel(u"X"_s)->leerlingnaam(), QString());
    }

    void menuIds_data() {
        QTest::addColumn<QStringList>("selectie");
        QTest::addColumn<QString>("geklikt");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("gekozen rij") << QStringList{u"r1"_s, u"r2"_s} << u"r2"_s
                                     << QStringList{u"r1"_s, u"r2"_s};
        QTest::newRow("andere rij") << QStringList{u"r1"_s, u"r2"_s} << u"r3"_s << QStringList{u"r3"_s};
        QTest::newRow("niets gekozen") << QStringList{} << u"r3"_s << QStringList{u"r3"_s};
        QTest::newRow("geen rij") << QStringList{u"r1"_s} << QString() << QStringList{};
    }
    void menuIds() {
        QFETCH(QStringList, selectie);
        QFETCH(QString, geklikt);
        QFETCH(QStringList, ids);
        QCOMPARE(Repertoiretabelmodel::menuIds(selectie, geklikt), ids);
    }

    // Viewing and sharing only for an own work; several ids give only the actions; a hidden row none.
    void menu() {
        Tabelopstelling s;
        s.school();
        const auto m = s.tabel();
        QVERIFY(!m->menu({}));
        const auto sonate = m->menu({u"r1"_s});
        QVERIFY(sonate && sonate->werk && sonate->rij);
        QCOMPARE(sonate->werk->bestanden.constFirst().menutekst(),
                 u"Sonate.pdf \u2014 Solopartij bekijken"_s);
        const auto weg = m->menu({u"r5"_s});
        QVERIFY(weg && weg->rij && !weg->werk);
        const auto twee = m->menu({u"r1"_s, u"r2"_s});
        QVERIFY(twee && !twee->rij && !twee->werk);
        QCOMPARE(twee->ids, (QStringList{u"r1"_s, u"r2"_s}));
        m->zetZoek(u"etude"_s);
        QVERIFY(!m->menu({u"r1"_s}));
        QVERIFY(m->menu({u"r1"_s, u"r2"_s}));
    }

    // The question names title and year; confirming removes the item and deletes its record.
    void verwijder() {
        Tabelopstelling s;
        s.school();
        const auto m = s.tabel();
        const Verwijdering v = m->vraagVerwijdering(m->rijen().last());
        QCOMPARE(v.titel(), u"Het werk \u201CSonate \u00B7 I, II\u201D van 2024-25 verwijderen?"_s);
        QCOMPARE(v.knop, u"Verwijder"_s);
        QCOMPARE(v.uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        int gewijzigd = 0;
        connect(m.get(), &Repertoiretabelmodel::gewijzigd, this, [&] { ++gewijzigd; });
        v.uitvoeren();
        QVERIFY(gewijzigd > 0);
        QCOMPARE(ids(m->rijen()), (QStringList{u"r3"_s, u"r4"_s, u"r5"_s, u"r2"_s}));
        QTRY_VERIFY(s.repertoireacties().filter(u"verwijder"_s).join(u'\n').contains(u"r1"_s));
    }
};

QTEST_GUILESS_MAIN(RepertoiretabelmodelTest)
#include "RepertoiretabelmodelTest.moc"

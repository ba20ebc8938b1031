// The material picker: which pieces a folder and a search show, that only a marked piece that is
// still listed can be added, and that "Voeg toe" hands it over once and closes.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Tarsendo/Materiaal/Materiaalkiezer.h"
#include "Tarsendo/Materiaal/MateriaalkiezerModel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Materiaalstuk stuk(const QString& id, const QString& naam, const QString& soort,
                   std::optional<QString> map = std::nullopt) {
    return Materiaalstuk{id, naam, soort, std::move(map), dagInBrussel(2025, 10, 13), std::nullopt};
}

struct Vaste {
    Opstelling o;
    Administratie* a = nullptr;

    Vaste() {
        a = &o.maak();
        a->zetMateriaalmappen(
            {{u"M2"_s, u"Toonladders"_s}, {u"M1"_s, u"Etudes 10"_s}, {u"M3"_s, u"Etudes 9"_s}});
        a->zetMateriaal({stuk(u"S1"_s, u"Ladder in G"_s, u"tekening"_s, u"M2"_s),
                         stuk(u"S2"_s, u"Étude"_s, u"application/pdf"_s, u"M1"_s),
                         stuk(u"S3"_s, QString(), u"audio/mp4"_s),
                         stuk(u"S4"_s, u"Oud"_s, u"image/png"_s, u"weg"_s)});
    }
};

QStringList ids(const QList<Materiaalstuk>& stukken) {
    QStringList uit;
    for (const Materiaalstuk& s : stukken)
        uit.append(s.id);
    return uit;
}

} // namespace

class MateriaalkiezerTest : public QObject {
    Q_OBJECT

private slots:
    void mappen() {
        Vaste v;
        MateriaalkiezerModel m(*v.a);
        QStringList namen;
        for (const auto& keuze : m.mapkeuzes())
            namen.append(keuze.naam);
        // Natural name order; a piece in a folder that is gone counts as one without a folder.
        QCOMPARE(namen, (QStringList{u"Alle mappen"_s, u"Etudes 9"_s, u"Etudes 10"_s, u"Toonladders"_s,
                                     u"Zonder map"_s}));
        v.a->zetMateriaal({stuk(u"S1"_s, u"Ladder"_s, u"tekening"_s, u"M2"_s)});
        QCOMPARE(m.mapkeuzes().constLast().naam, u"Toonladders"_s);
    }

    void filter_data() {
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QStringList>("verwacht");
        QTest::newRow("alles") << QString() << QString() << QStringList{u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s};
        QTest::newRow("map") << u"M1"_s << QString() << QStringList{u"S2"_s};
        QTest::newRow("zonder map") << u"-"_s << QString() << QStringList{u"S3"_s, u"S4"_s};
        QTest::newRow("zonder accent") << QString() << u"etude"_s << QStringList{u"S2"_s};
        QTest::newRow("naam van de soort") << QString() << u"geluid"_s << QStringList{u"S3"_s};
        QTest::newRow("spaties") << QString() << u"  "_s << QStringList{u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s};
        QTest::newRow("map en zoek") << u"M2"_s << u"etude"_s << QStringList{};
    }

    void filter() {
        QFETCH(QString, map);
        QFETCH(QString, zoek);
        QFETCH(QStringList, verwacht);
        Vaste v;
        MateriaalkiezerModel m(*v.a);
        m.zetMap(map);
        m.zetZoektekst(zoek);
        QCOMPARE(ids(m.stukken()), verwacht);
    }

    void markeren() {
        Vaste v;
        MateriaalkiezerModel m(*v.a);
        QVERIFY(!m.kanToevoegen());
        m.markeer(u"S2"_s);
        QCOMPARE(m.gemarkeerd()->id, u"S2"_s);
        // Filtered away or deleted elsewhere: nothing is marked any more.
        m.zetMap(u"M2"_s);
        QVERIFY(!m.kanToevoegen());
        m.zetMap({});
        QVERIFY(m.kanToevoegen());
        v.a->zetMateriaal({});
        QVERIFY(!m.kanToevoegen());
        QCOMPARE(m.leegtekst(), u"Je hebt nog geen eigen materiaal."_s);
    }

    void voegToe() {
        Vaste v;
        QList<Materiaalstuk> gekozen;
        QWidget ouder;
        QPointer<Materiaalkiezer> kiezer = Materiaalkiezer::open(
            &ouder, *v.a, u"Welk materiaal gaat mee?"_s, [&](const Materiaalstuk& s) { gekozen.append(s); });
        QVERIFY(!kiezer->toevoegknop()->isEnabled());
        kiezer->findChild<Zoekpil*>(u"zoek"_s)->zetTekst(u"ladder"_s);
        QCOMPARE(kiezer->lijst()->count(), 1);
        QCOMPARE(kiezer->lijst()->item(0)->text(), u"Ladder in G \u2014 Tekening"_s);
        kiezer->lijst()->setCurrentRow(0);
        QVERIFY(kiezer->toevoegknop()->isEnabled());
        afdruk(*kiezer, u"materiaalkiezer"_s);
        kiezer->toevoegknop()->click();
        QCOMPARE(ids(gekozen), QStringList{u"S1"_s});
        QVERIFY(kiezer->isHidden());
        QTRY_VERIFY(!kiezer);
    }

    void leeg() {
        Vaste v;
        v.a->zetMateriaal({});
        Materiaalkiezer kiezer(*v.a, u"Welk materiaal?"_s, {});
        kiezer.show();
        QVERIFY(kiezer.lijst()->isHidden());
        QCOMPARE(kiezer.findChild<QLabel*>(u"leeg"_s)->text(), u"Je hebt nog geen eigen materiaal."_s);
    }
};

QTEST_MAIN(MateriaalkiezerTest)
#include "MateriaalkiezerTest.moc"

// Which pupils the portal picker offers: active ones in the store's order, the given ids only, and
// the search on the shown name.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Ouderportaal/OuderportaalkiezerModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Each data row runs against the same four pupils, three active and one archived, and compares the
// names the picker model returns, order included. An optional id list narrows the pupils first,
// and the search text then filters what is left. The names come back in the order of the store.
class OuderportaalkiezerModelTest : public QObject {
    Q_OBJECT

private slots:
    void treffers_data() {
        // A separate flag is needed because an empty id column cannot tell "no list" from "a list
        // with nothing in it".
        QTest::addColumn<bool>("metLijst");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QStringList>("namen");
        const bool allen = false;
        const bool lijst = true;
        QTest::newRow("allen") << allen << QStringList() << QString()
                               << QStringList{u"Ann Peeters"_s, u"Bo Janssens"_s, u"Naamloze leerling"_s};
        // L4 is archived and X is unknown, so both drop out; L3 and L1 come back as L1, L3.
        QTest::newRow("ids spelen geen rol voor de volgorde")
            << lijst << QStringList{u"L3"_s, u"L1"_s, u"L4"_s, u"X"_s} << QString()
            << QStringList{u"Ann Peeters"_s, u"Bo Janssens"_s};
        // An empty list offers nobody, whereas no list at all offers each active pupil.
        QTest::newRow("lege lijst") << lijst << QStringList() << QString() << QStringList();
        QTest::newRow("spaties rond een stuk")
            << allen << QStringList() << u"  PEE \t"_s << QStringList{u"Ann Peeters"_s};
        QTest::newRow("alleen spaties")
            << allen << QStringList() << u"   "_s
            << QStringList{u"Ann Peeters"_s, u"Bo Janssens"_s, u"Naamloze leerling"_s};
        // Spaces and tabs around the search are dropped but a line break is kept, so "bo\n" misses
        // Bo Janssens.
        QTest::newRow("regeleinde blijft") << allen << QStringList() << u"bo\n"_s << QStringList();
        // L2 has no name in the store and is found by the substitute text shown for it.
        QTest::newRow("naamloos vindbaar")
            << allen << QStringList() << u"naamloze"_s << QStringList{u"Naamloze leerling"_s};
        QTest::newRow("niemand") << allen << QStringList() << u"zzz"_s << QStringList();
    }

    void treffers() {
        QFETCH(bool, metLijst);
        QFETCH(QStringList, ids);
        QFETCH(QString, zoek);
        Opstelling o;
        Administratie& a = o.maak();
        Leerling gearchiveerd = leerling(u"L4"_s, u"A1"_s, u"Cas"_s, u"Aerts"_s);
        gearchiveerd.actief = false;
        // In the store's order of pupils, whatever the order of the ids.
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s), leerling(u"L2"_s, u"A1"_s, QString(), QString()),
                         leerling(u"L3"_s, u"A1"_s, u"Bo"_s, u"Janssens"_s), gearchiveerd});
        QStringList namen;
        for (const auto& [id, naam] :
             OuderportaalkiezerModel(a, metLijst ? std::optional(ids) : std::nullopt).treffers(zoek))
            namen.append(naam);
        QTEST(namen, "namen");
    }
};

QTEST_GUILESS_MAIN(OuderportaalkiezerModelTest)
#include "OuderportaalkiezerModelTest.moc"

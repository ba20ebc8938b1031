// The library column's shared choices: the stored grade text read into exact grades, a toggle written
// back in grade order, and the favourites flag.
#include "Kern/Bibliotheek/Kolomvoorkeuren.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"

#include "Metatypen.h"
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

using Graad = Werk::Graad;
// The test tables below carry both the single grade and the set of grades as column types, so both
// are made known to the metatype system.
Q_DECLARE_METATYPE(Werk::Graad)
Q_DECLARE_METATYPE(QSet<Werk::Graad>)

class KolomvoorkeurenTest : public QObject {
    Q_OBJECT

private slots:
    // A row gives the stored text, the grade to toggle, the set read before that toggle and the
    // text stored after it.
    void gradenUitTekst_data() {
        QTest::addColumn<std::optional<QString>>("bewaard");
        QTest::addColumn<Graad>("wissel");
        QTest::addColumn<QSet<Graad>>("gelezen");
        QTest::addColumn<QString>("erna");

        QTest::newRow("niets bewaard")
            << std::optional<QString>() << Graad::derde << QSet<Graad>{} << u"derde"_s;
        // The empty piece and "vijfde" name no grade and drop out. Toggling vierde then rewrites
        // the whole text from the set, so the order becomes tweede,derde,vierde and "vijfde" is
        // gone.
        QTest::newRow("lege stukken en onbekende woorden")
            << std::optional<QString>(u"derde,,vijfde,tweede"_s) << Graad::vierde
            << QSet<Graad>{Graad::tweede, Graad::derde} << u"tweede,derde,vierde"_s;
        // "Tweede" isn't matched, so tweede counts as not chosen and the toggle adds it instead of
        // taking it away.
        QTest::newRow("hoofdletters noemen geen graad")
            << std::optional<QString>(u"Tweede,conservatorium"_s) << Graad::tweede
            << QSet<Graad>{Graad::conservatorium} << u"tweede,conservatorium"_s;
        // Pieces aren't trimmed: " tweede" is lost, derde is the one grade read, and toggling it
        // off leaves nothing.
        QTest::newRow("spaties noemen geen graad") << std::optional<QString>(u" tweede,derde"_s)
                                                   << Graad::derde << QSet<Graad>{Graad::derde} << QString();
        QTest::newRow("de laatste weg geeft de lege tekst")
            << std::optional<QString>(u"vierde"_s) << Graad::vierde << QSet<Graad>{Graad::vierde}
            << QString();
        QTest::newRow("dubbel telt eens")
            << std::optional<QString>(u"vierde,vierde,tweede"_s) << Graad::derde
            << QSet<Graad>{Graad::tweede, Graad::vierde} << u"tweede,derde,vierde"_s;
    }
    void gradenUitTekst() {
        QFETCH(std::optional<QString>, bewaard);
        QFETCH(Graad, wissel);
        QFETCH(QSet<Graad>, gelezen);
        QFETCH(QString, erna);
        Geheugenvoorkeuren v;
        // Without a stored text the key stays unset, which is a different case from an empty text.
        if (bewaard)
            v.zet(Kolomvoorkeuren::gradensleutel, *bewaard);
        // The read has to come before the toggle, which overwrites the text.
        QCOMPARE(Kolomvoorkeuren::gekozenGraden(v), gelezen);
        Kolomvoorkeuren::wisselGraad(v, wissel);
        // The key is spelled out so that a changed gradensleutel fails here. The optional must
        // hold a value: after the last grade goes, the key stays with an empty text.
        QCOMPARE(v.tekst(u"bibliotheekkolom.graden"_s), std::optional<QString>(erna));
    }

    // Another type under the key reads as nothing chosen; the flag is a Bool under its own key.
    void favorietenEnAndereTypes() {
        Geheugenvoorkeuren v;
        v.zet(Kolomvoorkeuren::gradensleutel, qint64(3));
        QVERIFY(Kolomvoorkeuren::gekozenGraden(v).isEmpty());
        QVERIFY(!Kolomvoorkeuren::enkelFavorieten(v));
        // The spy starts after the grade text is set, so the single signal counted below comes
        // from the flag alone.
        QSignalSpy gehoord(&v, &Voorkeuren::gewijzigd);
        Kolomvoorkeuren::zetEnkelFavorieten(v, true);
        QCOMPARE(v.waarde(u"bibliotheekkolom.favorieten"_s), QCborValue(true));
        QVERIFY(Kolomvoorkeuren::enkelFavorieten(v));
        QCOMPARE(gehoord.size(), 1);
        // The signal's first argument is the changed key, and isKolomsleutel must recognise it as
        // one of the column's.
        QVERIFY(Kolomvoorkeuren::isKolomsleutel(gehoord.first().first().toString()));
    }
};

QTEST_GUILESS_MAIN(KolomvoorkeurenTest)
#include "KolomvoorkeurenTest.moc"

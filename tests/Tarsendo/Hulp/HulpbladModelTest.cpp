/*
 * Drives a HulpbladModel without any widget: a small fixed set of help cards goes in, questions
 * and choices are applied, and the tests read back the topic blocks, the results and the one
 * unfolded card. The question and the unfolded card influence each other, so several tests apply
 * steps in sequence and check the state after each. The signal that asks for a scroll and the
 * action that receives a destination are recorded, so their number and contents can be compared.
 */
#include "Tarsendo/Hulp/HulpbladModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Hulpfiche hulpkaart(const QString& id, Hulponderwerp onderwerp, const QString& titel,
                    const QStringList& trefwoorden = {}) {
    Hulpfiche f;
    f.id = id;
    f.onderwerp = onderwerp;
    f.titel = titel;
    f.trefwoorden = trefwoorden;
    return f;
}

// Cards on three topics, out of topic order, so blocks must be gathered and ordered.
QList<Hulpfiche> hulpkaarten() {
    return {
        hulpkaart(u"delen"_s, Hulponderwerp::bibliotheek, u"Je bibliotheek delen"_s, {u"collega"_s}),
        hulpkaart(u"leerling"_s, Hulponderwerp::leerlingen, u"Een leerling toevoegen"_s),
        hulpkaart(u"stuk"_s, Hulponderwerp::bibliotheek, u"Een stuk toevoegen"_s, {u"partituur"_s}),
        hulpkaart(u"start"_s, Hulponderwerp::beginnen, u"Je eerste academie"_s),
    };
}

// Reduces cards to their ids in the given order, so a comparison also pins the order.
QStringList hulpkaartIds(const QList<Hulpfiche>& fiches) {
    QStringList uit;
    for (const Hulpfiche& f : fiches)
        uit.append(f.id);
    return uit;
}

} // namespace

class HulpbladModelTest : public QObject {
    Q_OBJECT

private slots:
    void onderwerpenEnVoet() {
        const HulpbladModel model(hulpkaarten(), {});
        QVERIFY(model.toontOnderwerpen());
        QVERIFY(model.resultaten().isEmpty());
        const auto blokken = model.onderwerpblokken();
        QCOMPARE(blokken.size(), 3); // empty topics are left out
        QCOMPARE(blokken[0].onderwerp, Hulponderwerp::beginnen);
        QCOMPARE(blokken[1].onderwerp, Hulponderwerp::leerlingen);
        QCOMPARE(blokken[2].onderwerp, Hulponderwerp::bibliotheek);
        // Within a block the cards keep the order of the input list, where delen comes before
        // stuk.
        QCOMPARE(hulpkaartIds(blokken[2].fiches), (QStringList{u"delen"_s, u"stuk"_s}));
        // The footer counts the four cards, not the three topic blocks.
        QCOMPARE(model.voettekst(), u"4 onderwerpen in de handleiding"_s);
        QVERIFY(!model.gekozen());
    }

    // Each row asks two questions one after the other and gives the state after the second. An
    // empty question and one of three spaces both bring the topics back, but after partituur the
    // empty one leaves stuk unfolded while the spaces fold it.
    void openvouwenBijElkeVraag_data() {
        QTest::addColumn<QString>("eerst");
        QTest::addColumn<QString>("dan");
        QTest::addColumn<QString>("gekozen"); // empty: none unfolded
        QTest::addColumn<bool>("onderwerpen");

        QTest::newRow("a hit unfolds the best") << u""_s << u"partituur"_s << u"stuk"_s << false;
        QTest::newRow("another hit replaces it") << u"partituur"_s << u"collega"_s << u"delen"_s << false;
        QTest::newRow("cleared keeps the card") << u"partituur"_s << u""_s << u"stuk"_s << true;
        QTest::newRow("no hit folds") << u"partituur"_s << u"zzzqqq"_s << u""_s << false;
        QTest::newRow("only spaces folds, topics") << u"partituur"_s << u"   "_s << u""_s << true;
    }
    void openvouwenBijElkeVraag() {
        QFETCH(QString, eerst);
        QFETCH(QString, dan);
        QFETCH(QString, gekozen);
        QFETCH(bool, onderwerpen);
        HulpbladModel model(hulpkaarten(), {});
        model.zetVraag(eerst);
        model.zetVraag(dan);
        // No unfolded card becomes an empty string here, to match the empty cell in the table.
        QCOMPARE(model.gekozen().value_or(QString()), gekozen);
        QCOMPARE(model.toontOnderwerpen(), onderwerpen);
    }

    void resultatenEnGeenResultaat() {
        HulpbladModel model(hulpkaarten(), {});
        // The word occurs in the titles of leerling and stuk only. Which of the two ranks first is
        // left open, so the checks below accept either order.
        model.zetVraag(u"toevoegen"_s);
        const QStringList gevonden = hulpkaartIds(model.resultaten());
        QCOMPARE(gevonden.size(), 2);
        QVERIFY(gevonden.contains(u"leerling"_s) && gevonden.contains(u"stuk"_s));
        QCOMPARE(model.gekozen(), std::optional(gevonden.first())); // the first row is the unfolded one

        model.zetVraag(u"zzzqqq"_s);
        QVERIFY(model.resultaten().isEmpty());
        QVERIFY(!model.toontOnderwerpen());
        QVERIFY(HulpbladModel::geenResultaat().startsWith(u"Daar vind ik niets over. "_s));
    }

    void eenKaartTegelijk() {
        HulpbladModel model(hulpkaarten(), {});
        model.kies(u"delen"_s);
        QVERIFY(model.isOpengevouwen(u"delen"_s));
        model.kies(u"stuk"_s);
        QVERIFY(model.isOpengevouwen(u"stuk"_s));
        QVERIFY(!model.isOpengevouwen(u"delen"_s));
        // Choosing the card that is already unfolded folds it, leaving none open.
        model.kies(u"stuk"_s);
        QVERIFY(!model.gekozen());
    }

    void wissenScrolltNaarDeKaart() {
        HulpbladModel model(hulpkaarten(), {});
        // The spy has to exist before the first question, or an early signal would go uncounted.
        // The total stays 0 while a question is typed, becomes 1 when it is cleared with stuk
        // unfolded, and remains 1 after the second clearing.
        QSignalSpy scroll(&model, &HulpbladModel::naarGekozenScrollen);
        model.zetVraag(u"partituur"_s);
        QCOMPARE(scroll.size(), 0);
        model.zetVraag(u""_s);
        QCOMPARE(scroll.size(), 1);
        QCOMPARE(scroll.first().first().toString(), u"stuk"_s);
        model.zetVraag(u"zzzqqq"_s); // folds
        model.zetVraag(u""_s);
        QCOMPARE(scroll.size(), 1); // nothing unfolded: nothing to scroll to
    }

    void bestemmingGaatNaarDeActie() {
        QList<Hulpbestemming> getoond;
        // The action only records what it is given, so exactly one entry proves a single call with
        // the destination unchanged.
        HulpbladModel model(hulpkaarten(), [&](const Hulpbestemming& b) { getoond.append(b); });
        model.zetVraag(u"partituur"_s);
        model.toonBestemming(Hulpbestemming{Hulpbestemming::Soort::bibliotheek});
        QCOMPARE(getoond, QList<Hulpbestemming>{Hulpbestemming{Hulpbestemming::Soort::bibliotheek}});
        QCOMPARE(model.vraag(), u"partituur"_s); // the question and the card stay
        QCOMPARE(model.gekozen(), std::optional(u"stuk"_s));
    }
};

QTEST_GUILESS_MAIN(HulpbladModelTest)
#include "HulpbladModelTest.moc"

// The anchors of a settings page: found by their text, the outline heading for full opacity only on
// the found card, and clicks passing through to the card below.
#include "Tarsendo/Instellingen/Instellingsanker.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

struct Pagina {
    QWidget pagina;
    QWidget* getoond = new QWidget;
    QWidget* jaren = new QWidget;
    QPushButton* knop = new QPushButton(u"Wis"_s, jaren);
    Instellingsanker* a;
    Instellingsanker* b;

    Pagina() {
        auto* kolom = new QVBoxLayout(&pagina);
        kolom->addWidget(getoond);
        kolom->addWidget(jaren);
        a = new Instellingsanker(getoond, u"schooljaar.getoond"_s, 13);
        b = new Instellingsanker(jaren, u"schooljaar.jaren"_s, 13);
        getoond->setMinimumHeight(60);
        jaren->setMinimumHeight(60);
        pagina.resize(300, 200);
    }
};

} // namespace

class InstellingsankerTest : public QObject {
    Q_OBJECT

private slots:
    void zoekOpAnker() {
        Pagina p;
        QCOMPARE(Instellingsanker::zoek(&p.pagina, u"schooljaar.jaren"_s), p.jaren);
        QCOMPARE(Instellingsanker::zoek(&p.pagina, u"schooljaar.getoond"_s), p.getoond);
        QCOMPARE(Instellingsanker::zoek(&p.pagina, u"schooljaar.opruimen"_s), nullptr);
        QCOMPARE(Instellingsanker::zoek(nullptr, u"schooljaar.jaren"_s), nullptr);
        QCOMPARE(p.jaren->property("anker").toString(), u"schooljaar.jaren"_s);
    }

    // Only the found card heads for 1, the fade ends there, and clearing fades it out again.
    void omlijningVolgtGezochteKaart() {
        Pagina p;
        p.pagina.show();
        QCOMPARE(p.a->doel(), 0.0);
        QVERIFY(!p.a->isVisible());

        Instellingsanker::zetGezocht(&p.pagina, u"schooljaar.jaren"_s);
        QCOMPARE(p.a->doel(), 0.0);
        QCOMPARE(p.b->doel(), 1.0);
        QTRY_COMPARE(p.b->dekking(), 1.0);
        QVERIFY(p.b->isVisible());
        QCOMPARE(p.b->geometry(), p.jaren->rect());

        Instellingsanker::zetGezocht(&p.pagina, u"academies.lijst"_s);
        QCOMPARE(p.b->doel(), 0.0);
        QVERIFY(p.b->dekking() > 0.5); // still fading
        QTRY_COMPARE(p.b->dekking(), 0.0);
        QVERIFY(!p.b->isVisible());

        Instellingsanker::zetGezocht(&p.pagina, u"schooljaar.getoond"_s);
        Instellingsanker::zetGezocht(&p.pagina, std::nullopt);
        QCOMPARE(p.a->doel(), 0.0);
    }

    // The outline lies over the card, yet a click reaches the button under it.
    void klikGaatErdoor() {
        Pagina p;
        p.pagina.show();
        Instellingsanker::zetGezocht(&p.pagina, u"schooljaar.jaren"_s);
        QTRY_COMPARE(p.b->dekking(), 1.0);
        QVERIFY(p.b->testAttribute(Qt::WA_TransparentForMouseEvents));
        const QPoint midden = p.knop->geometry().center();
        QCOMPARE(p.jaren->childAt(midden), p.knop);
        // A child added after the anchor still lies under the outline.
        auto* later = new QWidget(p.jaren);
        later->show();
        QTRY_COMPARE(p.jaren->children().last(), p.b);
    }
};

QTEST_MAIN(InstellingsankerTest)
#include "InstellingsankerTest.moc"

// The code tag's popover: opened only after a full wait on the pointer, never by a cancelled one.
#include "Tarsendo/Jaarplannen/Doelcode.h"
#include "Afdruk.h"
#include "Tarsendo/Jaarplannen/Criteriumtitel.h"
#include "Tarsendo/Jaarplannen/Doeltekst.h"

#include <QEnterEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Holds each wait until the test lets it run out; like a timer, it drops one whose context is gone.
struct Nepwachter {
    struct Wacht {
        std::chrono::milliseconds duur;
        QPointer<QObject> context;
        std::function<void()> klaar;
    };
    std::shared_ptr<QList<Wacht>> wachten = std::make_shared<QList<Wacht>>();

    Doelcode::Wachter wachter() const {
        return
            [lijst = wachten](std::chrono::milliseconds duur, QObject* context, std::function<void()> klaar) {
                lijst->append({duur, context, std::move(klaar)});
            };
    }
    void verloopt(qsizetype i) const {
        const Wacht& w = wachten->at(i);
        if (w.context)
            w.klaar();
    }
};

Onderwijsdoel doel(const QString& tekst = u"De leerlingen spelen <b>zuiver</b>."_s) {
    Onderwijsdoel d;
    d.id = u"d1"_s;
    d.code = u"D2.3.3b"_s;
    d.tekst = tekst;
    return d;
}

void binnen(QWidget& w) {
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w.mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(&w, &e);
}

void buiten(QWidget& w) {
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(&w, &e);
}

} // namespace

class DoelcodeTest : public QObject {
    Q_OBJECT

private slots:
    void opentNaDeWacht() {
        Nepwachter nep;
        Doelcode code(doel(), false, nullptr, nep.wachter());
        code.show();
        binnen(code);
        QCOMPARE(nep.wachten->size(), 1);
        QCOMPARE(nep.wachten->at(0).duur, std::chrono::milliseconds(300));
        QVERIFY(!code.toont());
        nep.verloopt(0);
        QVERIFY(code.toont());
        QVERIFY(code.ballon()->isVisible());
        // A tool window that never takes the focus or the mouse.
        QVERIFY(code.ballon()->windowFlags().testFlag(Qt::Tool));
        QVERIFY(code.ballon()->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(code.ballon()->testAttribute(Qt::WA_TransparentForMouseEvents));
        afdruk(*code.ballon(), u"doelcode-ballon"_s);
        buiten(code);
        QVERIFY(!code.toont());
    }

    void vroegWeg() {
        Nepwachter nep;
        Doelcode code(doel(), false, nullptr, nep.wachter());
        code.show();
        binnen(code);
        buiten(code);
        nep.verloopt(0);
        QVERIFY(!code.toont());
        QVERIFY(!code.wacht());
    }

    // Leaving and coming back starts the wait anew: only the second one opens.
    void opnieuwBinnen() {
        Nepwachter nep;
        Doelcode code(doel(), false, nullptr, nep.wachter());
        code.show();
        binnen(code);
        buiten(code);
        binnen(code);
        QCOMPARE(nep.wachten->size(), 2);
        nep.verloopt(0);
        QVERIFY(!code.toont());
        nep.verloopt(1);
        QVERIFY(code.toont());
    }

    // The wait is bound to the tag: one that runs out after the tag is gone opens nothing.
    void tagWeg() {
        Nepwachter nep;
        auto* code = new Doelcode(doel(), false, nullptr, nep.wachter());
        code->show();
        binnen(*code);
        QCOMPARE(nep.wachten->at(0).context.data(), code);
        delete code;
        nep.verloopt(0);
        QVERIFY(nep.wachten->at(0).context.isNull());
    }

    void uiterlijk() {
        Doelcode gewoon(doel(), false);
        Doelcode opKleur(doel(), true);
        QVERIFY(gewoon.vulling() != opKleur.vulling());
        QCOMPARE(gewoon.sizeHint(), opKleur.sizeHint());
        QCOMPARE(gewoon.accessibleName(), u"Doel D2.3.3b: De leerlingen spelen <b>zuiver</b>."_s);
        QCOMPARE(gewoon.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    }

    // A long text wraps inside the fixed width and the popover grows; markup stays text.
    void doeltekst() {
        Doeltekst kort(doel(u"Kort."_s));
        Doeltekst lang(doel(QString(u"Een lange zin over het samenspel in een ensemble. "_s).repeated(8)));
        QCOMPARE(kort.width(), 340);
        QCOMPARE(lang.width(), 340);
        QVERIFY(lang.height() > 2 * kort.height());
        afdruk(lang, u"doeltekst-lang"_s);
        Doeltekst opmaak(doel());
        QCOMPARE(opmaak.tekstlabel()->textFormat(), Qt::PlainText);
        QCOMPARE(opmaak.tekstlabel()->text(), u"De leerlingen spelen <b>zuiver</b>."_s);
    }

    void criteriumtitel() {
        Criterium c;
        c.nummer = 12;
        c.tekst = u"Speelt <i>expressief</i>"_s;
        Criteriumtitel titel(c);
        QCOMPARE(titel.nummerlabel()->text(), u"12."_s);
        QCOMPARE(titel.tekstlabel()->textFormat(), Qt::PlainText);
        QVERIFY(titel.tekstlabel()->font().italic());
        QCOMPARE(titel.toolTip(), u"Criterium 12 uit het leerplan"_s);
    }
};

QTEST_MAIN(DoelcodeTest)
#include "DoelcodeTest.moc"

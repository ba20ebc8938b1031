/*
 * Checks a badge that shows a short text in the state uit, kan or voorkeur: its help text,
 * colours, size, response to clicks and keys, and printed looks. Whether an action is passed to
 * the constructor decides much of this, so the tests build badges both with and without one.
 * Colours follow the application palette, which is shared by the whole process: a test sets it
 * before asking for colours or building widgets, and cleanup puts the light one back. The badge
 * reports clicks only through its action and keeps its state, which the click test checks.
 */
#include "Afdruk.h"

#include "Tarsendo/Onderdelen/Lesmomentbadge.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Stroom.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

using Stand = Lesmomentbadge::Stand;

// Lets a Stand be stored in a test data column and fetched again; the macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Lesmomentbadge::Stand)

namespace {

// The hex values carry no alpha byte: fromRgb ignores that part and gives an opaque colour, after
// which dekking sets the opacity, so kleur(0x6B4C15, 0.12) is that brown at 12 %.
QColor kleur(quint32 rgb, qreal dekking = 1) {
    QColor c = QColor::fromRgb(rgb);
    c.setAlphaF(dekking);
    return c;
}

} // namespace

class LesmomentbadgeTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row too, also when a check failed, so a dark row cannot
    // colour the next one.
    void cleanup() { QApplication::setPalette(Palet::applicatiepalet(false)); }

    void hulp_data() {
        QTest::addColumn<Stand>("stand");
        QTest::addColumn<QString>("standaard");
        QTest::newRow("uit") << Stand::uit << u"Klik: kan"_s;
        QTest::newRow("kan") << Stand::kan << u"Kan — klik voor voorkeur"_s;
        QTest::newRow("voorkeur") << Stand::voorkeur << u"Voorkeur — klik om weg te halen"_s;
    }
    // A clickable badge shows the given help text, else its state's; one without action shows none.
    void hulp() {
        QFETCH(Stand, stand);
        QFETCH(QString, standaard);
        QCOMPARE(Lesmomentbadge::standaardhulp(stand), standaard);

        // The empty lambda is enough to make the badge clickable; it is never called here.
        Lesmomentbadge eigen(u"ma 14:00"_s, stand, u"Ma 14:00–15:00"_s, [] {});
        QCOMPARE(eigen.hulp(), std::optional(u"Ma 14:00–15:00"_s));
        QCOMPARE(eigen.toolTip(), u"Ma 14:00–15:00"_s);
        Lesmomentbadge zonder(u"ma 14:00"_s, stand, std::nullopt, [] {});
        QCOMPARE(zonder.hulp(), std::optional(standaard));
        QCOMPARE(zonder.toolTip(), standaard);

        // The same help text as above but no action, so the text must be dropped rather than
        // shown.
        Lesmomentbadge alleenTonen(u"ma 14:00"_s, stand, u"Ma 14:00–15:00"_s);
        QCOMPARE(alleenTonen.hulp(), std::nullopt);
        QVERIFY(alleenTonen.toolTip().isEmpty());
        QCOMPARE(alleenTonen.tekst(), u"ma 14:00"_s);
        QCOMPARE(alleenTonen.stand(), stand);
    }

    void kleuren_data() {
        QTest::addColumn<bool>("donker");
        QTest::addColumn<Stand>("stand");
        QTest::addColumn<QColor>("inkt");
        QTest::addColumn<QColor>("vlak");
        QTest::addColumn<QColor>("rand");
        // The secondary ink is the palette's text at 55 %.
        const QColor lichtSecundair = kleur(0x221F1A, 0.55);
        const QColor donkerSecundair = kleur(0xECE8E1, 0.55);
        // The border is the ink at 35 % of its own opacity: 0.55 × 0.35 = 0.1925. QColor compares
        // every component, so the fill must be transparent black, not another colour with alpha 0.
        QTest::newRow("uit licht") << false << Stand::uit << lichtSecundair << QColor(Qt::transparent)
                                   << kleur(0x221F1A, 0.55 * 0.35);
        QTest::newRow("uit donker") << true << Stand::uit << donkerSecundair << QColor(Qt::transparent)
                                    << kleur(0xECE8E1, 0.55 * 0.35);
        QTest::newRow("kan licht") << false << Stand::kan << kleur(0x6B4C15) << kleur(0x6B4C15, 0.12)
                                   << kleur(0x6B4C15, 0.45);
        QTest::newRow("kan donker") << true << Stand::kan << kleur(0xE4C083) << kleur(0xE4C083, 0.12)
                                    << kleur(0xE4C083, 0.45);
        QTest::newRow("voorkeur licht")
            << false << Stand::voorkeur << kleur(0xFF2D55) << kleur(0xFF2D55, 0.14) << kleur(0xFF2D55, 0.5);
        QTest::newRow("voorkeur donker")
            << true << Stand::voorkeur << kleur(0xFF375F) << kleur(0xFF375F, 0.14) << kleur(0xFF375F, 0.5);
    }
    void kleuren() {
        QFETCH(bool, donker);
        QFETCH(Stand, stand);
        QFETCH(QColor, inkt);
        QFETCH(QColor, vlak);
        QFETCH(QColor, rand);
        // kleuren is static and gets only the state, so light or dark can reach it through the
        // palette alone; this must come first.
        QApplication::setPalette(Palet::applicatiepalet(donker));
        const Lesmomentbadge::Kleuren k = Lesmomentbadge::kleuren(stand);
        QCOMPARE(k.inkt, inkt);
        QCOMPARE(k.vlak, vlak);
        QCOMPARE(k.rand, rand);
    }

    // The heart takes room only when preferred; an empty text keeps the padding; a long text widens.
    void maat() {
        const QString tekst = u"wo 14:00–16:00"_s;
        const QSize kan = Lesmomentbadge(tekst, Stand::kan).sizeHint();
        QCOMPARE(Lesmomentbadge(tekst, Stand::uit).sizeHint(), kan);
        const QSize voorkeur = Lesmomentbadge(tekst, Stand::voorkeur).sizeHint();
        QVERIFY(voorkeur.width() > kan.width() + 3);
        QCOMPARE(voorkeur.height(), kan.height());
        const QSize leeg = Lesmomentbadge(QString(), Stand::kan).sizeHint();
        QCOMPARE(leeg.width(), 16);
        QVERIFY(leeg.height() > 6);
        QVERIFY(Lesmomentbadge(QString(), Stand::voorkeur).sizeHint().width() > 16);
        QVERIFY(Lesmomentbadge(tekst + tekst, Stand::kan).sizeHint().width() > kan.width());
    }

    // One click calls the action once and leaves the state to the owner; a badge without action is no
    // button: no pointer, no focus, and a click goes on to what lies below it.
    void klik() {
        QWidget onder;
        int kliks = 0;
        auto* badge = new Lesmomentbadge(
            u"ma 14:00"_s, Stand::uit, std::nullopt, [&kliks] { ++kliks; }, &onder);
        badge->resize(badge->sizeHint());
        QCOMPARE(badge->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(badge->focusPolicy() != Qt::NoFocus);
        QVERIFY(badge->klikbaar());
        QTest::mouseClick(badge, Qt::LeftButton);
        // Retries while events are handled, so the action may run during the click or shortly
        // after it.
        QTRY_COMPARE(kliks, 1);
        QCOMPARE(badge->stand(), Stand::uit);
        // The right button must add nothing and the space bar one, which brings the count from 1
        // to 2; the short wait below gives a late extra call time to show up.
        QTest::mouseClick(badge, Qt::RightButton);
        QTest::keyClick(badge, Qt::Key_Space);
        QTRY_COMPARE(kliks, 2);
        QTest::qWait(20);
        QCOMPARE(kliks, 2);

        // The owner builds the badge anew from inside the action: that must not pull the rug.
        Lesmomentbadge* weg = nullptr;
        weg = new Lesmomentbadge(
            u"di 14:00"_s, Stand::kan, std::nullopt,
            [&weg, &kliks] {
                // The lambda goes on after this and still uses its captured references, so the
                // badge has to run the action from a copy that outlives the badge itself.
                delete weg;
                weg = nullptr;
                ++kliks;
            },
            &onder);
        weg->resize(weg->sizeHint());
        QTest::mouseClick(weg, Qt::LeftButton);
        QTRY_COMPARE(kliks, 3);
        QCOMPARE(weg, nullptr);

        Lesmomentbadge stil(u"ma 14:00"_s, Stand::kan);
        stil.resize(stil.sizeHint());
        QVERIFY(!stil.klikbaar());
        QCOMPARE(stil.focusPolicy(), Qt::NoFocus);
        // An unset attribute means the badge takes over the cursor of what lies below it;
        // comparing shapes would not tell that from an arrow of its own.
        QVERIFY(!stil.testAttribute(Qt::WA_SetCursor));
        // Sent by hand so that the event can be inspected afterwards: a mouse event starts out
        // accepted, and only an ignored one is passed on to the parent.
        QMouseEvent druk(QEvent::MouseButtonPress, QPointF(4, 4), stil.mapToGlobal(QPointF(4, 4)),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&stil, &druk);
        QVERIFY(!druk.isAccepted());
    }

    void afdrukken() {
        // Each round sets the palette first and then builds a new window, so no badge has to
        // follow a change of palette.
        for (const bool donker : {false, true}) {
            QApplication::setPalette(Palet::applicatiepalet(donker));
            QWidget vlak;
            Palet::legPapier(&vlak);
            auto* stroom = new Stroom(6, &vlak);
            stroom->setContentsMargins(10, 10, 10, 10);
            stroom->addWidget(new Lesmomentbadge(u"ma 14:00"_s, Stand::uit, std::nullopt, [] {}));
            stroom->addWidget(new Lesmomentbadge(u"di 15:30–17:00"_s, Stand::kan, std::nullopt, [] {}));
            stroom->addWidget(new Lesmomentbadge(u"wo 13:00–14:00"_s, Stand::voorkeur));
            stroom->addWidget(new Lesmomentbadge(QString(), Stand::voorkeur));
            vlak.resize(stroom->sizeHint());
            vlak.show();
            QVERIFY(QTest::qWaitForWindowExposed(&vlak));
            // The looks themselves, not the keyboard focus the first clickable badge gets.
            if (QWidget* focus = vlak.focusWidget())
                focus->clearFocus();
            afdruk(vlak, donker ? u"lesmomentbadges-donker"_s : u"lesmomentbadges-licht"_s);
        }
    }
};

// Supplies a main with a QApplication, which the widgets and palette calls need. The moc include
// has to follow because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(LesmomentbadgeTest)
#include "LesmomentbadgeTest.moc"

// "Alle activiteiten" in the main window on a screen of 1440 × 900, with every kind of card, as the
// teacher sizes the window: maximised, then back and at once moved and sized, and every width from
// the least to the widest. Each time the window comes to rest, Qt warns about nothing and every card
// shows its texts and buttons whole and apart. A layout that keeps undoing itself overflows the stack
// or never ends, so each case runs in a child process under a time limit.
#include "../../Kern/Opstelling.h"
#include "Afdruk.h"
#include "Geheugengrens.h"
#include "Kaartsoorten.h"
#include "Rustmeter.h"
#include "Testscherm.h"

#include "Kern/Hulp/Stappenplanvoorkeuren.h"
#include "Tarsendo/Agenda/Activiteiten.h"
#include "Tarsendo/Agenda/Activiteitkaart.h"
#include "Tarsendo/Agenda/Afspraakballon.h"
#include "Tarsendo/Agenda/Kalenderchip.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Venster/Hoofdmenu.h"
#include "Tarsendo/Venster/Hoofdpagina.h"
#include "Tarsendo/Venster/Vensterwaarden.h"
#include "Tarsendo/Venster/Werkplek.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QRect scherm1440(0, 0, 1440, 900);

QStringList waarschuwingen;
QtMessageHandler eerdereHandler = nullptr;

void vangWaarschuwing(QtMsgType type, const QMessageLogContext& context, const QString& tekst) {
    // The offscreen platform says this of every window that sets a size limit; it is no fault.
    if ((type == QtWarningMsg || type == QtCriticalMsg) &&
        tekst != u"This plugin does not support propagateSizeHints()"_s)
        waarschuwingen << tekst;
    if (eerdereHandler)
        eerdereHandler(type, context, tekst);
}

// The main window as the application puts it together, on "Alle activiteiten" with the hidden
// appointments shown.
struct Activiteitenvenster {
    Opstelling o;
    std::shared_ptr<Administratie> a;
    Werkplek werkplek{o.voorkeuren};
    QMainWindow venster;
    HoofdScherm* scherm = nullptr;

    Activiteitenvenster() {
        o.klok.zet(dagInBrussel(2025, 10, 15, 12));
        Klok::vervangSysteem(&o.klok);
        a = std::make_shared<Administratie>(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt, o.bestanden,
                                            &o.doelen, o.klok, o.voorkeuren);
        a->zetSchooljaar(Schooljaar{2025});
        a->zetAcademies({academie(u"A1"_s, u"Academie Noord"_s)});
        vulMetAlleKaartsoorten(*a, u"A1"_s);
        a->zetGeladen(true);
        // The step plan opened by itself before: its popover stays shut.
        o.voorkeuren.zet(Stappenplanvoorkeuren::getoondSleutel({}), true);

        auto* menu = new Hoofdmenu(venster.menuBar(), werkplek, &venster);
        auto* pagina = new QWidget;
        pagina->setMinimumSize(Hoofdpagina::minimumGrootte);
        auto* waarden = new Vensterwaarden(pagina);
        waarden->hangAan(pagina);
        auto* lagen = new QVBoxLayout(pagina);
        lagen->setContentsMargins(0, 0, 0, 0);
        scherm = new HoofdScherm(a, &werkplek, nullptr, o.voorkeuren, waarden,
                                 HoofdScherm::Opties{Zijbalkkeuze::activiteiten, false, true}, pagina);
        lagen->addWidget(scherm);
        venster.setCentralWidget(pagina);
        menu->volg(waarden);
        venster.resize(1300, 820);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QTRY_VERIFY(activiteiten());
        activiteiten()->model().zetToonVerborgen(true);
    }
    ~Activiteitenvenster() { Klok::vervangSysteem(nullptr); }

    Activiteiten* activiteiten() const {
        for (Activiteiten* x : scherm->findChildren<Activiteiten*>())
            if (x->isVisible())
                return x;
        return nullptr;
    }
    QList<Activiteitkaart*> kaarten() const {
        return activiteiten() && activiteiten()->inhoud()
                   ? activiteiten()->inhoud()->findChildren<Activiteitkaart*>()
                   : QList<Activiteitkaart*>();
    }
};

QString naamVan(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->text().isEmpty())
        return label->text();
    if (const auto* knop = qobject_cast<const QAbstractButton*>(w); knop && !knop->text().isEmpty())
        return knop->text();
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
}

// What is wrong with a card as drawn: a text or button outside it, over another or given less room than
// it needs. Empty when it is whole.
QStringList gebreken(const Activiteitkaart& kaart) {
    QStringList uit;
    QList<const QWidget*> delen;
    for (const QWidget* w : kaart.findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const bool blad = std::none_of(w->children().cbegin(), w->children().cend(), [](const QObject* c) {
            return c->isWidgetType() && static_cast<const QWidget*>(c)->isVisible();
        });
        if (blad)
            delen.append(w);
    }
    const auto vak = [&kaart](const QWidget* w) { return QRect(w->mapTo(&kaart, QPoint()), w->size()); };
    for (const QWidget* w : delen) {
        if (!kaart.rect().contains(vak(w)))
            uit << naamVan(w) + u" outside the card"_s;
        // A text on one line that is too long for its room ends in "…", never in half a letter.
        const auto* label = qobject_cast<const QLabel*>(w);
        if (label && label->wordWrap()
                ? label->height() < label->heightForWidth(label->width())
                : !qobject_cast<const Afkaplabel*>(w) && w->width() < w->sizeHint().width())
            uit << naamVan(w) + u" cut off"_s;
        if (const auto* afkap = qobject_cast<const Afkaplabel*>(w);
            afkap && !afkap->text().isEmpty() && (afkap->getoond().isEmpty() || afkap->getoond() == u"…"_s))
            uit << naamVan(w) + u" not shown"_s;
        for (const QWidget* ander : delen)
            if (ander < w && vak(w).intersects(vak(ander)))
                uit << naamVan(w) + u" over "_s + naamVan(ander);
    }
    return uit;
}

} // namespace

class ActiviteitenvensterTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { zetTestscherm(scherm1440); }

private slots:
    void initTestCase() {
        eerdereHandler = qInstallMessageHandler(vangWaarschuwing);
        Schermruimte::bewaak();
        if (QGuiApplication::platformName() == u"offscreen"_s)
            QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), scherm1440);
    }
    void cleanupTestCase() { qInstallMessageHandler(eerdereHandler); }
    void init() { waarschuwingen.clear(); }

    // Maximised, then back to normal and at once moved and sized, twice over.
    void terugUitGemaximaliseerd_data() {
        QTest::addColumn<QRect>("vak");
        QTest::newRow("kleinste") << QRect(QPoint(40, 30), QSize());
        QTest::newRow("1000 × 650") << QRect(70, 50, 1000, 650);
        QTest::newRow("1280 × 820") << QRect(20, 20, 1280, 820);
    }
    void terugUitGemaximaliseerd() {
        QFETCH(QRect, vak);
        if (!Geheugengrens::inKind(qint64(3) << 30, 30'000))
            return;
        Activiteitenvenster v;
        if (QTest::currentTestFailed())
            return;
        Rustmeter rust(v.venster);
        if (vak.isEmpty())
            vak.setSize(v.venster.minimumSize());
        for (int keer = 0; keer < 2; ++keer) {
            v.venster.showMaximized();
            QStringList onrustig = rust.wacht();
            QVERIFY2(onrustig.isEmpty(), qPrintable(u"maximised: "_s + onrustig.join(u", "_s)));
            QVERIFY(v.venster.isMaximized());
            afdruk(v.venster, u"activiteitenvenster-gemaximaliseerd"_s);
            v.venster.showNormal();
            v.venster.move(vak.topLeft());
            v.venster.resize(vak.size());
            onrustig = rust.wacht();
            QVERIFY2(onrustig.isEmpty(), qPrintable(u"back: "_s + onrustig.join(u", "_s)));
            QCOMPARE(v.venster.size(), vak.size());
        }
        afdruk(v.venster, u"activiteitenvenster-"_s + QString::fromUtf8(QTest::currentDataTag()));
        // The hidden appointment and the one gone from its calendar, further down.
        if (auto* verdwenen = v.activiteiten()->inhoud()->findChild<Activiteitkaart*>(u"kaart:VERDWENEN"_s)) {
            v.activiteiten()->schuif()->ensureWidgetVisible(verdwenen, 0, 160);
            QVERIFY(rust.wacht().isEmpty());
            afdruk(v.venster,
                   u"activiteitenvenster-verdwenen-"_s + QString::fromUtf8(QTest::currentDataTag()));
        }
        QVERIFY(!v.kaarten().isEmpty());
        for (const Activiteitkaart* kaart : v.kaarten())
            QVERIFY2(gebreken(*kaart).isEmpty(),
                     qPrintable(kaart->objectName() + u": "_s + gebreken(*kaart).join(u"; "_s)));
        QVERIFY2(waarschuwingen.isEmpty(), qPrintable(waarschuwingen.join(u" | "_s)));
    }

    // The week and the month of the study day the school's calendar dropped, in the least window and
    // maximised: they come to rest, its chip is drawn as gone, and its balloon, with the mark and
    // "Verwijder", opens whole on the screen.
    void kalenderMetVerdwenen_data() {
        QTest::addColumn<bool>("groot");
        QTest::addColumn<int>("weergave");
        QTest::newRow("kleinste-week") << false << int(Activiteitenweergave::week);
        QTest::newRow("kleinste-maand") << false << int(Activiteitenweergave::maand);
        QTest::newRow("gemaximaliseerd-week") << true << int(Activiteitenweergave::week);
        QTest::newRow("gemaximaliseerd-maand") << true << int(Activiteitenweergave::maand);
    }
    void kalenderMetVerdwenen() {
        QFETCH(bool, groot);
        QFETCH(int, weergave);
        Activiteitenvenster v;
        if (QTest::currentTestFailed())
            return;
        Rustmeter rust(v.venster);
        if (groot)
            v.venster.showMaximized();
        else
            v.venster.resize(v.venster.minimumSize());
        ActiviteitenModel& model = v.activiteiten()->model();
        model.zetWeergave(Activiteitenweergave(weergave));
        model.zetAnker(dagInBrussel(2025, 11, 12));
        QVERIFY(rust.wacht().isEmpty());
        Kalenderchip* chip = nullptr;
        QTRY_VERIFY((chip = v.activiteiten()->inhoud()->findChild<Kalenderchip*>(u"chip:VERDWENEN"_s)));
        QVERIFY(chip->model().verdwenen());
        v.activiteiten()->schuif()->ensureWidgetVisible(chip);
        QVERIFY(rust.wacht().isEmpty());
        QVERIFY2(waarschuwingen.isEmpty(), qPrintable(waarschuwingen.join(u" | "_s)));
        const QString naam = u"verdwenen-"_s + QString::fromUtf8(QTest::currentDataTag());
        afdruk(v.venster, naam);

        QTest::mouseClick(chip, Qt::LeftButton);
        QPointer<Afspraakballon> ballon = chip->ballon();
        QTRY_VERIFY(ballon && ballon->isVisible());
        QVERIFY(ballon->verwijderknop() && ballon->findChild<Statuspil*>(u"verdwenen"_s));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(ballon->frameGeometry()));
        afdruk(*ballon, naam + u"-ballon"_s);
        // On a real screen the whole screen, the balloon over the window.
        if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP") &&
            QGuiApplication::platformName() != u"offscreen"_s) {
            QTest::qWait(300); // until the display has drawn the popup
            QGuiApplication::primaryScreen()->grabWindow(0).save(qEnvironmentVariable("PALVARO_AFDRUKMAP") +
                                                                 u'/' + naam + u"-scherm.png"_s);
        }
        ballon->close();
    }

    // Every width the window can take, at its least height and at the screen's height.
    void elkeBreedte_data() {
        QTest::addColumn<bool>("hoog");
        QTest::newRow("laag") << false;
        QTest::newRow("hoog") << true;
    }
    void elkeBreedte() {
        QFETCH(bool, hoog);
        if (!Geheugengrens::inKind(qint64(3) << 30, 60'000))
            return;
        Activiteitenvenster v;
        if (QTest::currentTestFailed())
            return;
        Rustmeter rust(v.venster);
        const QSize kader = v.venster.frameGeometry().size() - v.venster.size();
        const QSize minst = v.venster.minimumSize();
        const QSize meest = QGuiApplication::primaryScreen()->availableGeometry().size() - kader;
        const int hoogte = hoog ? meest.height() : minst.height();
        v.venster.move(0, 0);
        for (int breedte = minst.width(); breedte <= meest.width(); ++breedte) {
            v.venster.resize(breedte, hoogte);
            const QStringList onrustig = rust.wacht();
            QVERIFY2(onrustig.isEmpty(),
                     qPrintable(QString::number(breedte) + u": "_s + onrustig.join(u", "_s)));
            QCOMPARE(v.venster.width(), breedte);
            for (const Activiteitkaart* kaart : v.kaarten())
                QVERIFY2(gebreken(*kaart).isEmpty(),
                         qPrintable(QString::number(breedte) + u" "_s + kaart->objectName() + u": "_s +
                                    gebreken(*kaart).join(u"; "_s)));
        }
        QVERIFY2(waarschuwingen.isEmpty(), qPrintable(waarschuwingen.join(u" | "_s)));
    }
};

QTEST_MAIN(ActiviteitenvensterTest)
#include "ActiviteitenvensterTest.moc"

// The first start: one academy however often it is asked for while the store answers, the store's
// failure on screen, and the main window's columns once the academy is there.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Instellingen/EersteAcademie.h"
#include "Tarsendo/Instellingen/NieuweAcademie.h"
#include "Tarsendo/Onderdelen/Melding.h"
#include "Tarsendo/Onderdelen/Merkknop.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>

#include <QCoro/QCoroTimer>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

// The lines a label breaks its text into at its width, as it draws them.
QStringList regelsVan(const QLabel* label) {
    const QString tekst = label->text();
    QTextLayout opmaak(tekst, label->font());
    QTextOption optie;
    optie.setWrapMode(QTextOption::WordWrap);
    opmaak.setTextOption(optie);
    QStringList regels;
    opmaak.beginLayout();
    // createLine() starts where the previous line ended and gives an invalid line once the text is
    // used up, so an empty label yields no lines.
    for (QTextLine regel = opmaak.createLine(); regel.isValid(); regel = opmaak.createLine()) {
        // The width has to be set before the start and length are read, because this call is what
        // fits words into the line.
        regel.setLineWidth(label->contentsRect().width());
        regels.append(tekst.mid(regel.textStart(), regel.textLength()).trimmed());
    }
    opmaak.endLayout();
    return regels;
}

// A repository whose academy save answers only after a moment, as a real one does.
class Trage : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    // The academy comes in by value: the coroutine's frame then holds it during the wait, where a
    // reference could outlive what it points to.
    QCoro::Task<> bewaarAcademie(Academie academie) override {
        // The sleep ends only through the event loop, so code that follows a call directly still
        // sees the save under way.
        co_await QCoro::sleepFor(std::chrono::milliseconds(30));
        co_await Nepbewaarplaats::bewaarAcademie(std::move(academie));
    }
};

} // namespace

// Every test builds its own Opstelling, so no academies or counted writes carry over from one to
// the next.
class EersteAcademieTest : public QObject {
    Q_OBJECT

private slots:
    // An empty optional in the second column means that no academy may come of the name.
    void naamMoetIetsZijn_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<std::optional<QString>>("gemaakt");
        QTest::newRow("leeg") << QString() << std::optional<QString>();
        QTest::newRow("spaties en tabs") << u" \t "_s << std::optional<QString>();
        QTest::newRow("bijgesneden, binnenin blijft")
            << u"\t Muziek en Woord  "_s << std::optional<QString>(u"Muziek en Woord"_s);
    }
    void naamMoetIetsZijn() {
        QFETCH(QString, naam);
        QFETCH(std::optional<QString>, gemaakt);
        QCOMPARE(NieuweAcademie::teMaken(naam), gemaakt);

        // The same row again through the model: the button state, the number of academies and the
        // choice must agree with what teMaken() said of the name.
        Opstelling o;
        Administratie& a = o.maak();
        EersteAcademieModel m(a, nullptr);
        m.zetNaam(naam);
        QCOMPARE(m.kanAanmaken(), gemaakt.has_value());
        // Asked for even when kanAanmaken() is false: maak() must then still finish and add
        // nothing.
        QCoro::waitFor(m.maak());
        QCOMPARE(a.academies().size(), gemaakt ? 1 : 0);
        if (gemaakt) {
            QCOMPARE(a.academies().first().naam, *gemaakt);
            QCOMPARE(a.gekozenAcademie(), std::optional<QString>(a.academies().first().id));
        }
    }

    void tweemaalVragenMaaktEen() {
        Opstelling o;
        auto a = o.maakOp(std::make_shared<Trage>(o.g));
        EersteAcademieModel m(*a, nullptr);
        m.zetNaam(u"Wilgenveld"_s);
        // A QCoro task starts running when it is called, up to its first real wait. Keeping it
        // unawaited leaves the model busy while the next lines look at it.
        QCoro::Task<> eerste = m.maak();
        QVERIFY(m.bezig());
        QVERIFY(!m.kanAanmaken());
        QCoro::waitFor(m.maak()); // while the first still waits: nothing
        QCoro::waitFor(std::move(eerste));
        QCOMPARE(a->academies().size(), 1);
        // Counts the writes as well, since a second save of the same academy would leave the list
        // at one.
        QCOMPARE(o.schrijfacties().size(), 1);
        QVERIFY(!m.bezig());
    }

    void mislukteBewaringToontDeTekstVanDeStore() {
        Opstelling o;
        Administratie& a = o.maak();
        o.g->schrijvenFaalt = true;
        EersteAcademieModel m(a, nullptr);
        QSignalSpy gewijzigd(&m, &EersteAcademieModel::gewijzigd);
        m.zetNaam(u"Wilgenveld"_s);
        QCoro::waitFor(m.maak());
        QCOMPARE(m.melding(), std::optional<QString>(u"De academie kon niet aangemaakt worden: geweigerd"_s));
        QVERIFY(!m.bezig());
        QCOMPARE(m.naam(), u"Wilgenveld"_s); // to try again
        // A refused save leaves nothing behind: no academy in the list and none chosen, so a next
        // attempt starts from the same state.
        QVERIFY(a.academies().isEmpty());
        QVERIFY(!a.gekozenAcademie());
    }

    void afmeldenEnkelMetSessie() {
        Opstelling o;
        Administratie& a = o.maak();
        EersteAcademie zonder(a, nullptr);
        // The null passed as second argument stands for no session, and both the model and the
        // widgets have to follow from that.
        QVERIFY(!zonder.model().kanAfmelden());
        QVERIFY(!zonder.findChild<QWidget*>(u"afmelden"_s));
    }

    // Return twice on the screen: one academy, and the window shows its columns.
    void dubbeleReturnToontDeKolommen() {
        Opstelling o;
        // The window below takes a shared_ptr, so the owner that maakOp() returned gives its
        // object up here and the test and the window hold it together.
        auto a = std::shared_ptr<Administratie>(o.maakOp(std::make_shared<Trage>(o.g)).release());
        // Loaded, yet without an academy: in this state the window has a first-start screen to
        // give.
        a->zetGeladen(true);
        auto model =
            std::make_unique<HoofdSchermModel>(*a, HoofdSchermModel::Opties{}, o.klok,
                                               Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s)));
        HoofdScherm s(a, std::move(model), Schermregister());
        s.resize(1100, 700);
        s.show();
        auto* scherm = qobject_cast<EersteAcademie*>(s.eersteStart());
        QVERIFY(scherm);
        QVERIFY(!scherm->aanDeSlag()->isEnabled());
        // The spaces around the name are typed on purpose; the academy must end up as "Wilgenveld"
        // without them.
        QTest::keyClicks(scherm->naamveld(), u" Wilgenveld "_s);
        QVERIFY(scherm->aanDeSlag()->isEnabled());
        QTest::keyClick(scherm->naamveld(), Qt::Key_Return);
        // Follows at once, well within the 30 ms of the first save, so it lands while the model is
        // busy.
        QTest::keyClick(scherm->naamveld(), Qt::Key_Return);
        QVERIFY(!scherm->aanDeSlag()->isEnabled());
        // The columns appear only after the save, hence the polling. From here on scherm is no
        // longer used, because the window has let go of its first-start screen.
        QTRY_VERIFY(s.zijbalk() && s.lijst() && s.detail());
        QVERIFY(!s.eersteStart());
        QCOMPARE(a->academies().size(), 1);
        QCOMPARE(a->academies().first().naam, u"Wilgenveld"_s);
        // Twice the 30 ms that Trage waits.
        QTest::qWait(60); // a second creation would have landed by now
        QCOMPARE(a->academies().size(), 1);
    }

    // The explanation under the name field is as wide as the field, and no line of it holds one word
    // alone; the form keeps its width in the smallest window as in a large one.
    void uitlegOnderHetVeld_data() {
        QTest::addColumn<QSize>("venster");
        QTest::newRow("1440×900") << QSize(1440, 900);
        QTest::newRow("kleinste venster") << QSize(900, 560);
    }
    void uitlegOnderHetVeld() {
        QFETCH(QSize, venster);
        Opstelling o;
        Administratie& a = o.maak();
        EersteAcademie scherm(a, nullptr);
        scherm.resize(venster);
        scherm.show();
        // Widths, heights and visibility are compared below, and they hold only once the window is
        // shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&scherm));
        // Stays null when no label opens with these words, and the check after the loop stops the
        // test before it is dereferenced.
        const QLabel* uitleg = nullptr;
        for (const QLabel* label : scherm.findChildren<QLabel*>())
            if (label->text().startsWith(u"Na het aanmaken"_s))
                uitleg = label;
        QVERIFY(uitleg && uitleg->isVisible());
        QCOMPARE(uitleg->width(), scherm.naamveld()->width());
        const QStringList regels = regelsVan(uitleg);
        QVERIFY(!regels.isEmpty());
        // Joining the drawn lines again must give the whole sentence, so nothing is lost at a
        // break. Non-breaking spaces count as plain ones.
        QCOMPARE(regels.join(u' ').simplified().replace(QChar::Nbsp, u' '),
                 u"Na het aanmaken toont het stappenplan links onderaan wat er nog in te stellen is."_s);
        // Includes the non-breaking space, so two words tied together by one count as two and may
        // share a line of their own.
        static const QRegularExpression witruimte(u"[ \u00a0]+"_s);
        for (const QString& regel : regels)
            QVERIFY2(regels.size() == 1 || regel.split(witruimte, Qt::SkipEmptyParts).size() > 1,
                     qPrintable(regels.join(u'|')));
        // The label is exactly as high as its wrapped text needs at this width, neither cut off
        // nor padded.
        QCOMPARE(uitleg->height(), uitleg->heightForWidth(uitleg->width()));
    }

    void foutOpHetScherm() {
        Opstelling o;
        Administratie& a = o.maak();
        EersteAcademie scherm(a, nullptr);
        scherm.show();
        auto* melding = scherm.findChild<Melding*>();
        QVERIFY(melding && melding->isHidden());
        // No events are processed between this call and the checks, so the screen must show the
        // error within the call itself. It was shown beforehand because isVisible() is false
        // inside a hidden window.
        a.zetLaadfout(u"De gegevens konden niet geladen worden."_s);
        QVERIFY(melding->isVisible());
        QCOMPARE(melding->tekst(), u"De gegevens konden niet geladen worden."_s);
    }
};

QTEST_MAIN(EersteAcademieTest)
#include "EersteAcademieTest.moc"

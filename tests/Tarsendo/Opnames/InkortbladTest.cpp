// The trim sheet on screen: a fetch that fails shows its message and no strip; the handles follow
// the mouse, Ctrl with the wheel zooms about the pointer and the strip scrolls with the zoom; while
// it saves only "Annuleer" closes it and the save still hands its recording over. With pictures of
// the sheet as opened, zoomed in with the end moved, and while it saves.
#include "../Afdruk.h"
#include "Inkortopstelling.h"
#include "Wachten.h"

#include "Geluid/Fragmentspeler.h"
#include "Geluid/Nepuitvoer.h"
#include "Geluid/Stiltewav.h"
#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Opnames/Golfstrook.h"
#include "Tarsendo/Opnames/Inkortblad.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Bladopzet {
    Opstelling o;
    std::shared_ptr<Inkortopslag> opslag = std::make_shared<Inkortopslag>(o.g);
    std::unique_ptr<Administratie> a = std::make_unique<Administratie>(
        std::make_shared<Nepbewaarplaats>(o.g), std::nullopt, opslag, &o.doelen, o.klok, o.voorkeuren);
    NepWekker wekker;
    QString lesId = Voorbeeld::inschrijvingen().first().id + u"_20261012"_s;
    Les::Opname opname{u"O1"_s, 20, dagInBrussel(2026, 10, 12), QString(), u"audio/mp4"_s};
    QList<Les::Opname> vervangen;
    QWidget venster;
    QPointer<Inkortblad> blad;

    // The stored recording: twenty seconds, or `geluid` when given.
    explicit Bladopzet(bool metOpname = true, const QByteArray& geluid = {}) {
        zetVoorbeeld(*a);
        if (metOpname) {
            static const QByteArray twintig = inkortfrase(20);
            opslag->bestanden.insert(opslag->opnamepad(lesId, u"O1"_s), geluid.isEmpty() ? twintig : geluid);
        }
        venster.resize(1440, 900);
        venster.show();
        auto* model = new InkortbladModel(
            *a, lesId, opname, [this](Les::Opname nieuw) { vervangen.append(nieuw); },
            [this](const QByteArray& bytes) {
                return std::make_unique<Fragmentspeler>(bytes, std::make_unique<Nepuitvoer>(wekker), wekker);
            },
            [](QByteArray, QString, double van, double tot) -> QCoro::Task<Inkorten::Ingekort> {
                co_return Inkorten::Ingekort{"ingekort", tot - van};
            });
        blad = new Inkortblad(model, &venster);
        blad->setAttribute(Qt::WA_DeleteOnClose);
        blad->setWindowModality(Qt::WindowModal);
        blad->QDialog::open();
    }
    bool geladen() {
        return QTest::qWaitFor([this] { return !blad->model()->laadt(); });
    }
    template <typename T>
    T* deel(const QString& naam) const {
        return blad->findChild<T*>(naam);
    }
    // What shows once the layout has followed the last change.
    void afdrukNu(const QString& naam) {
        QTest::qWait(20);
        afdruk(*blad, naam);
    }
    QPoint opStrook(double seconden) const {
        InkortbladModel* m = blad->model();
        return QPoint(int(std::lround(m->plek(seconden))), 55);
    }
};

} // namespace

class InkortbladTest : public QObject {
    Q_OBJECT

private slots:
    void ophalenMislukt() {
        Bladopzet z(false);
        QVERIFY(z.geladen());
        QLabel* fout = z.deel<QLabel>(u"fout"_s);
        QVERIFY(fout->isVisible());
        QCOMPARE(fout->text(), u"De opname kon niet opgehaald worden."_s);
        QVERIFY(!z.deel<QWidget>(u"klaar"_s)->isVisible());
        QVERIFY(!z.deel<QWidget>(u"laadt"_s)->isVisible());
        QVERIFY(!z.deel<QAbstractButton>(u"bewaar"_s)->isEnabled());
        z.afdrukNu(u"inkortblad-ophalen-mislukt"_s);
        z.deel<QAbstractButton>(u"annuleer"_s)->click();
        QTRY_VERIFY(!z.blad);
    }

    // A recording longer than the strip can show is refused in words, without strip or controls.
    void teLang() {
        Bladopzet z(true, pcmWav(QByteArray(2'000, '\0'), 1)); // 2 kB at 1 Hz: 1,000 s
        QVERIFY(z.geladen());
        QLabel* fout = z.deel<QLabel>(u"fout"_s);
        QVERIFY(fout->isVisible());
        QCOMPARE(fout->text(),
                 u"Deze opname duurt langer dan 15 minuten; zo lang kan ze hier niet ingekort worden."_s);
        QVERIFY(!z.deel<QWidget>(u"klaar"_s)->isVisible());
        z.afdrukNu(u"inkortblad-te-lang"_s);
    }

    // The end handle follows the mouse; Ctrl with the wheel zooms about the pointer, and the strip
    // then scrolls to keep that point under it.
    void strook() {
        Bladopzet z;
        QVERIFY(z.geladen());
        InkortbladModel* m = z.blad->model();
        Golfstrook* strook = z.blad->strook();
        QScrollArea* schuif = z.blad->schuifvlak();
        QCOMPARE(m->zichtbreedte(), double(schuif->viewport()->width()));
        QCOMPARE(strook->width(), schuif->viewport()->width());
        QCOMPARE(strook->height(), 110);
        QVERIFY(!schuif->horizontalScrollBar()->isVisible());
        z.afdrukNu(u"inkortblad-geopend"_s);

        const QPoint greep = z.opStrook(m->einde()) - QPoint(6, 0);
        QMouseEvent over(QEvent::MouseMove, QPointF(greep), strook->mapToGlobal(QPointF(greep)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(strook, &over);
        QCOMPARE(strook->cursor().shape(), Qt::SplitHCursor);
        QTest::mousePress(strook, Qt::LeftButton, {}, greep);
        QTest::mouseMove(strook, z.opStrook(12));
        QTest::mouseRelease(strook, Qt::LeftButton, {}, z.opStrook(12));
        QVERIFY(std::abs(m->einde() - 12) < 0.1);
        QVERIFY(z.deel<QAbstractButton>(u"bewaar"_s)->isEnabled());
        QCOMPARE(strook->accessibleName(), m->toegankelijkheidstekst());
        QCOMPARE(z.deel<QLabel>(u"tijdregel"_s)->text(), m->tijdregel());

        // Two wheel steps with Ctrl at 3/4 of the box.
        const double anker = m->zichtbreedte() * 0.75;
        const double tijd = anker / m->inhoudsbreedte() * m->lengte();
        QWheelEvent wiel(QPointF(anker, 55), strook->mapToGlobal(QPointF(anker, 55)), {}, QPoint(0, 240),
                         Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(strook, &wiel);
        QCOMPARE(m->zoom(), 1.5625);
        QCOMPARE(z.deel<QLabel>(u"zoomtekst"_s)->text(), u"1,6×"_s);
        QVERIFY(schuif->horizontalScrollBar()->isVisible());
        QCOMPARE(strook->width(), int(std::lround(m->inhoudsbreedte())));
        QCOMPARE(schuif->horizontalScrollBar()->value(), int(std::lround(m->verschuiving())));
        // The moment under the pointer stayed under it.
        QVERIFY(std::abs((m->verschuiving() + anker) / m->inhoudsbreedte() * m->lengte() - tijd) < 0.05);

        // To 4× with the buttons, then the end handle further in.
        z.deel<QAbstractButton>(u"uitzoomen"_s)->click();
        QCOMPARE(m->zoom(), 1.0);
        QVERIFY(!z.deel<QAbstractButton>(u"uitzoomen"_s)->isEnabled());
        z.deel<QAbstractButton>(u"inzoomen"_s)->click();
        z.deel<QAbstractButton>(u"inzoomen"_s)->click();
        QCOMPARE(m->zoom(), 4.0);
        QCOMPARE(z.deel<QLabel>(u"zoomtekst"_s)->text(), u"4×"_s);
        m->sleep(InkortbladModel::Greep::begin, m->plek(1.2));
        schuif->horizontalScrollBar()->setValue(int(m->plek(7.5) - m->zichtbreedte() / 2));
        QCOMPARE(m->verschuiving(), double(schuif->horizontalScrollBar()->value()));
        m->sleep(InkortbladModel::Greep::einde, m->plek(8.3));
        z.afdrukNu(u"inkortblad-ingezoomd"_s);
        // The least the sheet takes: 560 wide, as high as its content needs.
        z.blad->resize(z.blad->minimumSize());
        QCOMPARE(z.blad->width(), 560);
        z.afdrukNu(u"inkortblad-kleinst"_s);
    }

    // While saving neither Escape nor the window's close ends the sheet; "Annuleer" does, and the
    // recording still reaches the opener.
    void bewarenTijdensSluiten() {
        Bladopzet z;
        QVERIFY(z.geladen());
        InkortbladModel* m = z.blad->model();
        m->sleep(InkortbladModel::Greep::begin, m->plek(3));
        z.opslag->traag = true;
        z.deel<QAbstractButton>(u"bewaar"_s)->click();
        QVERIFY(m->bewaart());
        QVERIFY(z.deel<QWidget>(u"bewaart"_s)->isVisible());
        QVERIFY(!z.deel<QWidget>(u"bewaar"_s)->isVisible());
        z.afdrukNu(u"inkortblad-bewaart"_s);
        QTest::keyClick(z.blad, Qt::Key_Escape);
        z.blad->close();
        QTest::qWait(0);
        QVERIFY(z.blad && z.blad->isVisible());
        z.deel<QAbstractButton>(u"annuleer"_s)->click();
        QTRY_VERIFY(!z.blad);
        z.opslag->poort.laatDoor();
        QTRY_COMPARE(z.vervangen.size(), 1);
        QVERIFY(z.vervangen.first().id != u"O1");
    }

    // A save that succeeds closes the sheet once.
    void bewarenSluit() {
        Bladopzet z;
        QVERIFY(z.geladen());
        InkortbladModel* m = z.blad->model();
        m->sleep(InkortbladModel::Greep::einde, m->plek(10));
        z.deel<QAbstractButton>(u"bewaar"_s)->click();
        QTRY_VERIFY(!z.blad);
        QCOMPARE(z.vervangen.size(), 1);
    }
};

QTEST_MAIN(InkortbladTest)
#include "InkortbladTest.moc"

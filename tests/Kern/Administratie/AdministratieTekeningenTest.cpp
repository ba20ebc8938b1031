// A drawing's files: the drawing with its stroke twin, the white-sheet question answered from the
// twin, the fallback to the twin and its one repair, and the deletion of every file of a drawing.
#include "Gebeurtenissen.h"
#include "Nepbestandsopslag.h"
#include "Opstelling.h"
#include "Wachten.h"

#include "Kern/Basis/BestandOntbreekt.h"
#include "Kern/Materiaal/Tekenomzetter.h"

#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Says "missing" as the cloud does, and "out of reach" for the paths it is told to fail; with a
// picture path of its own when asked.
class Tekenopslag : public Nepbestandsopslag {
public:
    using Nepbestandsopslag::Nepbestandsopslag;
    bool eigenBeeldpad = false;

    QString tekeningbeeldpad(const QString& a, const QString& b) const override {
        return eigenBeeldpad ? u"leerkrachten/L1/tekeningbeelden/"_s + a + u'/' + b + u".png"_s
                             : Nepbestandsopslag::tekeningbeeldpad(a, b);
    }
    QCoro::Task<QByteArray> haalOp(QString p) override {
        g->log.append(u"haalOp "_s + p);
        if (faaltOp.contains(p))
            throw Nepfout("geen netwerk");
        if (!bestanden.contains(p))
            throw BestandOntbreekt();
        co_return bestanden.value(p);
    }
};

const QString lesId = u"L1_20251013"_s;

struct Opzet {
    Opstelling o;
    std::shared_ptr<Tekenopslag> opslag = std::make_shared<Tekenopslag>(o.g);
    Administratie* a = nullptr;

    Opzet() {
        o.bestanden = opslag;
        a = &o.maak();
        // The drawing's bytes become the one stroke's ink name.
        Tekenomzetter::naarStreken = [](const QByteArray& data) -> std::optional<QByteArray> {
            return streekJson(data);
        };
        Tekenomzetter::naarTekening = [](const QByteArray& streken) -> std::optional<QByteArray> {
            return "uit " + streken;
        };
    }
    ~Opzet() {
        Tekenomzetter::naarStreken = nullptr;
        Tekenomzetter::naarTekening = nullptr;
    }
    static QByteArray streekJson(const QByteArray& naam, const QByteArray& papier = {}) {
        return (papier.isEmpty() ? QByteArray("{") : R"({"papier":")" + papier + R"(",)") +
               R"("streken":[{"gereedschap":")" + naam + R"(","kleur":"#000000FF","punten":[]}],"versie":1})";
    }
    QString pad(const QString& id) const { return opslag->tekeningpad(lesId, id); }
    QString twin(const QString& id) const { return opslag->tekeningJsonPad(lesId, id); }
    QStringList log() const { return o.g->log; }
};

} // namespace

class AdministratieTekeningenTest : public QObject {
    Q_OBJECT

private slots:
    // The paper is known at once to the store that saved it, and read from the twin by a new one.
    void papierVanNieuweTekening() {
        Opzet z;
        const std::optional<QString> wit = wacht(z.a->bewaarTekening("blad", lesId, true));
        const std::optional<QString> balk = wacht(z.a->bewaarTekening("balk", lesId, false));
        QVERIFY(wit && balk);
        QCOMPARE(z.opslag->bestanden.value(z.pad(*wit)), QByteArray("blad"));
        QCOMPARE(z.opslag->bestanden.value(z.twin(*wit)), Opzet::streekJson("blad", "wit"));
        QCOMPARE(z.opslag->bestanden.value(z.twin(*balk)), Opzet::streekJson("balk"));
        z.o.g->log.clear();
        QVERIFY(wacht(z.a->isWitBlad(lesId, *wit)));
        QVERIFY(z.log().isEmpty());

        z.a->witteBladen.clear();
        QVERIFY(wacht(z.a->isWitBlad(lesId, *wit)));
        QVERIFY(!wacht(z.a->isWitBlad(lesId, *balk)));
        QCOMPARE(z.log(), (QStringList{u"haalOp "_s + z.twin(*wit), u"haalOp "_s + z.twin(*balk)}));
    }

    void witBlad_data() {
        QTest::addColumn<QByteArray>("tweeling"); // "-": none, "!": out of reach
        QTest::addColumn<bool>("wit");
        QTest::addColumn<bool>("onthouden");
        QTest::newRow("wit") << QByteArray(R"({"papier":"wit","streken":[],"versie":1})") << true << true;
        QTest::newRow("hoofdletter") << QByteArray(R"({"papier":"Wit","streken":[],"versie":1})") << false
                                     << true;
        QTest::newRow("notenbalk") << QByteArray(R"({"streken":[],"versie":1})") << false << true;
        QTest::newRow("onleesbaar") << QByteArray("{kapot") << false << true;
        QTest::newRow("ontbreekt") << QByteArray("-") << false << true;
        QTest::newRow("onbereikbaar") << QByteArray("!") << false << false;
    }

    void witBlad() {
        QFETCH(QByteArray, tweeling);
        QFETCH(bool, wit);
        QFETCH(bool, onthouden);
        Opzet z;
        if (tweeling == "!")
            z.opslag->faaltOp.insert(z.twin(u"T"_s));
        else if (tweeling != "-")
            z.opslag->bestanden.insert(z.twin(u"T"_s), tweeling);
        QCOMPARE(wacht(z.a->isWitBlad(lesId, u"T"_s)), wit);
        QCOMPARE(z.a->witteBladen.contains(u"T"_s), onthouden);
        // Asked again: from memory, or from the twin once more.
        z.o.g->log.clear();
        QCOMPARE(wacht(z.a->isWitBlad(lesId, u"T"_s)), wit);
        QCOMPARE(z.log().size(), onthouden ? 0 : 1);
    }

    // A drawing file that is missing or empty is rebuilt from the twin, and no repair is started.
    void terugvalOpTweeling_data() {
        QTest::addColumn<bool>("leeg");
        QTest::newRow("ontbreekt") << false;
        QTest::newRow("nul bytes") << true;
    }

    void terugvalOpTweeling() {
        QFETCH(bool, leeg);
        Opzet z;
        if (leeg)
            z.opslag->bestanden.insert(z.pad(u"T"_s), QByteArray());
        z.opslag->bestanden.insert(z.twin(u"T"_s), "streken");
        QCOMPARE(wacht(z.a->haalTekeningOp(lesId, u"T"_s)), std::optional<QByteArray>("uit streken"));
        QCOMPARE(z.log(), (QStringList{u"haalOp "_s + z.pad(u"T"_s), u"haalOp "_s + z.twin(u"T"_s)}));
        QVERIFY(z.a->nagekekenStreken.isEmpty());
        // Without the twin, or without the codec, nothing.
        Tekenomzetter::naarTekening = nullptr;
        QCOMPARE(wacht(z.a->haalTekeningOp(lesId, u"T"_s)), std::nullopt);
        z.opslag->bestanden.remove(z.twin(u"T"_s));
        QCOMPARE(wacht(z.a->haalTekeningOp(lesId, u"T"_s)), std::nullopt);
        QCOMPARE(z.a->laadfout(), std::nullopt);
    }

    void herstelVanTweeling_data() {
        QTest::addColumn<QByteArray>("tweeling"); // "-": none, "!": out of reach
        QTest::addColumn<bool>("hersteld");
        QTest::newRow("ontbreekt") << QByteArray("-") << true;
        QTest::newRow("leeg") << QByteArray() << true;
        QTest::newRow("onleesbaar") << QByteArray("{kapot") << true;
        // Offline a white sheet would become staff paper: left alone.
        QTest::newRow("onbereikbaar") << QByteArray("!") << false;
        QTest::newRow("in orde") << QByteArray(R"({"papier":"wit","streken":[],"versie":1})") << false;
    }

    void herstelVanTweeling() {
        QFETCH(QByteArray, tweeling);
        QFETCH(bool, hersteld);
        Opzet z;
        z.opslag->bestanden.insert(z.pad(u"T"_s), "inkt");
        if (tweeling == "!")
            z.opslag->faaltOp.insert(z.twin(u"T"_s));
        else if (tweeling != "-")
            z.opslag->bestanden.insert(z.twin(u"T"_s), tweeling);
        // Two fetches, one look at the twin: the repair goes on in the background, its reading and
        // rebuilding on a worker thread.
        QCOMPARE(wacht(z.a->haalTekeningOp(lesId, u"T"_s)), std::optional<QByteArray>("inkt"));
        QStringList verwacht{u"haalOp "_s + z.pad(u"T"_s), u"haalOp "_s + z.twin(u"T"_s)};
        if (hersteld)
            verwacht.append(u"laadOp "_s + z.twin(u"T"_s));
        QTRY_COMPARE(z.log(), verwacht);
        QThreadPool::globalInstance()->waitForDone();
        verwerkGebeurtenissen();
        QCOMPARE(wacht(z.a->haalTekeningOp(lesId, u"T"_s)), std::optional<QByteArray>("inkt"));
        verwacht.append(u"haalOp "_s + z.pad(u"T"_s));
        QCOMPARE(z.log(), verwacht);
        if (hersteld)
            QCOMPARE(z.opslag->bestanden.value(z.twin(u"T"_s)), Opzet::streekJson("inkt"));
        QCOMPARE(z.a->nagekekenStreken, QSet<QString>{u"T"_s});
    }

    // Rebuilding a twin takes a second or more for a drawing near its bounds: the window goes on
    // meanwhile, and the twin that comes back is stored. The rebuild here ends only when the window's
    // thread lets it, which it could not do if the rebuild held that thread.
    void herstelStaatNietStil() {
        QSemaphore begonnen;
        QSemaphore verder;
        Opzet z;
        Tekenomzetter::naarStreken = [&](const QByteArray& data) -> std::optional<QByteArray> {
            begonnen.release();
            if (!verder.tryAcquire(1, 30'000))
                return std::nullopt;
            return Opzet::streekJson(data);
        };
        z.opslag->bestanden.insert(z.pad(u"T"_s), "inkt");
        QCOMPARE(wacht(z.a->haalTekeningOp(lesId, u"T"_s)), std::optional<QByteArray>("inkt"));
        QVERIFY(QTest::qWaitFor([&] { return begonnen.tryAcquire(); }, 30'000));
        // The window's thread runs its events while the rebuild is under way.
        bool getikt = false;
        QTimer::singleShot(0, this, [&] { getikt = true; });
        QTRY_VERIFY(getikt);
        QVERIFY(!z.opslag->bestanden.contains(z.twin(u"T"_s)));
        verder.release();
        QTRY_VERIFY_WITH_TIMEOUT(z.opslag->bestanden.contains(z.twin(u"T"_s)), 30'000);
        QCOMPARE(z.opslag->bestanden.value(z.twin(u"T"_s)), Opzet::streekJson("inkt"));
        QThreadPool::globalInstance()->waitForDone();
    }

    void verwijderen_data() {
        QTest::addColumn<bool>("eigenBeeldpad");
        QTest::newRow("beeld naast de tekening") << false;
        QTest::newRow("beeld op een eigen pad") << true;
    }

    void verwijderen() {
        QFETCH(bool, eigenBeeldpad);
        Opzet z;
        z.opslag->eigenBeeldpad = eigenBeeldpad;
        const QString pad = z.pad(u"T"_s);
        const QString beeld = z.opslag->tekeningbeeldpad(lesId, u"T"_s);
        // A failing deletion does not stop the ones after it.
        z.opslag->faaltOp.insert(pad);
        z.a->verwijderTekening(lesId, u"T"_s);
        QStringList verwacht{u"wis "_s + pad, u"wis "_s + beeld, u"wis "_s + z.twin(u"T"_s)};
        if (eigenBeeldpad)
            verwacht.append(u"wis "_s + pad + u".png"_s);
        QCOMPARE(z.log(), verwacht);
    }

    void onbruikbareId() {
        Opzet z;
        z.opslag->bestanden.insert(u"leerkrachten/L1/tekeningen/x.tekening"_s, "inkt");
        QCOMPARE(wacht(z.a->haalTekeningOp(u".."_s, u"x"_s)), std::nullopt);
        QCOMPARE(wacht(z.a->haalTekeningOp(lesId, u"../x"_s)), std::nullopt);
        QVERIFY(!wacht(z.a->isWitBlad(lesId, u"../x"_s)));
        z.a->verwijderTekening(lesId, u"../x"_s);
        z.a->verwijderTekening(u"../x"_s, u"T"_s);
        QVERIFY(z.log().isEmpty());
        QVERIFY(z.a->witteBladen.isEmpty());
    }
};

QTEST_GUILESS_MAIN(AdministratieTekeningenTest)
#include "AdministratieTekeningenTest.moc"

// The drawing sheet's rules on a store in memory and a fixed clock: points, the eraser, undo and redo,
// the sheet's size, loading, and what "Gereed" stores or passes on.
#include "../../Kern/Opstelling.h"
#include "../../Wachten.h"
#include "../Bijlagen/Sluisopslag.h"

#include "Kern/Materiaal/Tekening.h"
#include "Kern/Materiaal/Tekenomzetter.h"
#include "Tarsendo/Tekenen/TekenbladModel.h"
#include "Tekenen/Tekenen.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Gereedschap = TekenbladModel::Gereedschap;

// Refuses every upload while the test says so.
class Weigeropslag : public Sluisopslag {
public:
    using Sluisopslag::laadOp;
    using Sluisopslag::Sluisopslag;
    // Read when an upload resumes, not when it starts, so an upload held back by traag still fails
    // if this is set before it is let through.
    bool weiger = false;
    QCoro::Task<> laadOp(QByteArray data, QString p, QString soort, Voortgang v) override {
        if (traag)
            co_await Wacht{this};
        if (weiger)
            throw Nepfout("opladen mislukt");
        // The qualified call is not virtual, so it runs the Nepbestandsopslag version and does not
        // come back into this override.
        QCoro::Task<> opladen =
            Nepbestandsopslag::laadOp(std::move(data), std::move(p), std::move(soort), std::move(v));
        co_await std::move(opladen);
    }
};

// The order of the members matters: opslag is built from o.g, so o has to come first. The callback
// handed to each model captures this object, so a test declares its Bladopzet before the model,
// which is then destroyed first.
struct Bladopzet {
    Opstelling o;
    std::shared_ptr<Weigeropslag> opslag = std::make_shared<Weigeropslag>(o.g);
    Administratie* a = nullptr;
    QList<std::pair<QString, QString>> bewaard;

    Bladopzet() {
        // The store is put in place before maak(), so that the Administratie made there works on
        // the same Weigeropslag the tests hold back, refuse with and look into.
        o.bestanden = opslag;
        a = &o.maak();
        Tekenen::registreer();
    }
    ~Bladopzet() {
        // These two are shared by the whole process and outlive the fixture; clearing them keeps
        // one test's converters from reaching the next.
        Tekenomzetter::naarStreken = nullptr;
        Tekenomzetter::naarTekening = nullptr;
    }
    // Returns a model that has finished loading, also without an id, so a test never sees it
    // halfway. Nothing is drawn or stored yet.
    std::unique_ptr<TekenbladModel> blad(std::optional<QString> id = std::nullopt, const QString& naam = {}) {
        auto model = std::make_unique<TekenbladModel>(
            *a, u"L"_s, std::move(id), naam,
            [this](const QString& i, const QString& n) {
                // Keeps each call in order, so a test can tell "not called" from "called once" and
                // see the exact id and name passed.
                bewaard.append({i, n});
            },
            o.klok);
        wacht(model->laadTekening());
        return model;
    }
    // Stores a drawing outside any model and returns its id. Both dereferences count on success,
    // so call it with strokes that convert and while the store accepts uploads. The temporary
    // drawing lives until the whole expression ends, thus until wacht() has run the store to
    // completion.
    QString leg(const QList<Tekenstreken::Streek>& streken, bool wit) {
        return *wacht(a->bewaarTekening(*Tekenen::tekening(streken).data(), u"L"_s, wit));
    }
};

// Draws one whole stroke as a mouse would, without pressure. The list is taken by value because
// takeFirst() shortens it, and it must hold at least one point. With the eraser chosen the same
// calls would erase instead.
void trek(TekenbladModel& m, QList<QPointF> plekken) {
    m.neer(plekken.takeFirst(), std::nullopt);
    for (const QPointF& p : plekken)
        m.sleep(p, std::nullopt);
    m.op();
}

} // namespace

// Every test function builds its own Bladopzet, and those with a _data table do so again for each
// row, so no strokes, files or clock time carry over.
class TekenbladModelTest : public QObject {
    Q_OBJECT

private slots:
    void maakPunt_data() {
        QTest::addColumn<int>("gereedschap");
        QTest::addColumn<double>("dikte");
        // An empty value means that the device reports no pressure, which is not the same as a
        // pressure of 0: the first leaves the width as set, the second makes the line thinner.
        QTest::addColumn<std::optional<double>>("druk");
        QTest::addColumn<double>("breedte");
        QTest::addColumn<double>("puntdruk");
        QTest::newRow("muis") << int(Gereedschap::pen) << 3.0 << std::optional<double>() << 3.0 << 1.0;
        QTest::newRow("muis dik") << int(Gereedschap::pen) << 6.0 << std::optional<double>() << 6.0 << 1.0;
        // At width 3, no pressure gives 3 × 0.595 = 1.785 and full pressure 3 × 1.45 = 4.35. The
        // pressure kept in the point runs from 0.1, not 0, up to 2.
        QTest::newRow("druk 0") << int(Gereedschap::pen) << 3.0 << std::optional<double>(0) << 1.785 << 0.1;
        QTest::newRow("druk 1") << int(Gereedschap::pen) << 3.0 << std::optional<double>(1) << 4.35 << 2.0;
        // The marker is 18 wide whatever width is set and whatever the pressure; this row and the
        // next vary both.
        QTest::newRow("stift") << int(Gereedschap::stift) << 6.0 << std::optional<double>(0.5) << 18.0 << 1.0;
        QTest::newRow("stift muis") << int(Gereedschap::stift) << 2.0 << std::optional<double>() << 18.0
                                    << 1.0;
    }

    void maakPunt() {
        QFETCH(int, gereedschap);
        QFETCH(double, dikte);
        QFETCH(std::optional<double>, druk);
        QFETCH(double, breedte);
        QFETCH(double, puntdruk);
        Bladopzet z;
        auto m = z.blad();
        m->zetDikte(dikte);
        // The tool is set after the width, so the stroke is drawn with the tool of the row
        // whatever setting the width does to the choice of tool.
        m->zetGereedschap(Gereedschap(gereedschap));
        m->neer({10, 20}, druk);
        // Moves the clock between the two points: times count from the first point of the stroke,
        // so they come out as 0 and 2.
        z.o.klok.verzet(2);
        m->sleep({30, 40}, druk);
        // The stroke is read before op(), while it is still under way; it is a copy, so later
        // changes to the model do not touch it.
        const Tekenstreken::Streek streek = *m->bezigeStreek();
        QCOMPARE(streek.gereedschap, gereedschap == int(Gereedschap::stift) ? u"stift"_s : u"pen"_s);
        QCOMPARE(streek.kleur,
                 gereedschap == int(Gereedschap::stift) ? TekenbladModel::stiftkleur : TekenbladModel::zwart);
        const Tekenstreken::Punt p = streek.punten[1];
        // A relative comparison, as products such as 3 × 0.595 need not equal 1.785 to the last
        // bit. It suits these rows because none expects 0.
        QVERIFY(qFuzzyCompare(p.breedte, breedte));
        QVERIFY(qFuzzyCompare(p.druk, puntdruk));
        QCOMPARE(p.dekking, 1.0);
        QCOMPARE(streek.punten[0].tijd, 0.0);
        QCOMPARE(p.tijd, 2.0);
        QCOMPARE(QPointF(p.x, p.y), QPointF(30, 40));
    }

    // A colour takes the pen; the marker and the eraser keep no colour of their own.
    void kleurKiestPen() {
        Bladopzet z;
        auto m = z.blad();
        // Starts from the eraser, since from the pen the switch would not show.
        m->zetGereedschap(Gereedschap::gum);
        m->zetKleur(u"#0A84FFFF"_s);
        QCOMPARE(m->gereedschap(), Gereedschap::pen);
        QCOMPARE(m->kleur(), u"#0A84FFFF"_s);
    }

    // The reach is 8 beyond half the stroke's width, the edge included: for the marker 8 + 18 / 2
    // = 17, and the pen's 9.5 fits 8 + 3 / 2. Each pair of rows has one distance on the edge and
    // one just past it.
    void gum_data() {
        QTest::addColumn<int>("gereedschap"); // of the stroke
        QTest::addColumn<double>("afstand");
        QTest::addColumn<bool>("weg");
        QTest::newRow("pen op de rand") << int(Gereedschap::pen) << 9.5 << true;
        QTest::newRow("pen net erbuiten") << int(Gereedschap::pen) << 9.51 << false;
        QTest::newRow("stift op de rand") << int(Gereedschap::stift) << 17.0 << true;
        QTest::newRow("stift net erbuiten") << int(Gereedschap::stift) << 17.01 << false;
    }

    void gum() {
        QFETCH(int, gereedschap);
        QFETCH(double, afstand);
        QFETCH(bool, weg);
        Bladopzet z;
        auto m = z.blad();
        m->zetGereedschap(Gereedschap(gereedschap));
        trek(*m, {{100, 100}, {200, 100}});
        m->zetGereedschap(Gereedschap::gum);
        // The eraser lands to the right of the stroke's end at x = 200 and on the same height, so
        // its distance to the stroke is exactly afstand.
        m->neer({200 + afstand, 100}, std::nullopt);
        QCOMPARE(m->streken().isEmpty(), weg);
        // Drawing made the first step, and a hit adds a second; an eraser that touches nothing
        // leaves no step to undo.
        QCOMPARE(m->terug().size(), weg ? 2 : 1);
        m->op(); // nothing under way
        QCOMPARE(m->terug().size(), weg ? 2 : 1);
    }

    void ongedaanEnOpnieuw() {
        Bladopzet z;
        auto m = z.blad();
        trek(*m, {{100, 100}, {110, 100}});
        trek(*m, {{100, 300}, {110, 300}});
        trek(*m, {{100, 500}, {110, 500}});
        QCOMPARE(m->terug().size(), 3);
        // Paper, tool, colour, width and name make no step.
        m->zetWitBlad(true);
        m->zetKleur(u"#FF3B30FF"_s);
        m->zetDikte(6);
        m->zetNaam(u"Ritme"_s);
        QCOMPARE(m->terug().size(), 3);
        // One drag over three strokes: three steps, undone one at a time.
        m->zetGereedschap(Gereedschap::gum);
        m->neer({105, 100}, std::nullopt);
        // At y = 200 the eraser is 100 away from the strokes at 100 and 300, so this move removes
        // nothing and makes no step. That is why the count ends at 3 + 3 = 6.
        m->sleep({105, 200}, std::nullopt);
        m->sleep({105, 300}, std::nullopt);
        m->sleep({105, 500}, std::nullopt);
        m->op();
        QVERIFY(m->streken().isEmpty());
        QCOMPARE(m->terug().size(), 6);
        m->maakOngedaan();
        // Undo goes back through the drag in reverse: first the stroke at y = 500 returns, then
        // the one at 300. The redo below erases the one at 300 again, leaving one.
        QCOMPARE(m->streken().size(), 1);
        m->maakOngedaan();
        QCOMPARE(m->streken().size(), 2);
        QCOMPARE(m->vooruit().size(), 2);
        m->doeOpnieuw();
        QCOMPARE(m->streken().size(), 1);
        // A new stroke clears the redo history; "Wis alles" is one step.
        m->zetGereedschap(Gereedschap::pen);
        trek(*m, {{500, 500}, {510, 510}});
        QVERIFY(m->vooruit().isEmpty());
        m->vervangStreken({});
        m->maakOngedaan();
        // The two strokes are the one at y = 500 and the new one; both come back at once, as
        // vervangStreken() made a single step of them.
        QCOMPARE(m->streken().size(), 2);
        m->doeOpnieuw();
        m->doeOpnieuw(); // nothing left to redo
        QVERIFY(m->streken().isEmpty());
        // Undo while drawing: the stroke lands on the content undone to.
        m->neer({700, 700}, std::nullopt);
        // The sheet is empty when the stroke begins, and undoing the clearing brings back two
        // strokes. With the new one that makes three; had op() added to the content from the start
        // of the stroke, there would be one.
        m->maakOngedaan();
        m->op();
        QCOMPARE(m->streken().size(), 3);
    }

    void bladmaat() {
        Bladopzet z;
        auto m = z.blad();
        QCOMPARE(m->bladmaat(), QSizeF(1366, 920));
        trek(*m, {{-50, -50}, {100, 100}});
        // Points left of or above the origin do not enlarge the sheet, and nothing here comes near
        // 1366 by 920, which is the smallest size.
        QCOMPARE(m->bladmaat(), QSizeF(1366, 920));
        m->neer({1400, 100}, std::nullopt);
        QCOMPARE(m->bladmaat(), QSizeF(1366, 920)); // a stroke under way does not count
        m->sleep({1400, 1000}, std::nullopt);
        m->op();
        // Each side grows on its own past the furthest point: 1400 + 47 = 1447 wide and 1000 + 55
        // = 1055 high.
        QCOMPARE(m->bladmaat(), QSizeF(1447, 1055));
        QCOMPARE(TekenbladModel::schaal({1398, 1000}, {1366, 920}), 1.0);
        // The width loses 32 before it is divided: (715 − 32) / 1366 = 0.5, and in the line above
        // (1398 − 32) / 1366 = 1. The height would allow more here, so the smaller scale wins.
        QCOMPARE(TekenbladModel::schaal({715, 1000}, {1366, 920}), 0.5);
        // (50 − 32) / 1000 would be 0.018; the scale does not go below 0.1.
        QCOMPARE(TekenbladModel::schaal({50, 50}, {1000, 1000}), 0.1);
    }

    void gereedNieuw() {
        Bladopzet z;
        auto m = z.blad(std::nullopt, u"oud"_s);
        QVERIFY(!m->aanHetLaden());
        QCOMPARE(m->naam(), u"oud"_s);
        // The count runs on through the whole test: 1 after the empty close, still 1 after the
        // failed store, 2 after the one that succeeds.
        QSignalSpy sluit(m.get(), &TekenbladModel::sluiten);
        // Nothing drawn: closes, nothing stored or told.
        wacht(m->gereed());
        QCOMPARE(sluit.size(), 1);
        QVERIFY(z.bewaard.isEmpty());

        trek(*m, {{100, 100}, {200, 200}});
        m->zetWitBlad(true);
        m->zetNaam(u" ritme in 3/4 "_s);
        // A failing store keeps everything; a second try stores under a new id.
        const QString map = u"leerkrachten/L1/tekeningen/L/"_s;
        z.opslag->weiger = true;
        wacht(m->gereed());
        QCOMPARE(m->melding(), std::optional(TekenbladModel::bewaarfout));
        QVERIFY(!m->bezig());
        QCOMPARE(m->streken().size(), 1);
        QVERIFY(z.bewaard.isEmpty());
        QCOMPARE(sluit.size(), 1);
        z.opslag->weiger = false;
        // Holds the upload back, so that the state during the store can be looked at: busy, and
        // with the earlier error message already gone.
        z.opslag->traag = true;
        // A QCoro::Task starts at once and runs to its first real wait, so bezig() can be checked
        // as soon as the call returns.
        QCoro::Task<> taak = m->gereed();
        QVERIFY(m->bezig());
        QCOMPARE(m->melding(), std::nullopt);
        // Has to be off before the loop: uploads that start from here on pass straight through,
        // and the loop only has to release those already waiting.
        z.opslag->traag = false;
        while (!z.opslag->wachtend.isEmpty())
            z.opslag->laatDoor();
        wacht(std::move(taak));
        QCOMPARE(z.bewaard.size(), 1);
        // The name goes out as typed, with its spaces at both ends.
        QCOMPARE(z.bewaard[0].second, u" ritme in 3/4 "_s);
        const QString id = z.bewaard[0].first;
        QVERIFY(z.opslag->bestanden.contains(map + id + u".tekening"_s));
        QVERIFY(Tekenstreken::lees(z.opslag->bestanden.value(map + id + u".tekening.json"_s))->isWitBlad());
        // The picture is not part of what gereed() waits for and may come later, so this keeps the
        // event loop turning until it is there.
        QTRY_VERIFY(z.opslag->bestanden.contains(map + id + u".tekening.png"_s));
        QCOMPARE(sluit.size(), 2);
        QVERIFY(!m->bezig());
    }

    // Closed while the store runs: the caller is still told, the picture still made.
    void geslotenTijdensBewaren() {
        Bladopzet z;
        auto m = z.blad();
        trek(*m, {{100, 100}, {200, 200}});
        z.opslag->traag = true;
        QCoro::Task<> taak = m->gereed();
        // Destroys the model while its own gereed() is suspended in the upload. What runs after
        // that, the callback included, may use only what the coroutine holds itself, never a
        // member of the model.
        m.reset();
        z.opslag->traag = false;
        while (!z.opslag->wachtend.isEmpty())
            z.opslag->laatDoor();
        wacht(std::move(taak));
        QCOMPARE(z.bewaard.size(), 1);
        // The picture, too, has to be made without the model that started it.
        QTRY_VERIFY(z.opslag->bestanden.contains(u"leerkrachten/L1/tekeningen/L/"_s + z.bewaard[0].first +
                                                 u".tekening.png"_s));
    }

    void laden() {
        Bladopzet z;
        // A marker stroke on white paper, so that both the strokes and the paper differ from those
        // of a new sheet and loading them can be seen.
        const QString id = z.leg(
            {{u"stift"_s, TekenbladModel::stiftkleur, {{100, 100, 18, 1, 1, 0}, {300, 100, 18, 1, 1, 0.1}}}},
            true);
        auto m = z.blad(id, u"Ritme"_s);
        QVERIFY(!m->aanHetLaden() && !m->onleesbaar());
        QCOMPARE(m->streken().size(), 1);
        // What was loaded is also the starting point that gereed() compares with; unless the two
        // are equal, an untouched drawing would count as changed.
        QCOMPARE(m->begin(), m->streken());
        QVERIFY(m->witBlad() && m->beginWit());

        // Unchanged with a name that differs only at its ends: nothing; renamed: the name as typed.
        m->zetNaam(u" Ritme\n"_s);
        // Only the comparison ignores blanks at the ends: " Ritme\n" equals "Ritme" and reports
        // nothing, while the real rename below keeps its trailing space.
        wacht(m->gereed());
        QVERIFY(z.bewaard.isEmpty());
        m->zetNaam(u"Ritme in 3/4 "_s);
        wacht(m->gereed());
        QCOMPARE(z.bewaard, (QList<std::pair<QString, QString>>{{id, u"Ritme in 3/4 "_s}}));

        // Emptied and renamed in one showing: the rename still goes; nothing is stored.
        auto leeg = z.blad(id, u"Ritme"_s);
        z.bewaard.clear();
        leeg->vervangStreken({});
        leeg->zetNaam(u"Weg"_s);
        // Counted after loading, so an extra file written by gereed() would show. Clearing a
        // stored drawing does not save an empty one over it.
        const auto bestanden = z.opslag->bestanden.size();
        wacht(leeg->gereed());
        QCOMPARE(z.bewaard, (QList<std::pair<QString, QString>>{{id, u"Weg"_s}}));
        QCOMPARE(z.opslag->bestanden.size(), bestanden);

        // A drawing that is not there blocks everything but closing.
        auto weg = z.blad(u"weg"_s);
        QVERIFY(weg->onleesbaar());
        QCOMPARE(weg->melding(), std::optional(TekenbladModel::ophaalfout));
        // Without the block this would begin a stroke on an empty sheet, in place of a drawing
        // that could not be fetched.
        weg->neer({10, 10}, std::nullopt);
        QVERIFY(!weg->bezigeStreek());
        QSignalSpy sluit(weg.get(), &TekenbladModel::sluiten);
        wacht(weg->gereed());
        // gereed() does not close the sheet in this state, so a caller must not wait for sluiten
        // after it.
        QVERIFY(sluit.isEmpty());
    }

    // A drawing that came but is not read says what happened, not to check a connection; what is
    // stored stays as it is, as only closing is left.
    void nietGelezen_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("melding");
        QByteArray veel = R"({"palvaroTekening":1,"streken":[{"inkt":"pen","kleur":[0,0,0,1],)"
                          R"("transform":[1,0,0,0,1,0,0,0,1],"punten":[)";
        // The loop includes the limit itself, so it writes one point too many: with a limit of 3
        // it would write 4. The rest is shaped like a drawing, so that the size alone decides
        // which message comes.
        for (qsizetype i = 0; i <= Tekening::meestePunten; ++i)
            veel += i > 0 ? ",[1,1,1,1,1,1,0,0,1]" : "[1,1,1,1,1,1,0,0,1]";
        veel += "]}]}";
        QTest::newRow("te groot") << veel
                                  << u"Deze tekening is te groot om te tonen. Ze blijft zoals ze is."_s;
        // Well-formed JSON, so the refusal comes from what it holds and not from a parse error.
        QTest::newRow("geen tekening") << QByteArray("{\"iets\": 1}")
                                       << u"Deze tekening kan niet gelezen worden. Ze blijft zoals ze is."_s;
    }
    void nietGelezen() {
        QFETCH(QByteArray, data);
        QFETCH(QString, melding);
        Bladopzet z;
        const QString pad = z.opslag->tekeningpad(u"L"_s, u"T1"_s);
        // Put into the store directly, since going through bewaarTekening() would need strokes
        // that convert. The path comes from the store itself, so it is the one the model loads
        // from.
        z.opslag->bestanden.insert(pad, data);
        auto blad = z.blad(u"T1"_s, u"Groot"_s);
        QVERIFY(blad->onleesbaar());
        QCOMPARE(blad->melding(), std::optional(melding));
        // A new name gives gereed() something to pass on; that nothing is reported below is then
        // due to the unreadable state, not to a lack of changes.
        blad->zetNaam(u"Anders"_s);
        QSignalSpy sluit(blad.get(), &TekenbladModel::sluiten);
        wacht(blad->gereed());
        QVERIFY(sluit.isEmpty());
        QVERIFY(z.bewaard.isEmpty());
        // Compared byte for byte: the data must not even be rewritten in another form.
        QCOMPARE(z.opslag->bestanden.value(pad), data);
    }
};

// Makes a QCoreApplication only, so the model and the making of the picture have to do without
// QGuiApplication, windows and a display.
QTEST_GUILESS_MAIN(TekenbladModelTest)
#include "TekenbladModelTest.moc"

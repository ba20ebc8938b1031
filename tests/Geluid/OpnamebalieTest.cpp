// The recording desk hands its finished recording over once; a new desk records nothing.
#include "Geluid/Opnamebalie.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A recorder the test drives by hand.
class Nepopnemer : public Opnemer {
public:
    // Handed over by the next `stop`; empty unless a test fills it, so stopping a recorder that
    // got nothing gives nothing.
    std::optional<Opname> opname;

    void begin() { zetNeemtOp(true); }
    void bereikMaximum() {
        // The reason goes up before recording goes down, so a listener to the recording flag
        // already finds `vanzelfGestopt` set.
        zetVanzelfGestopt(true);
        zetNeemtOp(false);
    }
    std::optional<Opname> stop() override {
        zetNeemtOp(false);
        // Taking the recording out leaves the field empty, so a second stop returns nullopt
        // instead of the same bytes again.
        return std::exchange(opname, std::nullopt);
    }
};

} // namespace

class OpnamebalieTest : public QObject {
    Q_OBJECT

private slots:
    void nieuweBalieNeemtNietsOp() {
        Opnamebalie balie;
        QVERIFY(!balie.opnemer().neemtOp());
        QVERIFY(!balie.opnemer().vanzelfGestopt());
        QCOMPARE(balie.opnemer().stop(), std::nullopt);
        QCOMPARE(balie.klaar(), std::nullopt);
        QCOMPARE(balie.neemKlaarOver(), std::nullopt);
    }

    void vlaggenWordenGemeld() {
        auto eigen = std::make_unique<Nepopnemer>();
        // The desk takes ownership next; moving the pointer leaves the recorder at its address, so
        // this reference stays good while `balie` lives.
        Nepopnemer& opnemer = *eigen;
        Opnamebalie balie(std::move(eigen));
        QCOMPARE(&balie.opnemer(), &opnemer);
        QSignalSpy neemtOp(&opnemer, &Opnemer::neemtOpGewijzigd);
        QSignalSpy vanzelf(&opnemer, &Opnemer::vanzelfGestoptGewijzigd);
        opnemer.begin();
        opnemer.begin(); // no change, no signal
        QVERIFY(opnemer.neemtOp());
        opnemer.bereikMaximum();
        // One change for the start and one for the stop at the maximum; the repeated `begin` adds
        // none.
        QCOMPARE(neemtOp.size(), 2);
        QCOMPARE(vanzelf.size(), 1);
        QVERIFY(opnemer.vanzelfGestopt());
        opnemer.opname = Opnemer::Opname{"klank", 12.5};
        QCOMPARE(opnemer.stop(), std::optional(Opnemer::Opname{"klank", 12.5}));
        QCOMPARE(opnemer.stop(), std::nullopt);
    }

    void klaarWordtEenmaalOvergenomen() {
        Opnamebalie balie;
        QSignalSpy gewijzigd(&balie, &Opnamebalie::klaarGewijzigd);
        const Opnamebalie::Opname opname{u"O1"_s, "klank", 3};
        balie.zetKlaar(opname);
        QCOMPARE(balie.klaar(), std::optional(opname));
        QCOMPARE(balie.neemKlaarOver(), std::optional(opname));
        QCOMPARE(balie.klaar(), std::nullopt);
        QCOMPARE(balie.neemKlaarOver(), std::nullopt);
        // One signal for setting and one for taking; the second take finds nothing and stays
        // silent.
        QCOMPARE(gewijzigd.size(), 2);
        balie.zetKlaar(opname);
        balie.zetKlaar(opname); // equal, still news
        QCOMPARE(gewijzigd.size(), 4);
    }

    // The desk's stop keeps what the recorder gave under a new id; an untaken one is not lost.
    void stopBewaartTotHetGenomenIs() {
        auto eigen = std::make_unique<Nepopnemer>();
        Nepopnemer& opnemer = *eigen;
        Opnamebalie balie(std::move(eigen));
        QSignalSpy gewijzigd(&balie, &Opnamebalie::klaarGewijzigd);
        balie.stop(); // nothing recorded
        QCOMPARE(balie.klaar(), std::nullopt);
        QCOMPARE(gewijzigd.size(), 0);

        opnemer.opname = Opnemer::Opname{"eerste", 4};
        balie.stop();
        opnemer.opname = Opnemer::Opname{"tweede", 7};
        balie.stop();
        balie.stop(); // nothing: both stay
        // Two stops brought a recording and each signalled once; the others brought none and
        // neither signal nor clear what waits.
        QCOMPARE(gewijzigd.size(), 2);
        // The oldest comes out first: "eerste" was kept before "tweede", and the second stop did
        // not overwrite it.
        const std::optional<Opnamebalie::Opname> eerste = balie.neemKlaarOver();
        const std::optional<Opnamebalie::Opname> tweede = balie.neemKlaarOver();
        QVERIFY(eerste && tweede);
        QCOMPARE(eerste->data, "eerste");
        QCOMPARE(eerste->duur, 4.0);
        QCOMPARE(tweede->data, "tweede");
        QVERIFY(eerste->id != tweede->id);
        QCOMPARE(eerste->id.size(), 36);
        // Equal to its own uppercase form, so the id holds no lowercase letters.
        QCOMPARE(eerste->id, eerste->id.toUpper());
        QCOMPARE(balie.neemKlaarOver(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(OpnamebalieTest)
#include "OpnamebalieTest.moc"

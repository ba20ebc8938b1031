// The state behind a lesson sheet: what it writes and when, how it takes in versions stored
// elsewhere, and how recordings reach the lesson, also when the sheet is gone before the upload ends.
#include "Tarsendo/Lessen/Lesbladstaat.h"

#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Opstelling.h"
#include "Geluid/Nepopnemer.h"
#include "Wachten.h"
#include "Wolkopstelling.h"

#include "Diensten/FirestoreBewaarplaats.h"
#include "Diensten/Weigeringen.h"
#include "Geluid/Opnamebalie.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Lessen/Lesdagen.h"

#include <QCoro/QCoroSignal>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Holds one upload until the test lets it through.
class Sluis : public QObject {
    Q_OBJECT

signals:
    void open();
};

namespace {

// A file store whose uploads wait for the test, or are refused.
class Sluisopslag : public Nepbestandsopslag {
public:
    using Nepbestandsopslag::laadOp;
    using Nepbestandsopslag::Nepbestandsopslag;
    bool houdtVast = false;
    bool weigert = false;
    QStringList soorten;
    std::vector<std::unique_ptr<Sluis>> sluizen;

    QCoro::Task<> laadOp(QByteArray data, QString pad, QString soort, Voortgang voortgang) override {
        soorten.append(soort);
        if (houdtVast) {
            Sluis* sluis = sluizen.emplace_back(std::make_unique<Sluis>()).get();
            co_await qCoro(sluis, &Sluis::open);
        }
        if (weigert)
            throw Nepfout("opladen mislukt");
        co_await Nepbestandsopslag::laadOp(std::move(data), std::move(pad), std::move(soort),
                                           std::move(voortgang));
    }
    void laatDoor(std::size_t i) {
        emit sluizen.at(i)->open();
        QCoreApplication::processEvents();
    }
};

const QDateTime vorigeWeek = dagInBrussel(2025, 10, 13, 14);
const QDateTime maandag = dagInBrussel(2025, 10, 20, 14);
const QString lesId = u"I1_20251020"_s;

// Pupil P1 in enrolment I1, last week's lesson stored with content and a follow-up.
struct Opzet {
    Opstelling o;
    std::shared_ptr<Sluisopslag> opslag = std::make_shared<Sluisopslag>(o.g);
    NepWekker wekker;
    Administratie* a = nullptr;

    Opzet() {
        o.bestanden = opslag;
        a = &o.maak();
        a->zetSchooljaar(Schooljaar{2025});
        a->zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
        Les vorige = les(u"I1_20251013"_s, u"I1"_s);
        vorige.datum = vorigeWeek;
        vorige.opTeVolgen = u"Polsen los"_s;
        a->zetLessen({vorige});
        o.g->log.clear();
    }

    // The sheet of Monday's lesson as the host builds it.
    std::unique_ptr<Lesbladstaat> staat(Opnamebalie* balie = nullptr,
                                        std::unique_ptr<Opnemer> opnemer = nullptr) {
        return std::make_unique<Lesbladstaat>(*a, u"I1"_s, maandag,
                                              Lesdagen::lesOpDatumVoorLesblad(*a, u"I1"_s, maandag), balie,
                                              std::move(opnemer), wekker);
    }
    // Monday's lesson stored with a text, and its sheet opened and shown.
    std::unique_ptr<Lesbladstaat> staatOpBewaardeLes(Opnamebalie* balie = nullptr) {
        Les les = Lesdagen::lesOpDatumOfNieuw(*a, u"I1"_s, maandag);
        les.lesinhoud = u"Etude 3"_s;
        a->bewaarLes(les);
        o.g->log.clear();
        auto s = staat(balie);
        s->begin();
        return s;
    }

    std::optional<Les> opgeslagen() const {
        return Lesdagen::lesVanInschrijvingOpDatum(*a, u"I1"_s, maandag);
    }
    // Monday's lesson as another device stores it.
    void bewaarElders(const std::function<void(Les&)>& wijziging) {
        a->wijzigLessen([&](QList<Les>& lessen) {
            for (Les& l : lessen)
                if (l.id == lesId)
                    wijziging(l);
        });
    }
    QStringList schrijfacties() const { return o.schrijfacties(); }
};

Les::Opname opnameMet(const QString& id, double duur) {
    return Les::Opname{id, duur, QDateTime(), QString(), u"audio/mp4"_s};
}

// The recordings of a lesson without their moment, which the test cannot know.
QList<Les::Opname> zonderMoment(QList<Les::Opname> opnames) {
    for (Les::Opname& o : opnames)
        o.gemaaktOp = QDateTime();
    return opnames;
}

} // namespace

class LesbladstaatTest : public QObject, Wolkopstelling {
    Q_OBJECT

private slots:
    // Saving ---------------------------------------------------------------------------------------

    // A new lesson with carried texts is no change: opening, waiting and leaving write nothing.
    void openenSchrijftNiets() {
        Opzet z;
        auto s = z.staat();
        QCOMPARE(s->les().lesinhoud, u"Toonladders"_s);
        QCOMPARE(s->les().opTeVolgen, u"Polsen los"_s);
        QCOMPARE(s->laatstGeschreven(), std::optional(s->les()));
        s->begin();
        z.wekker.verzet(10s);
        s->verdwijnt();
        s.reset();
        QVERIFY(z.schrijfacties().isEmpty());
        QCOMPARE(z.opgeslagen(), std::nullopt);
    }

    // One letter writes the whole lesson, carried texts included, one second after it; a burst of
    // letters without a pause of a second writes once, after the last.
    void schrijftNaEenSecondeRust() {
        Opzet z;
        auto s = z.staat();
        s->begin();
        QSignalSpy gewijzigd(s.get(), &Lesbladstaat::lesGewijzigd);
        for (const QString& letter : {u"a"_s, u"b"_s, u"c"_s}) {
            s->wijzig([&](Les& l) { l.opdrachten += letter; });
            z.wekker.verzet(900ms);
        }
        QCOMPARE(gewijzigd.size(), 3);
        QVERIFY(s->wachtend());
        QVERIFY(z.schrijfacties().isEmpty());
        z.wekker.verzet(100ms);
        QCOMPARE(z.schrijfacties(), QStringList{u"bewaarLes "_s + lesId});
        const std::optional<Les> opgeslagen = z.opgeslagen();
        QVERIFY(opgeslagen);
        QCOMPARE(opgeslagen->opdrachten, u"abc"_s);
        QCOMPARE(opgeslagen->lesinhoud, u"Toonladders"_s);
        QCOMPARE(opgeslagen->opTeVolgen, u"Polsen los"_s);
        QCOMPARE(s->laatstGeschreven(), opgeslagen);
        QCOMPARE(*opgeslagen, s->les());
        z.wekker.verzet(10s);
        QCOMPARE(z.schrijfacties().size(), 1);
    }

    void schrijftMeteenWanneerHetBladVerdwijnt_data() {
        QTest::addColumn<int>("soort");
        QTest::newRow("verborgen") << int(QEvent::Hide);
        QTest::newRow("venster niet meer actief") << int(QEvent::WindowDeactivate);
        QTest::newRow("venster gesloten") << int(QEvent::Close);
    }
    void schrijftMeteenWanneerHetBladVerdwijnt() {
        QFETCH(int, soort);
        Opzet z;
        auto s = z.staat();
        QObject blad;
        s->volg(&blad);
        s->begin();
        s->wijzig([](Les& l) { l.herinnering = u"Metronoom"_s; });
        QEvent gebeurtenis{QEvent::Type(soort)};
        QCoreApplication::sendEvent(&blad, &gebeurtenis);
        QCOMPARE(z.schrijfacties(), QStringList{u"bewaarLes "_s + lesId});
        QVERIFY(!s->wachtend());
        z.wekker.verzet(2s);
        s.reset();
        QCOMPARE(z.schrijfacties().size(), 1);
    }

    // What waits is written when the state goes, not lost.
    void schrijftBijHetOpruimen() {
        Opzet z;
        auto s = z.staat();
        s->wijzig([](Les& l) { l.herinnering = u"Metronoom"_s; });
        s.reset();
        QCOMPARE(z.schrijfacties(), QStringList{u"bewaarLes "_s + lesId});
        QCOMPARE(z.opgeslagen()->herinnering, u"Metronoom"_s);
    }

    // Clearing everything of a stored lesson removes it from the store at the next save.
    void allesWissenVerwijdertDeLes() {
        Opzet z;
        auto s = z.staatOpBewaardeLes();
        s->wijzig([](Les& l) { l.lesinhoud.clear(); });
        z.wekker.verzet(1s);
        QCOMPARE(z.schrijfacties(), QStringList{u"verwijderLes "_s + lesId});
        QCOMPARE(z.opgeslagen(), std::nullopt);
        QCOMPARE(s->laatstGeschreven(), std::optional(s->les()));
    }

    // Merging ------------------------------------------------------------------------------------

    // Nothing typed since the last write: the stored version replaces the copy, texts included.
    void zonderWijzigingWordtDeOpgeslagenVersieOvergenomen() {
        Opzet z;
        auto s = z.staatOpBewaardeLes();
        QSignalSpy gewijzigd(s.get(), &Lesbladstaat::lesGewijzigd);
        z.bewaarElders([](Les& l) {
            l.lesinhoud = u"Sonatine"_s;
            l.tekeningIds = {u"T-daar"_s};
        });
        QCOMPARE(gewijzigd.size(), 1);
        QCOMPARE(s->les(), *z.opgeslagen());
        QCOMPARE(s->laatstGeschreven(), z.opgeslagen());
        z.wekker.verzet(1s);
        QCOMPARE(z.opgeslagen()->lesinhoud, u"Sonatine"_s);
    }

    // Typed since the last write: the texts stay the sheet's, the lists hold both sides' additions,
    // and the merged copy goes back to the store a second later. A later store change that leaves
    // this lesson as it was merges nothing again.
    void getyptBlijftEnLijstenWordenSamengevoegd() {
        Opzet z;
        auto s = z.staatOpBewaardeLes();
        s->wijzig([](Les& l) {
            l.lesinhoud = u"Hier getypt"_s;
            l.tekeningIds = {u"T-hier"_s};
        });
        z.bewaarElders([](Les& l) {
            l.lesinhoud = u"Daar getypt"_s;
            l.tekeningIds = {u"T-daar"_s};
        });
        QCOMPARE(s->les().lesinhoud, u"Hier getypt"_s);
        QCOMPARE(s->les().tekeningIds, (QStringList{u"T-daar"_s, u"T-hier"_s}));
        QCOMPARE(s->laatstGeschreven(), std::optional(s->les()));
        const Les samengevoegd = s->les();

        s->wijzig([](Les& l) { l.lesinhoud += u"!"_s; });
        z.a->zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s), inschrijving(u"I2"_s, u"P2"_s)});
        z.a->wijzigLessen([](QList<Les>& lessen) { lessen.append(les(u"I2_20251020"_s, u"I2"_s)); });
        QCOMPARE(s->laatstGeschreven(), std::optional(samengevoegd));

        z.wekker.verzet(1s);
        const std::optional<Les> opgeslagen = z.opgeslagen();
        QCOMPARE(opgeslagen->lesinhoud, u"Hier getypt!"_s);
        QCOMPARE(opgeslagen->tekeningIds, (QStringList{u"T-daar"_s, u"T-hier"_s}));
        QCOMPARE(*opgeslagen, s->les());
    }

    // Before the sheet is shown nothing is merged, and the version there at first showing is not
    // taken as a change.
    void pasNaBeginWordtSamengevoegd() {
        Opzet z;
        Les les = Lesdagen::lesOpDatumOfNieuw(*z.a, u"I1"_s, maandag);
        les.lesinhoud = u"Etude 3"_s;
        z.a->bewaarLes(les);
        auto s = z.staat();
        QSignalSpy gewijzigd(s.get(), &Lesbladstaat::lesGewijzigd);
        z.bewaarElders([](Les& l) { l.lesinhoud = u"Voor het tonen"_s; });
        s->begin();
        z.a->wijzigLessen([](QList<Les>&) {});
        QCOMPARE(s->les().lesinhoud, u"Etude 3"_s);
        QCOMPARE(gewijzigd.size(), 0);
        z.bewaarElders([](Les& l) { l.lesinhoud = u"Na het tonen"_s; });
        QCOMPARE(s->les().lesinhoud, u"Na het tonen"_s);
    }

    // A lesson deleted elsewhere stays on the sheet and is written again, under its id, at the
    // next change.
    void elderVerwijderdBlijftEnWordtOpnieuwGeschreven() {
        Opzet z;
        auto s = z.staatOpBewaardeLes();
        const Les voor = s->les();
        QSignalSpy gewijzigd(s.get(), &Lesbladstaat::lesGewijzigd);
        z.a->wijzigLessen(
            [](QList<Les>& lessen) { lessen.removeIf([](const Les& l) { return l.id == lesId; }); });
        QCOMPARE(s->les(), voor);
        QCOMPARE(gewijzigd.size(), 0);
        z.wekker.verzet(5s);
        QVERIFY(z.schrijfacties().isEmpty());
        s->wijzig([](Les& l) { l.opdrachten = u"Blad 4"_s; });
        z.wekker.verzet(1s);
        QCOMPARE(z.schrijfacties(), QStringList{u"bewaarLes "_s + lesId});
        QCOMPARE(z.opgeslagen()->lesinhoud, u"Etude 3"_s);
    }

    // The embedded database gives the written lesson back with the same moments (here with
    // milliseconds and another time zone), so the echo of the sheet's own write compares equal and
    // neither changes the copy nor writes again.
    void echoVanDeIngebouwdeOpslagIsGelijk() {
        startWolk();
        {
            Weigeringen weigeringen;
            Opstelling o;
            Documentdatabank* db = m_db.get();
            auto bewaarplaats = std::make_shared<FirestoreBewaarplaats>(
                m_uid, Schooljaar{2025}, [db]() -> Documentdatabank& { return *db; }, &weigeringen);
            Leerkracht leerkracht;
            leerkracht.id = m_uid;
            Administratie a(bewaarplaats, leerkracht, o.bestanden, &o.doelen, o.klok, o.voorkeuren);
            a.zetSchooljaar(Schooljaar{2025});
            a.zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
            NepWekker wekker;
            const QDateTime moment = maandag.addMSecs(123);
            Les les = Lesdagen::lesOpDatumOfNieuw(a, u"I1"_s, moment);
            Lesbladstaat s(a, u"I1"_s, moment, les, nullptr, nullptr, wekker);
            s.begin();
            s.wijzig([&](Les& l) {
                l.lesinhoud = u"Etude"_s;
                l.opnames = {Les::Opname{u"O1"_s, 12.5, moment.addMSecs(-4567), u""_s, u"audio/mp4"_s}};
                l.bijlagen = {
                    Les::Bijlage{u"B1"_s, u"Blad"_s, u"application/pdf"_s, moment.addSecs(-60), 3.25}};
            });
            wekker.verzet(1s);
            wacht(db->openstaandeWijzigingenVerzonden());
            const QList<Les> teruggelezen = wacht(bewaarplaats->haalLessen());
            QCOMPARE(teruggelezen.size(), 1);
            QCOMPARE(teruggelezen.first(), s.les());

            QSignalSpy gewijzigd(&s, &Lesbladstaat::lesGewijzigd);
            a.zetLessen(teruggelezen);
            QCOMPARE(gewijzigd.size(), 0);
            QVERIFY(!s.wachtend());
            QCOMPARE(s.laatstGeschreven(), std::optional(s.les()));
        }
        stopWolk();
    }

    // Recordings ---------------------------------------------------------------------------------

    // The upload goes under the lesson's id as type "audio/mp4"; the recording is added to the copy
    // as it is when the upload ends, edits made meanwhile included, and written at once.
    void opnameKomtOpDeLesEnWordtMeteenGeschreven() {
        Opzet z;
        z.opslag->houdtVast = true;
        auto s = z.staatOpBewaardeLes();
        QSignalSpy gewijzigd(s.get(), &Lesbladstaat::lesGewijzigd);
        auto taak = s->bewaarOpname("klank", 31.5);
        s->wijzig([](Les& l) { l.opdrachten = u"Intussen getypt"_s; });
        const QDateTime voor = QDateTime::currentDateTime();
        z.opslag->laatDoor(0);
        const QDateTime na = QDateTime::currentDateTime();
        QVERIFY(taak.isReady());
        QCOMPARE(z.opslag->soorten, QStringList{u"audio/mp4"_s});
        const QStringList paden = z.opslag->bestanden.keys();
        QCOMPARE(paden.size(), 1);
        QVERIFY(paden.first().startsWith(u"leerkrachten/L1/opnames/"_s + lesId + u'/'));

        QCOMPARE(s->les().opnames.size(), 1);
        const Les::Opname opname = s->les().opnames.first();
        QVERIFY(paden.first().contains(opname.id));
        QCOMPARE(zonderMoment({opname}), QList{opnameMet(opname.id, 31.5)});
        QVERIFY(opname.gemaaktOp >= voor && opname.gemaaktOp <= na);
        QCOMPARE(s->les().opdrachten, u"Intussen getypt"_s);
        QCOMPARE(gewijzigd.size(), 2);

        QCOMPARE(z.schrijfacties(), QStringList{u"bewaarLes "_s + lesId});
        QVERIFY(!s->wachtend());
        QCOMPARE(z.opgeslagen(), std::optional(s->les()));
        QCOMPARE(s->laatstGeschreven(), std::optional(s->les()));
    }

    // A refused upload adds nothing and writes nothing; the store says why.
    void geweigerdeOpladingVoegtNietsToe() {
        Opzet z;
        z.opslag->weigert = true;
        auto s = z.staatOpBewaardeLes();
        QSignalSpy gewijzigd(s.get(), &Lesbladstaat::lesGewijzigd);
        wacht(s->bewaarOpname("klank", 4));
        QVERIFY(s->les().opnames.isEmpty());
        QCOMPARE(gewijzigd.size(), 0);
        QVERIFY(z.schrijfacties().isEmpty());
        QVERIFY(z.a->laadfout());
        QVERIFY(z.a->laadfout()->startsWith(u"De opname kon niet bewaard worden: "_s));
    }

    // Uploads that overlap each add their own recording, in the order they end.
    void overlappendeOpladingenVoegenElkHunOpnameToe() {
        Opzet z;
        z.opslag->houdtVast = true;
        auto s = z.staatOpBewaardeLes();
        auto eerste = s->bewaarOpname("een", 1);
        auto tweede = s->bewaarOpname("twee", 2);
        z.opslag->laatDoor(1);
        z.opslag->laatDoor(0);
        QVERIFY(eerste.isReady() && tweede.isReady());
        QCOMPARE(s->les().opnames.size(), 2);
        QCOMPARE(s->les().opnames.at(0).duur, 2.0);
        QCOMPARE(s->les().opnames.at(1).duur, 1.0);
        QCOMPARE(z.schrijfacties().size(), 2);
        QCOMPARE(z.opgeslagen(), std::optional(s->les()));
    }

    // An upload that ends after the sheet is gone touches nothing of it: the recording goes on the
    // lesson the store holds then (changed elsewhere meanwhile), or on the sheet's last copy when
    // the store has none, never the stale copy over a newer version.
    void opladingNaHetVerdwijnen_data() {
        QTest::addColumn<bool>("inOpslag");
        QTest::newRow("les in de opslag") << true;
        QTest::newRow("les niet in de opslag") << false;
    }
    void opladingNaHetVerdwijnen() {
        QFETCH(bool, inOpslag);
        Opzet z;
        z.opslag->houdtVast = true;
        auto s = z.staatOpBewaardeLes();
        auto taak = s->bewaarOpname("klank", 9);
        s->wijzig([](Les& l) { l.herinnering = u"Laatste kopie"_s; });
        s.reset();
        if (inOpslag)
            z.bewaarElders([](Les& l) { l.lesinhoud = u"Elders veranderd"_s; });
        else
            z.a->wijzigLessen(
                [](QList<Les>& lessen) { lessen.removeIf([](const Les& l) { return l.id == lesId; }); });
        z.o.g->log.clear();
        z.opslag->laatDoor(0);
        QVERIFY(taak.isReady());
        QCOMPARE(z.schrijfacties(), QStringList{u"bewaarLes "_s + lesId});
        const std::optional<Les> opgeslagen = z.opgeslagen();
        QVERIFY(opgeslagen);
        QCOMPARE(opgeslagen->lesinhoud, inOpslag ? u"Elders veranderd"_s : u"Etude 3"_s);
        QCOMPARE(opgeslagen->herinnering, u"Laatste kopie"_s);
        QCOMPARE(opgeslagen->opnames.size(), 1);
        QCOMPARE(opgeslagen->opnames.first().duur, 9.0);
    }

    // The desk's finished recording is taken over when the sheet is first shown (not before), and
    // every time the desk finishes another.
    void bureauopnameWordtBijHetTonenOvergenomen() {
        Opzet z;
        Opnamebalie balie;
        balie.zetKlaar(Opnamebalie::Opname{u"K1"_s, "klank", 12});
        auto s = z.staat(&balie);
        QVERIFY(balie.klaar());
        s->begin();
        QCOMPARE(balie.klaar(), std::nullopt);
        QCOMPARE(zonderMoment(s->les().opnames), QList{opnameMet(s->les().opnames.value(0).id, 12)});
        QCOMPARE(z.opgeslagen(), std::optional(s->les()));
        balie.zetKlaar(Opnamebalie::Opname{u"K2"_s, "meer", 5});
        QCOMPARE(balie.klaar(), std::nullopt);
        QCOMPARE(s->les().opnames.size(), 2);
        QCOMPARE(s->les().opnames.at(1).duur, 5.0);
    }

    // Two desk stops before the sheet is shown: both recordings are stored, the earlier first.
    void tweeBureauopnamesInVolgorde() {
        Opzet z;
        auto eigen = std::make_unique<Nepopnemer>();
        Nepopnemer* opnemer = eigen.get();
        Opnamebalie balie(std::move(eigen));
        for (const double duur : {12.0, 5.0}) {
            opnemer->begin();
            opnemer->opname = Opnemer::Opname{"klank", duur};
            balie.stop();
        }
        auto s = z.staat(&balie);
        s->begin();
        QCOMPARE(balie.klaar(), std::nullopt);
        QCOMPARE(s->les().opnames.size(), 2);
        QCOMPARE(s->les().opnames.at(0).duur, 12.0);
        QCOMPARE(s->les().opnames.at(1).duur, 5.0);
    }

    // The recorder in use is the desk's when there is one, else the sheet's own; what it recorded is
    // stored when it stops by itself, when the block asks, and when the sheet goes while recording.
    void lopendeOpnameWordtBewaard_data() {
        QTest::addColumn<bool>("metBalie");
        QTest::addColumn<QString>("aanleiding");
        for (const bool balie : {false, true}) {
            const char* waar = balie ? "balie" : "eigen";
            for (const char* aanleiding : {"vanzelf gestopt", "gevraagd", "verdwenen"})
                QTest::addRow("%s, %s", waar, aanleiding) << balie << QString::fromLatin1(aanleiding);
        }
    }
    void lopendeOpnameWordtBewaard() {
        QFETCH(bool, metBalie);
        QFETCH(QString, aanleiding);
        Opzet z;
        auto eigen = std::make_unique<Nepopnemer>();
        Nepopnemer* opnemer = eigen.get();
        std::unique_ptr<Opnamebalie> balie;
        auto reserve = std::make_unique<Nepopnemer>();
        if (metBalie)
            balie = std::make_unique<Opnamebalie>(std::move(eigen));
        auto s = z.staat(balie.get(), metBalie ? std::move(reserve) : std::move(eigen));
        QCOMPARE(&s->opnemer(), static_cast<Opnemer*>(opnemer));
        s->begin();
        opnemer->begin();
        opnemer->opname = Opnemer::Opname{"klank", 42};
        if (aanleiding == u"vanzelf gestopt"_s)
            opnemer->bereikMaximum();
        else if (aanleiding == u"gevraagd"_s)
            s->bewaarLopendeOpname();
        else
            s.reset();
        if (s || metBalie) // else the recorder went with the sheet
            QCOMPARE(opnemer->stops, 1);
        const std::optional<Les> opgeslagen = z.opgeslagen();
        QVERIFY(opgeslagen);
        QCOMPARE(zonderMoment(opgeslagen->opnames), QList{opnameMet(opgeslagen->opnames.value(0).id, 42)});
        QCOMPARE(opgeslagen->lesinhoud, u"Toonladders"_s);
        if (s)
            QCOMPARE(s->les(), *opgeslagen);
    }

    // Stopping a recorder that recorded nothing stores nothing; a sheet that goes while nothing is
    // recording does not stop the recorder.
    void zonderOpnameWordtNietsBewaard() {
        Opzet z;
        auto eigen = std::make_unique<Nepopnemer>();
        Nepopnemer* opnemer = eigen.get();
        Opnamebalie balie(std::move(eigen));
        auto s = z.staat(&balie);
        s->begin();
        opnemer->begin();
        s->bewaarLopendeOpname();
        QCOMPARE(opnemer->stops, 1);
        opnemer->opname = Opnemer::Opname{"klank", 3};
        s.reset();
        QCOMPARE(opnemer->stops, 1);
        QVERIFY(z.opslag->soorten.isEmpty());
        QVERIFY(z.schrijfacties().isEmpty());
    }
};

QTEST_GUILESS_MAIN(LesbladstaatTest)
#include "LesbladstaatTest.moc"

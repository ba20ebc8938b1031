// Following, renaming, limiting and stopping calendars, own agendas, and the refresh requests to the
// server: what the store shows at once, what it writes, and what it answers.
#include "Opstelling.h"
#include "Wachten.h"

#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Basis/Asyncstroom.h"
#include "Kern/Basis/LeesbareFout.h"
#include "Kern/Basis/NepWekker.h"

#include <QCoro/QCoroSignal>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A gate for a coroutine: it waits for the signal, and the test decides when to emit it. This
// makes the time between request and answer something a test can look at.
class Sluis : public QObject {
    Q_OBJECT
signals:
    void open();
};

// An error with a sentence meant for the user. The store is expected to pass exactly this sentence
// on as its answer when the save fails.
struct Opslagfout : LeesbareFout {
    QString melding() const override { return u"De agenda kon niet bewaard worden."_s; }
};

// Logs every calendar write; a calendar save can fail.
class Agendaopslag : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    // One line per write, in the order they arrive, so a test can check the sequence as well as
    // the content. A calendar's academies stand between brackets, and [] means no limit to certain
    // academies.
    QStringList schrijven;
    bool weiger = false;

    // Throws before logging, so a refused save leaves no line. As this is a coroutine, the error
    // does not leave the call itself but reaches whoever awaits the task.
    QCoro::Task<> bewaarAgenda(Agenda agenda) override {
        if (weiger)
            throw Opslagfout();
        schrijven.append(u"agenda %1 %2 [%3]"_s.arg(agenda.id, agenda.naam, agenda.academieIds.join(u',')));
        co_return;
    }
    QCoro::Task<> verwijderAgenda(QString id) override {
        schrijven.append(u"weg agenda "_s + id);
        co_return;
    }
    QCoro::Task<> bewaarEigenagenda(Eigenagenda agenda) override {
        schrijven.append(u"eigen %1 %2"_s.arg(agenda.id, agenda.naam));
        co_return;
    }
    QCoro::Task<> verwijderEigenagenda(QString id) override {
        schrijven.append(u"weg eigen "_s + id);
        co_return;
    }
    QCoro::Task<> bewaarActiviteit(Activiteit activiteit) override {
        // A dash stands for an activity without an own agenda, which makes a removed link visible
        // in the log.
        schrijven.append(u"activiteit %1 %2"_s.arg(activiteit.id, activiteit.agendaId.value_or(u"-"_s)));
        co_return;
    }

    // The streams of the two watchers, fed by the test; one source per watcher run.
    QList<Asyncstroom<QList<Agenda>>::Bron> agendabronnen;
    QList<Asyncstroom<QList<Eigenagenda>>::Bron> eigenbronnen;
    // Keeps the source for the test and hands the stream to the watcher. The explicit move is
    // needed because a name from a structured binding is not moved by itself on return.
    Asyncstroom<QList<Agenda>> volgAgendas() override {
        auto [stroom, bron] = Asyncstroom<QList<Agenda>>::maak();
        agendabronnen.append(bron);
        return std::move(stroom);
    }
    Asyncstroom<QList<Eigenagenda>> volgEigenagendas() override {
        auto [stroom, bron] = Asyncstroom<QList<Eigenagenda>>::maak();
        eigenbronnen.append(bron);
        return std::move(stroom);
    }
};

// Each request waits at its own gate when there is one, then answers with what it is given.
class Agendadienstje : public Agendadienst {
public:
    QStringList vragen;
    QList<Sluis*> sluizen;
    std::optional<QString> antwoord;

    QCoro::Task<std::optional<QString>> werkAgendasBij(std::optional<QString> id, bool dwingen) override {
        // Logged before any waiting, so a test sees the request while its answer is still held
        // back.
        vragen.append(id.value_or(u"alle"_s) + (dwingen ? u" gedwongen"_s : QString()));
        // The answer is fixed when the request comes in; changing antwoord while a gate is closed
        // affects only later requests.
        std::optional<QString> uit = antwoord;
        // Gates are handed out in the order of the requests, each used once. Without one the
        // answer comes at once.
        if (!sluizen.isEmpty())
            co_await qCoro(sluizen.takeFirst(), &Sluis::open);
        co_return uit;
    }
};

// Academies B, A and C, in that store order.
struct Winkel {
    // Members are built from top to bottom and destroyed in reverse. The store is declared last
    // because it is given the repository, the service, the clock and the timer above it, and so it
    // also goes first.
    Opstelling o;
    NepWekker wekker;
    std::shared_ptr<Agendaopslag> opslag = std::make_shared<Agendaopslag>(o.g);
    std::shared_ptr<Agendadienstje> dienst = std::make_shared<Agendadienstje>();
    Administratie a{opslag,
                    std::nullopt,
                    std::make_shared<GeenBestandsopslag>(),
                    std::make_shared<GeenDeeldienst>(),
                    std::make_shared<GeenDelingsdienst>(),
                    std::make_shared<GeenLesmomentvraagdienst>(),
                    dienst,
                    &o.doelen,
                    o.klok,
                    o.voorkeuren,
                    wekker};

    // The order is deliberately not alphabetical, so a result in store order cannot be mistaken
    // for a sorted one.
    Winkel() { a.zetAcademies({academie(u"B"_s), academie(u"A"_s), academie(u"C"_s)}); }
};

// A calendar as it is before its first reading: no moment of update and no error. Tests that need
// one already read, or one with an error, fill that in themselves.
Agenda agenda(const QString& id, QStringList academieIds = {}) {
    Agenda g;
    g.id = id;
    g.naam = u"Agenda "_s + id;
    g.adres = u"https://school.be/"_s + id + u".ics"_s;
    g.academieIds = std::move(academieIds);
    return g;
}

// Follows the calendar "School" for academy A and keeps the answer when it comes.
QCoro::Task<> volg(Administratie& a, QString adres, std::optional<std::optional<QString>>& uit) {
    // The blanks and the line break must be gone once the calendar is stored as School.
    QString naam = u"  School\n"_s;
    QStringList academies{u"A"_s};
    QCoro::Task<std::optional<QString>> vraag =
        a.volgAgenda(std::move(naam), std::move(adres), std::move(academies));
    std::optional<QString> antwoord = co_await std::move(vraag);
    uit = std::move(antwoord);
}

} // namespace

class AdministratieAgendabeheerTest : public QObject {
    Q_OBJECT

private slots:
    void volgen_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QString>("bewaard"); // null: refused
        QTest::newRow("webcal met spaties")
            << u"  webcal://school.be/agenda.ics \n"_s << u"webcal://school.be/agenda.ics"_s;
        // The scheme is recognised whatever its capitals, but the address is kept as typed; only
        // the blanks around it are removed.
        QTest::newRow("https in hoofdletters")
            << u"HTTPS://School.be/a.ics"_s << u"HTTPS://School.be/a.ics"_s;
        QTest::newRow("http niet") << u"http://school.be/a.ics"_s << QString();
        QTest::newRow("ftp niet") << u"ftp://school.be/a.ics"_s << QString();
        // The right scheme alone is not enough: without a host there is nothing to read.
        QTest::newRow("zonder host") << u"https://"_s << QString();
        QTest::newRow("geen link") << u"schoolkalender"_s << QString();
        QTest::newRow("leeg") << u" "_s << QString();
    }

    // A calendar shows at once, is saved, and the server is asked to read it while the store says so.
    void volgen() {
        QFETCH(QString, adres);
        QFETCH(QString, bewaard);
        Winkel w;
        Sluis sluis;
        // Holds the service's answer back, so the checks below see the store while the server is
        // still at work.
        w.dienst->sluizen = {&sluis};
        std::optional<std::optional<QString>> antwoord;
        // Runs up to the closed gate without the event loop, and a refused address is answered
        // within this call. That is why the next checks can follow without waiting.
        auto taak = volg(w.a, adres, antwoord);
        if (bewaard.isNull()) {
            QVERIFY(antwoord.has_value());
            QCOMPARE(*antwoord, std::optional(Administratie::geenAgendalink));
            QVERIFY(w.a.agendas().isEmpty());
            QVERIFY(w.opslag->schrijven.isEmpty() && w.dienst->vragen.isEmpty());
            return;
        }
        QCOMPARE(w.a.agendas().size(), 1);
        const Agenda nieuw = w.a.agendas().first();
        QCOMPARE(nieuw.adres, bewaard);
        QCOMPARE(nieuw.naam, u"School"_s);
        QCOMPARE(nieuw.academieIds, QStringList{u"A"_s});
        // Nothing has been read yet, so there is no moment, error or count; the calendar is shown
        // before the server knows about it.
        QVERIFY(!nieuw.laatstBijgewerkt && !nieuw.fout && !nieuw.aantal);
        QCOMPARE(w.opslag->schrijven, QStringList{u"agenda %1 School [A]"_s.arg(nieuw.id)});
        // The request is for this calendar alone and is forced, so it does not depend on when the
        // calendars were last asked for.
        QCOMPARE(w.dienst->vragen, QStringList{nieuw.id + u" gedwongen"_s});
        QVERIFY(w.a.werktAgendasBij());
        // The saved calendar is no reason to answer already: the answer waits for the server,
        // since its sentence may have to be passed on.
        QVERIFY(!antwoord);
        emit sluis.open();
        QTRY_VERIFY(antwoord.has_value());
        QCOMPARE(*antwoord, std::nullopt);
        QVERIFY(!w.a.werktAgendasBij());
    }

    void volgenMislukt() {
        Winkel w;
        w.a.zetAgendas({agenda(u"K"_s)});
        w.opslag->weiger = true;
        // The repository's error does not escape but becomes the answer, in its own words.
        QCOMPARE(wacht(w.a.volgAgenda(u"School"_s, u"https://school.be/a.ics"_s, {})),
                 std::optional(u"De agenda kon niet bewaard worden."_s));
        // The new calendar, shown before it was saved, is taken out again and K stays. The server
        // is not asked about a calendar that was never stored.
        QCOMPARE(ids(w.a.agendas()), QStringList{u"K"_s});
        QVERIFY(w.dienst->vragen.isEmpty());
    }

    // The server's sentence reaches the sheet.
    void volgenMetMelding() {
        Winkel w;
        w.dienst->antwoord = u"Bijwerken kan pas wanneer er weer internet is."_s;
        QCOMPARE(wacht(w.a.volgAgenda(u"School"_s, u"webcal://school.be/a.ics"_s, {})), w.dienst->antwoord);
        // A complaint from the server does not undo the following: the calendar was saved and can
        // be read later.
        QCOMPARE(w.a.agendas().size(), 1);
    }

    // A refused request is the error of each asked calendar never read, so none waits for ever; one
    // read before, or with an error of its own, keeps what the server wrote.
    void weigeringWordtFoutVanOngelezen() {
        Winkel w;
        Agenda gelezen = agenda(u"G"_s);
        gelezen.laatstBijgewerkt = dagInBrussel(2025, 10, 14, 9);
        Agenda eigenFout = agenda(u"F"_s);
        eigenFout.fout = u"Die link geeft niets."_s;
        w.a.zetAgendas({agenda(u"K"_s), agenda(u"L"_s), gelezen, eigenFout});
        w.dienst->antwoord = u"Niet nu."_s;
        // Only K is asked for, so only K gets the error. L has never been read either, but was no
        // part of this request.
        QCOMPARE(wacht(w.a.werkAgendaBij(u"K"_s)), w.dienst->antwoord);
        QCOMPARE(w.a.agendas()[0].fout, std::optional(u"Niet nu."_s));
        QCOMPARE(w.a.agendas()[1].fout, std::nullopt);
        // The error is also saved, not just shown, so the calendar's record is written again.
        QVERIFY(w.opslag->schrijven.contains(u"agenda K Agenda K []"_s));
        // Now all four are asked. L gets the sentence; G was read before and F has an error of its
        // own, so both stay as they were.
        wacht(w.a.werkAgendasBij(true));
        QCOMPARE(w.a.agendas()[1].fout, std::optional(u"Niet nu."_s));
        QCOMPARE(w.a.agendas()[2].fout, std::nullopt);
        QCOMPARE(w.a.agendas()[3].fout, eigenFout.fout);
        // An answer without a sentence changes no calendar.
        w.dienst->antwoord.reset();
        // Clears the lines of the earlier refusals, so the last check sees only what this request
        // writes.
        w.opslag->schrijven.clear();
        w.a.zetAgendas({agenda(u"M"_s)});
        wacht(w.a.werkAgendasBij(true));
        QCOMPARE(w.a.agendas()[0].fout, std::nullopt);
        QVERIFY(w.opslag->schrijven.isEmpty());
    }

    // Two requests at once: busy until the last one has answered.
    void tweeBijwerkingen() {
        Winkel w;
        Sluis eerste;
        Sluis tweede;
        w.dienst->sluizen = {&eerste, &tweede};
        auto een = w.a.werkAgendasBij(true);
        // No calendar K is in the store here; the request goes out all the same, next to the first
        // one and without waiting for it.
        auto twee = w.a.werkAgendaBij(u"K"_s);
        QCOMPARE(w.dienst->vragen, (QStringList{u"alle gedwongen"_s, u"K gedwongen"_s}));
        QVERIFY(w.a.werktAgendasBij());
        emit eerste.open();
        // Gives the first answer time to be handled. Waiting for a condition would not do: the
        // store is busy already, so the check would pass before the first request had ended.
        QTest::qWait(10);
        // Being busy has to be counted per request; a single flag would have been cleared by the
        // first answer.
        QVERIFY(w.a.werktAgendasBij());
        emit tweede.open();
        QTRY_VERIFY(!w.a.werktAgendasBij());
    }

    // The refresh on its own: not without calendars or while one runs, then once per 900 seconds.
    void vanzelf() {
        Winkel w;
        const QDateTime t = dagInBrussel(2025, 10, 15, 9);
        // Without calendars there is no request, and the time limit does not start either: the
        // next call uses the same moment and does ask.
        wacht(w.a.vernieuwAgendas(t));
        QVERIFY(w.dienst->vragen.isEmpty());
        w.a.zetAgendas({agenda(u"K"_s)});
        wacht(w.a.vernieuwAgendas(t));
        QCOMPARE(w.a.agendasGevraagdOp(), std::optional(t));
        // After 899 seconds the call is skipped, after exactly 900 it goes through. The skipped
        // call does not move the moment, or the one at 900 would be just a second later.
        wacht(w.a.vernieuwAgendas(t.addSecs(899)));
        QCOMPARE(w.dienst->vragen.size(), 1);
        wacht(w.a.vernieuwAgendas(t.addSecs(900)));
        QCOMPARE(w.dienst->vragen.size(), 2);
        QCOMPARE(w.a.agendasGevraagdOp(), std::optional(t.addSecs(900)));
        // A sentence back: the moment is forgotten, so the next occasion asks again.
        w.dienst->antwoord = u"Niet nu."_s;
        // Exactly 900 seconds after the previous request, so this is the third one, and it is
        // answered with a complaint.
        wacht(w.a.vernieuwAgendas(t.addSecs(1800)));
        QCOMPARE(w.a.agendasGevraagdOp(), std::nullopt);
        w.dienst->antwoord.reset();
        // One second after the refusal. The limit would still hold this call back if the moment
        // had been kept; the count of 4 shows it was not.
        wacht(w.a.vernieuwAgendas(t.addSecs(1801)));
        QCOMPARE(w.dienst->vragen.size(), 4);
        // Busy: skipped.
        Sluis sluis;
        w.dienst->sluizen = {&sluis};
        auto bezig = w.a.werkAgendasBij(true);
        // 9000 seconds is far past the limit, so only the running request can be the reason for
        // skipping; the count stays at 5, the forced one included.
        wacht(w.a.vernieuwAgendas(t.addSecs(9000)));
        QCOMPARE(w.dienst->vragen.size(), 5);
        emit sluis.open();
        // The first update ends before its gate goes.
        wacht(std::move(bezig));
    }

    void hernoemenEnAcademies() {
        Winkel w;
        w.a.zetAgendas({agenda(u"K"_s, {u"A"_s}), agenda(u"L"_s)});
        w.a.hernoemAgenda(u"L"_s, u"  Stad \n"_s);
        // X is no academy of the store and C is given twice. What remains is put in the order of
        // the store, B, A, C, and becomes B, C.
        w.a.zetAcademiesVanAgenda(u"L"_s, {u"C"_s, u"X"_s, u"B"_s, u"C"_s});
        // An empty list is a valid choice that lifts the limit, and it is saved like any other.
        w.a.zetAcademiesVanAgenda(u"K"_s, {});
        w.a.hernoemAgenda(u"weg"_s, u"Niets"_s);
        w.a.zetAcademiesVanAgenda(u"weg"_s, {u"A"_s});
        QCOMPARE(ids(w.a.agendas()), (QStringList{u"K"_s, u"L"_s}));
        QCOMPARE(w.a.agendas().at(1).naam, u"Stad"_s);
        QCOMPARE(w.a.agendas().at(1).academieIds, (QStringList{u"B"_s, u"C"_s}));
        QCOMPARE(w.a.agendas().at(0).academieIds, QStringList());
        // Five calls, three writes: the two for the unknown id leave no trace. The first line
        // still shows [] because renaming comes before the academies are set.
        QCOMPARE(w.opslag->schrijven,
                 (QStringList{u"agenda L Stad []"_s, u"agenda L Stad [B,C]"_s, u"agenda K Agenda K []"_s}));
    }

    // Its appointments leave at once, hidden and lesson-free ones too; the repository deletes the rest.
    void stoppen() {
        Winkel w;
        w.a.zetAgendas({agenda(u"K"_s), agenda(u"L"_s)});
        QList<Activiteit> lijst;
        for (const auto& [id, bron] : {std::pair{u"k1"_s, u"K"_s}, std::pair{u"l1"_s, u"L"_s},
                                       std::pair{u"k2"_s, u"K"_s}, std::pair{u"eigen"_s, QString()}}) {
            Activiteit a;
            a.id = id;
            if (!bron.isEmpty())
                a.bron = bron;
            // One appointment of K is hidden and another is lesson-free. Both must go with the
            // calendar, so the removal may not start from a list that leaves such activities out.
            a.verborgen = id == u"k1"_s;
            a.lesvrij = id == u"k2"_s;
            lijst.append(a);
        }
        w.a.zetActiviteiten(lijst);
        w.a.stopAgenda(u"K"_s);
        QCOMPARE(ids(w.a.agendas()), QStringList{u"L"_s});
        QCOMPARE(ids(w.a.activiteiten()), (QStringList{u"l1"_s, u"eigen"_s}));
        // The calendar's removal is the only write; its appointments leave the store without a
        // separate write for each.
        QCOMPARE(w.opslag->schrijven, QStringList{u"weg agenda K"_s});
    }

    // Own agendas arrive sorted by name; a stream that ends by itself frees its handle, and the next
    // start follows again and may ask for a refresh once more.
    void wachters() {
        Winkel w;
        w.a.zetGeladen(true);
        w.a.herstartWachters();
        QCOMPARE(w.opslag->agendabronnen.size(), 1);
        QCOMPARE(w.opslag->eigenbronnen.size(), 1);
        // Sorting takes no account of capitals: Alfa and alfa come before beta, in the order in
        // which they arrived.
        w.opslag->eigenbronnen.first().geef({{u"1"_s, u"beta"_s, Eigenagenda::Kleur::blauw, std::nullopt},
                                             {u"2"_s, u"Alfa"_s, Eigenagenda::Kleur::blauw, std::nullopt},
                                             {u"3"_s, u"alfa"_s, Eigenagenda::Kleur::blauw, std::nullopt}});
        QTRY_COMPARE(ids(w.a.eigenagendas()), (QStringList{u"2"_s, u"3"_s, u"1"_s}));

        // The first list of calendars that comes in makes the store ask for a refresh by itself.
        w.opslag->agendabronnen.first().geef({agenda(u"K"_s)});
        QTRY_COMPARE(w.dienst->vragen.size(), 1);
        w.opslag->agendabronnen.first().sluit();
        // Only the calendars' watcher has ended; the one for the own agendas keeps its handle and
        // its stream.
        QTRY_VERIFY(!w.a.agendawachter());
        QVERIFY(w.a.eigenagendawachter());
        w.a.herstartWachters();
        // Starting again opens a new stream only for the watcher that had stopped, so the other
        // source is still the first one.
        QCOMPARE(w.opslag->agendabronnen.size(), 2);
        QCOMPARE(w.opslag->eigenbronnen.size(), 1);
        // Moves the clock past the 900 seconds, or the second list would arrive too soon after the
        // first request to cause another.
        w.o.klok.verzet(900);
        w.opslag->agendabronnen.last().geef({agenda(u"K"_s)});
        QTRY_COMPARE(w.dienst->vragen.size(), 2);
    }

    void eigenAgendas() {
        Winkel w;
        // The blanks around the name are dropped before saving; sorting on the name as typed would
        // put this one in front.
        w.a.bewaarEigenagenda({u"1"_s, u" beta "_s, Eigenagenda::Kleur::groen, std::nullopt});
        w.a.bewaarEigenagenda({u"2"_s, u"Alfa"_s, Eigenagenda::Kleur::paars, std::nullopt});
        w.a.bewaarEigenagenda({u"3"_s, u"gamma"_s, Eigenagenda::Kleur::roze, u"A"_s});
        w.a.bewaarEigenagenda({u"4"_s, u"alfa"_s, Eigenagenda::Kleur::blauw, std::nullopt});
        QCOMPARE(ids(w.a.eigenagendas()), (QStringList{u"2"_s, u"4"_s, u"1"_s, u"3"_s}));
        QCOMPARE(w.a.eigenagendas().at(2).naam, u"beta"_s);
        // Renamed: in place by name again.
        w.a.bewaarEigenagenda({u"2"_s, u"zeta"_s, Eigenagenda::Kleur::paars, std::nullopt});
        // The same id replaces the entry instead of adding one, and the new name moves it from
        // first place to last.
        QCOMPARE(ids(w.a.eigenagendas()), (QStringList{u"4"_s, u"1"_s, u"3"_s, u"2"_s}));
        QCOMPARE(w.opslag->schrijven.last(), u"eigen 2 zeta"_s);
    }

    // Its activities stay, each saved without the agenda, before the agenda itself goes.
    void eigenAgendaVerwijderen() {
        Winkel w;
        w.a.zetEigenagendas({{u"E"_s, u"Concerten"_s, Eigenagenda::Kleur::blauw, std::nullopt},
                             {u"F"_s, u"Ander"_s, Eigenagenda::Kleur::groen, std::nullopt}});
        QList<Activiteit> lijst;
        for (const auto& [id, agendaId] :
             {std::pair{u"a"_s, u"E"_s}, std::pair{u"b"_s, u"F"_s}, std::pair{u"c"_s, u"E"_s}}) {
            Activiteit a;
            a.id = id;
            a.agendaId = agendaId;
            lijst.append(a);
        }
        w.a.zetActiviteiten(lijst);
        // Only a and c belong to E. Activity b belongs to F and must be neither changed nor
        // written.
        w.a.verwijderEigenagenda(u"E"_s);
        QCOMPARE(ids(w.a.eigenagendas()), QStringList{u"F"_s});
        QCOMPARE(ids(w.a.activiteiten()), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
        QCOMPARE(w.a.activiteiten().at(0).agendaId, std::nullopt);
        QCOMPARE(w.a.activiteiten().at(1).agendaId, std::optional(u"F"_s));
        // The order protects the links: if the agenda went first and a save after it failed, an
        // activity could keep pointing to an agenda that is gone.
        QCOMPARE(w.opslag->schrijven,
                 (QStringList{u"activiteit a -"_s, u"activiteit c -"_s, u"weg eigen E"_s}));
    }
};

QTEST_GUILESS_MAIN(AdministratieAgendabeheerTest)
#include "AdministratieAgendabeheerTest.moc"

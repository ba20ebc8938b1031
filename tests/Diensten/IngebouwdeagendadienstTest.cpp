#include "Diensten/Ingebouwdeagendadienst.h"
#include "Diensten/Verbinding.h"
#include "Kern/Basis/VasteKlok.h"
#include "Kern/Opslagvorm/Documentlezer.h"
#include "Wolk/Collectieverwijzing.h"

#include "Feedserver.h"
#include "Geheugengrens.h"
#include "Wachten.h"
#include "Wolkopstelling.h"

#include <QFile>
#include <QNetworkInformation>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimeZone>
#include <QTimer>

#include <atomic>

#include <memory>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Feedserver::Antwoord)

namespace {

const Schooljaar jaar{2025};
// Part of every link: a secret that may show nowhere.
const QByteArray geheim = "/geheim-7Qx9kL2v";

QByteArray fixture(const QString& naam) {
    QFile bestand(QStringLiteral(PALVARO_AGENDAS "/") + naam);
    if (!bestand.open(QIODevice::ReadOnly))
        qFatal("Ontbrekende testagenda");
    return bestand.readAll();
}

QDateTime utc(int j, int m, int d, int u) {
    return QDateTime(QDate(j, m, d), QTime(u, 0), QTimeZone::utc());
}

QStringList berichten;
QtMessageHandler vorigeHandler = nullptr;

void vang(QtMsgType soort, const QMessageLogContext& plek, const QString& tekst) {
    berichten << tekst;
    if (vorigeHandler)
        vorigeHandler(soort, plek, tekst);
}

} // namespace

// An reads her school's calendar on this computer: the feeds come from a server on 127.0.0.1, which
// the reader reaches with plain http where it would use https.
class IngebouwdeagendadienstTest : public QObject, Wolkopstelling {
    Q_OBJECT

    std::unique_ptr<Feedserver> m_server;
    std::unique_ptr<Verbinding> m_verbinding;
    std::unique_ptr<VasteKlok> m_klok;
    std::unique_ptr<Ingebouwdeagendadienst> m_dienst;
    QList<QUrl> m_gehaald;

    QString pad(const QString& rest) const { return u"leerkrachten/"_s + m_uid + u'/' + rest; }
    QString link(const QString& schema, const QByteArray& bestand) const {
        return schema + u"://127.0.0.1:"_s + QString::number(m_server->poort()) + QString::fromUtf8(geheim) +
               u'/' + QString::fromUtf8(bestand);
    }
    void volg(const QString& id, const QString& adres) {
        Agenda agenda;
        agenda.id = id;
        agenda.naam = u"Schoolagenda"_s;
        agenda.adres = adres;
        agenda.academieIds = {u"ac1"_s};
        m_db->document(pad(u"agendas/"_s + id)).zet(agenda.naarDocument());
    }
    void serveer(const QByteArray& bestand, const QByteArray& inhoud) {
        m_server->zet(geheim + '/' + bestand, inhoud);
    }
    Agenda agenda(const QString& id) {
        const Documentmomentopname document = wacht(m_db->document(pad(u"agendas/"_s + id)).haalOp());
        return Documentlezer::leesOpgeslagen(document.inhoud(), &Agenda::lees, document.pad());
    }
    QList<Activiteit> activiteiten() {
        const Zoekresultaat gevonden = wacht(m_db->collectie(pad(u"activiteiten"_s)).haalOp());
        QList<Activiteit> lijst;
        for (const Documentmomentopname& d : gevonden.documenten)
            lijst << Documentlezer::leesOpgeslagen(d.inhoud(), &Activiteit::lees, d.pad());
        return lijst;
    }
    Activiteit activiteitMet(const QString& titel) {
        for (const Activiteit& a : activiteiten())
            if (a.titel == titel)
                return a;
        qFatal("Geen activiteit met die titel");
    }
    std::optional<QString> werkBij(std::optional<QString> id = u"school"_s) {
        return wacht(m_dienst->werkAgendasBij(std::move(id), true));
    }

private slots:
    void initTestCase() { vorigeHandler = qInstallMessageHandler(vang); }
    void cleanupTestCase() { qInstallMessageHandler(vorigeHandler); }

    void init() {
        startWolk();
        berichten.clear();
        m_gehaald.clear();
        m_server = std::make_unique<Feedserver>();
        m_verbinding = std::make_unique<Verbinding>();
        m_klok = std::make_unique<VasteKlok>(QDateTime(QDate(2025, 10, 1), QTime(8, 0), QTimeZone::utc()));
        auto haler = [this](QUrl adres) {
            m_gehaald << adres;
            adres.setScheme(u"http"_s);
            return Feedhaler::haal(adres);
        };
        m_dienst = std::make_unique<Ingebouwdeagendadienst>(
            m_uid, jaar, [this]() -> Documentdatabank& { return *m_db; }, m_verbinding.get(), haler,
            m_klok.get());
    }
    void cleanup() {
        // Nothing of a link, in no text that any test wrote down.
        for (const QString& bericht : std::as_const(berichten))
            QVERIFY2(!bericht.contains(QString::fromUtf8(geheim)), qPrintable(bericht));
        m_dienst.reset();
        m_server.reset();
        stopWolk();
    }

    // Every feed's appointments become activities of the calendar; the calendar keeps its own fields
    // and gets the refresh's.
    void feed_data() {
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<int>("aantal");

        QTest::newRow("events") << "gewoon.ics"_ba << 2;
        QTest::newRow("whole days") << "heledagen.ics"_ba << 3;
        QTest::newRow("recurrences and time zones") << "herhaling.ics"_ba << 7;
    }
    void feed() {
        QFETCH(QByteArray, bestand);
        QFETCH(int, aantal);
        serveer(bestand, fixture(QString::fromUtf8(bestand)));
        volg(u"school"_s, link(u"webcal"_s, bestand));

        QCOMPARE(werkBij(), std::nullopt);

        QCOMPARE(m_gehaald.size(), 1);
        QCOMPARE(m_gehaald[0].scheme(), u"https"_s);
        const QList<Activiteit> lijst = activiteiten();
        QCOMPARE(lijst.size(), aantal);
        for (const Activiteit& a : lijst) {
            QCOMPARE(a.bron, std::optional<QString>(u"school"_s));
            QCOMPARE(a.schooljaar, jaar);
            QVERIFY(!a.verdwenen);
        }
        const Agenda gelezen = agenda(u"school"_s);
        QCOMPARE(gelezen.naam, u"Schoolagenda"_s);
        QCOMPARE(gelezen.academieIds, QStringList{u"ac1"_s});
        QCOMPARE(gelezen.laatstBijgewerkt, std::optional<QDateTime>(m_klok->nu()));
        QCOMPARE(gelezen.aantal, std::optional<qint64>(aantal));
        QCOMPARE(gelezen.fout, std::nullopt);
    }

    // A whole day keeps its inclusive last day through the stored form.
    void heleDagBewaard() {
        serveer("heledagen.ics", fixture(u"heledagen.ics"_s));
        volg(u"school"_s, link(u"https"_s, "heledagen.ics"));
        QCOMPARE(werkBij(), std::nullopt);

        const Activiteit vakantie = activiteitMet(u"Herfstvakantie"_s);
        QVERIFY(vakantie.heleDag);
        QVERIFY(vakantie.isMeerdaagsOfHeleDag());
        const Kalender kalender = belgischeKalender();
        QCOMPARE(kalender.dag(vakantie.datum), QDate(2025, 10, 27));
        QCOMPARE(kalender.dag(vakantie.laatsteDag(kalender)), QDate(2025, 10, 31));
    }

    // A refresh updates the same activities: the feed's fields follow the feed, the teacher's stay; an
    // appointment gone from the feed is marked, and unmarked when it comes back.
    void opnieuw() {
        const QByteArray feed = fixture(u"gewoon.ics"_s);
        serveer("gewoon.ics", feed);
        volg(u"school"_s, link(u"https"_s, "gewoon.ics"));
        QCOMPARE(werkBij(), std::nullopt);

        Activiteit studiedag =
            activiteitMet(u"Pedagogische studiedag voor alle leerkrachten van de afdelingen "
                          u"muziek en woord"_s);
        studiedag.verborgen = true;
        studiedag.eigenTitel = u"Studiedag"_s;
        studiedag.lesvrij = true;
        studiedag.lesvrijVoor = {u"ac1"_s};
        studiedag.notitie = u"Geen les"_s;
        studiedag.herinnerOp = QDateTime(QDate(2025, 10, 1), QTime(8, 0), QTimeZone::utc());
        m_db->document(pad(u"activiteiten/"_s + studiedag.id)).zet(studiedag.naarDocument());

        // The study day is renamed, moved to another room and ends later; the staff meeting is gone.
        QByteArray gewijzigd = feed;
        gewijzigd.replace(
            "SUMMARY:Pedagogische studiedag voor alle leerkrachten van de afdelingen muz\r\n iek en woord",
            "SUMMARY:Studiedag voor het hele team");
        gewijzigd.replace("LOCATION:Aula\\, hoofdgebouw", "LOCATION:Zaal 1");
        gewijzigd.replace("DTEND:20251008T150000Z", "DTEND:20251008T160000Z");
        const qsizetype begin = gewijzigd.indexOf("BEGIN:VEVENT\r\nUID:personeelsvergadering");
        gewijzigd.remove(begin, gewijzigd.indexOf("END:VEVENT\r\n", begin) + 12 - begin);
        serveer("gewoon.ics", gewijzigd);
        m_klok->verzet(3600);
        QCOMPARE(werkBij(), std::nullopt);

        QCOMPARE(activiteiten().size(), 2);
        const Activiteit na = [&] {
            for (const Activiteit& a : activiteiten())
                if (a.id == studiedag.id)
                    return a;
            qFatal("De studiedag is weg");
        }();
        QCOMPARE(na.titel, u"Studiedag voor het hele team"_s);
        QCOMPARE(na.plaats, u"Zaal 1"_s);
        QCOMPARE(na.einde,
                 std::optional<QDateTime>(QDateTime(QDate(2025, 10, 8), QTime(16, 0), QTimeZone::utc())));
        QCOMPARE(na.datum, studiedag.datum);
        QVERIFY(!na.verdwenen);
        QVERIFY(na.verborgen);
        QCOMPARE(na.eigenTitel, std::optional<QString>(u"Studiedag"_s));
        QVERIFY(na.lesvrij);
        QCOMPARE(na.lesvrijVoor, QStringList{u"ac1"_s});
        QCOMPARE(na.notitie, u"Geen les"_s);
        QCOMPARE(na.herinnerOp, studiedag.herinnerOp);
        const Activiteit vergadering = activiteitMet(u"Personeelsvergadering"_s);
        QVERIFY(vergadering.verdwenen);
        QCOMPARE(agenda(u"school"_s).aantal, std::optional<qint64>(1));
        QCOMPARE(agenda(u"school"_s).laatstBijgewerkt, std::optional<QDateTime>(m_klok->nu()));

        serveer("gewoon.ics", feed);
        QCOMPARE(werkBij(), std::nullopt);
        QVERIFY(!activiteitMet(u"Personeelsvergadering"_s).verdwenen);
        QCOMPARE(activiteiten().size(), 2);
    }

    // The school moves a study day and a meeting (a higher SEQUENCE, another DTSTART) and one rehearsal
    // of a series (RECURRENCE-ID), and drops the parents' evening. Each keeps its activity, with what
    // the teacher gave it, on its new day; only the parents' evening is gone, and nothing is new. A
    // reminder still to come moves by as many days as its appointment; a dismissed one stays.
    void verzet_data() {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QDateTime>("voor");
        QTest::addColumn<QDateTime>("na"); // invalid: gone
        QTest::addColumn<bool>("weggeklikt");
        const Kalender kalender = belgischeKalender();

        QTest::newRow("a whole day moved")
            << u"Pedagogische studiedag"_s << kalender.beginVanDag(QDate(2025, 10, 22))
            << kalender.beginVanDag(QDate(2025, 10, 24)) << false;
        QTest::newRow("a meeting moved")
            << u"Personeelsvergadering"_s << utc(2025, 11, 20, 18) << utc(2025, 11, 27, 18) << false;
        QTest::newRow("a meeting moved, its reminder dismissed")
            << u"Personeelsvergadering"_s << utc(2025, 11, 20, 18) << utc(2025, 11, 27, 18) << true;
        QTest::newRow("a rehearsal of a series moved")
            << u"Orkestrepetitie"_s << utc(2025, 10, 29, 12) << utc(2025, 10, 30, 12) << false;
        QTest::newRow("a rehearsal of a series kept")
            << u"Orkestrepetitie"_s << utc(2025, 10, 22, 12) << utc(2025, 10, 22, 12) << false;
        QTest::newRow("an event kept") << u"Academiefeest"_s << kalender.beginVanDag(QDate(2026, 3, 14))
                                       << kalender.beginVanDag(QDate(2026, 3, 14)) << false;
        QTest::newRow("an event removed") << u"Ouderavond"_s << utc(2025, 11, 5, 17) << QDateTime() << false;
    }
    void verzet() {
        QFETCH(QString, titel);
        QFETCH(QDateTime, voor);
        QFETCH(QDateTime, na);
        QFETCH(bool, weggeklikt);
        serveer("school.ics", fixture(u"verzet-voor.ics"_s));
        volg(u"school"_s, link(u"https"_s, "school.ics"));
        QCOMPARE(werkBij(), std::nullopt);
        const QList<Activiteit> eerst = activiteiten();
        QCOMPARE(eerst.size(), 8);
        const auto plek = std::find_if(eerst.cbegin(), eerst.cend(), [&](const Activiteit& a) {
            return a.titel == titel && a.datum == voor;
        });
        QVERIFY(plek != eerst.cend());
        Activiteit gegeven = *plek;
        gegeven.eigenTitel = u"Van An"_s;
        gegeven.herinnerOp = utc(2025, 10, 10, 22); // 11 October in Brussels
        gegeven.herinneringWeg = weggeklikt;
        gegeven.lesvrij = true;
        gegeven.lesvrijVoor = {u"ac1"_s};
        m_db->document(pad(u"activiteiten/"_s + gegeven.id)).zet(gegeven.naarDocument());

        serveer("school.ics", fixture(u"verzet-na.ics"_s));
        QCOMPARE(werkBij(), std::nullopt);

        const QList<Activiteit> daarna = activiteiten();
        QCOMPARE(daarna.size(), eerst.size());
        QCOMPARE(
            std::count_if(daarna.cbegin(), daarna.cend(), [](const Activiteit& a) { return a.verdwenen; }),
            1);
        const auto zelfde = std::find_if(daarna.cbegin(), daarna.cend(),
                                         [&](const Activiteit& a) { return a.id == gegeven.id; });
        QVERIFY(zelfde != daarna.cend());
        QCOMPARE(zelfde->verdwenen, !na.isValid());
        QCOMPARE(zelfde->datum, na.isValid() ? na : voor);
        QCOMPARE(zelfde->titel, titel);
        QCOMPARE(zelfde->eigenTitel, gegeven.eigenTitel);
        const Kalender kalender = belgischeKalender();
        const qint64 dagen = na.isValid() && !weggeklikt ? kalender.dag(voor).daysTo(kalender.dag(na)) : 0;
        QCOMPARE(zelfde->herinnerOp, std::optional(kalender.beginVanDag(QDate(2025, 10, 11).addDays(dagen))));
        QCOMPARE(zelfde->herinneringWeg, weggeklikt);
        QVERIFY(zelfde->lesvrij);
        QCOMPARE(zelfde->lesvrijVoor, gegeven.lesvrijVoor);
    }

    // Activities an older version stored, when every appointment was known by its UID and its start
    // (the ids below are those it made for calendar "school"), carry over at the next read with all the
    // teacher gave them, also the two the school moved since; only the parents' evening is gone. A
    // date of a series keeps its id; a read after that changes nothing.
    void eerderBewaard_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QDateTime>("na"); // invalid: gone
        const Kalender kalender = belgischeKalender();

        QTest::newRow("a whole day moved since")
            << u"f01b296b37e02cbd957b84bd68514606"_s << u"Pedagogische studiedag"_s
            << kalender.beginVanDag(QDate(2025, 10, 24));
        QTest::newRow("a meeting moved since")
            << u"0e35558e591748e823a813d57aae68cf"_s << u"Personeelsvergadering"_s << utc(2025, 11, 27, 18);
        QTest::newRow("an event in its place") << u"70b08bb020958ee5de3edc352ee3c9f8"_s << u"Academiefeest"_s
                                               << kalender.beginVanDag(QDate(2026, 3, 14));
        QTest::newRow("an event removed since")
            << u"cf0cab65d6c54c410829fd1371dc1f7e"_s << u"Ouderavond"_s << QDateTime();
        QTest::newRow("a rehearsal in its place")
            << u"5cf3cdf41f83e4be0ca3a4820b042877"_s << u"Orkestrepetitie"_s << utc(2025, 10, 15, 12);
        QTest::newRow("a rehearsal in its place, a week on")
            << u"bc349874cf9cf86f280a98bed3c295b7"_s << u"Orkestrepetitie"_s << utc(2025, 10, 22, 12);
        QTest::newRow("a rehearsal moved since")
            << u"b704d8eaeace594f4beb74344b31e1a3"_s << u"Orkestrepetitie"_s << utc(2025, 10, 30, 12);
        QTest::newRow("the last rehearsal")
            << u"625e9e4d351f23db6c3da0d438d4f510"_s << u"Orkestrepetitie"_s << utc(2025, 11, 5, 12);
    }
    void eerderBewaard() {
        QFETCH(QString, id);
        QFETCH(QString, titel);
        QFETCH(QDateTime, na);
        // The store as the older version left it after reading verzet-voor.ics, each activity with an
        // own title of its own.
        const QList<std::tuple<QString, QString, QDateTime, std::optional<QDateTime>, bool>> oud{
            {u"f01b296b37e02cbd957b84bd68514606"_s, u"Pedagogische studiedag"_s,
             belgischeKalender().beginVanDag(QDate(2025, 10, 22)), std::nullopt, true},
            {u"0e35558e591748e823a813d57aae68cf"_s, u"Personeelsvergadering"_s, utc(2025, 11, 20, 18),
             utc(2025, 11, 20, 20), false},
            {u"cf0cab65d6c54c410829fd1371dc1f7e"_s, u"Ouderavond"_s, utc(2025, 11, 5, 17), std::nullopt,
             false},
            {u"70b08bb020958ee5de3edc352ee3c9f8"_s, u"Academiefeest"_s,
             belgischeKalender().beginVanDag(QDate(2026, 3, 14)), std::nullopt, true},
            {u"5cf3cdf41f83e4be0ca3a4820b042877"_s, u"Orkestrepetitie"_s, utc(2025, 10, 15, 12),
             utc(2025, 10, 15, 14), false},
            {u"bc349874cf9cf86f280a98bed3c295b7"_s, u"Orkestrepetitie"_s, utc(2025, 10, 22, 12),
             utc(2025, 10, 22, 14), false},
            {u"b704d8eaeace594f4beb74344b31e1a3"_s, u"Orkestrepetitie"_s, utc(2025, 10, 29, 12),
             utc(2025, 10, 29, 14), false},
            {u"625e9e4d351f23db6c3da0d438d4f510"_s, u"Orkestrepetitie"_s, utc(2025, 11, 5, 12),
             utc(2025, 11, 5, 14), false}};
        for (const auto& [oudId, oudeTitel, datum, einde, heleDag] : oud) {
            Activiteit a;
            a.id = oudId;
            a.schooljaar = jaar;
            a.titel = oudeTitel;
            a.datum = datum;
            a.einde = einde;
            a.heleDag = heleDag;
            a.bron = u"school"_s;
            a.eigenTitel = u"Eigen "_s + oudId.left(4);
            a.herinnerOp = utc(2025, 10, 10, 22);
            a.lesvrij = heleDag;
            m_db->document(pad(u"activiteiten/"_s + oudId)).zet(a.naarDocument());
        }
        volg(u"school"_s, link(u"https"_s, "school.ics"));
        serveer("school.ics", fixture(u"verzet-na.ics"_s));

        QCOMPARE(werkBij(), std::nullopt);

        const QList<Activiteit> gelezen = activiteiten();
        QCOMPARE(gelezen.size(), oud.size());
        QCOMPARE(
            std::count_if(gelezen.cbegin(), gelezen.cend(), [](const Activiteit& a) { return a.verdwenen; }),
            1);
        const auto plek = std::find_if(gelezen.cbegin(), gelezen.cend(), [&](const Activiteit& a) {
            return a.eigenTitel == u"Eigen "_s + id.left(4);
        });
        QVERIFY(plek != gelezen.cend());
        QCOMPARE(plek->titel, titel);
        QCOMPARE(plek->verdwenen, !na.isValid());
        if (na.isValid())
            QCOMPARE(plek->datum, na);
        // The reminder moved with what moved since.
        const auto voor =
            std::find_if(oud.cbegin(), oud.cend(), [&](const auto& a) { return std::get<0>(a) == id; });
        const Kalender kalender = belgischeKalender();
        const qint64 dagen = na.isValid() ? kalender.dag(std::get<2>(*voor)).daysTo(kalender.dag(na)) : 0;
        QCOMPARE(plek->herinnerOp, std::optional(kalender.beginVanDag(QDate(2025, 10, 11).addDays(dagen))));
        QCOMPARE(plek->lesvrij, plek->heleDag);
        // A date of a series, and what is gone, keep the id they had; an event without a rule has the
        // one of its UID now.
        if (titel == u"Orkestrepetitie"_s || !na.isValid())
            QCOMPARE(plek->id, id);
        else
            QVERIFY(plek->id != id);

        m_klok->verzet(3600);
        QCOMPARE(werkBij(), std::nullopt);
        QCOMPARE(activiteiten(), gelezen);
    }

    // A feed that cannot be read sets the calendar's error and changes nothing else; the next good
    // refresh clears it.
    void onleesbaar_data() {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<Feedserver::Antwoord>("antwoord");
        QTest::addColumn<QString>("fout");

        const QByteArray groot =
            fixture(u"gewoon.ics"_s)
                .replace("END:VCALENDAR", QByteArray(Feedhaler::maximumBytes, 'x') + "\r\nEND:VCALENDAR");
        QTest::newRow("too large, announced")
            << u"https"_s << Feedserver::Antwoord{groot, 200, true} << Feedhaler::teGroot;
        QTest::newRow("too large, not announced")
            << u"https"_s << Feedserver::Antwoord{groot, 200, false} << Feedhaler::teGroot;
        QTest::newRow("web page") << u"https"_s << Feedserver::Antwoord{fixture(u"kapot.ics"_s)}
                                  << Agendafeed::geenAgenda;
        QTest::newRow("server error")
            << u"https"_s << Feedserver::Antwoord{"weg", 404} << Feedhaler::serverfout(404);
        QTest::newRow("plain http") << u"http"_s << Feedserver::Antwoord{fixture(u"heledagen.ics"_s)}
                                    << Ingebouwdeagendadienst::geenAgendalink;
    }
    void onleesbaar() {
        QFETCH(QString, schema);
        QFETCH(Feedserver::Antwoord, antwoord);
        QFETCH(QString, fout);
        serveer("agenda.ics", fixture(u"gewoon.ics"_s));
        volg(u"school"_s, link(u"https"_s, "agenda.ics"));
        QCOMPARE(werkBij(), std::nullopt);
        const Agenda voor = agenda(u"school"_s);
        const QList<Activiteit> activiteitenVoor = activiteiten();

        Agenda gewijzigd = voor;
        gewijzigd.adres = link(schema, "agenda.ics");
        m_db->document(pad(u"agendas/school"_s)).zet(gewijzigd.naarDocument());
        m_server->zet(geheim + "/agenda.ics", antwoord);
        m_klok->verzet(3600);
        QCOMPARE(werkBij(), std::nullopt);

        Agenda verwacht = gewijzigd;
        verwacht.fout = fout;
        QCOMPARE(agenda(u"school"_s), verwacht);
        QCOMPARE(activiteiten(), activiteitenVoor);

        serveer("agenda.ics", fixture(u"gewoon.ics"_s));
        m_db->document(pad(u"agendas/school"_s)).zet(voor.naarDocument());
        QCOMPARE(werkBij(), std::nullopt);
        QCOMPARE(agenda(u"school"_s).fout, std::nullopt);
        QCOMPARE(agenda(u"school"_s).laatstBijgewerkt, std::optional<QDateTime>(m_klok->nu()));
    }

    void offline() {
        serveer("gewoon.ics", fixture(u"gewoon.ics"_s));
        volg(u"school"_s, link(u"https"_s, "gewoon.ics"));
        m_verbinding->zetStand(Verbinding::Stand::offline);

        QCOMPARE(werkBij(), std::optional<QString>(Ingebouwdeagendadienst::offline));
        QCOMPARE(werkBij(std::nullopt), std::optional<QString>(Ingebouwdeagendadienst::offline));

        QCOMPARE(m_server->verzoeken(), 0);
        QVERIFY(activiteiten().isEmpty());
        QCOMPARE(agenda(u"school"_s).laatstBijgewerkt, std::nullopt);
    }

    // The application's network monitor for the feeds loads none of Qt's network backends until a
    // refresh asks whether the network is there: a teacher who follows no calendar never does.
    void netwerkPasBijDeEersteBijwerking() {
        Verbinding& netwerk = Ingebouwdeagendadienst::netwerk();
        QVERIFY(!QNetworkInformation::instance());
        Ingebouwdeagendadienst dienst(
            m_uid, jaar, [this]() -> Documentdatabank& { return *m_db; }, &netwerk);
        QVERIFY(!QNetworkInformation::instance());
        wacht(dienst.werkAgendasBij(std::nullopt, true));
        if (QNetworkInformation::availableBackends().isEmpty())
            QSKIP("Qt heeft hier geen netwerkbackend");
        QVERIFY(QNetworkInformation::instance());
    }

    // A calendar the teacher stops following while its feed is on its way is not brought back.
    void gestoptTijdensHalen() {
        serveer("gewoon.ics", fixture(u"gewoon.ics"_s));
        volg(u"school"_s, link(u"https"_s, "gewoon.ics"));
        m_dienst = std::make_unique<Ingebouwdeagendadienst>(
            m_uid, jaar, [this]() -> Documentdatabank& { return *m_db; }, m_verbinding.get(),
            [this](QUrl adres) {
                m_db->document(pad(u"agendas/school"_s)).verwijder();
                adres.setScheme(u"http"_s);
                return Feedhaler::haal(adres);
            },
            m_klok.get());

        QCOMPARE(werkBij(), std::nullopt);

        QVERIFY(!wacht(m_db->document(pad(u"agendas/school"_s)).haalOp()).bestaat());
        QVERIFY(activiteiten().isEmpty());
    }

    // Without an id every followed calendar is read; an id that is followed no more gets a sentence.
    void welkeAgendas() {
        serveer("gewoon.ics", fixture(u"gewoon.ics"_s));
        serveer("heledagen.ics", fixture(u"heledagen.ics"_s));
        volg(u"school"_s, link(u"https"_s, "gewoon.ics"));
        volg(u"vakanties"_s, link(u"webcal"_s, "heledagen.ics"));

        QCOMPARE(werkBij(std::nullopt), std::nullopt);
        QCOMPARE(agenda(u"school"_s).aantal, std::optional<qint64>(2));
        QCOMPARE(agenda(u"vakanties"_s).aantal, std::optional<qint64>(3));
        QCOMPARE(activiteiten().size(), 5);

        QCOMPARE(werkBij(u"gestopt"_s), std::optional<QString>(Ingebouwdeagendadienst::nietGevolgd));
        QCOMPARE(werkBij(u"../vakanties"_s), std::optional<QString>(Ingebouwdeagendadienst::nietGevolgd));
        QCOMPARE(m_server->verzoeken(), 2);
    }

    // The same appointment of two calendars is two activities; the id stays from one refresh to the
    // next. A date of a series is told from the others by its start; an event without a rule keeps its
    // id on any date.
    void activiteitId_data() {
        QTest::addColumn<bool>("eenmalig");
        QTest::newRow("a date of a series") << false;
        QTest::newRow("an event without a rule") << true;
    }
    void activiteitId() {
        QFETCH(bool, eenmalig);
        Agendafeed::Afspraak afspraak;
        afspraak.uid = u"a@b"_s;
        afspraak.beginsleutel = u"20251008T071500Z"_s;
        afspraak.eenmalig = eenmalig;
        const QString id = Ingebouwdeagendadienst::activiteitId(u"school"_s, afspraak);
        QCOMPARE(id.size(), 32);
        QCOMPARE(Ingebouwdeagendadienst::activiteitId(u"school"_s, afspraak), id);
        QVERIFY(Ingebouwdeagendadienst::activiteitId(u"vakanties"_s, afspraak) != id);
        afspraak.beginsleutel = u"20251015T071500Z"_s;
        QCOMPARE(Ingebouwdeagendadienst::activiteitId(u"school"_s, afspraak) == id, eenmalig);
        afspraak.uid = u"c@d"_s;
        QVERIFY(Ingebouwdeagendadienst::activiteitId(u"school"_s, afspraak) != id);
    }

    // A body that never ends is stopped at the limit with no more of it in memory than that: the child
    // that fetches it may grow by a few times the limit only.
    void eindelozeFeed() {
        if (!Geheugengrens::inKind(64 << 20))
            return;
        Feedserver::Antwoord eindeloos;
        eindeloos.inhoud = "BEGIN:VCALENDAR\r\n" + QByteArray(256 * 1024, 'x') + "\r\n";
        eindeloos.eindeloos = true;
        m_server->zet(geheim + "/eindeloos.ics", eindeloos);
        volg(u"school"_s, link(u"https"_s, "eindeloos.ics"));

        QCOMPARE(werkBij(), std::nullopt);

        QCOMPARE(agenda(u"school"_s).fout, std::optional<QString>(Feedhaler::teGroot));
        QVERIFY(activiteiten().isEmpty());
    }

    // 2,000 events every minute (some 200 KB) give no more activities than one feed may, and the
    // calendar's card says that more were left out.
    void overstroming() {
        if (!Geheugengrens::inKind(qint64(512) << 20))
            return;
        serveer("overstroming.ics", fixture(u"overstroming.ics"_s));
        volg(u"school"_s, link(u"https"_s, "overstroming.ics"));

        QCOMPARE(werkBij(), std::nullopt);

        QCOMPARE(activiteiten().size(), Agendafeed::maximumAfspraken);
        const Agenda gelezen = agenda(u"school"_s);
        QCOMPARE(gelezen.aantal, std::optional<qint64>(Agendafeed::maximumAfspraken));
        QCOMPARE(gelezen.laatstBijgewerkt, std::optional<QDateTime>(m_klok->nu()));
        QCOMPARE(gelezen.fout, std::optional<QString>(u"Niet alles overgenomen: 10.000 afspraken staan erin, "
                                                      u"minstens 2.000 niet. Zoveel neemt Palvaro van één "
                                                      u"agenda niet over."_s));
    }

    // The feed is read on a thread of its own: while it is read, the window's own timers go on. The
    // reader here reads only once the main thread's timer has ticked a few times more, which it
    // could never do if the read held the main thread.
    void vensterBlijftAntwoorden() {
        serveer("gewoon.ics", fixture(u"gewoon.ics"_s));
        volg(u"school"_s, link(u"https"_s, "gewoon.ics"));
        QSemaphore tikken;
        QTimer klok;
        klok.setInterval(1);
        connect(&klok, &QTimer::timeout, &klok, [&tikken] { tikken.release(); });
        klok.start();
        std::atomic_bool gewacht = false;
        std::atomic_bool elders = false;
        QThread* venster = QThread::currentThread();
        m_dienst = std::make_unique<Ingebouwdeagendadienst>(
            m_uid, jaar, [this]() -> Documentdatabank& { return *m_db; }, m_verbinding.get(),
            [](QUrl adres) {
                adres.setScheme(u"http"_s);
                return Feedhaler::haal(adres);
            },
            m_klok.get(),
            [&](const QByteArray& tekst, Schooljaar schooljaar) {
                elders = QThread::currentThread() != venster;
                tikken.acquire(tikken.available());
                gewacht = tikken.tryAcquire(3, 10 * 1000);
                return Agendafeed::lees(tekst, schooljaar);
            });

        QCOMPARE(werkBij(), std::nullopt);

        QVERIFY(elders);
        QVERIFY(gewacht);
        QCOMPARE(activiteiten().size(), 2);
    }

    // A feed read only in part marks nothing as gone: what was left out, or what a rule or a start that
    // could not be read would have given, may be in it still. Its card says so until a whole read
    // clears that.
    void deelsGelezen_data() {
        QTest::addColumn<qint64>("weggelaten");
        QTest::addColumn<qint64>("onleesbaar");
        QTest::addColumn<qint64>("begins");
        QTest::addColumn<QString>("melding");
        QTest::newRow("left out by the bounds")
            << qint64(1) << qint64(0) << qint64(0)
            << u"Niet alles overgenomen: 1 afspraak staat erin, 1 niet. Zoveel neemt Palvaro van één agenda "
               u"niet over."_s;
        QTest::newRow("a rule that could not be read")
            << qint64(0) << qint64(1) << qint64(0)
            << u"Niet alles overgenomen: 1 afspraak staat erin, maar van 1 afspraak kon de herhaling niet "
               u"gelezen worden: alleen haar eerste datum is overgenomen."_s;
        QTest::newRow("a start that could not be read")
            << qint64(0) << qint64(0) << qint64(1)
            << u"Niet alles overgenomen: 1 afspraak staat erin, maar van 1 afspraak kon het begin niet "
               u"gelezen worden: ze is niet overgenomen."_s;
    }
    void deelsGelezen() {
        QFETCH(qint64, weggelaten);
        QFETCH(qint64, onleesbaar);
        QFETCH(qint64, begins);
        serveer("gewoon.ics", fixture(u"gewoon.ics"_s));
        volg(u"school"_s, link(u"https"_s, "gewoon.ics"));
        QCOMPARE(werkBij(), std::nullopt);
        bool deels = true;
        m_dienst = std::make_unique<Ingebouwdeagendadienst>(
            m_uid, jaar, [this]() -> Documentdatabank& { return *m_db; }, m_verbinding.get(),
            [](QUrl adres) {
                adres.setScheme(u"http"_s);
                return Feedhaler::haal(adres);
            },
            m_klok.get(),
            [&deels, weggelaten, onleesbaar, begins](const QByteArray& tekst, Schooljaar schooljaar) {
                Agendafeed::Uitkomst uitkomst = Agendafeed::lees(tekst, schooljaar);
                if (deels) {
                    uitkomst.afspraken.removeLast();
                    uitkomst.weggelaten = weggelaten;
                    uitkomst.onleesbareRegels = onleesbaar;
                    uitkomst.onleesbareBegins = begins;
                }
                return uitkomst;
            });

        QCOMPARE(werkBij(), std::nullopt);
        QCOMPARE(activiteiten().size(), 2);
        for (const Activiteit& a : activiteiten())
            QVERIFY(!a.verdwenen);
        QTEST(agenda(u"school"_s).fout.value_or(QString()), "melding");
        QCOMPARE(agenda(u"school"_s).aantal, std::optional<qint64>(1));

        deels = false;
        QCOMPARE(werkBij(), std::nullopt);
        QCOMPARE(agenda(u"school"_s).fout, std::nullopt);
        QCOMPARE(agenda(u"school"_s).aantal, std::optional<qint64>(2));
    }

    void feedadres_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QString>("gehaald");

        QTest::newRow("webcal") << u" webcal://agenda.school.be/a.ics\n"_s
                                << u"https://agenda.school.be/a.ics"_s;
        QTest::newRow("WEBCAL") << u"WEBCAL://agenda.school.be/a.ics"_s
                                << u"https://agenda.school.be/a.ics"_s;
        QTest::newRow("https") << u"https://agenda.school.be/a.ics?k=1"_s
                               << u"https://agenda.school.be/a.ics?k=1"_s;
        QTest::newRow("http") << u"http://agenda.school.be/a.ics"_s << QString();
        QTest::newRow("file") << u"file:///etc/passwd"_s << QString();
        QTest::newRow("no host") << u"https:///a.ics"_s << QString();
    }
    void feedadres() {
        QFETCH(QString, adres);
        QFETCH(QString, gehaald);
        const std::optional<QUrl> url = Ingebouwdeagendadienst::feedadres(adres);
        QCOMPARE(url ? url->toString() : QString(), gehaald);
    }
};

QTEST_GUILESS_MAIN(IngebouwdeagendadienstTest)
#include "IngebouwdeagendadienstTest.moc"

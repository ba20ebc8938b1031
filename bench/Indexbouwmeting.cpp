// Times the first query on a field without index in a large store (what the first record after an
// import asks of the lessons): the store builds the field's index from every document first. The
// lessons' ids are not in the order of the field's values, as with lessons written over the years:
// each entry lands elsewhere in the index. On 150,000 and 450,000 lessons, each round from the field
// unindexed; then the same with a note written 50 ms into the build, with the window's longest pause
// meanwhile (a timer of 10 ms keeps its event loop busy), set against a plain commit on the same disk
// (one row in a file of its own with the store's settings); and on the normal disk notes written every
// 100 ms for 3 s from the moment a database opens on the store, which builds the field its caller named
// ahead in the background meanwhile (on 699,000 lessons too). Without arguments it runs itself once more
// with every fsync and fdatasync slowed to 50 ms (`tragesync`, LD_PRELOAD), as on a network share or
// a USB stick. `indexbouwmeting AANTAL [traag] [notities]` times one size in this process (`notities`:
// only the notes after the opening).
#include "Handverbinding.h"
#include "Meting.h"

#include <QCborMap>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int inschrijvingen = 3000;

QString getal(qsizetype n) {
    return QLocale(QLocale::Dutch).toString(n);
}

// A lesson as the store keeps it; its enrolment spread over the ids.
QByteArray les(int i) {
    const int inschrijving = int((qint64(i) * 7919) % inschrijvingen);
    return QCborValue(
               QCborMap{{u"inschrijvingId"_s, u"inschrijving-%1"_s.arg(inschrijving, 4, 10, QChar(u'0'))},
                        {u"schooljaar"_s, qint64(2016 + i % 10)},
                        {u"datum"_s, QDateTime(QDate(2016, 9, 1).addDays(i % 3650), QTime(16, 0), Qt::UTC)
                                         .toMSecsSinceEpoch()},
                        {u"beginMinuut"_s, qint64(960 + i % 8 * 30)},
                        {u"duurMinuten"_s, qint64(50)},
                        {u"aanwezig"_s, i % 7 != 0},
                        {u"onderwerp"_s, u"Toonladders en de eerste bladzijde van de sonatine"_s}})
        .toCbor();
}

// The lessons written behind the store's back in one transaction, as an import leaves them; and the
// field's index dropped, built or half-built, before each round.
class Bestand {
public:
    Bestand(const QString& pad, const QString& collectie) : m_db(pad, SQLITE_OPEN_READWRITE) {
        m_collectie = collectie.toUtf8();
    }
    void vul(int aantal) {
        m_db.voerUit("BEGIN IMMEDIATE");
        sqlite3_stmt* st = m_db.bereid("INSERT INTO documenten(collectie, id, inhoud) VALUES(?1, ?2, ?3)");
        for (int i = 0; i < aantal; ++i) {
            const QByteArray id = QByteArray::number(qint64(i) * 2654435761 % 4294967291, 36);
            const QByteArray inhoud = les(i);
            sqlite3_bind_text(st, 1, m_collectie.constData(), int(m_collectie.size()), SQLITE_STATIC);
            sqlite3_bind_text(st, 2, id.constData(), int(id.size()), SQLITE_TRANSIENT);
            sqlite3_bind_blob(st, 3, inhoud.constData(), int(inhoud.size()), SQLITE_TRANSIENT);
            m_db.stap(st);
            sqlite3_reset(st);
        }
        m_db.voerUit("COMMIT");
    }
    void terug() {
        m_db.voerUit("BEGIN IMMEDIATE; DELETE FROM velden WHERE veld='inschrijvingId';"
                     "DELETE FROM indexen WHERE veld='inschrijvingId';"
                     "DELETE FROM indexbouw WHERE veld='inschrijvingId'; COMMIT");
    }

private:
    Handverbinding m_db;
    QByteArray m_collectie;
};

// One row in a file of its own with the store's settings, five times: the median.
double gewoneCommit(const QString& pad) {
    Handverbinding db(pad, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    db.voerUit("PRAGMA journal_mode=TRUNCATE; PRAGMA synchronous=FULL; CREATE TABLE t(x)");
    QList<double> tijden;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer klok;
        klok.start();
        db.voerUit("BEGIN IMMEDIATE; INSERT INTO t VALUES(1); COMMIT");
        tijden.append(ms(klok));
    }
    return mediaan(tijden);
}

// The window opened on the store, whose caller named the field ahead: the store builds it in the
// background from its first read on, while a note is written every 100 ms for 3 s; the longest wait of
// a round until stored, ten rounds, each from the field unindexed and a database of its own; with the
// longest of all and how many rounds passed 50 ms.
bool notitiesNaDeOpening(Meetdatabank& meting, Bestand& bestand, const QString& lessenpad,
                         const QString& omvang, qsizetype verwacht) {
    bool goed = true;
    QList<double> langste;
    int nummer = 0;
    for (int r = 0; r < herhalingen(10); ++r) {
        bestand.terug();
        Documentdatabank db(meting.map.path(), &meting.aanmelding);
        db.indexeerVooraf(lessenpad, {u"inschrijvingId"_s});
        const QString notities = u"leerkrachten/"_s + meting.uid + u"/notities/"_s;
        goed &=
            klopt(wacht(db.document(notities + u"begin"_s).haalOp()).bestaat(), "de opslag ging niet open");
        double ronde = 0;
        int open = 0;
        QElapsedTimer sinds;
        sinds.start();
        QTimer schrijver;
        schrijver.callOnTimeout([&] {
            if (sinds.elapsed() >= 3000) {
                schrijver.stop();
                return;
            }
            ++open;
            auto klok = std::make_shared<QElapsedTimer>();
            klok->start();
            db.document(notities + u"n%1"_s.arg(++nummer))
                .zet({{u"tekst"_s, u"Volgende week de tweede beweging"_s}},
                     [&, klok](const std::optional<Wolkfout>& fout) {
                         ronde = std::max(ronde, ms(*klok));
                         --open;
                         goed &= klopt(!fout, "de notitie werd niet bewaard");
                     });
        });
        schrijver.start(100);
        while (schrijver.isActive() || open > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        langste.append(ronde);
        // The build done before the next round drops the field again.
        goed &= klopt(
            wacht(db.collectie(lessenpad).waarGelijkAan(u"inschrijvingId"_s, u"inschrijving-0003"_s).haalOp())
                    .aantal() == verwacht,
            "de vraag vond de lessen van de inschrijving niet");
    }
    meldRij(u"een notitie elke 100 ms, 3 s lang vanaf de opening, de index op de achtergrond opgebouwd, "
            u"langste wachttijd; %1"_s.arg(omvang),
            langste, {}, u"< 50 ms"_s);
    std::printf("de langste van alle rondes: %.1f ms; boven 50 ms: %lld van %lld\n",
                *std::max_element(langste.cbegin(), langste.cend()),
                static_cast<long long>(
                    std::count_if(langste.cbegin(), langste.cend(), [](double t) { return t > 50; })),
                static_cast<long long>(langste.size()));
    std::fflush(stdout);
    return goed;
}

bool meetEen(int aantal, bool traag, bool alleenNotities = false) {
    const int rondes = herhalingen(3);
    Meetdatabank meting;
    const QString lessenpad = u"leerkrachten/"_s + meting.uid + u"/lessen"_s;
    const auto lessen = meting.db.collectie(lessenpad);
    bool goed = true;
    {
        // The account's file made by the store.
        bool klaar = false;
        meting.db.document(u"leerkrachten/"_s + meting.uid + u"/notities/begin"_s)
            .zet({{u"tekst"_s, u"x"_s}}, [&](const std::optional<Wolkfout>&) { klaar = true; });
        while (!klaar)
            QCoreApplication::processEvents();
    }
    Bestand bestand(Documentdatabank::accountbestand(meting.map.path(), meting.uid), lessenpad);
    bestand.vul(aantal);
    const QString schijf = traag ? u", elke sync 50 ms trager"_s : QString();
    const QString omvang = getal(aantal) + u" lessen"_s + schijf;
    const auto vraag = [&] {
        return wacht(lessen.waarGelijkAan(u"inschrijvingId"_s, u"inschrijving-0003"_s).haalOp()).aantal();
    };
    // Each enrolment as often: the sizes are multiples of their number.
    const qsizetype verwacht = aantal / inschrijvingen;
    if (alleenNotities) {
        return notitiesNaDeOpening(meting, bestand, lessenpad, omvang, verwacht);
    }

    QList<double> bouw;
    for (int r = 0; r < rondes; ++r) {
        bestand.terug();
        QElapsedTimer klok;
        klok.start();
        goed &= klopt(vraag() == verwacht, "de vraag vond de lessen van de inschrijving niet");
        bouw.append(ms(klok));
    }
    meldRij(u"eerste vraag op een veld zonder index, de index opgebouwd; %1"_s.arg(omvang), bouw, {},
            u"≤ 1,15× (trage schijf ≤ 1,5×) van 28f27349"_s);

    const double commit = gewoneCommit(meting.map.filePath(u"gewoon.sqlite"_s));
    QList<double> stiltes;
    QList<double> wachten;
    QList<double> metNotitie;
    int nummer = 0;
    for (int r = 0; r < rondes; ++r) {
        bestand.terug();
        QElapsedTimer tik;
        double langste = 0;
        QTimer tikker;
        tikker.callOnTimeout([&] {
            langste = std::max(langste, ms(tik));
            tik.start();
        });
        std::optional<double> gewacht;
        QElapsedTimer notitie;
        QTimer::singleShot(50, [&] {
            notitie.start();
            meting.db.document(u"leerkrachten/"_s + meting.uid + u"/notities/n%1"_s.arg(++nummer))
                .zet({{u"tekst"_s, u"Volgende week de tweede beweging"_s}},
                     [&](const std::optional<Wolkfout>& fout) {
                         gewacht = ms(notitie);
                         goed &= klopt(!fout, "de notitie werd niet bewaard");
                     });
        });
        tik.start();
        tikker.start(10);
        QElapsedTimer klok;
        klok.start();
        goed &= klopt(vraag() == verwacht, "de vraag vond de lessen van de inschrijving niet");
        metNotitie.append(ms(klok));
        while (!gewacht)
            QCoreApplication::processEvents();
        tikker.stop();
        stiltes.append(langste);
        wachten.append(*gewacht);
    }
    const QString doel =
        traag ? u"≤ 2× een gewone commit (%1 ms)"_s.arg(2 * commit, 0, 'f', 0) : u"< 50 ms"_s;
    meldRij(u"een notitie 50 ms in die bouw, langste stilte van het venster; %1"_s.arg(omvang), stiltes, {},
            doel);
    meldRij(u"die notitie tot bewaard; %1"_s.arg(omvang), wachten, {}, doel);
    meldRij(u"de vraag met die notitie; %1"_s.arg(omvang), metNotitie, {}, u""_s);
    std::printf("een gewone commit op deze schijf: %.1f ms\n", commit);
    if (!traag) {
        goed &= notitiesNaDeOpening(meting, bestand, lessenpad, omvang, verwacht);
    }
    return goed;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList argumenten = app.arguments();
    if (argumenten.size() > 1) {
        return meetEen(argumenten.at(1).toInt(), argumenten.contains(u"traag"_s),
                       argumenten.contains(u"notities"_s))
                   ? 0
                   : 1;
    }
    const QList<int> aantallen = kleineMeting() ? QList<int>{3000} : QList<int>{150000, 450000};
    bool goed = true;
    for (const int aantal : aantallen) {
        goed &= meetEen(aantal, false);
    }
    // The notes after the opening on a larger store as well.
    goed &= meetEen(kleineMeting() ? 6000 : 699000, false, true);
    // Each slowed size in a process of its own, the library loaded beside what is loaded already
    // (libfaketime, under scripts/metingen.sh).
    for (const int aantal : aantallen) {
        QProcess kind;
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        const QString geladen = omgeving.value(u"LD_PRELOAD"_s);
        omgeving.insert(u"LD_PRELOAD"_s,
                        (geladen.isEmpty() ? QString() : geladen + u':') + QStringLiteral(PALVARO_TRAGESYNC));
        kind.setProcessEnvironment(omgeving);
        kind.setProcessChannelMode(QProcess::ForwardedChannels);
        kind.start(QCoreApplication::applicationFilePath(), {QString::number(aantal), u"traag"_s});
        goed &= klopt(kind.waitForFinished(-1) && kind.exitStatus() == QProcess::NormalExit &&
                          kind.exitCode() == 0,
                      "de meting op de trage schijf");
    }
    return goed ? 0 : 1;
}

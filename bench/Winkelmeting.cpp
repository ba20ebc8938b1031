// Times how long a heavy teacher takes to load into the store through the cloud repository on the
// embedded database: 3 academies, 150 pupils, 10 school years, about 40,000 lessons. Against it,
// the same documents read straight from the SQLite file and decoded from CBOR, for the ratio.
#include "Meting.h"
#include "Zwaredocent.h"

#include "Diensten/FirestoreBewaarplaats.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/GeenBestandsopslag.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/VasteKlok.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Wolk/Zoekfilter.h"

#include <QCborArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimeZone>

#include <sqlite3.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int herhalingen = 7;

QDateTime brussel(QDate dag, int minuut = 0) {
    return QDateTime(dag, QTime(minuut / 60, minuut % 60), QTimeZone("Europe/Brussels"));
}

// Reads documents as the repository asks for them, straight from the account's SQLite file.
class Rauw {
public:
    Rauw(const QString& bestand, QString leerkracht) : m_leerkracht(std::move(leerkracht)) {
        sqlite3_open_v2(bestand.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
    }
    ~Rauw() { sqlite3_close(m_db); }

    // The documents of a collection whose field equals the value (all of them without a field).
    qsizetype lees(const QString& naam, const QString& veld = {}, const QCborValue& waarde = {}) {
        const QByteArray collectie = (u"leerkrachten/"_s + m_leerkracht + u'/' + naam).toUtf8();
        sqlite3_stmt* st = nullptr;
        if (veld.isEmpty()) {
            sqlite3_prepare_v2(m_db,
                               "SELECT d.id, d.inhoud FROM documenten d WHERE d.collectie=?1 ORDER BY d.id",
                               -1, &st, nullptr);
        } else {
            sqlite3_prepare_v2(
                m_db,
                "SELECT d.id, d.inhoud FROM velden v JOIN documenten d ON d.collectie=v.collectie "
                "AND d.id=v.id WHERE v.collectie=?1 AND v.veld=?2 AND v.soort=?3 AND v.waarde=?4 "
                "ORDER BY d.id",
                -1, &st, nullptr);
            const QByteArray v = veld.toUtf8();
            const Zoekfilter::Sleutel s = Zoekfilter::sleutel(waarde);
            sqlite3_bind_text(st, 2, v.constData(), int(v.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 3, s.soort);
            if (s.waarde.isInteger())
                sqlite3_bind_int64(st, 4, s.waarde.toInteger());
            else if (s.waarde.isDouble())
                sqlite3_bind_double(st, 4, s.waarde.toDouble());
            else {
                const QByteArray t = s.waarde.toString().toUtf8();
                sqlite3_bind_text(st, 4, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
        }
        sqlite3_bind_text(st, 1, collectie.constData(), int(collectie.size()), SQLITE_TRANSIENT);
        QList<QCborMap> documenten;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QByteArray cbor(static_cast<const char*>(sqlite3_column_blob(st, 1)),
                                  sqlite3_column_bytes(st, 1));
            documenten.append(QCborValue::fromCbor(cbor).toMap());
        }
        sqlite3_finalize(st);
        return documenten.size();
    }

private:
    sqlite3* m_db = nullptr;
    QString m_leerkracht;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Meetdatabank meting;
    const QString& uid = meting.uid;
    Documentdatabank& db = meting.db;

    // The teacher, written as the documents the repository writes.
    QElapsedTimer klok;
    klok.start();
    const Zwaredocent::Omvang omvang;
    const Zwaredocent docent = Zwaredocent::maak(omvang);
    wacht(docent.schrijf(db, uid));
    const double opbouw = ms(klok);
    const int lopendJaar = int(docent.laatsteJaar());

    const FirestoreBewaarplaats::Databankbron databank = [&db]() -> Documentdatabank& { return db; };
    const auto bewaarplaats = std::make_shared<FirestoreBewaarplaats>(uid, Schooljaar{lopendJaar}, databank);

    VasteKlok nu(brussel(QDate(lopendJaar, 10, 15), 12 * 60));
    Geheugenvoorkeuren voorkeuren;
    Doelenbron doelen;

    // The start-up read of the school year in view, taken over into a fresh store.
    QList<double> jaarTijden;
    qsizetype jaarDocumenten = 0;
    for (int h = 0; h < herhalingen; ++h) {
        Administratie store(bewaarplaats, std::nullopt, std::make_shared<GeenBestandsopslag>(), &doelen, nu,
                            voorkeuren);
        klok.restart();
        const Administratie::Momentopname opname = wacht(Administratie::laadMomentopname(bewaarplaats));
        store.neemMomentopnameOver(opname);
        jaarTijden.append(ms(klok));
        jaarDocumenten = store.academies().size() + store.leerlingen().size() +
                         store.inschrijvingen().size() + store.lesuren().size() + store.lessen().size() +
                         store.activiteiten().size() + store.repertoire().size();
    }

    // Every school year at once, as a pupil's whole history is read, into the store's lists.
    QList<double> alleTijden;
    qsizetype alleDocumenten = 0;
    for (int h = 0; h < herhalingen; ++h) {
        Administratie store(bewaarplaats, std::nullopt, std::make_shared<GeenBestandsopslag>(), &doelen, nu,
                            voorkeuren);
        klok.restart();
        Geschiedenis alles = wacht(bewaarplaats->haalJaargegevens(Schooljaar{lopendJaar}, true));
        store.zetInschrijvingen(std::move(alles.inschrijvingen));
        store.zetLessen(std::move(alles.lessen));
        store.zetRepertoire(std::move(alles.repertoire));
        store.zetLesuren(std::move(alles.lesuren));
        alleTijden.append(ms(klok));
        alleDocumenten = store.inschrijvingen().size() + store.lessen().size() + store.repertoire().size() +
                         store.lesuren().size();
    }

    // The same documents straight from SQLite.
    Rauw rauw(meting.map.path() + u"/databank/accounts/"_s + uid + u".sqlite"_s, uid);
    const QCborValue jaar{qint64(lopendJaar)};
    QList<double> rauwJaar;
    QList<double> rauwAlle;
    qsizetype rauwJaarDocumenten = 0;
    qsizetype rauwAlleDocumenten = 0;
    for (int h = 0; h < herhalingen; ++h) {
        klok.restart();
        rauwJaarDocumenten = rauw.lees(u"academies"_s) + rauw.lees(u"leerlingen"_s, u"actief"_s, true) +
                             rauw.lees(u"inschrijvingen"_s, u"schooljaar"_s, jaar) +
                             rauw.lees(u"lesuren"_s, u"schooljaar"_s, jaar) +
                             rauw.lees(u"lessen"_s, u"schooljaar"_s, jaar) +
                             rauw.lees(u"activiteiten"_s, u"schooljaar"_s, jaar) +
                             rauw.lees(u"repertoire"_s, u"schooljaar"_s, jaar);
        rauw.lees(u"instellingen"_s);
        rauwJaar.append(ms(klok));
        klok.restart();
        rauwAlleDocumenten = rauw.lees(u"inschrijvingen"_s) + rauw.lees(u"lessen"_s) +
                             rauw.lees(u"repertoire"_s) + rauw.lees(u"lesuren"_s);
        rauwAlle.append(ms(klok));
    }

    std::printf("Opbouw: %lld lessen, %lld leerlingen, %d schooljaren: %.0f ms\n",
                qlonglong(docent.lessen.size()), qlonglong(docent.leerlingen.size()), omvang.schooljaren,
                opbouw);
    std::printf(
        "Laden van het schooljaar in beeld (%lld documenten): %8.1f ms (rechtstreeks uit SQLite %8.1f ms, "
        "%lld documenten, %.2fx)\n",
        qlonglong(jaarDocumenten), mediaan(jaarTijden), mediaan(rauwJaar), qlonglong(rauwJaarDocumenten),
        mediaan(jaarTijden) / mediaan(rauwJaar));
    std::printf(
        "Laden van alle schooljaren (%lld documenten):       %8.1f ms (rechtstreeks uit SQLite %8.1f ms, "
        "%lld documenten, %.2fx)\n",
        qlonglong(alleDocumenten), mediaan(alleTijden), mediaan(rauwAlle), qlonglong(rauwAlleDocumenten),
        mediaan(alleTijden) / mediaan(rauwAlle));
    return 0;
}

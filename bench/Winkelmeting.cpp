// Times how long a heavy teacher takes to load into the store through the cloud repository on the
// embedded database: 3 academies, 150 pupils, 10 school years, about 40,000 lessons. Against it,
// the same documents read straight from the SQLite file and decoded from CBOR, for the ratio.
#include "Meting.h"

#include "Diensten/FirestoreBewaarplaats.h"
#include "Kern/Administratie.h"
#include "Kern/Doelenbron.h"
#include "Kern/GeenBestandsopslag.h"
#include "Kern/Geheugenvoorkeuren.h"
#include "Kern/Seed.h"
#include "Kern/VasteKlok.h"
#include "Wolk/Zoekfilter.h"

#include <QCborArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimeZone>

#include <sqlite3.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int aantalAcademies = 3;
constexpr int aantalLeerlingen = 150;
constexpr int eersteJaar = 2016;
constexpr int aantalJaren = 10;
constexpr int lessenPerInschrijving = 27; // 150 × 10 × 27 = 40,500 lessons
constexpr int lesurenPerJaar = 40;
constexpr int herhalingen = 7;
constexpr int lopendJaar = eersteJaar + aantalJaren - 1;

QDateTime brussel(QDate dag, int minuut = 0) {
    return QDateTime(dag, QTime(minuut / 60, minuut % 60), QTimeZone("Europe/Brussels"));
}

QString academieId(int a) {
    return u"academie-%1"_s.arg(a);
}

QString leerlingId(int l) {
    return u"leerling-%1"_s.arg(l, 3, 10, QChar(u'0'));
}

QString inschrijvingId(int l, int jaar) {
    return u"inschrijving-%1-%2"_s.arg(jaar).arg(l, 3, 10, QChar(u'0'));
}

QString lesuurId(int jaar, int u) {
    return u"lesuur-%1-%2"_s.arg(jaar).arg(u, 2, 10, QChar(u'0'));
}

Leerling maakLeerling(int l) {
    Leerling p;
    p.id = leerlingId(l);
    p.academieId = academieId(l % aantalAcademies);
    p.voornaam = QStringList{u"Ann"_s, u"Bram"_s, u"Chloë"_s, u"Daan"_s, u"Emma"_s, u"Finn"_s}.at(l % 6);
    p.familienaam = u"Peeters %1"_s.arg(l);
    p.geboortedatum = brussel(QDate(2008 + l % 10, 1 + l % 12, 1 + l % 28));
    p.instrument = QStringList{u"Piano"_s, u"Viool"_s, u"Trompet"_s}.at(l % 3);
    p.notitie = u"Komt op maandag met de bus; ouders willen een mail na elke les."_s;
    for (int c = 0; c < 2; ++c) {
        Contactgegeven g;
        g.id = u"%1-contact-%2"_s.arg(p.id).arg(c);
        g.label = c == 0 ? u"Mama"_s : u"Papa"_s;
        g.waarde = u"ouder%1.%2@voorbeeld.example"_s.arg(c).arg(l);
        p.contact.append(g);
    }
    Kenmerk k;
    k.id = p.id + u"-kenmerk"_s;
    k.type = u"Allergie"_s;
    k.naam = u"Noten"_s;
    k.vanaf = brussel(QDate(2020, 9, 1));
    p.kenmerken.append(k);
    return p;
}

Inschrijving maakInschrijving(const Leerling& p, int l, int jaar) {
    Inschrijving i;
    i.id = inschrijvingId(l, jaar);
    i.leerlingId = p.id;
    i.schooljaar = Schooljaar{jaar};
    i.leerjaar =
        Leerjaar::uitTekst(u"%1.%2"_s.arg(1 + (jaar - eersteJaar) / 3).arg(1 + (jaar - eersteJaar) % 3));
    i.doelgroep = u"Kinderen"_s;
    i.instrument = p.instrument.value_or(u"Piano"_s);
    i.lesuurIds = {lesuurId(jaar, l % lesurenPerJaar)};
    i.leerlingnaam = p.volledigeNaam();
    i.jaarplan.notitie = u"Werken aan klank en ritme; tegen Pasen een toonmoment."_s;
    return i;
}

Lesuur maakLesuur(int jaar, int u) {
    Lesuur h;
    h.id = lesuurId(jaar, u);
    h.academieId = academieId(u % aantalAcademies);
    h.schooljaar = Schooljaar{jaar};
    h.weekdag = Weekdag(1 + u % 6);
    h.beginMinuut = 840 + (u / 6) * 50;
    h.duurMinuten = 50;
    h.lokaal = u"Lokaal %1"_s.arg(1 + u % 5);
    return h;
}

Les maakLes(const Inschrijving& i, int jaar, int week) {
    Les les;
    const QDate dag = QDate(jaar, 9, 1).addDays(7 * week);
    les.inschrijvingId = i.id;
    les.schooljaar = Schooljaar{jaar};
    les.datum = brussel(dag);
    les.id = i.id + u'_' + dag.toString(u"yyyyMMdd"_s);
    les.lesinhoud = u"Toonladders in G groot en de eerste bladzijde van de sonatine, rustig tempo. Let op de "
                    u"houding van de linkerhand en het ritme in maat twaalf tot zestien."_s;
    les.opdrachten = u"Elke dag tien minuten toonladders, daarna de moeilijke maten apart."_s;
    les.toonladders = {u"G groot"_s, u"E klein"_s};
    les.repertoireIds = {i.id + u"-rep-0"_s};
    return les;
}

RepertoireItem maakRepertoire(const Inschrijving& i, int jaar, int n) {
    RepertoireItem r;
    r.id = i.id + u"-rep-%1"_s.arg(n);
    r.inschrijvingId = i.id;
    r.schooljaar = Schooljaar{jaar};
    r.werkId = u"werk-%1"_s.arg(n * 7 % 60);
    r.titel = u"Sonatine in G"_s;
    r.componist = u"Clementi"_s;
    return r;
}

Activiteit maakActiviteit(int jaar, int n) {
    Activiteit a;
    a.id = u"activiteit-%1-%2"_s.arg(jaar).arg(n);
    a.schooljaar = Schooljaar{jaar};
    a.titel = u"Klasconcert %1"_s.arg(n + 1);
    a.datum = brussel(QDate(jaar, 10, 1).addDays(21 * n), 19 * 60);
    a.academieId = academieId(n % aantalAcademies);
    a.plaats = u"Concertzaal"_s;
    return a;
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
    const FirestoreBewaarplaats::Databankbron databank = [&db]() -> Documentdatabank& { return db; };
    const auto bewaarplaats = std::make_shared<FirestoreBewaarplaats>(uid, Schooljaar{lopendJaar}, databank);

    // The teacher, written through the repository as the application writes it.
    QElapsedTimer klok;
    klok.start();
    qsizetype aantalLessen = 0;
    for (int a = 0; a < aantalAcademies; ++a)
        wacht(bewaarplaats->bewaarAcademie(Seed::nieuweAcademie(u"Academie %1"_s.arg(a + 1), academieId(a))));
    QList<Leerling> leerlingen;
    for (int l = 0; l < aantalLeerlingen; ++l)
        leerlingen.append(maakLeerling(l));
    for (int jaar = eersteJaar; jaar <= lopendJaar; ++jaar) {
        QList<Inschrijving> inschrijvingen;
        for (int l = 0; l < aantalLeerlingen; ++l)
            inschrijvingen.append(maakInschrijving(leerlingen.at(l), l, jaar));
        wacht(bewaarplaats->bewaarLeerlingenEnInschrijvingen(
            jaar == eersteJaar ? leerlingen : QList<Leerling>(), inschrijvingen));
        for (int u = 0; u < lesurenPerJaar; ++u)
            wacht(bewaarplaats->bewaarLesuur(maakLesuur(jaar, u)));
        for (int n = 0; n < 12; ++n)
            wacht(bewaarplaats->bewaarActiviteit(maakActiviteit(jaar, n)));
        for (const Inschrijving& i : std::as_const(inschrijvingen)) {
            for (int n = 0; n < 2; ++n)
                wacht(bewaarplaats->bewaarRepertoireItem(maakRepertoire(i, jaar, n)));
            for (int week = 0; week < lessenPerInschrijving; ++week) {
                wacht(bewaarplaats->bewaarLes(maakLes(i, jaar, week)));
                ++aantalLessen;
            }
        }
    }
    wacht(db.openstaandeWijzigingenVerzonden());
    const double opbouw = ms(klok);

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

    std::printf("Opbouw via de bewaarplaats: %lld lessen, %d leerlingen, %d schooljaren: %.0f ms\n",
                qlonglong(aantalLessen), aantalLeerlingen, aantalJaren, opbouw);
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

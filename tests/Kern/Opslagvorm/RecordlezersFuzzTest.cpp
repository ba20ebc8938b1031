/*
 * Feeds 10000 pseudo-random CBOR documents to a list of record readers and checks that a refusal
 * comes as a Leesfout, that a record which reads survives writing and rereading, and that reading
 * stored bytes in place agrees with reading the decoded value. The Maker draws the documents from
 * one seeded generator, Opslag::bewaard passes them through the stored form, and controleer<T>
 * runs the checks for one type. One counter of successful reads is shared by the types and must
 * end above 10000. A failed check only leaves controleer, so the loop asks Qt Test after each
 * reader whether to stop.
 */
#include "Kern/Account/Gebruik.h"
#include "Kern/Account/Leerkracht.h"
#include "Kern/Account/Toestel.h"
#include "Kern/Account/Verkeer.h"
#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Agenda.h"
#include "Kern/Activiteiten/Eigenagenda.h"
#include "Kern/Activiteiten/Toonprogramma.h"
#include "Kern/Basis/Leesfout.h"
#include "Kern/Basis/VasteKlok.h"
#include "Kern/Bibliotheek/Bibliotheekinstellingen.h"
#include "Kern/Bibliotheek/Deellink.h"
#include "Kern/Bibliotheek/Deling.h"
#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Jaarplannen/Criterium.h"
#include "Kern/Jaarplannen/Doelaanpassing.h"
#include "Kern/Jaarplannen/Jaarplansjabloon.h"
#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Kern/Leerlingen/Lesmomentkeuze.h"
#include "Kern/Leerlingen/Lesuurvoorstel.h"
#include "Kern/Lessen/Lesmomentvraag.h"
#include "Kern/Materiaal/Materiaalmap.h"
#include "Kern/Materiaal/Materiaalstuk.h"
#include "Kern/Ouderportaal/Ouderbericht.h"
#include "Kern/Ouderportaal/Ouderkeuze.h"
#include "Kern/Ouderportaal/Ouderportaalinstelling.h"
#include "Kern/Ouderportaal/Postvakopdracht.h"
#include "Opslag.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Serves both as the time given to the test's clock and as the centre of the dates the Maker
// draws, so those dates fall on both sides of it. Being in UTC, it names the same instant whatever
// time zone the machine is set to.
const QDateTime moment(QDate(2025, 1, 15), QTime(10, 0), QTimeZone::utc());

// Random documents made of the keys and words the records know, in random types and nesting.
class Maker {
public:
    // The same seed gives the same series of draws, so a failure comes back on the next run. The
    // methods share that one series: an extra draw anywhere shifts what is made after it.
    explicit Maker(quint32 zaad) : m_random(zaad) {}

    // Builds a map and asks waarde() for each value, which may call back here for nested maps.
    // Values lie one level deeper than their map, so those directly in the outermost document are
    // at depth 1. The outermost value is a map in all cases, possibly an empty one.
    QCborValue document(int diepte = 0) {
        QCborMap map;
        const int aantal = int(m_random.bounded(12));
        // Inserting under a key that is already present replaces its value, so eleven rounds, the
        // highest draw, can leave fewer than eleven entries.
        for (int i = 0; i < aantal; ++i)
            map.insert(kies(sleutels()), waarde(diepte + 1));
        return map;
    }

private:
    // Kept in a function, so the list is built at the first call and then reused. The order of the
    // entries matters for repeating a run: kies() draws a position, so a key added in the middle
    // makes the same seed yield other keys.
    static const QStringList& sleutels() {
        static const QStringList lijst = {u"id"_s,
                                          u"naam"_s,
                                          u"email"_s,
                                          u"aangemeldOp"_s,
                                          u"laatstGezien"_s,
                                          u"ipadSlot"_s,
                                          u"codeslot"_s,
                                          u"mac"_s,
                                          u"voorwaardenVersie"_s,
                                          u"lesuurId"_s,
                                          u"voorkeur"_s,
                                          u"weekdag"_s,
                                          u"beginMinuut"_s,
                                          u"duurMinuten"_s,
                                          u"vast"_s,
                                          u"schooljaar"_s,
                                          u"aanbod"_s,
                                          u"antwoord"_s,
                                          u"keuzes"_s,
                                          u"plaats"_s,
                                          u"vervaltOp"_s,
                                          u"ingetrokken"_s,
                                          u"soort"_s,
                                          u"inhoud"_s,
                                          u"stand"_s,
                                          u"voortgang"_s,
                                          u"gedaan"_s,
                                          u"titel"_s,
                                          u"graad"_s,
                                          u"vanGraad"_s,
                                          u"totGraad"_s,
                                          u"deelgraden"_s,
                                          u"deeltotgraden"_s,
                                          u"nummer"_s,
                                          u"tags"_s,
                                          u"opsomming"_s,
                                          u"bestanden"_s,
                                          u"opslagPad"_s,
                                          u"overgenomenVan"_s,
                                          u"eigenaarId"_s,
                                          u"werkId"_s,
                                          u"categorieen"_s,
                                          u"onderwijsdoelen"_s,
                                          u"inschrijvingId"_s,
                                          u"status"_s,
                                          u"delen"_s,
                                          u"afgewerkteDelen"_s,
                                          u"deel"_s,
                                          u"afgewerkt"_s,
                                          u"activiteitId"_s,
                                          u"stukken"_s,
                                          u"bijlagen"_s,
                                          u"rollen"_s,
                                          u"tekst"_s,
                                          u"notitie"_s,
                                          u"datum"_s,
                                          u"einde"_s,
                                          u"heleDag"_s,
                                          u"lesvrijVoor"_s,
                                          u"uren"_s,
                                          u"begin"_s,
                                          u"inschrijvingIds"_s,
                                          u"academieIds"_s,
                                          u"academieId"_s,
                                          u"aantal"_s,
                                          u"kleur"_s,
                                          u"rubriek"_s,
                                          u"code"_s,
                                          u"attitudinaal"_s,
                                          u"eigen"_s,
                                          u"verborgen"_s,
                                          u"doelen"_s,
                                          u"leerjaar"_s,
                                          u"volwassenen"_s,
                                          u"richting"_s,
                                          u"punten"_s,
                                          u"werkdoelen"_s,
                                          u"gemaaktOp"_s,
                                          u"mapId"_s,
                                          u"duur"_s,
                                          u"code"_s,
                                          u"gebruiktOp"_s,
                                          u"leerkrachtId"_s,
                                          u"bestandsnaam"_s,
                                          u"berichtPerMail"_s,
                                          u"geenLesmail"_s,
                                          u"leerlingId"_s,
                                          u"leerlingnaam"_s,
                                          u"van"_s,
                                          u"op"_s,
                                          u"platform"_s,
                                          u"versie"_s,
                                          u"bijgewerktOp"_s,
                                          u"aantalWerken"_s,
                                          u"instrumenten"_s,
                                          u"bytes"_s,
                                          u"onbekend"_s};
        return lijst;
    }

    // Some of these words are plain names, others have a form worth trying: the null string, an é
    // with a further combining accent, a date and time written as text, codes such as 3.2V. Words
    // are drawn apart from the keys, so a word can land under a key where it makes no sense, which
    // tries the refusals as well.
    static const QStringList& woorden() {
        static const QStringList lijst = {QString(),
                                          u"x"_s,
                                          u"derde"_s,
                                          u"conservatorium"_s,
                                          u"solo"_s,
                                          u"inStudie"_s,
                                          u"afgewerkt"_s,
                                          u"toonmoment"_s,
                                          u"pianorepetitie"_s,
                                          u"plichtwerk"_s,
                                          u"keuzewerk"_s,
                                          u"blauw"_s,
                                          u"basis"_s,
                                          u"eigen"_s,
                                          u"2.1"_s,
                                          u"S.1"_s,
                                          u"3.2V"_s,
                                          u"Creërend"_s,
                                          u"vertolkend"_s,
                                          u"dinsdag"_s,
                                          u"mac"_s,
                                          u"wacht"_s,
                                          u"2024-03-05T14:30:15Z"_s,
                                          u"é\u0301"_s,
                                          u"groep-H1"_s};
        return lijst;
    }

    // Needs a list with at least one entry: the index runs from 0 to the size minus one, and an
    // empty list has no valid index.
    QString kies(const QStringList& lijst) { return lijst[qsizetype(m_random.bounded(int(lijst.size())))]; }

    // The depth keeps the recursion finite. Up to depth 3 all twelve draws are possible; beyond it
    // only the first nine, and none of those calls document() or waarde() again. The longest chain
    // of maps runs through depths 0, 1, 2 and 3, and the values in the last one, at depth 4, hold
    // no further maps.
    QCborValue waarde(int diepte) {
        switch (m_random.bounded(diepte > 3 ? 9 : 12)) {
        case 0:
            return QCborValue(QCborValue::Null);
        case 1:
            return QCborValue(m_random.bounded(2) == 0);
        // Gives whole numbers from -5 to 14, so zero and negative numbers turn up often enough to
        // try lower bounds.
        case 2:
            return QCborValue(qint64(m_random.bounded(20)) - 5);
        // Doubles from -500 up to but not including 500, nearly always with a fraction, so a
        // reader meets them where it may expect a whole number.
        case 3:
            return QCborValue(m_random.bounded(1000.0) - 500.0);
        // Two draws lead to text, which doubles its odds: 2 in 12 normally, 2 in 9 past depth 3.
        case 4:
        case 5:
            return QCborValue(kies(woorden()));
        // Reaches 50 million seconds, about 579 days, to either side of the moment: a draw of 0
        // lands in June 2023, the highest draw in August 2026.
        case 6:
            return QCborValue(moment.addSecs(qint64(m_random.bounded(100000000)) - 50000000));
        // The draw itself fits an int, but times 100 it no longer does (1999999999 becomes
        // 199999999900), so it is widened to qint64 before the multiplication.
        case 7:
            // Seconds since 1970 up to about the year 8300: the document database holds no time
            // past the year 9999.
            return QCborValue(QCborKnownTags::UnixTime_t,
                              QCborValue(qint64(m_random.bounded(2000000000)) * 100));
        // A list of zero to three words. It stays possible past the depth limit because its items
        // never nest.
        case 8: {
            QCborArray teksten;
            for (int i = int(m_random.bounded(4)); i > 0; --i)
                teksten.append(kies(woorden()));
            return teksten;
        }
        // Lists of zero to three items, on average two in three of them documents, so that a
        // reader of a list of records gets maps to work on. The items are one level deeper, which
        // bounds lists within lists too.
        case 9:
        case 10: {
            QCborArray lijst;
            for (int i = int(m_random.bounded(4)); i > 0; --i)
                lijst.append(m_random.bounded(3) == 0 ? waarde(diepte + 1) : document(diepte + 1));
            return lijst;
        }
        // The depth goes on unchanged because document() itself adds one for the values inside.
        default:
            return document(diepte);
        }
    }

    QRandomGenerator m_random;
};

// Reads the value as T; a record that reads must come back equal after writing and reading it. Read
// from its stored bytes in place, a document gives what the same bytes decoded give.
template <class T>
void controleer(const QCborValue& waarde, const Klok& klok, int& gelezen) {
    // The reads in this function all get the same path and clock, so a difference between two
    // results has to come from the form of the document or from the reader.
    const QString plek = u"leerkrachten/L1/x/D1"_s;
    // Only maps go through the comparison of the two ways of reading; another kind of value goes
    // straight to the plain read further down.
    if (waarde.isMap()) {
        const QByteArray bytes = waarde.toCbor();
        // Turns a read into a record or nothing, so two refusals count as the same outcome
        // whatever their messages say. The return type is written out because the two return
        // statements have different types of their own.
        const auto uitkomst = [](const auto& lees) -> std::optional<T> {
            try {
                return lees();
            } catch (const std::exception&) {
                return std::nullopt;
            }
        };
        const std::optional<T> gedecodeerd =
            uitkomst([&] { return Documentlezer::lees(QCborValue::fromCbor(bytes), &T::lees, plek, klok); });
        const std::optional<T> opgeslagen =
            uitkomst([&] { return Documentlezer::leesOpgeslagen(bytes, &T::lees, plek, klok); });
        // The first half settles whether both ways agree on reading at all. Only then are the
        // records compared, so *opgeslagen is touched only when it holds one: if just one of the
        // two is filled, the first half has already decided.
        if (gedecodeerd.has_value() != opgeslagen.has_value() ||
            (gedecodeerd && !(*gedecodeerd == *opgeslagen)))
            QFAIL(qPrintable(u"%1 las anders uit de opgeslagen vorm van %2"_s.arg(
                QString::fromLatin1(typeid(T).name()), waarde.toDiagnosticNotation())));
    }
    // Going through this template asks of T a default constructor, an operator==, a static lees
    // and a naarDocument. The record stands outside the try because it is needed after it.
    T record;
    // Here only a Leesfout is an orderly refusal. Another exception leaves the function, unlike in
    // the comparison above, which takes any std::exception as no record.
    try {
        record = Documentlezer::lees(waarde, &T::lees, plek, klok);
    } catch (const Leesfout&) {
        return;
    }
    // Counted before the record is written back, so the total tells how many reads succeeded.
    ++gelezen;
    // No try surrounds this read: a record that was accepted must be readable from what it writes,
    // so an exception here is passed on and not taken for a refusal.
    const T terug = Documentlezer::lees(Opslag::bewaard(record.naarDocument()), &T::lees, plek, klok);
    if (!(terug == record))
        QFAIL(qPrintable(u"%1 kwam anders terug uit %2"_s.arg(QString::fromLatin1(typeid(T).name()),
                                                              waarde.toDiagnosticNotation())));
}

} // namespace

// Every reader of these records takes any document without crashing, and whatever it reads it
// writes in a form it reads back unchanged.
class RecordlezersFuzzTest : public QObject {
    Q_OBJECT

private slots:
    void willekeurigeDocumenten() {
        const VasteKlok klok(moment);
        // A new record type comes under test by adding a line here and its own keys to sleutels(),
        // since a key missing there never occurs in a document. The lambdas hold klok by
        // reference, which works because both live in this slot.
        const QList<std::function<void(const QCborValue&, int&)>> lezers = {
            [&](const QCborValue& w, int& n) { controleer<Leerkracht>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Lesmomentkeuze>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Lesuurvoorstel>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Lesmomentvraag>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Postvakopdracht>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Werk>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Bibliotheekinstellingen>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<RepertoireItem>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Toonprogramma>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Activiteit>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Agenda>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Eigenagenda>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Onderwijsdoel>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Criterium>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Doelaanpassing>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Jaarplansjabloon>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Materiaalstuk>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Materiaalmap>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Deling>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Deellink>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Ouderportaalinstelling>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Ouderkeuze>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Ouderbericht>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Toestel>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Gebruik>(w, klok, n); },
            [&](const QCborValue& w, int& n) { controleer<Verkeer>(w, klok, n); },
        };
        Maker maker(20251216);
        // Each type adds at most one per document, so at most 10000. A total above 10000 therefore
        // needs at least two types that read something; one type that accepts everything is not
        // enough.
        int gelezen = 0;
        // Each round gives the same document to all the types, so a record is also tried on keys
        // that belong to others.
        for (int i = 0; i < 10000; ++i) {
            // Through the bytes, as every stored document comes.
            const QCborValue document = Opslag::bewaard(maker.document().toMap());
            for (const auto& lezer : lezers) {
                lezer(document, gelezen);
                // QFAIL inside controleer() returns from that function alone. Without this check
                // the remaining readers and documents would still run and pile up messages.
                if (QTest::currentTestFailed())
                    return;
            }
        }
        // The documents must also reach the conversions, not only the type checks.
        QVERIFY2(gelezen > 10000, qPrintable(QString::number(gelezen)));
    }
};

// The main made here has a QCoreApplication and no GUI, so the test runs without a display. The
// moc output is included after it because the Q_OBJECT class is declared in a source file and not
// in a header.
QTEST_GUILESS_MAIN(RecordlezersFuzzTest)
#include "RecordlezersFuzzTest.moc"

/*
 * Runs 10000 pseudo-random CBOR values through a list of record readers and through the
 * conversions of single values such as weekdays and times. The Maker builds them from one seeded
 * generator and mixes in edge cases such as NaN, malformed time tags and the limits of qint64. For
 * each reader, leesEnHerschrijf reads, writes, reads and writes again, and returns nothing for a
 * refusal or else whether both written forms match. An exception at the first read is a normal
 * refusal; one at the second read fails the test. Successful reads are counted and checked at the
 * end.
 */
#include "Kern/Academies/Academie.h"
#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Basis/VasteKlok.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesuur.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Every key the readers know, so that random documents hit them often, and a few they do not.
const QStringList sleutels = {u"id"_s,
                              u"naam"_s,
                              u"soort"_s,
                              u"gemaaktOp"_s,
                              u"duur"_s,
                              u"op"_s,
                              u"naar"_s,
                              u"onderwerp"_s,
                              u"tekst"_s,
                              u"reden"_s,
                              u"eigenReden"_s,
                              u"naarLesuurId"_s,
                              u"inschrijvingId"_s,
                              u"schooljaar"_s,
                              u"datum"_s,
                              u"lestype"_s,
                              u"lesinhoud"_s,
                              u"opdrachten"_s,
                              u"opTeVolgen"_s,
                              u"opmerkingen"_s,
                              u"herinnering"_s,
                              u"toonladders"_s,
                              u"techniek"_s,
                              u"repertoireIds"_s,
                              u"tekeningIds"_s,
                              u"tekeningnamen"_s,
                              u"bijlageIds"_s,
                              u"bijlagen"_s,
                              u"opnames"_s,
                              u"afgelast"_s,
                              u"vorigeKeerVerborgen"_s,
                              u"mailbericht"_s,
                              u"mails"_s,
                              u"gemaildOp"_s,
                              u"notities"_s,
                              u"afwezig"_s,
                              u"werkIds"_s,
                              u"academieId"_s,
                              u"voornaam"_s,
                              u"familienaam"_s,
                              u"geboortedatum"_s,
                              u"contact"_s,
                              u"adres"_s,
                              u"instrument"_s,
                              u"notitie"_s,
                              u"actief"_s,
                              u"kenmerken"_s,
                              u"foto"_s,
                              u"vereniging"_s,
                              u"label"_s,
                              u"waarde"_s,
                              u"voorMail"_s,
                              u"portaal"_s,
                              u"portaalUitgenodigd"_s,
                              u"type"_s,
                              u"vanaf"_s,
                              u"tot"_s,
                              u"gevoelig"_s,
                              u"leerlingId"_s,
                              u"leerjaar"_s,
                              u"doelgroep"_s,
                              u"richting"_s,
                              u"optie"_s,
                              u"lesuurIds"_s,
                              u"jaarplan"_s,
                              u"lesmomenten"_s,
                              u"voorstel"_s,
                              u"leerlingnaam"_s,
                              u"weekdag"_s,
                              u"beginMinuut"_s,
                              u"duurMinuten"_s,
                              u"vestiging"_s,
                              u"lokaal"_s,
                              u"maxLeerlingen"_s,
                              u"vak"_s,
                              u"eenmaligOp"_s,
                              u"inPlaatsVan"_s,
                              u"deelnemers"_s,
                              u"punten"_s,
                              u"werkdoelen"_s,
                              u"bijlagedoelen"_s,
                              u"sjablonen"_s,
                              u"werkId"_s,
                              u"bron"_s,
                              u"periode"_s,
                              u"doelen"_s,
                              u"werkvormen"_s,
                              u"vrijVeld"_s,
                              u"lesuurId"_s,
                              u"voorkeur"_s,
                              u"vast"_s,
                              u"domein"_s,
                              u"vakgroepen"_s,
                              u"doelgroepen"_s,
                              u"graden"_s,
                              u"nogToeTeVoegen"_s,
                              u"opties"_s,
                              u"instrumenten"_s,
                              u"lesvorm"_s,
                              u"lestypes"_s,
                              u"rapportage"_s,
                              u"vestigingen"_s,
                              u"kleur"_s,
                              u"afzender"_s,
                              u"email"_s,
                              u"code"_s,
                              u"graad"_s,
                              u"leerjaren"_s,
                              u"richtingen"_s,
                              u"vanafLeerjaar"_s,
                              u"vakgroep"_s,
                              u"individueel"_s,
                              u"groepslessen"_s,
                              u"vakkenPerLeerling"_s,
                              u"standaard"_s,
                              u"eigenModel"_s,
                              u"periodes"_s,
                              u"onderdelen"_s,
                              u"formaten"_s,
                              u"inhoud"_s,
                              u"veldtype"_s,
                              u"keuzes"_s,
                              u"eigenVeldenToegestaan"_s,
                              u"veldtypes"_s,
                              u"voorgedefinieerd"_s,
                              u"jongere"_s,
                              u"onbekend"_s,
                              u"ID"_s,
                              u""_s};

// Pairs of near misses stand side by side here: 3.2 and 3-2, a weekday in lower case and one with
// a capital, an empty text and a lone space. Others look like something else: a path, a number or
// a time written as text, a letter with a combining accent.
const QStringList teksten = {u""_s,
                             u" "_s,
                             u"email"_s,
                             u"3.2"_s,
                             u"S.1"_s,
                             u"3-2"_s,
                             u"dinsdag"_s,
                             u"Zondag"_s,
                             u"vakantie"_s,
                             u"tekst"_s,
                             u"keuze"_s,
                             u"groep-U1"_s,
                             u"../x"_s,
                             u"a/b"_s,
                             u"\u00DF\u0301"_s,
                             u"\n"_s,
                             u"2024-03-05T14:30:15Z"_s,
                             u"7"_s};

// The draws come from one generator in a fixed order, so a document number from a failure message
// means the same document on the next run. That holds only while the lists above and the order of
// the draws stay as they are, and the documents before it must be generated as well.
class Maker {
public:
    explicit Maker(quint64 zaad) : m_toeval(zaad) {}

    // The depth counts down. Above 0 there are fifteen draws, of which 11 to 14 nest; at 0 only
    // the eleven flat ones remain, which ends the recursion. Starting from map(3), maps can nest
    // through depths 3, 2, 1 and 0, and the innermost holds flat values only.
    QCborValue waarde(int diepte) {
        const int soort = int(m_toeval.bounded(diepte > 0 ? 15 : 11));
        switch (soort) {
        case 0:
            return QCborValue(QCborValue::Null);
        case 1:
            return QCborValue(bool(m_toeval.bounded(2)));
        // The upper bound is left out, so this gives whole numbers from -3 to 11.
        case 2:
            return QCborValue(qint64(m_toeval.bounded(-3, 12)));
        // The two limits of qint64 fit no int, and arithmetic on them overflows easily, so a
        // reader has to check the range before it calculates. The 6 in the draw must follow the
        // length of the array: lower leaves entries unused, higher reads past the end.
        case 3: {
            static const qint64 randen[] = {
                std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), 2024, 1410, -1, 0};
            return QCborValue(randen[m_toeval.bounded(6)]);
        }
        // Doubles that convert badly to whole numbers. The last one is 2 to the power 63, one more
        // than the largest qint64, and converting it, NaN or an infinity to qint64 is undefined in
        // C++. Against these, 3.0 is a whole number in a double and 2.5 is not. The 8 below is the
        // length of this array.
        case 4: {
            static const double getallen[] = {std::nan(""),
                                              std::numeric_limits<double>::infinity(),
                                              -std::numeric_limits<double>::infinity(),
                                              1e300,
                                              2.5,
                                              3.0,
                                              -0.0,
                                              9223372036854775808.0};
            return QCborValue(getallen[m_toeval.bounded(8)]);
        }
        // Text takes two of the draws, so it comes up twice as often as the other flat kinds.
        case 5:
        case 6:
            return QCborValue(teksten[m_toeval.bounded(teksten.size())]);
        // A draw of 0 gives a time in 1906, the highest one a time in 2033. The subtraction is
        // done in qint64, since in quint32 the times before 1970 would wrap round to large
        // positive numbers.
        case 7:
            // Seconds within two thousand million of 1970, a span wider than an int holds.
            return QCborValue(QDateTime::fromMSecsSinceEpoch(
                (qint64(m_toeval.bounded(quint32(4'000'000'000))) - 2'000'000'000) * 1000, QTimeZone::utc()));
        // Tagged values, from well formed to broken: a time with milliseconds and an offset, text
        // that is no time, a count of seconds that is far too large, NaN or not a number at all,
        // and a tag that is not a time tag. The 7 below is the length of this array.
        case 8: {
            static const QCborValue gelabeld[] = {
                QCborValue(QCborKnownTags::DateTimeString, u"2024-03-05T14:30:15.250+01:00"_s),
                QCborValue(QCborKnownTags::DateTimeString, u"onzin"_s),
                QCborValue(QCborKnownTags::UnixTime_t, 1.7e9),
                QCborValue(QCborKnownTags::UnixTime_t, 3.0e11), // the year 11476
                QCborValue(QCborKnownTags::UnixTime_t, std::nan("")),
                QCborValue(QCborKnownTags::UnixTime_t, u"x"_s),
                QCborValue(QCborTag(99), 1)};
            return gelabeld[m_toeval.bounded(7)];
        }
        // The length is given explicitly because the first byte is zero; without it the array
        // would end there and be empty.
        case 9:
            return QCborValue(QByteArray("\x00\xff", 2));
        // Draws simple types 32 to 254. The lower numbers are avoided because CBOR uses 20 to 23
        // for false, true, null and undefined and reserves 24 to 31.
        case 10:
            return QCborValue(QCborSimpleType(m_toeval.bounded(32, 255)));
        // Zero to four items, each one level less deep, so lists within lists come to an end too.
        case 11:
        case 12: {
            QCborArray rij;
            for (int i = int(m_toeval.bounded(5)); i > 0; --i)
                rij.append(waarde(diepte - 1));
            return rij;
        }
        // Draws 13 and 14. The depth is lowered here because map() passes its own depth on to its
        // values unchanged.
        default:
            return map(diepte - 1);
        }
    }

    // Makes zero to eleven inserts, and a key drawn twice keeps its last value. It never lowers
    // the depth itself, so a caller that nests has to do that.
    QCborMap map(int diepte) {
        QCborMap uit;
        for (int i = int(m_toeval.bounded(12)); i > 0; --i) {
            // About one key in twenty is a whole number, 0 to 2, because CBOR allows other keys
            // than text and a reader must cope with them.
            if (m_toeval.bounded(20) == 0)
                uit.insert(qint64(m_toeval.bounded(3)), waarde(diepte));
            else
                uit.insert(sleutels[m_toeval.bounded(sleutels.size())], waarde(diepte));
        }
        // Half of the records get a usable id, so that reading gets past it.
        if (m_toeval.bounded(2))
            uit.insert(u"id"_s, u"X"_s);
        return uit;
    }

private:
    QRandomGenerator m_toeval;
};

// Reads a document with the reader; when that works, writing the record and reading it again must
// give the same document: nothing read can be lost or made unreadable by saving it.
template <class Record>
std::optional<bool> leesEnHerschrijf(const QCborValue& document, Record (*lees)(const Documentlezer&),
                                     const Klok& klok) {
    // Keeps the first written form outside the try, as the second round starts from it.
    QCborMap eerste;
    // Nothing comes back when the document is refused, and that is an allowed outcome for random
    // input. Record is deduced from the reader passed in, so callers need not name the type.
    try {
        eerste = Documentlezer::lees(document, lees, u"leerkrachten/T/x/D"_s, klok).naarDocument();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Outside the try on purpose of the check: the input is now something the record wrote itself,
    // so an exception goes to the caller, which reports it as a failure.
    const QCborMap tweede =
        Documentlezer::lees(QCborValue(eerste), lees, u"leerkrachten/T/x/D"_s, klok).naarDocument();
    // The two written forms are compared, not the input with the output, since the random input
    // may hold more than a record keeps. Comparing encoded bytes is strict: a whole 3 and a double
    // 3.0 differ, and so do the same keys in another order. Both forms are printed because the
    // failure message only gives numbers.
    if (QCborValue(eerste).toCbor() != QCborValue(tweede).toCbor())
        qWarning().noquote() << QCborValue(eerste).toDiagnosticNotation()
                             << QCborValue(tweede).toDiagnosticNotation();
    return QCborValue(eerste).toCbor() == QCborValue(tweede).toCbor();
}

} // namespace

// Random documents, of random keys, types and nesting, through every reader: no crash, and what
// reads can be written and read back unchanged.
class WillekeurigeDocumentenTest : public QObject {
    Q_OBJECT

private slots:
    void tienduizendDocumenten() {
        const VasteKlok klok(QDateTime(QDate(2025, 3, 5), QTime(10, 0), QTimeZone::utc()));
        Maker maker(20261216);
        int gelezen = 0;
        for (int i = 0; i < 10000; ++i) {
            // One in ten may be any kind of value, so the readers also meet a top level that is
            // not a map. The other nine are maps, without which few reads would get past the first
            // check.
            const QCborValue document = i % 10 == 0 ? maker.waarde(3) : QCborValue(maker.map(3));
            // Built anew in each round because the lambdas refer to that round's document. The
            // position in this list is the reader number in the failure messages, counted from 0:
            // Leerling is 0 and Les is 9.
            const QList<std::function<std::optional<bool>()>> lezers = {
                [&] { return leesEnHerschrijf(document, &Leerling::lees, klok); },
                [&] { return leesEnHerschrijf(document, &Contactgegeven::lees, klok); },
                [&] { return leesEnHerschrijf(document, &Kenmerk::lees, klok); },
                [&] { return leesEnHerschrijf(document, &Inschrijving::lees, klok); },
                [&] { return leesEnHerschrijf(document, &Lesmomentkeuze::lees, klok); },
                [&] { return leesEnHerschrijf(document, &Lesuurvoorstel::lees, klok); },
                [&] { return leesEnHerschrijf(document, &Lesuur::lees, klok); },
                [&] { return leesEnHerschrijf(document, &Jaarplan::lees, klok); },
                [&] { return leesEnHerschrijf(document, &Jaarplanpunt::lees, klok); },
                [&] { return leesEnHerschrijf(document, &Les::lees, klok); },
                [&] { return leesEnHerschrijf(document, &Les::Bijlage::lees, klok); },
                [&] { return leesEnHerschrijf(document, &Les::Opname::lees, klok); },
                [&] { return leesEnHerschrijf(document, &Les::Verstuurd::lees, klok); },
                [&] { return leesEnHerschrijf(document, &Les::Afgelasting::lees, klok); },
                [&] { return leesEnHerschrijf(document, &Academie::lees, klok); },
                [&] { return leesEnHerschrijf(document, &Academie::GraadDefinitie::lees, klok); },
                [&] { return leesEnHerschrijf(document, &Academie::Optie::lees, klok); },
                [&] { return leesEnHerschrijf(document, &Academie::KenmerkType::lees, klok); },
            };
            for (qsizetype l = 0; l < lezers.size(); ++l) {
                // Refusals at the first read were already turned into an empty result, so what is
                // caught here comes from the second round. QFAIL stands in the slot itself and
                // therefore ends the whole test at once.
                try {
                    const std::optional<bool> zelfde = lezers[l]();
                    if (zelfde && !*zelfde)
                        QFAIL(qPrintable(u"document %1, lezer %2: herschreven anders"_s.arg(i).arg(l)));
                    // Adds 1 for a read that succeeded and 0 for a refusal. With one document per
                    // round a reader adds at most 10000, so the minimum checked at the end needs
                    // at least two readers that accept something.
                    gelezen += zelfde.has_value();
                } catch (const std::exception& fout) {
                    QFAIL(qPrintable(u"document %1, lezer %2: opnieuw lezen mislukte: %3"_s.arg(i).arg(l).arg(
                        QString::fromUtf8(fout.what()))));
                }
            }
            // The single values never crash either; the weekday never even fails.
            Weekdagen::uitWaarde(document);
            // The result is dropped, as only the call matters here. No try surrounds it: a value
            // that is no time must come back empty and not as an exception.
            Tijdwaarde::lees(document);
            // A value that is not a map gives an empty map here, so the loop below is skipped for
            // it.
            const QCborMap velden = document.toMap();
            for (auto it = velden.constBegin(); it != velden.constEnd(); ++it) {
                const QCborValue w = it.value();
                Weekdagen::uitWaarde(w);
                // A time that could be read must come back equal after being written, encoded to
                // bytes and decoded, so no precision or offset may be lost on the way through the
                // stored form.
                if (const std::optional<QDateTime> t = Tijdwaarde::lees(w))
                    QCOMPARE(Tijdwaarde::lees(QCborValue::fromCbor(Tijdwaarde::schrijf(*t).toCbor())), t);
                // These conversions may refuse a value with an exception, which is fine for random
                // input. Only a std::exception counts as such; anything else thrown leaves the
                // slot.
                try {
                    Schooljaar::uitWaarde(w);
                    Leerjaar::uitWaarde(w);
                    Veldtype::uitWaarde(w);
                } catch (const std::exception&) {
                }
            }
        }
        // Enough of them read to mean something.
        QVERIFY2(gelezen > 10000, qPrintable(QString::number(gelezen)));
    }
};

QTEST_GUILESS_MAIN(WillekeurigeDocumentenTest)
#include "WillekeurigeDocumentenTest.moc"

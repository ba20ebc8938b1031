#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Leesfout.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <optional>
#include <type_traits>

// Reads one stored record (a map) key by key, with the rules every stored record shares:
//
// - every key has three outcomes: missing or null gives nothing (the caller's default); a value of
//   the key's type gives that value; a value of any other type throws Leesfout, which makes the
//   whole record unreadable, not just that key;
// - keys are matched exactly; keys nobody asks for are ignored;
// - a nested record or a plain list of records is read with the element's own reader, and one
//   element that cannot be read fails the whole list; only lists read with `elk` drop the elements
//   they cannot read, one by one, silently;
// - integers stay integers (an integer key does not accept 2024.0); a number key accepts both;
// - the reading never writes and keeps no state.
//
// A reader of a record is a function `T lees(const Documentlezer&)`, by convention the record's
// static `lees`, next to its writer `QCborMap naarDocument() const`. It takes its defaults from the
// lezer: `nu()` for "the moment of reading", `schooljaarVanNu()`, `afgeleidId()` for a sub-record
// stored without an id. A whole document is read with
//     Documentlezer::lees(document, &Les::lees, u"leerkrachten/T/lessen/X"_s, klok)
// and a nested one from the lezer of its holder with `record`, `lijst` or `elk`. Every failure is a
// std::exception (Leesfout, or DecodeerFout from a strictly read study year); callers that read a
// collection leave such a document out and keep the others.
//
// Every lezer knows its place: the document path it was started with, followed by "/" and the key
// for a nested record, and "/" and the position for a list element ("leerkrachten/L/lessen/X/mails/0").
// Errors name it, and ids derived from it are the same at every reading of the same document.
class Documentlezer {
public:
    // Throws Leesfout when the value is not a map.
    explicit Documentlezer(const QCborValue& waarde, QString plek = {}, const Klok& klok = Klok::systeem());

    // A record as the database keeps it: the CBOR bytes of one map. Read in place, key by key, when
    // the bytes have the plain shape every writer gives them (definite lengths, text keys, nothing
    // after the map); otherwise decoded whole first. Either way every read gives what a lezer of the
    // decoded map gives, its errors included; bytes that are no map read as an empty record.
    static Documentlezer uitOpslag(const QByteArray& cbor, QString plek = {},
                                   const Klok& klok = Klok::systeem());

    // Reads a whole record with its reader, started on the value at `plek`.
    template <class Lezer>
    static auto lees(const QCborValue& waarde, Lezer&& lezer, const QString& plek = {},
                     const Klok& klok = Klok::systeem()) {
        return lezer(Documentlezer(waarde, plek, klok));
    }
    // The same from the stored bytes, as `uitOpslag` reads them.
    template <class Lezer>
    static auto leesOpgeslagen(const QByteArray& cbor, Lezer&& lezer, const QString& plek = {},
                               const Klok& klok = Klok::systeem()) {
        return lezer(uitOpslag(cbor, plek, klok));
    }

    const QString& plek() const { return m_plek; }
    const Klok& klok() const { return *m_klok; }

    // The moment of reading, asked of the clock at every call.
    QDateTime nu() const { return m_klok->nu(); }
    // The school year of the moment of reading, in `belgischeKalender()`.
    Schooljaar schooljaarVanNu() const { return Schooljaar::vanVandaag(*m_klok); }

    // An id for a record stored without one: a name-based UUID (upper case, 36 characters) of this
    // lezer's place, so the same document read twice gives the same id and records keyed by it
    // still compare equal. `onderdeel` tells apart several ids made at one place.
    QString afgeleidId(const QString& onderdeel = {}) const;

    // The value under the key; undefined when it is missing or null.
    QCborValue waarde(const QString& sleutel) const;
    bool heeft(const QString& sleutel) const;

    // Optional keys: nothing when missing or null; Leesfout for a value of another type.
    std::optional<QString> tekst(const QString& sleutel) const;
    std::optional<qint64> geheel(const QString& sleutel) const;
    std::optional<double> getal(const QString& sleutel) const;
    std::optional<bool> waarheid(const QString& sleutel) const;
    // A point in time in any form `Tijdwaarde::lees` accepts.
    std::optional<QDateTime> tijdstip(const QString& sleutel) const;
    // A bare integer, the start year; a text "2024" is another type.
    std::optional<Schooljaar> schooljaar(const QString& sleutel) const;
    // A list whose elements are all texts.
    std::optional<QStringList> teksten(const QString& sleutel) const;
    // A map from text keys to texts.
    std::optional<QMap<QString, QString>> tekstenkaart(const QString& sleutel) const;
    // A map from text keys to lists of texts.
    std::optional<QMap<QString, QStringList>> lijstenkaart(const QString& sleutel) const;

    // Required keys: Leesfout when missing, null or of another type.
    QString verplichteTekst(const QString& sleutel) const;
    qint64 verplichtGeheel(const QString& sleutel) const;
    bool verplichteWaarheid(const QString& sleutel) const;

    // Makes an optional read required: the value, or Leesfout naming the key when it is absent.
    // `lezer.verplicht(lezer.teksten(u"vakgroepen"_s), u"vakgroepen"_s)`.
    template <class T>
    T verplicht(std::optional<T> waarde, const QString& sleutel) const {
        if (!waarde)
            fout(QStringLiteral("de sleutel ontbreekt"), sleutel);
        return *std::move(waarde);
    }

    // A nested record read by its own reader.
    template <class Lezer>
    auto record(const QString& sleutel, Lezer&& lezer) const
        -> std::optional<std::decay_t<std::invoke_result_t<Lezer, const Documentlezer&>>> {
        const std::optional<Element> w = element(sleutel);
        if (!w)
            return std::nullopt;
        return lezer(Documentlezer(*this, *w, plekVan(sleutel)));
    }

    // A plain list of records: one element that cannot be read (null included) fails the record.
    template <class Lezer>
    auto lijst(const QString& sleutel, Lezer&& lezer) const
        -> std::optional<QList<std::decay_t<std::invoke_result_t<Lezer, const Documentlezer&>>>> {
        const std::optional<QList<Element>> elementen = elementenVan(sleutel);
        if (!elementen)
            return std::nullopt;
        QList<std::decay_t<std::invoke_result_t<Lezer, const Documentlezer&>>> uit;
        uit.reserve(elementen->size());
        const QString basis = plekVan(sleutel);
        for (qsizetype i = 0; i < elementen->size(); ++i)
            uit.append(lezer(Documentlezer(*this, elementen->at(i), basis + u'/' + QString::number(i))));
        return uit;
    }

    // A list of records read element by element: an element that cannot be read for any reason is
    // left out without a trace; the others keep their stored order. Only the key itself must hold
    // a list. Elements keep their stored position in their place, so derived ids do not shift.
    template <class Lezer>
    auto elk(const QString& sleutel, Lezer&& lezer) const
        -> std::optional<QList<std::decay_t<std::invoke_result_t<Lezer, const Documentlezer&>>>> {
        const std::optional<QList<Element>> elementen = elementenVan(sleutel);
        if (!elementen)
            return std::nullopt;
        QList<std::decay_t<std::invoke_result_t<Lezer, const Documentlezer&>>> uit;
        const QString basis = plekVan(sleutel);
        for (qsizetype i = 0; i < elementen->size(); ++i) {
            try {
                uit.append(lezer(Documentlezer(*this, elementen->at(i), basis + u'/' + QString::number(i))));
            } catch (const std::exception&) {
                // Dropped: one damaged element costs only itself.
            }
        }
        return uit;
    }

    // Fails the record with a reason, naming this lezer's place (and the key, when given).
    [[noreturn]] void fout(const QString& reden, const QString& sleutel = {}) const;

private:
    // One stored item in the bytes of a lezer read in place: from its head up to the next item.
    struct Stuk {
        const uchar* begin = nullptr;
        const uchar* einde = nullptr;
    };
    struct Sleutel {
        const uchar* tekst; // UTF-8, as stored
        qsizetype lengte;
        Stuk waarde;
    };
    // A value a nested lezer starts on: a stored item when this lezer reads in place, else a value.
    struct Element {
        Stuk stuk;
        QCborValue waarde;
    };

    Documentlezer(QString plek, const Klok& klok) : m_plek(std::move(plek)), m_klok(&klok) {}
    // A nested record: Leesfout when the element is not a map.
    Documentlezer(const Documentlezer& houder, const Element& element, QString plek);

    // Indexes the map at `stuk` of `m_bytes` in place; false when it has not the plain shape.
    bool indexeer(Stuk stuk);
    const Sleutel* zoek(const QString& sleutel) const;
    // The stored item decoded; Leesfout at `plek` when Qt cannot read it.
    QCborValue decodeer(Stuk stuk, const QString& plek) const;
    // A key looked up in place: missing (or null, or undefined), or its stored item; neither when this
    // lezer reads a decoded map.
    struct Vondst {
        bool afwezig = false;
        const Stuk* stuk = nullptr;
    };
    Vondst vind(const QString& sleutel) const;
    // The elements of a plain list, each as it lies in the bytes; nothing for any other item.
    static std::optional<QVarLengthArray<Stuk, 16>> elementenIn(const Stuk& lijst);
    std::optional<Element> element(const QString& sleutel) const;
    std::optional<QList<Element>> elementenVan(const QString& sleutel) const;
    QString plekVan(const QString& sleutel) const;
    std::optional<QCborArray> rij(const QString& sleutel) const;
    [[noreturn]] void verkeerdType(const QString& sleutel, const QString& verwacht) const;

    QCborMap m_map;
    // Read in place: the bytes (shared, so nested lezers keep them) and the keys of this map in them.
    QByteArray m_bytes;
    QVarLengthArray<Sleutel, 24> m_sleutels;
    bool m_opPlaats = false;
    QString m_plek;
    const Klok* m_klok;
};

/*
 * Builds, applies and stores single writes. A write starts in gemaakt, which checks its values and
 * keeps the markers (delete, increment, server time) in place. Later pasToe resolves those markers
 * against the document as it then stands, so one write can be applied again to a newer document.
 * alsCbor and uitCbor turn the write into a map and back with its markers still unresolved.
 */
#include "Wolk/Mutatie.h"

#include "Wolk/Documentpad.h"
#include "Wolk/Veldwaarde.h"
#include "Wolk/Wolkfout.h"

#include <QCborArray>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void ongeldig(const QString& melding) {
    throw Wolkfout::databank(Wolkfout::ongeldigArgument, melding);
}

enum class Plaats { inKaart, inLijst };

// A text as UTF-8 can hold it: each lone half of a surrogate pair becomes U+FFFD, where the encoder
// would write "?"; whole characters (an emoji, a flag, a family joined by zero-width joiners) stay.
QCborValue alsUtf8(const QCborValue& waarde) {
    QString tekst = waarde.toString();
    bool hersteld = false;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar teken = tekst.at(i);
        if (!teken.isSurrogate())
            continue;
        if (teken.isHighSurrogate() && i + 1 < tekst.size() && tekst.at(i + 1).isLowSurrogate()) {
            // Steps over the low half of a whole pair; otherwise the next round would see it alone
            // and replace it.
            ++i;
            continue;
        }
        tekst[i] = QChar::ReplacementCharacter;
        hersteld = true;
    }
    return hersteld ? QCborValue(tekst) : waarde;
}

// Stored form of one value; markers are checked against what the write allows.
QCborValue gecontroleerd(const QCborValue& waarde, Plaats plaats, bool verwijderMag) {
    // Markers pass unchanged, because what they become depends on the document present when pasToe
    // runs.
    if (Veldwaarde::isMarkering(waarde)) {
        if (plaats == Plaats::inLijst) {
            ongeldig(u"Een veldbewerking kan niet in een lijst staan."_s);
        }
        if (Veldwaarde::isVerwijderVeld(waarde) && !verwijderMag) {
            ongeldig(u"Een veld verwijderen kan alleen bij samenvoegen of bijwerken."_s);
        }
        return waarde;
    }
    switch (waarde.type()) {
    case QCborValue::Null:
    case QCborValue::False:
    case QCborValue::True:
    case QCborValue::Integer:
    case QCborValue::Double:
    case QCborValue::ByteArray:
        return waarde;
    case QCborValue::String:
        return alsUtf8(waarde);
    case QCborValue::DateTime: {
        const QDateTime moment = waarde.toDateTime();
        if (!moment.isValid()) {
            ongeldig(u"Een tijdstip is ongeldig."_s);
        }
        // Stored and read back in UTC, to the millisecond.
        return QCborValue(moment.toUTC());
    }
    case QCborValue::Array: {
        QCborArray uit;
        for (const QCborValue& element : waarde.toArray()) {
            // Passing false here refuses a delete marker at any depth below a list, also inside a
            // map that is one of its elements.
            uit.append(gecontroleerd(element, Plaats::inLijst, false));
        }
        return uit;
    }
    case QCborValue::Map: {
        QCborMap uit;
        const QCborMap kaart = waarde.toMap();
        for (auto it = kaart.constBegin(); it != kaart.constEnd(); ++it) {
            if (!it.key().isString() || it.key().toString().isEmpty()) {
                ongeldig(u"Een veldnaam moet een niet-lege tekst zijn."_s);
            }
            uit.insert(it.key(), gecontroleerd(it.value(), Plaats::inKaart, verwijderMag));
        }
        return uit;
    }
    default:
        ongeldig(u"Een waarde van deze soort kan niet bewaard worden."_s);
    }
}

// An increment of 3 makes 8 from 5 and 4.5 from 1.5. A missing field, or one that holds no number,
// becomes 3. The kind of the stored number is kept.
QCborValue verhoogd(const QCborValue& huidig, qint64 met) {
    if (huidig.isInteger()) {
        return QCborValue(huidig.toInteger() + met);
    }
    if (huidig.isDouble()) {
        return QCborValue(huidig.toDouble() + double(met));
    }
    return QCborValue(met);
}

// A value with its markers resolved against what was stored under it.
QCborValue opgelost(const QCborValue& nieuw, const QCborValue& huidig, const QDateTime& nu) {
    if (Veldwaarde::isVerhoging(nieuw)) {
        return verhoogd(huidig, nieuw.taggedValue().toInteger());
    }
    if (Veldwaarde::isServertijd(nieuw)) {
        // Until the server has set its time, the local view holds null.
        return nu.isValid() ? QCborValue(nu) : QCborValue(nullptr);
    }
    if (nieuw.isMap()) {
        QCborMap uit;
        const QCborMap kaart = nieuw.toMap();
        // If the stored value is not a map, toMap gives an empty one, and increments inside the
        // new map then start from nothing.
        const QCborMap oud = huidig.toMap();
        for (auto it = kaart.constBegin(); it != kaart.constEnd(); ++it) {
            uit.insert(it.key(), opgelost(it.value(), oud.value(it.key()), nu));
        }
        return uit;
    }
    return nieuw;
}

// A merged set: maps are merged key by key, a delete marker removes its key.
QCborMap samengevoegd(QCborMap basis, const QCborMap& nieuw, const QDateTime& nu) {
    for (auto it = nieuw.constBegin(); it != nieuw.constEnd(); ++it) {
        const QCborValue& waarde = it.value();
        if (Veldwaarde::isVerwijderVeld(waarde)) {
            basis.remove(it.key());
        } else if (waarde.isMap()) {
            // Merging {a: {b: 1}} into {a: {c: 2}} gives {a: {c: 2, b: 1}}. If a held a text,
            // toMap yields an empty map and the text is replaced by {b: 1}.
            basis.insert(it.key(), samengevoegd(basis.value(it.key()).toMap(), waarde.toMap(), nu));
        } else {
            basis.insert(it.key(), opgelost(waarde, basis.value(it.key()), nu));
        }
    }
    return basis;
}

// Sets (or removes) the value at a dotted field path, making the maps on its way.
void zetOpPad(QCborMap& kaart, const QStringList& delen, qsizetype i, const QCborValue& waarde,
              const QDateTime& nu) {
    const QString& sleutel = delen.at(i);
    if (i + 1 == delen.size()) {
        if (Veldwaarde::isVerwijderVeld(waarde)) {
            kaart.remove(sleutel);
        } else {
            kaart.insert(sleutel, opgelost(waarde, kaart.value(sleutel), nu));
        }
        return;
    }
    // QCborMap hands out values as copies, so the inner map is changed apart and then put back. A
    // value on the way that is not a map gives way to one.
    QCborMap binnen = kaart.value(sleutel).toMap();
    zetOpPad(binnen, delen, i + 1, waarde, nu);
    kaart.insert(sleutel, binnen);
}

// These texts are the stored form of the kind: alsCbor writes them and uitCbor compares against
// them. Changing one makes writes stored under the old text unreadable.
QString soortnaam(Mutatie::Soort soort) {
    switch (soort) {
    case Mutatie::Soort::zet:
        return u"zet"_s;
    case Mutatie::Soort::zetSamen:
        return u"zetSamen"_s;
    case Mutatie::Soort::werkBij:
        return u"werkBij"_s;
    case Mutatie::Soort::verwijder:
        return u"verwijder"_s;
    }
    return {};
}

} // namespace

Mutatie Mutatie::gemaakt(Soort soort, const QString& collectie, const QString& id, const QCborMap& gegevens) {
    Mutatie m{soort, collectie, id, {}};
    // A delete carries no fields, so any data given with it is dropped unchecked.
    if (soort == Soort::verwijder) {
        return m;
    }
    if (soort == Soort::werkBij && gegevens.isEmpty()) {
        ongeldig(u"Bijwerken zonder velden kan niet."_s);
    }
    // The top-level names are checked here, since gecontroleerd checks only the names inside the
    // values it is given.
    for (auto it = gegevens.constBegin(); it != gegevens.constEnd(); ++it) {
        if (!it.key().isString() || it.key().toString().isEmpty()) {
            ongeldig(u"Een veldnaam moet een niet-lege tekst zijn."_s);
        }
        if (soort == Soort::werkBij) {
            // Only an update reads dots as a path: "a..b" splits into "a", "" and "b" and is
            // refused. In a set, "a.b" is the name of one field.
            for (const QString& deel : it.key().toString().split(u'.')) {
                if (deel.isEmpty()) {
                    ongeldig(u"Het veldpad \u201C%1\u201D is ongeldig."_s.arg(it.key().toString()));
                }
            }
        }
        // A plain set replaces the whole document, so a delete marker has nothing to remove there
        // and is refused.
        m.gegevens.insert(it.key(), gecontroleerd(it.value(), Plaats::inKaart, soort != Soort::zet));
    }
    return m;
}

std::optional<QCborMap> Mutatie::pasToe(const std::optional<QCborMap>& huidig, const QDateTime& nu) const {
    switch (soort) {
    case Soort::zet:
        // Resolving against an undefined value makes the old document count for nothing: an
        // increment of 3 stores 3, even where 5 stood before.
        return opgelost(gegevens, QCborValue(), nu).toMap();
    case Soort::zetSamen:
        // A missing document counts as an empty one, so a merge can create it, where an update
        // throws.
        return samengevoegd(huidig.value_or(QCborMap()), gegevens, nu);
    case Soort::werkBij: {
        if (!huidig) {
            throw Wolkfout::databank(Wolkfout::nietGevonden,
                                     u"Het document %1 bestaat niet en kan niet bijgewerkt worden."_s.arg(
                                         Documentpad::vermeldbaar(pad())));
        }
        QCborMap uit = *huidig;
        for (auto it = gegevens.constBegin(); it != gegevens.constEnd(); ++it) {
            // The paths are applied one after another to the same copy, so "codeslot.mac" and
            // "codeslot.naam" both end up in the map codeslot.
            zetOpPad(uit, it.key().toString().split(u'.'), 0, it.value(), nu);
        }
        return uit;
    }
    case Soort::verwijder:
        return std::nullopt;
    }
    return std::nullopt;
}

QCborMap Mutatie::alsCbor() const {
    return {{u"soort"_s, soortnaam(soort)},
            {u"collectie"_s, collectie},
            {u"id"_s, id},
            {u"gegevens"_s, gegevens}};
}

std::optional<Mutatie> Mutatie::uitCbor(const QCborMap& kaart) {
    const QCborValue soort = kaart.value(u"soort"_s);
    const QCborValue collectie = kaart.value(u"collectie"_s);
    const QCborValue id = kaart.value(u"id"_s);
    const QCborValue gegevens = kaart.value(u"gegevens"_s);
    // Exactly four keys, so an extra one is refused too; a missing key reads as undefined and
    // fails its type check. The kind is checked in the loop below.
    if (kaart.size() != 4 || !collectie.isString() || !id.isString() || !gegevens.isMap()) {
        return std::nullopt;
    }
    for (Soort s : {Soort::zet, Soort::zetSamen, Soort::werkBij, Soort::verwijder}) {
        // An unknown kind must not fall back to another: a merge read as a set would overwrite.
        if (soort.isString() && soortnaam(s) == soort.toString()) {
            return Mutatie{s, collectie.toString(), id.toString(), gegevens.toMap()};
        }
    }
    return std::nullopt;
}

/*
 * Translates between the local CBOR values and the messages of the Firestore protocol. Going out,
 * naarWrite turns a Mutatie into a Write: plain values become fields, a mask names the fields a
 * merge or update touches, and increments and server times become transforms that the server
 * carries out. zoekvraag does the same for a search. Coming back, uitVelden and uitWaarde rebuild
 * documents, and splitsNaam takes a full document name apart again. The functions keep no state,
 * and names and paths are built here alone so that both directions agree.
 */
#include "Wolk/Netwerk/Firestorecodering.h"

#include "Wolk/Veldwaarde.h"

#include <QCborArray>
#include <QDateTime>
#include <QRegularExpression>
#include <QtNumeric>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;
namespace v1 = google::firestore::v1;

namespace {

std::string utf8(const QString& tekst) {
    return tekst.toStdString();
}

QString tekst(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A field name outside the simple pattern goes between backticks: mac-adres becomes `mac-adres`.
// Without them the server would reject the path, or read a dot in the name as a step into a map.
std::string segment(const QString& naam) {
    static const QRegularExpression eenvoudig(uR"(^[A-Za-z_][A-Za-z_0-9]*$)"_s);
    if (eenvoudig.match(naam).hasMatch()) {
        return utf8(naam);
    }
    QString q = naam;
    // Backslashes go first; in the other order, the backslash put before a backtick would itself
    // be doubled.
    q.replace(u'\\', u"\\\\"_s).replace(u'`', u"\\`"_s);
    return utf8(u'`' + q + u'`');
}

// A map's values without markers (in `velden`), and the markers with their field paths: delete
// markers as paths only, the others as transforms.
void scheid(const QCborMap& kaart, const QStringList& voorvoegsel, bool samenvoegen,
            google::protobuf::Map<std::string, v1::Value>& velden, QList<std::string>& masker,
            google::protobuf::RepeatedPtrField<v1::DocumentTransform::FieldTransform>& transformaties) {
    for (auto it = kaart.constBegin(); it != kaart.constEnd(); ++it) {
        const QString sleutel = it.key().toString();
        const QStringList pad = voorvoegsel + QStringList{sleutel};
        const QCborValue& waarde = it.value();
        if (Veldwaarde::isVerwijderVeld(waarde)) {
            // A path in the mask without a value in the fields tells the server to delete that
            // field.
            masker.append(Firestorecodering::veldpad(pad));
        } else if (Veldwaarde::isVerhoging(waarde) || Veldwaarde::isServertijd(waarde)) {
            // The field stays out of both velden and masker; the server applies the transform
            // after the fields are written, to the value it holds itself.
            v1::DocumentTransform::FieldTransform* t = transformaties.Add();
            t->set_field_path(Firestorecodering::veldpad(pad));
            if (Veldwaarde::isVerhoging(waarde)) {
                t->mutable_increment()->set_integer_value(waarde.taggedValue().toInteger());
            } else {
                t->set_set_to_server_value(v1::DocumentTransform::FieldTransform::REQUEST_TIME);
            }
        } else if (waarde.isMap()) {
            // Markers may sit inside maps; a merge names only the leaves it changes, and sets an
            // empty map whole.
            v1::Value binnen;
            // Touching the map sets the kind of the value, so a map that ends up without fields is
            // still sent as an empty map and not as a value of no kind.
            binnen.mutable_map_value();
            scheid(waarde.toMap(), pad, samenvoegen, *binnen.mutable_map_value()->mutable_fields(), masker,
                   transformaties);
            // A merge of {a: {b: 1, c: delete}} sends a with only b, and masks a.b and a.c. A
            // merge of {a: {b: +1}} leaves a out, as the transform on a.b says it all. A plain set
            // of the same data sends a as an empty map beside the transform.
            if (!samenvoegen || !binnen.map_value().fields().empty() || waarde.toMap().isEmpty()) {
                velden[utf8(sleutel)] = binnen;
            }
            if (samenvoegen && waarde.toMap().isEmpty()) {
                masker.append(Firestorecodering::veldpad(pad));
            }
        } else {
            velden[utf8(sleutel)] = Firestorecodering::naarWaarde(waarde);
            // A plain set needs no mask, because it replaces the document whole; a merge must name
            // each leaf, or the server would ignore the value sent for it.
            if (samenvoegen) {
                masker.append(Firestorecodering::veldpad(pad));
            }
        }
    }
}

// Puts a value at a dotted path of an update into nested maps.
void zetOpPad(google::protobuf::Map<std::string, v1::Value>& velden, const QStringList& pad, qsizetype i,
              const v1::Value& waarde) {
    if (i + 1 == pad.size()) {
        velden[utf8(pad.at(i))] = waarde;
        return;
    }
    // The index operator makes the entry if it is missing and otherwise finds the one an earlier
    // path made. So "codeslot.mac" and "codeslot.naam" fill one map instead of the second
    // replacing the first.
    v1::Value& binnen = velden[utf8(pad.at(i))];
    zetOpPad(*binnen.mutable_map_value()->mutable_fields(), pad, i + 1, waarde);
}

v1::StructuredQuery::FieldFilter::Operator operatorVan(Zoekfilter::Soort soort) {
    switch (soort) {
    case Zoekfilter::Soort::gelijkAan:
        return v1::StructuredQuery::FieldFilter::EQUAL;
    case Zoekfilter::Soort::groterDan:
        return v1::StructuredQuery::FieldFilter::GREATER_THAN;
    case Zoekfilter::Soort::in:
        return v1::StructuredQuery::FieldFilter::IN;
    }
    return v1::StructuredQuery::FieldFilter::EQUAL;
}

} // namespace

namespace Firestorecodering {

v1::Value naarWaarde(const QCborValue& waarde) {
    v1::Value uit;
    switch (waarde.type()) {
    case QCborValue::False:
    case QCborValue::True:
        uit.set_boolean_value(waarde.toBool());
        break;
    case QCborValue::Integer:
        uit.set_integer_value(waarde.toInteger());
        break;
    case QCborValue::Double:
        uit.set_double_value(waarde.toDouble());
        break;
    case QCborValue::String:
        uit.set_string_value(utf8(waarde.toString()));
        break;
    case QCborValue::ByteArray: {
        const QByteArray b = waarde.toByteArray();
        // The size is passed along because the bytes may contain zeros, at which a plain C string
        // would end.
        uit.set_bytes_value(std::string(b.constData(), size_t(b.size())));
        break;
    }
    case QCborValue::DateTime: {
        const qint64 ms = waarde.toDateTime().toMSecsSinceEpoch();
        // The protocol counts nanoseconds forward from the second, also before 1970, while C++
        // division rounds toward zero. For -1500 ms it gives -1 and -500, which the correction
        // turns into -2 seconds and 500 ms, sent as 500000000 nanoseconds.
        qint64 seconden = ms / 1000;
        qint64 rest = ms % 1000;
        if (rest < 0) {
            rest += 1000;
            --seconden;
        }
        uit.mutable_timestamp_value()->set_seconds(seconden);
        uit.mutable_timestamp_value()->set_nanos(int(rest * 1000000));
        break;
    }
    case QCborValue::Array: {
        // Asking for the list before the loop marks the value as an array even when there are no
        // elements; the map below works the same way.
        v1::ArrayValue* lijst = uit.mutable_array_value();
        for (const QCborValue& element : waarde.toArray()) {
            *lijst->add_values() = naarWaarde(element);
        }
        break;
    }
    case QCborValue::Map: {
        auto* velden = uit.mutable_map_value()->mutable_fields();
        const QCborMap kaart = waarde.toMap();
        for (auto it = kaart.constBegin(); it != kaart.constEnd(); ++it) {
            (*velden)[utf8(it.key().toString())] = naarWaarde(it.value());
        }
        break;
    }
    // Null lands here, together with every type that has no case of its own.
    default:
        uit.set_null_value(google::protobuf::NULL_VALUE);
    }
    return uit;
}

QCborValue uitWaarde(const v1::Value& waarde) {
    switch (waarde.value_type_case()) {
    case v1::Value::kBooleanValue:
        return QCborValue(waarde.boolean_value());
    case v1::Value::kIntegerValue:
        // The casts to qint64 pick one constructor, also on platforms where the protocol's 64-bit
        // integer is a different C++ type of the same size.
        return QCborValue(qint64(waarde.integer_value()));
    case v1::Value::kDoubleValue:
        return QCborValue(waarde.double_value());
    case v1::Value::kStringValue:
        return QCborValue(tekst(waarde.string_value()));
    case v1::Value::kBytesValue:
        return QCborValue(QByteArray::fromStdString(waarde.bytes_value()));
    case v1::Value::kTimestampValue: {
        // A moment past what milliseconds since 1970 hold (some 292 million years) is none the server
        // keeps: it reads as no value, as an unknown kind does.
        qint64 ms = 0;
        // Seconds and nanoseconds are joined again: -2 and 500000000 give -2000 + 500 = -1500 ms.
        // Anything finer than a millisecond is cut off, so 1999999 nanoseconds count as 1 ms.
        if (qMulOverflow<1000>(qint64(waarde.timestamp_value().seconds()), &ms) ||
            qAddOverflow(ms, qint64(waarde.timestamp_value().nanos() / 1000000), &ms))
            return QCborValue(nullptr);
        return QCborValue(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC));
    }
    case v1::Value::kArrayValue: {
        QCborArray uit;
        for (const v1::Value& element : waarde.array_value().values()) {
            uit.append(uitWaarde(element));
        }
        return uit;
    }
    case v1::Value::kMapValue:
        return uitVelden(waarde.map_value().fields());
    case v1::Value::kReferenceValue:
        // A reference comes in as its plain text, so writing the value back sends a string and no
        // longer a reference.
        return QCborValue(tekst(waarde.reference_value()));
    default:
        return QCborValue(nullptr);
    }
}

// Sorts pointers to the keys instead of copies; they stay valid because the map is not changed
// meanwhile. Nested maps pass through here again by way of uitWaarde, so they are sorted at every
// level.
QCborMap uitVelden(const google::protobuf::Map<std::string, v1::Value>& velden) {
    // The protocol's maps have no order; sorted keys make two reads of one document compare equal.
    std::vector<const std::string*> sleutels;
    sleutels.reserve(velden.size());
    for (const auto& [sleutel, waarde] : velden) {
        sleutels.push_back(&sleutel);
    }
    std::sort(sleutels.begin(), sleutels.end(),
              [](const std::string* a, const std::string* b) { return *a < *b; });
    QCborMap uit;
    for (const std::string* sleutel : sleutels) {
        uit.insert(tekst(*sleutel), uitWaarde(velden.at(*sleutel)));
    }
    return uit;
}

std::string documentnaam(const QString& databank, const QString& collectie, const QString& id) {
    return utf8(databank + u"/documents/"_s + collectie + u'/' + id);
}

// The reverse of documentnaam: after the prefix, "huizen/h1/sloten/s1" splits into the collection
// "huizen/h1/sloten" and the id "s1". A name from another databank, or with a single segment after
// the prefix, gives false. In the latter case collectie and id have already been overwritten, so
// use them only after true.
bool splitsNaam(const QString& databank, const std::string& naam, QString& collectie, QString& id) {
    const QString voorvoegsel = databank + u"/documents/"_s;
    const QString pad = tekst(naam);
    if (!pad.startsWith(voorvoegsel)) {
        return false;
    }
    const QString rest = pad.mid(voorvoegsel.size());
    collectie = rest.section(u'/', 0, -2);
    id = rest.section(u'/', -1);
    return !collectie.isEmpty() && !id.isEmpty();
}

// The parent of "huizen/h1/sloten" is the document "huizen/h1" under the root; a top-level
// collection such as "huizen" has the documents root itself as its parent.
std::string ouder(const QString& databank, const QString& collectie) {
    const QString document = collectie.section(u'/', 0, -2);
    return utf8(databank + u"/documents"_s + (document.isEmpty() ? QString() : u'/' + document));
}

QString collectieId(const QString& collectie) {
    return collectie.section(u'/', -1);
}

// Each segment is quoted on its own, so the dots between them remain the only separators: codeslot
// and mac-adres give codeslot.`mac-adres`. Even an empty name yields two backticks, so the test
// for an empty result holds for the first segment only.
std::string veldpad(const QStringList& segmenten) {
    std::string uit;
    for (const QString& s : segmenten) {
        if (!uit.empty()) {
            uit += '.';
        }
        uit += segment(s);
    }
    return uit;
}

v1::Write naarWrite(const QString& databank, const Mutatie& m) {
    v1::Write w;
    const std::string naam = documentnaam(databank, m.collectie, m.id);
    switch (m.soort) {
    case Mutatie::Soort::verwijder:
        // No condition on existence is set, so deleting a document that is already gone succeeds,
        // just as pasToe accepts it locally.
        w.set_delete_(naam);
        return w;
    case Mutatie::Soort::zet:
    case Mutatie::Soort::zetSamen: {
        const bool samen = m.soort == Mutatie::Soort::zetSamen;
        w.mutable_update()->set_name(naam);
        QList<std::string> masker;
        scheid(m.gegevens, {}, samen, *w.mutable_update()->mutable_fields(), masker,
               *w.mutable_update_transforms());
        if (samen) {
            // The mask must be present even when it stays empty, as with a merge of increments
            // only. Without a mask the server takes the write for a plain set and wipes the other
            // fields.
            w.mutable_update_mask();
            for (const std::string& pad : masker) {
                w.mutable_update_mask()->add_field_paths(pad);
            }
        }
        return w;
    }
    case Mutatie::Soort::werkBij: {
        w.mutable_update()->set_name(naam);
        // Makes the server refuse an update of a missing document, the same rule that pasToe keeps
        // with nietGevonden; otherwise the write would create it.
        w.mutable_current_document()->set_exists(true);
        auto* velden = w.mutable_update()->mutable_fields();
        w.mutable_update_mask();
        for (auto it = m.gegevens.constBegin(); it != m.gegevens.constEnd(); ++it) {
            const QStringList pad = it.key().toString().split(u'.');
            const QCborValue& waarde = it.value();
            if (Veldwaarde::isVerhoging(waarde) || Veldwaarde::isServertijd(waarde)) {
                v1::DocumentTransform::FieldTransform* t = w.add_update_transforms();
                t->set_field_path(veldpad(pad));
                if (Veldwaarde::isVerhoging(waarde)) {
                    t->mutable_increment()->set_integer_value(waarde.taggedValue().toInteger());
                } else {
                    t->set_set_to_server_value(v1::DocumentTransform::FieldTransform::REQUEST_TIME);
                }
                continue;
            }
            // The path enters the mask for a delete as well, and only the value is left out. A
            // transform has already gone on to the next field, for in the mask without a value it
            // would count as a delete.
            w.mutable_update_mask()->add_field_paths(veldpad(pad));
            if (!Veldwaarde::isVerwijderVeld(waarde)) {
                zetOpPad(*velden, pad, 0, naarWaarde(waarde));
            }
        }
        return w;
    }
    }
    return w;
}

v1::StructuredQuery zoekvraag(const QString& collectie, const QList<Zoekfilter>& filters) {
    v1::StructuredQuery q;
    // A query names only the last segment of the collection; the path before it belongs in the
    // request as the parent, in the form ouder gives.
    q.add_from()->set_collection_id(utf8(collectieId(collectie)));
    const auto vul = [](v1::StructuredQuery::FieldFilter* ff, const Zoekfilter& f) {
        ff->mutable_field()->set_field_path(veldpad({f.veld}));
        ff->set_op(operatorVan(f.soort));
        // The kind in compares against the whole list, the others against its first value, so for
        // those the list must hold at least one.
        if (f.soort == Zoekfilter::Soort::in) {
            *ff->mutable_value() = naarWaarde(f.waarden);
        } else {
            *ff->mutable_value() = naarWaarde(f.waarden.at(0));
        }
    };
    // One filter stands by itself and several are joined so that all must hold. With none, the
    // where part stays unset and the query covers the whole collection.
    if (filters.size() == 1) {
        vul(q.mutable_where()->mutable_field_filter(), filters.first());
    } else if (filters.size() > 1) {
        v1::StructuredQuery::CompositeFilter* samen = q.mutable_where()->mutable_composite_filter();
        samen->set_op(v1::StructuredQuery::CompositeFilter::AND);
        for (const Zoekfilter& f : filters) {
            vul(samen->add_filters()->mutable_field_filter(), f);
        }
    }
    return q;
}

} // namespace Firestorecodering

#pragma once

#include "Wolk/Mutatie.h"
#include "Wolk/Zoekfilter.h"

#include <google/firestore/v1/document.pb.h>
#include <google/firestore/v1/query.pb.h>
#include <google/firestore/v1/write.pb.h>

#include <QCborMap>
#include <QString>

// Between the stored form of documents (CBOR maps, Wolk's markers) and the document database's
// protocol. `databank` is "projects/{project}/databases/(default)".
namespace Firestorecodering {

google::firestore::v1::Value naarWaarde(const QCborValue& waarde);
QCborValue uitWaarde(const google::firestore::v1::Value& waarde);
QCborMap uitVelden(const google::protobuf::Map<std::string, google::firestore::v1::Value>& velden);

// "…/documents/{collectie}/{id}", and back: the collection path and id of a document name.
std::string documentnaam(const QString& databank, const QString& collectie, const QString& id);
bool splitsNaam(const QString& databank, const std::string& naam, QString& collectie, QString& id);
// The parent of a collection ("…/documents" or "…/documents/{document}") and the collection's own id.
std::string ouder(const QString& databank, const QString& collectie);
QString collectieId(const QString& collectie);

// One write of the protocol for one queued write: markers become field transforms, a merged set
// and an update carry their field mask, an update requires the document to exist.
google::firestore::v1::Write naarWrite(const QString& databank, const Mutatie& mutatie);

google::firestore::v1::StructuredQuery zoekvraag(const QString& collectie, const QList<Zoekfilter>& filters);

// A field path of the protocol: segments that are not plain names are quoted with backticks.
std::string veldpad(const QStringList& segmenten);

} // namespace Firestorecodering

/*
 * Builds a new academy in three steps: a bundled JSON file becomes a CBOR value, the strict reader
 * turns that into the template, and the template is then adapted. Errors from reading pass through
 * to the caller.
 */
#include "Kern/Academies/Seed.h"

#include "Kern/Basis/Kernbundel.h"
#include "Kern/Basis/Leesfout.h"
#include "Kern/Basis/Uuid.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

using namespace Qt::StringLiterals;

QCborValue Seed::gebundeldDocument(const QString& naam, const Kernbundel& bundel) {
    const QByteArray inhoud = bundel.lees(naam, u"json");
    QJsonParseError fout;
    const QJsonDocument document = QJsonDocument::fromJson(inhoud, &fout);
    if (fout.error != QJsonParseError::NoError)
        throw Leesfout(naam + u".json"_s, fout.errorString());
    // A JSON document holds either an array or an object at its top, and each needs its own
    // wrapping.
    if (document.isArray())
        return QCborValue::fromJsonValue(QJsonValue(document.array()));
    return QCborValue::fromJsonValue(QJsonValue(document.object()));
}

Academie Seed::sjabloon(const Kernbundel& bundel) {
    return Documentlezer::lees(gebundeldDocument(u"academie"_s, bundel), &Academie::lees, u"academie.json"_s);
}

Academie Seed::nieuweAcademie(const QString& naam, const QString& id) {
    return nieuweAcademie(naam, id, Kernbundel::gedeeld());
}

Academie Seed::nieuweAcademie(const QString& naam, const QString& id, const Kernbundel& bundel) {
    Academie academie = sjabloon(bundel);
    academie.id = id;
    academie.naam = naam;
    academie.instrumenten.clear();
    // Replaces whatever branches the template holds. The id is made anew on each call, so two
    // academies from the same template do not share a branch id.
    academie.vestigingen = QList<Academie::Vestiging>{{nieuweUuid(), u"Hoofdschool"_s, std::nullopt}};
    return academie;
}

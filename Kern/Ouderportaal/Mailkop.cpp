/*
 * Cleans the texts of a mail job and finds the first bad address in it. `keur` walks the payload
 * recursively, rebuilding each map and list, and picks the treatment of a value by its key:
 * addresses are checked and trimmed, header texts become one line, and the rest is searched
 * deeper. One `fout` is passed by reference through the whole walk and keeps the first refusal.
 */
#include "Kern/Ouderportaal/Mailkop.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Leerlingen/Contactgegeven.h"

#include <QCborArray>
#include <QChar>

using namespace Qt::StringLiterals;

namespace Mailkop {

bool isStuurteken(char32_t teken) {
    switch (QChar::category(teken)) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString onderwerp(QStringView tekst) {
    // Every such character lies in the Basic Multilingual Plane.
    QString regel = tekst.toString();
    // Works per UTF-16 unit. Halves of a surrogate pair have a category of their own, so they stay
    // intact. Each control character gives its own space: "a\r\nb" ends up with two spaces between
    // the letters.
    for (QChar& teken : regel)
        if (isStuurteken(teken.unicode()))
            teken = u' ';
    return Bijsnijden::witruimte(regel);
}

QString adres(QStringView tekst) {
    return Bijsnijden::witruimteEnRegeleinden(tekst);
}

std::optional<QString> adresfout(const QString& tekst) {
    if (Contactgegeven::isMailadres(tekst))
        return std::nullopt;
    // The refused text is cleaned before it is shown, so one of nothing but line breaks gets the
    // sentence for an empty address.
    const QString getoond = onderwerp(tekst);
    if (getoond.isEmpty())
        return u"Een leeg adres is geen geldig e-mailadres."_s;
    return u"\u201C"_s + getoond + u"\u201D is geen geldig e-mailadres."_s;
}

// An empty list has no fault.
std::optional<QString> adresfout(const QStringList& adressen) {
    for (const QString& a : adressen)
        if (std::optional<QString> fout = adresfout(a))
            return fout;
    return std::nullopt;
}

namespace {

// Declared ahead because `gekeurdeMap` and `gekeurd` call each other.
QCborValue gekeurd(const QCborValue& waarde, std::optional<QString>& fout);

// An address field: a text, or a list of texts.
QCborValue gekeurdeAdressen(const QCborValue& waarde, std::optional<QString>& fout) {
    const auto een = [&fout](const QCborValue& a) -> QCborValue {
        if (!a.isString()) {
            if (!fout)
                fout = u"Een ontvanger van de mail is geen e-mailadres."_s;
            return a;
        }
        // Once a fault is known, later addresses are no longer checked but are still trimmed, so
        // the first refusal stands.
        if (!fout)
            fout = adresfout(a.toString());
        return adres(a.toString());
    };
    if (!waarde.isArray())
        return een(waarde);
    QCborArray uit;
    for (const QCborValue& a : waarde.toArray())
        uit.append(een(a));
    return uit;
}

QCborMap gekeurdeMap(const QCborMap& map, std::optional<QString>& fout) {
    QCborMap uit;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // A key that is not a text matches neither list, so its value takes the general path and
        // the key itself is kept.
        const QString sleutel = it.key().isString() ? it.key().toString() : QString();
        const QCborValue waarde = it.value();
        if (adresvelden.contains(sleutel))
            uit.insert(it.key(), gekeurdeAdressen(waarde, fout));
        else if (kopvelden.contains(sleutel) && waarde.isString())
            uit.insert(it.key(), onderwerp(waarde.toString()));
        else
            uit.insert(it.key(), gekeurd(waarde, fout));
    }
    return uit;
}

// Handles nesting: for {"mails": [{"naar": "x"}]} the list under "mails" comes here, its map goes
// back to `gekeurdeMap`, and "x" is checked there as an address. Plain values under other keys
// pass unchanged.
QCborValue gekeurd(const QCborValue& waarde, std::optional<QString>& fout) {
    if (waarde.isMap())
        return gekeurdeMap(waarde.toMap(), fout);
    if (waarde.isArray()) {
        QCborArray uit;
        for (const QCborValue& v : waarde.toArray())
            uit.append(gekeurd(v, fout));
        return uit;
    }
    return waarde;
}

} // namespace

Keuring keur(const QCborMap& inhoud, const QString& omschrijving) {
    Keuring uit;
    // The content is filled even when the job is refused, so callers must look at `fout` before
    // using it.
    uit.inhoud = gekeurdeMap(inhoud, uit.fout);
    uit.omschrijving = onderwerp(omschrijving);
    return uit;
}

} // namespace Mailkop

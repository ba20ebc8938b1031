/*
 * Checks, stores and reads a followed calendar, and derives its tint from its id. `naarDocument`
 * and `lees` must agree on the field names, and `lees` also accepts the older single academy
 * field.
 */
#include "Kern/Activiteiten/Agenda.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Tijdwaarde.h"

#include <QCborArray>
#include <QUrl>

using namespace Qt::StringLiterals;

bool Agenda::isGeldigAdres(const QString& tekst) {
    // Trims only for the check; the caller's text stays as it was. Strict mode makes an address
    // with a stray space inside invalid instead of repairing it.
    const QUrl adres(Bijsnijden::witruimteEnRegeleinden(tekst), QUrl::StrictMode);
    if (!adres.isValid())
        return false;
    const QString schema = adres.scheme().toLower();
    // Only links that keep the calendar's address (a secret) off the wire in clear.
    if (schema != u"https"_s && schema != u"webcal"_s)
        return false;
    return !adres.host().isEmpty();
}

QCborMap Agenda::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"naam"_s, naam);
    map.insert(u"adres"_s, adres);
    map.insert(u"academieIds"_s, QCborArray::fromStringList(academieIds));
    if (laatstBijgewerkt)
        map.insert(u"laatstBijgewerkt"_s, Tijdwaarde::schrijf(*laatstBijgewerkt));
    if (fout)
        map.insert(u"fout"_s, *fout);
    if (aantal)
        map.insert(u"aantal"_s, *aantal);
    return map;
}

Agenda Agenda::lees(const Documentlezer& lezer) {
    Agenda a;
    a.id = lezer.verplichteTekst(u"id"_s);
    a.naam = lezer.tekst(u"naam"_s).value_or(QString());
    a.adres = lezer.tekst(u"adres"_s).value_or(QString());
    const std::optional<QStringList> ids = lezer.teksten(u"academieIds"_s);
    const std::optional<QString> oud = lezer.tekst(u"academieId"_s);
    // A stored list wins even when empty, since empty means all academies and the older field
    // would narrow that to one.
    if (ids)
        a.academieIds = *ids;
    else if (oud)
        a.academieIds = QStringList{*oud};
    a.laatstBijgewerkt = lezer.tijdstip(u"laatstBijgewerkt"_s);
    a.fout = lezer.tekst(u"fout"_s);
    a.aantal = lezer.geheel(u"aantal"_s);
    return a;
}

qint64 Agendatint::voorBron(const QString& id) {
    quint64 h = 14695981039346656037ULL;
    for (const char byte : id.toUtf8()) {
        // The unsigned cast keeps bytes from 0x80 up from being sign-extended, which would change
        // the hash for ids outside ASCII.
        h ^= static_cast<unsigned char>(byte);
        h *= 1099511628211ULL;
    }
    return static_cast<qint64>(h % 6);
}

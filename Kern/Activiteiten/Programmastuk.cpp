/*
 * Turns a piece into text for readers and into a CBOR map for storage, and back again. The words
 * from `ruweWaarde` serve both sides: they are written to the document, matched when it is read
 * and shown in the description. `alleRollen` sets the order in which roles are shown and is also
 * the list that reading searches, so a role missing there would be neither shown nor read back.
 */
#include "Kern/Activiteiten/Programmastuk.h"

#include "Kern/Basis/Bijsnijden.h"

#include <QCborArray>

using namespace Qt::StringLiterals;

QList<Programmastuk::Rol> Programmastuk::alleRollen() {
    return {Rol::plichtwerk, Rol::keuzewerk, Rol::geheugenwerk};
}

QString Programmastuk::ruweWaarde(Rol rol) {
    switch (rol) {
    case Rol::plichtwerk:
        return u"plichtwerk"_s;
    case Rol::keuzewerk:
        return u"keuzewerk"_s;
    case Rol::geheugenwerk:
        return u"geheugenwerk"_s;
    }
    return QString();
}

std::optional<Programmastuk::Rol> Programmastuk::uitRuweWaarde(const QString& tekst) {
    for (Rol rol : alleRollen()) {
        if (tekst == ruweWaarde(rol))
            return rol;
    }
    return std::nullopt;
}

std::optional<QString> Programmastuk::rollentekst() const {
    QStringList woorden;
    for (Rol rol : alleRollen()) {
        if (rollen.contains(rol))
            woorden.append(ruweWaarde(rol));
    }
    if (woorden.isEmpty())
        return std::nullopt;
    if (woorden.size() == 1)
        return woorden.first();
    // Taken off before the join, so that the last word gets "en" and the others commas: three
    // roles give "plichtwerk, keuzewerk en geheugenwerk".
    const QString laatste = woorden.takeLast();
    return woorden.join(u", "_s) + u" en "_s + laatste;
}

QString Programmastuk::omschrijving(const std::optional<Werk>& werk) const {
    QString uit;
    if (!werk) {
        uit = Bijsnijden::witruimteEnRegeleinden(tekst);
    } else {
        // Built outwards from the title: the composer goes behind it before the part goes in
        // front. A blank composer or part adds nothing, so no loose "van" or "uit" is left.
        uit = werk->titel;
        const QString componist = Bijsnijden::witruimte(werk->componist.value_or(QString()));
        if (!componist.isEmpty())
            uit += u" van "_s + componist;
        const QString deel = Bijsnijden::witruimteEnRegeleinden(tekst);
        if (!deel.isEmpty())
            uit = deel + u" uit "_s + uit;
    }
    if (const std::optional<QString> woorden = rollentekst())
        uit += u" ("_s + *woorden + u')';
    return uit;
}

QCborMap Programmastuk::naarDocument() const {
    // Written in the order they were set, duplicates included; only `rollentekst` sorts and merges
    // them.
    QCborArray rollenlijst;
    for (Rol rol : rollen)
        rollenlijst.append(ruweWaarde(rol));
    QCborMap map;
    map.insert(u"id"_s, id);
    if (werkId)
        map.insert(u"werkId"_s, *werkId);
    if (repertoireId)
        map.insert(u"repertoireId"_s, *repertoireId);
    map.insert(u"tekst"_s, tekst);
    map.insert(u"rollen"_s, rollenlijst);
    return map;
}

Programmastuk Programmastuk::lees(const Documentlezer& lezer) {
    Programmastuk p;
    p.id = lezer.tekst(u"id"_s).value_or(lezer.afgeleidId());
    p.werkId = lezer.tekst(u"werkId"_s);
    p.repertoireId = lezer.tekst(u"repertoireId"_s);
    p.tekst = lezer.tekst(u"tekst"_s).value_or(QString());
    for (const QString& woord : lezer.teksten(u"rollen"_s).value_or(QStringList())) {
        if (const std::optional<Rol> rol = uitRuweWaarde(woord))
            p.rollen.append(*rol);
    }
    return p;
}

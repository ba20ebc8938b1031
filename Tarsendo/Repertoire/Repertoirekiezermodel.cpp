/*
 * Holds the search text and the ticked parts, and derives the title, the filtered lists and the
 * message from them and the input. A setter that changes something emits `gewijzigd`; the lists
 * and the message are worked out again at each call, so a listener only has to read them anew.
 */
#include "Tarsendo/Repertoire/Repertoirekiezermodel.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Zoekvorm.h"

using namespace Qt::StringLiterals;

namespace {

// Only spaces and tabs: a line break typed into the search stays part of it.
QString zonderRandspaties(const QString& tekst) {
    return Bijsnijden::tekens(tekst, u" \t");
}

} // namespace

Repertoirekiezermodel::Repertoirekiezermodel(Repertoirekiezerinvoer invoer, QObject* ouder)
    : QObject(ouder), m_invoer(std::move(invoer)) {}

QString Repertoirekiezermodel::titel() const {
    return m_invoer.werken + u" op het repertoire zetten van"_s;
}

void Repertoirekiezermodel::zetZoek(const QString& zoek) {
    if (zoek == m_zoek)
        return;
    m_zoek = zoek;
    emit gewijzigd();
}

QList<Repertoirekiezermodel::Doel> Repertoirekiezermodel::gefilterd(const QList<Doel>& doelen) const {
    const QString gezocht = gevouwen(zonderRandspaties(m_zoek));
    if (gezocht.isEmpty())
        return doelen;
    QList<Doel> uit;
    for (const Doel& doel : doelen)
        if (gevouwen(doel.naam).contains(gezocht))
            uit.append(doel);
    return uit;
}

std::optional<QString> Repertoirekiezermodel::melding() const {
    // The unfiltered lists come first: without any entry the search finds nothing either, and the
    // second line would hide the real reason.
    if (m_invoer.leerlingen.isEmpty() && m_invoer.groepen.isEmpty())
        return u"Niemand ingeschreven in "_s + m_invoer.schooljaar + u"."_s;
    if (leerlingen().isEmpty() && groepen().isEmpty())
        return u"Niemand gevonden."_s;
    return std::nullopt;
}

void Repertoirekiezermodel::zetHeelWerk(bool aan) {
    if (!aan || m_gekozen.isEmpty())
        return;
    m_gekozen.clear();
    emit gewijzigd();
}

void Repertoirekiezermodel::zetDeel(const QString& deel, bool aan) {
    // Setting a part to the state it already has emits nothing, so a view can write its state back
    // without starting a loop.
    if (aan == m_gekozen.contains(deel))
        return;
    if (aan)
        m_gekozen.insert(deel);
    else
        m_gekozen.remove(deel);
    emit gewijzigd();
}

QStringList Repertoirekiezermodel::gekozenDelen() const {
    QStringList uit;
    // A `QSet` has no dependable order, so the walk follows the work's parts. A part listed twice
    // comes out once, and a ticked part outside that list is left out.
    for (const Repertoirekiezerinvoer::Deel& deel : m_invoer.delen)
        if (m_gekozen.contains(deel.deel) && !uit.contains(deel.deel))
            uit.append(deel.deel);
    return uit;
}

void Repertoirekiezermodel::kies(const QString& id, bool groep) const {
    if (m_invoer.kies)
        m_invoer.kies(id, groep, gekozenDelen());
}

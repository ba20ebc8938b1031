/*
 * Edits one managed list as rows that each remember the name they were loaded with. laad() fills
 * the rows, zetNaam(), voegToe() and haalWeg() change them in memory, and bewaar() derives the
 * names and the renames from them. The remembered original ties a row to the works: counts and
 * renames go by it, so a row being retyped still counts the works under its old name. Removing a
 * stored row passes through m_verwijdering, whose action finds the row again by id.
 */
#include "Tarsendo/Bibliotheek/Lijstbeheermodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Tarsendo/Bibliotheek/Werkbladmodel.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

using Lijst = Bibliotheekinstellingen::Lijst;

Lijstbeheermodel::Lijstbeheermodel(Administratie& administratie, Lijst welke, QObject* ouder)
    : QObject(ouder), m_administratie(administratie), m_welke(welke) {}

// The switches on m_welke have no default branch, so a compiler that warns about unhandled enum
// values points here when Lijst grows. The empty return covers a value outside the enum.
QString Lijstbeheermodel::titel() const {
    switch (m_welke) {
    case Lijst::categorieen:
        return u"Categorieën"_s;
    case Lijst::tags:
        return u"Trefwoorden"_s;
    case Lijst::instrumenten:
        return u"Instrumenten"_s;
    }
    return {};
}

QString Lijstbeheermodel::hulptekst() const {
    switch (m_welke) {
    case Lijst::categorieen:
        return u"Waarin je je kast indeelt. Eén categorie per werk — hernoem je er een, dan heet ze ook op "
               u"de "
               u"werken zo."_s;
    case Lijst::tags:
        return u"Waarmee je later terugvindt wat je zoekt. Meerdere trefwoorden per werk; hernoem je er een, "
               u"dan heet ze ook op de werken zo."_s;
    case Lijst::instrumenten:
        return u"Voor wie het stuk speelbaar is. Meerdere instrumenten per werk — hetzelfde stuk gaat op "
               u"trompet én op bugel."_s;
    }
    return {};
}

QString Lijstbeheermodel::plaatshouder() const {
    switch (m_welke) {
    case Lijst::categorieen:
        return u"Etudeboek"_s;
    case Lijst::tags:
        return u"Lipbindingen"_s;
    case Lijst::instrumenten:
        return u"Bugel"_s;
    }
    return {};
}

QString Lijstbeheermodel::lidwoordEnWoord() const {
    switch (m_welke) {
    case Lijst::categorieen:
        return u"de categorie"_s;
    case Lijst::tags:
        return u"het trefwoord"_s;
    case Lijst::instrumenten:
        return u"het instrument"_s;
    }
    return {};
}

// Replaces all rows, so edits not yet saved are lost when it runs again. Names found only on works
// get an original too, which lets them be counted and renamed like the listed ones.
void Lijstbeheermodel::laad() {
    m_regels.clear();
    QStringList namen = m_administratie.bibliotheeklijsten().lijst(m_welke);
    namen += Bibliotheekgegevens::ontbrekendeLijstnamen(m_administratie, m_welke);
    for (const QString& naam : std::as_const(namen))
        m_regels.append({nieuweUuid(), naam, naam});
    emit gewijzigd();
}

void Lijstbeheermodel::zetNaam(int index, const QString& naam) {
    if (index < 0 || index >= m_regels.size() || m_regels[index].naam == naam)
        return;
    m_regels[index].naam = naam;
    emit gewijzigd();
}

qint64 Lijstbeheermodel::aantal(const Regel& regel) const {
    // A row without an original counts 0 whatever its text, even when works carry that very name.
    return regel.origineel ? Bibliotheekgegevens::aantalWerkenMet(m_administratie, *regel.origineel, m_welke)
                           : 0;
}

QString Lijstbeheermodel::aantaltekst(const Regel& regel) const {
    const qint64 n = aantal(regel);
    return n == 0 ? u"—"_s : QString::number(n);
}

QString Lijstbeheermodel::aantalhulp(const Regel& regel) const {
    const qint64 n = aantal(regel);
    // For no works this reads "Staat bij 0 werken"; the dash belongs to aantaltekst() alone.
    return u"Staat bij "_s + (n == 1 ? u"1 werk"_s : QString::number(n) + u" werken"_s);
}

void Lijstbeheermodel::zetNieuwe(const QString& tekst) {
    if (m_nieuwe == tekst)
        return;
    m_nieuwe = tekst;
    emit gewijzigd();
}

bool Lijstbeheermodel::kanToevoegen() const {
    return Werkbladmodel::isIngevuld(m_nieuwe);
}

void Lijstbeheermodel::voegToe() {
    const QString naam = Werkbladmodel::bijgesneden(m_nieuwe);
    if (naam.isEmpty())
        return;
    // The comparison uses the names as edited now: after a row is renamed its old name is free
    // again and its new one is taken.
    const QString sleutel = zoekvorm(naam);
    const bool bestaat = std::any_of(m_regels.cbegin(), m_regels.cend(),
                                     [&](const Regel& r) { return zoekvorm(r.naam) == sleutel; });
    if (!bestaat)
        m_regels.append({nieuweUuid(), std::nullopt, naam});
    m_nieuwe.clear();
    emit gewijzigd();
}

void Lijstbeheermodel::haalWeg(int index) {
    if (index < 0 || index >= m_regels.size())
        return;
    const Regel regel = m_regels[index];
    QPointer<Lijstbeheermodel> zelf(this);
    // The action may run much later, from the question. It looks the row up by id because an index
    // could have shifted by then, and it does nothing when the model is gone.
    const auto weg = [zelf, id = regel.id] {
        if (!zelf)
            return;
        zelf->m_regels.removeIf([&](const Regel& r) { return r.id == id; });
        emit zelf->gewijzigd();
    };
    if (!regel.origineel) {
        weg();
        return;
    }
    const qint64 n = aantal(regel);
    // A category "Etudes" on 3 works gives: de categorie “Etudes”, die bij 3 werken staat. The
    // name is the edited one, while the count goes by the original.
    QString wat = lidwoordEnWoord() + u" \u201C"_s + regel.naam + u"\u201D"_s;
    if (n > 0)
        wat += u", die bij "_s + (n == 1 ? u"1 werk"_s : QString::number(n) + u" werken"_s) + u" staat"_s;
    zetVerwijdering(Verwijdering::maak(wat, weg));
}

void Lijstbeheermodel::zetVerwijdering(std::optional<Verwijdering> verwijdering) {
    // Only none after none is skipped; replacing one question by another emits without comparing
    // them.
    if (!m_verwijdering && !verwijdering)
        return;
    m_verwijdering = std::move(verwijdering);
    emit gewijzigd();
}

QMap<QString, QString> Lijstbeheermodel::hernoemingen() const {
    QMap<QString, QString> uit;
    for (const Regel& regel : m_regels) {
        if (!regel.origineel)
            continue;
        const QString nieuw = Werkbladmodel::bijgesneden(regel.naam);
        // A blanked row gives no rename, and neither does "Bugel " for "Bugel", since the trimmed
        // text equals the original.
        if (!nieuw.isEmpty() && nieuw != *regel.origineel)
            uit.insert(*regel.origineel, nieuw);
    }
    return uit;
}

QStringList Lijstbeheermodel::namen() const {
    QStringList uit;
    for (const Regel& regel : m_regels)
        uit.append(regel.naam);
    return uit;
}

void Lijstbeheermodel::bewaar() {
    const QStringList n = namen();
    const QMap<QString, QString> h = hernoemingen();
    // Unread settings are not overwritten, and then no work changed either.
    if (!m_administratie.bibliotheeklijstenBekend()) {
        // The store still gets the call, but bewaard stays silent, so no listener takes over
        // renames that did not happen.
        m_administratie.bewaarLijst(m_welke, n, h);
        return;
    }
    m_administratie.bewaarLijst(m_welke, n, h);
    // The list is read back from the store, so listeners get what it now holds and not the raw row
    // texts in n.
    emit bewaard(m_welke, m_administratie.bibliotheeklijsten().lijst(m_welke), h);
}

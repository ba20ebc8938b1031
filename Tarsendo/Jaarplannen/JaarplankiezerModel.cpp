/*
 * Holds the picker's filter state and derives the listed entries from it at each request, so no
 * filtered copy can go stale. Setters store first and emit gewijzigd after, and the widget then
 * reads everything back. A value that is already set emits nothing, which ends the round trip when
 * the widget's own update calls a setter again.
 */
#include "Tarsendo/Jaarplannen/JaarplankiezerModel.h"

#include "Kern/Basis/Bijsnijden.h"

using namespace Qt::StringLiterals;

JaarplankiezerModel::JaarplankiezerModel(QList<Keuze> keuzes, QString huidig, Kies kies, QObject* ouder)
    : QObject(ouder), m_keuzes(std::move(keuzes)), m_huidig(std::move(huidig)), m_kies(std::move(kies)) {}

const QList<JaarplankiezerModel::Graadpil>& JaarplankiezerModel::graadpillen() {
    static const QList<Graadpil> pillen{
        {2, u"2e graad"_s, u"Alleen wie dit schooljaar in de tweede graad zit"_s},
        {3, u"3e graad"_s, u"Alleen wie dit schooljaar in de derde graad zit"_s},
        {4, u"4e graad"_s, u"Alleen wie dit schooljaar in de vierde graad zit"_s},
        {5, u"Specialisatie"_s, u"Alleen wie dit schooljaar in de specialisatiegraad zit"_s},
        {0, u"Geen"_s, u"Alleen wie dit schooljaar nog geen leerjaar heeft"_s},
    };
    return pillen;
}

void JaarplankiezerModel::zetKeuzes(QList<Keuze> keuzes) {
    if (keuzes == m_keuzes)
        return;
    m_keuzes = std::move(keuzes);
    emit gewijzigd();
}

void JaarplankiezerModel::zetOpen(bool open) {
    if (open == m_open)
        return;
    m_open = open;
    // Cleared before the signal, so listeners never see a closed picker with an old search.
    if (!open)
        m_zoek.clear();
    emit gewijzigd();
}

void JaarplankiezerModel::zetZoek(const QString& zoek) {
    if (zoek == m_zoek)
        return;
    m_zoek = zoek;
    emit gewijzigd();
}

void JaarplankiezerModel::zetAcademie(std::optional<QString> academie) {
    if (academie == m_academie)
        return;
    m_academie = std::move(academie);
    emit gewijzigd();
}

void JaarplankiezerModel::schakelGraad(qint64 graad) {
    // remove returns false when the grade was not in the set, and only then is it added.
    if (!m_graden.remove(graad))
        m_graden.insert(graad);
    emit gewijzigd();
}

QString JaarplankiezerModel::zoekterm(const QString& zoek) {
    return Bijsnijden::tekens(zoek, u" \t");
}

QList<JaarplankiezerModel::Keuze> JaarplankiezerModel::zichtbaar() const {
    const QString term = zoekterm(m_zoek);
    QList<Keuze> uit;
    for (const Keuze& keuze : m_keuzes) {
        // With an academy chosen, an entry without one drops out too.
        if (m_academie && keuze.academieId != m_academie)
            continue;
        // Pills widen each other: with 2 and 0 on, either grade passes; with none on, all do.
        if (!m_graden.isEmpty() && !m_graden.contains(keuze.graad))
            continue;
        if (!term.isEmpty() && !keuze.naam.contains(term, Qt::CaseInsensitive))
            continue;
        uit.append(keuze);
    }
    return uit;
}

void JaarplankiezerModel::kies(const QString& id) {
    zetOpen(false);
    // An empty callback is allowed; the choice then only closes the picker.
    if (id != m_huidig && m_kies)
        m_kies(id);
}

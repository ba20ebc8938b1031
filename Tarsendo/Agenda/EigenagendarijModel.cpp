/*
 * Keeps an editable copy of one agenda in step with the store. An edit goes out as a changed copy
 * through bewaar, while m_agenda itself is replaced only in volgWinkel, after the store signals a
 * change. The typed name lives apart in m_naam, so choosing a colour or an academy does not save
 * half-typed text along with it.
 */
#include "Tarsendo/Agenda/EigenagendarijModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"

using namespace Qt::StringLiterals;

EigenagendarijModel::EigenagendarijModel(Administratie& administratie, const Eigenagenda& agenda,
                                         QObject* ouder)
    : QObject(ouder), m_administratie(&administratie), m_agenda(agenda), m_naam(agenda.naam) {
    connect(&administratie, &Administratie::eigenagendasGewijzigd, this, &EigenagendarijModel::volgWinkel);
    connect(&administratie, &Administratie::academiesGewijzigd, this, &EigenagendarijModel::gewijzigd);
}

void EigenagendarijModel::volgWinkel() {
    if (!m_administratie)
        return;
    for (const Eigenagenda& agenda : m_administratie->eigenagendas()) {
        if (agenda.id != m_agenda.id)
            continue;
        // Compared before m_agenda is overwritten, while it still holds the previous stored name.
        // Unsaved typing gives way only when the stored name itself changed, so a new colour
        // leaves it alone.
        const bool andereNaam = agenda.naam != m_agenda.naam;
        m_agenda = agenda;
        if (andereNaam) {
            m_naam = agenda.naam;
            emit naamGewijzigd(m_naam);
        }
        emit gewijzigd();
        return;
    }
}

void EigenagendarijModel::zetNaam(const QString& naam) {
    m_naam = naam;
}

void EigenagendarijModel::bewaarNaam() {
    const QString naam = Bijsnijden::witruimteEnRegeleinden(m_naam);
    // Both tests look at the trimmed name; m_naam keeps the text as it was typed.
    if (naam.isEmpty() || naam == m_agenda.naam)
        return;
    Eigenagenda kopie = m_agenda;
    kopie.naam = naam;
    bewaar(kopie);
}

QString EigenagendarijModel::kleurhulp(Eigenagenda::Kleur kleur) {
    return u"Kleur: "_s + Eigenagenda::naamVan(kleur);
}

void EigenagendarijModel::kiesKleur(Eigenagenda::Kleur kleur) {
    Eigenagenda kopie = m_agenda;
    kopie.kleur = kleur;
    bewaar(kopie);
}

bool EigenagendarijModel::toontAcademie() const {
    return m_administratie && m_administratie->academies().size() >= 2;
}

QList<Keuze> EigenagendarijModel::academiekeuzes() const {
    // The first choice carries an invalid QVariant, the same value academieSelectie gives for an
    // agenda without an academy and kiesAcademie turns back into nullopt.
    QList<Keuze> keuzes{{u"Algemeen"_s, QVariant()}};
    if (m_administratie)
        for (const Academie& academie : m_administratie->academies())
            keuzes.append({academie.naam, academie.id});
    return keuzes;
}

QVariant EigenagendarijModel::academieSelectie() const {
    return m_agenda.academieId ? QVariant(*m_agenda.academieId) : QVariant();
}

void EigenagendarijModel::kiesAcademie(const QVariant& academieId) {
    Eigenagenda kopie = m_agenda;
    kopie.academieId = academieId.isValid() ? std::optional(academieId.toString()) : std::nullopt;
    bewaar(kopie);
}

void EigenagendarijModel::bewaar(Eigenagenda agenda) {
    // The QPointer is null once the store is destroyed; an edit is then dropped.
    if (m_administratie)
        m_administratie->bewaarEigenagenda(std::move(agenda));
}

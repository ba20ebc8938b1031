/*
 * Turns a typed name into an academy and makes it the chosen one, with a busy flag around the
 * wait. The store's own failure signal is passed on as gewijzigd, so a view needs to follow one
 * signal.
 */
#include "Tarsendo/Instellingen/EersteAcademieModel.h"

#include "Diensten/Sessie.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"

EersteAcademieModel::EersteAcademieModel(Administratie& administratie, Sessie* sessie, QObject* ouder)
    : QObject(ouder), m_administratie(&administratie), m_sessie(sessie) {
    connect(&administratie, &Administratie::laadfoutGewijzigd, this, &EersteAcademieModel::gewijzigd);
}

void EersteAcademieModel::zetNaam(const QString& naam) {
    if (naam == m_naam)
        return;
    m_naam = naam;
    emit gewijzigd();
}

bool EersteAcademieModel::kanAanmaken() const {
    return !m_bezig && !Bijsnijden::witruimte(m_naam).isEmpty();
}

std::optional<QString> EersteAcademieModel::melding() const {
    return m_administratie ? m_administratie->laadfout() : std::nullopt;
}

QCoro::Task<> EersteAcademieModel::maak() {
    const QString naam = Bijsnijden::witruimte(m_naam);
    // The checks of kanAanmaken are repeated here because Return reaches this method even while
    // the button is off.
    if (naam.isEmpty() || m_bezig || !m_administratie)
        co_return;
    // Both pointers live in the coroutine frame, so after the wait they can be tested even if this
    // model is gone.
    QPointer<EersteAcademieModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    m_bezig = true;
    emit gewijzigd();
    const std::optional<Academie> academie = co_await administratie->maakAcademie(naam);
    // The choice is made before the test of zelf: a new academy is selected even when the screen
    // has closed meanwhile.
    if (academie && administratie)
        administratie->zetGekozenAcademie(academie->id);
    if (!zelf)
        co_return;
    m_bezig = false;
    emit gewijzigd();
}

bool EersteAcademieModel::kanAfmelden() const {
    return !m_sessie.isNull();
}

void EersteAcademieModel::meldAf() {
    if (m_sessie)
        m_sessie->meldAf();
}

/*
 * Holds one pupil by value and reports real changes only: wijzig edits a draft and passes it to
 * zet, which compares before it signals.
 */
#include "Tarsendo/Leerlingen/Leerlingkopie.h"

#include "Kern/Administratie/Administratie.h"

Leerlingkopie::Leerlingkopie(Leerling leerling, QObject* ouder)
    : QObject(ouder), m_leerling(std::move(leerling)) {}

void Leerlingkopie::zet(Leerling leerling) {
    if (leerling == m_leerling)
        return;
    m_leerling = std::move(leerling);
    emit gewijzigd();
}

void Leerlingkopie::wijzig(const std::function<void(Leerling&)>& wijziging) {
    // A draft, because zet needs the untouched old value to compare with.
    Leerling nieuw = m_leerling;
    wijziging(nieuw);
    zet(std::move(nieuw));
}

// Static and with parameters by value, since the coroutine can outlive both the caller and the
// copy.
QCoro::Task<Bevestiging> Leerlingkopie::zetFoto(QPointer<Leerlingkopie> kopie,
                                                QPointer<Administratie> administratie,
                                                std::function<void()> bewaarNu,
                                                std::optional<QString> sleutel) {
    if (!kopie || !administratie)
        co_return Bevestiging{};
    const std::optional<QString> vorige = kopie->leerling().foto;
    // Comes before the save, so that bewaarNu finds the new key.
    kopie->wijzig([&](Leerling& l) { l.foto = sleutel; });
    QCoro::Task<Bevestiging> bewaard = administratie->wisselBestanden(std::move(bewaarNu), {});
    const Bevestiging antwoord = co_await std::move(bewaard);
    // Rechecked after the wait. If a changed to b and b is refused, a returns; if c was chosen
    // meanwhile, c stays.
    if (antwoord.alGeweigerd() && kopie && kopie->leerling().foto == sleutel)
        kopie->wijzig([&](Leerling& l) { l.foto = vorige; });
    co_return antwoord;
}

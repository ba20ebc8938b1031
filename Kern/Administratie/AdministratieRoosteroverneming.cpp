#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Bewaarplaats.h"
#include "Kern/Basis/Uuid.h"

#include <QPointer>

#include <algorithm>

namespace {

bool isWekelijksVan(const Lesuur& uur, Schooljaar jaar) {
    return uur.schooljaar == jaar && !uur.eenmaligOp;
}

} // namespace

QCoro::Task<bool> Administratie::heeftRooster(Schooljaar jaar) {
    QCoro::Task<Roosterjaar> taak = haalRoosterjaar(jaar);
    const Roosterjaar rooster = co_await taak;
    co_return std::ranges::any_of(rooster.lesuren,
                                  [jaar](const Lesuur& u) { return isWekelijksVan(u, jaar); });
}

QCoro::Task<QList<Lesuur>> Administratie::neemRoosterOver(Schooljaar van, Schooljaar naar) {
    if (van == naar)
        co_return QList<Lesuur>{};
    QPointer<Administratie> zelf(this);
    QCoro::Task<Roosterjaar> bronTaak = haalRoosterjaar(van);
    const Roosterjaar bron = co_await bronTaak;
    if (!zelf)
        co_return QList<Lesuur>{};
    QCoro::Task<Roosterjaar> doelTaak = zelf->haalRoosterjaar(naar);
    const Roosterjaar doel = co_await doelTaak;
    if (!zelf)
        co_return QList<Lesuur>{};

    // An hour the new year already has at that academy, day and begin is not taken twice.
    const auto alBekend = [&doel](const Lesuur& uur) {
        return std::ranges::any_of(doel.lesuren, [&uur](const Lesuur& d) {
            return !d.eenmaligOp && d.academieId == uur.academieId && d.weekdag == uur.weekdag &&
                   d.beginMinuut == uur.beginMinuut;
        });
    };
    QList<Lesuur> kopieen;
    for (const Lesuur& uur : bron.lesuren) {
        if (!isWekelijksVan(uur, van) || alBekend(uur))
            continue;
        Lesuur kopie;
        kopie.id = nieuweUuid();
        kopie.academieId = uur.academieId;
        kopie.schooljaar = naar;
        kopie.weekdag = uur.weekdag;
        kopie.beginMinuut = uur.beginMinuut;
        kopie.duurMinuten = uur.duurMinuten;
        kopie.vestiging = uur.vestiging;
        kopie.lokaal = uur.lokaal;
        kopie.maxLeerlingen = uur.maxLeerlingen;
        kopie.vak = uur.vak;
        kopieen.append(kopie);
    }

    if (naar == zelf->schooljaar()) {
        for (const Lesuur& kopie : std::as_const(kopieen))
            zelf->bewaarLesuur(kopie);
        co_return kopieen;
    }
    const std::shared_ptr<Bewaarplaats> bewaarplaats = zelf->m_bewaarplaats->voorSchooljaar(naar);
    for (const Lesuur& kopie : std::as_const(kopieen)) {
        // A copy that cannot be written is left out; the others still go.
        try {
            QCoro::Task<> schrijf = bewaarplaats->bewaarLesuur(kopie);
            co_await schrijf;
        } catch (...) {
        }
    }
    co_return kopieen;
}

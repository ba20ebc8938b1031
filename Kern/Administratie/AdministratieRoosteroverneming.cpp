#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Bewaarplaats.h"
#include "Kern/Administratie/Roosterfout.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Weergave.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isWekelijksVan(const Lesuur& uur, Schooljaar jaar) {
    return uur.schooljaar == jaar && !uur.eenmaligOp;
}

Roosterfout nietGelezen(const Schooljaar& jaar) {
    return Roosterfout(u"Het lesrooster van "_s + jaar.label() +
                       u" kon niet gelezen worden. Er is niets overgenomen; probeer het opnieuw."_s);
}

} // namespace

QCoro::Task<bool> Administratie::heeftWeekrooster(Schooljaar jaar) {
    QCoro::Task<Roosterjaar> taak = haalRoosterjaar(jaar);
    const Roosterjaar rooster = co_await taak;
    co_return std::ranges::any_of(rooster.lesuren,
                                  [jaar](const Lesuur& u) { return isWekelijksVan(u, jaar); });
}

QCoro::Task<QList<Lesuur>> Administratie::neemRoosterOver(Schooljaar van, Schooljaar naar) {
    if (van == naar)
        co_return QList<Lesuur>{};
    QPointer<Administratie> zelf(this);
    QCoro::Task<std::pair<Roosterjaar, bool>> bronTaak = leesRoosterjaar(van);
    const std::pair<Roosterjaar, bool> bron = co_await bronTaak;
    if (!zelf)
        co_return QList<Lesuur>{};
    if (!bron.second)
        throw nietGelezen(van);
    // A target that cannot be read would look empty and get every hour a second time.
    QCoro::Task<std::pair<Roosterjaar, bool>> doelTaak = zelf->leesRoosterjaar(naar);
    const std::pair<Roosterjaar, bool> doel = co_await doelTaak;
    if (!zelf)
        co_return QList<Lesuur>{};
    if (!doel.second)
        throw nietGelezen(naar);

    // An hour the new year already has at that academy, day and begin is not taken twice.
    const auto alBekend = [&doel](const Lesuur& uur) {
        return std::ranges::any_of(doel.first.lesuren, [&uur](const Lesuur& d) {
            return !d.eenmaligOp && d.academieId == uur.academieId && d.weekdag == uur.weekdag &&
                   d.beginMinuut == uur.beginMinuut;
        });
    };
    QList<Lesuur> kopieen;
    for (const Lesuur& uur : bron.first.lesuren) {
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

    // The year in view now, not when the copy started: the store may have changed year meanwhile.
    const bool inBeeld = naar == zelf->schooljaar();
    const std::shared_ptr<Bewaarplaats> bewaarplaats =
        inBeeld ? zelf->m_bewaarplaats : zelf->m_bewaarplaats->voorSchooljaar(naar);
    QList<Lesuur> geschreven;
    bool onvolledig = false;
    for (const Lesuur& kopie : std::as_const(kopieen)) {
        // Shown at once in the year in view; each write is awaited so that the outcome is known.
        const Lesuur weg = inBeeld ? zelf->plaatsLesuur(kopie) : kopie;
        std::exception_ptr fout;
        try {
            QCoro::Task<> schrijf = bewaarplaats->bewaarLesuur(weg);
            co_await schrijf;
        } catch (...) {
            fout = std::current_exception();
        }
        if (!zelf)
            co_return geschreven;
        if (!fout) {
            geschreven.append(weg);
            continue;
        }
        // A copy that cannot be written is reported and leaves the store, so that another try copies
        // it; the others still go.
        onvolledig = true;
        zelf->meldWeigering(u"Lesmoment "_s + Weergave::aangehaald(kopie.omschrijving()), fout);
        if (inBeeld && naar == zelf->schooljaar())
            zelf->wijzigLesuren([&kopie](QList<Lesuur>& lijst) {
                lijst.removeIf([&kopie](const Lesuur& l) { return l.id == kopie.id; });
            });
    }
    // The year kept beside the store's shows what was written, as if it had been read again.
    if (!inBeeld && zelf->m_nevenrooster && zelf->m_nevenrooster->schooljaar == naar &&
        !geschreven.isEmpty()) {
        Roosterjaar rooster = *zelf->m_nevenrooster;
        rooster.lesuren.append(geschreven);
        zelf->zetNevenrooster(std::move(rooster));
    }
    if (onvolledig)
        throw Roosterfout(u"Het lesrooster van "_s + van.label() +
                          u" kon niet volledig overgenomen worden; probeer het opnieuw."_s);
    co_return geschreven;
}

#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Klok.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QCoro::Task<> Administratie::kiesSchooljaar(Schooljaar jaar) {
    if (jaar == schooljaar())
        co_return;
    zetBewaarplaats(m_bewaarplaats->voorSchooljaar(jaar));
    zetSchooljaar(jaar);
    zetGeschiedenisGeladen({});
    zetLesmomentvragen({});
    co_await laad();
}

QCoro::Task<QList<std::pair<Schooljaar, qint64>>>
Administratie::inschrijvingenPerSchooljaar(QDateTime datum) {
    QPointer<Administratie> zelf(this);
    const Schooljaar lopend = lopendSchooljaar(datum);
    QMap<Schooljaar, qint64> tellingen;
    const QDateTime nu = m_klok.nu();
    if (geteldeSchooljaren && geteldeSchooljaren->lopend == lopend &&
        geteldeSchooljaren->op > nu.addSecs(-600)) {
        tellingen = geteldeSchooljaren->tellingen;
    } else {
        const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
        try {
            tellingen = co_await bewaarplaats->telInschrijvingen(Schooljaar{lopend.startJaar - 20},
                                                                 Schooljaar{lopend.startJaar + 1});
            if (!zelf)
                co_return {};
            geteldeSchooljaren = Telling{nu, lopend, tellingen};
        } catch (...) {
            tellingen.clear();
        }
        if (!zelf)
            co_return {};
    }
    QMap<Schooljaar, qint64> inGeheugen;
    for (const Inschrijving& inschrijving : inschrijvingen())
        ++inGeheugen[inschrijving.schooljaar];
    for (auto it = inGeheugen.cbegin(); it != inGeheugen.cend(); ++it)
        tellingen[it.key()] = std::max(tellingen.value(it.key(), 0), it.value());
    for (const Schooljaar& jaar : {lopend, Schooljaar{lopend.startJaar + 1}, schooljaar()})
        if (!tellingen.contains(jaar))
            tellingen.insert(jaar, 0);
    QList<std::pair<Schooljaar, qint64>> paren;
    for (auto it = tellingen.cbegin(); it != tellingen.cend(); ++it)
        if (it.value() >= 1 || !(it.key() < lopend) || it.key() == schooljaar())
            paren.append({it.key(), it.value()});
    Volgordes::sorteerTellingenPerSchooljaar(paren);
    co_return paren;
}

bool Administratie::toontAnderSchooljaar() const {
    return schooljaar() != lopendSchooljaar(m_klok.nu());
}

bool Administratie::kanSchooljaarWissen(const Schooljaar& jaar, const QDateTime& datum) const {
    return jaar < lopendSchooljaar(datum);
}

QCoro::Task<> Administratie::wisSchooljaar(Schooljaar jaar) {
    QPointer<Administratie> zelf(this);
    if (!(jaar < lopendSchooljaar(m_klok.nu())))
        co_return;
    geteldeSchooljaren.reset();
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    QString fout;
    try {
        co_await bewaarplaats->wisSchooljaar(jaar);
    } catch (...) {
        fout = beschrijving(std::current_exception());
    }
    if (!zelf)
        co_return;
    if (!fout.isNull()) {
        zetLaadfout(u"Het schooljaar kon niet gewist worden: "_s + fout);
        co_return;
    }
    const auto vanJaar = [&jaar](const auto& record) { return record.schooljaar == jaar; };
    wijzigInschrijvingen([&](auto& lijst) { lijst.removeIf(vanJaar); });
    wijzigLesuren([&](auto& lijst) { lijst.removeIf(vanJaar); });
    wijzigLessen([&](auto& lijst) { lijst.removeIf(vanJaar); });
    wijzigRepertoire([&](auto& lijst) { lijst.removeIf(vanJaar); });
    if (jaar == schooljaar())
        co_await kiesSchooljaar(lopendSchooljaar(m_klok.nu()));
}

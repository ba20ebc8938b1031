#include "Kern/Bibliotheek/Bibliotheekgegevens.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Lijstregels.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Lessen/Les.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace Bibliotheekgegevens {

QList<Kastwerk> alleWerken(const Administratie& administratie) {
    QList<Kastwerk> uit;
    QSet<QString> overgenomen;
    for (const Werk& werk : administratie.werken()) {
        uit.append(Kastwerk{werk, std::nullopt, std::nullopt});
        if (werk.overgenomenVan)
            overgenomen.insert(
                Lijstregels::overnamesleutel(werk.overgenomenVan->eigenaarId, werk.overgenomenVan->werkId));
    }
    const QSet<QString> verborgen(administratie.bibliotheeklijsten().verborgenGeleend.cbegin(),
                                  administratie.bibliotheeklijsten().verborgenGeleend.cend());
    // The lenders in the order of the shares with the teacher, then any other lender.
    QStringList eigenaars;
    QMap<QString, QString> namen;
    for (const Deling& deling : administratie.gedeeldMetMij()) {
        if (!eigenaars.contains(deling.eigenaarId))
            eigenaars.append(deling.eigenaarId);
        namen.insert(deling.eigenaarId, deling.eigenaarNaam);
    }
    for (auto it = administratie.geleend().cbegin(); it != administratie.geleend().cend(); ++it)
        if (!eigenaars.contains(it.key()))
            eigenaars.append(it.key());
    for (const QString& eigenaar : std::as_const(eigenaars)) {
        const QList<Werk> vanEigenaar =
            Lijstregels::nogNietOvergenomen(administratie.geleend().value(eigenaar), eigenaar, overgenomen);
        for (const Werk& werk : vanEigenaar) {
            if (verborgen.contains(Kastwerk::maakVerbergsleutel(eigenaar, werk.id)))
                continue;
            const std::optional<QString> naam =
                namen.contains(eigenaar) ? std::optional<QString>(namen.value(eigenaar)) : std::nullopt;
            uit.append(Kastwerk{werk, eigenaar, naam});
        }
    }
    return uit;
}

std::optional<std::pair<Werk, QString>> geleendWerkMetId(const Administratie& administratie,
                                                         const std::optional<QString>& id) {
    if (!id)
        return std::nullopt;
    for (auto it = administratie.geleend().cbegin(); it != administratie.geleend().cend(); ++it)
        for (const Werk& werk : it.value())
            if (werk.id == *id)
                return std::pair(werk, it.key());
    return std::nullopt;
}

QList<std::pair<Kastwerk, Werk>> geleendeWerkenAlInBibliotheek(const Administratie& administratie) {
    const QHash<QString, QList<Werk>> eigen = werkenPerSleutel(administratie.werken());
    QList<Kastwerk> alle = alleWerken(administratie);
    Volgordes::sorteerKastwerken(alle);
    QList<std::pair<Kastwerk, Werk>> paren;
    for (const Kastwerk& kastwerk : std::as_const(alle)) {
        if (!kastwerk.eigenaarId)
            continue;
        const auto groep = eigen.constFind(werksleutel(kastwerk.werk));
        if (groep != eigen.cend() && !groep->isEmpty())
            paren.append({kastwerk, groep->first()});
    }
    return paren;
}

std::optional<Werk> eigenWerkVoorGeleend(const Administratie& administratie, const Kastwerk& geleendWerk) {
    if (!geleendWerk.eigenaarId)
        return std::nullopt;
    for (const Werk& werk : administratie.werken())
        if (werk.overgenomenVan && werk.overgenomenVan->werkId == geleendWerk.werk.id &&
            werk.overgenomenVan->eigenaarId == *geleendWerk.eigenaarId)
            return werk;
    const QString sleutel = werksleutel(geleendWerk.werk);
    for (const Werk& werk : administratie.werken())
        if (werksleutel(werk) == sleutel)
            return werk;
    return std::nullopt;
}

QList<std::pair<RepertoireItem, std::optional<Werk>>>
repertoireVanInschrijving(const Administratie& administratie, const QString& id) {
    QList<std::pair<RepertoireItem, std::optional<Werk>>> uit;
    for (const RepertoireItem& item : administratie.repertoire())
        if (item.inschrijvingId == id)
            uit.append({item, administratie.werkMetId(item.werkId)});
    Sorteren::stabiel(uit, [](const auto& a, const auto& b) {
        return Sorteren::opNaam(a.second ? a.second->titel : QString(),
                                b.second ? b.second->titel : QString());
    });
    return uit;
}

QList<RepertoireItem> repertoireVanGroepsuur(const Administratie& administratie, const QString& lesuurId) {
    QList<RepertoireItem> items;
    for (const RepertoireItem& item : administratie.repertoire())
        if (item.groepsuurId == lesuurId)
            items.append(item);
    Volgordes::sorteerRepertoire(items, std::less<QDateTime>());
    return items;
}

QStringList repertoirewerkenVan(const Administratie& administratie, const QString& houderId) {
    QStringList werkIds;
    if (administratie.lesuurMetId(houderId)) {
        for (const RepertoireItem& item : repertoireVanGroepsuur(administratie, houderId))
            werkIds.append(item.werkId);
    } else {
        for (const RepertoireItem& item : administratie.repertoire())
            if (item.inschrijvingId == houderId)
                werkIds.append(item.werkId);
    }
    QSet<QString> gezien;
    return Lijstregels::zonderDubbels(werkIds, gezien);
}

QList<Groepsrepertoire> groepsrepertoireMetWerken(const Administratie& administratie,
                                                  const QString& lesuurId) {
    QList<RepertoireItem> items;
    for (const RepertoireItem& item : administratie.repertoire())
        if (item.groepsuurId == lesuurId)
            items.append(item);
    Volgordes::sorteerRepertoire(items, std::greater<QDateTime>());
    QSet<QString> gezien;
    QList<Groepsrepertoire> uit;
    for (const RepertoireItem& item : std::as_const(items)) {
        if (gezien.contains(item.werkId))
            continue;
        gezien.insert(item.werkId);
        const std::optional<Inschrijving> inschrijving = administratie.inschrijvingMetId(item.inschrijvingId);
        if (!inschrijving)
            continue;
        uit.append(Groepsrepertoire{item, administratie.werkMetId(item.werkId), *inschrijving});
    }
    return uit;
}

QList<Repertoirekeuze> programmakeuzesVanRepertoire(const Administratie& administratie,
                                                    const QString& houder) {
    QList<RepertoireItem> items;
    if (const std::optional<QString> lesuurId = Les::groepslesuurIdUit(houder)) {
        for (const RepertoireItem& item : administratie.repertoire())
            if (item.groepsuurId == *lesuurId)
                items.append(item);
        Volgordes::sorteerRepertoire(items, std::less<QDateTime>());
    } else {
        for (const auto& [item, werk] : repertoireVanInschrijving(administratie, houder))
            items.append(item);
    }
    QSet<QString> gezien;
    QList<Repertoirekeuze> uit;
    for (const RepertoireItem& item : std::as_const(items)) {
        const std::optional<Werk> werk = administratie.werkMetId(item.werkId);
        if (!werk)
            continue;
        QList<Repertoirekeuze> keuzes;
        if (item.delen.isEmpty()) {
            keuzes.append(Repertoirekeuze{*werk, std::nullopt});
        } else {
            QStringList delen = item.delen;
            sorteerVolgensVolgorde(delen, werk->opsomming);
            for (const QString& deel : std::as_const(delen))
                keuzes.append(Repertoirekeuze{*werk, deel});
        }
        uit += Lijstregels::keuzesZonderDubbels(keuzes, gezien);
    }
    return uit;
}

bool isEigenBestandspad(const Administratie& administratie, const QString& pad) {
    if (!administratie.gebruiker() || administratie.gebruiker()->id.isEmpty())
        return false;
    const QString map = u"leerkrachten/"_s + administratie.gebruiker()->id + u'/';
    if (!pad.startsWith(map) || pad.size() == map.size())
        return false;
    const QStringList delen = pad.mid(map.size()).split(u'/');
    return std::none_of(delen.cbegin(), delen.cend(), [](const QString& deel) {
        return deel.isEmpty() || deel == u"."_s || deel == u".."_s || deel.contains(u'\\');
    });
}

} // namespace Bibliotheekgegevens

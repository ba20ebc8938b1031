/*
 * Edits and queries plans, items and goal links directly in the containers the caller passes;
 * nothing is remembered between calls. Items carry their goals themselves, while works and
 * attachments have theirs in maps from a key to goal ids, so toggling a goal comes in two forms.
 * Matching between two plans goes by work and title, because copied items get new ids; the
 * operations within one list go by item id.
 */
#include "Kern/Jaarplannen/Jaarplanregels.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Zoekvorm.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool leeg(const QString& tekst) {
    return Bijsnijden::witruimteEnRegeleinden(tekst).isEmpty();
}

// Items match across plans by their work and the search form of their title.
QString sleutel(const Jaarplanpunt& punt) {
    // The work comes first, so the same title with and without a work gives two keys: "w1|" plus
    // the title's form against "|" plus that form. Items with neither work nor title all share one
    // key.
    return punt.werkId.value_or(QString()) + u'|' + zoekvorm(punt.tekst);
}

} // namespace

QStringList Jaarplanregels::perioden() {
    return {u"Heel het jaar"_s, u"1ste trimester"_s, u"2de trimester"_s,
            u"3de trimester"_s, u"1ste semester"_s,  u"2de semester"_s};
}

bool Jaarplanregels::isLeeg(const Jaarplan& plan) {
    // `all_of` holds for an empty map too, and a work whose list is empty counts as having no
    // goals.
    return plan.punten.isEmpty() && plan.bijlagen.isEmpty() &&
           std::all_of(plan.werkdoelen.cbegin(), plan.werkdoelen.cend(),
                       [](const QStringList& doelen) { return doelen.isEmpty(); }) &&
           leeg(plan.notitie);
}

bool Jaarplanregels::isLeeg(const Jaarplanpunt& punt) {
    return leeg(punt.tekst) && !punt.werkId && punt.doelen.isEmpty() && leeg(punt.periode) &&
           leeg(punt.werkvormen) && leeg(punt.vrijVeld);
}

QString Jaarplanregels::weergavetitel(const Jaarplanpunt& punt) {
    const QString titel = Bijsnijden::witruimteEnRegeleinden(punt.tekst);
    return titel.isEmpty() ? u"Naamloos item"_s : titel;
}

void Jaarplanregels::wisselDoel(Jaarplanpunt& punt, const QString& doelId) {
    if (!punt.doelen.removeOne(doelId))
        punt.doelen.append(doelId);
}

qint64 Jaarplanregels::neemOver(Jaarplan& plan, const Jaarplan& ander) {
    QSet<QString> sleutels;
    // Keys of copied items join the set as well, so a duplicate inside the other plan is taken
    // once. A plan with A that takes over A, B and B gains one B and returns 1. Duplicates this
    // plan already had stay.
    for (const Jaarplanpunt& punt : std::as_const(plan.punten))
        sleutels.insert(sleutel(punt));
    qint64 toegevoegd = 0;
    for (const Jaarplanpunt& punt : ander.punten) {
        const QString k = sleutel(punt);
        if (sleutels.contains(k))
            continue;
        sleutels.insert(k);
        Jaarplanpunt kopie = punt;
        kopie.id = nieuweUuid();
        plan.punten.append(kopie);
        ++toegevoegd;
    }
    // A note of only white space counts as none and is replaced; the other note is copied as it
    // stands, untrimmed.
    if (leeg(plan.notitie))
        plan.notitie = ander.notitie;
    for (const QString& id : ander.sjablonen) {
        if (!plan.sjablonen.contains(id))
            plan.sjablonen.append(id);
    }
    return toegevoegd;
}

void Jaarplanregels::voegWerkdoelenSamen(const QMap<QString, QStringList>& bron,
                                         QMap<QString, QStringList>& doel) {
    for (auto it = bron.constBegin(); it != bron.constEnd(); ++it) {
        // Works on a copy of the target's list and appends behind it, so existing links keep their
        // order: source [a, b] into target [b, c] gives [b, c, a]. A source key with an empty list
        // creates no key in the target.
        QStringList lijst = doel.value(it.key());
        for (const QString& id : it.value()) {
            if (!lijst.contains(id))
                lijst.append(id);
        }
        if (!lijst.isEmpty())
            doel.insert(it.key(), lijst);
    }
}

void Jaarplanregels::wisselDoelkoppeling(const QString& doelId, const QString& sleutel,
                                         QMap<QString, QStringList>& kaart) {
    // The parameter `sleutel` hides the item-key function of that name; here it is just the key in
    // the map. The list is a copy, so each path has to write it back or remove the key.
    QStringList lijst = kaart.value(sleutel);
    if (lijst.removeOne(doelId)) {
        if (lijst.isEmpty())
            kaart.remove(sleutel);
        else
            kaart.insert(sleutel, lijst);
        return;
    }
    lijst.append(doelId);
    kaart.insert(sleutel, lijst);
}

QSet<QString> Jaarplanregels::alleDoelen(const Jaarplan& plan) {
    // Unlike `isLeeg`, this includes the goals linked to attachments, so a plan can be empty there
    // and still yield goals here.
    QSet<QString> doelen = doelenVanItems(plan.punten);
    for (const QStringList& lijst : plan.werkdoelen)
        doelen.unite(QSet<QString>(lijst.begin(), lijst.end()));
    for (const QStringList& lijst : plan.bijlagedoelen)
        doelen.unite(QSet<QString>(lijst.begin(), lijst.end()));
    return doelen;
}

void Jaarplanregels::wijzigItem(const QString& id, QList<Jaarplanpunt>& punten,
                                const std::function<void(Jaarplanpunt&)>& wijziging) {
    // An unknown id changes nothing. The loop stops right after the change, so `wijziging` may
    // even alter the id without a later item being touched.
    for (Jaarplanpunt& punt : punten) {
        if (punt.id == id) {
            wijziging(punt);
            return;
        }
    }
}

void Jaarplanregels::verplaatsItems(const QStringList& ids, const std::optional<QString>& anker,
                                    QList<Jaarplanpunt>& punten) {
    // The moved items keep their order in the list, not the order of `ids`. With [A, B, C, D], ids
    // D and A and anchor C, the rest is [B, C], the place is 1 and the result is [B, A, D, C].
    const QSet<QString> gekozen(ids.begin(), ids.end());
    QList<Jaarplanpunt> verplaatst;
    for (const Jaarplanpunt& punt : std::as_const(punten)) {
        if (gekozen.contains(punt.id))
            verplaatst.append(punt);
    }
    if (verplaatst.isEmpty() || (anker && gekozen.contains(*anker)))
        return;
    verwijderItems(gekozen, punten);
    // The anchor is looked up only after the removal, since taking out items before it shifts its
    // index. An anchor that isn't in the list leaves the place at the end.
    qsizetype plaats = punten.size();
    if (anker) {
        const auto gevonden = std::find_if(punten.cbegin(), punten.cend(),
                                           [&](const Jaarplanpunt& p) { return p.id == *anker; });
        if (gevonden != punten.cend())
            plaats = gevonden - punten.cbegin();
    }
    for (qsizetype i = 0; i < verplaatst.size(); ++i)
        punten.insert(plaats + i, verplaatst[i]);
}

void Jaarplanregels::verwijderItems(const QSet<QString>& ids, QList<Jaarplanpunt>& punten) {
    punten.removeIf([&](const Jaarplanpunt& punt) { return ids.contains(punt.id); });
}

void Jaarplanregels::zetOpAlfabet(QList<Jaarplanpunt>& punten) {
    // Only the case-insensitive comparison: titles that differ in case alone keep their order.
    QList<std::pair<QCollatorSortKey, Jaarplanpunt>> gesleuteld;
    // Each sort key is made once per title instead of at every comparison. The items are copies,
    // so they can be moved back over the list by index; both lists have the same length.
    gesleuteld.reserve(punten.size());
    for (const Jaarplanpunt& punt : std::as_const(punten))
        gesleuteld.append({Naamvolgorde::sleutel(punt.tekst), punt});
    std::stable_sort(gesleuteld.begin(), gesleuteld.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    for (qsizetype i = 0; i < punten.size(); ++i)
        punten[i] = std::move(gesleuteld[i].second);
}

void Jaarplanregels::ruimLegeItemsOp(const std::optional<QString>& behouden, QList<Jaarplanpunt>& punten) {
    // An item with only a work or a goal isn't empty for `isLeeg` and stays, even without a title.
    punten.removeIf(
        [&](const Jaarplanpunt& punt) { return isLeeg(punt) && !(behouden && punt.id == *behouden); });
}

QSet<QString> Jaarplanregels::doelenVanItems(const QList<Jaarplanpunt>& punten) {
    QSet<QString> doelen;
    for (const Jaarplanpunt& punt : punten)
        doelen.unite(QSet<QString>(punt.doelen.begin(), punt.doelen.end()));
    return doelen;
}

QSet<QString> Jaarplanregels::gedekteDoelen(const QList<Jaarplanpunt>& punten,
                                            const QList<Koppeling>& koppelingen) {
    QSet<QString> doelen = doelenVanItems(punten);
    for (const Koppeling& koppeling : koppelingen)
        doelen.unite(QSet<QString>(koppeling.doelen.begin(), koppeling.doelen.end()));
    return doelen;
}

QList<Koppelplek> Jaarplanregels::plekkenVanDoel(const QString& doelId, const QList<Jaarplanpunt>& punten,
                                                 const QList<Koppeling>& koppelingen) {
    QList<Koppelplek> plekken;
    for (const Jaarplanpunt& punt : punten) {
        // An item gives one place however often its list holds the goal.
        if (punt.doelen.contains(doelId))
            plekken.append({punt.id, weergavetitel(punt), std::nullopt});
    }
    for (const Koppeling& koppeling : koppelingen) {
        if (koppeling.doelen.contains(doelId))
            plekken.append({koppeling.id, koppeling.titel, koppeling.soort});
    }
    return plekken;
}

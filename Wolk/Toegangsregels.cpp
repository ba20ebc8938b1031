/*
 * Decides from the account, the path and the documents or filters passed in whether a read, query
 * or write is allowed; nothing here looks anything up. An empty uid is refused first, since an
 * empty id or a missing text field would otherwise equal it. Then the account's own tree is
 * allowed outright, and a shared collection is judged by its owner fields. A collection outside
 * both is refused.
 */
#include "Wolk/Toegangsregels.h"

#include "Wolk/Documentpad.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The fields of a shared document that name the accounts it belongs to.
QStringList eigenaarsvelden(const QString& collectie) {
    if (collectie == u"delingen"_s) {
        return {u"eigenaarId"_s, u"ontvangerId"_s};
    }
    if (collectie == u"deellinks"_s || collectie == u"lesmomentvragen"_s) {
        return {u"leerkrachtId"_s};
    }
    return {};
}

// leerkrachten/{uid} and everything below it; `id` is empty for a query.
bool eigenBoom(const QString& uid, const QString& collectie, const QString& id) {
    if (collectie == u"leerkrachten"_s) {
        // A query has no id, so it fails here: no account can list the accounts.
        return id == uid;
    }
    // Whole segments are compared: for u1, leerkrachten/u1/werken passes and
    // leerkrachten/u12/werken does not.
    const QStringList delen = collectie.split(u'/');
    return delen.size() >= 2 && delen.at(0) == u"leerkrachten"_s && delen.at(1) == uid;
}

bool vanAccount(const QString& uid, const QString& collectie, const QCborMap& document) {
    for (const QString& veld : eigenaarsvelden(collectie)) {
        const QCborValue waarde = document.value(veld);
        if (waarde.isString() && waarde.toString() == uid) {
            return true;
        }
    }
    return false;
}

QString tekstveld(const std::optional<QCborMap>& document, const QString& veld) {
    return document ? document->value(veld).toString() : QString();
}

// Only the owner writes a share, in its own name, and never who redeemed it: the recipient's fields
// are the server's, and they are what lets a colleague read along. Either side may end it.
bool magDelingSchrijven(const QString& uid, const std::optional<QCborMap>& bestaand,
                        const std::optional<QCborMap>& nieuw) {
    // Deletion needs an existing share that names the account as either party.
    if (!nieuw)
        return bestaand && vanAccount(uid, u"delingen"_s, *bestaand);
    // The old owner is checked too, or an account could take over another's share by writing its
    // own id into it.
    if (tekstveld(nieuw, u"eigenaarId"_s) != uid || (bestaand && tekstveld(bestaand, u"eigenaarId"_s) != uid))
        return false;
    for (const QString& veld : {u"ontvangerId"_s, u"ontvangerNaam"_s, u"gebruiktOp"_s}) {
        // An absent field and an absent document both give undefined, so a new share may not carry
        // these fields, not even as null.
        const QCborValue voor = bestaand ? bestaand->value(veld) : QCborValue();
        if (nieuw->value(veld) != voor)
            return false;
    }
    return true;
}

} // namespace

namespace Toegangsregels {

bool magCollectie(const QString& uid, const QString& collectie, const QString& id) {
    if (uid.isEmpty()) {
        return false;
    }
    return eigenBoom(uid, collectie, id) || !eigenaarsvelden(collectie).isEmpty();
}

bool magDocumentLezen(const QString& uid, const QString& collectie, const QString& id,
                      const std::optional<QCborMap>& bestaand) {
    if (uid.isEmpty()) {
        return false;
    }
    if (eigenBoom(uid, collectie, id)) {
        return true;
    }
    if (eigenaarsvelden(collectie).isEmpty()) {
        return false;
    }
    // A missing document is answered as absent instead of refused.
    return !bestaand || vanAccount(uid, collectie, *bestaand);
}

bool magZoeken(const QString& uid, const QString& collectie, const QList<Zoekfilter>& filters) {
    if (uid.isEmpty()) {
        return false;
    }
    if (eigenBoom(uid, collectie, {})) {
        return true;
    }
    const QStringList velden = eigenaarsvelden(collectie);
    for (const Zoekfilter& f : filters) {
        // One such filter is enough; an owner equality with two values or with another account's
        // id does not count.
        if (f.soort == Zoekfilter::Soort::gelijkAan && velden.contains(f.veld) && f.waarden.size() == 1 &&
            f.waarden.first().isString() && f.waarden.first().toString() == uid) {
            return true;
        }
    }
    return false;
}

std::optional<QString> meeleesEigenaar(const QString& uid, const QString& collectie,
                                       const QList<Zoekfilter>& filters) {
    const QStringList delen = collectie.split(u'/');
    // For u1, leerkrachten/u2/werken can yield u2; its own works yield nothing, as magZoeken
    // already allows them.
    if (uid.isEmpty() || delen.size() != 3 || delen.at(0) != u"leerkrachten"_s ||
        delen.at(2) != u"werken"_s || delen.at(1) == uid || !Documentpad::geldigSegment(delen.at(1))) {
        return std::nullopt;
    }
    const bool zonderPrive = std::any_of(filters.cbegin(), filters.cend(), [](const Zoekfilter& f) {
        // Only the boolean false counts, not 0 or a missing value.
        return f.soort == Zoekfilter::Soort::gelijkAan && f.veld == u"prive"_s && f.waarden.size() == 1 &&
               f.waarden.first().isFalse();
    });
    if (!zonderPrive) {
        return std::nullopt;
    }
    return delen.at(1);
}

bool magSchrijven(const QString& uid, const QString& collectie, const QString& id,
                  const std::optional<QCborMap>& bestaand, const std::optional<QCborMap>& nieuw) {
    if (uid.isEmpty()) {
        return false;
    }
    if (eigenBoom(uid, collectie, id)) {
        return true;
    }
    if (eigenaarsvelden(collectie).isEmpty()) {
        return false;
    }
    if (collectie == u"delingen"_s) {
        return magDelingSchrijven(uid, bestaand, nieuw);
    }
    // Both sides must name the account: the old one guards another's document, the new one stops
    // it being given away. An absent side passes, so creating checks only the new document and
    // deleting only the old.
    return (!bestaand || vanAccount(uid, collectie, *bestaand)) &&
           (!nieuw || vanAccount(uid, collectie, *nieuw));
}

} // namespace Toegangsregels

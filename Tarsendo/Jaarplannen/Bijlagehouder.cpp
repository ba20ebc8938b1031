/*
 * Puts together the attachments of one owner, a year plan or a template, with the actions that can
 * be done on them. The lists are copies taken at the moment of the call. The actions keep only a
 * guarded pointer to the store and the owner's id, so they reach the store's own data when they
 * run and still give an answer when the store is gone.
 */
#include "Tarsendo/Jaarplannen/Bijlagehouder.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"

#include <QPointer>

namespace {

// Gives the first attachment with that id the name; false when it is not there.
bool zetNaam(QList<Les::Bijlage>& bijlagen, const QString& id, const QString& naam) {
    for (Les::Bijlage& b : bijlagen)
        if (b.id == id) {
            b.naam = naam;
            return true;
        }
    return false;
}

// Takes the place of a download when the store is gone: a task that ends without data, so the
// caller can await it like any other.
QCoro::Task<std::optional<QByteArray>> niets() {
    co_return std::nullopt;
}

// The same for a removal: a finished task with a default `Bevestiging`.
QCoro::Task<Bevestiging> geenAntwoord() {
    co_return Bevestiging{};
}

} // namespace

Bijlagehouder Bijlagehouder::voorJaarplan(Administratie& administratie, const QString& houderId) {
    const Jaarplan plan = Jaarplangegevens::jaarplanVan(administratie, houderId);
    QPointer<Administratie> store(&administratie);
    Bijlagehouder h;
    h.bijlagen = plan.bijlagen;
    h.doelen = plan.bijlagedoelen;
    // `std::nullopt` means that no upload was started, which differs from a task that has
    // finished.
    h.voegToe = [store, houderId](QByteArray data, QString naam,
                                  QString soort) -> std::optional<QCoro::Task<>> {
        if (!store)
            return std::nullopt;
        return Bijlagetaken::zonderUitkomst(
            store->bewaarJaarplanbijlage(std::move(data), houderId, std::move(naam), std::move(soort)));
    };
    // Both branches must have the same task type, which is why `niets()` is a coroutine and not a
    // plain empty value.
    h.haalOp = [store, houderId](Les::Bijlage bijlage) {
        return store ? store->haalJaarplanbijlageOp(std::move(bijlage), houderId) : niets();
    };
    // The name is changed in the plan that the store hands over, not in the copy in `h.bijlagen`.
    // The inner lambda returns 1 when the attachment was found and 0 when it was not.
    h.hernoem = [store, houderId](const Les::Bijlage& bijlage, const QString& naam) {
        if (store)
            store->wijzigJaarplan(houderId,
                                  [&](Jaarplan& p) { return qint64(zetNaam(p.bijlagen, bijlage.id, naam)); });
    };
    h.verwijder = [store, houderId](const Les::Bijlage& bijlage) {
        return store ? store->verwijderJaarplanbijlage(bijlage, houderId) : geenAntwoord();
    };
    return h;
}

// Without a matching template both lists stay empty, but the four actions are set all the same and
// pass the unknown id to the store.
Bijlagehouder Bijlagehouder::voorSjabloon(Administratie& administratie, const QString& sjabloonId) {
    QPointer<Administratie> store(&administratie);
    Bijlagehouder h;
    for (const Jaarplansjabloon& s : administratie.jaarplansjablonen())
        if (s.id == sjabloonId) {
            h.bijlagen = s.bijlagen;
            h.doelen = s.bijlagedoelen;
            break;
        }
    h.voegToe = [store, sjabloonId](QByteArray data, QString naam,
                                    QString soort) -> std::optional<QCoro::Task<>> {
        if (!store)
            return std::nullopt;
        return Bijlagetaken::zonderUitkomst(
            store->bewaarSjabloonbijlage(std::move(data), sjabloonId, std::move(naam), std::move(soort)));
    };
    h.haalOp = [store, sjabloonId](Les::Bijlage bijlage) {
        return store ? store->haalSjabloonbijlageOp(std::move(bijlage), sjabloonId) : niets();
    };
    // Unlike the version for a year plan, this one drops the result of `zetNaam()`, so an unknown
    // attachment id goes by without a sign.
    h.hernoem = [store, sjabloonId](const Les::Bijlage& bijlage, const QString& naam) {
        if (store)
            store->wijzigJaarplansjabloon(
                sjabloonId, [&](Jaarplansjabloon& s) { zetNaam(s.bijlagen, bijlage.id, naam); });
    };
    h.verwijder = [store, sjabloonId](const Les::Bijlage& bijlage) {
        return store ? store->verwijderSjabloonbijlage(bijlage, sjabloonId) : geenAntwoord();
    };
    return h;
}

// How the store indexes the fields its queries filter on: on a thread of its own, for a query that
// waits, and ahead in the background for the fields its caller names.
#include "Wolk/Documentdatabank.h"

#include "Wolk/Documentopslag.h"
#include "Wolk/Documentpad.h"

#include <QDebug>
#include <QMap>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

// A field is indexed at the first query that filters on it, reading every document of the collection:
// for the lessons of some school years a second and more, which the query waits out on a thread of its
// own rather than on the window's.
QCoro::Task<> Documentdatabank::wachtOpIndex(QString collectie, QList<Zoekfilter> filters) {
    Documentopslag* o = &opslag();
    if (meeleesEigenaar(collectie, filters) || !o->mistIndex(collectie, filters)) {
        co_return;
    }
    QMap<QString, QStringList> velden;
    for (const Zoekfilter& f : std::as_const(filters)) {
        velden[collectie].append(f.veld);
    }
    co_await bouwIndex(std::move(velden), false);
}

// On the database's thread for index builds, one at a time: two would take turns at the write lock
// for nothing. A query's build goes before the background's, which stops within its step for it and
// goes on after it. The damaged documents the build met are reported here.
QCoro::Task<bool> Documentdatabank::bouwIndex(QMap<QString, QStringList> velden, bool opAchtergrond) {
    Documentopslag* o = &opslag();
    const QString uid = m_uid;
    QPointer<Documentdatabank> zelf(this);
    const std::shared_ptr<std::atomic<int>> vragen = m_wachtendeVragen;
    if (!opAchtergrond) {
        ++*vragen;
    }
    QFuture<std::optional<QStringList>> bouw = QtConcurrent::run(
        m_indexpoel,
        [accountbestand = accountbestand(m_map, m_uid), gedeeldbestand = gedeeldbestand(m_map), velden,
         stop = m_indexbouwStop, vragen, opAchtergrond]() -> std::optional<QStringList> {
            // Counted down here, not once the query goes on: the background's next build must find it gone.
            const auto klaar = qScopeGuard([&] {
                if (!opAchtergrond) {
                    --*vragen;
                }
            });
            try {
                return Documentopslag::indexeerApart(accountbestand, gedeeldbestand, velden, stop.get(),
                                                     opAchtergrond ? vragen.get() : nullptr);
            } catch (const Wolkfout& fout) {
                // Stopped while it waited for another program's lock: as at any other step.
                if (stop->load() || (opAchtergrond && vragen->load() > 0)) {
                    return QStringList();
                }
                // A query then indexes on its own connection and says what failed.
                qWarning().noquote() << u"[Wolk] index niet apart gebouwd: "_s +
                                            Documentpad::zonderGedeeldeSleutels(fout.melding());
                return std::nullopt;
            }
        });
    m_indexbouw = QFuture<void>(bouw);
    const std::optional<QStringList> beschadigd = co_await bouw;
    if (!zelf) {
        throw Wolkfout::databank(Wolkfout::geannuleerd, u"De databank is afgesloten."_s);
    }
    if (beschadigd && isHuidig(o, uid)) {
        for (const QString& pad : *beschadigd) {
            o->meldOnleesbaar(pad.section(u'/', 0, -2), pad.section(u'/', -1));
        }
    }
    co_return beschadigd.has_value();
}

void Documentdatabank::indexeerVooraf(const QString& collectiepad, const QStringList& velden) {
    const QString pad = collectie(collectiepad).pad();
    auto wens = std::find_if(m_indexwensen.begin(), m_indexwensen.end(),
                             [&pad](const auto& w) { return w.first == pad; });
    if (wens == m_indexwensen.end()) {
        m_indexwensen.append({pad, {}});
        wens = std::prev(m_indexwensen.end());
    }
    for (const QString& veld : velden) {
        if (!wens->second.contains(veld)) {
            wens->second.append(veld);
        }
    }
    planIndexbouw();
}

// After the store opened, fields were named, or writes came in: one pass at a time, which takes up
// what came in meanwhile.
void Documentdatabank::planIndexbouw() {
    if (m_indexbouwLoopt) {
        return;
    }
    m_indexbouwLoopt = true;
    QTimer::singleShot(0, this, [this] { bouwIndexenOpAchtergrond(); });
}

// The named fields first, in the order named (the caller names first what its first screens ask),
// then the builds left from before in other collections; both fields of a collection in one pass.
std::optional<std::pair<QString, QStringList>> Documentdatabank::volgendeIndexbouw() {
    const QStringList inOpbouw = m_opslag->collectiesInOpbouw();
    for (const auto& [collectie, velden] : std::as_const(m_indexwensen)) {
        const QStringList ontbreekt = m_opslag->ontbrekendeIndexen({{collectie, velden}}).value(collectie);
        if (!ontbreekt.isEmpty() || inOpbouw.contains(collectie)) {
            return std::pair(collectie, ontbreekt);
        }
    }
    if (!inOpbouw.isEmpty()) {
        return std::pair(inOpbouw.first(), QStringList());
    }
    return std::nullopt;
}

// Each collection is a build of its own, so that a query's build waits for one step at most.
QCoro::Task<> Documentdatabank::bouwIndexenOpAchtergrond() {
    QPointer<Documentdatabank> zelf(this);
    // The store of the account signed in now: after a switch the pass goes on in the new one.
    while (!m_beeindigd && m_opslag) {
        std::optional<std::pair<QString, QStringList>> volgende;
        try {
            volgende = volgendeIndexbouw();
        } catch (const Wolkfout& fout) {
            qWarning().noquote() << u"[Wolk] indexen niet nagekeken: "_s + fout.melding();
        }
        if (!volgende) {
            break;
        }
        QMap<QString, QStringList> een;
        een.insert(volgende->first, volgende->second);
        bool gebouwd = false;
        try {
            gebouwd = co_await bouwIndex(std::move(een), true);
        } catch (const Wolkfout&) {
        }
        if (!zelf) {
            co_return;
        }
        if (!gebouwd) {
            break;
        }
    }
    m_indexbouwLoopt = false;
}

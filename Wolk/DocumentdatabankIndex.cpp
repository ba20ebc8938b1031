// How the store indexes the fields its queries filter on: on a thread of its own, for a query that
// waits, and ahead in the background for the fields its caller names.
#include "Wolk/Documentdatabank.h"

#include "Wolk/Documentopslag.h"
#include "Wolk/Documentpad.h"

#include <QDebug>
#include <QMap>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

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
    co_await bouwIndex(std::move(velden));
}

// On the database's thread for index builds, one at a time: two would take turns at the write lock
// for nothing. The damaged documents the build met are reported here.
QCoro::Task<> Documentdatabank::bouwIndex(QMap<QString, QStringList> velden) {
    Documentopslag* o = &opslag();
    const QString uid = m_uid;
    QPointer<Documentdatabank> zelf(this);
    QFuture<QStringList> bouw = QtConcurrent::run(m_indexpoel, [accountbestand = accountbestand(m_map, m_uid),
                                                                gedeeldbestand = gedeeldbestand(m_map),
                                                                velden, stop = m_indexbouwStop] {
        try {
            return Documentopslag::indexeerApart(accountbestand, gedeeldbestand, velden, stop.get());
        } catch (const Wolkfout& fout) {
            // A query then indexes on its own connection and says what failed.
            qWarning().noquote() << u"[Wolk] index niet apart gebouwd: "_s +
                                        Documentpad::zonderGedeeldeSleutels(fout.melding());
            return QStringList();
        }
    });
    m_indexbouw = QFuture<void>(bouw);
    const QStringList beschadigd = co_await bouw;
    if (!zelf) {
        throw Wolkfout::databank(Wolkfout::geannuleerd, u"De databank is afgesloten."_s);
    }
    if (isHuidig(o, uid)) {
        for (const QString& pad : beschadigd) {
            o->meldOnleesbaar(pad.section(u'/', 0, -2), pad.section(u'/', -1));
        }
    }
}

void Documentdatabank::indexeerVooraf(const QString& collectiepad, const QStringList& velden) {
    QStringList& bekend = m_indexwensen[collectie(collectiepad).pad()];
    for (const QString& veld : velden) {
        if (!bekend.contains(veld)) {
            bekend.append(veld);
        }
    }
    planIndexbouw();
}

// After the store opened, fields were named, or writes came in: one pass at a time, asked again
// once it ends when something came in meanwhile.
void Documentdatabank::planIndexbouw() {
    if (m_indexbouwLoopt) {
        m_indexbouwOpnieuw = true;
        return;
    }
    m_indexbouwLoopt = true;
    QTimer::singleShot(0, this, [this] { bouwIndexenOpAchtergrond(); });
}

// Each collection is a build of its own, so that a query's build waits for one collection at most.
QCoro::Task<> Documentdatabank::bouwIndexenOpAchtergrond() {
    QPointer<Documentdatabank> zelf(this);
    do {
        m_indexbouwOpnieuw = false;
        QMap<QString, QStringList> werk;
        const Documentopslag* o = nullptr;
        QString uid;
        try {
            if (!m_beeindigd && m_opslag) {
                werk = m_opslag->ontbrekendeIndexen(m_indexwensen);
                for (const QString& collectie : m_opslag->collectiesInOpbouw()) {
                    werk[collectie];
                }
                o = m_opslag.get();
                uid = m_uid;
            }
        } catch (const Wolkfout& fout) {
            qWarning().noquote() << u"[Wolk] indexen niet nagekeken: "_s + fout.melding();
        }
        for (auto it = werk.cbegin(); it != werk.cend(); ++it) {
            if (m_beeindigd || !isHuidig(o, uid)) {
                break;
            }
            bool afgebroken = false;
            try {
                QMap<QString, QStringList> een;
                een.insert(it.key(), it.value());
                co_await bouwIndex(std::move(een));
            } catch (const Wolkfout&) {
                afgebroken = true;
            }
            if (!zelf) {
                co_return;
            }
            if (afgebroken) {
                break;
            }
        }
    } while (m_indexbouwOpnieuw && !m_beeindigd);
    m_indexbouwLoopt = false;
}

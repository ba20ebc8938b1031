// A drawing's files: the drawing itself and its stroke twin, which alone knows the paper. The store
// keeps no drawing data, only which drawings are on a white sheet and whose twin was looked at.
#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Apart.h"
#include "Kern/Basis/BestandOntbreekt.h"
#include "Kern/Basis/Padsegment.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Materiaal/Tekening.h"
#include "Kern/Materiaal/Tekenomzetter.h"
#include "Kern/Materiaal/Tekenstreken.h"

#include <QPointer>

#include <QCoro/QCoroFuture>

using namespace Qt::StringLiterals;

namespace {

// A drawing's twin through the codec, with the paper; nothing when the codec gives no strokes that
// read back, so no twin goes up that no one could read. A second or more near the bounds: it runs
// apart, and only its result comes back to the caller's thread.
QFuture<std::optional<QByteArray>> tweelingVan(Tekenomzetter::Omzetter omzetter, QByteArray tekening,
                                               bool witBlad) {
    return apart([omzetter = std::move(omzetter), tekening = std::move(tekening),
                  witBlad]() -> std::optional<QByteArray> {
        const std::optional<QByteArray> uitCodec = omzetter ? omzetter(tekening) : std::nullopt;
        std::optional<Tekenstreken> streken = uitCodec ? Tekenstreken::lees(*uitCodec) : std::nullopt;
        if (!streken)
            return std::nullopt;
        return Tekenstreken(streken->versie, std::move(streken->streken), witBlad).json();
    });
}

} // namespace

QCoro::Task<std::optional<QString>> Administratie::bewaarTekening(QByteArray tekening, QString map,
                                                                  bool witBlad) {
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    const Tekenomzetter::Omzetter omzetter = Tekenomzetter::naarStreken;
    const QString naam = nieuweUuid();
    if (!Padsegment::isVeilig(map)) {
        zetLaadfout(u"De tekening kon niet bewaard worden: de les heeft geen bruikbare id"_s);
        co_return std::nullopt;
    }
    std::exception_ptr fout;
    try {
        co_await bestanden->laadOp(tekening, bestanden->tekeningpad(map, naam), Tekening::inhoudstype);
    } catch (...) {
        fout = std::current_exception();
    }
    if (fout) {
        if (zelf)
            zelf->zetLaadfout(u"De tekening kon niet bewaard worden: "_s + beschrijving(fout));
        co_return std::nullopt;
    }
    if (zelf)
        zelf->witteBladen.insert(naam, witBlad);
    // Without its twin the drawing still opens; a later fetch rebuilds the twin.
    // Each future is held apart from its co_await: GCC 12 destroys a temporary in one twice.
    QFuture<std::optional<QByteArray>> maken = tweelingVan(omzetter, std::move(tekening), witBlad);
    const std::optional<QByteArray> tweeling = co_await maken;
    if (!tweeling)
        co_return naam;
    try {
        co_await bestanden->laadOp(*tweeling, bestanden->tekeningJsonPad(map, naam), Tekening::inhoudstype);
    } catch (...) {
    }
    co_return naam;
}

QCoro::Task<std::optional<QByteArray>> Administratie::haalTekeningOp(QString lesId, QString tekeningId) {
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    if (!Padsegment::isVeilig(lesId) || !Padsegment::isVeilig(tekeningId))
        co_return std::nullopt;
    std::optional<QByteArray> tekening;
    try {
        tekening = co_await bestanden->haalOp(bestanden->tekeningpad(lesId, tekeningId));
    } catch (...) {
    }
    if (tekening && !tekening->isEmpty()) {
        // Checked and marked in one step, so overlapping fetches start one repair.
        if (zelf && !zelf->nagekekenStreken.contains(tekeningId)) {
            zelf->nagekekenStreken.insert(tekeningId);
            herstelStreken(bestanden, lesId, tekeningId, *tekening);
        }
        co_return tekening;
    }
    const Tekenomzetter::Omzetter terug = Tekenomzetter::naarTekening;
    std::optional<QByteArray> streken;
    try {
        streken = co_await bestanden->haalOp(bestanden->tekeningJsonPad(lesId, tekeningId));
    } catch (...) {
    }
    if (!streken || streken->isEmpty() || !terug)
        co_return std::nullopt;
    QFuture<std::optional<QByteArray>> terugzetten =
        apart([terug, streken = std::move(*streken)] { return terug(streken); });
    co_return co_await terugzetten;
}

QCoro::Task<> Administratie::herstelStreken(std::shared_ptr<Bestandsopslag> bestanden, QString lesId,
                                            QString tekeningId, QByteArray tekening) {
    const Tekenomzetter::Omzetter omzetter = Tekenomzetter::naarStreken;
    const QString pad = bestanden->tekeningJsonPad(lesId, tekeningId);
    QByteArray streken;
    try {
        streken = co_await bestanden->haalOp(pad);
    } catch (const BestandOntbreekt&) {
    } catch (...) {
        // Out of reach is not missing: a rebuilt twin would turn a white sheet into staff paper.
        co_return;
    }
    // Reading a twin near its bound takes as long as making one: both apart.
    if (!streken.isEmpty()) {
        QFuture<bool> lezen =
            apart([streken = std::move(streken)] { return Tekenstreken::lees(streken).has_value(); });
        if (co_await lezen)
            co_return;
    }
    QFuture<std::optional<QByteArray>> maken = tweelingVan(omzetter, std::move(tekening), false);
    const std::optional<QByteArray> nieuw = co_await maken;
    if (!nieuw)
        co_return;
    try {
        co_await bestanden->laadOp(*nieuw, pad, Tekening::inhoudstype);
    } catch (...) {
    }
}

QCoro::Task<bool> Administratie::isWitBlad(QString lesId, QString tekeningId) {
    if (const auto bekend = witteBladen.constFind(tekeningId); bekend != witteBladen.cend())
        co_return *bekend;
    if (!Padsegment::isVeilig(lesId) || !Padsegment::isVeilig(tekeningId))
        co_return false;
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    std::optional<QByteArray> data;
    bool ontbreekt = false;
    try {
        data = co_await bestanden->haalOp(bestanden->tekeningJsonPad(lesId, tekeningId));
    } catch (const BestandOntbreekt&) {
        ontbreekt = true;
    } catch (...) {
    }
    if (!zelf)
        co_return false;
    // A twin out of reach is asked again next time; a missing or unreadable one stays "no".
    if (!data) {
        if (ontbreekt)
            zelf->witteBladen.insert(tekeningId, false);
        co_return false;
    }
    QFuture<bool> lezen = apart([data = std::move(*data)] {
        const std::optional<Tekenstreken> streken = Tekenstreken::lees(data);
        return streken && streken->isWitBlad();
    });
    const bool wit = co_await lezen;
    if (!zelf)
        co_return false;
    zelf->witteBladen.insert(tekeningId, wit);
    co_return wit;
}

QStringList Administratie::tekeningbestanden(const QString& lesId, const QString& tekeningId) const {
    if (!m_bestanden || !Padsegment::isVeilig(lesId) || !Padsegment::isVeilig(tekeningId))
        return {};
    const QString pad = m_bestanden->tekeningpad(lesId, tekeningId);
    const QString beeld = m_bestanden->tekeningbeeldpad(lesId, tekeningId);
    QStringList paden{pad, beeld, m_bestanden->tekeningJsonPad(lesId, tekeningId)};
    // The picture's name in older versions, unless the file store names pictures so itself.
    if (pad + u".png"_s != beeld)
        paden.append(pad + u".png"_s);
    return paden;
}

void Administratie::verwijderTekening(const QString& lesId, const QString& tekeningId) {
    wisBestanden(m_bestanden, tekeningbestanden(lesId, tekeningId));
}

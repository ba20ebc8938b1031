// The files behind a lesson's items: fetching them, putting a copy on another lesson, uploading a
// recording. A file is stored first and the lesson record changed only after it.
#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Padsegment.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Lessen/Lesdagen.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Attachments put on a lesson stay under 25 MiB.
constexpr qsizetype bijlagegrens = 26'214'400;

const QString geenBruikbareId = u"de les heeft geen bruikbare id"_s;

} // namespace

QCoro::Task<std::optional<QString>> Administratie::bewaarOpnamebestand(QByteArray data, QString lesId,
                                                                       QString soort) {
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    QString reden;
    const QString id = nieuweUuid();
    if (!Padsegment::isVeilig(lesId)) {
        reden = geenBruikbareId;
    } else {
        try {
            co_await bestanden->laadOp(data, bestanden->opnamepad(lesId, id), soort);
        } catch (...) {
            reden = beschrijving(std::current_exception());
        }
    }
    if (reden.isEmpty())
        co_return id;
    if (zelf)
        zelf->zetLaadfout(u"De opname kon niet bewaard worden: "_s + reden);
    co_return std::nullopt;
}

QCoro::Task<std::optional<QByteArray>> Administratie::haalOpnameOp(QString lesId, QString opnameId) {
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    if (!Padsegment::isVeilig(lesId) || !Padsegment::isVeilig(opnameId))
        co_return std::nullopt;
    try {
        co_return co_await bestanden->haalOp(bestanden->opnamepad(lesId, opnameId));
    } catch (...) {
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QByteArray>> Administratie::haalTekeningOp(QString lesId, QString tekeningId) {
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    if (!Padsegment::isVeilig(lesId) || !Padsegment::isVeilig(tekeningId))
        co_return std::nullopt;
    try {
        co_return co_await bestanden->haalOp(bestanden->tekeningpad(lesId, tekeningId));
    } catch (...) {
    }
    co_return std::nullopt;
}

QCoro::Task<bool> Administratie::isWitBlad(QString lesId, QString tekeningId) {
    if (const auto bekend = witteBladen.constFind(tekeningId); bekend != witteBladen.cend())
        co_return *bekend;
    QPointer<Administratie> zelf(this);
    const std::optional<QByteArray> tekening = co_await haalTekeningOp(lesId, tekeningId);
    // What could not be fetched is not known, so it is not kept either.
    if (!tekening || !zelf)
        co_return false;
    const bool wit = zelf->witbladkeurder && zelf->witbladkeurder(*tekening);
    zelf->witteBladen.insert(tekeningId, wit);
    co_return wit;
}

QCoro::Task<std::optional<QByteArray>> Administratie::haalLesstukOp(Lesstuk stuk) {
    if (const QString* tekening = stuk.inhoud.tekeningId())
        co_return co_await haalTekeningOp(stuk.lesId, *tekening);
    if (const Les::Opname* opname = stuk.inhoud.alsOpname())
        co_return co_await haalOpnameOp(stuk.lesId, opname->id);
    const Les::Bijlage bijlage = *stuk.inhoud.alsBijlage();
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    if (!Padsegment::isVeilig(stuk.lesId) || !Padsegment::isVeilig(bijlage.id))
        co_return std::nullopt;
    try {
        co_return co_await bestanden->haalOp(
            bestanden->bijlagepad(stuk.lesId, bijlage.id, bijlage.bestandsextensie()));
    } catch (...) {
    }
    co_return std::nullopt;
}

QCoro::Task<bool> Administratie::voegToeAanLes(Lesstuk stuk, Lesdag dag) {
    QPointer<Administratie> zelf(this);
    const std::optional<QByteArray> data = co_await haalLesstukOp(stuk);
    if (!zelf)
        co_return false;
    if (!data) {
        zetLaadfout(u"\u201C"_s + stuk.weergavenaam() + u"\u201D kon niet opgehaald worden."_s);
        co_return false;
    }
    // Not saved until its file is stored: a failure leaves no new lesson behind.
    // The day was offered in the computer's calendar; its lesson is the one of that date in Brussels.
    const QDateTime datum = belgischeKalender().zelfdeDagUit(dag.datum, Kalender::vanHetSysteem());
    const Les doel = Lesdagen::lesOpDatumOfNieuw(*this, dag.inschrijvingId, datum);
    const bool doelVeilig = Padsegment::isVeilig(doel.id);
    const QDateTime nu = m_klok.nu();
    std::function<void(Les&)> voegBij;
    if (const QString* tekening = stuk.inhoud.tekeningId()) {
        if (!doelVeilig) {
            zetLaadfout(u"De tekening kon niet bewaard worden: "_s + geenBruikbareId);
            co_return false;
        }
        const bool wit = co_await isWitBlad(stuk.lesId, *tekening);
        if (!zelf)
            co_return false;
        const std::optional<QString> nieuw = co_await bewaarTekening(*data, doel.id, wit);
        if (!zelf || !nieuw)
            co_return false;
        voegBij = [nieuw = *nieuw, naam = stuk.naam](Les& les) {
            les.tekeningIds.append(nieuw);
            if (!naam.isEmpty())
                les.tekeningnamen.insert(nieuw, naam);
        };
    } else if (const Les::Bijlage* bron = stuk.inhoud.alsBijlage()) {
        if (data->size() >= bijlagegrens) {
            zetLaadfout(u"De bijlage is groter dan 25 MB en kon niet bewaard worden."_s);
            co_return false;
        }
        const Les::Bijlage bijlage{nieuweUuid(), bron->naam, bron->soort, nu, bron->duur};
        QString reden = doelVeilig ? QString() : geenBruikbareId;
        if (doelVeilig) {
            const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
            try {
                co_await bestanden->laadOp(
                    *data, bestanden->bijlagepad(doel.id, bijlage.id, bijlage.bestandsextensie()),
                    bijlage.soort);
            } catch (...) {
                reden = beschrijving(std::current_exception());
            }
        }
        if (!zelf)
            co_return false;
        if (!reden.isEmpty()) {
            zetLaadfout(u"De bijlage kon niet bewaard worden: "_s + reden);
            co_return false;
        }
        voegBij = [bijlage](Les& les) { les.bijlagen.append(bijlage); };
    } else {
        const Les::Opname oud = *stuk.inhoud.alsOpname();
        const std::optional<QString> nieuw = co_await bewaarOpnamebestand(*data, doel.id, oud.soort);
        if (!zelf || !nieuw)
            co_return false;
        voegBij = [opname = Les::Opname{*nieuw, oud.duur, nu, oud.naam, oud.soort}](Les& les) {
            les.opnames.append(opname);
        };
    }
    // The lesson may have changed while the file went up: add to the version held now.
    const auto plek =
        std::find_if(lessen().cbegin(), lessen().cend(), [&](const Les& l) { return l.id == doel.id; });
    Les les = plek != lessen().cend() ? *plek : doel;
    voegBij(les);
    bewaarLes(les);
    co_return true;
}

QCoro::Task<std::optional<Materiaalstuk>> Administratie::kopieerNaarEigenMateriaal(Lesstuk stuk) {
    if (const Les::Opname* opname = stuk.inhoud.alsOpname())
        co_return co_await opnameNaarEigenMateriaal(*opname, stuk.lesId);
    const auto plek =
        std::find_if(lessen().cbegin(), lessen().cend(), [&](const Les& l) { return l.id == stuk.lesId; });
    if (plek == lessen().cend())
        co_return std::nullopt;
    const Les les = *plek;
    if (const QString* tekening = stuk.inhoud.tekeningId())
        co_return co_await tekeningNaarEigenMateriaal(*tekening, les);
    co_return co_await bijlageNaarEigenMateriaal(*stuk.inhoud.alsBijlage(), les);
}

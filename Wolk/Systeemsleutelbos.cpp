/*
 * Runs each keyring operation as one QtKeychain job and suspends the coroutine until it finishes.
 * The calling method owns the job in its frame, reads the result from it afterwards and turns an
 * error into a Wolkfout.
 */
#include "Wolk/Systeemsleutelbos.h"

#include "Wolk/Wolkfout.h"

#include <qt6keychain/keychain.h>

#include <QCoro/QCoroSignal>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<> voerUit(QKeychain::Job& job) {
    // By default a job deletes itself after finishing; here the caller's unique_ptr owns it and
    // still reads its error and data.
    job.setAutoDelete(false);
    job.start();
    co_await qCoro(&job, &QKeychain::Job::finished);
}

Wolkfout sleutelbosfout(const QKeychain::Job& job) {
    // The keyring's own text names no secret.
    return Wolkfout::aanmelding(
        Wolkfout::sleutelbosOnbereikbaar,
        u"De sleutelbos van het systeem is niet bereikbaar: %1"_s.arg(job.errorString()));
}

} // namespace

Systeemsleutelbos::Systeemsleutelbos(QString dienst) : m_dienst(std::move(dienst)) {}

QCoro::Task<std::optional<QByteArray>> Systeemsleutelbos::lees(QString naam) {
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(m_dienst);
    job->setKey(naam);
    co_await voerUit(*job);
    // A name without an entry is a normal answer, told apart from a keyring failure.
    if (job->error() == QKeychain::EntryNotFound) {
        co_return std::nullopt;
    }
    if (job->error() != QKeychain::NoError) {
        throw sleutelbosfout(*job);
    }
    const QByteArray geheim = job->binaryData();
    co_return geheim;
}

QCoro::Task<> Systeemsleutelbos::bewaar(QString naam, QByteArray geheim) {
    auto job = std::make_unique<QKeychain::WritePasswordJob>(m_dienst);
    job->setKey(naam);
    job->setBinaryData(geheim);
    co_await voerUit(*job);
    if (job->error() != QKeychain::NoError) {
        throw sleutelbosfout(*job);
    }
}

QCoro::Task<> Systeemsleutelbos::wis(QString naam) {
    auto job = std::make_unique<QKeychain::DeletePasswordJob>(m_dienst);
    job->setKey(naam);
    co_await voerUit(*job);
    // Erasing an absent entry counts as success, so wis can be repeated.
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
        throw sleutelbosfout(*job);
    }
}

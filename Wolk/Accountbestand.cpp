/*
 * Turns the local accounts into CBOR and back, and merges this copy's state with what is on disk
 * at each write. Reading goes from raw bytes through Cborinhoud to a field-by-field check, and
 * whatever fails either step is set aside. Writing reads the file again while holding the lock,
 * merges, checks for clashing addresses and then replaces the file in one step. The object itself
 * holds just the folder path, so callers keep the contents and must take over the merged result
 * that a write returns.
 */
#include "Wolk/Accountbestand.h"

#include "Wolk/Beschadigdbestand.h"
#include "Wolk/Cborinhoud.h"
#include "Wolk/Wolkfout.h"

#include <QCborMap>
#include <QCborValue>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <climits>

using namespace Qt::StringLiterals;

namespace {

// One error for both a lock that could not be had and a file that could not be written; to the
// caller either means that nothing was stored.
Wolkfout nietBewaard() {
    return Wolkfout::aanmelding(Wolkfout::aanmeldingIntern,
                                u"De accounts op deze computer konden niet bewaard worden."_s);
}

} // namespace

Accountbestand::Accountbestand(QString map) : m_map(std::move(map)) {}

QString Accountbestand::pad() const {
    return m_map + u"/accounts.cbor"_s;
}

// Takes no lock itself, because bewaar() calls it while already holding the one on this file.
std::optional<Accountbestand::Bestandsinhoud> Accountbestand::lees() const {
    QFile bestand(pad());
    if (!bestand.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = bestand.readAll();
    bestand.close();
    // Only just created by another copy, which is about to fill it.
    if (bytes.isEmpty()) {
        return std::nullopt;
    }
    // Bytes that are not valid CBOR and CBOR of the wrong shape both leave this empty, so both end
    // in the same setting aside.
    std::optional<Bestandsinhoud> inhoud;
    if (const std::optional<QCborValue> waarde = Cborinhoud::lees(bytes)) {
        inhoud = leesInhoud(*waarde);
    }
    if (!inhoud) {
        bewaarApart(pad());
    }
    return inhoud;
}

std::optional<Accountbestand::Bestandsinhoud> Accountbestand::leesInhoud(const QCborValue& waarde) {
    if (!waarde.isMap()) {
        return std::nullopt;
    }
    const QCborMap alles = waarde.toMap();
    Bestandsinhoud inhoud;
    const QCborValue accounts = alles.value(u"accounts"_s);
    // A map without "accounts" is valid and gives no accounts; a value of another type under that
    // key marks the file as damaged.
    if (!accounts.isMap() && !accounts.isUndefined()) {
        return std::nullopt;
    }
    const QCborMap accountmap = accounts.toMap();
    for (auto it = accountmap.constBegin(); it != accountmap.constEnd(); ++it) {
        const QCborMap a = it.value().toMap();
        const QCborValue rondes = a.value(u"rondes"_s);
        // One bad account rejects the whole file: skipping it would let the next write drop it for
        // good. The upper bound protects the cast to int below, so 2147483648 rounds are refused
        // rather than wrapped to a negative number. The creation date is not checked; without a
        // usable one the field is an invalid QDateTime.
        if (!it.key().isString() || !it.value().isMap() || !a.value(u"email"_s).isString() ||
            !a.value(u"zout"_s).isByteArray() || !a.value(u"sleutel"_s).isByteArray() ||
            !rondes.isInteger() || rondes.toInteger() <= 0 || rondes.toInteger() > INT_MAX) {
            return std::nullopt;
        }
        inhoud.accounts.insert(it.key().toString(),
                               {a.value(u"email"_s).toString(), a.value(u"zout"_s).toByteArray(),
                                a.value(u"sleutel"_s).toByteArray(), int(rondes.toInteger()),
                                a.value(u"aangemaakt"_s).toDateTime()});
    }
    inhoud.aangemeld = alles.value(u"aangemeld"_s).toString();
    // Read leniently: a block that cannot be read only ends early.
    const QCborMap blokkades = alles.value(u"geblokkeerd"_s).toMap();
    const QDateTime nu = QDateTime::currentDateTimeUtc();
    for (auto it = blokkades.constBegin(); it != blokkades.constEnd(); ++it) {
        const QDateTime tot = it.value().toDateTime();
        if (it.key().isString() && tot.isValid() && tot > nu) {
            inhoud.geblokkeerdTot.insert(it.key().toString(), tot);
        }
    }
    return inhoud;
}

void Accountbestand::bewaarApart(const QString& pad) {
    if (const std::optional<QString> apart = Beschadigdbestand::zetApart(pad)) {
        qWarning().noquote()
            << u"[Wolk] accounts.cbor is beschadigd en bewaard als %1; Palvaro start zonder lokale accounts."_s
                   .arg(QFileInfo(*apart).fileName());
    } else {
        qWarning().noquote()
            << u"[Wolk] accounts.cbor is beschadigd en kon niet apart gezet worden; Palvaro start zonder lokale accounts."_s;
    }
}

Accountbestand::Bestandsinhoud Accountbestand::bewaar(const Bestandsinhoud& eigen,
                                                      const QSet<QString>& gewijzigd,
                                                      const QSet<QString>& verwijderd) const {
    // The lock file lives in the same folder, so the folder has to exist before the lock can be
    // taken.
    QDir().mkpath(m_map);
    const QString pad = this->pad();
    QLockFile slot(pad + u".lock"_s);
    // Waits at most ten seconds. The lock is held until this function returns or throws, so the
    // read, the merge and the write below form one step for other copies.
    if (!slot.tryLock(10000)) {
        throw nietBewaard();
    }
    // Starts from this copy's state, which is written whole when the file gives nothing. The
    // signed-in uid always comes from here, also when the file names another.
    Bestandsinhoud samen = eigen;
    // Another copy of the app may have written since this one read: its accounts stay, only what
    // this copy changed is laid over them.
    const std::optional<Bestandsinhoud> schijf = lees();
    if (schijf) {
        samen.accounts = schijf->accounts;
        for (const QString& uid : verwijderd) {
            samen.accounts.remove(uid);
        }
        // Runs after the removals, so a uid named in both sets stays if `eigen` still has it.
        for (const QString& uid : gewijzigd) {
            if (eigen.accounts.contains(uid)) {
                samen.accounts.insert(uid, eigen.accounts.value(uid));
            }
        }
        for (auto it = schijf->geblokkeerdTot.constBegin(); it != schijf->geblokkeerdTot.constEnd(); ++it) {
            // A missing entry gives an invalid QDateTime, which sorts before every valid one, so a
            // block known only to the file is taken over. With 12:05 here and 12:10 in the file,
            // 12:10 stays.
            if (it.value() > samen.geblokkeerdTot.value(it.key())) {
                samen.geblokkeerdTot.insert(it.key(), it.value());
            }
        }
    }
    // Each copy checks only its own accounts before the slow key derivation, so two copies can make
    // an account for one address at the same moment: the one that writes second is refused here. A
    // pair that was in the file already is left as it is.
    for (const QString& uid : gewijzigd) {
        if (!samen.accounts.contains(uid)) {
            continue;
        }
        const QString adres = samen.accounts.value(uid).email;
        // An account that keeps its address passes without a search, so a new password can still
        // be stored for one half of such a pair.
        if (schijf && schijf->accounts.contains(uid) && schijf->accounts.value(uid).email == adres) {
            continue;
        }
        // If the file holds uid A with an address and this copy adds uid B with the same one, the
        // search for B meets A and throws before anything is written. The comparison is exact, so
        // addresses must arrive here in one uniform spelling.
        for (auto it = samen.accounts.constBegin(); it != samen.accounts.constEnd(); ++it) {
            if (it.key() != uid && it->email == adres) {
                throw Wolkfout::aanmelding(Wolkfout::adresInGebruik,
                                           u"Er bestaat al een account met dit e-mailadres."_s);
            }
        }
    }
    QCborMap accounts;
    for (auto it = samen.accounts.constBegin(); it != samen.accounts.constEnd(); ++it) {
        accounts.insert(it.key(), QCborMap{{u"email"_s, it->email},
                                           {u"zout"_s, it->zout},
                                           {u"sleutel"_s, it->sleutel},
                                           {u"rondes"_s, it->rondes},
                                           {u"aangemaakt"_s, QCborValue(it->aangemaakt)}});
    }
    QCborMap alles{{u"accounts"_s, accounts}};
    const QDateTime nu = QDateTime::currentDateTimeUtc();
    QCborMap blokkades;
    for (auto it = samen.geblokkeerdTot.constBegin(); it != samen.geblokkeerdTot.constEnd(); ++it) {
        // Blocks that have run out are dropped here, so the list does not grow with every address
        // ever blocked.
        if (it.value() > nu) {
            blokkades.insert(it.key(), QCborValue(it.value()));
        }
    }
    if (!blokkades.isEmpty()) {
        alles.insert(u"geblokkeerd"_s, blokkades);
    }
    if (!samen.aangemeld.isEmpty()) {
        alles.insert(u"aangemeld"_s, samen.aangemeld);
    }
    // QSaveFile gives its temporary file the target's permissions; a new target gets 0600 before
    // it holds a byte, so no reader ever sees the keys at a wider mode.
    const QFileDevice::Permissions prive = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (QFileInfo::exists(pad)) {
        QFile::setPermissions(pad, prive);
    } else {
        QFile leeg(pad);
        // NewOnly makes this fail rather than empty a file that exists after all. Until the commit
        // below the new file has no bytes, which lees() treats as no contents and not as damage.
        leeg.open(QIODevice::WriteOnly | QIODevice::NewOnly, prive);
    }
    QSaveFile bestand(pad);
    // The order matters: the mode is set before the keys are written, and commit() comes last
    // because it puts the new file in place of the old. A failure at an earlier step leaves the
    // previous contents as they were.
    if (!bestand.open(QIODevice::WriteOnly) || !bestand.setPermissions(prive) ||
        bestand.write(QCborValue(alles).toCbor()) < 0 || !bestand.commit()) {
        throw nietBewaard();
    }
    return samen;
}

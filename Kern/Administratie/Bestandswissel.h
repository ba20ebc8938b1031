#pragma once

#include "Kern/Administratie/Bevestiging.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What a change of a record does to its stored files, by storage path: the files it lets go of
// (`oud`) and those it brought (`nieuw`). The old files go only once the record's write was
// accepted; with the cloud that is the server's word, so a write waiting offline keeps them until it
// comes and a write refused later has cost nothing. A refused write takes the new files instead and
// leaves the old ones. With mixed or missing answers both stay: a file too many costs room, one too
// few costs the teacher's work.
struct Bestandswissel {
    QStringList oud;
    QStringList nieuw;
    // Runs once the write was accepted, before the old files go (a share link follows to the new one).
    std::function<QCoro::Task<>()> naAanvaarding;

    // The files to remove after that answer.
    QStringList teWissen(const Bevestiging& antwoord) const;
    // For the teacher when a write was refused: "{wat} kon niet bewaard worden: {reden}." and, when
    // nothing of it stands, that nothing changed.
    static std::optional<QString> melding(const QString& wat, const Bevestiging& antwoord);
};

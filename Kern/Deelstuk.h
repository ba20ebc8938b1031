#pragma once

#include <QString>

#include <optional>

// One file that can be shared by link: a score file of a work or a lesson recording.
struct Deelstuk {
    QString sleutel; // the work's id, or the lesson's for a recording
    QString titel;
    QString omschrijving; // what the file is, such as "Solopartij"
    QString bestandsnaam;
    QString opslagPad;
    std::optional<QString> eigenaarId; // set for a colleague's file

    const QString& id() const { return opslagPad; }

    bool operator==(const Deelstuk&) const = default;
};

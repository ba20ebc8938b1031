#pragma once

#include <QString>

// A colleague's library the teacher reads along in.
struct Geleendebibliotheek {
    QString eigenaarId;
    QString naam;

    const QString& id() const { return eigenaarId; }

    bool operator==(const Geleendebibliotheek&) const = default;
};

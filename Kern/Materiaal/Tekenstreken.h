#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QString>

#include <optional>

// A drawing as strokes, the JSON twin stored beside the drawing file. Only the twin knows the paper:
// `papier` "wit" is a white sheet, no `papier` staff paper. The strokes are kept as read: the
// drawing codec alone knows their form.
struct Tekenstreken {
    qint64 versie = 1;
    QJsonArray streken;
    std::optional<QString> papier;

    // Needs a whole-number `versie` and a list `streken`; a `papier` that is no text is unreadable.
    static std::optional<Tekenstreken> lees(const QByteArray& json);
    // Compact JSON with sorted keys, `papier` only when set.
    QByteArray alsJson() const;
    // Exactly "wit": case counts.
    bool isWitBlad() const { return papier == QStringLiteral("wit"); }

    bool operator==(const Tekenstreken&) const = default;
};

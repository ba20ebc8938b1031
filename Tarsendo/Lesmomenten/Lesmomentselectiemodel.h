#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The selection gestures of the lesson-moment list on a selection it does not own: each gesture takes
// the hours in the order they are shown and the current selection, and answers the new selection.
// Only the anchor of range selection is kept here.
class Lesmomentselectiemodel {
public:
    const std::optional<QString>& anker() const { return m_anker; }

    // Ctrl (with or without Shift) toggles; Shift extends from an anchor that is shown; else only `id`.
    QSet<QString> klik(const QStringList& volgorde, const QSet<QString>& selectie, const QString& id,
                       Qt::KeyboardModifiers toetsen);
    // One hour up (-1) or down (+1); none when nothing is shown, so the key goes on.
    std::optional<QSet<QString>> stap(const QStringList& volgorde, const QSet<QString>& selectie,
                                      int richting);
    // Every shown hour with Ctrl held; none without, so the key goes on. The anchor stays.
    static std::optional<QSet<QString>> kiesAlles(const QStringList& volgorde, Qt::KeyboardModifiers toetsen);
    // What is left of the selection once only `zichtbaar` is shown.
    static QSet<QString> bijgesneden(const QSet<QString>& selectie, const QStringList& zichtbaar);

private:
    std::optional<QString> m_anker;
};

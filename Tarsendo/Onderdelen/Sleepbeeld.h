#pragma once

#include "Kern/Materiaal/Materiaalstuk.h"

#include <QImage>
#include <QWidget>

#include <optional>

class Afkaplabel;

// The label that follows the pointer while a piece of own material is dragged: its picture or its
// kind's symbol, its name and one line of detail, neither wider than 260 points.
class Sleepbeeld : public QWidget {
    Q_OBJECT

public:
    static constexpr int miniatuurmaat = 30;
    static constexpr int tekstbreedte = 260;

    // The symbol without a picture: "pencil" for a drawing, else as a thumbnail's tile (images too).
    static QString symboolVan(const QString& soort);

    Sleepbeeld(const Materiaalstuk& stuk, const std::optional<QImage>& miniatuur, const QString& onder,
               QWidget* ouder = nullptr);

    // Null while a picture is shown.
    const QString& symbool() const { return m_symbool; }
    Afkaplabel* naam() const { return m_naam; }
    Afkaplabel* onder() const { return m_onder; }

private:
    QString m_symbool;
    Afkaplabel* m_naam;
    Afkaplabel* m_onder;
};

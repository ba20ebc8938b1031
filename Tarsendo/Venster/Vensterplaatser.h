#pragma once

#include "Tarsendo/Venster/Vensterstart.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>

#include <functional>
#include <optional>

class Voorkeuren;
class QWidget;

// Remembers the size of a main window that was opened as a new window: each time the teacher
// finishes resizing it, under the key of its kind ("vensterkader." …). A window showing a tab bar
// keeps nothing.
class Vensterplaatser : public QObject {
    Q_OBJECT

public:
    // The pause after the last resize step that counts as the end of a resize.
    static constexpr int rustMs = 300;

    Vensterplaatser(QWidget* venster, Vensterstart start, Voorkeuren& voorkeuren,
                    std::function<bool()> toontTabbalk);

    // The size remembered for this kind of window: exactly two numbers, each at least 1 and at most
    // twice what all screens together offer that way, else nothing.
    static std::optional<QSize> bewaardeMaat(const Voorkeuren& voorkeuren, const Vensterstart& start);
    // Rounded to whole points, halves away from zero.
    static void bewaarMaat(Voorkeuren& voorkeuren, const Vensterstart& start, double breedte, double hoogte);

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void bewaar();

    QPointer<QWidget> m_venster;
    Vensterstart m_start;
    Voorkeuren& m_voorkeuren;
    std::function<bool()> m_toontTabbalk;
    QTimer m_rust;
};

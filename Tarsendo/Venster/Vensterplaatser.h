#pragma once

#include "Tarsendo/Venster/Vensterstart.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <functional>
#include <optional>

class Voorkeuren;
class QWidget;

// Remembers where a main window was left. The window the program opens with keeps its frame: its
// place and size when not maximised, and whether it is maximised, each time the teacher finishes
// moving or resizing it and when it closes, and opens so again in the next start, within the screens
// there are. A main window opened as a new window keeps only its size, under the key of its kind
// ("vensterkader." …), and a window showing a tab bar keeps nothing.
class Vensterplaatser : public QObject {
    Q_OBJECT

public:
    // The pause after the last move or resize step that counts as the end of it.
    static constexpr int rustMs = 300;

    struct Kader {
        QRect normaal; // the window's own area (without the desktop's frame) when not maximised
        bool gemaximaliseerd = false;

        bool operator==(const Kader&) const = default;
    };

    // The window the program opens with: it takes the remembered frame now, before it is first shown.
    Vensterplaatser(QWidget* venster, Voorkeuren& voorkeuren);
    // A window asked for as a new window.
    Vensterplaatser(QWidget* venster, Vensterstart start, Voorkeuren& voorkeuren,
                    std::function<bool()> toontTabbalk);

    // The size remembered for this kind of window: exactly two numbers, each at least 1 and at most
    // twice what all screens together offer that way, else nothing.
    static std::optional<QSize> bewaardeMaat(const Voorkeuren& voorkeuren, const Vensterstart& start);
    // Rounded to whole points, halves away from zero.
    static void bewaarMaat(Voorkeuren& voorkeuren, const Vensterstart& start, double breedte, double hoogte);

    // "vensterkader.startvenster"
    static QString kadersleutel();
    // The frame remembered for the window the program opens with, on the screen it overlaps most (else
    // the primary one), no larger than that screen offers and moved inside it. Its size follows the
    // rule of `bewaardeMaat`; a frame that breaks it, or is not four numbers, gives nothing.
    static std::optional<Kader> bewaardKader(const Voorkeuren& voorkeuren);
    static void bewaarKader(Voorkeuren& voorkeuren, const Kader& kader);

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    Vensterplaatser(QWidget* venster, std::optional<Vensterstart> start, Voorkeuren& voorkeuren,
                    std::function<bool()> toontTabbalk);
    void bewaar();

    QPointer<QWidget> m_venster;
    std::optional<Vensterstart> m_start; // none for the window the program opens with
    Voorkeuren& m_voorkeuren;
    std::function<bool()> m_toontTabbalk;
    QTimer m_rust;
};

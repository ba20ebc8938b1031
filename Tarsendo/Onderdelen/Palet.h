#pragma once

#include <QColor>
#include <QPalette>

#include <array>
#include <optional>

class QWidget;

// The interface's own paper-and-ink colours. Each has a light and a dark value; which one applies
// follows the application palette (Qt 6.4 cannot ask the system for its colour scheme), so every
// colour is read again at each drawing.
namespace Palet {

struct Kleurpaar {
    quint32 licht; // 24-bit sRGB, red in the high byte
    quint32 donker;
};

inline constexpr Kleurpaar achtergrondWaarden{0xFAF7F2, 0x191816};
inline constexpr Kleurpaar kaartvlakWaarden{0xFFFFFF, 0x2A2926};
inline constexpr Kleurpaar tweedevlakWaarden{0xF6F3ED, 0x23221F};
inline constexpr Kleurpaar randlijnWaarden{0xE7E1D6, 0x3A3833};
inline constexpr Kleurpaar accentvlakWaarden{0xF1E8D6, 0x3A3122};
inline constexpr Kleurpaar accentWaarden{0x6B4C15, 0xE4C083};
inline constexpr Kleurpaar meldingvlakWaarden{0xFDF4E1, 0x352919};
inline constexpr Kleurpaar meldingrandWaarden{0xEFD9A8, 0x5C4622};
inline constexpr Kleurpaar meldingaccentWaarden{0x835409, 0xEFC47C};
inline constexpr Kleurpaar avatarvlakWaarden{0xEFE5D3, 0x3A3226};
inline constexpr Kleurpaar avatarvlakGekozenWaarden{0xE3D2B3, 0x4D4130};
inline constexpr Kleurpaar avatartekstWaarden{0x7A5A24, 0xE2C48F};
inline constexpr Kleurpaar gekozenvlakWaarden{0xEEE8DD, 0x3A3226};
inline constexpr Kleurpaar lichtvlakWaarden{0xFDFBF8, 0x282724};

// The colours of the calendars, by tint: blue, green, purple, pink, sea blue, terracotta. An own
// agenda's colour and a followed calendar's hash both index it, so a calendar looks the same everywhere.
inline constexpr std::array<Kleurpaar, 6> agendakleuren{{
    {0x4F7FD9, 0x88A9EE},
    {0x3E9468, 0x7CC9A0},
    {0x8A62C9, 0xB59BE6},
    {0xC4577A, 0xE793AD},
    {0x2C8F9E, 0x74C5D1},
    {0xB8683A, 0xE3A57C},
}};

// Fills the widget's background with the page colour; answers its palette, for children that share it.
QPalette legPapier(QWidget* widget);
// Fills the widget's background with `kleur`: a part of a window on a surface of its own.
QPalette legVlak(QWidget* widget, const QColor& kleur);

// The concrete colour of a pair for one appearance.
QColor paletkleur(bool donker, Kleurpaar paar);
// Whether the application palette is a dark one (its window colour is dark).
bool donker(const QPalette& palet);
bool donker();

QColor achtergrond();
QColor kaartvlak();
QColor tweedevlak();
QColor randlijn();
QColor accentvlak();
QColor accent();
QColor meldingvlak();
QColor meldingrand();
QColor meldingaccent();
QColor avatarvlak();
QColor avatarvlakGekozen();
QColor avatartekst();
QColor gekozenvlak();
QColor lichtvlak();
// The colour of a calendar's tint, taken modulo 6; no tint (the plain own activities) is the accent.
QColor agendakleur(bool donker, std::optional<qint64> tint);
QColor agendakleur(std::optional<qint64> tint);

// The platform's accent colour (the palette's highlight): another colour than `accent`.
QColor systeemaccent();
// Ink in falling strength, from the palette's text colour.
QColor primair();
QColor secundair();
QColor tertiair();
QColor quaternair();
QColor quinair();
QColor scheiding();
// System colours that follow the appearance.
QColor rood();
QColor oranje();
QColor geel();
QColor groen();
QColor roze();
QColor grijs();
QColor teal();
QColor indigo();
QColor blauw();

// An application palette on these colours, light or dark.
QPalette applicatiepalet(bool donker);

} // namespace Palet

/*
 * Turns pairs of light and dark values into colours, choosing by how dark the application
 * palette's window colour is. The inks and the platform accent are read from that same palette, so
 * the palette that applicatiepalet() builds steers nearly everything here once it is installed.
 * Nothing is cached: a colour that a caller keeps does not follow a later change of appearance.
 */
#include "Tarsendo/Onderdelen/Palet.h"

#include <QWidget>

#include <QApplication>

namespace Palet {

namespace {

// Replaces the alpha rather than multiplying it, so a transparency the colour already had is lost.
QColor metDekking(QColor kleur, qreal dekking) {
    kleur.setAlphaF(dekking);
    return kleur;
}

QColor volgens(Kleurpaar paar) {
    return paletkleur(donker(), paar);
}

} // namespace

// Takes the bytes from high to low: 0xFAF7F2 becomes red 250, green 247, blue 242.
QColor paletkleur(bool donker, Kleurpaar paar) {
    const quint32 w = donker ? paar.donker : paar.licht;
    return QColor::fromRgb(int((w >> 16) & 0xFF), int((w >> 8) & 0xFF), int(w & 0xFF));
}

// The page colours lie far from the limit: 0xFAF7F2 has a lightness of about 0.96 and 0x191816
// about 0.09. A palette from applicatiepalet() is therefore recognised as the appearance it was
// made for.
bool donker(const QPalette& palet) {
    return palet.color(QPalette::Window).lightnessF() < 0.5;
}
bool donker() {
    return donker(QApplication::palette());
}

QPalette legPapier(QWidget* widget) {
    return legVlak(widget, achtergrond());
}

// The colour is stored in the widget's palette as it is now, so this has to be called again after
// a change of appearance.
QPalette legVlak(QWidget* widget, const QColor& kleur) {
    QPalette vlak = widget->palette();
    vlak.setColor(QPalette::Window, kleur);
    widget->setPalette(vlak);
    // Without this a plain child widget leaves its background unpainted and the window colour has
    // no effect.
    widget->setAutoFillBackground(true);
    return vlak;
}

QColor achtergrond() {
    return volgens(achtergrondWaarden);
}
QColor kaartvlak() {
    return volgens(kaartvlakWaarden);
}
QColor tweedevlak() {
    return volgens(tweedevlakWaarden);
}
QColor randlijn() {
    return volgens(randlijnWaarden);
}
QColor accentvlak() {
    return volgens(accentvlakWaarden);
}
QColor accent() {
    return volgens(accentWaarden);
}
QColor meldingvlak() {
    return volgens(meldingvlakWaarden);
}
QColor meldingrand() {
    return volgens(meldingrandWaarden);
}
QColor meldingaccent() {
    return volgens(meldingaccentWaarden);
}
QColor avatarvlak() {
    return volgens(avatarvlakWaarden);
}
QColor avatarvlakGekozen() {
    return volgens(avatarvlakGekozenWaarden);
}
QColor avatartekst() {
    return volgens(avatartekstWaarden);
}
QColor gekozenvlak() {
    return volgens(gekozenvlakWaarden);
}
QColor lichtvlak() {
    return volgens(lichtvlakWaarden);
}

QColor agendakleur(bool donker, std::optional<qint64> tint) {
    if (!tint)
        return paletkleur(donker, accentWaarden);
    // The remainder of a negative number is negative in C++, so 6 is added before the second
    // modulo: -1 gives 5, 7 gives 1. The index thus stays within 0 to 5 for every tint.
    const qint64 plek = ((*tint % 6) + 6) % 6;
    return paletkleur(donker, agendakleuren[std::size_t(plek)]);
}
QColor agendakleur(std::optional<qint64> tint) {
    return agendakleur(donker(), tint);
}

QColor systeemaccent() {
    return QApplication::palette().color(QPalette::Highlight);
}
QColor primair() {
    return QApplication::palette().color(QPalette::WindowText);
}
QColor secundair() {
    return metDekking(primair(), 0.55);
}
QColor tertiair() {
    return metDekking(primair(), 0.33);
}
QColor quaternair() {
    return metDekking(primair(), 0.16);
}
QColor quinair() {
    return metDekking(primair(), 0.05);
}
QColor scheiding() {
    return metDekking(primair(), 0.12);
}
QColor rood() {
    return volgens({0xFF3B30, 0xFF453A});
}
QColor oranje() {
    return volgens({0xFF9500, 0xFF9F0A});
}
QColor geel() {
    return volgens({0xFFCC00, 0xFFD60A});
}
QColor groen() {
    return volgens({0x34C759, 0x30D158});
}
QColor roze() {
    return volgens({0xFF2D55, 0xFF375F});
}
QColor grijs() {
    return volgens({0x8E8E93, 0x8E8E93});
}
QColor teal() {
    return volgens({0x30B0C7, 0x40C8E0});
}
QColor indigo() {
    return volgens({0x5856D6, 0x5E5CE6});
}
QColor blauw() {
    return volgens({0x007AFF, 0x0A84FF});
}

// Takes every colour from the `donker` argument and not from the palette in force, so it can be
// built before it is installed. Its Highlight and WindowText are what systeemaccent() and
// primair() read back afterwards.
QPalette applicatiepalet(bool donker) {
    const auto k = [donker](Kleurpaar paar) { return paletkleur(donker, paar); };
    const QColor inkt = donker ? QColor(0xEC, 0xE8, 0xE1) : QColor(0x22, 0x1F, 0x1A);
    // The application's own accent: a warm brown that carries white text in both appearances.
    const QColor merk = donker ? QColor(0xA8, 0x78, 0x2E) : QColor(0x9A, 0x68, 0x1C);
    QPalette p;
    p.setColor(QPalette::Window, k(achtergrondWaarden));
    p.setColor(QPalette::WindowText, inkt);
    p.setColor(QPalette::Base, k(kaartvlakWaarden));
    p.setColor(QPalette::AlternateBase, k(tweedevlakWaarden));
    p.setColor(QPalette::Text, inkt);
    p.setColor(QPalette::Button, k(kaartvlakWaarden));
    p.setColor(QPalette::ButtonText, inkt);
    p.setColor(QPalette::Highlight, merk);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, k(kaartvlakWaarden));
    p.setColor(QPalette::ToolTipText, inkt);
    p.setColor(QPalette::PlaceholderText, metDekking(inkt, 0.35));
    p.setColor(QPalette::Mid, k(randlijnWaarden));
    p.setColor(QPalette::Link, k(accentWaarden));
    // Has to come after the calls above: setColor without a group sets all groups, and would
    // overwrite these paler disabled inks.
    for (auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rol, metDekking(inkt, 0.4));
    return p;
}

} // namespace Palet

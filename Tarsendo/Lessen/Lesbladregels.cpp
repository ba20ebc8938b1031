/*
 * Reads and changes a lesson for the sheets without keeping anything itself: the readers take a
 * `Les`, and the edits pass a small function to the state's `wijzig`, which applies it to a copy
 * and drops a result equal to the lesson it has.
 */
#include "Tarsendo/Lessen/Lesbladregels.h"

#include "Tarsendo/Lessen/Lesbladstaat.h"

namespace Lesbladregels {

QString Les::*veldVan(Veld veld) {
    switch (veld) {
    case Veld::lesinhoud:
        return &Les::lesinhoud;
    case Veld::opdrachten:
        return &Les::opdrachten;
    case Veld::opTeVolgen:
        return &Les::opTeVolgen;
    case Veld::herinnering:
        return &Les::herinnering;
    }
    // Reached only by a value outside the enum.
    return &Les::lesinhoud;
}

void zetTekst(Lesbladstaat& staat, Veld veld, const QString& tekst) {
    QString Les::*veldlid = veldVan(veld);
    if (staat.les().*veldlid != tekst)
        staat.wijzig([veldlid, tekst](Les& les) { les.*veldlid = tekst; });
}

void zetMailbericht(Lesbladstaat& staat, const QString& tekst) {
    if (staat.les().mailbericht != tekst)
        staat.wijzig([tekst](Les& les) { les.mailbericht = tekst; });
}

QString afgelastOmschrijving(const Les& les) {
    return les.afgelast ? les.afgelast->omschrijving() : QString();
}

QString eigenReden(const Les& les) {
    // Two optionals are passed, the cancellation and then its own reason; the first must be tested
    // before the second is read.
    return les.afgelast && les.afgelast->eigenReden ? *les.afgelast->eigenReden : QString();
}

void kiesReden(Lesbladstaat& staat, Les::Afgelasting::Reden reden) {
    staat.wijzig([reden](Les& les) { les.afgelast = Les::Afgelasting::maak(reden); });
}

void zetEigenReden(Lesbladstaat& staat, const QString& tekst) {
    staat.wijzig([tekst](Les& les) { les.afgelast = Les::Afgelasting::metEigenWoorden(tekst); });
}

void gingTochDoor(Lesbladstaat& staat) {
    staat.wijzig([](Les& les) { les.afgelast.reset(); });
}

bool toontHerinnering(const Les& les, const std::optional<Les>& vorige) {
    return !les.vorigeKeerVerborgen && vorige && !vorige->herinnering.isEmpty();
}

void verbergHerinnering(Lesbladstaat& staat) {
    if (!staat.les().vorigeKeerVerborgen)
        staat.wijzig([](Les& les) { les.vorigeKeerVerborgen = true; });
}

// A sheet 660 wide leaves 608 and gets two blocks side by side; at 659 it is 607 and they do not.
bool naastElkaar(double bladbreedte) {
    return bladbreedte - 52 >= 608;
}

} // namespace Lesbladregels

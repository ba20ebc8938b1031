#pragma once

#include "Tarsendo/Onderdelen/Blokkaart.h"

#include <optional>

class Kaartkop;

// A card of a settings page: an optional header line with title and symbol, the content, and a footer
// below it (a text in callout size and the quiet ink, or any view), 10 points apart unless the card
// asks for other spacing.
class Kaartsectie : public Blokkaart {
    Q_OBJECT

public:
    Kaartsectie(const std::optional<QString>& titel, const QString& symbool, QWidget* inhoud,
                QWidget* voet = nullptr, QWidget* ouder = nullptr, int tussenruimte = 10);

    // A footer text, wrapping onto as many lines as it needs.
    static QWidget* voettekst(const QString& tekst);

    Kaartkop* kop() const { return m_kop; }
    QWidget* voet() const { return m_voet; }

private:
    Kaartkop* m_kop = nullptr;
    QWidget* m_voet;
};

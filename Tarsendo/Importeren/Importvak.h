#pragma once

#include "Tarsendo/Onderdelen/Kaartsectie.h"

// A card of an import sheet: a settings card whose header, content and footer stand 8 points apart.
class Importvak : public Kaartsectie {
    Q_OBJECT

public:
    Importvak(const std::optional<QString>& titel, const QString& symbool, QWidget* inhoud,
              QWidget* voet = nullptr, QWidget* ouder = nullptr);
    // The same with a footer text.
    Importvak(const std::optional<QString>& titel, const QString& symbool, QWidget* inhoud,
              const QString& voet, QWidget* ouder = nullptr);
};

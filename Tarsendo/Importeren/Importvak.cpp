#include "Tarsendo/Importeren/Importvak.h"

Importvak::Importvak(const std::optional<QString>& titel, const QString& symbool, QWidget* inhoud,
                     QWidget* voet, QWidget* ouder)
    : Kaartsectie(titel, symbool, inhoud, voet, ouder, 8) {}

Importvak::Importvak(const std::optional<QString>& titel, const QString& symbool, QWidget* inhoud,
                     const QString& voet, QWidget* ouder)
    : Kaartsectie(titel, symbool, inhoud, voettekst(voet), ouder, 8) {}

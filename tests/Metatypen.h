#pragma once

// The value types that the data tables of several tests hold, declared once: a program of several tests
// (cmake/Palvaro.cmake) may declare each only once.

#include "Kern/Academies/Leerjaar.h"
#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Administratie/Mailverzending.h"
#include "Kern/Administratie/Verzendantwoord.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Jaarplannen/Doelaanpassing.h"
#include "Kern/Jaarplannen/Jaarplanpunt.h"
#include "Kern/Leerlingen/Lesuurvoorstel.h"
#include "Kern/Lessen/Lesmoment.h"
#include "Kern/Lessen/Lesuur.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QDateTime>)
Q_DECLARE_METATYPE(Verzendantwoord)
Q_DECLARE_METATYPE(Mailverzending::Afloop)
Q_DECLARE_METATYPE(QList<Lesmoment>)
Q_DECLARE_METATYPE(std::optional<QList<Lesmoment>>)
Q_DECLARE_METATYPE(std::optional<Lesuurvoorstel>)
Q_DECLARE_METATYPE(std::optional<Leerjaar>)
Q_DECLARE_METATYPE(Lesuur)
Q_DECLARE_METATYPE(std::optional<Lesuur>)
Q_DECLARE_METATYPE(Jaarplanpunt)
Q_DECLARE_METATYPE(Doelaanpassing)
Q_DECLARE_METATYPE(Weekdag)
Q_DECLARE_METATYPE(Activiteit)
Q_DECLARE_METATYPE(std::optional<Weekdag>)

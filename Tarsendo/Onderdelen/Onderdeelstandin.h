#pragma once

#include <QString>

class QWidget;

// The content of a card that is not built yet: its header and "Dit onderdeel volgt nog.".
QWidget* onderdeelstandin(const QString& titel, const QString& symbool, QWidget* ouder = nullptr);

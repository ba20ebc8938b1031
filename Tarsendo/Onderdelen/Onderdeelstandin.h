#pragma once

#include <QString>

class QDialog;
class QWidget;

// The content of a card that is not built yet: its header and "Dit onderdeel volgt nog.".
QWidget* onderdeelstandin(const QString& titel, const QString& symbool, QWidget* ouder = nullptr);

// The content of a sheet that is not built yet: its name, "Dit scherm volgt nog." and "Sluit".
void vulStandinblad(QDialog& blad, const QString& naam);

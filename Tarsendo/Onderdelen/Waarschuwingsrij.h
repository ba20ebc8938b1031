#pragma once

#include <QString>

class QLabel;
class QWidget;

// A hidden row of an orange triangle and a wrapping caption beside it, for a sheet's warning or
// refusal; `tekst` is set to the caption. The sheet shows the row when it has something to say.
QWidget* waarschuwingsrij(const QString& naam, QLabel*& tekst, qreal verhouding);

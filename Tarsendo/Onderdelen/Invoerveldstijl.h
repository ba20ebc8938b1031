#pragma once

#include <QFont>

class QLineEdit;

// The input box of the entry screens: 30 points high, a capsule with a faint fill and a thin rim,
// 15 points of room left and right. The password form hides what is typed.
void invoerveldstijl(QLineEdit* veld, const QFont& letters);
void wachtwoordveldstijl(QLineEdit* veld, const QFont& letters);

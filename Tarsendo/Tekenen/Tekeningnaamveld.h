#pragma once

#include <QString>

class QLineEdit;

// The name field of the drawing sheets: one line on a capsule in the card colour with a fine edge,
// 11 points of room left and right, `hoogte` high, and its clear button ("Wissen") while it holds
// any text, spaces too.
QLineEdit* tekeningnaamveld(const QString& plaatshouder, int hoogte);

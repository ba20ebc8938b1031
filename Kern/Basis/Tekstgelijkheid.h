#pragma once

#include <QStringView>

// Exact comparison of texts: case-sensitive, untrimmed, character for character. Two texts that
// spell the same characters in another Unicode composition ("é" as one code point or as "e" with a
// combining accent) are the same text: a name typed on another device may arrive either way.
bool zelfdeTekst(QStringView a, QStringView b);

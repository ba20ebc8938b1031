#pragma once

#include <QString>
#include <QStringView>

// The text with case and diacritics folded away, independent of any locale: "Çello" and "cello"
// fold alike, and "ß" folds to "ss" as upper-casing and lower-casing again would.
QString gevouwen(QStringView tekst);

// The search form in which texts are compared when searching or matching names: folded, every
// "-" and "_" a space, every "." removed, white space and line breaks trimmed at both ends.
QString zoekvorm(QStringView tekst);

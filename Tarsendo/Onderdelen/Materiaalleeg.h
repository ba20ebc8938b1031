#pragma once

#include "Tarsendo/Onderdelen/Placeholder.h"

// The empty state of a list on a material card: its text alone, quiet and centred, without the symbol
// and the height a column's empty state takes.
class Materiaalleeg : public Placeholder {
    Q_OBJECT

public:
    explicit Materiaalleeg(const QString& tekst, QWidget* ouder = nullptr);
};

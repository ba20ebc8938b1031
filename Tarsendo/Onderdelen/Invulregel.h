#pragma once

#include "Tarsendo/Onderdelen/Kaartkop.h"

// A form row of a sheet that creates a record: the label with its required mark in the label column,
// orange with `fout`, then the field.
class Invulregel : public Formregel {
    Q_OBJECT

public:
    Invulregel(const QString& label, QWidget* inhoud, bool verplicht = false, bool fout = false,
               bool eerste = false, QWidget* ouder = nullptr);
};

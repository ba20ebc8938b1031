/*
 * Passes a `Veldkop` with the required and error marks to `Formregel` as its label.
 */
#include "Tarsendo/Onderdelen/Invulregel.h"

#include "Tarsendo/Onderdelen/Veldkop.h"

Invulregel::Invulregel(const QString& label, QWidget* inhoud, bool verplicht, bool fout, bool eerste,
                       QWidget* ouder)
    : Formregel(new Veldkop(label, verplicht, fout), inhoud, eerste, ouder) {}

/*
 * Builds the editor's cards on one shared model: instruments and keywords both get a
 * `Lijstsectie`, told apart by the list passed in, while files get a `Bestandenkaart`.
 */
#include "Tarsendo/Bibliotheek/Werkbladkaarten.h"

#include "Tarsendo/Bibliotheek/Bestandenkaart.h"
#include "Tarsendo/Bibliotheek/Lijstsectie.h"

QWidget* Werkbladkaarten::instrumenten(Werkbladmodel& model, QWidget* ouder) {
    return new Lijstsectie(model, Bibliotheekinstellingen::Lijst::instrumenten, ouder);
}

QWidget* Werkbladkaarten::trefwoorden(Werkbladmodel& model, QWidget* ouder) {
    return new Lijstsectie(model, Bibliotheekinstellingen::Lijst::tags, ouder);
}

QWidget* Werkbladkaarten::bestanden(Werkbladmodel& model, QWidget* ouder) {
    return new Bestandenkaart(model, ouder);
}

#include "Tarsendo/Lessen/Lesbladtekst.h"

#include <QVBoxLayout>

// A placeholder until the text column arrives: it keeps the interface, shows nothing.
Lesbladtekst::Lesbladtekst(Lesbladmodel& model, Voorkeuren& voorkeuren, QWidget* ouder)
    : QWidget(ouder), m_model(model), m_voorkeuren(voorkeuren), m_lagen(new QVBoxLayout(this)) {
    m_lagen->setContentsMargins(0, 0, 0, 0);
    toon();
}

void Lesbladtekst::zetBladbreedte(double bladbreedte) {
    m_bladbreedte = bladbreedte;
}

void Lesbladtekst::zetBibliotheekGetoond(bool) {}

void Lesbladtekst::toon() {}

#include "Tarsendo/Lesmail/Groepsmailblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Onderdeelstandin.h"

using namespace Qt::StringLiterals;

Groepsmailblad::Groepsmailblad(Administratie& administratie, Lesuur lesuur, Lesbladstaat& staat,
                               Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht, QWidget* ouder)
    : QDialog(ouder)
    , m_administratie(&administratie)
    , m_lesuur(std::move(lesuur))
    , m_staat(&staat)
    , m_tekeningbeeld(std::move(tekeningbeeld))
    , m_bewaarBericht(std::move(bewaarBericht)) {
    setObjectName(u"groepsmailblad"_s);
    vulStandinblad(*this, naam);
}

Groepsmailblad* Groepsmailblad::open(Administratie& administratie, Lesuur lesuur, Lesbladstaat& staat,
                                     Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht,
                                     QWidget* ouder) {
    auto* blad = new Groepsmailblad(administratie, std::move(lesuur), staat, std::move(tekeningbeeld),
                                    std::move(bewaarBericht), ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->show();
    return blad;
}

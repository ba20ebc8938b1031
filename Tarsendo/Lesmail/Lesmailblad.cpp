#include "Tarsendo/Lesmail/Lesmailblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Onderdeelstandin.h"

using namespace Qt::StringLiterals;

Lesmailblad::Lesmailblad(Administratie& administratie, Inschrijving inschrijving, Lesbladstaat& staat,
                         Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht, QWidget* ouder)
    : QDialog(ouder)
    , m_administratie(&administratie)
    , m_inschrijving(std::move(inschrijving))
    , m_staat(&staat)
    , m_tekeningbeeld(std::move(tekeningbeeld))
    , m_bewaarBericht(std::move(bewaarBericht)) {
    setObjectName(u"lesmailblad"_s);
    vulStandinblad(*this, naam);
}

Lesmailblad* Lesmailblad::open(Administratie& administratie, Inschrijving inschrijving, Lesbladstaat& staat,
                               Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht, QWidget* ouder) {
    auto* blad = new Lesmailblad(administratie, std::move(inschrijving), staat, std::move(tekeningbeeld),
                                 std::move(bewaarBericht), ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->show();
    return blad;
}

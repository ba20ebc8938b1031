/*
 * Puts a pupil's lesson sheet together: header, text and action bar are built on one shared model
 * and handed to the base with bouw. The base constructor comes first, as it receives the factory
 * for that model, which model() then returns under its own type. Requests from the three parts
 * arrive as signals and open a further sheet, start the question for another reason or turn on the
 * library.
 */
#include "Tarsendo/Lessen/Lesblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Leerlingen/Leerlingkaart.h"
#include "Tarsendo/Lesmail/Lesmailblad.h"
#include "Tarsendo/Lessen/Lesbladbalk.h"
#include "Tarsendo/Lessen/Lesbladkop.h"
#include "Tarsendo/Lessen/Lesbladmodel.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Lessen/Lesbladtekst.h"
#include "Tarsendo/Lessen/Lessenlijst.h"

#include <QDialog>

using namespace Qt::StringLiterals;

Lesblad::Lesblad(Administratie& administratie, Inschrijving inschrijving, QDateTime datum, Les les,
                 Acties acties, Voorkeuren& voorkeuren, Opnamebalie* balie, QWidget* ouder, Wekker& wekker,
                 const Klok& klok, Kalender kalender)
    : Lesbladbasis(administratie, inschrijving.id, datum, std::move(les), std::move(acties), voorkeuren,
                   balie, ouder, wekker,
                   [&](Lesbladstaat& staat) {
                       return std::make_unique<Lesbladmodel>(staat, inschrijving, klok, std::move(kalender));
                   })
    , m_inschrijving(std::move(inschrijving)) {
    m_kop = new Lesbladkop(model());
    connect(m_kop, &Lesbladkop::ficheGevraagd, this, &Lesblad::toonFiche);
    connect(m_kop, &Lesbladkop::alleLessenGevraagd, this, &Lesblad::toonAlleLessen);

    m_tekst = new Lesbladtekst(model(), voorkeuren);
    connect(m_tekst, &Lesbladtekst::andereRedenGevraagd, this, &Lesblad::vraagEigenReden);
    // The explicit this-> reaches the inherited accessor; the bare name would find the
    // constructor's parameter.
    connect(m_tekst, &Lesbladtekst::toonBibliotheekGevraagd, this,
            [this] { zetToonBibliotheek(this->voorkeuren(), true); });

    auto* balk = new Lesbladbalk(model());
    connect(balk, &Lesbladbalk::mailGevraagd, this, &Lesblad::toonMail);

    // Comes last because the library callback and zetBladbreedte both use m_tekst, which must
    // exist before the base can call them.
    bouw(Delen{.naam = u"lesblad"_s,
               .kop = m_kop,
               .inhoud = m_tekst,
               .balk = balk,
               .inschrijving = m_inschrijving,
               .groep = std::nullopt,
               .bibliotheekGetoond = [this](bool getoond) { m_tekst->zetBibliotheekGetoond(getoond); }});
}

Lesbladmodel& Lesblad::model() const {
    // The frame holds the model this sheet made.
    return static_cast<Lesbladmodel&>(basismodel());
}

// The text names what a click will do, not the present state: with the library shown it offers to
// hide it.
QString Lesblad::bibliotheekhulp(bool getoond) {
    return getoond ? u"Verberg de bibliotheek"_s : u"Toon de bibliotheek om een werk naar de les te slepen"_s;
}

void Lesblad::toonAlleLessen() {
    presenteer(Lessenlijst::open(administratie(), m_inschrijving.leerlingId, this));
}

void Lesblad::toonFiche() {
    const std::optional<Leerling> leerling = model().leerling();
    if (!leerling) {
        // A pupil that no longer exists: the card sheet has nothing to show.
        auto* leeg = new QDialog(this);
        leeg->setObjectName(u"legeLeerlingkaart"_s);
        leeg->setAttribute(Qt::WA_DeleteOnClose);
        // Modality has to be set before show, since Qt does not apply a change to a window that is
        // already visible.
        leeg->setWindowModality(Qt::WindowModal);
        leeg->resize(420, 200);
        leeg->show();
        presenteer(leeg);
        return;
    }
    toonKaart(*leerling);
}

void Lesblad::toonMail() {
    presenteer(
        Lesmailblad::open(administratie(), m_inschrijving, staat(), tekeningbeeld(), bewaarBericht(), this));
}

// Only the text is told the width; the header and the bar get no call from here.
void Lesblad::zetBladbreedte(double bladbreedte) {
    m_tekst->zetBladbreedte(bladbreedte);
}

/*
 * Builds the material section of a lesson sheet, for a pupil or for a group hour, as one column of
 * repertoire, recordings with attachments, and agenda. The blocks share the sheet's
 * `Lesbladstaat`, so what they change ends up in the same working copy as the text fields. After
 * construction only two things vary: the direction of the recordings and attachments pair, and
 * whether the repertoire offers to show the library.
 */
#include "Tarsendo/Lessen/Lesmateriaal.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Bijlagen/Lesbijlagen.h"
#include "Tarsendo/Lessen/Lesbladmodel.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Opnames/Lesopnames.h"
#include "Tarsendo/Repertoire/Repertoireoverzicht.h"
#include "Tarsendo/Toonmomenten/Toonmomentenblok.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>

using namespace Qt::StringLiterals;

// A pupil's sheet has no group hour, hence the `std::nullopt`; all building happens in the other
// constructor.
Lesmateriaal::Lesmateriaal(Lesbladmodel& model, Voorkeuren& voorkeuren, QWidget* ouder)
    : Lesmateriaal(model.administratie(), model.staat(), voorkeuren, model.inschrijving().leerlingId,
                   model.inschrijving(), std::nullopt, ouder) {}

Lesmateriaal::Lesmateriaal(Administratie& administratie, Lesbladstaat& staat, Voorkeuren& voorkeuren,
                           const QString& leerlingId, std::optional<Inschrijving> inschrijving,
                           std::optional<QString> groepsuurId, QWidget* ouder)
    : QWidget(ouder) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(10);
    kolom->addWidget(sectietitel(u"Materiaal"_s), 0, Qt::AlignLeft);

    // The card keeps the lesson's lists of works in step through the sheet's own copy.
    const Lesbinding les = Lesbinding::van(staat);
    m_repertoire = new Repertoireoverzicht(administratie, voorkeuren, leerlingId, std::move(inschrijving),
                                           true, les, {}, false, administratie.lesuurMetId(groepsuurId),
                                           Repertoireoverzicht::Plaats::les);
    kolom->addWidget(m_repertoire);
    // Starts with the action on offer, until the sheet reports that the column is shown. It needs
    // `m_repertoire`, so it can't come earlier.
    zetBibliotheekGetoond(false);

    // An empty id means a group hour and is passed on as no pupil. Stopping goes through `staat`,
    // which stores the sound with the lesson where recording started; the function keeps a
    // reference, so `staat` must outlive this block.
    m_opnames = new Lesopnames(administratie,
                               leerlingId.isEmpty() ? std::nullopt : std::optional<QString>(leerlingId),
                               staat, staat.opnemer(), [&staat] { staat.bewaarLopendeOpname(); });
    m_bijlagen = new Lesbijlagen(administratie, staat, voorkeuren);
    // Equal stretch factors let both blocks share the width evenly when they stand side by side.
    m_paar = new QBoxLayout(QBoxLayout::LeftToRight);
    m_paar->setSpacing(14);
    m_paar->addWidget(m_opnames, 1, Qt::AlignTop);
    m_paar->addWidget(m_bijlagen, 1, Qt::AlignTop);
    kolom->addLayout(m_paar);

    kolom->addSpacing(8);
    kolom->addWidget(sectietitel(u"Agenda"_s), 0, Qt::AlignLeft);
    m_toonmomenten = new Toonmomentenblok(administratie, leerlingId, groepsuurId);
    kolom->addWidget(new Blokkaart(m_toonmomenten));
}

QLabel* Lesmateriaal::sectietitel(const QString& titel) {
    return tekstlabel(titel.toUpper(), Letters::stijl(Letters::Stijl::caption, QFont::DemiBold, true, 0.8),
                      Palet::tertiair());
}

void Lesmateriaal::zetNaastElkaar(bool naastElkaar) {
    m_paar->setDirection(naastElkaar ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

// Read from the layout itself, so there is no separate flag that could differ from what is on
// screen.
bool Lesmateriaal::naastElkaar() const {
    return m_paar->direction() == QBoxLayout::LeftToRight;
}

void Lesmateriaal::zetBibliotheekGetoond(bool getoond) {
    // An empty function withdraws the action from the block.
    if (getoond)
        m_repertoire->zetToonBibliotheek({});
    else
        m_repertoire->zetToonBibliotheek([this] { emit toonBibliotheekGevraagd(); });
}

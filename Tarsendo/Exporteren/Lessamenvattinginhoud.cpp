/*
 * Turns one summary into a column of cards, entirely in the constructor. There is no way to update
 * it: for another summary the owner makes a new widget. Titles, captions and status lines come
 * from Samenvattingafdruk, which also supplies the blocks of the PDF, while this code decides only
 * on layout, fonts and colours.
 */
#include "Tarsendo/Exporteren/Lessamenvattinginhoud.h"

#include "Kern/Lessen/Samenvattingafdruk.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Lessamenvattinginhoud::Lessamenvattinginhoud(const Lessamenvatting& samenvatting, QWidget* ouder)
    : QWidget(ouder) {
    setObjectName(u"samenvattinginhoud"_s);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(14);
    // There is no return after this line: the loop over the sections runs for an empty summary
    // too, and the repertoire has its own check.
    if (samenvatting.isLeeg()) {
        QLabel* leeg = tekstlabel(Samenvattingafdruk::leegOpScherm(samenvatting), Letters::callout(),
                                  Palet::tertiair(), true);
        leeg->setObjectName(u"leeg"_s);
        leeg->setContentsMargins(0, 6, 0, 6);
        kolom->addWidget(leeg);
    }
    for (const Samenvattingafdruk::Sectie& sectie : Samenvattingafdruk::secties(samenvatting)) {
        Blokkaart* kaart = Blokkaart::metKolom(8);
        kaart->kolom()->addWidget(new Kaartkop(sectie.titel, sectie.symbool));
        // Each note gets its own row widget with the caption close below it, 2 apart, while the
        // card's own column separates the notes from each other.
        for (const Lessamenvatting::Notitie& notitie : sectie.notities) {
            auto* rij = new QWidget;
            auto* stapel = new QVBoxLayout(rij);
            stapel->setContentsMargins(0, 2, 0, 2);
            stapel->setSpacing(2);
            QLabel* tekst = tekstlabel(notitie.tekst, Letters::body(), Palet::primair(), true);
            // Lets the user select and copy the note's text, for instance into an evaluation.
            tekst->setTextInteractionFlags(Qt::TextSelectableByMouse);
            stapel->addWidget(tekst);
            stapel->addWidget(tekstlabel(Samenvattingafdruk::bijschrift(notitie), Letters::caption(),
                                         Palet::secundair(), true));
            kaart->kolom()->addWidget(rij);
        }
        kolom->addWidget(kaart);
    }
    // Without this check a summary with notes but no pieces would end in a card with just a
    // heading.
    if (!samenvatting.repertoire.isEmpty()) {
        Blokkaart* kaart = Blokkaart::metKolom(6);
        kaart->setObjectName(u"repertoire"_s);
        kaart->kolom()->addWidget(new Kaartkop(Samenvattingafdruk::repertoiretitel, u"music.note.list"_s));
        for (const Lessamenvatting::Stuk& stuk : samenvatting.repertoire) {
            auto* rij = new QWidget;
            auto* regel = new QHBoxLayout(rij);
            regel->setContentsMargins(0, 2, 0, 2);
            regel->setSpacing(8);
            auto* links = new QVBoxLayout;
            links->setSpacing(1);
            links->addWidget(tekstlabel(stuk.titel, Letters::body(QFont::Medium), Palet::primair(), true));
            // A piece without a subtitle gets no second label, so no blank line appears under its
            // title.
            if (const std::optional<QString> onder = Samenvattingafdruk::onderschrift(stuk))
                links->addWidget(tekstlabel(*onder, Letters::caption(), Palet::secundair(), true));
            // The left column has stretch 1 and the status 0, so the title takes the width that is
            // left over. The top alignment keeps the status beside the title when the left column
            // is higher than one line.
            regel->addLayout(links, 1);
            regel->addWidget(
                tekstlabel(Samenvattingafdruk::statusregel(stuk), Letters::caption(), Palet::secundair()), 0,
                Qt::AlignTop);
            kaart->kolom()->addWidget(rij);
        }
        kolom->addWidget(kaart);
    }
}

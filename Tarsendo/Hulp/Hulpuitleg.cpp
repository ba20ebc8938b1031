/*
 * Builds the body of a help card once, in the constructor, as one column of widgets. The two local
 * helpers make the Markdown labels and the numbered lists, and parts the card lacks add nothing to
 * the column. The destination button passes its place to the caller's function.
 */
#include "Tarsendo/Hulp/Hulpuitleg.h"

#include "Tarsendo/Hulp/Hoogtelabel.h"

#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The manual's own text, read as Markdown: **bold**, *italics*; the teacher can select and copy it.
QLabel* markdownlabel(const QString& tekst) {
    auto* label = new Hoogtelabel;
    label->setFont(Letters::callout());
    label->setTextFormat(Qt::MarkdownText);
    label->setText(tekst);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Numbers the steps from 1 by their place in the list. Adding each row to lijst gives its labels
// to kolom, which then owns them.
QWidget* genummerdeStappen(const QStringList& stappen) {
    auto* kolom = new QWidget;
    auto* lijst = new QVBoxLayout(kolom);
    lijst->setContentsMargins(0, 0, 0, 0);
    lijst->setSpacing(6);
    QFont cijfers = Letters::vasteBreedte(Letters::Stijl::callout);
    cijfers.setWeight(QFont::DemiBold);
    for (qsizetype i = 0; i < stappen.size(); ++i) {
        auto* rij = new QHBoxLayout;
        rij->setSpacing(10);
        QLabel* nummer = tekstlabel(QString::number(i + 1), cijfers, Palet::accent());
        // One width for the numbers makes the step texts start at the same left edge.
        nummer->setFixedWidth(16);
        nummer->setAlignment(Qt::AlignRight | Qt::AlignTop);
        rij->addWidget(nummer, 0, Qt::AlignTop);
        rij->addWidget(markdownlabel(stappen[i]), 1);
        lijst->addLayout(rij);
    }
    return kolom;
}

} // namespace

Hulpuitleg::Hulpuitleg(const Hulpfiche& fiche, Toon toon, QWidget* ouder) : QWidget(ouder) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(12);
    kolom->addWidget(markdownlabel(fiche.uitleg));
    if (!fiche.stappen.isEmpty())
        kolom->addWidget(genummerdeStappen(fiche.stappen));
    // Steps {A, B} with tablet steps {A, B} give one list; tablet steps {A, C} give a second one
    // under its own heading.
    if (fiche.ipadStappen && *fiche.ipadStappen != fiche.stappen) {
        auto* ipad = new QVBoxLayout;
        ipad->setSpacing(6);
        ipad->addWidget(
            tekstlabel(u"Op een tablet"_s, Letters::caption(QFont::DemiBold), Palet::secundair()));
        ipad->addWidget(genummerdeStappen(*fiche.ipadStappen));
        kolom->addLayout(ipad);
    }
    if (fiche.bestemming) {
        // The button keeps its own copy, because fiche is a reference that may be gone by the time
        // of a click.
        const Hulpbestemming bestemming = *fiche.bestemming;
        auto* knop = new Balkknop(u"Toon me: "_s + bestemming.titel(), u"arrow.forward.circle"_s);
        knop->setObjectName(u"toonMe"_s);
        connect(knop, &Balkknop::clicked, this, [toon = std::move(toon), bestemming] {
            // An empty function is accepted: the button then does nothing.
            if (toon)
                toon(bestemming);
        });
        kolom->addSpacing(2);
        kolom->addWidget(knop, 0, Qt::AlignLeft);
    }
}

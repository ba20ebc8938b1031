/*
 * Fills a notice pill once, in its constructor, with a turning wheel or a check mark and then one
 * line of text. The pill keeps its own copy of the notice and nothing here updates it, so a
 * changed notice needs a new pill.
 */
#include "Tarsendo/Hoofdscherm/Kortemeldingspil.h"

#include "Tarsendo/Hoofdscherm/Meldingwoorden.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

Kortemeldingspil::Kortemeldingspil(const Kortemelding& melding, QWidget* ouder)
    : Meldingspil(10, ouder), m_melding(melding) {
    setObjectName(u"kortemelding"_s);
    if (melding.bezig) {
        auto* wiel = new Draaiwiel;
        wiel->setObjectName(u"bezig"_s);
        rij()->addWidget(wiel, 0, Qt::AlignVCenter);
    } else {
        auto* vinkje = new QLabel;
        vinkje->setObjectName(u"vinkje"_s);
        vinkje->setPixmap(
            Iconen::beeld(Meldingwoorden::klaarSymbool, Palet::groen(), 16, devicePixelRatioF()));
        rij()->addWidget(vinkje, 0, Qt::AlignVCenter);
    }
    // One line whatever the text holds: line breaks become spaces and nothing wraps.
    QString regel = melding.tekst;
    // Each break is replaced in place, so the length stays the same: "a\r\nb" becomes "a", two
    // spaces, "b".
    for (QChar& teken : regel)
        if (teken == u'\n' || teken == u'\r' || teken == QChar::LineSeparator ||
            teken == QChar::ParagraphSeparator)
            teken = u' ';
    auto* tekst = new QLabel(regel);
    tekst->setObjectName(u"tekst"_s);
    // Markup in the notice, such as a bold tag, shows as typed instead of being rendered.
    tekst->setTextFormat(Qt::PlainText);
    tekst->setWordWrap(false);
    tekst->setFont(Letters::callout());
    rij()->addWidget(tekst, 0, Qt::AlignVCenter);
}

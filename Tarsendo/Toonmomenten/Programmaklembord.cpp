/*
 * Puts one programme on the clipboard in several formats at once, so that the application that
 * pastes can take the richest one it understands.
 */
#include "Tarsendo/Toonmomenten/Programmaklembord.h"

#include "Kern/Activiteiten/Programmatekst.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace Qt::StringLiterals;

namespace Programmaklembord {

void kopieer(const Programmatekst& programma) {
    QClipboard* klembord = QGuiApplication::clipboard();
    klembord->clear();
    auto* inhoud = new QMimeData;
    inhoud->setText(programma.tekst());
    inhoud->setHtml(programma.html());
    const QByteArray rtf = programma.rtf();
    // Word processors on this desktop look for either name.
    inhoud->setData(u"text/rtf"_s, rtf);
    inhoud->setData(u"application/rtf"_s, rtf);
    // Ownership of the data passes to the clipboard here, so nothing deletes it afterwards.
    klembord->setMimeData(inhoud);
}

} // namespace Programmaklembord

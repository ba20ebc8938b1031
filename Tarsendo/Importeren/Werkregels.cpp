/*
 * Builds a line of an icon with text, and empties a layout so that such lines can be built anew.
 */
#include "Tarsendo/Importeren/Werkregels.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>

QWidget* Werkregels::symboolregel(const QString& symbool, const QString& tekst, const QFont& letters,
                                  const QColor& kleur, const QColor& symboolkleur) {
    auto* regel = new QWidget;
    auto* rij = new QHBoxLayout(regel);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(6);
    auto* beeld = new QLabel;
    beeld->setPixmap(Iconen::beeld(symbool, symboolkleur, QFontMetrics(letters).ascent()));
    rij->addWidget(beeld, 0, Qt::AlignTop);
    QLabel* label = tekstlabel(QString(), letters, kleur, true);
    zetTekst(label, tekst, alineagrens);
    rij->addWidget(label, 1);
    return regel;
}

void Werkregels::leeg(QLayout* lagen) {
    // `takeAt(0)` hands over the first item and moves the rest up, until it returns null for an
    // empty layout.
    while (QLayoutItem* oud = lagen->takeAt(0)) {
        // Deleting a layout item leaves its widget alive, hence two deletes; `widget()` is null
        // for a spacer, which `delete` accepts.
        delete oud->widget();
        delete oud;
    }
}

/*
 * Draws the one-line text of a list column in its cell and builds the widget that shows its values
 * one below the other.
 */
#include "Tarsendo/Bibliotheek/Lijstcel.h"

#include "Tarsendo/Bibliotheek/Celtekst.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

void Lijstcel::teken(QPainter& schilder, const QRectF& vak, bool gekozen) const {
    Celtekst::tekenOfStreep(schilder, vak, tekst, Letters::body(), Palet::secundair(), gekozen);
}

// The widget is made without a parent, so the caller has to take ownership of it. With fewer than
// two values the result is null, which the caller must expect.
QWidget* Lijstcel::ballon() const {
    if (!heeftBallon())
        return nullptr;
    auto* inhoud = new QWidget;
    auto* rooster = new QGridLayout(inhoud);
    rooster->setContentsMargins(12, 12, 12, 12);
    rooster->setVerticalSpacing(3);
    rooster->setHorizontalSpacing(6);
    for (int i = 0; i < waarden.size(); ++i) {
        QLabel* waarde = Celtekst::label(waarden[i], Letters::callout(), Palet::primair());
        // Numbers take column 0, aligned right so that the dots of "9." and "10." line up, and
        // push the values to column 1.
        if (genummerd) {
            QLabel* nummer = Celtekst::label(QString::number(i + 1) + u'.',
                                             Letters::stijl(Letters::Stijl::callout, QFont::Normal, true),
                                             Palet::secundair());
            nummer->setAlignment(Qt::AlignRight | Qt::AlignBaseline);
            rooster->addWidget(nummer, i, 0, Qt::AlignRight | Qt::AlignBaseline);
            rooster->addWidget(waarde, i, 1, Qt::AlignLeft | Qt::AlignBaseline);
        } else {
            rooster->addWidget(waarde, i, 0, Qt::AlignLeft);
        }
    }
    return inhoud;
}

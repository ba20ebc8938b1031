/*
 * Gives a QTableView the shared look by setting its behaviour, palette and headers in one call.
 * The colours are read from Palet at that moment and copied into the table, so a change of colours
 * shows only after pasToe is called again.
 */
#include "Tarsendo/Onderdelen/Tabelstijl.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QHeaderView>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace Tabelstijl {

QColor gekozenInkt() {
    return Palet::primair();
}

void pasToe(QTableView& tabel, int rijhoogte, int rand) {
    tabel.setFrameShape(QFrame::NoFrame);
    tabel.setShowGrid(false);
    tabel.setAlternatingRowColors(true);
    tabel.setWordWrap(false);
    tabel.setSelectionBehavior(QAbstractItemView::SelectRows);
    tabel.setSelectionMode(QAbstractItemView::ExtendedSelection);
    tabel.setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabel.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    tabel.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Starts from the table's present palette, so the roles not set here keep their colours.
    QPalette p = tabel.palette();
    p.setColor(QPalette::Base, Palet::kaartvlak());
    p.setColor(QPalette::AlternateBase, Palet::lichtvlak());
    p.setColor(QPalette::Highlight, Palet::gekozenvlak());
    p.setColor(QPalette::HighlightedText, gekozenInkt());
    tabel.setPalette(p);

    QHeaderView* rijkop = tabel.verticalHeader();
    // Even hidden, the vertical header decides the row heights. Fixed keeps each row at
    // `rijhoogte`, whatever its contents.
    rijkop->hide();
    rijkop->setSectionResizeMode(QHeaderView::Fixed);
    rijkop->setDefaultSectionSize(rijhoogte);

    QHeaderView* kop = tabel.horizontalHeader();
    kop->setFont(Letters::callout(QFont::Medium));
    kop->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    kop->setHighlightSections(false);
    kop->setMinimumSectionSize(40);
    kop->setSectionResizeMode(QHeaderView::Interactive);
    // The first arg fills %1 and %2 together, the next %3, and the last both places of %4. With a
    // `rand` of 8 the padding becomes 3px 8px. name() writes a colour as #rrggbb, without its
    // opacity.
    kop->setStyleSheet(u"QHeaderView::section { background: %1; color: %2; padding: 3px %3px; border: none;"
                       " border-bottom: 1px solid %4; border-right: 1px solid %4; }"_s
                           .arg(Palet::kaartvlak().name(), Palet::secundair().name())
                           .arg(rand)
                           .arg(Palet::randlijn().name()));
}

} // namespace Tabelstijl

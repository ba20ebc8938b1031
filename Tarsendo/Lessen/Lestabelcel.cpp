/*
 * Draws the cells of the lessons table in two layers: the style paints the background and
 * selection, then the content goes on top by hand, inside a margin. initStyleOption picks the font
 * and colours per column, and paint applies it to its own copy of the option. Text columns take
 * their words from the index, while the mailed and academy columns find their Lestabelrij in the
 * model by the id the index gives.
 */
#include "Tarsendo/Lessen/Lestabelcel.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lessen/Lessentabelmodel.h"
#include "Tarsendo/Onderdelen/Academiekleur.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QApplication>
#include <QPainter>

using Kolom = Lessentabelmodel::Kolom;

namespace {

constexpr int vinkmaat = 12;
constexpr int stipmaat = 8;

// at() needs a column in range, so an invalid index (column -1) must not come here.
Kolom kolomVan(const QModelIndex& index) {
    return Lessentabelmodel::kolommen().at(index.column()).kolom;
}

} // namespace

Lestabelcel::Lestabelcel(const Lessentabelmodel& model, QObject* ouder)
    : QStyledItemDelegate(ouder), m_model(model) {}

// The base fills the option from the model first, so that the settings after it win. Qt's size
// hint goes through here too: the fonts chosen here also count in the measured cell sizes.
void Lestabelcel::initStyleOption(QStyleOptionViewItem* optie, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(optie, index);
    switch (kolomVan(index)) {
    case Kolom::datum:
    case Kolom::leerjaar:
        optie->font = Letters::stijl(Letters::Stijl::body, QFont::Normal, true);
        break;
    case Kolom::leerling:
        optie->font = Letters::body(QFont::Medium);
        break;
    default:
        optie->font = Letters::body();
        break;
    }
    optie->textElideMode = Qt::ElideRight;
    optie->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    optie->palette.setColor(QPalette::Text, Palet::primair());
    optie->palette.setColor(QPalette::HighlightedText, Palet::primair());
}

void Lestabelcel::paint(QPainter* schilder, const QStyleOptionViewItem& optie,
                        const QModelIndex& index) const {
    // The row's fill across the whole cell; the content inside the cell's margin.
    QStyleOptionViewItem achter = optie;
    initStyleOption(&achter, index);
    // With the text left in, the style would draw it as well, under the text drawn below.
    achter.text.clear();
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &achter, schilder, optie.widget);
    const Kolom kolom = kolomVan(index);
    if (kolom != Kolom::gemaild && kolom != Kolom::academie) {
        const QRect plek = optie.rect.adjusted(rand, 0, -rand, 0);
        schilder->save();
        schilder->setFont(achter.font);
        schilder->setPen(Palet::primair());
        // One line: line breaks of the lesson texts become spaces.
        schilder->drawText(
            plek, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(achter.font)
                .elidedText(ingekort(index.data().toString()).simplified(), Qt::ElideRight, plek.width()));
        schilder->restore();
        return;
    }
    const QString id = index.data(Lessentabelmodel::IdRol).toString();
    const auto rij = std::find_if(m_model.rijen().cbegin(), m_model.rijen().cend(),
                                  [&id](const Lestabelrij& r) { return r.id == id; });
    // Without a row only the background stays. Leaving before save() keeps the painter's saved
    // states balanced.
    if (rij == m_model.rijen().cend())
        return;
    schilder->save();
    schilder->setRenderHint(QPainter::Antialiasing);
    if (kolom == Kolom::gemaild) {
        if (!rij->mails.isEmpty()) {
            // A last mail that only waits in the outbox gets the clock, never the tick.
            const bool wacht = rij->mails.last().klaargezet;
            const QRectF vak(0, 0, vinkmaat, vinkmaat);
            // The box moves by the distance between the two centres: in a cell of 100 by 24 it
            // ends up from 44 to 56 across and from 6 to 18 down.
            Iconen::teken(*schilder, vak.translated(QRectF(optie.rect).center() - vak.center()),
                          wacht ? QStringView(u"clock") : QStringView(u"checkmark"),
                          wacht ? Palet::oranje() : Palet::tertiair());
        }
        schilder->restore();
        return;
    }
    QRectF plek = QRectF(optie.rect).adjusted(rand, 0, -rand, 0);
    const std::optional<Academie> academie = m_model.administratie().academieMetId(rij->academieId);
    if (academie) {
        schilder->setPen(Qt::NoPen);
        schilder->setBrush(academiekleur(Academieschets::van(*academie)));
        schilder->drawEllipse(QRectF(plek.left(), plek.center().y() - stipmaat / 2.0, stipmaat, stipmaat));
        // setLeft keeps the right edge, so the text gets narrower: in a cell from 0 to 100 the dot
        // runs from 6 to 14 and the text from 20 to 94. Without an academy there is no dot and the
        // text starts at 6.
        plek.setLeft(plek.left() + stipmaat + 6);
    }
    const QFont letters = Letters::body();
    schilder->setFont(letters);
    schilder->setPen(Palet::primair());
    schilder->drawText(
        plek, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(letters).elidedText(ingekort(rij->academie), Qt::ElideRight, int(plek.width())));
    schilder->restore();
}

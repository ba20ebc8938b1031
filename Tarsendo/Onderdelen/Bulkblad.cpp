/*
 * Builds the shared frame of the bulk sheets: a head, a column the derived sheet fills, and a
 * foot. A derived sheet adds its parts to `inhoud()` and calls `sluitAf`, which creates and
 * connects the buttons; until then both button pointers are null. A click on "Toepassen" runs the
 * sheet's own `voerUit` through `pasToe`.
 */
#include "Tarsendo/Onderdelen/Bulkblad.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int breedte = 520;

} // namespace

Bulkblad::Bulkblad(const QString& naam, const QString& titel, QWidget* ouder) : QDialog(ouder) {
    setObjectName(naam);
    setWindowTitle(titel);
    setFixedWidth(breedte);
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(titel));
    m_inhoud = new QVBoxLayout;
    m_inhoud->setContentsMargins(20, 20, 20, 20);
    m_inhoud->setSpacing(14);
    lagen->addLayout(m_inhoud);
}

// The sheet must be made with `new`, as closing it deletes it. `open` returns at once, so the
// caller gets no result here.
void Bulkblad::openModaal(Bulkblad* blad) {
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->open();
}

Blokkaart* Bulkblad::wijzigingskaart() {
    Blokkaart* kaart = Blokkaart::metKolom(6);
    kaart->kolom()->addWidget(new Kaartkop(u"Wat er verandert"_s, u"checklist"_s));
    return kaart;
}

QLabel* Bulkblad::regeltekst(const QString& tekst, const QColor& kleur) {
    return tekstlabel(tekst, Letters::callout(), kleur, true);
}

QWidget* Bulkblad::symboolregel(const QString& symbool, const QColor& kleur, QLabel*& tekst) const {
    auto* regel = new QWidget;
    auto* rij = new QHBoxLayout(regel);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(6);
    auto* teken = new QLabel;
    teken->setPixmap(Iconen::beeld(symbool, kleur, 14, devicePixelRatioF()));
    // Aligned to the top, so the symbol stays beside the first line when the text wraps.
    rij->addWidget(teken, 0, Qt::AlignTop);
    tekst = regeltekst({}, kleur);
    rij->addWidget(tekst, 1);
    return regel;
}

void Bulkblad::sluitAf() {
    m_annuleer = new Bladknop(u"Annuleer"_s);
    m_annuleer->setObjectName(u"annuleer"_s);
    m_toepassen = new Bladknop(u"Toepassen"_s, true);
    m_toepassen->setObjectName(u"toepassen"_s);
    // The foot goes into the outer layout, so it stays below whatever the column holds.
    layout()->addWidget(new Bladvoet({m_annuleer}, {m_toepassen}));
    connect(m_annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_toepassen, &QAbstractButton::clicked, this, &Bulkblad::pasToe);
}

// When `voerUit` returns false the sheet stays open with its input.
void Bulkblad::pasToe() {
    // The model's `klaar` may close the sheet itself; close it only when it is still there.
    QPointer<Bulkblad> blad(this);
    if (voerUit() && blad)
        accept();
}

// Call it after parts are shown or hidden: it fixes the height anew for the fixed width, with
// pending layout changes applied first.
void Bulkblad::maatBij() {
    layout()->activate();
    setFixedHeight(layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(breedte)
                                                 : layout()->totalSizeHint().height());
}

void Bulkblad::keyPressEvent(QKeyEvent* gebeurtenis) {
    // "Toepassen" is the default action: Return anywhere in the sheet, only while it is enabled.
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        pasToe();
        return;
    }
    QDialog::keyPressEvent(gebeurtenis);
}

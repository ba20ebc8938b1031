/*
 * Stacks a field label, a selectable text and a button in a column of fixed width. Texts and
 * button state are read from the model once, during construction, so nothing here refreshes them
 * later. A click and the Return or Enter key both end in the model's neemOver, which decides
 * whether the callback runs.
 */
#include "Tarsendo/Onderdelen/Vorigeopdrachten.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Groeirolvlak.h"
#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/VorigeopdrachtenModel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Vorigeopdrachten::Vorigeopdrachten(const Les& vorige, bool alOvergenomen, std::function<void()> overnemen,
                                   const Kalender& kalender, QWidget* ouder)
    : QWidget(ouder)
    , m_model(
          std::make_unique<VorigeopdrachtenModel>(vorige, alOvergenomen, std::move(overnemen), kalender)) {
    setObjectName(u"vorigeopdrachten"_s);
    setFixedWidth(breedte);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(14, 14, 14, 14);
    kolom->setSpacing(10);

    m_label = new Veldlabel(m_model->label());
    kolom->addWidget(m_label);

    m_opdrachten = tekstlabel(m_model->opdrachten(), Letters::body(), Palet::primair(), true);
    m_opdrachten->setObjectName(u"opdrachten"_s);
    m_opdrachten->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_opdrachten->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_opdrachten->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_rolvlak = new Groeirolvlak(m_opdrachten, hoogste);
    kolom->addWidget(m_rolvlak);

    auto* rij = new QHBoxLayout;
    rij->setContentsMargins(0, 0, 0, 0);
    // The stretch comes before the button and so pushes it to the end of the row.
    rij->addStretch(1);
    m_knop = new Bladknop(m_model->knoptekst(), true);
    m_knop->setObjectName(u"overnemen"_s);
    m_knop->setEnabled(m_model->knopAan());
    connect(m_knop, &QAbstractButton::clicked, this, [this] { m_model->neemOver(); });
    rij->addWidget(m_knop);
    kolom->addLayout(rij);
}

// Defined here, where VorigeopdrachtenModel is a complete type, which the unique_ptr needs to
// delete it; the header only forward-declares it.
Vorigeopdrachten::~Vorigeopdrachten() = default;

void Vorigeopdrachten::keyPressEvent(QKeyEvent* gebeurtenis) {
    // Taking over is the default action.
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        m_model->neemOver();
        // Returning without the base call leaves the event accepted, so it doesn't travel on to
        // the parent widget.
        return;
    }
    QWidget::keyPressEvent(gebeurtenis);
}

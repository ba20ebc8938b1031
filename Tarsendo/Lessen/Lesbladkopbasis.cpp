/*
 * Lays out the strip that a lesson sheet's header builds on and turns its two step buttons into
 * requests for another day. A subclass calls `bouw` once, fills the column it gets back, and calls
 * `toonStappen` whenever the model changes, since nothing here listens to it. A click ends in
 * `dagGevraagd`; the date shown is not changed here.
 */
#include "Tarsendo/Lessen/Lesbladkopbasis.h"

#include "Tarsendo/Lessen/Lesbladbasismodel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// An icon-only step button; a disabled button ignores its shortcut, so the keys are inert with it.
QToolButton* pijlknop(const QString& naam, const QString& symbool, const QKeySequence& sneltoets) {
    auto* knop = new QToolButton;
    knop->setObjectName(naam);
    knop->setAccessibleName(naam);
    knop->setAutoRaise(true);
    knop->setIcon(Iconen::icoon(symbool, Palet::secundair()));
    knop->setIconSize(QSize(16, 16));
    knop->setShortcut(sneltoets);
    // A click leaves the keyboard focus where it was, such as in a text field.
    knop->setFocusPolicy(Qt::NoFocus);
    return knop;
}

} // namespace

Lesbladkopbasis::Lesbladkopbasis(Lesbladbasismodel& model, QWidget* ouder)
    : QWidget(ouder)
    , m_model(model)
    , m_vorige(pijlknop(u"Vorige les"_s, u"chevron.left"_s, QKeySequence(Qt::CTRL | Qt::Key_BracketLeft)))
    , m_volgende(
          pijlknop(u"Volgende les"_s, u"chevron.right"_s, QKeySequence(Qt::CTRL | Qt::Key_BracketRight))) {
    connect(m_vorige, &QAbstractButton::clicked, this, [this] { stap(false); });
    connect(m_volgende, &QAbstractButton::clicked, this, [this] { stap(true); });
}

// The layout goes on the strip itself, which can hold one, so this is called once. It also gives
// the step buttons, made without a parent, theirs.
QVBoxLayout* Lesbladkopbasis::bouw(QWidget* avatar, QWidget* titel, QWidget* achter) {
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(26, 16, 26, 14);
    rij->setSpacing(14);
    rij->setAlignment(Qt::AlignTop);

    auto* avatarvak = new QVBoxLayout;
    avatarvak->setContentsMargins(0, 1, 0, 0);
    avatarvak->addWidget(avatar);
    avatarvak->addStretch(1);
    rij->addLayout(avatarvak);

    auto* kolom = new QVBoxLayout;
    kolom->setSpacing(6);
    rij->addLayout(kolom, 1);

    auto* titelregel = new QHBoxLayout;
    titelregel->setSpacing(10);
    titelregel->addWidget(titel, 0, Qt::AlignBaseline);
    titelregel->addStretch(1);
    for (QWidget* w : {static_cast<QWidget*>(m_vorige), static_cast<QWidget*>(m_volgende), achter})
        if (w)
            titelregel->addWidget(w, 0, Qt::AlignVCenter);
    kolom->addLayout(titelregel);
    return kolom;
}

void Lesbladkopbasis::toonStappen() {
    m_vorige->setEnabled(m_model.vorigeLesdatum().has_value());
    m_volgende->setEnabled(m_model.volgendeLesdatum().has_value());
    // Set for a disabled button too, whose tip can say why there is no step.
    m_vorige->setToolTip(platteTip(m_model.vorigeLeshulp()));
    m_volgende->setToolTip(platteTip(m_model.volgendeLeshulp()));
}

void Lesbladkopbasis::stap(bool vooruit) {
    const std::optional<QDateTime> datum = vooruit ? m_model.volgendeLesdatum() : m_model.vorigeLesdatum();
    // The date may have gone since `toonStappen` last enabled the button; then nothing is sent.
    if (datum)
        emit dagGevraagd(*datum);
}

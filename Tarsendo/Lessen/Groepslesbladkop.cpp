#include "Tarsendo/Lessen/Groepslesbladkop.h"

#include "Tarsendo/Lessen/Groepsavatar.h"
#include "Tarsendo/Lessen/Groepslesbladmodel.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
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
    knop->setFocusPolicy(Qt::NoFocus);
    return knop;
}

} // namespace

Groepslesbladkop::Groepslesbladkop(Groepslesbladmodel& model, QWidget* ouder)
    : QWidget(ouder), m_model(model) {
    setObjectName(u"groepslesbladkop"_s);
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(26, 16, 26, 14);
    rij->setSpacing(14);
    rij->setAlignment(Qt::AlignTop);

    m_avatar = new Groepsavatar(44, false);
    auto* avatarvak = new QVBoxLayout;
    avatarvak->setContentsMargins(0, 1, 0, 0);
    avatarvak->addWidget(m_avatar);
    avatarvak->addStretch(1);
    rij->addLayout(avatarvak);

    auto* kolom = new QVBoxLayout;
    kolom->setSpacing(6);
    rij->addLayout(kolom, 1);

    auto* titelregel = new QHBoxLayout;
    titelregel->setSpacing(10);
    // A long subject is cut off with "…" before the step buttons; it never widens the window.
    m_titel = afkaplabel({}, Letters::systeem(19), Palet::primair());
    m_titel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_titel->setObjectName(u"titel"_s);
    titelregel->addWidget(m_titel, 0, Qt::AlignBaseline);
    titelregel->addStretch(1);
    m_vorige = pijlknop(u"Vorige les"_s, u"chevron.left"_s, QKeySequence(Qt::CTRL | Qt::Key_BracketLeft));
    m_volgende =
        pijlknop(u"Volgende les"_s, u"chevron.right"_s, QKeySequence(Qt::CTRL | Qt::Key_BracketRight));
    connect(m_vorige, &QAbstractButton::clicked, this, [this] { stap(false); });
    connect(m_volgende, &QAbstractButton::clicked, this, [this] { stap(true); });
    titelregel->addWidget(m_vorige, 0, Qt::AlignVCenter);
    titelregel->addWidget(m_volgende, 0, Qt::AlignVCenter);
    kolom->addLayout(titelregel);

    auto* regels = new QVBoxLayout;
    regels->setSpacing(1);
    m_datum = afkaplabel({}, Letters::callout(), Palet::secundair());
    m_datum->setObjectName(u"datumregel"_s);
    m_leden = tekstlabel({}, Letters::callout(), Palet::secundair());
    m_leden->setObjectName(u"ledenregel"_s);
    regels->addWidget(m_datum);
    regels->addWidget(m_leden);
    kolom->addLayout(regels);

    connect(&m_model, &Groepslesbladmodel::gewijzigd, this, &Groepslesbladkop::toon);
    toon();
}

void Groepslesbladkop::toon() {
    zetTekst(m_titel, m_model.titel());
    m_vorige->setEnabled(m_model.vorigeLesdatum().has_value());
    m_volgende->setEnabled(m_model.volgendeLesdatum().has_value());
    m_vorige->setToolTip(platteTip(m_model.vorigeLeshulp()));
    m_volgende->setToolTip(platteTip(m_model.volgendeLeshulp()));
    zetTekst(m_datum, m_model.datumregel());
    zetTekst(m_leden, m_model.ledenregel());
}

void Groepslesbladkop::stap(bool vooruit) {
    const std::optional<QDateTime> datum = vooruit ? m_model.volgendeLesdatum() : m_model.vorigeLesdatum();
    if (datum)
        emit dagGevraagd(*datum);
}

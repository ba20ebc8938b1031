/*
 * Shows how many pupils are selected and passes the buttons on to the table model. Selecting and
 * editing go to the model directly; archiving, putting back and deleting also hand it the actions
 * model. werkBij reads the texts back from the model after each change of the selection or the
 * rows. The bar does not show or hide itself.
 */
#include "Tarsendo/Leerlingen/Leerlingentabelselectie.h"

#include "Tarsendo/Leerlingen/LeerlingactiesModel.h"
#include "Tarsendo/Leerlingen/LeerlingentabelModel.h"
#include "Tarsendo/Leerlingen/Leerlingentabellink.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

using namespace Qt::StringLiterals;

Leerlingentabelselectie::Leerlingentabelselectie(LeerlingentabelModel& model, LeerlingactiesModel& acties,
                                                 QWidget* ouder)
    : QWidget(ouder), m_model(model) {
    setObjectName(u"selectiebalk"_s);
    // Without this a plain child widget does not paint the Window colour set below.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Palet::tweedevlak());
    setPalette(p);
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(14, 9, 14, 9);
    rij->setSpacing(10);

    m_aantal = new QLabel;
    m_aantal->setTextFormat(Qt::PlainText);
    m_aantal->setObjectName(u"aantal"_s);
    m_aantal->setFont(Letters::callout(QFont::Medium));
    rij->addWidget(m_aantal);
    m_alles = new Leerlingentabellink(u"Alles"_s);
    connect(m_alles, &QAbstractButton::clicked, &model, &LeerlingentabelModel::allesSelecteren);
    rij->addWidget(m_alles);
    m_niets = new Leerlingentabellink(u"Niets"_s);
    connect(m_niets, &QAbstractButton::clicked, &model, &LeerlingentabelModel::nietsSelecteren);
    rij->addWidget(m_niets);
    rij->addStretch(1);

    m_bewerk = new Bladknop(u"Bewerken…"_s, true);
    connect(m_bewerk, &QAbstractButton::clicked, &model, &LeerlingentabelModel::vraagBewerken);
    rij->addWidget(m_bewerk);
    m_archief = new Bladknop(u"Archiveren"_s);
    // Either button may end in a notice that takes the selection, and with it this bar, away.
    QPointer<LeerlingactiesModel> a(&acties);
    // The lambda holds the model and a guarded pointer, not the bar, so it does not depend on the
    // bar while the action runs. Once the actions model is gone a click does nothing.
    connect(m_archief, &QAbstractButton::clicked, &model, [&model, a] {
        if (!a)
            return;
        // Asked at the click, with the same question that sets the button's text in werkBij.
        if (model.terugzettenGetoond())
            model.terugzetten(*a);
        else
            model.archiveren(*a);
    });
    rij->addWidget(m_archief);
    m_verwijder = new Bladknop(u"Verwijderen…"_s, false, true);
    connect(m_verwijder, &QAbstractButton::clicked, &model, [&model, a] {
        if (a)
            model.verwijderen(*a);
    });
    rij->addWidget(m_verwijder);

    connect(&model, &LeerlingentabelModel::selectieGewijzigd, this, &Leerlingentabelselectie::werkBij);
    connect(&model, &LeerlingentabelModel::gewijzigd, this, &Leerlingentabelselectie::werkBij);
    werkBij();
}

void Leerlingentabelselectie::werkBij() {
    m_aantal->setText(m_model.selectietekst());
    m_archief->setText(m_model.terugzettenGetoond() ? u"Terugzetten"_s : u"Archiveren"_s);
    // The two texts differ in width, so the layout has to ask for the button's size again.
    m_archief->updateGeometry();
}

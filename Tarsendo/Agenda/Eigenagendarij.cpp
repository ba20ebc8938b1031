/*
 * Builds the row that edits one own agenda and ties each field to the row's model. Edits go from
 * the widgets to the model; colour and academy come back through gewijzigd and werkBij(), the name
 * through its own signal. Typing only hands the text to the model, and bewaarNaam() is called on
 * Return, when the row is hidden and when it is destroyed. Deleting is left to whoever listens to
 * the verwijder signal.
 */
#include "Tarsendo/Agenda/Eigenagendarij.h"

#include "Tarsendo/Agenda/Kleurkeuze.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Eigenagendarij::Eigenagendarij(Administratie& administratie, const Eigenagenda& agenda, bool eerste,
                               QWidget* ouder)
    : QWidget(ouder), m_model(new EigenagendarijModel(administratie, agenda, this)) {
    auto* stapel = new QVBoxLayout(this);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->setSpacing(0);
    if (!eerste) {
        m_lijn = new Balklijn;
        stapel->addWidget(m_lijn);
    }
    auto* rij = new QHBoxLayout;
    rij->setContentsMargins(0, 8, 0, 8);
    rij->setSpacing(10);
    stapel->addLayout(rij);

    m_kleur = new Kleurkeuze(agenda.kleur);
    m_kleur->setObjectName(u"kleur"_s);
    rij->addWidget(m_kleur);
    connect(m_kleur, &Kleurkeuze::kleurGekozen, m_model, &EigenagendarijModel::kiesKleur);

    m_naam = new QLineEdit(m_model->naam());
    m_naam->setObjectName(u"naam"_s);
    m_naam->setPlaceholderText(u"Naam"_s);
    m_naam->setFrame(false);
    m_naam->setFont(Letters::body(QFont::Medium));
    m_naam->setAccessibleName(u"Naam"_s);
    m_naam->setStyleSheet(u"QLineEdit { background: transparent; }"_s);
    rij->addWidget(m_naam, 1);
    // textEdited fires for typing only, not for setText(), so a name the model sends back does not
    // return to it as an edit.
    connect(m_naam, &QLineEdit::textEdited, m_model, &EigenagendarijModel::zetNaam);
    connect(m_naam, &QLineEdit::returnPressed, m_model, &EigenagendarijModel::bewaarNaam);
    connect(m_model, &EigenagendarijModel::naamGewijzigd, m_naam, &QLineEdit::setText);

    // Decided once, when the row is built; without the pill m_academie stays null, which werkBij()
    // checks.
    if (m_model->toontAcademie()) {
        m_academie =
            new Filterpil(u"Academie"_s, m_model->academieSelectie(), QVariant(), m_model->academiekeuzes());
        m_academie->setObjectName(u"academie"_s);
        rij->addWidget(m_academie);
        connect(m_academie, &Filterpil::selectieGekozen, m_model, &EigenagendarijModel::kiesAcademie);
    }

    m_verwijder = new Pilknop(u"Verwijder"_s, {}, {.gevuld = false, .rood = true, .sterkeRand = false});
    m_verwijder->setObjectName(u"verwijder"_s);
    rij->addWidget(m_verwijder);
    connect(m_verwijder, &QAbstractButton::clicked, this, &Eigenagendarij::verwijder);

    connect(m_model, &EigenagendarijModel::gewijzigd, this, &Eigenagendarij::werkBij);
}

Eigenagendarij::~Eigenagendarij() {
    // The model is a child of this widget and is deleted only after this body, so it can still be
    // used. A row destroyed while visible needs this call, since hideEvent() of this class is no
    // longer reached by then.
    m_model->bewaarNaam();
}

void Eigenagendarij::hideEvent(QHideEvent* gebeurtenis) {
    QWidget::hideEvent(gebeurtenis);
    m_model->bewaarNaam();
}

void Eigenagendarij::werkBij() {
    m_kleur->zetKleur(m_model->agenda().kleur);
    if (m_academie) {
        // The choices go in before the selection, so that the selection is set against the new
        // list.
        m_academie->zetKeuzes(m_model->academiekeuzes());
        m_academie->zetSelectie(m_model->academieSelectie());
    }
}

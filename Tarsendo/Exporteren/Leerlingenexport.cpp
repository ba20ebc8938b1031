/*
 * Lays out the export sheet and ties its fields to the model, which holds all choices and results.
 * A choice goes to the model, the model signals, and werkBij redraws everything from it, including
 * the message box and the save panel, which open when the model holds a message or a finished
 * file. Pressing the export button therefore does not close the sheet; that happens only once the
 * model reports that the file has been saved.
 */
#include "Tarsendo/Exporteren/Leerlingenexport.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Venster/Platform.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The fetcher for archived pupils may be empty, in which case the model supplies its own. The
// model is a child of the dialog and goes with it.
Leerlingenexport::Leerlingenexport(Administratie& administratie,
                                   LeerlingenexportModel::Archiefhaler archiefhaler, QWidget* ouder)
    : QDialog(ouder), m_model(new LeerlingenexportModel(administratie, std::move(archiefhaler), this)) {
    setObjectName(u"leerlingenexport"_s);
    setWindowTitle(u"Leerlingen exporteren"_s);
    Platform::vasteBladmaat(this, 460, std::nullopt);
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(u"Leerlingen exporteren"_s, {}));

    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);
    Blokkaart* welke = Blokkaart::metKolom(6);
    welke->kolom()->addWidget(new Kaartkop(u"Welke leerlingen"_s, u"square.and.arrow.up"_s));
    // Both fields start without choices; werkBij fills them, at the end of this constructor for
    // the first time.
    m_academie = new Kiesveld(u"Academie"_s, {}, {}, false, false, true);
    m_selectie = new Kiesveld(u"Welke leerlingen"_s, {}, {});
    auto* rijen = new QVBoxLayout;
    rijen->setSpacing(0);
    rijen->addWidget(m_academie);
    rijen->addWidget(m_selectie);
    welke->kolom()->addLayout(rijen);
    m_zin = tekstlabel({}, Letters::callout(), Palet::secundair(), true);
    m_zin->setObjectName(u"telzin"_s);
    welke->kolom()->addWidget(m_zin);
    kolom->addWidget(welke);
    QLabel* noot =
        tekstlabel(u"Het bestand draagt een kolom <b>Id</b>. Laat je die staan, dan werkt het inlezen deze "
                   u"leerlingen bij in plaats van er nieuwe aan te maken. Wis je de kolom, dan komen het "
                   u"nieuwe leerlingen."_s,
                   Letters::caption(), Palet::secundair(), true);
    // Set explicitly, so that the bold tags in the sentence are rendered rather than left to Qt's
    // guess about the format.
    noot->setTextFormat(Qt::RichText);
    kolom->addWidget(noot);
    kolom->addStretch(1);
    lagen->addWidget(inhoud, 1);

    auto* annuleer = new Bladknop(u"Annuleer"_s, false);
    m_exporteer = new Bladknop(u"Exporteer…"_s, true);
    m_exporteer->setObjectName(u"exporteer"_s);
    lagen->addWidget(new Bladvoet({annuleer}, {m_exporteer}));
    Vraagkaart::standaardknop(this, m_exporteer);

    // The choice comes back by way of gewijzigd and werkBij, which sets the field again. The model
    // ignores a value it already has, so this round trip ends there even if the field were to
    // report that setting as a choice.
    connect(m_academie, &Kiesveld::gekozen, m_model,
            [this](const QVariant& w) { m_model->zetAcademieId(w.toString()); });
    // The numbers are the ones werkBij gives to the choices: 1 is all pupils, 0 the enrolled ones.
    // Anything other than 1, also a value that is no number, ends up as enrolled, the narrower
    // selection.
    connect(m_selectie, &Kiesveld::gekozen, m_model, [this](const QVariant& w) {
        m_model->zetSelectie(w.toInt() == 1 ? LeerlingenexportModel::Selectie::allemaal
                                            : LeerlingenexportModel::Selectie::ingeschreven);
    });
    connect(annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    // No result comes back from this call. A fetch may come in between, and the outcome arrives
    // through gewijzigd as a file or a message.
    connect(m_exporteer, &QAbstractButton::clicked, m_model, &LeerlingenexportModel::exporteer);
    connect(m_model, &LeerlingenexportModel::gewijzigd, this, &Leerlingenexport::werkBij);
    connect(m_model, &LeerlingenexportModel::bewaard, this, &QDialog::accept);
    // Nothing has signalled yet, so the first state is drawn by hand.
    werkBij();
}

// Runs each time the sheet is shown, also when it comes back after being hidden. That does no harm
// to a choice already made, since the model keeps an academy that still exists.
void Leerlingenexport::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    m_model->kiesStandaardAcademie();
}

// Redraws the whole sheet from the model and may run at any moment, also while a message or panel
// is open. It keeps no state of its own apart from the pointers to those two windows.
void Leerlingenexport::werkBij() {
    const LeerlingenexportModel& m = *m_model;
    QList<Keuze> academies;
    for (const Academie& academie : m.administratie().academies())
        academies.append({academie.naam, academie.id});
    // Choices first, then the selection, so that the selected id can be found among them. Both are
    // set again each time because the list of academies can change while the sheet is open.
    m_academie->zetKeuzes(academies);
    m_academie->zetSelectie(m.academieId());
    // Rebuilt as well, because the first label contains the school year.
    m_selectie->zetKeuzes({{m.ingeschrevenTekst(), 0}, {u"Alle leerlingen (inclusief gearchiveerd)"_s, 1}});
    m_selectie->zetSelectie(m.selectie() == LeerlingenexportModel::Selectie::allemaal ? 1 : 0);
    m_zin->setText(m.telzin());
    // While a fetch runs the button is off, so no second export can be started from here.
    m_exporteer->setEnabled(!m.bezig() && !m.meegaand().isEmpty());

    // The guarded pointer becomes null when the box is destroyed, so signals that arrive while it
    // is open do not stack a second one on top.
    if (!m_melding && m.melding()) {
        // The callback may run when the sheet is already being taken down, hence a guarded pointer
        // instead of this.
        QPointer<LeerlingenexportModel> model(m_model);
        m_melding = Vraagvenster::meldFout(this, *m.melding(), [model] {
            if (model)
                model->wisMelding();
        });
        m_melding->setObjectName(u"melding"_s);
    }
    // A finished file in the model is the cue to ask where it should go. As with the message, the
    // pointer prevents a second panel while one is open.
    if (!m_bewaarpaneel && m.bestand()) {
        m_bewaarpaneel = Bestandsvenster::openBewaarvraag(
            this, u"Bewaren"_s, m.bestandsnaam(), u"CSV"_s, u"csv"_s, m_model,
            [this](const std::optional<QString>& pad) { m_model->bewaar(pad); });
    }
}

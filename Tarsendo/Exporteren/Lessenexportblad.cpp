/*
 * Builds the export sheet for lessons and keeps it equal to its model. The fields for year, period
 * and academy report to the model, and every gewijzigd runs werkBij, which refreshes choices,
 * limits, visibility and buttons together. Exporting leaves a file in the model, for which werkBij
 * opens the save panel; the model's bewaard then closes the sheet as accepted. Every other way out
 * goes through reject, which first tells the model to cancel.
 */
#include "Tarsendo/Exporteren/Lessenexportblad.h"

#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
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
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Lessenexportblad::Lessenexportblad(Administratie& administratie, LessenexportbladModel::Haler haler,
                                   QWidget* ouder)
    : QDialog(ouder), m_model(new LessenexportbladModel(administratie, std::move(haler), {}, this)) {
    setObjectName(u"lessenexportblad"_s);
    setWindowTitle(u"Lessen exporteren"_s);
    Platform::vasteBladmaat(this, 460, std::nullopt);
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(u"Lessen exporteren"_s, {}));

    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);
    Blokkaart* welke = Blokkaart::metKolom(6);
    welke->kolom()->addWidget(new Kaartkop(u"Welke lessen"_s, u"square.and.arrow.up"_s));
    m_jaar = new Kiesveld(u"Schooljaar"_s, {}, {}, false, false, true);
    m_van = new Datumveld(m_model->van(), false);
    m_tot = new Datumveld(m_model->tot(), false);
    // The rows are kept as well as the fields, because werkBij hides a whole row, label included,
    // when no period is asked.
    m_vanregel = new Formregel(u"Van"_s, m_van);
    m_totregel = new Formregel(u"Tot en met"_s, m_tot);
    m_academie = new Kiesveld(u"Academie"_s, {}, {});
    auto* rijen = new QVBoxLayout;
    rijen->setSpacing(0);
    rijen->addWidget(m_jaar);
    rijen->addWidget(m_vanregel);
    rijen->addWidget(m_totregel);
    rijen->addWidget(m_academie);
    welke->kolom()->addLayout(rijen);
    m_zin = tekstlabel({}, Letters::callout(), Palet::secundair(), true);
    m_zin->setObjectName(u"telzin"_s);
    welke->kolom()->addWidget(m_zin);
    kolom->addWidget(welke);
    kolom->addWidget(tekstlabel(
        u"Eén rij per ingevulde les, de oudste eerst: de lesinhoud, de opdrachten, wat op te volgen was, "
        u"wat je niet mocht vergeten, het woordje voor de mail en het repertoire. Opnames, "
        u"bijlagen en tekeningen gaan niet mee."_s,
        Letters::caption(), Palet::secundair(), true));
    kolom->addStretch(1);
    lagen->addWidget(inhoud, 1);

    auto* annuleer = new Bladknop(u"Annuleer"_s, false);
    annuleer->setObjectName(u"annuleer"_s);
    m_exporteer = new Bladknop(u"Exporteer…"_s, true);
    m_exporteer->setObjectName(u"exporteer"_s);
    auto* balk = new QProgressBar;
    // With equal bounds of 0 the bar moves without showing a percentage.
    balk->setRange(0, 0);
    balk->setTextVisible(false);
    balk->setMaximumWidth(60);
    m_wacht = balk;
    lagen->addWidget(new Bladvoet({annuleer}, {m_wacht, m_exporteer}));
    Vraagkaart::standaardknop(this, m_exporteer);

    // A null value is the entry for all school years and must become nullopt: converted to a
    // number it would give 0 and pass for a year. A real choice travels as its start year, so 2024
    // comes back as Schooljaar{2024}.
    connect(m_jaar, &Kiesveld::gekozen, m_model, [this](const QVariant& w) {
        m_model->zetJaar(w.isNull() ? std::nullopt : std::optional<Schooljaar>(Schooljaar{w.toLongLong()}));
    });
    // The same convention: null means all academies. Without the check it would turn into an empty
    // id.
    connect(m_academie, &Kiesveld::gekozen, m_model, [this](const QVariant& w) {
        m_model->zetAcademieId(w.isNull() ? std::nullopt : std::optional<QString>(w.toString()));
    });
    connect(m_van, &Datumveld::waardeGewijzigd, m_model, &LessenexportbladModel::zetVan);
    connect(m_tot, &Datumveld::waardeGewijzigd, m_model, &LessenexportbladModel::zetTot);
    // Connected to this class's own reject, which Escape and closing the window also reach through
    // QDialog, so all three cancel in the model.
    connect(annuleer, &QAbstractButton::clicked, this, &Lessenexportblad::reject);
    connect(m_exporteer, &QAbstractButton::clicked, m_model, &LessenexportbladModel::exporteer);
    connect(m_model, &LessenexportbladModel::gewijzigd, this, &Lessenexportblad::werkBij);
    // Accepting bypasses reject, so a finished export is not cancelled afterwards.
    connect(m_model, &LessenexportbladModel::bewaard, this, &QDialog::accept);
    // Fills the still empty pickers and sets the visibility of the rows before the sheet is first
    // shown.
    werkBij();
}

// The model is told of every appearance; what has to happen only once is for verschijn to decide.
void Lessenexportblad::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    m_model->verschijn();
}

// The model is cancelled first, while the dialog is still open; after that QDialog hides it and
// reports the result.
void Lessenexportblad::reject() {
    m_model->annuleer();
    QDialog::reject();
}

void Lessenexportblad::werkBij() {
    const LessenexportbladModel& m = *m_model;
    QList<Keuze> jaren;
    for (const Schooljaar& jaar : m.jaren())
        jaren.append({jaar.label(), QVariant(jaar.startJaar)});
    // The entry for all years comes last and carries a null value, the same one the selection
    // below uses when the model has no year.
    jaren.append({u"Alle schooljaren"_s, QVariant()});
    m_jaar->zetKeuzes(jaren);
    m_jaar->zetSelectie(m.jaar() ? QVariant(m.jaar()->startJaar) : QVariant());
    m_vanregel->setVisible(m.toontPeriode());
    m_totregel->setVisible(m.toontPeriode());
    // Neither day can lie past the chosen year; before it, the period starts on its first day anyway.
    const std::optional<QDateTime> grens = m.jaar() ? std::optional(m.jaar()->laatsteDag()) : std::nullopt;
    // On a date field zetTot sets the latest day that can be picked; it is not the model's zetTot,
    // which sets the end of the period. The limit goes in before the value, so the value is judged
    // by the new year's limit and not the previous one. With all years chosen there is no limit.
    m_van->zetTot(grens);
    m_tot->zetTot(grens);
    m_van->zetWaarde(m.van());
    m_tot->zetWaarde(m.tot());
    QList<Keuze> academies;
    // The same condition decides on this entry and on whether the field is visible at all, so a
    // visible picker always offers it, at the top.
    if (m.toontAlleAcademies())
        academies.append({u"Alle academies"_s, QVariant()});
    for (const Academie& academie : m.academies())
        academies.append({academie.naam, academie.id});
    m_academie->zetKeuzes(academies);
    m_academie->setVisible(m.toontAlleAcademies());
    m_academie->zetSelectie(m.academieId() ? QVariant(*m.academieId()) : QVariant());
    m_zin->setText(m.telzin());
    m_exporteer->setEnabled(m.kanExporteren());
    m_wacht->setVisible(m.bezig());

    // The callback holds the model through a QPointer and not the sheet, because it may run when
    // the model is already gone. One message is open at a time.
    if (!m_melding && m.melding()) {
        QPointer<LessenexportbladModel> model(m_model);
        m_melding = Vraagvenster::meldFout(this, *m.melding(), [model] {
            if (model)
                model->wisMelding();
        });
        m_melding->setObjectName(u"melding"_s);
    }
    // The file stays in the model while the panel is open, so the check on the panel prevents a
    // second one when another update comes in. The outcome always goes to the model's bewaar, as
    // an optional path.
    if (!m_bewaarpaneel && m.bestand()) {
        m_bewaarpaneel = Bestandsvenster::openBewaarvraag(
            this, u"Bewaren"_s, m.bestandsnaam(), u"CSV"_s, u"csv"_s, m_model,
            [this](const std::optional<QString>& pad) { m_model->bewaar(pad); });
    }
}

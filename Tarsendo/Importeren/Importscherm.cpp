/*
 * Runs the pupil import as a dialog around one ImportschermModel. Buttons, drops and the file
 * chooser call the model; its gewijzigd signal plans one werkBij, which sets the footer, has
 * bouwStap make the step anew, and opens the save panel or error window the model asks for.
 * Progress takes a shorter path, straight to the bar and the button. Step widgets are thrown away
 * at each redraw, so what must outlast one belongs in the model or, like the scroll position, in
 * this dialog.
 */
#include "Tarsendo/Importeren/Importscherm.h"

#include "Tarsendo/Importeren/ImportschermModel.h"
#include "Tarsendo/Importeren/Importstappen.h"
#include "Tarsendo/Leerlingen/Lesmomentbladen.h"
#include "Tarsendo/Onderdelen/Bestandsval.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Bewaarbalk.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Importscherm::Importscherm(Administratie& administratie, Klaar klaar, QWidget* ouder)
    : QDialog(ouder), m_administratie(administratie), m_klaar(std::move(klaar)) {
    setObjectName(u"importscherm"_s);
    setWindowTitle(u"Leerlingen importeren"_s);
    setWindowModality(Qt::WindowModal);
    setAcceptDrops(true);
    Platform::vasteBladmaat(this, 580, bladhoogte(Platform::beschikbareBladhoogte(), 360, 720));
    Palet::legPapier(this);
    // Made before the widgets, because the handlers and the first werkBij read it. As a child of
    // the dialog it is deleted with it.
    m_model = new ImportschermModel(administratie, ImportschermModel::schijflezer(), this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(u"Leerlingen importeren"_s));

    m_schuif = rolvlak(Qt::ScrollBarAsNeeded);
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(0);
    // The step has a layout of its own inside kolom, so bouwStap can empty it without losing the
    // margins or the stretch below.
    m_stapkolom = new QVBoxLayout;
    m_stapkolom->setContentsMargins(0, 0, 0, 0);
    m_stapkolom->setSpacing(14);
    kolom->addLayout(m_stapkolom);
    kolom->addStretch(1);
    m_schuif->setWidget(inhoud);
    lagen->addWidget(m_schuif, 1);

    m_annuleer = new Bladknop(u"Annuleer"_s);
    m_annuleer->setObjectName(u"annuleer"_s);
    connect(m_annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    m_terug = new Bladknop(u"Terug"_s);
    m_terug->setObjectName(u"terug"_s);
    connect(m_terug, &QAbstractButton::clicked, this, [this] { m_model->terug(); });
    m_bewaarRijen = new Bladknop(u"Bewaar deze rijen als CSV…"_s);
    m_bewaarRijen->setObjectName(u"bewaarRijen"_s);
    connect(m_bewaarRijen, &QAbstractButton::clicked, this, [this] { m_model->bewaarNietMee(); });
    // One button serves all four steps: werkBij gives it its text and rechts its action, so both
    // must cover the same steps.
    m_verder = new Bladknop(QString(), true);
    m_verder->setObjectName(u"verder"_s);
    Vraagkaart::standaardknop(this, m_verder);
    connect(m_verder, &QAbstractButton::clicked, this, &Importscherm::rechts);
    m_bewaarbalk = new Bewaarbalk;
    lagen->addWidget(new Bladvoet({m_annuleer, m_terug, m_bewaarRijen}, {m_bewaarbalk, m_verder}));
    // Only the button and the bar follow a save as it goes; the step is not drawn again for it.
    connect(m_model, &ImportschermModel::voortgangGewijzigd, this, [this] {
        m_bewaarbalk->toon(m_model->bezig(), m_model->voortgang());
        // In the other steps the button follows a different condition, set by werkBij, which this
        // signal must not overwrite.
        if (m_model->stap() == ImportschermModel::Stap::voorbeeld)
            m_verder->setEnabled(m_model->kanImporteren());
    });

    connect(m_model, &ImportschermModel::gewijzigd, this, [this] {
        // A burst of changes is drawn once, after the action that made them.
        if (m_gepland)
            return;
        m_gepland = true;
        // Waiting for the event loop also lets a button inside the step finish its click before
        // bouwStap deletes it.
        QTimer::singleShot(0, this, [this] {
            // Cleared before drawing, so a change made during werkBij plans another round instead
            // of being lost.
            m_gepland = false;
            werkBij();
        });
    });
    // The first drawing is done directly, so the dialog has its content before it is shown.
    werkBij();
}

Importscherm::~Importscherm() = default;

// The action of the right-hand button. The first three steps leave it to the model, and the dialog
// follows through the model's signals; the last step hands the result to the caller and closes.
void Importscherm::rechts() {
    switch (m_model->stap()) {
    case ImportschermModel::Stap::bron:
        m_model->verwerkTekst();
        break;
    case ImportschermModel::Stap::kolommen:
        m_model->naarVoorbeeld();
        break;
    case ImportschermModel::Stap::voorbeeld:
        m_model->importeer();
        break;
    case ImportschermModel::Stap::gedaan: {
        const std::optional<QString> gekozen = m_model->gekozen();
        // The callback may delete this dialog. The result is therefore copied beforehand, and
        // accept() runs only if the dialog still exists.
        QPointer<Importscherm> zelf(this);
        if (m_klaar)
            m_klaar(gekozen);
        if (zelf)
            accept();
        break;
    }
    }
}

// Brings the whole dialog in line with the model: footer first, then the step, then any window the
// model asks for. It may run any number of times, as bewaar and m_foutvenster keep a repeated call
// from opening a second window.
void Importscherm::werkBij() {
    using Stap = ImportschermModel::Stap;
    const Stap stap = m_model->stap();
    // Cancelling is offered in the first step and going back in the middle two; once the import is
    // done neither is shown.
    m_annuleer->setVisible(stap == Stap::bron);
    m_terug->setVisible(stap == Stap::kolommen || stap == Stap::voorbeeld);
    m_bewaarRijen->setVisible(stap == Stap::gedaan && !m_model->nietMee().isEmpty());
    switch (stap) {
    case Stap::bron:
        m_verder->setText(u"Kolommen toewijzen"_s);
        m_verder->setEnabled(m_model->kanKolommenToewijzen());
        break;
    case Stap::kolommen:
        m_verder->setText(u"Voorbeeld bekijken"_s);
        m_verder->setEnabled(m_model->kanNaarVoorbeeld());
        break;
    case Stap::voorbeeld:
        m_verder->setText(m_model->importknoptekst());
        m_verder->setEnabled(m_model->kanImporteren());
        break;
    case Stap::gedaan:
        m_verder->setText(u"Klaar"_s);
        m_verder->setEnabled(true);
        break;
    }
    m_verder->updateGeometry();
    m_bewaarbalk->toon(m_model->bezig(), m_model->voortgang());
    bouwStap();

    if (m_model->teBewaren())
        bewaar();
    // While an error window is up, a redraw leaves it as it is. Closing it calls sluitFout on the
    // model.
    if (m_model->fout() && !m_foutvenster) {
        m_foutvenster = Vraagvenster::meldFout(this, *m_model->fout(), [this] { m_model->sluitFout(); });
        m_foutvenster->setObjectName(u"fout"_s);
    }
}

void Importscherm::bouwStap() {
    // The same step keeps its place in the scroll area while it is drawn anew.
    const int stap = int(m_model->stap());
    // Scrolled to 240 and redrawn in the same step, the sheet returns to 240; in another step it
    // starts at 0. The value must be read before the old widgets go.
    const int plek = m_getoondeStap == stap ? m_schuif->verticalScrollBar()->value() : 0;
    // takeAt hands over the layout item, but the item does not own its widget, so both are
    // deleted, the widget first because it is reached through the item.
    while (QLayoutItem* item = m_stapkolom->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // acties ends with this method, so a step must copy the functions it needs, as bron and gedaan
    // do for their buttons.
    const Importacties acties{[this] { kiesBestand(); }, [this] { geefLesmomentenIn(); }};
    QWidget* inhoud = nullptr;
    switch (m_model->stap()) {
    case ImportschermModel::Stap::bron:
        inhoud = Importstappen::bron(*m_model, acties);
        break;
    case ImportschermModel::Stap::kolommen:
        inhoud = Importstappen::kolommen(*m_model);
        break;
    case ImportschermModel::Stap::voorbeeld:
        inhoud = Importstappen::voorbeeld(*m_model);
        break;
    case ImportschermModel::Stap::gedaan:
        inhoud = Importstappen::gedaan(*m_model, acties);
        break;
    }
    m_stapkolom->addWidget(inhoud);
    m_getoondeStap = stap;
    m_schuif->widget()->adjustSize();
    QPointer<QScrollArea> schuif(m_schuif);
    // The scroll bar gets its new range once the layout has been worked out. Setting the value
    // right away could cut it off at the old range.
    QTimer::singleShot(0, this, [schuif, plek] {
        if (schuif)
            schuif->verticalScrollBar()->setValue(plek);
    });
}

void Importscherm::kiesBestand() {
    // Spreadsheets can be chosen, so the sheet can say how to make a CSV of one.
    ImportschermModel* model = m_model;
    Bestandsvenster::openKeuze(this, u"Kies een lijst met leerlingen"_s,
                               Bestandsvenster::beginmap(QStandardPaths::HomeLocation),
                               {u"CSV- en tekstbestanden (*.csv *.txt *.tsv *.tab *.CSV *.TXT *.TSV *.TAB)"_s,
                                u"Rekenbladen (*.xlsx *.xls *.ods *.numbers)"_s, u"Alle bestanden (*)"_s},
                               Bestandsvenster::Keuze::bestand, m_model,
                               [model](const QStringList& paden) { model->leesBestand(paden.constFirst()); });
}

// Asks where to store the file the model has ready, writes it and reports the outcome. Each way
// out of the panel ends in bewaardAfgehandeld, so the model learns that its request is settled.
void Importscherm::bewaar() {
    const std::optional<Csvbestand> bestand = m_model->teBewaren();
    // While the save panel is open a redraw must not ask a second time.
    if (!bestand || Bestandsvenster::open(m_bewaarpaneel))
        return;
    ImportschermModel* model = m_model;
    m_bewaarpaneel = Bestandsvenster::openBewaarlocatie(
        this, m_model->bestandsnaamVoorstel() + u".csv"_s, m_model,
        [model, bestand = *bestand](const std::optional<QString>& pad) {
            // Cancelling is reported like a success, without a message, since it is no error.
            if (!pad) {
                model->bewaardAfgehandeld(std::nullopt);
                return;
            }
            // Nothing may look saved that was not.
            const bool gelukt = bestand.alsUitvoerbestand().schrijf(*pad);
            // A failed write passes a message to the model instead of showing a window from here.
            model->bewaardAfgehandeld(
                gelukt ? std::nullopt
                       : std::optional<QString>(u"Het bestand kon niet worden bewaard. Kijk na of er "
                                                u"plaats genoeg is en of je in die map mag "
                                                u"schrijven."_s));
        });
}

// With no new enrolments there is nothing to choose from, so no sheet is opened.
void Importscherm::geefLesmomentenIn() {
    if (m_model->nieuweInschrijvingen().isEmpty())
        return;
    Lesmomentbladen::kiezer(m_administratie, m_model->nieuweInschrijvingen(), this);
}

// Takes a drag only in the first step and only with local files. The kind of file is not looked at
// yet.
void Importscherm::dragEnterEvent(QDragEnterEvent* gebeurtenis) {
    if (m_model->stap() == ImportschermModel::Stap::bron &&
        !Bestandsval::lokaleBestanden(gebeurtenis->mimeData()).isEmpty())
        gebeurtenis->acceptProposedAction();
    else
        gebeurtenis->ignore();
}

void Importscherm::dropEvent(QDropEvent* gebeurtenis) {
    const QList<QUrl> adressen = Bestandsval::lokaleBestanden(gebeurtenis->mimeData());
    // Both conditions are tested again, because the step can change between the start of the drag
    // and the drop.
    if (m_model->stap() != ImportschermModel::Stap::bron || adressen.isEmpty()) {
        gebeurtenis->ignore();
        return;
    }
    gebeurtenis->acceptProposedAction();
    // Takes the first file of several, by the same model call as the zone in the first step.
    m_model->leesBestand(adressen.first().toLocalFile());
}

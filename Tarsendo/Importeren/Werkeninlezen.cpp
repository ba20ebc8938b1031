/*
 * Shows the import as a window-modal sheet of four stacked steps and turns clicks, drops, keys and
 * file dialogs into calls on one model. The model answers with signals, after which the sheet
 * reads its state again: a general one refreshes the current step, one for the text refreshes the
 * source step, and one for the progress touches just the save bar and the import button. The model
 * also carries requests, such as an error to show or a document to save, which the general refresh
 * turns into windows. Those windows are held by guarded pointers, so that a repeated refresh does
 * not open a second one.
 */
#include "Tarsendo/Importeren/Werkeninlezen.h"

#include "Tarsendo/Bibliotheek/Sleepveld.h"
#include "Tarsendo/Importeren/Werkbronstap.h"
#include "Tarsendo/Importeren/WerkeninlezenModel.h"
#include "Tarsendo/Importeren/Werkgedaanstap.h"
#include "Tarsendo/Importeren/Werkkolomstap.h"
#include "Tarsendo/Importeren/Werkvoorbeeldstap.h"
#include "Tarsendo/Onderdelen/Bestandsval.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Bewaarbalk.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QAbstractButton>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Stap = WerkeninlezenModel::Stap;

} // namespace

// The model is a child of the sheet and exists before bouw runs, because the steps take a
// reference to it.
Werkeninlezen::Werkeninlezen(Administratie& administratie, QWidget* ouder)
    : QDialog(ouder), m_model(new WerkeninlezenModel(administratie, this)) {
    setObjectName(u"werkeninlezen"_s);
    setWindowTitle(u"Bibliotheek importeren"_s);
    setWindowModality(Qt::WindowModal);
    // The whole sheet takes drops, so a file that lands beside the drop field is read too.
    setAcceptDrops(true);
    Palet::legPapier(this);
    Platform::vasteBladmaat(this, 580, bladhoogte(Platform::beschikbareBladhoogte(), 420, 760));
    bouw();
    // Connected after bouw, since both refreshers use the widgets made there without testing for
    // null.
    connect(m_model, &WerkeninlezenModel::gewijzigd, this, &Werkeninlezen::werkBij);
    connect(m_model, &WerkeninlezenModel::tekstGewijzigd, this, &Werkeninlezen::werkTekstBij);
    // The signals report changes only, so the first state has to be drawn by hand.
    werkBij();
    werkTekstBij();
}

// This and the accessors that forward to a step can be used as soon as the constructor is done,
// because bouw creates all the steps.
QPlainTextEdit* Werkeninlezen::editor() const {
    return m_bron->editor();
}

Sleepveld* Werkeninlezen::sleepveld() const {
    return m_bron->sleepveld();
}

QCheckBox* Werkeninlezen::kopregelvak() const {
    return m_kolommen->kopregelvak();
}

const QList<QToolButton*>& Werkeninlezen::kolommenus() const {
    return m_kolommen->kolommenus();
}

// Null while no alert is open: the box deletes itself on closing and the guarded pointer then
// clears.
QMessageBox* Werkeninlezen::alert() const {
    return m_alert;
}

const QList<Teltegel*>& Werkeninlezen::tegels() const {
    return m_voorbeeld->tegels();
}

QCheckBox* Werkeninlezen::zonderIdVak() const {
    return m_voorbeeld->zonderIdVak();
}

void Werkeninlezen::bouw() {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(u"Bibliotheek importeren"_s));
    // Each step scrolls on its own, so it starts at its top and is as tall as its own cards.
    m_stappen = new QStackedWidget;
    m_stappen->setObjectName(u"stappen"_s);
    // The scroll area takes ownership of the step and the stack takes the scroll area, which is
    // why the steps are created without a parent. The pages must be added in the order of the
    // values of Stap, because werkBij uses int(stap) as the page index.
    const auto voegToe = [this](QWidget* stap) {
        QScrollArea* rol = rolvlak(Qt::ScrollBarAsNeeded);
        rol->setObjectName(u"rol:"_s + stap->objectName());
        rol->setWidgetResizable(true);
        rol->setWidget(stap);
        m_stappen->addWidget(rol);
    };
    m_bron = new Werkbronstap(*m_model);
    // Choosing a file is connected here and not in the step, because the file dialog belongs to
    // the sheet.
    connect(m_bron->sleepveld(), &Sleepveld::gekozen, this, &Werkeninlezen::kiesBestand);
    voegToe(m_bron);
    m_kolommen = new Werkkolomstap(*m_model);
    voegToe(m_kolommen);
    m_voorbeeld = new Werkvoorbeeldstap(*m_model);
    voegToe(m_voorbeeld);
    m_gedaan = new Werkgedaanstap(*m_model);
    voegToe(m_gedaan);
    lagen->addWidget(m_stappen, 1);

    m_annuleer = new Bladknop(u"Annuleer"_s);
    m_annuleer->setObjectName(u"annuleer"_s);
    connect(m_annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    m_terug = new Bladknop(u"Terug"_s);
    m_terug->setObjectName(u"terug"_s);
    connect(m_terug, &QAbstractButton::clicked, m_model, &WerkeninlezenModel::terug);
    m_toewijzen = new Bladknop(u"Kolommen toewijzen"_s, true);
    m_toewijzen->setObjectName(u"toewijzen"_s);
    connect(m_toewijzen, &QAbstractButton::clicked, m_model, &WerkeninlezenModel::verwerkTekst);
    m_naarVoorbeeld = new Bladknop(u"Voorbeeld bekijken"_s, true);
    m_naarVoorbeeld->setObjectName(u"naarVoorbeeld"_s);
    connect(m_naarVoorbeeld, &QAbstractButton::clicked, m_model, &WerkeninlezenModel::naarVoorbeeld);
    // Starts without text; werkBij fills it in on the preview step with the counts, for example "3
    // bijwerken, 2 toevoegen".
    m_inlezen = new Bladknop(QString(), true);
    m_inlezen->setObjectName(u"inlezen"_s);
    connect(m_inlezen, &QAbstractButton::clicked, m_model, &WerkeninlezenModel::leesIn);
    m_klaar = new Bladknop(u"Klaar"_s, true);
    m_klaar->setObjectName(u"klaar"_s);
    connect(m_klaar, &QAbstractButton::clicked, this, &QDialog::accept);
    m_bewaarbalk = new Bewaarbalk;
    lagen->addWidget(new Bladvoet({m_annuleer, m_terug},
                                  {m_toewijzen, m_naarVoorbeeld, m_bewaarbalk, m_inlezen, m_klaar}));
    // Only the button and the bar follow a save as it goes; the steps are not drawn again for it.
    connect(m_model, &WerkeninlezenModel::voortgangGewijzigd, this, [this] {
        // Runs at the start of a save and at each progress report. The model is busy by then, so
        // kanInlezen switches the button off and a second run cannot start; the end of the run
        // arrives through werkBij.
        m_bewaarbalk->toon(m_model->bezig(), m_model->voortgang());
        m_inlezen->setEnabled(m_model->kanInlezen());
    });
}

// Can be entered again from within itself: kiesBestand clears its request, which emits gewijzigd
// and runs this once more before the outer call returns. That is why the requests come last, after
// the step has been drawn.
void Werkeninlezen::werkBij() {
    const Stap stap = m_model->stap();
    // Scrolling to the top happens on a change of step only; doing it at every refresh would throw
    // away the teacher's place in a long page.
    if (m_stappen->currentIndex() != int(stap)) {
        m_stappen->setCurrentIndex(int(stap));
        if (auto* rol = qobject_cast<QScrollArea*>(m_stappen->currentWidget()))
            rol->ensureVisible(0, 0);
    }
    m_annuleer->setVisible(stap == Stap::bron);
    m_terug->setVisible(stap == Stap::kolommen || stap == Stap::voorbeeld);
    m_toewijzen->setVisible(stap == Stap::bron);
    m_toewijzen->setEnabled(m_model->kanKolommenToewijzen());
    m_naarVoorbeeld->setVisible(stap == Stap::kolommen);
    m_naarVoorbeeld->setEnabled(m_model->kanNaarVoorbeeld());
    m_inlezen->setVisible(stap == Stap::voorbeeld);
    m_klaar->setVisible(stap == Stap::gedaan);
    m_bewaarbalk->toon(m_model->bezig(), m_model->voortgang());
    m_bron->werkBij();
    // The later steps are refreshed only while they show. Moving to a step emits gewijzigd as
    // well, so a page is brought up to date on entry.
    if (stap == Stap::kolommen)
        m_kolommen->werkBij();
    if (stap == Stap::voorbeeld) {
        m_voorbeeld->werkBij();
        m_inlezen->setText(m_model->knoptekst());
        m_inlezen->setEnabled(m_model->kanInlezen());
    }
    if (stap == Stap::gedaan)
        m_gedaan->werkBij();
    // The error stays set while the alert is open, so later refreshes come past here again and
    // rely on toonAlert to return early.
    if (m_model->fout())
        toonAlert();
    if (m_model->bewaren())
        vraagWaarBewaren();
    if (m_model->bestandKiezen())
        kiesBestand();
}

// The short path for each keystroke: apart from the source step, only the button that needs text
// depends on it.
void Werkeninlezen::werkTekstBij() {
    m_bron->werkTekstBij();
    m_toewijzen->setEnabled(m_model->kanKolommenToewijzen());
}

// Expects an error to be set, since it reads the message without a test; werkBij checks that
// before calling.
void Werkeninlezen::toonAlert() {
    if (m_alert)
        return;
    m_alert = new QMessageBox(QMessageBox::Warning, u"Dat lukte niet"_s, *m_model->fout(),
                              QMessageBox::NoButton, this);
    m_alert->setObjectName(u"alert"_s);
    m_alert->setAttribute(Qt::WA_DeleteOnClose);
    // The message can contain text from elsewhere, such as the description of an exception, and
    // must not be read as markup.
    m_alert->setTextFormat(Qt::PlainText);
    m_alert->addButton(u"Ok\u00E9"_s, QMessageBox::RejectRole);
    QPointer<WerkeninlezenModel> model(m_model);
    // Closing in any way clears the error. This also lets the same message appear a second time,
    // because zetFout emits nothing for a value that is already set.
    connect(m_alert, &QMessageBox::finished, this, [model] {
        if (model)
            model->zetFout(std::nullopt);
    });
    m_alert->open();
}

void Werkeninlezen::kiesBestand() {
    // Cleared before the dialog opens; otherwise the next refresh would ask for a file again.
    m_model->zetBestandKiezen(false);
    if (Bestandsvenster::open(m_kiezer))
        return;
    WerkeninlezenModel* model = m_model;
    // The filter narrows what the dialog lists and is no check: leesBestand decides whether a
    // format can be read and answers a refusal with a message.
    m_kiezer = Bestandsvenster::openKeuze(
        this, u"Kies een lijst"_s, Bestandsvenster::beginmap(QStandardPaths::DocumentsLocation),
        {u"Lijsten en rekenbladen (*.csv *.tsv *.tab *.txt *.xlsx *.xls *.ods *.numbers)"_s,
         u"Alle bestanden (*)"_s},
        Bestandsvenster::Keuze::bestand, m_model,
        [model](const QStringList& paden) { model->leesBestand(QUrl::fromLocalFile(paden.constFirst())); });
}

// The request stays set while the dialog is open, so each refresh leads back here and has to find
// the dialog already there.
void Werkeninlezen::vraagWaarBewaren() {
    if (Bestandsvenster::open(m_bewaarvraag))
        return;
    m_bewaarvraag =
        Bestandsvenster::openBewaarvraag(this, u"Bewaren"_s, m_model->bestandsnaamVoorstel() + u".csv"_s,
                                         u"CSV"_s, u"csv"_s, this, [this](const std::optional<QString>& pad) {
                                             // Writing comes before clearing the request, because
                                             // zetBewaren(false) throws the document away. No path
                                             // means no file is written, but the request is
                                             // cleared all the same.
                                             if (pad)
                                                 bewaarNaar(*pad);
                                             m_model->zetBewaren(false);
                                         });
}

void Werkeninlezen::bewaarNaar(const QString& pad) {
    if (!m_model->teBewaren())
        return;
    QString reden;
    // A failure takes the usual route for errors: zetFout emits gewijzigd and werkBij opens the
    // alert.
    if (!m_model->teBewaren()->alsUitvoerbestand().schrijf(pad, &reden))
        m_model->zetFout(u"Het bestand kon niet bewaard worden: "_s + reden);
}

void Werkeninlezen::keyPressEvent(QKeyEvent* gebeurtenis) {
    // Return goes on with the step's button, also from a control that does not take it; the editor
    // keeps Return for its line breaks.
    if (gebeurtenis->modifiers() == Qt::NoModifier || gebeurtenis->modifiers() == Qt::KeypadModifier)
        if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
            // Each step shows exactly one of these buttons, so their order here does not matter. A
            // click sent this way follows the same connection as the mouse.
            for (Bladknop* knop : {m_toewijzen, m_naarVoorbeeld, m_inlezen, m_klaar})
                if (knop->isVisible() && knop->isEnabled()) {
                    knop->click();
                    return;
                }
            // The key is swallowed even when the step's button is off, since QDialog would
            // otherwise press a default button of its own choice.
            return;
        }
    QDialog::keyPressEvent(gebeurtenis);
}

void Werkeninlezen::dragEnterEvent(QDragEnterEvent* gebeurtenis) {
    // Without acceptance here Qt delivers no drop, so other steps and data without local files are
    // turned away at the edge.
    if (m_model->stap() == Stap::bron && !Bestandsval::lokaleBestanden(gebeurtenis->mimeData()).isEmpty())
        gebeurtenis->acceptProposedAction();
}

void Werkeninlezen::dropEvent(QDropEvent* gebeurtenis) {
    const QList<QUrl> adressen = Bestandsval::lokaleBestanden(gebeurtenis->mimeData());
    if (m_model->stap() != Stap::bron || adressen.isEmpty())
        return;
    // The drop is accepted only when the file was really read; otherwise the model has set an
    // error and the alert explains it.
    if (m_model->leesBestand(adressen.constFirst()))
        gebeurtenis->acceptProposedAction();
}

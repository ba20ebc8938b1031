/*
 * Connects the attachments card of a lesson to its `LesbijlagenModel`. Buttons, drops and closing
 * windows only change the model; its `gewijzigd` signal then runs `werkBij`, which brings the
 * rows, the counts and the windows in line with the state. That makes the model the one place that
 * says which window should be open, and each window resets its part of that state when it
 * finishes. Steps that concern the teacher's own material run through `m_stappen`, which has its
 * own signal and its own alert.
 */
#include "Tarsendo/Bijlagen/Lesbijlagen.h"

#include "Geluid/Mediaspeler.h"
#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Bijlagen/Bijlageblad.h"
#include "Tarsendo/Bijlagen/Bijlagevensters.h"
#include "Tarsendo/Bijlagen/Bijlagevoorbeeld.h"
#include "Tarsendo/Bijlagen/Lesbijlagerij.h"
#include "Tarsendo/Bijlagen/LesbijlagerijModel.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Materiaal/Materiaalkiezer.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Krimpbalk.h"
#include "Tarsendo/Onderdelen/Materiaalkaart.h"
#include "Tarsendo/Onderdelen/Materiaalleeg.h"
#include "Tarsendo/Onderdelen/Meerknop.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Tekenen/Tekenblad.h"
#include "Tarsendo/Tekenen/Tekeningnaamblad.h"

#include <QDragEnterEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMimeData>
#include <QStandardPaths>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Regel = LesbijlagenModel::Regel;

const QString dialoogfilter =
    u"Afbeeldingen, pdf en geluid (*.png *.jpg *.jpeg *.heic *.heif *.gif *.bmp *.tif *.tiff *.webp *.pdf "
    "*.mp3 *.m4a *.aac *.wav *.aif *.aiff *.flac *.ogg *.opus)"_s;

} // namespace

// The everyday form, with the computer's player and the files on disk; the other constructor takes
// both from the caller.
Lesbijlagen::Lesbijlagen(Administratie& administratie, Lesbladstaat& staat, Voorkeuren& voorkeuren,
                         QWidget* ouder)
    : Lesbijlagen(administratie, staat, voorkeuren, new Mediaspeler, LesbijlagenModel::Bestanden::schijf(),
                  ouder) {}

Lesbijlagen::Lesbijlagen(Administratie& administratie, Lesbladstaat& staat, Voorkeuren& voorkeuren,
                         Speler* speler, LesbijlagenModel::Bestanden bestanden, QWidget* ouder)
    : Lesbladkaart(staat, ouder)
    , m_administratie(administratie)
    , m_stappen(new Materiaalstappen(administratie, this))
    , m_model(new LesbijlagenModel(administratie, staat, speler, std::move(bestanden), this)) {
    setAcceptDrops(true);
    // The steps report to `toonMelding` rather than to `werkBij`, so their progress touches the
    // busy sign and the alert but not the rows.
    connect(m_stappen, &Materiaalstappen::gewijzigd, this, &Lesbijlagen::toonMelding);
    const Materiaalkaart::Kop kop{LesbijlagenModel::titel,  u"paperclip"_s, m_model->aantal(),
                                  LesbijlagenModel::uitleg, true,           false};
    LesbijlagenModel* model = m_model;
    bouwKaart(voorkeuren, kop, maakRechts(),
              inhoud(LesbijlagenModel::leegtekst, nullptr, nullptr,
                     [model](bool alles) { model->zetAlles(alles); }));
    connect(m_model, &LesbijlagenModel::gewijzigd, this, &Lesbijlagen::werkBij);
    // The first fill. It has to come after `bouwKaart` and `maakRechts`, since it uses the card
    // and the buttons they make.
    werkBij();
}

// The buttons open no window themselves. "Voeg toe…", for example, sets `kiezen` in the model, and
// the refresh that follows opens the file dialog through `toonKiezer`.
QWidget* Lesbijlagen::maakRechts() {
    const auto knop = [](const QString& tekst, const QString& symbool, const QString& hulp,
                         const QString& naam) {
        auto* k = new Pilknop(tekst, symbool, {.gevuld = true});
        k->setToolTip(hulp);
        k->setObjectName(naam);
        return k;
    };
    m_teken = knop(u"Teken…"_s, u"pencil.and.scribble"_s, u"Teken iets op een notenbalk of een wit blad"_s,
                   u"teken"_s);
    m_voegToe = knop(u"Voeg toe…"_s, u"plus"_s, u"Kies een afbeelding, een pdf of een geluidsbestand"_s,
                     u"voegToe"_s);
    m_materiaal =
        knop(u"Uit materiaal…"_s, u"folder"_s,
             u"Zet een tekening, scan of pdf uit je eigen materiaal bij deze les"_s, u"uitMateriaal"_s);
    QWidget* rechts = kopRechts({m_teken, m_voegToe, m_materiaal});
    // On a narrow sheet the buttons show only their symbols rather than widen the card.
    auto* krimp = new Krimpbalk(rechts);
    for (Pilknop* k : {m_teken, m_voegToe, m_materiaal})
        krimp->voegKnopToe(k);
    connect(m_teken, &QAbstractButton::clicked, m_model, [this] { m_model->teken(); });
    connect(m_voegToe, &QAbstractButton::clicked, m_model, [this] { m_model->zetKiezen(true); });
    connect(m_materiaal, &QAbstractButton::clicked, m_model, [this] { m_model->zetUitMateriaal(true); });
    return rechts;
}

// Runs after every change of the model, however small. Whatever is called from here must therefore
// stand being repeated: a window already open for the same request stays as it is, and rows are
// replaced only when their key differs.
void Lesbijlagen::werkBij() {
    const LesbijlagenModel& m = *m_model;
    toonBezig(m.bezig() || m_stappen->bezig());
    // Drawing and dropping go on during a run; choosing more waits for it.
    m_voegToe->setEnabled(!m.bezig());
    m_materiaal->setEnabled(!m.bezig());
    kaart()->zetGemikt(m.sleeptErover());
    bouwRijen();
    toonAantal(m.aantal(), m.rest(), m.alles());
    vraagVerwijdering(m.verwijdering(), [this] { m_model->zetVerwijdering(std::nullopt); });
    toonKiezer();
    toonMateriaalkiezer();
    toonTekenblad();
    toonVergroot();
    toonNaamvraag();
    toonTekeningnaam();
    // The callbacks may run when a window closes late, so they hold a guarded pointer instead of a
    // bare `this`.
    QPointer<Lesbijlagen> zelf(this);
    Bijlagevensters::toonMelding(this, m_meldingvenster, m.melding(), [zelf] {
        if (zelf)
            zelf->m_model->sluitMelding();
    });
    Bijlagevensters::toonVoorbeeld(this, m_voorbeeld, m.bekijken(), m.bekeken(), [zelf] {
        if (zelf)
            zelf->m_model->zetBekijken(std::nullopt);
    });
}

// Row models are made on every refresh, because the title that goes into the key comes from them.
// Only when the key differs do they get widgets.
void Lesbijlagen::bouwRijen() {
    const QList<Regel> getoond = m_model->getoond();
    QList<LesbijlagerijModel*> modellen;
    QString sleutel;
    for (qsizetype i = 0; i < getoond.size(); ++i) {
        auto* model = new LesbijlagerijModel(*m_model, *m_stappen, getoond[i], i == 0);
        modellen.append(model);
        // The rows follow the player and the fetches themselves; a new name or file rebuilds them.
        sleutel += getoond[i].id() + u'\x1f' + model->titel() + u'\x1f' +
                   (getoond[i].bijlage ? getoond[i].bijlage->soort : QString()) + u'\x1e';
    }
    // The rows on screen already match, and they hold their own models. The new ones were given to
    // no row and are deleted here, or each refresh would leave a set behind.
    if (toontRijen(sleutel, getoond.size())) {
        qDeleteAll(modellen);
        return;
    }
    QList<QWidget*> rijen;
    for (LesbijlagerijModel* model : std::as_const(modellen)) {
        auto* rij = new Lesbijlagerij(model, m_administratie);
        // Makes the row findable by the id of what it shows.
        rij->setProperty("regel", model->regel().id());
        rijen.append(rij);
    }
    vervangRijen(sleutel, rijen);
}

void Lesbijlagen::toonKiezer() {
    // The state stays set as long as the dialog is open, so a refresh in between must not open a
    // second one.
    if (!m_model->kiezen() || Bestandsvenster::open(m_kiezer))
        return;
    LesbijlagenModel* model = m_model;
    m_kiezer = Bestandsvenster::openKeuze(
        this, u"Bijlagen toevoegen"_s, Bestandsvenster::beginmap(QStandardPaths::PicturesLocation),
        {dialoogfilter}, Bestandsvenster::Keuze::bestanden, m_model,
        [model](const QStringList& paden) { model->voegBestandenToe(Bestandsvenster::adressen(paden)); });
    // Runs after choosing and after cancelling. If the state stayed set, the next refresh would
    // open the dialog again.
    connect(m_kiezer, &QDialog::finished, m_model, [model] { model->zetKiezen(false); });
}

// Works like `toonKiezer`: the state opens the window once, a chosen piece goes to the model, and
// finishing resets the state whatever the outcome.
void Lesbijlagen::toonMateriaalkiezer() {
    if (!m_model->uitMateriaal() || m_materiaalkiezer)
        return;
    QPointer<LesbijlagenModel> model(m_model);
    m_materiaalkiezer = Materiaalkiezer::open(this, m_administratie, LesbijlagenModel::materiaalvraag,
                                              [model](const Materiaalstuk& stuk) {
                                                  if (model)
                                                      model->voegMateriaalToe(stuk);
                                              });
    connect(m_materiaalkiezer, &QDialog::finished, m_model, [model] {
        if (model)
            model->zetUitMateriaal(false);
    });
}

// Follows `tekenen()` both ways: a request opens the sheet, its disappearance closes it. A sheet
// already open is left alone, so a refresh does not disturb a drawing in progress.
void Lesbijlagen::toonTekenblad() {
    if (!m_model->tekenen()) {
        if (m_tekenblad)
            m_tekenblad->close();
        return;
    }
    if (m_tekenblad)
        return;
    // Copied out of the model, because the model's own request may be gone by the time the sheet
    // stores.
    const LesbijlagenModel::Tekenopdracht opdracht = *m_model->tekenen();
    QPointer<LesbijlagenModel> model(m_model);
    // The sheet may store after it closed: the request it was opened for goes with it.
    auto* blad = Tekenblad::open(this, m_administratie, m_model->les().id, opdracht.tekeningId,
                                 m_model->beginnaam(opdracht),
                                 [model, opdracht](const QString& id, const QString& naam) {
                                     if (model)
                                         model->tekeningBewaard(opdracht, id, naam);
                                 });
    m_tekenblad = blad;
    connect(blad, &QDialog::finished, m_model, [model] {
        if (model)
            model->sluitTekenen();
    });
}

// Unlike the drawing sheet, this one can change its subject while open: another attachment
// replaces the sheet.
void Lesbijlagen::toonVergroot() {
    const std::optional<Les::Bijlage>& bijlage = m_model->vergroot();
    if (!bijlage) {
        if (m_vergroot)
            m_vergroot->close();
        return;
    }
    // The sheet carries the id of its attachment as a property. Only that id is compared, so a new
    // name for the same attachment does not reopen it.
    if (m_vergroot && m_vergroot->property("bijlageId").toString() == bijlage->id)
        return;
    // The member is emptied before the old sheet closes. When B replaces A, the handler of A runs
    // while `m_vergroot` is null, sees that it is no longer the sheet shown and leaves the request
    // for B standing.
    if (QPointer<QDialog> oud = std::exchange(m_vergroot, nullptr))
        oud->close();
    auto* blad = new Bijlageblad(m_administratie, m_model->les().id, *bijlage, window());
    blad->setProperty("bijlageId", bijlage->id);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    m_vergroot = blad;
    QPointer<LesbijlagenModel> model(m_model);
    QPointer<QDialog> dit(blad);
    connect(blad, &QDialog::finished, m_model, [this, model, dit] {
        // Only the sheet still shown ends the state.
        if (model && m_vergroot == dit)
            model->zetVergroot(std::nullopt);
    });
    blad->open();
}

// Saving keeps the typed name and any other way of closing drops it.
void Lesbijlagen::toonNaamvraag() {
    vraagNaam<LesbijlagenModel>(m_model, u"Bijvoorbeeld: etude 4, eerste blad"_s,
                                u"Laat leeg om de gewone naam terug te krijgen."_s, {},
                                [](LesbijlagenModel& model, bool bewaard) {
                                    if (bewaard)
                                        model.bewaarNaam();
                                    else
                                        model.annuleerNaam();
                                });
}

// Opens the name sheet for the drawing named by `hernoemtTekening()` and closes it when that
// becomes empty.
void Lesbijlagen::toonTekeningnaam() {
    const std::optional<QString>& id = m_model->hernoemtTekening();
    if (!id) {
        if (m_tekeningnaam)
            m_tekeningnaam->close();
        return;
    }
    // An open sheet keeps the drawing it was opened for.
    if (m_tekeningnaam)
        return;
    QPointer<LesbijlagenModel> model(m_model);
    // `id` refers into the model and is emptied when the sheet finishes, so the callback needs its
    // own copy.
    const QString tekeningId = *id;
    auto* blad = new Tekeningnaamblad(
        m_model->les().tekeningnaam(tekeningId).value_or(QString()),
        [model, tekeningId](const QString& naam) {
            if (model)
                model->noemTekening(tekeningId, naam);
        },
        window());
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    connect(blad, &QDialog::finished, m_model, [model] {
        if (model)
            model->zetHernoemtTekening(std::nullopt);
    });
    m_tekeningnaam = blad;
    blad->open();
}

// Finishes only when the step itself has finished, so a caller can await the whole action. `kopie`
// is taken by value and so lives in the coroutine while it waits.
QCoro::Task<> Lesbijlagen::bewaarInEigenMateriaal(Materiaalstappen::Kopie kopie) {
    co_await m_stappen->bewaarInEigenMateriaal(std::move(kopie));
}

// Shows the notice of `m_stappen`, apart from the model's message in `m_meldingvenster`.
void Lesbijlagen::toonMelding() {
    // Both sources count, as in `werkBij`; looking at the steps alone would hide a run of the
    // model that is still going.
    toonBezig(m_model->bezig() || m_stappen->bezig());
    const std::optional<QString> melding = m_stappen->melding();
    // While the alert is open, further signals change nothing in it and open no second one.
    if (!melding || m_stapmelding)
        return;
    auto* venster = new QMessageBox(QMessageBox::NoIcon, *melding, *melding, QMessageBox::NoButton, this);
    venster->setObjectName(u"melding"_s);
    m_stapmelding = venster;
    // Plain text shows a name with "<" or "&" in it literally instead of reading it as markup.
    venster->setTextFormat(Qt::PlainText);
    venster->setWindowModality(Qt::WindowModal);
    venster->setAttribute(Qt::WA_DeleteOnClose);
    venster->addButton(u"OK"_s, QMessageBox::RejectRole);
    // Closing the alert clears the notice.
    connect(venster, &QDialog::finished, m_stappen, &Materiaalstappen::wisMelding);
    venster->open();
}

void Lesbijlagen::dragEnterEvent(QDragEnterEvent* gebeurtenis) {
    // Every dropped address is taken; the adding run says which it could not use.
    if (!gebeurtenis->mimeData()->hasUrls())
        return gebeurtenis->ignore();
    m_model->zetSleeptErover(true);
    gebeurtenis->acceptProposedAction();
}

void Lesbijlagen::dragLeaveEvent(QDragLeaveEvent* gebeurtenis) {
    m_model->zetSleeptErover(false);
    QWidget::dragLeaveEvent(gebeurtenis);
}

void Lesbijlagen::dropEvent(QDropEvent* gebeurtenis) {
    // Qt sends no leave event after a drop, so the mark has to be cleared here as well.
    m_model->zetSleeptErover(false);
    // The list is a copy of its own, because the mime data belongs to the event and may be gone
    // while the files are still being added.
    const QList<QUrl> urls = gebeurtenis->mimeData()->urls();
    if (urls.isEmpty())
        return gebeurtenis->ignore();
    gebeurtenis->acceptProposedAction();
    m_model->voegBestandenToe(urls);
}

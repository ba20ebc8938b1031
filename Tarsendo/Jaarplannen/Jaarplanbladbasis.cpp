/*
 * Builds the frame that plan sheets share and keeps it in step with the model: header on top, tab
 * bar and pages beside the goals column, footer below. A subclass passes its own parts to
 * bouwKader from its constructor, which ends with a first refresh. After that, input goes to the
 * model, and the model's signals come back to werkBij for content and toonPresentaties for
 * dialogs. In both, the subclass hook runs before the shared part. Show and hide events tell the
 * model when the sheet is in use.
 */
#include "Tarsendo/Jaarplannen/Jaarplanbladbasis.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Onderwijsdoelen.h"
#include "Tarsendo/Jaarplannen/Doelenkolom.h"
#include "Tarsendo/Jaarplannen/Itembewerker.h"
#include "Tarsendo/Jaarplannen/Itemkolom.h"
#include "Tarsendo/Jaarplannen/ItemkolomModel.h"
#include "Tarsendo/Jaarplannen/Itemlijst.h"
#include "Tarsendo/Jaarplannen/Jaarplanbijlagen.h"
#include "Tarsendo/Jaarplannen/Jaarplanbladbasismodel.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QScrollArea* rolvlakMet(QWidget* inhoud) {
    QScrollArea* rol = rolvlak();
    rol->setWidget(inhoud);
    return rol;
}

// The line between the tabs and the goals column.
QWidget* deler() {
    auto* lijn = new QFrame;
    lijn->setFixedWidth(1);
    lijn->setAutoFillBackground(true);
    Palet::legVlak(lijn, Palet::scheiding());
    return lijn;
}

constexpr int notitieMinRegels = 8;
constexpr int notitieMaxRegels = 40;

} // namespace

Jaarplanbladbasis::Jaarplanbladbasis(Jaarplanbladbasismodel* model, QWidget* ouder)
    : QWidget(ouder), m_model(model) {
    // As a child of the sheet the model is deleted only after the destructor body below, which
    // still uses it.
    m_model->setParent(this);
}

// Belongs in the subclass constructor and not in the one above: it ends in werkBij, whose virtual
// werkEigenBij would not reach the subclass while the base is being constructed. It installs the
// sheet's layout, so it is meant for one call.
void Jaarplanbladbasis::bouwKader(const Kader& kader) {
    setObjectName(kader.naam);
    Administratie& a = m_model->administratie();
    const QPalette papier = Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(kader.kop);

    auto* midden = new QHBoxLayout;
    midden->setSpacing(0);
    auto* tabvlak = new QWidget;
    m_tabkolom = new QVBoxLayout(tabvlak);
    m_tabkolom->setContentsMargins(0, 0, 0, 0);
    m_tabkolom->setSpacing(0);
    m_tabinhoud = new QStackedWidget;
    m_tabkolom->addWidget(m_tabinhoud, 1);

    m_itemmodel =
        new ItemkolomModel(m_model->bewerking(), m_model->bron(), kader.itemsleutel, a.voorkeuren(), this);
    m_itemmodel->zetWerkzoeker([&a](const QString& id) { return a.werkMetId(id); });
    if (kader.sjabloonOvernemen)
        m_itemmodel->zetSjabloonOvernemen(kader.sjabloonOvernemen);
    m_itemkolom = new Itemkolom(*m_itemmodel, a.doelenbron() ? *a.doelenbron() : Doelenbron::gedeeld(),
                                Wekker::systeem());
    // The order of the four pages must match the numeric values of Jaarplantab, because werkBij
    // uses int(tab) as the page index.
    m_tabinhoud->addWidget(m_itemkolom);
    m_tabinhoud->addWidget(rolvlakMet(kader.tweedeTab()));
    auto* bijlagenvlak = new QWidget;
    m_bijlagenlagen = new QVBoxLayout(bijlagenvlak);
    m_bijlagenlagen->setContentsMargins(20, 0, 20, 20);
    // The stretch takes the spare height; bouwBijlagen inserts the list at position 0, above it.
    m_bijlagenlagen->addStretch(1);
    m_tabinhoud->addWidget(rolvlakMet(bijlagenvlak));
    m_tabinhoud->addWidget(rolvlakMet(bouwNotitie(kader.notitiehint)));
    midden->addWidget(tabvlak, 1);
    midden->addWidget(deler());

    m_doelenmodel = new DoelenkolomModel(m_model->doelenkolomInvoer(), Onderwijsdoelen::criteriumVan, this);
    m_doelenkolom = new Doelenkolom(*m_doelenmodel);
    Palet::legVlak(m_doelenkolom, Palet::tweedevlak());
    midden->addWidget(m_doelenkolom, 1);
    lagen->addLayout(midden, 1);

    kader.voet->setAutoFillBackground(true);
    kader.voet->setPalette(papier);
    lagen->addWidget(kader.voet);

    m_verwijdervraag = new Verwijderingsvraag(this);
    // When the question is gone the request is cleared in the model too, or toonPresentaties would
    // ask it again at the next signal.
    connect(m_verwijdervraag, &Verwijderingsvraag::gewijzigd, this, [this] {
        if (!m_verwijdervraag->verwijdering())
            m_model->zetVerwijdering(std::nullopt);
    });

    connect(m_model, &Jaarplanbladbasismodel::gewijzigd, this, &Jaarplanbladbasis::werkBij);
    connect(m_model, &Jaarplanbladbasismodel::bronGewijzigd, this,
            [this] { m_itemmodel->zetBron(m_model->bron()); });
    connect(m_model, &Jaarplanbladbasismodel::presentatieGewijzigd, this,
            &Jaarplanbladbasis::toonPresentaties);
    connect(m_model, &Jaarplanbladbasismodel::notitieGewijzigd, this, [this] {
        // While someone types, field and model hold the same text and the field is left alone.
        // Setting the text anyway would move the cursor to the start and drop the undo history.
        if (m_notitie->toPlainText() == m_model->notitie())
            return;
        // Without the blocker the new text would return to the model as if it had been typed. The
        // blocked handler also sets the height, so that is done by hand below.
        const QSignalBlocker stil(m_notitie);
        m_notitie->setPlainText(m_model->notitie());
        pasNotitiehoogteAan();
    });
    m_model->volg(this);
    // The tab bar and the attachments list do not exist until this first refresh makes them.
    werkBij();
}

// The model is told here because a hide during QWidget's own destruction no longer reaches
// hideEvent of this class.
Jaarplanbladbasis::~Jaarplanbladbasis() {
    m_model->verdwijn();
    // The views go before the models they draw, which are children of this sheet too.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

QWidget* Jaarplanbladbasis::bouwNotitie(const QString& hint) {
    auto* vlak = new QWidget;
    auto* kolom = new QVBoxLayout(vlak);
    kolom->setContentsMargins(20, 0, 20, 20);
    kolom->setSpacing(10);
    kolom->addWidget(new Kaartkop(u"Notitie"_s, u"text.alignleft"_s));
    m_notitie = new QPlainTextEdit;
    m_notitie->setObjectName(u"notitie"_s);
    m_notitie->setPlaceholderText(hint);
    m_notitie->setFrameShape(QFrame::NoFrame);
    m_notitie->setTabChangesFocus(true);
    m_notitie->setPlainText(m_model->notitie());
    // Connected after the first fill, so loading the stored note does not count as typing; the
    // height is therefore set once by hand below.
    connect(m_notitie, &QPlainTextEdit::textChanged, this, [this] {
        m_model->zetNotitie(m_notitie->toPlainText());
        pasNotitiehoogteAan();
    });
    kolom->addWidget(m_notitie);
    kolom->addStretch(1);
    pasNotitiehoogteAan();
    return vlak;
}

void Jaarplanbladbasis::pasNotitiehoogteAan() {
    // Grows with its text from 8 to 40 lines; beyond that the field scrolls.
    const QFontMetrics maat(m_notitie->font());
    // For a plain text edit the document height is a number of lines, not pixels. Three lines
    // become 8; 12 lines stay 12 and, with a line spacing of 16, a document margin of 4 and no
    // frame, give 12 * 16 + 8 = 200 pixels.
    const int regels =
        std::clamp(int(m_notitie->document()->size().height()), notitieMinRegels, notitieMaxRegels);
    const int rand = int(m_notitie->document()->documentMargin() * 2) + m_notitie->frameWidth() * 2;
    m_notitie->setFixedHeight(regels * maat.lineSpacing() + rand);
}

void Jaarplanbladbasis::bouwTabbalk() {
    QStringList labels;
    QList<Keuze> keuzes;
    for (const Jaarplantab tab : Jaarplantabs::alle()) {
        labels.append(m_model->tablabel(tab));
        keuzes.append({labels.last(), int(tab)});
    }
    // With the same labels only the selection moves. When "Items (2)" becomes "Items (3)" the bar
    // is made anew, since its texts are handed over at construction.
    if (m_tabbalk && labels == m_tablabels) {
        m_tabbalk->zetSelectie(int(m_model->tab()));
        return;
    }
    m_tablabels = labels;
    if (m_tabbalk) {
        // Its click may be what brought us here, so it goes later; hidden now, it takes no room.
        QWidget* oud = m_tabbalk->parentWidget();
        // `oud` is the wrapper that carries the margins, and it takes the bar along as its child.
        m_tabkolom->removeWidget(oud);
        oud->hide();
        oud->deleteLater();
    }
    auto* rand = new QWidget;
    auto* randLagen = new QVBoxLayout(rand);
    randLagen->setContentsMargins(20, 0, 20, 12);
    m_tabbalk = new Pilsegmenten(int(m_model->tab()), keuzes, true);
    m_tabbalk->setObjectName(u"tabs"_s);
    randLagen->addWidget(m_tabbalk);
    connect(m_tabbalk, &Pilsegmenten::selectieGekozen, this,
            [this](const QVariant& waarde) { m_model->zetTab(Jaarplantab(waarde.toInt())); });
    // Position 0 keeps the bar above the pages, also after a rebuild.
    m_tabkolom->insertWidget(0, rand);
}

void Jaarplanbladbasis::bouwBijlagen() {
    // An attachment can be chosen for the goals column only while there are goals to link.
    const bool kiezen = m_model->heeftDoelen();
    // The list gets its choice callbacks at construction, so it is replaced only when choosing
    // becomes possible or stops being so. Other changes leave the widget in place.
    if (m_bijlagen && m_bijlagenKiezen == kiezen)
        return;
    m_bijlagenKiezen = kiezen;
    if (m_bijlagen) {
        m_bijlagenlagen->removeWidget(m_bijlagen);
        m_bijlagen->hide();
        // Deleted later, because this refresh can begin with a click in the list itself.
        m_bijlagen->deleteLater();
    }
    // Stays empty without goals, which gives a list without choosing. The callbacks hold the bare
    // model pointer; that works because the destructor deletes the views before the model.
    std::optional<JaarplanbijlagenModel::Keuze> keuze;
    if (kiezen)
        keuze = JaarplanbijlagenModel::Keuze{
            [m = m_model] { return m->gekozenBijlage(); },
            [m = m_model](std::optional<QString> id) { m->zetGekozenBijlage(std::move(id)); }};
    m_bijlagen = new Jaarplanbijlagen(
        m_model->administratie(), [m = m_model] { return m->bijlagehouder(); }, keuze);
    // The list draws its own card.
    m_bijlagenlagen->insertWidget(0, m_bijlagen);
    // The new list starts from the current choice, so werkBij need not redraw it right away.
    m_getoondeBijlage = m_model->gekozenBijlage();
}

// bouwBijlagen has to run before the comparison below, which uses m_bijlagen.
void Jaarplanbladbasis::werkBij() {
    werkEigenBij();
    bouwTabbalk();
    bouwBijlagen();
    if (m_getoondeBijlage != m_model->gekozenBijlage()) {
        // The choice changed outside the tab (a tab change clears it): its rows are tinted anew.
        m_getoondeBijlage = m_model->gekozenBijlage();
        // Emits the list model's own signal on its behalf: the choice lives in the sheet's model,
        // so the list cannot notice the change itself.
        emit m_bijlagen->model()->gewijzigd();
    }
    m_tabinhoud->setCurrentIndex(int(m_model->tab()));
    m_itemmodel->zetHeeftDoelen(m_model->heeftDoelen());
    m_doelenmodel->zetInvoer(m_model->doelenkolomInvoer());
}

// Runs on any presentation change, so each part first checks that its dialog is not already open;
// a second signal then adds no second window.
void Jaarplanbladbasis::toonPresentaties() {
    toonEigenPresentaties();
    if (!m_melding && m_model->melding()) {
        m_melding = new QMessageBox(QMessageBox::NoIcon, ingekort(*m_model->melding()), {},
                                    QMessageBox::NoButton, this);
        // Keeps characters such as < in a message visible instead of read as markup.
        m_melding->setTextFormat(Qt::PlainText);
        m_melding->setText(ingekort(*m_model->melding()));
        m_melding->addButton(u"OK"_s, QMessageBox::RejectRole);
        m_melding->setAttribute(Qt::WA_DeleteOnClose);
        m_melding->setWindowModality(Qt::WindowModal);
        // Without clearing, the same message would open again at the next signal.
        connect(m_melding, &QDialog::finished, this, [this] { m_model->zetMelding(std::nullopt); });
        m_melding->open();
    }
    if (!m_bewaarpaneel && m_model->afdruk()) {
        // Copied, because the panel answers later and the model's file may be cleared by then.
        const Uitvoerbestand bestand = *m_model->afdruk();
        // Sets the extension and filter together: a name "Plan" becomes "Plan.csv" for a CSV file
        // and "Plan.pdf" for any other kind.
        const bool csv = bestand.soort == Uitvoerbestand::csv;
        // Cleared whatever the outcome; the export reports its own failures.
        m_bewaarpaneel = Bestandsvenster::openBewaarvraag(
            this, u"Bewaren"_s, m_model->afdruknaam() + (csv ? u".csv"_s : u".pdf"_s),
            csv ? u"CSV"_s : u"PDF"_s, csv ? u"csv"_s : u"pdf"_s, this,
            [this, bestand](const std::optional<QString>& pad) {
                // No path means nothing was chosen, and nothing is written.
                if (pad)
                    bestand.schrijf(*pad);
                m_model->zetAfdruk(std::nullopt);
            });
    }
    // A request that arrives while a question is open does not replace it.
    if (m_model->verwijdering() && !m_verwijdervraag->verwijdering())
        m_verwijdervraag->vraag(*m_model->verwijdering());
}

void Jaarplanbladbasis::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    // Only when shown is the sheet sure to sit in its final window. As long as it is a window of
    // its own, window() is the sheet itself, already followed since bouwKader, and the next show
    // tries again.
    if (!m_gevolgd && window() != this) {
        m_gevolgd = true;
        m_model->volg(window());
    }
    m_model->toon();
}

void Jaarplanbladbasis::hideEvent(QHideEvent* gebeurtenis) {
    QWidget::hideEvent(gebeurtenis);
    // The destructor calls this as well, so verdwijn() has to bear being called twice in a row.
    m_model->verdwijn();
}

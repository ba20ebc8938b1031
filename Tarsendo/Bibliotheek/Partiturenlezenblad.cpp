/*
 * Shows a batch import as a dialog of four pages, one for each step, and takes everything it
 * displays from the model. The widgets are built once in the constructor; from then on the model's
 * gewijzigd signal runs werkBij, which picks the page and the buttons and refreshes the page in
 * view, the error alert and the work picker. Clicks, drops and menu picks go the other way: they
 * call the model and leave the drawing to the next update. The list rows are thrown away and made
 * again on each refresh, so nothing may hold on to a row widget.
 */
#include "Tarsendo/Bibliotheek/Partiturenlezenblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Bibliotheek/Bestandstypen.h"
#include "Tarsendo/Bibliotheek/PartiturenlezenModel.h"
#include "Tarsendo/Bibliotheek/Sleepveld.h"
#include "Tarsendo/Bibliotheek/Vakknop.h"
#include "Tarsendo/Bibliotheek/Werkkiezer.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QActionGroup>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Stap = Partiturenlezen::Stap;
using Vak = Partiturenlezen::Vak;
using Regel = Partiturenlezen::Regel;

// The icon is scaled to the ascent of the text font and aligned to the top, so that it stays
// beside the first line when the text runs over several lines. The cast is needed because
// addLayout belongs to QBoxLayout and not to QLayout.
QLabel* symboolregel(const QString& symbool, const QString& tekst, QLayout* in) {
    auto* rij = new QHBoxLayout;
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(6);
    auto* beeld = new QLabel;
    beeld->setPixmap(Iconen::beeld(symbool, Palet::secundair(), QFontMetrics(Letters::callout()).ascent()));
    rij->addWidget(beeld, 0, Qt::AlignTop);
    QLabel* label = tekstlabel(tekst, Letters::callout(), Palet::secundair(), true);
    rij->addWidget(label, 1);
    if (auto* kolom = qobject_cast<QBoxLayout*>(in))
        kolom->addLayout(rij);
    return label;
}

// A small capsule with a word in a colour: "herkend", "voorstel" or the objection.
class Statuspil : public QLabel {
public:
    // The margins count in the label's size hint, which leaves room for the round ends beside the
    // word. The colour goes into the palette because QLabel draws the text itself, with
    // WindowText.
    Statuspil(const QString& tekst, QColor kleur) : QLabel(tekst), m_kleur(std::move(kleur)) {
        setObjectName(u"statuspil"_s);
        setFont(Letters::caption(QFont::Medium));
        setContentsMargins(8, 2, 8, 2);
        QPalette kleuren = palette();
        kleuren.setColor(QPalette::WindowText, m_kleur);
        setPalette(kleuren);
    }

protected:
    // The capsule is filled first and the text drawn over it by QLabel. The painter has to end
    // before that call, since two painters cannot be active on one widget at the same time.
    void paintEvent(QPaintEvent* gebeurtenis) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor vlak = m_kleur;
        // Only the local copy becomes translucent; m_kleur stays opaque for the text.
        vlak.setAlphaF(0.14);
        p.setPen(Qt::NoPen);
        p.setBrush(vlak);
        // The half pixel on each side keeps the smoothed edge inside the widget. A pill 20 high
        // gives a shape 19 high with a radius of 9.5, so the ends are full half circles.
        const QRectF vak = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.drawRoundedRect(vak, vak.height() / 2, vak.height() / 2);
        p.end();
        QLabel::paintEvent(gebeurtenis);
    }

private:
    QColor m_kleur;
};

} // namespace

// The new model has no parent here; the constructor it is handed to takes ownership.
Partiturenlezenblad::Partiturenlezenblad(Administratie& administratie, QWidget* ouder)
    : Partiturenlezenblad(new PartiturenlezenModel(administratie), ouder) {}

// The order matters: werkBij uses the widgets that bouw makes, so bouw comes before the connection
// and the first update.
Partiturenlezenblad::Partiturenlezenblad(PartiturenlezenModel* model, QWidget* ouder)
    : QDialog(ouder), m_model(model) {
    // The sheet owns the model from here on, also one handed in from outside, and destroys it
    // along with its other children. A caller must not delete it or give it to a second sheet.
    m_model->setParent(this);
    setObjectName(u"partiturenlezen"_s);
    setWindowTitle(u"Bestanden inlezen"_s);
    setWindowModality(Qt::WindowModal);
    Palet::legPapier(this);
    Platform::vasteBladmaat(this, 920, bladhoogte(Platform::beschikbareBladhoogte(), 480, 760));
    bouw();
    connect(m_model, &PartiturenlezenModel::gewijzigd, this, &Partiturenlezenblad::werkBij);
    // The signal only reports later changes, so the first state is drawn by hand. Without this
    // call the buttons of all the steps would show together.
    werkBij();
}

// Makes all pages and all footer buttons up front; werkBij afterwards only shows, hides and fills
// them.
void Partiturenlezenblad::bouw() {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    m_kop = new Bladkop(u"Bestanden inlezen"_s, QString());
    lagen->addWidget(m_kop);
    m_stappen = new QStackedWidget;
    // werkBij uses the numeric value of the step as the page index, so the pages must be added in
    // the order of the values of Stap. A new step needs its page at the matching place.
    m_stappen->addWidget(maakBron());
    m_stappen->addWidget(maakVoorbeeld());
    m_stappen->addWidget(maakBezig());
    m_stappen->addWidget(maakGedaan());
    lagen->addWidget(m_stappen, 1);

    m_annuleer = new Bladknop(u"Annuleer"_s);
    m_annuleer->setObjectName(u"annuleer"_s);
    // reject is virtual, so this click also passes through the override below with its check on a
    // running upload.
    connect(m_annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    m_terug = new Bladknop(u"Terug"_s);
    m_terug->setObjectName(u"terug"_s);
    connect(m_terug, &QAbstractButton::clicked, m_model, &PartiturenlezenModel::terug);
    m_kies = new Bladknop(u"Kies bestanden…"_s, true);
    m_kies->setObjectName(u"kiesBestanden"_s);
    connect(m_kies, &QAbstractButton::clicked, this, &Partiturenlezenblad::kiesBestanden);
    m_laad = new Bladknop(QString(), true);
    m_laad->setObjectName(u"laadOp"_s);
    // The condition is asked again at the moment of the click, because the button only reflects
    // the last update. The returned task is not awaited here: the sheet follows the run through
    // gewijzigd.
    connect(m_laad, &QAbstractButton::clicked, m_model, [model = m_model] {
        if (model->laadknopAan())
            model->laadAllesOp();
    });
    // Has no click handler and stays disabled; it fills the place of the forward button while
    // files go up.
    m_bezig = new Bladknop(u"Bezig…"_s);
    m_bezig->setObjectName(u"bezig"_s);
    m_bezig->setEnabled(false);
    m_klaar = new Bladknop(u"Klaar"_s, true);
    m_klaar->setObjectName(u"klaar"_s);
    connect(m_klaar, &QAbstractButton::clicked, this, &QDialog::accept);
    lagen->addWidget(new Bladvoet({m_annuleer, m_terug}, {m_kies, m_laad, m_bezig, m_klaar}));

    // Return goes forward with the step's own button, while it can.
    for (const QKeySequence& toets : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        // Qt has separate key codes for the main Return key and the Enter key of the number pad,
        // hence a shortcut for each.
        auto* snel = new QShortcut(toets, this);
        connect(snel, &QShortcut::activated, this, [this] {
            // werkBij shows each of these three in a different step, so at most one is visible.
            // With the preview open and nothing to upload, m_laad is visible but disabled and the
            // key does nothing; during the upload none is visible. Using click sends the key
            // through the same handler as the mouse.
            for (Bladknop* knop : {m_kies, m_laad, m_klaar})
                if (knop->isVisible() && knop->isEnabled()) {
                    knop->click();
                    return;
                }
        });
    }
}

// Besides the cancel button, Escape and the window's close button end up here, because QDialog
// routes both through reject. The Klaar button uses accept and is shown only after the run.
void Partiturenlezenblad::reject() {
    // While files go up there is no way out: the run is not cancelled and must not lose its sheet.
    if (m_model->stap() == Stap::bezig)
        return;
    QDialog::reject();
}

QWidget* Partiturenlezenblad::maakBron() {
    auto* stap = new QWidget;
    stap->setObjectName(u"stap:bron"_s);
    auto* kolom = new QVBoxLayout(stap);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(16);
    // The wheel and its text sit in one widget, so that werkBij can hide both at once; while
    // hidden they take no room in the column.
    m_leest = new QWidget;
    m_leest->setObjectName(u"leest"_s);
    auto* leestrij = new QHBoxLayout(m_leest);
    leestrij->setContentsMargins(0, 0, 0, 0);
    leestrij->setSpacing(8);
    auto* wiel = new Draaiwiel;
    wiel->setFixedSize(16, 16);
    leestrij->addWidget(wiel);
    leestrij->addWidget(tekstlabel(u"Bezig met nakijken…"_s, Letters::callout(), Palet::secundair()));
    leestrij->addStretch(1);
    kolom->addWidget(m_leest);

    Blokkaart* kaart = Blokkaart::metKolom(14);
    auto* veld = new Sleepveld;
    m_sleepveld = veld;
    connect(veld, &Sleepveld::gekozen, this, &Partiturenlezenblad::kiesBestanden);
    // Dropped items skip the file dialog, but both ways in meet in neemOp, so the same filtering
    // and the same check on duplicates apply.
    connect(veld, &Sleepveld::neergezet, m_model, &PartiturenlezenModel::neemOp);
    kaart->kolom()->addWidget(veld);
    auto* hulp = new QVBoxLayout;
    hulp->setSpacing(6);
    symboolregel(u"info.circle"_s, u"Pdf's en geluid; een map mag ook, met haar submappen erbij."_s, hulp);
    symboolregel(
        u"text.magnifyingglass"_s,
        u"De app leest het werk uit de naam: \"Tervaal - Etudes.pdf\", \"Etudes (Tervaal).pdf\", en een "
        u"bijkomend woord als \"pianobegeleiding\" of \"begeleiding\" in de naam van het bestand wordt de "
        u"begeleiding. Staan je pdf's in mappen per componist, dan telt die mapnaam mee."_s,
        hulp);
    symboolregel(u"eye"_s, u"Je ziet elk voorstel voor er iets opgeladen wordt."_s, hulp);
    kaart->kolom()->addLayout(hulp);
    kolom->addWidget(kaart);
    kolom->addStretch(1);
    return stap;
}

// Lays out the tabs, the switch and the list without any data; toonRegels fills in the counts, the
// switch position and the rows.
QWidget* Partiturenlezenblad::maakVoorbeeld() {
    auto* stap = new QWidget;
    stap->setObjectName(u"stap:voorbeeld"_s);
    auto* kolom = new QVBoxLayout(stap);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);

    auto* strook = new QHBoxLayout;
    strook->setContentsMargins(20, 14, 20, 10);
    strook->setSpacing(8);
    for (const Vak vak : Partiturenlezen::alleVakken()) {
        auto* knop = new Vakknop(vak);
        // vak is captured by value because the loop variable is gone by the time of a click. The
        // tab does not mark itself: the model decides which one is shown, and toonRegels passes
        // that back to every tab.
        connect(knop, &QAbstractButton::clicked, m_model, [model = m_model, vak] { model->kiesVak(vak); });
        strook->addWidget(knop, 1);
        m_vakken.append(knop);
    }
    kolom->addLayout(strook);

    // Holds the switch together with its explanation, so that toonRegels can hide the two in one
    // call.
    m_schakelaarvlak = new QWidget;
    auto* schakelkolom = new QVBoxLayout(m_schakelaarvlak);
    schakelkolom->setContentsMargins(20, 0, 20, 10);
    schakelkolom->setSpacing(2);
    m_schakelaar = new QCheckBox(u"Maak werken bij voor de partituren die nergens bij passen"_s);
    m_schakelaar->setObjectName(u"maakNieuweWerken"_s);
    // toggled also fires when code changes the switch, which is why toonRegels blocks its signals
    // while it copies the model's value.
    connect(m_schakelaar, &QCheckBox::toggled, m_model, &PartiturenlezenModel::zetMaakNieuweWerken);
    schakelkolom->addWidget(m_schakelaar);
    schakelkolom->addWidget(
        tekstlabel(u"De titel komt dan uit de bestandsnaam. Staat dit uit, dan blijven ze liggen "
                   u"en kun je ze zelf bij een werk zetten."_s,
                   Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair(), true));
    kolom->addWidget(m_schakelaarvlak);

    auto* lijstrand = new QHBoxLayout;
    lijstrand->setContentsMargins(20, 0, 20, 16);
    m_lijstvlak = new QStackedWidget;
    m_lijstvlak->setObjectName(u"lijstvlak"_s);
    Palet::legVlak(m_lijstvlak, Palet::kaartvlak());
    auto* leeg = new Placeholder(u"Geen bestanden in dit vakje."_s);
    leeg->setObjectName(u"leeg"_s);
    // The placeholder must be page 0 and the scrolling list page 1; toonRegels selects them by
    // number.
    m_lijstvlak->addWidget(leeg);
    QScrollArea* rol = rolvlak(Qt::ScrollBarAsNeeded);
    rol->setObjectName(u"rijen"_s);
    auto* inhoud = new QWidget;
    Palet::legVlak(inhoud, Palet::kaartvlak());
    m_rijen = new QVBoxLayout(inhoud);
    m_rijen->setContentsMargins(12, 6, 12, 6);
    m_rijen->setSpacing(0);
    // This stretch stays the last item for good. It keeps a short list at the top, and toonRegels
    // inserts rows in front of it and clears down to it.
    m_rijen->addStretch(1);
    rol->setWidget(inhoud);
    rol->setWidgetResizable(true);
    m_lijstvlak->addWidget(rol);
    lijstrand->addWidget(m_lijstvlak);
    kolom->addLayout(lijstrand, 1);
    return stap;
}

// Builds the labels empty; toonBezig writes the texts at each progress update.
QWidget* Partiturenlezenblad::maakBezig() {
    auto* stap = new QWidget;
    stap->setObjectName(u"stap:bezig"_s);
    auto* kolom = new QVBoxLayout(stap);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);
    kolom->addStretch(1);
    auto* titel = new QLabel(u"Opladen"_s);
    titel->setFont(Letters::systeem(19));
    kolom->addWidget(titel, 0, Qt::AlignHCenter);
    m_balk = new QProgressBar;
    m_balk->setObjectName(u"voortgang"_s);
    // The bar counts in thousandths of a file, so its own text would mean little; the count and
    // the percentage have their own labels.
    m_balk->setTextVisible(false);
    m_balk->setMaximumWidth(360);
    m_balk->setMinimumWidth(360);
    kolom->addWidget(m_balk, 0, Qt::AlignHCenter);
    m_telling = tekstlabel(QString(), Letters::callout(), Palet::secundair());
    m_telling->setObjectName(u"telling"_s);
    kolom->addWidget(m_telling, 0, Qt::AlignHCenter);
    m_huidig = new QWidget;
    auto* huidig = new QVBoxLayout(m_huidig);
    huidig->setContentsMargins(0, 0, 0, 0);
    huidig->setSpacing(4);
    m_huidigNaam = tekstlabel(QString(), Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair());
    m_huidigNaam->setObjectName(u"huidigBestand"_s);
    m_huidigNaam->setAlignment(Qt::AlignHCenter);
    huidig->addWidget(m_huidigNaam);
    m_percentage = tekstlabel(QString(), Letters::vasteBreedte(Letters::Stijl::callout), Palet::secundair());
    m_percentage->setObjectName(u"percentage"_s);
    m_percentage->setAlignment(Qt::AlignHCenter);
    huidig->addWidget(m_percentage);
    // The same width as the bar and as the limit at which toonBezig shortens the name, so the
    // block does not change width from one file to the next.
    m_huidig->setFixedWidth(360);
    kolom->addWidget(m_huidig, 0, Qt::AlignHCenter);
    QLabel* open = tekstlabel(u"Laat dit blad openstaan tot het klaar is."_s,
                              Letters::vasteBreedte(Letters::Stijl::caption), Palet::tertiair());
    kolom->addWidget(open, 0, Qt::AlignHCenter);
    kolom->addStretch(1);
    return stap;
}

QWidget* Partiturenlezenblad::maakGedaan() {
    auto* stap = new QWidget;
    stap->setObjectName(u"stap:gedaan"_s);
    auto* kolom = new QVBoxLayout(stap);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(10);
    // Makes one result line. The label comes back through the reference to the member pointer, and
    // the returned wrapper lets the icon and the text be hidden together.
    const auto regel = [&](const QString& symbool, const QColor& kleur, QLabel*& label, const QString& naam) {
        auto* rij = new QHBoxLayout;
        rij->setSpacing(6);
        auto* beeld = new QLabel;
        beeld->setPixmap(Iconen::beeld(symbool, kleur, QFontMetrics(Letters::body()).ascent()));
        rij->addWidget(beeld);
        label = tekstlabel(QString(), Letters::body(), kleur);
        label->setObjectName(naam);
        rij->addWidget(label, 1);
        auto* vak = new QWidget;
        vak->setLayout(rij);
        rij->setContentsMargins(0, 0, 0, 0);
        kolom->addWidget(vak);
        return vak;
    };
    regel(u"checkmark.circle"_s, Palet::groen(), m_uitkomst, u"uitkomst"_s);
    // No member points to this wrapper: toonGedaan looks it up by this object name and uses the
    // result without a null check, so the name must be the same in both places. The same holds for
    // the wrapper of the waiting files.
    regel(u"plus.circle"_s, Palet::secundair(), m_bijgemaakt, u"bijgemaakt"_s)
        ->setObjectName(u"bijgemaaktvak"_s);
    regel(u"clock.arrow.circlepath"_s, Palet::oranje(), m_wacht, u"wacht"_s)->setObjectName(u"wachtvak"_s);
    m_mislukt = new QWidget;
    m_mislukt->setObjectName(u"mislukt"_s);
    auto* mislukt = new QVBoxLayout(m_mislukt);
    mislukt->setContentsMargins(0, 6, 0, 0);
    mislukt->setSpacing(6);
    mislukt->addWidget(tekstlabel(u"Niet gelukt:"_s, Letters::callout(QFont::Medium), Palet::primair()));
    QScrollArea* rol = rolvlak(Qt::ScrollBarAlwaysOn);
    auto* lijst = new QWidget;
    Palet::legPapier(lijst);
    m_misluktRegels = new QVBoxLayout(lijst);
    m_misluktRegels->setContentsMargins(0, 0, 0, 0);
    m_misluktRegels->setSpacing(3);
    // As in the preview list, the stretch stays last and the lines are inserted before it.
    m_misluktRegels->addStretch(1);
    rol->setWidget(lijst);
    rol->setWidgetResizable(true);
    mislukt->addWidget(rol, 1);
    kolom->addWidget(m_mislukt, 1);
    kolom->addStretch(0);
    return stap;
}

// Reached from the drop field, the footer button and the Return key. While the earlier dialog is
// still open, another call makes no second one.
void Partiturenlezenblad::kiesBestanden() {
    if (Bestandsvenster::open(m_kiezer))
        return;
    // One dialog for files and folders together.
    PartiturenlezenModel* model = m_model;
    m_kiezer = Bestandsvenster::openKeuze(
        this, u"Kies bestanden of mappen"_s, Bestandsvenster::beginmap(QStandardPaths::HomeLocation),
        {Bestandstypen::kiesfilter()}, Bestandsvenster::Keuze::bestandenOfMappen, m_model,
        [model](const QStringList& paden) { model->neemOp(Bestandsvenster::adressen(paden)); });
}

// Redraws from the model's state alone and may run at any time and any number of times, as it does
// for progress during an upload. Only the page of the current step is refreshed; another page gets
// its content when its step begins.
void Partiturenlezenblad::werkBij() {
    const PartiturenlezenModel& m = *m_model;
    const std::optional<QString> ondertitel = m.ondertitel();
    if (m_kop->ondertitel()) {
        m_kop->ondertitel()->setText(ondertitel.value_or(QString()));
        m_kop->ondertitel()->setVisible(ondertitel.has_value());
    }
    m_stappen->setCurrentIndex(int(m.stap()));
    m_leest->setVisible(m.leest());

    const Stap stap = m.stap();
    // Each step has its own set of buttons: cancel and choose for the source, back and upload for
    // the preview, only the disabled button during the run, and only Klaar at the end.
    m_annuleer->setVisible(stap == Stap::bron);
    m_terug->setVisible(stap == Stap::voorbeeld);
    m_kies->setVisible(stap == Stap::bron);
    m_laad->setVisible(stap == Stap::voorbeeld);
    m_bezig->setVisible(stap == Stap::bezig);
    m_klaar->setVisible(stap == Stap::gedaan);
    m_laad->setText(m.laadknoptekst());
    m_laad->setEnabled(m.laadknopAan());

    if (stap == Stap::voorbeeld)
        toonRegels();
    else if (stap == Stap::bezig)
        toonBezig();
    else if (stap == Stap::gedaan)
        toonGedaan();
    // These two stand outside the choice of step, since an error or a request for the picker is
    // separate from the page in view.
    toonAlert();
    toonWerkkiezer();
}

void Partiturenlezenblad::toonRegels() {
    const PartiturenlezenModel& m = *m_model;
    for (QWidget* w : std::as_const(m_vakken)) {
        // The cast holds because m_vakken is filled only in maakVoorbeeld, and only with Vakknop
        // objects.
        auto* knop = static_cast<Vakknop*>(w);
        knop->zet(int(m.aantal(knop->vak())), knop->vak() == m.toon());
    }
    m_schakelaarvlak->setVisible(m.toontSchakelaar());
    {
        // Without the blocker setChecked would emit toggled and call zetMaakNieuweWerken, which
        // applies its rule to every row, from inside the redraw itself.
        const QSignalBlocker stil(m_schakelaar);
        m_schakelaar->setChecked(m.maakNieuweWerken());
    }

    const QList<Regel> rijen = m.getoond();
    m_lijstvlak->setCurrentIndex(rijen.isEmpty() ? 0 : 1);
    // Rebuilt on every change: a row's menu knows its row by id only.
    while (m_rijen->count() > 1) {
        // takeAt hands over the layout item but not the widget, so each is freed separately. With
        // three rows the count is 4, and the loop stops at 1 with only the stretch left.
        QLayoutItem* item = m_rijen->takeAt(0);
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    // The menu actions hold this guarded pointer, so one that fires after the model is gone does
    // nothing.
    QPointer<PartiturenlezenModel> model(m_model);
    int plek = 0;
    for (const Regel& regel : rijen) {
        auto* rij = new QWidget;
        rij->setObjectName(u"rij:"_s + regel.naam);
        auto* lagen = new QHBoxLayout(rij);
        lagen->setContentsMargins(4, 3, 4, 3);
        lagen->setSpacing(10);
        auto* links = new QVBoxLayout;
        links->setSpacing(2);
        auto* naam = new QLabel;
        naam->setObjectName(u"naam"_s);
        // A file name may contain characters that look like markup; plain text shows them as they
        // are.
        naam->setTextFormat(Qt::PlainText);
        naam->setFont(Letters::body());
        // Shortening in the middle keeps both the start of the name and its extension readable;
        // the tooltip has room for more of it.
        naam->setText(QFontMetrics(naam->font()).elidedText(regel.naam, Qt::ElideMiddle, 520));
        naam->setToolTip(ingekort(regel.naam));
        links->addWidget(naam);
        auto* doelrij = new QHBoxLayout;
        doelrij->setSpacing(6);
        auto* pijl = new QLabel;
        pijl->setPixmap(Iconen::beeld(u"arrow.turn.down.right"_s, Palet::tertiair(),
                                      QFontMetrics(Letters::caption2()).ascent()));
        doelrij->addWidget(pijl);
        const QString doeltekst = m.doeltekst(regel);
        QLabel* doel = tekstlabel(QString(), Letters::vasteBreedte(Letters::Stijl::caption),
                                  regel.bezwaar ? Palet::rood() : Palet::secundair());
        doel->setObjectName(u"doel"_s);
        // The label is made empty first, so that the text can be measured in the label's own font
        // before it is cut at 520 pixels.
        doel->setText(QFontMetrics(doel->font()).elidedText(ingekort(doeltekst), Qt::ElideRight, 520));
        doelrij->addWidget(doel);
        doelrij->addStretch(1);
        links->addLayout(doelrij);
        lagen->addLayout(links, 1);
        lagen->addSpacing(8);
        // An objection goes before the certainty: a row that was recognised with certainty but has
        // an objection shows only the red pill. A certainty other than the two tested below gets
        // no pill.
        if (regel.bezwaar)
            lagen->addWidget(new Statuspil(*regel.bezwaar, Palet::rood()), 0, Qt::AlignVCenter);
        else if (regel.zekerheid == Partituurkoppeling::Zekerheid::zeker)
            lagen->addWidget(new Statuspil(u"herkend"_s, Palet::groen()), 0, Qt::AlignVCenter);
        else if (regel.zekerheid == Partituurkoppeling::Zekerheid::voorstel)
            lagen->addWidget(new Statuspil(u"voorstel"_s, Palet::oranje()), 0, Qt::AlignVCenter);

        // The button shows the kind the row has now. A new choice in the submenu changes the
        // model, and the text follows when the row is rebuilt.
        auto* menuknop = new Pilknop(Werk::Bestand::naamVan(regel.soort), QString(), {.gevuld = true});
        menuknop->setObjectName(u"rijmenu"_s);
        auto* menu = new QMenu(menuknop);
        // A copy, because regel refers into the local list, which is gone when the menu is used.
        // The id also stays right when rows are added or filtered, which an index would not.
        const QString id = regel.id;
        // Does not choose anything yet: it only records which row is waiting for a work, and
        // toonWerkkiezer opens the picker on the next update.
        menu->addAction(u"Kies een werk…"_s, m_model, [model, id] {
            if (model)
                model->zetKiesWerkVoor(id);
        });
        menu->addAction(u"Nieuw werk maken"_s, m_model, [model, id] {
            if (model)
                model->kiesNieuw(id);
        });
        menu->addAction(u"Overslaan"_s, m_model, [model, id] {
            if (model)
                model->kiesOverslaan(id);
        });
        menu->addSeparator();
        QMenu* soorten = menu->addMenu(u"Soort"_s);
        // An action group is exclusive by default, so only one kind carries the check mark.
        auto* groep = new QActionGroup(soorten);
        for (const Werk::Bestand::Soort soort : Werk::Bestand::alleSoorten()) {
            QAction* actie = soorten->addAction(Werk::Bestand::naamVan(soort));
            actie->setCheckable(true);
            actie->setChecked(soort == regel.soort);
            groep->addAction(actie);
            // triggered answers to a choice by the user and not to setChecked, so setting the mark
            // while building never changes the model.
            connect(actie, &QAction::triggered, m_model, [model, id, soort] {
                if (model)
                    model->zetSoort(id, soort);
            });
        }
        connect(menuknop, &QAbstractButton::clicked, menuknop,
                [menuknop, menu] { menu->popup(menuknop->mapToGlobal(QPoint(0, menuknop->height()))); });
        lagen->addWidget(menuknop, 0, Qt::AlignVCenter);
        // Alternating rows, as a list draws them.
        if (plek++ % 2 == 1)
            Palet::legVlak(rij, Palet::lichtvlak());
        // The last index belongs to the stretch, so the row goes just before it: with two rows
        // present the count is 3 and the new row gets index 2.
        m_rijen->insertWidget(m_rijen->count() - 1, rij);
    }
}

void Partiturenlezenblad::toonBezig() {
    const PartiturenlezenModel& m = *m_model;
    // QProgressBar takes whole numbers, so files are counted in thousandths: with four files, one
    // done and the next halfway, the range ends at 4000 and the value is 1500. The total is at
    // least 1, which avoids the range from 0 to 0 that Qt draws as a bar without a known end.
    m_balk->setRange(0, int(m.voortgangstotaal() * 1000));
    m_balk->setValue(int(m.voortgangswaarde() * 1000));
    m_telling->setText(m.voortgangstekst());
    // Between files there may be no current name; the name and the percentage then disappear
    // together, and the old name is left alone because it is out of sight.
    m_huidig->setVisible(m.bezigMet().has_value());
    if (m.bezigMet())
        m_huidigNaam->setText(
            QFontMetrics(m_huidigNaam->font()).elidedText(*m.bezigMet(), Qt::ElideMiddle, 360));
    m_percentage->setText(m.percentagetekst());
}

void Partiturenlezenblad::toonGedaan() {
    const PartiturenlezenModel& m = *m_model;
    m_uitkomst->setText(m.uitkomsttekst());
    const std::optional<QString> bijgemaakt = m.nieuweWerkentekst();
    // Hides the whole line, icon included, when no work was made; hiding only the label would
    // leave the icon standing.
    findChild<QWidget*>(u"bijgemaaktvak"_s)->setVisible(bijgemaakt.has_value());
    m_bijgemaakt->setText(bijgemaakt.value_or(QString()));
    const std::optional<QString> wacht = m.wachttekst();
    findChild<QWidget*>(u"wachtvak"_s)->setVisible(wacht.has_value());
    m_wacht->setText(wacht.value_or(QString()));
    m_mislukt->setVisible(!m.misluktRegels().isEmpty());
    if (m_getoondeMislukt == int(m.misluktRegels().size()))
        return;
    m_getoondeMislukt = int(m.misluktRegels().size());
    while (m_misluktRegels->count() > 1) {
        QLayoutItem* item = m_misluktRegels->takeAt(0);
        // These labels have no handlers that could be running during the redraw, so they can be
        // deleted at once, unlike the preview rows with their menus.
        delete item->widget();
        delete item;
    }
    for (const QString& regel : m.misluktRegels()) {
        QLabel* label =
            tekstlabel(regel, Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair(), true);
        m_misluktRegels->insertWidget(m_misluktRegels->count() - 1, label);
    }
}

// werkBij comes here on every change, so an alert that is already up has to hold back a second one
// for the same error.
void Partiturenlezenblad::toonAlert() {
    const std::optional<QString>& fout = m_model->fout();
    if (!fout || m_alert)
        return;
    QPointer<PartiturenlezenModel> model(m_model);
    // Closing the message clears the error in the model. If it stayed set, the next update would
    // open the same message again.
    m_alert = Vraagvenster::meldFout(this, *fout, [model] {
        if (model)
            model->zetFout(std::nullopt);
    });
    m_alert->setObjectName(u"fout"_s);
}

// The request lives in the model as kiesWerkVoor and the open dialog in m_werkkiezer; the picker
// opens only when there is a request and no dialog yet.
void Partiturenlezenblad::toonWerkkiezer() {
    if (!m_model->kiesWerkVoor() || m_werkkiezer)
        return;
    QPointer<PartiturenlezenModel> model(m_model);
    m_werkkiezer = Werkkiezer::open(this, m_model->administratie(), std::nullopt,
                                    u"Bij welk werk hoort deze partituur?"_s, false,
                                    [model](const Werkkiezermodel::Keuze& keuze) {
                                        // neemGekozenWerk gives the work to the row in
                                        // kiesWerkVoor, so the choice has to arrive before the
                                        // finished handler below clears that row.
                                        if (model)
                                            model->neemGekozenWerk(keuze.werk.id);
                                    });
    // finished comes after a choice as well as after a cancel. On a cancel this is the only place
    // that withdraws the request; otherwise the picker would open again on the next update.
    connect(m_werkkiezer, &QDialog::finished, this, [model] {
        if (model)
            model->zetKiesWerkVoor(std::nullopt);
    });
}

/*
 * Builds the viewer sheet around a PartituurkijkerModel and redraws it from that model. Buttons
 * and shortcuts call the model, the model emits gewijzigd, and werkBij() then sets the visible
 * page, texts and enabled states, so widgets hold hardly any state of their own. For a score the
 * model fetches the bytes and hands them to leesPdf(), which loads them into the QPdfDocument that
 * the view shows. A recording gets a play button driven by the player this sheet owns. Closing
 * runs through done(), which leaves full screen and stops the player first.
 */
#include "Tarsendo/Bibliotheek/Partituurkijker.h"

#include "Geluid/Speler.h"
#include "Tarsendo/Bibliotheek/PartituurkijkerModel.h"
#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A flat icon button for the page bar. The text serves as tooltip and as accessible name, since
// the button shows only an arrow. Without a focus policy, a click on it leaves the keyboard focus
// where it was.
QToolButton* pijlknop(const QString& symbool, const QString& tekst, const QString& naam) {
    auto* knop = new QToolButton;
    knop->setObjectName(naam);
    knop->setAutoRaise(true);
    knop->setIcon(Iconen::icoon(symbool, Palet::primair()));
    knop->setIconSize(QSize(16, 16));
    knop->setToolTip(tekst);
    knop->setAccessibleName(tekst);
    knop->setFocusPolicy(Qt::NoFocus);
    return knop;
}

QFont vasteCallout() {
    return Letters::vasteBreedte(Letters::Stijl::callout);
}

} // namespace

// `speler` must not be null: the model gets a reference to it. The title is read from `keuze`
// before the choice is moved into the model; after that move it must be asked from the model. The
// order of building matters too: document, model, widgets, then the signal and the fetch.
Partituurkijker::Partituurkijker(Administratie& administratie, Partituurkeuze keuze,
                                 std::unique_ptr<Speler> speler, QWidget* ouder)
    : QDialog(ouder), m_speler(std::move(speler)) {
    setObjectName(u"partituurkijker"_s);
    setWindowTitle(ingekort(keuze.werk.titel));
    setWindowModality(Qt::WindowModal);
    Palet::legPapier(this);
    m_document = new QPdfDocument(this);
    // The model knows nothing of QPdfDocument. It gets this function, which takes the fetched
    // bytes and returns the number of pages, or nothing when they are not a readable pdf.
    m_model = new PartituurkijkerModel(
        administratie, std::move(keuze), *m_speler, [this](const QByteArray& data) { return leesPdf(data); },
        this);
    PartituurkijkerModel* model = m_model;

    // The height is the one of the normal sheet, taken once; full screen changes only the width.
    m_hoogte = bladhoogte(Platform::beschikbareBladhoogte(), 520, 1100);
    setMinimumWidth(model->minimumbreedte());
    Platform::vasteBladmaat(this, std::nullopt, m_hoogte);
    resize(model->minimumbreedte(), m_hoogte);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(ingekort(model->titel()), ingekort(model->ondertitel())));

    m_inhoud = new QStackedWidget;
    m_inhoud->setObjectName(u"inhoud"_s);
    m_laden = new Draaiwiel(PartituurkijkerModel::ladentekst());
    m_laden->setObjectName(u"laden"_s);
    // The spinner between two stretches, so that it stays in the middle. This page must be added
    // first: werkBij() selects it by index 0, the other pages by pointer.
    auto* ladenvlak = new QWidget;
    auto* ladenlagen = new QVBoxLayout(ladenvlak);
    ladenlagen->addStretch(1);
    ladenlagen->addWidget(m_laden, 0, Qt::AlignCenter);
    ladenlagen->addStretch(1);
    m_inhoud->addWidget(ladenvlak);
    m_pdf = new QPdfView;
    m_pdf->setObjectName(u"pdf"_s);
    m_pdf->setDocument(m_document);
    m_pdf->setPageMode(QPdfView::PageMode::SinglePage);
    // The fitted zoom is reckoned here: the view's own "fit in view" lets the page run a few points
    // past the bottom in a tall window.
    m_pdf->setZoomMode(QPdfView::ZoomMode::Custom);
    // The zoom depends on the size of the viewport, so each resize of it has to reach
    // eventFilter().
    m_pdf->viewport()->installEventFilter(this);
    m_pdf->setFrameShape(QFrame::NoFrame);
    m_pdf->setFocusPolicy(Qt::NoFocus);
    // One page fitted into the view: nothing to scroll, and the sheet's own paper around it.
    m_pdf->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pdf->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // QPdfView paints the area around the page with the Dark colour; giving that the window colour
    // makes the page lie on the sheet itself.
    QPalette papier = m_pdf->palette();
    papier.setColor(QPalette::Dark, palette().color(QPalette::Window));
    m_pdf->setPalette(papier);
    m_inhoud->addWidget(m_pdf);
    m_opname = maakOpnamebeeld();
    m_inhoud->addWidget(m_opname);
    lagen->addWidget(m_inhoud, 1);
    m_paginabalk = maakPaginabalk();
    lagen->addWidget(m_paginabalk);

    auto* sluiten = new Bladknop(u"Sluiten"_s);
    sluiten->setObjectName(u"sluiten"_s);
    connect(sluiten, &QAbstractButton::clicked, this, &QDialog::reject);
    // The buttons on the right depend on the file. One that is not made leaves its member null,
    // and werkBij() tests for that before it touches them.
    QList<QWidget*> rechts;
    if (model->toontDownload()) {
        m_download = new Balkknop(u"Downloaden"_s, u"arrow.down.circle"_s);
        m_download->setObjectName(u"downloaden"_s);
        m_download->setToolTip(PartituurkijkerModel::downloadhulp());
        connect(m_download, &QAbstractButton::clicked, this, &Partituurkijker::bewaarKopie);
        rechts.append(m_download);
    }
    if (model->toontVolledigScherm()) {
        m_volledig = new Balkknop(model->volledigSchermtekst(), model->volledigSchermsymbool());
        m_volledig->setObjectName(u"volledigScherm"_s);
        connect(m_volledig, &QAbstractButton::clicked, this, &Partituurkijker::wisselVolledigScherm);
        rechts.append(m_volledig);
        // Two key sets for the same switch. On macOS Qt::CTRL is the Command key and Qt::META the
        // Control key, so the first reads there as Control-Command-F.
        for (const QKeySequence& toets :
             {QKeySequence(Qt::CTRL | Qt::META | Qt::Key_F), QKeySequence(Qt::Key_F11)}) {
            auto* snel = new QShortcut(toets, this);
            connect(snel, &QShortcut::activated, this, &Partituurkijker::wisselVolledigScherm);
        }
    }
    lagen->addWidget(new Bladvoet({sluiten}, rechts));

    // Left and Right page, Space plays: on the sheet, whatever has the focus inside it.
    auto* links = new QShortcut(QKeySequence(Qt::Key_Left), this);
    // No check is needed here: vorige() and volgende() do nothing at the first and last page.
    connect(links, &QShortcut::activated, model, &PartituurkijkerModel::vorige);
    auto* rechtsToets = new QShortcut(QKeySequence(Qt::Key_Right), this);
    connect(rechtsToets, &QShortcut::activated, model, &PartituurkijkerModel::volgende);
    if (model->toontSpeelknop()) {
        auto* spatie = new QShortcut(QKeySequence(Qt::Key_Space), this);
        // The button is disabled when playing is not possible, but a shortcut fires regardless, so
        // it has to ask kanSpelen() itself.
        connect(spatie, &QShortcut::activated, this, [model] {
            if (model->kanSpelen())
                model->speel();
        });
    }

    // Connect first, then draw once, then fetch. The first werkBij() puts up the starting state,
    // and a fetch that ends at once still finds the signal connected. The coroutine of haal() runs
    // on by itself; its result comes back through gewijzigd.
    connect(model, &PartituurkijkerModel::gewijzigd, this, &Partituurkijker::werkBij);
    werkBij();
    model->haal();
}

Partituurkijker::~Partituurkijker() {
    // The document reads from the buffer: it goes first.
    if (m_pdf)
        m_pdf->setDocument(nullptr);
    // As a child of the dialog the document would be deleted only in the base class destructor,
    // when the member m_buffer is already gone. Deleting it here keeps the buffer alive for as
    // long as the document can read from it. The view, which lives on a little longer, was
    // detached above.
    delete m_document;
    m_document = nullptr;
}

// Fills m_vorige, m_paginatekst and m_volgende, which werkBij() uses without a null check, so this
// must run before the first werkBij(). The bar is made for recordings as well and stays hidden
// there.
QWidget* Partituurkijker::maakPaginabalk() {
    auto* balk = new QWidget;
    balk->setObjectName(u"paginabalk"_s);
    auto* kolom = new QVBoxLayout(balk);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(new Balklijn);
    auto* rij = new QHBoxLayout;
    rij->setContentsMargins(16, 9, 16, 9);
    rij->setSpacing(14);
    rij->addStretch(1);
    m_vorige = pijlknop(u"chevron.left"_s, u"Vorige pagina"_s, u"vorigePagina"_s);
    connect(m_vorige, &QAbstractButton::clicked, m_model, &PartituurkijkerModel::vorige);
    rij->addWidget(m_vorige);
    m_paginatekst = new QLabel;
    m_paginatekst->setObjectName(u"paginatekst"_s);
    m_paginatekst->setFont(vasteCallout());
    m_paginatekst->setAlignment(Qt::AlignCenter);
    // A fixed least width keeps the arrows in place when the page text grows, as from page 9 to
    // page 10.
    m_paginatekst->setMinimumWidth(150);
    QPalette kleuren = m_paginatekst->palette();
    kleuren.setColor(QPalette::WindowText, Palet::secundair());
    m_paginatekst->setPalette(kleuren);
    rij->addWidget(m_paginatekst);
    m_volgende = pijlknop(u"chevron.right"_s, u"Volgende pagina"_s, u"volgendePagina"_s);
    connect(m_volgende, &QAbstractButton::clicked, m_model, &PartituurkijkerModel::volgende);
    rij->addWidget(m_volgende);
    rij->addStretch(1);
    kolom->addLayout(rij);
    return balk;
}

// Made for every file, also for a score, where it stays out of sight. Under the icon and the name
// comes either the explanation for a borrowed recording or the play button with its time row; if
// neither applies, nothing follows.
QWidget* Partituurkijker::maakOpnamebeeld() {
    PartituurkijkerModel* model = m_model;
    auto* vlak = new QWidget;
    vlak->setObjectName(u"opname"_s);
    auto* kolom = new QVBoxLayout(vlak);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(16);
    kolom->addStretch(1);
    auto* golf = new QLabel;
    golf->setObjectName(u"golfvorm"_s);
    golf->setPixmap(Iconen::beeld(u"waveform"_s, Palet::accent(), 46, devicePixelRatioF()));
    kolom->addWidget(golf, 0, Qt::AlignHCenter);
    auto* naam = new QLabel;
    naam->setObjectName(u"naam"_s);
    // A file name is shown literally, also when it contains something that looks like markup.
    naam->setTextFormat(Qt::PlainText);
    naam->setFont(Letters::stijl(Letters::Stijl::headline, QFont::DemiBold));
    naam->setAlignment(Qt::AlignHCenter);
    // Cut in the middle at 520 pixels, so that the beginning and the extension both stay readable.
    // The tooltip gives more of the name.
    naam->setText(QFontMetrics(naam->font()).elidedText(model->keuze().bestand.naam, Qt::ElideMiddle, 520));
    naam->setToolTip(ingekort(model->keuze().bestand.naam));
    kolom->addWidget(naam, 0, Qt::AlignHCenter);
    if (const std::optional<QString> collega = model->collegatekst()) {
        QLabel* tekst = tekstlabel(*collega, Letters::body(), Palet::secundair(), true);
        tekst->setObjectName(u"collegatekst"_s);
        tekst->setAlignment(Qt::AlignHCenter);
        // Without an alignment of its own in the column, so that it gets the height its lines take.
        tekst->setFixedWidth(360);
        auto* midden = new QHBoxLayout;
        midden->addStretch(1);
        midden->addWidget(tekst);
        midden->addStretch(1);
        kolom->addLayout(midden);
    } else if (model->toontSpeelknop()) {
        m_speelknop = new Bladknop(model->speelknoptekst(), true);
        m_speelknop->setObjectName(u"speelknop"_s);
        m_speelknop->setMinimumWidth(96);
        connect(m_speelknop, &QAbstractButton::clicked, model, [model] { model->speel(); });
        kolom->addWidget(m_speelknop, 0, Qt::AlignHCenter);
        // The spinner and the time share this row and werkBij() shows one of the two. The row is
        // at least as high as the taller one, so the column does not shift when they change
        // places.
        auto* tijdrij = new QWidget;
        tijdrij->setObjectName(u"tijdrij"_s);
        auto* tijdlagen = new QHBoxLayout(tijdrij);
        tijdlagen->setContentsMargins(0, 0, 0, 0);
        m_ophalen = new Draaiwiel;
        m_ophalen->setObjectName(u"ophalen"_s);
        tijdlagen->addWidget(m_ophalen, 0, Qt::AlignCenter);
        m_tijd = new QLabel;
        m_tijd->setObjectName(u"tijd"_s);
        m_tijd->setFont(vasteCallout());
        QPalette kleuren = m_tijd->palette();
        kleuren.setColor(QPalette::WindowText, Palet::secundair());
        m_tijd->setPalette(kleuren);
        m_tijd->setAlignment(Qt::AlignCenter);
        // As wide as a long time from the start, so the row does not jump while it plays.
        m_tijd->setMinimumWidth(QFontMetrics(m_tijd->font()).horizontalAdvance(u"000:00 / 000:00"_s));
        tijdlagen->addWidget(m_tijd, 0, Qt::AlignCenter);
        tijdrij->setMinimumHeight(
            std::max(m_ophalen->sizeHint().height(), QFontMetrics(m_tijd->font()).height()));
        kolom->addWidget(tijdrij, 0, Qt::AlignHCenter);
    }
    kolom->addStretch(1);
    return vlak;
}

// Only watches the resize; the event itself goes on to the viewport as usual.
bool Partituurkijker::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (m_pdf && object == m_pdf->viewport() && gebeurtenis->type() == QEvent::Resize)
        pasZoomAan();
    return QDialog::eventFilter(object, gebeurtenis);
}

// Fits the whole current page in the viewport by taking the smaller of the two ratios. A page of
// 595 by 842 points at 96 dpi measures about 793 by 1123 pixels at zoom 1. In a space of 800 by
// 600 the ratios are about 1.01 and 0.53, so 0.53 is used and the full height fits. Does nothing
// while no document is loaded, which happens when the window resizes during the fetch.
void Partituurkijker::pasZoomAan() {
    if (!m_pdf || m_document->pageCount() <= 0)
        return;
    const int pagina = std::clamp(m_model->pagina(), 0, m_document->pageCount() - 1);
    const QSizeF punten = m_document->pagePointSize(pagina);
    if (punten.isEmpty())
        return;
    // The view keeps these margins around the page, so they come off the space before the ratio is
    // taken.
    const QMargins marge = m_pdf->documentMargins();
    const QSize ruimte = m_pdf->viewport()->size().shrunkBy(marge);
    const qreal pixelsPerPunt = m_pdf->logicalDpiX() / 72.0;
    const qreal zoom = std::min(ruimte.width() / (punten.width() * pixelsPerPunt),
                                ruimte.height() / (punten.height() * pixelsPerPunt));
    // A viewport smaller than its margins gives zero or less; the old zoom then stays.
    if (zoom > 0)
        m_pdf->setZoomFactor(zoom);
}

std::optional<int> Partituurkijker::leesPdf(const QByteArray& data) {
    // The order is strict. The document lets go of the buffer first, and the buffer must be closed
    // because QBuffer refuses setData() while it is open. The buffer is a member since the
    // document goes on reading from it after this method returns.
    m_document->close();
    m_buffer.close();
    m_buffer.setData(data);
    if (!m_buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    m_document->load(&m_buffer);
    // All bytes are already in the buffer, so the outcome can be read right after load(). An
    // unreadable file gives nothing, which the model turns into its error text.
    if (m_document->status() != QPdfDocument::Status::Ready ||
        m_document->error() != QPdfDocument::Error::None)
        return std::nullopt;
    return m_document->pageCount();
}

// Brings every widget in line with the model. It runs at each gewijzigd, also those the player
// causes, so it must be cheap and give the same result when repeated.
void Partituurkijker::werkBij() {
    PartituurkijkerModel* model = m_model;
    switch (model->inhoud()) {
    case PartituurkijkerModel::Inhoud::opname:
        m_inhoud->setCurrentWidget(m_opname);
        break;
    case PartituurkijkerModel::Inhoud::pdf:
        m_inhoud->setCurrentWidget(m_pdf);
        break;
    case PartituurkijkerModel::Inhoud::fout:
        // Made at the first error and reused afterwards. The model reports `fout` only when an
        // error text is set, so reading the optional is allowed here.
        if (!m_leeg) {
            m_leeg = new Placeholder(*model->fout());
            m_leeg->setObjectName(u"fout"_s);
            m_inhoud->addWidget(m_leeg);
        }
        m_inhoud->setCurrentWidget(m_leeg);
        break;
    case PartituurkijkerModel::Inhoud::laden:
        m_inhoud->setCurrentIndex(0);
        break;
    }

    m_paginabalk->setVisible(model->inhoud() == PartituurkijkerModel::Inhoud::pdf &&
                             model->toontPaginabalk());
    m_paginatekst->setText(model->paginatekst());
    m_vorige->setEnabled(model->kanVorige());
    m_volgende->setEnabled(model->kanVolgende());
    // Jumps only when the page really changed, so that a signal about something else leaves the
    // view alone. m_getoondePagina starts at -1, which makes the first page, 0, count as a change
    // too. Pages can differ in size, hence the new zoom after each jump.
    if (model->inhoud() == PartituurkijkerModel::Inhoud::pdf && model->aantalPaginas() > 0 &&
        m_getoondePagina != model->pagina()) {
        const int pagina = std::clamp(model->pagina(), 0, std::max(model->aantalPaginas() - 1, 0));
        m_pdf->pageNavigator()->jump(pagina, QPointF(), m_pdf->pageNavigator()->currentZoom());
        m_getoondePagina = pagina;
        pasZoomAan();
    }

    // The play button, spinner and time are created together, so one test covers all three.
    if (m_speelknop) {
        m_speelknop->setText(model->speelknoptekst());
        m_speelknop->zetSymbool(model->speelknopsymbool());
        m_speelknop->setEnabled(model->kanSpelen());
        m_ophalen->setVisible(model->haaltOp());
        m_tijd->setVisible(!model->haaltOp());
        m_tijd->setText(model->tijdtekst());
    }
    if (m_download)
        m_download->setEnabled(model->kanDownloaden());
    if (m_volledig) {
        m_volledig->setText(model->volledigSchermtekst());
        m_volledig->zetSymbool(model->volledigSchermsymbool());
        m_volledig->setToolTip(model->volledigSchermhulp());
    }
    toonBewaarfout();
}

// Called at the end of each werkBij(), so an open alert must hold back a second one. Closing it
// clears the error in the model, which emits gewijzigd and leads back here; the error is empty by
// then and the circle ends. The QPointer covers an alert that outlives the model.
void Partituurkijker::toonBewaarfout() {
    const std::optional<QString>& fout = m_model->bewaarfout();
    if (!fout || m_alert)
        return;
    QPointer<PartituurkijkerModel> model(m_model);
    m_alert = Vraagvenster::meldFout(this, *fout, [model] {
        if (model)
            model->wisBewaarfout();
    });
    m_alert->setObjectName(u"bewaarfout"_s);
}

// Without a chosen path nothing is saved. A failure while writing comes back later through the
// model and toonBewaarfout().
void Partituurkijker::bewaarKopie() {
    if (!m_model->kanDownloaden())
        return;
    PartituurkijkerModel* model = m_model;
    Bestandsvenster::openBewaarlocatie(this, m_model->bewaarnaam(), m_model,
                                       [model](const std::optional<QString>& pad) {
                                           if (pad)
                                               model->bewaar(*pad);
                                       });
}

// The model switches first and its signal updates the button; the window follows from the new
// state.
void Partituurkijker::wisselVolledigScherm() {
    m_model->wisselSchermvullend();
    const bool vol = m_model->schermvullend();
    const QScreen* scherm = screen() ? screen() : QGuiApplication::primaryScreen();
    const int ruimte = scherm ? scherm->availableGeometry().width() : m_model->minimumbreedte();
    // The least width may not exceed the screen: a minimum of 900 on a screen 800 wide becomes
    // 800.
    setMinimumWidth(std::min(m_model->minimumbreedte(), ruimte));
    if (vol) {
        // The whole screen: the height is free while it lasts.
        setMaximumHeight(QWIDGETSIZE_MAX);
        setMinimumHeight(0);
        showFullScreen();
    } else {
        showNormal();
        // Back to the height from the constructor, which was let go for full screen.
        Platform::vasteBladmaat(this, std::nullopt, m_hoogte);
    }
}

// The close button, Escape and the window's own close all arrive here through reject(). Full
// screen is undone while the window is still there, and the sound stops before the dialog hides.
void Partituurkijker::done(int uitkomst) {
    if (m_model->schermvullend())
        wisselVolledigScherm();
    if (m_speler)
        m_speler->stop();
    QDialog::done(uitkomst);
}

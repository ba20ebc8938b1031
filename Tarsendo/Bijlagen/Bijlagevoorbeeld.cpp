/*
 * Shows a local copy of an attachment in a dialog, with a view chosen by its kind. The constructor
 * fills one branch only, so the members of the other branches stay null and the later methods test
 * for that. An image is kept in full and scaled anew at each resize, while sound runs through a
 * `Speler` that is stopped both on closing and on destruction.
 */
#include "Tarsendo/Bijlagen/Bijlagevoorbeeld.h"

#include "Geluid/Mediaspeler.h"
#include "Kern/Materiaal/Bijlagesoort.h"
#include "Tarsendo/Bijlagen/Bijlagebeeld.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QDesktopServices>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Nothing means the file could not be opened; an empty file gives an empty array.
std::optional<QByteArray> leesBestand(const QString& pad) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return std::nullopt;
    return bestand.readAll();
}

} // namespace

Bijlagevoorbeeld::Bijlagevoorbeeld(const QString& pad, const Les::Bijlage& bijlage,
                                   std::unique_ptr<Speler> speler, QWidget* ouder)
    : QDialog(ouder), m_pad(pad), m_bijlage(bijlage), m_speler(std::move(speler)) {
    setObjectName(u"bijlagevoorbeeld"_s);
    const QString titel = bijlage.naam.isEmpty() ? u"Bijlage"_s : bijlage.naam;
    setWindowTitle(ingekort(titel));
    resize(820, 700);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(new Bladkop(ingekort(titel), Bijlagesoort::naam(bijlage.soort)));

    auto* inhoud = new QVBoxLayout;
    inhoud->setContentsMargins(16, 12, 16, 12);
    // Hung in the window's layout before it is filled, so each widget added below gets the dialog
    // as its parent at once.
    kolom->addLayout(inhoud, 1);

    QList<QWidget*> links;
    if (bijlage.isPdf()) {
        m_document = new QPdfDocument(this);
        m_document->load(pad);
        m_pdf = new QPdfView;
        m_pdf->setObjectName(u"pdf"_s);
        m_pdf->setDocument(m_document);
        m_pdf->setPageMode(QPdfView::PageMode::MultiPage);
        m_pdf->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        inhoud->addWidget(m_pdf, 1);
    } else if (bijlage.soort.startsWith(u"image/"_s)) {
        QImageReader lezer(pad);
        // The limit has to be set before `read()`. A picture that needs more memory than it allows
        // comes out null, and `toonBeeld` then shows the text instead.
        lezer.setAllocationLimit(Bijlagebeeld::toewijzingslimiet);
        // Applies the orientation stored in the file, so a photo taken upright also stands upright
        // here.
        lezer.setAutoTransform(true);
        m_origineel = lezer.read();
        m_beeld = new QLabel;
        m_beeld->setObjectName(u"beeld"_s);
        m_beeld->setAlignment(Qt::AlignCenter);
        m_beeld->setMinimumSize(80, 80);
        // Without this the pixmap's own size would steer the layout, and the window could not be
        // made smaller than the picture last set. Now the label follows the window, down to 80 by
        // 80.
        m_beeld->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        inhoud->addWidget(m_beeld, 1);
        toonBeeld();
    } else if (bijlage.soort == u"text/plain"_s) {
        m_tekst = new QPlainTextEdit;
        m_tekst->setObjectName(u"tekst"_s);
        m_tekst->setReadOnly(true);
        // A file that cannot be opened shows as empty text.
        m_tekst->setPlainText(QString::fromUtf8(leesBestand(pad).value_or(QByteArray())));
        inhoud->addWidget(m_tekst, 1);
    } else if (bijlage.isGeluid()) {
        // A player is made only for sound and only when none was given, so `speler()` can be null
        // for the other kinds.
        if (!m_speler)
            m_speler = std::make_unique<Mediaspeler>();
        inhoud->addStretch(1);
        m_speelknop = new Bladknop(u"Afspelen"_s, true);
        m_speelknop->setObjectName(u"speelknop"_s);
        m_speelknop->setMinimumWidth(110);
        inhoud->addWidget(m_speelknop, 0, Qt::AlignHCenter);
        inhoud->addStretch(1);
        QPointer<Bijlagevoorbeeld> zelf(this);
        // The player gets a function that reads the file, not the data, so nothing is read before
        // it asks.
        connect(m_speelknop, &QAbstractButton::clicked, this, [this, pad] {
            m_speler->speel(m_bijlage.id, [pad]() -> QCoro::Task<std::optional<QByteArray>> {
                co_return leesBestand(pad);
            });
        });
        // The label follows the player's signal and not the click, so it shows what `speelt()`
        // says at that moment.
        connect(m_speler.get(), &Speler::gewijzigd, this, [zelf] {
            if (zelf)
                zelf->m_speelknop->setText(zelf->m_speler->speelt() ? u"Pauzeer"_s : u"Afspelen"_s);
        });
    } else {
        inhoud->addStretch(1);
        inhoud->addWidget(tekstlabel(geenVoorbeeld, Letters::callout(), Palet::secundair(), true), 0,
                          Qt::AlignHCenter);
        inhoud->addStretch(1);
        m_anders = new Bladknop(openAnders, true);
        m_anders->setObjectName(u"openAnders"_s);
        // Only on this click does another program get the file.
        connect(m_anders, &QAbstractButton::clicked, this,
                [pad] { QDesktopServices::openUrl(QUrl::fromLocalFile(pad)); });
        links.append(m_anders);
    }
    // Passes true unless the button for another program is there, which already has that flag.
    auto* sluit = new Bladknop(u"Sluit"_s, m_anders == nullptr);
    sluit->setObjectName(u"sluit"_s);
    connect(sluit, &QAbstractButton::clicked, this, &QDialog::accept);
    kolom->addWidget(new Bladvoet(links, {sluit}));
}

// Covers a dialog that is deleted without having been closed; `done` handles the ordinary way.
Bijlagevoorbeeld::~Bijlagevoorbeeld() {
    if (m_speler)
        m_speler->stop();
}

// Scales from `m_origineel` each time, never from the previous result, so repeated resizing loses
// no quality.
void Bijlagevoorbeeld::toonBeeld() {
    if (!m_beeld)
        return;
    if (m_origineel.isNull()) {
        m_beeld->setText(geenVoorbeeld);
        return;
    }
    // An empty label would scale the picture to nothing, so a fixed room takes its place.
    const QSize ruimte = m_beeld->size().isEmpty() ? QSize(780, 560) : m_beeld->size();
    const qreal verhouding = devicePixelRatioF();
    QImage getoond = m_origineel;
    // Never enlarged, so a small picture stays sharp.
    if (m_origineel.width() > ruimte.width() * verhouding ||
        m_origineel.height() > ruimte.height() * verhouding)
        getoond = m_origineel.scaled(ruimte * verhouding, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap beeld = QPixmap::fromImage(getoond);
    beeld.setDevicePixelRatio(verhouding);
    m_beeld->setPixmap(beeld);
}

void Bijlagevoorbeeld::resizeEvent(QResizeEvent* gebeurtenis) {
    QDialog::resizeEvent(gebeurtenis);
    toonBeeld();
}

// Accepting, rejecting and closing the window all end here, so the sound stops however the dialog
// goes.
void Bijlagevoorbeeld::done(int uitkomst) {
    if (m_speler)
        m_speler->stop();
    QDialog::done(uitkomst);
}

/*
 * Builds the trim sheet and keeps its widgets in step with the model. Apart from "Annuleer", the
 * buttons call the model, and a change it signals leads to werkBij, which reads the state afresh
 * instead of tracking what changed. Width and scrolling run both ways: the viewport tells the
 * model how much is visible, the model's zoom decides how wide the strip becomes, and the scroll
 * bar and the model pass the offset to each other. Loading starts when the sheet is shown, and
 * hiding it pauses the sound.
 */
#include "Tarsendo/Opnames/Inkortblad.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Opnames/Golfstrook.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A zoom button: only its magnifier, without a border; faint while it cannot be used.
class Loepknop : public Getekendeknop {
public:
    Loepknop(const QString& symbool, const QString& naam) : Getekendeknop(QString(), symbool) {
        setAccessibleName(naam);
        setToolTip(naam);
        setCursor(Qt::PointingHandCursor);
    }
    QSize sizeHint() const override { return {22, 22}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor kleur = isEnabled() ? Palet::primair() : Palet::tertiair();
        if (isDown())
            kleur.setAlphaF(0.6f);
        Iconen::teken(p, QRectF(rect()).adjusted(3, 3, -3, -3), symbool(), kleur);
    }
};

constexpr int strookhoogte = int(InkortbladModel::strookhoogte);

} // namespace

Inkortblad::Inkortblad(InkortbladModel* model, QWidget* ouder) : QDialog(ouder), m_model(model) {
    // The sheet owns the model from here on, so both go together; a save under way works on its
    // own copies and outlives them.
    m_model->setParent(this);
    setObjectName(u"inkortblad"_s);
    setWindowTitle(u"Opname inkorten"_s);
    Palet::legPapier(this);
    // At least 560 wide; the height follows what the content needs (more than 300).
    setMinimumWidth(560);
    resize(620, 380);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(u"Opname inkorten"_s));

    auto* inhoud = new QVBoxLayout;
    inhoud->setContentsMargins(20, 20, 20, 20);
    inhoud->setSpacing(16);
    QLabel* hint = tekstlabel(
        u"Sleep de grepen naar waar het voorspelen begint en ophoudt. Wat erbuiten valt, verdwijnt. "
        u"Zoom in om precies te knippen."_s,
        Letters::body(), Palet::secundair(), true);
    hint->setObjectName(u"hint"_s);
    inhoud->addWidget(hint);

    // Page 0 is the spinner and page 1 the strip with its controls; werkBij picks them by these
    // numbers, so the order of adding matters.
    m_midden = new QStackedWidget;
    m_midden->setObjectName(u"midden"_s);
    m_laadwiel = new Draaiwiel;
    m_laadwiel->setObjectName(u"laadt"_s);
    m_laadwiel->setMinimumHeight(strookhoogte);
    m_midden->addWidget(m_laadwiel);

    auto* klaar = new QWidget;
    klaar->setObjectName(u"klaar"_s);
    auto* klaarlagen = new QVBoxLayout(klaar);
    klaarlagen->setContentsMargins(0, 0, 0, 0);
    klaarlagen->setSpacing(10);
    m_schuif = new QScrollArea;
    m_schuif->setObjectName(u"schuifvlak"_s);
    m_schuif->setFrameShape(QFrame::NoFrame);
    // The strip's width comes from the zoom, set in pasStrookAan; a resizable widget would be
    // stretched to the viewport instead.
    m_schuif->setWidgetResizable(false);
    m_schuif->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_schuif->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_schuif->viewport()->setAutoFillBackground(false);
    m_schuif->setStyleSheet(u"QScrollArea { background: transparent; }"_s);
    m_schuif->viewport()->installEventFilter(this);
    m_strook = new Golfstrook(*m_model);
    m_schuif->setWidget(m_strook);
    m_schuif->setFixedHeight(strookhoogte);
    // Room for the scroll bar that comes with the zoom, so that the sheet does not jump.
    auto* strookvak = new QWidget;
    strookvak->setFixedHeight(strookhoogte + m_schuif->horizontalScrollBar()->sizeHint().height());
    auto* vaklagen = new QVBoxLayout(strookvak);
    vaklagen->setContentsMargins(0, 0, 0, 0);
    vaklagen->addWidget(m_schuif, 0, Qt::AlignTop);
    klaarlagen->addWidget(strookvak);

    auto* knoppen = new QHBoxLayout;
    knoppen->setContentsMargins(0, 0, 0, 0);
    knoppen->setSpacing(6);
    m_speel = new Pilknop(u"Speel wat overblijft"_s, u"play.fill"_s, {});
    m_speel->setObjectName(u"speel"_s);
    knoppen->addWidget(m_speel);
    knoppen->addStretch(1);
    m_uitzoomen = new Loepknop(u"minus.magnifyingglass"_s, u"Uitzoomen"_s);
    m_uitzoomen->setObjectName(u"uitzoomen"_s);
    knoppen->addWidget(m_uitzoomen);
    m_zoomtekst = tekstlabel(QString(), Letters::stijl(Letters::Stijl::callout, QFont::Normal, true),
                             Palet::secundair());
    m_zoomtekst->setObjectName(u"zoomtekst"_s);
    // Short texts share this width, so the zoom buttons do not shift with each small change in
    // length.
    m_zoomtekst->setMinimumWidth(34);
    m_zoomtekst->setAlignment(Qt::AlignCenter);
    knoppen->addWidget(m_zoomtekst);
    m_inzoomen = new Loepknop(u"plus.magnifyingglass"_s, u"Inzoomen"_s);
    m_inzoomen->setObjectName(u"inzoomen"_s);
    knoppen->addWidget(m_inzoomen);
    klaarlagen->addLayout(knoppen);

    m_tijdregel = tekstlabel(QString(), Letters::stijl(Letters::Stijl::callout, QFont::Normal, true),
                             Palet::secundair());
    m_tijdregel->setObjectName(u"tijdregel"_s);
    klaarlagen->addWidget(m_tijdregel);
    m_midden->addWidget(klaar);
    inhoud->addWidget(m_midden);

    m_fout = tekstlabel(QString(), Letters::body(), Palet::oranje(), true);
    m_fout->setObjectName(u"fout"_s);
    inhoud->addWidget(m_fout);
    inhoud->addStretch(1);
    lagen->addLayout(inhoud, 1);

    m_annuleer = new Bladknop(u"Annuleer"_s);
    m_annuleer->setObjectName(u"annuleer"_s);
    m_bewaar = new Bladknop(u"Bewaar"_s, true);
    m_bewaar->setObjectName(u"bewaar"_s);
    m_bewaarvak = new QStackedWidget;
    m_bewaarvak->addWidget(m_bewaar);
    auto* bewaarwiel = new Draaiwiel;
    bewaarwiel->setObjectName(u"bewaart"_s);
    m_bewaarvak->addWidget(bewaarwiel);
    // Held at the button's size, so the footer stays put when the spinner takes its place.
    m_bewaarvak->setFixedSize(m_bewaar->sizeHint());
    lagen->addWidget(new Bladvoet({}, {m_annuleer, m_bewaarvak}));

    // "Annuleer" closes even while saving; Escape and the window's close do not.
    connect(m_annuleer, &QAbstractButton::clicked, this, [this] { QDialog::reject(); });
    // The returned task is dropped; QCoro starts the coroutine at once and lets it finish without
    // it.
    connect(m_bewaar, &QAbstractButton::clicked, m_model, [this] { m_model->bewaar(); });
    connect(m_speel, &QAbstractButton::clicked, m_model, &InkortbladModel::speelOfStop);
    connect(m_uitzoomen, &QAbstractButton::clicked, m_model, &InkortbladModel::zoomUit);
    connect(m_inzoomen, &QAbstractButton::clicked, m_model, &InkortbladModel::zoomIn);
    // The model ignores an offset it already has, which ends the round between the bar and the
    // model.
    connect(m_schuif->horizontalScrollBar(), &QScrollBar::valueChanged, m_model,
            [this](int waarde) { m_model->zetVerschuiving(waarde); });
    connect(m_model, &InkortbladModel::schuifNaar, this, [this](double verschuiving) {
        // The bar clamps to its range, and that follows the strip's width, so the strip must have
        // its new size before the value is set. An offset of 133.6 becomes 134.
        pasStrookAan();
        m_schuif->horizontalScrollBar()->setValue(int(std::lround(verschuiving)));
    });
    // accept is not held back during a save, which matters because sluit is emitted while bewaart
    // is still true.
    connect(m_model, &InkortbladModel::sluit, this, [this] { QDialog::accept(); });
    connect(m_model, &InkortbladModel::gewijzigd, this, &Inkortblad::werkBij);
    werkBij();
}

Inkortblad* Inkortblad::open(QWidget* ouder, Administratie& administratie, QString lesId, Les::Opname opname,
                             InkortbladModel::Vervang vervang) {
    auto* model = new InkortbladModel(administratie, std::move(lesId), std::move(opname), std::move(vervang));
    auto* blad = new Inkortblad(model, ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    // The static open of this class hides QDialog::open, hence the qualified name.
    blad->QDialog::open();
    return blad;
}

// Escape arrives here through the virtual call; "Annuleer" names QDialog::reject itself and so
// passes by this check.
void Inkortblad::reject() {
    if (!m_model->bewaart())
        QDialog::reject();
}

void Inkortblad::closeEvent(QCloseEvent* gebeurtenis) {
    if (m_model->bewaart()) {
        gebeurtenis->ignore();
        return;
    }
    QDialog::closeEvent(gebeurtenis);
}

void Inkortblad::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    // A spontaneous show comes from the window system, such as after minimising, and is no reason
    // to load.
    if (!gebeurtenis->spontaneous())
        m_model->laad();
}

void Inkortblad::hideEvent(QHideEvent* gebeurtenis) {
    QDialog::hideEvent(gebeurtenis);
    // Closing hides the sheet too, so one call here stops the sound however it was closed.
    m_model->pauzeer();
}

bool Inkortblad::eventFilter(QObject* ding, QEvent* gebeurtenis) {
    if (ding == m_schuif->viewport() && gebeurtenis->type() == QEvent::Resize) {
        // This already leads to werkBij when the width is new, but that fits the strip only once
        // klaar; the call after it covers the time before.
        m_model->zetZichtbreedte(m_schuif->viewport()->width());
        pasStrookAan();
    }
    return QDialog::eventFilter(ding, gebeurtenis);
}

void Inkortblad::pasStrookAan() {
    // With a viewport of 580 and a zoom of 2.5 the strip is 1450 wide. While the model has no
    // visible width yet its content counts as 0, and the viewport's width is used.
    const int breedte = std::max(int(std::lround(m_model->inhoudsbreedte())), m_schuif->viewport()->width());
    if (m_strook->width() != breedte || m_strook->height() != strookhoogte)
        m_strook->resize(breedte, strookhoogte);
}

void Inkortblad::werkBij() {
    const bool klaar = m_model->klaar();
    m_midden->setCurrentIndex(klaar ? 1 : 0);
    // Loaded without a usable player: nothing in its place.
    m_midden->setVisible(m_model->laadt() || klaar);
    if (klaar) {
        pasStrookAan();
        // A bar to scroll by only once there is more than the box shows.
        const bool zoomt = m_model->zoom() > 1;
        m_schuif->setHorizontalScrollBarPolicy(zoomt ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // The area grows by the bar's height, so the bar comes below the strip instead of taking
        // part of its 110.
        m_schuif->setFixedHeight(strookhoogte +
                                 (zoomt ? m_schuif->horizontalScrollBar()->sizeHint().height() : 0));
        const bool speelt = m_model->speelt();
        m_speel->setText(speelt ? u"Stop"_s : u"Speel wat overblijft"_s);
        m_speel->zetSymbool(speelt ? u"stop.fill"_s : u"play.fill"_s);
        m_speel->setEnabled(m_model->kanSpelen());
        m_uitzoomen->setEnabled(m_model->kanUitzoomen());
        m_inzoomen->setEnabled(m_model->kanInzoomen());
        m_zoomtekst->setText(m_model->zoomtekst());
        m_tijdregel->setText(m_model->tijdregel());
    }
    m_fout->setVisible(m_model->fout().has_value());
    zetTekst(m_fout, m_model->fout().value_or(QString()));
    // Page 1 is the spinner; the button is also disabled then, since kanBewaren is false while
    // saving.
    m_bewaarvak->setCurrentIndex(m_model->bewaart() ? 1 : 0);
    m_bewaar->setEnabled(m_model->kanBewaren());
}

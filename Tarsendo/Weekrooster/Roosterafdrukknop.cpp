/*
 * Shows the print button with its popup panel and turns clicks and keys into calls on the model.
 * The panel keeps no choice of its own: a field reports to the model, the model emits gewijzigd,
 * and toon() writes the whole state back into the widgets. Opening and closing run the same way,
 * through afdrukKiezen(). Once a PDF has been made, maak() asks for a path and hands the answer to
 * the model.
 */
#include "Tarsendo/Weekrooster/Roosterafdrukknop.h"

#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"
#include "Tarsendo/Weekrooster/RoosterafdrukModel.h"

#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int paneelbreedte = 340;

// The panel's symbol on its tinted 24-point tile.
QLabel* printertegel() {
    auto* tegel = new QLabel;
    tegel->setFixedSize(24, 24);
    tegel->setAlignment(Qt::AlignCenter);
    tegel->setAutoFillBackground(false);
    tegel->setStyleSheet(u"background: %1; border-radius: 6px;"_s.arg(Palet::accentvlak().name()));
    tegel->setPixmap(Iconen::beeld(u"printer", Palet::accent(), 14, tegel->devicePixelRatioF()));
    return tegel;
}

} // namespace

// The panel is built before the signal is connected and before the first toon(), which uses the
// panel and the fields maakPaneel() sets. The model is created first, because maakPaneel()
// connects the fields to it.
Roosterafdrukknop::Roosterafdrukknop(WeekroosterModel& scherm, QWidget* ouder)
    : QWidget(ouder)
    , m_model(new RoosterafdrukModel(scherm, this))
    , m_knop(new Balkknop(RoosterafdrukModel::knoptekst, u"doc.richtext"_s)) {
    setObjectName(u"roosterafdrukknop"_s);
    auto* lagen = new QHBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->addWidget(m_knop);
    m_knop->setToolTip(RoosterafdrukModel::knophulp);
    m_paneel = maakPaneel();
    connect(m_knop, &QAbstractButton::clicked, m_model, &RoosterafdrukModel::openKeuze);
    connect(m_model, &RoosterafdrukModel::gewijzigd, this, &Roosterafdrukknop::toon);
    toon();
}

QFrame* Roosterafdrukknop::maakPaneel() {
    // A popup is a window of its own that Qt closes on a click outside it. The parent still owns
    // it, so it goes when this widget goes.
    auto* paneel = new QFrame(this, Qt::Popup);
    paneel->setObjectName(u"roosterafdrukpaneel"_s);
    paneel->setFrameShape(QFrame::StyledPanel);
    paneel->setFixedWidth(paneelbreedte);
    paneel->setAutoFillBackground(true);
    QPalette palet = paneel->palette();
    palet.setColor(QPalette::Window, Palet::kaartvlak());
    paneel->setPalette(palet);
    // The filter is installed while m_paneel is still null, so eventFilter() passes on whatever
    // arrives before the constructor has assigned it.
    paneel->installEventFilter(this);

    auto* stapel = new QVBoxLayout(paneel);
    stapel->setContentsMargins(14, 14, 14, 14);
    stapel->setSpacing(12);

    auto* titelrij = new QHBoxLayout;
    titelrij->setSpacing(10);
    titelrij->addWidget(printertegel());
    auto* titel = new QLabel(RoosterafdrukModel::knoptekst);
    titel->setTextFormat(Qt::PlainText);
    titel->setFont(Letters::callout(QFont::DemiBold));
    titelrij->addWidget(titel);
    titelrij->addStretch(1);
    stapel->addLayout(titelrij);

    auto* rijen = new QVBoxLayout;
    rijen->setSpacing(0);
    m_academie = new Kiesveld(u"Academie"_s, {}, {}, false, false, true);
    m_vestiging = new Kiesveld(u"Vestiging"_s, {}, {});
    rijen->addWidget(m_academie);
    rijen->addWidget(m_vestiging);
    stapel->addLayout(rijen);
    // A choice goes straight to the model. The signal that follows runs toon(), which refills both
    // fields, so another academy brings its own branches along.
    connect(m_academie, &Kiesveld::gekozen, m_model, &RoosterafdrukModel::kiesAcademie);
    connect(m_vestiging, &Kiesveld::gekozen, m_model, &RoosterafdrukModel::kiesVestiging);

    auto* lijn = new QFrame;
    lijn->setFixedHeight(1);
    lijn->setAutoFillBackground(true);
    QPalette lijnpalet = lijn->palette();
    lijnpalet.setColor(QPalette::Window, Palet::randlijn());
    lijn->setPalette(lijnpalet);
    stapel->addWidget(lijn);

    auto* actierij = new QHBoxLayout;
    actierij->setSpacing(10);
    m_telling = new QLabel;
    m_telling->setTextFormat(Qt::PlainText);
    m_telling->setFont(Letters::caption());
    QPalette tellingpalet = m_telling->palette();
    tellingpalet.setColor(QPalette::WindowText, Palet::tertiair());
    m_telling->setPalette(tellingpalet);
    actierij->addWidget(m_telling);
    actierij->addStretch(1);
    m_maak = new Pilknop(RoosterafdrukModel::maaktekst, u"doc.richtext"_s,
                         Pilknop::Stijl{.gevuld = true, .rood = false, .sterkeRand = true});
    actierij->addWidget(m_maak);
    stapel->addLayout(actierij);
    connect(m_maak, &QAbstractButton::clicked, this, &Roosterafdrukknop::maak);
    return paneel;
}

// Safe to run at any change, since it derives everything from the model and touches the panel's
// visibility only when that differs from afdrukKiezen().
void Roosterafdrukknop::toon() {
    const RoosterafdrukModel& m = *m_model;
    m_knop->setEnabled(m.knopActief());
    m_academie->zetKeuzes(m.academiekeuzes());
    m_academie->zetSelectie(m.academieselectie());
    m_vestiging->zetKeuzes(m.vestigingkeuzes());
    m_vestiging->zetSelectie(m.vestigingselectie());
    m_telling->setText(m.telling());
    m_maak->setEnabled(m.kanMaken());
    // Placed only when it goes from hidden to visible, so a choice made in the open panel does not
    // move it.
    if (m.afdrukKiezen() && !m_paneel->isVisible()) {
        // The position below is computed from the panel's size, so the size has to be settled
        // first.
        m_paneel->adjustSize();
        // Above the bar, centred on the button.
        const QPoint midden = m_knop->mapToGlobal(QPoint(m_knop->width() / 2, 0));
        // In screen coordinates, as the panel is a window. With the button's middle at x 560 and
        // its top at y 800, a panel of 340 by 200 gets its corner at 390, 594, which leaves 6
        // between the panel and the button.
        const QPoint plek(midden.x() - m_paneel->width() / 2, midden.y() - m_paneel->height() - 6);
        Schermruimte::plaatsBij(m_paneel, QRect(plek, m_paneel->size()), m_knop);
        m_paneel->show();
    } else if (!m.afdrukKiezen() && m_paneel->isVisible()) {
        m_paneel->hide();
    }
}

void Roosterafdrukknop::maak() {
    // Return reaches this function without passing through the button, so its disabled state is
    // not enough and the count is checked again. A save panel that is still open keeps a second
    // one from being started.
    if (!m_model->kanMaken() || Bestandsvenster::open(m_bewaarpaneel))
        return;
    // This also closes the choice panel, by way of gewijzigd and toon(), before the save panel
    // appears.
    m_model->maak();
    // With no PDF there is nothing to ask a path for; the model has already put its message on the
    // screen.
    if (!m_model->afdruk())
        return;
    RoosterafdrukModel* model = m_model;
    m_bewaarpaneel = Bestandsvenster::openBewaarvraag(
        this, RoosterafdrukModel::knoptekst, m_model->bestandsnaam() + u".pdf"_s, u"PDF"_s, u"pdf"_s, m_model,
        [model](const std::optional<QString>& pad) { model->bewaar(pad.value_or(QString())); });
}

bool Roosterafdrukknop::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object == m_paneel) {
        // The hide() in toon() passes here too; by then the model is closed and sluitKeuze()
        // returns at once. The event is not consumed and goes on to the base class.
        if (gebeurtenis->type() == QEvent::Hide) {
            // A click outside or Escape closes the panel as well.
            m_model->sluitKeuze();
        } else if (gebeurtenis->type() == QEvent::KeyPress) {
            const int toets = static_cast<QKeyEvent*>(gebeurtenis)->key();
            // Qt reports the main key as Return and the one on the keypad as Enter; both work as
            // the make button and are consumed.
            if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
                maak();
                return true;
            }
        }
    }
    return QWidget::eventFilter(object, gebeurtenis);
}

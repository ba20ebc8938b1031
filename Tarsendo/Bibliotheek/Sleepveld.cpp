/*
 * Draws a field that takes local files by drag and drop or asks for a file choice on a click, and
 * reports both through signals without opening anything itself. A drag with local files turns the
 * hover state on; leaving or dropping turns it off. That state changes in zetErboven alone, so the
 * symbol, the painted frame and the signal stay in step.
 */
#include "Tarsendo/Bibliotheek/Sleepveld.h"

#include "Tarsendo/Onderdelen/Bestandsval.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

Sleepveld::Sleepveld(QWidget* ouder) : Sleepveld(Teksten(), ouder) {}

Sleepveld::Sleepveld(const Teksten& teksten, QWidget* ouder) : QWidget(ouder) {
    setObjectName(QStringLiteral("sleepveld"));
    setAcceptDrops(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(teksten.hulp);
    setAccessibleName(teksten.kop);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(12, teksten.rand, 12, teksten.rand);
    kolom->setSpacing(4);
    m_symbool = new QLabel;
    m_symbool->setAlignment(Qt::AlignHCenter);
    kolom->addWidget(m_symbool);
    QLabel* kop = tekstlabel(teksten.kop, Letters::callout(), Palet::primair());
    kop->setAlignment(Qt::AlignHCenter);
    kolom->addWidget(kop);
    QLabel* onder =
        tekstlabel(teksten.onder, Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair());
    onder->setAlignment(Qt::AlignHCenter);
    kolom->addWidget(onder);
    m_bevestiging = tekstlabel(QString(), Letters::vasteBreedte(Letters::Stijl::caption), Palet::groen());
    m_bevestiging->setObjectName(QStringLiteral("bevestiging"));
    m_bevestiging->setAlignment(Qt::AlignHCenter);
    m_bevestiging->hide();
    kolom->addWidget(m_bevestiging);
    // The labels cover much of the field; letting the mouse through means a click on a text lands
    // on the field itself, in the field's own coordinates.
    for (QLabel* label : {m_symbool, kop, onder, m_bevestiging})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    tekenSymbool();
}

void Sleepveld::zetBevestiging(const std::optional<QString>& tekst) {
    // No value hides the line, while an empty string still counts as a value and shows a blank
    // one.
    m_bevestiging->setVisible(tekst.has_value());
    m_bevestiging->setText(tekst.value_or(QString()));
}

void Sleepveld::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor vlak = m_erboven ? Palet::systeemaccent() : Palet::tweedevlak();
    if (m_erboven)
        vlak.setAlphaF(0.1);
    Bestandsval::tekenKader(p, rect(), vlak, m_erboven ? Palet::systeemaccent() : Palet::randlijn());
}

void Sleepveld::mouseReleaseEvent(QMouseEvent* gebeurtenis) {
    // Letting go outside the field cancels the click, as with an ordinary button.
    if (gebeurtenis->button() == Qt::LeftButton && rect().contains(gebeurtenis->position().toPoint()))
        emit gekozen();
}

void Sleepveld::dragEnterEvent(QDragEnterEvent* gebeurtenis) {
    // A drag without local files stays unaccepted, so Qt sends this field no drop for it and the
    // tint stays off.
    if (!Bestandsval::lokaleBestanden(gebeurtenis->mimeData()).isEmpty()) {
        gebeurtenis->acceptProposedAction();
        zetErboven(true);
    }
}

void Sleepveld::dragLeaveEvent(QDragLeaveEvent*) {
    zetErboven(false);
}

void Sleepveld::dropEvent(QDropEvent* gebeurtenis) {
    // Qt sends no leave event after a drop, so the hover ends here, before the early return and
    // before anyone hears of the files.
    zetErboven(false);
    const QList<QUrl> adressen = Bestandsval::lokaleBestanden(gebeurtenis->mimeData());
    if (adressen.isEmpty())
        return;
    gebeurtenis->acceptProposedAction();
    emit neergezet(adressen);
}

void Sleepveld::zetErboven(bool erboven) {
    if (m_erboven == erboven)
        return;
    m_erboven = erboven;
    // The tint is baked into the pixmap, so it is rendered anew; update() repaints just the frame.
    tekenSymbool();
    update();
    emit erbovenGewijzigd(erboven);
}

void Sleepveld::tekenSymbool() {
    const QColor kleur = m_erboven ? Palet::systeemaccent() : Palet::secundair();
    m_symbool->setPixmap(
        Iconen::beeld(QStringLiteral("arrow.down.document"), kleur, 26, devicePixelRatioF()));
}

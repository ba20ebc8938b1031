/*
 * Lays out one participant as a row and moves the programme text between two places as the width
 * changes. The constructor builds the widgets and adds up in `m_naast` what everything except the
 * programme takes; `resizeEvent` compares that with the width and puts the text beside or under
 * the names. Hovering only sets a flag that `paintEvent` reads, and a click goes out as `geopend`.
 * The row shows the copy of the participant it was made with.
 */
#include "Tarsendo/Toonmomenten/Deelnemersrij.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lessen/Groepsavatar.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/LeerlingAvatar.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel* symbool(const QString& naam, QWidget* rij) {
    auto* label = new QLabel;
    // The pixmap is drawn for the pixel ratio of the row, so that the symbol stays sharp on a
    // scaled screen.
    label->setPixmap(Iconen::beeld(naam, Palet::tertiair(), 11, rij->devicePixelRatioF()));
    return label;
}

// A line of the names' column: a long name ends in "…" within the column, whole in its tooltip.
Afkaplabel* naamregel(const QString& tekst, const QFont& letters, const QColor& kleur) {
    auto* label = new Afkaplabel(eenRegel(ingekort(tekst)));
    label->setFont(letters);
    // The label's own palette can only be read in place, so a copy is changed and set back.
    QPalette palet = label->palette();
    palet.setColor(QPalette::WindowText, kleur);
    label->setPalette(palet);
    return label;
}

} // namespace

Deelnemersrij::Deelnemersrij(Administratie& administratie, const ToonmomentdetailModel::Deelnemer& deelnemer,
                             QWidget* ouder)
    : QWidget(ouder), m_deelnemer(deelnemer) {
    setObjectName(u"deelnemersrij:"_s + deelnemer.deelnemerId);
    setCursor(Qt::PointingHandCursor);
    setToolTip(platteTip(deelnemer.samenvatting));
    auto* rij = m_rij = new QHBoxLayout(this);
    // Rows after the first get one pixel more at the top, 8 instead of 7, which is where
    // `paintEvent` draws the line.
    rij->setContentsMargins(12, 7 + (deelnemer.eerste ? 0 : 1), 12, 7);
    rij->setSpacing(10);

    QWidget* avatar = nullptr;
    if (deelnemer.isGroep) {
        avatar = new Groepsavatar(24);
    } else {
        // Stays empty when the participant has no pupil id; the avatar is then made from an empty
        // optional.
        std::optional<Leerling> leerling;
        if (deelnemer.leerlingId)
            leerling = administratie.leerlingMetId(*deelnemer.leerlingId);
        avatar = new LeerlingAvatar(&administratie, leerling, 24);
    }
    rij->addWidget(avatar, 0, Qt::AlignTop);

    auto* namen = new QWidget;
    // One fixed width makes the programmes of successive rows start at the same place.
    namen->setFixedWidth(190);
    auto* stapel = m_namen = new QVBoxLayout(namen);
    stapel->setContentsMargins({});
    stapel->setSpacing(1);
    stapel->addWidget(naamregel(deelnemer.naam, Letters::body(QFont::Medium), Palet::primair()));
    stapel->addWidget(naamregel(deelnemer.vak, Letters::caption(), Palet::secundair()));
    rij->addWidget(namen, 0, Qt::AlignTop);

    m_samenvatting = tekstlabel(deelnemer.samenvatting, Letters::callout(),
                                deelnemer.heeftStukken ? Palet::secundair() : Palet::tertiair(), true);
    m_samenvatting->setObjectName(u"samenvatting"_s);
    // Two lines at most: the whole programme is in the tooltip.
    m_samenvatting->setMaximumHeight(QFontMetrics(m_samenvatting->font()).lineSpacing() * 2);
    m_samenvatting->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Ignored across: a long programme does not ask for its full width and cannot push the row
    // wider. The stretch of 1 gives it what is left.
    m_samenvatting->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    rij->addWidget(m_samenvatting, 1, Qt::AlignTop);

    if (deelnemer.heeftBijlagen) {
        QLabel* clip = symbool(u"paperclip"_s, this);
        clip->setObjectName(u"bijlagen"_s);
        clip->setToolTip(u"Er hangen bijlagen aan dit programma"_s);
        rij->addWidget(clip, 0, Qt::AlignTop);
    }
    rij->addWidget(symbool(u"chevron.right"_s, this), 0, Qt::AlignVCenter);
    // Runs after the last widget is added, because it counts them all. Each widget other than the
    // programme brings one gap: avatar, names and arrow give three gaps of 10, and a paperclip a
    // fourth. The names' box counts for at least its fixed 190, which its size hint need not
    // report.
    m_naast = rij->contentsMargins().left() + rij->contentsMargins().right();
    for (int i = 0; i < rij->count(); ++i)
        if (QWidget* w = rij->itemAt(i)->widget(); w && w != m_samenvatting)
            m_naast += std::max(w->sizeHint().width(), w->minimumWidth()) + rij->spacing();
}

void Deelnemersrij::resizeEvent(QResizeEvent* gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    // Beside the names the programme needs room for its first words; short of that it goes under
    // them, where it wraps in the names' width, rather than show a letter.
    const QFontMetrics maten(m_samenvatting->font());
    // A short programme needs its own width, a long one 120 pixels. With 100 pixels left, a text
    // of 80 stays beside the names and one of 300 goes under them.
    const int nodig = std::min(maten.horizontalAdvance(m_deelnemer.samenvatting), 120);
    const bool onder = width() - m_naast < nodig;
    // Only a change of place touches the layouts. `m_naast` does not depend on where the text is,
    // so moving it cannot reverse the decision at the same width.
    if (onder == m_onder)
        return;
    m_onder = onder;
    if (onder) {
        // A stretch takes over the text's place in the row, so that the arrow stays at the right
        // edge.
        const int plek = m_rij->indexOf(m_samenvatting);
        m_rij->removeWidget(m_samenvatting);
        m_rij->insertStretch(plek, 1);
        m_namen->addWidget(m_samenvatting);
    } else {
        m_namen->removeWidget(m_samenvatting);
        // The stretch stands directly after the names. `takeAt` hands over its ownership, hence
        // the delete, and the text returns to that index with the stretch and alignment it had at
        // first.
        const int plek = m_rij->indexOf(m_namen->parentWidget()) + 1;
        delete m_rij->takeAt(plek);
        m_rij->insertWidget(plek, m_samenvatting, 1, Qt::AlignTop);
    }
}

void Deelnemersrij::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    // The hover fill comes first, so that the line is drawn over it.
    if (m_erboven)
        schilder.fillRect(rect(), Pilachtergrond::vulling(false, true));
    if (!m_deelnemer.eerste)
        schilder.fillRect(QRect(12, 0, width() - 24, 1), Palet::scheiding());
}

void Deelnemersrij::mouseReleaseEvent(QMouseEvent* gebeurtenis) {
    // Letting go outside the row opens nothing, so a press can still be taken back by moving away.
    if (gebeurtenis->button() == Qt::LeftButton && rect().contains(gebeurtenis->position().toPoint()))
        emit geopend();
}

void Deelnemersrij::enterEvent(QEnterEvent*) {
    m_erboven = true;
    update();
}

void Deelnemersrij::leaveEvent(QEvent*) {
    m_erboven = false;
    update();
}

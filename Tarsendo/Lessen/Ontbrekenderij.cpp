/*
 * Builds one lesson's row from texts and a selection state fixed at construction, and paints the
 * tint and the dividing line itself. A click only calls the function it was given; the row does
 * not change its own look, so another state needs a new row.
 */
#include "Tarsendo/Lessen/Ontbrekenderij.h"

#include "Tarsendo/Lessen/OntbrekendelessenModel.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shared by the text's left margin and the dividing line, which keeps the two aligned.
constexpr int inspringing = 30;

} // namespace

Ontbrekenderij::Ontbrekenderij(Inhoud inhoud, bool gekozen, std::function<void()> kies, QWidget* ouder)
    : QWidget(ouder), m_inhoud(std::move(inhoud)), m_gekozen(gekozen), m_kies(std::move(kies)) {
    setObjectName(u"rij:"_s + m_inhoud.lesId);
    setCursor(Qt::PointingHandCursor);
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(inspringing, 7, 14, 8);
    rij->setSpacing(8);
    auto* kolom = new QVBoxLayout;
    kolom->setSpacing(1);
    // A narrow column cuts the texts rather than growing.
    QLabel* titel = afkaplabel(m_inhoud.titel, Letters::body(QFont::Medium), Palet::primair());
    titel->setObjectName(u"titel"_s);
    kolom->addWidget(titel);
    QLabel* onder = afkaplabel(m_inhoud.onderschrift, Letters::caption(), Palet::secundair());
    onder->setObjectName(u"onderschrift"_s);
    kolom->addWidget(onder);
    rij->addLayout(kolom, 1);
    // Only once it is in the row: shown without a parent it would flash up as a window of its own.
    onder->setVisible(!m_inhoud.onderschrift.isEmpty());
    if (m_inhoud.ingevuld) {
        m_vinkje = new QLabel;
        m_vinkje->setObjectName(u"ingevuld"_s);
        const qreal verhouding = devicePixelRatioF();
        QPixmap beeld = Iconen::beeld(u"checkmark", Palet::secundair(), 11, verhouding);
        beeld.setDevicePixelRatio(verhouding);
        m_vinkje->setPixmap(beeld);
        m_vinkje->setToolTip(OntbrekendelessenModel::ingevuldHulp);
        m_vinkje->setAccessibleName(OntbrekendelessenModel::ingevuldHulp);
        rij->addWidget(m_vinkje, 0, Qt::AlignTop);
    }
}

// Child widgets are painted after their parent, so the tint lies behind the texts and the mark.
void Ontbrekenderij::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    if (m_gekozen) {
        QColor tint = Palet::systeemaccent();
        tint.setAlphaF(0.16f);
        schilder.fillRect(rect(), tint);
    }
    // In a row 300 wide the line starts at 30 and runs 270 pixels, on the row's last pixel line.
    schilder.fillRect(QRect(inspringing, height() - 1, width() - inspringing, 1), Palet::scheiding());
}

void Ontbrekenderij::mouseReleaseEvent(QMouseEvent* gebeurtenis) {
    // The position is checked because a release also arrives after the pointer was dragged off the
    // row, which then counts as no click. An empty function is skipped, as calling one throws. The
    // callback runs inside this handler, so it must not delete the row directly; the column
    // postpones its rebuild for that reason.
    if (gebeurtenis->button() == Qt::LeftButton && rect().contains(gebeurtenis->position().toPoint()) &&
        m_kies)
        m_kies();
}

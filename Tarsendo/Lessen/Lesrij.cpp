/*
 * Builds one row of the lessons list: avatar, name over subtitle, and marks at the right.
 * Everything is worked out once in the constructor from the lesson and the administration.
 * Afterwards only the selection can change, so a lesson that was edited needs a new row.
 */
#include "Tarsendo/Lessen/Lesrij.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Gemaildvinkje.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/LeerlingAvatar.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shared by both kinds of avatar, so the names of pupils and groups start at the same place.
constexpr int avatarmaat = 28;

// `verhouding` is the screen's pixel ratio, passed along so that the picture can be drawn for that
// screen.
QLabel* symbool(const QString& naam, int maat, const QString& hulp, qreal verhouding) {
    auto* label = new QLabel;
    label->setPixmap(Iconen::beeld(naam, Palet::tertiair(), maat, verhouding));
    label->setToolTip(platteTip(hulp));
    return label;
}

} // namespace

Lesrij::Lesrij(Administratie& administratie, const Les& les, bool gekozen, QWidget* ouder)
    : QWidget(ouder), m_les(les), m_gekozen(gekozen) {
    setObjectName(u"lesrij:"_s + les.id);
    const QString naam = Leerlinggegevens::deelnemernaam(administratie, les.inschrijvingId);
    if (les.isGroepsles()) {
        // The group's own avatar: its initials on the warm fill.
        m_avatar = new Avatar(naam, avatarmaat, gekozen);
    } else {
        // Either lookup can come up empty, for the enrolment or for its pupil. The row is still
        // made then, with an avatar that gets no pupil.
        const std::optional<Inschrijving> inschrijving = administratie.inschrijvingMetId(les.inschrijvingId);
        std::optional<Leerling> leerling =
            inschrijving ? administratie.leerlingMetId(inschrijving->leerlingId) : std::nullopt;
        m_avatar = new LeerlingAvatar(&administratie, std::move(leerling), avatarmaat, gekozen);
    }
    m_avatar->setObjectName(u"avatar"_s);

    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(9);
    rij->addWidget(m_avatar, 0, Qt::AlignVCenter);

    auto* teksten = new QVBoxLayout;
    teksten->setSpacing(1);
    // One line, cut at the end by the column's width.
    m_naam = afkaplabel(naam, Letters::body(gekozen ? QFont::DemiBold : QFont::Medium), Palet::primair());
    m_naam->setObjectName(u"naam"_s);
    teksten->addWidget(m_naam);
    QLabel* onder =
        afkaplabel(Lesdagen::lesonderschrift(administratie, les), Letters::caption(), Palet::secundair());
    onder->setObjectName(u"onderschrift"_s);
    teksten->addWidget(onder);
    // The stretch gives the texts all spare width, which pushes the marks to the right edge.
    rij->addLayout(teksten, 1);

    auto* tekens = new QHBoxLayout;
    tekens->setSpacing(5);
    // Taken from the subtitle's font, so the microphone is as high as a line of that text.
    const int maat = QFontMetrics(Letters::caption()).height();
    const qreal verhouding = devicePixelRatioF();
    // Each mark is added only when it applies; a lesson without recording, cancellation or mail
    // gives its texts the room. The order is fixed: recording, cancellation, mail.
    if (!les.opnames.isEmpty())
        tekens->addWidget(symbool(u"mic"_s, maat, u"Er is een opname"_s, verhouding));
    if (les.afgelast) {
        auto* teken = new Afgelastteken(les.afgelast->omschrijving());
        teken->setObjectName(u"afgelast"_s);
        tekens->addWidget(teken);
    }
    if (!les.mails.isEmpty()) {
        auto* gemaild = new Gemaildvinkje(les.mails, 12, true);
        gemaild->setObjectName(u"gemaild"_s);
        gemaild->zetWachtreden(administratie.wachtreden());
        tekens->addWidget(gemaild);
    }
    rij->addLayout(tekens);
}

// Changes the avatar and the weight of the name in place. The weights must match those in the
// constructor, or a row would look different depending on whether it was made selected or became
// so later.
void Lesrij::zetGekozen(bool gekozen) {
    if (m_gekozen == gekozen)
        return;
    m_gekozen = gekozen;
    m_avatar->zetGekozen(gekozen);
    m_naam->setFont(Letters::body(gekozen ? QFont::DemiBold : QFont::Medium));
}

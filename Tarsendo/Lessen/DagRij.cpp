#include "Tarsendo/Lessen/DagRij.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Gemaildvinkje.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/LeerlingAvatar.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel* teken(const QString& naam, QStringView symbool, const QColor& kleur, const QString& hulp) {
    auto* label = new QLabel;
    label->setObjectName(naam);
    const qreal verhouding = label->devicePixelRatioF();
    QPixmap beeld = Iconen::beeld(symbool, kleur, 12, verhouding);
    beeld.setDevicePixelRatio(verhouding);
    label->setPixmap(beeld);
    label->setFixedSize(12, 12);
    label->setToolTip(platteTip(hulp));
    return label;
}

} // namespace

Afkaplabel* DagRij::regel(const QString& tekst, const QFont& letters, const QColor& kleur) {
    Afkaplabel* label = afkaplabel({}, letters, kleur);
    zetTekst(label, tekst);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return label;
}

DagRij::DagRij(Administratie& administratie, const Daglijstmodel::Rij& rij, bool gekozen, QWidget* ouder)
    : QWidget(ouder), m_rij(rij), m_gekozen(gekozen) {
    setObjectName(u"dagrij"_s);
    const std::optional<Leerling> leerling =
        rij.leerlingId ? administratie.leerlingMetId(*rij.leerlingId) : std::nullopt;
    m_avatar = new LeerlingAvatar(&administratie, leerling, 28, gekozen);
    bouw(this, m_avatar, rij, gekozen, m_naam, m_onderschrift);
}

void DagRij::bouw(QWidget* rij, QWidget* avatar, const Daglijstmodel::Rij& inhoud, bool gekozen,
                  QLabel*& naam, QLabel*& onderschrift) {
    rij->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* lijn = new QHBoxLayout(rij);
    lijn->setContentsMargins(0, 0, 0, 0);
    lijn->setSpacing(9);
    avatar->setObjectName(u"avatar"_s);
    lijn->addWidget(avatar, 0, Qt::AlignVCenter);

    auto* regels = new QVBoxLayout;
    regels->setSpacing(1);
    naam = regel(inhoud.naam, naamletters(gekozen), Palet::primair());
    naam->setObjectName(u"naam"_s);
    regels->addWidget(naam);
    onderschrift = regel(inhoud.onderschrift, Letters::caption(), Palet::secundair());
    onderschrift->setObjectName(u"onderschrift"_s);
    regels->addWidget(onderschrift);
    // The name gives way first; the marks keep their width.
    lijn->addLayout(regels, 1);

    auto* tekens = new QHBoxLayout;
    tekens->setSpacing(5);
    if (inhoud.verjaardag)
        tekens->addWidget(teken(u"jarig"_s, u"birthday.cake", Palet::systeemaccent(), *inhoud.verjaardag));
    if (inhoud.opname)
        tekens->addWidget(teken(u"opname"_s, u"mic", Palet::tertiair(), u"Er is een opname"_s));
    if (inhoud.afgelast) {
        auto* afgelast = new Afgelastteken(*inhoud.afgelast);
        afgelast->setObjectName(u"afgelast"_s);
        tekens->addWidget(afgelast);
    }
    if (inhoud.mails) {
        auto* gemaild = new Gemaildvinkje(*inhoud.mails, 12, true);
        gemaild->setObjectName(u"gemaild"_s);
        gemaild->zetWachtreden(inhoud.wachtreden);
        tekens->addWidget(gemaild);
    }
    lijn->addLayout(tekens);
}

QFont DagRij::naamletters(bool gekozen) {
    return Letters::body(gekozen ? QFont::DemiBold : QFont::Medium);
}

void DagRij::zetGekozen(bool gekozen) {
    if (gekozen == m_gekozen)
        return;
    m_gekozen = gekozen;
    m_avatar->zetGekozen(gekozen);
    m_naam->setFont(naamletters(gekozen));
}

QStringList DagRij::tekens() const {
    QStringList uit;
    for (const QString& naam : {u"jarig"_s, u"opname"_s, u"afgelast"_s, u"gemaild"_s})
        if (QWidget* w = findChild<QWidget*>(naam); w && !w->isHidden())
            uit.append(naam);
    return uit;
}

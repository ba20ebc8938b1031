#include "Tarsendo/Agenda/Activiteitkaart.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Agenda/Agendabolletje.h"
#include "Tarsendo/Agenda/Herinneringskeuze.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QContextMenuEvent>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;
using Actie = ActiviteitkaartModel::Actie;

namespace {

QColor pilkleur(ActiviteitkaartModel::Pilkleur kleur) {
    switch (kleur) {
    case ActiviteitkaartModel::Pilkleur::accent:
        return Palet::accent();
    case ActiviteitkaartModel::Pilkleur::oranje:
        return Palet::oranje();
    case ActiviteitkaartModel::Pilkleur::secundair:
        break;
    }
    return Palet::secundair();
}

QString naamVan(Actie actie) {
    switch (actie) {
    case Actie::wijzig:
        return u"wijzig"_s;
    case Actie::verwijder:
        return u"verwijder"_s;
    case Actie::wisselHerinnering:
        return u"wisselHerinnering"_s;
    case Actie::wisselVerborgen:
        return u"wisselVerborgen"_s;
    case Actie::hernoem:
        return u"hernoem"_s;
    case Actie::herinnering:
        return u"herinnering"_s;
    case Actie::wisselLesvrij:
        return u"wisselLesvrij"_s;
    }
    return {};
}

// The date tile: day of the month over the short weekday.
QWidget* datumtegel(const ActiviteitkaartModel& model) {
    auto* tegel = new QWidget;
    tegel->setObjectName(u"datumtegel"_s);
    tegel->setFixedSize(42, 42);
    tegel->setAutoFillBackground(false);
    auto* lagen = new QVBoxLayout(tegel);
    lagen->setContentsMargins(0, 3, 0, 3);
    lagen->setSpacing(0);
    QLabel* dag = tekstlabel(model.dagtekst(), Letters::systeem(17, QFont::DemiBold), Palet::accent());
    QLabel* weekdag = tekstlabel(model.weekdagtekst(), Letters::caption2(QFont::Medium), Palet::accent());
    for (QLabel* label : {dag, weekdag}) {
        label->setAlignment(Qt::AlignCenter);
        lagen->addWidget(label);
    }
    if (model.tegeldekking() < 1) {
        auto* dekking = new QGraphicsOpacityEffect(tegel);
        dekking->setOpacity(model.tegeldekking());
        tegel->setGraphicsEffect(dekking);
    }
    return tegel;
}

} // namespace

Activiteitkaart::Activiteitkaart(Administratie& administratie, ActiviteitkaartModel model, Handel handel,
                                 QWidget* ouder)
    : QWidget(ouder)
    , m_administratie(&administratie)
    , m_model(std::move(model))
    , m_handel(std::move(handel)) {
    setObjectName(u"kaart:"_s + m_model.activiteit().id);
    setAttribute(Qt::WA_Hover);
    m_rooster = new QGridLayout(this);
    m_rooster->setContentsMargins(12, 10, 12, 10);
    m_rooster->setHorizontalSpacing(12);
    m_rooster->setVerticalSpacing(8);

    auto* tegel = datumtegel(m_model);
    m_rooster->addWidget(tegel, 0, 0, 2, 1, Qt::AlignTop);

    auto* tekst = new QVBoxLayout;
    tekst->setSpacing(2);
    tekst->setContentsMargins(0, 2, 0, 0);
    auto* titelrij = new QHBoxLayout;
    titelrij->setSpacing(6);
    auto* symbool = new QLabel;
    symbool->setObjectName(u"symbool"_s);
    symbool->setPixmap(Iconen::beeld(m_model.symbool(), Palet::secundair(), 12, devicePixelRatioF()));
    symbool->setToolTip(platteTip(m_model.symboolhulp()));
    titelrij->addWidget(symbool);
    QLabel* titel = tekstlabel(m_model.titel(), Letters::body(QFont::Medium), Palet::primair());
    titel->setObjectName(u"titel"_s);
    titel->setToolTip(platteTip(m_model.titelhulp()));
    titel->setMinimumWidth(40);
    titel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titelrij->addWidget(titel, 1);
    tekst->addLayout(titelrij);
    QLabel* onderschrift = tekstlabel(m_model.onderschrift(), Letters::caption(), Palet::secundair(), true);
    onderschrift->setObjectName(u"onderschrift"_s);
    tekst->addWidget(onderschrift);
    if (const auto regel = m_model.agendaregel()) {
        auto* agendarij = new QHBoxLayout;
        agendarij->setSpacing(5);
        agendarij->addWidget(new Agendabolletje(regel->tint, 7), 0, Qt::AlignVCenter);
        QLabel* naam = tekstlabel(regel->tekst, Letters::caption(QFont::Medium),
                                  regel->inAccent ? Palet::accent() : Palet::secundair());
        naam->setObjectName(u"agenda"_s);
        agendarij->addWidget(naam);
        agendarij->addStretch(1);
        tekst->addLayout(agendarij);
    }
    m_rooster->addLayout(tekst, 0, 1);
    m_rooster->setColumnStretch(1, 1);

    m_knoprij = new QWidget;
    auto* knoppen = new QHBoxLayout(m_knoprij);
    knoppen->setSpacing(6);
    knoppen->setContentsMargins(8, 2, 0, 0);
    for (const ActiviteitkaartModel::Pil& pil : m_model.pillen()) {
        auto* status = new Statuspil(pil.tekst, pilkleur(pil.kleur));
        status->setToolTip(platteTip(pil.hulp));
        knoppen->addWidget(status, 0, Qt::AlignVCenter);
    }
    for (const ActiviteitkaartModel::Knop& k : m_model.knoppen()) {
        auto* knop =
            new Pilknop(k.tekst, k.symbool, {.gevuld = k.gevuld, .rood = k.rood, .sterkeRand = k.sterkeRand});
        knop->setObjectName(naamVan(k.actie));
        knop->setToolTip(k.hulp);
        knoppen->addWidget(knop, 0, Qt::AlignVCenter);
        m_knoppen.append({k.actie, knop});
        const Actie actie = k.actie;
        connect(knop, &QAbstractButton::clicked, this, [this, actie] { voer(actie); });
    }
    knoppen->addStretch(1);
    legKnoppen(false);

    if (m_model.dekking() < 1) {
        auto* dekking = new QGraphicsOpacityEffect(this);
        dekking->setOpacity(m_model.dekking());
        setGraphicsEffect(dekking);
    }
}

// Short of room, the pills and buttons go under the text instead of beside it.
void Activiteitkaart::legKnoppen(bool eronder) {
    m_eronder = eronder;
    m_rooster->removeWidget(m_knoprij);
    if (eronder)
        m_rooster->addWidget(m_knoprij, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    else
        m_rooster->addWidget(m_knoprij, 0, 2, Qt::AlignRight | Qt::AlignTop);
    static_cast<QBoxLayout*>(m_knoprij->layout())->setContentsMargins(eronder ? 0 : 8, eronder ? 0 : 2, 0, 0);
}

void Activiteitkaart::resizeEvent(QResizeEvent* gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    const int nodig = 12 + 42 + 12 + 260 + 12 + m_knoprij->sizeHint().width() + 12;
    if ((width() < nodig) != m_eronder)
        legKnoppen(width() < nodig);
}

QSize Activiteitkaart::minimumSizeHint() const {
    return {12 + 42 + 12 + std::max(160, m_knoprij->minimumSizeHint().width()) + 12,
            QWidget::minimumSizeHint().height()};
}

Pilknop* Activiteitkaart::knop(Actie actie) const {
    for (const auto& [a, knop] : m_knoppen)
        if (a == actie)
            return knop;
    return nullptr;
}

void Activiteitkaart::voer(Actie actie) {
    switch (actie) {
    case Actie::herinnering:
        toonHerinnering();
        return;
    case Actie::wisselLesvrij:
        if (m_administratie)
            m_administratie->zetLesvrij(!m_model.activiteit().lesvrij, m_model.activiteit().id);
        return;
    default:
        if (m_handel)
            m_handel(actie);
    }
}

void Activiteitkaart::toonHerinnering() {
    if (m_ballon) {
        m_ballon->close();
        return;
    }
    if (!m_administratie)
        return;
    // The picker writes at once and the list then draws its cards anew: the popover belongs to the
    // window, so that it stays open while the teacher picks.
    m_ballon = new Ballon(window());
    m_ballon->setObjectName(u"herinneringsballon"_s);
    m_ballon->setAttribute(Qt::WA_DeleteOnClose);
    auto* lagen = new QVBoxLayout(m_ballon);
    lagen->setContentsMargins(14, 14, 14, 14);
    auto* keuze = new Herinneringskeuze(*m_administratie, m_model.activiteit().id);
    keuze->setFixedWidth(250);
    lagen->addWidget(keuze);
    m_ballon->toonBij(knop(Actie::herinnering) ? static_cast<QWidget*>(knop(Actie::herinnering)) : this);
}

QMenu* Activiteitkaart::maakMenu(QWidget* ouder) {
    auto* menu = new QMenu(ouder);
    for (const ActiviteitkaartModel::Menupunt& punt : m_model.menu()) {
        if (!punt.actie) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(menutekst(punt.tekst));
        const Actie actie = *punt.actie;
        QPointer<Activiteitkaart> zelf(this);
        connect(a, &QAction::triggered, menu, [zelf, actie] {
            if (zelf)
                zelf->voer(actie);
        });
    }
    return menu;
}

void Activiteitkaart::contextMenuEvent(QContextMenuEvent* gebeurtenis) {
    QMenu* menu = maakMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(gebeurtenis->globalPos());
}

void Activiteitkaart::mouseDoubleClickEvent(QMouseEvent* gebeurtenis) {
    QWidget::mouseDoubleClickEvent(gebeurtenis);
    voer(m_model.dubbelklik());
}

void Activiteitkaart::enterEvent(QEnterEvent* gebeurtenis) {
    m_erboven = true;
    update();
    QWidget::enterEvent(gebeurtenis);
}

void Activiteitkaart::leaveEvent(QEvent* gebeurtenis) {
    m_erboven = false;
    update();
    QWidget::leaveEvent(gebeurtenis);
}

void Activiteitkaart::vervaag(std::chrono::milliseconds duur) {
    auto* animatie = new QVariantAnimation(this);
    animatie->setStartValue(1.0);
    animatie->setEndValue(0.0);
    animatie->setDuration(int(duur.count()));
    animatie->setEasingCurve(QEasingCurve::OutCubic);
    connect(animatie, &QVariantAnimation::valueChanged, this, [this](const QVariant& waarde) {
        m_glans = waarde.toReal();
        update();
    });
    m_glans = 1;
    animatie->start(QAbstractAnimation::DeleteWhenStopped);
}

namespace {

QColor meng(const QColor& van, const QColor& naar, qreal deel) {
    return QColor::fromRgbF(float(van.redF() + (naar.redF() - van.redF()) * deel),
                            float(van.greenF() + (naar.greenF() - van.greenF()) * deel),
                            float(van.blueF() + (naar.blueF() - van.blueF()) * deel),
                            float(van.alphaF() + (naar.alphaF() - van.alphaF()) * deel));
}

} // namespace

void Activiteitkaart::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    const bool licht = m_model.oplichten();
    const qreal breedte = licht ? 1.5 : 1.0;
    const QRectF vak = QRectF(rect()).adjusted(breedte / 2, breedte / 2, -breedte / 2, -breedte / 2 - 2);
    // A faint shadow two points down.
    QPainterPath schaduw;
    schaduw.addRoundedRect(vak.translated(0, 2), 12, 12);
    schilder.fillPath(schaduw, QColor(0, 0, 0, 10));
    QPainterPath pad;
    pad.addRoundedRect(vak, 12, 12);
    QColor lichtrand = Palet::accent();
    lichtrand.setAlphaF(0.6);
    QColor rand = Palet::randlijn();
    if (licht) {
        rand = lichtrand;
    } else if (m_erboven) {
        rand = Palet::accent();
        rand.setAlphaF(0.35);
    }
    const qreal glans = licht ? 1.0 : m_glans;
    schilder.fillPath(pad, meng(Palet::kaartvlak(), Palet::accentvlak(), glans));
    rand = meng(rand, lichtrand, glans);
    schilder.setPen(QPen(rand, breedte));
    schilder.drawPath(pad);
    // The tile behind the date.
    if (auto* tegel = findChild<QWidget*>(u"datumtegel"_s)) {
        QPainterPath tegelpad;
        tegelpad.addRoundedRect(QRectF(tegel->geometry()), 10, 10);
        QColor vlak = Palet::accentvlak();
        if (m_model.voorbij())
            vlak.setAlphaF(0.5);
        schilder.fillPath(tegelpad, vlak);
    }
}

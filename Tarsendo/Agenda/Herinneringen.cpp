/*
 * Draws the banner as a column of cards, which werkBij rebuilds whole each time the model reports
 * a change. A click on a card goes to the model's volg; the cross runs verdwijn, which calls
 * wegklikken once the animation has ended or was destroyed. Neither handler takes a card away
 * itself: the change in the store comes back through the model and leads to the rebuild.
 */
#include "Tarsendo/Agenda/Herinneringen.h"

#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QAbstractButton>
#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A card: the warm signal fill in a rounded rectangle with a one-point border inside its edge.
class Herinneringskaart : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath vorm;
        // The inset of half a pixel keeps the one-point pen wholly inside the widget: on a card
        // 100 wide the outline runs from 0.5 to 99.5, so its stroke covers 0 to 100.
        vorm.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
        p.fillPath(vorm, Palet::meldingvlak());
        p.setPen(QPen(Palet::meldingrand(), 1));
        p.drawPath(vorm);
    }
};

QLabel* doorklikbaar(QLabel* label) {
    // The labels lie on top of the button. Letting mouse events through makes a click on the text
    // reach the Kaartknop below it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A button drawn by its content alone, as large as its layout asks.
class Kaartknop : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    // QAbstractButton leaves paintEvent pure virtual, so an override has to exist even though the
    // child labels draw everything.
    void paintEvent(QPaintEvent*) override {}
};

// One line, cut off with "…" rather than widening the day's list.
QLabel* regellabel(const QString& tekst, const QFont& letters, const QColor& kleur) {
    auto* label = new Afkaplabel(tekst);
    label->setFont(letters);
    QPalette palet = label->palette();
    palet.setColor(QPalette::WindowText, kleur);
    label->setPalette(palet);
    return doorklikbaar(label);
}

} // namespace

Herinneringen::Herinneringen(Administratie& administratie, const Klok& klok, Kalender kalender,
                             QWidget* ouder)
    : QWidget(ouder), m_administratie(administratie) {
    setObjectName(u"herinneringen"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_model = new HerinneringenModel(administratie, klok, std::move(kalender), this);
    m_kaarten = new QVBoxLayout(this);
    m_kaarten->setContentsMargins(8, 8, 8, 2);
    m_kaarten->setSpacing(6);
    connect(m_model, &HerinneringenModel::gewijzigd, this, &Herinneringen::werkBij);
    // The signal reports later changes only, so the first cards are built here, once the model and
    // the layout both exist.
    werkBij();
}

void Herinneringen::zetNaarActiviteiten(HerinneringenModel::NaarActiviteiten naar) {
    m_model->zetNaarActiviteiten(std::move(naar));
}

void Herinneringen::werkBij() {
    Lagen::leeg(m_kaarten);
    const QList<HerinneringenModel::Kaart> kaarten = m_model->kaarten();
    for (const HerinneringenModel::Kaart& k : kaarten)
        m_kaarten->addWidget(kaart(k));
    // Nothing due: no room at all, not even the padding.
    setVisible(!kaarten.isEmpty());
}

QWidget* Herinneringen::kaart(const HerinneringenModel::Kaart& gegevens) {
    auto* kaart = new Herinneringskaart;
    kaart->setObjectName(u"herinnering-"_s + gegevens.id);
    auto* rij = new QHBoxLayout(kaart);
    rij->setContentsMargins(10, 7, 10, 7);
    rij->setSpacing(8);

    // The whole card but its cross is one plain button.
    auto* volg = new Kaartknop;
    volg->setObjectName(u"volg"_s);
    volg->setCursor(Qt::PointingHandCursor);
    volg->setToolTip(HerinneringenModel::naarTekst);
    // The button has no text of its own, so a screen reader depends on this name.
    volg->setAccessibleName(platteTip(gegevens.titel));
    volg->setAccessibleDescription(HerinneringenModel::naarHint);
    auto* label = new QHBoxLayout(volg);
    label->setContentsMargins(0, 0, 0, 0);
    label->setSpacing(8);
    auto* bel = new QLabel;
    // The pixel ratio is asked of the banner, because the new card has no parent yet.
    bel->setPixmap(Iconen::beeld(u"bell"_s, Palet::meldingaccent(), 12, devicePixelRatioF()));
    bel->setContentsMargins(0, 2, 0, 0);
    label->addWidget(doorklikbaar(bel), 0, Qt::AlignTop);
    auto* kolom = new QVBoxLayout;
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(1);
    QLabel* titel = regellabel(gegevens.titel, Letters::callout(QFont::DemiBold), Palet::primair());
    titel->setObjectName(u"titel"_s);
    kolom->addWidget(titel);
    QLabel* regel = regellabel(gegevens.regel, Letters::caption(), Palet::meldingaccent());
    regel->setObjectName(u"regel"_s);
    kolom->addWidget(regel);
    label->addLayout(kolom, 1);
    label->addSpacing(4);
    volg->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    rij->addWidget(volg, 1);

    auto* weg = new QToolButton;
    weg->setObjectName(u"weg"_s);
    weg->setAutoRaise(true);
    weg->setFixedSize(18, 18);
    weg->setIcon(Iconen::icoon(u"xmark"_s, Palet::secundair()));
    weg->setIconSize(QSize(10, 10));
    weg->setToolTip(HerinneringenModel::wegTekst);
    weg->setAccessibleName(HerinneringenModel::wegTekst);
    rij->addWidget(weg, 0, Qt::AlignTop);

    // Copied for the handlers: gegevens refers to an element of the local list in werkBij, which
    // is gone by the time of a click.
    const QString id = gegevens.id;
    connect(volg, &QAbstractButton::clicked, this, [this, id] { m_model->volg(id); });
    // The plain card pointer holds here: the cross is a child of the card, so this signal cannot
    // come after the card is destroyed.
    connect(weg, &QAbstractButton::clicked, this, [this, kaart, id] { verdwijn(kaart, id); });
    return kaart;
}

// The card fades and closes up before the store forgets the reminder, which takes it away.
void Herinneringen::verdwijn(QWidget* kaart, const QString& id) {
    // The mark on the card makes a second click on the cross, during the 300 ms of the animation,
    // do nothing.
    if (kaart->property("verdwijnt").toBool())
        return;
    kaart->setProperty("verdwijnt", true);
    auto* dekking = new QGraphicsOpacityEffect(kaart);
    kaart->setGraphicsEffect(dekking);
    // The card is the parent, so the group and its animations go when the card does.
    auto* groep = new QParallelAnimationGroup(kaart);
    auto* vervaag = new QPropertyAnimation(dekking, "opacity");
    vervaag->setEndValue(0.0);
    auto* krimp = new QPropertyAnimation(kaart, "maximumHeight");
    // Starts from the real height. The default maximum is 16777215, and shrinking from there would
    // show nothing until the very end.
    krimp->setStartValue(kaart->height());
    krimp->setEndValue(0);
    for (QPropertyAnimation* a : {vervaag, krimp}) {
        a->setDuration(300);
        a->setEasingCurve(QEasingCurve::OutCubic);
        groep->addAnimation(a);
    }
    // Also when the cards are rebuilt meanwhile and the animation goes with its card.
    QPointer<HerinneringenModel> model(m_model);
    // Both connections below hold a copy of the handler, and the shared flag makes them dismiss
    // once between them. It is set before wegklikken because that call can rebuild the cards and
    // destroy this group, which runs the handler again.
    auto gedaan = std::make_shared<bool>(false);
    // The model may be destroyed before the cards when the whole banner goes; the weak pointer
    // then skips the call.
    const auto klaar = [model, id, gedaan] {
        if (model && !*gedaan) {
            *gedaan = true;
            model->wegklikken(id);
        }
    };
    connect(groep, &QAbstractAnimation::finished, this, klaar);
    connect(groep, &QObject::destroyed, this, klaar);
    groep->start();
}

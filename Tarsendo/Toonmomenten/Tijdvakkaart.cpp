/*
 * Shows one slot as a card and reports what the user does with it, without changing any data
 * itself. The constructor builds the fixed parts once; `toon` then fills in the times and count
 * and replaces the chips and menu items. Clicks and edited times leave as signals that carry a
 * time or a participant's id but not the slot's, which Tijdvaklijst adds. The owner is expected to
 * change its data and call `toon` again.
 */
#include "Tarsendo/Toonmomenten/Tijdvakkaart.h"

#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Wisknop.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A participant's name on a capsule, with the cross that takes it out.
class Chip : public QWidget {
public:
    // The button shows only an icon, so the tip also serves as its accessible name for screen
    // readers.
    Chip(const QString& naam, const QString& tip) {
        auto* rij = new QHBoxLayout(this);
        rij->setContentsMargins(8, 3, 8, 3);
        rij->setSpacing(4);
        auto* label = tekstlabel(naam, Letters::callout(), Palet::primair());
        label->setObjectName(u"naam"_s);
        rij->addWidget(label);
        m_kruis = new QToolButton;
        m_kruis->setObjectName(u"uithalen"_s);
        m_kruis->setAutoRaise(true);
        m_kruis->setToolTip(tip);
        m_kruis->setAccessibleName(tip);
        m_kruis->setCursor(Qt::PointingHandCursor);
        m_kruis->setIcon(Iconen::icoon(u"xmark"_s, Palet::secundair()));
        m_kruis->setIconSize(QSize(9, 9));
        m_kruis->setFixedSize(14, 14);
        m_kruis->setStyleSheet(u"QToolButton { border: none; padding: 0; }"_s);
        rij->addWidget(m_kruis);
    }
    QToolButton* kruis() const { return m_kruis; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        schilder.setPen(Qt::NoPen);
        schilder.setBrush(Palet::accentvlak());
        // A radius of half the height makes both ends semicircles at whatever height the font
        // gives: 24 high has a radius of 12.
        schilder.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    }

private:
    QToolButton* m_kruis;
};

} // namespace

// Leaves the card without chips or menu items; it is ready for display only after the first
// `toon`.
Tijdvakkaart::Tijdvakkaart(QString uurId, Teksten teksten, QWidget* ouder)
    : QWidget(ouder), m_uurId(std::move(uurId)), m_teksten(std::move(teksten)) {
    setObjectName(u"uurkaart"_s);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(10, 10, 10, 10);
    kolom->setSpacing(8);

    auto* kop = new QHBoxLayout;
    kop->setSpacing(8);
    // The current time only fills the field until `toon` sets the slot's begin; the same goes for
    // the end below.
    m_begin = new Datumveld(QDateTime::currentDateTimeUtc(), true);
    m_begin->setObjectName(u"begin"_s);
    m_einde = new Datumveld(QDateTime::currentDateTimeUtc(), true);
    m_einde->setObjectName(u"einde"_s);
    kop->addWidget(m_begin);
    kop->addWidget(tekstlabel(u"tot"_s, Letters::body(), Palet::secundair()));
    kop->addWidget(m_einde);
    // The stretch takes the spare width, which keeps the count and remove button at the far end;
    // the spacing after it keeps a gap of at least 8 when the card is narrow.
    kop->addStretch(1);
    kop->addSpacing(8);
    m_aantal =
        tekstlabel({}, Letters::stijl(Letters::Stijl::callout, QFont::Normal, true), Palet::secundair());
    m_aantal->setObjectName(u"aantal"_s);
    kop->addWidget(m_aantal);
    m_wis = new Wisknop(m_teksten.weghalen, [this] { emit weghalen(); });
    m_wis->setObjectName(u"weghalen"_s);
    kop->addWidget(m_wis);
    kolom->addLayout(kop);

    auto* stroomvlak = new QWidget;
    m_stroom = new Stroom(6, stroomvlak);
    m_stroom->setContentsMargins(0, 0, 0, 0);
    m_menuknop = new QToolButton;
    m_menuknop->setObjectName(u"plaatsmenu"_s);
    m_menuknop->setText(m_teksten.menu);
    m_menuknop->setIcon(Iconen::icoon(u"plus"_s, Palet::systeemaccent()));
    m_menuknop->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_menuknop->setAutoRaise(true);
    m_menuknop->setFont(Letters::callout());
    // A click opens the menu at once, as the button has no action of its own.
    m_menuknop->setPopupMode(QToolButton::InstantPopup);
    m_menuknop->setCursor(Qt::PointingHandCursor);
    // The button is made the parent because `setMenu` does not take ownership; this way the menu
    // is deleted with it.
    m_menu = new QMenu(m_menuknop);
    m_menuknop->setMenu(m_menu);
    m_stroom->addWidget(m_menuknop);
    kolom->addWidget(stroomvlak);

    connect(m_begin, &Datumveld::waardeGewijzigd, this, &Tijdvakkaart::beginGewijzigd);
    connect(m_einde, &Datumveld::waardeGewijzigd, this, &Tijdvakkaart::eindeGewijzigd);
}

// Can be called any number of times. The two time fields are kept and only given new values, so
// one in use is not destroyed, while chips and menu items are made anew.
void Tijdvakkaart::toon(const Repetitieuur& uur, const QString& aantal, const QList<Deelnemer>& chips,
                        const QList<Deelnemer>& keuzes, const QString& leegtekst) {
    m_begin->zetWaarde(uur.begin);
    m_einde->zetWaarde(uur.einde);
    m_aantal->setText(aantal);

    for (QWidget* chip : std::as_const(m_chips)) {
        m_stroom->removeWidget(chip);
        // Out of sight at once: it goes only when the event loop comes round.
        chip->hide();
        // This call may stem from a click on the cross of one of these chips. Deleting the chip at
        // once would destroy the button while it is still handling that click.
        chip->deleteLater();
    }
    m_chips.clear();
    // The chips come before the menu, which stays last.
    m_stroom->removeWidget(m_menuknop);
    for (const Deelnemer& deelnemer : chips) {
        auto* chip = new Chip(deelnemer.naam, m_teksten.uithalen);
        chip->setObjectName(u"chip"_s);
        chip->setProperty("deelnemerId", deelnemer.id);
        // Captures the id by value, because `deelnemer` refers to an entry of the caller's list,
        // which need not exist when the cross is clicked.
        connect(chip->kruis(), &QToolButton::clicked, this, [this, id = deelnemer.id] { emit uithalen(id); });
        m_stroom->addWidget(chip);
        m_chips.append(chip);
    }
    // Taking the menu button out above and adding it again here puts it behind the new chips: with
    // two participants the order is chip, chip, menu.
    m_stroom->addWidget(m_menuknop);

    // Clearing also deletes the old actions, which the menu owns, and their connections go with
    // them.
    m_menu->clear();
    // With nobody left to place, a disabled item gives the reason instead of a menu without
    // content.
    if (keuzes.isEmpty())
        m_menu->addAction(leegtekst)->setEnabled(false);
    // The item shows the name but works with the id, so two participants with the same name stay
    // distinct.
    for (const Deelnemer& deelnemer : keuzes)
        m_menu->addAction(menutekst(deelnemer.naam), this, [this, id = deelnemer.id] { emit plaatsen(id); })
            ->setData(deelnemer.id);
}

void Tijdvakkaart::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(Palet::achtergrond());
    // The children are painted after their parent, so this rounded background lies behind the
    // fields and chips.
    schilder.drawRoundedRect(QRectF(rect()), 9, 9);
}

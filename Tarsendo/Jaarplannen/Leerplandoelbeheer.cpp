/*
 * Draws a card for viewing and adjusting curriculum goals. The constructor builds the fixed parts
 * once; toon then copies the model's answers into them and toonLijst builds the rows anew. Clicks,
 * combo boxes and menu entries only call the model, and what changes on screen comes back through
 * its gewijzigd signal. Since that can replace the very row being clicked, rows are deleted late
 * and callbacks hold a guarded pointer to the card.
 */
#include "Tarsendo/Jaarplannen/Leerplandoelbeheer.h"

#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kaartsectie.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Model = LeerplandoelbeheerModel;

namespace {

QFont vastKlein() {
    return Letters::vasteBreedte(Letters::Stijl::caption);
}

// Starts without text; toon fills it in and, for the note on the study direction, also decides
// whether it shows.
QLabel* notitie(const QColor& kleur) {
    QLabel* label = tekstlabel({}, vastKlein(), kleur, true);
    label->setContentsMargins(0, 4, 0, 0);
    return label;
}

// papier leaves the switch for the last return, which also covers a value outside the enum.
// Without a default label the compiler can warn when a colour is added but not handled.
QColor badgeinkt(Model::Badgekleur kleur) {
    switch (kleur) {
    case Model::Badgekleur::accent:
        return Palet::accent();
    case Model::Badgekleur::signaal:
        return Palet::meldingaccent();
    case Model::Badgekleur::papier:
        break;
    }
    return Palet::secundair();
}

// The fill behind the letters from badgeinkt. Change the two together, since Doelbadge draws one
// on the other.
QColor badgevlak(Model::Badgekleur kleur) {
    switch (kleur) {
    case Model::Badgekleur::accent:
        return Palet::accentvlak();
    case Model::Badgekleur::signaal:
        return Palet::meldingvlak();
    case Model::Badgekleur::papier:
        break;
    }
    return Palet::tweedevlak();
}

// A badge: a short word in caption-2 letters on a filled capsule, at its natural size.
class Doelbadge : public QLabel {
public:
    Doelbadge(const Model::Badge& badge) : m_vlak(badgevlak(badge.kleur)) {
        setObjectName(u"badge"_s);
        // Shown literally; with Qt's automatic detection, a text holding tags would be laid out as
        // rich text.
        setTextFormat(Qt::PlainText);
        setText(badge.tekst);
        setFont(Letters::caption2());
        setContentsMargins(6, 1, 6, 1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        QPalette kleuren = palette();
        kleuren.setColor(QPalette::WindowText, badgeinkt(badge.kleur));
        setPalette(kleuren);
    }

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_vlak);
        const QRectF vak(rect());
        // A radius of half the height makes both ends semicircles: a badge 18 high gets corners of
        // radius 9.
        p.drawRoundedRect(vak, vak.height() / 2, vak.height() / 2);
        // Ended before QLabel opens its own painter, as a widget can have only one active painter
        // at a time. The text then lands on top of the capsule.
        p.end();
        QLabel::paintEvent(gebeurtenis);
    }

private:
    QColor m_vlak;
};

// One goal: its code, its text with the badges below, and its menu; a click anywhere edits it.
class Doelregel : public QWidget {
public:
    // The row is a snapshot of rij: nothing in it is updated afterwards, so a changed goal needs a
    // new row.
    Doelregel(const Model::Doelrij& rij, std::function<void()> klik, QWidget* ouder = nullptr)
        : QWidget(ouder), m_klik(std::move(klik)) {
        // doelrijen and doelrij find rows by this name, so the prefix must stay the same in all
        // three places; goal 12 is named "doel:12".
        setObjectName(u"doel:"_s + rij.id);
        setCursor(Qt::PointingHandCursor);
        setToolTip(platteTip(rij.hulp));
        auto* lagen = new QHBoxLayout(this);
        lagen->setContentsMargins(0, 7, 0, 7);
        lagen->setSpacing(8);
        QLabel* code = tekstlabel(rij.code, vastKlein(), Palet::secundair());
        code->setObjectName(u"code"_s);
        // Lines up the texts of rows with short codes; a code wider than 30 pushes its own text
        // further right.
        code->setMinimumWidth(30);
        code->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lagen->addWidget(code, 0, Qt::AlignTop);
        auto* tekstkolom = new QVBoxLayout;
        tekstkolom->setSpacing(3);
        QFont letters = Letters::callout();
        // A hidden goal stays in the list, struck through and in a paler colour, so its menu
        // remains within reach.
        letters.setStrikeOut(rij.verborgen);
        QLabel* tekst =
            tekstlabel(rij.tekst, letters, rij.verborgen ? Palet::tertiair() : Palet::primair(), true);
        tekst->setObjectName(u"tekst"_s);
        tekstkolom->addWidget(tekst);
        if (!rij.badges.isEmpty()) {
            auto* badges = new QHBoxLayout;
            badges->setSpacing(4);
            for (const Model::Badge& badge : rij.badges)
                badges->addWidget(new Doelbadge(badge));
            // Takes up the width left over, which keeps the badges together at the left.
            badges->addStretch(1);
            tekstkolom->addLayout(badges);
        }
        lagen->addLayout(tekstkolom, 1);
        lagen->addSpacing(6);
        m_menuknop = new QToolButton;
        m_menuknop->setObjectName(u"doelmenu"_s);
        m_menuknop->setAutoRaise(true);
        // The menu opens on the press itself, so the button needs no click handler of its own.
        m_menuknop->setPopupMode(QToolButton::InstantPopup);
        m_menuknop->setIcon(Iconen::icoon(u"ellipsis.circle", Palet::secundair()));
        m_menuknop->setAccessibleName(u"Meer"_s);
        // Removes the small arrow Qt draws on a tool button that has a menu.
        m_menuknop->setStyleSheet(u"QToolButton::menu-indicator { image: none; width: 0; }"_s);
        lagen->addWidget(m_menuknop, 0, Qt::AlignTop);
    }

    QToolButton* menuknop() const { return m_menuknop; }

protected:
    // Acts on release and only while the pointer is still inside the row, so dragging off it
    // cancels the click. Events the labels leave unhandled travel up to the row and count as well.
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override {
        if (gebeurtenis->button() == Qt::LeftButton && rect().contains(gebeurtenis->position().toPoint()))
            m_klik();
        // Still runs on this row after the click was handled, which may have rebuilt the list. It
        // relies on toonLijst deleting rows later instead of at once.
        QWidget::mouseReleaseEvent(gebeurtenis);
    }

private:
    std::function<void()> m_klik;
    QToolButton* m_menuknop;
};

// The criterion above its goals: its number in the accent and its text in italics.
QWidget* criteriumtitel(const Criterium& criterium) {
    auto* titel = new QWidget;
    titel->setObjectName(u"criterium"_s);
    titel->setToolTip(u"Criterium "_s + QString::number(criterium.nummer) + u" uit het leerplan"_s);
    auto* lagen = new QHBoxLayout(titel);
    lagen->setContentsMargins(0, 6, 0, 2);
    lagen->setSpacing(6);
    QFont nummer = vastKlein();
    nummer.setWeight(QFont::DemiBold);
    // Aligned to the top, so the number stays beside the first line when the criterion runs over
    // several.
    lagen->addWidget(tekstlabel(QString::number(criterium.nummer) + u"."_s, nummer, Palet::accent()), 0,
                     Qt::AlignTop);
    QFont schuin = Letters::callout();
    schuin.setItalic(true);
    lagen->addWidget(tekstlabel(criterium.tekst, schuin, Palet::secundair(), true), 1);
    return titel;
}

} // namespace

// Parts that depend on the model start empty and are filled by the closing call to toon. The model
// is kept by reference and must outlive the card.
Leerplandoelbeheer::Leerplandoelbeheer(LeerplandoelbeheerModel& model, QWidget* ouder)
    : QWidget(ouder), m_model(model) {
    setObjectName(u"Leerplandoelbeheer"_s);
    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(10);

    m_aanpassen = new Pilknop(u"Aanpassen"_s, u"slider.horizontal.3"_s, {.gevuld = true});
    m_aanpassen->setObjectName(u"aanpassen"_s);
    m_menu = new QMenu(this);
    m_menu->setObjectName(u"aanpassenmenu"_s);
    // The menu is a child of this card while the button is handed to the header, so the click
    // handler checks that both are still there.
    QPointer<QMenu> menu(m_menu);
    QPointer<Pilknop> knop(m_aanpassen);
    // The menu appears at the button's lower left corner: for a button 28 high that is (0, 28) in
    // its own coordinates. popup returns at once, without a nested event loop.
    connect(m_aanpassen, &QAbstractButton::clicked, this, [menu, knop] {
        if (menu && knop)
            menu->popup(knop->mapToGlobal(QPoint(0, knop->height())));
    });
    kolom->addWidget(new Kaartkop(u"Leerplandoelen bekijken en aanpassen"_s, u"book"_s, m_aanpassen));

    m_regel = tekstlabel({}, vastKlein(), Palet::secundair(), true);
    m_regel->setObjectName(u"aanpassingsregel"_s);
    kolom->addWidget(m_regel);

    auto* keuzes = new QHBoxLayout;
    keuzes->setSpacing(10);
    m_graad = new QComboBox;
    m_graad->setObjectName(u"graad"_s);
    m_graad->setAccessibleName(u"Graad"_s);
    m_graad->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_richting = new QComboBox;
    m_richting->setObjectName(u"richting"_s);
    m_richting->setAccessibleName(u"Richting"_s);
    m_richting->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    keuzes->addWidget(new QLabel(u"Graad"_s));
    keuzes->addWidget(m_graad);
    auto* richtinglabel = new QLabel(u"Richting"_s);
    richtinglabel->setObjectName(u"richtinglabel"_s);
    keuzes->addWidget(richtinglabel);
    keuzes->addWidget(m_richting);
    keuzes->addStretch(1);
    kolom->addLayout(keuzes);

    m_eersteGraad = tekstlabel({}, vastKlein(), Palet::tertiair(), true);
    m_eersteGraad->setObjectName(u"eersteGraadnoot"_s);
    kolom->addWidget(m_eersteGraad);

    m_lijst = new QWidget;
    m_lijstlagen = new QVBoxLayout(m_lijst);
    m_lijstlagen->setContentsMargins(0, 0, 0, 0);
    m_lijstlagen->setSpacing(0);
    kolom->addWidget(m_lijst);

    m_richtingnoot = notitie(Palet::tertiair());
    m_richtingnoot->setObjectName(u"richtingnoot"_s);
    kolom->addWidget(m_richtingnoot);
    m_bron = notitie(Palet::tertiair());
    m_bron->setObjectName(u"bronregel"_s);
    kolom->addWidget(m_bron);

    m_kaart = new Kaartsectie(std::nullopt, {}, inhoud);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->addWidget(m_kaart);

    QPointer<Leerplandoelbeheer> kaart(this);
    // activated comes only from a user's choice, not from toon setting the index, so filling the
    // box never writes back to the model. The number stored with the entry is passed on, not its
    // label.
    connect(m_graad, &QComboBox::activated, this, [kaart](int index) {
        if (kaart)
            kaart->m_model.zetGraad(kaart->m_graad->itemData(index).toLongLong());
    });
    // Here too the stored value is passed on, since the visible text has been through
    // richtingslabel and menutekst.
    connect(m_richting, &QComboBox::activated, this, [kaart](int index) {
        if (kaart)
            kaart->m_model.zetRichting(kaart->m_richting->itemData(index).toString());
    });
    connect(&m_model, &Model::gewijzigd, this, &Leerplandoelbeheer::toon);
    toon();
}

// Refills an existing menu instead of replacing it, so the button holding it needs no change. The
// id is the goal the entries act on; toon passes an empty one for the card's general menu.
void Leerplandoelbeheer::vulMenu(QMenu* menu, const QList<Model::Menuregel>& regels, const QString& id) {
    // Also deletes the actions the menu owns, and their connections with them, so refilling
    // doesn't pile up handlers.
    menu->clear();
    QPointer<Leerplandoelbeheer> kaart(this);
    for (const Model::Menuregel& regel : regels) {
        if (regel.scheidingErvoor)
            menu->addSeparator();
        QAction* actie = menu->addAction(menutekst(regel.tekst));
        actie->setEnabled(regel.ingeschakeld);
        // Lets an entry be recognised by its action instead of its text; the handler below uses
        // its own copy.
        actie->setData(static_cast<int>(regel.actie));
        if (regel.destructief)
            actie->setIcon(Iconen::icoon(u"trash", Palet::rood()));
        // Action and id are copied into the handler, because regels need not exist any more when
        // the entry is chosen.
        connect(actie, &QAction::triggered, this, [kaart, a = regel.actie, id] {
            if (kaart)
                kaart->m_model.voerUit(a, id);
        });
    }
}

// The entries are those of the moment of this call; only toonLijst adds a refill on opening. The
// menu lives as long as ouder, and with a null parent the caller has to delete it.
QMenu* Leerplandoelbeheer::maakDoelmenu(const QString& id, QWidget* ouder) {
    auto* menu = new QMenu(ouder);
    vulMenu(menu, m_model.doelmenu(id), id);
    return menu;
}

// Reads everything from the model again without comparing, so it suits any kind of change. The
// constructor calls it too, so it may only use parts built before that call.
void Leerplandoelbeheer::toon() {
    vulMenu(m_menu, m_model.aanpassenmenu(), {});
    m_regel->setText(m_model.aanpassingsregel());

    {
        // Clearing and refilling moves the current index several times. The blocker holds those
        // signals back, and the braces release it once the right entry is selected.
        const QSignalBlocker stil(m_graad);
        m_graad->clear();
        for (const qint64 graad : m_model.graden())
            m_graad->addItem(Model::graadlabel(graad), graad);
        // findData gives -1 when the model's value isn't among the entries, which leaves the box
        // without a selection.
        m_graad->setCurrentIndex(m_graad->findData(m_model.graad()));
    }
    // Fetched once, because the same list fills the box and decides whether the box and its label
    // show.
    const QStringList richtingen = m_model.richtingen();
    {
        const QSignalBlocker stil(m_richting);
        m_richting->clear();
        for (const QString& richting : richtingen)
            m_richting->addItem(menutekst(richtingslabel(richting)), richting);
        m_richting->setCurrentIndex(m_richting->findData(m_model.richting()));
    }
    m_richting->setVisible(!richtingen.isEmpty());
    // The label has no member and is found by the name set in the constructor. If that name
    // changed in one place only, the label would stay visible without its box.
    if (auto* label = findChild<QLabel*>(u"richtinglabel"_s))
        label->setVisible(!richtingen.isEmpty());

    const std::optional<QString> eerste = m_model.eersteGraadnoot();
    m_eersteGraad->setText(eerste.value_or(QString()));
    // A hidden label takes no room in the column, so a missing note leaves no blank line.
    m_eersteGraad->setVisible(eerste.has_value());
    const std::optional<QString> noot = m_model.richtingnoot();
    m_richtingnoot->setText(noot.value_or(QString()));
    m_richtingnoot->setVisible(noot.has_value());
    m_bron->setText(m_model.bronregel());
    toonLijst();
}

// Follows the model's order: a section name, then for each block its criterion, if it has one, and
// its goals. A block with a criterion and 2 goals adds 5 widgets: the title, and a row plus a
// Balklijn for each goal.
void Leerplandoelbeheer::toonLijst() {
    while (QLayoutItem* item = m_lijstlagen->takeAt(0)) {
        // Hidden at once, so the old rows never show under the new ones; deleted later, since a
        // row's menu may be the one that asked for this.
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        // The layout item is separate from its widget and belongs to the caller after takeAt, so
        // it can go at once.
        delete item;
    }
    QPointer<Leerplandoelbeheer> kaart(this);
    for (const Model::Rubriek& rubriek : m_model.rubrieken()) {
        QLabel* naam = tekstlabel(rubriek.naam, Letters::kleineKapitalen(0.6), Palet::secundair());
        naam->setObjectName(u"rubriek"_s);
        naam->setContentsMargins(0, 8, 0, 2);
        m_lijstlagen->addWidget(naam);
        for (const Model::Blok& blok : rubriek.blokken) {
            if (blok.criterium)
                m_lijstlagen->addWidget(criteriumtitel(*blok.criterium));
            for (const Model::Doelrij& rij : blok.rijen) {
                // A click on the row takes the same route as a menu entry, through voerUit. The id
                // is copied, as rij doesn't outlast the loop.
                auto* regel = new Doelregel(rij, [kaart, id = rij.id] {
                    if (kaart)
                        kaart->m_model.voerUit(Model::Actie::aanpassen, id);
                });
                QToolButton* knop = regel->menuknop();
                // Owned by the button, so the menu disappears together with its row.
                QMenu* menu = maakDoelmenu(rij.id, knop);
                knop->setMenu(menu);
                // Made afresh each time, so the entries follow the goal's state.
                connect(menu, &QMenu::aboutToShow, menu, [kaart, menu, id = rij.id] {
                    if (kaart)
                        kaart->vulMenu(menu, kaart->m_model.doelmenu(id), id);
                });
                m_lijstlagen->addWidget(regel);
                m_lijstlagen->addWidget(new Balklijn);
            }
        }
    }
}

// Section names, criteria and lines share the layout with the rows, so the name's prefix tells
// them apart. Walking the layout instead of the child widgets leaves out old rows that still await
// deletion.
QList<QWidget*> Leerplandoelbeheer::doelrijen() const {
    QList<QWidget*> uit;
    for (int i = 0; i < m_lijstlagen->count(); ++i)
        if (QWidget* w = m_lijstlagen->itemAt(i)->widget(); w && w->objectName().startsWith(u"doel:"_s))
            uit.append(w);
    return uit;
}

// Compares the whole name, so id 1 doesn't find goal 12. The result is null without a match, and a
// found row is valid only until the list is next rebuilt.
QWidget* Leerplandoelbeheer::doelrij(const QString& id) const {
    for (QWidget* w : doelrijen())
        if (w->objectName() == u"doel:"_s + id)
            return w;
    return nullptr;
}

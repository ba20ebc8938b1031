/*
 * Builds the card of works as a picture of its model: every change signal makes werkBij renew the
 * texts and replace all rows. Input goes the other way, from a row or button to the model, and a
 * new choice comes back as that same signal. A row is thus a snapshot that lives until the next
 * change, and its own click may be what replaces it.
 */
#include "Tarsendo/Jaarplannen/Werkenlijst.h"

#include "Tarsendo/Jaarplannen/Doelcode.h"
#include "Tarsendo/Jaarplannen/WerkenlijstModel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Repertoire/Repertoireacties.h"
#include "Tarsendo/Repertoire/Repertoireactiesmodel.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One work: its whole surface chooses it, a right-click opens its menu; tinted while chosen.
class Werkrij : public QWidget {
public:
    // Takes a snapshot of rij: the work is copied because the list the row was made from is gone
    // after werkBij, and m_gekozen stays as it was, since a new choice makes new rows.
    Werkrij(Administratie& administratie, WerkenlijstModel& model, const WerkenlijstModel::Rij& rij)
        : m_administratie(administratie), m_model(model), m_werk(rij.werk), m_gekozen(rij.gekozen) {
        setObjectName(u"werk:"_s + rij.werk.id);
        setCursor(Qt::PointingHandCursor);
        setToolTip(rij.hulp);
        auto* lijn = new QHBoxLayout(this);
        lijn->setContentsMargins(6, 9, 6, 9);
        lijn->setSpacing(10);
        auto* tekst = new QVBoxLayout;
        tekst->setSpacing(4);
        auto* titel = tekstlabel(rij.werk.titel, Letters::callout(QFont::Medium), Palet::primair(), true);
        titel->setObjectName(u"titel"_s);
        titel->setToolTip(rij.hulp);
        tekst->addWidget(titel);
        if (!rij.werk.ondertitel.isEmpty()) {
            auto* onder = tekstlabel(rij.werk.ondertitel, Letters::vasteBreedte(Letters::Stijl::caption),
                                     Palet::secundair(), true);
            onder->setObjectName(u"ondertitel"_s);
            tekst->addWidget(onder);
        }
        // With no goals found the strip is left out, so the layout reserves no spacing for it.
        if (!rij.doelen.isEmpty()) {
            auto* codes = new QWidget;
            codes->setObjectName(u"doelen"_s);
            auto* stroom = new Stroom(4, codes);
            for (const Onderwijsdoel& doel : rij.doelen)
                stroom->addWidget(new Doelcode(doel, rij.gekozen));
            tekst->addWidget(codes);
        }
        lijn->addLayout(tekst, 1);
        lijn->addSpacing(8);
        if (rij.gekozen) {
            auto* wijzer = tekstlabel(WerkenlijstModel::kieswijzer,
                                      Letters::vasteBreedte(Letters::Stijl::caption), Palet::accent());
            wijzer->setObjectName(u"kieswijzer"_s);
            lijn->addWidget(wijzer, 0, Qt::AlignTop);
        }
        // Decided when the row is built; a handler that comes or goes later arrives with
        // zetInvoer, whose signal rebuilds the rows.
        if (m_model.heeftVerwijder()) {
            auto* weg = new QToolButton;
            weg->setObjectName(u"weghalen"_s);
            weg->setAutoRaise(true);
            weg->setIcon(Iconen::icoon(u"minus.circle", Palet::secundair()));
            weg->setToolTip(WerkenlijstModel::weghulp);
            weg->setCursor(Qt::ArrowCursor);
            connect(weg, &QToolButton::clicked, this, [this] { m_model.verwijder(m_werk); });
            lijn->addWidget(weg, 0, Qt::AlignTop);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!m_gekozen)
            return;
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        QPainterPath pad;
        pad.addRoundedRect(QRectF(rect()), 7, 7);
        QColor vulling = Palet::gekozenvlak();
        // The palette's alpha is scaled, not replaced: a fill of 0.5 is painted at 0.35, and an
        // opaque one at 0.7.
        vulling.setAlphaF(vulling.alphaF() * 0.7);
        schilder.fillPath(pad, vulling);
    }
    // Chooses on release, and only inside the row, so a press can still be called off by letting
    // go elsewhere.
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override {
        if (gebeurtenis->button() == Qt::LeftButton && rect().contains(gebeurtenis->position().toPoint()))
            m_model.klik(m_werk.id); // the model redraws the list: nothing of this row is used after
    }
    void contextMenuEvent(QContextMenuEvent* gebeurtenis) override {
        QMenu menu;
        // Looked up at the right-click and not when the row was built. Without a provider or an
        // item the menu stays empty and nothing pops up.
        if (const std::optional<RepertoireItem> item = m_model.menuitem(m_werk.id))
            Repertoireacties::vul(menu, Repertoireactiesmodel(m_administratie, {item->id}));
        if (!menu.isEmpty())
            menu.exec(gebeurtenis->globalPos());
    }

private:
    Administratie& m_administratie;
    WerkenlijstModel& m_model;
    Jaarplanwerk m_werk;
    bool m_gekozen;
};

// Its object name lacks the prefix "werk:", so rijen() passes it by.
QWidget* scheidingslijn() {
    auto* lijn = new QFrame;
    lijn->setObjectName(u"scheiding"_s);
    lijn->setFixedHeight(1);
    lijn->setAutoFillBackground(true);
    Palet::legVlak(lijn, Palet::scheiding());
    return lijn;
}

} // namespace

Werkenlijst::Werkenlijst(Administratie& administratie, WerkenlijstModel& model, QWidget* ouder)
    : QWidget(ouder), m_administratie(administratie), m_model(model) {
    setObjectName(u"Werkenlijst"_s);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(6);
    m_toevoegen = new Pilknop(WerkenlijstModel::toevoeglabel, u"books.vertical"_s, {.gevuld = true});
    m_toevoegen->setObjectName(u"uitDeBibliotheek"_s);
    connect(m_toevoegen, &QAbstractButton::clicked, this, [this] { m_model.voegToe(); });
    auto* kop = new Kaartkop(m_model.invoer().titel, m_model.invoer().symbool, m_toevoegen);
    m_titel = kop->titel();
    lagen->addWidget(kop);
    m_hint = tekstlabel(WerkenlijstModel::hint, Letters::vasteBreedte(Letters::Stijl::caption),
                        Palet::secundair(), true);
    m_hint->setObjectName(u"hint"_s);
    lagen->addWidget(m_hint);
    m_leeg = tekstlabel({}, Letters::callout(), Palet::tertiair(), true);
    m_leeg->setObjectName(u"leegtekst"_s);
    m_leeg->setContentsMargins(0, 4, 0, 4);
    lagen->addWidget(m_leeg);
    m_rijen = new QVBoxLayout;
    m_rijen->setSpacing(0);
    lagen->addLayout(m_rijen);
    // Connected first, then called by hand for the first fill; werkBij touches the title, button,
    // labels and row layout, so all of them must exist by now.
    connect(&m_model, &WerkenlijstModel::gewijzigd, this, &Werkenlijst::werkBij);
    werkBij();
}

// The layout holds rows and dividers mixed: three works give five widgets, of which the three
// named "werk:" are returned. Replaced rows awaiting deletion are already out of the layout and
// don't show up here.
QList<QWidget*> Werkenlijst::rijen() const {
    QList<QWidget*> uit;
    for (int i = 0; i < m_rijen->count(); ++i)
        if (QWidget* rij = m_rijen->itemAt(i)->widget(); rij && rij->objectName().startsWith(u"werk:"_s))
            uit.append(rij);
    return uit;
}

void Werkenlijst::werkBij() {
    m_titel->setText(m_model.invoer().titel);
    m_toevoegen->setVisible(m_model.heeftToevoegen());
    m_hint->setVisible(m_model.toontHint());
    m_leeg->setText(ingekort(m_model.invoer().leegtekst));
    m_leeg->setVisible(m_model.leeg());
    while (QLayoutItem* oud = m_rijen->takeAt(0)) {
        // The click that brought us here may still run in a row: it goes later.
        if (QWidget* w = oud->widget()) {
            // Out of the layout it is still a child of the card until the deletion runs; hidden,
            // it doesn't show among the new rows.
            w->hide();
            w->deleteLater();
        }
        // takeAt hands the layout item over to the caller, and deleting it leaves the widget
        // alone, so each needs its own deletion.
        delete oud;
    }
    for (const WerkenlijstModel::Rij& rij : m_model.rijen()) {
        // The first row has no line above it, so n works get n - 1 dividers.
        if (!rij.eerste)
            m_rijen->addWidget(scheidingslijn());
        m_rijen->addWidget(new Werkrij(m_administratie, m_model, rij));
    }
}

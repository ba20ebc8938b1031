/*
 * Shows a card for each message its model lists and hides itself when there are none. A change
 * signal from the model leads to one redraw, which rebuilds the cards only if the list differs
 * from the one last drawn. The strip also tells the model when it comes on screen and when it
 * leaves. Clicks on a card open the reply sheet or the mail program, or ask the model to put the
 * message away; the card itself goes with a later redraw.
 */
#include "Tarsendo/Ouderportaal/Ouderberichtstrook.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Mailprogramma.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Ouderportaal/Ouderantwoordblad.h"
#include "Tarsendo/Ouderportaal/OuderberichtrijModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A card on a pale blue ground with a thin blue rim.
class Strookkaart : public QWidget {
public:
    Strookkaart() { setAttribute(Qt::WA_StyledBackground, false); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        QColor vlak = Palet::blauw();
        vlak.setAlphaF(0.07);
        QColor rand = Palet::blauw();
        rand.setAlphaF(0.3);
        schilder.setPen(QPen(rand, 1));
        schilder.setBrush(vlak);
        // A pen 1 wide is centred on its path, so the path lies half a unit inside: for a width of
        // 100 it runs from 0.5 to 99.5 and the rim covers 0 to 1 and 99 to 100, with nothing cut
        // off.
        schilder.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

// A bare blue symbol that is clickable as a whole.
QToolButton* symboolknop(const QString& symbool, const QString& hulp, const QString& naam) {
    auto* knop = new QToolButton;
    knop->setAutoRaise(true);
    knop->setIcon(Iconen::icoon(symbool, Palet::blauw()));
    knop->setIconSize(QSize(14, 14));
    knop->setFixedSize(24, 24);
    knop->setCursor(Qt::PointingHandCursor);
    knop->setToolTip(hulp);
    // The button has no text, so a screen reader needs this name.
    knop->setAccessibleName(naam);
    return knop;
}

} // namespace

Ouderberichtstrook::Ouderberichtstrook(Administratie& administratie, const QString& leerlingId,
                                       QWidget* ouder)
    : QWidget(ouder) {
    setObjectName(u"ouderberichtstrook"_s);
    m_model = new OuderberichtstrookModel(administratie, leerlingId, Kalender::vanHetSysteem(), this);
    m_kaarten = new QVBoxLayout(this);
    m_kaarten->setContentsMargins(0, 0, 0, 0);
    m_kaarten->setSpacing(8);
    connect(m_model, &OuderberichtstrookModel::gewijzigd, this, &Ouderberichtstrook::werkBij);
    // The signal reports later changes only, so the cards already due are drawn here.
    werkBij();
}

QList<QWidget*> Ouderberichtstrook::kaarten() const {
    QList<QWidget*> uit;
    for (int i = 0; i < m_kaarten->count(); ++i)
        if (QWidget* w = m_kaarten->itemAt(i)->widget())
            uit.append(w);
    return uit;
}

// Hiding the strip because its list is empty also passes through hideEvent, so the model then
// hears that it is off screen.
void Ouderberichtstrook::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    m_model->zetOpScherm(true);
}

void Ouderberichtstrook::hideEvent(QHideEvent* gebeurtenis) {
    QWidget::hideEvent(gebeurtenis);
    m_model->zetOpScherm(false);
}

// A card's own button may have changed the store: the old cards go once its click is done.
void Ouderberichtstrook::werkBij() {
    const QList<Ouderbericht> berichten = m_model->berichten();
    // An unchanged list keeps its cards, and with them any text selected in one. On the first call
    // an empty list equals the empty m_getoond, so nothing is built.
    if (berichten != m_getoond) {
        m_getoond = berichten;
        // takeAt hands over the layout item but not its widget, which stays a child of the strip;
        // the two are therefore disposed of separately.
        while (QLayoutItem* item = m_kaarten->takeAt(0)) {
            if (QWidget* w = item->widget()) {
                // Deletion waits for the event loop, so the old card is hidden at once and does
                // not lie under the new ones meanwhile.
                w->hide();
                w->deleteLater();
            }
            delete item;
        }
        for (const Ouderbericht& b : berichten)
            m_kaarten->addWidget(kaart(b));
    }
    // Shown with its parent; never as a window of its own.
    if (berichten.isEmpty())
        hide();
    else if (!isWindow())
        show();
}

// The caller must add the card to a layout, since it is made without a parent. The message's id in
// its name tells the cards apart.
QWidget* Ouderberichtstrook::kaart(const Ouderbericht& bericht) {
    auto* kaart = new Strookkaart;
    kaart->setObjectName(u"kaart:"_s + bericht.id);
    auto* rij = new QHBoxLayout(kaart);
    rij->setContentsMargins(12, 10, 10, 10);
    rij->setSpacing(10);
    auto* teken = new QLabel;
    teken->setPixmap(Iconen::beeld(u"envelope", Palet::blauw(), 16, devicePixelRatioF()));
    rij->addWidget(teken, 0, Qt::AlignVCenter);

    auto* kolom = new QVBoxLayout;
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(3);
    QLabel* kop =
        tekstlabel(m_model->kop(bericht).toUpper(), Letters::caption(QFont::DemiBold), Palet::blauw());
    kop->setObjectName(u"kop"_s);
    kolom->addWidget(kop);
    QLabel* tekst = tekstlabel(bericht.tekst, Letters::body(), Palet::primair(), true);
    tekst->setObjectName(u"tekst"_s);
    tekst->setTextInteractionFlags(Qt::TextSelectableByMouse);
    kolom->addWidget(tekst);
    QLabel* van =
        tekstlabel(ingekort(m_model->onderregel(bericht)), Letters::caption(), Palet::secundair(), true);
    van->setObjectName(u"van"_s);
    kolom->addWidget(van);
    rij->addLayout(kolom, 1);

    // The click handlers below hold this guarded pointer and their own copy of the message, so
    // they do not depend on `bericht` or on m_getoond, which the next redraw replaces.
    QPointer<OuderberichtstrookModel> model(m_model);
    if (OuderberichtstrookModel::kanAntwoorden(bericht)) {
        auto* antwoord =
            new Pilknop(OuderberichtrijModel::antwoordknop, u"paperplane"_s, Pilknop::Stijl{.gevuld = true});
        antwoord->setObjectName(u"antwoorden"_s);
        antwoord->setToolTip(OuderberichtrijModel::antwoordhulp);
        connect(antwoord, &QAbstractButton::clicked, this, [this, model, bericht] {
            // The sheet hangs on the window, not on the card, so it stays open when a redraw
            // removes the card it came from.
            if (model && model->administratie())
                Ouderantwoordblad::open(*model->administratie(), bericht, window());
        });
        rij->addWidget(antwoord, 0, Qt::AlignVCenter);
    }
    // Decided apart from the reply button: a card can have either one, both or neither.
    if (const std::optional<QUrl> link = bericht.antwoordlink()) {
        QToolButton* mail =
            symboolknop(u"envelope"_s, OuderberichtrijModel::mailhulp, u"Antwoorden in je mailprogramma"_s);
        mail->setObjectName(u"mail"_s);
        connect(mail, &QAbstractButton::clicked, this, [link = *link] { Mailprogramma::open(link); });
        rij->addWidget(mail, 0, Qt::AlignVCenter);
    }
    QToolButton* weg = symboolknop(u"xmark"_s, OuderberichtstrookModel::verberghulp, u"Verbergen"_s);
    weg->setObjectName(u"verberg"_s);
    // Only the model is told. The card disappears once the model signals and werkBij finds the
    // message no longer listed.
    connect(weg, &QAbstractButton::clicked, this, [model, bericht] {
        if (model)
            model->verberg(bericht);
    });
    rij->addWidget(weg, 0, Qt::AlignVCenter);
    return kaart;
}

/*
 * Lays out a scrolling page once and refills only its card area, `m_kaarten`, whenever the
 * messages change. The model reports a change, `vraagWerkBij` books one rebuild for the next turn
 * of the event loop, and `werkBij` throws the old cards away and makes new ones from what the
 * model then gives. Buttons and rows never alter the cards themselves: they call the model or put
 * a question through `m_vraag`, and the result comes back along that same path.
 */
#include "Tarsendo/Ouderportaal/Berichten.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Ouderportaal/Ouderberichtrij.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Berichten::Berichten(Administratie& administratie, QWidget* ouder)
    : QWidget(ouder)
    , m_model(new BerichtenModel(administratie, this))
    , m_vraag(new Verwijderingsvraag(this)) {
    setObjectName(u"berichten"_s);
    Palet::legPapier(this);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Balklijn);

    QScrollArea* rol = rolvlak();
    rol->setObjectName(u"rol"_s);
    Palet::legPapier(rol->viewport());
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* breed = new QHBoxLayout(inhoud);
    breed->setContentsMargins(0, 0, 0, 0);
    breed->setSpacing(0);
    auto* kolom = new QWidget;
    kolom->setObjectName(u"kolom"_s);
    // The side margins count in this width: 692 in all, of which 52 is margin, leaves the text and
    // cards at most 640.
    kolom->setMaximumWidth(640 + 2 * 26);
    auto* stapel = new QVBoxLayout(kolom);
    stapel->setContentsMargins(26, 26, 26, 26);
    stapel->setSpacing(14);
    QLabel* intro = tekstlabel(m_model->introtekst(), Letters::callout(), Palet::secundair(), true);
    intro->setObjectName(u"intro"_s);
    intro->setContentsMargins(0, 0, 0, 10);
    stapel->addWidget(intro);
    m_kaarten = new QVBoxLayout;
    m_kaarten->setContentsMargins(0, 0, 0, 0);
    m_kaarten->setSpacing(14);
    stapel->addLayout(m_kaarten);
    stapel->addStretch(1);
    // Only the column has a stretch factor, so it grows first. Past its maximum width the spare
    // room goes to the empty stretch after it, which keeps the column at the leading edge instead
    // of centred.
    breed->addWidget(kolom, 1);
    breed->addStretch(0);
    rol->setWidget(inhoud);
    lagen->addWidget(rol, 1);

    connect(m_model, &BerichtenModel::gewijzigd, this, &Berichten::vraagWerkBij);
    // The first fill can run directly, as no click is being handled in these cards yet.
    werkBij();
}

// The search follows the object tree, so the order on screen rests on `werkBij` adding the unread
// card first and `kaart` adding its rows in list order.
QList<Ouderberichtrij*> Berichten::rijen() const {
    return findChildren<Ouderberichtrij*>();
}

// Runs at each showing, not just the first, so coming back to the page clears the notice again. It
// marks no message as read.
void Berichten::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    m_model->getoond();
}

// A row's button changes the store from inside its own click: the cards follow afterwards.
void Berichten::vraagWerkBij() {
    // One booking is enough for a burst of signals: if three messages are marked read and each
    // reports a change, the cards are still rebuilt once, with all three changes in. A queued call
    // whose page is destroyed first is dropped by Qt.
    if (m_gepland)
        return;
    m_gepland = true;
    QMetaObject::invokeMethod(this, &Berichten::werkBij, Qt::QueuedConnection);
}

void Berichten::werkBij() {
    // Cleared before the work, so that a change reported during the rebuild books another one
    // instead of getting lost.
    m_gepland = false;
    // `takeAt` hands the item over to the caller, and deleting a layout item leaves its widget
    // alive, so both have to go. The widgets die at once, which is why this must not be called
    // from a signal of one of the cards' own buttons.
    while (QLayoutItem* item = m_kaarten->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<Ouderbericht> ongelezen = m_model->ongelezen();
    const QList<Ouderbericht> gelezen = m_model->gelezen();
    if (ongelezen.isEmpty() && gelezen.isEmpty()) {
        Blokkaart* leeg = Blokkaart::metKolom(6);
        leeg->setObjectName(u"leeg"_s);
        leeg->kolom()->addWidget(new Kaartkop(BerichtenModel::leegkop, u"envelope"_s));
        leeg->kolom()->addWidget(tekstlabel(m_model->leegzin(), Letters::callout(), Palet::tertiair(), true));
        m_kaarten->addWidget(leeg);
        return;
    }
    QPointer<BerichtenModel> model(m_model);
    if (!ongelezen.isEmpty()) {
        auto* alles =
            new Pilknop(BerichtenModel::allesGelezenknop, QString(), Pilknop::Stijl{.gevuld = true});
        alles->setObjectName(u"allesGelezen"_s);
        connect(alles, &QAbstractButton::clicked, this, [model] {
            if (model)
                model->allesGelezen();
        });
        QWidget* k = kaart(BerichtenModel::ongelezenkop, u"envelope.badge"_s, ongelezen, alles);
        k->setObjectName(u"ongelezen"_s);
        m_kaarten->addWidget(k);
    }
    if (!gelezen.isEmpty()) {
        auto* weg = new Pilknop(BerichtenModel::gelezenVerwijderknop, QString(),
                                Pilknop::Stijl{.gevuld = true, .rood = true});
        weg->setObjectName(u"gelezenVerwijderen"_s);
        connect(weg, &QAbstractButton::clicked, this, [this, model] {
            if (model)
                m_vraag->vraag(model->gelezenVerwijdering());
        });
        QWidget* k = kaart(BerichtenModel::gelezenkop, u"envelope.open"_s, gelezen, weg);
        k->setObjectName(u"gelezen"_s);
        m_kaarten->addWidget(k);
    }
}

// Makes a card with the count and `knop` in its heading and a row per message below. The layout
// gives `knop` a parent, so the card owns it and it goes with the card at the next rebuild.
QWidget* Berichten::kaart(const QString& titel, const QString& symbool, const QList<Ouderbericht>& berichten,
                          Pilknop* knop) {
    auto* rechts = new QWidget;
    auto* rij = new QHBoxLayout(rechts);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(10);
    QLabel* aantal =
        tekstlabel(BerichtenModel::aantal(berichten.size()), Letters::callout(), Palet::secundair());
    aantal->setObjectName(u"aantal"_s);
    rij->addWidget(aantal, 0, Qt::AlignVCenter);
    rij->addWidget(knop, 0, Qt::AlignVCenter);

    Blokkaart* kaart = Blokkaart::metKolom(6);
    kaart->kolom()->addWidget(new Kaartkop(titel, symbool, rechts));
    auto* lijst = new QVBoxLayout;
    lijst->setContentsMargins(0, 0, 0, 0);
    lijst->setSpacing(0);
    QPointer<BerichtenModel> model(m_model);
    // Lines come between rows only: three messages get two lines, a single one gets none.
    bool eerste = true;
    for (const Ouderbericht& bericht : berichten) {
        if (!eerste)
            lijst->addWidget(new Balklijn);
        eerste = false;
        // The callback runs long after this loop, so it keeps its own copy of the message. A
        // reference would point into a list that is gone by then.
        auto* r = new Ouderberichtrij(
            OuderberichtrijModel(*m_model->administratie(), bericht, [this, model, bericht] {
                if (model)
                    m_vraag->vraag(model->verwijdering(bericht));
            }));
        r->setContentsMargins(0, 8, 0, 8);
        lijst->addWidget(r);
    }
    kaart->kolom()->addLayout(lijst);
    return kaart;
}

/*
 * Draws the card's rows from its model and rebuilds all of them at each change signal. The
 * constructor makes the header, the empty text and the row container once; after that only the
 * container's contents are replaced. The add button, a row's wipe button and its context menu all
 * end in the model, which passes them to the host's callbacks, so no widget here changes the
 * working copy itself. A change of the copy comes back as the model's signal and leads to
 * toonRijen again.
 */
#include "Tarsendo/Leerlingen/Kenmerkenblok.h"

#include "Tarsendo/Leerlingen/KenmerkenblokModel.h"
#include "Tarsendo/Leerlingen/Leerlingkopie.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Wisknop.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The model is a child of this widget and takes over both callbacks, so it lives exactly as long
// as the card does.
Kenmerkenblok::Kenmerkenblok(Leerlingkopie& kopie, std::function<void()> toon,
                             std::function<void(Verwijdering)> vraagVerwijdering, QWidget* ouder,
                             const Klok& klok)
    : QWidget(ouder)
    , m_model(new KenmerkenblokModel(kopie, std::move(toon), std::move(vraagVerwijdering), klok,
                                     belgischeKalender(), this)) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(6);
    m_voegToe = new Pilknop(u"Kenmerk"_s, u"plus"_s, Pilknop::Stijl{true, false, false});
    m_voegToe->setObjectName(u"voegKenmerkToe"_s);
    kolom->addWidget(new Kaartkop(KenmerkenblokModel::titel, u"cross.case"_s, m_voegToe));

    m_leeg = tekstlabel(KenmerkenblokModel::geenKenmerken, Letters::body(), Palet::tertiair());
    m_leeg->setContentsMargins(0, 6, 0, 6);
    kolom->addWidget(m_leeg);
    m_rijen = new QWidget;
    m_rijlagen = new QVBoxLayout(m_rijen);
    m_rijlagen->setContentsMargins(0, 0, 0, 0);
    m_rijlagen->setSpacing(0);
    kolom->addWidget(m_rijen);
    kolom->addStretch(1);

    connect(m_voegToe, &QAbstractButton::clicked, m_model, &KenmerkenblokModel::voegToe);
    connect(m_model, &KenmerkenblokModel::gewijzigd, this, &Kenmerkenblok::toonRijen);
    // The signal only tells of later changes, so the first fill is done by hand. It comes after
    // the layout has given the label and the container their parent: setVisible(true) on a widget
    // without one would open it as a separate window.
    toonRijen();
}

// Reads the rows back from the layout, so they come in drawn order. The pointers should not be
// kept across a change, because toonRijen replaces every row.
QList<QWidget*> Kenmerkenblok::rijen() const {
    QList<QWidget*> uit;
    for (int i = 0; i < m_rijlagen->count(); ++i)
        if (QWidget* w = m_rijlagen->itemAt(i)->widget())
            uit.append(w);
    return uit;
}

void Kenmerkenblok::toonRijen() {
    // Without this the new rows would be appended below the old ones.
    Lagen::leeg(m_rijlagen);
    const QList<KenmerkenblokModel::Rij> rijen = m_model->rijen();
    // Exactly one of the two is visible: the empty text or the rows.
    m_leeg->setVisible(rijen.isEmpty());
    m_rijen->setVisible(!rijen.isEmpty());
    for (const KenmerkenblokModel::Rij& rij : rijen)
        m_rijlagen->addWidget(maakRij(rij.id, rij.naam, rij.verlopen, rij.status, rij.periode, rij.eerste));
}

QWidget* Kenmerkenblok::maakRij(const QString& id, const QString& naam, bool verlopen, const QString& status,
                                const QString& periode, bool eerste) {
    // Made without a parent; the addWidget in toonRijen gives the row to the container.
    auto* rij = new QWidget;
    rij->setObjectName(u"kenmerk:"_s + id);
    auto* kolom = new QVBoxLayout(rij);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    // The line belongs to the row below it, so three rows have two lines and none hangs at the
    // bottom.
    if (!eerste)
        kolom->addWidget(new Balklijn);
    auto* regel = new QHBoxLayout;
    regel->setContentsMargins(0, 7, 0, 7);
    regel->setSpacing(10);
    // A long name wraps rather than pushing the period out of the card.
    auto* naamlabel = tekstlabel(naam, Letters::body(QFont::Medium), Palet::primair(), true);
    naamlabel->setObjectName(u"naam"_s);
    naamlabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    regel->addWidget(naamlabel, 1);
    regel->addSpacing(8);
    auto* pil = new Statuspil(status, verlopen ? Palet::secundair() : Palet::accent());
    regel->addWidget(pil);
    auto* tijd = tekstlabel(periode, Letters::callout(), Palet::secundair());
    tijd->setObjectName(u"periode"_s);
    regel->addWidget(tijd);
    // Holds the model and the id by value: the button and the menu run it long after the
    // references passed to maakRij have ended.
    const auto vraag = [model = m_model, id] { model->vraagVerwijdering(id); };
    regel->addWidget(new Wisknop(u"Verwijder dit kenmerk"_s, vraag));
    kolom->addLayout(regel);

    rij->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(rij, &QWidget::customContextMenuRequested, this, [rij, vraag](const QPoint& plek) {
        QMenu menu(rij);
        menu.addAction(u"Verwijderen"_s, vraag);
        // The position arrives in the row's own coordinates, while exec expects screen
        // coordinates.
        menu.exec(rij->mapToGlobal(plek));
    });
    return rij;
}

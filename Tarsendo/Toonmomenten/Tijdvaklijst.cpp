/*
 * Shows a list of slots as cards and passes on what happens in them with the slot's id added. The
 * constructor sets up the header with its add button, the hint, an inner column for the cards and
 * a closing line. `toon` matches the cards in `m_kaarten` to the given slots by id: it reuses
 * those that remain, has `maakKaart` make new ones and disposes of the rest. The list keeps no
 * slots itself, so after each change its owner calls `toon` with the full state.
 */
#include "Tarsendo/Toonmomenten/Tijdvaklijst.h"

#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A free function, because the content is made as an argument of the base class's constructor,
// when no member of the list exists yet.
QWidget* kolomvlak() {
    auto* vlak = new QWidget;
    auto* kolom = new QVBoxLayout(vlak);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(8);
    return vlak;
}

} // namespace

Tijdvaklijst::Tijdvaklijst(const Teksten& teksten, QWidget* ouder)
    : Blokkaart(kolomvlak(), ouder), m_kaartteksten(teksten.kaart) {
    m_knop = new Pilknop(teksten.knoptekst, u"plus"_s, {.gevuld = true});
    m_knop->setObjectName(teksten.knopnaam);
    m_knop->setFont(Letters::callout());
    kolom()->addWidget(new Kaartkop(teksten.titel, u"clock"_s, m_knop));
    m_hint = tekstlabel(teksten.hint, Letters::callout(), Palet::secundair(), true);
    m_hint->setObjectName(u"hint"_s);
    kolom()->addWidget(m_hint);
    // The cards have a column of their own, so `toon` can empty it completely without touching the
    // header, hint or closing line.
    m_kolom = new QVBoxLayout;
    m_kolom->setContentsMargins(0, 0, 0, 0);
    m_kolom->setSpacing(8);
    kolom()->addLayout(m_kolom);
    m_rest = tekstlabel({}, Letters::caption(), Palet::secundair(), true);
    m_rest->setObjectName(teksten.restnaam);
    kolom()->addWidget(m_rest);
    connect(m_knop, &QAbstractButton::clicked, this, &Tijdvaklijst::toevoegen);
}

// Follows the order of `uren`, since the hash has none. A slot that has no card yet is skipped.
QList<Tijdvakkaart*> Tijdvaklijst::kaarten(const QList<Repetitieuur>& uren) const {
    QList<Tijdvakkaart*> kaarten;
    for (const Repetitieuur& uur : uren)
        if (Tijdvakkaart* kaart = m_kaarten.value(uur.id))
            kaarten.append(kaart);
    return kaarten;
}

// A card's signals do not name its slot, so each lambda holds a copy of the id and adds it. The
// connections end when the card is deleted.
Tijdvakkaart* Tijdvaklijst::maakKaart(const QString& uurId) {
    auto* kaart = new Tijdvakkaart(uurId, m_kaartteksten);
    connect(kaart, &Tijdvakkaart::beginGewijzigd, this,
            [this, uurId](const QDateTime& t) { emit beginGewijzigd(uurId, t); });
    connect(kaart, &Tijdvakkaart::eindeGewijzigd, this,
            [this, uurId](const QDateTime& t) { emit eindeGewijzigd(uurId, t); });
    connect(kaart, &Tijdvakkaart::plaatsen, this,
            [this, uurId](const QString& d) { emit plaatsen(uurId, d); });
    connect(kaart, &Tijdvakkaart::uithalen, this,
            [this, uurId](const QString& d) { emit uithalen(uurId, d); });
    connect(kaart, &Tijdvakkaart::weghalen, this, [this, uurId] { emit weghalen(uurId); });
    return kaart;
}

void Tijdvaklijst::toon(const Stand& stand) {
    m_hint->setVisible(stand.uren.isEmpty());
    // Built once and given to all the cards, so their menus offer the same participants.
    QList<Tijdvakkaart::Deelnemer> keuzes;
    for (const QString& id : stand.ongeplaatst)
        keuzes.append({id, stand.naam(id)});
    QHash<QString, Tijdvakkaart*> gebleven;
    // Deletes only the layout items; the cards stay alive as children and are added again below in
    // the new order.
    while (m_kolom->count() > 0)
        delete m_kolom->takeAt(0);
    for (const Repetitieuur& uur : stand.uren) {
        // `take` also removes the card from the hash, so what is left after the loop are the cards
        // without a slot. With cards A, B, C and slots C, A, D, the cards C and A are reused, D is
        // made and B remains. Reuse keeps a time field that is being edited.
        Tijdvakkaart* kaart = m_kaarten.take(uur.id);
        if (!kaart)
            kaart = maakKaart(uur.id);
        QList<Tijdvakkaart::Deelnemer> chips;
        for (const QString& deelnemer : uur.inschrijvingIds)
            chips.append({deelnemer, stand.naam(deelnemer)});
        kaart->toon(uur, stand.aantaltekst(uur), chips, keuzes, stand.menuleegtekst);
        m_kolom->addWidget(kaart);
        gebleven.insert(uur.id, kaart);
    }
    // A card whose slot went may be what asked for this: it goes later.
    for (Tijdvakkaart* weg : std::as_const(m_kaarten)) {
        weg->hide();
        weg->deleteLater();
    }
    // Replaces the leftovers too, so `kaarten` no longer hands out cards that are about to be
    // deleted.
    m_kaarten = gebleven;
    m_rest->setText(stand.rest.value_or(QString()));
    m_rest->setVisible(stand.rest.has_value());
}

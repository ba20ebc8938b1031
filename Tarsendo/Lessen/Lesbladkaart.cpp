/*
 * Builds a card around a list of rows and keeps its visible parts in step with the counts it is
 * told. kopRechts makes the busy wheel, inhoud makes the list with its empty text and more button,
 * and bouwKaart puts the finished pieces in the card. The methods that show or replace things use
 * these pieces without testing for them, so building comes first. A removal question or name
 * prompt that is already open is left standing.
 */
#include "Tarsendo/Lessen/Lesbladkaart.h"

#include "Tarsendo/Bijlagen/Bijlagevensters.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Materiaalleeg.h"
#include "Tarsendo/Onderdelen/Meerknop.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Lesbladkaart::Lesbladkaart(Lesbladstaat& staat, QWidget* ouder)
    : QWidget(ouder), m_staat(&staat), m_vraag(new Verwijderingsvraag(this)) {}

Lesbladstaat* Lesbladkaart::staat() const {
    return m_staat;
}

QWidget* Lesbladkaart::bezigwiel() const {
    return m_bezig;
}

QWidget* Lesbladkaart::kopRechts(const QList<QWidget*>& knoppen) {
    auto* rechts = new QWidget;
    auto* rij = new QHBoxLayout(rechts);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(6);
    m_bezig = new Draaiwiel;
    m_bezig->setObjectName(u"bezig"_s);
    m_bezig->setFixedSize(16, 16);
    rij->addWidget(m_bezig);
    for (QWidget* knop : knoppen)
        rij->addWidget(knop);
    return rechts;
}

QWidget* Lesbladkaart::inhoud(const QString& leegtekst, QWidget* boven, QWidget* onder,
                              std::function<void(bool)> alles) {
    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    if (boven)
        kolom->addWidget(boven);
    m_leeg = new Materiaalleeg(leegtekst);
    m_leeg->setObjectName(u"leeg"_s);
    kolom->addWidget(m_leeg);
    m_lijst = new QWidget;
    m_rijen = new QVBoxLayout(m_lijst);
    // The rows keep to the header's inset.
    m_rijen->setContentsMargins(14, 0, 14, 0);
    m_rijen->setSpacing(0);
    kolom->addWidget(m_lijst);
    if (onder)
        kolom->addWidget(onder);
    m_meer = new Meerknop(0, false);
    m_meer->setObjectName(u"meer"_s);
    connect(m_meer, &Meerknop::omgezet, this, std::move(alles));
    kolom->addWidget(m_meer);
    m_gat = new QWidget;
    m_gat->setFixedHeight(6);
    kolom->addWidget(m_gat);
    return inhoud;
}

void Lesbladkaart::bouwKaart(Voorkeuren& voorkeuren, const Materiaalkaart::Kop& kop, QWidget* rechts,
                             QWidget* inhoud) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    m_kaart = new Materiaalkaart(voorkeuren, kop, rechts, inhoud);
    lagen->addWidget(m_kaart);
}

void Lesbladkaart::toonBezig(bool bezig) {
    m_bezig->setVisible(bezig);
}

QList<QWidget*> Lesbladkaart::rijen() const {
    QList<QWidget*> uit;
    // The layout itself is the record of the rows, in display order; items without a widget are
    // skipped.
    for (int i = 0; i < m_rijen->count(); ++i)
        if (QWidget* w = m_rijen->itemAt(i)->widget())
            uit.append(w);
    return uit;
}

bool Lesbladkaart::toontRijen(const QString& sleutel, qsizetype aantal) const {
    // Both must match for the present rows to stay: with the same key but 3 rows where 4 are
    // asked, the answer is false.
    return sleutel == m_sleutel && rijen().size() == aantal;
}

void Lesbladkaart::vervangRijen(const QString& sleutel, const QList<QWidget*>& rijen) {
    m_sleutel = sleutel;
    // Taking index 0 until nothing is left avoids the skipped items that counting upwards would
    // give, as the layout shrinks at each step.
    while (QLayoutItem* ding = m_rijen->takeAt(0)) {
        if (QWidget* w = ding->widget()) {
            w->hide();
            // Deletion waits for the event loop, so a row can be replaced from within its own
            // signal. Until then it is still a child of the list, hence the hiding first.
            w->deleteLater();
        }
        // This frees only the layout's item, which takeAt handed over; the widget goes separately.
        delete ding;
    }
    for (QWidget* rij : rijen)
        m_rijen->addWidget(rij);
}

void Lesbladkaart::toonAantal(qint64 aantal, qint64 rest, bool alles, bool leegtekst) {
    if (QLabel* teller = m_kaart->aantal())
        teller->setText(QString::number(aantal));
    const bool leeg = aantal == 0;
    // With 0 rows and leegtekst false, both the empty text and the list stay hidden. With 5 rows
    // and a rest of 2 the list and the more button show; with a rest of 0 the small gap takes the
    // button's place.
    m_leeg->setVisible(leeg && leegtekst);
    m_lijst->setVisible(!leeg);
    m_meer->setVisible(rest > 0);
    m_meer->zetRest(rest);
    m_meer->zetOpen(alles);
    m_gat->setVisible(!leeg && rest == 0);
}

void Lesbladkaart::vraagVerwijdering(const std::optional<Verwijdering>& verwijdering,
                                     const std::function<void()>& ontvangen) {
    // While a question is open a new request is not received, so ontvangen is not called for it.
    if (!verwijdering || m_vraag->verwijdering())
        return;
    // Copied before ontvangen() runs, because the callback may clear the very optional this
    // reference points to.
    Verwijdering vraag = *verwijdering;
    ontvangen();
    m_vraag->vraag(std::move(vraag));
}

void Lesbladkaart::toonNaamvraag(bool hernoemt, const QString& naam, const QString& voorbeeld,
                                 std::function<void(const QString&)> typt, std::function<void(bool)> klaar,
                                 const QString& uitleg, const QString& titel) {
    if (!hernoemt) {
        if (m_naamvraag)
            m_naamvraag->close();
        return;
    }
    // Repeated calls while the prompt is open leave it alone: its text and callbacks remain those
    // it was opened with.
    if (m_naamvraag)
        return;
    const Bijlagevensters::Naamvraag vraag =
        Bijlagevensters::naamvraag(this, naam, voorbeeld, std::move(typt), std::move(klaar), uitleg, titel);
    m_naamvraag = vraag.venster;
    m_naamveld = vraag.veld;
}

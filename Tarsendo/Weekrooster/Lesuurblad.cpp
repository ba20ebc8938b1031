/*
 * Shows one hour in a dialog by switching a stack between its record and a notice that it is gone.
 * The hour is known by its id and looked up again in `toon`, once at the start and then at each of
 * three store signals. Closing by the button, Return or Escape ends in `done`, which calls
 * `m_sluit` the first time and skips it after that.
 */
#include "Tarsendo/Weekrooster/Lesuurblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lesmomenten/Lesmomentfiche.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Placeholder.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Lesuurblad::Lesuurblad(Administratie& administratie, QString lesuurId, std::function<void()> sluit,
                       QWidget* ouder, Voorkeuren* voorkeuren)
    : QDialog(ouder)
    , m_administratie(administratie)
    , m_lesuurId(std::move(lesuurId))
    , m_sluit(std::move(sluit))
    , m_voorkeuren(voorkeuren)
    , m_gereed(new Bladknop(u"Gereed"_s, true))
    , m_body(new QStackedWidget)
    , m_weg(new Placeholder(weg)) {
    setObjectName(u"lesuurblad"_s);
    setWindowTitle(titel);
    // Blocks the window the sheet belongs to, while other main windows stay usable.
    setWindowModality(Qt::WindowModal);
    setMinimumSize(kleinsteBreedte, kleinsteHoogte);

    auto* stapel = new QVBoxLayout(this);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->setSpacing(0);

    auto* balk = new QWidget;
    balk->setObjectName(u"titelbalk"_s);
    // A plain child widget does not fill its background by itself; without this the palette colour
    // set below would not show.
    balk->setAutoFillBackground(true);
    QPalette palet = balk->palette();
    palet.setColor(QPalette::Window, Palet::achtergrond());
    balk->setPalette(palet);
    auto* rij = new QHBoxLayout(balk);
    rij->setContentsMargins(26, 18, 26, 4);
    auto* kop = new QLabel(titel);
    kop->setTextFormat(Qt::PlainText);
    kop->setFont(Letters::systeem(19));
    rij->addWidget(kop, 0, Qt::AlignVCenter);
    rij->addStretch(1);
    rij->addWidget(m_gereed, 0, Qt::AlignVCenter);
    stapel->addWidget(balk);
    stapel->addWidget(m_body, 1);
    // The notice is the first page and thus the current one until `toon` has looked for the hour.
    m_body->addWidget(m_weg);
    connect(m_gereed, &QAbstractButton::clicked, this, &QDialog::accept);

    // The record follows the store itself; the sheet only swaps it for the notice once the hour is
    // gone, also when another device deleted it.
    for (auto signaal : {&Administratie::lesurenGewijzigd, &Administratie::nevenroosterGewijzigd,
                         &Administratie::schooljaarGewijzigd})
        connect(&administratie, signaal, this, &Lesuurblad::toon);
    toon();
}

// Null while the notice shows, even when the record was built earlier and still waits in the
// stack.
Lesmomentfiche* Lesuurblad::fiche() const {
    return m_body->currentWidget() == m_weg ? nullptr : m_fiche;
}

void Lesuurblad::toon() {
    if (!m_administratie.lesuurMetId(m_lesuurId)) {
        m_body->setCurrentWidget(m_weg);
        return;
    }
    // Built on first need and then kept, so an hour that comes back gets the same record; one
    // missing from the start builds none.
    if (!m_fiche) {
        m_fiche = new Lesmomentfiche(m_administratie, m_lesuurId, m_voorkeuren, true);
        m_body->addWidget(m_fiche);
    }
    m_body->setCurrentWidget(m_fiche);
}

void Lesuurblad::done(int uitkomst) {
    // Closing twice (a button, then the window going away) still closes the sheet once.
    if (!std::exchange(m_gesloten, true) && m_sluit)
        m_sluit();
    QDialog::done(uitkomst);
}

void Lesuurblad::keyPressEvent(QKeyEvent* gebeurtenis) {
    // Return closes like "Gereed"; the record's fields let it pass once they have taken their value.
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(gebeurtenis);
}

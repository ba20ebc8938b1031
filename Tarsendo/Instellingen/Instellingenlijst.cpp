/*
 * Shows either the settings pages or the search results in one scrolling column, rebuilt as a
 * whole by bouw. A new search text always rebuilds; a change in the main window does so only when
 * no search is on and the selection differs from the one last drawn. Clicks go to the main
 * window's model, and the highlight follows from its state.
 */
#include "Tarsendo/Instellingen/Instellingenlijst.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Hoofdscherm/Zijbalkrij.h"
#include "Tarsendo/Instellingen/Instellingskaart.h"
#include "Tarsendo/Instellingen/Instellingsresultaten.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Instellingenlijst::Instellingenlijst(HoofdSchermModel& hoofd, QWidget* ouder)
    : QWidget(ouder), m_hoofd(&hoofd), m_zoekpil(new Zoekpil(u"Zoek in de instellingen"_s, true, false)) {
    setObjectName(u"instellingenlijst"_s);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Kolomkop(u"Instellingen"_s));

    auto* zoekrand = new QVBoxLayout;
    zoekrand->setContentsMargins(12, 8, 12, 0);
    zoekrand->addWidget(m_zoekpil);
    lagen->addLayout(zoekrand);

    auto* rol = rolvlak();
    m_inhoud = new QWidget;
    m_inhoud->setObjectName(u"inhoud"_s);
    auto* kolom = new QVBoxLayout(m_inhoud);
    kolom->setContentsMargins(10, 8, 10, 8);
    kolom->setSpacing(1);
    // The rows have a layout of their own, so bouw can empty it without removing the stretch
    // below, which keeps the rows at the top.
    m_rijen = new QVBoxLayout;
    m_rijen->setContentsMargins(0, 0, 0, 0);
    m_rijen->setSpacing(1);
    kolom->addLayout(m_rijen);
    kolom->addStretch(1);
    rol->setWidget(m_inhoud);
    lagen->addWidget(rol, 1);

    connect(m_zoekpil, &Zoekpil::tekstGewijzigd, this, [this](const QString& tekst) {
        m_zoek = tekst;
        bouw();
    });
    connect(&hoofd, &HoofdSchermModel::gewijzigd, this, [this] {
        // Only the chosen row follows the main window; the results stay as they are.
        if (m_hoofd && !zoektIets(m_zoek) && m_getoond != m_hoofd->stand().geselecteerdeInstelling)
            bouw();
    });
    bouw();
}

bool Instellingenlijst::zoektIets(const QString& zoek) {
    return !Bijsnijden::witruimte(zoek).isEmpty();
}

Instelling Instellingenlijst::gekozen(const std::optional<Instelling>& selectie) {
    return selectie.value_or(Instelling::schooljaar);
}

void Instellingenlijst::bouw() {
    if (!m_hoofd)
        return;
    // takeAt returns null once the layout is empty, which ends the loop.
    while (QLayoutItem* oud = m_rijen->takeAt(0)) {
        if (QWidget* w = oud->widget()) {
            // A click on a row can lead back here through the main window's signal, so the row is
            // not deleted while its own signal still runs. Hiding it first keeps it out of sight
            // until the event loop deletes it.
            w->hide();
            w->deleteLater();
        }
        // The layout item belongs to the caller after takeAt; deleting it does not delete the
        // widget.
        delete oud;
    }
    // The raw selection is kept, without the default of gekozen, because the signal handler
    // compares it with the same raw value.
    m_getoond = m_hoofd->stand().geselecteerdeInstelling;
    // The click handlers hold this guarded copy and do nothing once the model is gone.
    QPointer<HoofdSchermModel> hoofd = m_hoofd;
    if (zoektIets(m_zoek)) {
        // The search text stays, so the results stay in view after a choice.
        m_rijen->addWidget(
            new Instellingsresultaten(Instellingskaart::zoek(m_zoek), [hoofd](const Instellingskaart& kaart) {
                if (hoofd)
                    hoofd->naarInstelling(kaart.instelling, kaart.anker);
            }));
        return;
    }
    // With no selection the school year is highlighted, though m_getoond stays empty.
    const Instelling keuze = gekozen(m_getoond);
    for (const Instelling pagina : Instellingen::alle()) {
        Zijbalkinhoud::Rij inhoud;
        inhoud.titel = Instellingen::titel(pagina);
        inhoud.symbool = Instellingen::symbool(pagina);
        inhoud.gekozen = pagina == keuze;
        auto* rij = new Zijbalkrij(inhoud);
        // The object name carries the stable raw name, e.g. "pagina:academies", and not the title
        // on screen.
        rij->setObjectName(u"pagina:"_s + Instellingen::ruw(pagina));
        connect(rij, &QAbstractButton::clicked, this, [hoofd, pagina] {
            if (hoofd)
                hoofd->toonInstelling(pagina);
        });
        m_rijen->addWidget(rij);
    }
}

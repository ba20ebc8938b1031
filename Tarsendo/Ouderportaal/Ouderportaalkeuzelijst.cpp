/*
 * Shows a popup with a search field above a scrolling list of pupils. Typing triggers vul(), which
 * asks the model for matches, rebuilds the rows and fits the popup's height to them. Clicking a
 * row goes to kies(), which closes the popup and then reports the id.
 */
#include "Tarsendo/Ouderportaal/Ouderportaalkeuzelijst.h"

#include "Tarsendo/Onderdelen/Keuzeregel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Ouderportaalkeuzelijst::Ouderportaalkeuzelijst(OuderportaalkiezerModel model, Kies kies, QWidget* ouder)
    : QFrame(ouder, Qt::Popup), m_model(std::move(model)), m_kies(std::move(kies)) {
    setObjectName(u"ouderportaalkeuze"_s);
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(280);
    Palet::legPapier(this);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(8, 8, 8, 8);
    kolom->setSpacing(6);
    m_zoek = new Zoekpil(OuderportaalkiezerModel::prompt, false, true);
    m_zoek->setObjectName(u"zoek"_s);
    kolom->addWidget(m_zoek);
    QScrollArea* rol = rolvlak(Qt::ScrollBarAsNeeded);
    // vul() looks the scroll area up by this name, so the two must stay equal.
    rol->setObjectName(u"rol"_s);
    Palet::legPapier(rol->viewport());
    m_lijst = new QWidget;
    Palet::legPapier(m_lijst);
    m_rijen = new QVBoxLayout(m_lijst);
    m_rijen->setContentsMargins(0, 0, 0, 0);
    m_rijen->setSpacing(2);
    rol->setWidget(m_lijst);
    kolom->addWidget(rol);
    connect(m_zoek, &Zoekpil::tekstGewijzigd, this, &Ouderportaalkeuzelijst::vul);
    // This comes last because vul() reads the search field and needs the scroll area to be a child
    // of this frame already.
    vul();
}

Ouderportaalkeuzelijst* Ouderportaalkeuzelijst::toon(OuderportaalkiezerModel model, Kies kies,
                                                     QWidget* knop) {
    auto* lijst = new Ouderportaalkeuzelijst(std::move(model), std::move(kies), knop);
    lijst->setAttribute(Qt::WA_DeleteOnClose);
    // The size has to be settled before placing, since the rectangle below uses it; the list
    // starts 4 pixels under the button.
    lijst->adjustSize();
    Schermruimte::plaatsBij(lijst, QRect(knop->mapToGlobal(QPoint(0, knop->height() + 4)), lijst->size()),
                            knop);
    lijst->show();
    // Typing goes straight into the search without a click.
    lijst->m_zoek->veld()->setFocus();
    return lijst;
}

QStringList Ouderportaalkeuzelijst::namen() const {
    QStringList uit;
    for (const auto& [id, naam] : m_model.treffers(m_zoek->tekst()))
        uit.append(naam);
    return uit;
}

void Ouderportaalkeuzelijst::kies(const QString& leerlingId) {
    // The callback is copied because closing can lead to the deletion of this popup, and with it
    // m_kies.
    const Kies kies = m_kies;
    close();
    if (kies)
        kies(leerlingId);
}

void Ouderportaalkeuzelijst::vul() {
    while (QLayoutItem* item = m_rijen->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // Deferred deletion leaves the old rows alive for a moment, so they are hidden at
            // once.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const QList<std::pair<QString, QString>> treffers = m_model.treffers(m_zoek->tekst());
    if (treffers.isEmpty()) {
        QLabel* niemand = tekstlabel(OuderportaalkiezerModel::niemand, Letters::body(), Palet::secundair());
        niemand->setObjectName(u"niemand"_s);
        niemand->setContentsMargins(10, 5, 10, 5);
        m_rijen->addWidget(niemand);
        // A layout skips hidden widgets when it measures, so this label must be shown before the
        // height is taken.
        niemand->show();
    }
    for (const auto& [id, naam] : treffers) {
        auto* rij = new Keuzeregel(menutekst(ingekort(naam)));
        rij->setObjectName(u"leerling:"_s + id);
        // The id is copied into the handler, as the loop's variable is gone by the time of the
        // click.
        connect(rij, &QAbstractButton::clicked, this, [this, leerlingId = id] { kies(leerlingId); });
        m_rijen->addWidget(rij);
        rij->show(); // counted in the height below
    }
    // No higher than its rows need, and at most 360.
    m_rijen->invalidate();
    auto* rol = findChild<QScrollArea*>(u"rol"_s);
    // Rows needing 90 give a height of 90; rows needing 500 give 360 and a scroll bar.
    rol->setFixedHeight(std::min(m_rijen->sizeHint().height(), 360));
    adjustSize();
}

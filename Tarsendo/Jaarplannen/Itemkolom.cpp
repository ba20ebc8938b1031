#include "Tarsendo/Jaarplannen/Itemkolom.h"

#include "Tarsendo/Jaarplannen/Itembewerker.h"
#include "Tarsendo/Jaarplannen/ItemkolomModel.h"
#include "Tarsendo/Jaarplannen/Itemlijst.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Itemkolom::Itemkolom(ItemkolomModel& model, Doelenbron& doelen, Wekker& wekker, QWidget* ouder)
    : QWidget(ouder), m_model(model), m_doelen(doelen), m_wekker(wekker), m_laag(new QVBoxLayout(this)) {
    setObjectName(u"itemkolom"_s);
    m_laag->setContentsMargins(0, 0, 0, 0);
    connect(&m_model, &ItemkolomModel::gewijzigd, this, &Itemkolom::werkBij);
    connect(&m_model, &ItemkolomModel::vraagGewijzigd, this, &Itemkolom::toonVraag);
    werkBij();
}

Itemkolom::~Itemkolom() {
    // The editor still saves as it goes; the change it makes must not rebuild a column being torn down.
    disconnect(&m_model, nullptr, this, nullptr);
    delete m_bewerker;
}

void Itemkolom::werkBij() {
    const std::optional<Jaarplanpunt> open = m_model.openItem();
    if (open && m_bewerker && m_bewerker->id() == open->id) {
        m_bewerker->zetPunt(*open, m_model.positie(open->id));
        return;
    }
    if (!open && m_lijst)
        return; // the list follows the items itself
    // Another face, or another item: an editor with fresh fields. The old one goes later, since
    // one of its buttons may be what brought us here. Hiding it may save what it still holds, and
    // that change may already have built the new face.
    QPointer<QWidget> oud = m_bewerker ? static_cast<QWidget*>(m_bewerker) : m_lijst.data();
    m_bewerker.clear();
    m_lijst.clear();
    if (oud) {
        m_laag->removeWidget(oud);
        oud->hide();
        oud->deleteLater();
    }
    if (m_bewerker || m_lijst)
        return;
    if (const std::optional<Jaarplanpunt> nu = m_model.openItem()) {
        m_bewerker = new Itembewerker(m_model, *nu, m_doelen, m_wekker);
        m_laag->addWidget(m_bewerker);
    } else {
        m_lijst = new Itemlijst(m_model, &m_doelen);
        m_laag->addWidget(m_lijst);
    }
}

void Itemkolom::toonVraag() {
    if (m_vraag)
        return;
    const bool enkel = m_model.wegTeHalen().has_value();
    if (!enkel && !m_model.selectieWeg())
        return;
    m_vraag = enkel ? Vraagvenster::maak(this, m_model.weghaaltitel(*m_model.wegTeHalen()),
                                         ItemkolomModel::weghaaluitleg(*m_model.wegTeHalen()))
                    : Vraagvenster::maak(this, m_model.selectietitel(), ItemkolomModel::selectieuitleg());
    m_vraag->setObjectName(enkel ? u"itemWeghalen"_s : u"selectieWeghalen"_s);
    QPushButton* haalWeg = Vraagvenster::knop(m_vraag, u"Haal weg"_s, QMessageBox::DestructiveRole);
    Vraagvenster::knop(m_vraag, u"Annuleer"_s, QMessageBox::RejectRole);
    m_vraag->setDefaultButton(haalWeg);
    if (enkel) {
        auto* nietMeer = new QCheckBox(u"Niet meer vragen"_s);
        nietMeer->setObjectName(u"nietMeerVragen"_s);
        m_vraag->setCheckBox(nietMeer);
    }
    QPointer<QMessageBox> vraag(m_vraag);
    // Every way the dialog closes answers it once: a button, Escape, the window closed.
    connect(m_vraag, &QDialog::finished, this, [this, vraag, haalWeg, enkel] {
        if (!vraag)
            return;
        const bool weg = vraag->clickedButton() == haalWeg;
        if (enkel)
            m_model.beantwoordWeghalen(weg, vraag->checkBox() && vraag->checkBox()->isChecked());
        else
            m_model.beantwoordSelectie(weg);
    });
    m_vraag->open();
}

Itembewerker* Itemkolom::bewerker() const {
    return m_bewerker;
}

Itemlijst* Itemkolom::lijst() const {
    return m_lijst;
}

#include "Tarsendo/Bibliotheek/Werkbladen.h"

#include "Tarsendo/Bibliotheek/Werkblad.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Werkbladen::Werkbladen(Administratie& administratie, Werk werk, Buur buur, Voorkeuren* voorkeuren,
                       QWidget* ouder)
    : QDialog(ouder)
    , m_administratie(administratie)
    , m_werk(std::move(werk))
    , m_buur(std::move(buur))
    , m_voorkeuren(voorkeuren) {
    setObjectName(u"werkbladen"_s);
    setWindowTitle(u"Werk bewerken"_s);
    setWindowModality(Qt::WindowModal);
    Palet::legPapier(this);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSizeConstraint(QLayout::SetFixedSize);
    bouw();
}

void Werkbladen::ga(const Werk& werk) {
    const bool ander = werk.id != m_werk.id;
    m_werk = werk;
    if (ander)
        bouw();
}

void Werkbladen::bouw() {
    if (m_blad) {
        // The old editor may be in the middle of its own click: it goes once that returns.
        m_blad->disconnect(this);
        m_blad->hide();
        m_blad->deleteLater();
    }
    QPointer<Werkbladen> zwak(this);
    auto* blad = new Werkblad(
        m_administratie, m_werk,
        [zwak](int richting) -> std::optional<Werk> {
            if (!zwak || !zwak->m_buur)
                return std::nullopt;
            return zwak->m_buur(zwak->m_werk.id, richting);
        },
        [zwak](const Werk& werk) {
            if (zwak)
                zwak->ga(werk);
        },
        m_voorkeuren, this);
    // Inside this sheet, not a window of its own.
    blad->setWindowFlags(Qt::Widget);
    connect(blad, &QDialog::finished, this, &QDialog::done);
    layout()->addWidget(blad);
    m_blad = blad;
    blad->show();
}

void Werkbladen::showEvent(QShowEvent* gebeurtenis) {
    // The editor took its size in its own show event, just before: placed over the window at that size,
    // not at the one it had before.
    layout()->activate();
    QDialog::showEvent(gebeurtenis);
}

Werkblad* Werkbladen::blad() const {
    return m_blad;
}

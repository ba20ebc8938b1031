#include "Tarsendo/Bijlagen/Lesbijlagen.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Onderdeelstandin.h"

#include <QMessageBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Lesbijlagen::Lesbijlagen(Administratie& administratie, Lesbladstaat& staat, QWidget* ouder)
    : QWidget(ouder), m_staat(&staat), m_stappen(new Materiaalstappen(administratie, this)) {
    connect(m_stappen, &Materiaalstappen::gewijzigd, this, &Lesbijlagen::toonMelding);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->addWidget(new Blokkaart(onderdeelstandin(u"Bijlagen"_s, u"doc.text"_s)));
}

Lesbladstaat* Lesbijlagen::staat() const {
    return m_staat;
}

QCoro::Task<> Lesbijlagen::bewaarInEigenMateriaal(Materiaalstappen::Kopie kopie) {
    co_await m_stappen->bewaarInEigenMateriaal(std::move(kopie));
}

void Lesbijlagen::toonMelding() {
    const std::optional<QString> melding = m_stappen->melding();
    if (!melding || findChild<QMessageBox*>(u"melding"_s))
        return;
    auto* venster = new QMessageBox(QMessageBox::NoIcon, *melding, *melding, QMessageBox::NoButton, this);
    venster->setObjectName(u"melding"_s);
    venster->setTextFormat(Qt::PlainText);
    venster->setWindowModality(Qt::WindowModal);
    venster->setAttribute(Qt::WA_DeleteOnClose);
    venster->addButton(u"OK"_s, QMessageBox::RejectRole);
    // Closing the alert clears the notice.
    connect(venster, &QDialog::finished, m_stappen, &Materiaalstappen::wisMelding);
    venster->open();
}

/*
 * Keeps one removal request and its confirmation dialog in step. vraag stores the request, builds
 * the dialog and opens it without blocking; the finished handler then routes the outcome to
 * bevestig or annuleer, which can also be called directly. Both empty the state before they
 * announce the change, and do nothing when no request is pending.
 */
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Weergave.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"

#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

Verwijdering Verwijdering::maak(QString wat, std::function<void()> uitvoeren, QString werkwoord, QString knop,
                                QString uitleg) {
    return {nieuweUuid(),    std::move(wat),    std::move(werkwoord),
            std::move(knop), std::move(uitleg), std::move(uitvoeren)};
}

QString Verwijdering::titel() const {
    return Weergave::metHoofdletter(wat) + u' ' + werkwoord + u'?';
}

Verwijderingsvraag::Verwijderingsvraag(QWidget* scherm) : QObject(scherm), m_scherm(scherm) {}

void Verwijderingsvraag::vraag(Verwijdering verwijdering) {
    // Drops a dialog still open from an earlier question; its request is overwritten next, without
    // being carried out.
    sluit();
    m_verwijdering = std::move(verwijdering);
    m_dialoog = Vraagvenster::maak(m_scherm, m_verwijdering->titel(), m_verwijdering->uitleg);
    m_dialoog->setIcon(QMessageBox::Warning);
    auto* ja = Vraagvenster::knop(m_dialoog, m_verwijdering->knop, QMessageBox::DestructiveRole);
    auto* nee = Vraagvenster::knop(m_dialoog, u"Annuleer"_s, QMessageBox::RejectRole);
    m_dialoog->setDefaultButton(nee);
    m_dialoog->setEscapeButton(nee);
    // Whatever closes the dialog (a button, Escape) empties the state; only the button confirms.
    connect(m_dialoog, &QDialog::finished, this, [this, d = m_dialoog, ja] {
        if (d != m_dialoog)
            return;
        // Cleared first, so that sluit, called from bevestig or annuleer, finds no dialog and
        // doesn't close the one that is just finishing.
        m_dialoog = nullptr;
        if (d->clickedButton() == ja)
            bevestig();
        else
            annuleer();
    });
    emit gewijzigd();
    m_dialoog->open();
}

void Verwijderingsvraag::bevestig() {
    if (!m_verwijdering)
        return;
    // Moved out before the reset destroys the request, and run last, so the action may itself ask
    // a new question.
    const auto uitvoeren = std::move(m_verwijdering->uitvoeren);
    m_verwijdering.reset();
    sluit();
    emit gewijzigd();
    if (uitvoeren)
        uitvoeren();
}

void Verwijderingsvraag::annuleer() {
    if (!m_verwijdering)
        return;
    m_verwijdering.reset();
    sluit();
    emit gewijzigd();
}

void Verwijderingsvraag::sluit() {
    if (auto* d = std::exchange(m_dialoog, nullptr)) {
        // Disconnected before closing, so the close doesn't come back as an answer.
        d->disconnect(this);
        d->close();
    }
}

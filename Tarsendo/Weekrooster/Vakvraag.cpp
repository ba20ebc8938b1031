/*
 * Works through the subject questions queued in Uurplaatsing, each in its own message box. `toon`
 * opens a box for the first question, `gesloten` hands the chosen enrolment to `kies` and then
 * drops the question with `sluitVraag`. The queued `vragenGewijzigd` connection leads back to
 * `toon`.
 */
#include "Tarsendo/Weekrooster/Vakvraag.h"

#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Weekrooster/Uurplaatsing.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
const char* const inschrijvingsleutel = "inschrijvingId";
}

Vakvraag::Vakvraag(Uurplaatsing& plaatsing, QWidget* scherm, Melding melding)
    : QObject(scherm), m_plaatsing(plaatsing), m_scherm(scherm), m_melding(std::move(melding)) {
    // Queued: the next box opens once the previous one has finished closing.
    connect(&m_plaatsing, &Uurplaatsing::vragenGewijzigd, this, &Vakvraag::toon, Qt::QueuedConnection);
    // Questions queued before the connection existed sent their signal unheard, so look once now.
    toon();
}

void Vakvraag::toon() {
    if (m_venster || m_plaatsing.vragen().isEmpty())
        return;
    QMessageBox* venster = Vraagvenster::maak(m_scherm, m_plaatsing.vraagtitel(), m_plaatsing.vraagtekst());
    for (const Inschrijving& inschrijving : m_plaatsing.vragen().first().vakken) {
        QPushButton* knop =
            Vraagvenster::knop(venster, Uurplaatsing::vakknop(inschrijving), QMessageBox::AcceptRole);
        // The id travels on the button itself; "Annuleer" gets none, so in `gesloten` its property
        // is an invalid QVariant and nothing is placed.
        knop->setProperty(inschrijvingsleutel, inschrijving.id);
    }
    Vraagvenster::knop(venster, u"Annuleer"_s, QMessageBox::RejectRole);
    connect(venster, &QMessageBox::finished, this, [this, venster] { gesloten(venster); });
    m_venster = venster;
    venster->open();
}

void Vakvraag::gesloten(QMessageBox* venster) {
    const QAbstractButton* knop = venster->clickedButton();
    const QVariant id = knop ? knop->property(inschrijvingsleutel) : QVariant();
    // Must be empty before the next `toon`, which returns while a box is set.
    m_venster = nullptr;
    if (id.isValid()) {
        const std::optional<QString> melding = m_plaatsing.kies(id.toString());
        if (m_melding)
            m_melding(melding);
    }
    m_plaatsing.sluitVraag();
}

/*
 * Tracks the upload of a fixed list of files to one work and puts its state into words. Files
 * finish in list order: voegToe counts one as done and resets the fraction, and beeindig closes
 * the whole, with or without an error.
 */
#include "Kern/Administratie/Bestandsoplading.h"

#include "Kern/Basis/Uuid.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

Bestandsoplading::Bestandsoplading(QString werkId, const QString& titel, QStringList namen, QObject* ouder)
    : QObject(ouder)
    , m_id(nieuweUuid())
    , m_werkId(std::move(werkId))
    , m_titel(titel.isEmpty() ? u"het werk"_s : titel)
    , m_namen(std::move(namen)) {}

// The number of files added doubles as the index of the current one.
std::optional<QString> Bestandsoplading::huidigeNaam() const {
    if (m_toegevoegd.size() < m_namen.size())
        return m_namen.at(m_toegevoegd.size());
    return std::nullopt;
}

double Bestandsoplading::totaleVoortgang() const {
    // Also prevents a division by zero. With four files, one added and the next halfway, the
    // result is (1 + 0.5) / 4 = 0.375.
    if (m_namen.isEmpty())
        return 1;
    return std::min(1.0, (double(m_toegevoegd.size()) + m_voortgang) / double(m_namen.size()));
}

QString Bestandsoplading::tekst() const {
    const qsizetype k = m_toegevoegd.size();
    const qsizetype n = m_namen.size();
    const QString eerste = m_namen.value(0);
    if (m_fout && !m_fout->isEmpty()) {
        if (k == 0)
            return u"Opladen niet gelukt"_s;
        return QString::number(k) + u" van "_s + QString::number(n) + u" bestanden toegevoegd"_s;
    }
    if (m_klaar) {
        if (n == 1)
            return u"“"_s + eerste + u"” toegevoegd aan "_s + m_titel;
        return QString::number(n) + u" bestanden toegevoegd aan "_s + m_titel;
    }
    const QString procent = QString::number(qint64(std::round(m_voortgang * 100))) + u'%';
    if (n == 1)
        return u"“"_s + eerste + u"” opladen · "_s + procent;
    // Once the last of three files is added but the upload is not yet closed, k + 1 would be 4;
    // the minimum keeps it at 3 of 3.
    return u"Opladen — "_s + QString::number(std::min(k + 1, n)) + u" van "_s + QString::number(n) +
           u" · "_s + procent;
}

// Progress within a file only rises, so a late, lower report is ignored.
void Bestandsoplading::zetVoortgang(double fractie) {
    const double waarde = std::min(fractie, 1.0);
    if (waarde > m_voortgang)
        zetVoortgangWaarde(waarde);
}

void Bestandsoplading::voegToe(const Werk::Bestand& bestand) {
    m_toegevoegd.append(bestand);
    emit toegevoegdGewijzigd();
    // Bypasses zetVoortgang, which would refuse the step back to 0.
    zetVoortgangWaarde(0);
}

// The error is set before klaar, so a listener to klaarGewijzigd already sees the outcome.
void Bestandsoplading::beeindig(std::optional<QString> fout) {
    if (m_fout != fout) {
        m_fout = std::move(fout);
        emit foutGewijzigd();
    }
    if (!m_klaar) {
        m_klaar = true;
        emit klaarGewijzigd();
    }
}

void Bestandsoplading::zetVoortgangWaarde(double waarde) {
    // A value that is not a number always counts as a change.
    if (waarde == m_voortgang)
        return;
    m_voortgang = waarde;
    emit voortgangGewijzigd();
}

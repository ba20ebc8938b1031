#pragma once

#include "Kern/Basis/LeesbareFout.h"

#include <QString>
#include <QStringList>

#include <exception>

// A bulk save that stopped part-way: the repository wrote these records and then failed. The store
// keeps in memory only what landed, so what it shows is what is stored.
class Deelsbewaard : public std::exception, public LeesbareFout {
public:
    Deelsbewaard(QStringList leerlingIds, QStringList inschrijvingIds, QString reden);

    const QStringList& leerlingIds() const { return m_leerlingIds; }
    const QStringList& inschrijvingIds() const { return m_inschrijvingIds; }
    // Why the rest was not written.
    const QString& reden() const { return m_reden; }

    // "3 leerlingen en 1 inschrijving zijn bewaard, de rest niet: " and the reason.
    QString melding() const override;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QStringList m_leerlingIds;
    QStringList m_inschrijvingIds;
    QString m_reden;
    QByteArray m_what;
};

#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QtGlobal>

// Who a mail to the families would reach (a change mail, the activity mail). Its own header so that a
// screen can name it without the whole store.
struct Ontvangers {
    qint64 adressen = 0;
    qint64 gezinnen = 0; // pupils that share an address, directly or through others
    qint64 leerlingen = 0;

    // The counts of pupil ids per address: pupils sharing an address are one family, and families
    // meeting through an address merge.
    static Ontvangers vanAdressen(const QHash<QString, QSet<QString>>& leerlingenPerAdres, qint64 leerlingen);

    // "1 gezin", "0 gezinnen", "3 gezinnen".
    QString gezinnentekst() const;
    // "1 leerling", "3 leerlingen".
    QString leerlingentekst() const;

    bool operator==(const Ontvangers&) const = default;
};

// The name the activity mail gives the same reach.
using Activiteitenmailbereik = Ontvangers;

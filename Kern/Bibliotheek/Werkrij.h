#pragma once

#include "Kern/Bibliotheek/Kastwerk.h"
#include "Kern/Bibliotheek/Repertoirelid.h"
#include "Kern/Bibliotheek/Werk.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One row of the library table, identified by `sleutel` (`Kastwerk::sleutel`): an own work and a
// colleague's may share the work id. The order fields make number columns sort by value; a borrowed
// work has no own number and comes last in the number order.
struct Werkrij {
    QString sleutel;
    QString id;
    QString titel;
    QString componist;
    QString arrangeur;
    QString graad;
    qint64 graadOrde = 0;
    QString nummer;
    QString eigenNummer;
    qint64 nummerOrde = 0;
    QString categorie;
    QString tags;
    QStringList tagsLijst;
    QString opsomming;
    QStringList opsommingLijst;
    bool favoriet = false;
    qint64 favorietOrde = 1;
    bool prive = false;
    QString instrumenten;
    QStringList instrumentenLijst;
    QString partituren;
    QStringList partiturenLijst;
    QList<Repertoirelid> bijWie;
    std::optional<QString> eigenaarnaam;
    QString van;
    bool overgenomen = false; // an own work taken over from a colleague's library

    // A borrowed work is on no repertoire of the teacher's: `leerlingen` counts for own works only.
    static Werkrij maak(const Kastwerk& kastwerk, QList<Repertoirelid> leerlingen, bool overgenomen);

    bool operator==(const Werkrij&) const = default;
};

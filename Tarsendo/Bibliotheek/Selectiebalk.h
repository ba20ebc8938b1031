#pragma once

#include "Kern/Bibliotheek/Kastwerk.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class Administratie;
class Bibliotheekmodel;

// What the band under the library table offers while rows are selected: the count, "Niets", taking
// the borrowed works over, the repertoire, and export, privacy and deletion of the own works. The
// works are the selected ones the library shows, in the table's order.
class Selectiebalk {
public:
    // The bar's content; an absent label means the button is not shown.
    struct Inhoud {
        QString aantal;
        std::optional<QString> overnemen;
        QString repertoire;
        bool exporteren = false;
        std::optional<QString> prive;
        bool allePrive = false; // what the privacy button acts on: true makes the works shared again
        bool verwijderen = false;

        bool operator==(const Inhoud&) const = default;
    };

    explicit Selectiebalk(Bibliotheekmodel& model) : m_model(model) {}

    Inhoud inhoud() const;

    // The selected borrowed works, and the selected own works.
    QList<Kastwerk> gekozenGeleende() const;
    QList<Kastwerk> gekozenEigen() const;
    // The selected borrowed works the teacher has no own copy of yet: what the take-over takes.
    QList<Kastwerk> teOvernemen() const;

    void niets() const;
    void overnemen() const;
    void naarRepertoire() const;
    // Asks before deleting the selected own works, warning when they are on a repertoire; the ids
    // are fixed when asked.
    void vraagVerwijderen() const;
    void exporteerSelectie() const;
    void zetGekozenPrive(bool allePrive) const;

    // Deletes the works one by one and says how many; the selection is emptied.
    static void verwijderWerken(QPointer<Bibliotheekmodel> model, Administratie& administratie,
                                const QStringList& ids);
    // Takes the works over one after the other; the closing notice says how many, and names the
    // works that could not be taken over.
    static QCoro::Task<> voerOvernameUit(QPointer<Administratie> administratie, QList<Kastwerk> werken);
    // The closing notice of a take-over of `aantal` works of which the titles failed.
    static QString overnamemelding(qsizetype aantal, const QStringList& mislukt);
    // The description of the works in the delete question, repertoire warning included.
    static QString verwijderwat(const Administratie& administratie, const QStringList& ids);

private:
    QList<Kastwerk> gekozen() const;

    Bibliotheekmodel& m_model;
};

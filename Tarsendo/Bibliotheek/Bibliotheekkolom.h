#pragma once

#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class Administratie;
class Bibliotheekkolommodel;
class Lesbladstaat;
class QLabel;
class QMenu;
class QScrollArea;
class QVBoxLayout;
class Sterpil;
class Zoekpil;

// The library column beside a lesson, a group lesson or an enrolment on the pupil's record: search,
// favourites and grade pills over a list of works, each dragged onto the repertoire or put on it by
// its menu, its files shown or shared. The choices of favourites and grades hold in every column.
class Bibliotheekkolom : public QWidget {
    Q_OBJECT

public:
    // `les` is the lesson the works are recorded in (none on the record); `groep` the group lesson hour.
    Bibliotheekkolom(Administratie& administratie, std::optional<Inschrijving> inschrijving,
                     Lesbladstaat* les, std::optional<Lesuur> groep, std::function<void()> naarBibliotheek,
                     QWidget* ouder = nullptr);
    ~Bibliotheekkolom() override;

    Bibliotheekkolommodel& model() const { return *m_model; }
    Zoekpil* zoekpil() const { return m_zoek; }
    // The row of a work, while listed.
    QWidget* rij(const QString& sleutel) const { return m_rijen.value(sleutel); }
    // A row's context menu as it would open; the caller owns it.
    QMenu* maakContextmenu(const QString& sleutel, QWidget* ouder) const;
    QDialog* kijkblad() const { return m_kijkblad; }
    QDialog* deelblad() const { return m_deelblad; }

private:
    void werkBij();
    void toonKijken();
    void toonDelen();

    Bibliotheekkolommodel* m_model;
    std::function<void()> m_naarBibliotheek;
    Zoekpil* m_zoek;
    Sterpil* m_ster;
    QWidget* m_graadrij;
    QScrollArea* m_rol;
    QVBoxLayout* m_lijst;
    QLabel* m_leeg;
    QHash<QString, QWidget*> m_rijen;
    QPointer<QDialog> m_kijkblad;
    QPointer<QDialog> m_deelblad;
};

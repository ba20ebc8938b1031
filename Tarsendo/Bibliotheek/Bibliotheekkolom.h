#pragma once

#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class Administratie;
class Bibliotheekkolommodel;
class Kolomlijst;
class Lesbladstaat;
class QLabel;
class QMenu;
class Sterpil;
class Zoekpil;

// The library column beside a lesson, a group lesson or an enrolment on the pupil's record: search,
// favourites and grade pills over a list of works, each dragged onto the repertoire or put on it by
// its menu, its files shown or shared. The choices of favourites and grades hold in every column. The
// works are one list view over the column's model, which draws only the rows in view.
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
    Kolomlijst* lijst() const { return m_lijst; }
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
    Kolomlijst* m_lijst;
    QLabel* m_leeg;
    // The pills drawn: the offered grades, and the chosen ones among them.
    QList<std::pair<int, bool>> m_pillen;
    QPointer<QDialog> m_kijkblad;
    QPointer<QDialog> m_deelblad;
};

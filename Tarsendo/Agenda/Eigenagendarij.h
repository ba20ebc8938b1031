#pragma once

#include "Tarsendo/Agenda/EigenagendarijModel.h"

#include <QWidget>

class Administratie;
class Filterpil;
class Kleurkeuze;
class Pilknop;
class QLineEdit;

// One own agenda in the sheet "Agenda's": colour, name, academy (with two academies or more) and
// "Verwijder", which asks the sheet to confirm. A line above every row but the first.
class Eigenagendarij : public QWidget {
    Q_OBJECT

public:
    Eigenagendarij(Administratie& administratie, const Eigenagenda& agenda, bool eerste,
                   QWidget* ouder = nullptr);
    // Saves a name still being typed.
    ~Eigenagendarij() override;

    EigenagendarijModel& model() const { return *m_model; }
    Kleurkeuze* kleurkeuze() const { return m_kleur; }
    QLineEdit* naamveld() const { return m_naam; }
    Filterpil* academiepil() const { return m_academie; }
    Pilknop* verwijderknop() const { return m_verwijder; }
    bool heeftLijn() const { return m_lijn != nullptr; }

signals:
    void verwijder();

protected:
    void hideEvent(QHideEvent* gebeurtenis) override;

private:
    void werkBij();

    EigenagendarijModel* m_model;
    QWidget* m_lijn = nullptr;
    Kleurkeuze* m_kleur;
    QLineEdit* m_naam;
    Filterpil* m_academie = nullptr;
    Pilknop* m_verwijder;
};

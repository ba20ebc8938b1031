#pragma once

#include "Tarsendo/Jaarplannen/LeerplandoelbeheerModel.h"

#include <QWidget>

class Kaartsectie;
class Pilknop;
class QComboBox;
class QLabel;
class QMenu;
class QVBoxLayout;

// The card "Leerplandoelen bekijken en aanpassen": the actions menu, the count line, the grade and
// direction pickers and the goals of the chosen grade by rubric and criterion, each row with its
// badges and menu. It draws its model; editing, reading, saving and the questions are the model's
// signals, answered by the page that holds the card.
class Leerplandoelbeheer : public QWidget {
    Q_OBJECT

public:
    explicit Leerplandoelbeheer(LeerplandoelbeheerModel& model, QWidget* ouder = nullptr);

    LeerplandoelbeheerModel& model() const { return m_model; }
    Kaartsectie* kaart() const { return m_kaart; }
    Pilknop* aanpassenknop() const { return m_aanpassen; }
    QMenu* aanpassenmenu() const { return m_menu; }
    QLabel* aanpassingsregel() const { return m_regel; }
    QComboBox* graadkiezer() const { return m_graad; }
    QComboBox* richtingkiezer() const { return m_richting; }
    // The goal rows, in order: each named "doel:" with the goal's id.
    QList<QWidget*> doelrijen() const;
    QWidget* doelrij(const QString& id) const;
    // The menu a row's button opens, made afresh from the model.
    QMenu* maakDoelmenu(const QString& id, QWidget* ouder);

private:
    void toon();
    void toonLijst();
    void vulMenu(QMenu* menu, const QList<LeerplandoelbeheerModel::Menuregel>& regels, const QString& id);

    LeerplandoelbeheerModel& m_model;
    Kaartsectie* m_kaart;
    Pilknop* m_aanpassen;
    QMenu* m_menu;
    QLabel* m_regel;
    QComboBox* m_graad;
    QComboBox* m_richting;
    QLabel* m_eersteGraad;
    QWidget* m_lijst;
    QVBoxLayout* m_lijstlagen;
    QLabel* m_richtingnoot;
    QLabel* m_bron;
};

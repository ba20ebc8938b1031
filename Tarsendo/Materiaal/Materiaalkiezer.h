#pragma once

#include "Kern/Materiaal/Materiaalstuk.h"

#include <QDialog>

#include <functional>

class Administratie;
class Bladknop;
class MateriaalkiezerModel;
class QComboBox;
class QLabel;
class QListWidget;
class Zoekpil;

// The sheet in which the teacher picks one piece of own material by folder and search. "Voeg toe"
// hands the marked piece to `gekozen` and closes; "Annuleer" closes without a pick.
class Materiaalkiezer : public QDialog {
    Q_OBJECT

public:
    using Gekozen = std::function<void(const Materiaalstuk&)>;

    Materiaalkiezer(Administratie& administratie, const QString& vraag, Gekozen gekozen,
                    QWidget* ouder = nullptr);

    // Window-modal over `ouder`; it deletes itself once closed.
    static Materiaalkiezer* open(QWidget* ouder, Administratie& administratie, const QString& vraag,
                                 Gekozen gekozen);

    MateriaalkiezerModel& model() const { return *m_model; }
    QListWidget* lijst() const { return m_lijst; }
    Bladknop* toevoegknop() const { return m_toevoegen; }

private:
    void werkBij();
    void voegToe();

    MateriaalkiezerModel* m_model;
    Gekozen m_gekozen;
    Zoekpil* m_zoek;
    QComboBox* m_mappen;
    QListWidget* m_lijst;
    QLabel* m_leeg;
    Bladknop* m_toevoegen;
};

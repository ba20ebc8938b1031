#pragma once

#include "Tarsendo/Instellingen/VakkenkiezerModel.h"

#include <QDialog>

class Administratie;
class Bladknop;
class Kiesveld;
class Pilknop;
class Pilsegmenten;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class Zoekpil;

// The subject picker as a sheet: it draws `VakkenkiezerModel` and hands it every click and keystroke.
class Vakkenkiezer : public QDialog {
    Q_OBJECT

public:
    Vakkenkiezer(Administratie& administratie, const QString& academieId, VakkenkiezerModel::Kies kies,
                 int breedte, QWidget* ouder = nullptr);

    // Opens the picker window-modal over `ouder`; it deletes itself once closed.
    static Vakkenkiezer* open(Administratie& administratie, const QString& academieId,
                              VakkenkiezerModel::Kies kies, int breedte, QWidget* ouder);
    // The height of a new picker: the room a sheet has, between 520 and 780.
    static int hoogte(std::optional<int> beschikbaar);

    VakkenkiezerModel& model() const { return *m_model; }
    Zoekpil* zoekpil() const { return m_zoek; }
    Pilsegmenten* richtingen() const { return m_richting; }
    QWidget* lijst() const { return m_lijst; }

private:
    void planBijwerken();
    void werkBij();
    QWidget* vakkenlijst(const QList<Academie::Instrument>& vakken);
    QWidget* vakrij(const Academie::Instrument& vak);

    VakkenkiezerModel* m_model;
    Zoekpil* m_zoek;
    Pilsegmenten* m_richting;
    QWidget* m_lijst = nullptr;
    QVBoxLayout* m_lijstlagen = nullptr;
    QWidget* m_groepskaart;
    QLabel* m_groepsnaam;
    QLineEdit* m_toevoeging;
    Pilknop* m_groepsknop;
    QLineEdit* m_eigenNaam;
    Kiesveld* m_eigenVakgroep;
    Pilknop* m_eigenknop;
    QLabel* m_telling = nullptr;
    bool m_gepland = false;
};

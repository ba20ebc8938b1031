#pragma once

#include "Tarsendo/Instellingen/JaarovergangModel.h"

#include <QDialog>
#include <QHash>

#include <optional>

class Administratie;
class Bladknop;
class Blokkaart;
class Pilknop;
class QCheckBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// The year-transition sheet: draws `JaarovergangModel` and hands it every tick and press. It deletes
// itself once closed, so it is made with `new` and shown with `open()`.
class Jaarovergang : public QDialog {
    Q_OBJECT

public:
    Jaarovergang(Administratie& administratie, QWidget* ouder = nullptr);

    // The height of a new sheet: the room a sheet has, between 400 and 760.
    static int hoogte(std::optional<int> beschikbaar);

    JaarovergangModel& model() const { return *m_model; }
    Bladknop* sluitknop() const { return m_sluitknop; }
    Bladknop* inschrijfknop() const { return m_inschrijfknop; }
    // Of the current groups; none while no pupil goes along.
    Pilknop* pil() const { return m_pil; }
    QCheckBox* vinkje(const QString& leerlingId) const { return m_vinkjes.value(leerlingId); }
    QScrollArea* groepsvlak() const { return m_schuif; }
    QWidget* resultaat() const { return m_resultaat; }

private:
    void planBijwerken();
    void werkBij();
    void bouwGroepen(const QList<JaarovergangModel::Groep>& groepen);
    QWidget* groep(const JaarovergangModel::Groep& groep);
    QWidget* rij(const JaarovergangModel::Groep& groep, const JaarovergangModel::Rij& rij);
    void toonResultaat();

    JaarovergangModel* m_model;
    QLabel* m_titel;
    QScrollArea* m_schuif;
    QVBoxLayout* m_groepslagen;
    QWidget* m_groepen = nullptr;
    // What the groups were built from, ticks left out: a tick alone rebuilds nothing.
    QList<JaarovergangModel::Groep> m_gebouwd;
    QHash<QString, QCheckBox*> m_vinkjes;
    QLabel* m_gaanMeeTitel = nullptr;
    Pilknop* m_pil = nullptr;
    QWidget* m_resultaatvlak;
    QWidget* m_resultaat = nullptr;
    Bladknop* m_sluitknop;
    Bladknop* m_inschrijfknop;
    bool m_gepland = false;
};

#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Basis/Wekker.h"

#include <QDialog>

class Administratie;
class Bladknop;
class Kaartkop;
class Kerncijfer;
class Pilknop;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class VestigingficheModel;
class Verwijderingsvraag;

// The sheet with the record of one branch (560 by 560): name and address, which save themselves,
// the key figures and lesson hours of the school year in view, and deleting the branch.
class Vestigingfiche : public QDialog {
    Q_OBJECT

public:
    Vestigingfiche(Administratie& administratie, const QString& academieId,
                   const Academie::Vestiging& vestiging, QWidget* ouder = nullptr,
                   Wekker& wekker = Wekker::systeem());
    ~Vestigingfiche() override;

    // Opens the record of a branch over `ouder`, window-modal, and deletes it once closed; nothing
    // when the academy has no branch with that id.
    static Vestigingfiche* toon(QWidget* ouder, Administratie& administratie, const QString& academieId,
                                const QString& vestigingId);

    VestigingficheModel& model() const { return *m_model; }
    Verwijderingsvraag& vraag() const { return *m_vraag; }
    QLineEdit* naamveld() const { return m_naam; }
    QLineEdit* adresveld() const { return m_adres; }
    Pilknop* verwijderknop() const { return m_verwijder; }
    Bladknop* klaarknop() const { return m_klaar; }
    QList<Kerncijfer*> kerncijfers() const { return m_cijfers; }

protected:
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void toonWerkkopie();
    void toonGegevens();

    VestigingficheModel* m_model;
    Verwijderingsvraag* m_vraag;
    QLabel* m_kop;
    QLabel* m_academie;
    QLineEdit* m_naam;
    QLineEdit* m_adres;
    QList<Kerncijfer*> m_cijfers;
    Kaartkop* m_roosterkop;
    QLabel* m_geenLesmomenten;
    QWidget* m_rijen;
    QVBoxLayout* m_rijlagen;
    Pilknop* m_verwijder;
    Bladknop* m_klaar;
};

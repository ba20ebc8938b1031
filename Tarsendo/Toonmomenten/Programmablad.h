#pragma once

#include "Tarsendo/Toonmomenten/ProgrammabladModel.h"

#include <QDialog>

class Administratie;
class Bladknop;
class Bladkop;
class Pilknop;
class Programmabijlagen;
class QPlainTextEdit;
class QToolButton;
class QVBoxLayout;
class Verwijderingsvraag;

// What one participant plays at one recital: the pieces in order with their parts, roles and
// files, the attachments, a note, and taking the participant off. Saved while the teacher types.
class Programmablad : public QDialog {
    Q_OBJECT

public:
    static constexpr int breedte = 620, vloer = 460, dak = 760;

    Programmablad(Administratie& administratie, Programmakeuze keuze, Wekker& wekker = Wekker::systeem(),
                  QWidget* ouder = nullptr);
    ~Programmablad() override;

    // The one way in: the sheet of the request, shown window-modal over `ouder`; it deletes itself
    // when closed.
    static Programmablad* open(Administratie& administratie, const Programmakeuze& keuze, QWidget* ouder);

    ProgrammabladModel& model() const { return *m_model; }
    QToolButton* toevoegknop() const { return m_toevoegen; }
    QPlainTextEdit* notitie() const { return m_notitie; }
    Programmabijlagen* bijlagenkaart() const { return m_bijlagen; }
    Verwijderingsvraag* vraag() const { return m_vraag; }
    Bladknop* gereed() const { return m_gereed; }
    Pilknop* weghaalknop() const { return m_weghalen; }
    // The widgets of one piece's row; null for a piece not shown.
    QWidget* rij(const QString& stukId) const;

    // The two pickers over the same copy.
    QDialog* kiesUitRepertoire();
    QDialog* kiesUitBibliotheek();

protected:
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    // The attachments card of the programme as the store holds it now.
    void toonBijlagen();
    void toonKop();
    void toonStukken();
    QWidget* maakRij(const ProgrammabladModel::Rij& rij, bool eerste);
    QWidget* maakBestandknop(const ProgrammabladModel::Rij& rij);
    QToolButton* maakRijmenu(const ProgrammabladModel::Rij& rij);
    void bekijk(const QString& rijId, const QString& bestandId);
    void haalStukWeg(const QString& id);
    void geefFocus(const QString& id);

    Administratie& m_administratie;
    ProgrammabladModel* m_model;
    Verwijderingsvraag* m_vraag;
    Bladkop* m_kop = nullptr;
    QToolButton* m_toevoegen = nullptr;
    QWidget* m_stukkenhouder = nullptr;
    QVBoxLayout* m_stukkenkolom = nullptr;
    QWidget* m_stukken = nullptr;
    QVBoxLayout* m_bijlagenkolom = nullptr;
    Programmabijlagen* m_bijlagen = nullptr;
    QPlainTextEdit* m_notitie = nullptr;
    Pilknop* m_weghalen = nullptr;
    Bladknop* m_gereed = nullptr;
};

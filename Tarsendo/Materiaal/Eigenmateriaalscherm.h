#pragma once

#include "Geluid/Opnemer.h"
#include "Geluid/Speler.h"
#include "Tarsendo/Bijlagen/Bijlagevoorbeeld.h"

#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <memory>

class Administratie;
class Afkaplabel;
class Draaiwiel;
class Eigenmateriaallijst;
class Eigenopnamebalk;
class EigenmateriaalschermModel;
class Glasknop;
class Materiaalmappenkolom;
class Opnamebalie;
class Placeholder;
class QLabel;
class QShortcut;
class QStackedWidget;
class VersleepbareKolom;
class Verwijderingsvraag;
class Voorkeuren;
class Zoekpil;

// The screen of the teacher's own material: the folder column on the left; on the right the title,
// the recording bar, the search, the draw, add and record buttons and the list of pieces or its
// empty state. Files dropped anywhere on it are added to the chosen folder.
class Eigenmateriaalscherm : public QWidget {
    Q_OBJECT

public:
    // Without `voorkeuren` the column width and hint live in memory; without `opnemer` the screen
    // records from the microphone; without `speler` the computer's own plays the sounds.
    Eigenmateriaalscherm(Administratie& administratie, Opnamebalie* balie = nullptr,
                         Voorkeuren* voorkeuren = nullptr, std::unique_ptr<Opnemer> opnemer = nullptr,
                         std::unique_ptr<Speler> speler = nullptr, QWidget* ouder = nullptr);
    ~Eigenmateriaalscherm() override;

    EigenmateriaalschermModel& model() const { return *m_model; }
    Materiaalmappenkolom* mappenkolom() const { return m_mappen; }
    VersleepbareKolom* kolom() const { return m_kolom; }
    Afkaplabel* titel() const { return m_titel; }
    Zoekpil* zoekpil() const { return m_zoek; }
    Glasknop* tekenknop() const { return m_teken; }
    Glasknop* toevoegknop() const { return m_voegToe; }
    Glasknop* opnameknop() const { return m_opname; }
    Eigenopnamebalk* opnamebalk() const { return m_opnamebalk; }
    Placeholder* leeg() const { return m_leeg; }
    Eigenmateriaallijst* lijst() const { return m_lijst; }
    QShortcut* stopsneltoets() const { return m_stop; }
    QDialog* mapnaamvraag() const { return m_mapnaamvraag; }
    // The rename alert "Naam" of a piece.
    QDialog* naamvraag() const { return m_naamvraag; }
    QLineEdit* naamveld() const { return m_naamveld; }
    QDialog* vergroting() const { return m_vergroot; }
    Bijlagevoorbeeld* voorbeeld() const { return m_voorbeeld; }
    QDialog* deelblad() const { return m_deelblad; }
    QLineEdit* mapnaamveld() const { return m_mapnaamveld; }
    QMessageBox* meldingvenster() const { return m_meldingvenster; }
    QDialog* tekenblad() const { return m_tekenblad; }
    QFileDialog* bestandskeuze() const { return m_bestandskeuze; }
    Verwijderingsvraag* verwijdering() const { return m_verwijdering; }

protected:
    void dragEnterEvent(QDragEnterEvent* gebeurtenis) override;
    void dragMoveEvent(QDragMoveEvent* gebeurtenis) override;
    void dragLeaveEvent(QDragLeaveEvent* gebeurtenis) override;
    void dropEvent(QDropEvent* gebeurtenis) override;
    void hideEvent(QHideEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    void volg();
    void volgOpnemer();
    void toonInhoud();
    void pasKopAan();
    void toonMapnaamvraag();
    void toonMelding();
    void toonNaamvraag();
    void toonStukvensters();
    void toonTekenblad();
    void toonBestandskeuze();

    std::unique_ptr<Voorkeuren> m_eigenVoorkeuren;
    EigenmateriaalschermModel* m_model;
    VersleepbareKolom* m_kolom;
    Materiaalmappenkolom* m_mappen;
    Afkaplabel* m_titel;
    Draaiwiel* m_bezig;
    Eigenopnamebalk* m_opnamebalk;
    Zoekpil* m_zoek;
    Glasknop* m_teken;
    Glasknop* m_voegToe;
    Glasknop* m_opname;
    QShortcut* m_stop;
    QStackedWidget* m_inhoud;
    Eigenmateriaallijst* m_lijst;
    QWidget* m_leegvlak;
    Placeholder* m_leeg = nullptr;
    QWidget* m_kader;
    Verwijderingsvraag* m_verwijdering;
    QPointer<QDialog> m_mapnaamvraag;
    QPointer<QLineEdit> m_mapnaamveld;
    QPointer<QDialog> m_naamvraag;
    QPointer<QLineEdit> m_naamveld;
    QPointer<QDialog> m_vergroot;
    QPointer<Bijlagevoorbeeld> m_voorbeeld;
    QPointer<QDialog> m_deelblad;
    QPointer<QMessageBox> m_meldingvenster;
    QPointer<QDialog> m_tekenblad;
    QString m_tekenopdracht;
    QPointer<QFileDialog> m_bestandskeuze;
};

#pragma once

#include "Kern/Basis/Kalender.h"

#include <QDialog>

class Administratie;
class Draaiwiel;
class LeerlingAvatar;
class LessenlijstModel;
class Placeholder;
class QCheckBox;
class QLabel;
class QScrollArea;
class Sluitkruis;

// The sheet "Alle lessen" of one pupil: it has the store load the pupil's earlier years behind a busy
// wheel, then draws `LessenlijstModel`'s cards and follows the store. It changes nothing.
class Lessenlijst : public QDialog {
    Q_OBJECT

public:
    Lessenlijst(Administratie& administratie, const QString& leerlingId, QWidget* ouder = nullptr,
                Kalender kalender = Kalender::vanHetSysteem());

    // Opens the sheet window-modal over `ouder`; it deletes itself once closed.
    static Lessenlijst* open(Administratie& administratie, const QString& leerlingId, QWidget* ouder);

    LessenlijstModel& model() const { return *m_model; }
    // Null once the history is in.
    Draaiwiel* wiel() const;
    // Null while busy or without a card.
    QScrollArea* rol() const;
    QCheckBox* filter() const { return m_filter; }
    QLabel* naamlabel() const { return m_naam; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    void werkBij();
    QWidget* kaarten();

    LessenlijstModel* m_model;
    bool m_begonnen = false;
    QWidget* m_kop;
    QLabel* m_naam;
    LeerlingAvatar* m_avatar;
    Sluitkruis* m_sluit;
    QCheckBox* m_filter;
    Draaiwiel* m_wiel;
    Placeholder* m_leeg;
    QScrollArea* m_rol;
};

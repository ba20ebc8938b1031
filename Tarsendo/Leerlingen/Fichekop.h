#pragma once

#include "Kern/Basis/Kalender.h"

#include <QStringList>
#include <QWidget>

class Fotoavatar;
class FichekopModel;
class Getekendeknop;
class LeerlingficheModel;
class QHBoxLayout;
class QLabel;
class QScrollArea;

// The fixed top of a pupil's record: photo, name, summary, the birthday on the day and the
// characteristics valid now; at the right the previous and next pupil (also Ctrl+[ and Ctrl+] while
// the record shows) and "Naar de les".
class Fichekop : public QWidget {
    Q_OBJECT

public:
    explicit Fichekop(LeerlingficheModel& fiche, QWidget* ouder = nullptr,
                      Kalender kalender = Kalender::vanHetSysteem());

    FichekopModel& model() const { return *m_model; }
    Fotoavatar* fotoavatar() const { return m_avatar; }
    QLabel* naamlabel() const { return m_naam; }
    QLabel* samenvattinglabel() const { return m_samenvatting; }
    // Hidden unless it is the pupil's birthday.
    QWidget* verjaardag() const { return m_verjaardag; }
    QLabel* verjaardaglabel() const { return m_verjaardagtekst; }
    // Hidden without characteristics valid now.
    QScrollArea* pillen() const { return m_pillen; }
    Getekendeknop* vorigeKnop() const { return m_vorige; }
    Getekendeknop* volgendeKnop() const { return m_volgende; }
    // Hidden while the pupil has no enrolment in the year the record shows.
    Getekendeknop* naarDeLesKnop() const { return m_naarDeLes; }

    static constexpr int grootsteBreedte = 1100;

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void toon();
    void toonFoto();
    void toonPillen();

    FichekopModel* m_model;
    Fotoavatar* m_avatar;
    QLabel* m_naam;
    QLabel* m_samenvatting;
    QWidget* m_verjaardag;
    QLabel* m_verjaardagtekst;
    QScrollArea* m_pillen;
    QHBoxLayout* m_pillenrij;
    QStringList m_getoondePillen;
    Getekendeknop* m_vorige;
    Getekendeknop* m_volgende;
    Getekendeknop* m_naarDeLes;
};

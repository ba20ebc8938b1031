#pragma once

#include "Tarsendo/Leerlingen/LeerlingficheModel.h"
#include "Tarsendo/Leerlingen/Lesuurrij.h"

#include <QList>
#include <QWidget>

class Draaiwiel;
class Pilsegmenten;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

// The right column of the pupil record: a switch between the lesson hours of the pupil's academy
// in the shown year, to drag onto a subject, and the library of works.
class Fichevoorraad : public QWidget {
    Q_OBJECT

public:
    // One hour of the list: the hour row, shaded while the pointer is over it.
    class Regel : public QWidget {
    public:
        Regel(LeerlingficheModel& model, const LeerlingficheModel::Lesuurregel& regel,
              QWidget* ouder = nullptr);
        Lesuurrij* rij() const { return m_rij; }
        bool zweeft() const { return m_zweeft; }
        void zetZweeft(bool zweeft);

    protected:
        void enterEvent(QEnterEvent*) override;
        void leaveEvent(QEvent*) override;
        void paintEvent(QPaintEvent*) override;

    private:
        LeerlingficheModel& m_model;
        Lesuurrij* m_rij;
        bool m_zweeft = false;
    };

    explicit Fichevoorraad(LeerlingficheModel& model, QWidget* ouder = nullptr);

    Pilsegmenten* tabs() const { return m_tabs; }
    QList<Regel*> regels() const { return m_regels; }
    QLabel* jaarlabel() const { return m_jaar; }
    QLabel* legetekst() const { return m_leeg; }
    Draaiwiel* draaiwiel() const { return m_wiel; }
    // The library stand-in while that tab shows; null otherwise.
    QWidget* bibliotheek() const { return m_bibliotheek; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void hideEvent(QHideEvent* gebeurtenis) override;

private:
    void toon();
    void laatBibliotheekLos();
    void toonLesuren();
    void toonBibliotheek();

    LeerlingficheModel& m_model;
    Pilsegmenten* m_tabs;
    QStackedWidget* m_stapel;
    QWidget* m_lesuren;
    QLabel* m_jaar;
    QStackedWidget* m_lijstOfLeeg;
    QVBoxLayout* m_lijst;
    QLabel* m_leeg;
    Draaiwiel* m_wiel;
    QWidget* m_bibliotheekplaats;
    QWidget* m_bibliotheek = nullptr;
    QList<Regel*> m_regels;
    // What the list shows now; it is rebuilt only when that changes, so the row under the pointer
    // survives a change of the hover alone.
    QList<std::pair<QString, Lesuurrij::Inhoud>> m_getoond;
};

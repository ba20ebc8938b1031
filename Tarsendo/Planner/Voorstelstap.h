#pragma once

#include "Tarsendo/Planner/VoorstelstapModel.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

class Administratie;
class Keuzelijst;
class Naamregel;
class Nietgeplaatstvak;
class Pilknop;
class QAction;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class ToewijzingModel;
class Uurkaart;
class Veldlabel;
class VersleepbareKolom;

// The planner sheet's step "Verdelen": the toolbar that makes, updates, restarts and clears the
// proposal with its result line; the board of hour cards by weekday, scrolling both ways, beside the
// side column with the unplaced box, the pupils without lesson moments and the legend; and, while the
// academy has no proposal, the note under the board. It draws `VoorstelstapModel` and follows the
// store through it, keeping the cards and rows that stay.
class Voorstelstap : public QWidget {
    Q_OBJECT

public:
    // `toewijzing` is the sheet's model; it outlives this.
    Voorstelstap(Administratie& administratie, ToewijzingModel& toewijzing, QWidget* ouder = nullptr);

    VoorstelstapModel& model() const { return *m_model; }

    Pilknop* verdeelknop() const { return m_verdeel; }
    QCheckBox* herschik() const { return m_herschik; }
    Pilknop* meerknop() const { return m_meer; }
    Keuzelijst* meer() const { return m_meerlijst; }
    QLabel* uitslag() const { return m_uitslag; }
    QScrollArea* bord() const { return m_bord; }
    VersleepbareKolom* zijkolom() const { return m_zijkolom; }
    // The cards of the board, by weekday and begin time.
    QList<Uurkaart*> kaarten() const;
    Uurkaart* kaart(const QString& lesuurId) const { return m_kaartPerId.value(lesuurId); }
    Nietgeplaatstvak* nietgeplaatst() const { return m_nietgeplaatst; }
    // The list of pupils without lesson moments, hidden while it is empty, its title and its rows.
    QWidget* zonderKeuzes() const { return m_zonderKeuzes; }
    Veldlabel* zonderKeuzesTitel() const { return m_zonderKeuzesTitel; }
    QList<Naamregel*> zonderKeuzesRegels() const;
    QWidget* legende() const { return m_legende; }
    QLabel* notitie() const { return m_notitie; }

    // A planner run under the wait cursor: it is synchronous and holds the interface meanwhile.
    void verdeel(bool opnieuw);

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    // What a column shows of its weekday: the name and which hours, in order.
    struct Kolombeeld {
        QString naam;
        QStringList uren;
        bool operator==(const Kolombeeld&) const = default;
    };

    QWidget* bouwWerkbalk();
    QWidget* bouwZijkolom();
    QWidget* bouwLegende();
    void planBijwerken();
    // Only while shown: a step out of sight is drawn again when it shows.
    void werkBij();
    void werkBordBij();
    void werkZonderKeuzesBij();

    ToewijzingModel& m_toewijzing;
    VoorstelstapModel* m_model;

    Pilknop* m_verdeel;
    QCheckBox* m_herschik;
    Pilknop* m_meer;
    Keuzelijst* m_meerlijst;
    QAction* m_wis = nullptr;
    QLabel* m_uitslag;
    QScrollArea* m_bord;
    QHBoxLayout* m_kolommen;
    QList<QWidget*> m_kolomvakken;
    QList<Kolombeeld> m_getoond; // the weekdays and hours the columns show
    QHash<QString, Uurkaart*> m_kaartPerId;
    VersleepbareKolom* m_zijkolom;
    Nietgeplaatstvak* m_nietgeplaatst;
    QWidget* m_zonderKeuzes;
    QVBoxLayout* m_zonderKeuzesRegels;
    Veldlabel* m_zonderKeuzesTitel;
    QWidget* m_legende;
    QWidget* m_notitielijn;
    QLabel* m_notitie;
    bool m_gepland = false;
    bool m_verouderd = true;
};

#pragma once

#include "Kern/Basis/Kalender.h"

#include "Tarsendo/Lessen/LessenoverzichtModel.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class Academiefilter;
class HoofdSchermModel;
class Pilknop;
class Placeholder;
class QBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class Verwijderingsvraag;
class Zoekpil;

// The list column of all lessons: the academy filter with the summary and the search, the lessons
// of the last three weeks (or every match of a search) in one section per day, the way to the table
// for older ones, and the delete button for the selected lesson. The selection is the main window's.
class Lessenoverzicht : public QWidget {
    Q_OBJECT

public:
    explicit Lessenoverzicht(HoofdSchermModel& hoofd, Kalender kalender = Kalender::vanHetSysteem(),
                             QWidget* ouder = nullptr);
    ~Lessenoverzicht() override;

    LessenoverzichtModel& model() const { return *m_model; }
    Zoekpil* zoekpil() const { return m_zoekpil; }
    QScrollArea* rol() const { return m_rol; }
    QLabel* samenvatting() const { return m_samenvatting; }
    QPushButton* toonAlles() const { return m_toonAlles; }
    Pilknop* verwijderknop() const { return m_verwijderen; }
    Placeholder* leeg() const { return m_leeg; }
    Verwijderingsvraag* vraag() const { return m_vraag; }
    // The row of a listed lesson, the widget that takes its clicks.
    QWidget* rij(const QString& lesId) const;
    // The context menu of a row.
    QMenu* maakMenu(const QString& lesId);

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    class Rijkader;

    void bouwKop(QWidget* kop);
    QWidget* bouwVoet();
    void werkBij();
    void werkSelectieBij();
    void naarSelectie();
    void schikFilterregel();
    void plaatsLeegtekst();
    void volgVerwijdering();

    LessenoverzichtModel* m_model;
    Academiefilter* m_filter;
    QLabel* m_samenvatting;
    QBoxLayout* m_filterregel;
    Zoekpil* m_zoekpil;
    QScrollArea* m_rol;
    QPushButton* m_toonAlles = nullptr;
    Pilknop* m_verwijderen;
    Placeholder* m_leeg = nullptr;
    QHash<QString, Rijkader*> m_rijen;
    QPointer<QWidget> m_inhoud;
    QList<LessenoverzichtModel::Dag> m_dagen; // what the rows show
    bool m_vers = true;                       // the store changed since the rows were made
    Verwijderingsvraag* m_vraag;
};

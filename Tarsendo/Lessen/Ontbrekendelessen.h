#pragma once

#include "Kern/Basis/Kalender.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

class HoofdSchermModel;
class Kolomkop;
class OntbrekendelessenModel;
class Ontbrekenderij;
class Placeholder;
class QScrollArea;
class QVBoxLayout;

// The list column "Les niet ingevuld": the count in its header, the lessons still to be filled in
// under one header per day (the header of the day in view stays pinned at the top) and the empty
// text when there are none. A click selects a lesson in the main window, which opens its sheet.
class Ontbrekendelessen : public QWidget {
    Q_OBJECT

public:
    explicit Ontbrekendelessen(HoofdSchermModel& hoofd, Kalender kalender = Kalender::vanHetSysteem(),
                               QWidget* ouder = nullptr);

    OntbrekendelessenModel& model() const { return *m_model; }
    QScrollArea* rol() const { return m_rol; }
    Placeholder* leeg() const { return m_leeg; }
    Ontbrekenderij* rij(const QString& lesId) const { return m_rijen.value(lesId); }
    QString telling() const;
    // The day title pinned over the list; empty while the section's own header shows.
    QString vastgezetteDag() const;

protected:
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    class Dagkop;

    void vraagWerkBij();
    void werkBij();
    void zetVast();

    OntbrekendelessenModel* m_model;
    QVBoxLayout* m_lagen;
    Kolomkop* m_kop = nullptr;
    QString m_telling;
    QScrollArea* m_rol;
    Placeholder* m_leeg;
    Dagkop* m_vast;
    QList<QPointer<Dagkop>> m_dagkoppen;
    QHash<QString, Ontbrekenderij*> m_rijen;
    bool m_gevraagd = false;
};

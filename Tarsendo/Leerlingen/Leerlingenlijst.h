#pragma once

#include "Kern/Basis/Wekker.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <memory>

class Academiefilter;
class Getekendeknop;
class HoofdSchermModel;
class Infoknop;
class Kiespil;
class Leerlingacties;
class LeerlingenlijstModel;
class Leerlinglijstrij;
class Placeholder;
class QLabel;
class QMenu;
class QScrollArea;
class Voorkeuren;
class Zoekpil;

// The pupil list column of the four pupil destinations: a header with the academy filter, the sort
// button, the grade pills, the count or notice and the search, then one row per shown pupil and the
// add button. Rows are made only as they come into view and are kept per pupil. The selection is
// the main window's; the column carries the pupil actions of its context menu and, on the
// timetable, is where a pupil dragged out of an hour is dropped.
class Leerlingenlijst : public QWidget {
    Q_OBJECT

public:
    // Without `voorkeuren` the info button's hidden flag lives as long as the column.
    Leerlingenlijst(HoofdSchermModel& hoofd, Voorkeuren* voorkeuren, Wekker& wekker = Wekker::systeem(),
                    QWidget* ouder = nullptr);
    ~Leerlingenlijst() override;

    LeerlingenlijstModel& model() const { return *m_model; }
    Leerlingacties& acties() const { return *m_acties; }
    Zoekpil* zoekpil() const { return m_zoekpil; }
    QScrollArea* rol() const { return m_rol; }
    // The row of a pupil while it is made; rows come as they scroll into view.
    Leerlinglijstrij* rij(const QString& leerlingId) const;
    // The context menu of a row, filled for the pupils it acts on (its property "ids").
    QMenu* maakMenu(const QString& leerlingId);

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    void dragEnterEvent(QDragEnterEvent* gebeurtenis) override;
    void dragMoveEvent(QDragMoveEvent* gebeurtenis) override;
    void dropEvent(QDropEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    class Rijenvlak;

    void bouwKop(QWidget* kop);
    void werkBij();
    void werkKopBij();
    void werkStaatBij();
    void plaatsRijen();
    void naarSelectie();
    Leerlinglijstrij* maakRij(const QString& id);

    std::unique_ptr<Voorkeuren> m_eigenVoorkeuren;
    Voorkeuren* m_voorkeuren;
    QPointer<HoofdSchermModel> m_hoofd;
    LeerlingenlijstModel* m_model;
    Leerlingacties* m_acties;
    QAction* m_alles;

    Academiefilter* m_filter;
    Getekendeknop* m_sorteer;
    QWidget* m_pillen;
    QList<Kiespil*> m_graadknoppen;
    QWidget* m_rooster;
    QLabel* m_melding;
    QWidget* m_tellingrij;
    QLabel* m_telling;
    Infoknop* m_info;
    QWidget* m_tellingstrek;
    Zoekpil* m_zoekpil;

    QScrollArea* m_rol;
    Rijenvlak* m_vlak;
    Getekendeknop* m_toevoegen;
    Placeholder* m_leeg = nullptr;
    QHash<QString, Leerlinglijstrij*> m_rijen;
    QSet<QString> m_actueel; // rows whose content is up to date
    bool m_slepen = false;   // the rows carry drag areas (timetable)
};

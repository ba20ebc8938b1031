#pragma once

#include "Kern/Basis/Kalender.h"

#include <QWidget>

class Academiefilter;
class HoofdSchermModel;
class Lessentabelmodel;
class Lestabelcel;
class Placeholder;
class QItemSelection;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;
class Verwijderingsvraag;
class Zoekpil;

// Every lesson with content as a sortable table: the search, the academy filter, "Wis filters" and
// the count above it; a click on a header sorts on that column, a double click or "Toon les" opens a
// lesson in the all-lessons area, and the context menu deletes the selected lessons in view.
class Lessentabel : public QWidget {
    Q_OBJECT

public:
    explicit Lessentabel(HoofdSchermModel& hoofd, Kalender kalender = Kalender::vanHetSysteem(),
                         QWidget* ouder = nullptr);
    ~Lessentabel() override;

    Lessentabelmodel& model() const { return *m_model; }
    QTableView* tabel() const { return m_tabel; }
    Zoekpil* zoekpil() const { return m_zoekpil; }
    QPushButton* wisFilters() const { return m_wisFilters; }
    QLabel* telling() const { return m_telling; }
    Placeholder* leeg() const { return m_leeg; }
    Verwijderingsvraag* vraag() const { return m_vraag; }
    // The context menu for the row of `lesId` (its property "ids": the lessons it acts on).
    QMenu* maakMenu(const QString& lesId);

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void bouwKop(QWidget* kop);
    void bouwTabel();
    void werkBij();
    void naarModelselectie(const QItemSelection& gekozen, const QItemSelection& losgelaten);
    void naarTabelselectie();
    void werkLeegBij();
    void volgVerwijdering();
    void schikKolommen();

    Lessentabelmodel* m_model;
    Lestabelcel* m_cellen;
    Zoekpil* m_zoekpil;
    Academiefilter* m_filter;
    QPushButton* m_wisFilters;
    QLabel* m_telling;
    QTableView* m_tabel;
    Placeholder* m_leeg = nullptr;
    Verwijderingsvraag* m_vraag;
    bool m_volgt = false;         // the view follows the model's selection
    bool m_schikt = false;        // the widths are being fitted: no teacher's change
    bool m_eigenBreedtes = false; // the teacher sized a column: the widths stay as they are
};

#pragma once

#include "Tarsendo/Leerlingen/Kolomindeling.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class Bulkbewerking;
class HoofdSchermModel;
class Leerlingacties;
class Leerlingentabelcel;
class Leerlingentabelfilters;
class LeerlingentabelModel;
class Leerlingentabelrijen;
class Leerlingentabelselectie;
class Lesmomentencel;
class Placeholder;
class QItemSelection;
class QMenu;
class QTableView;
class Voorkeuren;

// The pupils table of the main window: the filter bar, one sortable row per pupil with movable,
// resizable and hideable columns whose layout is kept under "leerlingenkolommen", and the selection
// bar. It tells the window how many rows are selected, takes the toolbar's request to edit them and
// opens a pupil's record on a double click or Return.
class Leerlingentabel : public QWidget {
    Q_OBJECT

public:
    static inline const QString indelingsleutel = QStringLiteral("leerlingenkolommen");

    // Without `voorkeuren` the column layout and the hint live as long as the table.
    Leerlingentabel(HoofdSchermModel& hoofd, Voorkeuren* voorkeuren, QWidget* ouder = nullptr);
    ~Leerlingentabel() override;

    LeerlingentabelModel& model() const { return *m_model; }
    Leerlingacties& acties() const { return *m_acties; }
    Leerlingentabelrijen& rijen() const { return *m_rijen; }
    QTableView* tabel() const { return m_tabel; }
    Leerlingentabelfilters* filters() const { return m_filters; }
    Leerlingentabelselectie* selectiebalk() const { return m_selectiebalk; }
    QMenu* kolommenmenu() const { return m_kolommenmenu; }
    const Kolomindeling& indeling() const { return m_indeling; }
    // The one cell over the hovered "Lesmomenten" cell, with its popup; hidden elsewhere.
    Lesmomentencel* zweefcel() const { return m_zweefcel; }
    Bulkbewerking* bulkblad() const;
    // The context menu for the row of `leerlingId` (its property "ids": the pupils it acts on).
    QMenu* maakMenu(const QString& leerlingId);

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void bouwTabel();
    void leesIndeling();
    void pasIndelingToe();
    void bewaarIndeling();
    void vulKolommenmenu();
    void kolomVerplaatst();
    void kolomVergroot(int kolom, int breedte);

    void naarModelselectie(const QItemSelection& gekozen, const QItemSelection& losgelaten);
    void naarTabelselectie();
    void naRijen();
    void toonSelectiebalk();
    void volgSelectie();
    void volgHoofd();
    void volgBulk();
    void werkSorteringBij();
    void werkLeegBij();
    void zweef(const QPoint& plek);

    std::unique_ptr<Voorkeuren> m_eigenVoorkeuren;
    Voorkeuren* m_voorkeuren;
    QPointer<HoofdSchermModel> m_hoofd;
    LeerlingentabelModel* m_model;
    Leerlingacties* m_acties;
    Leerlingentabelrijen* m_rijen;
    Leerlingentabelcel* m_cellen;
    Leerlingentabelfilters* m_filters;
    Leerlingentabelselectie* m_selectiebalk;
    QWidget* m_selectielijn;
    QTableView* m_tabel;
    QMenu* m_kolommenmenu;
    Placeholder* m_leeg = nullptr;
    Lesmomentencel* m_zweefcel;
    QPointer<Bulkbewerking> m_blad;
    Kolomindeling m_indeling;
    bool m_pastToe = false; // the header follows the layout: its signals are no teacher's change
    bool m_volgt = false;   // the view follows the model's selection
};

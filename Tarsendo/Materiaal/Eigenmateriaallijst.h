#pragma once

#include <QWidget>

class EigenmateriaalschermModel;
class QVBoxLayout;

// The list of pieces of the own-material screen as it stands for now: one plain row per visible
// piece, its name and kind, draggable onto a folder. Its menu and actions follow later.
class Eigenmateriaallijst : public QWidget {
    Q_OBJECT

public:
    explicit Eigenmateriaallijst(EigenmateriaalschermModel& model, QWidget* ouder = nullptr);

    // The names of the rows shown, in order.
    QStringList namen() const;

private:
    void volg();

    EigenmateriaalschermModel& m_model;
    QVBoxLayout* m_rijen;
    QStringList m_ids;
};

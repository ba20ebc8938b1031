#pragma once

#include "Tarsendo/Materiaal/EigenmateriaalschermModel.h"

#include <QAbstractButton>

// One row of the own-material folder column: its symbol, its title on one line and its count when
// above 0, on a tile while chosen and outlined while dragged pieces hover over it.
class Maprijknop : public QAbstractButton {
    Q_OBJECT

public:
    explicit Maprijknop(EigenmateriaalschermModel::Maprij rij, QWidget* ouder = nullptr);

    const EigenmateriaalschermModel::Maprij& rij() const { return m_rij; }
    void zetRij(EigenmateriaalschermModel::Maprij rij);
    bool omlijnd() const { return m_omlijnd; }
    void zetOmlijnd(bool omlijnd);
    // The count as it shows; empty at 0.
    QString aantaltekst() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    EigenmateriaalschermModel::Maprij m_rij;
    bool m_omlijnd = false;
};

#pragma once

#include "Tarsendo/Importeren/ImportschermModel.h"

#include <QStringList>
#include <QWidget>

// The rows of an import list, stacked with a line between them, at most `ImportschermModel::lijstgrens`
// of them, then "… en nog " and the number left out.
class Rijenlijst : public QWidget {
    Q_OBJECT

public:
    // `maak` builds the view of row `i` of the `aantal` rows; only the shown ones are built.
    Rijenlijst(qsizetype aantal, const std::function<QWidget*(qsizetype i)>& maak, QWidget* ouder = nullptr);

    qsizetype getoond() const { return m_getoond; }

private:
    qsizetype m_getoond = 0;
};

// A row of the preview: a title, a subtitle when there is one and each remark in orange.
class VoorbeeldRij : public QWidget {
    Q_OBJECT

public:
    VoorbeeldRij(const QString& titel, const QString& ondertitel, const QStringList& opmerkingen,
                 QWidget* ouder = nullptr);
};

// A row of the file that did not go in: its name, a pill for its kind, its row number, the reason and
// the filled cells.
class NietMeeRij : public QWidget {
    Q_OBJECT

public:
    explicit NietMeeRij(const ImportschermModel::NietMee& rij, QWidget* ouder = nullptr);
};

#pragma once

#include <QStyledItemDelegate>

class Administratie;
class Lessentabelmodel;

// The cells of the lessons table: dates and grades in digits of one width, the name in medium
// weight, the mailed check mark centred, and the academy behind its coloured dot.
class Lestabelcel : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int rand = 6;

    Lestabelcel(const Lessentabelmodel& model, QObject* ouder = nullptr);

    void paint(QPainter* schilder, const QStyleOptionViewItem& optie,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* optie, const QModelIndex& index) const override;

private:
    const Lessentabelmodel& m_model;
};

#pragma once

#include <QWidget>

class QLabel;

// A key figure: a caption over a figure in large monospaced digits.
class Kerncijfer : public QWidget {
    Q_OBJECT

public:
    Kerncijfer(const QString& label, const QString& waarde, QWidget* ouder = nullptr);

    QString label() const;
    QString waarde() const;
    void zetWaarde(const QString& waarde);

private:
    QLabel* m_label;
    QLabel* m_waarde;
};

#pragma once

#include <QWidget>

class QLabel;
class Veldkop;

// The header line of a card: an icon on a soft accent tile, a semibold title, room at the end.
class Kaartkop : public QWidget {
    Q_OBJECT

public:
    Kaartkop(const QString& titel, const QString& symbool, QWidget* rechts = nullptr,
             QWidget* ouder = nullptr);

    QLabel* titel() const { return m_titel; }

private:
    QLabel* m_titel;
};

// One labelled row of a form: a label column of 120 points (orange with `fout`) and the field;
// every row but the first of its group has a line above it.
class Formregel : public QWidget {
    Q_OBJECT

public:
    Formregel(const QString& label, QWidget* inhoud, bool fout = false, bool eerste = false,
              QWidget* ouder = nullptr);
    // A row whose label column is `kop`, which may carry the required mark.
    Formregel(Veldkop* kop, QWidget* inhoud, bool eerste = false, QWidget* ouder = nullptr);

    // Null for a row led by another widget than a label.
    QLabel* label() const { return m_label; }
    // Null for a row made from a plain label.
    Veldkop* kop() const { return m_kop; }
    bool heeftLijn() const { return m_lijn != nullptr; }
    void zetFout(bool fout);

protected:
    // A row led by any widget in the 120-wide label column (a checkbox, for instance).
    Formregel(QWidget* kop, QWidget* inhoud, bool eerste, QWidget* ouder);

private:
    void bouw(QWidget* kop, QWidget* inhoud, bool eerste);

    QLabel* m_label = nullptr;
    Veldkop* m_kop = nullptr;
    QWidget* m_lijn = nullptr;
};

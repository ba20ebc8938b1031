#pragma once

#include <QWidget>

class QLabel;
class Verplichtteken;

// The label of a form row: secondary ink, orange with `fout`, and the required mark after it when
// the field is required.
class Veldkop : public QWidget {
    Q_OBJECT

public:
    explicit Veldkop(const QString& label, bool verplicht = false, bool fout = false,
                     QWidget* ouder = nullptr);

    QLabel* label() const { return m_label; }
    // Null when the field is not required.
    Verplichtteken* teken() const { return m_teken; }
    bool fout() const { return m_fout; }
    void zetFout(bool fout);

private:
    QLabel* m_label;
    Verplichtteken* m_teken = nullptr;
    bool m_fout = false;
};

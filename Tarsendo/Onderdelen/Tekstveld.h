#pragma once

#include "Tarsendo/Onderdelen/Invulregel.h"

#include <functional>

class QLineEdit;

// A required text row: always with the required mark, a plain field with the label as placeholder.
// Enter runs `bijEnter` when there is one and goes no further; without it, Enter reaches the sheet.
class Tekstveld : public Invulregel {
    Q_OBJECT

public:
    Tekstveld(const QString& label, const QString& tekst, bool fout = false, bool eerste = false,
              std::function<void()> bijEnter = {}, QWidget* ouder = nullptr);

    QLineEdit* veld() const { return m_veld; }

    // A borderless one-line field for a form row.
    static QLineEdit* kaalVeld(const QString& plaatshouder);
    // Shows `tekst` in the field unless it shows it already, keeping the cursor of the one typing.
    static void zetTekst(QLineEdit* veld, const QString& tekst);

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    Tekstveld(QLineEdit* veld, const QString& label, const QString& tekst, bool fout, bool eerste,
              std::function<void()> bijEnter, QWidget* ouder);

    QLineEdit* m_veld;
    std::function<void()> m_bijEnter;
};

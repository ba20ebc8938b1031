#pragma once

#include "Tarsendo/Ouderportaal/OuderberichtrijModel.h"

#include <QWidget>

class Pilknop;
class QLabel;

// One family's message: who it is about, when, the text, the sender, and its buttons. The reply
// sheet it opens hangs on the window, so it outlives a row that the inbox draws anew.
class Ouderberichtrij : public QWidget {
    Q_OBJECT

public:
    Ouderberichtrij(OuderberichtrijModel model, QWidget* ouder = nullptr);

    const OuderberichtrijModel& model() const { return m_model; }
    QLabel* tekst() const { return m_tekst; }
    // The button of that label, or null when the row has none.
    Pilknop* knop(const QString& tekst) const;

private:
    OuderberichtrijModel m_model;
    QLabel* m_tekst;
};

#pragma once

#include "Kern/Leerlingen/Kenmerk.h"

#include <QDialog>

#include <functional>

// The sheet "Kenmerk toevoegen": a name, a start and maybe an end; "Bewaar" hands the new
// characteristic to the host.
class NieuwKenmerk : public QDialog {
    Q_OBJECT
public:
    using Bewaar = std::function<void(const Kenmerk&)>;
    explicit NieuwKenmerk(Bewaar bewaar, QWidget* ouder = nullptr);
    // Opens the sheet window-modal over `ouder`; it deletes itself once closed.
    static NieuwKenmerk* open(QWidget* ouder, Bewaar bewaar);

private:
    Bewaar m_bewaar;
};

#pragma once

#include "Kern/Lessen/Leswijzigingverzoek.h"
#include "Tarsendo/Onderdelen/Glasmenu.h"

#include <functional>

// The toolbar menu "Leswijziging toevoegen": an absence or a day's move, for the day `dag` gives when
// an entry is chosen. The request goes to `zet` after the menu has closed.
class Leswijzigingknop : public Glasmenu {
    Q_OBJECT

public:
    Leswijzigingknop(std::function<QDateTime()> dag, std::function<void(const Leswijzigingverzoek&)> zet,
                     QWidget* ouder = nullptr);
};

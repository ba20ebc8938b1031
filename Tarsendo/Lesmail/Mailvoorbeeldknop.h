#pragma once

#include "Kern/Lessen/Mailvoorbeeld.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include <functional>

// "Volledige mail": opens the mail as it is at the press in a window of its own; each press a new one.
class Mailvoorbeeldknop : public Pilknop {
    Q_OBJECT

public:
    explicit Mailvoorbeeldknop(std::function<Mailvoorbeeld()> voorbeeld, QWidget* ouder = nullptr);

private:
    std::function<Mailvoorbeeld()> m_voorbeeld;
};

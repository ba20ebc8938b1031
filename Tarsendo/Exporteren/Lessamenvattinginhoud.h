#pragma once

#include "Kern/Lessen/Lessamenvatting.h"

#include <QWidget>

// A lesson summary as cards: one per section with notes, then the repertoire; one line when empty.
class Lessamenvattinginhoud : public QWidget {
    Q_OBJECT

public:
    explicit Lessamenvattinginhoud(const Lessamenvatting& samenvatting, QWidget* ouder = nullptr);
};

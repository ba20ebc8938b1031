#pragma once

#include <QMenu>

// A popover list of choice rows below its control: each row padded 10 by 5, white on the platform
// accent (radius 5) while the pointer is over it.
class Keuzelijst : public QMenu {
    Q_OBJECT

public:
    explicit Keuzelijst(QWidget* ouder = nullptr, int minimumBreedte = 200);

    // Opens below `onder`, aligned to its leading edge.
    void openOnder(QWidget* onder);
};

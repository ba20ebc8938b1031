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

    // The entry acts when chosen and leaves the list open.
    static void houdOpen(QAction* actie);
    static bool houdtOpen(const QAction* actie);

protected:
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    // Triggers an entry that keeps the list open; false for any other entry.
    bool kiesZonderSluiten(QAction* actie);
};

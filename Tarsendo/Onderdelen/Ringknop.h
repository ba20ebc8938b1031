#pragma once

#include <QToolButton>

class Focusring;

// A tool button that shows the focus the keyboard gave it with the interface's focus ring, over a
// look (raised only under the pointer, or set by a style sheet) that would show none.
class Ringknop : public QToolButton {
    Q_OBJECT

public:
    explicit Ringknop(QWidget* ouder = nullptr);

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;

private:
    Focusring* m_focusring;
};

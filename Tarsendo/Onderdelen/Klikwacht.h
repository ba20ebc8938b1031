#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

// Closes a sheet when the teacher clicks beside it. A window-modal sheet cannot have this: its
// parent window's clicks are swallowed before any widget or event filter sees them. So the sheet
// is shown without modality and this invisible layer lies over its parent window's content while
// the sheet is shown: it takes the click (the controls beneath stay out of reach, as under a
// modal sheet) and runs `sluit`. It goes when the sheet goes.
class Klikwacht : public QWidget {
    Q_OBJECT

public:
    // Watches the window of `blad`'s parent; nothing happens for a sheet without a parent.
    Klikwacht(QWidget* blad, std::function<void()> sluit);

    QWidget* blad() const { return m_blad; }

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    void mousePressEvent(QMouseEvent* gebeurtenis) override;

private:
    void dek();

    QPointer<QWidget> m_blad;
    std::function<void()> m_sluit;
};

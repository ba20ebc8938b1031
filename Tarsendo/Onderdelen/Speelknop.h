#pragma once

#include <QAbstractButton>

class Draaiwiel;
class Focusring;

// The round play button of a sound: play, pause, or a small turning wheel while the sound is fetched.
// What a click means, and both states, belong to the caller; only the circle answers the pointer, and
// the button stays clickable while it waits.
class Speelknop : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int maat = 26;

    Speelknop(bool speelt, bool haaltOp, QWidget* ouder = nullptr);

    void zet(bool speelt, bool haaltOp);
    bool speelt() const { return m_speelt; }
    bool haaltOp() const { return m_haaltOp; }
    // The symbol drawn when no wheel turns.
    QString symbool() const;
    Draaiwiel* draaiwiel() const { return m_wiel; }

    QSize sizeHint() const override { return {maat, maat}; }

protected:
    bool hitButton(const QPoint& punt) const override;
    void paintEvent(QPaintEvent*) override;

private:
    bool m_speelt = false;
    bool m_haaltOp = false;
    Draaiwiel* m_wiel;
    Focusring* m_focusring;
};

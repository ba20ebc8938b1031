#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

// The longest stretch this thread's event loop ran no timer while the meter lives, the stretch still
// under way included: how long the window stood still.
class Stiltemeter : public QObject {
public:
    Stiltemeter() {
        m_klok.start();
        m_tik.callOnTimeout(this, [this] {
            const qint64 nu = m_klok.elapsed();
            m_langste = std::max(m_langste, nu - m_vorige);
            m_vorige = nu;
        });
        m_tik.start(5);
    }
    qint64 langste() const { return std::max(m_langste, m_klok.elapsed() - m_vorige); }
    // Since the meter began.
    qint64 duur() const { return m_klok.elapsed(); }

private:
    QTimer m_tik;
    QElapsedTimer m_klok;
    qint64 m_vorige = 0;
    qint64 m_langste = 0;
};

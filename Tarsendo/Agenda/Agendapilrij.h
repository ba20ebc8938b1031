#pragma once

#include "Tarsendo/Onderdelen/Getekendeknop.h"

#include <optional>

// One calendar in the filter pill's list: a check mark while the calendar is shown (it keeps its
// place, clear, while hidden, so the names stay in line), the calendar's dot and its name.
class Agendapilrij : public Getekendeknop {
    Q_OBJECT

public:
    Agendapilrij(const QString& naam, std::optional<qint64> tint, bool getoond, QWidget* ouder = nullptr);

    bool getoond() const { return m_getoond; }
    const std::optional<qint64>& tint() const { return m_tint; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<qint64> m_tint;
    bool m_getoond;
};

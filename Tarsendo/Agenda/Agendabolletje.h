#pragma once

#include <QWidget>

#include <optional>

// The small round dot of a calendar's colour (its tint); without a tint, the accent colour of the
// plain own activities. Only decoration: it takes no focus and says nothing to accessibility.
class Agendabolletje : public QWidget {
    Q_OBJECT

public:
    explicit Agendabolletje(std::optional<qint64> tint, qreal maat = 8, QWidget* ouder = nullptr);

    const std::optional<qint64>& tint() const { return m_tint; }
    void zetTint(std::optional<qint64> tint);
    // The colour it is drawn in now.
    QColor kleur() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<qint64> m_tint;
    qreal m_maat;
};

#pragma once

#include <QAbstractButton>

// A button that draws itself: a text, optionally with a symbol before it. The looks of the
// interface (pill, sheet, brand and toggle buttons) derive from it.
class Getekendeknop : public QAbstractButton {
    Q_OBJECT

public:
    explicit Getekendeknop(const QString& tekst, const QString& symbool = {}, QWidget* ouder = nullptr);

    const QString& symbool() const { return m_symbool; }
    void zetSymbool(const QString& symbool);

    bool ingedrukt() const { return isDown(); }
    bool erboven() const { return m_erboven; }

protected:
    // The size of the label (symbol, spacing, text) in the given font.
    QSizeF labelmaat(const QFont& letters, qreal tussenruimte) const;
    // Draws the label centred in `vak`.
    void tekenLabel(QPainter& schilder, const QRectF& vak, const QFont& letters, const QColor& kleur,
                    qreal tussenruimte) const;

    bool event(QEvent* gebeurtenis) override;

private:
    QString m_symbool;
    bool m_erboven = false;
};

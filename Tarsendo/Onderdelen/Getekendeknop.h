#pragma once

#include <QAbstractButton>

// A button that draws itself: a text, optionally with a symbol before (or after) it. The looks of the
// interface (pill, sheet, brand and toggle buttons) derive from it; over each it draws the focus ring
// when the keyboard brought the focus there.
class Focusring;

class Getekendeknop : public QAbstractButton {
    Q_OBJECT

public:
    explicit Getekendeknop(const QString& tekst, const QString& symbool = {}, QWidget* ouder = nullptr);

    const QString& symbool() const { return m_symbool; }
    void zetSymbool(const QString& symbool);
    // The symbol after the text instead of before it ("Verder >").
    void zetSymboolAchter(bool achter);

    // The short form of a bar short of room: only the symbol shows. The title stays the button's
    // text and accessible name and leads its tooltip. A button without a symbol keeps its title.
    bool kort() const { return m_kort && !m_symbool.isEmpty(); }
    void zetKort(bool kort);
    // The size hint of either form, whichever shows now.
    QSize maatIn(bool kort) const;
    // The tooltip as it shows.
    QString tip() const;

    bool ingedrukt() const { return isDown(); }
    bool erboven() const { return m_erboven; }

protected:
    // The size of the label (symbol, spacing, text) in the given font.
    QSizeF labelmaat(const QFont& letters, qreal tussenruimte) const;
    // Draws the label centred in `vak`.
    void tekenLabel(QPainter& schilder, const QRectF& vak, const QFont& letters, const QColor& kleur,
                    qreal tussenruimte) const;

    // Where the focus ring goes: the whole button as a capsule, unless the look says otherwise.
    virtual QRectF focusvak() const { return rect(); }
    virtual qreal focusstraal() const { return -1; }

    bool event(QEvent* gebeurtenis) override;

private:
    QString m_symbool;
    bool m_erboven = false;
    bool m_achter = false;
    // Mutable so that `maatIn` can measure the other form.
    mutable bool m_kort = false;
    Focusring* m_focusring;
};

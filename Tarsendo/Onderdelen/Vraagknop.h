#pragma once

#include <QMessageBox>
#include <QPushButton>

// An answer of a question dialog in the application's capsule look: the default answer filled in the
// accent colour, a destructive answer in red (filled while it is the default or under the pointer),
// the others quiet. A push button still, so the dialog's Return and Escape keep working.
class Vraagknop : public QPushButton {
    Q_OBJECT

public:
    Vraagknop(const QString& tekst, QMessageBox::ButtonRole rol, QWidget* ouder = nullptr);

    QMessageBox::ButtonRole rol() const { return m_rol; }
    bool destructief() const { return m_rol == QMessageBox::DestructiveRole; }

    // Colours of the look as drawn now, for the drawing and for tests.
    QColor inkt() const;
    QColor vulling() const;
    QColor rand() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool gevuld() const;

    QMessageBox::ButtonRole m_rol;
};

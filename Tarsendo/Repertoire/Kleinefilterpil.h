#pragma once

#include <QWidget>

// The small filter pill of a list's header: its text with a chevron that opens its choices and, while
// it filters something, a cross that lets the filter go. Quiet while inactive, in the accent colours
// while active.
class Kleinefilterpil : public QWidget {
    Q_OBJECT

public:
    explicit Kleinefilterpil(QWidget* ouder = nullptr);

    void zet(const QString& tekst, bool actief);
    const QString& tekst() const { return m_tekst; }
    bool actief() const { return m_actief; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static inline const QString loslaathulp = QStringLiteral("Laat deze filter los");

signals:
    void geklikt();
    void losgelaten();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
    bool event(QEvent* gebeurtenis) override;

private:
    QRectF kruisvak() const;

    QString m_tekst;
    bool m_actief = false;
};

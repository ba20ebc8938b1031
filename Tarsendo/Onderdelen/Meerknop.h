#pragma once

#include <QAbstractButton>

class Focusring;

// The button under a shortened list of material: "Nog N tonen" with a chevron down, or, while the
// whole list shows, "Minder tonen" with a chevron up. The list's width is its click target. Whether
// the list is open belongs to the caller, which follows `omgezet`.
class Meerknop : public QAbstractButton {
    Q_OBJECT

public:
    Meerknop(qint64 rest, bool open, QWidget* ouder = nullptr);

    static QString tekst(qint64 rest, bool open);
    static QString symbool(bool open);

    qint64 rest() const { return m_rest; }
    void zetRest(qint64 rest);
    bool open() const { return m_open; }
    void zetOpen(bool open);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // After a click: the list is now to be shown whole (`open`) or shortened.
    void omgezet(bool open);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void toon();

    qint64 m_rest;
    bool m_open;
    Focusring* m_focusring;
};

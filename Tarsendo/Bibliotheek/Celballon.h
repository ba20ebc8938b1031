#pragma once

#include <QFrame>
#include <QPointer>
#include <QRect>

// The popover of a library cell: a card in a frameless tool window beside the cell's hover area,
// shown while the pointer rests there and gone as soon as it leaves. It takes no clicks or focus.
class Celballon : public QFrame {
    Q_OBJECT

public:
    explicit Celballon(QWidget* ouder);

    // Takes the content; `anker` is in global coordinates, the card opens at its trailing edge.
    void toon(QWidget* inhoud, const QRect& anker, const QString& sleutel);
    void verberg();
    // Which cell and area it shows for, so that moving within it does not rebuild it.
    const QString& sleutel() const { return m_sleutel; }
    QWidget* inhoud() const { return m_inhoud; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPointer<QWidget> m_inhoud;
    QString m_sleutel;
};

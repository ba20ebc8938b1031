#pragma once

#include <QWidget>

class QPainter;

// A symbol on a small rounded tile: the icon of card headers, lesson fields and explanations.
class Symbooltegel : public QWidget {
    Q_OBJECT

public:
    struct Maat {
        int tegel = 24;
        qreal symbool = 12;
        qreal straal = 7;
    };

    Symbooltegel(const QString& symbool, Maat maat, QWidget* ouder = nullptr);
    // The tile alone in `vak`, for views that draw their own rows.
    static void teken(QPainter& schilder, const QRectF& vak, const QString& symbool, Maat maat);
    // Without a tile: the symbol alone in the given colour role (the quiet lesson field).
    void zetKaal(bool kaal, QColor kleur = {});

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_symbool;
    Maat m_maat;
    bool m_kaal = false;
    QColor m_kleur;
};

#pragma once

#include <QLabel>

// A label of one line that cuts a text too long for its room off at the end with "…" instead of
// widening its column or its window. The text stays whole (`text()`); while it is cut off, it shows
// whole as the tooltip. Only what can show is ever measured (`ingekort`), however long the text.
class Afkaplabel : public QLabel {
    Q_OBJECT

public:
    explicit Afkaplabel(const QString& tekst = {}, QWidget* ouder = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The text as it is drawn at the present width.
    QString getoond() const;
    // Where the text gives way: at the end (the default) or, for a file name, in the middle.
    void zetAfkapwijze(Qt::TextElideMode wijze);
    // Without it a cut-off text shows no tooltip of its own: the row holding it chooses its tooltip.
    void zetVolleTip(bool tonen) { m_volleTip = tonen; }

protected:
    bool event(QEvent* gebeurtenis) override;
    void paintEvent(QPaintEvent* gebeurtenis) override;

private:
    // The width and height of the line as it stands whole, measured again only once its text or
    // letters changed: a layout asks for the size many times, and shaping the text is what costs.
    QSizeF maat() const;

    mutable QString m_gemeten;
    mutable QFont m_gemetenLetters;
    mutable QSizeF m_maat{-1, -1};
    Qt::TextElideMode m_wijze = Qt::ElideRight;
    bool m_volleTip = true;
};

// A text on one line: a line break in it would start a second one outside its room.
QString eenRegel(QString tekst);
// `regel` as drawn in `breedte` with `letters`, `heel` being its whole width: whole while it fits, else
// cut off with "…" by `wijze`.
QString afgekapt(const QString& regel, const QFont& letters, qreal heel, int breedte,
                 Qt::TextElideMode wijze = Qt::ElideRight);

// `tekstlabel` on one line that gives way to its row: a text too long for the room is cut off with "…".
Afkaplabel* afkaplabel(const QString& tekst, const QFont& letters, const QColor& kleur);

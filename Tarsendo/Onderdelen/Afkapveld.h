#pragma once

#include <QLineEdit>

// A one-line field that, while nobody types in it, cuts a text too long for its width off at the end
// with "…" and shows it whole as its tooltip; typing in it shows and scrolls the text as usual.
class Afkapveld : public QLineEdit {
    Q_OBJECT

public:
    explicit Afkapveld(QWidget* ouder = nullptr);

    // The text as it shows now: whole, or cut off with "…".
    QString getoond() const;

protected:
    bool event(QEvent* gebeurtenis) override;
    void paintEvent(QPaintEvent* gebeurtenis) override;

private:
    // Where the field draws its text.
    QRect tekstvak() const;
    // Whether the text shows cut off now.
    bool afgekapt() const;
};

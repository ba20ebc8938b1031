#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>

// The empty state of a column: a symbol above a short text, centred in the space it is given.
class Placeholder : public QWidget {
    Q_OBJECT

public:
    explicit Placeholder(const QString& tekst, const std::optional<QString>& icoon = std::nullopt,
                         QWidget* ouder = nullptr);

    const QString& tekst() const { return m_tekst; }
    const std::optional<QString>& icoon() const { return m_icoon; }

    // An empty state laid over `vlak` while there is a text: made, replaced when the text changes, and
    // removed without one. It lets the pointer through to what lies under it.
    static void legOver(Placeholder*& leeg, const std::optional<QString>& tekst, QWidget* vlak);

    // The look of the symbol of an empty state: the symbol in the accent colour, 22 points, on a pale
    // accent circle of `maat` points.
    static QPixmap symboolInCirkel(const QString& icoon, int maat, qreal verhouding);

private:
    QString m_tekst;
    std::optional<QString> m_icoon;
};

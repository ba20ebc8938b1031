#pragma once

#include <QWidget>

#include <optional>

class QLabel;

// The head of the two template sheets: the title in 19 points, a subtitle on one line (which plan) and
// the plan's name line; also the look the two sheets share for their blocks and cards.
class Sjabloonkop : public QWidget {
    Q_OBJECT

public:
    Sjabloonkop(const QString& titel, const QString& ondertitel, const QString& naamregel,
                QWidget* ouder = nullptr);

    QLabel* titel() const { return m_titel; }
    QLabel* ondertitel() const { return m_ondertitel; }
    QLabel* naamregel() const { return m_naamregel; }

    // A block's head line: a symbol and a title.
    static QWidget* blokkop(const QString& titel, const QString& symbool);
    // The head of a card of templates: upper case, small and spaced, with an optional explanation.
    static QWidget* lijstkop(const QString& titel, const std::optional<QString>& uitleg = std::nullopt);
    // The rounded card the rows of templates sit on.
    static QWidget* kaart(const QList<QWidget*>& rijen);

private:
    QLabel* m_titel;
    QLabel* m_ondertitel;
    QLabel* m_naamregel = nullptr;
};

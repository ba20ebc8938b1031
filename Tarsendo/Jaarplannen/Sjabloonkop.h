#pragma once

#include "Tarsendo/Onderdelen/Tabel.h"

#include <QList>
#include <QWidget>

#include <optional>

class Pilknop;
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
    // One template on a card: its name, the line below, a status and the button at its end.
    struct Regel {
        QString id;
        QString titel;
        QString ondertitel;
        std::optional<Status> status;
        QWidget* knop;
    };
    // The button at a row's end.
    static Pilknop* regelknop(const QString& tekst, const QString& symbool, const QString& naam);
    // The rounded card the rows of templates sit on, each named "sjabloon:" and its id.
    static QWidget* kaart(const QList<Regel>& regels);

private:
    QLabel* m_titel;
    QLabel* m_ondertitel;
    QLabel* m_naamregel = nullptr;
};

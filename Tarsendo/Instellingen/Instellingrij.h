#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class Statuspil;

// The common row of the settings cards: a title with an optional second line, an optional status
// pill and a view at the end; a line above it unless it is the first of its card.
class Instellingrij : public QWidget {
    Q_OBJECT

public:
    struct Status {
        QString tekst;
        QColor kleur;
    };

    Instellingrij(const QString& titel, const QString& ondertitel, std::optional<Status> status, bool eerste,
                  Qt::Alignment uitlijning, QWidget* rechts, QWidget* ouder = nullptr);

    QLabel* titel() const { return m_titel; }
    // None when the second line is empty.
    QLabel* ondertitel() const { return m_ondertitel; }
    Statuspil* status() const { return m_status; }
    bool heeftLijn() const { return m_lijn != nullptr; }

private:
    QLabel* m_titel;
    QLabel* m_ondertitel = nullptr;
    Statuspil* m_status = nullptr;
    QWidget* m_lijn = nullptr;
};

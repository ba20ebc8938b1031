#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QMessageBox;
class QWidget;

// A request to remove something: what goes, the verb that ends the question, the label of the
// confirming button, the explanation, and the action that removes it.
struct Verwijdering {
    QString id; // a fresh UUID per request
    QString wat;
    QString werkwoord;
    QString knop;
    QString uitleg;
    std::function<void()> uitvoeren;

    static inline const QString standaardUitleg = QStringLiteral("Dit kan niet ongedaan gemaakt worden.");

    static Verwijdering maak(QString wat, std::function<void()> uitvoeren,
                             QString werkwoord = QStringLiteral("verwijderen"),
                             QString knop = QStringLiteral("Verwijder"), QString uitleg = standaardUitleg);

    // "wat" with its first character upper-cased, a space, the verb and "?".
    QString titel() const;
};

// The one pending question of a screen: shows a window-modal confirmation while a request is
// pending; either button closes it and empties the state.
class Verwijderingsvraag : public QObject {
    Q_OBJECT

public:
    explicit Verwijderingsvraag(QWidget* scherm);

    const std::optional<Verwijdering>& verwijdering() const { return m_verwijdering; }
    // The title of the pending question; empty while nothing is pending.
    QString titel() const { return m_verwijdering ? m_verwijdering->titel() : QString(); }

    void vraag(Verwijdering verwijdering);
    void bevestig();
    void annuleer();
    QMessageBox* dialoog() const { return m_dialoog; }

signals:
    void gewijzigd();

private:
    void sluit();

    QWidget* m_scherm;
    std::optional<Verwijdering> m_verwijdering;
    QMessageBox* m_dialoog = nullptr;
};

#pragma once

#include "Kern/Account/Leerkracht.h"

#include <QObject>
#include <QPointer>

#include <functional>

class Sessie;
class Verbinding;

// Deleting the teacher's own account: ticked that it cannot be undone, then the deletion through the
// session, with a fresh confirmation for an account that signs in with Apple.
class AccountverwijderingModel : public QObject {
    Q_OBJECT
public:
    AccountverwijderingModel(Sessie& sessie, const Leerkracht& leerkracht, Verbinding& verbinding,
                             std::function<void()> sluit, QObject* ouder = nullptr);

    bool begrepen() const { return m_begrepen; }
    bool bezig() const { return m_bezig; }
    const QString& fout() const { return m_fout; }
    const QString& email() const { return m_leerkracht.email; }

    // The account signs in with Apple: the delete button is the Apple confirmation.
    bool metApple() const;
    bool online() const;
    // Either delete button: ticked, nothing running and a connection.
    bool kanVerwijderen() const;
    // The Apple button shows whether the box is ticked.
    double appledoorzicht() const { return m_begrepen ? 1.0 : 0.4; }

    static QString waarschuwing();

    void zetBegrepen(bool begrepen);
    void startVerwijdering(bool metApple);
    void sluit();

signals:
    void gewijzigd();

private:
    QPointer<Sessie> m_sessie;
    Leerkracht m_leerkracht;
    QPointer<Verbinding> m_verbinding;
    std::function<void()> m_sluit;
    bool m_begrepen = false;
    bool m_bezig = false;
    QString m_fout;
};

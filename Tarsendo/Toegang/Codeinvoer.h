#pragma once

#include "Kern/Account/Leerkracht.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class Slot;
class Voorkeuren;

// The digits typed on the unlock keypad: the check at the fourth digit, the count of wrong codes
// and its message, and the sign-out at the last attempt. The typed digits live here only, never
// in a log or a store.
class Codeinvoer : public QObject {
    Q_OBJECT
public:
    static constexpr int lengte = 4;

    using Accountbron = std::function<std::optional<Leerkracht>()>;
    Codeinvoer(Slot& slot, Voorkeuren& voorkeuren, Accountbron account, std::function<void()> meldAf,
               QObject* ouder = nullptr);

    int aantal() const { return int(m_ingetikt.size()); }
    // The message under the dots, or a single space so the line keeps its height.
    QString regel() const { return m_fout.isEmpty() ? QStringLiteral(" ") : m_fout; }
    const QString& fout() const { return m_fout; }

    // One ASCII digit; anything else is ignored.
    void tik(QChar cijfer);
    void wisLaatste();
    // A key press from the keypad form: Backspace and Delete remove the last digit, a digit is typed;
    // repeats and everything else are left to the rest of the application (false).
    bool toetsIngedrukt(int toets, const QString& tekst, bool herhaling);
    void meldAfBevestigd();

signals:
    void gewijzigd();
    void verkeerd();

private:
    Slot& m_slot;
    Voorkeuren& m_voorkeuren;
    Accountbron m_account;
    std::function<void()> m_meldAf;
    QString m_ingetikt;
    QString m_fout;
};

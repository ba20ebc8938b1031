#pragma once

#include <QObject>
#include <QString>

#include <optional>

class Sessie;

// What the sign-in screen holds and does, without widgets: the input, its own error, the
// confirmation of a password mail or of writes kept after a sign-out, and which field an error sends
// the focus to.
class Aanmeldformulier : public QObject {
    Q_OBJECT
public:
    enum class Weg { wachtwoord, merk };
    enum class Veld { email, wachtwoord };

    explicit Aanmeldformulier(Sessie& sessie, QObject* ouder = nullptr);

    // Shown after a sign-out that left unsent writes on this computer.
    static QString nietVerzondenBericht();

    QString email;
    QString wachtwoord;
    bool nieuwAccount = false;

    const QString& eigenFout() const { return m_eigenFout; }
    const QString& bericht() const { return m_bericht; }
    // The form's own error first, else the session's failure.
    std::optional<QString> zichtbareFout() const;
    std::optional<Veld> focusveld() const { return m_veld; }
    int schud() const { return m_schud; }

    // The way of the last attempt; decides where an error shows.
    std::optional<Weg> weg() const { return m_weg; }

    void apple();
    void google();
    void verstuur();
    void wisselNieuwAccount();
    void wachtwoordVergeten();
    void invoerGewijzigd();
    void reageerOpFout();
    // Empty input, signing in, no way, no error or confirmation of its own.
    void wis();

    static QString teKortWachtwoord();

signals:
    void gewijzigd();
    // Shake the fields and move the focus to `focusveld`.
    void schudden();

private:
    void begin(Weg weg);

    Sessie& m_sessie;
    std::optional<Weg> m_weg;
    QString m_eigenFout;
    QString m_bericht;
    std::optional<Veld> m_veld;
    int m_schud = 0;
    bool m_mailBezig = false;
};

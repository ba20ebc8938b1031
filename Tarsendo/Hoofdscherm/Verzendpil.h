#pragma once

#include "Tarsendo/Onderdelen/Meldingspil.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Administratie;
class Bestandsoplading;
class Mailverzending;
class QFrame;
class QLabel;
class Pilknop;

// The small floating pill that tells how a mail send or an upload goes, and keeps telling after it
// ended. A failed job offers "Bekijk" (its explanation) and "Weg".
class Verzendpil : public Meldingspil {
    Q_OBJECT
public:
    enum class Stand { bezig, verstuurd, klaargezet, mislukt };

    struct Uitleg {
        QString titel;
        QString fout;
        std::optional<QString> opnieuw;
        bool operator==(const Uitleg&) const = default;
    };

    // What a job shows: its state, its one line and, after a failure, its explanation.
    struct Toestand {
        Stand stand = Stand::bezig;
        QString tekst;
        std::optional<Uitleg> uitleg;
        bool operator==(const Toestand&) const = default;
    };

    Verzendpil(Toestand toestand, std::function<void()> weg, std::function<void()> bekijk = {},
               QWidget* ouder = nullptr);

    void zetToestand(Toestand toestand);
    const Toestand& toestand() const { return m_toestand; }

    QLabel* tekstlabel() const { return m_tekst; }
    Pilknop* bekijkknop() const { return m_bekijk; }
    Pilknop* wegknop() const { return m_weg; }
    // The open explanation, or none.
    QFrame* uitlegvenster() const { return m_uitlegvenster; }
    bool toontUitleg() const { return m_uitlegvenster != nullptr; }

private:
    void bekijk();

    Toestand m_toestand;
    std::function<void()> m_wegActie;
    std::function<void()> m_bekijkActie;
    QWidget* m_bezig;
    QLabel* m_symbool;
    QLabel* m_tekst;
    Pilknop* m_bekijk;
    Pilknop* m_weg;
    QFrame* m_uitlegvenster = nullptr;
};

// The content of the explanation: heading, what went wrong, and how to try again.
class Verzenduitleg : public QWidget {
    Q_OBJECT
public:
    explicit Verzenduitleg(const Verzendpil::Uitleg& uitleg, QWidget* ouder = nullptr);
};

// A mail send on the pill.
struct Verzendmelding {
    enum class Afloop { geen, verstuurd, klaargezet, mislukt };
    // `reden` with `mislukt`; `opnieuw`: how to send again.
    static Verzendpil::Toestand toestand(Afloop afloop, const QString& tekst, const QString& reden,
                                         const std::optional<QString>& opnieuw);
    static Verzendpil::Toestand toestand(const Mailverzending& verzending);
    // The pill of that send, following it; "Weg" removes the send from the store.
    static Verzendpil* maak(Administratie& administratie, const std::shared_ptr<Mailverzending>& verzending);
};

// An upload of files to a work on the pill; a failure is only looked at once the upload ended.
struct Oplaadmelding {
    static inline const QString opnieuw =
        QStringLiteral("Open het werk in de bibliotheek en voeg het bestand opnieuw toe.");
    static Verzendpil::Toestand toestand(bool klaar, const std::optional<QString>& fout,
                                         const QString& tekst);
    static Verzendpil* maak(Administratie& administratie, const std::shared_ptr<Bestandsoplading>& oplading);
};

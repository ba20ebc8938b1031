#pragma once

#include "Kern/Basis/Wekker.h"
#include "Kern/Lessen/Dagmail.h"
#include "Tarsendo/Onderdelen/Meldingspil.h"

#include <QPointer>
#include <QString>

#include <chrono>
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
// ended. A failed job offers "Bekijk" (its explanation) and "Weg"; a pill given its own way to look at
// the send offers "Bekijk" all along, and "Weg" once it ended.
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

// A daily mail's run on the pill: its progress while it goes, then its result. A result without
// failures clears itself after six seconds unless it changed meanwhile, or at once when the notice
// leaves the screen before; one with failures stays until "Weg".
class Dagmailmelding : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds wachttijd{6000};

    Dagmailmelding(std::shared_ptr<Dagmail> dag, Wekker& wekker, QObject* ouder = nullptr);
    ~Dagmailmelding() override;

    static Verzendpil::Toestand toestand(const Dagmail& dag);
    // The pill of the daily mail in the toolbar, following it; `bekijk` opens its sheet again.
    static Verzendpil* maak(std::shared_ptr<Dagmail> dag, std::function<void()> bekijk,
                            Wekker& wekker = Wekker::systeem());

    const std::shared_ptr<Dagmail>& dag() const { return m_dag; }
    bool wacht() const { return m_wekker.has_value(); }
    // The notice left the screen: a wait going on ends now.
    void verborgen();

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void volgUitslag();
    void werkPilBij();
    void stopWachten();
    void wisAlsOngewijzigd();

    std::shared_ptr<Dagmail> m_dag;
    // A widget until it is known to be the pill still: it is followed while it is being destroyed.
    QPointer<QWidget> m_pil;
    Wekker* m_klok;
    std::optional<Wekker::Id> m_wekker;
    std::optional<Dagmail::Uitslag> m_gelezen;
};

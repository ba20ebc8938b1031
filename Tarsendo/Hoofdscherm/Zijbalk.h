#pragma once

#include "Kern/Account/Leerkracht.h"
#include "Tarsendo/Hoofdscherm/Stappenplankaart.h"
#include "Tarsendo/Hoofdscherm/Startacties.h"
#include "Tarsendo/Hoofdscherm/Zijbalkinhoud.h"
#include "Tarsendo/Hoofdscherm/Zijbalktip.h"

#include <QDate>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class Administratie;
class QAbstractButton;
class QMessageBox;
class QScrollArea;
class QVBoxLayout;
class Sessie;
class Voorkeuren;
class Wekker;
class Werkplek;
class Zijbalkrij;

// The first column of a main screen: the areas of the program as rows in titled sections with their
// live counts, a hint, and a footer with the teacher's account and the sign-out button. It reads the
// store and changes only the screen's chosen area, through the actions the screen gives it.
class Zijbalk : public QWidget {
    Q_OBJECT

public:
    // What the main screen hands the sidebar.
    struct Koppeling {
        std::function<std::optional<Zijbalkkeuze>()> keuze;
        std::function<void(std::optional<Zijbalkkeuze>)> zetKeuze;
        std::function<Zijbalkkeuze()> lesmomentweergave;
        std::function<void()> naarMijnAccount;
        std::function<void()> deelBeheren;
        // The getting-started card's actions; none means no card.
        std::optional<Startacties> startacties;
        std::function<void()> naarVandaag;
        // Times the card's opening by itself; none is the real clock.
        Wekker* wekker = nullptr;
    };

    Zijbalk(Administratie& administratie, Sessie* sessie, Werkplek* werkplek, Voorkeuren& voorkeuren,
            Koppeling koppeling, QWidget* ouder = nullptr);

    // Counts again and builds every row again.
    void vernieuw();
    // The chosen area changed: the rows again on the last counts, counted again only when the day
    // changed since (counting reads every lesson of the year).
    void toonKeuze();

    // The action of an area row.
    void kies(Zijbalkkeuze keuze);
    // Opens the area in a new window (content only) or as a tab with the full layout.
    static void openApart(Werkplek* werkplek, Zijbalkkeuze keuze, bool alleenInhoud, bool tabblad);
    // The teacher shown in the footer: the session's, else the store's.
    std::optional<Leerkracht> getoondeLeerkracht() const;

    // Shown parts, for the window and for tests.
    QList<Zijbalkrij*> rijen() const;
    Zijbalkrij* rij(const QString& sectie, const QString& titel) const;
    QStringList sectietitels() const;
    QWidget* tip() const { return m_tip; }
    // The getting-started card, while the sidebar has actions for it.
    Stappenplankaart* stappenplankaart() const { return m_kaart; }
    // What the getting-started card is given.
    const std::optional<Startacties>& startacties() const { return m_koppeling.startacties; }
    QAbstractButton* accountknop() const { return m_account; }
    QAbstractButton* afmeldknop() const { return m_afmelden; }
    // The sign-out confirmation, asked window-modally.
    QMessageBox* vraagAfmelden();

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void bouwRijen(bool tellen);
    void pasHoogteAan();
    void toonVenstermenu(Zijbalkrij* rij, const QPoint& plek);
    void werkVoetBij();
    // A card for the store's teacher; another teacher gets a new one, with their own choices.
    void bouwKaart();

    QPointer<Administratie> m_administratie;
    QPointer<Sessie> m_sessie;
    QPointer<Werkplek> m_werkplek;
    Voorkeuren& m_voorkeuren;
    Koppeling m_koppeling;
    QTimer m_uitgesteld;
    // The last counts and the day they were counted on.
    std::optional<std::pair<QDate, Zijbalkcijfers>> m_cijfers;
    // What the rows in place show: equal sections keep them.
    std::optional<QList<Zijbalkinhoud::Sectie>> m_gebouwd;
    QWidget* m_secties;
    QVBoxLayout* m_sectielagen;
    Zijbalktip* m_tip;
    QScrollArea* m_rol;
    QVBoxLayout* m_kaartplek;
    QPointer<Stappenplankaart> m_kaart;
    QString m_kaartaccount;
    QAbstractButton* m_account;
    QAbstractButton* m_afmelden;
};

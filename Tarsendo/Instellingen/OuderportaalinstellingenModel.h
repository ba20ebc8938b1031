#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Tarsendo/Instellingen/AcademieinstellingenModel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;

// What the parent-portal settings page shows and does: the two switches (sharing scores asks first),
// the pupils whose families can get in, withdrawing their access, and which sheet is asked for. It
// keeps nothing between showings: everything is read from the store when asked.
class OuderportaalinstellingenModel : public QObject {
    Q_OBJECT

public:
    // The window's request to open the access sheet of an academy: read it, and empty it once taken.
    struct Toegangsbinding {
        std::function<std::optional<QString>()> lees;
        std::function<void()> wis;
    };
    struct Rij {
        QString id;
        QString titel;
        QString ondertitel;
        bool nietUitgenodigd = false;
        QStringList adressen; // the portal addresses, for the withdraw control
        bool operator==(const Rij&) const = default;
    };
    // "Toegang geven": disabled without academies, a button for one, a menu for more.
    enum class Toegangsvorm { uit, knop, menu };

    static inline const QString titel = QStringLiteral("Ouderportaal");

    OuderportaalinstellingenModel(Administratie& administratie, Toegangsbinding toegangVoor = {},
                                  QObject* ouder = nullptr);

    QString ondertitel() const;

    bool ouderberichtPerMail() const;
    void zetOuderberichtPerMail(bool aan);

    // What the store holds; switching on only asks, switching off saves at once.
    bool partituren() const;
    void zetPartituren(bool aan);
    bool partiturenVragen() const { return m_partiturenVragen; }
    void deelPartituren();
    void annuleerPartituren();
    QString partituurtekst() const;

    QList<Leerling> leerlingenMetToegang() const;
    QString aantaltekst() const;
    QList<Rij> rijen() const;
    // The confirmation for withdrawing those addresses of that pupil; "Trek in" runs `trekToegangIn`.
    Verwijdering vraagIntrekking(const QStringList& adressen, const Leerling& leerling);
    void trekToegangIn(const Leerling& leerling, const QStringList& adressen);

    Toegangsvorm toegangsvorm() const;
    QList<Academie> academies() const;
    void geefToegang(const QString& academieId);
    const std::optional<Academieverwijzing>& toegang() const { return m_toegang; }
    void sluitToegang();
    // Takes the window's request, when there is one.
    void neemToegangVoor();

    // Where no site serves the portal, that the invitation's link opens nothing yet.
    std::optional<QString> linkregel() const;
    // The page's descriptions of the portal, of its messages and of the invitation, as they hold
    // where no portal is online (`linkregel`) and the invitation waits in the outbox.
    QString portaaltekst() const;
    QString berichttekst() const;
    QString uitnodigtekst() const;
    bool uitnodigen() const { return m_uitnodigen; }
    void vraagUitnodiging();
    void sluitUitnodiging();

signals:
    void gewijzigd();

private:
    Administratie& m_administratie;
    Toegangsbinding m_toegangVoor;
    std::optional<Academieverwijzing> m_toegang;
    bool m_uitnodigen = false;
    bool m_partiturenVragen = false;
};

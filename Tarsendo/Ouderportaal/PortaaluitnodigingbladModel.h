#pragma once

#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Ouderportaal/Portaaluitnodiging.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Administratie;
class Mailverzending;

// The sheet "Uitnodiging voor het ouderportaal" for one pupil, for one academy or for all pupils:
// the portal addresses merged across pupils, which are ticked, the mail as it leaves, and the send.
// Only the ticks live here; addresses and invitation dates are read from the store every time.
// Qt Core only.
class PortaaluitnodigingbladModel : public QObject {
    Q_OBJECT

public:
    // One address, with the pupils that share it; invited only while each of them has a date on it.
    struct Adresregel {
        QString adres;
        QStringList leerlingen;
        std::optional<QDateTime> uitgenodigd;

        bool operator==(const Adresregel&) const = default;
    };
    // Hears the addresses a send went to.
    using Uitgenodigd = std::function<void(const QSet<QString>&)>;

    static inline const QString titel = QStringLiteral("Uitnodiging voor het ouderportaal");
    static inline const QString geenAdres = QStringLiteral(
        "Er staat geen adres aangevinkt voor het portaal. Vink \u201cportaal\u201d aan naast een "
        "e-mailadres op de fiche.");
    static inline const QString opnieuw =
        QStringLiteral("Open de uitnodiging opnieuw om het nog eens te proberen.");

    // `leerling` for one pupil; without, `academieId` (or none for all academies).
    PortaaluitnodigingbladModel(Administratie& administratie, std::optional<Leerling> leerling,
                                std::optional<QString> academieId, Uitgenodigd uitgenodigd,
                                std::function<void()> sluit, QObject* ouder = nullptr);

    const std::optional<Leerling>& leerling() const { return m_leerling; }
    // The pupil's name, the academy's, or "Alle leerlingen met een aangevinkt adres".
    QString ondertitel() const;

    QList<Adresregel> adresregels() const;
    // "Ann, Bo · nog niet uitgenodigd"; the names only without a pupil.
    QString regeltekst(const Adresregel& regel) const;

    // When the sheet shows: the addresses never invited are ticked.
    void begin();
    bool isGekozen(const QString& adres) const { return m_gekozen.contains(adres); }
    void zetGekozen(const QString& adres, bool aan);
    // The ticked addresses among the rows, in row order.
    QStringList gekozenAdressen() const;
    // "1 adres", "3 adressen", also "0 adressen".
    QString telling() const;

    // "Iedereen"/"Niemand", only with two rows or more.
    bool toontAllesknop() const;
    QString allesknoptekst() const;
    void allesknop();

    QString voetnoot() const;
    // "Verstuur", or where no server sends (`Administratie::wachtreden`) "Zet in het postvak".
    QString knoptekst() const;
    // Where no site serves the portal, that the mail's link opens nothing yet (the share sheet's words).
    std::optional<QString> linkregel() const;
    Portaaluitnodiging uitnodiging() const;
    bool kanVersturen() const;
    // Hands the send of the ticked addresses to the store and closes the sheet at once.
    std::shared_ptr<Mailverzending> verstuur();

signals:
    void gewijzigd();

private:
    QList<Leerling> leerlingen() const;

    QPointer<Administratie> m_administratie;
    std::optional<Leerling> m_leerling;
    std::optional<QString> m_academieId;
    Uitgenodigd m_uitgenodigd;
    std::function<void()> m_sluit;
    QSet<QString> m_gekozen;
    bool m_begonnen = false;
    // The addresses, read again after every change of the store, not for every tick: a school's
    // pupils give thousands.
    mutable std::optional<QList<Adresregel>> m_adresregels;
};

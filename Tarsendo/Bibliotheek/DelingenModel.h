#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Bibliotheek/Deling.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcorotask.h>

#include <optional>

class Administratie;

// The state of the library sharing sheet: the side shown, the code made here, the mail field, the
// code typed on the reader's side, one busy flag for make, mail and redeem, the green notice and the
// failure alert. Every action is one operation of the store; the lists are the store's, unsorted.
class DelingenModel : public QObject {
    Q_OBJECT

public:
    enum class Kant { ikDeel, ikLeesMee };

    static inline const QString openuitleg = QStringLiteral(
        "Zolang niemand ze gebruikt heeft, geeft een code niets weg. Gooi ze weg wanneer je ze "
        "niet meer nodig hebt.");
    static inline const QString gedeelduitleg =
        QStringLiteral("Ze staan tussen je eigen werken, met de naam van wie deelt in de kolom Van.");
    // The subtitle of a row while its share is being ended.
    static inline const QString wordtWeggegooid = QStringLiteral("Wordt weggegooid…");
    static inline const QString wordtStopgezet = QStringLiteral("Wordt stopgezet…");

    explicit DelingenModel(Administratie& administratie, QObject* ouder = nullptr);

    Administratie& administratie() const;

    Kant kant() const { return m_kant; }
    void zetKant(Kant kant);

    const std::optional<Deling>& verseCode() const { return m_verseCode; }
    const QString& mailAdres() const { return m_mailAdres; }
    void zetMailAdres(const QString& adres);
    bool toonMailveld() const { return m_toonMailveld && kanMailen(); }
    void wisselMailveld();
    // A code is mailed by the server: without a cloud account (`Administratie::wachtreden`) there is
    // none, so the sheet offers no mail, only the copy.
    bool kanMailen() const;
    const QString& code() const { return m_code; }
    void zetCode(const QString& code);
    bool bezig() const { return m_bezig; }
    const std::optional<QString>& melding() const { return m_melding; }
    // The text of the alert "Dat lukte niet"; "Oké" clears it.
    const std::optional<QString>& fout() const { return m_fout; }
    void wisFout();
    const std::optional<Verwijdering>& verwijdering() const { return m_verwijdering; }
    void zetVerwijdering(std::optional<Verwijdering> verwijdering);

    // The buttons; Return in the fields acts without these conditions.
    bool kanMaken() const { return !m_bezig; }
    bool kanVersturen() const { return !m_bezig && m_mailAdres.contains(u'@'); }
    bool kanOpenen() const { return !m_bezig && !m_code.trimmed().isEmpty(); }

    QCoro::Task<> maakCode();
    // Puts the display form on the clipboard (through `naarKlembord`) and says so.
    void kopieer(const Deling& deling);
    QCoro::Task<> verstuur();
    QCoro::Task<> neemOp();
    // Ask first: throw a code away, withdraw a reader, stop reading along. The row stays until the
    // share has ended; why it did not is the alert.
    void gooiWeg(const Deling& deling);
    void trekIn(const Deling& deling);
    void stopMeelezen(const Deling& deling);
    // Whether the share is being ended: its row waits, its buttons off.
    bool eindigt(const Deling& deling) const;

    QList<Deling> openDeelcodes() const;
    QList<Deling> meelezers() const;
    QList<Deling> gedeeldMetMij() const;
    bool toontOpenDeelcodes() const { return !openDeelcodes().isEmpty(); }
    bool toontMeelezers() const { return !meelezers().isEmpty(); }
    bool toontGedeeldMetMij() const { return !gedeeldMetMij().isEmpty(); }

    // "{1 werk is|n werken zijn} privé: wie meeleest, ziet {het|ze} niet."; none without private works.
    std::optional<QString> priveregel() const;
    QString datumtekst(const QDateTime& moment) const;
    QString ondertitelOpen(const Deling& deling) const;
    QString ondertitelMeelezer(const Deling& deling) const;
    // The number of works in the borrowed library of the share's owner.
    QString werktelling(const Deling& deling) const;
    static QString aantalWerken(qsizetype aantal);

signals:
    void gewijzigd();
    void naarKlembord(const QString& tekst);

private:
    void zetBezig(bool bezig);
    QCoro::Task<> stop(Deling deling);

    QPointer<Administratie> m_administratie;
    Kalender m_kalender;
    Kant m_kant = Kant::ikDeel;
    std::optional<Deling> m_verseCode;
    QString m_mailAdres;
    bool m_toonMailveld = false;
    QString m_code;
    bool m_bezig = false;
    std::optional<QString> m_melding;
    std::optional<QString> m_fout;
    std::optional<Verwijdering> m_verwijdering;
};

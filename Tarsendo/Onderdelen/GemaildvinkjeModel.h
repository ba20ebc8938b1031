#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Les.h"

#include <QObject>

// The mailed mark without its drawing: shown only once the lesson was mailed, the time of the last
// mail in its tooltip, and, when clickable, whether the mail record is open. A last mail that only
// waits in the outbox gets the waiting mark and says so, never "Gemaild".
class GemaildvinkjeModel : public QObject {
    Q_OBJECT

public:
    GemaildvinkjeModel(QList<Les::Verstuurd> mails, qreal maat, bool klikbaar,
                       Kalender kalender = Kalender::vanHetSysteem(), QObject* ouder = nullptr);

    // "Gemaild op " and the day, month, hour and minute of `op` in the calendar's zone and locale.
    static QString mailtijd(const QDateTime& op, const Kalender& kalender);
    // The same for one mail: a queued one is "Klaargezet op … — wacht in het postvak", with
    // `wachtreden` (as the mail service gives it) after a colon.
    static QString mailtijd(const Les::Verstuurd& mail, const Kalender& kalender,
                            const std::optional<QString>& wachtreden);
    // "clock.fill" for a queued mail, otherwise "checkmark.circle.fill".
    static QString symbool(bool wacht);

    const QList<Les::Verstuurd>& mails() const { return m_mails; }
    // Closes nothing: an open record takes in the new list.
    void zetMails(QList<Les::Verstuurd> mails);
    qreal maat() const { return m_maat; }
    bool klikbaar() const { return m_klikbaar; }
    const Kalender& kalender() const { return m_kalender; }

    // Why queued mails wait beyond the network, from the mail service.
    const std::optional<QString>& wachtreden() const { return m_wachtreden; }
    void zetWachtreden(std::optional<QString> wachtreden);

    bool zichtbaar() const { return !m_mails.isEmpty(); }
    // The last mail only got queued.
    bool wacht() const { return !m_mails.isEmpty() && m_mails.last().klaargezet; }
    // Empty while there is no mail.
    QString tooltip() const;
    bool toont() const { return m_toont; }

    // Toggles the record; a mark that is not clickable or shows nothing ignores it.
    void klik();
    // The record's popover was dismissed.
    void gesloten();

signals:
    void gewijzigd();

private:
    QList<Les::Verstuurd> m_mails;
    qreal m_maat;
    bool m_klikbaar;
    Kalender m_kalender;
    std::optional<QString> m_wachtreden;
    bool m_toont = false;
};

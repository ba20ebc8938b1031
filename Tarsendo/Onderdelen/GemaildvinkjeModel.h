#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Les.h"

#include <QObject>

// The mailed mark without its drawing: shown only once the lesson was mailed, the time of the last
// mail in its tooltip, and, when clickable, whether the mail record is open.
class GemaildvinkjeModel : public QObject {
    Q_OBJECT

public:
    GemaildvinkjeModel(QList<Les::Verstuurd> mails, qreal maat, bool klikbaar,
                       Kalender kalender = Kalender::vanHetSysteem(), QObject* ouder = nullptr);

    // "Gemaild op " and the day, month, hour and minute of `op` in the calendar's zone and locale.
    static QString mailtijd(const QDateTime& op, const Kalender& kalender);

    const QList<Les::Verstuurd>& mails() const { return m_mails; }
    // Closes nothing: an open record takes in the new list.
    void zetMails(QList<Les::Verstuurd> mails);
    qreal maat() const { return m_maat; }
    bool klikbaar() const { return m_klikbaar; }
    const Kalender& kalender() const { return m_kalender; }

    bool zichtbaar() const { return !m_mails.isEmpty(); }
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
    bool m_toont = false;
};

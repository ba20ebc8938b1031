#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Les.h"
#include "Tarsendo/Onderdelen/Groeirolvlak.h"

// The mail record of a lesson: every mail sent about it, newest first, with its time, addresses,
// subject and text. 420 wide; it scrolls once taller than 520.
class Mailverslag : public Groeirolvlak {
    Q_OBJECT

public:
    static constexpr int breedte = 420;
    static constexpr int hoogste = 520;

    // `wachtreden` as the mail service gives it, for the mails that only got queued.
    explicit Mailverslag(const QList<Les::Verstuurd>& mails,
                         const Kalender& kalender = Kalender::vanHetSysteem(),
                         std::optional<QString> wachtreden = std::nullopt, QWidget* ouder = nullptr);

    void zetMails(const QList<Les::Verstuurd>& mails, std::optional<QString> wachtreden = std::nullopt);

private:
    void bouw(const QList<Les::Verstuurd>& mails);

    Kalender m_kalender;
    std::optional<QString> m_wachtreden;
};

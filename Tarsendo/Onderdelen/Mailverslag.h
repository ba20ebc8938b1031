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

    explicit Mailverslag(const QList<Les::Verstuurd>& mails,
                         const Kalender& kalender = Kalender::vanHetSysteem(), QWidget* ouder = nullptr);

    void zetMails(const QList<Les::Verstuurd>& mails);

private:
    void bouw(const QList<Les::Verstuurd>& mails);

    Kalender m_kalender;
};

/*
 * Turns the stored mails into entries ready to show, walking the list from its end. All choices
 * about what appears are made here, once, in the constructor; the view only reads the result.
 */
#include "Tarsendo/Onderdelen/MailverslagModel.h"

#include "Tarsendo/Onderdelen/GemaildvinkjeModel.h"

using namespace Qt::StringLiterals;

MailverslagModel::MailverslagModel(QList<Les::Verstuurd> mails, Kalender kalender,
                                   std::optional<QString> wachtreden) {
    // `mails` is kept in the order the mails were added: its end is the most recent.
    for (auto it = mails.crbegin(); it != mails.crend(); ++it) {
        Regel regel;
        regel.id = it->id;
        regel.tijd = GemaildvinkjeModel::mailtijd(*it, kalender, wachtreden);
        regel.klaargezet = it->klaargezet;
        if (!it->naar.isEmpty())
            regel.naar = it->naar.join(u", "_s);
        // An empty text stands for a mail whose content is gone; its subject is then left out as
        // well.
        regel.bewaard = !it->tekst.isEmpty();
        if (regel.bewaard) {
            regel.onderwerp = it->onderwerp;
            regel.tekst = it->tekst;
        }
        // Read before the append, so the first entry still finds the list empty.
        regel.lijnErvoor = !m_regels.isEmpty();
        m_regels.append(regel);
    }
}

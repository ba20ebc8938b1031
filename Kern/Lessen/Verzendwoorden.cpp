/*
 * Builds the Dutch wording around sending mail: the sentence afterwards, the outbox lines, the
 * button and its help. Nearly every function chooses between two wordings on whether a
 * `wachtreden` is given, and pastes that reason into the text as it stands. `zin` and `knoptekst`
 * build on the other functions, so a change in `inHetPostvak` or `verstuurknop` shows there as
 * well.
 */
#include "Kern/Lessen/Verzendwoorden.h"

using namespace Qt::StringLiterals;

namespace Verzendwoorden {

QString zin(const QString& naar, bool wacht, const std::optional<QString>& wachtreden) {
    // The reason counts only while the mail waits; once it is sent, a given `wachtreden` is
    // ignored.
    if (wacht && wachtreden)
        return u"Klaargezet voor "_s + naar + u". "_s + inHetPostvak(u"De mail"_s, 1, *wachtreden);
    if (wacht)
        return u"Klaargezet voor "_s + naar + u". Vertrekt zodra er weer internet is."_s;
    return u"Verstuurd naar "_s + naar + u"."_s;
}

QString zinVoorAdressen(const QStringList& adressen, bool wacht, const std::optional<QString>& wachtreden) {
    return zin(adressen.join(u", "_s), wacht, wachtreden);
}

QString inHetPostvak(const QString& wat, qint64 aantal, const QString& wachtreden) {
    // The full stop is added here, so `wachtreden` must come without one. A count of 0 takes the
    // singular verb, unlike `aantalMails`, which writes "0 mails".
    return wat + (aantal > 1 ? u" staan"_s : u" staat"_s) + u" in het postvak: "_s + wachtreden + u'.';
}

QString naarHetPostvak(const QString& wat, qint64 aantal, const QString& wachtreden) {
    return wat + (aantal > 1 ? u" komen"_s : u" komt"_s) + u" in het postvak: "_s + wachtreden + u'.';
}

QString sluitnoot(const std::optional<QString>& wachtreden) {
    if (wachtreden)
        return u"Je mag dit blad sluiten terwijl de mails in het postvak komen; sluit de app zelf nog niet "
               u"af. Bovenaan het venster verschijnt kort een bevestiging zodra ze er allemaal staan."_s;
    return u"Je mag dit blad sluiten terwijl de mails vertrekken; sluit de app zelf nog niet af. Bovenaan "
           u"het venster verschijnt kort een bevestiging zodra alles verstuurd is."_s;
}

QString verstuurhulp(const QString& met, const std::optional<QString>& wachtreden) {
    if (wachtreden)
        return u"Zet de mail in het postvak, "_s + met + u": "_s + *wachtreden;
    return u"Verstuurt de mail langs de server, "_s + met;
}

QString aantalAdressen(qint64 aantal) {
    return aantal == 1 ? u"1 adres"_s : QString::number(aantal) + u" adressen"_s;
}

QString aantalMails(qint64 aantal) {
    return aantal == 1 ? u"1 mail"_s : QString::number(aantal) + u" mails"_s;
}

QString verstuurknop(const std::optional<QString>& wachtreden, std::optional<qint64> aantal) {
    // Empty stands for no count given. A count of 0 is not empty and gives "Verstuur 0 mails".
    const QString mails = aantal ? aantalMails(*aantal) : QString();
    if (wachtreden)
        return mails.isEmpty() ? u"Zet in het postvak"_s : u"Zet "_s + mails + u" in het postvak"_s;
    return mails.isEmpty() ? u"Verstuur"_s : u"Verstuur "_s + mails;
}

QString knoptekst(bool klaar, bool wacht, const std::optional<QString>& wachtreden) {
    // Before the send `wacht` plays no part, and the button carries no count.
    if (!klaar)
        return verstuurknop(wachtreden);
    return wacht ? u"Klaargezet"_s : u"Verstuurd"_s;
}

QString symbool(bool wacht) {
    return wacht ? u"clock"_s : u"checkmark.circle"_s;
}

} // namespace Verzendwoorden

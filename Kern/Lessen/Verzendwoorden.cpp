#include "Kern/Lessen/Verzendwoorden.h"

using namespace Qt::StringLiterals;

namespace Verzendwoorden {

QString zin(const QString& naar, bool wacht) {
    if (wacht)
        return u"Klaargezet voor "_s + naar + u". Vertrekt zodra er weer internet is."_s;
    return u"Verstuurd naar "_s + naar + u"."_s;
}

QString zinVoorAdressen(const QStringList& adressen, bool wacht) {
    return zin(adressen.join(u", "_s), wacht);
}

QString aantalAdressen(qint64 aantal) {
    return aantal == 1 ? u"1 adres"_s : QString::number(aantal) + u" adressen"_s;
}

QString knoptekst(bool klaar, bool wacht) {
    if (!klaar)
        return u"Verstuur"_s;
    return wacht ? u"Klaargezet"_s : u"Verstuurd"_s;
}

QString symbool(bool wacht) {
    return wacht ? u"clock"_s : u"checkmark.circle"_s;
}

} // namespace Verzendwoorden

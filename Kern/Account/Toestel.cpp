#include "Kern/Account/Toestel.h"

#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Opslagvorm/Leesregels.h"

#include <QCoreApplication>
#include <QSysInfo>

using namespace Qt::StringLiterals;

Toestel Toestel::ditToestel(Voorkeuren& voorkeuren, const QDateTime& nu) {
    const QString sleutel = u"toestelId"_s;
    QString id = voorkeuren.tekst(sleutel).value_or(QString());
    if (id.isEmpty()) {
        id = nieuweUuid();
        voorkeuren.zet(sleutel, id);
    }
    const QString host = QSysInfo::machineHostName();
    const QString versie = QCoreApplication::applicationVersion();
    // The platform is the one this build runs on, so the account's device list tells computers apart.
    return Toestel{id, host.isEmpty() ? u"Computer"_s : host, u"Linux"_s, versie.isEmpty() ? u"?"_s : versie,
                   nu};
}

QCborMap Toestel::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"naam"_s, naam);
    map.insert(u"platform"_s, platform);
    map.insert(u"versie"_s, versie);
    map.insert(u"laatstGezien"_s, Tijdwaarde::schrijf(laatstGezien));
    return map;
}

Toestel Toestel::lees(const Documentlezer& lezer) {
    return Toestel{lezer.verplichteTekst(u"id"_s), lezer.verplichteTekst(u"naam"_s),
                   lezer.verplichteTekst(u"platform"_s), lezer.verplichteTekst(u"versie"_s),
                   Leesregels::verplichtTijdstip(lezer, u"laatstGezien"_s)};
}

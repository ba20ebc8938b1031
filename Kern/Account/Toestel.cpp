/*
 * Builds the record of the computer it runs on from the preferences, the machine-info file and the
 * application's version, and converts such a record to and from its stored map. The keys that
 * naarDocument writes are the ones lees requires, so a key renamed in one must be renamed in the
 * other.
 */
#include "Kern/Account/Toestel.h"

#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Opslagvorm/Leesregels.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

using namespace Qt::StringLiterals;

Toestel Toestel::ditToestel(Voorkeuren& voorkeuren, const QDateTime& nu) {
    const QString sleutel = u"toestelId"_s;
    QString id = voorkeuren.tekst(sleutel).value_or(QString());
    // An empty stored identifier counts as none and is replaced as well.
    if (id.isEmpty()) {
        id = nieuweUuid();
        voorkeuren.zet(sleutel, id);
    }
    QString machineInfo;
    QFile bestand(u"/etc/machine-info"_s);
    // When the file cannot be opened the text stays empty and computernaam falls back on the host
    // name.
    if (bestand.open(QIODevice::ReadOnly | QIODevice::Text))
        machineInfo = QString::fromUtf8(bestand.read(64 * 1024));
    const QString versie = QCoreApplication::applicationVersion();
    // The platform this build runs on, so the account's device list tells a Linux computer from a Mac.
    return Toestel{id, computernaam(machineInfo, QSysInfo::machineHostName()), u"Linux"_s,
                   versie.isEmpty() ? u"?"_s : versie, nu};
}

QString Toestel::computernaam(const QString& machineInfo, const QString& hostnaam) {
    // The file is a list of shell assignments: KEY=value, the value possibly quoted.
    for (const QString& regel : machineInfo.split(u'\n')) {
        const QString r = regel.trimmed();
        if (!r.startsWith(u"PRETTY_HOSTNAME="_s))
            continue;
        QString naam;
        QChar aanhalingsteken;
        // 16 is the length of PRETTY_HOSTNAME with its equals sign, so the value starts right
        // after it.
        const QString waarde = r.mid(16);
        // An opening quote and its match are dropped, while the other kind of quote in between is
        // kept. A backslash gives the next character as it is, except within single quotes: "Klas
        // \"A\"" becomes Klas "A".
        for (qsizetype i = 0; i < waarde.size(); ++i) {
            const QChar c = waarde.at(i);
            if (aanhalingsteken.isNull() && (c == u'"' || c == u'\''))
                aanhalingsteken = c;
            else if (!aanhalingsteken.isNull() && c == aanhalingsteken)
                aanhalingsteken = QChar();
            else if (c == u'\\' && aanhalingsteken != u'\'' && i + 1 < waarde.size())
                naam.append(waarde.at(++i));
            else
                naam.append(c);
        }
        naam = naam.trimmed();
        // A blank value does not end the search, as a later assignment may still give a name.
        if (!naam.isEmpty())
            return naam;
    }
    return hostnaam.isEmpty() ? u"Computer"_s : hostnaam;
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

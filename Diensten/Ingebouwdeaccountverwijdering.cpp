#include "Diensten/Ingebouwdeaccountverwijdering.h"

#include "Diensten/Functiefout.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Documentopslag.h"
#include "Wolk/Documentpad.h"
#include "Wolk/Wolkapp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

using namespace Qt::StringLiterals;

QCoro::Task<> Ingebouwdeaccountverwijdering::voerUit() {
    QPointer<Wolkapp> wolk(&m_wolk);
    const QString uid = wolk->aanmelding().huidigeUid();
    if (uid.isEmpty())
        throw Functiefout(u"Je bent niet aangemeld."_s);
    // A name that is no single path segment never reaches the disk.
    if (!Documentpad::geldigSegment(uid))
        throw Functiefout(u"Dit account heeft geen geldige naam."_s);
    // First the account: when the client refuses, nothing else is touched.
    QCoro::Task<> account = wolk->aanmelding().verwijderAccount();
    co_await std::move(account);
    if (!wolk)
        co_return;
    // The database closes its files before they go; a next use opens a fresh instance.
    QCoro::Task<> einde = wolk->databank().beeindig();
    co_await std::move(einde);
    if (!wolk)
        co_return;
    bool alles = true;
    const QString databank = Documentdatabank::accountbestand(wolk->datamap(), uid);
    const QString uitgesteld = Documentopslag::uitgesteldbestand(databank);
    for (const QString& pad : {databank, databank + u"-journal"_s, databank + u"-wal"_s, databank + u"-shm"_s,
                               uitgesteld, uitgesteld + u"-journal"_s})
        if (QFileInfo::exists(pad) && !QFile::remove(pad))
            alles = false;
    for (const QString& boom : {u"bestanden"_s, u"inhoudstypen"_s}) {
        QDir map(wolk->datamap() + u"/opslag/"_s + boom + u"/leerkrachten/"_s + uid);
        if (map.exists() && !map.removeRecursively())
            alles = false;
    }
    if (!alles)
        throw Functiefout(
            u"Je account is weg, maar niet alle gegevens op deze computer konden gewist worden."_s);
}

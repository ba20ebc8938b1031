// A home folder of its own for the application: its folders at once, then the account signed in
// (`schrijf`, which needs the event loop of an application object), with its data or none. The
// application finds it through HOME and the XDG variables: those of a program started in it
// (`omgeving`), or of this process itself (`gebruikInDitProces`, before the application object).
#pragma once

#include "Meting.h"
#include "Zwaredocent.h"

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Account/Leerkracht.h"
#include "Kern/Account/Voorwaarden.h"
#include "Kern/Basis/Instellingenvoorkeuren.h"
#include "Kern/Hulp/Stappenplanvoorkeuren.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <optional>

class Thuismap {
public:
    Thuismap() {
        using namespace Qt::StringLiterals;
        for (const QString& map : {u"thuis"_s, u"data"_s, u"config"_s, u"cache"_s, u"runtime"_s})
            QDir(m_map.path()).mkpath(map);
        QFile::setPermissions(m_map.filePath(u"runtime"_s),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The offscreen platform's own screen is 800 × 800, which the main window keeps within: a
        // laptop's screen instead, so the windows get the size the programs ask for.
        QFile scherm(m_map.filePath(u"beeldscherm.json"_s));
        if (scherm.open(QIODevice::WriteOnly))
            scherm.write(R"({"screens": [{"name": "scherm", "x": 0, "y": 0, "width": 1440, "height": 900,
                             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }

    // The account, and without `omvang` no data, else the teacher of bench/Zwaredocent of that size,
    // whose history ends in the school year the application opens on. False, and said, when those
    // records are not as that data set describes them.
    bool schrijf(std::optional<Zwaredocent::Omvang> omvang) {
        using namespace Qt::StringLiterals;
        const QString datamap = m_map.filePath(u"data/Palvaro"_s);
        Aanmeldclient aanmelding(datamap, 1000);
        const QString uid = wacht(aanmelding.maakAccount(u"start@voorbeeld.be"_s, u"meting123"_s)).uid;
        Documentdatabank db(datamap, &aanmelding);
        Leerkracht leerkracht;
        leerkracht.id = uid;
        leerkracht.email = u"start@voorbeeld.be"_s;
        leerkracht.naam = u"An Peeters"_s;
        leerkracht.aangemeldOp = QDateTime::currentDateTimeUtc();
        leerkracht.voorwaardenVersie = Voorwaarden::versie();
        leerkracht.voorwaardenAanvaardOp = leerkracht.aangemeldOp;
        leerkracht.ipadSlot = false;
        leerkracht.codeslot = QMap<QString, bool>{{u"mac"_s, false}};
        db.document(u"leerkrachten/"_s + uid).zet(leerkracht.naarDocument());
        // A teacher with this history saw the step plan "Aan de slag" long ago, so it does not open by
        // itself 600 ms after the window: a popup, it would take the keys and clicks of the rows.
        {
            Instellingenvoorkeuren voorkeuren(m_map.filePath(u"config/Palvaro/voorkeuren.cbor"_s));
            voorkeuren.zet(Stappenplanvoorkeuren::getoondSleutel(uid), true);
        }
        bool goed = true;
        if (omvang) {
            omvang->eersteJaar = Schooljaar::vanVandaag().startJaar - omvang->schooljaren + 1;
            const Zwaredocent docent = Zwaredocent::maak(*omvang);
            wacht(docent.schrijf(db, uid));
            m_records = docent.recordsInBeeld(Schooljaar::vanVandaag());
            for (const QString& gebrek : docent.gebreken(Schooljaar::vanVandaag()))
                goed &= klopt(false, qPrintable(gebrek));
        }
        wacht(db.openstaandeWijzigingenVerzonden());
        return goed;
    }

    // The environment of a program started in this home, on the offscreen platform with a screen of
    // 1440 × 900; with the number of records written (PALVARO_METING_RECORDS), for bench/Palvarostart
    // to wait for.
    QProcessEnvironment omgeving() const {
        QProcessEnvironment o = QProcessEnvironment::systemEnvironment();
        for (const auto& [naam, waarde] : variabelen())
            o.insert(naam, waarde);
        o.insert(QStringLiteral("PALVARO_METING_RECORDS"), QString::number(m_records));
        return o;
    }

    // The same for this process, set before its application object is made.
    void gebruikInDitProces() const {
        for (const auto& [naam, waarde] : variabelen())
            qputenv(qPrintable(naam), waarde.toLocal8Bit());
    }

    // The records of the school year in view that a loaded store holds, its library included.
    qsizetype records() const { return m_records; }

    // Keeps the folder after this object (to start the application in it by hand); its path.
    QString bewaar() {
        m_map.setAutoRemove(false);
        return m_map.path();
    }

private:
    QList<std::pair<QString, QString>> variabelen() const {
        using namespace Qt::StringLiterals;
        return {{u"HOME"_s, m_map.filePath(u"thuis"_s)},
                {u"XDG_DATA_HOME"_s, m_map.filePath(u"data"_s)},
                {u"XDG_CONFIG_HOME"_s, m_map.filePath(u"config"_s)},
                {u"XDG_CACHE_HOME"_s, m_map.filePath(u"cache"_s)},
                {u"XDG_RUNTIME_DIR"_s, m_map.filePath(u"runtime"_s)},
                {u"QT_QPA_PLATFORM"_s, u"offscreen:configfile="_s + m_map.filePath(u"beeldscherm.json"_s)}};
    }

    QTemporaryDir m_map;
    qsizetype m_records = 0;
};

#include "Wolk/Wolkapp.h"

#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Opslagclient.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {
QPointer<Wolkapp> standaardApp;
} // namespace

Wolkapp::Wolkapp(QString datamap, QObject* ouder)
    : QObject(ouder)
    , m_datamap(std::move(datamap))
    , m_aanmelding(new Aanmeldclient(m_datamap, Aanmeldclient::standaardRondes, this))
    , m_opslag(new Opslagclient(m_datamap, m_aanmelding, this)) {}

Wolkapp::~Wolkapp() = default;

Wolkapp* Wolkapp::standaard() {
    return standaardApp;
}

QString Wolkapp::configuratiebestand() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u"/wolk.json"_s;
}

Wolkapp& Wolkapp::configureer(const QString& datamap) {
    if (standaardApp) {
        return *standaardApp;
    }
    const QString bestand = configuratiebestand();
    if (QFileInfo::exists(bestand)) {
        // No network backend yet: the data stay on this computer, and the console says why.
        qInfo().noquote() << u"[Wolk] Cloudconfiguratie %1 gevonden, maar deze versie werkt nog niet met de "
                             u"cloud; de ingebouwde opslag op deze computer wordt gebruikt."_s.arg(bestand);
    }
    const QString map =
        datamap.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : datamap;
    standaardApp = new Wolkapp(map, QCoreApplication::instance());
    return *standaardApp;
}

Aanmeldclient& Wolkapp::aanmelding() {
    return *m_aanmelding;
}
Opslagclient& Wolkapp::opslag() {
    return *m_opslag;
}

Documentdatabank& Wolkapp::databank() {
    if (!m_databank || m_databank->isBeeindigd()) {
        if (m_databank) {
            m_databank->deleteLater();
        }
        m_databank = new Documentdatabank(m_datamap, m_aanmelding, {}, this);
    }
    return *m_databank;
}

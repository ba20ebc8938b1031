#include "Wolk/Wolkapp.h"

#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Netwerk/Wolknetwerk.h"
#include "Wolk/Opslagclient.h"
#include "Wolk/Systeemsleutelbos.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QLibrary>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {
QPointer<Wolkapp> standaardApp;

using Netwerkmaker = decltype(&palvaroMaakNetwerkbackend);

// Installed, the cloud's library lies in the program's own library folder beside its bin folder; in
// the build folder, where this build put it.
QString netwerkbestand() {
    if (QCoreApplication::instance()) {
        const QString geinstalleerd = QCoreApplication::applicationDirPath() +
                                      QStringLiteral("/../" PALVARO_BIBMAP "/" PALVARO_WOLKNETWERKNAAM);
        if (QFile::exists(geinstalleerd))
            return geinstalleerd;
    }
    return QStringLiteral(PALVARO_WOLKNETWERK);
}

// The cloud's backend maker from its library, loaded the first time a cloud project is configured and
// never unloaded; none when the library cannot be loaded (said on the console).
Netwerkmaker netwerkmaker() {
    static const Netwerkmaker maker = []() -> Netwerkmaker {
        QLibrary bibliotheek(netwerkbestand());
        bibliotheek.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        const auto maak = reinterpret_cast<Netwerkmaker>(bibliotheek.resolve("palvaroMaakNetwerkbackend"));
        if (!maak)
            qWarning().noquote() << u"[Wolk] De cloudverbinding laadt niet: "_s + bibliotheek.errorString();
        return maak;
    }();
    return maker;
}

} // namespace

Wolkapp::Wolkapp(QString datamap, QObject* ouder) : Wolkapp(std::move(datamap), std::nullopt, ouder) {}

Wolkapp::Wolkapp(QString datamap, std::optional<Wolkconfiguratie> wolk, QObject* ouder)
    : QObject(ouder)
    , m_datamap(std::move(datamap))
    , m_wolk(std::move(wolk))
    , m_aanmelding(
          m_wolk ? new Aanmeldclient(*m_wolk,
                                     std::make_unique<Systeemsleutelbos>(QCoreApplication::applicationName() +
                                                                         u' ' + m_wolk->projectId),
                                     this)
                 : new Aanmeldclient(m_datamap, Aanmeldclient::standaardRondes, this))
    , m_opslag(m_wolk ? new Opslagclient(*m_wolk, m_aanmelding, this)
                      : new Opslagclient(m_datamap, m_aanmelding, this)) {}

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
    std::optional<Wolkconfiguratie> wolk;
    try {
        wolk = Wolkconfiguratie::lees(bestand);
    } catch (const Wolkfout& fout) {
        // Nothing is lost: the data on this computer are used, and the console says why.
        qWarning().noquote() << u"[Wolk] "_s + fout.melding() +
                                    u" De ingebouwde opslag op deze computer wordt gebruikt."_s;
    }
    if (wolk && !netwerkmaker()) {
        // As with a configuration that cannot be read: nothing is lost, the console says why.
        qWarning().noquote() << u"[Wolk] Zonder cloudverbinding wordt de ingebouwde opslag op deze computer "
                                u"gebruikt."_s;
        wolk.reset();
    }
    if (wolk) {
        qInfo().noquote() << u"[Wolk] Cloudproject %1 uit %2."_s.arg(wolk->projectId, bestand);
    }
    const QString map =
        datamap.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : datamap;
    standaardApp = new Wolkapp(map, std::move(wolk), QCoreApplication::instance());
    return *standaardApp;
}

Aanmeldclient& Wolkapp::aanmelding() {
    return *m_aanmelding;
}
Opslagclient& Wolkapp::opslag() {
    return *m_opslag;
}

std::optional<Serverinzage> Wolkapp::serverinzage() const {
    if (m_wolk) {
        return std::nullopt;
    }
    return Serverinzage(m_datamap);
}

Documentdatabank& Wolkapp::databank() {
    if (!m_databank || m_databank->isBeeindigd()) {
        if (m_databank) {
            m_databank->deleteLater();
        }
        if (m_wolk) {
            // The cloud's documents are cached apart from the embedded data, per project.
            const Netwerkmaker maak = netwerkmaker();
            if (!maak)
                qFatal("[Wolk] Een cloudproject zonder de cloudverbinding (%s).",
                       qPrintable(netwerkbestand()));
            m_databank =
                new Documentdatabank(m_datamap + u"/wolkcache/"_s + m_wolk->projectId, m_aanmelding,
                                     std::unique_ptr<Wolkbackend>(maak(*m_wolk, m_aanmelding)), this);
        } else {
            m_databank = new Documentdatabank(m_datamap, m_aanmelding, {}, this);
        }
        connect(m_databank, &Documentdatabank::onleesbaarGevonden, this, &Wolkapp::onleesbaarGevonden);
        connect(m_databank, &Documentdatabank::nietApartBewaard, this, &Wolkapp::nietApartBewaard);
    }
    return *m_databank;
}

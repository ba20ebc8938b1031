#pragma once

#include "Wolk/Serverinzage.h"
#include "Wolk/Wolkconfiguratie.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class Aanmeldclient;
class Documentdatabank;
class Opslagclient;

// The three cloud clients of the application, for one data folder. The default app is configured once
// at start; a cloud configuration file selects the cloud, and without one the embedded backend under
// the user's data folder is used.
class Wolkapp : public QObject {
    Q_OBJECT
public:
    explicit Wolkapp(QString datamap, QObject* ouder = nullptr);
    // With a configuration: the clients talk to that cloud project, with the data folder as cache.
    Wolkapp(QString datamap, std::optional<Wolkconfiguratie> wolk, QObject* ouder = nullptr);
    ~Wolkapp() override;

    // The default app, or none before `configureer`.
    static Wolkapp* standaard();
    // Makes the default app when there is none and returns it. `datamap` empty: the application's
    // data folder.
    static Wolkapp& configureer(const QString& datamap = {});
    // Where the cloud configuration file is looked for: "wolk.json" in the user's config folder.
    static QString configuratiebestand();

    const QString& datamap() const { return m_datamap; }
    // Whether the clients work on this computer only.
    bool isIngebouwd() const { return !m_wolk; }
    const std::optional<Wolkconfiguratie>& wolk() const { return m_wolk; }
    // The cloud project's identifier and the Google client id; empty for the embedded backend.
    QString projectId() const { return m_wolk ? m_wolk->projectId : QString(); }
    QString googleClientId() const { return m_wolk ? m_wolk->googleClientId : QString(); }

    Aanmeldclient& aanmelding();
    Opslagclient& opslag();
    // A fresh instance once the previous one was ended.
    Documentdatabank& databank();
    // The server's reads, for a service that plays the embedded default's server; none with a cloud
    // configuration, whose server reads for itself.
    std::optional<Serverinzage> serverinzage() const;

signals:
    // From whichever database instance is current: a damaged stored document that is left out.
    void onleesbaarGevonden(const QString& pad);
    // From the current database: a write that waits for another program's lock is in memory only.
    void nietApartBewaard(const QString& pad);

private:
    QString m_datamap;
    std::optional<Wolkconfiguratie> m_wolk;
    Aanmeldclient* m_aanmelding;
    Opslagclient* m_opslag;
    QPointer<Documentdatabank> m_databank;
};

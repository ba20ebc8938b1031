#pragma once

#include "Kern/Basis/Voorkeuren.h"

#include <QSettings>

// Preferences kept on disk through QSettings, in a CBOR file so that every value keeps its type. A file
// that is not such a map, larger than any preferences file (16 MiB, never read past it) or no regular
// file (a device, a FIFO, a folder or a link to one, not opened) is set aside ("….beschadigd-<time>")
// and the preferences start empty.
class Instellingenvoorkeuren final : public Voorkeuren {
    Q_OBJECT

public:
    explicit Instellingenvoorkeuren(const QString& bestand, QObject* ouder = nullptr);

    // The user's own preferences file in the application's configuration folder.
    static QString standaardbestand();

    QCborValue waarde(const QString& sleutel) const override;
    QStringList sleutels() const override { return m_instellingen.allKeys(); }

    void bewaarNu() override { m_instellingen.sync(); }

protected:
    void schrijf(const QString& sleutel, const QCborValue& waarde) override;
    void wis(const QString& sleutel) override { m_instellingen.remove(sleutel); }

private:
    QSettings m_instellingen;
};

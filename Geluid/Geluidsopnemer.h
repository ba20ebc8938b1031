#pragma once

#include "Geluid/Opnemer.h"
#include "Kern/Basis/Wekker.h"

#include <QString>

#include <memory>

class Aacschrijver;
class Geluidsbron;

// The recorder of this computer: captures from a `Geluidsbron` and encodes while it records into
// "opname-{UUID}.m4a" in the temporary folder, for at most 180 seconds.
class Geluidsopnemer : public Opnemer {
    Q_OBJECT

public:
    explicit Geluidsopnemer(std::unique_ptr<Geluidsbron> bron, Wekker& wekker = Wekker::systeem(),
                            QObject* ouder = nullptr);
    ~Geluidsopnemer() override;

    // The one on the default input device, looked for at each start: without one the start fails with
    // the microphone message, and a device plugged in later is found.
    static std::unique_ptr<Opnemer> vanMicrofoon(QObject* ouder = nullptr);

    // The file of the running recording; empty when none runs.
    QString bestand() const { return m_bestand; }

    bool heeftMicrofoon() const override;
    std::optional<Opname> stop() override;

protected:
    std::optional<QString> beginOpname() override;

private:
    void ontvang(const QList<float>& stalen);
    void tik();
    double opgenomen() const;

    std::unique_ptr<Geluidsbron> m_bron;
    Wekker* m_wekker;
    std::unique_ptr<Aacschrijver> m_schrijver;
    QString m_bestand;
    qint64 m_frames = 0;
    bool m_geeindigd = false; // the maximum was reached or capturing broke off
    std::optional<Wekker::Id> m_klok;
};

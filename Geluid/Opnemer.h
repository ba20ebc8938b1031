#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

// A sound recorder. Its fields are observed: a view follows them through their signals, which come
// only when a value changed. Only one recorder of the whole program records at a time.
class Opnemer : public QObject {
    Q_OBJECT

public:
    // What one recording gave: its sound and its length in seconds.
    struct Opname {
        QByteArray data;
        double duur = 0;

        bool operator==(const Opname&) const = default;
    };

    static inline const QString geenMicrofoon =
        QStringLiteral("Er is geen microfoon gevonden. Sluit er een aan en probeer het opnieuw.");
    static inline const QString geenToestemming = QStringLiteral(
        "De app mag niet bij je microfoon. Dat zet je goed in de instellingen van je computer.");

    using QObject::QObject;

    bool neemtOp() const { return m_neemtOp; }
    // Seconds recorded so far; kept after a stop.
    double verstreken() const { return m_verstreken; }
    // Why the last start failed.
    const std::optional<QString>& fout() const { return m_fout; }
    // The recording stopped by itself at its maximum length.
    bool vanzelfGestopt() const { return m_vanzelfGestopt; }

    // The recorder that started last, while it lives.
    static Opnemer* lopende();

    // Starts a recording; false, with the reason in `fout`, when it does not run.
    QCoro::Task<bool> neemOp();
    // Whether this computer offers a microphone to record from.
    virtual bool heeftMicrofoon() const;
    // Whether the program may use the microphone; a computer without a say in it always lets it.
    virtual QCoro::Task<bool> magOpnemen();
    // Stops the recording; nothing when nothing was recorded.
    virtual std::optional<Opname> stop() = 0;

signals:
    void neemtOpGewijzigd();
    void verstrekenGewijzigd();
    void foutGewijzigd();
    void vanzelfGestoptGewijzigd();

protected:
    // Starts capturing into a new file; the reason when that failed, and then nothing is left behind.
    // Without a microphone nothing starts.
    virtual std::optional<QString> beginOpname();

    void zetNeemtOp(bool neemtOp);
    void zetVerstreken(double verstreken);
    void zetVanzelfGestopt(bool gestopt);

private:
    void zetFout(std::optional<QString> fout);

    bool m_neemtOp = false;
    double m_verstreken = 0;
    std::optional<QString> m_fout;
    bool m_vanzelfGestopt = false;
};

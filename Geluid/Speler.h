#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <cstdint>
#include <functional>
#include <optional>

// An audio player for one recording at a time. Its four fields are observed through `gewijzigd`.
// A subclass gives the platform's player through the hooks below.
class Speler : public QObject {
    Q_OBJECT

public:
    // Fetches a recording's bytes; nothing when they could not be had.
    using Haler = std::function<QCoro::Task<std::optional<QByteArray>>()>;

    using QObject::QObject;

    // The id of the recording that plays.
    const std::optional<QString>& speelt() const { return m_speelt; }
    // In seconds.
    double positie() const { return m_positie; }
    // In seconds, 0 before anything played.
    double duur() const { return m_duur; }
    // The id of the recording being fetched.
    const std::optional<QString>& haaltOp() const { return m_haaltOp; }

    // When `id` plays: pauses it and clears `speelt`. Otherwise stops what plays, sets `haaltOp`,
    // awaits `haal`, clears `haaltOp`, and when bytes came and the player takes them plays them from
    // the start (`duur` their length, `positie` 0, `speelt` the id). Nothing is reported on failure.
    // A paused recording is not resumed: the next call fetches and plays from the start.
    QCoro::Task<> speel(QString id, Haler haal);
    // Stops playback, drops the player, clears `speelt`, `positie` and `duur`, and `haaltOp` with a
    // fetch in flight, which then no longer plays.
    void stop();

signals:
    // Any of the four fields changed.
    void gewijzigd();

protected:
    // Starts playing `data` from the start; false when the player refuses it at once. A length known
    // only later is given through `zetDuur`.
    virtual bool begin(const QByteArray& data) = 0;
    virtual void pauzeer() = 0;
    // Stops and drops the player; also called when nothing plays.
    virtual void beeindig() = 0;

    void zetPositie(double seconden);
    void zetDuur(double seconden);
    // Played to the end: the player is dropped and `speelt`, `positie` and `duur` are cleared.
    void afgelopen();
    // The player could not play what it took.
    void geweigerd();

private:
    void zetSpeelt(std::optional<QString> id);
    void zetHaaltOp(std::optional<QString> id);

    std::optional<QString> m_speelt;
    double m_positie = 0;
    double m_duur = 0;
    std::optional<QString> m_haaltOp;
    // Rises with every request and stop: a fetch that returns to an older one has been overtaken.
    std::uint64_t m_verzoek = 0;
    bool m_begint = false;
    bool m_geweigerdBijBegin = false;
};

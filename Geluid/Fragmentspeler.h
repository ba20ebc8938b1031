#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

#include <memory>
#include <optional>

class Geluidsuitvoer;
class Wekker;

// Plays a stretch of one recording and stops by itself at its end. The recording (at most a few
// minutes) is decoded whole when it is made; bytes that are no sound give a player that never plays.
// `speelt` and `positie` are observed through `gewijzigd`.
class Fragmentspeler : public QObject {
    Q_OBJECT

public:
    explicit Fragmentspeler(const QByteArray& data, QObject* ouder = nullptr);
    Fragmentspeler(const QByteArray& data, std::unique_ptr<Geluidsuitvoer> uitvoer, Wekker& wekker,
                   QObject* ouder = nullptr);
    ~Fragmentspeler() override;

    bool speelt() const { return m_speelt; }
    // Seconds from the start of the recording.
    double positie() const { return m_positie; }
    // Seconds of the whole recording; 0 when it is no sound.
    double duur() const;

    // Where the stretch that plays ends, read again at every tick: the trim sheet moves it while the
    // stretch plays.
    double einde = 0;

    // Plays from `van` until `tot` (set into `einde`); a `tot` at or before `van` plays one tick.
    void speel(double van, double tot);
    // `positie` keeps its value.
    void pauzeer();

signals:
    void gewijzigd();

private:
    void tik();
    void voed();
    void zetSpeelt(bool aan);
    void zetPositie(double seconden);

    std::unique_ptr<Geluidsuitvoer> m_uitvoer;
    Wekker* m_wekker;
    // Interleaved.
    QList<float> m_stalen;
    int m_kanalen = 0;
    qint64 m_frames = 0;
    std::optional<quint64> m_klok;
    bool m_open = false;
    qint64 m_begin = 0;
    qint64 m_leesplek = 0;
    qint64 m_geschreven = 0;
    bool m_speelt = false;
    double m_positie = 0;
};

#pragma once

#include "Geluid/Stroomvoeder.h"

#include <QByteArray>
#include <QObject>

#include <memory>
#include <optional>

class Geluidsuitvoer;
class Wekker;

// Plays a stretch of one recording and stops by itself at its end. Each stretch is decoded from the
// start of the recording a block at a time while it plays, so no length of recording is ever held
// decoded (a short file can claim hours at a few hertz); bytes that are no sound give a player that
// never plays. `speelt` and `positie` are observed through `gewijzigd`.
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
    // Seconds of the whole recording as its file tells it (counted when it does not); 0 when it is
    // no sound.
    double duur() const { return m_duur; }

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

    QByteArray m_data;
    std::unique_ptr<Geluidsuitvoer> m_uitvoer;
    Wekker* m_wekker;
    double m_duur = 0;
    // The stretch that plays: decoded from the start, what the output did not take yet waiting.
    Stroomvoeder m_voeder;
    std::optional<quint64> m_klok;
    bool m_open = false;
    qint64 m_begin = 0;
    bool m_speelt = false;
    double m_positie = 0;
};

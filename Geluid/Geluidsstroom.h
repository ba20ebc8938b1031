#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>

#include <memory>

// Sound read a piece at a time as interleaved float samples, so that a long file is never decoded whole.
// FFmpeg reads it from memory or from a file; damaged input ends the stream, it never throws.
class Geluidsstroom {
public:
    ~Geluidsstroom();
    Geluidsstroom(const Geluidsstroom&) = delete;
    Geluidsstroom& operator=(const Geluidsstroom&) = delete;

    // `frequentie` 0 keeps the file's rate, `meesteKanalen` 0 its channels; more channels than that are
    // mixed down. Nothing when FFmpeg finds no sound it can decode.
    static std::unique_ptr<Geluidsstroom> open(const QByteArray& data, int frequentie = 0,
                                               int meesteKanalen = 0);
    static std::unique_ptr<Geluidsstroom> openBestand(const QString& pad, int frequentie = 0,
                                                      int meesteKanalen = 0);

    int frequentie() const;
    int kanalen() const;
    // Seconds as the container tells it, 0 when it does not.
    double duur() const;

    // Appends up to `frames` frames to `uit`; the number appended, 0 at the end, -1 when the data turned
    // out damaged (what came before it stands).
    qint64 lees(QList<float>& uit, qint64 frames);
    // Skips up to `frames` frames the same way.
    qint64 sla(qint64 frames);

private:
    struct Staat;
    explicit Geluidsstroom(std::unique_ptr<Staat> staat);
    static std::unique_ptr<Staat> maak(std::unique_ptr<QIODevice> apparaat, int frequentie,
                                       int meesteKanalen);
    bool vul(qint64 stalen);
    std::unique_ptr<Staat> m_staat;
};

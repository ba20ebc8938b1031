#pragma once

#include "Diensten/Partituuropslag.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class Aanmeldclient;
class Klok;
class Opslagclient;
class Verbinding;
class Wekker;

// What cloud file storage did not take at once, kept on this computer: uploads and deletions as jobs
// that survive a restart (one {id}.json per job, with the bytes of an upload in {id}.inhoud), run one
// at a time for the signed-in teacher when the network allows it, and local copies of the files under
// their cloud path, so they open without downloading again.
class Bestandswachtrij : public QObject, public Partituuropslag::Wachtrij {
    Q_OBJECT
public:
    struct Opdracht {
        enum class Soort { oplaad, wis };

        QString id; // read back: the name of the record's file, without ".json"
        Soort soort = Soort::oplaad;
        QString pad;
        std::optional<QString> inhoudstype;
        QString eigenaar;
        QDateTime aangemaaktOp;
        std::optional<QString> mislukt;

        // "Een partituur", "Een tekening wissen", …
        QString omschrijving() const;
        QByteArray naarJson() const;
        // None for a record that lacks a key, has a value of another type or an unknown kind.
        static std::optional<Opdracht> uitJson(const QByteArray& json);

        bool operator==(const Opdracht&) const = default;
    };

    // A job that failed for good, shown until the teacher dismisses it.
    struct Fout {
        QString id;
        QString omschrijving;
        QString fout;
        bool operator==(const Fout&) const = default;
    };

    // Where the jobs go: cloud file storage.
    class Doel {
    public:
        virtual ~Doel() = default;
        virtual QCoro::Task<> laadOp(QString pad, QByteArray data, std::optional<QString> inhoudstype) = 0;
        virtual QCoro::Task<> wis(QString pad) = 0;
    };

    struct Omgeving {
        QString wachtrijmap; // the jobs; survives restarts
        QString kopiemap;    // the local copies; may be emptied by the system
        Aanmeldclient* aanmelding = nullptr;
        Opslagclient* opslag = nullptr;
        std::shared_ptr<Doel> doel; // empty: `opslag`
        Verbinding* verbinding = nullptr;
        Wekker* wekker = nullptr;
        const Klok* klok = nullptr;
    };

    static constexpr qint64 maximumLokaal = 1'572'864'000;
    static constexpr int herhaalseconden = 60;

    explicit Bestandswachtrij(Omgeving omgeving, QObject* ouder = nullptr);
    ~Bestandswachtrij() override;

    // The application's queue, made at first use in the application's data and cache folders.
    static Bestandswachtrij& gedeeld();
    // The same, as the file store holds its queue; it never owns it.
    static std::shared_ptr<Partituuropslag::Wachtrij> gedeeldeWachtrij();

    int wachtend() const { return m_wachtend; }
    const QList<Fout>& fouten() const { return m_fouten; }
    const QList<Opdracht>& opdrachten() const { return m_opdrachten; }
    bool isBezig() const { return m_bezig; }

    // Once: reads the jobs from disk, follows the network and the sign-in state, trims the copies.
    void begin();
    // Replaces a scheduled run by one after so many seconds.
    void plan(int seconden);
    QCoro::Task<> verwerk();
    void verwijder(const Fout& fout);

    // Both throw Aanmeldfout when nobody is signed in: the job would belong to nobody.
    QCoro::Task<> laadOpLater(QByteArray data, QString pad, QString inhoudstype) override;
    QCoro::Task<> wisLater(QString pad) override;
    QCoro::Task<std::optional<QByteArray>> lokaleKopie(QString pad) override;
    QCoro::Task<> bewaarLokaal(QByteArray data, QString pad) override;
    QCoro::Task<bool> schrap(QString pad) override;
    bool isTijdelijk(const Wolkfout& fout) const override { return isTijdelijkeFout(fout); }
    static bool isTijdelijkeFout(const Wolkfout& fout);
    QCoro::Task<> wisLokaleBestanden();

    // The readable records in the queue's folder, oldest first.
    QList<Opdracht> laadOpdrachten() const;
    // Removes the least recently used copies until at most `maximum` bytes remain.
    static void ruimOp(const QString& kopiemap, qint64 maximum);

signals:
    void wachtendGewijzigd();
    void foutenGewijzigd();

private:
    enum class Uitkomst { klaar, mislukt, tijdelijk };

    QString huidigeUid() const;
    QString opdrachtbestand(const QString& id, const QString& extensie) const;
    QString lokaalBestand(const QString& pad) const;
    QCoro::Task<> voegToe(Opdracht opdracht, std::optional<QByteArray> data);
    QCoro::Task<std::pair<Uitkomst, QString>> voerUit(Opdracht opdracht);
    void klaar(const Opdracht& opdracht);
    void markeerMislukt(const Opdracht& opdracht, const QString& tekst);
    void ververs();
    void wisBestandenLater(const QString& id) const;
    void wisLosseInhoud() const;

    Omgeving m_omgeving;
    std::shared_ptr<Doel> m_doel;
    int m_wachtend = 0;
    QList<Fout> m_fouten;
    QList<Opdracht> m_opdrachten;
    bool m_bezig = false;
    bool m_begonnen = false;
    std::optional<qint64> m_aanmeldwachter;
    std::optional<quint64> m_later;
    QString m_laatsteUid;
};

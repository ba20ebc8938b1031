#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHashFunctions>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct Les;

// What the parent portal shows the family of one pupil of one teacher, as one signed document. The
// application builds it (`ouderzichten`) but never publishes it: the portal's server does.
//
// Every record is written as one JSON object with its field names as keys: compact UTF-8, the keys
// of every object in ascending order, moments as seconds since 1970 UTC (no fraction on a whole
// second), "/" written "\/", absent optionals left out. Reading is strict: a missing key or a value
// of another type fails the whole document (Leesfout); null for an optional is absent, unknown keys
// are ignored. `naarJson` gives nothing for a value JSON cannot hold (an invalid moment).
struct Ouderzicht {
    // One subject of the pupil.
    struct Vak {
        QString naam;
        QStringList lesmomenten; // one line per weekly lesson moment
        bool groep = false;

        std::optional<QByteArray> naarJson() const;
        static Vak lees(const QJsonObject& object);
        bool operator==(const Vak&) const = default;
    };

    // One file of a lesson: a recording, an attachment or a drawing.
    struct Lesbestand {
        QString id;
        QString naam;
        QString soort; // "opname", "bijlage" or "tekening"
        QString mediatype;
        QString bestandsnaam; // with its extension, for downloading
        QString duur;         // "3:07", empty without a length

        std::optional<QByteArray> naarJson() const;
        static Lesbestand lees(const QJsonObject& object);
        bool operator==(const Lesbestand&) const = default;
    };

    // The report of one lesson.
    struct Lesverslag {
        QString id;
        QDateTime datum;
        QDateTime zichtbaarVanaf; // the end of the lesson
        QString vak;
        bool groep = false;
        QString opdrachten;
        QString bericht;
        QStringList gewerktAan;
        std::optional<QString> afgelast; // the reason, only for a lesson that did not take place
        bool afwezig = false;
        QString notitie;
        QList<Lesbestand> bestanden;

        std::optional<QByteArray> naarJson() const;
        static Lesverslag lees(const QJsonObject& object);
        bool operator==(const Lesverslag&) const = default;
    };

    // One lesson of the coming weeks.
    struct Komendeles {
        QDateTime begin;
        QDateTime einde;
        QString vak;
        std::optional<QString> lokaal;
        std::optional<QString> afgelast;
        bool extra = false; // a one-off lesson
        std::optional<QDateTime> verplaatstNaar;
        std::optional<QDateTime> inPlaatsVan;

        std::optional<QByteArray> naarJson() const;
        static Komendeles lees(const QJsonObject& object);
        bool operator==(const Komendeles&) const = default;
    };

    // One attachment of the pupil's recital programme.
    struct Programmabijlage {
        QString id;
        QString naam;
        QString soort; // media type

        std::optional<QByteArray> naarJson() const;
        static Programmabijlage lees(const QJsonObject& object);
        bool operator==(const Programmabijlage&) const = default;
    };

    // One activity that concerns the pupil.
    struct Activiteitregel {
        QString id;
        QString soort; // the kind as a label
        QString titel;
        QDateTime datum;
        std::optional<QDateTime> einde;
        bool heleDag = false;
        bool datumVolgt = false;
        QString plaats;
        QStringList programma; // one line per piece
        QString programmanotitie;
        std::optional<QDateTime> repetitieBegin;
        std::optional<QDateTime> repetitieEinde;
        std::optional<QString> programmaId; // present together with `bijlagen`
        std::optional<QList<Programmabijlage>> bijlagen;
        std::optional<QString> inspeellokaal;
        std::optional<QString> notitie;

        std::optional<QByteArray> naarJson() const;
        static Activiteitregel lees(const QJsonObject& object);
        bool operator==(const Activiteitregel&) const = default;
    };

    // One file of a repertoire piece.
    struct Bestand {
        QString id;
        QString naam;
        QString soort; // the kind as a label
        QString pad;   // in the cloud file store
        QString eigenaarId;

        std::optional<QByteArray> naarJson() const;
        static Bestand lees(const QJsonObject& object);
        bool operator==(const Bestand&) const = default;
    };

    // One piece of the repertoire.
    struct Stuk {
        QString id;
        QString titel;
        QString componist;
        QString status; // as a label
        QList<Bestand> bestanden;
        QString vak;
        bool groep = false;

        std::optional<QByteArray> naarJson() const;
        static Stuk lees(const QJsonObject& object);
        bool operator==(const Stuk&) const = default;
    };

    QString leerkrachtId;
    QString leerlingId;
    QStringList adressen; // the pupil's portal addresses
    QString voornaam;
    QString familienaam;
    QString leerkracht; // the teacher's name
    QString school;
    qint64 schooljaar = 0; // its start year
    QList<Vak> vakken;
    QList<Lesverslag> lessen;
    QList<Komendeles> komend;
    QList<Activiteitregel> activiteiten;
    QList<Stuk> repertoire;
    QString handtekening; // 64 lowercase hex digits once signed, empty before

    // leerkrachtId + "_" + leerlingId. Nothing when either id holds a "_": two pairs of ids would
    // otherwise name the same document.
    std::optional<QString> id() const { return idVoor(leerkrachtId, leerlingId); }
    static std::optional<QString> idVoor(const QString& leerkrachtId, const QString& leerlingId);

    // A copy whose `handtekening` is the lowercase hex SHA-256 of its JSON form written with an
    // empty `handtekening`. A document that cannot be written gets an empty signature, so it never
    // passes for a signed one.
    Ouderzicht ondertekend() const;

    std::optional<QByteArray> naarJson() const;
    // Throws Leesfout.
    static Ouderzicht lees(const QJsonObject& object);

    // The lesson's recordings, then its attachments, then its drawings, as families get them.
    static QList<Lesbestand> lesbestanden(const Les& les);

    bool operator==(const Ouderzicht&) const = default;
};

size_t qHash(const Ouderzicht& record, size_t seed = 0);
size_t qHash(const Ouderzicht::Vak& record, size_t seed = 0);
size_t qHash(const Ouderzicht::Lesbestand& record, size_t seed = 0);
size_t qHash(const Ouderzicht::Lesverslag& record, size_t seed = 0);
size_t qHash(const Ouderzicht::Komendeles& record, size_t seed = 0);
size_t qHash(const Ouderzicht::Programmabijlage& record, size_t seed = 0);
size_t qHash(const Ouderzicht::Activiteitregel& record, size_t seed = 0);
size_t qHash(const Ouderzicht::Bestand& record, size_t seed = 0);
size_t qHash(const Ouderzicht::Stuk& record, size_t seed = 0);

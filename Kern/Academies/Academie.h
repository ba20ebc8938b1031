#pragma once

#include "Kern/Academies/Leerjaar.h"
#include "Kern/Opslagvorm/Documentlezer.h"
#include "Kern/Opslagvorm/Recordhash.h"
#include "Kern/Opslagvorm/Veldtype.h"

#include <QCborMap>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// One academy the teacher teaches at, with its whole configuration. Read strictly: every key of a
// field that is not optional must be there with its type, at every level; there are no defaults
// and no older keys. Each nested record writes itself with `naarDocument` and reads itself with
// `lees` (throwing Leesfout, or DecodeerFout for a study year that does not read).
struct Academie {
    // Name and reply address of the academy's mails.
    struct Afzender {
        QString naam;
        QString email;

        // Both texts blank after trimming white space (not line breaks).
        static bool isLeeg(const QString& naam, const QString& email);

        QCborMap naarDocument() const;
        static Afzender lees(const Documentlezer& lezer);
        bool operator==(const Afzender&) const = default;
    };

    // A location where the teacher gives lessons for the academy.
    struct Vestiging {
        QString id;
        QString naam;
        std::optional<QString> adres;

        QCborMap naarDocument() const;
        static Vestiging lees(const Documentlezer& lezer);
        bool operator==(const Vestiging&) const = default;
    };

    struct Doelgroep {
        QString code; // "jongere", "volwassene"
        QString naam;

        QCborMap naarDocument() const;
        static Doelgroep lees(const Documentlezer& lezer);
        bool operator==(const Doelgroep&) const = default;
    };

    struct Richting {
        QString code;
        QString naam;

        QCborMap naarDocument() const;
        static Richting lees(const Documentlezer& lezer);
        bool operator==(const Richting&) const = default;
    };

    struct GraadDefinitie {
        qint64 graad = 1; // 5 is the specialisation grade
        QString naam;
        QMap<QString, QList<Leerjaar>> leerjaren; // target-group code → study years, in the order shown
        QList<Richting> richtingen;

        QCborMap naarDocument() const;
        static GraadDefinitie lees(const Documentlezer& lezer);
        bool operator==(const GraadDefinitie&) const = default;
    };

    struct Optie {
        QString code;
        QString naam;
        QStringList doelgroepen; // target-group codes it is open to
        Leerjaar vanafLeerjaar;

        QCborMap naarDocument() const;
        static Optie lees(const Documentlezer& lezer);
        bool operator==(const Optie&) const = default;
    };

    // A subject taught at the academy; its name is its identity there.
    struct Instrument {
        QString naam;
        QString vakgroep;

        // The subject group of group subjects.
        static const QString groepsvakken;
        // The subject groups offered when a subject is added or edited, in this order.
        static const QStringList vakgroepen;

        bool isGroepsvak() const { return vakgroep == groepsvakken; }

        QCborMap naarDocument() const;
        static Instrument lees(const Documentlezer& lezer);
        bool operator==(const Instrument&) const = default;
    };

    struct Lesvorm {
        bool individueel = true;
        bool groepslessen = false;
        qint64 vakkenPerLeerling = 1;

        QCborMap naarDocument() const;
        static Lesvorm lees(const Documentlezer& lezer);
        bool operator==(const Lesvorm&) const = default;
    };

    struct Lestype {
        QString code;
        QString naam;
        bool standaard = false;

        QCborMap naarDocument() const;
        static Lestype lees(const Documentlezer& lezer);
        bool operator==(const Lestype&) const = default;
    };

    struct Rapportage {
        struct Periode {
            QString code;
            QString naam;

            QCborMap naarDocument() const;
            static Periode lees(const Documentlezer& lezer);
            bool operator==(const Periode&) const = default;
        };

        struct Onderdeel {
            QString code;
            QString naam;
            bool standaard = false;
            std::optional<QString> inhoud;

            QCborMap naarDocument() const;
            static Onderdeel lees(const Documentlezer& lezer);
            bool operator==(const Onderdeel&) const = default;
        };

        bool eigenModel = false;
        QList<Periode> periodes;
        QList<Onderdeel> onderdelen;
        QStringList formaten;

        QList<Onderdeel> standaardOnderdelen() const;

        QCborMap naarDocument() const;
        static Rapportage lees(const Documentlezer& lezer);
        bool operator==(const Rapportage&) const = default;
    };

    struct KenmerkType {
        QString code;
        QString naam;
        std::optional<QString> soort;
        Veldtype veldtype;
        bool gevoelig = false;
        std::optional<QStringList> keuzes;

        QCborMap naarDocument() const;
        static KenmerkType lees(const Documentlezer& lezer);
        bool operator==(const KenmerkType&) const = default;
    };

    struct KenmerkInstelling {
        bool eigenVeldenToegestaan = true;
        QList<Veldtype> veldtypes;
        QList<KenmerkType> voorgedefinieerd;

        QCborMap naarDocument() const;
        static KenmerkInstelling lees(const Documentlezer& lezer);
        bool operator==(const KenmerkInstelling&) const = default;
    };

    QString id;
    QString naam;
    std::optional<QString> domein;
    QStringList vakgroepen;
    QList<Doelgroep> doelgroepen;
    QList<GraadDefinitie> graden;
    std::optional<QStringList> nogToeTeVoegen;
    QList<Optie> opties;
    QList<Instrument> instrumenten;
    Lesvorm lesvorm;
    QList<Lestype> lestypes;
    Rapportage rapportage;
    KenmerkInstelling kenmerken;
    std::optional<QList<Vestiging>> vestigingen; // absent and empty both mean none
    std::optional<QString> kleur;                // "#RRGGBB" or "RRGGBB"
    std::optional<Afzender> afzender;

    // The first letters of the first two words (split at U+0020 only), else the first two
    // characters of the name; upper-cased by the Unicode rules ("ß" gives "SS"). Characters are
    // whole graphemes.
    QString afkorting() const;
    // The sender's address trimmed of white space (not line breaks), when it holds an "@".
    std::optional<QString> geldigAfzenderadres() const;
    QList<Vestiging> alleVestigingen() const { return vestigingen.value_or(QList<Vestiging>()); }
    std::optional<Vestiging> vestigingMetId(const std::optional<QString>& id) const;
    std::optional<QString> naamVanVestiging(const std::optional<QString>& id) const;
    std::optional<GraadDefinitie> definitieVanGraad(qint64 graad) const;
    QList<Leerjaar> leerjarenVanGraad(qint64 graad, const QString& doelgroep) const;
    QList<Richting> richtingenVanGraad(qint64 graad) const;
    // Every study year of the target group over all grades, sorted (stable), repeats kept.
    QList<Leerjaar> leerjarenVoorDoelgroep(const QString& doelgroep) const;
    // Options open to the target group (exact code) from their study year on.
    QList<Optie> beschikbareOpties(const QString& doelgroep, const Leerjaar& leerjaar) const;
    // The first marked default, else the first; nothing without lesson types.
    std::optional<Lestype> standaardLestype() const;
    std::optional<Lestype> lestypeMetCode(const QString& code) const;
    std::optional<KenmerkType> kenmerkTypeMetCode(const QString& code) const;

    // Every key in order; absent optionals left out.
    QCborMap naarDocument() const;
    // Strict. Throws Leesfout, or DecodeerFout for a study year text that does not read.
    static Academie lees(const Documentlezer& lezer);

    bool operator==(const Academie&) const = default;
};

inline size_t qHash(const Academie& record, size_t seed = 0) {
    return recordhash(record, seed);
}

inline size_t qHash(const Academie::Instrument& record, size_t seed = 0) {
    return recordhash(record, seed);
}

inline size_t qHash(const Academie::Vestiging& record, size_t seed = 0) {
    return recordhash(record, seed);
}

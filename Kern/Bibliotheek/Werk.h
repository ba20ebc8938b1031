#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// One musical work of the teacher's library (a piece, a study, a collection, a method) with its
// grades, cabinet number, parts, keywords, instruments and files; stored as werken/{id}.
struct Werk {
    // Grade levels in ascending order; the stored form is the case name.
    enum class Graad { tweede, derde, vierde, conservatorium };
    using Graadbereik = std::pair<Graad, Graad>; // (lower, higher)

    // One file of the work.
    struct Bestand {
        enum class Soort { solo, begeleiding, verzameling, opname, anders };

        QString id;
        QString naam; // with its extension, which decides the MIME type
        Soort soort = Soort::anders;
        QString opslagPad;
        std::optional<qint64> aantalPaginas;
        std::optional<qint64> bytes;

        static QList<Soort> alleSoorten();
        static QString ruweWaarde(Soort soort);
        // "Solopartij", "Begeleiding", "Verzameling", "Opname", "Bijlage".
        static QString naamVan(Soort soort);

        bool isGeluid() const;
        QString bekijktekst() const;
        QString deeltekst() const;
        // "naam — Solopartij bekijken", "… beluisteren" for a sound.
        QString menutekst() const;

        QCborMap naarDocument() const;
        // `id`, `naam`, `soort` and `opslagPad` are required; an unknown kind reads as `anders`.
        static Bestand lees(const Documentlezer& lezer);

        bool operator==(const Bestand&) const = default;
    };

    // Where a work taken over from a colleague's library came from.
    struct Herkomst {
        QString eigenaarId;
        QString werkId;
        QString naam;

        QCborMap naarDocument() const;
        // All three are required.
        static Herkomst lees(const Documentlezer& lezer);

        bool operator==(const Herkomst&) const = default;
    };

    QString id;
    QString titel;
    std::optional<QString> componist;
    std::optional<QString> arrangeur;
    std::optional<QString> categorie;
    std::optional<Graad> graad; // also the grade within which `nummer` counts
    std::optional<Graad> vanGraad;
    std::optional<Graad> totGraad;
    QMap<QString, Graad> deelgraden;    // part name → its grade, or the lowest of its range
    QMap<QString, Graad> deeltotgraden; // part name → the highest grade of its range
    std::optional<qint64> nummer;
    QStringList tags;
    QStringList opsomming; // the parts, in the work's own order
    QStringList instrumenten;
    bool favoriet = false;
    QList<Bestand> bestanden;
    std::optional<Herkomst> overgenomenVan;
    bool prive = false;

    // Grades.
    static QList<Graad> alleGraden();
    // The grades of the set, lowest first.
    static QList<Graad> oplopend(const QSet<Graad>& graden);
    static QString ruweWaarde(Graad graad);
    static std::optional<Graad> uitRuweWaarde(const QString& tekst);
    static qint64 getal(Graad graad);   // 2 … 5
    static QString letter(Graad graad); // "2", "3", "4", "C"
    static QString tekst(Graad graad);  // "2e graad", …, "Conservatorium"
    static QString bereiktekst(Graad laag, Graad hoog);
    // Tolerant reading of a typed grade ("3e graad", "C", "4").
    static std::optional<Graad> uitTekst(const QString& tekst);
    static std::optional<Graadbereik> bereikUitTekst(const QString& tekst);

    // Files.
    // Every file a sound by its name (an empty list too); the kind is not asked.
    static bool enkelAudio(const QList<Bestand>& bestanden);
    static QString bekijktekst(const QList<Bestand>& bestanden);
    static QString deeltekst(const QList<Bestand>& bestanden);
    QList<Bestand> opnames() const;
    bool heeftBestand(Bestand::Soort soort) const;
    bool heeftEnkelBegeleidingen() const;
    Werk zonderOpnames() const;

    // Grades of the work and its parts.
    std::optional<Graadbereik> graadbereik() const;
    QList<Graad> graden() const;
    QString graadtekst() const;
    qint64 graadOrde() const;
    void zetGraadbereik(std::optional<Graad> a, std::optional<Graad> b);
    std::optional<Graadbereik> deelbereik(const QString& deel) const;
    QList<Graad> gradenVanDeel(const QString& deel) const;
    std::optional<QString> deelgraadtekst(const QString& deel) const;
    QString deelMetGraad(const QString& deel) const;
    QStringList delenMetGraad() const;
    std::optional<QString> delenPerGraad(const QSet<Graad>& graden) const;
    bool pastBijGraad(Graad graad) const;

    // Numbers, search, upkeep.
    QString nummerMetGraad() const;
    QString nummertekst() const;
    bool pastBijZoekterm(const QString& zoek) const;
    // What a search looks in: title, composer, arranger, number with grade, keywords and parts,
    // joined by spaces.
    QString zoektekst() const;
    // Keeps the part grades of the work's parts, spelled as `opsomming` spells them (a name typed with
    // a combining accent is the same part), the upper ends above their part's grade, and the work's
    // range only when it is one; `graad` stays. Twice changes nothing.
    void normaliseer();

    // The optionals only when present; grades as their raw values.
    QCborMap naarDocument() const;
    // Only `id` is required. A grade cell that holds anything else than one of the four raw values
    // reads as no grade (and drops its entry from a grade map) without failing. Throws Leesfout.
    static Werk lees(const Documentlezer& lezer);

    bool operator==(const Werk&) const = default;
};

// The MIME type of a file name by its extension; "application/pdf" for anything unknown.
QString mimeSoortVoorBestandsnaam(const QString& naam);
// The last extension of the name, lower-cased, when it is 1 to 8 letters a–z or digits; else "pdf".
QString partituurextensie(const QString& naam);

// The key under which two works count as the same piece: the search forms of title and composer,
// joined by "|"; a missing composer counts as empty.
QString dubbelsleutel(const Werk& werk);
// The works by key, each group in list order.
QHash<QString, QList<Werk>> groepeerOpDubbelsleutel(const QList<Werk>& werken);

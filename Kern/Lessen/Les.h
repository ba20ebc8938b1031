#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Opslagvorm/Documentlezer.h"
#include "Kern/Opslagvorm/Recordhash.h"

#include <QByteArray>
#include <QCborMap>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class Kalender;

// One lesson on one date: of one pupil's enrolment, or the group lesson of a lesson hour (then
// `inschrijvingId` is "groep-" and the hour's id). Its id is the enrolment id (or that group key),
// "_" and the date as yyyyMMdd in Brussels.
struct Les {
    // A file attached to a lesson, a year plan, a year-plan template or a recital programme. The
    // record describes the file; the file store keeps its contents under the same id.
    struct Bijlage {
        QString id;
        QString naam;  // may be empty
        QString soort; // media type, "application/pdf"
        QDateTime gemaaktOp;
        std::optional<double> duur; // seconds, for sound files

        bool isGeluid() const { return soort.startsWith(u"audio/"); }
        bool isPdf() const { return soort == u"application/pdf"; }
        // The file-name extension of `soort` (exact comparison): "png", "pdf", …, "jpg" for the rest.
        QString bestandsextensie() const;
        // "m:ss" of `duur`; nothing without a duration.
        std::optional<QString> duurTekst() const;

        // Writes the data in one step to <cache folder>/<submap>/<id>/<naam>.<extension>
        // (the default name when `naam` is empty, every "/", "\" and NUL a "-", cut to fit 248 bytes
        // with the extension, which is `Bijlagesoort::extensie`), replacing a file of that name, and
        // gives the file's path. The folders are the user's alone (0700; refused when they are a link
        // or another user's) and so is the file (0600). An id that is no single safe folder name is
        // refused. Throws Bestandsfout.
        QString tijdelijkBestand(const QByteArray& gegevens, const QString& standaardnaam,
                                 const QString& submap = QStringLiteral("Lesbijlagen")) const;
        // Removes <cache folder>/<map> with every copy in it.
        static void wisTijdelijkeBestanden(const QString& map);

        // Every key in order; `duur` only when present.
        QCborMap naarDocument() const;
        // `id` is required; `naam` "", `soort` "image/jpeg", `gemaaktOp` the moment of reading,
        // `duur` absent when missing. Throws Leesfout.
        static Bijlage lees(const Documentlezer& lezer);

        bool operator==(const Bijlage&) const = default;
    };

    // A sound recording made during the lesson.
    struct Opname {
        QString id;
        double duur = 0; // seconds
        QDateTime gemaaktOp;
        QString naam;
        QString soort; // media type

        QString duurTekst() const { return Les::duurTekst(duur); }

        // Every key in order.
        QCborMap naarDocument() const;
        // `id` is required; `duur` 0, `gemaaktOp` the moment of reading, `naam` "", `soort`
        // "audio/mp4". Throws Leesfout.
        static Opname lees(const Documentlezer& lezer);

        bool operator==(const Opname&) const = default;
    };

    // One mail sent, or put in the outbox, about the lesson.
    struct Verstuurd {
        QString id;
        QDateTime op;
        QStringList naar; // addresses
        QString onderwerp;
        QString tekst;
        // Only put in the outbox: it leaves once the computer is online. Absent in older records,
        // which were all sent.
        bool klaargezet = false;

        // Every key in order; `klaargezet` only when true.
        QCborMap naarDocument() const;
        // Every key may be missing or null: `op` the moment of reading, the rest empty; without id
        // one derived from its place. Throws Leesfout.
        static Verstuurd lees(const Documentlezer& lezer);

        bool operator==(const Verstuurd&) const = default;
    };

    // Why a lesson does not take place, and where it went when it was moved.
    struct Afgelasting {
        enum class Reden {
            leerlingZiek,
            leerkrachtZiek,
            verlofdag,
            vakantie,
            lesverplaatsing,
            studiedag,
            geenReden
        };

        Reden reden = Reden::geenReden;
        std::optional<QString> eigenReden; // never empty or blank when present
        std::optional<QDateTime> naar;
        std::optional<QString> naarLesuurId;

        // The seven reasons in the order offered to the teacher.
        static QList<Reden> alleRedenen();
        // "leerlingZiek" …
        static QString ruweWaarde(Reden reden);
        // Exact match of a raw value; anything else gives nothing.
        static std::optional<Reden> redenUit(QStringView ruw);
        // "Leerling ziek" …, "Geen reden opgegeven".
        static QString omschrijving(Reden reden);

        // The own reason trimmed of white space and line breaks, kept only when something is left.
        static Afgelasting maak(Reden reden, const std::optional<QString>& eigenReden = std::nullopt,
                                const std::optional<QDateTime>& naar = std::nullopt,
                                const std::optional<QString>& naarLesuurId = std::nullopt);
        // With `geenReden` and the teacher's own words.
        static Afgelasting metEigenWoorden(const QString& eigenReden);

        // The own reason, or the label of `reden`.
        QString omschrijving() const;

        // `reden` always, the optionals only when present.
        QCborMap naarDocument() const;
        // Every key may be missing or null; an unknown `reden` text is `geenReden`; `eigenReden`
        // trimmed and dropped when blank. Throws Leesfout.
        static Afgelasting lees(const Documentlezer& lezer);

        bool operator==(const Afgelasting&) const = default;
    };

    QString id;
    QString inschrijvingId;
    Schooljaar schooljaar;
    QDateTime datum;
    QString lestype = QStringLiteral("les");
    QString lesinhoud;
    QString opdrachten;
    QString opTeVolgen;
    QString herinnering;
    QStringList toonladders;
    QStringList techniek;
    QStringList repertoireIds;
    QStringList tekeningIds;
    QMap<QString, QString> tekeningnamen; // drawing id → name
    QList<Bijlage> bijlagen;
    QList<Opname> opnames;
    std::optional<Afgelasting> afgelast;
    bool vorigeKeerVerborgen = false;
    QString mailbericht;
    QList<Verstuurd> mails;
    QMap<QString, QString> notities; // group lesson: pupil id → note
    QStringList afwezig;             // group lesson: absent pupil ids
    QStringList werkIds;

    // "groep-" followed by the lesson hour's id.
    static QString groepsinschrijvingId(const QString& lesuurId);
    // The text after a leading "groep-", or nothing.
    static std::optional<QString> groepslesuurIdUit(const QString& inschrijvingId);
    // basis + "_" + yyyyMMdd of the date in the calendar; a component it cannot give is 0.
    static QString lesIdVoorDatum(const QString& basis, const QDateTime& datum, const Kalender& kalender);

    bool isGroepsles() const { return inschrijvingId.startsWith(u"groep-"); }
    std::optional<QString> groepslesuurId() const { return groepslesuurIdUit(inschrijvingId); }
    bool isAfgelast() const { return afgelast.has_value(); }
    // Whether the lesson is filled in (texts untrimmed); scales, technique, drawing names, the type,
    // the mail and its message do not count, nor attachments of a pupil's lesson.
    bool heeftInhoud() const;
    // Filled in, and not cancelled unless it still passes on assignments or a reminder.
    bool teltAlsVorigeLes() const;
    // Whether saving keeps the lesson: filled in, or anything else the teacher put in it, scales and
    // technique included, so that saving never throws away what was typed.
    bool isBewaarwaardig() const;
    // The trimmed name of a drawing, nothing when it has none.
    std::optional<QString> tekeningnaam(const QString& tekeningId) const;
    std::optional<QString> notitieVoor(const QString& leerlingId) const;
    bool isAfwezig(const QString& leerlingId) const { return afwezig.contains(leerlingId); }
    // The moment of the last mail that left: one only put in the outbox (`klaargezet`) is not mailed.
    std::optional<QDateTime> laatstGemaildOp() const;

    // The note as typed; removed when it is blank.
    void zetNotitie(const QString& tekst, const QString& sleutel);
    // The trimmed name; removed when it is blank.
    void zetTekeningnaam(const QString& naam, const QString& tekeningId);
    // Records a new drawing, in the place of the one it replaces when that is there.
    void registreerTekening(const QString& nieuwId, const std::optional<QString>& vervangtId,
                            const QString& naam);
    void verwijderTekening(const QString& tekeningId);
    void zetAfwezig(bool afwezigeLeerling, const QString& leerlingId);
    // Appends the earlier lesson's assignments on a line of their own, unless they are already here.
    void neemOpdrachtenOver(const Les& vorige);

    // Takes over what others added to or removed from the stored version's collections (drawings,
    // works, recordings, attachments, mails), keeps what this copy added since `basis` was written,
    // and leaves the copy's texts and other fields alone. An unchanged copy of the same enrolment
    // becomes the stored version whole.
    void voegSamen(const Les& opgeslagen, bool onveranderd, const std::optional<Les>& basis);
    static QStringList voegIdlijstenSamen(const QStringList& kopie, const QStringList& opgeslagen,
                                          const std::optional<QStringList>& basis);
    template <class Record>
    static QList<Record> voegRecordlijstenSamen(const QList<Record>& kopie, const QList<Record>& opgeslagen,
                                                const std::optional<QList<Record>>& basis);
    static QMap<QString, QString> voegTeksttabellenSamen(const QMap<QString, QString>& kopie,
                                                         const QMap<QString, QString>& opgeslagen,
                                                         const std::optional<QMap<QString, QString>>& basis);

    // Every key in order, `afgelast` only when the lesson is cancelled.
    QCborMap naarDocument() const;
    // `id` is required; every other key takes its default when missing or null. Older documents:
    // `opmerkingen` fills a missing `opTeVolgen`, `bijlageIds` a missing `bijlagen`, `gemaildOp` a
    // missing `mails`. `bijlagen`, `opnames` and `mails` drop the elements they cannot read.
    // Throws Leesfout.
    static Les lees(const Documentlezer& lezer);

    // How a duration loses its fraction: the lesson rows round their totals, the material lists and
    // the recording bar show the seconds passed so far.
    enum class Afronding { afgerond, afgekapt };
    // "m:ss" of a number of seconds, without an hour part: rounded half away from zero, 59.5 gives
    // "1:00" and 3725 "62:05"; cut toward zero, 59.9 gives "0:59". A negative duration gets a
    // leading "-", NaN reads as 0, and values beyond a 64-bit whole number are held at its ends.
    static QString duurTekst(double seconden, Afronding afronding = Afronding::afgerond);

    bool operator==(const Les&) const = default;
};

template <class Record>
QList<Record> Les::voegRecordlijstenSamen(const QList<Record>& kopie, const QList<Record>& opgeslagen,
                                          const std::optional<QList<Record>>& basis) {
    QSet<QString> bekend;
    for (const Record& r : opgeslagen)
        bekend.insert(r.id);
    if (basis) {
        for (const Record& r : *basis)
            bekend.insert(r.id);
    }
    QList<Record> uit = opgeslagen;
    for (const Record& r : kopie) {
        if (!bekend.contains(r.id))
            uit.append(r);
    }
    return uit;
}

inline size_t qHash(const Les& record, size_t seed = 0) {
    return recordhash(record, seed);
}

inline size_t qHash(const Les::Bijlage& record, size_t seed = 0) {
    return recordhash(record, seed);
}

inline size_t qHash(const Les::Opname& record, size_t seed = 0) {
    return recordhash(record, seed);
}

inline size_t qHash(const Les::Verstuurd& record, size_t seed = 0) {
    return recordhash(record, seed);
}

inline size_t qHash(const Les::Afgelasting& record, size_t seed = 0) {
    return recordhash(record, seed);
}

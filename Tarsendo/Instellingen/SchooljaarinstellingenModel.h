#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Basis/Klok.h"
#include "Tarsendo/Onderdelen/Keuze.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>
#include <utility>

class Administratie;

// Everything the school-year page shows and does: the picker of the shown year, its key figures, the
// card of the change of year, the school years with their enrolments and deletion, and the clean-up
// card. The years are counted anew when the page shows, after the change-of-year sheet and after a
// deletion; when two counts overlap, the one that finishes last is kept.
class SchooljaarinstellingenModel : public QObject {
    Q_OBJECT

public:
    enum class Status { nu, getoond, volgend };
    struct Jaarrij {
        Schooljaar jaar;
        QString titel;
        QString ondertitel;
        std::optional<Status> status;
        bool eerste = false;
        // The trash button's tooltip; none where the year cannot be deleted.
        std::optional<QString> wistip;
        bool operator==(const Jaarrij&) const = default;
    };
    struct Kerncijfer {
        QString label;
        QString waarde;
        bool operator==(const Kerncijfer&) const = default;
    };

    static inline const QString titel = QStringLiteral("Schooljaar");
    static inline const QString overgangstekst = QStringLiteral(
        "Iedereen die dit jaar les volgt krijgt een inschrijving voor volgend jaar, met dezelfde vakken en "
        "dezelfde optie, en een leerjaar hoger waar dat kan. Je ziet eerst wie meegaat en kunt er "
        "uitvinken.");
    static inline const QString anderJaartekst = QStringLiteral(
        "Je kijkt naar een ander jaar dan het lopende. Wat je hier invult, komt in dat jaar terecht.");
    static inline const QString wisuitleg = QStringLiteral(
        "Wissen haalt de inschrijvingen, lesmomenten, lessen en het repertoire van dat jaar weg. De "
        "leerlingen zelf, en hun andere jaren, blijven. Het lopende en het volgende schooljaar kan je niet "
        "wissen.");
    static inline const QString opruimtitel = QStringLiteral("Opruimen op 31 augustus");

    // `metWolk`: a cloud account, whose server does the yearly clean-up and reaches other devices.
    SchooljaarinstellingenModel(Administratie& administratie, bool metWolk,
                                const Klok& klok = Klok::systeem(), QObject* ouder = nullptr);

    Administratie& administratie() const { return *m_administratie; }

    // "De app toont 2025–2026."
    QString ondertitel() const;

    // The picker: the counted years with today's, the next and the shown one, newest first; today's
    // reads "2025–2026 · nu". Each choice carries the start year.
    QList<Keuze> keuzes() const;
    Schooljaar gekozen() const;
    bool bezig() const { return m_bezig; }
    QCoro::Task<> kies(Schooljaar jaar);

    QList<Kerncijfer> kerncijfers() const;
    // The footer of the shown-year card: only while another year than today's is shown.
    std::optional<QString> anderJaar() const;

    // The change of year, always to the year after the shown one.
    QString overgangstitel() const;
    QString overgangsknop() const;
    bool kanOvergaan() const;

    // The years card; `laadt` while no count came in yet.
    const QList<std::pair<Schooljaar, qint64>>& jaren() const { return m_jaren; }
    bool laadt() const { return m_jaren.isEmpty(); }
    QList<Jaarrij> jaarrijen() const;
    QCoro::Task<> herlaad();
    // The question before a year is deleted; confirmed, it deletes the year and counts again.
    Verwijdering wisvraag(Schooljaar jaar);
    QCoro::Task<> wis(Schooljaar jaar);

    // The clean-up card, for the moment the page was built.
    QDateTime opruiming() const { return m_opruiming; }
    QString opruimtekst() const;
    std::optional<QString> opruimvoet() const;

signals:
    // The store or the page's own state changed: draw again.
    void gewijzigd();

private:
    Schooljaar vandaag() const;

    Administratie* m_administratie;
    bool m_metWolk;
    const Klok& m_klok;
    bool m_bezig = false;
    QList<std::pair<Schooljaar, qint64>> m_jaren;
    QDateTime m_opruiming;
};

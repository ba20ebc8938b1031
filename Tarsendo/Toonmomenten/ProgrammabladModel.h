#pragma once

#include "Bewaren/BewaarNaRust.h"
#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Programmastuk.h"
#include "Kern/Activiteiten/Toonprogramma.h"
#include "Kern/Bibliotheek/Partituurkeuze.h"
#include "Kern/Bibliotheek/Repertoirekeuze.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Repertoire/Programmakiesbladmodel.h"
#include "Tarsendo/Toonmomenten/Programmakeuze.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class Administratie;

// One participant's programme for one recital: a working copy taken from the store once, saved a
// second after the last edit and at once when the sheet hides, closes or stops being active. The
// attachments are never written from the copy: every save takes them from the store. Rows are kept
// by their piece's id, so edits stay with their piece while pieces move.
class ProgrammabladModel : public QObject {
    Q_OBJECT

public:
    using Rol = Programmastuk::Rol;

    // One entry of the part menu: what it shows and the part it writes ("" for the whole work).
    struct Deelkeuze {
        QString label;
        QString deel;
        bool operator==(const Deelkeuze&) const = default;
    };
    // One file of a row's work.
    struct Bestandkeuze {
        QString id;
        QString label; // "{naam} — {soort}"
        bool opname = false;
        QString symbool() const;
        bool operator==(const Bestandkeuze&) const = default;
    };
    struct Rij {
        QString id; // the piece's
        QString nummer;
        // With a work: its title and composer; without (or a work the library lacks): free text.
        std::optional<QString> titel;
        std::optional<QString> componist;
        QString tekst;
        QString plaatshouder;
        QList<Deelkeuze> delen; // empty: no part menu
        QList<Bestandkeuze> bestanden;
        QList<Rol> rollen;
        bool kanOmhoog = false;
        bool kanOmlaag = false;
        bool vrij() const { return !titel.has_value(); }
        bool operator==(const Rij&) const = default;
    };

    static inline const QString leegtekst = QStringLiteral(
        "Nog niets op het programma. Kies een werk uit de bibliotheek \u2014 het komt dan ook op het "
        "repertoire \u2014 of tik iets in, zoals een toonladder.");
    static inline const QString deelplaatshouder =
        QStringLiteral("Deel of nummer, bv. etude nr. 3 (niet verplicht)");
    static inline const QString vrijeplaatshouder =
        QStringLiteral("Bijvoorbeeld: toonladder la klein uitgebreid");
    static inline const QString notitieplaatshouder =
        QStringLiteral("Wat je erbij wilt onthouden: begeleider, tempo, wat nog moet");
    static inline const QString heelHetWerk = QStringLiteral("Heel het werk");

    ProgrammabladModel(Administratie& administratie, Programmakeuze keuze, Wekker& wekker = Wekker::systeem(),
                       QObject* ouder = nullptr);
    ~ProgrammabladModel() override;

    const Programmakeuze& keuze() const { return m_keuze; }
    // The working copy.
    const Toonprogramma& programma() const { return m_bewaarder->waarde(); }
    // The programme as the store holds it now (a new unsaved one when it holds none).
    Toonprogramma opgeslagen() const;

    QString titel() const;
    QString ondertitel() const;
    QString kaartsymbool() const;

    bool isLeeg() const { return programma().stukken.isEmpty(); }
    QList<Rij> rijen() const;
    std::optional<Rij> rij(const QString& id) const;

    // Edits of one piece, found by id; an id no longer on the copy changes nothing.
    void zetTekst(const QString& id, const QString& tekst);
    // The bare part name; "" for the whole work.
    void kiesDeel(const QString& id, const QString& deel);
    void wisselRol(const QString& id, Rol rol);
    void verschuif(const QString& id, int stap);
    // Nothing when the piece went at once (an empty free text); else the question to ask.
    std::optional<Verwijdering> haalStukWeg(const QString& id);
    void zetNotitie(const QString& notitie);

    // The menu "Stuk toevoegen".
    bool kanUitRepertoire() const;
    // The new piece's id; its text field takes the keyboard.
    QString voegVrijeTekstToe();
    // In the given order; a choice the store makes no piece for is left out.
    void voegUitRepertoireToe(const QList<Repertoirekeuze>& keuzes);
    // The keys of the pieces with a work, "werkId|tekst", compared exactly.
    QSet<QString> alOpHetProgramma() const;
    // The library picker edits this copy, while this model lives.
    Programmakiesbladmodel::Programmabinding binding();

    // The file of a row's work to look at or play; the viewer gets no owner: own works only.
    std::optional<Partituurkeuze> bestand(const QString& rijId, const QString& bestandId) const;

    // "Van dit toonmoment halen…": confirming removes the programme with its attachments, after
    // which nothing is saved any more, and closes the sheet.
    Verwijdering haalVanToonmoment();
    bool weggehaald() const { return m_weggehaald; }

    void volg(QObject* venster) { m_bewaarder->volg(venster); }
    void bewaarNu() { m_bewaarder->bewaarNu(); }
    bool wachtend() const { return m_bewaarder->wachtend(); }

signals:
    // Pieces added, removed, moved, or a part or role chosen: the rows change.
    void stukkenGewijzigd();
    // A free piece was added whose field takes the keyboard.
    void focusGevraagd(const QString& id);
    // What is shown of the store changed: names, the activity, the library, the repertoire.
    void gegevensGewijzigd();
    // The stored programme changed (its attachments, for one).
    void opgeslagenGewijzigd();
    void sluiten();

private:
    void wijzig(Toonprogramma programma, bool stukken);
    void wijzigStuk(const QString& id, const std::function<void(Programmastuk&)>& doe, bool stukken);
    void bewaar(const Toonprogramma& programma);
    std::optional<Activiteit> activiteit() const;
    std::optional<Werk> werkVan(const Programmastuk& stuk) const;

    QPointer<Administratie> m_administratie;
    Programmakeuze m_keuze;
    bool m_weggehaald = false;
    // Whether the store held the programme at some point; once it did, a save writes only while it
    // still does, so a programme removed elsewhere is not brought back.
    bool m_wasBewaard = false;
    // Last: its destructor may still save through the members above.
    std::unique_ptr<BewaarNaRust<Toonprogramma>> m_bewaarder;
};

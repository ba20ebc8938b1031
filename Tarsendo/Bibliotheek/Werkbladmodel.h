#pragma once

#include "Kern/Bibliotheek/Bibliotheekinstellingen.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Tarsendo/Bibliotheek/Bladpijl.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;
class Voorkeuren;

// The state of the work editor: a private working copy of one work, the parts with their grades as
// edited, the question before a part goes, and the save that writes it all at once. Nothing reaches
// the store while the teacher types; `bewaar` writes, and closing otherwise drops the edits.
class Werkbladmodel : public QObject {
    Q_OBJECT

public:
    // The neighbour of the edited work in the list the editor came from: -1 before, +1 after.
    using Buur = std::function<std::optional<Werk>(int richting)>;
    // Makes the given work the edited one; the holder then builds a new editor for it.
    using Ga = std::function<void(const Werk&)>;

    static inline const QString nietMeerVragenSleutel = QStringLiteral("hint.weg.bibliotheek.deelWeghalen");

    // A part whose removal waits for the teacher's answer.
    struct Opsommingsdeel {
        int index = 0;
        QString naam;                          // as it stood when the question was asked
        std::optional<QString> oorspronkelijk; // the stored name, none for a part added here
        bool operator==(const Opsommingsdeel&) const = default;
    };

    // The grades of one part as edited.
    struct Deelgraad {
        std::optional<Werk::Graad> van;
        std::optional<Werk::Graad> tot;
        bool operator==(const Deelgraad&) const = default;
    };

    // What a grade pill shows.
    struct Pil {
        QString tekst;
        bool leeg = false;
        bool operator==(const Pil&) const = default;
    };

    // One entry of a grade menu: its label and the grade it chooses (none for "—" or "Geen graad").
    struct Graadkeuze {
        QString tekst;
        std::optional<Werk::Graad> graad;
        bool operator==(const Graadkeuze&) const = default;
    };

    // `voorkeuren` may be null: the "Niet meer tonen" choice then lasts as long as the editor.
    Werkbladmodel(Administratie& administratie, Werk werk, Buur buur, Ga ga, Voorkeuren* voorkeuren,
                  QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }
    const Werk& werk() const { return m_werk; }
    const Werk& origineel() const { return m_origineel; }
    const QList<std::optional<QString>>& oorspronkelijk() const { return m_oorspronkelijk; }
    const QList<Deelgraad>& deelgraad() const { return m_deelgraad; }

    // Trimmed of spaces and tabs at both ends, line breaks kept.
    static QString bijgesneden(const QString& tekst);
    static bool isIngevuld(const QString& tekst) { return !bijgesneden(tekst).isEmpty(); }

    // Header and the blocking rule.
    QString koptitel() const;
    bool titelIngevuld() const;
    bool componistIngevuld() const;
    bool kanBewaren() const;
    static inline const QString waarschuwing = QStringLiteral("Titel en componist moeten ingevuld zijn.");

    // Arrows only when both stepping functions were given.
    bool heeftPijlen() const { return bool(m_buur) && bool(m_ga); }
    Bladpijl vorige() const;
    Bladpijl volgende() const;
    // The arrows' step: writes a changed work, then hands the neighbour to the holder. The holder may
    // destroy this model in `ga`, so nothing is touched after it.
    void naarBuurwerk(const Werk& doel);

    // The text fields. An emptied optional text is stored as absent.
    static QString optioneleTekst(const std::optional<QString>& waarde) { return waarde.value_or(QString()); }
    static std::optional<QString> optioneleTekst(const QString& tekst);
    void zetTitel(const QString& titel);
    void zetComponist(const QString& tekst);
    void zetArrangeur(const QString& tekst);
    void zetCategorie(const std::optional<QString>& categorie);
    void zetFavoriet(bool favoriet);
    void zetPrive(bool prive);

    // The cabinet number: digits only; nothing left or too large reads as no number.
    QString kastnummerTekst() const;
    void zetKastnummerTekst(const QString& tekst);
    bool toontTeltDoor() const { return m_werk.graad.has_value(); }

    // Grades and the number rule.
    static QString graadlabel(const std::optional<Werk::Graad>& graad);
    bool heeftBereik() const;
    std::optional<Werk::Graad> begingraad() const;
    void kiesGraad(std::optional<Werk::Graad> graad);
    void kiesVanGraad(Werk::Graad graad);
    void kiesTotGraad(std::optional<Werk::Graad> graad);
    void wisGraad();
    Pil beginpil() const;
    QList<Graadkeuze> beginkeuzes() const;
    bool toontTot() const;
    Pil eindpil() const;
    QList<Graadkeuze> eindkeuzes() const;
    bool toontKastgraad() const { return heeftBereik(); }
    Pil kastpil() const;
    QList<Graadkeuze> kastkeuzes() const;

    // The category menu: the library's list; a category of the work that the list lacks after it.
    QString categorietekst() const;
    QStringList categorieen() const;
    std::optional<QString> categorieBuitenLijst() const;

    // Parts.
    const QString& nieuwDeel() const { return m_nieuwDeel; }
    void zetNieuwDeel(const QString& tekst);
    bool kanDeelToevoegen() const { return isIngevuld(m_nieuwDeel); }
    void voegDeelToe();
    // The text as typed; only positions that exist.
    void zetDeelnaam(int index, const QString& naam);
    const std::optional<int>& deelInBewerking() const { return m_deelInBewerking; }
    void zetDeelInBewerking(std::optional<int> index);
    void vraagDeelWeg(int index);
    const std::optional<Opsommingsdeel>& wegTeHalenDeel() const { return m_wegTeHalenDeel; }
    void zetWegTeHalenDeel(std::optional<Opsommingsdeel> deel);
    bool deelNietMeerVragen() const;
    void zetDeelNietMeerVragen(bool aan);
    // Only while the part at `index` still carries `naam`: a stale question removes nothing.
    void haalDeelWeg(int index, const QString& naam);
    static QString deelWeghalenTitel(const Opsommingsdeel& deel);
    QString deelWeghalenUitleg(const std::optional<QString>& oorspronkelijk) const;
    QString deelWeghalenUitleg(const Opsommingsdeel& deel) const {
        return deelWeghalenUitleg(deel.oorspronkelijk);
    }
    Deelgraad deelgraadVan(int index) const;
    void zetVanGraad(std::optional<Werk::Graad> graad, int index);
    void zetTotGraad(std::optional<Werk::Graad> graad, int index);
    Pil deelVanPil(int index) const;
    static QList<Graadkeuze> deelVanKeuzes();
    bool toontDeelTot(int index) const;
    Pil deelTotPil(int index) const;
    QList<Graadkeuze> deelTotKeuzes(int index) const;
    // The work with its parts trimmed (blank ones dropped) and both grade maps rebuilt from the rows.
    Werk vouwDelenIn(const Werk& werk) const;
    // New names of stored parts into the repertoire items that play them.
    void draagHernoemingenOver();

    // The work's names of a managed list (`instrumenten` or `tags`), in the order they were ticked.
    QStringList lijstnamen(Bibliotheekinstellingen::Lijst lijst) const;
    void zetLijstnamen(Bibliotheekinstellingen::Lijst lijst, const QStringList& namen);
    // A list saved in the list editor while the editor is open: the working copy follows the renames
    // and removals the store made on the works, so "Bewaar" does not write the old names back.
    void neemLijstOver(Bibliotheekinstellingen::Lijst lijst, const QStringList& namen,
                       const QMap<QString, QString>& hernoemingen);

    // Files: an entry the store has removed leaves the working copy too, and never comes back.
    void haalBestandWeg(const Werk::Bestand& bestand);
    bool isWeggehaald(const QString& bestandId) const { return m_weggehaaldeBestanden.contains(bestandId); }
    // Files an upload added: those the copy lacks and that were not removed here are appended.
    void neemBestandenOp(const QList<Werk::Bestand>& bestanden);
    // The kind of a file as the working copy has it, else the file's own.
    Werk::Bestand::Soort soortVan(const Werk::Bestand& bestand) const;
    // Sets the kind on every entry of the copy with that id and in the store at once.
    void zetSoortVan(const Werk::Bestand& bestand, Werk::Bestand::Soort soort);
    // Before files go up: writes the copy folded (part renames carried into the repertoire) so the
    // upload finds the work; the sheet's own copy stays as typed. The written work comes back.
    Werk bewaarVoorOplading();

    // Writes the working copy with its parts folded in; without `altijd` only when it differs from
    // the work as handed in. True when it wrote.
    bool bewaar(bool altijd);

    // What went wrong with a file operation, shown until the teacher closes the alert.
    const std::optional<QString>& fout() const { return m_fout; }
    void zetFout(std::optional<QString> fout);

signals:
    void gewijzigd();

private:
    Bladpijl pijl(const QString& symbool, int richting, const QString& naam) const;
    void wijzig();
    // Every part as stored, with its grades by name.
    void leesDelen();

    Administratie& m_administratie;
    Werk m_werk;
    const Werk m_origineel;
    Buur m_buur;
    Ga m_ga;
    Voorkeuren* m_voorkeuren;
    QList<std::optional<QString>> m_oorspronkelijk;
    QList<Deelgraad> m_deelgraad;
    QString m_nieuwDeel;
    std::optional<int> m_deelInBewerking;
    std::optional<Opsommingsdeel> m_wegTeHalenDeel;
    bool m_nietMeerVragen = false; // without preferences
    QSet<QString> m_weggehaaldeBestanden;
    std::optional<QString> m_fout;
};

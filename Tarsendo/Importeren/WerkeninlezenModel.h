#pragma once

#include "Kern/Basis/Csvbestand.h"
#include "Kern/Basis/Csvtekst.h"
#include "Kern/Import/Werkimport.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <optional>

class Administratie;

// The sheet "Bibliotheek importeren": a list of works from a file or pasted text, its columns
// assigned to the works columns, then the preview and the run. Holds the sheet's state, which starts
// afresh each time the sheet opens, and every text the steps show.
class WerkeninlezenModel : public QObject {
    Q_OBJECT

public:
    enum class Stap { bron, kolommen, voorbeeld, gedaan };
    enum class Sectie { bijwerken, nieuw, dubbels, ongeldig };

    // One line of the preview's card of names new to the library's lists.
    struct Naamregel {
        QString id;    // the list's raw value
        QString regel; // its label, ": " and the names

        bool operator==(const Naamregel&) const = default;
    };

    // One row of a section of the preview.
    struct Werkvoorbeeld {
        QString titel;
        QString ondertitel; // not shown when empty
        QStringList opmerkingen;
        bool eerste = false; // no divider above it

        bool operator==(const Werkvoorbeeld&) const = default;
    };

    // A count tile of the preview.
    struct Tegel {
        Sectie sectie;
        qsizetype aantal = 0;
        QString titel;
        QString ondertitel;
        bool actief = false;
    };

    // The rows a section shows: at most `zichtbareRijen`, then "… en nog n".
    struct Sectiekaart {
        QString kop;
        QList<Werkvoorbeeld> rijen;
        std::optional<QString> rest;

        bool operator==(const Sectiekaart&) const = default;
    };

    static constexpr qsizetype zichtbareRijen = 200;

    explicit WerkeninlezenModel(Administratie& administratie, QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }

    Stap stap() const { return m_stap; }
    const QString& tekst() const { return m_tekst; }
    // Typing or pasting: the line count follows; nothing else changes until the columns are asked.
    void zetTekst(const QString& tekst);
    const std::optional<QString>& bestandsnaam() const { return m_bestandsnaam; }
    bool bestandKiezen() const { return m_bestandKiezen; }
    void zetBestandKiezen(bool aan);
    bool sleeptErover() const { return m_sleeptErover; }
    void zetSleeptErover(bool aan);
    bool bezig() const { return m_bezig; }
    bool toonVelden() const { return m_toonVelden; }
    void zetToonVelden(bool aan);
    const std::optional<QString>& fout() const { return m_fout; }
    void zetFout(std::optional<QString> fout);
    const QList<QStringList>& raster() const { return m_raster; }
    bool kopregel() const { return m_kopregel; }
    // Ticking proposes the whole assignment from the first row again; unticking clears it all.
    void zetKopregel(bool aan);
    const Werkimport::Toewijzing& toewijzing() const { return m_toewijzing; }
    const Werkimport::Resultaat& resultaat() const { return m_resultaat; }
    const std::optional<Sectie>& sectie() const { return m_sectie; }
    bool maakZonderId() const { return m_maakZonderId; }
    void zetMaakZonderId(bool aan);
    bool bewaren() const { return m_bewaren; }
    // The export panel closed: the document is let go.
    void zetBewaren(bool aan);
    const std::optional<Csvbestand>& teBewaren() const { return m_teBewaren; }
    const QString& bestandsnaamVoorstel() const { return m_bestandsnaamVoorstel; }

    // Derived.
    QList<QStringList> gegevensrijen() const;
    qsizetype ingevuldeRegels() const;
    bool kanNaarVoorbeeld() const;
    // "Nog geen regels", "1 regel ingevuld", "n regels ingevuld".
    QString regeltelling() const;
    // "Gelezen uit <naam>." once a file was read.
    std::optional<QString> bestandsregel() const;
    bool kanKolommenToewijzen() const;
    bool kanExporteren() const;

    // The column step.
    qsizetype aantalKolommen() const;
    bool ontbreekt(qsizetype veld) const;
    // "r rijen, k kolommen".
    QString gevonden() const;
    // That a quote of the list is never closed or stray, or that a quoted cell over several lines goes
    // to a column (each of one line), and where (`Importbestand::aanhalingstekens`).
    std::optional<QString> aanhalingstekenmelding() const;
    QStringList meldingen() const;
    qsizetype gekozenKolom(qsizetype veld) const;
    std::optional<QString> kolomvoorbeeld(qsizetype kolom) const;
    // "Kolom 2: Componist".
    QString kolomkeuzenaam(qsizetype kolom) const;
    QString keuzetekst(qsizetype veld, bool verplicht) const;
    // "— kies een kolom —" for a required column, "— niet importeren —" for another.
    static QString geenKolom(bool verplicht);
    // A file column taken from the field that held it; a negative one leaves the field unassigned.
    void kiesKolom(qsizetype kolom, qsizetype veld);

    // A file's text into the editor, without going on; false, with the reason in `fout`, when the
    // file cannot be read, is larger than a list (`Importbestand::grootste`, refused unread) or is no
    // list (`lijsttekst`).
    bool leesBestand(const QUrl& url);
    // "Kolommen toewijzen".
    void verwerkTekst();
    void stelToewijzingIn();
    void herbereken();
    // "Voorbeeld bekijken".
    void naarVoorbeeld();
    // "Terug": one step back, nothing cleared.
    void terug();
    void bewaarSjabloon();
    // The own works, as the library's export writes them.
    void exporteerBibliotheek();
    std::optional<Sectie> eersteSectie() const;

    // The preview step.
    QList<Werkimport::Ingelezen> aanTeMaken() const;
    // A tile was clicked: the shown section hides, another one shows.
    void kiesSectie(Sectie sectie);
    // "3 bijwerken, 12 toevoegen", or "Niets te doen".
    QString knoptekst() const;
    bool kanInlezen() const;
    // The four tiles, in order; none for a list nothing could be read from.
    QList<Tegel> tegels() const;
    // "Ook de 3 rijen zonder Id aanmaken als nieuw werk", when the file has an Id column and rows
    // without one.
    std::optional<QString> zonderIdVraag() const;
    QList<Naamregel> naamregels() const;
    // The list gave rows, yet there is nothing to write.
    bool nietsTeDoen() const;
    // The card of the shown section; none when none is shown or its list is empty.
    std::optional<Sectiekaart> sectiekaart() const;
    // Adds the new list names, then saves the updated and new works in one call; the done step or
    // the alert follows when the store answers, also after the sheet closed.
    void leesIn();
    // While the works are saved: the works stored so far and how many there are; none before the
    // repository first told.
    const std::optional<std::pair<qsizetype, qsizetype>>& voortgang() const { return m_voortgang; }

    // The done step, after a successful run.
    qsizetype aangemaakt() const { return m_aangemaakt; }
    qsizetype bijgewerkt() const { return m_bijgewerkt; }
    qsizetype overgeslagenZonderId() const { return m_overgeslagenZonderId; }
    const QStringList& toegevoegdeNamen() const { return m_toegevoegdeNamen; }
    // The green lines: updated, added.
    QStringList gedaanregels() const;
    // The lines in small print below them.
    QStringList gedaanvoetregels() const;

signals:
    void gewijzigd();
    // Only the text of the editor and its line count; the editor itself is the source when typing.
    void tekstGewijzigd();
    // Only that a save started or how far it got: the sheet updates its button and bar and draws
    // nothing else again.
    void voortgangGewijzigd();

private:
    QCoro::Task<> voerUit(QList<Werkimport::Ingelezen> nieuw);
    qsizetype aantalIn(Sectie sectie) const;

    Administratie& m_administratie;
    Stap m_stap = Stap::bron;
    QString m_tekst;
    std::optional<QString> m_bestandsnaam;
    bool m_bestandKiezen = false;
    bool m_sleeptErover = false;
    bool m_bezig = false;
    std::optional<std::pair<qsizetype, qsizetype>> m_voortgang;
    bool m_toonVelden = false;
    std::optional<QString> m_fout;
    QList<QStringList> m_raster;
    QList<qsizetype> m_regels; // the line of the text each row of `m_raster` begins on
    std::optional<qsizetype> m_openAanhalingsteken;
    std::optional<Csvtabel::Verdwaald> m_verdwaaldAanhalingsteken;
    bool m_kopregel = true;
    Werkimport::Toewijzing m_toewijzing;
    Werkimport::Resultaat m_resultaat;
    std::optional<Sectie> m_sectie;
    bool m_maakZonderId = false;
    bool m_bewaren = false;
    std::optional<Csvbestand> m_teBewaren;
    QString m_bestandsnaamVoorstel = QStringLiteral("bibliotheek");
    qsizetype m_aangemaakt = 0;
    qsizetype m_bijgewerkt = 0;
    qsizetype m_overgeslagenZonderId = 0;
    QStringList m_toegevoegdeNamen;
};

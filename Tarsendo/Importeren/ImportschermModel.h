#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Basis/Csvbestand.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerlingrijen.h"
#include "Tarsendo/Importeren/Importbestand.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;

// The sheet "Leerlingen importeren": a pupil file read, its columns assigned, the outcome previewed and
// taken into the store. The outcome is recomputed in full on each change of its inputs; the file is read
// once, the year's enrolments again whenever the store's change until the run. Only the run writes, and
// only the load of the year now chosen may set that year's enrolments.
class ImportschermModel : public QObject {
    Q_OBJECT

public:
    enum class Stap { bron, kolommen, voorbeeld, gedaan };
    enum class Sectie { bijwerken, nieuw, dubbels, ongeldig };

    // A row of the file that does not go in.
    struct NietMee {
        enum class Soort { dubbel, ongeldig, zonderId };

        qsizetype regelnummer = 0;
        QString naam;
        QString reden;
        Soort soort = Soort::ongeldig;
        QStringList cellen;

        bool operator==(const NietMee&) const = default;
    };

    // The bytes of the file at a path; none when it cannot be read.
    using Bestandslezer = Importbestand::Lezer;
    // `Importbestand::lees`: never more than a list can hold.
    static Bestandslezer schijflezer();

    // Past this many data rows each change recomputes noticeably; the sheet says so.
    static constexpr qsizetype groteLijst = 3000;
    // At most this many rows of a list are shown.
    static constexpr qsizetype lijstgrens = 200;
    // Every new pupil is enrolled in the chosen year.
    static constexpr bool schrijfIn = true;

    explicit ImportschermModel(Administratie& administratie, Bestandslezer lezer = schijflezer(),
                               QObject* ouder = nullptr);

    Stap stap() const { return m_stap; }
    const QString& tekst() const { return m_tekst; }
    const std::optional<QString>& bestandsnaam() const { return m_bestandsnaam; }
    const std::optional<QString>& fout() const { return m_fout; }
    const QList<QStringList>& raster() const { return m_raster; }
    bool kopregel() const { return m_kopregel; }
    const QList<qsizetype>& toewijzing() const { return m_toewijzing; }
    const std::optional<Schooljaar>& schooljaar() const { return m_schooljaar; }
    const QList<Inschrijving>& inschrijvingenVanJaar() const { return m_inschrijvingenVanJaar; }
    const Leerlingimport::Resultaat& resultaat() const { return m_resultaat; }
    const std::optional<Sectie>& sectie() const { return m_sectie; }
    bool maakZonderId() const { return m_maakZonderId; }
    qsizetype aangemaakt() const { return m_aangemaakt; }
    qsizetype bijgewerkt() const { return m_bijgewerkt; }
    qsizetype overgeslagenZonderId() const { return m_overgeslagenZonderId; }
    const std::optional<QString>& gekozen() const { return m_gekozen; }
    const QStringList& nieuweInschrijvingen() const { return m_nieuweInschrijvingen; }
    bool bezig() const { return m_bezig; }
    // While the import saves: the records stored so far and how many there are; none before the
    // repository first told.
    const std::optional<std::pair<qsizetype, qsizetype>>& voortgang() const { return m_voortgang; }
    const std::optional<Csvbestand>& teBewaren() const { return m_teBewaren; }
    const QString& bestandsnaamVoorstel() const { return m_bestandsnaamVoorstel; }
    bool toonVelden() const { return m_toonVelden; }
    void zetToonVelden(bool toon);

    // Whether the enrolments of the chosen year are in; false while they load and after a failed load.
    bool inschrijvingenGeladen() const { return m_geladen; }
    bool laadFaalde() const { return m_laadFaalde; }

    // Derived, computed on each read.
    Schooljaar gekozenSchooljaar() const;
    QList<QStringList> gegevensrijen() const;
    QList<Leerlingimport::Ingelezen> teMaken() const;
    std::optional<Sectie> eersteSectie() const;
    bool kanNaarVoorbeeld() const;
    QString importknoptekst() const;
    // Under the count of pupils to create: "zonder Id" beside an Id column, else "nieuwe leerling" or
    // "nieuwe leerlingen" as the count goes.
    QString aanmaakondertitel() const;
    bool kanKolommenToewijzen() const;
    bool kanImporteren() const;
    // Why the import waits on the enrolments of the year, when it does.
    std::optional<QString> laadmelding() const;
    // That a quote of the file is never closed or stray, or that a quoted cell over several lines goes
    // to a field of one line, and where (`Importbestand::aanhalingstekens`).
    std::optional<QString> aanhalingstekenmelding() const;
    // That a large list makes every change slow, past `groteLijst` data rows.
    std::optional<QString> grootBestandmelding() const;

    // Reading a file and moving between the steps.
    bool leesBestand(const QString& pad);
    void verwerkTekst();
    void stelToewijzingIn();
    void herbereken();
    void naarVoorbeeld();
    // "Terug": one step back, nothing else changes.
    void terug();
    void sluitFout();

    // The school years offered: this year and the next, " (nu)" after today's.
    QList<Schooljaar> schooljaren() const;
    QString schooljaarnaam(const Schooljaar& jaar) const;
    void kiesSchooljaar(const Schooljaar& jaar);

    // The column step.
    qsizetype aantalKolommen() const;
    bool ontbreekt(qsizetype veld) const;
    std::optional<QString> kolomvoorbeeld(qsizetype kolom) const;
    QString kolomkeuzenaam(qsizetype kolom) const;
    qsizetype gekozenKolom(qsizetype veld) const;
    void kiesKolom(qsizetype kolom, qsizetype veld);
    void vulToewijzingAan();
    // The header switch: on fills the fields without a column; both ways the outcome is recomputed.
    void zetKopregel(bool kopregel);
    QString telregel() const;
    QStringList meldingen() const;

    // The preview.
    void kiesSectie(Sectie sectie);
    void zetMaakZonderId(bool maak);
    QStringList rijcellen(qsizetype regelnummer) const;
    QList<NietMee> nietMee() const;

    // The run: the rows to create are fixed here; the step moves on only once the store saved.
    QCoro::Task<> importeer();
    // The done step's summary lines and the year line.
    QStringList gedaanregels() const;
    std::optional<QString> inschrijvingsregel() const;
    QStringList bijregels() const;

    // Files to save: the template and the rows not imported; the sheet asks where and writes.
    void downloadSjabloon();
    void bewaarNietMee();
    void bewaardAfgehandeld(const std::optional<QString>& fout);

signals:
    void gewijzigd();
    // Only that a save started or how far it got: the sheet updates its button and bar and draws
    // nothing else again.
    void voortgangGewijzigd();

private:
    void meld() { emit gewijzigd(); }
    void startLaden();
    QCoro::Task<> laadJaar(Schooljaar jaar, quint64 generatie);

    Administratie& m_administratie;
    Bestandslezer m_lezer;
    Stap m_stap = Stap::bron;
    QString m_tekst;
    std::optional<QString> m_bestandsnaam;
    std::optional<QString> m_fout;
    QList<QStringList> m_raster;
    QList<qsizetype> m_regels; // the line of the text each row of `m_raster` begins on
    std::optional<qsizetype> m_openAanhalingsteken;
    std::optional<Csvtabel::Verdwaald> m_verdwaaldAanhalingsteken;
    bool m_kopregel = true;
    QList<qsizetype> m_toewijzing;
    std::optional<Schooljaar> m_schooljaar;
    QList<Inschrijving> m_inschrijvingenVanJaar;
    Leerlingimport::Resultaat m_resultaat;
    std::optional<Sectie> m_sectie;
    bool m_maakZonderId = false;
    qsizetype m_aangemaakt = 0;
    qsizetype m_bijgewerkt = 0;
    qsizetype m_overgeslagenZonderId = 0;
    std::optional<QString> m_gekozen;
    QStringList m_nieuweInschrijvingen;
    Schooljaar m_importjaar; // the year the last run enrolled new pupils in
    std::optional<Csvbestand> m_teBewaren;
    QString m_bestandsnaamVoorstel = QStringLiteral("leerlingen");
    bool m_bezig = false;
    std::optional<std::pair<qsizetype, qsizetype>> m_voortgang;
    bool m_toonVelden = false;
    bool m_geladen = false;
    bool m_laadFaalde = false;
    quint64 m_laadgeneratie = 0;
};

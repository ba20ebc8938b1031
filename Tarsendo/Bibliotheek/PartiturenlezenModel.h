#pragma once

#include "Kern/Bibliotheek/Partiturenlezen.h"
#include "Tarsendo/Bibliotheek/Bestandenkaartmodel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <utility>

class Administratie;

// The sheet that reads a batch of score and recording files into the library: taking in files and
// folders, checking their names against the library on a worker thread, the teacher's corrections
// per row, and the upload run one file at a time, with the texts the sheet shows for each step.
class PartiturenlezenModel : public QObject {
    Q_OBJECT

public:
    using Regel = Partiturenlezen::Regel;
    using Vak = Partiturenlezen::Vak;
    using Stap = Partiturenlezen::Stap;
    using Vondst = Partiturenlezen::Vondst;
    // How local files are measured and read; tests hand in their own.
    using Lezer = Bestandenkaartmodel::Lezer;

    // A file found: its path and the name of the folder that holds it.
    struct Gevonden {
        QString pad;
        std::optional<QString> map;

        bool operator==(const Gevonden&) const = default;
    };

    static inline const QString geenBestanden =
        QStringLiteral("Daar zaten geen pdf's of geluidsbestanden in.");

    explicit PartiturenlezenModel(Administratie& administratie, Lezer lezer = Lezer::schijf(),
                                  QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }

    Stap stap() const { return m_stap; }
    const QList<Regel>& regels() const { return m_regels; }
    bool leest() const { return m_lopendeControles > 0; }
    const std::optional<QString>& fout() const { return m_fout; }
    void zetFout(std::optional<QString> fout);

    bool maakNieuweWerken() const { return m_maakNieuweWerken; }
    // Applies the new-works rule to every row.
    void zetMaakNieuweWerken(bool aan);
    Vak toon() const { return m_toon; }
    void zetToon(Vak vak);
    // A click on a tab: the shown tab again goes back to `alles`.
    void kiesVak(Vak vak);
    // The row whose work is being chosen in the picker.
    const std::optional<QString>& kiesWerkVoor() const { return m_kiesWerkVoor; }
    void zetKiesWerkVoor(std::optional<QString> regelId);

    // The upload run.
    int klaar() const { return m_klaar; }
    const std::optional<QString>& bezigMet() const { return m_bezigMet; }
    double bezigStand() const { return m_bezigStand; }
    const Partiturenlezen::Opgeladen& opgeladen() const { return m_opgeladen; }
    int nieuweWerken() const { return m_nieuweWerken; }
    // Files on their work that the file store keeps until there is internet: not counted as uploaded.
    int wachtend() const { return m_wachtend; }
    const QStringList& misluktRegels() const { return m_misluktRegels; }

    // Files and folders, chosen or dropped. Folders are walked with their subfolders; only PDF and
    // sound files are kept, and a file already listed or being checked is not taken twice.
    void neemOp(const QList<QUrl>& urls);
    // Every PDF and sound file under the folder at any depth, without hidden items and without
    // following links, in the order found.
    static QList<Gevonden> bestandenInMap(const QString& map);
    Vondst maakVondst(const Gevonden& gevonden) const;
    // Reads and matches the names off the main thread, then adds the rows; ends in `voorbeeld`.
    QCoro::Task<> kijkNa(QList<Vondst> vondsten, Partituurkoppeling::Kaartenbak kaartenbak);

    // Choices by hand for one row; an id no longer listed is ignored.
    void kiesWerk(const QString& regelId, const QString& werkId);
    void kiesNieuw(const QString& regelId);
    void kiesOverslaan(const QString& regelId);
    // The work picked for `kiesWerkVoor`, which is then cleared.
    void neemGekozenWerk(const QString& werkId);
    // Only the kind changes; the objection stays.
    void zetSoort(const QString& regelId, Werk::Bestand::Soort soort);
    // Back to the drop field with an empty list; the tab and the switch stay.
    void terug();

    QList<Regel> opTeLaden() const;
    // Makes the new works and uploads the files one after another.
    QCoro::Task<> laadAllesOp();

    // What the sheet shows.
    // "N bestanden" after the first step, none before it.
    std::optional<QString> ondertitel() const;
    // "Laad 1 bestand op", "Laad N bestanden op", "Niets te doen", "Bezig…".
    QString laadknoptekst() const;
    bool laadknopAan() const;
    // Only while some row without a work was not chosen by hand.
    bool toontSchakelaar() const;
    static QString vaktitel(Vak vak);
    static QString vakondertitel(Vak vak);
    qsizetype aantal(Vak vak) const;
    // The rows under `toon`, in list order.
    QList<Regel> getoond() const;
    // Where the row goes, in one line.
    QString doeltekst(const Regel& regel) const;
    // "k van n opgeladen".
    QString voortgangstekst() const;
    double voortgangswaarde() const { return m_klaar + m_bezigStand; }
    // The number of rows to upload, at least 1.
    double voortgangstotaal() const;
    // The current file's part, truncated: "50 %".
    QString percentagetekst() const;
    QString uitkomsttekst() const;
    // "1 werk bijgemaakt", "N werken bijgemaakt"; none when no work was made.
    std::optional<QString> nieuweWerkentekst() const;
    // "1 bestand wacht op internet", "N bestanden wachten op internet"; none when none waits.
    std::optional<QString> wachttekst() const;

signals:
    void gewijzigd();

private:
    void voegToe(QList<Regel> nieuw, const QStringList& ids);
    void kies(const QString& regelId, const Regel::Doel& doel);
    void zetBezigStand(int bestand, double stand);
    void mislukt(const QString& naam, const QString& waarom);

    Administratie& m_administratie;
    Lezer m_lezer;
    Stap m_stap = Stap::bron;
    QList<Regel> m_regels;
    int m_lopendeControles = 0;
    QSet<QString> m_onderweg; // ids of files a running check will add
    std::optional<QString> m_fout;
    bool m_maakNieuweWerken = false;
    Vak m_toon = Vak::alles;
    std::optional<QString> m_kiesWerkVoor;
    int m_klaar = 0;
    int m_huidig = -1; // the file of the run that progress reports belong to
    std::optional<QString> m_bezigMet;
    double m_bezigStand = 0;
    Partiturenlezen::Opgeladen m_opgeladen;
    int m_nieuweWerken = 0;
    int m_wachtend = 0;
    QStringList m_misluktRegels;
};

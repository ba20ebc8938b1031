#pragma once

#include "Kern/Administratie/Bestandsoplading.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class Werkbladmodel;

// The "Bestanden" card of the work editor: which dropped or chosen files a work takes, the upload
// that carries them (it lives in the store and outlives the card), the upload panel's texts, the
// menus of the listed files, and fetching a file to open it elsewhere or to save a copy. Adding,
// changing the kind and deleting act on the stored work at once; the rest of the editor waits for
// its save.
class Bestandenkaartmodel : public QObject {
    Q_OBJECT

public:
    // How local files are measured and read; tests hand in their own.
    struct Lezer {
        std::function<std::optional<qint64>(const QString& pad)> grootte;
        std::function<std::optional<QByteArray>(const QString& pad)> lees;
        static Lezer schijf();
    };
    // Hands a written file to the system's default program.
    using Opener = std::function<void(const QString& pad)>;

    // What the file store can fetch again at most; a larger file is refused before it is read.
    static constexpr qint64 grootsteBestand = 26'214'400;

    static inline const QString alleenPdfEnGeluid =
        QStringLiteral("Alleen pdf's en geluidsbestanden kunnen bij een werk.");
    static inline const QString eerstTitel =
        QStringLiteral("Vul eerst de titel en de componist in; daarna kun je er partituren bij zetten.");
    static inline const QString leegtekst =
        QStringLiteral("Nog geen bestand. Sleep er een pdf of een opname hierheen of voeg er een toe; daarna "
                       "kun je ze vanuit een les openen of doorsturen.");
    static inline const QString rechtentekst =
        QStringLiteral("Een pdf komt in je eigen opslag terecht. Wat je opslaat en met wie je het deelt, "
                       "bepaal jij \u2014 en je verklaart dat je daarvoor de rechten hebt.");
    static inline const QString achtergrondtekst =
        QStringLiteral("Je mag dit venster sluiten: het opladen loopt op de achtergrond verder, en bovenaan "
                       "het venster zie je wanneer het bestand erbij staat.");

    // The panel while an upload of this work runs.
    struct Paneel {
        QString regel;                 // "“naam” opladen…" or "Opladen…"
        std::optional<QString> teller; // "k van n", only for two files or more
        double voortgang = 0;
    };

    // One entry of a file's menu.
    struct Menupunt {
        enum class Actie { bekijk, openAnders, download, deel, label, verwijder };
        Actie actie;
        QString tekst;
        bool aan = true;
    };

    Bestandenkaartmodel(Werkbladmodel& werkblad, Lezer lezer = Lezer::schijf(), QObject* ouder = nullptr);

    Werkbladmodel& werkblad() const { return m_werkblad; }
    void zetOpener(Opener opener) { m_opener = std::move(opener); }

    // The kind the next PDF gets.
    Werk::Bestand::Soort soort() const { return m_soort; }
    void zetSoort(Werk::Bestand::Soort soort);
    bool bezig() const { return m_bezig; }
    bool sleeptErover() const { return m_sleeptErover; }
    void zetSleeptErover(bool erover);

    // A local file whose extension the table of work files knows.
    static bool isWerkbestand(const QUrl& url);
    // Takes the files into one upload; whether it took them. A file too large, unreadable or not what
    // its name says (`Bestandstypen::inhoudsbezwaar`) stays out. Messages go to the editor's `fout`.
    bool verwerkBestanden(const QList<QUrl>& urls);
    Bestandsoplading::Stuk maakStuk(const QString& naam, const QByteArray& data) const;

    static QString bestandOndertitel(const Werk::Bestand& bestand);
    // The running upload of this work, if any.
    std::shared_ptr<Bestandsoplading> oplading() const;
    std::optional<Paneel> paneel() const;
    // The add button: not while a fetch or an upload of this work runs, nor without title and composer.
    bool kanToevoegen() const;

    QList<Menupunt> menu(const Werk::Bestand& bestand) const;
    void vraagBestandWeg(const Werk::Bestand& bestand);
    void verwijderBestand(const Werk::Bestand& bestand);
    const std::optional<Verwijdering>& verwijdering() const { return m_verwijdering; }
    void zetVerwijdering(std::optional<Verwijdering> verwijdering);

    // Where a fetched file is written to be opened: its base name in a folder of this program only.
    static QString tijdelijkPad(const QString& naam);
    QCoro::Task<> openInAnderProgramma(Werk::Bestand bestand);
    QCoro::Task<> downloadBestand(Werk::Bestand bestand, QString doel);

signals:
    void gewijzigd();

private:
    void volgOplading();
    void neemOp();
    void zetBezig(bool bezig);
    // The file's data, or the reason why not.
    QCoro::Task<std::pair<std::optional<QByteArray>, QString>> haal(Werk::Bestand bestand);

    Werkbladmodel& m_werkblad;
    Lezer m_lezer;
    Opener m_opener;
    Werk::Bestand::Soort m_soort = Werk::Bestand::Soort::solo;
    bool m_bezig = false;
    bool m_sleeptErover = false;
    std::optional<Verwijdering> m_verwijdering;
    std::shared_ptr<Bestandsoplading> m_gevolgd;
    QList<QMetaObject::Connection> m_volgers;
};

#pragma once

#include "Kern/Administratie/Bestandswissel.h"
#include "Kern/Bibliotheek/Deelstuk.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Les.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class Administratie;
class Lesbladstaat;
class Opnemer;
class Speler;

// The recordings of the lesson a lesson sheet holds: the rows and their texts, recording and
// stopping, playing, and per recording renaming, trimming, a copy with a work or in own material,
// sharing and deleting. Every change finds the recording by its id and goes through the sheet's
// copy; the sheet stores it. Qt Core only.
class LesopnamesModel : public QObject {
    Q_OBJECT

public:
    static constexpr int eersteRegels = 5;
    static inline const QString titel = QStringLiteral("Opnames");
    static inline const QString uitleg =
        QStringLiteral("Een bestaand geluidsbestand zet je bij de bijlagen.");
    static inline const QString leegtekst = QStringLiteral("Nog geen opnames. Speel voor hoe het klinkt.");
    static inline const QString zonderNaam = QStringLiteral("Voorgespeeld");
    static inline const QString werkvraag = QStringLiteral("Bij welk werk hoort deze opname?");

    enum class Keuze { naam, inkorten, bijWerk, eigenMateriaal, delen, verwijderen };
    struct Menuregel {
        Keuze keuze;
        QString tekst;
        // A line goes before it.
        bool scheiding = false;
        bool rood = false;
    };
    // The menu of every recording, in order.
    static const QList<Menuregel>& menu();

    // `speler` becomes the model's child. `bewaarLopende` stops and stores the running recording.
    LesopnamesModel(Administratie& administratie, std::optional<QString> leerlingId, Lesbladstaat& staat,
                    Opnemer& opnemer, std::function<void()> bewaarLopende, Speler* speler,
                    QObject* ouder = nullptr);

    Administratie* administratie() const;
    const std::optional<QString>& leerlingId() const { return m_leerlingId; }
    // The lesson as the sheet holds it now; an empty one once the sheet is gone.
    Les les() const;
    Speler& speler() const { return *m_speler; }
    Opnemer& opnemer() const;

    // The first five unless `alles`.
    QList<Les::Opname> getoond() const;
    qint64 aantal() const;
    // The rows behind the show-more button; 0 when there is none.
    qint64 rest() const;
    bool alles() const { return m_alles; }
    void zetAlles(bool alles);

    // The name, or "Voorgespeeld" for an empty one.
    static QString rijtitel(const Les::Opname& opname);
    // When it was made: "3 feb 14:05" in Brussels.
    static QString rijondertitel(const Les::Opname& opname);
    // Playing: "m:ss / m:ss", the position cut to the second; else the rounded length.
    QString tijdtekst(const Les::Opname& opname) const;
    bool speelt(const Les::Opname& opname) const;
    bool haaltOp(const Les::Opname& opname) const;

    // A copy to a work or to own material runs.
    bool bezig() const { return m_bezig > 0; }
    bool neemtOp() const;
    // "Opnemen" waits while a copy runs; "Stoppen" never does.
    bool kanOpnemen() const { return !bezig(); }
    // "Aan het opnemen — 0:07", naming the lesson it goes with when that is another one.
    std::optional<QString> opnameregel() const;
    // Why the last start failed.
    std::optional<QString> opnemerfout() const;
    // Why the start she asked for through this card did not run: said beside "Opnemen" until she
    // closes it or asks again.
    const std::optional<QString>& startfout() const { return m_startfout; }
    void sluitStartfout();
    QCoro::Task<> neemOp();
    void stop();
    // Plays the recording, or pauses it while it plays.
    QCoro::Task<> speel(Les::Opname opname);

    void kies(Keuze keuze, const Les::Opname& opname);

    const std::optional<Les::Opname>& hernoemt() const { return m_hernoemt; }
    const QString& nieuweNaam() const { return m_nieuweNaam; }
    void zetNieuweNaam(const QString& naam) { m_nieuweNaam = naam; }
    // Trimmed of white space and line breaks; nothing when the recording has left the lesson.
    void bewaarNaam();
    void annuleerNaam();

    const std::optional<Les::Opname>& kortIn() const { return m_kortIn; }
    void sluitInkorten();
    // The trim sheet stored `nieuw` for the recording `oudId`: it takes its place and the lesson is
    // stored at once; the old file goes only once the repository accepted that write. A refused write
    // puts the old recording back, removes the new file and says so in `melding`. When the recording
    // has left the lesson the new file goes instead.
    void vervang(const QString& oudId, const Les::Opname& nieuw);

    const std::optional<Les::Opname>& bijWerk() const { return m_bijWerk; }
    void sluitBijWerk();
    // Puts a copy with the work; the picker closes after it, whatever came of it.
    QCoro::Task<> zetBijWerk(Les::Opname opname, Werk werk);

    QCoro::Task<> bewaarInEigenMateriaal(Les::Opname opname);

    const std::optional<Les::Opname>& deelt() const { return m_deelt; }
    void sluitDelen();
    Deelstuk deelstuk(const Les::Opname& opname) const;
    // The pupil the share sheet is addressed to.
    std::optional<Leerling> ontvanger() const;

    const std::optional<Verwijdering>& verwijdering() const { return m_verwijdering; }
    void zetVerwijdering(std::optional<Verwijdering> verwijdering);
    // Removes every record with this id and stores the lesson at once; the one file goes once that
    // write was accepted. Refused, the records come back and `melding` says so.
    void verwijder(const QString& id);

    const std::optional<QString>& melding() const { return m_melding; }
    void sluitMelding();

signals:
    void gewijzigd();

private:
    // Stores the sheet's copy now, the files following as `wissel` says; `terug` undoes the change in
    // the copy when the write was refused, and `wat` names it in the message.
    void bewaarMetBestanden(Bestandswissel wissel, const QString& wat, std::function<void(Les&)> terug);
    static QCoro::Task<> meldWeigering(QPointer<LesopnamesModel> zelf, QCoro::Task<Bevestiging> bewaard,
                                       QString wat);
    void stopAlsHetSpeelt(const QString& id);
    void klaar();

    QPointer<Administratie> m_administratie;
    std::optional<QString> m_leerlingId;
    QPointer<Lesbladstaat> m_staat;
    QPointer<Opnemer> m_opnemer;
    std::function<void()> m_bewaarLopende;
    Speler* m_speler;
    int m_bezig = 0;
    bool m_alles = false;
    std::optional<Les::Opname> m_hernoemt;
    QString m_nieuweNaam;
    std::optional<Les::Opname> m_kortIn;
    std::optional<Les::Opname> m_bijWerk;
    std::optional<Les::Opname> m_deelt;
    std::optional<Verwijdering> m_verwijdering;
    std::optional<QString> m_melding;
    std::optional<QString> m_startfout;
};

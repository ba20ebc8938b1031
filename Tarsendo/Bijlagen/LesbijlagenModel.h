#pragma once

#include "Kern/Administratie/Bestandswissel.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Materiaal/Materiaalstuk.h"
#include "Tarsendo/Bijlagen/Bijlagebestanden.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class Administratie;
class Lesbladstaat;
class Speler;

// The drawings and files of the lesson a lesson sheet holds: the rows in their order, what the card
// shows of them, and adding dropped or chosen files, pieces of own material and drawings. Changes of
// names and drawings go through the sheet's copy; a file goes up through the store first.
class LesbijlagenModel : public QObject {
    Q_OBJECT

public:
    static constexpr int eersteRegels = 5;
    static inline const QString titel = QStringLiteral("Bijlagen");
    static inline const QString uitleg = QStringLiteral(
        "Een afbeelding, een pdf of een geluidsbestand. Slepen kan ook. Met Teken… zet je iets "
        "op een notenbalk of een wit blad.");
    static inline const QString leegtekst =
        QStringLiteral("Een afbeelding, pdf of geluidsbestand — slepen kan ook");
    static inline const QString materiaalvraag = QStringLiteral("Wat komt bij deze les?");

    // One row: a drawing or a file of the lesson.
    struct Regel {
        enum class Soort { tekening, beeld, pdf, geluid };

        std::optional<QString> tekeningId;
        std::optional<Les::Bijlage> bijlage;

        // "t-" and the drawing id, or "b-" and the attachment id.
        QString id() const;
        Soort soort() const;
        // Sound for "audio/…", PDF for exactly "application/pdf", an image for anything else.
        static Soort soortVan(const QString& mime);
    };

    // A request for the drawing sheet; `tekeningId` is the drawing to continue.
    struct Tekenopdracht {
        QString id;
        std::optional<QString> tekeningId;
    };

    // What the block does with local files; tests hand in their own.
    struct Bestanden : Bijlagebestanden {
        // The length of a sound in seconds; 0 when it cannot be played.
        std::function<QCoro::Task<double>(QByteArray data)> duur;

        // Plain files, images re-encoded, sounds measured by the audio module.
        static Bestanden schijf();
    };

    // `speler` becomes the model's child.
    LesbijlagenModel(Administratie& administratie, Lesbladstaat& staat, Speler* speler, Bestanden bestanden,
                     QObject* ouder = nullptr);

    // Null once the store is gone.
    Administratie* administratie() const;
    // The lesson as the sheet holds it now; an empty one once the sheet is gone.
    Les les() const;
    // Drawings in stored order, then files in stored order.
    QList<Regel> regels() const;
    // The first five unless `alles`.
    QList<Regel> getoond() const;
    // All rows, also the hidden ones.
    qint64 aantal() const;
    // The rows behind the show-more button; 0 when there is none.
    qint64 rest() const;
    bool alles() const { return m_alles; }
    void zetAlles(bool alles);

    // While files or material are being added.
    bool bezig() const { return m_bezig > 0; }
    bool sleeptErover() const { return m_sleeptErover; }
    void zetSleeptErover(bool erover);
    // The file dialog and the own-material picker.
    bool kiezen() const { return m_kiezen; }
    void zetKiezen(bool kiezen);
    bool uitMateriaal() const { return m_uitMateriaal; }
    void zetUitMateriaal(bool uitMateriaal);

    // Reads and stores the local files strictly one after another; the refused ones are named in
    // `melding`, one line each, in file order. An upload that ends after the sheet is gone still goes
    // on the stored lesson.
    QCoro::Task<> voegBestandenToe(QList<QUrl> urls);
    // Copies the piece into the lesson and takes over what the lesson does not hold yet.
    QCoro::Task<> voegMateriaalToe(Materiaalstuk stuk);

    const std::optional<Tekenopdracht>& tekenen() const { return m_tekenen; }
    // A new drawing, or the drawing to continue.
    void teken(std::optional<QString> tekeningId = std::nullopt);
    void sluitTekenen();
    // The name the drawing sheet starts with.
    QString beginnaam(const Tekenopdracht& opdracht) const;
    // The drawing sheet stored `id` under `naam` for `opdracht`: it takes the continued drawing's
    // place and the lesson is saved at once; the replaced drawing's files go once the repository
    // accepted that. Refused, the old drawing comes back, the new files go and `melding` says so.
    void tekeningBewaard(const Tekenopdracht& opdracht, const QString& id, const QString& naam);

    const std::optional<Les::Bijlage>& vergroot() const { return m_vergroot; }
    void zetVergroot(std::optional<Les::Bijlage> bijlage);
    const std::optional<QString>& bekijken() const { return m_bekijken; }
    // The attachment whose copy `bekijken` holds, for the preview's title and kind.
    const Les::Bijlage& bekeken() const { return m_bekeken; }
    void zetBekijken(std::optional<QString> pad);
    const std::optional<QString>& haaltOp() const { return m_haaltOp; }
    void zetHaaltOp(std::optional<QString> id);
    const std::optional<Verwijdering>& verwijdering() const { return m_verwijdering; }
    void zetVerwijdering(std::optional<Verwijdering> verwijdering);
    // One player for the whole block.
    Speler& speler() const { return *m_speler; }

    void hernoem(const Les::Bijlage& bijlage);
    const std::optional<Les::Bijlage>& hernoemt() const { return m_hernoemt; }
    const QString& nieuweNaam() const { return m_nieuweNaam; }
    void zetNieuweNaam(const QString& naam) { m_nieuweNaam = naam; }
    // Trimmed, empty allowed; nothing when the attachment has left the lesson meanwhile.
    void bewaarNaam();
    void annuleerNaam();
    const std::optional<QString>& hernoemtTekening() const { return m_hernoemtTekening; }
    void zetHernoemtTekening(std::optional<QString> tekeningId);

    const std::optional<QString>& melding() const { return m_melding; }
    void sluitMelding();

    static inline const QString pdfNietGeopend = QStringLiteral("De pdf kon niet geopend worden.");
    static inline const QString controleerVerbinding = QStringLiteral(" Controleer de verbinding.");

    // Fetches the PDF anew and previews a fresh private copy of it; `haaltOp` holds its id meanwhile.
    QCoro::Task<> openPdf(Les::Bijlage bijlage);
    // Plays the sound through the block's player, or pauses it while it plays.
    QCoro::Task<> speel(Les::Bijlage bijlage);
    // The trimmed name; a blank one removes it.
    void noemTekening(const QString& tekeningId, const QString& naam);
    // Asks before removing the drawing or file from the lesson; once confirmed, the lesson is saved at
    // once and its stored files go when the repository accepted that. Refused, it comes back and
    // `melding` says so.
    void vraagVerwijdering(const Regel& regel);
    void verwijderBijlage(const QString& bijlageId);
    void verwijderTekening(const QString& tekeningId);

signals:
    void gewijzigd();

private:
    static QCoro::Task<> voegToe(QPointer<LesbijlagenModel> zelf, QPointer<Administratie> administratie,
                                 QPointer<Lesbladstaat> staat, Les les, Bestanden bestanden,
                                 QList<QUrl> urls);
    static QCoro::Task<> kopieer(QPointer<LesbijlagenModel> zelf, QPointer<Administratie> administratie,
                                 QPointer<Lesbladstaat> staat, Les les, Materiaalstuk stuk);
    // Stores the sheet's copy now, the files following as `wissel` says; `terug` undoes the change in
    // the copy when the write was refused, and `wat` names it in the message.
    void bewaarMetBestanden(Bestandswissel wissel, const QString& wat, std::function<void(Les&)> terug);
    static QCoro::Task<> meldWeigering(QPointer<LesbijlagenModel> zelf, QCoro::Task<Bevestiging> bewaard,
                                       QString wat);
    void begin();
    void klaar(const QStringList& meldingen);
    void wijzig(const std::function<void(Les&)>& wijziging);

    QPointer<Administratie> m_administratie;
    QPointer<Lesbladstaat> m_staat;
    Speler* m_speler;
    Bestanden m_bestanden;
    int m_bezig = 0;
    bool m_alles = false;
    bool m_sleeptErover = false;
    bool m_kiezen = false;
    bool m_uitMateriaal = false;
    std::optional<Tekenopdracht> m_tekenen;
    std::optional<Les::Bijlage> m_vergroot;
    std::optional<QString> m_bekijken;
    Les::Bijlage m_bekeken;
    std::optional<QString> m_haaltOp;
    std::optional<Verwijdering> m_verwijdering;
    std::optional<Les::Bijlage> m_hernoemt;
    QString m_nieuweNaam;
    std::optional<QString> m_hernoemtTekening;
    std::optional<QString> m_melding;
};

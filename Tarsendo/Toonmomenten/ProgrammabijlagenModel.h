#pragma once

#include "Kern/Activiteiten/Toonprogramma.h"
#include "Kern/Lessen/Les.h"
#include "Tarsendo/Bijlagen/Bijlagebestanden.h"
#include "Tarsendo/Bijlagen/Bijlagetaken.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class Administratie;

// The attachments of one participant's programme for one recital: the rows as the store holds them,
// adding dropped or chosen files one after the other, fetching one into a private copy to preview
// it, renaming and removing. Every change goes through the store's programme operations.
class ProgrammabijlagenModel : public QObject {
    Q_OBJECT

public:
    // Local files, images and copies; tests hand in their own.
    struct Bestanden : Bijlagebestanden {
        // Plain files and private copies; `herschrijf` left empty (images go as read).
        static Bestanden schijf();
    };

    // A local image file is not read above this size (what a phone photo never reaches).
    static constexpr qint64 grootsteBeeld = Bijlagetaken::grootsteBeeld;

    static inline const QString& leegtekst = Bijlagetaken::leegtekst;
    static inline const QString& nietToegevoegd = Bijlagetaken::nietToegevoegd;
    static inline const QString& welToegelaten = Bijlagetaken::welToegelaten;
    static inline const QString& nietOpgehaald = Bijlagetaken::nietOpgehaald;
    static inline const QString& nietGeopend = Bijlagetaken::nietGeopend;
    static inline const QString& standaardnaam = Bijlagetaken::standaardnaam;
    static inline const QString& naamtitel = Bijlagetaken::naamtitel;
    static inline const QString naamprompt = QStringLiteral("Bijvoorbeeld: reglement toonmoment");

    // The copy being previewed.
    struct Bekijken {
        QString pad;
        Les::Bijlage bijlage;
    };

    ProgrammabijlagenModel(Administratie& administratie, Toonprogramma programma, Bestanden bestanden,
                           QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }
    const Toonprogramma& programma() const { return m_programma; }
    // In stored order.
    const QList<Les::Bijlage>& rijen() const { return m_programma.bijlagen; }
    // The count in the header: only when there are attachments.
    std::optional<QString> aantal() const;

    // `naam`, or "Bijlage" when it is empty.
    static QString titel(const Les::Bijlage& bijlage);
    // "PDF · 3 maart 2026"
    static QString ondertitel(const Les::Bijlage& bijlage);
    // Whether a local file's type can be attached (by its extension).
    static bool isAanvaard(const QString& pad);

    // While any adding run goes on; only the add button waits for it.
    bool bezig() const { return m_bezig > 0; }
    bool sleeptErover() const { return m_sleeptErover; }
    void zetSleeptErover(bool erover);

    // Takes the local files in order, each uploaded before the next one is read; what failed or was
    // refused is appended to `melding`.
    QCoro::Task<> voegBestandenToe(QList<QUrl> urls);

    // The open message, its lines joined by line breaks.
    const std::optional<QString>& melding() const { return m_melding; }
    void sluitMelding();

    // Fetches the file, writes the private copy and previews it.
    QCoro::Task<> openBijlage(Les::Bijlage bijlage);
    // The id of the attachment being fetched.
    const std::optional<QString>& haaltOp() const { return m_haaltOp; }
    const std::optional<Bekijken>& bekijken() const { return m_bekijken; }
    void sluitBekijken();

    void hernoem(const Les::Bijlage& bijlage);
    const std::optional<Les::Bijlage>& hernoemt() const { return m_hernoemt; }
    const QString& nieuweNaam() const { return m_nieuweNaam; }
    void zetNieuweNaam(const QString& naam) { m_nieuweNaam = naam; }
    // Trimmed, empty allowed; saved only while the attachment is still in the stored programme.
    void bewaarNaam();
    void annuleerNaam();

    void vraagVerwijdering(const Les::Bijlage& bijlage);
    const std::optional<Verwijdering>& verwijdering() const { return m_verwijdering; }
    void zetVerwijdering(std::optional<Verwijdering> verwijdering);

signals:
    void gewijzigd();

private:
    void volgStore();
    void voegMeldingToe(const QString& tekst);

    Administratie& m_administratie;
    Toonprogramma m_programma;
    Bestanden m_bestanden;
    int m_bezig = 0;
    bool m_sleeptErover = false;
    std::optional<QString> m_melding;
    std::optional<QString> m_haaltOp;
    std::optional<Bekijken> m_bekijken;
    std::optional<Les::Bijlage> m_hernoemt;
    QString m_nieuweNaam;
    std::optional<Verwijdering> m_verwijdering;
};

#pragma once

#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Kern/Lessen/Les.h"
#include "Tarsendo/Bijlagen/Bijlagebestanden.h"
#include "Tarsendo/Jaarplannen/Bijlagehouder.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class Administratie;

// The attachments tab of a year plan or a template: the rows with their goal codes as the holder
// gives them, choosing one for the owner's goals column, adding dropped or chosen files one after
// the other, fetching one into a private copy to preview it, renaming and removing.
class JaarplanbijlagenModel : public QObject {
    Q_OBJECT

public:
    // The owner's choice of attachment, read and written where the owner keeps it.
    struct Keuze {
        std::function<std::optional<QString>()> waarde;
        std::function<void(std::optional<QString>)> zet;
    };
    // Asked again whenever the store changes.
    using Houdermaker = std::function<Bijlagehouder()>;

    static inline const QString naamprompt = QStringLiteral("Bijvoorbeeld: jaarplan koper 4de graad");
    static inline const QString hinttekst = QStringLiteral(
        "Klik een bijlage aan en vink rechts de doelen aan die ze behandelt. Openen doe je met ⋯.");

    // The copy being previewed.
    struct Bekijken {
        QString pad;
        Les::Bijlage bijlage;
    };

    // Without `gekozen` a click opens; with it a click chooses.
    JaarplanbijlagenModel(Administratie& administratie, Houdermaker maakHouder, std::optional<Keuze> gekozen,
                          Bijlagebestanden bestanden, QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }
    const Bijlagehouder& houder() const { return m_houder; }
    // In stored order.
    const QList<Les::Bijlage>& rijen() const { return m_houder.bijlagen; }
    // The count in the header: only when there are attachments.
    std::optional<QString> aantal() const;
    // Only when choosing is possible and there is something to choose.
    std::optional<QString> hint() const;

    bool kanKiezen() const { return m_gekozen.has_value(); }
    std::optional<QString> gekozen() const;
    bool isGekozen(const Les::Bijlage& bijlage) const;
    // The help text of a row's title.
    QString titeluitleg(const Les::Bijlage& bijlage) const;
    // The goals linked to the attachment that the goals source knows, in code order.
    QList<Onderwijsdoel> doelenVan(const Les::Bijlage& bijlage) const;

    // Chooses the attachment, releases it when it was the chosen one, or opens it when there is no
    // choice to make.
    void klikOpBijlage(const Les::Bijlage& bijlage);

    // While any adding run goes on; only the add button waits for it.
    bool bezig() const { return m_bezig > 0; }
    bool sleeptErover() const { return m_sleeptErover; }
    void zetSleeptErover(bool erover);

    // Takes the local files in order, each stored before the next one is read; what failed or was
    // refused is appended to `melding`.
    QCoro::Task<> voegBestandenToe(QList<QUrl> urls);

    // The open message, its lines joined by line breaks.
    const std::optional<QString>& melding() const { return m_melding; }
    void sluitMelding();

    // Fetches the file again, rewrites the private copy and previews it.
    QCoro::Task<> openen(Les::Bijlage bijlage);
    // The id of the attachment being fetched.
    const std::optional<QString>& haaltOp() const { return m_haaltOp; }
    const std::optional<Bekijken>& bekijken() const { return m_bekijken; }
    void sluitBekijken();

    void hernoem(const Les::Bijlage& bijlage);
    const std::optional<Les::Bijlage>& hernoemt() const { return m_hernoemt; }
    const QString& nieuweNaam() const { return m_nieuweNaam; }
    void zetNieuweNaam(const QString& naam) { m_nieuweNaam = naam; }
    // Trimmed, empty allowed.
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
    Houdermaker m_maakHouder;
    Bijlagehouder m_houder;
    std::optional<Keuze> m_gekozen;
    Bijlagebestanden m_bestanden;
    int m_bezig = 0;
    bool m_sleeptErover = false;
    std::optional<QString> m_melding;
    std::optional<QString> m_haaltOp;
    std::optional<Bekijken> m_bekijken;
    std::optional<Les::Bijlage> m_hernoemt;
    QString m_nieuweNaam;
    std::optional<Verwijdering> m_verwijdering;
};

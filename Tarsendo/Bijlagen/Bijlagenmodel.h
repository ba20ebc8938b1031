#pragma once

#include "Kern/Administratie/Bevestiging.h"
#include "Kern/Lessen/Les.h"
#include "Tarsendo/Bijlagen/Bijlagebestanden.h"
#include "Tarsendo/Bijlagen/Bijlagetaken.h"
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

// What the attachment lists of a programme and of a year plan keep alike: adding dropped or chosen
// files one after the other, fetching one into a private copy to preview it, the open message, and
// the rename and delete questions. The owner says where the rows live and how they are stored.
class Bijlagenmodel : public QObject {
    Q_OBJECT

public:
    // The copy being previewed.
    struct Bekijken {
        QString pad;
        Les::Bijlage bijlage;
    };

    Administratie& administratie() const { return m_administratie; }
    // In stored order.
    virtual const QList<Les::Bijlage>& rijen() const = 0;
    // The count in the header: only when there are attachments.
    std::optional<QString> aantal() const;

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

protected:
    Bijlagenmodel(Administratie& administratie, Bijlagebestanden bestanden, QObject* ouder);

    // How one file of an adding run is stored; the run keeps it after the list is gone.
    virtual Bijlagetaken::Opladen opladen() const = 0;
    // Starts fetching the attachment's data.
    virtual QCoro::Task<std::optional<QByteArray>> haal(const Les::Bijlage& bijlage) = 0;
    virtual void zetNaam(const Les::Bijlage& bijlage, const QString& naam) = 0;
    // Removes the attachment when the question is answered, answering how the owner's write was
    // answered; it may outlive the list.
    virtual std::function<QCoro::Task<Bevestiging>()> verwijderaar(const Les::Bijlage& bijlage) const = 0;

    // Fetches the file, writes the private copy and previews it.
    QCoro::Task<> haalEnBekijk(Les::Bijlage bijlage);

private:
    // Adds the refusal of a removal to the message.
    static QCoro::Task<> meldNaVerwijderen(QPointer<Bijlagenmodel> zelf, QCoro::Task<Bevestiging> verwijderd,
                                           QString naam);
    void voegMeldingToe(const QString& tekst);

    Administratie& m_administratie;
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

#pragma once

#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Kern/Lessen/Les.h"
#include "Tarsendo/Bijlagen/Bijlagebestanden.h"
#include "Tarsendo/Bijlagen/Bijlagenmodel.h"
#include "Tarsendo/Jaarplannen/Bijlagehouder.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Administratie;

// The attachments tab of a year plan or a template: the rows with their goal codes as the holder
// gives them, choosing one for the owner's goals column, adding dropped or chosen files one after
// the other, fetching one into a private copy to preview it, renaming and removing.
class JaarplanbijlagenModel : public Bijlagenmodel {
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

    // Without `gekozen` a click opens; with it a click chooses.
    JaarplanbijlagenModel(Administratie& administratie, Houdermaker maakHouder, std::optional<Keuze> gekozen,
                          Bijlagebestanden bestanden, QObject* ouder = nullptr);

    const Bijlagehouder& houder() const { return m_houder; }
    const QList<Les::Bijlage>& rijen() const override { return m_houder.bijlagen; }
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

    // Fetches the file again, rewrites the private copy and previews it.
    QCoro::Task<> openen(Les::Bijlage bijlage) { return haalEnBekijk(std::move(bijlage)); }

protected:
    Bijlagetaken::Opladen opladen() const override { return m_houder.voegToe; }
    QCoro::Task<std::optional<QByteArray>> haal(const Les::Bijlage& bijlage) override {
        return m_houder.haalOp(bijlage);
    }
    void zetNaam(const Les::Bijlage& bijlage, const QString& naam) override;
    std::function<QCoro::Task<Bevestiging>()> verwijderaar(const Les::Bijlage& bijlage) const override;

private:
    void volgStore();

    Houdermaker m_maakHouder;
    Bijlagehouder m_houder;
    std::optional<Keuze> m_gekozen;
};

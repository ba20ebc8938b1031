#pragma once

#include "Kern/Basis/Uitvoerbestand.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Lessamenvatting.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class Administratie;

// The sheet "Samenvatting": a pupil and a period are chosen, the summary is computed anew for every
// choice, and it can be saved as a PDF. Nothing of it is stored.
class LessamenvattingbladModel : public QObject {
    Q_OBJECT

public:
    // What one fetch asks; an answer for another query than the current one is dropped.
    struct Opvraging {
        QString leerlingId;
        QDateTime van;
        QDateTime tot;

        bool operator==(const Opvraging&) const = default;
    };
    using Opvrager = std::function<QCoro::Task<Lessamenvatting::Antwoord>(Opvraging)>;

    static inline const QString onvolledig =
        QStringLiteral("Oudere lessen konden niet geladen worden; de samenvatting kan onvolledig zijn.");

    // `leerlingId`: the pupil proposed by the caller. `opvrager` stands in for the store's summary in tests.
    LessamenvattingbladModel(Administratie& administratie, std::optional<QString> leerlingId,
                             Opvrager opvrager = {}, QObject* ouder = nullptr);

    // The pupils enrolled in the year in view, by display name in the localized order.
    QList<Leerling> aangebodenLeerlingen() const;

    // On every appearance; only the first chooses the pupil and the period and starts the fetch.
    void verschijn();

    const QString& gekozen() const { return m_gekozen; }
    void zetGekozen(const QString& leerlingId);
    const QDateTime& van() const { return m_van; }
    void zetVan(const QDateTime& van);
    const QDateTime& tot() const { return m_tot; }
    void zetTot(const QDateTime& tot);
    Opvraging opvraging() const { return {m_gekozen, m_van, m_tot}; }

    // The summary last fetched; it stays while a newer one loads.
    const std::optional<Lessamenvatting>& samenvatting() const { return m_samenvatting; }
    bool bezig() const { return !m_samenvatting; }
    // False when older lessons could not be loaded for the summary shown.
    bool volledig() const { return m_volledig; }
    // The count sentence of the summary shown; empty before the first.
    QString lessenzin() const;

    // Prints the summary shown and hands it to the save panel; a PDF that cannot be made is said.
    void exporteer();
    const std::optional<Uitvoerbestand>& afdruk() const { return m_afdruk; }
    const QString& afdruknaam() const { return m_afdruknaam; }
    // Writes the printout where the save panel chose, nowhere when it was cancelled; a failed write is said.
    void bewaarAfdruk(const std::optional<QString>& pad);
    const std::optional<QString>& melding() const { return m_melding; }
    void wisMelding();

signals:
    void gewijzigd();

private:
    void haal();
    QCoro::Task<> haalOp(Opvraging vraag);

    Administratie& m_administratie;
    std::optional<QString> m_leerlingId;
    Opvrager m_opvrager;
    QString m_gekozen;
    QDateTime m_van;
    QDateTime m_tot;
    std::optional<Lessamenvatting> m_samenvatting;
    bool m_volledig = true;
    std::optional<Uitvoerbestand> m_afdruk;
    QString m_afdruknaam;
    std::optional<QString> m_melding;
};

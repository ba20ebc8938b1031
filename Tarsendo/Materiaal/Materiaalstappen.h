#pragma once

#include "Kern/Administratie/Administratie.h"
#include "Kern/Materiaal/Materiaalstuk.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

// The copies a list of material makes between lessons and the own material, with the busy flag and
// the notice for the teacher that they leave. Qt Core only; the list's widget shows both.
class Materiaalstappen : public QObject {
    Q_OBJECT

public:
    // A copy into the own material: the new piece, or nothing with the store's reason in `laadfout`.
    using Kopie = std::function<QCoro::Task<std::optional<Materiaalstuk>>()>;

    static inline const QString bewarenMislukt = QStringLiteral("Bewaren lukte niet.");
    static inline const QString toevoegenMislukt = QStringLiteral("Het lukte niet.");

    explicit Materiaalstappen(Administratie& administratie, QObject* ouder = nullptr);

    bool bezig() const { return m_bezig; }
    const std::optional<QString>& melding() const { return m_melding; }
    // Closing the notice.
    void wisMelding();

    // Runs the copy and says where the new piece went, or why it did not.
    QCoro::Task<> bewaarInEigenMateriaal(Kopie kopie);
    // Copies the piece into the lesson of that place today (made when there is none yet).
    QCoro::Task<> voegToeAanLesVanVandaag(Materiaalstuk stuk, Administratie::Lesplaats plaats);

    // "“Etude 4” staat in je eigen materiaal, onder Bibliotheek in de zijbalk."
    static QString bewaardIn(const Materiaalstuk& stuk);
    // "“Etude 4” staat bij de les van Lotte Peeters. Daar geef je het mee in de lesmail."
    static QString toegevoegdAan(const Materiaalstuk& stuk, const Administratie::Lesplaats& plaats);

signals:
    void gewijzigd();

private:
    void zetBezig(bool bezig);
    void zetMelding(std::optional<QString> melding);
    // The store's reason, else the general text.
    QString reden(const QString& anders) const;

    QPointer<Administratie> m_administratie;
    bool m_bezig = false;
    std::optional<QString> m_melding;
};

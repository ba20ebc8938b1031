#pragma once

#include "Kern/Basis/Pdfbestand.h"
#include "Kern/Lessen/Afdrukkeuze.h"
#include "Tarsendo/Onderdelen/Keuze.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class WeekroosterModel;

// Printing the week timetable of one academy, or one branch of it: the choice panel opened from the
// screen's filters, the academy and branch chosen in it, the count of hours it would print, and the
// PDF waiting for the save panel. Lives as long as the screen; nothing of it is stored.
class RoosterafdrukModel : public QObject {
    Q_OBJECT

public:
    explicit RoosterafdrukModel(WeekroosterModel& scherm, QObject* ouder = nullptr);

    WeekroosterModel& scherm() const { return m_scherm; }

    bool afdrukKiezen() const { return m_afdrukKiezen; }
    const std::optional<QString>& afdrukAcademie() const { return m_keuze.academie; }
    const std::optional<QString>& afdrukVestiging() const { return m_keuze.vestiging; }
    const std::optional<Pdfbestand>& afdruk() const { return m_afdruk; }
    const Afdrukkeuze& keuze() const { return m_keuze; }

    // The print button: usable once the store has an academy.
    bool knopActief() const;

    // Opens the panel on the academy (and branch) the screen is filtered on, else the first academy.
    void openKeuze();
    void sluitKeuze();

    // "Academie": one choice per academy in the store's order; nothing shown while none is chosen.
    QList<Keuze> academiekeuzes() const;
    QVariant academieselectie() const;
    // The empty text clears the academy; any choice clears the branch.
    void kiesAcademie(const QVariant& waarde);
    // "Vestiging": "Alle vestigingen" (the empty text), then the chosen academy's branches by name.
    QList<Keuze> vestigingkeuzes() const;
    QVariant vestigingselectie() const;
    void kiesVestiging(const QVariant& waarde);

    qint64 aantalUren() const;
    // "Geen lesuren om af te drukken.", "1 lesuur" or "{n} lesuren".
    QString telling() const;
    bool kanMaken() const { return aantalUren() > 0; }

    // Closes the panel and renders the chosen hours; the PDF then waits in `afdruk`, or the screen
    // says it could not be made.
    void maak();
    // "Weekrooster 2025–2026 Muziek · Centrum", without extension.
    QString bestandsnaam() const;
    // The save panel closed: writes the PDF to `pad` unless it was cancelled (an empty path), says so
    // when the file could not be written, and lets go of the PDF either way.
    void bewaar(const QString& pad);

    static inline const QString knoptekst = QStringLiteral("Rooster als PDF");
    static inline const QString knophulp =
        QStringLiteral("Het rooster van één academie als pdf, om af te drukken of op te hangen");
    static inline const QString maaktekst = QStringLiteral("Maak PDF");
    static inline const QString alleVestigingen = QStringLiteral("Alle vestigingen");
    static inline const QString geenUren = QStringLiteral("Geen lesuren om af te drukken.");
    static inline const QString mislukt = QStringLiteral("Het rooster kon niet als pdf gemaakt worden.");

signals:
    void gewijzigd();

private:
    WeekroosterModel& m_scherm;
    bool m_afdrukKiezen = false;
    Afdrukkeuze m_keuze;
    std::optional<Pdfbestand> m_afdruk;
};

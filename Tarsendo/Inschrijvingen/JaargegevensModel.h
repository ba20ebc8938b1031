#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Tarsendo/Inschrijvingen/LesurensectieModel.h"
#include "Tarsendo/Onderdelen/Keuze.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class Administratie;

// The card of one enrolment of one school year on the pupil record: what is still to be assigned,
// the five picker rows of the year data and what choosing in them saves, the lesson hours, and for an
// individual subject the moments the pupil can come with the planner's proposal. Every choice is
// saved at once; the card always shows the enrolment as the store holds it.
class JaargegevensModel : public QObject {
    Q_OBJECT

public:
    enum class Rij { vak, doelgroep, leerjaar, optie, richting };
    // The subject entry that opens the subject picker; it never reaches the enrolment.
    static inline const QString anderVakWaarde = QStringLiteral("\u0001ander vak");
    // From this measured width on the card lays itself out in two columns.
    static constexpr int tweeKolommenVanaf = 560;

    struct Knop {
        QString tekst;
        QString symbool;
        QString hulp;

        bool operator==(const Knop&) const = default;
    };
    struct Badge {
        QString tekst;
        bool voorkeur = false;

        bool operator==(const Badge&) const = default;
    };

    JaargegevensModel(Administratie& administratie, const QString& inschrijvingId, QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }
    const Inschrijving& inschrijving() const { return m_inschrijving; }
    LesurensectieModel& lesuren() { return m_lesuren; }

    // "Nog toe te wijzen: doelgroep, leerjaar, vak"; nothing once complete.
    std::optional<QString> waarschuwing() const;

    // The rows shown, in order: Richting only while the grade has directions.
    QList<Rij> rijen() const;
    static QString label(Rij rij);
    QList<Keuze> keuzes(Rij rij) const;
    // The stored value the row shows; empty for none.
    QString waarde(Rij rij) const;
    bool fout(Rij rij) const;
    // Saves the chosen entry; the "Ander vak…" entry only opens the subject picker.
    void kies(Rij rij, const QString& waarde);
    // The subject picked in the subject picker.
    void kiesVak(const QString& naam);
    // The academy of the pupil, when both are known.
    std::optional<Academie> academie() const;

    double breedte() const { return m_breedte; }
    void zetBreedte(double breedte);
    bool tweeKolommen() const { return m_breedte >= tweeKolommenVanaf; }

    // The lesson-moment section, left out for a group subject.
    bool toontLesmomenten() const;
    Knop lesmomentknop() const;
    // Its help says where the mail goes (`Administratie::wachtreden`).
    Knop vraagOpKnop() const;
    QList<Badge> badges() const;
    // The planner's proposal, whether or not it is shown.
    std::optional<QString> voorsteltekst() const;
    // Only while the enrolment has no hour.
    std::optional<QString> voorstelregel() const;

    bool lesmomentenKiezen() const { return m_lesmomentenKiezen; }
    void zetLesmomentenKiezen(bool aan);
    bool opvragen() const { return m_opvragen; }
    void zetOpvragen(bool aan);
    bool anderVak() const { return m_anderVak; }
    void zetAnderVak(bool aan);

signals:
    void gewijzigd();

private:
    void leesIn();
    void bewaar(const Inschrijving& inschrijving);
    QList<Keuze> vakken() const;
    QList<Keuze> leerjaren() const;
    QList<Academie::Richting> richtingen() const;

    Administratie& m_administratie;
    QString m_inschrijvingId;
    Inschrijving m_inschrijving;
    LesurensectieModel m_lesuren;
    double m_breedte = 700;
    bool m_lesmomentenKiezen = false;
    bool m_opvragen = false;
    bool m_anderVak = false;
};

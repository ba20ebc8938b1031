#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Academies/Schooljaar.h"
#include "Tarsendo/Leerlingen/Leerlingkopie.h"
#include "Tarsendo/Onderdelen/Keuze.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;

// The sheet that creates a pupil with a first enrolment: the unsaved pupil, the enrolment's choices,
// what is still missing, and the creation itself. Nothing reaches the store before `maakAan`.
class NieuweLeerlingModel : public QObject {
    Q_OBJECT

public:
    using Klaar = std::function<void(const QString& leerlingId)>;

    // The value of "Ander vak…" and "Kies eerst je vakken…": no subject name can be it.
    static const QString anderVakWaarde;

    // With exactly one academy in the store, that academy is chosen from the start.
    NieuweLeerlingModel(Administratie& administratie, Klaar klaar, QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }
    // The pupil being made; the personal rows and the contact and characteristic cards edit it.
    Leerlingkopie& ontwerp() { return m_ontwerp; }
    const Leerling& leerling() const { return m_ontwerp.leerling(); }

    void zetVoornaam(const QString& tekst);
    void zetFamilienaam(const QString& tekst);
    void zetGeboortedatum(std::optional<QDateTime> datum);
    // Kept as typed; an empty text is no address.
    void zetAdres(const QString& tekst);
    void voegKenmerkToe(const Kenmerk& kenmerk);

    const QString& academieId() const { return m_academieId; }
    // Another academy empties subject, target group, grade and option.
    void zetAcademieId(const QString& id);
    const QString& instrument() const { return m_instrument; }
    void zetInstrument(const QString& naam);
    // A pick in the subject row: the subject, or true for `anderVakWaarde`, which asks for the
    // subject picker and leaves the subject alone.
    bool kiesVak(const QString& waarde);
    const QString& doelgroep() const { return m_doelgroep; }
    // Grade and option stay.
    void zetDoelgroep(const QString& code);
    // The grade in its text form ("3.2"), never with the adults' "V".
    const QString& leerjaar() const { return m_leerjaar; }
    void zetLeerjaar(const QString& tekst);
    const QString& optie() const { return m_optie; }
    void zetOptie(const QString& code);
    const std::optional<Schooljaar>& schooljaar() const { return m_schooljaar; }
    void zetSchooljaar(Schooljaar jaar);
    // Set by a create attempt with something missing; it stays for the sheet's life.
    bool geprobeerd() const { return m_geprobeerd; }

    std::optional<Academie> gekozenAcademie() const;
    // Vak, Doelgroep, Leerjaar and Optie can be chosen only with an academy.
    bool heeftAcademie() const { return gekozenAcademie().has_value(); }
    // The year picked; else the store's year in view when it is this or next school year; else this one.
    Schooljaar gekozenSchooljaar() const;
    // Keys of what is still required, always in the order voornaam, familienaam, academie, vak,
    // doelgroep, leerjaar.
    QStringList ontbrekend() const;
    // Whether the row of that key shows its error look.
    bool fout(const QString& sleutel) const;

    QList<Keuze> academiekeuzes() const;
    // Valued by the start year.
    QList<Keuze> schooljaarkeuzes() const;
    QList<Keuze> vakkeuzes() const;
    QList<Keuze> doelgroepkeuzes() const;
    QList<Keuze> leerjaarkeuzes() const;
    QList<Keuze> optiekeuzes() const;

    QString statustekst() const;
    QString statussymbool() const;
    // The status warns (orange) once an attempt has failed.
    bool statusWaarschuwt() const;

    // "Maak aan": marks the attempt and stops while something is missing; otherwise stores the pupil
    // and its enrolment, hands the pupil's id to `klaar` and returns true (the sheet closes). Only the
    // first successful call creates: a second keystroke before the sheet has gone makes nothing.
    bool maakAan();
    bool gemaakt() const { return m_gemaakt; }
    // Something typed or chosen that closing the sheet would throw away.
    bool ingevuld() const;

    static const QString weggooivraag;
    static const QString weggooiuitleg;
    static const QString weggooiknop;

signals:
    void gewijzigd();

private:
    template <typename T>
    void zet(T& veld, T waarde);

    Administratie& m_administratie;
    Klaar m_klaar;
    Leerlingkopie m_ontwerp;
    Leerling m_leeg;
    QString m_beginAcademie;
    QString m_academieId;
    QString m_instrument;
    QString m_doelgroep;
    QString m_leerjaar;
    QString m_optie;
    std::optional<Schooljaar> m_schooljaar;
    bool m_geprobeerd = false;
    bool m_gemaakt = false;
};

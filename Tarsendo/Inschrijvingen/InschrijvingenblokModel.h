#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;

// The enrolments card of a pupil's record without its drawing: the year chips (near years, the
// year in view, older ones on request), the cards of the year in view with their header lines and
// removal questions, and adding a subject. Everything is read afresh from the store; only the
// record's chosen year is written back, through the record.
class InschrijvingenblokModel : public QObject {
    Q_OBJECT

public:
    using GekozenJaar = std::function<std::optional<Schooljaar>()>;
    using ZetGekozenJaar = std::function<void(const std::optional<Schooljaar>&)>;

    // The subject picker's question: a further subject for this academy in this year.
    struct Vakkeuze {
        QString academieId;
        Schooljaar jaar;
        // "a1-2025".
        QString id() const { return academieId + u'-' + QString::number(jaar.startJaar); }
        bool operator==(const Vakkeuze&) const = default;
    };

    // One year chip.
    struct Jaarchip {
        Schooljaar jaar;
        QString label;    // the short label, "2025-26"
        QString leerjaar; // the first enrolment's grade, or "—"
        QStringList vakken;
        bool huidig = false; // the year in view
        bool operator==(const Jaarchip&) const = default;
    };

    // The header line above one enrolment's card.
    struct Kaart {
        Inschrijving inschrijving;
        QString titel;      // the subject, or "Vak zonder naam"
        bool enige = false; // the only enrolment of its year
        QString knop;
        QString symbool;
        QString hulp;
    };

    // The subjects the add menu offers, split as the menu shows them.
    struct Vakaanbod {
        QStringList groepsvakken;
        QStringList individueel;
        bool leeg() const { return groepsvakken.isEmpty() && individueel.isEmpty(); }
        bool operator==(const Vakaanbod&) const = default;
    };

    static inline const QString titel = QStringLiteral("Inschrijvingen");
    static inline const QString geenInschrijvingen = QStringLiteral("Nog geen inschrijvingen.");
    static inline const QString toonOuder = QStringLiteral("Toon oudere jaren…");
    static inline const QString verbergOuder = QStringLiteral("Verberg oudere jaren");
    static inline const QString vakZonderNaam = QStringLiteral("Vak zonder naam");
    static inline const QString vakToevoegenTekst = QStringLiteral("Vak toevoegen");
    static inline const QString vakToevoegenHulp =
        QStringLiteral("Een tweede vak voor dit schooljaar, zoals samenspel naast het hoofdvak");
    static inline const QString groepsvakkenKop = QStringLiteral("Groepsvakken");
    static inline const QString individueleVakkenKop = QStringLiteral("Individuele vakken");
    static inline const QString anderVakTekst = QStringLiteral("Ander vak…");
    static constexpr int kiezerbreedte = 560;

    InschrijvingenblokModel(Administratie& administratie, QString leerlingId, GekozenJaar gekozenJaar,
                            ZetGekozenJaar zetGekozenJaar, const Klok& klok = Klok::systeem(),
                            QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }
    const QString& leerlingId() const { return m_leerlingId; }

    // Every year's enrolments, newest year first, and their distinct years in that order.
    QList<Inschrijving> alleInschrijvingen() const;
    QList<Schooljaar> jaren() const;
    bool heeftInschrijvingen() const { return !alleInschrijvingen().isEmpty(); }

    // The chosen year when the pupil is enrolled in it, else the store's year when enrolled there.
    std::optional<Schooljaar> jaarInBeeld() const;
    QList<Schooljaar> zichtbareJaren() const;
    // Held back by their distance from today's year, whether or not they are shown now.
    QList<Schooljaar> verborgenJaren() const;
    QList<Jaarchip> chips() const;
    // A chip sets the record's chosen year.
    void kiesJaar(const Schooljaar& jaar);

    bool alleJaren() const { return m_alleJaren; }
    bool toontJarenknop() const { return !verborgenJaren().isEmpty(); }
    QString jarenknop() const { return m_alleJaren ? verbergOuder : toonOuder; }
    void wisselAlleJaren();

    // Without a year in view: "Niet ingeschreven voor 2025–2026. Klik …".
    QString nietIngeschreven() const;

    // One per enrolment of the year in view, in the store's enrolment order.
    QList<Kaart> kaarten() const;
    static QString kaarttitel(const Inschrijving& inschrijving);

    // Counts the enrolment's lessons now and asks for its removal; nothing for an unknown id.
    void vraagVerwijdering(const QString& inschrijvingId);
    // The question for one enrolment: the texts, and the removal on confirmation.
    Verwijdering verwijderingVoor(const Inschrijving& inschrijving, bool enige);
    const std::optional<Verwijdering>& verwijdering() const { return m_verwijdering; }
    void sluitVerwijdering();

    // The add menu: only with a year in view and a known pupil.
    bool toontVakmenu() const;
    Vakaanbod aangebodenVakken() const;
    // Shows the year first, so the new card appears where the teacher looks.
    void vakToevoegen(const QString& naam, const Schooljaar& jaar);
    void vakToevoegen(const QString& naam);
    void kiesAnderVak();
    const std::optional<Vakkeuze>& anderVak() const { return m_anderVak; }
    void sluitAnderVak();

    // The record's chosen year may have changed outside the card: redraw when it did.
    void volgGekozenJaar();

signals:
    void gewijzigd();
    void verwijderingGevraagd(const Verwijdering& verwijdering);
    void anderVakGevraagd(const Vakkeuze& keuze);

private:
    std::optional<Schooljaar> gekozen() const;
    void zetGekozen(const std::optional<Schooljaar>& jaar);
    QList<Schooljaar> nabijeJaren(const QList<Schooljaar>& alle,
                                  const std::optional<Schooljaar>& inBeeld) const;
    void verwijder(const QString& inschrijvingId, bool enige);

    Administratie& m_administratie;
    QString m_leerlingId;
    GekozenJaar m_gekozenJaar;
    ZetGekozenJaar m_zetGekozenJaar;
    const Klok& m_klok;
    bool m_alleJaren = false;
    std::optional<Verwijdering> m_verwijdering;
    std::optional<Vakkeuze> m_anderVak;
    std::optional<Schooljaar> m_laatstGekozen;
};

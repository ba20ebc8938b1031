#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Basis/Kalender.h"
#include "Tarsendo/Onderdelen/Keuze.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <optional>

class Administratie;

// The piano rehearsal sheet without its drawing: a private copy of the day, place, academy, note and
// hours of one rehearsal. Nothing reaches the store before `bewaar`; removals only ask and change
// the copy. The recital is looked up afresh each time it is used.
class RepetitiebladModel : public QObject {
    Q_OBJECT

public:
    static const QString leeghint;
    static const QString notitieuitleg;
    static const QString bestaatNietMeer;
    static const QString toonmomentBestaatNietMeer;

    // `toonmomentId` given, else the rehearsal's own, else none. A new rehearsal starts on the
    // recital's day (now without one or while its date is to follow), in the only academy or the one
    // in view, and with `inplannen` in a first hour. Times are computed in `kalender`.
    RepetitiebladModel(Administratie& administratie, std::optional<Activiteit> bestaande,
                       std::optional<QString> toonmomentId, std::optional<QString> inplannen,
                       Kalender kalender, QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }
    const Kalender& kalender() const { return m_kalender; }
    bool isNieuw() const { return !m_bestaande.has_value(); }

    QString titel() const;
    // "Voor " and the recital's title, else "Zonder toonmoment".
    QString ondertitel() const;
    QString bewaarknop() const;

    // The first stored activity with `toonmomentId`; none for the empty text or an unknown id.
    std::optional<Activiteit> gekozenToonmoment() const;
    // The recitals, then "Geen toonmoment" (the empty text).
    QList<Keuze> toonmomentkeuzes() const;
    const QString& toonmomentId() const { return m_toonmomentId; }
    void zetToonmomentId(const QString& id);

    const QDateTime& dag() const { return m_dag; }
    void zetDag(const QDateTime& dag);
    const QString& plaats() const { return m_plaats; }
    void zetPlaats(const QString& plaats);
    const QString& notitie() const { return m_notitie; }
    void zetNotitie(const QString& notitie);
    const std::optional<QString>& academieId() const { return m_academieId; }
    void zetAcademieId(const std::optional<QString>& id);
    // Only without a recital and with two academies or more.
    bool toontAcademie() const;
    // The academies in store order, then "Algemeen" (no value).
    QList<Keuze> academiekeuzes() const;

    // The working hours in the order shown; never reordered while the sheet is open.
    const QList<Repetitieuur>& uren() const { return m_uren; }
    // From the end of the last hour in the list, else 14:00 on the day; an hour long, empty.
    void voegUurToe();
    void zetBegin(const QString& uurId, const QDateTime& begin);
    void zetEinde(const QString& uurId, const QDateTime& einde);
    void plaatsIn(const QString& uurId, const QString& deelnemerId);
    // Removes an empty hour at once (nothing to ask); an hour with participants asks first.
    std::optional<Verwijdering> haalWeg(const QString& uurId);
    // Always asks.
    Verwijdering haalUitUur(const QString& uurId, const QString& deelnemerId);

    // The recital's participants by name, else the year's enrolments of active pupils by name, without
    // those in any hour.
    QStringList ongeplaatst() const;
    QString naam(const QString& deelnemerId) const;
    static QString aantaltekst(const Repetitieuur& uur);
    // "Nog niet ingepland: " and the names; none without hours or when everyone is placed.
    std::optional<QString> nietIngeplandTekst() const;
    // What an hour's menu holds when nobody is left.
    QString menuleegtekst() const;

    bool kanBewaren() const { return !m_uren.isEmpty(); }
    // The rehearsal as `bewaar` stores it; none without hours.
    std::optional<Activiteit> opgebouwd() const;
    // Stores it unless the rehearsal or its recital was deleted meanwhile; then `melding` says so and
    // nothing is stored. True when stored.
    bool bewaar();
    const std::optional<QString>& melding() const { return m_melding; }
    // The question that deletes the rehearsal (an existing one only); confirming emits `klaar`.
    std::optional<Verwijdering> verwijder();

signals:
    void gewijzigd();
    // After a confirmed deletion: the sheet closes.
    void klaar();

private:
    Repetitieuur* uur(const QString& uurId);
    void werk();

    Administratie& m_administratie;
    std::optional<Activiteit> m_bestaande;
    Kalender m_kalender;
    QString m_toonmomentId;
    QDateTime m_dag;
    QString m_plaats;
    std::optional<QString> m_academieId;
    QString m_notitie;
    QList<Repetitieuur> m_uren;
    std::optional<QString> m_melding;
    // The recitals the store held while the sheet was open: one of them gone at saving was deleted.
    QSet<QString> m_gezien;
};

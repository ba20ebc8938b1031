#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Les.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class Administratie;

// Every decision of the read-only sheet with all lessons of one pupil: one card per enrolment of any
// school year (newest year first), its lessons newest first, each row's texts and marks, the one row
// folded open and the filter on lessons that hold something. The cards are computed anew from the
// store at each call.
class LessenlijstModel : public QObject {
    Q_OBJECT

public:
    // One card: an enrolment and its lessons, already filtered.
    struct Jaargroep {
        QString id; // the enrolment's id
        QString titel;
        QList<Les> lessen;
    };
    // One titled text of an opened lesson.
    struct Sectie {
        QString titel;
        QString tekst;
        bool operator==(const Sectie&) const = default;
    };

    static const QString titel;
    static const QString leegtekst;
    static const QString geenLessen;
    static const QString filtertitel;
    static const QString rijhulp;
    static const QString groepshulp;
    static const QString nietsInLes;

    LessenlijstModel(Administratie& administratie, QString leerlingId,
                     Kalender kalender = Kalender::vanHetSysteem(), QObject* ouder = nullptr);

    Administratie& administratie() const;
    const QString& leerlingId() const { return m_leerlingId; }

    bool bezig() const { return m_bezig; }
    // Awaits the pupil's records of every year; the sheet shows them after, also when the load failed
    // (the store reports that itself).
    QCoro::Task<> laad();

    const std::optional<QString>& opengeklapt() const { return m_opengeklapt; }
    bool isOpen(const QString& lesId) const { return m_opengeklapt == lesId; }
    // Opens the lesson, closing the one that was open; closes it when it was open.
    void klap(const QString& lesId);

    bool alleenIngevuld() const { return m_alleenIngevuld; }
    void zetAlleenIngevuld(bool aan);

    std::optional<Leerling> leerling() const;
    // The full name, "Naamloze leerling" when it is empty, nothing for an unknown pupil.
    QString naam() const;

    QList<Jaargroep> jaargroepen() const;
    // "1 les", "0 lessen".
    static QString aantal(const Jaargroep& groep);

    // The first non-empty line of the pupil's note, else of the lesson text, else of the assignments.
    static std::optional<QString> eersteRegel(const Les& les, const QString& inschrijvingId);
    // The text cut at every kind of line break, empty lines dropped.
    static QStringList regels(const QString& tekst);

    // "dinsdag 14 oktober 2025".
    QString datumtekst(const Les& les) const;
    // The group hour's name for the pill of a group lesson.
    std::optional<QString> groepsnaam(const Les& les) const;
    static bool afwezig(const Les& les, const QString& inschrijvingId) {
        return les.isAfwezig(inschrijvingId);
    }
    // What an opened lesson shows, sections without text left out.
    QList<Sectie> secties(const Les& les, const QString& inschrijvingId) const;

    // The sheet's height for the room its window leaves.
    static int hoogte(std::optional<int> beschikbaar);

signals:
    // The store or the sheet's own state changed what is shown.
    void gewijzigd();

private:
    QPointer<Administratie> m_administratie;
    QString m_leerlingId;
    Kalender m_kalender;
    bool m_bezig = true;
    std::optional<QString> m_opengeklapt;
    bool m_alleenIngevuld = false;
};

#pragma once

#include "Kern/Administratie/Ontvangers.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Verplaatsverzoek.h"
#include "Tarsendo/Lessen/VerplaatsformulierModel.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

class Administratie;

// The sheet "Les verplaatsen": one lesson to a new day, begin, end and room as a make-up lesson, and
// optionally a mail to the families. A clash keeps the sheet open with the reason; a move closes it
// at once, the mail running on its own.
class VerplaatsbladModel : public VerplaatsformulierModel {
    Q_OBJECT

public:
    static const QString titel;
    static const QString uitleg;
    // The mail as the text names it where it only goes to the outbox.
    static const QString postvakmail;
    static const QString botsingstekst;

    // The form starts from the old hour's begin, end and room; the new day is never filled in.
    VerplaatsbladModel(Administratie& administratie, Verplaatsverzoek verzoek, Kalender kalender,
                       std::function<void()> sluit, QObject* ouder = nullptr);

    const Verplaatsverzoek& verzoek() const { return m_verzoek; }
    QString omschrijving() const;

    const std::optional<QDate>& datum() const { return m_datum; }
    void zetDatum(std::optional<QDate> datum);
    const std::optional<QString>& botsing() const { return m_botsing; }

    // Where an empty field starts: the old hour's begin (14:00 without it), and an hour later.
    qint64 beginBijBegin() const;
    qint64 beginBijEinde() const { return beginBijBegin() + 60; }
    // The new lesson's length in minutes, never below 15.
    qint64 duur() const;
    // Why the times cannot be taken, shown in the sheet; nothing without a begin.
    std::optional<QString> weigering() const;
    // A day and a begin, and times without a refusal.
    bool kanVerplaatsen() const;
    // Whom the mail would reach: every lesson of the moment.
    std::optional<Ontvangers> bereik() const;
    QString verwittigtekst() const;

    // Stores the move; on a clash only the reason is set. The mail goes to the lessons that no longer
    // take place, when one of them has an address.
    void verplaats();

private:
    // A set end moves along, so the lesson keeps its length.
    void eindeVolgt(std::optional<qint64> oudBegin) override;
    Lesmoment mailmoment() const;
    std::optional<qint64> oudeDuur() const;

    Verplaatsverzoek m_verzoek;
    std::optional<QDate> m_datum;
    std::optional<QString> m_botsing;
};

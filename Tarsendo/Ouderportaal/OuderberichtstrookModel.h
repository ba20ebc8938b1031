#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Ouderportaal/Ouderbericht.h"

#include <QList>
#include <QObject>
#include <QPointer>

class Administratie;

// The unread messages of one pupil as cards above a lesson's fields. While its cards are on screen,
// the window does not announce a new message about that pupil: it is in view already.
class OuderberichtstrookModel : public QObject {
    Q_OBJECT

public:
    OuderberichtstrookModel(Administratie& administratie, QString leerlingId,
                            Kalender kalender = Kalender::vanHetSysteem(), QObject* ouder = nullptr);

    Administratie* administratie() const;
    // The pupil's unread messages, newest first: one card each; none, no strip.
    QList<Ouderbericht> berichten() const;
    // "Bericht van leerling/ouder · " and the day with the month written out.
    QString kop(const Ouderbericht& bericht) const;
    // The sender, and " · Beantwoord op …" once answered.
    QString onderregel(const Ouderbericht& bericht) const;
    static bool kanAntwoorden(const Ouderbericht& bericht) { return bericht.van.contains(u'@'); }
    // "Gelezen — niet meer tonen": read, and so off the strip.
    void verberg(const Ouderbericht& bericht);
    // Whether the strip is on screen; while it shows cards, a notice about the pupil is cleared.
    void zetOpScherm(bool opScherm);

    static inline const QString verberghulp = QStringLiteral("Gelezen — niet meer tonen");

signals:
    void gewijzigd();

private:
    void vergeetMelding();

    QPointer<Administratie> m_administratie;
    QString m_leerlingId;
    Kalender m_kalender;
    bool m_opScherm = false;
};

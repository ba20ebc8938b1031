#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Les.h"
#include "Tarsendo/Lessen/Lesbladregels.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class Administratie;
class Lesbladstaat;

// What every lesson sheet, a pupil's or a group's, shows and does alike: the lesson in its state, the
// way to the previous and next lesson, the cancellation, the reminder of the previous lesson, the text
// fields, the mails and the width rule. Every edit goes through the state, which saves it. Qt Core only.
class Lesbladbasismodel : public QObject {
    Q_OBJECT

public:
    using Veld = Lesbladregels::Veld;

    Lesbladstaat& staat() const;
    Administratie& administratie() const;
    const Les& les() const;
    const QDateTime& datum() const;
    const Kalender& kalender() const { return m_kalender; }

    // Previous and next lesson day of the sheet, and the steps' tips.
    virtual std::optional<QDateTime> vorigeLesdatum() const = 0;
    virtual std::optional<QDateTime> volgendeLesdatum() const = 0;
    virtual QString vorigeLeshulp() const = 0;
    virtual QString volgendeLeshulp() const = 0;

    // Cancellation (the banner while `afgelast`, the bar's button otherwise).
    bool afgelast() const;
    // The banner menu's title: the cancellation's own reason or the text of its reason.
    QString afgelastOmschrijving() const;
    // The own reason the own-reason sheet starts with; "" when there is none.
    QString eigenReden() const;
    // A listed reason: a fresh cancellation without own reason, `naar` or `naarLesuurId`.
    void kiesReden(Les::Afgelasting::Reden reden);
    // `Les::Afgelasting::metEigenWoorden` of the text.
    void zetEigenReden(const QString& tekst);
    void gingTochDoor();

    // Reminder: the previous lesson's "Niet vergeten volgende keer".
    virtual std::optional<Les> vorigeLes() const = 0;
    bool toontHerinnering() const;
    // "Niet vergeten · uit de les van 3 november" (the widget writes it in capitals).
    QString herinneringskop() const;
    QString herinnering() const;
    void verbergHerinnering();

    // Text fields.
    QString tekst(Veld veld) const;
    void zetTekst(Veld veld, const QString& tekst);
    QString mailbericht() const;
    void zetMailbericht(const QString& tekst);

    QList<Les::Verstuurd> mails() const;

    // Two blocks stand side by side when the measured width minus the 52 points of margin is at
    // least 608.
    static bool naastElkaar(double bladbreedte);

signals:
    // The lesson or the store changed: everything shown is asked again.
    void gewijzigd();

protected:
    // `lesnaam` is what the texts call the lesson ("les", "groepsles"); `kalender` the teacher's
    // current calendar, for every date question.
    Lesbladbasismodel(Lesbladstaat& staat, QString lesnaam, Kalender kalender, QObject* ouder);

    // False once the state is gone.
    bool heeftStaat() const { return !m_staat.isNull(); }
    // The day of the moment in the model's calendar, written in its locale.
    QString datumtekst(const QDateTime& moment, QStringView vorm) const;
    // "Naar de les van dinsdag 3 november", or `zonder` without a day.
    QString leshulp(const std::optional<QDateTime>& dag, const QString& zonder) const;

private:
    QPointer<Lesbladstaat> m_staat;
    QString m_lesnaam;
    Kalender m_kalender;
};

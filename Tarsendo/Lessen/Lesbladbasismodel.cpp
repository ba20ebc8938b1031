/*
 * Answers what a lesson sheet shows from the current lesson and turns edits into calls on the
 * state. Reads ask les() afresh, so the model keeps no copy of the lesson that could fall behind.
 * The rules for cancellation, reminder and text fields are left to Lesbladregels, which gets the
 * lesson for a question and the state for an edit. Changes in the lesson or the store come back as
 * the one signal gewijzigd.
 */
#include "Tarsendo/Lessen/Lesbladbasismodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"

using namespace Qt::StringLiterals;

Lesbladbasismodel::Lesbladbasismodel(Lesbladstaat& staat, QString lesnaam, Kalender kalender, QObject* ouder)
    : QObject(ouder), m_staat(&staat), m_lesnaam(std::move(lesnaam)), m_kalender(std::move(kalender)) {
    connect(&staat, &Lesbladstaat::lesGewijzigd, this, &Lesbladbasismodel::gewijzigd);
    // Lesson-free days (activities, agendas, academies) and the year in view decide the navigation.
    Administratie& administratie = staat.administratie();
    // The braced list compiles because these signals share one member pointer type. Each is
    // forwarded signal to signal, so gewijzigd is also emitted when the sheet's own lesson stayed
    // the same.
    for (auto sein : {&Administratie::leerlingenGewijzigd, &Administratie::lessenGewijzigd,
                      &Administratie::academiesGewijzigd, &Administratie::activiteitenGewijzigd,
                      &Administratie::agendasGewijzigd, &Administratie::eigenagendasGewijzigd,
                      &Administratie::schooljaarGewijzigd})
        connect(&administratie, sein, this, &Lesbladbasismodel::gewijzigd);
}

Lesbladstaat& Lesbladbasismodel::staat() const {
    // The state must still exist here: the QPointer turns null when it is destroyed and is not
    // tested. heeftStaat() is the test for code that may run that late.
    return *m_staat;
}

Administratie& Lesbladbasismodel::administratie() const {
    return m_staat->administratie();
}

const Les& Lesbladbasismodel::les() const {
    return m_staat->les();
}

const QDateTime& Lesbladbasismodel::datum() const {
    return m_staat->datum();
}

QString Lesbladbasismodel::datumtekst(const QDateTime& moment, QStringView vorm) const {
    return m_kalender.locale().toString(m_kalender.dag(moment), vorm);
}

QString Lesbladbasismodel::leshulp(const std::optional<QDateTime>& dag, const QString& zonder) const {
    return dag ? u"Naar de "_s + m_lesnaam + u" van "_s + datumtekst(*dag, u"dddd d MMMM") : zonder;
}

// Cancellation.

bool Lesbladbasismodel::afgelast() const {
    return les().afgelast.has_value();
}

QString Lesbladbasismodel::afgelastOmschrijving() const {
    return Lesbladregels::afgelastOmschrijving(les());
}

QString Lesbladbasismodel::eigenReden() const {
    return Lesbladregels::eigenReden(les());
}

void Lesbladbasismodel::kiesReden(Les::Afgelasting::Reden reden) {
    Lesbladregels::kiesReden(*m_staat, reden);
}

void Lesbladbasismodel::zetEigenReden(const QString& tekst) {
    Lesbladregels::zetEigenReden(*m_staat, tekst);
}

void Lesbladbasismodel::gingTochDoor() {
    Lesbladregels::gingTochDoor(*m_staat);
}

// Reminder.

bool Lesbladbasismodel::toontHerinnering() const {
    // The hidden flag comes first, so a dismissed reminder costs no lookup of the previous lesson.
    return !les().vorigeKeerVerborgen && Lesbladregels::toontHerinnering(les(), vorigeLes());
}

QString Lesbladbasismodel::herinneringskop() const {
    const std::optional<Les> vorige = vorigeLes();
    return vorige ? u"Niet vergeten \u00B7 uit de "_s + m_lesnaam + u" van "_s +
                        datumtekst(vorige->datum, u"d MMMM")
                  : QString();
}

QString Lesbladbasismodel::herinnering() const {
    const std::optional<Les> vorige = vorigeLes();
    return vorige ? vorige->herinnering : QString();
}

void Lesbladbasismodel::verbergHerinnering() {
    Lesbladregels::verbergHerinnering(*m_staat);
}

// Text fields.

QString Lesbladbasismodel::tekst(Veld veld) const {
    // veldVan gives a pointer to member, applied to the current lesson here, so one line serves
    // each field.
    return les().*Lesbladregels::veldVan(veld);
}

void Lesbladbasismodel::zetTekst(Veld veld, const QString& tekst) {
    Lesbladregels::zetTekst(*m_staat, veld, tekst);
}

QString Lesbladbasismodel::mailbericht() const {
    return les().mailbericht;
}

void Lesbladbasismodel::zetMailbericht(const QString& tekst) {
    Lesbladregels::zetMailbericht(*m_staat, tekst);
}

QList<Les::Verstuurd> Lesbladbasismodel::mails() const {
    return les().mails;
}

bool Lesbladbasismodel::naastElkaar(double bladbreedte) {
    // The width includes the margins: by the rule in the header 660 is the turning point, as 660 -
    // 52 = 608 still fits two blocks and 659 does not.
    return Lesbladregels::naastElkaar(bladbreedte);
}

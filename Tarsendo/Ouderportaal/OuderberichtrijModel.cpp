/*
 * Turns one message into the row's lines and passes its actions on to the store or to the given
 * delete callback.
 */
#include "Tarsendo/Ouderportaal/OuderberichtrijModel.h"

#include "Kern/Administratie/Administratie.h"

using namespace Qt::StringLiterals;

OuderberichtrijModel::OuderberichtrijModel(Administratie& administratie, Ouderbericht bericht,
                                           std::function<void()> verwijder, Kalender kalender)
    : m_administratie(&administratie)
    , m_bericht(std::move(bericht))
    , m_verwijder(std::move(verwijder))
    , m_kalender(std::move(kalender)) {}

QString OuderberichtrijModel::kop() const {
    return u"Over "_s + m_bericht.leerlingnaam;
}

QString OuderberichtrijModel::datum() const {
    return moment(m_bericht.op, m_kalender);
}

// Takes the form "van · antwoordtekst" once there is an answer text, and the bare sender before
// that.
QString OuderberichtrijModel::onderregel() const {
    if (const std::optional<QString> beantwoord = m_bericht.beantwoordTekst(m_kalender.locale()))
        return m_bericht.van + u" · "_s + *beantwoord;
    return m_bericht.van;
}

bool OuderberichtrijModel::kanAntwoorden() const {
    return m_bericht.van.contains(u'@');
}

void OuderberichtrijModel::wisselGelezen() {
    // The present unread state is the new read state: an unread message passes true and becomes
    // read, a read one passes false.
    if (m_administratie)
        m_administratie->zetOuderberichtGelezen(m_bericht, ongelezen());
}

void OuderberichtrijModel::verwijder() {
    if (m_verwijder)
        m_verwijder();
}

QString OuderberichtrijModel::moment(const QDateTime& op, const Kalender& kalender) {
    // Converted to the calendar's zone before formatting, so the day can shift too: 23:30 UTC on 1
    // May reads as 01:30 on 2 May in a zone two hours ahead.
    return kalender.locale().toString(op.toTimeZone(kalender.tijdzone()), u"d MMM HH:mm"_s);
}

Administratie* OuderberichtrijModel::administratie() const {
    return m_administratie;
}

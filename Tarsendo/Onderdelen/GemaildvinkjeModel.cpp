#include "Tarsendo/Onderdelen/GemaildvinkjeModel.h"

using namespace Qt::StringLiterals;

GemaildvinkjeModel::GemaildvinkjeModel(QList<Les::Verstuurd> mails, qreal maat, bool klikbaar,
                                       Kalender kalender, QObject* ouder)
    : QObject(ouder)
    , m_mails(std::move(mails))
    , m_maat(maat)
    , m_klikbaar(klikbaar)
    , m_kalender(std::move(kalender)) {}

QString GemaildvinkjeModel::mailtijd(const QDateTime& op, const Kalender& kalender) {
    const QLocale& locale = kalender.locale();
    // Hour and minute, no seconds: with AM/PM only where the locale's own clock has it.
    const bool twaalfUur = locale.timeFormat(QLocale::ShortFormat).contains(u'a', Qt::CaseInsensitive);
    const QTime tijd = op.toTimeZone(kalender.tijdzone()).time();
    return u"Gemaild op "_s + locale.toString(kalender.dag(op), u"d MMMM"_s) + u' ' +
           locale.toString(tijd, twaalfUur ? u"h:mm AP"_s : u"HH:mm"_s);
}

void GemaildvinkjeModel::zetMails(QList<Les::Verstuurd> mails) {
    if (mails == m_mails)
        return;
    m_mails = std::move(mails);
    if (m_mails.isEmpty())
        m_toont = false;
    emit gewijzigd();
}

QString GemaildvinkjeModel::tooltip() const {
    if (m_mails.isEmpty())
        return {};
    const QString tijd = mailtijd(m_mails.last().op, m_kalender);
    return m_klikbaar ? tijd + u". Toon wat er gemaild is."_s : tijd;
}

void GemaildvinkjeModel::klik() {
    if (!m_klikbaar || !zichtbaar())
        return;
    m_toont = !m_toont;
    emit gewijzigd();
}

void GemaildvinkjeModel::gesloten() {
    if (!m_toont)
        return;
    m_toont = false;
    emit gewijzigd();
}

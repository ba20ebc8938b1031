/*
 * Keeps the mails, the reason for waiting and whether the record is open, and derives the texts
 * and the symbol from them. Each change of state ends in gewijzigd, while a call that changes
 * nothing emits nothing, so a listener may call back in without causing a loop.
 */
#include "Tarsendo/Onderdelen/GemaildvinkjeModel.h"

using namespace Qt::StringLiterals;

GemaildvinkjeModel::GemaildvinkjeModel(QList<Les::Verstuurd> mails, qreal maat, bool klikbaar,
                                       Kalender kalender, QObject* ouder)
    : QObject(ouder)
    , m_mails(std::move(mails))
    , m_maat(maat)
    , m_klikbaar(klikbaar)
    , m_kalender(std::move(kalender)) {}

namespace {

// "19 december 16:47": hour and minute, no seconds, with AM/PM only where the locale's own clock has it.
QString moment(const QDateTime& op, const Kalender& kalender) {
    const QLocale& locale = kalender.locale();
    // An AM/PM marker in the locale's short time pattern contains an "a" in either case. With it
    // 16:47 is written as 4:47 PM, without it as 16:47.
    const bool twaalfUur = locale.timeFormat(QLocale::ShortFormat).contains(u'a', Qt::CaseInsensitive);
    const QTime tijd = op.toTimeZone(kalender.tijdzone()).time();
    return locale.toString(kalender.dag(op), u"d MMMM"_s) + u' ' +
           locale.toString(tijd, twaalfUur ? u"h:mm AP"_s : u"HH:mm"_s);
}

} // namespace

QString GemaildvinkjeModel::mailtijd(const QDateTime& op, const Kalender& kalender) {
    return u"Gemaild op "_s + moment(op, kalender);
}

QString GemaildvinkjeModel::mailtijd(const Les::Verstuurd& mail, const Kalender& kalender,
                                     const std::optional<QString>& wachtreden) {
    if (!mail.klaargezet)
        return mailtijd(mail.op, kalender);
    QString tekst = u"Klaargezet op "_s + moment(mail.op, kalender) + u" — wacht in het postvak"_s;
    if (wachtreden)
        tekst += u": "_s + *wachtreden;
    return tekst;
}

QString GemaildvinkjeModel::symbool(bool wacht) {
    return wacht ? u"clock.fill"_s : u"checkmark.circle.fill"_s;
}

void GemaildvinkjeModel::zetWachtreden(std::optional<QString> wachtreden) {
    if (wachtreden == m_wachtreden)
        return;
    m_wachtreden = std::move(wachtreden);
    emit gewijzigd();
}

void GemaildvinkjeModel::zetMails(QList<Les::Verstuurd> mails) {
    if (mails == m_mails)
        return;
    m_mails = std::move(mails);
    // Without mails there is nothing to show, so the record closes too; a list that still has
    // mails leaves m_toont as it was.
    if (m_mails.isEmpty())
        m_toont = false;
    emit gewijzigd();
}

QString GemaildvinkjeModel::tooltip() const {
    if (m_mails.isEmpty())
        return {};
    // The last entry of the list decides, the same one that wacht() looks at, so text and symbol
    // agree.
    const QString tijd = mailtijd(m_mails.last(), m_kalender, m_wachtreden);
    if (!m_klikbaar)
        return tijd;
    return tijd + (wacht() ? u". Toon wat er klaargezet is."_s : u". Toon wat er gemaild is."_s);
}

void GemaildvinkjeModel::klik() {
    if (!m_klikbaar || !zichtbaar())
        return;
    m_toont = !m_toont;
    emit gewijzigd();
}

void GemaildvinkjeModel::gesloten() {
    // When a click or an emptied list already cleared m_toont, the popover's own closing report
    // ends here instead of emitting a second change.
    if (!m_toont)
        return;
    m_toont = false;
    emit gewijzigd();
}

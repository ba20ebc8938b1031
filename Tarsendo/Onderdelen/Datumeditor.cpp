#include "Tarsendo/Onderdelen/Datumeditor.h"

#include "Kern/Basis/Kalender.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

bool isScheiding(const QString& tekst) {
    static const QString scheidingen = u"/.-:, "_s;
    return tekst.size() == 1 && scheidingen.contains(tekst.front());
}

} // namespace

Datumeditor::Datumeditor(bool tijd, QWidget* ouder) : QDateTimeEdit(ouder), m_tijd(tijd) {
    setDisplayFormat(tijd ? u"HH:mm"_s : u"dd/MM/yyyy"_s);
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& tekst) {
        if (!keyboardTracking())
            return;
        // Also when it names the value again: a day taken at its first digit is given back at its second.
        if (const std::optional<QDateTime> moment = getoond(tekst))
            emit getypt(*moment);
    });
}

std::optional<QDateTime> Datumeditor::getoond(const QString& tekst) const {
    const QDateTime nu = dateTime();
    QDateTime moment;
    if (m_tijd) {
        const QTime uur = QTime::fromString(tekst.trimmed(), u"H:m"_s);
        if (uur.isValid())
            moment = QDateTime(nu.date(), uur, nu.timeSpec());
    } else {
        // A year still being typed names no year yet.
        const QDate dag = QDate::fromString(tekst.trimmed(), u"d/M/yyyy"_s);
        if (dag.isValid())
            moment = QDateTime(dag, nu.time(), nu.timeSpec());
    }
    if (!moment.isValid() || moment < minimumDateTime() || moment > maximumDateTime())
        return std::nullopt;
    return moment;
}

QString Datumeditor::onmogelijk(QStringView tekst, bool tijd) {
    if (tijd) {
        static const QRegularExpression uurvorm(u"^\\s*(\\d{1,2})\\s*:\\s*(\\d{1,2})\\s*$"_s);
        const QRegularExpressionMatch deel = uurvorm.match(tekst.toString());
        if (!deel.hasMatch())
            return {};
        if (deel.captured(1).toInt() > 23)
            return u"De uren gaan van 00 tot 23: %1 bestaat niet."_s.arg(deel.captured(1));
        if (deel.captured(2).toInt() > 59)
            return u"De minuten gaan van 00 tot 59: %1 bestaat niet."_s.arg(deel.captured(2));
        return {};
    }
    static const QRegularExpression datumvorm(
        u"^\\s*(\\d{1,2})\\s*/\\s*(\\d{1,2})\\s*/\\s*(\\d{1,4})\\s*$"_s);
    const QRegularExpressionMatch deel = datumvorm.match(tekst.toString());
    if (!deel.hasMatch())
        return {};
    const int dag = deel.captured(1).toInt();
    const int maand = deel.captured(2).toInt();
    if (maand > 12)
        return u"Een jaar heeft 12 maanden: maand %1 bestaat niet."_s.arg(deel.captured(2));
    if (maand < 1 || dag < 1)
        return {};
    // While the year is still being typed only what no year allows is refused: 29/02 waits for it.
    const bool jaarVolledig = deel.captured(3).size() == 4;
    const int jaar = jaarVolledig ? deel.captured(3).toInt() : 2000;
    const QDate eerste(jaar, maand, 1);
    if (dag <= eerste.daysInMonth())
        return {};
    QString maandnaam = belgischeKalender().locale().standaloneMonthName(maand);
    if (maand == 2 && jaarVolledig)
        maandnaam += u' ' + deel.captured(3);
    return u"%1/%2 bestaat niet: %3 heeft maar %4 dagen."_s.arg(dag, 2, 10, QChar(u'0'))
        .arg(maand, 2, 10, QChar(u'0'))
        .arg(maandnaam)
        .arg(eerste.daysInMonth());
}

QValidator::State Datumeditor::validate(QString& invoer, int& positie) const {
    // Judged before the editor's own check, which would quietly move an impossible day to the last one.
    const QString reden = onmogelijk(invoer, m_tijd);
    if (!reden.isEmpty()) {
        m_weigering = reden;
        return QValidator::Invalid;
    }
    return QDateTimeEdit::validate(invoer, positie);
}

void Datumeditor::keyPressEvent(QKeyEvent* gebeurtenis) {
    const QString tekst = gebeurtenis->text();
    const bool scheiding =
        isScheiding(tekst) && !(gebeurtenis->modifiers() & ~Qt::KeypadModifier & ~Qt::ShiftModifier);
    if (scheiding && m_doorgeschoven) {
        m_doorgeschoven = false;
        gebeurtenis->accept();
        return;
    }
    m_weigering.clear();
    // With the whole text selected (Ctrl+A, a double click) a digit starts the field over from its first
    // part, as typing over a selection does in any field, instead of being refused as a one-digit text.
    if (tekst.size() == 1 && tekst.front().isDigit() && lineEdit()->hasSelectedText() &&
        lineEdit()->selectedText() == lineEdit()->text()) {
        setCurrentSectionIndex(0);
        setSelectedSection(sectionAt(0));
    }
    const Section voor = currentSection();
    if (scheiding) {
        // Whatever separator the teacher types counts as the field's own.
        const QString eigen = m_tijd ? u":"_s : u"/"_s;
        QKeyEvent omgezet(QEvent::KeyPress, m_tijd ? Qt::Key_Colon : Qt::Key_Slash, Qt::NoModifier, eigen);
        QDateTimeEdit::keyPressEvent(&omgezet);
        gebeurtenis->setAccepted(omgezet.isAccepted());
    } else {
        QDateTimeEdit::keyPressEvent(gebeurtenis);
    }
    m_doorgeschoven = tekst.size() == 1 && tekst.front().isDigit() && currentSection() != voor;
    if (!m_weigering.isEmpty()) {
        QToolTip::showText(mapToGlobal(QPoint(0, height())), m_weigering, this, rect(), 6000);
        emit geweigerd(m_weigering);
    }
}

bool Datumeditor::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // The click lands in the text: once it has placed the cursor, its part is selected.
    if (object == lineEdit() && gebeurtenis->type() == QEvent::MouseButtonRelease) {
        m_doorgeschoven = false;
        QTimer::singleShot(0, this, [this] {
            if (hasFocus() && !lineEdit()->hasSelectedText())
                setSelectedSection(currentSection());
        });
    }
    return QDateTimeEdit::eventFilter(object, gebeurtenis);
}

void Datumeditor::beginTeTypen() {
    setFocus(Qt::OtherFocusReason);
    m_doorgeschoven = false;
    setCurrentSectionIndex(0);
    setSelectedSection(sectionAt(0));
}

#include "Tarsendo/Lessen/DagkiezerModel.h"

#include "Kern/Basis/Weekdag.h"

#include <QList>

using namespace Qt::StringLiterals;

const QString DagkiezerModel::kiesHulp = u"Kies een dag"_s;
const QString DagkiezerModel::vandaagTekst = u"Vandaag"_s;
const QString DagkiezerModel::vorigeHulp = u"Vorige dag (Ctrl+←)"_s;
const QString DagkiezerModel::volgendeHulp = u"Volgende dag (Ctrl+→)"_s;

DagkiezerModel::DagkiezerModel(Koppeling koppeling, Kalender kalender, const Klok& klok, QObject* ouder)
    : QObject(ouder), m_koppeling(std::move(koppeling)), m_kalender(std::move(kalender)), m_klok(klok) {}

QDateTime DagkiezerModel::datum() const {
    return m_koppeling.datum();
}

QString DagkiezerModel::weekdag() const {
    const QString naam = Weekdagen::naam(Weekdagen::vanDatum(datum(), m_kalender));
    return naam.left(1).toUpper() + naam.mid(1);
}

QString DagkiezerModel::datumregel() const {
    const QLocale& locale = m_kalender.locale();
    return locale.toString(m_kalender.dag(datum()), datumformaat(locale));
}

bool DagkiezerModel::isVandaag() const {
    return m_kalender.dag(datum()) == m_kalender.dag(m_klok.nu());
}

void DagkiezerModel::blader(int dagen) {
    if (const auto nieuw = verzet(datum(), dagen, m_kalender))
        schrijf(*nieuw);
}

void DagkiezerModel::naarVandaag() {
    schrijf(m_klok.nu());
}

QDateTime DagkiezerModel::maanddag() const {
    return belgischeKalender().zelfdeDagUit(datum(), m_kalender);
}

void DagkiezerModel::kies(const QDateTime& maanddag) {
    schrijf(m_kalender.zelfdeDagUit(maanddag, belgischeKalender()));
}

void DagkiezerModel::schrijf(const QDateTime& datum) {
    m_koppeling.zetDatum(datum);
    emit gewijzigd();
}

std::optional<QDateTime> DagkiezerModel::verzet(const QDateTime& moment, int dagen,
                                                const Kalender& kalender) {
    if (!moment.isValid())
        return std::nullopt;
    // The calendar day moves, the clock time stays: across a change to summer time that is 23 hours.
    const QDateTime daar = moment.toTimeZone(kalender.tijdzone());
    const QDate dag = daar.date().addDays(dagen);
    if (!dag.isValid())
        return std::nullopt;
    QDateTime uit(dag, daar.time(), kalender.tijdzone());
    // A clock time skipped when summer time begins: as far past the start of the day as it says,
    // which puts it the skipped hour later.
    if (!uit.isValid())
        uit = dag.startOfDay(kalender.tijdzone()).addSecs(QTime(0, 0).secsTo(daar.time()));
    if (!uit.isValid())
        return std::nullopt;
    return uit;
}

QString DagkiezerModel::datumformaat(const QLocale& locale) {
    // The long format split into fields (runs of one letter) and what stands between them.
    struct Stuk {
        QString tekst;
        bool veld = false;
    };
    const QString lang = locale.dateFormat(QLocale::LongFormat);
    QList<Stuk> stukken;
    const auto tussen = [&](const QString& tekst) {
        if (stukken.isEmpty() || stukken.last().veld)
            stukken.append(Stuk{});
        stukken.last().tekst += tekst;
    };
    for (qsizetype i = 0; i < lang.size();) {
        const QChar c = lang[i];
        if (c == u'\'') {
            const qsizetype einde = lang.indexOf(u'\'', i + 1);
            const qsizetype tot = einde < 0 ? lang.size() : einde + 1;
            tussen(lang.mid(i, tot - i));
            i = tot;
        } else if (c.isLetter()) {
            qsizetype j = i;
            while (j < lang.size() && lang[j] == c)
                ++j;
            stukken.append({lang.mid(i, j - i), true});
            i = j;
        } else {
            tussen(QString(c));
            ++i;
        }
    }
    // Only the day, the month written out and the year stay, each in its plain form; a dropped field
    // takes the text after it along, or the text before it when it comes last.
    QString dag, maand, jaar;
    QList<Stuk> over;
    bool slaTussenOver = false;
    for (const Stuk& stuk : std::as_const(stukken)) {
        if (!stuk.veld) {
            if (!slaTussenOver)
                over.append(stuk);
            slaTussenOver = false;
            continue;
        }
        const QChar letter = stuk.tekst[0];
        QString vorm;
        if (letter == u'd' && stuk.tekst.size() <= 2 && dag.isEmpty())
            vorm = dag = u"d"_s;
        else if (letter == u'M' && maand.isEmpty())
            vorm = maand = u"MMMM"_s;
        else if (letter == u'y' && jaar.isEmpty())
            vorm = jaar = u"yyyy"_s;
        if (vorm.isEmpty()) {
            slaTussenOver = true;
            continue;
        }
        over.append({vorm, true});
    }
    if (dag.isEmpty() || maand.isEmpty() || jaar.isEmpty())
        return u"d MMMM yyyy"_s;
    while (!over.isEmpty() && !over.first().veld)
        over.removeFirst();
    while (!over.isEmpty() && !over.last().veld)
        over.removeLast();
    QString uit;
    for (const Stuk& stuk : std::as_const(over))
        uit += stuk.tekst;
    return uit;
}

/*
 * Derives the screen from the store on demand. regels() asks for the changes from now on, datums()
 * groups them by day and adds texts and mail reach, and herstel() and mail() look up their line or
 * date in a fresh list before they act. The open question in m_tochdoor is the one thing that
 * changes here. gewijzigd() reports a change in the store as well as one in that question, so a
 * view needs a single connection.
 */
#include "Tarsendo/Lessen/LeswijzigingenschermModel.h"

#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Klok.h"
#include "Kern/Lessen/Leswijzigingen.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

const QString LeswijzigingenschermModel::titel = u"Leswijzigingen"_s;
// uitlegtekst() cuts the last sentence out by its literal text. Change the wording in both places,
// or replace() finds nothing and the sentence stays.
const QString LeswijzigingenschermModel::uitleg =
    u"Wat vandaag en later niet doorgaat of verplaatst is: afwezigheden, verplaatsingen, studiedagen. Een "
    u"zieke leerling staat er niet bij. Het ouderportaal toont dit allemaal al."_s;
const QString LeswijzigingenschermModel::leegtekst = u"Er staat niets meer: alle komende lessen gaan door."_s;
const QString LeswijzigingenschermModel::mailknop = u"Mail de leerlingen"_s;
const QString LeswijzigingenschermModel::mailhulp = u"Stuur de ouders van deze lessen opnieuw een mail"_s;

LeswijzigingenschermModel::LeswijzigingenschermModel(Administratie& administratie, const Klok& klok,
                                                     Kalender kalender, QObject* ouder)
    : QObject(ouder), m_administratie(administratie), m_klok(klok), m_kalender(std::move(kalender)) {
    // The four signals share one signature, which lets them stand in one list. Each is passed on
    // without looking at what changed, as the list is read anew anyway.
    for (const auto signaal : {&Administratie::lessenGewijzigd, &Administratie::lesurenGewijzigd,
                               &Administratie::inschrijvingenGewijzigd, &Administratie::leerlingenGewijzigd})
        connect(&administratie, signaal, this, &LeswijzigingenschermModel::gewijzigd);
}

QString LeswijzigingenschermModel::uitlegtekst() const {
    if (!m_administratie.linkreden())
        return uitleg;
    return QString(uitleg).replace(u" Het ouderportaal toont dit allemaal al."_s, QString());
}

QList<Leswijzigingregel> LeswijzigingenschermModel::regels() const {
    return m_administratie.leswijzigingen(m_klok.nu(), m_kalender);
}

LeswijzigingenschermModel::Regel LeswijzigingenschermModel::regel(const Leswijzigingregel& r) const {
    // Filled in the order of the fields: the status, the button text and the help stay empty here
    // and are set by the branch below.
    Regel uit{r, r.lesuur.begintijd() + u'–' + r.lesuur.eindtijd(), {}, r.afgelasting.naar.has_value(), {},
              {}};
    if (const std::optional<QDateTime>& naar = r.afgelasting.naar) {
        const QLocale& locale = m_kalender.locale();
        // Converted first, so that daar.time() reads the clock of the calendar: 13:30 UTC becomes
        // 14:30 in a zone one hour ahead.
        const QDateTime daar = naar->toTimeZone(m_kalender.tijdzone());
        uit.status = u"Verplaatst naar "_s + locale.toString(m_kalender.dag(daar), u"dddd d MMMM"_s) +
                     u", "_s + locale.toString(daar.time(), QLocale::ShortFormat);
        uit.knop = u"Verplaatsing ongedaan maken"_s;
        uit.hulp = u"De les gaat weer door op haar eigen dag; de inhaalles verdwijnt"_s;
    } else {
        uit.status = u"Gaat niet door · "_s + r.afgelasting.omschrijving();
        uit.knop = u"Gaat toch door"_s;
        uit.hulp = u"De les gaat weer door"_s;
    }
    return uit;
}

QList<LeswijzigingenschermModel::Datum> LeswijzigingenschermModel::datums() const {
    // The list comes by day already: a new date starts a new group.
    QList<Datum> uit;
    for (const Leswijzigingregel& r : regels()) {
        const QDate dag = m_kalender.dag(r.moment.datum);
        // Looking at the last group is enough only while the list is sorted: 6, 6, 7 January gives
        // two groups, but 6, 7, 6 would give three.
        if (uit.isEmpty() || uit.last().dag != dag)
            uit.append(Datum{dag, Leswijzigingen::dagkop(dag, m_kalender), {}, {}, false});
        uit.last().regels.append(regel(r));
    }
    // Runs after the grouping, because the reach is that of all lessons of a date together.
    for (Datum& datum : uit) {
        datum.bereik = m_administratie.ontvangers(momenten(datum.regels), false);
        datum.mailbaar = datum.bereik.adressen > 0;
    }
    return uit;
}

QList<Lesmoment> LeswijzigingenschermModel::momenten(const QList<Regel>& regels) {
    QList<Lesmoment> uit;
    // The set only tests for repeats, since a QSet has no fixed order; the list keeps it. Ids a,
    // b, a give a, b.
    QSet<QString> gezien;
    for (const Regel& r : regels)
        if (!gezien.contains(r.regel.moment.id())) {
            gezien.insert(r.regel.moment.id());
            uit.append(r.regel.moment);
        }
    return uit;
}

void LeswijzigingenschermModel::zetTochdoor(const std::optional<QList<Lesmoment>>& momenten) {
    // Without this check, clearing a question that is already gone would cause another redraw.
    if (momenten == m_tochdoor)
        return;
    m_tochdoor = momenten;
    emit gewijzigd();
}

void LeswijzigingenschermModel::herstel(const QString& regelId) {
    // The line as it is listed now: a click on a row drawn before a change acts on nothing stale.
    const QList<Leswijzigingregel> lijst = regels();
    const auto plek = std::find_if(lijst.cbegin(), lijst.cend(),
                                   [&regelId](const Leswijzigingregel& r) { return r.id() == regelId; });
    if (plek == lijst.cend())
        return;
    const Leswijzigingregel r = *plek;
    m_administratie.herstelLeswijziging(r);
    // A group hour is asked about as a whole; other hours per pupil of the line.
    QList<Lesmoment> gevraagd;
    // A line with two keys gives two moments with the same hour and date, one per key; a line with
    // a vak gives just its own moment.
    if (r.lesuur.vak)
        gevraagd.append(r.moment);
    else
        for (const QString& sleutel : r.sleutels)
            gevraagd.append(Lesmoment{r.moment.lesuurId, r.moment.datum, sleutel});
    // The outcome takes the place of a question still open from an earlier line, and the screen
    // swaps or closes its dialog accordingly.
    zetTochdoor(m_administratie.tochdoorMomenten(gevraagd, m_kalender));
}

std::shared_ptr<Mailverzending> LeswijzigingenschermModel::mail(const QDate& dag) {
    // Built anew, so a click for a date whose last change is gone sends nothing and gives null.
    // The reach passed on below was counted from this same list.
    const QList<Datum> lijst = datums();
    const auto datum =
        std::find_if(lijst.cbegin(), lijst.cend(), [&dag](const Datum& d) { return d.dag == dag; });
    if (datum == lijst.cend() || !datum->mailbaar)
        return nullptr;
    return m_administratie.stuurLeswijzigingen(momenten(datum->regels), QString(), datum->bereik, false);
}

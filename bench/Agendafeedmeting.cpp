// Times the reading of followed calendars' feeds (`Agendafeed::lees`) against libical's parse of the
// same text alone, the least any reading of it costs: a school's calendar, a large one, and the
// feeds a tester made to freeze or flood the program (rules every minute since 1900, 2,000 of them
// every minute, rules that count from 1900 until the budget of steps is spent). Then the first
// refresh of the school's calendar and of the flood through `Ingebouwdeagendadienst` on the embedded
// database, with the largest pause of the main thread meanwhile: the read runs on a thread of its own,
// the writes of the activities do not.
#include "Meting.h"

#include "Diensten/Agendafeed.h"
#include "Diensten/Ingebouwdeagendadienst.h"
#include "Kern/Activiteiten/Agenda.h"
#include "Wolk/Collectieverwijzing.h"
#include "Wolk/Documentverwijzing.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <libical/ical.h>

using namespace Qt::StringLiterals;

namespace {

const Schooljaar jaar{2025};

QByteArray fixture(const char* naam) {
    QFile bestand(QStringLiteral(PALVARO_AGENDAS "/") + QLatin1StringView(naam));
    if (!bestand.open(QIODevice::ReadOnly))
        qFatal("Ontbrekende testagenda %s", naam);
    return bestand.readAll();
}

QByteArray agenda(const QByteArrayList& events) {
    QByteArray tekst = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Meting//NL\r\n";
    for (const QByteArray& event : events)
        tekst += "BEGIN:VEVENT\r\n" + event + "END:VEVENT\r\n";
    return tekst + "END:VCALENDAR\r\n";
}

// A school's year: single appointments on school days and weekly rehearsals and lessons in series.
QByteArray schoolagenda(int losse, int reeksen) {
    QByteArrayList events;
    for (int i = 0; i < losse; ++i) {
        const QDate dag = QDate(2025, 9, 1).addDays(i % 300);
        const QByteArray d = dag.toString(u"yyyyMMdd"_s).toLatin1();
        events << "UID:los-" + QByteArray::number(i) +
                      "@academie.be\r\nDTSTAMP:20250801T080000Z\r\n"
                      "DTSTART;TZID=Europe/Brussels:" +
                      d + "T1" + QByteArray::number(i % 10) + "0000\r\nDTEND;TZID=Europe/Brussels:" + d +
                      "T1" + QByteArray::number(i % 10) + "4500\r\nSUMMARY:Toonmoment klas " +
                      QByteArray::number(i) + "\r\nLOCATION:Zaal " + QByteArray::number(i % 7) + "\r\n";
    }
    for (int i = 0; i < reeksen; ++i)
        events << "UID:reeks-" + QByteArray::number(i) +
                      "@academie.be\r\nDTSTAMP:20250801T080000Z\r\n"
                      "DTSTART;TZID=Europe/Brussels:202" +
                      QByteArray::number(i % 6) +
                      "0901T170000\r\n"
                      "DURATION:PT1H30M\r\nRRULE:FREQ=WEEKLY;BYDAY=" +
                      QByteArray(i % 2 ? "MO" : "WE") +
                      "\r\nEXDATE;TZID=Europe/Brussels:20251029T170000\r\nSUMMARY:Repetitie " +
                      QByteArray::number(i) + "\r\n";
    return agenda(events);
}

QByteArray telreeksen(int aantal) {
    QByteArrayList events;
    for (int i = 0; i < aantal; ++i)
        events
            << "UID:tel-" + QByteArray::number(i) +
                   "\r\nDTSTART:19000101T000000Z\r\nRRULE:FREQ=MINUTELY;COUNT=100000000\r\nSUMMARY:Tel\r\n";
    return agenda(events);
}

QList<double> parseAlleen(int keer, const QByteArray& tekst) {
    return meet(keer, [&] { icalcomponent_free(icalparser_parse_string(tekst.constData())); });
}

// The whole refresh of one feed on the embedded database, with the longest the main thread went
// without running its timer meanwhile.
struct Verversing {
    double ms = 0;
    double langstePauze = 0;
    qsizetype activiteiten = 0;
};

Verversing ververs(const QByteArray& tekst) {
    Meetdatabank meet;
    Agenda gevolgd;
    gevolgd.id = u"school"_s;
    gevolgd.naam = u"Schoolagenda"_s;
    gevolgd.adres = u"https://agenda.academie.be/a.ics"_s;
    const QString pad = u"leerkrachten/"_s + meet.uid + u'/';
    meet.db.document(pad + u"agendas/school"_s).zet(gevolgd.naarDocument());
    Ingebouwdeagendadienst dienst(
        meet.uid, jaar, [&meet]() -> Documentdatabank& { return meet.db; }, nullptr,
        [tekst](QUrl) -> QCoro::Task<Feedhaler::Antwoord> {
            co_return Feedhaler::Antwoord{tekst, {}};
        });

    QElapsedTimer tussen;
    double langste = 0;
    QTimer tik;
    tik.setInterval(0);
    QObject::connect(&tik, &QTimer::timeout, &tik, [&] {
        langste = std::max(langste, ms(tussen));
        tussen.start();
    });
    QElapsedTimer klok;
    klok.start();
    tussen.start();
    tik.start();
    wacht(dienst.werkAgendasBij(u"school"_s, true));
    Verversing uit;
    uit.ms = ms(klok);
    tik.stop();
    uit.langstePauze = std::max(langste, ms(tussen));
    uit.activiteiten = wacht(meet.db.collectie(pad + u"activiteiten"_s).haalOp()).documenten.size();
    return uit;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool klein = kleineMeting();
    const int keer = herhalingen(9);
    icalerror_set_errors_are_fatal(0);

    struct Rij {
        QString wat;
        QByteArray tekst;
        QString doel;
        std::function<bool(const Agendafeed::Uitkomst&)> klopt;
    };
    const QList<Rij> rijen{
        {u"schoolagenda, 3.000 afspraken en 100 wekelijkse reeksen"_s, schoolagenda(klein ? 300 : 3000, 100),
         u"< 250 ms"_s, [](const auto& u) { return !u.onvolledig && u.weggelaten == 0; }},
        {u"grote agenda, 5 MB aan losse afspraken"_s, schoolagenda(klein ? 3000 : 24000, 0), u"< 2000 ms"_s,
         [](const auto& u) { return u.afspraken.size() == Agendafeed::maximumAfspraken || kleineMeting(); }},
        {u"100 reeksen elke minuut sinds 1900 (10 KB)"_s, fixture("elkeminuut1900.ics"), u"< 1000 ms"_s,
         [](const auto& u) { return u.afspraken.size() == Agendafeed::maximumAfspraken && u.onvolledig; }},
        {u"2.000 reeksen elke minuut (198 KB)"_s, fixture("overstroming.ics"), u"< 1000 ms"_s,
         [](const auto& u) { return u.afspraken.size() == Agendafeed::maximumAfspraken && u.onvolledig; }},
        {u"20 reeksen elke minuut met COUNT sinds 1900: de stappen op"_s, telreeksen(20), u"< 5000 ms"_s,
         [](const auto& u) { return u.afspraken.isEmpty() && u.onvolledig; }},
    };
    for (const Rij& rij : rijen) {
        Agendafeed::Uitkomst uitkomst;
        const QList<double> lezen = meet(keer, [&] { uitkomst = Agendafeed::lees(rij.tekst, jaar); });
        if (!klopt(!uitkomst.fout && rij.klopt(uitkomst), qPrintable(rij.wat)))
            return 1;
        std::printf("%s: %lld afspraken, %lld weggelaten%s\n", qPrintable(rij.wat),
                    qint64(uitkomst.afspraken.size()), uitkomst.weggelaten,
                    uitkomst.onvolledig ? " (of meer)" : "");
        meldRij(u"agenda lezen: "_s + rij.wat + u", vs alleen inlezen"_s, lezen, parseAlleen(keer, rij.tekst),
                rij.doel);
    }

    // The first refresh writes every appointment; the main thread writes them.
    const QList<std::pair<QString, QByteArray>> verversingen{
        {u"schoolagenda eerst bijgewerkt, 8.200 activiteiten"_s, rijen.first().tekst},
        {u"2.000 reeksen elke minuut eerst bijgewerkt, 10.000 activiteiten"_s, fixture("overstroming.ics")}};
    for (const auto& [wat, tekst] : verversingen) {
        QList<double> duur;
        QList<double> pauzes;
        for (int h = 0; h < herhalingen(3); ++h) {
            const Verversing v = ververs(tekst);
            if (!klopt(v.activiteiten > 0 && v.activiteiten <= Agendafeed::maximumAfspraken, "begrensd"))
                return 1;
            duur.append(v.ms);
            pauzes.append(v.langstePauze);
        }
        meldRij(wat, duur, {}, u"< 5000 ms"_s);
        meldRij(u"  langste pauze van het venster daarbij"_s, pauzes, {}, u"—"_s);
    }
    return 0;
}

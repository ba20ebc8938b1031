// Which pupils get a parent view, the subjects it lists and who the view is of and from.
#include "Opstelling.h"

#include "Kern/Ouderportaal/Ouderzichten.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const Kalender brussel = belgischeKalender();

Leerkracht ingelogd() {
    Leerkracht l;
    l.id = u"t1"_s;
    l.naam = u"An Leraar"_s;
    return l;
}

Leerling metPortaal(Leerling l, const QString& adres) {
    l.contact.append(contactgegeven(l.id + u"c"_s, Contactgegeven::Soort::email, adres, true));
    return l;
}

Inschrijving ingeschreven(const QString& id, const QString& leerlingId, const QString& vak, QStringList uren,
                          qint64 jaar = 2025) {
    Inschrijving i = inschrijving(id, leerlingId, jaar, vak);
    i.lesuurIds = std::move(uren);
    return i;
}

// Academy A teaches Piano alone and Koor in groups. P1 has Koor first in the store, then Piano;
// Piano names its weekly hour U, the one-off hour E and the group hour G, Koor names G and U2.
// Left out: P2 archived, P3 without portal access, P4 of an unknown academy, P5 enrolled last year.
void vulSchool(Administratie& a) {
    a.zetSchooljaar(Schooljaar{2025});
    Academie school = academie(u"A"_s, u"Academie Gent"_s);
    school.instrumenten = {{u"Piano"_s, u"Instrument"_s}, {u"Koor"_s, Academie::Instrument::groepsvakken}};
    a.zetAcademies({school});
    Leerling gearchiveerd = metPortaal(leerling(u"P2"_s, u"A"_s), u"p2@thuis.be"_s);
    gearchiveerd.actief = false;
    Leerling zonderToegang = leerling(u"P3"_s, u"A"_s);
    zonderToegang.contact.append(
        contactgegeven(u"c3"_s, Contactgegeven::Soort::email, u"p3@thuis.be"_s, false));
    a.zetLeerlingen({metPortaal(leerling(u"P1"_s, u"A"_s, u"Mila"_s, u"Claes"_s), u" Ouder@Thuis.be "_s),
                     gearchiveerd, zonderToegang, metPortaal(leerling(u"P4"_s, u"Z"_s), u"p4@thuis.be"_s),
                     metPortaal(leerling(u"P5"_s, u"A"_s), u"p5@thuis.be"_s)});
    a.zetInschrijvingen({ingeschreven(u"IG"_s, u"P1"_s, u"Koor"_s, {u"G"_s, u"U2"_s}),
                         ingeschreven(u"IP"_s, u"P1"_s, u"Piano"_s, {u"U"_s, u"E"_s, u"G"_s}),
                         ingeschreven(u"I2"_s, u"P2"_s, u"Piano"_s, {u"U"_s}),
                         ingeschreven(u"I3"_s, u"P3"_s, u"Piano"_s, {u"U"_s}),
                         ingeschreven(u"I4"_s, u"P4"_s, u"Piano"_s, {u"U"_s}),
                         ingeschreven(u"I5"_s, u"P5"_s, u"Piano"_s, {u"U"_s}, 2024)});
    Lesuur groep = lesuur(u"G"_s, u"A"_s, 2025, Weekdag::woensdag, 600);
    groep.vak = u"koor"_s;
    Lesuur eenmalig = lesuur(u"E"_s, u"A"_s, 2025, Weekdag::vrijdag, 900);
    eenmalig.eenmaligOp = dagInBrussel(2025, 10, 17, 0);
    eenmalig.deelnemers = {u"IP"_s};
    Lesuur ander = lesuur(u"U2"_s, u"A"_s, 2025, Weekdag::donderdag, 960);
    Lesuur piano = lesuur(u"U"_s, u"A"_s, 2025, Weekdag::dinsdag, 990);
    piano.lokaal = u"Zaal 2"_s;
    a.zetLesuren({groep, eenmalig, ander, piano});
}

QStringList leerlingIdsVan(const QList<Ouderzicht>& zichten) {
    QStringList uit;
    for (const Ouderzicht& z : zichten)
        uit.append(z.leerlingId);
    return uit;
}

} // namespace

class OuderzichtenTest : public QObject {
    Q_OBJECT

private slots:
    void wieEenZichtKrijgt_data() {
        QTest::addColumn<bool>("aangemeld");
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<QStringList>("leerlingen");
        QTest::newRow("dit schooljaar") << true << dagInBrussel(2025, 10, 15) << QStringList{u"P1"_s};
        QTest::newRow("laatste dag van het schooljaar")
            << true << QDateTime(QDate(2026, 8, 31), QTime(23, 30), QTimeZone("Europe/Brussels"))
            << QStringList{u"P1"_s};
        QTest::newRow("eerste dag van het volgende") << true << dagInBrussel(2026, 9, 1, 0) << QStringList();
        QTest::newRow("afgemeld") << false << dagInBrussel(2025, 10, 15) << QStringList();
    }
    void wieEenZichtKrijgt() {
        QFETCH(bool, aangemeld);
        QFETCH(QDateTime, datum);
        QFETCH(QStringList, leerlingen);
        Opstelling o;
        Administratie& a = o.maak(aangemeld ? std::optional(ingelogd()) : std::nullopt);
        vulSchool(a);
        QCOMPARE(leerlingIdsVan(Ouderzichten::ouderzichten(a, datum, brussel)), leerlingen);
    }

    void identiteitEnVakken() {
        Opstelling o;
        Administratie& a = o.maak(ingelogd());
        vulSchool(a);
        const QList<Ouderzicht> zichten = Ouderzichten::ouderzichten(a, dagInBrussel(2025, 10, 15), brussel);
        QCOMPARE(zichten.size(), 1);
        const Ouderzicht& z = zichten.first();
        QCOMPARE(z.id().value_or(QString()), u"t1_P1"_s);
        QCOMPARE(z.adressen, QStringList{u"ouder@thuis.be"_s});
        QCOMPARE(z.voornaam, u"Mila"_s);
        QCOMPARE(z.familienaam, u"Claes"_s);
        QCOMPARE(z.leerkracht, u"An Leraar"_s);
        QCOMPARE(z.school, u"Academie Gent"_s);
        QCOMPARE(z.schooljaar, 2025);
        QCOMPARE(z.handtekening.size(), 64);
        QCOMPARE(z.ondertekend(), z);

        // Piano before the group subject; each keeps only its own kind of weekly hour.
        QCOMPARE(z.vakken.size(), 2);
        QCOMPARE(z.vakken[0],
                 (Ouderzicht::Vak{u"Piano"_s, {u"Dinsdag \u00B7 16:30\u201317:20 \u00B7 Zaal 2"_s}, false}));
        QCOMPARE(z.vakken[1], (Ouderzicht::Vak{u"Koor"_s, {u"Woensdag \u00B7 10:00\u201310:50"_s}, true}));

        // Nothing in the store changed, nothing written: the same view again.
        QCOMPARE(Ouderzichten::ouderzichten(a, dagInBrussel(2025, 10, 15), brussel), zichten);
        QVERIFY(o.schrijfacties().isEmpty());
    }

    void eenLeerlingRechtstreeks() {
        Opstelling o;
        Administratie& a = o.maak(ingelogd());
        vulSchool(a);
        const QDateTime nu = dagInBrussel(2025, 10, 15);
        // An unknown academy gives no school, and no error.
        const std::optional<Ouderzicht> zonderSchool =
            Ouderzichten::ouderzicht(a, a.leerlingen()[3], u"t1"_s, nu, brussel);
        QVERIFY(zonderSchool);
        QCOMPARE(zonderSchool->school, QString());
        QCOMPARE(zonderSchool->vakken.size(), 1);
        // Enrolled only last year: no view at all, not an empty one.
        QVERIFY(!Ouderzichten::ouderzicht(a, a.leerlingen()[4], u"t1"_s, nu, brussel));

        // Each enrolment's hours in the timetable's order; an hour of two enrolments counts for each; only
        // hours with a subject give group keys.
        const std::optional<Ouderzichten::Invoer> invoer =
            Ouderzichten::invoer(a, a.leerlingen()[0], u"t1"_s, nu, brussel);
        QVERIFY(invoer);
        QCOMPARE(ids(invoer->lesuren), (QStringList{u"G"_s, u"U2"_s, u"U"_s, u"G"_s, u"E"_s}));
        QCOMPARE(ids(invoer->groepsuren), (QStringList{u"G"_s, u"G"_s}));
        QCOMPARE(invoer->leerlingsleutels, (QSet<QString>{u"IG"_s, u"IP"_s, u"groep-G"_s}));
        QCOMPARE(invoer->leerlingsleutels, a.deelnemersleutels(invoer->inschrijvingen));
    }
};

QTEST_GUILESS_MAIN(OuderzichtenTest)
#include "OuderzichtenTest.moc"

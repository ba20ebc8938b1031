// The activity mail sheet without a window: the default ticks, the academy filter and the ticks it
// leaves alone, the count line, and the one job a send hands the store.
#include "Tarsendo/Agenda/ActiviteitenmailbladModel.h"

#include "../../Kern/Deelwinkel.h"
#include "../../Kern/Nepdeeldienst.h"

#include "Kern/Administratie/Mailverzending.h"

#include "Metatypen.h"
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Soort = Activiteit::Soort;

Leerling metAdressen(Leerling l, const QStringList& adressen) {
    for (const QString& adres : adressen) {
        Contactgegeven c =
            contactgegeven(l.id + QString::number(l.contact.size()), Contactgegeven::Soort::email, adres);
        c.voorMail = true;
        l.contact.append(c);
    }
    return l;
}

Activiteit activiteit(const QString& id, const QDateTime& datum, Soort soort = Soort::andere) {
    Activiteit a;
    a.id = id;
    a.titel = id;
    a.soort = soort;
    a.datum = datum;
    a.schooljaar = Schooljaar{2025};
    return a;
}

// Today is Wednesday 15 October 2025. Academies A and B; P1 and P2 of A share a parent's address and
// have one of their own each; P3 of B. "feest" is for everyone, "vanB" for B only, "concert" a recital
// nobody plays in, "later" more than six weeks ahead; "afgelast" is gone from the school's calendar.
struct Blad {
    Deelwinkel<Nepdeeldienst> w;
    int gesloten = 0;
    ActiviteitenmailbladModel model{w.a, w.o.klok, belgischeKalender(), [this] { ++gesloten; }};

    Blad() {
        Administratie& a = w.a;
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A"_s, u"Noord"_s), academie(u"B"_s, u"Zuid"_s)});
        a.zetLeerlingen({metAdressen(leerling(u"P1"_s, u"A"_s), {u"mama@x.be"_s, u"p1@x.be"_s}),
                         metAdressen(leerling(u"P2"_s, u"A"_s), {u"Mama@x.be"_s, u"p2@x.be"_s}),
                         metAdressen(leerling(u"P3"_s, u"B"_s), {u"b@x.be"_s})});
        a.zetInschrijvingen(
            {inschrijving(u"I1"_s, u"P1"_s), inschrijving(u"I2"_s, u"P2"_s), inschrijving(u"I3"_s, u"P3"_s)});
        Activiteit vanB = activiteit(u"vanB"_s, dagInBrussel(2025, 10, 22));
        vanB.academieId = u"B"_s;
        Activiteit concert = activiteit(u"concert"_s, dagInBrussel(2025, 10, 25, 19), Soort::toonmoment);
        concert.plaats = u"  Aula "_s;
        Activiteit afgelast = activiteit(u"afgelast"_s, dagInBrussel(2025, 10, 21));
        afgelast.bron = u"school"_s;
        afgelast.verdwenen = true;
        a.zetActiviteiten({activiteit(u"later"_s, dagInBrussel(2025, 12, 20)), concert,
                           activiteit(u"feest"_s, dagInBrussel(2025, 10, 20)), vanB, afgelast});
    }
};

} // namespace

class ActiviteitenmailbladModelTest : public QObject {
    Q_OBJECT

private slots:
    // Ticked once at the start: what is offered and begins within six weeks, never an appointment gone
    // from its calendar; a second start resets nothing.
    void standaardvinken() {
        Blad b;
        QVERIFY(b.model.gekozen().isEmpty());
        QCOMPARE(b.model.telregel(), u"Vink minstens één activiteit aan."_s);
        b.model.begin();
        QCOMPARE(b.model.gekozen(), (QSet<QString>{u"feest"_s, u"vanB"_s, u"concert"_s}));
        QCOMPARE(b.model.gekozenActiviteitIds(), (QStringList{u"feest"_s, u"vanB"_s, u"concert"_s}));
        b.model.zetMeesturen(u"feest"_s, false);
        b.model.begin();
        QCOMPARE(b.model.gekozenActiviteitIds(), (QStringList{u"vanB"_s, u"concert"_s}));
    }

    // A tick outside the offer stays but does not count; "Alles" and "Niets" touch only the offer.
    void filterEnAllesNiets() {
        Blad b;
        b.model.begin();
        b.model.zetAcademie(u"A"_s);
        QCOMPARE(ids(b.model.aanbod()), (QStringList{u"feest"_s, u"concert"_s, u"later"_s}));
        QCOMPARE(b.model.gekozenActiviteitIds(), (QStringList{u"feest"_s, u"concert"_s}));
        QVERIFY(b.model.gekozen().contains(u"vanB"_s));
        b.model.niets();
        QCOMPARE(b.model.gekozen(), QSet<QString>{u"vanB"_s});
        b.model.alles();
        QCOMPARE(b.model.gekozenActiviteitIds(), (QStringList{u"feest"_s, u"concert"_s, u"later"_s}));
        b.model.zetAcademie(std::nullopt);
        QCOMPARE(b.model.gekozenActiviteitIds(),
                 (QStringList{u"feest"_s, u"vanB"_s, u"concert"_s, u"later"_s}));
    }

    void telregel_data() {
        QTest::addColumn<QStringList>("vinken");
        QTest::addColumn<std::optional<QString>>("academie");
        QTest::addColumn<QString>("regel");
        QTest::newRow("niets aangevinkt")
            << QStringList() << std::optional<QString>() << u"Vink minstens één activiteit aan."_s;
        QTest::newRow("enkel buiten het aanbod")
            << QStringList{u"vanB"_s} << std::optional(u"A"_s) << u"Vink minstens één activiteit aan."_s;
        QTest::newRow("toonmoment zonder deelnemers") << QStringList{u"concert"_s} << std::optional<QString>()
                                                      << u"Geen enkel gezin heeft hiermee te maken."_s;
        QTest::newRow("voor iedereen") << QStringList{u"feest"_s} << std::optional<QString>()
                                       << u"2 gezinnen krijgen een mail (4 adressen)."_s;
        QTest::newRow("gedeelde ouder, eigen adressen") << QStringList{u"feest"_s} << std::optional(u"A"_s)
                                                        << u"1 gezin krijgen een mail (3 adressen)."_s;
        QTest::newRow("één gezin, één adres")
            << QStringList{u"vanB"_s} << std::optional<QString>() << u"1 gezin krijgen een mail."_s;
    }
    void telregel() {
        QFETCH(QStringList, vinken);
        QFETCH(std::optional<QString>, academie);
        QFETCH(QString, regel);
        Blad b;
        for (const QString& id : vinken)
            b.model.zetMeesturen(id, true);
        b.model.zetAcademie(academie);
        QCOMPARE(b.model.telregel(), regel);
        QCOMPARE(b.model.kanVersturen(), regel.contains(u"krijgen"_s));
    }

    void rijen() {
        Blad b;
        b.model.begin();
        const QList<ActiviteitenmailbladModel::Rij> rijen = b.model.rijen();
        QCOMPARE(rijen.size(), 4);
        QCOMPARE(rijen[0],
                 (ActiviteitenmailbladModel::Rij{u"feest"_s, u"feest"_s,
                                                 u"maandag 20 oktober, 12:00 · Algemeen, iedereen"_s, true}));
        QCOMPARE(rijen[1].ondertitel, u"woensdag 22 oktober, 12:00 · Zuid, iedereen"_s);
        QCOMPARE(rijen[2].ondertitel, u"zaterdag 25 oktober, 19:00 · Aula · Toonmoment, wie meedoet"_s);
        QVERIFY(!rijen[3].meesturen);
        // With one academy there is nothing to name.
        b.w.a.zetAcademies({academie(u"A"_s, u"Noord"_s)});
        QCOMPARE(b.model.rijen()[0].ondertitel, u"maandag 20 oktober, 12:00 · Iedereen"_s);
    }

    // One job: the counted ids in the offer's order, the message as typed (the store trims it), the
    // academy; the sheet closes. With nobody to reach nothing leaves.
    void verstuur() {
        Blad b;
        QCOMPARE(b.model.verstuur(), nullptr);
        QCOMPARE(b.gesloten, 0);
        b.model.begin();
        b.model.zetAcademie(u"A"_s);
        b.model.zetBericht(u"  Tot dan!\n"_s);
        const std::shared_ptr<Mailverzending> v = b.model.verstuur();
        QVERIFY(v);
        QCOMPARE(b.gesloten, 1);
        QCOMPARE(v->onderwerp(), u"Activiteitenmail"_s);
        QTRY_VERIFY(!v->bezig());
        QCOMPARE(b.w.delen->opdrachten.size(), 1);
        const Nepdeeldienst::Opdracht& job = b.w.delen->opdrachten.first();
        QCOMPARE(job.linkIds, (QStringList{u"feest"_s, u"concert"_s}));
        QCOMPARE(job.tekst, u"Tot dan!"_s);
        QCOMPARE(job.academieId, std::optional(u"A"_s));
        QCOMPARE(job.onderwerp, u"Activiteiten — aan 1 gezin"_s);
    }
};

QTEST_GUILESS_MAIN(ActiviteitenmailbladModelTest)
#include "ActiviteitenmailbladModelTest.moc"

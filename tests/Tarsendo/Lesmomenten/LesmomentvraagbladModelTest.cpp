// The request sheet without a window: where it starts for each opener, the years it offers, the last
// day to answer, who is ticked and why, the texts of the list, and the send it hands over.
#include "Tarsendo/Lesmomenten/LesmomentvraagbladModel.h"

#include "Vraagopstelling.h"
#include "Wachten.h"

#include "Kern/Administratie/Mailverzending.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Model = LesmomentvraagbladModel;
using Ids = std::optional<QSet<QString>>;

// Returns a copy, so the result does not depend on how long the model's list lives. An id without
// a participant gives nullopt, which a caller has to rule out before dereferencing.
std::optional<Lesmomentvraagdeelnemer> deelnemer(const Model& m, const QString& id) {
    for (const Lesmomentvraagdeelnemer& d : m.deelnemers())
        if (d.id == id)
            return d;
    return std::nullopt;
}

// Keeps the order in which the model hands out its recipients, so a comparison with this list also
// checks that order.
QStringList ontvangerIds(const Model& m) {
    QStringList ids;
    for (const Model::Ontvanger& o : m.ontvangers())
        ids.append(o.deelnemer.id);
    return ids;
}

// A QSet iterates in no fixed order, and that order can differ between runs. Sorting makes the
// ticks comparable with a literal list.
QStringList gesorteerd(const QSet<QString>& set) {
    QStringList lijst(set.cbegin(), set.cend());
    lijst.sort();
    return lijst;
}

// Names the zone outright, so the expected moments stay the same on a machine that runs in another
// time zone.
QDateTime brussel(QDate dag, QTime tijd) {
    return QDateTime(dag, tijd, QTimeZone("Europe/Brussels"));
}

} // namespace

// Each test builds its own Vraagopstelling and then a model on that store, so no change to the
// store or the clock carries over to the next test or data row. Pupils go by P1 to P8 and their
// contacts by matching ids: C3 belongs to P3, while P1 has both C1a and C1b.
class LesmomentvraagbladModelTest : public QObject {
    Q_OBJECT

private slots:
    // The rows fix an order of precedence: the academy of the chosen pupils wins, then the academy
    // chosen in the store, then the first one. With Q1, P9 and P4 the sorted first id is P4, which
    // gives A1. An unknown pupil counts for nothing and falls through to the next step.
    void beginVoorElkeOpener_data() {
        QTest::addColumn<Ids>("alleen");
        QTest::addColumn<std::optional<QString>>("gekozenAcademie");
        QTest::addColumn<QString>("academie");
        QTest::newRow("hoofdvenster: de gekozen academie") << Ids() << std::optional(u"A2"_s) << u"A2"_s;
        // The empty optional is written with its full type because QTest checks each value against
        // the type of its column; a bare std::nullopt would not match.
        QTest::newRow("planner zonder gekozen academie: de eerste")
            << Ids() << std::optional<QString>() << u"A1"_s;
        QTest::newRow("leerlingenlijst: die van de leerlingen")
            << Ids(QSet{u"P2"_s, u"P3"_s}) << std::optional(u"A2"_s) << u"A1"_s;
        // Sorted ids, not the set's order: always the same academy.
        QTest::newRow("leerlingen van twee academies: de eerste id")
            << Ids(QSet{u"Q1"_s, u"P9"_s, u"P4"_s}) << std::optional<QString>() << u"A1"_s;
        QTest::newRow("fiche van één leerling") << Ids(QSet{u"Q1"_s}) << std::optional(u"A1"_s) << u"A2"_s;
        QTest::newRow("onbekende leerling: de gekozen academie")
            << Ids(QSet{u"weg"_s}) << std::optional(u"A2"_s) << u"A2"_s;
        QTest::newRow("onbekende leerling: anders de eerste")
            << Ids(QSet{u"weg"_s}) << std::optional<QString>() << u"A1"_s;
    }
    void beginVoorElkeOpener() {
        QFETCH(Ids, alleen);
        QFETCH(std::optional<QString>, gekozenAcademie);
        QFETCH(QString, academie);
        Vraagopstelling s;
        s.a.zetGekozenAcademie(gekozenAcademie);
        Model m(s.a, alleen, std::nullopt, {});
        QCOMPARE(m.academieId(), academie);
        QCOMPARE(m.alleen(), alleen);
        QCOMPARE(m.beginjaar(), Schooljaar{2025});
        QVERIFY(m.bericht().isEmpty());
        // Construction ticks nobody. The ticks come later, from kiesStandaard() or from
        // zetGekozen().
        QVERIFY(m.gekozen().isEmpty());
        QVERIFY(!m.fout() && !m.nakijken() && !m.bezig() && !m.laadtJaar());
        // The deadline starts 14 days after today: from 15 October that is 29 October.
        QCOMPARE(m.uiterste(), QDate(2025, 10, 29));
        QVERIFY(!m.datumfout());
    }

    // Two different empty states: first no academy at all, then an academy whose school year has
    // neither hours nor enrolments. Both hide the form, and the second has texts that name the
    // year.
    void zonderAcademieOfUren() {
        Vraagopstelling s;
        s.a.zetAcademies({});
        Model leeg(s.a, std::nullopt, std::nullopt, {});
        QVERIFY(leeg.academieId().isEmpty());
        QVERIFY(!leeg.toontFormulier());
        QVERIFY(leeg.deelnemers().isEmpty() && leeg.roosteruren().isEmpty());
        // Without participants there is nobody to address, so there is no preview at all rather
        // than an empty one.
        QVERIFY(!leeg.voorbeeldmail());

        Vraagopstelling t;
        t.a.zetSchooljaar(Schooljaar{2026});
        Model geenUren(t.a, std::nullopt, std::nullopt, {});
        QVERIFY(!geenUren.toontFormulier());
        QCOMPARE(
            geenUren.geenUrenTekst(),
            u"Er staan nog geen lesmomenten in het weekrooster van 2026–2027. Maak eerst het rooster: dat "
            u"zijn de momenten waaruit de leerling kiest."_s);
        QCOMPARE(
            geenUren.leeglijsttekst(),
            u"Er is in 2026–2027 nog niemand ingeschreven voor een vak dat in het rooster verdeeld wordt."_s);
    }

    // The choice holds the current year and the next. The sheet's own year is put in front when it
    // is neither of these, as with 2023, which makes three entries.
    void academiesEnJaren_data() {
        QTest::addColumn<qint64>("jaar");
        QTest::addColumn<QStringList>("jaren");
        QTest::newRow("dit jaar") << qint64(2025) << QStringList{u"2025-26 (nu)"_s, u"2026-27"_s};
        QTest::newRow("volgend jaar") << qint64(2026) << QStringList{u"2025-26 (nu)"_s, u"2026-27"_s};
        QTest::newRow("een ouder jaar vooraan")
            << qint64(2023) << QStringList{u"2023-24"_s, u"2025-26 (nu)"_s, u"2026-27"_s};
    }
    void academiesEnJaren() {
        QFETCH(qint64, jaar);
        QFETCH(QStringList, jaren);
        Vraagopstelling s;
        s.a.zetSchooljaar(Schooljaar{jaar});
        Model m(s.a, std::nullopt, std::nullopt, {});
        QStringList namen;
        for (const Keuze& k : m.jaarkeuzes())
            namen.append(k.naam);
        QCOMPARE(namen, jaren);
        // The value behind a year's name is its starting year as a number. For 2026 the list still
        // begins with 2025, so the expected first value differs for the 2023 row alone.
        QCOMPARE(m.jaarkeuzes().constFirst().waarde.toLongLong(), jaar == 2023 ? 2023 : 2025);
        QCOMPARE(m.academiekeuzes().size(), 2);
        QCOMPARE(m.academiekeuzes().constFirst(), (Keuze{u"Academie Noord"_s, u"A1"_s}));
        QCOMPARE(m.ondertitel(), u"Academie Noord · "_s + Schooljaar{jaar}.label());

        // With one academy left there is nothing to choose, so the list is empty rather than one
        // entry long. The same model gives the new answer, so it follows changes in the store.
        s.a.zetAcademies({academie(u"A1"_s, u"Academie Noord"_s)});
        QVERIFY(m.academiekeuzes().isEmpty());
    }

    // The range runs from tomorrow up to a limit of 60 days. Counted from 15 October, 13 December
    // is day 59 and is accepted; 14 December is day 60, and its last second lies past 60 full
    // days, so it is refused.
    void uitersteDag_data() {
        QTest::addColumn<QDateTime>("nu");
        QTest::addColumn<QDate>("dag");
        QTest::addColumn<QString>("fout");
        const QDateTime nu = dagInBrussel(2025, 10, 15);
        QTest::newRow("vandaag") << nu << QDate(2025, 10, 15) << u"Kies een uiterste datum vanaf morgen."_s;
        QTest::newRow("gisteren") << nu << QDate(2025, 10, 14) << u"Kies een uiterste datum vanaf morgen."_s;
        QTest::newRow("morgen") << nu << QDate(2025, 10, 16) << QString();
        QTest::newRow("binnen 60 dagen") << nu << QDate(2025, 12, 13) << QString();
        QTest::newRow("na 60 dagen") << nu << QDate(2025, 12, 14)
                                     << u"Kies een uiterste datum binnen de twee maanden."_s;
        // 26 October has 25 hours: its start plus 86,400 seconds still lies on the same day.
        const QDateTime lang = dagInBrussel(2025, 10, 26);
        QTest::newRow("vandaag, een dag van 25 uur")
            << lang << QDate(2025, 10, 26) << u"Kies een uiterste datum vanaf morgen."_s;
        // Half an hour before midnight it is still the same calendar day, so today stays refused
        // however little of it is left.
        QTest::newRow("vandaag, laat op een dag van 25 uur")
            << brussel(QDate(2025, 10, 26), QTime(23, 30)) << QDate(2025, 10, 26)
            << u"Kies een uiterste datum vanaf morgen."_s;
        QTest::newRow("morgen, na een dag van 25 uur") << lang << QDate(2025, 10, 27) << QString();
        // The calendar day counts, not the hours in between: at 00:05 the next day begins in 23
        // hours and 55 minutes, and it is still a valid choice.
        QTest::newRow("vlak na middernacht: morgen")
            << brussel(QDate(2025, 10, 15), QTime(0, 5)) << QDate(2025, 10, 16) << QString();
    }
    void uitersteDag() {
        QFETCH(QDateTime, nu);
        QFETCH(QDate, dag);
        QFETCH(QString, fout);
        Vraagopstelling s;
        s.o.klok.zet(nu);
        Model m(s.a, std::nullopt, std::nullopt, {});
        QVERIFY(!m.datumfout()); // 14 days on
        m.zetUiterste(dag);
        // A day stands for its last second in Brussels, so the pupil can answer during the whole
        // of that day. This holds for a refused date too: zetUiterste() keeps what was picked and
        // datumfout() judges it.
        QCOMPARE(m.vervalmoment(), brussel(dag, QTime(23, 59, 59)));
        // An absent error becomes an empty string, so the rows can use one plain text column for
        // both outcomes.
        QCOMPARE(m.datumfout().value_or(QString()), fout);
        // Sending also needs at least one recipient. Without these ticks kanVersturen() would be
        // false for the valid dates as well, and the next check would say nothing about the
        // deadline.
        m.kiesStandaard();
        QCOMPARE(m.kanVersturen(), fout.isEmpty());
    }

    void standaardVinkjes() {
        Vraagopstelling s;
        Model alle(s.a, std::nullopt, std::nullopt, {});
        QCOMPARE(alle.deelnemers().size(), 8);
        alle.kiesStandaard();
        // Ann by her mail address only, Cas expired, Gust withdrawn; Bert still open, Hanne has moments.
        QCOMPARE(gesorteerd(alle.gekozen()), (QStringList{u"C1a"_s, u"C3"_s, u"C7"_s}));
        // Of the eight participants three remain. Besides P2 and P8, the answered P4, the
        // taken-over P5 and P6 without an address stay out.
        QCOMPARE(ontvangerIds(alle), (QStringList{u"P1"_s, u"P3"_s, u"P7"_s}));
        QCOMPARE(alle.knoptitel(), u"Verstuur 3 vragen"_s);

        // The chosen pupils: every one that may be asked again, the open request too.
        Model gekozen(s.a, QSet{u"P1"_s, u"P2"_s, u"P4"_s, u"P5"_s, u"P6"_s, u"P8"_s}, std::nullopt, {});
        // For chosen pupils an open request (P2) or existing moments (P8) no longer hold back the
        // default tick. P4, P5 and P6 still get none, so six pupils give three ticks.
        gekozen.kiesStandaard();
        QCOMPARE(gesorteerd(gekozen.gekozen()), (QStringList{u"C1a"_s, u"C2"_s, u"C8"_s}));
        QCOMPARE(gekozen.alleenregel(), u"Alleen de 6 leerlingen die je koos."_s);
        QCOMPARE(gekozen.deelnemers().size(), 6);

        // Ticked contacts of an answered or taken-over pupil never make a recipient.
        gekozen.zetGekozen(u"C4"_s, true);
        gekozen.zetGekozen(u"C5"_s, true);
        gekozen.zetGekozen(u"C1b"_s, true);
        // Ticks and recipients are separate things: six contacts are ticked here, C1a, C1b, C2,
        // C4, C5 and C8, yet they make three recipients. P4 and P5 drop out, and the two ticks of
        // P1 count as one pupil.
        QCOMPARE(ontvangerIds(gekozen), (QStringList{u"P1"_s, u"P2"_s, u"P8"_s}));
        // Two ticked addresses of one pupil end up together in a single recipient, not in two.
        QCOMPARE(gekozen.ontvangers().constFirst().adressen,
                 (QStringList{u"ann@x.be"_s, u"papa.ann@x.be"_s}));

        gekozen.allesUit();
        QVERIFY(gekozen.ontvangers().isEmpty());
        // The title without a number serves for no recipients as well as for one; a count appears
        // from two on.
        QCOMPARE(gekozen.knoptitel(), u"Verstuur de vraag"_s);
        QVERIFY(!gekozen.kanVersturen());
        // The first sentence is exactly 31 characters long. The rest of the summary depends on the
        // other requests and is left out here.
        QCOMPARE(gekozen.samenvatting().left(31), u"0 leerlingen krijgen een vraag."_s);
        // The preview then shows the first pupil of the list.
        QCOMPARE(gekozen.voorbeeldmail()->voornaam, u"Ann"_s);

        // Lifting the restriction also sets the default ticks anew, now by the rule for the whole
        // academy. The list was emptied just before, and C2 and C8, ticked while the pupils were
        // chosen, do not come back.
        gekozen.toonIedereen();
        QVERIFY(!gekozen.alleen());
        QCOMPARE(gekozen.deelnemers().size(), 8);
        QCOMPARE(gesorteerd(gekozen.gekozen()), (QStringList{u"C1a"_s, u"C3"_s, u"C7"_s}));

        Model een(s.a, QSet{u"P2"_s}, std::nullopt, {});
        QCOMPARE(een.alleenregel(), u"Alleen de leerling die je koos."_s);
        // Chosen pupils that are not among the participants: the list says why, and the count is theirs.
        Model nergens(s.a, QSet{u"weg"_s, u"ook weg"_s}, std::nullopt, {});
        QVERIFY(nergens.deelnemers().isEmpty());
        QCOMPARE(nergens.alleenregel(), u"Alleen de 2 leerlingen die je koos."_s);
        QCOMPARE(
            nergens.leeglijsttekst(),
            u"Niet ingeschreven in 2025–2026 voor een vak dat in het rooster van Academie Noord verdeeld "
            u"wordt. Schrijf eerst in, of kies een ander schooljaar."_s);
    }

    // One row for each state a request can be in, with the subtitle, the status label and what
    // stands at the right of the row. The enumerator goes through an int column, so it is cast
    // here and again in the comparison.
    void rijen_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("ondertitel");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("rechts");
        using R = Model::Rechts;
        QTest::newRow("niets gevraagd") << u"P1"_s << u"Piano"_s << QString() << int(R::adressen);
        QTest::newRow("gevraagd en herinnerd")
            << u"P2"_s << u"Piano · gevraagd op 10 okt., loopt tot 24 okt., herinnerd"_s << u"gevraagd"_s
            << int(R::adressen);
        // An expired request still has a status, but the addresses are offered again, so the pupil
        // can be asked once more.
        QTest::newRow("vervallen") << u"P3"_s << u"Piano · gevraagd op 1 sep., geen antwoord"_s
                                   << u"geen antwoord"_s << int(R::adressen);
        QTest::newRow("ingevuld") << u"P4"_s << u"Piano · ingevuld op 3 okt."_s << u"na te kijken"_s
                                  << int(R::nakijken);
        QTest::newRow("overgenomen") << u"P5"_s << u"Piano · ingevuld op 22 sep."_s << u"overgenomen"_s
                                     << int(R::niets);
        QTest::newRow("geen adres") << u"P6"_s << u"Piano"_s << QString() << int(R::geenAdres);
        // A withdrawn request leaves no trace in the row: the expected values are those of a pupil
        // who was never asked.
        QTest::newRow("ingetrokken") << u"P7"_s << u"Piano"_s << QString() << int(R::adressen);
        // Existing moments show in the subtitle but do not take the addresses away. The pupil can
        // still be ticked by hand, though the default for the whole academy skips them.
        QTest::newRow("lesmomenten al gekozen")
            << u"P8"_s << u"Piano · lesmomenten staan er al"_s << QString() << int(R::adressen);
    }
    void rijen() {
        QFETCH(QString, id);
        QFETCH(QString, ondertitel);
        QFETCH(QString, status);
        QFETCH(int, rechts);
        Vraagopstelling s;
        Model m(s.a, std::nullopt, std::nullopt, {});
        const std::optional<Lesmomentvraagdeelnemer> d = deelnemer(m, id);
        // QVERIFY leaves the function when it fails, so the lines below can dereference the
        // participant.
        QVERIFY(d);
        QCOMPARE(m.ondertitel(*d), ondertitel);
        QCOMPARE(m.statuslabel(*d) ? m.statuslabel(*d)->tekst : QString(), status);
        QCOMPARE(int(m.rechts(*d)), rechts);
    }

    void groepsvakkenInOndertitelEnAanbod() {
        Vraagopstelling s;
        Model m(s.a, std::nullopt, std::nullopt, {});
        // No group subject has an hour in the timetable yet, so there is no line about them.
        QVERIFY(!m.groepsvakregel());
        QCOMPARE(m.aanbodblokken(), (QStringList{u"di 16:00–17:40"_s, u"wo 14:00–14:50"_s}));
        QList<Lesuur> uren = s.a.lesuren();
        uren.append(record<Lesuur>([](Lesuur& u) {
            u = lesuur(u"G1"_s, u"A1"_s, 2025, Weekdag::vrijdag, 900);
            u.vak = u"Samenspel"_s;
        }));
        // The model was made before this hour was added. The line appears because the model reads
        // the store again, not because it was rebuilt.
        s.a.zetLesuren(uren);
        QCOMPARE(
            m.groepsvakregel(),
            u"Samenspel staat er niet bij. Een groepsvak heeft een vast uur dat je zelf in het weekrooster "
            u"zet, dus daar kiest de leerling niets. De vraag gaat enkel over de individuele les."_s);
        QList<Academie> academies = s.a.academies();
        academies[0].instrumenten = {{u"Samenspel"_s, Academie::Instrument::groepsvakken},
                                     {u"Koor"_s, Academie::Instrument::groepsvakken}};
        s.a.zetAcademies(academies);
        QList<Inschrijving> inschrijvingen = s.a.inschrijvingen();
        inschrijvingen.append(inschrijving(u"G-ann"_s, u"P1"_s, 2025, u"Samenspel"_s));
        inschrijvingen.append(inschrijving(u"G-ann2"_s, u"P1"_s, 2025, u"Koor"_s));
        s.a.zetInschrijvingen(inschrijvingen);
        uren.append(record<Lesuur>([](Lesuur& u) {
            u = lesuur(u"G2"_s, u"A1"_s, 2025, Weekdag::vrijdag, 1000);
            u.vak = u"Koor"_s;
        }));
        s.a.zetLesuren(uren);
        // Two subjects turn the sentence into the plural. They come in alphabetical order:
        // Samenspel was added first, yet Koor leads.
        QVERIFY(m.groepsvakregel()->startsWith(u"Koor en Samenspel staan er niet bij."_s));
        QCOMPARE(m.ondertitel(*deelnemer(m, u"P1"_s)), u"Piano · koor: vast uur, samenspel: vast uur"_s);

        // Asked of chosen pupils, the line names only the group subjects they follow.
        for (const auto& [alleen, regel] :
             {std::pair(QSet{u"P2"_s}, std::optional<QString>()),
              std::pair(QSet{u"P1"_s, u"P2"_s}, std::optional(u"Koor en Samenspel staan er niet bij."_s))}) {
            // P2 follows neither subject, so there is no line although both have hours in the
            // timetable. With P1 added, both names return.
            Model gekozen(s.a, alleen, std::nullopt, {});
            const std::optional<QString> tekst = gekozen.groepsvakregel();
            // section() cuts at the first full stop followed by a space and drops it, so the stop
            // is put back to compare the first sentence alone.
            QCOMPARE(tekst ? std::optional(tekst->section(u". "_s, 0, 0) + u'.') : std::nullopt, regel);
        }
        // Takes away the enrolment for Koor, which was appended last. Its hour stays in the
        // timetable, so the line for P1 can lose Koor only by following the enrolments.
        inschrijvingen.removeLast();
        s.a.zetInschrijvingen(inschrijvingen);
        QVERIFY(
            Model(s.a, QSet{u"P1"_s}, std::nullopt, {}).groepsvakregel()->startsWith(u"Samenspel staat"_s));
    }

    void samenvatting() {
        Vraagopstelling s;
        Model m(s.a, std::nullopt, std::nullopt, {});
        m.kiesStandaard();
        // The counts overlap with nothing: three default recipients, P4 who answered, P2 whose
        // request is open and P6 without an address.
        QCOMPARE(m.samenvatting(), u"3 leerlingen krijgen een vraag. 1 antwoord is na te kijken. Op 1 vraag "
                                   u"wacht je nog. 1 leerling heeft geen e-mailadres."_s);
        m.allesUit();
        // Bert has an open request, so the default skips him, but a tick by hand makes him a
        // recipient. He is then counted twice below: as one who gets a request and as one still
        // awaited.
        m.zetGekozen(u"C2"_s, true);
        // Index 2 holds an answered request and index 0 an open one. Copies with their own ids go
        // to P8 and P7, so answers and open requests both rise from one to two. The earlier
        // withdrawn request of P7 does not hide the new one.
        QList<Lesmomentvraag> vragen = s.a.lesmomentvragen();
        Lesmomentvraag tweede = vragen.at(2);
        tweede.id = u"V-dirk2"_s;
        tweede.leerlingId = u"P8"_s;
        Lesmomentvraag open = vragen.at(0);
        open.id = u"V-gust2"_s;
        open.leerlingId = u"P7"_s;
        vragen += {tweede, open};
        s.a.zetLesmomentvragen(vragen);
        QList<Leerling> leerlingen = s.a.leerlingen();
        // The first pupil loses all contacts and joins P6, which makes two without an address.
        leerlingen[0].contact.clear();
        s.a.zetLeerlingen(leerlingen);
        QCOMPARE(m.samenvatting(),
                 u"1 leerling krijgt een vraag. 2 antwoorden zijn na te kijken. Op 2 vragen "
                 u"wacht je nog. 2 leerlingen hebben geen e-mailadres."_s);
        QCOMPARE(m.knoptitel(), u"Verstuur de vraag"_s);
    }

    void voorbeeldEnAfzender() {
        Vraagopstelling s;
        Model m(s.a, std::nullopt, std::nullopt, {});
        m.zetBericht(u"De lessen beginnen op 1 september."_s);
        m.zetGekozen(u"C3"_s, true);
        // The preview is for the first recipient, here Cas as the only one ticked, and not for the
        // first pupil of the list.
        const std::optional<Lesmomentvraagmail> mail = m.voorbeeldmail();
        QVERIFY(mail);
        QCOMPARE(mail->voornaam, u"Cas"_s);
        QVERIFY(!mail->link);
        QCOMPARE(mail->vervaltOp, m.vervalmoment());
        QCOMPARE(mail->bericht, m.bericht());
        QCOMPARE(m.mailvoorbeeld().naar, QStringList{u"cas@x.be"_s});
        QCOMPARE(m.mailvoorbeeld().onderwerp, mail->onderwerp());

        QCOMPARE(m.afzenderregel(), u"Antwoorden op de mail gaan naar sofie@leerkracht.be."_s);
        QList<Academie> academies = s.a.academies();
        // Spaces and tabs around the name and the address are trimmed before they reach the
        // sentence.
        academies[0].afzender = Academie::Afzender{u" \tAcademie Noord\t"_s, u" info@noord.be "_s};
        s.a.zetAcademies(academies);
        QCOMPARE(m.afzenderregel(),
                 u"De mail komt van Academie Noord, en antwoorden op de mail gaan naar info@noord.be."_s);
        // A name of spaces counts as no name. The address is still used, and only the part about
        // who the mail comes from falls away.
        academies[0].afzender = Academie::Afzender{u"  "_s, u"info@noord.be"_s};
        s.a.zetAcademies(academies);
        QCOMPARE(m.afzenderregel(), u"Antwoorden op de mail gaan naar info@noord.be."_s);
        // Without a valid address the whole sender is passed over, its usable name included, and
        // the teacher's own address takes its place.
        academies[0].afzender = Academie::Afzender{u"Noord"_s, u"geen adres"_s};
        s.a.zetAcademies(academies);
        QCOMPARE(m.afzenderregel(), u"Antwoorden op de mail gaan naar sofie@leerkracht.be."_s);
        s.a.zetGebruiker(std::nullopt);
        QCOMPARE(m.afzenderregel(), u"Antwoorden op de mail gaan naar je account."_s);
    }

    // The rows pair what the service answers with the outcome the send must report. The subject
    // follows the number of pupils, not the answer: singular for one, plural for three.
    void versturen_data() {
        QTest::addColumn<Verzendantwoord>("antwoord");
        QTest::addColumn<QStringList>("gekozen");
        QTest::addColumn<QString>("onderwerp");
        QTest::addColumn<Mailverzending::Afloop>("afloop");
        const QStringList drie = {u"C1a"_s, u"C3"_s, u"C7"_s};
        QTest::newRow("drie vertrokken")
            << Verzendantwoord::vertrokken() << drie << u"Vragen naar lesmomenten"_s
            << Mailverzending::Afloop::verstuurd(u"3 leerlingen"_s);
        QTest::newRow("één vertrokken")
            << Verzendantwoord::vertrokken() << QStringList{u"C3"_s} << u"Vraag naar lesmomenten"_s
            << Mailverzending::Afloop::verstuurd(u"1 leerling"_s);
        QTest::newRow("klaargezet") << Verzendantwoord::klaargezet() << drie << u"Vragen naar lesmomenten"_s
                                    << Mailverzending::Afloop::klaargezet();
        // The reason from the service is kept and put behind a fixed opening. Nothing is recorded
        // in this case: the store keeps its five requests, where three sent pupils would make
        // eight.
        QTest::newRow("mislukt") << Verzendantwoord::mislukt(u"de server weigert"_s) << drie
                                 << u"Vragen naar lesmomenten"_s
                                 << Mailverzending::Afloop::mislukt(
                                        u"Versturen lukte niet: de server weigert"_s);
    }
    void versturen() {
        QFETCH(Verzendantwoord, antwoord);
        QFETCH(QStringList, gekozen);
        QFETCH(QString, onderwerp);
        QFETCH(Mailverzending::Afloop, afloop);
        Vraagopstelling s;
        s.dienst->antwoord = antwoord;
        int gesloten = 0;
        // Held by pointer so the test can destroy the model while the send is still under way. The
        // callback counts how often the sheet is asked to close.
        auto m = std::make_unique<Model>(s.a, std::nullopt, std::nullopt, [&gesloten] { ++gesloten; });
        m->zetBericht(u"Tot dan!"_s);
        for (const QString& id : gekozen)
            m->zetGekozen(id, true);
        m->verstuur();
        // The sheet closes within verstuur() itself, once, before any outcome is known. That is
        // why a refusal by the service shows in the Mailverzending and not in the sheet.
        QCOMPARE(gesloten, 1);
        QVERIFY(!m->bezig());
        QCOMPARE(s.a.mailverzendingen().size(), 1);
        // This shared pointer keeps the send readable after the model is destroyed below.
        const std::shared_ptr<Mailverzending> verzending = s.a.mailverzendingen().constFirst();
        QCOMPARE(verzending->onderwerp(), onderwerp);
        QCOMPARE(verzending->totaal(), gekozen.size());
        QCOMPARE(verzending->opnieuw(), Model::opnieuw);
        // The send goes on after the sheet is gone.
        m.reset();
        // The outcome arrives through the event loop, which this macro keeps running until the
        // outcome is there or the time is up.
        QTRY_VERIFY(verzending->afloop());
        QCOMPARE(*verzending->afloop(), afloop);
        // All requests go to the service in one call, not one call for each pupil.
        QCOMPARE(s.dienst->gekregen.size(), 1);
        const QList<Lesmomentvraag>& vragen = s.dienst->gekregen.constFirst();
        QCOMPARE(vragen.size(), gekozen.size());
        for (const Lesmomentvraag& v : vragen) {
            QCOMPARE(v.vervaltOp, brussel(QDate(2025, 10, 29), QTime(23, 59, 59)));
            QCOMPARE(v.gevraagdOp, s.o.klok.nu());
            QCOMPARE(v.academieId, u"A1"_s);
            QVERIFY(v.tekst.contains(u"Tot dan!"_s));
        }
        // The requests follow the order of the list, so Ann comes first when three are ticked. Her
        // second address was not ticked and must be absent.
        QCOMPARE(vragen.constFirst().adressen,
                 QStringList{gekozen.size() == 1 ? u"cas@x.be"_s : u"ann@x.be"_s});
        // Only a send that was taken records the requests.
        QCOMPARE(s.a.lesmomentvragen().size(), antwoord.gelukt() ? 5 + gekozen.size() : 5);
    }

    void nietsOmTeVersturen() {
        Vraagopstelling s;
        int gesloten = 0;
        Model m(s.a, std::nullopt, std::nullopt, [&gesloten] { ++gesloten; });
        m.zetGekozen(u"C3"_s, true);
        // Without a signed-in teacher no request can be made.
        s.a.zetGebruiker(std::nullopt);
        // kanVersturen() does not look at who is signed in, so it still says yes. The lack shows
        // up in verstuur(), which then sets fout().
        QVERIFY(m.kanVersturen());
        m.verstuur();
        QCOMPARE(m.fout(), Model::niets);
        // After a failed attempt the sheet stays open with its ticks and is no longer busy, so the
        // user can try again.
        QCOMPARE(gesloten, 0);
        QVERIFY(!m.bezig());
        QVERIFY(s.a.mailverzendingen().isEmpty());
        QCOMPARE(gesorteerd(m.gekozen()), QStringList{u"C3"_s});

        // A deadline out of range sends nothing.
        s.a.zetGebruiker(record<Leerkracht>([](Leerkracht& l) { l.id = u"U1"_s; }));
        m.zetUiterste(QDate(2025, 10, 15));
        // verstuur() checks the deadline for itself and does not rely on a disabled button.
        m.verstuur();
        QCOMPARE(gesloten, 0);
        QVERIFY(s.a.mailverzendingen().isEmpty());
    }

    // A ticked entry that is not one address is named before anything is sent.
    void adresDatGeenAdresIs() {
        Vraagopstelling s;
        QList<Leerling> leerlingen = s.a.leerlingen();
        for (Leerling& l : leerlingen)
            for (Contactgegeven& c : l.contact)
                if (c.id == u"C3"_s)
                    c.waarde = u"cas@x.be\r\nBcc: y@z.be"_s;
        s.a.zetLeerlingen(leerlingen);
        int gesloten = 0;
        Model m(s.a, std::nullopt, std::nullopt, [&gesloten] { ++gesloten; });
        m.zetGekozen(u"C3"_s, true);
        // The carriage return and the line feed each become a space, which explains the two spaces
        // in the expected message and keeps it on one line.
        QCOMPARE(m.adresfout(),
                 std::optional(u"\u201Ccas@x.be  Bcc: y@z.be\u201D is geen geldig e-mailadres."_s));
        QVERIFY(!m.kanVersturen());
        m.verstuur();
        QCOMPARE(gesloten, 0);
        QVERIFY(s.a.mailverzendingen().isEmpty());
        // Only ticked addresses are judged, so taking the tick away clears the error while the
        // faulty entry stays with the pupil.
        m.zetGekozen(u"C3"_s, false);
        QCOMPARE(m.adresfout(), std::nullopt);
    }

    // The store shows the opener's year while the sheet is open, and its own year again afterwards.
    void jaarwissel() {
        Vraagopstelling s;
        // A change of year makes the store read its data again, so the source behind it must hold
        // the same academies and pupils. 2026 gets one hour and one enrolment of its own, to tell
        // the two years apart.
        s.o.g->academies = s.a.academies();
        s.o.g->leerlingen = s.a.leerlingen();
        s.o.g->lesuren = {lesuur(u"N1"_s, u"A1"_s, 2026, Weekdag::maandag, 960)};
        s.o.g->anderJaar.insert(Schooljaar{2026}, {inschrijving(u"K1"_s, u"P1"_s, 2026)});
        s.o.g->anderJaar.insert(Schooljaar{2025}, s.a.inschrijvingen());
        s.o.g->inschrijvingen = s.a.inschrijvingen();
        auto m = std::make_unique<Model>(s.a, QSet{u"P1"_s}, Schooljaar{2026}, [] {});
        // The gate holds up loading until its source is closed, so the state in between can be
        // checked. It has to be in place before toon() starts the switch.
        auto [poort, bron] = Asyncstroom<int>::maak();
        s.o.g->poort = poort;
        m->toon();
        QVERIFY(m->laadtJaar());
        // The store takes the new year at once, while its data is still on the way.
        QCOMPARE(s.a.schooljaar(), Schooljaar{2026});
        bron.sluit();
        QTRY_VERIFY(!m->laadtJaar());
        // Removed before the sheet leaves, or the way back to 2025 would meet the gate as well.
        s.o.g->poort.reset();
        // No call to kiesStandaard() here: the default ticks are set once the year has loaded.
        QCOMPARE(m->gekozen(), QSet{u"C1a"_s});
        QCOMPARE(m->roosteruren().size(), 1);
        // gaWeg() starts the way back and the model is destroyed right after it, so the return
        // must complete without the model.
        m->gaWeg();
        m.reset();
        QTRY_COMPARE(s.a.schooljaar(), Schooljaar{2025});
        QTRY_COMPARE(s.a.inschrijvingen().size(), 9); // this year's, read again
    }

    void sluitenTijdensJaarwissel() {
        Vraagopstelling s;
        s.o.g->academies = s.a.academies();
        s.o.g->leerlingen = s.a.leerlingen();
        s.o.g->lesuren = s.a.lesuren();
        s.o.g->inschrijvingen = s.a.inschrijvingen();
        auto m = std::make_unique<Model>(s.a, std::nullopt, Schooljaar{2026}, [] {});
        auto [poort, bron] = Asyncstroom<int>::maak();
        s.o.g->poort = poort;
        m->toon();
        QCOMPARE(s.a.schooljaar(), Schooljaar{2026});
        // Gone while the year loads: the switch, once done, takes the store back, and only once.
        m->gaWeg();
        m->gaWeg();
        m.reset();
        // The return waits for the first switch, which the gate still holds.
        QCOMPARE(s.a.schooljaar(), Schooljaar{2026});
        // Emptied so that the reading found below belongs to what happens after the gate opens.
        s.o.g->log.clear();
        bron.sluit();
        s.o.g->poort.reset();
        QTRY_COMPARE(s.a.schooljaar(), Schooljaar{2025});
        QTRY_VERIFY(s.o.g->log.contains(u"haalLesuren"_s));
        // Leaves time for a second, unwanted switch to show itself; the check after it would
        // otherwise pass too early.
        QTest::qWait(50);
        QCOMPARE(s.a.schooljaar(), Schooljaar{2025});

        // Opened in the store's own year it switches nothing, not even on the way out.
        Model zelfde(s.a, std::nullopt, Schooljaar{2025}, [] {});
        zelfde.toon();
        QVERIFY(!zelfde.laadtJaar());
        // Cleared after opening, so the empty log below speaks for gaWeg() alone.
        s.o.g->log.clear();
        zelfde.gaWeg();
        QVERIFY(s.o.g->log.isEmpty());
    }
};

// The Q_OBJECT class is defined in this .cpp, so the moc output is included here, after the
// complete class.
QTEST_MAIN(LesmomentvraagbladModelTest)
#include "LesmomentvraagbladModelTest.moc"

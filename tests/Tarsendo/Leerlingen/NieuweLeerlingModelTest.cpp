// The new-pupil sheet's decisions: what is missing, the choice lists as academy, group and grade
// change, the school year the enrolment goes to, and what "Maak aan" writes.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Leerlingen/NieuweLeerlingModel.h"

#include "Metatypen.h"
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Keeps what was written, not only that it was.
class Bewarende : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    // Full copies in the order of writing, so a test can check the fields of a record, where
    // schrijfacties() gives just the call and the id.
    QList<Leerling> leerlingen;
    QList<Inschrijving> inschrijvingen;

    // There is no co_await here, so this is a plain function: the copy is made at the call itself,
    // and the base class's task is passed on. The append has to come before std::move, which may
    // leave the argument empty.
    QCoro::Task<> bewaarLeerling(Leerling leerling) override {
        leerlingen.append(leerling);
        return Nepbewaarplaats::bewaarLeerling(std::move(leerling));
    }
    // Same order as for the pupil: copy first, then move the enrolment into the base class's
    // write.
    QCoro::Task<> bewaarInschrijving(Inschrijving inschrijving) override {
        inschrijvingen.append(inschrijving);
        return Nepbewaarplaats::bewaarInschrijving(std::move(inschrijving));
    }
};

// The map goes from a target group's key to its years in this grade. A Leerjaar of {3, 1} is grade
// 3, year 1, which the choice lists show as "3.1".
Academie::GraadDefinitie graad(qint64 nummer, QMap<QString, QList<Leerjaar>> leerjaren) {
    Academie::GraadDefinitie g;
    g.graad = nummer;
    g.leerjaren = std::move(leerjaren);
    return g;
}

// Children have 2.1, 2.2 and 3.1; adults 2.1 and 3.2. Music culture is open to children from 2.1,
// jazz to adults from 3.1. The group subject comes first in the academy's own list.
Academie wilgenveld() {
    Academie a = academie(u"A1"_s, u"Wilgenveld"_s);
    a.doelgroepen = {{u"kind"_s, u"Kinderen"_s}, {u"VOLWASSENEN"_s, u"Volwassenen"_s}};
    // Deliberately out of order, grade 3 before 2 and year 2.2 before 2.1, so the ascending lists
    // that leerjaarkeuzes() expects can only come from sorting in the model.
    a.graden = {graad(3, {{u"kind"_s, {{3, 1}}}, {u"VOLWASSENEN"_s, {{3, 2}}}}),
                graad(2, {{u"kind"_s, {{2, 2}, {2, 1}}}, {u"VOLWASSENEN"_s, {{2, 1}}}})};
    a.opties = {{u"mc"_s, u"Muziekcultuur"_s, {u"kind"_s}, {2, 1}},
                {u"jz"_s, u"Jazz"_s, {u"VOLWASSENEN"_s}, {3, 1}}};
    a.instrumenten = {{u"Koor"_s, Academie::Instrument::groepsvakken},
                      {u"Altviool"_s, u"Strijkers"_s},
                      {u"Piano"_s, u"Klavier"_s}};
    return a;
}

// Today is 15 October 2025: this school year is 2025, the next 2026.
struct Blad {
    // The order of the members matters: the store is built from o.g, and the model refers to *a
    // and fills klaar through its callback. Destruction runs in reverse, so the model goes before
    // everything it refers to.
    Opstelling o;
    std::shared_ptr<Bewarende> bewaarplaats = std::make_shared<Bewarende>(o.g);
    std::unique_ptr<Administratie> a;
    QStringList klaar;
    std::unique_ptr<NieuweLeerlingModel> model;

    // With the default two academies nothing is chosen at the start. A1 has subjects, groups,
    // grades and options; A2 has no subjects, which vakkeuzes() relies on. School year and
    // academies are set before the model is made, because a single academy is already chosen when
    // the sheet opens.
    explicit Blad(QList<Academie> academies = {wilgenveld(), academie(u"A2"_s, u"Beukendaal"_s)}) {
        a = o.maakOp(bewaarplaats);
        a->zetSchooljaar(Schooljaar{2025});
        a->zetAcademies(std::move(academies));
        model = std::make_unique<NieuweLeerlingModel>(*a, [this](const QString& id) { klaar.append(id); });
    }

    // Everything required, at academy A1.
    void vulIn() {
        model->zetVoornaam(u"Ann"_s);
        model->zetFamilienaam(u"Peeters"_s);
        // The academy comes before subject, group and year, because changing it clears those
        // three. Set last, it would leave them missing again.
        model->zetAcademieId(u"A1"_s);
        model->zetInstrument(u"Piano"_s);
        model->zetDoelgroep(u"kind"_s);
        model->zetLeerjaar(u"2.2"_s);
    }
};

// The texts the user sees. waarden() gives the values kept behind them, and the two can differ:
// "2.1V" is shown for adults while "2.1" is kept.
QStringList namen(const QList<Keuze>& keuzes) {
    QStringList uit;
    for (const Keuze& k : keuzes)
        uit.append(k.naam);
    return uit;
}

// As QVariant, because a choice can hold a string or, for school years, a number.
QVariantList waarden(const QList<Keuze>& keuzes) {
    QVariantList uit;
    for (const Keuze& k : keuzes)
        uit.append(k.waarde);
    return uit;
}

// In the order in which ontbrekend() reports them; the status text lists them the same way.
const QStringList alleSleutels{u"voornaam"_s, u"familienaam"_s, u"academie"_s,
                               u"vak"_s,      u"doelgroep"_s,   u"leerjaar"_s};

} // namespace

class NieuweLeerlingModelTest : public QObject {
    Q_OBJECT

private slots:
    // Walks one model through its states: untouched, a failed attempt, filled in field by field,
    // complete, and incomplete again after a change of academy.
    void ontbrekendEnStatus() {
        Blad b;
        NieuweLeerlingModel& m = *b.model;
        QCOMPARE(m.ontbrekend(), alleSleutels);
        QCOMPARE(m.statustekst(),
                 u"Nog in te vullen: voornaam, familienaam, academie, vak, doelgroep, leerjaar"_s);
        QCOMPARE(m.statussymbool(), u"info.circle"_s);
        QVERIFY(!m.statusWaarschuwt());
        // The first name is missing here as well, but a row looks wrong only after an attempt, so
        // a fresh sheet shows no errors.
        QVERIFY(!m.fout(u"voornaam"_s));

        // A failed attempt stores nothing and turns the status and the rows to their error look.
        QVERIFY(!m.maakAan());
        QVERIFY(m.geprobeerd());
        QVERIFY(b.o.schrijfacties().isEmpty());
        QVERIFY(b.klaar.isEmpty());
        QCOMPARE(m.statussymbool(), u"exclamationmark.circle.fill"_s);
        QVERIFY(m.statusWaarschuwt());
        for (const QString& sleutel : alleSleutels)
            QVERIFY2(m.fout(sleutel), qPrintable(sleutel));

        // The error looks go as each is filled in; the attempt is never forgotten.
        m.zetVoornaam(u"Ann"_s);
        QVERIFY(!m.fout(u"voornaam"_s));
        QVERIFY(m.fout(u"familienaam"_s));
        b.vulIn();
        QVERIFY(m.ontbrekend().isEmpty());
        QCOMPARE(m.statustekst(), u"Klaar om aan te maken"_s);
        QCOMPARE(m.statussymbool(), u"checkmark.circle"_s);
        QVERIFY(!m.statusWaarschuwt());
        // A2 differs from A1, so subject, group and year are cleared while the names stay. Since
        // the attempt is remembered, the emptied rows show their error at once, without a second
        // press.
        m.zetAcademieId(u"A2"_s);
        QVERIFY(m.geprobeerd());
        QCOMPARE(m.ontbrekend(), (QStringList{u"vak"_s, u"doelgroep"_s, u"leerjaar"_s}));
        QVERIFY(m.fout(u"vak"_s));
    }

    // Only spaces and tabs are stripped, at the ends. A lone line break therefore counts as a
    // filled-in name and is stored as it is.
    void voornaam_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<bool>("ontbreekt");
        QTest::addColumn<QString>("bewaard");
        QTest::newRow("leeg") << u""_s << true << QString();
        QTest::newRow("spaties en tabs") << u"  \t "_s << true << QString();
        QTest::newRow("spaties rond de naam") << u" \tAnn  "_s << false << u"Ann"_s;
        QTest::newRow("spatie binnenin blijft") << u"Ann Sofie "_s << false << u"Ann Sofie"_s;
        QTest::newRow("alleen spaties en tabs gaan, een regeleinde niet") << u"\n"_s << false << u"\n"_s;
    }
    void voornaam() {
        QFETCH(QString, getypt);
        QFETCH(bool, ontbreekt);
        QFETCH(QString, bewaard);
        Blad b;
        // Everything else is valid first, so the result of maakAan() depends on the first name
        // alone.
        b.vulIn();
        b.model->zetVoornaam(getypt);
        b.model->zetFamilienaam(u" Peeters\t"_s);
        QCOMPARE(b.model->ontbrekend().contains(u"voornaam"_s), ontbreekt);
        QCOMPARE(b.model->maakAan(), !ontbreekt);
        // A refused attempt wrote no pupil, so constFirst() below would read from an empty list.
        if (ontbreekt) {
            QVERIFY(b.bewaarplaats->leerlingen.isEmpty());
            return;
        }
        QCOMPARE(b.bewaarplaats->leerlingen.constFirst().voornaam, bewaard);
        QCOMPARE(b.bewaarplaats->leerlingen.constFirst().familienaam, u"Peeters"_s);
    }

    // One academy is chosen by itself; with two, or with none, the user starts without one.
    void academieBijHetOpenen() {
        QCOMPARE(Blad({wilgenveld()}).model->academieId(), u"A1"_s);
        QCOMPARE(Blad().model->academieId(), QString());
        QCOMPARE(Blad(QList<Academie>{}).model->academieId(), QString());
    }

    void academieEnDoelgroepWijzigen() {
        Blad b;
        NieuweLeerlingModel& m = *b.model;
        b.vulIn();
        m.zetOptie(u"mc"_s);
        // The spy starts after the form is filled, so it counts only what the next call emits.
        QSignalSpy gewijzigd(&m, &NieuweLeerlingModel::gewijzigd);
        m.zetAcademieId(u"A1"_s); // the same academy clears nothing
        QCOMPARE(gewijzigd.size(), 0);
        QCOMPARE(m.instrument(), u"Piano"_s);

        // Another target group keeps grade and option; a grade its list lacks shows "—" and counts.
        m.zetDoelgroep(u"VOLWASSENEN"_s);
        QCOMPARE(m.leerjaar(), u"2.2"_s);
        QCOMPARE(m.optie(), u"mc"_s);
        // Adults have 2.1 and 3.2, so the kept "2.2" matches no entry and shows as a dash. The
        // value itself is not empty, which is why ontbrekend() does not report it.
        QCOMPARE(naamOfStreep(m.leerjaarkeuzes(), m.leerjaar()), u"\u2014"_s);
        QVERIFY(m.ontbrekend().isEmpty());

        // A real change of academy clears the option too, since all four values come from the
        // academy's own lists. The pupil's name does not depend on it and stays.
        m.zetAcademieId(u"A2"_s);
        QCOMPARE(m.instrument(), QString());
        QCOMPARE(m.doelgroep(), QString());
        QCOMPARE(m.leerjaar(), QString());
        QCOMPARE(m.optie(), QString());
        QCOMPARE(m.leerling().voornaam, u"Ann"_s);
    }

    // Without a group the years of all groups are merged: 2.1, 2.2 and 3.1 for children with 2.1
    // and 3.2 for adults give four years, 2.1 once. The first entry has an empty value, so
    // choosing it counts as not filled in.
    void leerjaarkeuzes_data() {
        QTest::addColumn<QString>("doelgroep");
        QTest::addColumn<QStringList>("getoond");
        QTest::addColumn<QVariantList>("bewaard");
        QTest::newRow("zonder doelgroep: elk jaar eenmaal, oplopend")
            << u""_s << QStringList{u"Kies…"_s, u"2.1"_s, u"2.2"_s, u"3.1"_s, u"3.2"_s}
            << QVariantList{QString(), u"2.1"_s, u"2.2"_s, u"3.1"_s, u"3.2"_s};
        QTest::newRow("kinderen") << u"kind"_s << QStringList{u"Kies…"_s, u"2.1"_s, u"2.2"_s, u"3.1"_s}
                                  << QVariantList{QString(), u"2.1"_s, u"2.2"_s, u"3.1"_s};
        QTest::newRow("volwassenen, in hoofdletters: met V getoond, zonder bewaard")
            << u"VOLWASSENEN"_s << QStringList{u"Kies…"_s, u"2.1V"_s, u"3.2V"_s}
            << QVariantList{QString(), u"2.1"_s, u"3.2"_s};
    }
    void leerjaarkeuzes() {
        QFETCH(QString, doelgroep);
        QFETCH(QStringList, getoond);
        QFETCH(QVariantList, bewaard);
        Blad b;
        b.model->zetAcademieId(u"A1"_s);
        b.model->zetDoelgroep(doelgroep);
        QCOMPARE(namen(b.model->leerjaarkeuzes()), getoond);
        QCOMPARE(waarden(b.model->leerjaarkeuzes()), bewaard);
    }

    // Options are filtered only when both a group and a readable year are known; otherwise all are
    // offered. For adults in 2.1 nothing but the dash is left, because jazz starts at 3.1 and
    // music culture is for children.
    void optiekeuzes_data() {
        QTest::addColumn<QString>("doelgroep");
        QTest::addColumn<QString>("leerjaar");
        QTest::addColumn<QStringList>("getoond");
        const QStringList alle{u"\u2014"_s, u"Muziekcultuur"_s, u"Jazz"_s};
        QTest::newRow("niets gekozen") << u""_s << u""_s << alle;
        QTest::newRow("zonder doelgroep") << u""_s << u"3.2"_s << alle;
        // "3.2V" is the text shown for adults, not a value that is kept, so it does not read as a
        // year and the filter stays off.
        QTest::newRow("zonder geldig leerjaar") << u"kind"_s << u"3.2V"_s << alle;
        QTest::newRow("kinderen in 2.2")
            << u"kind"_s << u"2.2"_s << QStringList{u"\u2014"_s, u"Muziekcultuur"_s};
        QTest::newRow("volwassenen in 2.1") << u"VOLWASSENEN"_s << u"2.1"_s << QStringList{u"\u2014"_s};
        QTest::newRow("volwassenen in 3.2")
            << u"VOLWASSENEN"_s << u"3.2"_s << QStringList{u"\u2014"_s, u"Jazz"_s};
    }
    void optiekeuzes() {
        QFETCH(QString, doelgroep);
        QFETCH(QString, leerjaar);
        QFETCH(QStringList, getoond);
        Blad b;
        b.model->zetAcademieId(u"A1"_s);
        b.model->zetDoelgroep(doelgroep);
        b.model->zetLeerjaar(leerjaar);
        QCOMPARE(namen(b.model->optiekeuzes()), getoond);
    }

    // Each list that depends on the academy then holds one entry, a hint with an empty value, so
    // choosing it fills in nothing.
    void keuzesZonderAcademie() {
        Blad b;
        const NieuweLeerlingModel& m = *b.model;
        const QList<Keuze> eerst{{u"Kies eerst een academie"_s, QString()}};
        QCOMPARE(m.vakkeuzes(), eerst);
        QCOMPARE(m.doelgroepkeuzes(), eerst);
        QCOMPARE(m.leerjaarkeuzes(), eerst);
        QCOMPARE(m.optiekeuzes(), eerst);
        QVERIFY(!m.heeftAcademie());
        QCOMPARE(namen(m.academiekeuzes()), (QStringList{u"Kies…"_s, u"Wilgenveld"_s, u"Beukendaal"_s}));
        QCOMPARE(waarden(m.academiekeuzes()), (QVariantList{QString(), u"A1"_s, u"A2"_s}));
    }

    void vakkeuzes() {
        Blad b;
        NieuweLeerlingModel& m = *b.model;
        m.zetAcademieId(u"A1"_s);
        // Koor stands first in the academy's list but comes after the instruments here, and "Ander
        // vak…" closes the list.
        QCOMPARE(namen(m.vakkeuzes()),
                 (QStringList{u"Kies…"_s, u"Altviool"_s, u"Piano"_s, u"Koor"_s, u"Ander vak…"_s}));
        // The value starts with a control character, which keeps it apart from ordinary subject
        // names in the same list.
        QCOMPARE(m.vakkeuzes().constLast().waarde, QVariant(NieuweLeerlingModel::anderVakWaarde));
        QCOMPARE(NieuweLeerlingModel::anderVakWaarde, u"\u0001ander vak"_s);
        QCOMPARE(namen(m.doelgroepkeuzes()), (QStringList{u"Kies…"_s, u"Kinderen"_s, u"Volwassenen"_s}));

        // The result tells the caller whether to open the picker: false means the subject has
        // simply been set.
        QVERIFY(!m.kiesVak(u"Piano"_s));
        QCOMPARE(m.instrument(), u"Piano"_s);
        // "Ander vak…" asks for the picker and leaves the subject.
        QVERIFY(m.kiesVak(NieuweLeerlingModel::anderVakWaarde));
        QCOMPARE(m.instrument(), u"Piano"_s);

        m.zetAcademieId(u"A2"_s);
        // Without subjects, the first entry has an empty value and the second asks for the picker.
        // Neither sets a subject, so it is still empty after kiesVak().
        QCOMPARE(m.vakkeuzes(),
                 (QList<Keuze>{{u"Nog geen vakken gekozen"_s, QString()},
                               {u"Kies eerst je vakken…"_s, NieuweLeerlingModel::anderVakWaarde}}));
        QVERIFY(m.kiesVak(NieuweLeerlingModel::anderVakWaarde));
        QCOMPARE(m.instrument(), QString());
    }

    // Only this year and the next can take an enrolment. A year in view outside those two, such as
    // 2024 or 2027, falls back to 2025, and an explicit choice goes before the year in view.
    void schooljaar_data() {
        QTest::addColumn<qint64>("inBeeld");
        QTest::addColumn<qint64>("gekozen"); // 0: none picked
        QTest::addColumn<qint64>("verwacht");
        QTest::newRow("dit jaar in beeld") << qint64(2025) << qint64(0) << qint64(2025);
        QTest::newRow("volgend jaar in beeld") << qint64(2026) << qint64(0) << qint64(2026);
        QTest::newRow("vorig jaar in beeld: dit jaar") << qint64(2024) << qint64(0) << qint64(2025);
        QTest::newRow("verder in beeld: dit jaar") << qint64(2027) << qint64(0) << qint64(2025);
        QTest::newRow("gekozen wint") << qint64(2025) << qint64(2026) << qint64(2026);
    }
    void schooljaar() {
        QFETCH(qint64, inBeeld);
        QFETCH(qint64, gekozen);
        QFETCH(qint64, verwacht);
        Blad b;
        // The model already exists at this point, so the year in view has to be read when asked
        // for, not remembered from the start.
        b.a->zetSchooljaar(Schooljaar{inBeeld});
        if (gekozen)
            b.model->zetSchooljaar(Schooljaar{gekozen});
        QCOMPARE(b.model->gekozenSchooljaar(), Schooljaar{verwacht});
        QCOMPARE(namen(b.model->schooljaarkeuzes()), (QStringList{u"2025–2026 (nu)"_s, u"2026–2027"_s}));
        // A year outside the choices would give the dash, so this also checks that the year used
        // is one of those offered.
        QCOMPARE(naamOfStreep(b.model->schooljaarkeuzes(), verwacht),
                 verwacht == 2025 ? u"2025–2026 (nu)"_s : u"2026–2027"_s);
        // The enrolment goes to that year.
        b.vulIn();
        QVERIFY(b.model->maakAan());
        QCOMPARE(b.bewaarplaats->inschrijvingen.size(), 1);
        QCOMPARE(b.bewaarplaats->inschrijvingen.constFirst().schooljaar, Schooljaar{verwacht});
    }

    // Unlike the names, an address is not trimmed: two spaces are stored as two spaces, and only
    // an entirely empty text becomes no address.
    void adres_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<std::optional<QString>>("bewaard");
        QTest::newRow("leeg: geen adres") << u""_s << std::optional<QString>();
        QTest::newRow("spaties: zoals getypt") << u"  "_s << std::optional<QString>(u"  "_s);
        QTest::newRow("adres: zoals getypt")
            << u" Kerkstraat 1 "_s << std::optional<QString>(u" Kerkstraat 1 "_s);
    }
    void adres() {
        QFETCH(QString, getypt);
        QFETCH(std::optional<QString>, bewaard);
        Blad b;
        b.vulIn();
        // An address is filled in first, so the empty row shows that clearing the field removes it
        // again.
        b.model->zetAdres(u"iets"_s);
        b.model->zetAdres(getypt);
        QVERIFY(b.model->maakAan());
        QCOMPARE(b.bewaarplaats->leerlingen.constFirst().adres, bewaard);
    }

    void maakAan() {
        Blad b;
        NieuweLeerlingModel& m = *b.model;
        // The draft has its id from the start, 36 characters being a UUID without braces. Taken
        // here, it must come back in the callback, in both writes and in the enrolment's
        // leerlingId.
        const QString id = m.leerling().id;
        QCOMPARE(id.size(), 36);
        b.vulIn();
        m.zetOptie(u"mc"_s);
        const QDateTime geboren = dagInBrussel(2015, 3, 2, 0);
        m.zetGeboortedatum(geboren);
        const auto contact = [](const QString& cid, const QString& waarde) {
            Contactgegeven c;
            c.id = cid;
            c.waarde = waarde;
            return c;
        };
        const Kenmerk kenmerk = Kenmerk::eigen(u"Dyslexie"_s, dagInBrussel(2025, 9, 1, 0), std::nullopt);
        m.ontwerp().wijzig([&](Leerling& l) {
            // Contacts c2, only white space, and c4, empty, must be dropped on creation. The other
            // two keep their ids and their order.
            l.contact = {contact(u"c1"_s, u"mama@voorbeeld.example"_s), contact(u"c2"_s, u" \t"_s),
                         contact(u"c3"_s, u"0470 12 34 56"_s), contact(u"c4"_s, QString())};
        });
        m.voegKenmerkToe(kenmerk);

        QVERIFY(m.maakAan());
        QCOMPARE(b.klaar, QStringList{id});
        QVERIFY(m.gemaakt());

        // The pupil, then its enrolment, each written once and already complete.
        const QList<Inschrijving>& ingeschreven = b.bewaarplaats->inschrijvingen;
        QCOMPARE(ingeschreven.size(), 1);
        const Inschrijving& inschrijving = ingeschreven.constFirst();
        // The pupil is written first because the enrolment refers to it by id. The comparison
        // covers the whole list, so an extra write for contacts or traits would fail here.
        QCOMPARE(b.o.schrijfacties(),
                 (QStringList{u"bewaarLeerling "_s + id, u"bewaarInschrijving "_s + inschrijving.id}));
        QCOMPARE(inschrijving.leerlingId, id);
        QCOMPARE(inschrijving.schooljaar, Schooljaar{2025});
        QCOMPARE(inschrijving.instrument, u"Piano"_s);
        QCOMPARE(inschrijving.doelgroep, std::optional<QString>(u"kind"_s));
        QCOMPARE(inschrijving.leerjaar, std::optional<Leerjaar>(Leerjaar{2, 2}));
        QCOMPARE(inschrijving.optie, std::optional<QString>(u"mc"_s));
        // Put together from the first and family name, so the enrolment carries the name itself
        // besides the pupil's id.
        QCOMPARE(inschrijving.leerlingnaam, std::optional<QString>(u"Ann Peeters"_s));
        QVERIFY(inschrijving.lesuurIds.isEmpty());
        // The record in memory has to equal the one written; a field filled in on one side only
        // would show up here.
        QCOMPARE(b.a->inschrijvingMetId(inschrijving.id), std::optional<Inschrijving>(inschrijving));

        const Leerling& leerling = b.bewaarplaats->leerlingen.constFirst();
        QCOMPARE(leerling.id, id);
        QCOMPARE(leerling.academieId, u"A1"_s);
        QCOMPARE(leerling.geboortedatum, std::optional<QDateTime>(geboren));
        QCOMPARE(leerling.contact.size(), 2);
        QCOMPARE(leerling.contact[0].id, u"c1"_s);
        QCOMPARE(leerling.contact[1].id, u"c3"_s);
        QCOMPARE(leerling.kenmerken, QList<Kenmerk>{kenmerk});
        QVERIFY(leerling.actief);
        // The chosen subject belongs to the enrolment and is not copied to the pupil.
        QVERIFY(!leerling.instrument);
        QCOMPARE(b.a->leerlingMetId(id), std::optional<Leerling>(leerling));

        // A second press before the sheet has gone makes nothing more.
        QVERIFY(m.maakAan());
        QCOMPARE(b.o.schrijfacties().size(), 2);
        QCOMPARE(b.klaar.size(), 1);
    }

    void zonderOptiesGeenOptieInDeInschrijving() {
        Blad b;
        b.vulIn();
        // Group and year replace those from vulIn(). Jazz is on offer for adults in 3.2 but is not
        // chosen, so the enrolment must have no option at all rather than an empty text. The
        // group's key keeps its capitals, and "3.2" is stored as Leerjaar{3, 2}.
        b.model->zetDoelgroep(u"VOLWASSENEN"_s);
        b.model->zetLeerjaar(u"3.2"_s);
        QVERIFY(b.model->maakAan());
        const Inschrijving& i = b.bewaarplaats->inschrijvingen.constFirst();
        QCOMPARE(i.doelgroep, std::optional<QString>(u"VOLWASSENEN"_s));
        QCOMPARE(i.leerjaar, std::optional<Leerjaar>(Leerjaar{3, 2}));
        QVERIFY(!i.optie);
    }
};

QTEST_GUILESS_MAIN(NieuweLeerlingModelTest)
#include "NieuweLeerlingModelTest.moc"

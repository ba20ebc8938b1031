// The panel of several chosen pupils, driven without a display: what it counts and lists, which
// actions it offers, and that each action gets every chosen id.
#include "../../Kern/Opstelling.h"
#include "Wachten.h"

#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Leerlingen/Leerlingacties.h"
#include "Tarsendo/Leerlingen/LeerlingselectieModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Rij = LeerlingselectieModel::Rij;

namespace {

Leerling gearchiveerd(const QString& id, const QString& voornaam) {
    Leerling l = leerling(id, u"A1"_s, voornaam);
    l.actief = false;
    return l;
}

// Today is 15 October 2025: the years offered are 2025–2026 and 2026–2027. Ann (L1) is enrolled in
// both, Bert (L2) next year only, Carl (L3) in neither, Dirk (L4) is archived.
struct Vaste {
    Opstelling o;
    std::unique_ptr<HoofdSchermModel> hoofdscherm;
    std::unique_ptr<Leerlingacties> acties;
    std::unique_ptr<LeerlingselectieModel> model;

    Vaste() {
        o.g->anderJaar.insert(Schooljaar{2026},
                              {inschrijving(u"I2"_s, u"L1"_s, 2026), inschrijving(u"I3"_s, u"L2"_s, 2026)});
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academieMetGraden()});
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s, u"Ann"_s), leerling(u"L2"_s, u"A1"_s, u"Bert"_s),
                         leerling(u"L3"_s, u"A1"_s, u"Carl"_s), gearchiveerd(u"L4"_s, u"Dirk"_s)});
        a.zetAantalGearchiveerd(1);
        a.zetInschrijvingen({inschrijving(u"I1"_s, u"L1"_s, 2025), inschrijving(u"I2"_s, u"L1"_s, 2026),
                             inschrijving(u"I3"_s, u"L2"_s, 2026)});
        a.zetGeladen(true);
        hoofdscherm = std::make_unique<HoofdSchermModel>(
            a, HoofdSchermModel::Opties{Zijbalkkeuze::alleLeerlingen, false, false}, o.klok,
            Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s)));
    }
    Administratie& a() { return *o.store; }

    // The panel over these ids, with its actions wired as the widget wires them.
    LeerlingselectieModel& kies(const QStringList& ids) {
        hoofdscherm->wijzig([&](HoofdSchermModel::Stand& s) {
            s.geselecteerdeLeerlingen = {ids.begin(), ids.end()};
        });
        acties = std::make_unique<Leerlingacties>(
            a(), nullptr, [this] { model->leegSelectie(); },
            [this](const QString& tekst) { model->zetMelding(tekst); });
        model = std::make_unique<LeerlingselectieModel>(*hoofdscherm, *acties);
        return *model;
    }
    QSet<QString> selectie() const { return hoofdscherm->stand().geselecteerdeLeerlingen; }
};

QStringList titels(const LeerlingselectieModel::Groep& groep) {
    QStringList uit;
    for (const LeerlingselectieModel::Knop& knop : groep.knoppen)
        uit.append(knop.titel);
    return uit;
}

} // namespace

class LeerlingselectieModelTest : public QObject {
    Q_OBJECT

private slots:
    // A pupil deleted meanwhile is not counted or listed, but every action still gets its id.
    void verwijderdeTeltNietMaarDoetMee() {
        Vaste v;
        LeerlingselectieModel& m = v.kies({u"L3"_s, u"weg"_s, u"L1"_s});
        const QStringList ids = m.ids();
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()), (QSet<QString>{u"L1"_s, u"L3"_s, u"weg"_s}));
        QCOMPARE(m.aantaltekst(), u"2 leerlingen geselecteerd"_s);
        QCOMPARE(m.rijen().size(), 2);

        const QList<LeerlingselectieModel::Groep> groepen = m.groepen();
        QCOMPARE(groepen.size(), 3);
        QCOMPARE(groepen[0].label, u"Inschrijven"_s);
        QCOMPARE(groepen[1].label, u"Beschikbare lesmomenten"_s);
        QCOMPARE(groepen[2].label, u"Beheer"_s);
        const QStringList jaren{u"Voor 2025–2026…"_s, u"Voor 2026–2027…"_s};
        QCOMPARE(titels(groepen[0]), jaren);
        QCOMPARE(titels(groepen[1]), jaren);
        QCOMPARE(titels(groepen[2]), (QStringList{u"Archiveren…"_s, u"Verwijderen…"_s}));
        QVERIFY(!groepen[2].knoppen[0].rood);
        QVERIFY(groepen[2].knoppen[1].rood);

        m.druk(u"inschrijven:2026"_s);
        QCOMPARE(v.acties->openVraag(), Leerlingvraag::inschrijven(ids, Schooljaar{2026}));
        m.druk(u"lesmomenten:2025"_s);
        // The lesson-moment flow takes its action up at once and ends in the picker or a notice.
        QVERIFY(!v.acties->openVraag());
        QTRY_VERIFY(v.acties->model().kiezer() || m.melding());
        m.druk(u"archiveren"_s);
        QCOMPARE(v.acties->openVraag(), Leerlingvraag::archiveren(ids));
        // Nothing acted yet: only the pending action changed.
        QVERIFY(v.a().leerlingMetId(u"L1"_s)->actief);
        QCOMPARE(v.selectie().size(), 3);

        m.druk(u"verwijderen"_s);
        QVERIFY(v.acties->openVerwijdering());
        QCOMPARE(v.selectie().size(), 3);
        v.acties->openVerwijdering()->uitvoeren();
        QCOMPARE(m.melding(), std::optional(u"3 leerlingen verwijderd"_s));
        QVERIFY(v.selectie().isEmpty());
    }

    void terugzettenOfArchiveren_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("knop");
        QTest::newRow("allen gearchiveerd") << QStringList{u"L4"_s, u"L5"_s, u"L6"_s} << u"Terugzetten"_s;
        QTest::newRow("een actieve erbij") << QStringList{u"L4"_s, u"L5"_s, u"L1"_s} << u"Archiveren…"_s;
        QTest::newRow("een onbekende erbij") << QStringList{u"L4"_s, u"L5"_s, u"weg"_s} << u"Archiveren…"_s;
    }
    // Restoring asks nothing: the pupils are back at once and the panel goes away.
    void terugzettenOfArchiveren() {
        QFETCH(QStringList, ids);
        QFETCH(QString, knop);
        Vaste v;
        v.a().zetLeerlingen(v.a().leerlingen() + QList<Leerling>{gearchiveerd(u"L5"_s, u"Els"_s),
                                                                 gearchiveerd(u"L6"_s, u"Fien"_s)});
        v.a().zetAantalGearchiveerd(3);
        LeerlingselectieModel& m = v.kies(ids);
        QCOMPARE(m.groepen()[2].knoppen[0].titel, knop);
        if (knop != u"Terugzetten"_s)
            return;
        QCOMPARE(v.hoofdscherm->detail().soort, HoofdSchermModel::Kolomsoort::leerlingselectie);
        m.druk(u"terugzetten"_s);
        for (const QString& id : ids)
            QVERIFY(v.a().leerlingMetId(id)->actief);
        QCOMPARE(v.a().aantalGearchiveerd(), 0);
        QVERIFY(!v.acties->openVraag());
        QVERIFY(!v.acties->openVerwijdering());
        QCOMPARE(m.melding(), std::optional(u"3 leerlingen teruggezet"_s));
        QVERIFY(v.selectie().isEmpty());
        QVERIFY(v.hoofdscherm->detail().soort != HoofdSchermModel::Kolomsoort::leerlingselectie);
    }

    // By name, with the years each pupil is enrolled in and the archived mark.
    void rijen() {
        Vaste v;
        Leerling naamloos = leerling(u"L0"_s, u"A1"_s, {}, {});
        v.a().zetLeerlingen(v.a().leerlingen() + QList<Leerling>{naamloos});
        LeerlingselectieModel& m = v.kies({u"L4"_s, u"L3"_s, u"L0"_s, u"L2"_s, u"L1"_s});
        QCOMPARE(m.rijen(),
                 (QList<Rij>{
                     {u"L1"_s, u"Ann Peeters"_s, u"Ingeschreven voor 2025–2026 en 2026–2027"_s, false, true},
                     {u"L2"_s, u"Bert Peeters"_s, u"Ingeschreven voor 2026–2027"_s, false, false},
                     {u"L3"_s, u"Carl Peeters"_s, u"Niet ingeschreven"_s, false, false},
                     {u"L4"_s, u"Dirk Peeters"_s, u"Niet ingeschreven"_s, true, false},
                     {u"L0"_s, u"Naamloze leerling"_s, u"Niet ingeschreven"_s, false, false},
                 }));
        QCOMPARE(m.aantaltekst(), u"5 leerlingen geselecteerd"_s);
    }

    // With one pupil left the main window shows that pupil's record instead of the panel.
    void uitSelectie() {
        Vaste v;
        LeerlingselectieModel& m = v.kies({u"L1"_s, u"L2"_s});
        QCOMPARE(v.hoofdscherm->detail().soort, HoofdSchermModel::Kolomsoort::leerlingselectie);
        m.uitSelectie(u"L1"_s);
        QCOMPARE(v.selectie(), QSet<QString>{u"L2"_s});
        const HoofdSchermModel::Kolom detail = v.hoofdscherm->detail();
        QCOMPARE(detail.soort, HoofdSchermModel::Kolomsoort::leerlingfiche);
        QCOMPARE(detail.leerlingId, std::optional(u"L2"_s));
    }

    // Enrolling keeps the selection: the panel stays with the notice and the new subtitles.
    void naInschrijvenBlijftHetPaneel() {
        Vaste v;
        LeerlingselectieModel& m = v.kies({u"L3"_s, u"L1"_s});
        QSignalSpy gewijzigd(&m, &LeerlingselectieModel::gewijzigd);
        m.druk(u"inschrijven:2026"_s);
        const Leerlingvraag vraag = *v.acties->openVraag();
        // What confirming does: the store enrols, the notice goes to the host.
        wacht(v.a().schrijfInVoorSchooljaar(vraag.ids, vraag.jaar));
        v.acties->meld(u"1 leerling ingeschreven voor 2026–2027 · 1 stond er al"_s);
        QVERIFY(gewijzigd.count() >= 2);
        QCOMPARE(m.melding(), std::optional(u"1 leerling ingeschreven voor 2026–2027 · 1 stond er al"_s));
        QCOMPARE(v.selectie().size(), 2);
        QCOMPARE(v.hoofdscherm->detail().soort, HoofdSchermModel::Kolomsoort::leerlingselectie);
        QCOMPARE(m.rijen().at(1).ondertitel, u"Ingeschreven voor 2026–2027"_s);
    }
};

QTEST_MAIN(LeerlingselectieModelTest)
#include "LeerlingselectieModelTest.moc"

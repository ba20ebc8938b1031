// The year-transition sheet's decisions: who lands in which group, the ticks and their pill, the
// transition text per pupil, the enrol button, and the result once enrolled.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Instellingen/JaarovergangModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Soort = JaarovergangModel::Soort;

// One subject of a pupil in short form, for brace initialisation. {instrument, leerjaar} leaves
// doelgroep true, so a row has to write the third value to get an enrolment without one.
struct Vak {
    QString instrument;
    std::optional<Leerjaar> leerjaar;
    bool doelgroep = true;
};

// Fills in what inschrijving() leaves to the caller. jaar defaults to 2025, the year in view when
// these stores are built; passing 2026 makes an enrolment for the next year.
Inschrijving vak(const QString& id, const QString& leerlingId, const Vak& v, qint64 jaar = 2025) {
    Inschrijving i = inschrijving(id, leerlingId, jaar, v.instrument);
    i.leerjaar = v.leerjaar;
    // Without a doelgroep no following leerjaar is found: the row "zonder doelgroep" expects 3.1
    // to stay 3.1, where the same leerjaar with "kind" moves to 3.2.
    if (v.doelgroep)
        i.doelgroep = u"kind"_s;
    return i;
}

// Keeps the order of the store, which schrijfIn() relies on when it compares pupils and leerjaren
// place by place.
QList<Inschrijving> vanJaar(const Administratie& a, qint64 jaar) {
    QList<Inschrijving> uit;
    for (const Inschrijving& i : a.inschrijvingen())
        if (i.schooljaar.startJaar == jaar)
            uit.append(i);
    return uit;
}

// The store in 2025–2026: three pupils that go along (Ann, Bert, Chris), one already enrolled next
// year (Dirk), one without lessons (Eva), one archived (Fien) and one without a name.
struct Blad {
    // The order of the members matters: o has to exist before o.maak() can give a its value, and
    // model, built on a, is destroyed before o.
    Opstelling o;
    Administratie& a = o.maak();
    std::unique_ptr<JaarovergangModel> model;

    Blad() {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academieMetGraden()});
        // Fien has a piano enrolment for 2025 (I7), so being inactive is the one thing that keeps
        // her out of the groups.
        Leerling gearchiveerd = leerling(u"L6"_s, u"A1"_s, u"Fien"_s, u"Goossens"_s);
        gearchiveerd.actief = false;
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s, u"Ann"_s, u"Aerts"_s),
                         leerling(u"L2"_s, u"A1"_s, u"Bert"_s, u"Bos"_s),
                         leerling(u"L3"_s, u"A1"_s, u"Chris"_s, u"Claes"_s),
                         leerling(u"L4"_s, u"A1"_s, u"Dirk"_s, u"Dewit"_s),
                         leerling(u"L5"_s, u"A1"_s, u"Eva"_s, u"Engels"_s), gearchiveerd,
                         leerling(u"L7"_s, u"A1"_s, {}, {})});
        // Bert has two subjects, Chris has no leerjaar, and Dirk is enrolled in both 2025 and
        // 2026, where the 2026 one decides his group. Eva (L5) gets no enrolment at all.
        a.zetInschrijvingen({vak(u"I1"_s, u"L1"_s, {u"Piano"_s, Leerjaar{3, 2}}),
                             vak(u"I2"_s, u"L2"_s, {u"Piano"_s, Leerjaar{3, 3}}),
                             vak(u"I3"_s, u"L2"_s, {u"Trompet"_s, Leerjaar{4, 1}}),
                             vak(u"I4"_s, u"L3"_s, {u"Cello"_s, std::nullopt}),
                             vak(u"I5"_s, u"L4"_s, {u"Piano"_s, Leerjaar{3, 1}}),
                             vak(u"I6"_s, u"L4"_s, {u"Piano"_s, Leerjaar{3, 2}}, 2026),
                             vak(u"I7"_s, u"L6"_s, {u"Piano"_s, Leerjaar{3, 1}}),
                             vak(u"I8"_s, u"L7"_s, {u"Harp"_s, Leerjaar{3, 1}})});
        // Made last, when the store is complete; later changes to the store have to reach the
        // model by themselves.
        model = std::make_unique<JaarovergangModel>(a);
    }

    // Asks the model again on each call. A list taken before a change in the store keeps the old
    // groups.
    QList<JaarovergangModel::Groep> groepen() const { return model->groepen(); }
};

} // namespace

// The macro specialises a Qt template, so it stands at global scope, after Vak is complete. It
// lets QList<Vak> travel through a test data column.
Q_DECLARE_METATYPE(QList<Vak>)

class JaarovergangModelTest : public QObject {
    Q_OBJECT

private slots:
    // Every active pupil in exactly one group, in list order; the archived pupil in none.
    void groepen() {
        Blad b;
        QCOMPARE(b.model->titel(), u"Naar 2026\u20132027"_s);
        using Rij = JaarovergangModel::Rij;
        // The four that go along are L1, L2, L3 and L7: a missing leerjaar or a missing name does
        // not stop a pupil. The last value of a Rij is its tick, false for rows outside the first
        // group.
        const QList<JaarovergangModel::Groep> verwacht{
            {Soort::gaanMee,
             u"Gaan mee \u2014 4 van 4"_s,
             u"arrow.right.circle"_s,
             {Rij{u"L1"_s, u"Ann Aerts"_s, u"3.2 \u2192 3.3"_s, true},
              Rij{u"L2"_s, u"Bert Bos"_s,
                  u"Piano 3.3 \u2192 4.1 \u00B7 Trompet 4.1 \u2192 4.1 (einde graad)"_s, true},
              Rij{u"L3"_s, u"Chris Claes"_s, u"leerjaar nog toe te wijzen"_s, true},
              Rij{u"L7"_s, u"Naamloze leerling"_s, u"3.1 \u2192 3.2"_s, true}}},
            {Soort::alIngeschreven,
             u"Staan al ingeschreven \u2014 1"_s,
             u"checkmark.circle"_s,
             {Rij{u"L4"_s, u"Dirk Dewit"_s, u"blijft"_s, false}}},
            {Soort::geenLes,
             u"Volgen dit jaar geen les \u2014 1"_s,
             u"minus.circle"_s,
             {Rij{u"L5"_s, u"Eva Engels"_s, u"gaat niet mee"_s, false}}},
        };
        // Compares everything at once, so a stray row for archived Fien, another order or another
        // symbol fails here.
        QCOMPARE(b.groepen(), verwacht);
        QCOMPARE(b.model->sluittekst(), u"Annuleer"_s);

        // Empty groups are left out.
        b.a.zetInschrijvingen({});
        // With no enrolments in any year even Dirk has nothing left for next year: seven pupils
        // less the archived one makes six without lessons.
        const QList<JaarovergangModel::Groep> leeg = b.groepen();
        QCOMPARE(leeg.size(), 1);
        QCOMPARE(leeg.first().soort, Soort::geenLes);
        QCOMPARE(leeg.first().titel, u"Volgen dit jaar geen les \u2014 6"_s);
    }

    // 43 going along, two unticked; then everyone off, and the pill ticks everyone again.
    void vinkenEnPil() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academieMetGraden()});
        QList<Leerling> leerlingen;
        QList<Inschrijving> inschrijvingen;
        for (int n = 0; n < 43; ++n) {
            // Padded to two digits, so n = 3 gives "L03" and the pupil's place in the list equals
            // the number in the id.
            const QString id = u"L%1"_s.arg(n, 2, 10, QChar(u'0'));
            leerlingen.append(leerling(id, u"A1"_s, u"Leerling"_s, id));
            inschrijvingen.append(vak(u"I"_s + id, id, {u"Piano"_s, Leerjaar{3, 1}}));
        }
        a.zetLeerlingen(leerlingen);
        a.zetInschrijvingen(inschrijvingen);
        JaarovergangModel m(a);
        // Created after the model, so it counts what the ticks cause and nothing from the
        // construction.
        QSignalSpy gewijzigd(&m, &JaarovergangModel::gewijzigd);
        QCOMPARE(m.piltekst(), u"Vink alles uit"_s);

        m.vink(u"L03"_s, false);
        m.vink(u"L40"_s, false);
        m.vink(u"L40"_s, false); // no change, no signal
        QCOMPARE(gewijzigd.size(), 2);
        QCOMPARE(m.groepen().first().titel, u"Gaan mee \u2014 41 van 43"_s);
        // One pupil off is enough to turn the pill to "aan"; it offers "uit" only while everyone
        // is ticked.
        QCOMPARE(m.piltekst(), u"Vink alles aan"_s);
        QCOMPARE(m.knoptekst(), u"Schrijf 41 leerlingen in"_s);
        // Row 3 is L03, as the rows start at L00. An unticked pupil stays in the first group and
        // loses only the tick.
        QVERIFY(!m.groepen().first().rijen.at(3).aangevinkt);
        QVERIFY(!m.aangevinkt().contains(u"L03"_s));

        // From a mixed state the pill ticks everyone (41 to 43); only from a full list does the
        // next press clear it (43 to 0).
        m.wisselAlles();
        QCOMPARE(m.groepen().first().titel, u"Gaan mee \u2014 43 van 43"_s);
        QCOMPARE(m.piltekst(), u"Vink alles uit"_s);
        m.wisselAlles();
        QCOMPARE(m.groepen().first().titel, u"Gaan mee \u2014 0 van 43"_s);
        QCOMPARE(m.piltekst(), u"Vink alles aan"_s);
        QCOMPARE(m.knoptekst(), u"Schrijf 0 leerlingen in"_s);
        QVERIFY(!m.kanInschrijven());
        m.schrijfIn(); // disabled: nothing happens
        QVERIFY(!m.klaar());
        m.vink(u"L00"_s, true);
        QCOMPARE(m.aangevinkt(), QStringList{u"L00"_s});
        // One of 43 ticked is still a mixed state, so this press fills the list and leaves no
        // excluded ids behind.
        m.wisselAlles();
        QCOMPARE(m.piltekst(), u"Vink alles uit"_s);
        QVERIFY(m.uitgesloten().isEmpty());
    }

    // Four pupils of Blad go along, so unticking four, three or one leaves 0, 1 and 3. Only 1
    // takes the singular; 0 is written as a plural and disables the button.
    void knop_data() {
        QTest::addColumn<QStringList>("uit");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("kan");
        QTest::newRow("geen") << QStringList{u"L1"_s, u"L2"_s, u"L3"_s, u"L7"_s}
                              << u"Schrijf 0 leerlingen in"_s << false;
        QTest::newRow("een") << QStringList{u"L1"_s, u"L2"_s, u"L3"_s} << u"Schrijf 1 leerling in"_s << true;
        QTest::newRow("meer") << QStringList{u"L2"_s} << u"Schrijf 3 leerlingen in"_s << true;
    }

    void knop() {
        QFETCH(QStringList, uit);
        QFETCH(QString, tekst);
        QFETCH(bool, kan);
        Blad b;
        for (const QString& id : uit)
            b.model->vink(id, false);
        QCOMPARE(b.model->knoptekst(), tekst);
        QCOMPARE(b.model->kanInschrijven(), kan);
    }

    // Nobody goes along: no first group and a disabled "Schrijf 0 leerlingen in".
    void niemandGaatMee() {
        Blad b;
        // Replaces all enrolments under a model that already exists. Dirk has no lessons in 2025
        // now, yet his 2026 enrolment still puts him with the already enrolled, ahead of the five
        // without lessons.
        b.a.zetInschrijvingen({vak(u"I6"_s, u"L4"_s, {u"Piano"_s, Leerjaar{3, 2}}, 2026)});
        const QList<JaarovergangModel::Groep> groepen = b.groepen();
        QCOMPARE(groepen.size(), 2);
        QCOMPARE(groepen.first().soort, Soort::alIngeschreven);
        QCOMPARE(b.model->knoptekst(), u"Schrijf 0 leerlingen in"_s);
        QVERIFY(!b.model->kanInschrijven());
    }

    // With one subject the text is the bare move; with two, each part starts with its instrument
    // and a middle dot joins them. An empty instrument leaves its part without a name.
    void overgangstekst_data() {
        QTest::addColumn<QList<Vak>>("vakken");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("een vak zonder instrument vooraan")
            << QList<Vak>{{u"Piano"_s, Leerjaar{3, 2}}} << u"3.2 \u2192 3.3"_s;
        QTest::newRow("over de graad") << QList<Vak>{{u"Piano"_s, Leerjaar{3, 3}}} << u"3.3 \u2192 4.1"_s;
        QTest::newRow("einde graad") << QList<Vak>{{u"Piano"_s, Leerjaar{4, 1}}}
                                     << u"4.1 \u2192 4.1 (einde graad)"_s;
        QTest::newRow("zonder doelgroep")
            << QList<Vak>{{u"Piano"_s, Leerjaar{3, 1}, false}} << u"3.1 \u2192 3.1 (einde graad)"_s;
        QTest::newRow("zonder leerjaar")
            << QList<Vak>{{u"Piano"_s, std::nullopt}} << u"leerjaar nog toe te wijzen"_s;
        QTest::newRow("twee vakken met instrument")
            << QList<Vak>{{u"Piano"_s, Leerjaar{3, 2}}, {u"Trompet"_s, Leerjaar{3, 3}}}
            << u"Piano 3.2 \u2192 3.3 \u00B7 Trompet 3.3 \u2192 4.1"_s;
        QTest::newRow("twee vakken, een zonder instrument")
            << QList<Vak>{{QString(), Leerjaar{3, 1}}, {u"Cello"_s, std::nullopt}}
            << u"3.1 \u2192 3.2 \u00B7 Cello leerjaar nog toe te wijzen"_s;
    }

    void overgangstekst() {
        QFETCH(QList<Vak>, vakken);
        QFETCH(QString, tekst);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academieMetGraden()});
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s), leerling(u"L2"_s, u"A1"_s)});
        // An enrolment of another pupil stands first in the store, so a text for L1 that took in
        // other pupils' subjects would show a part too many.
        QList<Inschrijving> inschrijvingen{vak(u"X"_s, u"L2"_s, {u"Piano"_s, Leerjaar{3, 1}})};
        for (qsizetype n = 0; n < vakken.size(); ++n)
            inschrijvingen.append(vak(u"I"_s + QString::number(n), u"L1"_s, vakken.at(n)));
        a.zetInschrijvingen(inschrijvingen);
        JaarovergangModel m(a);
        QCOMPARE(m.overgangstekst(u"L1"_s), tekst);
        // Who does not go along has nothing to move.
        QCOMPARE(m.overgangstekst(u"onbekend"_s), u"leerjaar nog toe te wijzen"_s);
    }

    // The ticked pupils in list order, once; they move to the already-enrolled group and the sheet
    // shows the result.
    void schrijfIn() {
        Blad b;
        b.model->vink(u"L3"_s, false);
        QSignalSpy gewijzigd(b.model.get(), &JaarovergangModel::gewijzigd);
        b.model->schrijfIn();
        QVERIFY(!gewijzigd.isEmpty());
        // Counts pupils, not enrolments: Ann, Bert and the nameless pupil make three, while Bert's
        // two subjects bring the new enrolments to four.
        QCOMPARE(b.model->ingeschreven(), std::optional<qint64>(3));
        QVERIFY(b.model->klaar());
        QCOMPARE(b.model->sluittekst(), u"Klaar"_s);
        QCOMPARE(b.model->resultaattitel(), u"3 leerlingen ingeschreven"_s);
        QCOMPARE(
            b.model->resultaattekst(),
            u"Ze staan nu in 2026\u20132027. Zet de zijbalk op dat schooljaar zodra je eraan begint; "
            u"leerjaren die aan het einde van een graad stonden, blijven staan tot je ze zelf verzet."_s);
        QStringList wie;
        QList<std::optional<Leerjaar>> jaren;
        for (const Inschrijving& i : vanJaar(b.a, 2026)) {
            wie.append(i.leerlingId);
            jaren.append(i.leerjaar);
        }
        // Dirk's 2026 enrolment was in the store already and comes first; the new ones follow in
        // list order, Bert once per subject.
        QCOMPARE(wie, (QStringList{u"L4"_s, u"L1"_s, u"L2"_s, u"L2"_s, u"L7"_s}));
        // The first 3.2 is Dirk's own. Then Ann goes from 3.2 to 3.3, Bert's piano from 3.3 to
        // 4.1, his trumpet stays at 4.1, and L7 goes from 3.1 to 3.2.
        QCOMPARE(jaren, (QList<std::optional<Leerjaar>>{Leerjaar{3, 2}, Leerjaar{3, 3}, Leerjaar{4, 1},
                                                        Leerjaar{4, 1}, Leerjaar{3, 2}}));
        const QList<JaarovergangModel::Groep> groepen = b.groepen();
        // Chris was unticked and is the only one left to go along, hence 0 of 1; the other group
        // holds Dirk and the three new ones.
        QCOMPARE(groepen.at(0).titel, u"Gaan mee \u2014 0 van 1"_s);
        QCOMPARE(groepen.at(1).titel, u"Staan al ingeschreven \u2014 4"_s);
        QCOMPARE(b.model->gaanMee(), QStringList{u"L3"_s});

        // Once only.
        const qsizetype aantal = b.a.inschrijvingen().size();
        // A ticked pupil would normally enable the button. After an enrolment it stays off for
        // this model, and the result keeps its count of three.
        b.model->vink(u"L3"_s, true);
        QVERIFY(!b.model->kanInschrijven());
        b.model->schrijfIn();
        QCOMPARE(b.a.inschrijvingen().size(), aantal);
        QCOMPARE(b.model->ingeschreven(), std::optional<qint64>(3));
    }

    void eenLeerlingIngeschreven() {
        Blad b;
        for (const QString& id : {u"L2"_s, u"L3"_s, u"L7"_s})
            b.model->vink(id, false);
        b.model->schrijfIn();
        QCOMPARE(b.model->resultaattitel(), u"1 leerling ingeschreven"_s);
    }

    // A pupil enrolled in another window moves at once; its stale untick counts nowhere.
    void volgtDeAdministratie() {
        Blad b;
        b.model->vink(u"L1"_s, false);
        QCOMPARE(b.model->piltekst(), u"Vink alles aan"_s);
        QSignalSpy gewijzigd(b.model.get(), &JaarovergangModel::gewijzigd);
        // Enrols through the store and not through the model, so only the model's own listening
        // can bring the groups up to date.
        QVERIFY(b.a.inschrijvingVoorVolgendJaar(u"L1"_s));
        QVERIFY(!gewijzigd.isEmpty());
        const QList<JaarovergangModel::Groep> groepen = b.groepen();
        // L1 was unticked before it left. Had that untick still counted, the pill would keep
        // offering "Vink alles aan" although the three who remain are all ticked.
        QCOMPARE(groepen.at(0).titel, u"Gaan mee \u2014 3 van 3"_s);
        QCOMPARE(groepen.at(1).titel, u"Staan al ingeschreven \u2014 2"_s);
        QCOMPARE(groepen.at(1).rijen.first().id, u"L1"_s);
        QCOMPARE(b.model->piltekst(), u"Vink alles uit"_s);
        QCOMPARE(b.model->knoptekst(), u"Schrijf 3 leerlingen in"_s);

        // A change of the year in view sorts everyone again.
        gewijzigd.clear();
        b.a.zetSchooljaar(Schooljaar{2026});
        QVERIFY(!gewijzigd.isEmpty());
        QCOMPARE(b.model->titel(), u"Naar 2027\u20132028"_s);
    }
};

// The tests use the model without any widget, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(JaarovergangModelTest)
#include "JaarovergangModelTest.moc"

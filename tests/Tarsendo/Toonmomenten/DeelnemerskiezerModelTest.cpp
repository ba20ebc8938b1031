// The participant picker: its branch and grade filters, the search over name and subject, the
// counts, ticks that keep existing programmes, and the removal that asks only about full programmes.
#include "Repetitieopstelling.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Tarsendo/Toonmomenten/DeelnemerskiezerModel.h"

#include "Metatypen.h"
#include <QTest>

namespace {

using M = DeelnemerskiezerModel;

// Id and text are the same string. A single piece is enough to make a programme count as full.
Programmastuk maakStuk(const QString& tekst) {
    Programmastuk s;
    s.id = tekst;
    s.tekst = tekst;
    return s;
}

// Ann (piano and guitar), Zoë and Bram with the choir hour; "Zuid" and "Noord" branches and
// grades 3, 1 and 2 when `vestigingen` is set.
struct Kiezer {
    // Declared before the model, which is built on it: members are destroyed in reverse order, so
    // the model goes first.
    Repetitieopstelling r;
    std::unique_ptr<M> model;

    explicit Kiezer(bool vestigingen = true) {
        if (vestigingen) {
            QList<Academie> academies = r.a->academies();
            // "Zuid" is stored before "Noord" on purpose for the checks: the picker has to list
            // them the other way round.
            academies[0].vestigingen = QList<Academie::Vestiging>{{u"Z"_s, u"Zuid"_s, std::nullopt},
                                                                  {u"N"_s, u"Noord"_s, std::nullopt}};
            r.a->zetAcademies(academies);
            Lesuur zuid = lesuur(u"U1"_s, u"A1"_s);
            zuid.vestiging = u"Z"_s;
            Lesuur noord = lesuur(u"U2"_s, u"A1"_s);
            noord.vestiging = u"N"_s;
            // The two hours are added to a copy of the list, which is then put back whole, so the
            // existing hours, the choir's among them, remain.
            QList<Lesuur> uren = r.a->lesuren();
            uren.append({zuid, noord});
            r.a->zetLesuren(uren);
            QList<Inschrijving> inschrijvingen = r.a->inschrijvingen();
            // E1 gets Zuid and grade 3, E2 Noord and grade 1, E3 Zuid and grade 2. E5 and the
            // choir are given neither, so they drop out as soon as a branch or grade is chosen.
            // The loop changes a copy, which has no effect until it is set below.
            for (Inschrijving& i : inschrijvingen) {
                if (i.id == u"E1"_s)
                    i.lesuurIds = {u"U1"_s}, i.leerjaar = Leerjaar{3, 1};
                if (i.id == u"E2"_s)
                    i.lesuurIds = {u"U2"_s}, i.leerjaar = Leerjaar{1, 2};
                if (i.id == u"E3"_s)
                    i.lesuurIds = {u"U1"_s}, i.leerjaar = Leerjaar{2, 1};
            }
            r.a->zetInschrijvingen(inschrijvingen);
        }
        // Built once the branches and grades are in place. Programmes that a case sets on the
        // administration later still reach the model.
        model = std::make_unique<M>(*r.a, r.concert);
    }
    bool doetMee(const QString& id) const { return model->neemtDeel(id); }
    // Sorted, so the comparisons do not depend on the order in which the picker shows its
    // candidates.
    QStringList getoond() const {
        QStringList ids;
        for (const Toondeelnemer& k : model->getoond())
            ids.append(k.id);
        ids.sort();
        return ids;
    }
};

// Keeps the order of the choices, unlike getoond(), because that order is itself under test.
QStringList namen(const QList<Keuze>& keuzes) {
    QStringList uit;
    for (const Keuze& k : keuzes)
        uit.append(k.naam);
    return uit;
}

} // namespace

class DeelnemerskiezerModelTest : public QObject {
    Q_OBJECT

private slots:
    void filters() {
        Kiezer k;
        QCOMPARE(k.model->titel(), u"Wie doet er mee aan Lenteconcert?"_s);
        QCOMPARE(namen(k.model->vestigingkeuzes()), (QStringList{u"Alle"_s, u"Noord"_s, u"Zuid"_s}));
        QCOMPARE(namen(k.model->graadkeuzes()),
                 (QStringList{u"Alle"_s, u"1e graad"_s, u"2e graad"_s, u"3e graad"_s}));
        // "Alle" carries an invalid QVariant, which stands for no filter.
        QCOMPARE(k.model->graadkeuzes().constFirst().waarde, QVariant());

        // Without branches or grades there is nothing to choose, so the lists are wholly empty and
        // do not even hold "Alle".
        Kiezer zonder(false);
        QVERIFY(zonder.model->vestigingkeuzes().isEmpty());
        QVERIFY(zonder.model->graadkeuzes().isEmpty());
    }

    void filteren_data() {
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<std::optional<QString>>("vestiging");
        QTest::addColumn<std::optional<qint64>>("graad");
        QTest::addColumn<QStringList>("getoond");
        QTest::addColumn<QString>("teltekst");
        // Empty optionals mean no filter. They have names because each value streamed into a row
        // must have exactly the type of its column.
        const std::optional<QString> alle;
        const std::optional<qint64> elke;
        QTest::newRow("alles") << u""_s << alle << elke
                               << QStringList{u"E1"_s, u"E2"_s, u"E3"_s, u"E5"_s, u"groep-H1"_s}
                               << u"5 in de lijst"_s;
        // Blanks alone are no search: everyone stays and the count keeps its short form, not "5
        // van 5 getoond".
        QTest::newRow("treft iedereen")
            << u"  "_s << alle << elke << QStringList{u"E1"_s, u"E2"_s, u"E3"_s, u"E5"_s, u"groep-H1"_s}
            << u"5 in de lijst"_s;
        QTest::newRow("vak") << u"gitaar"_s << alle << elke << QStringList{u"E5"_s} << u"1 van 5 getoond"_s;
        // The tab is trimmed, and case and accents are ignored, so "\tZOE" finds Zoë.
        QTest::newRow("naam zonder accent")
            << u"\tZOE"_s << alle << elke << QStringList{u"E2"_s} << u"1 van 5 getoond"_s;
        // E1 and E3 are in Zuid, yet typing that name finds nobody; the branch has its own filter.
        QTest::newRow("vestiging wordt niet gezocht")
            << u"Zuid"_s << alle << elke << QStringList() << u"0 van 5 getoond"_s;
        // The filter takes the name of the branch, not its id "Z".
        QTest::newRow("vestiging") << u""_s << std::optional(u"Zuid"_s) << elke
                                   << QStringList{u"E1"_s, u"E3"_s} << u"2 van 5 getoond"_s;
        // The grade is the first number of the Leerjaar: E2 has {1, 2} and so is the only one in
        // grade 1.
        QTest::newRow("graad") << u""_s << alle << std::optional<qint64>(1) << QStringList{u"E2"_s}
                               << u"1 van 5 getoond"_s;
    }
    void filteren() {
        QFETCH(QString, zoek);
        QFETCH(std::optional<QString>, vestiging);
        QFETCH(std::optional<qint64>, graad);
        QFETCH(QStringList, getoond);
        QFETCH(QString, teltekst);
        Kiezer k;
        k.model->zetZoek(zoek);
        k.model->zetVestiging(vestiging);
        k.model->zetGraad(graad);
        QCOMPARE(k.getoond(), getoond);
        QCOMPARE(k.model->teltekst(), teltekst);
    }

    // Only shown candidates are ticked; one that takes part keeps its programme.
    void iedereenMetZoekopdracht() {
        // "piano" shows E1, E2 and E3; the guitar enrolment E5 and the choir stay hidden and must
        // not be ticked. Ann already takes part, and her one piece shows that her programme was
        // not replaced by an empty one. That makes three participants.
        Kiezer k;
        Toonprogramma ann = programmaVan(u"T"_s, u"E1"_s);
        ann.stukken = {maakStuk(u"Für Elise"_s)};
        k.r.a->zetToonprogrammas({ann});
        k.model->zetZoek(u"piano"_s);
        k.model->iedereen();
        QVERIFY(k.doetMee(u"E2"_s));
        QVERIFY(k.doetMee(u"E3"_s));
        QVERIFY(!k.doetMee(u"E5"_s));
        QVERIFY(!k.doetMee(u"groep-H1"_s));
        QCOMPARE(Activiteitgegevens::programmaVoor(*k.r.a, {u"T"_s, u"E1"_s}).stukken.size(), 1);
        QCOMPARE(k.model->deelnemerstekst(), u"3 deelnemers"_s);
        QCOMPARE(k.model->teltekst(), u"3 van 5 getoond"_s);
    }

    // The empty ones go at once, the full one after the question; cancelling keeps it.
    void niemandVraagtVoorGevuld() {
        // Four take part and only Ann's programme has a piece. The search hides the choir, so
        // "niemand" leaves it alone although its programme is empty. Zoë and Bram go, Ann waits
        // for the answer: two are left.
        Kiezer k;
        Toonprogramma ann = programmaVan(u"T"_s, u"E1"_s);
        ann.stukken = {maakStuk(u"Für Elise"_s)};
        k.r.a->zetToonprogrammas({ann, programmaVan(u"T"_s, u"E2"_s), programmaVan(u"T"_s, u"E3"_s),
                                  programmaVan(u"T"_s, u"groep-H1"_s)});
        k.model->zetZoek(u"piano"_s);
        k.model->niemand();
        QVERIFY(!k.doetMee(u"E2"_s));
        QVERIFY(!k.doetMee(u"E3"_s));
        QVERIFY(k.doetMee(u"E1"_s));
        QVERIFY(k.doetMee(u"groep-H1"_s));
        QVERIFY(k.model->verwijdering());
        QVERIFY(k.model->verwijdering()->titel().endsWith(u" van Lenteconcert halen?"_s));
        QVERIFY(k.model->verwijdering()->titel().startsWith(u"Ann"_s));
        QCOMPARE(k.model->verwijdering()->knop, u"Haal weg"_s);
        QCOMPARE(k.model->verwijdering()->uitleg, M::weghaaluitleg);
        QCOMPARE(k.model->deelnemerstekst(), u"2 deelnemers"_s);
        // Takes the question away without carrying it out, so Ann still takes part.
        k.model->neemVerwijdering();
        QVERIFY(k.doetMee(u"E1"_s));
        // Asked again and confirmed.
        k.model->haalWeg({u"E1"_s});
        // Only uitvoeren() removes her. The choir is then the last one, which also checks the
        // singular "1 deelnemer".
        k.model->verwijdering()->uitvoeren();
        QVERIFY(!k.doetMee(u"E1"_s));
        QCOMPARE(k.model->deelnemerstekst(), u"1 deelnemer"_s);
    }

    void weghalen_data() {
        // A note makes a programme full just as a piece does, but a note of only spaces and line
        // breaks counts as empty.
        QTest::addColumn<QString>("notitie");
        QTest::addColumn<bool>("vraagt");
        QTest::newRow("notitie") << u"Speelt als eerste"_s << true;
        QTest::newRow("alleen wit") << u"  \n \n"_s << false;
    }
    void weghalen() {
        QFETCH(QString, notitie);
        QFETCH(bool, vraagt);
        Kiezer k;
        Toonprogramma zoe = programmaVan(u"T"_s, u"E2"_s);
        zoe.notitie = notitie;
        k.r.a->zetToonprogrammas({zoe});
        k.model->haalWeg({u"E2"_s});
        // One flag answers both checks: a full programme raises the question and stays for now, an
        // empty one goes without a question.
        QCOMPARE(bool(k.model->verwijdering()), vraagt);
        QCOMPARE(k.doetMee(u"E2"_s), vraagt);
    }

    // With more than one full programme the title gives their number instead of a name, and a
    // single confirmation removes them all.
    void tweeGevuld() {
        Kiezer k;
        Toonprogramma ann = programmaVan(u"T"_s, u"E1"_s);
        ann.notitie = u"x"_s;
        Toonprogramma zoe = programmaVan(u"T"_s, u"E2"_s);
        zoe.notitie = u"y"_s;
        k.r.a->zetToonprogrammas({ann, zoe});
        k.model->niemand();
        QCOMPARE(k.model->verwijdering()->titel(),
                 u"2 deelnemers met een programma van Lenteconcert halen?"_s);
        k.model->verwijdering()->uitvoeren();
        QCOMPARE(k.model->deelnemerstekst(), u"0 deelnemers"_s);
    }

    // Subject and branch are joined by a dot; when the subject is empty its separator goes too.
    // The grade 3 in the candidate is not added, as the subject text already carries "3.1".
    void onderregel() {
        Toondeelnemer d{u"E1"_s, u"Ann"_s, u"Piano · 3.1"_s, u"Zuid"_s, 3, false};
        QCOMPARE(M::onderregel(d), u"Piano · 3.1 · Zuid"_s);
        d.vak.clear();
        QCOMPARE(M::onderregel(d), u"Zuid"_s);
    }
};

// The model needs no widgets, so these cases run without a GUI application.
QTEST_GUILESS_MAIN(DeelnemerskiezerModelTest)
#include "DeelnemerskiezerModelTest.moc"

// The recitals list: which recital shows by default and through a filter, requests taken once, the
// row texts, the add and rehearsal requests and the deletion question with what it removes.
#include "Repetitieopstelling.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Tarsendo/Toonmomenten/ToonmomentenModel.h"

#include "Metatypen.h"
#include <QTest>

// A Lijst joins an administration, a clock that stands still and two pending requests to one
// model. What the model shows follows from the stored activities, the academy filter, an earlier
// choice and the time on that clock. Tests change one of these and read the model again. Sheets
// and the deletion question are state in the model too, so no widget is needed to check them.
Q_DECLARE_METATYPE(QList<Activiteit>)

namespace {

using M = ToonmomentenModel;

// Time stands still at the moment given. That decides which recitals are over, so results do not
// depend on the day the tests run.
struct VasteKlok final : Klok {
    QDateTime moment;
    QDateTime nu() const override { return moment; }
};

// A date gives an end two hours later. Without one the recital still gets 30 June as its date,
// together with the mark that the date is to follow; the tests check that this mark wins over the
// filled-in day.
Activiteit toonmoment(const QString& id, const QString& titel, std::optional<QDateTime> datum,
                      std::optional<QString> academieId = std::nullopt) {
    Activiteit a;
    a.id = id;
    a.soort = Activiteit::Soort::toonmoment;
    a.titel = titel;
    a.schooljaar = Schooljaar{2025};
    a.academieId = std::move(academieId);
    if (datum) {
        a.datum = *datum;
        a.einde = datum->addSecs(7200);
    } else {
        a.datum = brusselOm(6, 30, 0);
        a.datumVolgt = true;
    }
    return a;
}

// The two functions given to the model hand over a request and empty its field in the same step,
// so a test sees from the field whether the model asked. They capture this, so a Lijst must not
// move after it is built. The model is declared last and therefore destroyed first.
struct Lijst {
    Repetitieopstelling r;
    VasteKlok klok;
    std::optional<QString> kies;
    std::optional<Agendaverzoek> verzoek;
    std::unique_ptr<M> model;

    explicit Lijst(QList<Activiteit> activiteiten, QDateTime nu = brusselOm(5, 1, 12)) {
        klok.moment = nu;
        // Replaces the recital from the sample school: the list knows only the activities given
        // here, while r.concert remains as a loose copy with id T.
        r.a->zetActiviteiten(activiteiten);
        model = std::make_unique<M>(*r.a,
                                    M::Verzoeken{[this] { return std::exchange(kies, std::nullopt); },
                                                 [this] { return std::exchange(verzoek, std::nullopt); }},
                                    klok, belgischeKalender());
    }
    // A dash stands for no recital, so that a table row can expect that as plain text.
    QString getoond() const { return model->getoond() ? model->getoond()->id : u"-"_s; }
};

} // namespace

class ToonmomentenModelTest : public QObject {
    Q_OBJECT

private slots:
    void standaardkeuze_data() {
        // QFETCH goes through Qt's meta types, which is why this list type is declared at the top.
        QTest::addColumn<QList<Activiteit>>("activiteiten");
        QTest::addColumn<std::optional<QString>>("academie");
        QTest::addColumn<QString>("getoond");
        // The clock says 1 May at 12:00. So V is over, K and L are still to come, and D has no
        // date yet.
        const Activiteit vorige = toonmoment(u"V"_s, u"Winter"_s, brusselOm(3, 1, 19), u"A1"_s);
        const Activiteit komende = toonmoment(u"K"_s, u"Lente"_s, brusselOm(5, 8, 19), u"A1"_s);
        const Activiteit later = toonmoment(u"L"_s, u"Zomer"_s, brusselOm(6, 8, 19), u"A2"_s);
        const Activiteit volgt = toonmoment(u"D"_s, u"Slot"_s, std::nullopt, u"A1"_s);
        Activiteit lopend = toonmoment(u"W"_s, u"Week"_s, brusselOm(4, 30, 9), u"A1"_s);
        // Began on 30 April and ends on 2 May at 17:00, so it is under way at the clock's time.
        lopend.einde = brusselOm(5, 2, 17);
        QTest::newRow("komend eerst") << QList{vorige, komende, volgt} << std::optional<QString>() << u"K"_s;
        // The end counts, not the begin: W is not over yet, and it starts before K.
        QTest::newRow("nog bezig telt als komend")
            << QList{vorige, lopend, komende} << std::optional<QString>() << u"W"_s;
        // A recital whose date is to follow goes before one that is over.
        QTest::newRow("alles voorbij: datum volgt")
            << QList{vorige, volgt} << std::optional<QString>() << u"D"_s;
        // When all are over the most recent one shows: 20 March rather than 1 March.
        QTest::newRow("alles voorbij: de laatste")
            << QList{vorige, toonmoment(u"V2"_s, u"Maart"_s, brusselOm(3, 20, 19))}
            << std::optional<QString>() << u"V2"_s;
        // Without the filter K would show, being the first to come; in A2 only L is left.
        QTest::newRow("weggefilterd") << QList{vorige, komende, later} << std::optional(u"A2"_s) << u"L"_s;
        QTest::newRow("niets") << QList<Activiteit>() << std::optional<QString>() << u"-"_s;
        // The filter is not dropped when nothing matches: the list then shows no recital at all.
        QTest::newRow("filter zonder treffer") << QList{komende} << std::optional(u"A2"_s) << u"-"_s;
    }
    void standaardkeuze() {
        QFETCH(QList<Activiteit>, activiteiten);
        QFETCH(std::optional<QString>, academie);
        Lijst l(activiteiten);
        l.model->zetAcademie(academie);
        QFETCH(QString, getoond);
        QCOMPARE(l.getoond(), getoond);
    }

    void keuzeOverleeftFilter() {
        Lijst l({toonmoment(u"K"_s, u"Lente"_s, brusselOm(5, 8, 19), u"A1"_s),
                 toonmoment(u"L"_s, u"Zomer"_s, brusselOm(6, 8, 19), u"A2"_s)});
        l.model->kies(u"K"_s);
        // The filter hides the chosen recital, so the default within A2 shows instead. The choice
        // itself is kept and returns once the filter is gone.
        l.model->zetAcademie(u"A2"_s);
        QCOMPARE(l.getoond(), u"L"_s);
        QCOMPARE(l.model->gekozen(), std::optional(u"K"_s));
        l.model->zetAcademie(std::nullopt);
        QCOMPARE(l.getoond(), u"K"_s);
    }

    void verzoekenEenmaal() {
        Lijst l({toonmoment(u"K"_s, u"Lente"_s, brusselOm(5, 8, 19)),
                 toonmoment(u"L"_s, u"Zomer"_s, brusselOm(6, 8, 19))});
        l.kies = u"L"_s;
        l.verzoek = Agendaverzoek{Agendaverzoek::Soort::nieuw, Activiteit::Soort::technischeProef};
        // One call answers both requests: the recital to show and the sheet to open.
        l.model->beantwoord();
        QCOMPARE(l.kies, std::nullopt);
        QCOMPARE(l.verzoek, std::nullopt);
        QCOMPARE(l.getoond(), u"L"_s);
        QCOMPARE(l.model->nieuweSoort(), std::optional(Activiteit::Soort::technischeProef));
        // Nothing pending: the choice and the open sheet stay as they are.
        l.model->sluitBlad();
        l.model->kies(u"K"_s);
        l.model->beantwoord();
        QCOMPARE(l.getoond(), u"K"_s);
        QCOMPARE(l.model->nieuweSoort(), std::nullopt);
        // An unknown id leaves the default in force; "agendas" opens nothing.
        l.kies = u"weg"_s;
        l.verzoek = Agendaverzoek{Agendaverzoek::Soort::agendas, Activiteit::Soort::andere};
        l.model->beantwoord();
        QCOMPARE(l.getoond(), u"K"_s);
        QCOMPARE(l.kies, std::nullopt);
        QCOMPARE(l.model->nieuweSoort(), std::nullopt);
        QCOMPARE(l.model->repetitieVoor(), std::nullopt);
    }

    // The rehearsal goes with the recital of the whole list, whatever the academy filter shows.
    void repetitieverzoek() {
        Lijst l({toonmoment(u"K"_s, u"Lente"_s, brusselOm(5, 8, 19), u"A1"_s),
                 toonmoment(u"L"_s, u"Zomer"_s, brusselOm(6, 8, 19), u"A2"_s)});
        l.model->zetAcademie(u"A2"_s);
        l.verzoek = Agendaverzoek{Agendaverzoek::Soort::nieuw, Activiteit::Soort::pianorepetitie};
        l.model->beantwoord();
        QVERIFY(l.model->repetitieVoor());
        // The id holds the recital and then the participant, who is absent here. K on 8 May is the
        // first to come in the whole list, although the filter shows L.
        QCOMPARE(l.model->repetitieVoor()->id(), u"nieuw-K-"_s);

        Lijst leeg({});
        leeg.verzoek = l.verzoek =
            Agendaverzoek{Agendaverzoek::Soort::nieuw, Activiteit::Soort::pianorepetitie};
        leeg.model->beantwoord();
        QVERIFY(leeg.model->repetitieVoor());
        // Without any recital the sheet still opens, for a rehearsal that belongs to none.
        QCOMPARE(leeg.model->repetitieVoor()->id(), u"nieuw-los-"_s);
    }

    void rijen() {
        Activiteit volgt = toonmoment(u"D"_s, u"Slot"_s, std::nullopt);
        volgt.plaats = u"Aula"_s;
        Activiteit vorige = toonmoment(u"V"_s, u"Winter"_s, brusselOm(3, 7, 19));
        vorige.plaats = u"Zaal"_s;
        Lijst l({vorige, l_t(), volgt});
        // One programme for V, two for T and none for D. That covers the singular text, the
        // plural, and zero, which takes the plural as well.
        l.r.a->zetToonprogrammas(
            {programmaVan(u"V"_s, u"E1"_s), programmaVan(u"T"_s, u"E1"_s), programmaVan(u"T"_s, u"E2"_s)});
        const QList<M::Rij> rijen = l.model->rijen();
        QCOMPARE(rijen.size(), 3);
        QCOMPARE(rijen[0].details, u"za 7 mrt. · Zaal"_s);
        QCOMPARE(rijen[0].hulp, u"1 leerling doet mee"_s);
        // V ended on 7 March, well before the clock's 1 May.
        QVERIFY(rijen[0].voorbij);
        QVERIFY(!rijen[0].gekozen);
        QCOMPARE(rijen[1].aantal, 2);
        QCOMPARE(rijen[1].hulp, u"2 leerlingen doen mee"_s);
        QCOMPARE(rijen[1].symbool, u"music.mic"_s);
        // Nobody chose T: a row also counts as chosen when its recital shows by default.
        QVERIFY(rijen[1].gekozen);
        QCOMPARE(rijen[1].academies, std::optional(u"Zuid"_s));
        // The day filled in for a date to follow, 30 June, must not appear in the row.
        QCOMPARE(rijen[2].details, u"Datum volgt · Aula"_s);
        QVERIFY(rijen[2].datumVolgt);
        QVERIFY(!rijen[2].voorbij);
        QCOMPARE(rijen[2].hulp, u"0 leerlingen doen mee"_s);
        // A recital without an academy gets the general name instead of an empty line.
        QCOMPARE(rijen[2].academies, std::optional(u"Algemeen"_s));
        // A past recital that is chosen is not dimmed.
        l.model->kies(u"V"_s);
        QVERIFY(l.model->rijen()[0].gekozen);
        // With one academy there are no academy lines.
        l.r.a->zetAcademies({academie(u"A1"_s)});
        // The recital is still linked to A2, but with a single academy the line is left out
        // altogether.
        QCOMPARE(l.model->rijen()[1].academies, std::nullopt);
        QVERIFY(!l.model->toontAcademiefilter());
    }

    void verwijdering_data() {
        QTest::addColumn<int>("deelnemers");
        QTest::addColumn<QString>("uitleg");
        // Three texts: without participants there is no word about programmes or repertoire, one
        // takes the singular and three the plural.
        QTest::newRow("geen") << 0 << u"Het verdwijnt ook uit Activiteiten."_s;
        QTest::newRow("een") << 1
                             << u"Het verdwijnt ook uit Activiteiten, met de programma's van 1 deelnemer. "
                                "Het repertoire blijft staan."_s;
        QTest::newRow("drie") << 3
                              << u"Het verdwijnt ook uit Activiteiten, met de programma's van 3 deelnemers. "
                                 "Het repertoire blijft staan."_s;
    }
    void verwijdering() {
        QFETCH(int, deelnemers);
        Lijst l({l_t(), toonmoment(u"L"_s, u"Zomer"_s, brusselOm(6, 8, 19))});
        // Cuts the list to the first 0, 1 or 3 programmes, so the number in the question must
        // equal the number stored.
        l.r.a->zetToonprogrammas(QList{programmaVan(u"T"_s, u"E1"_s), programmaVan(u"T"_s, u"E2"_s),
                                       programmaVan(u"T"_s, u"groep-H1"_s)}
                                     .mid(0, deelnemers));
        // T is chosen first, so that deleting it also has to clear the choice; L then shows by
        // default.
        l.model->kies(u"T"_s);
        // Only puts the question in the model; recital and programmes go when its action runs.
        l.model->vraagVerwijdering(l.r.concert);
        QVERIFY(l.model->verwijdering());
        QCOMPARE(l.model->verwijdering()->titel(), u"“Lenteconcert” verwijderen?"_s);
        QCOMPARE(l.model->verwijdering()->knop, u"Verwijder"_s);
        QFETCH(QString, uitleg);
        QCOMPARE(l.model->verwijdering()->uitleg, uitleg);
        // A copy, because the question lives inside the model and its action is run after the
        // model has been told to let go of it.
        const Verwijdering v = *l.model->verwijdering();
        l.model->neemVerwijdering();
        v.uitvoeren();
        QCOMPARE(l.model->gekozen(), std::nullopt);
        QCOMPARE(l.getoond(), u"L"_s);
        // Asked of the administration itself: the programmes must be gone together with their
        // recital.
        QVERIFY(Activiteitgegevens::programmasVanToonmoment(*l.r.a, u"T"_s).isEmpty());
    }

    void anderVerwijderenLaatKeuze() {
        Lijst l({l_t(), toonmoment(u"L"_s, u"Zomer"_s, brusselOm(6, 8, 19))});
        l.model->kies(u"L"_s);
        l.model->vraagVerwijdering(l.r.concert);
        // Deletes T while L is chosen, so the choice has no reason to change.
        l.model->verwijdering()->uitvoeren();
        QCOMPARE(l.model->gekozen(), std::optional(u"L"_s));
    }

    void bewaren() {
        Lijst l({l_t()});
        Activiteit nieuw = toonmoment(u"N"_s, u"Proef"_s, brusselOm(5, 20, 10));
        nieuw.soort = Activiteit::Soort::technischeProef;
        // Storing a new one also chooses it. By default T on 9 May would show, before N on 20 May.
        l.model->bewaarNieuw(nieuw);
        QCOMPARE(l.getoond(), u"N"_s);
        Activiteit gewijzigd = l.r.concert;
        gewijzigd.titel = u"Zomerconcert"_s;
        // Storing a changed recital leaves the choice alone: N stays in view although T was
        // edited.
        l.model->bewaarGewijzigd(gewijzigd);
        QCOMPARE(l.getoond(), u"N"_s);
        // An activity without programme is stored but not listed; the default stays in force.
        Activiteit ander = toonmoment(u"X"_s, u"Etentje"_s, brusselOm(5, 2, 19));
        ander.soort = Activiteit::Soort::andere;
        l.model->bewaarNieuw(ander);
        // The view falls back to T, the first to come, and does not return to N, which was chosen
        // before.
        QCOMPARE(l.getoond(), u"T"_s);
        QCOMPARE(l.model->lijst().size(), 2);
    }

    void bladen() {
        Lijst l({l_t()});
        l.model->openProgramma(u"T"_s, u"E1"_s);
        QCOMPARE(l.model->programma()->id(), u"T_E1"_s);
        l.model->openRepetitie(u"T"_s, std::nullopt);
        // One sheet at a time: opening the rehearsal closes the programme, just as choosing
        // participants closes the rehearsal below.
        QCOMPARE(l.model->programma(), std::nullopt);
        QCOMPARE(l.model->repetitieVoor()->id(), u"nieuw-T-"_s);
        l.model->kiesDeelnemers(l.r.concert);
        QCOMPARE(l.model->repetitieVoor(), std::nullopt);
        QCOMPARE(l.model->leerlingenVoor()->id, u"T"_s);
        l.model->sluitBlad();
        QCOMPARE(l.model->leerlingenVoor(), std::nullopt);
    }

private:
    // Has the id, title and time of the sample school's recital, so that r.concert can be handed
    // to the model as if it came from this list.
    static Activiteit l_t() {
        Activiteit t = toonmoment(u"T"_s, u"Lenteconcert"_s, brusselOm(5, 9, 19), u"A2"_s);
        return t;
    }
};

QTEST_GUILESS_MAIN(ToonmomentenModelTest)
#include "ToonmomentenModelTest.moc"

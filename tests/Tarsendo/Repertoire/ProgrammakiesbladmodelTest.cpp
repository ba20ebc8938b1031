// The sheet that puts works and parts on a recital programme: pieces added and taken back, pieces
// that were there before, texts with spaces, free pieces, a group, and the store's new piece with
// the repertoire item it brings along.
#include "../Kern/Repertoireopstelling.h"

#include "Kern/Bibliotheek/Repertoiregegevens.h"
#include "Tarsendo/Repertoire/Programmakiesbladmodel.h"
#include "Tarsendo/Repertoire/Werkdelenkiezermodel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Programmastuk stuk(const QString& id, std::optional<QString> werkId, const QString& tekst) {
    Programmastuk s;
    s.id = id;
    s.werkId = std::move(werkId);
    s.tekst = tekst;
    return s;
}

struct Blad {
    Repertoireopstelling o;
    Administratie& a = o.maak();
    Werk duo = repertoirewerk(u"W"_s, u"Duo"_s, {u"Allegro"_s, u"Adagio"_s});
    Werk lied = repertoirewerk(u"L"_s, u"Lied"_s);
    Toonprogramma programma;
    int geschreven = 0;

    Blad() {
        a.zetWerken({duo, lied});
        a.zetLeerlingen({leerling(u"P"_s, u"A1"_s, u"Ann"_s, u"Peeters"_s)});
        a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s)});
    }
    std::unique_ptr<Programmakiesbladmodel> maak(const QString& deelnemer = u"I"_s) {
        return std::make_unique<Programmakiesbladmodel>(
            a, deelnemer,
            Programmakiesbladmodel::Programmabinding{[this] { return programma; },
                                                     [this](const Toonprogramma& p) {
                                                         programma = p;
                                                         ++geschreven;
                                                     }},
            &o.voorkeuren);
    }
    QStringList teksten() const {
        QStringList uit;
        for (const Programmastuk& s : programma.stukken)
            uit.append(s.werkId.value_or(u"-"_s) + u':' + s.tekst);
        return uit;
    }
};

Kastwerk eigenwerk(const Werk& werk) {
    return Kastwerk{werk, std::nullopt, std::nullopt};
}

const Repertoirekeuzestand geen{false, false};
const Repertoirekeuzestand vinkje{true, false};
const Repertoirekeuzestand weg{true, true};

} // namespace

class ProgrammakiesbladmodelTest : public QObject {
    Q_OBJECT

private slots:
    // A part goes on as a piece of that name, with the part on the pupil's repertoire; a second click
    // takes the piece back and leaves the repertoire item.
    void deelErbijEnWeer() {
        Blad b;
        b.programma.stukken = {stuk(u"vrij"_s, std::nullopt, u"Improvisatie"_s)};
        auto m = b.maak();
        QCOMPARE(m->kiezer().titel(), u"Op het programma zetten"_s);
        QCOMPARE(m->kiezer().ondertitel(), u"Ann Peeters"_s);
        QCOMPARE(m->kiezer().waarop(), u"het programma"_s);

        m->kiezer().klikWerk(u"W"_s);
        m->kiezer().klikDeel(u"W"_s, u"Allegro"_s);
        QCOMPARE(b.teksten(), (QStringList{u"-:Improvisatie"_s, u"W:Allegro"_s}));
        const Programmastuk nieuw = b.programma.stukken.last();
        QVERIFY(nieuw.rollen.isEmpty());
        QCOMPARE(b.a.repertoire().size(), 1);
        QCOMPARE(b.a.repertoire().first().delen, QStringList{u"Allegro"_s});
        QCOMPARE(nieuw.repertoireId, b.a.repertoire().first().id);
        QCOMPARE(m->nieuw(), QSet<QString>{nieuw.id});
        QCOMPARE(m->rijstand(b.duo), (Kiesrijstand{true, true, u"op het programma: Allegro"_s}));
        QCOMPARE(m->stand(b.duo, u"Allegro"_s), weg);
        QCOMPARE(m->stand(b.duo, std::nullopt), geen);

        m->kiezer().klikDeel(u"W"_s, u"Allegro"_s);
        QCOMPARE(b.teksten(), QStringList{u"-:Improvisatie"_s});
        QVERIFY(m->nieuw().isEmpty());
        QCOMPARE(b.a.repertoire().size(), 1);
        QCOMPARE(b.geschreven, 2);

        // A whole work just added has no text of its own.
        m->kiezer().klikWerk(u"L"_s);
        QCOMPARE(m->rijstand(b.lied), (Kiesrijstand{true, true, u"staat al op het programma"_s}));
        QCOMPARE(b.teksten().last(), u"L:"_s);
    }

    // Pieces from before the sheet opened are never taken off; spaces and tabs round a part's name
    // do not matter; a text that is no part counts as on but ticks nothing.
    void eerdereStukken() {
        Blad b;
        b.programma.stukken = {stuk(u"heel"_s, u"L"_s, QString()), stuk(u"a1"_s, u"W"_s, u" \tAdagio "_s),
                               stuk(u"a2"_s, u"W"_s, u"Adagio"_s),
                               stuk(u"vrij"_s, std::nullopt, u"Allegro"_s)};
        auto m = b.maak();
        QCOMPARE(m->stukkenPerWerk().value(u"W"_s).size(), 2);
        QVERIFY(!m->stukkenPerWerk().contains(QString()));
        QCOMPARE(m->rijstand(b.lied), (Kiesrijstand{true, false, u"staat al op het programma"_s}));
        QCOMPARE(m->stand(b.lied, std::nullopt), vinkje);
        QCOMPARE(m->rijstand(b.duo).staat, u"op het programma: Adagio, Adagio"_s);
        QCOMPARE(m->stand(b.duo, u"Adagio"_s), vinkje);
        QCOMPARE(m->stand(b.duo, u"Allegro"_s), geen); // the free piece is not the work's
        m->wissel(eigenwerk(b.lied), std::nullopt);
        m->wissel(eigenwerk(b.duo), u"Adagio"_s);
        QCOMPARE(b.geschreven, 0);
        QVERIFY(b.a.repertoire().isEmpty());

        b.programma.stukken = {stuk(u"c"_s, u"W"_s, u"Cadens"_s)};
        m->verfris();
        QCOMPARE(m->rijstand(b.duo), (Kiesrijstand{true, false, u"staat al op het programma"_s}));
        QCOMPARE(m->stand(b.duo, std::nullopt), geen);
        m->wissel(eigenwerk(b.duo), std::nullopt);
        QCOMPARE(b.teksten(), (QStringList{u"W:Cadens"_s, u"W:"_s}));
        // The whole work on the repertoire; a part added later does not narrow that item.
        QCOMPARE(b.a.repertoire().size(), 1);
        QVERIFY(b.a.repertoire().first().heleWerk());
        m->wissel(eigenwerk(b.duo), u"Allegro"_s);
        QCOMPARE(b.a.repertoire().size(), 1);
        QVERIFY(b.a.repertoire().first().heleWerk());
        QCOMPARE(b.programma.stukken.last().repertoireId, b.a.repertoire().first().id);
    }

    // A group: named after its hour; every member gets the work from the store.
    void groep() {
        Blad b;
        b.o.groepsuur(u"U"_s, {u"I1"_s, u"I2"_s});
        auto m = b.maak(u"groep-U"_s);
        QCOMPARE(m->kiezer().ondertitel(), b.a.groepsuurnaam(b.a.lesuurMetId(u"U"_s)));
        m->wissel(eigenwerk(b.duo), u"Adagio"_s);
        QCOMPARE(b.teksten(), QStringList{u"W:Adagio"_s});
        QVERIFY(!b.programma.stukken.first().repertoireId);
        const QList<RepertoireItem> items =
            Repertoiregegevens::itemsVanWerk(b.a, u"W"_s, Repertoiredoel::groep(u"U"_s));
        QCOMPARE(items.size(), 2);
        for (const RepertoireItem& item : items)
            QCOMPARE(item.delen, QStringList{u"Adagio"_s});
    }

    // A colleague's work: one copy and one piece, and the second click takes it back.
    void collegawerkTweemaal() {
        Blad b;
        b.a.zetGedeeldMetMij({leendeling(u"C"_s, u"Carla"_s)});
        const Werk etude = repertoirewerk(u"G"_s, u"Etude"_s);
        b.a.zetGeleend({{u"C"_s, {etude}}});
        const Kastwerk geleend{etude, u"C"_s, u"Carla"_s};
        auto m = b.maak();
        m->wissel(geleend, std::nullopt);
        QCOMPARE(b.a.werken().size(), 3);
        const QString kopie = b.a.werken().last().id;
        QCOMPARE(b.teksten(), QStringList{kopie + u':'});
        QVERIFY(m->kiezer().rijVanWerk(kopie));
        QVERIFY(!m->kiezer().rijVanWerk(u"C|G"_s));
        m->wissel(geleend, std::nullopt);
        QVERIFY(b.programma.stukken.isEmpty());
        QCOMPARE(b.a.werken().size(), 3);
        QCOMPARE(b.a.repertoire().size(), 1);
    }

    // A colleague's work with the id of an own work on the programme: its row shows nothing of the own
    // work, and a click puts its copy on, not the own work a second time.
    void collegawerkMetEigenId() {
        Blad b;
        b.a.zetGedeeldMetMij({leendeling(u"C"_s, u"Carla"_s)});
        const Kastwerk wals{repertoirewerk(u"L"_s, u"Wals"_s), u"C"_s, u"Carla"_s};
        b.a.zetGeleend({{u"C"_s, {wals.werk}}});
        auto m = b.maak();
        m->wissel(eigenwerk(b.lied), std::nullopt);
        QCOMPARE(b.teksten(), QStringList{u"L:"_s});
        QCOMPARE(m->kiezer().werkrij(wals).stand, Kiesrijstand());
        m->wissel(wals, std::nullopt);
        const QString kopie = b.a.werken().last().id;
        QCOMPARE(b.a.werkMetId(kopie)->titel, u"Wals"_s);
        QCOMPARE(b.teksten(), (QStringList{u"L:"_s, kopie + u':'}));
    }

    // The store gives no piece for a work it cannot find: nothing changes.
    void geenStuk() {
        Blad b;
        auto m = b.maak();
        m->wissel(eigenwerk(repertoirewerk(u"weg"_s, u"Weg"_s)), std::nullopt);
        QCOMPARE(b.geschreven, 0);
        QVERIFY(m->nieuw().isEmpty());
    }
};

QTEST_GUILESS_MAIN(ProgrammakiesbladmodelTest)
#include "ProgrammakiesbladmodelTest.moc"

// The store's own and borrowed works: saving one or many, privacy and numbers, repertoire items kept
// with their works, the borrowed libraries with their hidden and duplicate works, and single files.
#include "Nepbestandsopslag.h"
#include "Opstelling.h"
#include "Wachten.h"

#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A work without a title takes its id as title, so sorting by title stays predictable: work w
// sorts as "w".
Werk werk(const QString& id, const QString& titel = {}) {
    Werk w;
    w.id = id;
    w.titel = titel.isEmpty() ? id : titel;
    return w;
}

// The id follows from the owner alone, so two shares of the same owner also have the same id. The
// default receiver is L1, the teacher maakIngelogd signs in.
Deling deling(const QString& eigenaar, const std::optional<QString>& ontvanger = u"L1"_s,
              const QString& naam = u"Collega"_s) {
    Deling d;
    d.id = eigenaar + u"-deling"_s;
    d.eigenaarId = eigenaar;
    d.eigenaarNaam = naam;
    d.ontvangerId = ontvanger;
    return d;
}

// Writes each work as owner:id, with "eigen" for an own work, and keeps the order of the list. One
// comparison then checks content, owner and order, also where two owners have a work with the same
// id.
QStringList kastIds(const QList<Kastwerk>& lijst) {
    QStringList uit;
    for (const Kastwerk& k : lijst)
        uit.append(k.eigenaarId.value_or(u"eigen"_s) + u':' + k.id());
    return uit;
}

// The fake file store is built on the same g as the rest of the setup, so file transfers and
// record writes end up in one log. The base class is constructed first, which is why g can be used
// here.
struct Werkopstelling : Opstelling {
    std::shared_ptr<Nepbestandsopslag> opslag = std::make_shared<Nepbestandsopslag>(g);
    // Puts the fake store in place before a test can call maak.
    Werkopstelling() { bestanden = opslag; }
    // Signed in as L1, with the library settings read.
    Administratie& maakIngelogd(bool lijstenGelezen = true) {
        Administratie& a = maak(record<Leerkracht>([&](Leerkracht& r) { r.id = u"L1"_s; }));
        // The snapshot serves to set the flag that the library lists were read. Without that flag
        // hiding borrowed works writes nothing, which verbergenEnTerughalen checks by passing
        // false.
        Administratie::Momentopname opname;
        opname.bibliotheeklijstenGelezen = lijstenGelezen;
        a.neemMomentopnameOver(opname);
        // Signing in and the snapshot may leave entries of their own; clearing the log lets a test
        // compare it with exactly its own writes.
        g->log.clear();
        return a;
    }
};

} // namespace

// Most checks look at three things together: what memory holds, what was written according to the
// log, and how far the library version moved.
class AdministratieWerkenTest : public QObject {
    Q_OBJECT

private slots:
    // Follows single saves: replacing a work, adding one, refusing a borrowed one, and an id that
    // is both own and borrowed.
    void werkBewaren() {
        Werkopstelling o;
        Administratie& a = o.maakIngelogd();
        Werk eerste = werk(u"W"_s, u"Eerste"_s);
        // W is in the list twice to show which of the two a save replaces. X is an own work and
        // also, one line further, a borrowed one; G is borrowed only.
        a.zetWerken({eerste, werk(u"X"_s), eerste});
        a.zetGeleend({{u"C"_s, {werk(u"G"_s), werk(u"X"_s)}}});
        const qint64 versie = a.bibliotheekversie();

        // Normalised before it is kept: a grade of an unknown part goes.
        Werk gewijzigd = werk(u"W"_s, u"Nieuw"_s);
        gewijzigd.deelgraden = {{u"weg"_s, Werk::Graad::derde}};
        a.bewaarWerk(gewijzigd);
        QCOMPARE(a.werken()[0].titel, u"Nieuw"_s);
        QVERIFY(a.werken()[0].deelgraden.isEmpty());
        QCOMPARE(a.werken()[2].titel, u"Eerste"_s); // only the first of two with the id
        // An id that isn't in the library yet goes to the end of the list.
        a.bewaarWerk(werk(u"N"_s));
        QCOMPARE(ids(a.werken()).last(), u"N"_s);
        // One step for W and one for N: a single save raises the version once.
        QCOMPARE(a.bibliotheekversie(), versie + 2);

        // A colleague's work never enters the own library; an own work with the same id as one does.
        a.bewaarWerk(werk(u"G"_s));
        // The refused save of G leaves the version where it was, so nothing that follows the
        // version has to refresh. The write log further down has no G either.
        QCOMPARE(a.bibliotheekversie(), versie + 2);
        QVERIFY(!a.werkMetId(u"G"_s));
        a.bewaarWerk(werk(u"X"_s, u"Eigen X"_s));
        QCOMPARE(o.schrijfacties(), (QStringList{u"bewaarWerk W"_s, u"bewaarWerk N"_s, u"bewaarWerk X"_s}));
        QVERIFY(Bibliotheekgegevens::isGeleendWerk(a, u"G"_s));
        // X is also in the library of C, but the own work takes precedence. An id found nowhere
        // isn't borrowed either.
        QVERIFY(!Bibliotheekgegevens::isGeleendWerk(a, u"X"_s));
        QVERIFY(!Bibliotheekgegevens::isGeleendWerk(a, u"onbekend"_s));
    }

    // Saving in a batch differs from saving one by one: a single write, a single version step, and
    // no normalising.
    void werkenBewaren() {
        Werkopstelling o;
        Administratie& a = o.maakIngelogd();
        a.zetWerken({werk(u"A"_s)});
        a.zetGeleend({{u"C"_s, {werk(u"G"_s)}}});
        const qint64 versie = a.bibliotheekversie();
        Werk nietGenormaliseerd = werk(u"N"_s);
        nietGenormaliseerd.deelgraden = {{u"weg"_s, Werk::Graad::derde}};
        // The three take different routes: A replaces the own work, G is dropped because it is
        // borrowed, and N is added at the end. That is why the write names A and N.
        wacht(a.bewaarWerken({werk(u"A"_s, u"Nieuw A"_s), werk(u"G"_s), nietGenormaliseerd}));
        QCOMPARE(ids(a.werken()), (QStringList{u"A"_s, u"N"_s}));
        QCOMPARE(a.werken()[0].titel, u"Nieuw A"_s);
        QCOMPARE(a.werken()[1].deelgraden.size(), 1); // stored as given
        QCOMPARE(a.bibliotheekversie(), versie + 1);  // once for the batch
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarWerken A,N"_s});

        // Nothing left to keep: the repository is still asked, with nothing.
        o.g->log.clear();
        // With G dropped the batch is empty, just like the second call, and both still lead to a
        // write with no ids.
        wacht(a.bewaarWerken({werk(u"G"_s)}));
        wacht(a.bewaarWerken({}));
        QCOMPARE(o.schrijfacties(), (QStringList{u"bewaarWerken "_s, u"bewaarWerken "_s}));

        // A refusal reaches the caller; memory shows none of the works as saved.
        o.g->schrijvenFaalt = true;
        QVERIFY_THROWS_EXCEPTION(Nepfout, wacht(a.bewaarWerken({werk(u"Z"_s), werk(u"A"_s, u"Weer A"_s)})));
        QVERIFY(!a.werkMetId(u"Z"_s));
        QCOMPARE(a.werkMetId(u"A"_s)->titel, u"Nieuw A"_s);
    }

    // Two rules about own works: which ones a change of privacy writes, and how the next free
    // number within a grade is found.
    void priveEnWerknummer() {
        Werkopstelling o;
        Administratie& a = o.maakIngelogd();
        // Builds a work with a grade and a number that may both be missing, since a missing one
        // has to be left out of the numbering.
        const auto genummerd = [](const QString& id, std::optional<Werk::Graad> graad,
                                  std::optional<qint64> n) {
            Werk w = werk(id);
            w.graad = graad;
            w.nummer = n;
            return w;
        };
        Werk prive = genummerd(u"P"_s, Werk::Graad::derde, 3);
        prive.prive = true;
        a.zetWerken({prive, genummerd(u"B"_s, Werk::Graad::derde, 7),
                     genummerd(u"C"_s, Werk::Graad::derde, 12), genummerd(u"D"_s, Werk::Graad::vierde, 40),
                     genummerd(u"E"_s, std::nullopt, 90),
                     genummerd(u"F"_s, Werk::Graad::derde, std::nullopt)});
        const qint64 versie = a.bibliotheekversie();
        // Four ids, two writes: the unknown one is ignored and P is private already. C comes
        // before B in the log because the order of the ids given is followed. Each work changed
        // raises the version by one.
        a.zetPrive(true, {u"C"_s, u"onbekend"_s, u"P"_s, u"B"_s});
        QCOMPARE(o.schrijfacties(), (QStringList{u"bewaarWerk C"_s, u"bewaarWerk B"_s}));
        QCOMPARE(a.bibliotheekversie(), versie + 2);
        QVERIFY(a.werkMetId(u"B"_s)->prive);

        // The highest number in the third grade plus one: 3, 7 and 12 give 13. F has no number, D
        // is in another grade and E, with 90, has no grade, so none of them counts.
        QCOMPARE(Bibliotheekgegevens::volgendWerknummer(a, Werk::Graad::derde), 13);
        // The work named last is left out, so its own number doesn't push the answer up: without C
        // the highest is 7, which gives 8.
        QCOMPARE(Bibliotheekgegevens::volgendWerknummer(a, Werk::Graad::derde, u"C"_s), 8);
        // D is the one work in its grade. With D left out the numbering starts at 1, the same as
        // for a grade without works.
        QCOMPARE(Bibliotheekgegevens::volgendWerknummer(a, Werk::Graad::vierde, u"D"_s), 1);
        QCOMPARE(Bibliotheekgegevens::volgendWerknummer(a, Werk::Graad::tweede), 1);
    }

    // One long scenario in which the steps build on each other: later checks go by position in the
    // repertoire, so an item added or moved early on shifts those further down.
    void repertoireBijWerken() {
        Werkopstelling o;
        Administratie& a = o.maakIngelogd();
        Werk sonate = werk(u"W"_s, u"Sonate"_s);
        sonate.componist = u"Clementi"_s;
        a.zetWerken({sonate});
        a.zetGeleend({{u"C"_s, {werk(u"G"_s)}}});

        RepertoireItem eigen = repertoireItem(u"r1"_s, u"I1"_s);
        // Allegro is in the list twice on purpose: counting must see one item, while renaming must
        // change both places.
        eigen.delen = {u"Allegro"_s, u"Rondo"_s, u"Allegro"_s};
        eigen.afgewerkteDelen = {u"Allegro"_s};
        RepertoireItem enkelAfgewerkt = repertoireItem(u"r2"_s, u"I2"_s);
        enkelAfgewerkt.delen = {u"Rondo"_s};
        // A finished part that isn't among the parts played. It must not count as Allegro, nor be
        // renamed with it.
        enkelAfgewerkt.afgewerkteDelen = {u"Allegro"_s};
        RepertoireItem weg = repertoireItem(u"r3"_s, u"I3"_s);
        // Points to a work that is no longer in the library, but the item still has its title.
        weg.werkId = u"verwijderd"_s;
        weg.titel = u"Sarabande"_s;
        RepertoireItem geleend = repertoireItem(u"r4"_s, u"I4"_s);
        geleend.werkId = u"G"_s;
        a.zetRepertoire({eigen, enkelAfgewerkt, weg, geleend});

        QCOMPARE(Repertoiregegevens::werkVanRepertoireItem(a, eigen), std::optional<Werk>(sonate));
        const std::optional<Werk> plaatshouder = Repertoiregegevens::werkVanRepertoireItem(a, weg);
        QVERIFY(plaatshouder);
        Werk verwacht = werk(u"verwijderd"_s, u"Sarabande"_s);
        QCOMPARE(*plaatshouder, verwacht);
        // A borrowed work is not consulted: without a kept title there is nothing.
        QCOMPARE(Repertoiregegevens::werkVanRepertoireItem(a, geleend), std::nullopt);

        // Items are counted, not mentions: r1 has Allegro twice and counts once, and r2 has it
        // just among its finished parts. Rondo is played in both items, hence 2.
        QCOMPARE(Bibliotheekgegevens::aantalRepertoireMetDeel(a, u"W"_s, u"Allegro"_s), 1);
        QCOMPARE(Bibliotheekgegevens::aantalRepertoireMetDeel(a, u"W"_s, u"Rondo"_s), 2);
        QCOMPARE(Repertoiregegevens::aantalOpRepertoire(a, u"W"_s), 2);
        QCOMPARE(Repertoiregegevens::aantalOpRepertoire(a, u"niets"_s), 0);

        const qint64 versie = a.bibliotheekversie();
        // The same name and an empty name are both refused before anything is written. The version
        // taken above also covers these two calls, so the single step checked later belongs to the
        // real renaming.
        a.hernoemDeel(u"Allegro"_s, u"Allegro"_s, u"W"_s);
        a.hernoemDeel(u"Allegro"_s, u""_s, u"W"_s);
        QVERIFY(o.g->log.isEmpty());
        // Changes the parts and the finished parts of r1. r2 doesn't play Allegro, so it stays as
        // it is and isn't written.
        a.hernoemDeel(u"Allegro"_s, u"Allegro vivace"_s, u"W"_s);
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarRepertoireItem r1"_s});
        QCOMPARE(a.bibliotheekversie(), versie + 1);
        QCOMPARE(a.repertoire()[0].delen,
                 (QStringList{u"Allegro vivace"_s, u"Rondo"_s, u"Allegro vivace"_s}));
        QCOMPARE(a.repertoire()[0].afgewerkteDelen, QStringList{u"Allegro vivace"_s});
        QCOMPARE(a.repertoire()[1].afgewerkteDelen, QStringList{u"Allegro"_s}); // it plays no Allegro

        // Parts join the enrolment's item; an item of the whole work takes none.
        o.g->log.clear();
        // r2 already has Rondo, so just Menuet is added at the end. The result tells whether
        // something was added: the same call with Rondo alone gives false.
        QVERIFY(a.voegDelenToe({u"Rondo"_s, u"Menuet"_s}, u"W"_s, u"I2"_s));
        QCOMPARE(a.repertoire()[1].delen, (QStringList{u"Rondo"_s, u"Menuet"_s}));
        QVERIFY(!a.voegDelenToe({u"Rondo"_s}, u"W"_s, u"I2"_s));
        // An item without parts stands for the whole work; Rondo is already included in it, so the
        // call for I5 changes nothing.
        RepertoireItem geheel = repertoireItem(u"r5"_s, u"I5"_s);
        a.bewaarRepertoireItem(geheel);
        QVERIFY(!a.voegDelenToe({u"Rondo"_s}, u"W"_s, u"I5"_s));
        // I6 has no item for this work yet, so one is made with the parts asked for and with the
        // title of the work.
        QVERIFY(a.voegDelenToe({u"Rondo"_s}, u"W"_s, u"I6"_s));
        QCOMPARE(a.repertoire().last().delen, QStringList{u"Rondo"_s});
        QCOMPARE(a.repertoire().last().titel, std::optional<QString>(u"Sonate"_s));

        // Every pupil of the group hour gets the parts, through the group.
        a.zetLesuren({lesuur(u"U"_s, u"A1"_s)});
        // Two pupils, each with an enrolment in hour U; the call for the group hour reaches them
        // through that hour.
        a.zetLeerlingen({leerling(u"p7"_s, u"A1"_s), leerling(u"p8"_s, u"A1"_s)});
        Inschrijving zeven = inschrijving(u"I7"_s, u"p7"_s);
        zeven.lesuurIds = {u"U"_s};
        Inschrijving acht = inschrijving(u"I8"_s, u"p8"_s);
        acht.lesuurIds = {u"U"_s};
        a.zetInschrijvingen({zeven, acht});
        QVERIFY(a.voegDelenToeAanGroepsuur({u"Rondo"_s}, u"W"_s, u"U"_s));
        // r1 to r5, the item made for I6, and one each for I7 and I8: 8 in all. The new ones
        // remember the group hour they came from.
        QCOMPARE(a.repertoire().size(), 8);
        QCOMPARE(a.repertoire().last().groepsuurId, std::optional<QString>(u"U"_s));
        // Both enrolments have Rondo by now, so a second call has nothing to add and says so.
        QVERIFY(!a.voegDelenToeAanGroepsuur({u"Rondo"_s}, u"W"_s, u"U"_s));
    }

    // Shows how the list of all works comes about: own works, then borrowed ones from libraries
    // shared with this teacher, less the works taken over and the hidden ones.
    void geleendeBibliotheken() {
        Werkopstelling o;
        Administratie& a = o.maakIngelogd();
        Werk overgenomen = werk(u"E"_s);
        // E records where it came from: work w of owner A. The owner is part of that origin, which
        // is what keeps B's own w in the list.
        overgenomen.overgenomenVan = Werk::Herkomst{u"A"_s, u"w"_s, u"Anna"_s};
        a.zetWerken({overgenomen});
        // Titles are chosen against the order of storing: a2 is "Zomer" and a3 is "Adagio", so a
        // sorted list can be told from an unsorted one.
        a.zetGeleend({{u"A"_s, {werk(u"w"_s), werk(u"a2"_s, u"Zomer"_s), werk(u"a3"_s, u"Adagio"_s)}},
                      {u"B"_s, {werk(u"w"_s)}},
                      {u"Z"_s, {werk(u"z1"_s)}},
                      {u"Y"_s, {werk(u"y1"_s)}}});
        // Counts the signals from here on, so setting the works above doesn't count. The
        // dereference and address turn the setup's store into the plain pointer QSignalSpy takes.
        QSignalSpy versie(&*o.store, &Administratie::bibliotheekversieGewijzigd);
        // Two shares of A, one without a receiver and one with an empty one; Y shares nothing.
        a.zetGedeeldMetMij({deling(u"B"_s, u"L1"_s, u"Bert"_s), deling(u"A"_s, u"L1"_s, u"Anna"_s),
                            deling(u"A"_s, u"L1"_s, u"Anna"_s), deling(u"Z"_s, std::nullopt),
                            deling(u"Y"_s, u""_s)});
        QCOMPARE(versie.count(), 1);
        // Handing back the list that is already there gives no second signal, so setting equal
        // shares doesn't cause a refresh.
        a.zetGedeeldMetMij(a.gedeeldMetMij());
        QCOMPARE(versie.count(), 1); // nothing changed

        QCOMPARE(Bibliotheekgegevens::geleendeBibliotheken(a).size(), 3);
        // A's w was taken over, B's work with the same id was not.
        QCOMPARE(kastIds(Bibliotheekgegevens::alleWerken(a)),
                 (QStringList{u"eigen:E"_s, u"B:w"_s, u"A:a2"_s, u"A:a3"_s}));
        // Position 2 is A:a2. The name of the owner comes from the share, as the works themselves
        // don't carry it.
        QCOMPARE(Bibliotheekgegevens::alleWerken(a)[2].eigenaarnaam, std::optional<QString>(u"Anna"_s));
        // By title: Adagio, E, w, Zomer. The small w comes before the capital Z, so this isn't a
        // plain comparison by code point.
        QCOMPARE(kastIds(Bibliotheekgegevens::alleWerkenGesorteerd(a)),
                 (QStringList{u"A:a3"_s, u"eigen:E"_s, u"B:w"_s, u"A:a2"_s}));
        // One library on its own also shows w, although it was taken over; leaving it out belongs
        // to the combined list. The flag chooses between order by title and the order of storing.
        QCOMPARE(ids(Bibliotheekgegevens::werkenVanBibliotheek(a, u"A"_s, true)),
                 (QStringList{u"a3"_s, u"w"_s, u"a2"_s}));
        QCOMPARE(ids(Bibliotheekgegevens::werkenVanBibliotheek(a, u"A"_s, false)),
                 (QStringList{u"w"_s, u"a2"_s, u"a3"_s}));
        QVERIFY(Bibliotheekgegevens::werkenVanBibliotheek(a, u"niemand"_s, true).isEmpty());

        // Hidden: out of the list, among the hidden works, still found by id.
        a.verbergGeleendeWerken({u"A|a2"_s, u"Y|y1"_s});
        QCOMPARE(kastIds(Bibliotheekgegevens::alleWerken(a)),
                 (QStringList{u"eigen:E"_s, u"B:w"_s, u"A:a3"_s}));
        // Y|y1 was hidden too but isn't listed, because the library of Y doesn't take part in the
        // borrowed works.
        QCOMPARE(kastIds(Bibliotheekgegevens::verborgenGeleendeWerken(a)), QStringList{u"A:a2"_s});
        QCOMPARE(Bibliotheekgegevens::geleendWerkMetId(a, u"a2"_s)->second, u"A"_s);
        // The owners in the order of their ids.
        QCOMPARE(Bibliotheekgegevens::geleendWerkMetId(a, u"w"_s)->second, u"A"_s);
        QCOMPARE(Bibliotheekgegevens::geleendWerkMetId(a, std::nullopt), std::nullopt);
        QCOMPARE(Bibliotheekgegevens::werkOfGeleendWerkMetId(a, u"E"_s)->id, u"E"_s);
        // z1 is missing from the combined list, yet it is found by id: this lookup goes by the
        // borrowed works held in memory.
        QCOMPARE(Bibliotheekgegevens::werkOfGeleendWerkMetId(a, u"z1"_s)->id, u"z1"_s);
        QCOMPARE(Bibliotheekgegevens::werkOfGeleendWerkMetId(a, u"niets"_s), std::nullopt);

        // A withdrawn share takes its works out of the list and tells the library table.
        const qint64 voor = a.bibliotheekversie();
        // Leaves the share of A alone. The works of B remain in memory but drop out of the list,
        // which shows that the shares decide. a2 stays hidden.
        a.zetGedeeldMetMij({deling(u"A"_s)});
        QCOMPARE(a.bibliotheekversie(), voor + 1);
        QCOMPARE(kastIds(Bibliotheekgegevens::alleWerken(a)), (QStringList{u"eigen:E"_s, u"A:a3"_s}));
    }

    // Hiding and bringing back write the complete list each time, and just when the list really
    // changes.
    void verbergenEnTerughalen() {
        Werkopstelling o;
        Administratie& a = o.maakIngelogd();
        const qint64 versie = a.bibliotheekversie();
        // B|2 is given twice and kept once; the whole call counts as one change of the version.
        a.verbergGeleendeWerken({u"a|1"_s, u"B|2"_s, u"B|2"_s});
        // Code-point order: capitals first.
        QCOMPARE(a.bibliotheeklijsten().verborgenGeleend, (QStringList{u"B|2"_s, u"a|1"_s}));
        QCOMPARE(a.bibliotheekversie(), versie + 1);
        // This call and the next change nothing: a|1 is hidden already, and niet|daar was not
        // hidden. Neither shows up in the log or in the version.
        a.verbergGeleendeWerken({u"a|1"_s});
        a.haalGeleendeWerkenTerug({u"niet|daar"_s});
        a.haalGeleendeWerkenTerug({u"a|1"_s});
        QCOMPARE(a.bibliotheeklijsten().verborgenGeleend, QStringList{u"B|2"_s});
        // Two writes for four calls: the first hiding and the last bringing back, each with the
        // full sorted list as it then was.
        QCOMPARE(o.schrijfacties(), (QStringList{u"bewaarBibliotheekinstellingen B|2,a|1"_s,
                                                 u"bewaarBibliotheekinstellingen B|2"_s}));
        QCOMPARE(a.bibliotheekversie(), versie + 2);

        // Settings that were never read are not overwritten with the standard lists.
        Werkopstelling onbekend;
        // Signed in, but with the lists marked as not read. Writing now would replace settings
        // that the app hasn't seen.
        Administratie& b = onbekend.maakIngelogd(false);
        b.verbergGeleendeWerken({u"A|1"_s});
        QVERIFY(onbekend.schrijfacties().isEmpty());
    }

    // Finds borrowed works the teacher also owns, by a key made from title and composer.
    void dubbeleGeleendeWerken() {
        Werkopstelling o;
        Administratie& a = o.maakIngelogd();
        Werk menuet = werk(u"E1"_s, u"Menuet-Bach"_s);
        menuet.componist = u"J.S. Bach"_s;
        Werk tweedeMenuet = menuet;
        // Differs from E1 in its id alone, so both have the same key and the pairing has to
        // choose.
        tweedeMenuet.id = u"E2"_s;
        Werk etude = werk(u"E3"_s, u"Étude"_s);
        a.zetWerken({menuet, tweedeMenuet, etude});
        Werk geleendMenuet = werk(u"G1"_s, u"menuet_bach."_s);
        geleendMenuet.componist = u"JS Bach"_s;
        Werk geleendEtude = werk(u"G2"_s, u"etude"_s);
        Werk geleendEtudeMet = werk(u"G3"_s, u"Etude"_s);
        // Same title as E3 once capitals and accents are gone, but with a composer. Its key is
        // different from "etude|", so G3 gets no partner.
        geleendEtudeMet.componist = u"Czerny"_s;
        a.zetGeleend({{u"C"_s, {geleendMenuet, geleendEtude, geleendEtudeMet}}});
        a.zetGedeeldMetMij({deling(u"C"_s)});

        // Capitals go, the underscore becomes a space and full stops disappear. "Menuet-Bach" by
        // "J.S. Bach" ends up at the same key, which is why G1 is paired with E1.
        QCOMPARE(dubbelsleutel(geleendMenuet), u"menuet bach|js bach"_s);
        // The accent is dropped, and the separator stays when there is no composer.
        QCOMPARE(dubbelsleutel(etude), u"etude|"_s);
        QStringList paren;
        for (const auto& [geleend, eigen] : Bibliotheekgegevens::dubbeleGeleendeWerken(a))
            paren.append(geleend.id() + u'=' + eigen.id);
        // By title, each with the first own work of its key.
        QCOMPARE(paren, (QStringList{u"G2=E3"_s, u"G1=E1"_s}));
    }

    // Takes single files through adding, fetching and changing their kind, and checks what is
    // refused before anything is sent.
    void enkeleBestanden() {
        Werkopstelling o;
        Administratie& a = o.maakIngelogd();
        Werk w = werk(u"W"_s);
        a.zetWerken({w});
        a.zetGeleend({{u"C"_s, {werk(u"G"_s)}}});
        // Passes data, name and work on with a fixed kind and content type, and gives back the
        // file, or nothing when adding was refused. The checks below can then compare with
        // nullopt.
        const auto voegToe = [&](const QByteArray& data, const QString& naam, const QString& werkId) {
            const std::optional<Administratie::Toegevoegd> toegevoegd = wacht(a.voegBestandToe(
                data, naam, Werk::Bestand::Soort::opname, u"audio/mpeg"_s, werkId, [](double) {}));
            // A file store that sends at once keeps nothing waiting.
            if (toegevoegd && toegevoegd->wachtOpInternet)
                qWarning("wacht op internet");
            return toegevoegd ? std::optional(toegevoegd->bestand) : std::nullopt;
        };
        const std::optional<Werk::Bestand> mp3 = voegToe("abc", u"Preludium.MP3"_s, u"W"_s);
        QVERIFY(mp3);
        // The path is made of the teacher, the work and the new file id; from the original name
        // just the extension is used, in small letters.
        QCOMPARE(mp3->opslagPad, u"leerkrachten/L1/werken/W/"_s + mp3->id + u".mp3"_s);
        QCOMPARE(mp3->bytes, std::optional<qint64>(3));
        const std::optional<Werk::Bestand> zonder = voegToe("x", u"Etude"_s, u"W"_s);
        // The name "Etude" has no extension, so pdf is used. The content type audio/mpeg given
        // along doesn't change that.
        QVERIFY(zonder->opslagPad.endsWith(u".pdf"_s));
        QCOMPARE(ids(a.werkMetId(u"W"_s)->bestanden), (QStringList{mp3->id, zonder->id}));
        // Fetching goes by the file record that adding gave back, so this closes the circle
        // through the fake store.
        QCOMPARE(wacht(a.haalBestandOp(*mp3)), QByteArray("abc"));

        // Not an own work: nothing is sent.
        o.g->log.clear();
        QCOMPARE(voegToe("x", u"x.pdf"_s, u"G"_s), std::nullopt);
        QCOMPARE(voegToe("x", u"x.pdf"_s, u"onbekend"_s), std::nullopt);
        QVERIFY(o.g->log.isEmpty());
        // A borrowed or unknown work is refused quietly: no file, no write and no message to show.
        QCOMPARE(a.laadfout(), std::nullopt);

        // Too large to be downloaded again: refused before it is sent.
        QCOMPARE(voegToe(QByteArray(26'214'401, 'x'), u"Groot.pdf"_s, u"W"_s), std::nullopt);
        QCOMPARE(a.laadfout(),
                 std::optional<QString>(
                     u"\u201CGroot.pdf\u201D is groter dan 25 MB en kon niet opgeladen worden."_s));
        QVERIFY(o.g->log.isEmpty());

        // A failed transfer tells why.
        o.opslag->faaltOp.insert(u"leerkrachten/L1/werken/W/vast.pdf"_s);
        QVERIFY_THROWS_EXCEPTION(Nepfout, wacht(a.haalBestandOp(record<Werk::Bestand>([](Werk::Bestand& b) {
                                     b.opslagPad = u"leerkrachten/L1/werken/W/vast.pdf"_s;
                                 }))));

        // A new kind is saved; the same kind writes nothing.
        o.g->log.clear();
        // mp3 was added as opname, so this is the kind it already has. The next call names a file
        // the work doesn't have. Both leave the log empty.
        a.zetBestandsoort(Werk::Bestand::Soort::opname, mp3->id, u"W"_s);
        a.zetBestandsoort(Werk::Bestand::Soort::solo, u"onbekend"_s, u"W"_s);
        QVERIFY(o.g->log.isEmpty());
        a.zetBestandsoort(Werk::Bestand::Soort::begeleiding, mp3->id, u"W"_s);
        // The kind is part of the work, so the work as a whole is saved, once.
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarWerk W"_s});
        QCOMPARE(a.werkMetId(u"W"_s)->bestanden[0].soort, Werk::Bestand::Soort::begeleiding);
    }
};

QTEST_GUILESS_MAIN(AdministratieWerkenTest)
#include "AdministratieWerkenTest.moc"

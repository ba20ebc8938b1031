// The services without an account never report something as sent, shared or refreshed.
#include "Wachten.h"

#include "Kern/Administratie/Delingsfout.h"
#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Three forms of refusal are checked: a returned Verzendantwoord, an optional text that holds the
// reason, and a thrown Delingsfout. Each slot builds its own service, so the order of the slots
// does not matter.
class GeenDienstenTest : public QObject {
    Q_OBJECT

private slots:
    void deeldienstVerstuurtNiets() {
        GeenDeeldienst d;
        // Compared as a whole value below, so a changed text fails the test just as a reported
        // success would.
        const Verzendantwoord niet = Verzendantwoord::mislukt(u"Versturen kan hier niet."_s);
        QCOMPARE(wacht(d.stuurPartituur(u"L"_s, u"a@b.be"_s, std::nullopt, std::nullopt, std::nullopt)),
                 niet);
        QCOMPARE(wacht(d.stuurLesmail({u"a@b.be"_s}, u"Les"_s, u"Tekst"_s, {}, true, u"A"_s)), niet);
        QCOMPARE(wacht(d.stuurRoostermail({u"a@b.be"_s}, u"Rooster"_s, u"Tekst"_s, std::nullopt)), niet);
        // An empty first argument gives the same refusal as the filled lists above: having nobody
        // to send to does not count as sent.
        QCOMPARE(wacht(d.stuurGroepslesmail({}, u"Groep"_s, u"Tekst"_s, {}, false, std::nullopt)), niet);
        QCOMPARE(wacht(d.stuurOuderportaaluitnodiging({}, u"Portaal"_s, u"Tekst"_s, std::nullopt)), niet);
        QCOMPARE(wacht(d.antwoordOuder(u"B"_s, u"Dag"_s, u"Antwoord"_s)), niet);
        QCOMPARE(wacht(d.stuurActiviteitenmail({u"A1"_s}, u"Bericht"_s, std::nullopt, u"Activiteit"_s)),
                 niet);
        QCOMPARE(
            wacht(d.stuurLeswijzigingen({{{u"lesuurId"_s, u"U"_s}}}, u"Bericht"_s, true, u"Wijziging"_s)),
            niet);
        // No value rather than an empty string, so a caller can tell that there is no link at all.
        QCOMPARE(d.deellinkadres(u"L"_s), std::nullopt);
        QCOMPARE(d.voorwaardenlink(), std::nullopt);
        QVERIFY(!d.laatsteWacht());
    }

    void vraagdienstVerstuurtNiets() {
        GeenLesmomentvraagdienst d;
        QCOMPARE(wacht(d.stuurLesmomentvragen({Lesmomentvraag()})),
                 Verzendantwoord::mislukt(u"Versturen kan hier niet."_s));
        // Also an empty list is no success: nothing can be sent here at all.
        QCOMPARE(wacht(d.stuurLesmomentvragen({})), Verzendantwoord::mislukt(u"Versturen kan hier niet."_s));
        QCOMPARE(d.vraaglink(u"V"_s), std::nullopt);
        QVERIFY(!d.laatsteWacht());
    }

    // Without a server nothing reads the calendars: saying nothing would look like success.
    void agendadienstZegtDatBijwerkenHierNietKan() {
        GeenAgendadienst d;
        // Once without an id and once with one: both must give a text, since an empty optional
        // would read as success. has_value() is checked first because reading through an empty
        // optional is undefined.
        for (const std::optional<QString>& id : {std::optional<QString>(), std::optional(u"AG"_s)}) {
            const std::optional<QString> antwoord = wacht(d.werkAgendasBij(id, true));
            QVERIFY(antwoord.has_value());
            QVERIFY(antwoord->contains(u"kan hier niet"_s));
        }
    }

    void delingsdienstDeeltNiets() {
        GeenDelingsdienst d;
        // The refusal comes out of wacht as an exception. QFAIL is reached only when nothing was
        // thrown, and it also leaves the slot, so the checks further down are then skipped.
        try {
            wacht(d.neemCodeOp(u"ABCD2345"_s));
            QFAIL("een code inwisselen lukte");
        } catch (const Delingsfout& fout) {
            QCOMPARE(fout.melding(), u"Een code inwisselen kan hier niet."_s);
        }
        // Unlike its two neighbours this call does not throw: the reason is the returned value, so
        // an exception here would fail the test.
        QCOMPARE(wacht(d.mailCode(u"D"_s, u"a@b.be"_s)), std::optional(u"Mailen kan hier niet."_s));
        try {
            wacht(d.haalGeleendePartituur(u"E"_s, u"werken/w/b.pdf"_s));
            QFAIL("een geleende partituur kwam binnen");
        } catch (const Delingsfout& fout) {
            QCOMPARE(fout.melding(), u"Meelezen kan hier niet."_s);
        }
    }
};

QTEST_GUILESS_MAIN(GeenDienstenTest)
#include "GeenDienstenTest.moc"

// A send's progress, outcome and status line; an upload's progress and texts.
#include "Kern/Administratie/Bestandsoplading.h"
#include "Kern/Administratie/Mailverzending.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Exercises the two progress objects directly, without a store or network: the test reports the
// progress itself and reads back the numbers and texts.
class VoortgangTest : public QObject {
    Q_OBJECT

private slots:
    // The calls build on each other, so their order matters: each check starts from the state the
    // previous report left behind.
    void voortgangGaatNooitTerugNochVoorbij() {
        Mailverzending m(u"Mail over Ann"_s, 0, std::nullopt);
        // A total of 0 is raised to 1, and with a single piece the text below leaves out the
        // count.
        QCOMPARE(m.totaal(), 1);
        QCOMPARE(m.tekst(), u"Mail over Ann versturen…"_s);

        m.meldVoortgang(5, 10);
        // A report that arrives late, 3 after 5, does not pull the count back.
        m.meldVoortgang(3, 10);
        QCOMPARE(m.gedaan(), 5);
        m.meldVoortgang(7, 0); // ignored
        QCOMPARE(m.totaal(), 10);
        // The total may shrink, and the count is then held to it: 9 of 4 becomes 4 of 4. This is
        // the one case here where the count drops, from 5 to 4.
        m.meldVoortgang(9, 4);
        QCOMPARE(m.totaal(), 4);
        QCOMPARE(m.gedaan(), 4);
        // The text names the piece in progress, one more than the number done, but no higher than
        // the total: 4 done would give 5 and shows 4.
        QCOMPARE(m.tekst(), u"Mail over Ann versturen — 4 van 4"_s); // the piece number stays at the total

        m.beeindig(Mailverzending::Afloop::mislukt(u"Versturen lukte niet: geen verbinding"_s));
        // Created after beeindig, so that a signal from ending the send itself is not counted.
        QSignalSpy gedaan(&m, &Mailverzending::gedaanGewijzigd);
        m.meldVoortgang(1, 8); // after the outcome nothing moves
        QCOMPARE(m.totaal(), 4);
        QCOMPARE(gedaan.count(), 0);
        QVERIFY(!m.bezig());
        QCOMPARE(m.fout(), std::optional(u"Versturen lukte niet: geen verbinding"_s));
    }

    void stapTotHetTotaal() {
        Mailverzending m(u"Groepsmail"_s, 3, Mailverzending::lesmailOpnieuw);
        QCOMPARE(m.tekst(), u"Groepsmail versturen — 1 van 3"_s);
        // Five steps on a total of three: the last two have no effect.
        for (int i = 0; i < 5; ++i)
            m.stap();
        QCOMPARE(m.gedaan(), 3);
        QCOMPARE(m.tekst(), u"Groepsmail versturen — 3 van 3"_s);
    }

    void statusregels_data() {
        QTest::addColumn<Mailverzending::Afloop>("afloop");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("naar één") << Mailverzending::Afloop::verstuurd(u"ann@voorbeeld.be"_s)
                                  << u"Mail verstuurd naar ann@voorbeeld.be"_s;
        QTest::newRow("zonder naar") << Mailverzending::Afloop::verstuurd() << u"Mail verstuurd"_s;
        // The reason "x" is absent from the status line; it is available through fout() instead.
        QTest::newRow("mislukt") << Mailverzending::Afloop::mislukt(u"x"_s) << u"Mail niet gelukt"_s;
        QTest::newRow("klaargezet") << Mailverzending::Afloop::klaargezet()
                                    << u"Mail klaargezet — vertrekt zodra er internet is"_s;
        // Waiting for more than the network, it promises nothing: it says where the mail is.
        QTest::newRow("klaargezet zonder server")
            << Mailverzending::Afloop::klaargezet(u"versturen kan pas met een cloudaccount"_s)
            << u"Mail staat in het postvak: versturen kan pas met een cloudaccount."_s;
    }
    void statusregels() {
        QFETCH(Mailverzending::Afloop, afloop);
        QFETCH(QString, tekst);
        Mailverzending m(u"Mail"_s, 2, std::nullopt);
        m.beeindig(afloop);
        // Ending fills the count to the total whatever the outcome: no progress was reported, yet
        // a failed or queued send also stands at 2 of 2.
        QCOMPARE(m.gedaan(), 2);
        QCOMPARE(m.tekst(), tekst);
        // Only a failure yields an error. A mail that is queued with a reason shows that reason in
        // its text but has no fout().
        QCOMPARE(m.fout().has_value(), afloop.geval == Mailverzending::Afloop::Geval::mislukt);
    }

    void titelEnGroepsmails() {
        QCOMPARE(Mailverzending::titel(std::nullopt), u"Mail"_s);
        Leerling l;
        // The title falls back in steps: a placeholder without any name, the full name when only
        // the family name is known, and the first name alone once there is one.
        QCOMPARE(Mailverzending::titel(l), u"Mail over Naamloze leerling"_s);
        l.familienaam = u"Peeters"_s;
        QCOMPARE(Mailverzending::titel(l), u"Mail over "_s + l.volledigeNaam());
        l.voornaam = u"Ann"_s;
        QCOMPARE(Mailverzending::titel(l), u"Mail over Ann"_s);
        // The address adds one mail to the 2 given: 1 + 2 = 3. With an empty list only the 2
        // remain.
        QCOMPARE(Mailverzending::aantalGroepsmails(true, {u"a@b.be"_s}, 2), 3);
        QCOMPARE(Mailverzending::aantalGroepsmails(true, {}, 2), 2);
        QCOMPARE(Mailverzending::aantalGroepsmails(false, {u"a@b.be"_s}, 0), 0);
    }

    void opladingVanEenBestand() {
        Bestandsoplading o(u"W"_s, u"Sonate in C"_s, {u"Sonate.pdf"_s});
        o.zetVoortgang(0.4);
        // With a single file the text shows its name; with several it shows a position instead.
        QCOMPARE(o.tekst(), u"“Sonate.pdf” opladen · 40%"_s);
        o.zetVoortgang(0.125);
        QCOMPARE(o.voortgang(), 0.4); // never back
        // The file is added before the upload ends, as the closing text depends on how many files
        // arrived.
        o.voegToe(Werk::Bestand());
        o.beeindig(std::nullopt);
        QCOMPARE(o.tekst(), u"“Sonate.pdf” toegevoegd aan Sonate in C"_s);
        QCOMPARE(Bestandsoplading(u"W"_s, QString(), {u"a"_s, u"b"_s}).titel(), u"het werk"_s);
    }

    void opladingVanDrieBestanden() {
        Bestandsoplading o(u"W"_s, u"Suite"_s, {u"a.pdf"_s, u"b.pdf"_s, u"c.pdf"_s});
        o.voegToe(Werk::Bestand());
        o.zetVoortgang(0.5);
        QCOMPARE(o.tekst(), u"Opladen — 2 van 3 · 50%"_s);
        // Finished files count fully and the current one for its share: (1 + 0.5) / 3 = 0.5.
        QCOMPARE(o.totaleVoortgang(), 0.5);
        QCOMPARE(o.huidigeNaam(), std::optional(u"b.pdf"_s));
        o.zetVoortgang(1.7);
        QCOMPARE(o.voortgang(), 1.0);
        o.voegToe(Werk::Bestand());
        // Adding a file starts the next one at 0. The rule that progress never goes back holds
        // within one file only.
        QCOMPARE(o.voortgang(), 0.0);
        o.zetVoortgang(0.004);
        // Percentages are rounded: 0.004 is 0.4% and shows 0%, while 0.125 further down is 12.5%
        // and shows 13%.
        QCOMPARE(o.tekst(), u"Opladen — 3 van 3 · 0%"_s);
        o.beeindig(u"Het bestand kon niet opgeladen worden: weg"_s);
        // After an error the text counts what did arrive, 2 of 3. Only when nothing arrived, as in
        // the next case, does it say that the upload failed.
        QCOMPARE(o.tekst(), u"2 van 3 bestanden toegevoegd"_s);
        QVERIFY(o.klaar());

        Bestandsoplading mislukt(u"W"_s, u"Suite"_s, {u"a.pdf"_s});
        mislukt.beeindig(u"Het opladen lukte niet."_s);
        QCOMPARE(mislukt.tekst(), u"Opladen niet gelukt"_s);
        Bestandsoplading twee(u"W"_s, u"Suite"_s, {u"a.pdf"_s, u"b.pdf"_s});
        twee.zetVoortgang(0.125);
        QCOMPARE(twee.tekst(), u"Opladen — 1 van 2 · 13%"_s);
        twee.voegToe(Werk::Bestand());
        twee.voegToe(Werk::Bestand());
        // Once both files are in, there is no current file to name, and the total stands at 1.0
        // even before beeindig is called.
        QCOMPARE(twee.huidigeNaam(), std::nullopt);
        QCOMPARE(twee.totaleVoortgang(), 1.0);
        twee.beeindig(std::nullopt);
        QCOMPARE(twee.tekst(), u"2 bestanden toegevoegd aan Suite"_s);
    }
};

QTEST_GUILESS_MAIN(VoortgangTest)
#include "VoortgangTest.moc"

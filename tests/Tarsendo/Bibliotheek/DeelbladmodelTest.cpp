// The share sheet without a window: a new link and its expiry, the addresses offered and the one
// mailed, the outbox's three answers, revoking (accepted and refused), the earlier links with their
// states, and the line that says where answers go.
#include "Tarsendo/Bibliotheek/Deelbladmodel.h"

#include "Deelopstelling.h"
#include "Wachten.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Drives the sheet's model directly and checks its texts and flags, and in most tests also what
// reached the store and the mail service. Each test builds its own Deelopstelling, takes models
// from it and runs their coroutines to the end with wacht(), so a check after a wait sees the
// settled state. The store and service carry switches (weigert, antwoorden, opgehouden with poort,
// geenSite, site) that must be set before the call they are to influence. Models taken from one
// setup share its store and service, which is how a second model can show what the first one
// changed. Functions ending in _data fill a table, and Qt Test runs the function of the same name
// once per row.
class DeelbladmodelTest : public QObject {
    Q_OBJECT

private slots:
    void titel_data() {
        QTest::addColumn<std::optional<Leerling>>("leerling");
        QTest::addColumn<QString>("titel");
        QTest::newRow("zonder leerling") << std::optional<Leerling>() << u"Delen"_s;
        QTest::newRow("met naam") << std::optional(Deelopstelling::ann()) << u"Delen met Ann Peeters"_s;
        // A pupil with both names empty still gets a complete title, with the fallback words in
        // place of the name.
        QTest::newRow("naamloos") << std::optional(leerling(u"P2"_s, u"A1"_s, {}, {}))
                                  << u"Delen met Naamloze leerling"_s;
    }
    void titel() {
        // The type and the name must match the column of titel_data() exactly; Qt Test checks this
        // while running, not while compiling.
        QFETCH(std::optional<Leerling>, leerling);
        QFETCH(QString, titel);
        Deelopstelling d;
        QCOMPARE(d.model(leerling)->titel(), titel);
    }

    // The link lasts seven days, counted from now; it is shown in the card, not among the earlier ones.
    void nieuweLink() {
        Deelopstelling d;
        auto m = d.model();
        wacht(m->open());
        QVERIFY(!m->toontLink());
        QCOMPARE(m->bestandsregel(), u"Menuet.pdf · Solopartij"_s);
        wacht(m->maakLink());
        // QVERIFY leaves the test on failure, so the lines below may dereference nieuwe().
        QVERIFY(m->nieuwe());
        // 604800 is 7 × 24 × 3600 seconds. The exact comparison works because the expiry is
        // counted on the setup's clock and not on the system time.
        QCOMPARE(m->nieuwe()->vervaltOp, d.o.klok.nu().addSecs(604800));
        QCOMPARE(m->nieuwe()->opslagPad, pad);
        QCOMPARE(m->adres(), std::optional(QUrl(u"https://palvaro.test/p/"_s + m->nieuwe()->id)));
        // 15 October 2025 is a Wednesday.
        QCOMPARE(m->geldigheidsregel(),
                 u"Geldig tot en met woensdag 22 oktober. Daarna werkt de link niet meer, "
                 u"ook niet voor wie hem doorgestuurd kreeg."_s);
        // The same wording counts down for older links: a link made one day ago gives "nog 6
        // dagen" in intrekkenGeweigerd().
        QCOMPARE(m->geldigheid(*m->nieuwe()), u"nog 7 dagen"_s);
        // While a link sits in the card no second one can be made; revoking it opens the way
        // again, as intrekkenAanvaard() shows.
        QVERIFY(!m->kanMaken());
        QCOMPARE(m->kopieertekst(), u"Kopieer"_s);
        // Besides returning the address, this call changes the button's text, so that text is
        // checked once before and once after it.
        QCOMPARE(m->kopieer(), m->adres()->toString());
        QCOMPARE(m->kopieertekst(), u"Gekopieerd"_s);
        QVERIFY(d.bewaarplaats->links.contains(m->nieuwe()->id));

        // Read afresh after a mail, the new link is still left out of the earlier ones.
        wacht(m->verstuur());
        QVERIFY(m->eerdere().isEmpty());
    }

    void geenLinkZonderAanmelding() {
        // The argument says whether someone is signed in. Without an account maakLink() ends
        // normally, leaving no link and a text in fout().
        Deelopstelling d(false);
        auto m = d.model();
        wacht(m->maakLink());
        QVERIFY(!m->nieuwe());
        QCOMPARE(m->fout(), std::optional(u"Er kon geen link gemaakt worden."_s));
    }

    // Without a service that forms addresses: no address, no buttons, no mail card.
    void zonderAdres() {
        Deelopstelling d;
        // Taken away before the link is made. The link itself still comes into being, so nieuwe()
        // is filled while toontLink() stays false: the card needs an address as well as a link.
        d.dienst->site.reset();
        auto m = d.model();
        wacht(m->maakLink());
        QVERIFY(m->nieuwe());
        QVERIFY(!m->toontLink());
        QCOMPARE(m->kopieer(), QString());
        QVERIFY(!m->gekopieerd());
    }

    void adressen() {
        Deelopstelling d;
        const Leerling metDrie = Deelopstelling::ann(
            {contactgegeven(u"C0"_s, Contactgegeven::Soort::telefoon, u"0470 12 34 56"_s, false, u"Mama"_s),
             mail(u"C1"_s, u"mama@x.be"_s, u"Mama"_s), mail(u"C2"_s, QString(), u"Papa"_s),
             mail(u"C3"_s, u"ann@x.be"_s)});
        auto m = d.model(metDrie);
        wacht(m->open());
        QCOMPARE(m->mailadressen(), (QStringList{u"mama@x.be"_s, u"ann@x.be"_s}));
        QCOMPARE(m->naar(), u"mama@x.be"_s);
        QVERIFY(m->toontKeuze());
        // A contact with a name shows name and address, one without shows the bare address. The
        // last choice carries an empty value and stands for an address typed by hand.
        QCOMPARE(m->adreskeuzes(), (QList<Deelbladmodel::Adreskeuze>{{u"Mama — mama@x.be"_s, u"mama@x.be"_s},
                                                                     {u"ann@x.be"_s, u"ann@x.be"_s},
                                                                     {u"Een ander adres…"_s, QString()}}));
        QVERIFY(!m->toontAdresveld());
        // What picking the last choice does: the empty text equals none of the known addresses, so
        // the field for typing appears.
        m->zetNaar(QString());
        QVERIFY(m->toontAdresveld());
        // The trailing space makes this a different text here, although the same padding is
        // stripped when the mail is sent.
        m->zetNaar(u"ann@x.be "_s);
        QVERIFY(m->toontAdresveld()); // only an exact match hides the row
        m->zetNaar(u"ann@x.be"_s);
        QVERIFY(!m->toontAdresveld());

        // One address: no picker, the field shows it; what was typed first is never replaced.
        auto een = d.model(Deelopstelling::ann({mail(u"C1"_s, u"mama@x.be"_s)}));
        wacht(een->open());
        QVERIFY(!een->toontKeuze() && een->adreskeuzes().isEmpty());
        QVERIFY(een->toontAdresveld());
        QCOMPARE(een->naar(), u"mama@x.be"_s);
        auto getypt = d.model(Deelopstelling::ann({mail(u"C1"_s, u"mama@x.be"_s)}));
        // Typed before open() on purpose: the pupil's single address would otherwise be filled in,
        // as it is for the model above.
        getypt->zetNaar(u"oma@x.be"_s);
        wacht(getypt->open());
        QCOMPARE(getypt->naar(), u"oma@x.be"_s);
    }

    void naar_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<bool>("kan");
        QTest::addColumn<QString>("weigering");
        QTest::newRow("gewoon") << u"ann@x.be"_s << true << QString();
        QTest::newRow("spaties en tab") << u"  ann@x.be\t"_s << true << QString();
        QTest::newRow("regeleinde aan het einde") << u"ann@x.be\n"_s << true << QString();
        // White space is stripped at the ends only. The break inside stays part of the text, which
        // is therefore refused as a whole and not cut down to its first line. In the message \r
        // and \n each become a space, hence the two spaces before Bcc.
        QTest::newRow("plakte regeleinde")
            << u"ann@x.be\r\nBcc: b@y.be"_s << false
            << u"\u201Cann@x.be  Bcc: b@y.be\u201D is geen geldig e-mailadres."_s;
        QTest::newRow("stuurteken") << u"ann\u0007@x.be\n"_s << false
                                    << u"\u201Cann @x.be\u201D is geen geldig e-mailadres."_s;
        QTest::newRow("twee adressen") << u"ann@x.be, b@y.be"_s << false
                                       << u"\u201Cann@x.be, b@y.be\u201D is geen geldig e-mailadres."_s;
        QTest::newRow("naam en haken")
            << u"Ann <ann@x.be>"_s << false << u"\u201CAnn <ann@x.be>\u201D is geen geldig e-mailadres."_s;
        QTest::newRow("geen apenstaart")
            << u"ann.x.be"_s << false << u"\u201Cann.x.be\u201D is geen geldig e-mailadres."_s;
        // An empty field cannot be sent, but it is not called wrong either: there is no message.
        QTest::newRow("leeg") << QString() << false << QString();
    }
    // The field keeps what was typed; a text that is not one address is named before sending.
    void naar() {
        QFETCH(QString, getypt);
        QFETCH(bool, kan);
        QFETCH(QString, weigering);
        Deelopstelling d;
        auto m = d.model();
        // With the link made first, the address is what decides whether sending is possible in
        // each row.
        wacht(m->maakLink());
        m->zetNaar(getypt);
        QCOMPARE(m->naar(), getypt);
        QCOMPARE(m->kanVersturen(), kan);
        // The table writes "no message" as an empty string, while the model reports it as nullopt.
        QCOMPARE(m->adresfout(), weigering.isEmpty() ? std::nullopt : std::optional(weigering));
        // Called for the refused rows too: verstuur() checks the address itself, so no job reaches
        // the service even when the button's state is ignored.
        wacht(m->verstuur());
        QCOMPARE(d.dienst->opdrachten.size(), kan ? 1 : 0);
    }

    // The job carries the address without its padding, the pupil's first name and academy, and the
    // message as typed; an empty message goes as none.
    void verstuurdeOpdracht() {
        Deelopstelling d;
        auto m = d.model();
        wacht(m->maakLink());
        m->zetNaar(u" \tmama@x.be  "_s);
        wacht(m->verstuur());
        QCOMPARE(d.dienst->opdrachten.size(), 1);
        Partituurdienst::Opdracht o = d.dienst->opdrachten.first();
        QCOMPARE(o.linkId, m->nieuwe()->id);
        QCOMPARE(o.naar, u"mama@x.be"_s);
        QCOMPARE(o.voornaam, std::optional(u"Ann"_s));
        // No message was set, and the job says so with nullopt, not with an empty string.
        QCOMPARE(o.bericht, std::nullopt);
        QCOMPARE(o.academieId, std::optional(u"A1"_s));
        QCOMPARE(m->naar(), u" \tmama@x.be  "_s); // the form keeps what was typed

        // Unlike the address, the message keeps its leading space and closing line break.
        m->zetBericht(u" Tot dinsdag! \n"_s);
        wacht(m->verstuur());
        QCOMPARE(d.dienst->opdrachten.last().bericht, std::optional(u" Tot dinsdag! \n"_s));

        // Without a pupil the job names neither first name nor academy.
        auto zonder = d.model(std::nullopt);
        // This second model makes its own link but adds to the same list of jobs, so last() below
        // is its job.
        wacht(zonder->maakLink());
        zonder->zetNaar(u"iemand@x.be"_s);
        wacht(zonder->verstuur());
        QCOMPARE(d.dienst->opdrachten.last().voornaam, std::nullopt);
        QCOMPARE(d.dienst->opdrachten.last().academieId, std::nullopt);
    }

    void antwoorden_data() {
        QTest::addColumn<Verzendantwoord>("antwoord");
        QTest::addColumn<QString>("knop");
        QTest::addColumn<QString>("regel");
        QTest::addColumn<std::optional<QString>>("fout");
        const QString gewoon = u"De vervaldatum staat in de mail."_s;
        QTest::newRow("verstuurd") << Verzendantwoord::vertrokken() << u"Verstuurd"_s << gewoon
                                   << std::optional<QString>();
        // Without a reason the line promises that the mail leaves later. With a reason, as in the
        // next row, that reason follows the colon and the line adds the full stop.
        QTest::newRow("wacht") << Verzendantwoord::klaargezet() << u"Klaargezet"_s
                               << u"Klaargezet. De mail vertrekt zodra er weer internet is."_s
                               << std::optional<QString>();
        // Without a mail worker nothing promises that it leaves: the line says where it is.
        QTest::newRow("wacht zonder server")
            << Verzendantwoord::klaargezet(u"versturen kan pas met een cloudaccount"_s) << u"Klaargezet"_s
            << u"Klaargezet. De mail staat in het postvak: versturen kan pas met een cloudaccount."_s
            << std::optional<QString>();
        // The button keeps "Verstuur" because nothing left. The reason is put after the colon as
        // it stands, with its own full stop.
        QTest::newRow("mislukt") << Verzendantwoord::mislukt(u"Je bent niet aangemeld."_s) << u"Verstuur"_s
                                 << gewoon
                                 << std::optional(u"Versturen lukte niet: Je bent niet aangemeld."_s);
    }
    void antwoorden() {
        QFETCH(Verzendantwoord, antwoord);
        QFETCH(QString, knop);
        QFETCH(QString, regel);
        QFETCH(std::optional<QString>, fout);
        Deelopstelling d;
        auto m = d.model();
        wacht(m->open());
        wacht(m->maakLink());
        m->zetNaar(u"mama@x.be"_s);
        QCOMPARE(m->verstuurtekst(), u"Verstuur"_s);
        // Counted after opening and making the link, so the difference at the end comes from the
        // mail alone.
        const int gelezen = d.bewaarplaats->lezingen;
        d.dienst->antwoorden = {antwoord};
        wacht(m->verstuur());
        QCOMPARE(m->verstuurtekst(), knop);
        QCOMPARE(m->mailregel(), regel);
        QCOMPARE(m->fout(), fout);
        QVERIFY(!m->bezig());
        // Sending stays possible after each of the three answers, so a failed mail can be tried
        // again and a sent one repeated.
        QVERIFY(m->kanVersturen());
        // A mail that left reads the links afresh; a failed one does not.
        QCOMPARE(d.bewaarplaats->lezingen, gelezen + (fout ? 0 : 1));
    }

    // Where no web site serves the pages, the sheet says so beside the link before it is sent or copied.
    void linkregel_data() {
        QTest::addColumn<std::optional<QString>>("reden");
        QTest::newRow("met site") << std::optional<QString>();
        QTest::newRow("zonder site") << std::optional(
            u"Deze link opent nog niets: zonder cloudaccount staat de pagina niet online."_s);
    }
    void linkregel() {
        QFETCH(std::optional<QString>, reden);
        Deelopstelling d;
        // The reason comes from the service and passes through the model word for word. The
        // address exists all the same, unlike in zonderAdres().
        d.dienst->geenSite = reden;
        auto m = d.model();
        wacht(m->open());
        wacht(m->maakLink());
        QVERIFY(m->adres());
        QCOMPARE(m->linkregel(), reden);
    }

    // A failure after a mail that left keeps "Verstuurd"; sending again is allowed; a new link starts over.
    void gemaildBlijftNaEenMislukking() {
        Deelopstelling d;
        auto m = d.model();
        wacht(m->maakLink());
        m->zetNaar(u"mama@x.be"_s);
        wacht(m->verstuur());
        // One answer is queued and used up by the next mail; the mail after that succeeds again.
        d.dienst->antwoorden = {Verzendantwoord::mislukt(u"Geen verbinding."_s)};
        wacht(m->verstuur());
        // The two texts have different sources: the button remembers the earlier success, while
        // fout() speaks of the latest attempt.
        QCOMPARE(m->verstuurtekst(), u"Verstuurd"_s);
        QCOMPARE(m->fout(), std::optional(u"Versturen lukte niet: Geen verbinding."_s));
        // A success clears the error of the attempt before it. The count of 3 below includes the
        // failed job, since that reached the service too.
        wacht(m->verstuur());
        QCOMPARE(d.dienst->opdrachten.size(), 3);
        QCOMPARE(m->fout(), std::nullopt);
    }

    void intrekkenAanvaard() {
        Deelopstelling d;
        auto m = d.model();
        wacht(m->open());
        wacht(m->maakLink());
        // A copy, because nieuwe() is empty after trekIn() and the id is still needed to find the
        // link in the list and the store.
        const Deellink nieuwe = *m->nieuwe();
        wacht(m->trekIn(nieuwe));
        QVERIFY(!m->nieuwe());
        QVERIFY(m->kanMaken());
        QVERIFY(!m->toontLink());
        QCOMPARE(m->eerdere().size(), 1);
        QCOMPARE(m->eerdere().first().id, nieuwe.id);
        QCOMPARE(m->geldigheid(m->eerdere().first()), u"ingetrokken"_s);
        QVERIFY(!m->isGeldig(m->eerdere().first()));
        QVERIFY(d.bewaarplaats->links.value(nieuwe.id).ingetrokken);
    }

    // The write's outcome decides: a refused revocation leaves the link working and listed as valid.
    void intrekkenGeweigerd() {
        Deelopstelling d;
        d.bewaarplaats->links.insert(u"E1"_s, link(u"E1"_s, pad, d.o.klok.nu().addDays(-1), u"mama@x.be"_s));
        auto m = d.model();
        wacht(m->open());
        wacht(m->maakLink());
        // Set only once the link exists, so that it is the revocation that gets refused.
        d.bewaarplaats->weigert = true;
        const int gelezen = d.bewaarplaats->lezingen;
        wacht(m->trekIn(m->eerdere().first()));
        QCOMPARE(m->fout(), std::optional(u"Intrekken lukte niet: geen schrijfrecht"_s));
        // A refusal also reads the links again, once, so the state shown below is the store's and
        // not a guess by the model.
        QCOMPARE(d.bewaarplaats->lezingen, gelezen + 1);
        QCOMPARE(m->geldigheid(m->eerdere().first()), u"nog 6 dagen"_s);
        QVERIFY(m->isGeldig(m->eerdere().first()));
        // The same refusal for the link in the card: it must neither leave the card nor be marked
        // as revoked in the store.
        wacht(m->trekIn(*m->nieuwe()));
        QVERIFY(m->nieuwe()); // still in the card
        QVERIFY(!d.bewaarplaats->links.value(m->nieuwe()->id).ingetrokken);
    }

    void eerdereLinks() {
        Deelopstelling d;
        const QDateTime nu = d.o.klok.nu();
        Deellink ingetrokken = link(u"E1"_s, pad, nu.addDays(-2), u"papa@x.be"_s);
        // Made two days ago, this link would have five days left; being revoked takes precedence
        // over the remaining time.
        ingetrokken.ingetrokken = true;
        d.bewaarplaats->links.insert(u"E1"_s, ingetrokken);
        d.bewaarplaats->links.insert(u"E2"_s, link(u"E2"_s, pad, nu.addDays(-8)));
        // Made seven days less one hour ago, so 3600 seconds remain: still valid, but described as
        // expiring today. E2, eight days old, is a day past its end.
        d.bewaarplaats->links.insert(u"E3"_s, link(u"E3"_s, pad, nu.addSecs(-604800 + 3600), u"oma@x.be"_s));
        d.bewaarplaats->links.insert(u"E4"_s, link(u"E4"_s, pad, nu.addDays(-1)));
        // The newest link of all, but for another file, so it must not appear in the list.
        d.bewaarplaats->links.insert(u"X1"_s,
                                     link(u"X1"_s, u"leerkrachten/T1/werken/W1/B2.pdf"_s, nu, u"x@x.be"_s));
        auto m = d.model();
        wacht(m->open());
        QStringList rijen;
        for (const Deellink& l : m->eerdere())
            rijen.append(l.id + u' ' + Deelbladmodel::eerdereTitel(l) + u" | "_s +
                         Deelbladmodel::eerdereOndertitel(l) + u" | "_s + m->geldigheid(l) + u' ' +
                         (m->isGeldig(l) ? u"geldig"_s : u"niet"_s));
        // Newest first, whatever the state: 14, 13, 8 and 7 October. A link without a recipient
        // gets "Nog niet verstuurd" as its title.
        QCOMPARE(rijen, (QStringList{
                            u"E4 Nog niet verstuurd | 14 okt. | nog 6 dagen geldig"_s,
                            u"E1 papa@x.be | 13 okt. | ingetrokken niet"_s,
                            u"E3 oma@x.be | 8 okt. | vervalt vandaag geldig"_s,
                            u"E2 Nog niet verstuurd | 7 okt. | vervallen niet"_s,
                        }));

        // Opened again within a minute: the store's list; after a link was made: read afresh.
        const int gelezen = d.bewaarplaats->lezingen;
        // The temporary model lives until the end of this statement, so until wacht() is done. It
        // is a new model that causes no reading, which shows that the list is kept outside the
        // model.
        wacht(d.model()->open());
        QCOMPARE(d.bewaarplaats->lezingen, gelezen);
        // Making a link outdates the kept list, so the next open() reads exactly once more.
        wacht(m->maakLink());
        wacht(d.model()->open());
        QCOMPARE(d.bewaarplaats->lezingen, gelezen + 1);
    }

    // An earlier link's revocation may start while a mail runs; the flag stays up until both end.
    void intrekkenTerwijlBezig() {
        Deelopstelling d;
        d.bewaarplaats->links.insert(u"E1"_s, link(u"E1"_s, pad, d.o.klok.nu().addDays(-1)));
        auto m = d.model();
        wacht(m->open());
        wacht(m->maakLink());
        m->zetNaar(u"mama@x.be"_s);
        d.dienst->opgehouden = true;
        // The gate must be closed before verstuur() is called; the mail then hangs in the service
        // until poort.finish().
        d.dienst->poort.start();
        // A QCoro task starts running at the call and returns at its first suspension, so bezig()
        // is already true on the next line. The task is kept to be awaited later.
        QCoro::Task<> mail = m->verstuur();
        QVERIFY(m->bezig());
        QVERIFY(!m->kanVersturen() && !m->kanMaken());
        wacht(m->trekIn(m->eerdere().first()));
        // The revocation has ended but the mail has not. A flag that trekIn() simply cleared would
        // be down here; two actions were running and one remains.
        QVERIFY(m->bezig());
        d.dienst->poort.finish();
        wacht(std::move(mail));
        QVERIFY(!m->bezig());
        QVERIFY(d.bewaarplaats->links.value(u"E1"_s).ingetrokken);
    }

    void antwoordregel_data() {
        QTest::addColumn<std::optional<Academie::Afzender>>("afzender");
        QTest::addColumn<bool>("metLeerling");
        QTest::addColumn<bool>("aangemeld");
        QTest::addColumn<QString>("regel");
        using Afzender = Academie::Afzender;
        QTest::newRow("afzender met naam")
            << std::optional(Afzender{u" Academie Noord \t"_s, u" info@noord.be"_s}) << true << true
            << u"Van Academie Noord, antwoorden gaan naar info@noord.be."_s;
        // Without a name the "Van …" part is dropped and the sentence starts at the answers.
        QTest::newRow("afzender zonder naam") << std::optional(Afzender{QString(), u"info@noord.be"_s})
                                              << true << true << u"Antwoorden gaan naar info@noord.be."_s;
        // A sender address without @ counts as no sender at all. The line then names the academy,
        // not the sender's own name "Noord", and falls back to the signed-in account.
        QTest::newRow("afzender zonder @") << std::optional(Afzender{u"Noord"_s, u"info"_s}) << true << true
                                           << u"Geen afzender ingesteld voor Academie Noord: antwoorden gaan "
                                              u"naar juf@palvaro.test."_s;
        QTest::newRow("geen afzender")
            << std::optional<Afzender>() << true << true
            << u"Geen afzender ingesteld voor Academie Noord: antwoorden gaan naar "
               u"juf@palvaro.test."_s;
        // The academy is found through the pupil. Without one its sender plays no part, even
        // though it is filled in correctly.
        QTest::newRow("zonder leerling") << std::optional(Afzender{u"Noord"_s, u"info@noord.be"_s}) << false
                                         << true << u"Antwoorden gaan naar juf@palvaro.test."_s;
        QTest::newRow("niemand aangemeld")
            << std::optional<Afzender>() << false << false << u"Antwoorden gaan naar je account."_s;
    }
    void antwoordregel() {
        QFETCH(std::optional<Academie::Afzender>, afzender);
        QFETCH(bool, metLeerling);
        QFETCH(bool, aangemeld);
        QFETCH(QString, regel);
        Deelopstelling d(aangemeld);
        // A1 is the academy of the pupil Ann, so this sender is the one that applies to her.
        Academie noord = academie(u"A1"_s, u"Academie Noord"_s);
        noord.afzender = afzender;
        d.a->zetAcademies({noord});
        // The nullopt has to be passed explicitly, since d.model() without an argument takes Ann
        // as its pupil.
        auto m = d.model(metLeerling ? std::optional(Deelopstelling::ann()) : std::nullopt);
        QCOMPARE(m->antwoordregel(), regel);
    }
};

// Starts a QCoreApplication, so the tests run without a display but still have an event loop for
// the coroutines.
QTEST_GUILESS_MAIN(DeelbladmodelTest)
#include "DeelbladmodelTest.moc"

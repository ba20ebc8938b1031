// The library sharing sheet without a window: making, copying, throwing away and mailing a code,
// redeeming one, the busy flag and the green notice, the alert texts, the plural texts and which
// sections show.
#include "Tarsendo/Bibliotheek/DelingenModel.h"

#include "../../Kern/Nepdeeldienst.h"
#include "../../Kern/Opstelling.h"
#include "Metatypen.h"
#include "Wachten.h"

#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Basis/NepWekker.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Answers what the test sets; a redeem names Bert.
class Meeleesdienst : public Delingsdienst {
public:
    // Handed back unchanged by mailCode: empty means the mail went out, a text is the refusal the
    // alert should show.
    std::optional<QString> mailfout;
    // When set, neemCodeOp throws it as a Delingsfout instead of naming Bert.
    std::optional<QString> codefout;
    bool wachtEenRonde = false; // answers only after one turn of the event loop
    // One entry per call, in order, written before any wait or refusal, so a refused code counts
    // here too.
    QStringList gevraagd;

    QCoro::Task<QString> neemCodeOp(QString code) override {
        gevraagd.append(u"code "_s + code);
        // Awaiting a running timer suspends the coroutine, so neemOp hands control back to the
        // test while the redeem is still under way. Without this the whole redeem would finish
        // inside the call and its busy state could not be seen. The timer starts before the await
        // because QCoro does not suspend on an idle one.
        if (wachtEenRonde) {
            QTimer ronde;
            ronde.setSingleShot(true);
            ronde.start(0);
            co_await ronde;
        }
        // Sits after the wait, so the refusal can come either at once or a turn of the event loop
        // later.
        if (codefout)
            throw Delingsfout(*codefout);
        co_return u"Bert"_s;
    }
    QCoro::Task<std::optional<QString>> mailCode(QString delingId, QString naar) override {
        gevraagd.append(u"mail "_s + delingId + u' ' + naar);
        co_return mailfout;
    }
    QCoro::Task<QByteArray> haalGeleendePartituur(QString, QString) override { co_return QByteArray(); }
};

// Ends a share once the test answers, when it holds the answer back; refuses it when told to.
class Eindbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    // Null lets a share end at once. When set, verwijderDeling stays suspended until the test
    // calls finish() on it.
    std::shared_ptr<QPromise<void>> antwoord;
    bool weigert = false;

    QCoro::Task<> verwijderDeling(Deling) override {
        // The local copy lives in the coroutine frame and keeps the promise alive while suspended,
        // even if the test resets the member meanwhile.
        if (const std::shared_ptr<QPromise<void>> later = antwoord) {
            const QFuture<void> beantwoord = later->future();
            co_await beantwoord;
        }
        // Read after the wait, so what counts is the value at the moment the answer arrives.
        if (weigert)
            throw Nepfout("geen toegang");
    }
};

// A share owned by "ik" and made on 3 October 2025. With gebruikt it gets only an ontvangerId: the
// reader's name and the redemption date stay unset, which secties and ondertitels build on.
Deling deelcode(const QString& id, const QString& code, bool gebruikt = false) {
    Deling d;
    d.id = id;
    d.eigenaarId = u"ik"_s;
    d.eigenaarNaam = u"Ines"_s;
    d.code = code;
    d.gemaaktOp = dagInBrussel(2025, 10, 3);
    if (gebruikt)
        d.ontvangerId = u"bert"_s;
    return d;
}

} // namespace

// Opstelling and the wekker last for the whole run, while init renews the data, service, store and
// administration before each test function and each data row, so no share or refusal carries over.
// The models are locals of the tests and are gone before cleanup.
class DelingenModelTest : public QObject {
    Q_OBJECT

    Opstelling o;
    NepWekker wekker;
    std::shared_ptr<Meeleesdienst> dienst;
    std::shared_ptr<Eindbewaarplaats> bewaarplaats;
    // Declared last, so even without cleanup it would be destroyed before o, whose doelen it
    // points to.
    std::unique_ptr<Administratie> a;

private slots:
    void init() {
        // Renewed first, because the store below is built on this very object.
        o.g = std::make_shared<Nepgegevens>();
        dienst = std::make_shared<Meeleesdienst>();
        Leerkracht ik;
        ik.id = u"ik"_s;
        ik.email = u"ines@academie.be"_s;
        ik.naam = u"Ines"_s;
        bewaarplaats = std::make_shared<Eindbewaarplaats>(o.g);
        a = std::make_unique<Administratie>(
            bewaarplaats, ik, std::make_shared<GeenBestandsopslag>(), std::make_shared<GeenDeeldienst>(),
            dienst, std::make_shared<GeenLesmomentvraagdienst>(), std::make_shared<GeenAgendadienst>(),
            &o.doelen, o.klok, o.voorkeuren, wekker);
    }
    void cleanup() { a.reset(); }

    // A new code is shown and copied in its display form; the copy notice goes when making starts
    // again and when the side switches; throwing the fresh code away clears it, another code not.
    void codeGemaaktGekopieerdWeggegooid() {
        DelingenModel m(*a);
        QCOMPARE(m.kant(), DelingenModel::Kant::ikDeel);
        QSignalSpy klembord(&m, &DelingenModel::naarKlembord);
        wacht(m.maakCode());
        QVERIFY(!m.bezig());
        QVERIFY(!m.fout());
        QVERIFY(m.verseCode());
        QCOMPARE(m.verseCode()->code.size(), 8);

        // The signal must carry the display form, not the eight stored characters: ABCDEFGH would
        // arrive as ABCD-EFGH.
        m.kopieer(*m.verseCode());
        QCOMPARE(klembord.count(), 1);
        const QString getoond = klembord.at(0).at(0).toString();
        QCOMPARE(getoond, m.verseCode()->code.left(4) + u'-' + m.verseCode()->code.mid(4));
        QCOMPARE(m.melding(), std::optional(u"De code staat op je klembord."_s));
        m.zetKant(DelingenModel::Kant::ikLeesMee);
        QVERIFY(!m.melding());
        // Only the notice goes with a switch of side. The fresh code has to survive both switches,
        // as the next copy dereferences it.
        m.zetKant(DelingenModel::Kant::ikDeel);

        m.kopieer(*m.verseCode());
        // A QCoro task runs at once up to its first suspension, so holding on to it lets the test
        // look at the notice before waiting for the end.
        QCoro::Task<> maken = m.maakCode();
        QVERIFY(!m.melding()); // cleared as making starts
        wacht(std::move(maken));
        // A copy, since the model's own fresh code is gone by the time it is compared and thrown
        // away below.
        const Deling vers = *m.verseCode();

        // gooiWeg only prepares the question with its title, button and explanation; the removal
        // happens in uitvoeren.
        m.gooiWeg(deelcode(u"ander"_s, u"ABCDEFGH"_s));
        QCOMPARE(m.verwijdering()->titel(), u"De code ABCD-EFGH verwijderen?"_s);
        QCOMPARE(m.verwijdering()->knop, u"Verwijder"_s);
        QCOMPARE(m.verwijdering()->uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        m.verwijdering()->uitvoeren();
        QCOMPARE(m.verseCode(), std::optional(vers));
        m.gooiWeg(vers);
        m.verwijdering()->uitvoeren();
        QVERIFY(!m.verseCode());
    }

    // Nobody signed in: the alert, and no code.
    void makenMislukt() {
        a->zetGebruiker(std::nullopt);
        DelingenModel m(*a);
        wacht(m.maakCode());
        QCOMPARE(m.fout(), std::optional(u"Je bent niet aangemeld."_s));
        QVERIFY(!m.verseCode());
        // The flag must fall after a failure as well, or the sheet would stay locked.
        QVERIFY(!m.bezig());
        m.wisFout();
        QVERIFY(!m.fout());
    }

    // The notice names the address trimmed and lower-cased and closes the field; a refusal keeps
    // the field open with what was typed. "Verstuur" waits for an "@", Return does not.
    void codeGemaild_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<std::optional<QString>>("dienstfout");
        QTest::addColumn<bool>("kanVersturen");
        QTest::addColumn<std::optional<QString>>("melding");
        QTest::addColumn<std::optional<QString>>("fout");
        QTest::newRow("verstuurd") << u"  Bert@Academie.BE \n"_s << std::optional<QString>() << true
                                   << std::optional(u"De code is verstuurd naar bert@academie.be."_s)
                                   << std::optional<QString>();
        // Here mailfout is empty, so the fake service cannot be the source of this text: the
        // address is turned down without its help. The test calls verstuur although kanVersturen
        // is false, the way Return does.
        QTest::newRow("geen adres") << u"bert"_s << std::optional<QString>() << false
                                    << std::optional<QString>()
                                    << std::optional(u"Dat is geen e-mailadres."_s);
        QTest::newRow("geweigerd") << u"bert@academie.be"_s << std::optional(u"Te veel mails."_s) << true
                                   << std::optional<QString>() << std::optional(u"Te veel mails."_s);
    }
    void codeGemaild() {
        QFETCH(QString, adres);
        QFETCH(std::optional<QString>, dienstfout);
        QFETCH(bool, kanVersturen);
        QFETCH(std::optional<QString>, melding);
        QFETCH(std::optional<QString>, fout);
        dienst->mailfout = dienstfout;
        DelingenModel m(*a);
        // verstuur takes no code as argument, so a fresh one is made before the mail field opens.
        wacht(m.maakCode());
        m.wisselMailveld();
        m.zetMailAdres(adres);
        QCOMPARE(m.kanVersturen(), kanVersturen);
        wacht(m.verstuur());
        QVERIFY(!m.bezig());
        QCOMPARE(m.melding(), melding);
        QCOMPARE(m.fout(), fout);
        // Each row expects either a notice or an alert, never both, so a missing melding stands
        // for a refusal: the field is then still open and filled.
        QCOMPARE(m.toonMailveld(), !melding);
        QCOMPARE(m.mailAdres(), melding ? QString() : adres);
    }

    // Without a cloud account no server mails a code: the sheet offers no mail for it, only the copy.
    void zonderCloudGeenMail() {
        auto post = std::make_shared<Nepdeeldienst>();
        post->reden = u"versturen kan pas met een cloudaccount"_s;
        Leerkracht ik;
        ik.id = u"ik"_s;
        ik.email = u"ines@academie.be"_s;
        // Differs from the administration of init only in its mail service; store and sharing
        // service are the same ones. That pins the answer of kanMailen on the mail service alone.
        Administratie hier(bewaarplaats, ik, std::make_shared<GeenBestandsopslag>(), post, dienst,
                           std::make_shared<GeenLesmomentvraagdienst>(), std::make_shared<GeenAgendadienst>(),
                           &o.doelen, o.klok, o.voorkeuren, wekker);
        DelingenModel m(hier);
        QVERIFY(!m.kanMailen());
        wacht(m.maakCode());
        QVERIFY(m.verseCode());
        // The same call opens the field in codeGemaild; here it must do nothing.
        m.wisselMailveld();
        QVERIFY(!m.toonMailveld());
        DelingenModel metCloud(*a);
        QVERIFY(metCloud.kanMailen());
    }

    // The code goes as typed (the store normalises it); success empties the field and names the
    // colleague, a refusal keeps what was typed. "Open de bibliotheek" waits for more than spaces.
    void codeIngewisseld() {
        DelingenModel m(*a);
        m.zetKant(DelingenModel::Kant::ikLeesMee);
        m.zetCode(u"   "_s);
        QVERIFY(!m.kanOpenen());
        m.zetCode(u"abcd-efgh"_s);
        QVERIFY(m.kanOpenen());
        wacht(m.neemOp());
        QCOMPARE(m.melding(), std::optional(u"Je leest nu mee in de bibliotheek van Bert."_s));
        QVERIFY(m.code().isEmpty());

        // Both are set only now, so the first redeem succeeds straight away and the second is
        // refused after a turn of the event loop.
        dienst->codefout = u"Deze code is al gebruikt."_s;
        dienst->wachtEenRonde = true;
        m.zetCode(u"ABCD-EFGH"_s);
        // Suspended at the zero timer, the redeem leaves the model busy: the notice about Bert is
        // already cleared, and neither a second redeem nor a new code can be started.
        QCoro::Task<> inwisselen = m.neemOp();
        QVERIFY(!m.melding());
        QVERIFY(m.bezig());
        QVERIFY(!m.kanOpenen());
        QVERIFY(!m.kanMaken());
        wacht(std::move(inwisselen));
        QCOMPARE(m.fout(), std::optional(u"Deze code is al gebruikt."_s));
        QVERIFY(!m.bezig());
        QCOMPARE(m.code(), u"ABCD-EFGH"_s);
        // Both attempts reached the service, the refused one included.
        QCOMPARE(dienst->gevraagd.size(), 2);
    }

    // Sections show only with rows; readers and libraries read along in ask before they end.
    void secties() {
        DelingenModel m(*a);
        QVERIFY(!m.toontOpenDeelcodes());
        QVERIFY(!m.toontMeelezers());
        QVERIFY(!m.toontGedeeldMetMij());
        QVERIFY(!m.priveregel());

        Deling open = deelcode(u"1"_s, u"ABCDEFGH"_s);
        Deling gebruikt = deelcode(u"2"_s, u"KLMNPQRS"_s, true);
        // The model already existed when these shares came in, so it has to follow the
        // administration's lists. The two land in different sections because only the second has
        // an ontvangerId.
        a->zetGedeeldDoorMij(QList<Deling>{open, gebruikt});
        QCOMPARE(m.openDeelcodes(), QList<Deling>{open});
        QCOMPARE(m.meelezers(), QList<Deling>{gebruikt});
        QVERIFY(!m.toontGedeeldMetMij());

        m.trekIn(gebruikt);
        QCOMPARE(m.verwijdering()->titel(), u"Het meelezen voor iemand stopzetten?"_s);
        QCOMPARE(m.verwijdering()->knop, u"Stop ermee"_s);
        QCOMPARE(m.verwijdering()->uitleg, u"Wat al overgenomen is, blijft bewaard."_s);
        // The store neither waits nor refuses here, so the row is gone as soon as this returns and
        // no event loop is needed.
        m.verwijdering()->uitvoeren();
        QVERIFY(!m.toontMeelezers());

        // deelcode makes "ik" the owner; the owner is overwritten so that this is a share coming
        // from Bert, whose name the question then uses.
        Deling bij = deelcode(u"3"_s, u"TUVWXYZ2"_s, true);
        bij.eigenaarId = u"bert"_s;
        bij.eigenaarNaam = u"Bert"_s;
        a->zetGedeeldMetMij(QList<Deling>{bij});
        QVERIFY(m.toontGedeeldMetMij());
        m.stopMeelezen(bij);
        QCOMPARE(m.verwijdering()->titel(), u"Het meelezen in de bibliotheek van Bert stopzetten?"_s);
        QCOMPARE(m.verwijdering()->uitleg, u"Wat je al overnam, blijft van jou."_s);
    }

    // A row waits while its share is being ended and goes once it has; a refused end keeps it,
    // with the alert saying why.
    void stoppenWachtOpHetAntwoord() {
        DelingenModel m(*a);
        const Deling gebruikt = deelcode(u"2"_s, u"KLMNPQRS"_s, true);
        a->zetGedeeldDoorMij(QList<Deling>{gebruikt});
        // Must be in place before uitvoeren, because verwijderDeling looks at it on entry. It is
        // started by hand and left unfinished, so the end stays pending.
        bewaarplaats->antwoord = std::make_shared<QPromise<void>>();
        bewaarplaats->antwoord->start();
        m.trekIn(gebruikt);
        m.verwijdering()->uitvoeren();
        QVERIFY(m.eindigt(gebruikt));
        QCOMPARE(m.meelezers(), QList<Deling>{gebruikt});
        // This only marks the future as finished. The suspended coroutine resumes through the
        // event loop, hence the waiting check on the next line.
        bewaarplaats->antwoord->finish();
        QVERIFY(QTest::qWaitFor([&] { return m.meelezers().isEmpty(); }));
        QVERIFY(!m.eindigt(gebruikt));
        QVERIFY(!m.fout());

        // From here an end is answered at once again, this time with a refusal.
        bewaarplaats->antwoord.reset();
        bewaarplaats->weigert = true;
        Deling bij = deelcode(u"3"_s, u"TUVWXYZ2"_s, true);
        bij.eigenaarId = u"bert"_s;
        bij.eigenaarNaam = u"Bert"_s;
        a->zetGedeeldMetMij(QList<Deling>{bij});
        m.stopMeelezen(bij);
        // Announced before the end starts, as the warning is logged during it. QTest also fails
        // the test if the message never comes.
        QTest::ignoreMessage(QtWarningMsg, "Niet bewaard: Deling: geen toegang");
        m.verwijdering()->uitvoeren();
        QVERIFY(QTest::qWaitFor([&] { return m.fout().has_value(); }));
        QCOMPARE(*m.fout(), u"De deling kon niet beëindigd worden: geen toegang"_s);
        QCOMPARE(m.gedeeldMetMij(), QList<Deling>{bij});
        // A refused end must release the row, not leave it marked as ending.
        QVERIFY(!m.eindigt(bij));
    }

    void teksten_data() {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QString>("werken");
        QTest::addColumn<QString>("prive");
        // The empty text stands for no line at all: priveregel then holds no value and value_or
        // turns that into an empty string.
        QTest::newRow("geen") << 0 << u"0 werken"_s << QString();
        QTest::newRow("een") << 1 << u"1 werk"_s << u"1 werk is privé: wie meeleest, ziet het niet."_s;
        QTest::newRow("drie") << 3 << u"3 werken"_s << u"3 werken zijn privé: wie meeleest, ziet ze niet."_s;
    }
    void teksten() {
        QFETCH(int, aantal);
        QFETCH(QString, werken);
        QFETCH(QString, prive);
        QList<Werk> eigen;
        QList<Werk> geleend;
        // Both lists get the same number of private works, so one aantal drives the count of
        // Bert's works and the line about the user's own.
        for (int i = 0; i < aantal; ++i) {
            Werk w;
            w.id = u"W"_s + QString::number(i);
            w.prive = true;
            eigen.append(w);
            geleend.append(w);
        }
        // One own work that is not private and must not be counted: with aantal 1 there are two
        // own works, yet the line says "1 werk is privé".
        Werk open;
        open.id = u"open"_s;
        eigen.append(open);
        a->zetWerken(eigen);
        a->zetGeleend(Administratie::WerkenPerEigenaar{{u"bert"_s, geleend}});
        DelingenModel m(*a);
        Deling bij = deelcode(u"3"_s, u"TUVWXYZ2"_s, true);
        // The borrowed works are stored under "bert", so the share needs that owner for
        // werktelling to find them; deelcode would leave "ik".
        bij.eigenaarId = u"bert"_s;
        QCOMPARE(m.werktelling(bij), werken);
        QCOMPARE(m.priveregel().value_or(QString()), prive);
    }

    // Mailed or not; since the redemption, or since the making when that date is missing.
    void ondertitels() {
        DelingenModel m(*a);
        Deling d = deelcode(u"1"_s, u"ABCDEFGH"_s);
        QCOMPARE(m.ondertitelOpen(d), u"Gemaakt op 3 okt. 2025"_s);
        d.gemaildNaar = u"bert@academie.be"_s;
        QCOMPARE(m.ondertitelOpen(d), u"Gemaakt op 3 okt. 2025 · gemaild naar bert@academie.be"_s);
        // Redeemed but without a gebruiktOp, so the making date of 3 October steps in. The mail
        // address is still set, yet does not appear in a reader's subtitle.
        d.ontvangerId = u"bert"_s;
        QCOMPARE(m.ondertitelMeelezer(d), u"Sinds 3 okt. 2025"_s);
        d.gebruiktOp = dagInBrussel(2025, 10, 9);
        QCOMPARE(m.ondertitelMeelezer(d), u"Sinds 9 okt. 2025"_s);
    }
};

// A core application is enough: the timer and the qWaitFor checks need an event loop, but nothing
// is drawn.
QTEST_GUILESS_MAIN(DelingenModelTest)
#include "DelingenModelTest.moc"

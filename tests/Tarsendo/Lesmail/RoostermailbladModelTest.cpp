// The timetable mail sheet without a window: the academy and the default ticks, the toggles, the count
// and sender lines, what the copies put on the pasteboard, and the one job a send hands the store.
#include "Tarsendo/Lesmail/RoostermailbladModel.h"

#include "../../Kern/Opstelling.h"

#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Administratie/Mailverzending.h"
#include "Kern/Basis/NepWekker.h"

#include "Metatypen.h"
#include <QCoro/QCoroSignal>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Remembers each timetable mail and answers with what it is told.
class Roosterdienst : public GeenDeeldienst {
public:
    // Filled by position when a mail is recorded, so the order of the fields must stay that of the
    // list in stuurRoostermail.
    struct Mail {
        QStringList bcc;
        QString onderwerp;
        QString tekst;
        std::optional<QString> academieId;
    };
    QList<Mail> mails;
    // Set it before the send; it is read when the mail comes in. Left alone, each mail counts as
    // sent.
    Verzendantwoord antwoord = Verzendantwoord::vertrokken();

    // Records the mail before answering, so a mail that is answered with a failure is in the list
    // too. The progress argument has no name because nothing is reported through it.
    QCoro::Task<Antwoord> stuurRoostermail(QStringList bcc, QString onderwerp, QString tekst,
                                           std::optional<QString> academieId, Voortgang) override {
        mails.append({bcc, onderwerp, tekst, academieId});
        co_return antwoord;
    }
};

// voorMail is the tick on the pupil's card, and the default selection of the sheet is built from
// it.
Contactgegeven adres(const QString& id, const QString& waarde, bool voorMail) {
    Contactgegeven c = contactgegeven(id, Contactgegeven::Soort::email, waarde);
    c.voorMail = voorMail;
    return c;
}

// An empty list of uren makes a pupil who is enrolled but has no lesson moment, as Dirk is.
Inschrijving op(const QString& id, const QString& leerlingId, QStringList uren) {
    Inschrijving i = inschrijving(id, leerlingId);
    i.lesuurIds = std::move(uren);
    return i;
}

// Noord: Ann (mama ticked on her card, papa not), Bert (the same mama in capitals, spaced), Cas without
// an address, Dirk without a lesson moment; Zuid: Eva.
struct Roosteropstelling {
    // Declaration order is build order: the store needs o, wekker and delen, and the model needs
    // the store. The model comes last so that it is also the first to be destroyed.
    Opstelling o;
    NepWekker wekker;
    // Held here as well as handed to the store, so that a test can set the answer and read the
    // recorded mails.
    std::shared_ptr<Roosterdienst> delen = std::make_shared<Roosterdienst>();
    Administratie a{std::make_shared<Nepbewaarplaats>(o.g),
                    record<Leerkracht>([](Leerkracht& l) {
                        l.id = u"T1"_s;
                        l.email = u"juf@x.be"_s;
                        l.naam = u"Juf Lies"_s;
                    }),
                    std::make_shared<GeenBestandsopslag>(),
                    delen,
                    std::make_shared<GeenDelingsdienst>(),
                    std::make_shared<GeenLesmomentvraagdienst>(),
                    std::make_shared<GeenAgendadienst>(),
                    &o.doelen,
                    o.klok,
                    o.voorkeuren,
                    wekker};
    // Counts how often the model asks for the sheet to be closed; the real sheet is not involved.
    int gesloten = 0;
    QStringList klembord;
    // Both callbacks capture this, so the struct must stay where it was built: in a copy they
    // would still write to the old object's counter and list.
    RoostermailbladModel model{a, [this] { ++gesloten; }, [this](const QString& t) { klembord.append(t); }};

    Roosteropstelling() {
        Academie noord = academie(u"A1"_s, u"Noord"_s);
        noord.afzender = Academie::Afzender{u" Academie Noord "_s, u"info@noord.be"_s};
        a.zetSchooljaar(Schooljaar{2025});
        // Noord stands first because begin() picks the first academy. Tests that use
        // academies()[0] count on the same order.
        a.zetAcademies({noord, academie(u"A2"_s, u"Zuid"_s)});
        a.zetLesuren({lesuur(u"U1"_s, u"A1"_s), lesuur(u"U2"_s, u"A2"_s)});
        Leerling ann = leerling(u"P1"_s, u"A1"_s, u"Ann"_s);
        ann.contact = {adres(u"C1"_s, u"mama@x.be"_s, true), adres(u"C2"_s, u"papa@x.be"_s, false)};
        Leerling bert = leerling(u"P2"_s, u"A1"_s, u"Bert"_s);
        // Trimmed and compared without regard to capitals, this equals Ann's C1. Ticking C1 and C3
        // therefore gives two chosen ids but one address, written as Ann has it.
        bert.contact = {adres(u"C3"_s, u" MAMA@x.be\t"_s, true)};
        Leerling cas = leerling(u"P3"_s, u"A1"_s, u"Cas"_s);
        Leerling dirk = leerling(u"P4"_s, u"A1"_s, u"Dirk"_s);
        dirk.contact = {adres(u"C4"_s, u"dirk@x.be"_s, true)};
        Leerling eva = leerling(u"P5"_s, u"A2"_s, u"Eva"_s);
        eva.contact = {adres(u"C5"_s, u"eva@x.be"_s, true)};
        a.zetLeerlingen({ann, bert, cas, dirk, eva});
        // I4 has no lesson moment. Dirk's address is ticked on his card, yet he stays out of the
        // default selection and out of the timetable text.
        a.zetInschrijvingen({op(u"I1"_s, u"P1"_s, {u"U1"_s}), op(u"I2"_s, u"P2"_s, {u"U1"_s}),
                             op(u"I3"_s, u"P3"_s, {u"U1"_s}), op(u"I4"_s, u"P4"_s, {}),
                             op(u"I5"_s, u"P5"_s, {u"U2"_s})});
        a.zetGeladen(true);
    }
};

// Lets a selection be compared by content, without regard to order.
QSet<QString> set(std::initializer_list<QString> ids) {
    return QSet<QString>(ids);
}

} // namespace

class RoostermailbladModelTest : public QObject {
    Q_OBJECT

private slots:
    // Opening picks the first academy and ticks what the cards tick, for pupils with a moment only.
    void standaardkeuze() {
        Roosteropstelling r;
        r.model.begin();
        QCOMPARE(r.model.academieId(), u"A1"_s);
        QVERIFY(r.model.toontAcademiekeuze());
        QCOMPARE(r.model.ondertitel(), u"Noord \u00B7 2025\u20132026"_s);
        // C2 is missing because its card does not tick it, and C4 because Dirk has no lesson
        // moment.
        QCOMPARE(r.model.gekozen(), set({u"C1"_s, u"C3"_s}));
        QCOMPARE(r.model.gekozenAdressen(), QStringList{u"mama@x.be"_s});
        // Ann and Bert share one address, hence 1 address from 2 pupils. Cas is the one without an
        // address and Dirk the one not yet in the timetable.
        QCOMPARE(r.model.telregel(), u"1 adres, van 2 leerlingen. 1 leerling heeft geen e-mailadres. 1 staat "
                                     u"nog niet in het rooster."_s);
        QVERIFY(r.model.kanVersturen());
        // Everyone with a moment is in the text, ticked or not; Dirk without one is not.
        const QString tekst = r.model.mail().tekst();
        QVERIFY(tekst.contains(u"Cas Peeters \u2014 Piano \u2014 "_s));
        QVERIFY(!tekst.contains(u"Dirk"_s));
        // The signature uses the name of the teacher record given to the store.
        QVERIFY(tekst.endsWith(u"Vriendelijke groeten,\nJuf Lies"_s));
    }

    void knoppen() {
        Roosteropstelling r;
        r.model.begin();
        // Copies first, so that the last check can show the mark surviving all the toggles in
        // between.
        r.model.kopieerAdressen();
        r.model.allesAan();
        // Unlike the defaults, this takes in Dirk's C4 too. Four ids give three addresses, because
        // C1 and C3 are the same one, and they come from Ann, Bert and Dirk.
        QCOMPARE(r.model.gekozen(), set({u"C1"_s, u"C2"_s, u"C3"_s, u"C4"_s}));
        QCOMPARE(r.model.gekozenAdressen(), (QStringList{u"mama@x.be"_s, u"papa@x.be"_s, u"dirk@x.be"_s}));
        // Takes the text up to the first full stop, which leaves out the sentences about Cas and
        // Dirk.
        QCOMPARE(r.model.telregel().section(u'.', 0, 0), u"3 adressen, van 3 leerlingen"_s);
        r.model.allesUit();
        QVERIFY(r.model.gekozen().isEmpty());
        QVERIFY(!r.model.kanVersturen());
        QVERIFY(!r.model.kanAdressenKopieren());
        // The text can still be copied with nothing ticked: it lists the pupils with a lesson
        // moment, whoever is chosen to receive it.
        QVERIFY(r.model.kanTekstKopieren());
        QCOMPARE(r.model.telregel().section(u'.', 0, 0), u"0 adressen, van 0 leerlingen"_s);
        r.model.zetGekozen(u"C2"_s, true);
        QCOMPARE(r.model.gekozenAdressen(), QStringList{u"papa@x.be"_s});
        // Drops the hand-made choice of C2 and restores what the cards tick.
        r.model.terugNaarDeFiches();
        QCOMPARE(r.model.gekozen(), set({u"C1"_s, u"C3"_s}));
        // None of these forgets the copy mark.
        QCOMPARE(r.model.gekopieerd(), std::optional(RoostermailbladModel::Kopie::adressen));
    }

    // Another academy ticks its own defaults and forgets the copy mark; the message stays.
    void andereAcademie() {
        Roosteropstelling r;
        r.model.begin();
        r.model.zetBericht(u"  Tot dan!\n"_s);
        r.model.kopieerTekst();
        QCOMPARE(r.klembord.size(), 1);
        // The message is trimmed on its way into the text: "  Tot dan!\n" becomes "Tot dan!"
        // between two blank lines. Further down, bericht() still returns it exactly as typed.
        QVERIFY(
            r.klembord.constFirst().startsWith(u"Hallo,\n\nHet lesrooster van Noord voor 2025\u20132026 is "
                                               u"klaar.\n\nTot dan!\n\nHet rooster:\n"_s));
        QCOMPARE(r.model.gekopieerd(), std::optional(RoostermailbladModel::Kopie::tekst));
        r.model.zetAcademieId(u"A2"_s);
        // The ticks of Noord are gone and not merged with those of Zuid, so no address of the
        // previous academy stays chosen.
        QCOMPARE(r.model.gekozen(), set({u"C5"_s}));
        QCOMPARE(r.model.gekopieerd(), std::nullopt);
        QCOMPARE(r.model.bericht(), u"  Tot dan!\n"_s);
        // With one of each the words are singular, and the sentences about missing addresses and
        // lesson moments disappear because there are none to report.
        QCOMPARE(r.model.telregel(), u"1 adres, van 1 leerling."_s);
        r.model.kopieerAdressen();
        QCOMPARE(r.klembord.last(), u"eva@x.be"_s);
    }

    // A change in the store shows at once: nothing is kept of the pupils.
    void nietsBewaard() {
        Roosteropstelling r;
        r.model.begin();
        // Attached after begin(), so signals from opening the sheet cannot make the check pass.
        QSignalSpy gewijzigd(&r.model, &RoostermailbladModel::gewijzigd);
        QList<Leerling> leerlingen = r.a.leerlingen();
        // Works on a copy of the list, so nothing changes in the store until it is set again. The
        // contact is papa's C2, which is not ticked by default; that is why allesAan follows
        // before the addresses are read.
        leerlingen[0].contact[1].waarde = u"papa@nieuw.be"_s;
        r.a.zetLeerlingen(leerlingen);
        QVERIFY(!gewijzigd.isEmpty());
        r.model.allesAan();
        QVERIFY(r.model.gekozenAdressen().contains(u"papa@nieuw.be"_s));
    }

    // The rows go from the fullest line to the barest: name and address, address alone, the
    // teacher's address when the academy's is unusable, and the account when nobody is signed in.
    void afzenderregel_data() {
        QTest::addColumn<QString>("academieId");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("aangemeld");
        QTest::addColumn<QString>("regel");
        QTest::newRow("naam en adres") << u"A1"_s << u" Academie Noord\t"_s << u"info@noord.be"_s << true
                                       << u"De mail komt van Academie Noord, en antwoorden gaan naar "
                                          u"info@noord.be."_s;
        // A name of only spaces counts as no name, and the address is trimmed before it is shown.
        QTest::newRow("adres zonder naam")
            << u"A1"_s << u"  "_s << u" info@noord.be "_s << true << u"Antwoorden gaan naar info@noord.be."_s;
        // "info" is not an address, so the name beside it is not used as sender either and replies
        // fall back to the teacher.
        QTest::newRow("ongeldig adres")
            << u"A1"_s << u"Noord"_s << u"info"_s << true
            << u"Geen afzender ingesteld voor Noord: antwoorden gaan naar juf@x.be."_s;
        // A9 is not in the store. Without an academy there is nothing to call unset, so only the
        // reply address is named.
        QTest::newRow("geen academie")
            << u"A9"_s << QString() << QString() << true << u"Antwoorden gaan naar juf@x.be."_s;
        QTest::newRow("niemand aangemeld")
            << u"A9"_s << QString() << QString() << false << u"Antwoorden gaan naar je account."_s;
    }
    void afzenderregel() {
        QFETCH(QString, academieId);
        QFETCH(QString, naam);
        QFETCH(QString, email);
        QFETCH(bool, aangemeld);
        QFETCH(QString, regel);
        Roosteropstelling r;
        QList<Academie> academies = r.a.academies();
        // Changes Noord in every row. In the A9 rows this has no effect on the line, because that
        // id matches no academy.
        academies[0].afzender = Academie::Afzender{naam, email};
        r.a.zetAcademies(academies);
        if (!aangemeld)
            r.a.zetGebruiker(std::nullopt);
        // Chosen directly and without begin(), which would pick the first academy by itself.
        r.model.zetAcademieId(academieId);
        QCOMPARE(r.model.afzenderregel(), regel);
    }

    // A line break at the end of a contact is trimmed; a contact that is not one address is named
    // before anything leaves, and neither the send nor the pasteboard takes it.
    void adresInContact_data() {
        // An empty weigering means that the address is accepted; the test derives all its
        // expectations from that.
        QTest::addColumn<QString>("waarde");
        QTest::addColumn<QString>("weigering");
        QTest::newRow("regeleinde aan het einde") << u"mama@x.be\r\n"_s << QString();
        // Each control character becomes one space in the message, so \r\n shows as two spaces and
        // the refusal stays on one line.
        QTest::newRow("regeleinde en Bcc")
            << u"mama@x.be\r\nBcc: y@z.be"_s
            << u"\u201Cmama@x.be  Bcc: y@z.be\u201D is geen geldig e-mailadres."_s;
        QTest::newRow("stuurteken") << u"mama@\u0007x.be"_s
                                    << u"\u201Cmama@ x.be\u201D is geen geldig e-mailadres."_s;
        QTest::newRow("twee met een komma")
            << u"mama@x.be, y@z.be"_s << u"\u201Cmama@x.be, y@z.be\u201D is geen geldig e-mailadres."_s;
        QTest::newRow("namen") << u"Mama <mama@x.be>, <y@z.be>"_s
                               << u"\u201CMama <mama@x.be>, <y@z.be>\u201D is geen geldig e-mailadres."_s;
    }
    void adresInContact() {
        QFETCH(QString, waarde);
        QFETCH(QString, weigering);
        Roosteropstelling r;
        QList<Leerling> leerlingen = r.a.leerlingen();
        // This is C1, which Ann's card ticks, so the changed value is in the selection as soon as
        // begin() has run.
        leerlingen[0].contact[0].waarde = waarde;
        r.a.zetLeerlingen(leerlingen);
        r.model.begin();
        QCOMPARE(r.model.adresfout(), weigering.isEmpty() ? std::nullopt : std::optional(weigering));
        QCOMPARE(r.model.kanVersturen(), weigering.isEmpty());
        QCOMPARE(r.model.kanAdressenKopieren(), weigering.isEmpty());
        // Really calls the send in every row. In a refused row it must return null, and the check
        // below confirms that no job reached the store.
        QCOMPARE(r.model.verstuur() != nullptr, weigering.isEmpty());
        if (weigering.isEmpty()) {
            r.model.kopieerAdressen();
            // Bert's mama is the same address once trimmed, so the copied text must start with the
            // clean form, without the line break.
            QCOMPARE(r.klembord.last().split(u", "_s).first(), u"mama@x.be"_s);
        } else {
            QVERIFY(r.a.mailverzendingen().isEmpty());
        }
    }

    // Pairs each answer of the service with the outcome the job must report. A sent mail counts
    // its addresses, and a failure puts the service's reason after a fixed opening.
    void versturen_data() {
        QTest::addColumn<Verzendantwoord>("antwoord");
        QTest::addColumn<Mailverzending::Afloop>("afloop");
        QTest::newRow("vertrokken") << Verzendantwoord::vertrokken()
                                    << Mailverzending::Afloop::verstuurd(u"3 adressen"_s);
        QTest::newRow("klaargezet") << Verzendantwoord::klaargezet() << Mailverzending::Afloop::klaargezet();
        QTest::newRow("mislukt") << Verzendantwoord::mislukt(u"geen server"_s)
                                 << Mailverzending::Afloop::mislukt(u"Versturen lukte niet: geen server"_s);
    }
    // What is chosen at the press goes as one mail in bcc; the sheet closes at once.
    void versturen() {
        QFETCH(Verzendantwoord, antwoord);
        QFETCH(Mailverzending::Afloop, afloop);
        Roosteropstelling r;
        // Must come before verstuur(), because the service reads its answer while handling the
        // mail.
        r.delen->antwoord = antwoord;
        r.model.begin();
        r.model.zetBericht(u"Tot dan!"_s);
        r.model.allesAan();
        const std::shared_ptr<Mailverzending> verzending = r.model.verstuur();
        QVERIFY(verzending);
        // Checked before the outcome is awaited: closing does not depend on how the send ends, so
        // a failure is reported through the job and not on the sheet.
        QCOMPARE(r.gesloten, 1);
        QCOMPARE(verzending->onderwerp(), u"Rooster"_s);
        // Three addresses, yet a total of 1: the total counts mails, and everyone is in the bcc of
        // the same one.
        QCOMPARE(verzending->totaal(), 1);
        QCOMPARE(verzending->opnieuw(), std::optional(RoostermailbladModel::opnieuw));
        // The send is a coroutine, so the outcome may need the event loop before it is there.
        QTRY_VERIFY(verzending->afloop().has_value());
        QCOMPARE(*verzending->afloop(), afloop);
        QCOMPARE(r.delen->mails.size(), 1);
        const Roosterdienst::Mail& mail = r.delen->mails.constFirst();
        // C3 is chosen as well but adds nothing: Bert's mama appears once, in Ann's spelling.
        QCOMPARE(mail.bcc, (QStringList{u"mama@x.be"_s, u"papa@x.be"_s, u"dirk@x.be"_s}));
        QCOMPARE(mail.onderwerp, u"Lesrooster 2025\u20132026 \u2014 Noord"_s);
        QVERIFY(mail.tekst.contains(u"\n\nTot dan!\n\n"_s));
        QCOMPARE(mail.academieId, std::optional(u"A1"_s));
    }

    void nietsTeVersturen() {
        Roosteropstelling r;
        // The pupils and enrolments stay in the store; without an academy none of them takes part.
        r.a.zetAcademies({});
        r.model.begin();
        QVERIFY(r.model.academieId().isEmpty());
        QVERIFY(!r.model.toontAcademiekeuze());
        QVERIFY(r.model.deelnemers().isEmpty());
        QVERIFY(!r.model.kanVersturen());
        // A refused send returns null and leaves the sheet open, so the close counter stays at 0.
        QCOMPARE(r.model.verstuur(), nullptr);
        QCOMPARE(r.gesloten, 0);
        QVERIFY(r.a.mailverzendingen().isEmpty());
        // An academy without pupils this year: nothing to send or copy.
        r.a.zetAcademies({academie(u"A3"_s, u"Oost"_s)});
        // begin() can run again on the same model and then picks from the academies of that
        // moment. One academy is still too few to show the choice.
        r.model.begin();
        QCOMPARE(r.model.academieId(), u"A3"_s);
        QVERIFY(!r.model.toontAcademiekeuze());
        // Here even the text cannot be copied: no pupil belongs to A3, so there is no timetable to
        // put in it.
        QVERIFY(!r.model.kanTekstKopieren());
        QVERIFY(!r.model.kanAdressenKopieren());
    }
};

// No widgets and no real pasteboard are used, since copies go through the callback, so a
// QCoreApplication without a screen is enough.
QTEST_GUILESS_MAIN(RoostermailbladModelTest)
#include "RoostermailbladModelTest.moc"

// Who gets which mail about a group lesson, and its send: personal mails first, the bcc mail last,
// stopping at the first refusal.
#include "Deelwinkel.h"
#include "Nepdeeldienst.h"

#include "Kern/Lessen/Groepsverzending.h"
#include "Kern/Ouderportaal/Ouderkeuze.h"

#include <QCoro/QCoroTask>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Ids = QSet<QString>;
using Persoonlijk = Groepsverzending::Persoonlijk;

// The text is passed on unsplit, so an entry such as Eva's with two addresses remains one contact.
Contactgegeven mail(const QString& adres) {
    return contactgegeven(adres, Contactgegeven::Soort::email, adres);
}

Leerling pupil(const QString& id, const QString& voornaam, const QList<Contactgegeven>& contact) {
    Leerling l = leerling(id, u"A1"_s, voornaam);
    l.contact = contact;
    return l;
}

// Each enrolment is on hour G1, which makes the pupil a member of the group.
Inschrijving lid(const QString& id, const QString& leerlingId) {
    Inschrijving i = inschrijving(id, leerlingId);
    i.lesuurIds = {u"G1"_s};
    return i;
}

// Ann and Bert share an address in two spellings, Cas has none, Dina's family follows the portal,
// Eva's entry holds two addresses.
struct Groep : Deelwinkel<Nepdeeldienst> {
    Les les;

    Groep() {
        Lesuur uur = lesuur(u"G1"_s, u"A1"_s);
        uur.vak = u"Notenleer"_s;
        a.zetAcademies({academie(u"A1"_s)});
        a.zetLesuren({uur});
        a.zetLeerlingen({pupil(u"L1"_s, u"Ann"_s, {mail(u"ann@x.be"_s), mail(u"gezin@x.be"_s)}),
                         pupil(u"L2"_s, u"Bert"_s, {mail(u"Gezin@X.be"_s)}), pupil(u"L3"_s, u"Cas"_s, {}),
                         pupil(u"L4"_s, u"Dina"_s, {mail(u"dina@x.be"_s)}),
                         pupil(u"L5"_s, u"Eva"_s, {mail(u"eva@x.be, opa@x.be"_s)})});
        a.zetInschrijvingen({lid(u"I1"_s, u"L1"_s), lid(u"I2"_s, u"L2"_s), lid(u"I3"_s, u"L3"_s),
                             lid(u"I4"_s, u"L4"_s), lid(u"I5"_s, u"L5"_s)});
        a.zetOuderkeuzes({Ouderkeuze::maak({}, u"dina@x.be"_s, {}, true, {})});
        // The member les hides the helper function of the same name, so the call needs the leading
        // colons.
        les = ::les(u"groep-G1_20251013"_s, u"groep-G1"_s);
        // Three kinds of note: one with spaces around it, which is trimmed to "Mooi", one of
        // spaces alone, which counts as no note, and a plain one. By default the notes of I1 and
        // I4 therefore go along.
        les.notities = {{u"I1"_s, u" Mooi \n"_s}, {u"I2"_s, u"  "_s}, {u"I4"_s, u"Goed"_s}};
    }
};

// Eva (I5) is left out on purpose of the common choice: her double address is no valid one and
// would put an address error in each row that uses this set.
const Ids iedereen{u"I1"_s, u"I2"_s, u"I3"_s, u"I4"_s};

} // namespace

class GroepsverzendingTest : public QObject {
    Q_OBJECT

private slots:
    void maak_data() {
        QTest::addColumn<Ids>("gekozen");
        QTest::addColumn<Ids>("metNotitie");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QStringList>("bcc");
        QTest::addColumn<QList<Persoonlijk>>("persoonlijk");
        QTest::addColumn<QString>("weigering");
        // The expected personal mail for Ann goes to both her addresses, with the note trimmed.
        const Persoonlijk ann{u"I1"_s, u"Ann"_s, {u"ann@x.be"_s, u"gezin@x.be"_s}, u"Mooi"_s};
        QTest::newRow("niemand") << Ids{} << Ids{} << QStringList{} << QStringList{} << QList<Persoonlijk>{}
                                 << QString();
        // Extra addresses are trimmed and blank ones dropped.
        QTest::newRow("alleen extra") << Ids{} << Ids{} << QStringList{u" x@y.be \n"_s, u"  "_s}
                                      << QStringList{u"x@y.be"_s} << QList<Persoonlijk>{} << QString();
        QTest::newRow("iedereen in bcc")
            << iedereen << Ids{} << QStringList{u"ANN@x.be"_s} << QStringList{u"ann@x.be"_s, u"gezin@x.be"_s}
            << QList<Persoonlijk>{} << QString();
        // Bert's note is blank, so he would belong in the bcc mail. His address is already reached
        // by Ann's personal mail, though, which leaves the bcc list empty.
        QTest::newRow("een eigen mail, een lege notitie in bcc")
            << iedereen << Ids{u"I1"_s, u"I2"_s} << QStringList{} << QStringList{} << QList<Persoonlijk>{ann}
            << QString();
        // A note goes along only for the ids in metNotitie; without it Ann is an ordinary bcc
        // recipient.
        QTest::newRow("notitie niet mee")
            << Ids{u"I1"_s} << Ids{} << QStringList{} << QStringList{u"ann@x.be"_s, u"gezin@x.be"_s}
            << QList<Persoonlijk>{} << QString();
        // Dina's refusal also holds for her address typed as an extra in capitals, while the other
        // extra stays.
        QTest::newRow("geweigerd met notitie houdt extra weg")
            << Ids{u"I4"_s} << Ids{u"I4"_s} << QStringList{u"DINA@x.be"_s, u"z@y.be"_s}
            << QStringList{u"z@y.be"_s} << QList<Persoonlijk>{} << QString();
        // What is no single address stays, named, so that the mail does not go.
        QTest::newRow("extra zonder apenstaart")
            << Ids{} << Ids{} << QStringList{u"geen"_s} << QStringList{u"geen"_s} << QList<Persoonlijk>{}
            << u"\u201Cgeen\u201D is geen geldig e-mailadres."_s;
        // The list keeps the text as typed, but the message shows a space for each control
        // character, so the line break becomes two. Of the two wrong addresses the first is named.
        QTest::newRow("stuurtekens") << Ids{} << Ids{}
                                     << QStringList{u"a@b.be\r\nBcc: c@d.be"_s, u"e@f.be\u0007"_s}
                                     << QStringList{u"a@b.be\r\nBcc: c@d.be"_s, u"e@f.be\u0007"_s}
                                     << QList<Persoonlijk>{}
                                     << u"\u201Ca@b.be  Bcc: c@d.be\u201D is geen geldig e-mailadres."_s;
        QTest::newRow("contact met twee adressen")
            << Ids{u"I1"_s, u"I5"_s} << Ids{} << QStringList{}
            << QStringList{u"ann@x.be"_s, u"gezin@x.be"_s, u"eva@x.be, opa@x.be"_s} << QList<Persoonlijk>{}
            << u"\u201Ceva@x.be, opa@x.be\u201D is geen geldig e-mailadres."_s;
    }
    void maak() {
        QFETCH(Ids, gekozen);
        QFETCH(Ids, metNotitie);
        QFETCH(QStringList, extra);
        QFETCH(QStringList, bcc);
        QFETCH(QList<Persoonlijk>, persoonlijk);
        QFETCH(QString, weigering);
        Groep g;
        const Groepsverzending v = Groepsverzending::maak(g.les, u"G1"_s, gekozen, metNotitie, extra, g.a);
        QCOMPARE(v.bcc, bcc);
        QCOMPARE(v.persoonlijk, persoonlijk);
        QCOMPARE(v.isLeeg(), bcc.isEmpty() && persoonlijk.isEmpty());
        QCOMPARE(v.adresfout(), weigering.isEmpty() ? std::nullopt : std::optional(weigering));
        // The default depends on the lesson's notes alone, so it is the same for each row of the
        // table.
        QCOMPARE(Groepsverzending::standaardNotitieIds(g.les), (Ids{u"I1"_s, u"I4"_s}));
    }

    void verstuur_data() {
        QTest::addColumn<QList<Verzendantwoord>>("antwoorden");
        QTest::addColumn<QString>("bericht");
        QTest::addColumn<QStringList>("soorten");
        QTest::addColumn<qsizetype>("records");
        QTest::addColumn<QString>("reden");
        const QStringList alle{u"lesmail"_s, u"lesmail"_s, u"groepslesmail"_s};
        // With no scripted answers the fake accepts each mail, so two personal mails and the bcc
        // mail give three records.
        QTest::newRow("alles") << QList<Verzendantwoord>{} << u"Hallo"_s << alle << qsizetype(3) << QString();
        // The first refusal ends the send: one job was tried, none recorded, and the second pupil
        // and the bcc list are not reached.
        QTest::newRow("eerste geweigerd")
            << QList<Verzendantwoord>{Verzendantwoord::mislukt(u"kapot"_s)} << u"Hallo"_s
            << QStringList{u"lesmail"_s} << qsizetype(0) << u"De mail voor Ann vertrok niet: kapot"_s;
        // A default answer counts as accepted, so the second mail is the one refused. Its pupil
        // has no first name, and the reason says "een leerling" instead.
        QTest::newRow("tweede zonder voornaam geweigerd")
            << QList<Verzendantwoord>{{}, Verzendantwoord::mislukt(u"kapot"_s)} << u"Hallo"_s
            << QStringList{u"lesmail"_s, u"lesmail"_s} << qsizetype(1)
            << u"De mail voor een leerling vertrok niet: kapot"_s;
        // For the bcc mail the reason is passed on bare, without a name in front. The two personal
        // mails stay on record.
        QTest::newRow("bcc geweigerd") << QList<Verzendantwoord>{{}, {}, Verzendantwoord::mislukt(u"vol"_s)}
                                       << u"Hallo"_s << alle << qsizetype(2) << u"vol"_s;
        // A bcc address is there, but without message or homework that mail has no content and is
        // skipped without a reason.
        QTest::newRow("zonder inhoud geen bcc")
            << QList<Verzendantwoord>{} << QString() << QStringList{u"lesmail"_s, u"lesmail"_s}
            << qsizetype(2) << QString();
    }
    void verstuur() {
        QFETCH(QList<Verzendantwoord>, antwoorden);
        QFETCH(QString, bericht);
        QFETCH(QStringList, soorten);
        QFETCH(qsizetype, records);
        QFETCH(QString, reden);
        Groep g;
        g.delen->antwoorden = antwoorden;
        // Built directly and not through maak, so the contents are fixed and I9 need not exist in
        // the store.
        const Groepsverzending v{{u"bcc@x.be"_s},
                                 {{u"I1"_s, u"Ann"_s, {u"ann@x.be"_s}, u"Mooi"_s},
                                  {u"I9"_s, QString(), {u"b@x.be"_s}, u"Goed"_s}}};
        Lesmail mail;
        mail.bericht = bericht;
        // Homework follows the message, so that an empty message really leaves the bcc mail with
        // nothing to say.
        mail.opdrachten = bericht.isEmpty() ? QString() : u"Toonladder"_s;
        int stappen = 0;
        // verzender returns a callable that holds the send; the second pair of brackets starts it.
        // The callback runs once for each mail recorded, as the comparison of stappen with records
        // shows.
        const Groepsuitkomst uit =
            QCoro::waitFor(v.verzender(mail, {u"K1"_s}, u"A1"_s, g.a, [&stappen] { ++stappen; })());

        QStringList gedaan;
        // std::as_const keeps the loop from detaching the shared Qt list.
        for (const Nepdeeldienst::Opdracht& o : std::as_const(g.delen->opdrachten)) {
            gedaan.append(o.soort);
            QCOMPARE(o.linkIds, QStringList{u"K1"_s});
            QCOMPARE(o.academieId, std::optional<QString>(u"A1"_s));
            // The personal mails carry the homework too, so the flag is the same on each job.
            QCOMPARE(o.metOpdrachten, !bericht.isEmpty());
        }
        QCOMPARE(gedaan, soorten);
        QCOMPARE(uit.verstuurd.size(), records);
        QCOMPARE(stappen, records);
        QCOMPARE(uit.reden.value_or(QString()), reden);
        if (!g.delen->opdrachten.isEmpty()) {
            const Nepdeeldienst::Opdracht& eerste = g.delen->opdrachten.first();
            QCOMPARE(eerste.naar, QStringList{u"ann@x.be"_s});
            QVERIFY(eerste.tekst.contains(u"Mooi"_s)); // the personal mail carries the note
        }
        // Three jobs mean that the bcc mail was tried, and it has to be the last one.
        if (soorten.size() == 3)
            QCOMPARE(g.delen->opdrachten.last().naar, QStringList{u"bcc@x.be"_s});
        for (const Les::Verstuurd& r : uit.verstuurd)
            QCOMPARE(r.op, g.o.klok.nu());
    }
};

QTEST_GUILESS_MAIN(GroepsverzendingTest)
#include "GroepsverzendingTest.moc"

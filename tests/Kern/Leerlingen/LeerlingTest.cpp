/*
 * Checks how a pupil is written to and read from stored CBOR, and the rules for names, sorting,
 * contacts, portal invitations, birthdays and characteristics. One fully filled pupil serves the
 * storage, birthday, age and period tests, while the name and contact tests build small pupils of
 * their own. Reading goes through a helper with a fixed document path and a fixed clock, so values
 * filled in for missing keys come out the same on a second read. Calendar tests pass the Belgian
 * calendar along, since the same instant can fall on different days in UTC and in Brussels.
 */
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/VasteKlok.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The tests' present moment: 10:00 in Brussels on 10 May 2024, the ninth birthday of the pupil
// from volledigeLeerling(). Moving it changes which birthday text says "vandaag".
const QDateTime nu(QDate(2024, 5, 10), QTime(8, 0), QTimeZone::utc());

// Hour 0 is midnight in Brussels, not in UTC: brussel(2015, 5, 10) is 22:00 UTC on 9 May. A day
// taken from the UTC date would therefore be one too early.
QDateTime brussel(int jaar, int maand, int dag, int uur = 0) {
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, 0), QTimeZone("Europe/Brussels"));
}

// Portal access and the invitation date keep their defaults; tests that need them set them on the
// result.
Contactgegeven contactVan(const QString& id, Contactgegeven::Soort soort, const QString& label,
                          const QString& waarde, bool voorMail = true) {
    Contactgegeven c;
    c.id = id;
    c.soort = soort;
    c.label = label;
    c.waarde = waarde;
    c.voorMail = voorMail;
    return c;
}

// Each optional field holds a value, so a field lost in writing or reading shows up when the
// result is compared with this pupil.
Leerling volledigeLeerling() {
    Leerling l;
    l.id = u"L1"_s;
    l.academieId = u"A1"_s;
    l.voornaam = u"Ada"_s;
    l.familienaam = u"Vos"_s;
    l.geboortedatum = brussel(2015, 5, 10);
    // The two contacts differ on purpose: the first has a label and an invitation date, the second
    // has neither, so both forms go through storage.
    l.contact = {Contactgegeven{u"C1"_s, Contactgegeven::Soort::email, u"Mama"_s, u"mama@voorbeeld.be"_s,
                                true, true, brussel(2024, 1, 3, 9)},
                 Contactgegeven{u"C2"_s, Contactgegeven::Soort::telefoon, QString(), u"0499 00 11 22"_s,
                                false, false, std::nullopt}};
    // An empty address, as opposed to none: it still gets its own key and is one of the 13 counted
    // in heenEnTerug().
    l.adres = u""_s;
    l.instrument = u"Piano"_s;
    l.notitie = u"Linkshandig"_s;
    l.actief = false;
    // K1 has no end, K2 ends at midnight at the start of 30 June 2024. The kenmerken() test counts
    // on both.
    l.kenmerken = {Kenmerk{u"K1"_s, u"eigen"_s, u"Dyslexie"_s, std::nullopt, std::nullopt,
                           brussel(2023, 9, 1), std::nullopt, true},
                   Kenmerk{u"K2"_s, u"leer"_s, u"Bril"_s, u"zicht"_s, u"ja"_s, brussel(2023, 9, 1),
                           brussel(2024, 6, 30), false}};
    l.foto = u"F1"_s;
    l.vereniging = u"Harmonie"_s;
    return l;
}

// Path and clock are the same at each call, so two reads of one map can be compared whole. The
// clock also supplies the start of a characteristic that has none stored.
Leerling lees(const QCborMap& map) {
    const VasteKlok klok(nu);
    return Documentlezer::lees(QCborValue(map), &Leerling::lees, u"leerkrachten/T/leerlingen/L1"_s, klok);
}

} // namespace

// The pupil with contacts and characteristics: stored form, lenient reading, names, order and
// birthdays.
class LeerlingTest : public QObject {
    Q_OBJECT

private slots:
    void heenEnTerug() {
        const Leerling leerling = volledigeLeerling();
        // The detour through CBOR bytes matters: comparing the map directly would not show a value
        // that changes type when it is encoded and decoded.
        const QCborValue opgeslagen = QCborValue::fromCbor(QCborValue(leerling.naarDocument()).toCbor());
        QCOMPARE(lees(opgeslagen.toMap()), leerling);
        // Seven keys are written for an empty pupil as well; birth date, address, instrument,
        // note, photo and association bring the total to 13.
        QCOMPARE(leerling.naarDocument().keys().size(), 13);
    }

    void afwezigeVeldenWordenWeggelaten() {
        Leerling leerling;
        leerling.id = u"L1"_s;
        const QCborMap document = leerling.naarDocument();
        // QCborMap keeps its keys in the order of insertion, so this fixes the order as well as
        // the set. The empty contact and characteristic lists are written too, while a missing
        // optional value gets no key.
        QCOMPARE(document.keys(),
                 (QList<QCborValue>{u"id"_s, u"academieId"_s, u"voornaam"_s, u"familienaam"_s, u"contact"_s,
                                    u"actief"_s, u"kenmerken"_s}));
        const QCborMap contact =
            contactVan(u"C"_s, Contactgegeven::Soort::email, QString(), QString()).naarDocument();
        // A missing invitation date leaves the key out instead of writing null.
        QVERIFY(!contact.contains(u"portaalUitgenodigd"_s));
    }

    // Reading is lenient about what is missing: with an id alone the other fields take their
    // defaults, and null for actief counts as missing.
    void bijnaLeegDocument() {
        Leerling verwacht;
        verwacht.id = u"L1"_s;
        QCOMPARE(lees(QCborMap{{u"id"_s, u"L1"_s}}), verwacht);
        QCOMPARE(lees(QCborMap{{u"id"_s, u"L1"_s}, {u"actief"_s, QCborValue(QCborValue::Null)}}), verwacht);

        // An empty map inside a list is not skipped; it becomes an item made up of defaults.
        const Leerling metLegeDelen = lees(QCborMap{{u"id"_s, u"L1"_s},
                                                    {u"contact"_s, QCborArray{QCborMap()}},
                                                    {u"kenmerken"_s, QCborArray{QCborMap()}}});
        const Contactgegeven& c = metLegeDelen.contact.at(0);
        QCOMPARE(c.soort, Contactgegeven::Soort::email);
        QVERIFY(c.voorMail);
        QVERIFY(!c.portaal);
        // The stored item has no id, so reading supplies one of 36 characters.
        QCOMPARE(c.id.size(), 36);
        const Kenmerk& k = metLegeDelen.kenmerken.at(0);
        // A missing start becomes the time of the clock handed to the reader.
        QCOMPARE(k.vanaf, nu);
        QVERIFY(!k.gevoelig);
        // Both items are empty and come first in their list, yet they may not end up with the same
        // id.
        QVERIFY(c.id != k.id);
        // Read again: the same ids, so the same record.
        QCOMPARE(lees(QCborMap{{u"id"_s, u"L1"_s},
                               {u"contact"_s, QCborArray{QCborMap()}},
                               {u"kenmerken"_s, QCborArray{QCborMap()}}}),
                 metLegeDelen);
    }

    // Each row names one key and the value that makes the whole document unreadable. A missing
    // value is tolerated for most fields, but a value of the wrong type is refused, also deep
    // inside a list.
    void onleesbaar_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QCborValue>("waarde");
        // A default QCborValue is undefined, which onleesbaar() takes as the sign to remove the
        // key.
        QTest::newRow("geen id") << u"id"_s << QCborValue();
        QTest::newRow("id null") << u"id"_s << QCborValue(QCborValue::Null);
        QTest::newRow("id als getal") << u"id"_s << QCborValue(1);
        QTest::newRow("actief als tekst") << u"actief"_s << QCborValue(u"ja"_s);
        QTest::newRow("contact als losse map") << u"contact"_s << QCborValue(QCborMap());
        // The first item is readable, so the refusal comes from the second: null in place of a
        // list item is an error, although null for actief is accepted.
        QTest::newRow("contact met null")
            << u"contact"_s << QCborValue(QCborArray{QCborMap(), QCborValue(QCborValue::Null)});
        // A number as soort is refused, whereas an unknown text is not; see contactsoort().
        QTest::newRow("soort als getal") << u"contact"_s << QCborValue(QCborArray{QCborMap{{u"soort"_s, 1}}});
        QTest::newRow("voorMail als tekst")
            << u"contact"_s << QCborValue(QCborArray{QCborMap{{u"voorMail"_s, u"ja"_s}}});
        QTest::newRow("kenmerken als tekst") << u"kenmerken"_s << QCborValue(u"dyslexie"_s);
        QTest::newRow("vanaf als tekst")
            << u"kenmerken"_s << QCborValue(QCborArray{QCborMap{{u"vanaf"_s, u"2024"_s}}});
        QTest::newRow("geboortedatum als getal") << u"geboortedatum"_s << QCborValue(20150510);
    }

    void onleesbaar() {
        QFETCH(QString, sleutel);
        QFETCH(QCborValue, waarde);
        // Starting from a complete, readable document leaves the changed key as the sole cause of
        // the exception.
        QCborMap document = volledigeLeerling().naarDocument();
        if (waarde.isUndefined())
            document.remove(sleutel);
        else
            document.insert(sleutel, waarde);
        QVERIFY_THROWS_EXCEPTION(Leesfout, lees(document));
    }

    // Just the exact text "email" gives an e-mail contact. Other case or an unknown word such as
    // "fax" is still read without an exception, but not as e-mail. A missing soort does give
    // e-mail, as bijnaLeegDocument() shows.
    void contactsoort_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("email");
        QTest::newRow("email") << u"email"_s << true;
        QTest::newRow("telefoon") << u"telefoon"_s << false;
        QTest::newRow("EMAIL") << u"EMAIL"_s << false;
        QTest::newRow("fax") << u"fax"_s << false;
    }

    void contactsoort() {
        QFETCH(QString, tekst);
        QFETCH(bool, email);
        const Contactgegeven c =
            Documentlezer::lees(QCborValue(QCborMap{{u"soort"_s, tekst}}), &Contactgegeven::lees);
        QCOMPARE(c.soort == Contactgegeven::Soort::email, email);
        QVERIFY(c.voorMail);
    }

    void namenEnVolgorde() {
        Leerling a;
        a.voornaam = u"Ada"_s;
        // Without a family name no space is left at the end.
        QCOMPARE(a.volledigeNaam(), u"Ada"_s);
        QCOMPARE(Leerling().weergavenaam(), u"Naamloze leerling"_s);
        // A single space counts as a name: it is shown untrimmed and does not bring up the
        // placeholder.
        a.voornaam = u" "_s;
        QCOMPARE(a.weergavenaam(), u" "_s);

        auto leerling = [](const QString& voornaam, const QString& familienaam) {
            Leerling l;
            l.voornaam = voornaam;
            l.familienaam = familienaam;
            return l;
        };
        // Case is ignored and digits count as numbers: "Vos 2" comes before "Vos 10", where a
        // plain text comparison would put "Vos 10" first. The pupil without a name ends up last.
        const QList<Leerling> gesorteerd = Leerling::gesorteerd(
            {leerling(u"Ada"_s, u"Wauters"_s), leerling(u"Ada"_s, u"Vos 10"_s), leerling(u"ada"_s, u"vos"_s),
             leerling(u"Ada"_s, u"Vos 2"_s), leerling(QString(), QString())});
        QStringList namen;
        for (const Leerling& l : gesorteerd)
            namen.append(l.weergavenaam());
        QCOMPARE(namen, (QStringList{u"ada vos"_s, u"Ada Vos 2"_s, u"Ada Vos 10"_s, u"Ada Wauters"_s,
                                     u"Naamloze leerling"_s}));
    }

    void contacten() {
        Leerling l;
        QList<Contactgegeven> lijst;
        // The telephone goes in first and still ends last: voegToe places later e-mail contacts
        // before it and keeps those in the order they were added.
        Contactgegeven::voegToe(
            lijst, contactVan(u"T"_s, Contactgegeven::Soort::telefoon, u"Tante"_s, u"0499 00 11 22"_s));
        Contactgegeven::voegToe(lijst, contactVan(u"E"_s, Contactgegeven::Soort::email, QString(), u"  "_s));
        Contactgegeven::voegToe(
            lijst, contactVan(u"F"_s, Contactgegeven::Soort::email, QString(), u"a@b.be"_s, false));
        Contactgegeven::voegToe(lijst,
                                contactVan(u"G"_s, Contactgegeven::Soort::email, QString(), u" g@b.be"_s));
        l.contact = lijst;
        auto ids = [](const QList<Contactgegeven>& cs) {
            QStringList uit;
            for (const auto& c : cs)
                uit.append(c.id);
            return uit;
        };
        // The lists get narrower step by step. All three e-mail contacts count as emailcontacten,
        // blank E drops out of mailcontacten, and F drops out of mailontvangers because its
        // voorMail is false.
        QCOMPARE(ids(l.contact), (QStringList{u"E"_s, u"F"_s, u"G"_s, u"T"_s}));
        QCOMPARE(ids(l.emailcontacten()), (QStringList{u"E"_s, u"F"_s, u"G"_s}));
        QCOMPARE(ids(l.mailcontacten()), (QStringList{u"F"_s, u"G"_s}));
        QCOMPARE(ids(l.mailontvangers()), (QStringList{u"G"_s}));
        // F's address is included although it is not a mail recipient, and G's leading space is
        // kept: this list neither checks voorMail nor trims.
        QCOMPARE(l.mailadressen(), (QStringList{u"a@b.be"_s, u" g@b.be"_s}));
        QCOMPARE(l.contact.last().weergavetekst(), u"Tante \u2014 0499 00 11 22"_s);
        // Without a label the value stands alone, with no dash, even when it is blank.
        QCOMPARE(l.contact.first().weergavetekst(), u"  "_s);

        Contactgegeven portaal{u"P"_s, Contactgegeven::Soort::email, QString(), u"p@b.be"_s, true, true, nu};
        // Withdrawing access also erases the invitation date, and granting it again does not bring
        // the date back, so the address counts as not invited.
        portaal.zetPortaal(false);
        QCOMPARE(portaal.portaalUitgenodigd, std::nullopt);
        portaal.zetPortaal(true);
        QCOMPARE(portaal.portaalUitgenodigd, std::nullopt);
    }

    // Portal addresses: e-mail entries with access whose value is an address, trimmed and lower-cased,
    // each once, in order.
    void portaaladressen() {
        const auto mail = [](const QString& id, const QString& waarde, bool portaal) {
            Contactgegeven c = contactVan(id, Contactgegeven::Soort::email, QString(), waarde);
            c.portaal = portaal;
            return c;
        };
        Leerling l;
        Contactgegeven telefoon = contactVan(u"T"_s, Contactgegeven::Soort::telefoon, QString(), u"0499"_s);
        // Access on a telephone contact must have no effect: its value may not turn up among the
        // portal addresses.
        telefoon.portaal = true;
        Contactgegeven uitgenodigd = mail(u"U"_s, u"oud@b.be"_s, true);
        uitgenodigd.portaalUitgenodigd = nu;
        // Indexes used below: 0 is A, 1 the telephone, 2 is B without access, 3 is C, 4 the
        // contact already invited, then D and E, whose values are no address. A and C are the same
        // address once trimmed and lower-cased.
        l.contact = {mail(u"A"_s, u" Mama@B.be\n"_s, true), telefoon,    mail(u"B"_s, u"geen@b.be"_s, false),
                     mail(u"C"_s, u"mama@b.be"_s, true),    uitgenodigd, mail(u"D"_s, u"  "_s, true),
                     mail(u"E"_s, u"Opa Jan"_s, true)};
        QCOMPARE(l.portaaladressen(), (QStringList{u"mama@b.be"_s, u"oud@b.be"_s}));
        QCOMPARE(l.nietUitgenodigdePortaaladressen(), QStringList{u"mama@b.be"_s});

        const QDateTime later = nu.addDays(1);
        // The result tells whether something was stamped. Here nothing is: the first address
        // belongs to a contact without access, the second to a telephone.
        QVERIFY(!l.markeerPortaalUitgenodigd({u"geen@b.be"_s, u"0499"_s}, later));
        QVERIFY(l.markeerPortaalUitgenodigd({u"mama@b.be"_s}, later));
        // Both entries of that address, written differently, are marked; the others stay.
        QCOMPARE(l.contact[0].portaalUitgenodigd, std::optional(later));
        QCOMPARE(l.contact[3].portaalUitgenodigd, std::optional(later));
        // An earlier invitation date is kept; with later equal to nu this check would prove
        // nothing.
        QCOMPARE(l.contact[4].portaalUitgenodigd, std::optional(nu));
        QVERIFY(l.nietUitgenodigdePortaaladressen().isEmpty());
        // A second call finds both entries already stamped and reports no change.
        QVERIFY(!l.markeerPortaalUitgenodigd({u"mama@b.be"_s}, later));
        QCOMPARE(l.portaalUitgenodigdOp(u"oud@b.be"_s), std::optional(nu));
        QCOMPARE(l.portaalUitgenodigdOp(u"geen@b.be"_s), std::nullopt);

        // One stamped entry of an address is enough; the date is the first entry's, even without one.
        l.contact[0].portaalUitgenodigd.reset();
        QVERIFY(l.nietUitgenodigdePortaaladressen().isEmpty());
        QCOMPARE(l.portaalUitgenodigdOp(u"mama@b.be"_s), std::nullopt);
        // Now neither entry of the address has a date, so it is due for an invitation again.
        l.contact[3].portaalUitgenodigd.reset();
        QCOMPARE(l.nietUitgenodigdePortaaladressen(), QStringList{u"mama@b.be"_s});
        // The key does not depend on access: B has none and still gives its address.
        QCOMPARE(l.contact[2].adressleutel(), u"geen@b.be"_s);
        QCOMPARE(l.contact[0].adressleutel(), u"mama@b.be"_s);
    }

    // Rows pair a text with whether it counts as exactly one bare address. Whitespace around it is
    // allowed, because adressleutel() trims it, but whitespace inside is not.
    void vormVanMailadres_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("adres");
        QTest::newRow("gewoon") << u"an@school.be"_s << true;
        QTest::newRow("witruimte rond") << u" An.Peeters@School.be\n"_s << true;
        QTest::newRow("subdomein") << u"a+b@mail.school.be"_s << true;
        QTest::newRow("leeg") << QString() << false;
        QTest::newRow("naam") << u"Mama"_s << false;
        QTest::newRow("geen naam") << u"@school.be"_s << false;
        QTest::newRow("geen domein") << u"an@"_s << false;
        // The domain needs at least one dot, with a non-empty label on both sides of it.
        QTest::newRow("domein zonder punt") << u"an@school"_s << false;
        QTest::newRow("punt aan het einde") << u"an@school."_s << false;
        QTest::newRow("punt vooraan") << u"an@.be"_s << false;
        QTest::newRow("twee punten") << u"an@school..be"_s << false;
        QTest::newRow("twee apenstaartjes") << u"an@b@school.be"_s << false;
        QTest::newRow("spatie binnenin") << u"an peeters@school.be"_s << false;
        // These signs are allowed before the @ sign. The underscore among them is refused in the
        // domain, as the last row shows.
        QTest::newRow("tekens van het atoom") << u"o'brien!#$%&*/=?^_`{|}~-@x.ie"_s << true;
        // Letters outside ASCII pass on both sides of the @ sign.
        QTest::newRow("letters van elders") << u"josé@café.be"_s << true;
        QTest::newRow("koppelteken binnen een label") << u"an@mijn-school.be"_s << true;
        // Two addresses, a name with an address, or a header line in one text.
        QTest::newRow("regeleinde en Bcc") << u"a@x.be\r\nBcc: y@z.be"_s << false;
        QTest::newRow("twee met een spatie") << u"a@x.be y@z.be"_s << false;
        QTest::newRow("twee met een komma") << u"a@x.be, y@z.be"_s << false;
        QTest::newRow("namen en haken") << u"Mama <a@x.be>, <y@z.be>"_s << false;
        QTest::newRow("tussen haken") << u"<a@x.be>"_s << false;
        QTest::newRow("naam ervoor") << u"Mama <a@x.be>"_s << false;
        QTest::newRow("komma erachter") << u"a@x.be,"_s << false;
        QTest::newRow("komma ervoor") << u"a,b@x.be"_s << false;
        QTest::newRow("puntkomma") << u"a@x.be;"_s << false;
        QTest::newRow("aanhalingstekens") << u"\"an\"@x.be"_s << false;
        QTest::newRow("haakjes") << u"an@x.be(Mama)"_s << false;
        QTest::newRow("stuurteken") << u"an\u0007@x.be"_s << false;
        // U+0085 and U+2028 break a line without being CR or LF, so a check on those two alone
        // would let them through.
        QTest::newRow("volgende regel") << u"an@x.be\u0085y"_s << false;
        QTest::newRow("regelscheiding") << u"an@x\u2028.be"_s << false;
        QTest::newRow("tab binnenin") << u"an@x\t.be"_s << false;
        // In the name too, a dot must stand between other characters: not at the end and not
        // doubled.
        QTest::newRow("punt aan het einde van de naam") << u"an.@x.be"_s << false;
        QTest::newRow("twee punten in de naam") << u"an..p@x.be"_s << false;
        // A hyphen may stand inside a domain label, as in "mijn-school", but not at either edge.
        QTest::newRow("koppelteken vooraan een label") << u"an@-x.be"_s << false;
        QTest::newRow("koppelteken achteraan een label") << u"an@x-.be"_s << false;
        QTest::newRow("liggend streepje in het domein") << u"an@x_y.be"_s << false;
    }

    void vormVanMailadres() {
        QFETCH(QString, tekst);
        QFETCH(bool, adres);
        QCOMPARE(Contactgegeven::isMailadres(tekst), adres);
    }

    void verjaardagen_data() {
        QTest::addColumn<QDateTime>("dag");
        QTest::addColumn<bool>("jarig");
        QTest::addColumn<QString>("tekst");
        // The time of day plays no part: 15:00 still counts, and 2024 - 2015 gives 9. The text
        // says "vandaag" because the clock is on the same Brussels day.
        QTest::newRow("negende verjaardag")
            << brussel(2024, 5, 10, 15) << true << u"Jarig vandaag \u2014 wordt 9"_s;
        QTest::newRow("ander jaar") << brussel(2025, 5, 10) << true << u"Jarig op deze dag \u2014 wordt 10"_s;
        // Day and month match, but the day of birth itself is not a birthday.
        QTest::newRow("geboortedag zelf") << brussel(2015, 5, 10, 12) << false << QString();
        QTest::newRow("dag erna") << brussel(2024, 5, 11) << false << QString();
        // 23:30 UTC on the 9th is already the 10th in Brussels.
        QTest::newRow("Brusselse dag") << QDateTime(QDate(2024, 5, 9), QTime(23, 30), QTimeZone::utc())
                                       << true << u"Jarig vandaag \u2014 wordt 9"_s;
    }

    void verjaardagen() {
        QFETCH(QDateTime, dag);
        QFETCH(bool, jarig);
        QFETCH(QString, tekst);
        const Leerling l = volledigeLeerling();
        const Kalender kalender = belgischeKalender();
        QCOMPARE(l.isJarigOp(dag, kalender), jarig);
        // The text is asked for on birthdays alone; the empty text in the other rows is a filler.
        if (jarig)
            QCOMPARE(l.verjaardagstekst(dag, kalender, VasteKlok(nu)), tekst);
    }

    void leeftijd() {
        const Leerling l = volledigeLeerling();
        const Kalender kalender = belgischeKalender();
        // Whole years completed: the day before the ninth birthday still gives 8.
        QCOMPARE(l.leeftijdOp(brussel(2024, 5, 9), kalender), qint64(8));
        // A date before birth gives a negative age instead of none: exactly two years earlier is
        // -2.
        QCOMPARE(l.leeftijdOp(brussel(2013, 5, 10), kalender), qint64(-2));
        QCOMPARE(Leerling().leeftijdOp(nu, kalender), std::nullopt);
        Leerling schrikkel;
        schrikkel.geboortedatum = brussel(2016, 2, 29);
        // Someone born on 29 February has no birthday on 1 March of a common year; it is not
        // moved.
        QVERIFY(!schrikkel.isJarigOp(brussel(2023, 3, 1), kalender));
        QVERIFY(schrikkel.isJarigOp(brussel(2024, 2, 29), kalender));
    }

    void kenmerken() {
        const Leerling l = volledigeLeerling();
        // The end is an instant and still belongs to the period: at 00:00 on 30 June K2 counts,
        // ten hours later it does not.
        QCOMPARE(l.kenmerkenOp(brussel(2024, 6, 30)).size(), 2);
        QCOMPARE(l.kenmerkenOp(brussel(2024, 6, 30, 10)).size(), 1);
        // K1 is still in force but is left out of the visible ones, so nothing remains; on 1
        // January K2 is the visible one.
        QCOMPARE(l.zichtbareKenmerkenOp(brussel(2024, 6, 30, 10)).size(), 0);
        QCOMPARE(l.zichtbareKenmerkenOp(brussel(2024, 1, 1)).size(), 1);
        QVERIFY(l.kenmerken[1].isAfgelopenOp(brussel(2024, 7, 1)));
        QVERIFY(!l.kenmerken[0].isAfgelopenOp(brussel(2099, 7, 1)));

        const Kenmerk eigen = Kenmerk::eigen(u"\u00A0ADHD\n "_s, brussel(2024, 3, 1), brussel(2024, 2, 1));
        // The no-break space in front and the space at the end are removed, but the line feed
        // stays.
        QCOMPARE(eigen.naam, u"ADHD\n"_s);
        QCOMPARE(eigen.type, u"eigen"_s);
        // The end passed in, 1 February, lies before the start of 1 March and is raised to the
        // start, so the period never runs backwards.
        QCOMPARE(eigen.tot, brussel(2024, 3, 1));
        QCOMPARE(eigen.id, eigen.id.toUpper());
    }
};

// No GUI is needed to run these tests. Because the Q_OBJECT class is defined in a .cpp file, its
// moc output has to be included after it.
QTEST_GUILESS_MAIN(LeerlingTest)
#include "LeerlingTest.moc"

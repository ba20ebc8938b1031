// The contacts card's decisions: adding entries and their labels, the order of the rows, the portal
// tick and when it may be set, the invitation strip and its answers, and the deletion question.
#include "../../Kern/Opstelling.h"

#include "Kern/Basis/Productsite.h"
#include "Tarsendo/Leerlingen/ContactblokModel.h"
#include "Tarsendo/Leerlingen/Leerlingkopie.h"

#include <QSignalSpy>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;
using Soort = Contactgegeven::Soort;
using Uitnodiging = ContactblokModel::Uitnodiging;

namespace {

// A pupil in a store, or without one as on the new-pupil sheet.
struct Kaart {
    // Declaration order matters: the model is built from kopie and the clock in o, so both must
    // come before it, and it is destroyed before them.
    Opstelling o;
    Leerlingkopie kopie{leerling(u"L1"_s, u"A1"_s)};
    ContactblokModel model;

    // Without a store the model gets a null pointer and o.maak() is not called; the clock is
    // passed either way.
    explicit Kaart(bool metStore = true, QList<Contactgegeven> contact = {})
        : model(kopie, metStore ? &o.maak() : nullptr, o.klok) {
        // The entries arrive after the model was built, so the model has to read them from the
        // copy and not keep a list from its construction.
        kopie.wijzig([&](Leerling& l) { l.contact = std::move(contact); });
    }
    // The entries in stored order, to set against rijen(), which gives the order on screen.
    const QList<Contactgegeven>& contact() const { return kopie.leerling().contact; }
};

} // namespace

// Each test builds its own Kaart, so no entry or invitation carries over to the next. Slots ending
// in _data supply the rows for the test they are named after.
class ContactblokModelTest : public QObject {
    Q_OBJECT

private slots:
    void toevoegen() {
        Kaart k;
        QVERIFY(k.model.leeg());
        QVERIFY(!k.model.toonNotitie());
        // The spy starts on an empty card, so the three signals counted below come from the three
        // additions alone.
        QSignalSpy gewijzigd(&k.model, &ContactblokModel::gewijzigd);

        const QString eerste = k.model.voegToe(Soort::email);
        const QString tweede = k.model.voegToe(Soort::email);
        const QString telefoon = k.model.voegToe(Soort::telefoon);
        QCOMPARE(gewijzigd.size(), 3);

        const QList<Contactgegeven> rijen = k.model.rijen();
        QCOMPARE(ids(rijen), (QStringList{eerste, tweede, telefoon}));
        // Labels are chosen per kind: the first e-mail entry is "Leerling" and the second "Mama",
        // while the phone entry, third overall but first of its kind, is "Leerling" again.
        QCOMPARE(rijen[0].label, u"Leerling"_s);
        QCOMPARE(rijen[1].label, u"Mama"_s);
        QCOMPARE(rijen[2].label, u"Leerling"_s);
        QCOMPARE(rijen[2].soort, Soort::telefoon);
        for (const Contactgegeven& c : rijen) {
            // fromString gives a null QUuid for text it cannot parse, so this demands a
            // well-formed id.
            QVERIFY(!QUuid::fromString(c.id).isNull());
            QVERIFY(c.waarde.isEmpty());
            QVERIFY(c.voorMail); // a phone number too
            QVERIFY(!c.portaal);
            QVERIFY(!c.portaalUitgenodigd);
        }
        QVERIFY(eerste != tweede);
        // An empty address already shows the note, but is no portal address.
        QVERIFY(k.model.toonNotitie());
        QVERIFY(k.model.notitie().endsWith(Productsite::portaaladres() + u'.'));
        QCOMPARE(k.model.uitnodiging(), Uitnodiging::geen);
    }

    void emailEerstOngeachtOpgeslagenVolgorde() {
        // Kinds are mixed on purpose. Moving e-mail to the front while keeping the order within
        // each kind turns T1, E1, T2, E2 into E1, E2, T1, T2.
        Kaart k(true, {contactgegeven(u"T1"_s, Soort::telefoon, u"0470"_s),
                       contactgegeven(u"E1"_s, Soort::email, u"a@b.be"_s),
                       contactgegeven(u"T2"_s, Soort::telefoon, u"0471"_s),
                       contactgegeven(u"E2"_s, Soort::email, u"c@d.be"_s)});
        QCOMPARE(ids(k.model.rijen()), (QStringList{u"E1"_s, u"E2"_s, u"T1"_s, u"T2"_s}));
        // Showing them does not reorder what is stored.
        QCOMPARE(ids(k.contact()), (QStringList{u"T1"_s, u"E1"_s, u"T2"_s, u"E2"_s}));
        // A new phone entry is "Mama" here, and lands after the e-mail entries.
        const QString nieuw = k.model.voegToe(Soort::telefoon);
        // T1 and T2 are already there, so this is not the first phone entry and does not become
        // "Leerling".
        QCOMPARE(k.model.gegeven(nieuw)->label, u"Mama"_s);
        QCOMPARE(ids(k.model.rijen()).last(), nieuw);
    }

    void veldenPerId() {
        // Two equal, empty entries: only the id can tell them apart, so a change that landed on
        // the wrong one would show in E1.
        Kaart k(true, {contactgegeven(u"E1"_s, Soort::email, {}), contactgegeven(u"E2"_s, Soort::email, {})});
        k.model.zetLabel(u"E2"_s, u"Papa"_s);
        k.model.zetWaarde(u"E2"_s, u"  Papa@Thuis.be "_s);
        k.model.zetVoorMail(u"E2"_s, false);
        const Contactgegeven e2 = *k.model.gegeven(u"E2"_s);
        QCOMPARE(e2.label, u"Papa"_s);
        QCOMPARE(e2.waarde, u"  Papa@Thuis.be "_s); // as typed
        QVERIFY(!e2.voorMail);
        QCOMPARE(k.model.gegeven(u"E1"_s)->label, QString());
        // The title falls back to "Label" for display, while the stored label stays empty.
        QCOMPARE(ContactblokModel::labelTitel(*k.model.gegeven(u"E1"_s)), u"Label"_s);
        // An id that no entry has changes nothing.
        QSignalSpy gewijzigd(&k.model, &ContactblokModel::gewijzigd);
        // No signal either, so listeners are not told of a change that did not happen.
        k.model.zetLabel(u"X"_s, u"Werk"_s);
        QCOMPARE(gewijzigd.size(), 0);
    }

    void portaalAlleenVoorEenAdres_data() {
        QTest::addColumn<QString>("waarde");
        QTest::addColumn<bool>("mogelijk");
        QTest::newRow("adres") << u"ann@school.be"_s << true;
        // Spaces around the address are tolerated by the check, whereas a space inside it is not.
        QTest::newRow("met spaties rond") << u" ann@school.be "_s << true;
        QTest::newRow("leeg") << QString() << false;
        QTest::newRow("geen apenstaart") << u"ann.school.be"_s << false;
        // An @ alone is not enough: the part after it needs a dot as well.
        QTest::newRow("geen domein") << u"ann@school"_s << false;
        QTest::newRow("spatie binnenin") << u"ann peeters@school.be"_s << false;
        QTest::newRow("twee apenstaarten") << u"a@b@school.be"_s << false;
    }
    void portaalAlleenVoorEenAdres() {
        QFETCH(QString, waarde);
        QFETCH(bool, mogelijk);
        Kaart k(true, {contactgegeven(u"E1"_s, Soort::email, waarde)});
        QCOMPARE(ContactblokModel::portaalMogelijk(*k.model.gegeven(u"E1"_s)), mogelijk);
        // The setter applies the same check itself: for an impossible address the tick stays off,
        // however it is called.
        k.model.zetPortaal(u"E1"_s, true);
        QCOMPARE(k.model.gegeven(u"E1"_s)->portaal, mogelijk);
        // A fresh portal address has no invitation date yet, so it brings up the strip at once.
        QCOMPARE(k.model.uitnodiging(), mogelijk ? Uitnodiging::strook : Uitnodiging::geen);
        // The help text asks for a valid address exactly in the cases where the tick is refused.
        const QString hulp = k.model.portaalhulp(*k.model.gegeven(u"E1"_s));
        QCOMPARE(hulp.startsWith(u"Vul eerst een geldig e-mailadres in"_s), !mogelijk);
    }

    void eenOngeldigGewordenAdresTeltNietMeer() {
        Kaart k(true, {contactgegeven(u"E1"_s, Soort::email, u"ann@school.be"_s)});
        k.model.zetPortaal(u"E1"_s, true);
        QCOMPARE(k.model.uitnodiging(), Uitnodiging::strook);
        // The state is worked out from the current value, so editing the address is enough to make
        // the strip go away without touching the tick.
        k.model.zetWaarde(u"E1"_s, u"ann@"_s);
        QCOMPARE(k.model.uitnodiging(), Uitnodiging::geen);
        // Switching it off stays possible.
        k.model.zetPortaal(u"E1"_s, false);
        // The address is still invalid here: the check guards switching on, not switching off.
        QVERIFY(!k.model.gegeven(u"E1"_s)->portaal);
    }

    void strooktekst_data() {
        QTest::addColumn<int>("wachtend");
        QTest::addColumn<QString>("tekst");
        // One waiting address is named in the text; with more, only their number is given.
        QTest::newRow("één") << 1 << u"a1@school.be kan op het portaal, maar kreeg nog geen uitnodiging."_s;
        QTest::newRow("drie") << 3
                              << u"3 adressen kunnen op het portaal, maar kregen nog geen uitnodiging."_s;
    }
    void strooktekst() {
        QFETCH(int, wachtend);
        QFETCH(QString, tekst);
        QList<Contactgegeven> contact;
        for (int i = 1; i <= wachtend; ++i)
            contact.append(contactgegeven(u"E%1"_s.arg(i), Soort::email, u"A%1@School.be"_s.arg(i), true));
        // An invited address and one without portal access are not counted.
        Contactgegeven uitgenodigd = contactgegeven(u"U"_s, Soort::email, u"u@school.be"_s, true);
        uitgenodigd.portaalUitgenodigd = dagInBrussel(2025, 9, 1);
        contact.append(uitgenodigd);
        contact.append(contactgegeven(u"N"_s, Soort::email, u"n@school.be"_s, false));
        Kaart k(true, contact);
        // The U and N entries are always present, so in the row with one waiting address the card
        // holds three entries and the text must still be the singular one.
        QCOMPARE(k.model.uitnodiging(), Uitnodiging::strook);
        QCOMPARE(k.model.strooktekst(), tekst);
    }

    void alDoorgegeven() {
        Kaart k(true, {contactgegeven(u"E1"_s, Soort::email, u"a@school.be"_s, true),
                       contactgegeven(u"E2"_s, Soort::email, u"b@school.be"_s, true),
                       contactgegeven(u"E3"_s, Soort::email, u"c@school.be"_s, false)});
        // Marks the waiting addresses in one go, with the time of the injected clock. The
        // comparisons below read that clock again and so rely on it standing still.
        k.model.alDoorgegeven();
        QCOMPARE(k.model.gegeven(u"E1"_s)->portaalUitgenodigd, std::optional(k.o.klok.nu()));
        QCOMPARE(k.model.gegeven(u"E2"_s)->portaalUitgenodigd, std::optional(k.o.klok.nu()));
        // No portal access, so it was not waiting and gets no date.
        QVERIFY(!k.model.gegeven(u"E3"_s)->portaalUitgenodigd);
        // With no one waiting but some invited, the state becomes opnieuw and the strip has no
        // text left.
        QCOMPARE(k.model.uitnodiging(), Uitnodiging::opnieuw);
        QVERIFY(k.model.strooktekst().isEmpty());
    }

    void uitnodigingVanHetBlad() {
        Kaart k(true, {contactgegeven(u"E1"_s, Soort::email, u"a@school.be"_s, true),
                       contactgegeven(u"E2"_s, Soort::email, u"b@school.be"_s, true)});
        k.model.markeerPortaalUitgenodigd({u"b@school.be"_s}, k.o.klok.nu());
        QCOMPARE(k.model.wachtend(), QStringList{u"a@school.be"_s});
        QCOMPARE(k.model.uitnodiging(), Uitnodiging::strook);
    }

    void uitEnWeerAanBrengtTerugInDeStrook() {
        Contactgegeven c = contactgegeven(u"E1"_s, Soort::email, u"a@school.be"_s, true);
        c.portaalUitgenodigd = dagInBrussel(2025, 9, 1);
        Kaart k(true, {c});
        QCOMPARE(k.model.uitnodiging(), Uitnodiging::opnieuw);
        // Switching off also wipes the invitation date. Without that, switching on again would
        // lead straight back to opnieuw, and the address would not be waiting for a new
        // invitation.
        k.model.zetPortaal(u"E1"_s, false);
        QCOMPARE(k.model.uitnodiging(), Uitnodiging::geen);
        QVERIFY(!k.model.gegeven(u"E1"_s)->portaalUitgenodigd);
        k.model.zetPortaal(u"E1"_s, true);
        QCOMPARE(k.model.uitnodiging(), Uitnodiging::strook);
        QCOMPARE(k.model.wachtend(), QStringList{u"a@school.be"_s});
    }

    void zonderStoreGeenUitnodiging() {
        // This address would bring up the strip on a card with a store; here only the note
        // appears.
        Kaart k(false, {contactgegeven(u"E1"_s, Soort::email, u"a@school.be"_s, true)});
        QVERIFY(k.model.toonNotitie());
        QCOMPARE(k.model.uitnodiging(), Uitnodiging::geen);
        k.model.alDoorgegeven(); // the card still marks, but shows nothing of it
        QCOMPARE(k.model.uitnodiging(), Uitnodiging::geen);
    }

    void verwijderen_data() {
        QTest::addColumn<Soort>("soort");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("wat");
        QTest::addColumn<QString>("titel");
        // Without a label the entry is called "Dit e-mailadres"; with one, the kind is followed by
        // "van" and the label. The title is that same text with "verwijderen?" after it.
        QTest::newRow("e-mail zonder label")
            << Soort::email << QString() << u"Dit e-mailadres"_s << u"Dit e-mailadres verwijderen?"_s;
        QTest::newRow("telefoon van Mama") << Soort::telefoon << u"Mama"_s << u"Het telefoon van Mama"_s
                                           << u"Het telefoon van Mama verwijderen?"_s;
    }
    void verwijderen() {
        QFETCH(Soort, soort);
        QFETCH(QString, label);
        QFETCH(QString, wat);
        QFETCH(QString, titel);
        // A stored list may hold one id twice: every entry with it goes.
        Kaart k(true, {contactgegeven(u"A"_s, Soort::email, u"a@b.be"_s),
                       contactgegeven(u"X"_s, soort, u"x"_s, false, label),
                       contactgegeven(u"B"_s, Soort::telefoon, u"0470"_s),
                       contactgegeven(u"X"_s, soort, u"y"_s, false, label),
                       contactgegeven(u"C"_s, Soort::email, u"c@b.be"_s)});
        // Asking only returns a description with the action inside it. The removal happens when
        // uitvoeren is called, so k has to be alive until then.
        const Verwijdering v = k.model.vraagVerwijdering(*k.model.gegeven(u"X"_s));
        QCOMPARE(v.wat, wat);
        QCOMPARE(v.titel(), titel);
        QCOMPARE(v.werkwoord, u"verwijderen"_s);
        QCOMPARE(v.knop, u"Verwijder"_s);
        QCOMPARE(v.uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        QCOMPARE(k.contact().size(), 5); // asking removes nothing
        v.uitvoeren();
        // Both entries with id X are gone, 5 becomes 3, and the others keep their stored order,
        // with the kinds still mixed.
        QCOMPARE(ids(k.contact()), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    }
};

// Starts a Qt application and runs the slots in the order of their declaration.
QTEST_MAIN(ContactblokModelTest)
#include "ContactblokModelTest.moc"

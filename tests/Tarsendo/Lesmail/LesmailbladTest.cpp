// The lesson mail sheet on screen: its cards before and after the links are made, and the whole mail
// in a window of its own that keeps the mail of the moment it was opened.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"
#include "../Bestandskeuze.h"

#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Lesmail/Lesmailblad.h"
#include "Tarsendo/Lesmail/Mailvoorbeeldknop.h"
#include "Tarsendo/Lesmail/Mailvoorbeeldvenster.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Saving a link finishes without storing it and looking links up gives an empty list. A sheet
// therefore opens without earlier links, and the base class still does the rest of the storage
// work.
class Linkbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    QCoro::Task<> bewaarDeellink(Deellink) override { co_return; }
    QCoro::Task<QList<Deellink>> haalDeellinks(QString) override { co_return QList<Deellink>(); }
};

// Builds an address from whatever id it gets, without looking it up. The tests need only recognise
// the fixed start of the address in the mail text, so the id made for a link may be anything.
class Maildienst : public GeenDeeldienst {
public:
    std::optional<QUrl> deellinkadres(const QString& id) const override {
        return QUrl(u"https://palvaro.test/p/"_s + id);
    }
};

// Member order matters. The store takes o.g, o.doelen, o.klok, o.voorkeuren and wekker while it is
// being built, so those stand above it. Members are destroyed in reverse, which lets the state go
// first, then the store, then what the store was given.
struct Winkel {
    Opstelling o;
    NepWekker wekker;
    Administratie a{std::make_shared<Linkbewaarplaats>(o.g),
                    record<Leerkracht>([](Leerkracht& l) { l.id = u"T1"_s; }),
                    std::make_shared<GeenBestandsopslag>(),
                    std::make_shared<Maildienst>(),
                    std::make_shared<GeenDelingsdienst>(),
                    std::make_shared<GeenLesmomentvraagdienst>(),
                    std::make_shared<GeenAgendadienst>(),
                    &o.doelen,
                    o.klok,
                    o.voorkeuren,
                    wekker};
    // A pointer because the state can only be made at the end of the constructor, once the store
    // is filled and the lesson exists.
    std::unique_ptr<Lesbladstaat> staat;

    Winkel() {
        // The ids return in the widget names the tests search for: contact C1 gives "adres-C1",
        // and work W1 with file B1 gives "stuk-W1-B1". Renaming an id here means renaming it
        // there.
        Leerling ann = leerling(u"P1"_s, u"A1"_s);
        ann.contact = {
            contactgegeven(u"C1"_s, Contactgegeven::Soort::email, u"mama@x.be"_s, false, u"Mama"_s)};
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A1"_s)});
        a.zetLeerlingen({ann});
        a.zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
        Werk werk;
        werk.id = u"W1"_s;
        werk.titel = u"Menuet"_s;
        Werk::Bestand bestand;
        bestand.id = u"B1"_s;
        bestand.naam = u"menuet.pdf"_s;
        bestand.opslagPad = u"leerkrachten/T1/werken/W1/B1.pdf"_s;
        werk.bestanden = {bestand};
        a.zetWerken({werk});
        a.zetGeladen(true);
        Les l;
        l.id = u"L1"_s;
        l.inschrijvingId = u"I1"_s;
        l.schooljaar = Schooljaar{2025};
        l.datum = dagInBrussel(2025, 10, 14);
        // The markup is deliberate: zetKlaar checks that these tags reach the screen as typed
        // characters and do not turn into bold text.
        l.opdrachten = u"Menuet maat 1–8, <b>langzaam</b>"_s;
        // Ties the lesson to the work above, which puts its file on the sheet as a score that can
        // be ticked.
        l.werkIds = {u"W1"_s};
        staat = std::make_unique<Lesbladstaat>(a, u"I1"_s, l.datum, l);
    }

    // The enrolment is made again with the same ids as in the store. The first callback gives no
    // bytes and the second ignores its text, so no test here may depend on what either would
    // deliver.
    Lesmailblad* open(QWidget* ouder) {
        return Lesmailblad::open(
            a, inschrijving(u"I1"_s, u"P1"_s), *staat,
            [](QString) -> QCoro::Task<std::optional<QByteArray>> { co_return std::nullopt; },
            [](const QString&) {}, ouder);
    }
};

// The one on screen: a rebuilt card leaves its old widgets hidden until they are deleted.
template <typename T>
T* kind(QWidget* w, const QString& naam) {
    // Uses isVisibleTo, which looks at the chain up to w and not at whether w itself is on screen.
    // With no match the result is null, so callers poll for it first. Look a widget up again after
    // each change: a pointer kept from before may belong to a card that has been replaced.
    for (T* k : w->findChildren<T*>(naam))
        if (k->isVisibleTo(w))
            return k;
    return nullptr;
}

// Looks through the whole application and not under one parent, so a preview left open by one test
// would be counted in the next. A closed window is hidden and drops out of the list even if it
// still exists.
QList<Mailvoorbeeldvenster*> vensters() {
    QList<Mailvoorbeeldvenster*> uit;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<Mailvoorbeeldvenster*>(w); v && v->isVisible())
            uit.append(v);
    return uit;
}

} // namespace

// Every test that opens a sheet declares its Winkel before the parent window. Locals are destroyed
// in reverse, so the window goes while the store and the lesson state still exist.
class LesmailbladTest : public QObject {
    Q_OBJECT

private slots:
    // The score starts ticked and needs its link; once made, the preview and the send row show.
    void zetKlaar() {
        Winkel w;
        QWidget venster;
        venster.resize(900, 800);
        venster.show();
        // A QPointer turns null if the sheet is deleted, where a plain pointer would dangle.
        QPointer<Lesmailblad> blad = w.open(&venster);
        QCOMPARE(blad->windowTitle(), u"Mailen over deze les"_s);
        // The cards arrive through the event loop, so the test polls here. A plain QVERIFY could
        // look too early.
        QTRY_VERIFY(kind<Pilknop>(blad, u"zetKlaar"_s));
        QTRY_VERIFY(kind<QLabel>(blad, u"klaarzettekst"_s));
        QCOMPARE(
            kind<QLabel>(blad, u"klaarzettekst"_s)->text(),
            u"Maakt de links naar het gekozen stuk, en zet de mail eronder klaar. Versturen doe je daarna "
            u"zelf."_s);
        QVERIFY(!kind<Pilknop>(blad, u"verstuur"_s));
        QVERIFY(!kind<Mailvoorbeeldknop>(blad, u"volledigeMail"_s));
        // Passes the widget inside the scroll area, so all of the content is taken and not just
        // the part in view.
        afdruk(*blad->findChild<QScrollArea*>()->widget(), u"lesmailblad-klaarzetten"_s);

        kind<Pilknop>(blad, u"zetKlaar"_s)->click();
        QTRY_VERIFY(kind<Pilknop>(blad, u"verstuur"_s));
        QTRY_VERIFY(kind<QLabel>(blad, u"mailtekst"_s));
        QVERIFY(kind<Pilknop>(blad, u"verstuur"_s)->isEnabled());
        QTRY_VERIFY(kind<Mailvoorbeeldknop>(blad, u"volledigeMail"_s));
        // No events run between this lookup and the text checks, so the pointer holds for them.
        // After the wait further down it is not used again.
        QLabel* tekst = kind<QLabel>(blad, u"mailtekst"_s);
        QCOMPARE(tekst->textFormat(), Qt::PlainText);
        QVERIFY(tekst->text().contains(u"<b>langzaam</b>"_s));
        QVERIFY(tekst->text().contains(u"https://palvaro.test/p/"_s));
        // Gives pending layout and painting a moment to run before the picture is taken.
        QTest::qWait(50);
        afdruk(*blad->findChild<QScrollArea*>()->widget(), u"lesmailblad-klaar"_s);

        // Unticking the score goes back to the mail of only the assignments: no link needed.
        QTRY_VERIFY(kind<QCheckBox>(blad, u"stuk-W1-B1"_s));
        kind<QCheckBox>(blad, u"stuk-W1-B1"_s)->click();
        // While the card is rebuilt there may be no visible label. The first half of the condition
        // then keeps the second from dereferencing null, and the poll tries again.
        QTRY_VERIFY(kind<QLabel>(blad, u"mailtekst"_s) &&
                    !kind<QLabel>(blad, u"mailtekst"_s)->text().contains(u"https://"_s));
        blad->close();
    }

    // A typed extra address that holds two shows its refusal under the send row, and the send is off.
    void tweeAdressenInEen() {
        Winkel w;
        QWidget venster;
        venster.resize(900, 800);
        venster.show();
        QPointer<Lesmailblad> blad = w.open(&venster);
        // Waits for the tick and not just for the box: a click toggles, so clicking before the
        // default tick is set would switch the score on.
        QTRY_VERIFY(kind<QCheckBox>(blad, u"stuk-W1-B1"_s) &&
                    kind<QCheckBox>(blad, u"stuk-W1-B1"_s)->isChecked());
        kind<QCheckBox>(blad, u"stuk-W1-B1"_s)->click();
        // With the score off there are no links to make, so the send button appears without a
        // press on "zetKlaar".
        QTRY_VERIFY(kind<Pilknop>(blad, u"verstuur"_s) && kind<Pilknop>(blad, u"verstuur"_s)->isEnabled());
        // Worded as on the group mail.
        QTRY_VERIFY(kind<Pilknop>(blad, u"openInMailprogramma"_s));
        QCOMPARE(kind<Pilknop>(blad, u"openInMailprogramma"_s)->text(), u"Open in je mailprogramma"_s);
        QLineEdit* extra = blad->findChild<QLineEdit*>(u"extraAdres"_s);
        QVERIFY(extra);
        extra->setFocus();
        // Types key by key, so the field emits textEdited as it does for a user; setText would
        // not.
        QTest::keyClicks(extra, u"oma@x.be, y@z.be"_s);
        QTRY_VERIFY(kind<QLabel>(blad, u"regeltekst"_s));
        // The field is not split at the comma. Both halves would pass on their own, but the whole
        // text is judged as one address and quoted back in full.
        QCOMPARE(kind<QLabel>(blad, u"regeltekst"_s)->text(),
                 u"\u201Coma@x.be, y@z.be\u201D is geen geldig e-mailadres."_s);
        QVERIFY(!kind<Pilknop>(blad, u"verstuur"_s)->isEnabled());
        QTest::qWait(50);
        afdruk(*blad->findChild<QScrollArea*>()->widget(), u"lesmailblad-adresfout"_s);
        blad->close();
    }

    // The window shows the mail of the press; a later change opens in a new window.
    void volledigeMail() {
        Winkel w;
        QWidget venster;
        venster.resize(900, 800);
        venster.show();
        QPointer<Lesmailblad> blad = w.open(&venster);
        QTRY_VERIFY(kind<QCheckBox>(blad, u"stuk-W1-B1"_s) &&
                    kind<QCheckBox>(blad, u"stuk-W1-B1"_s)->isChecked());
        kind<QCheckBox>(blad, u"stuk-W1-B1"_s)->click();
        QTRY_VERIFY(kind<Mailvoorbeeldknop>(blad, u"volledigeMail"_s));
        auto* knop = kind<Mailvoorbeeldknop>(blad, u"volledigeMail"_s);
        QCOMPARE(knop->toolTip(), u"Toont de hele mail in een eigen venster"_s);
        knop->click();
        // Counted without polling: the window has to be open by the time the click returns.
        QCOMPARE(vensters().size(), 1);
        Mailvoorbeeldvenster* eerste = vensters().first();
        QCOMPARE(eerste->windowTitle(), u"Mail over Ann Peeters"_s);
        QCOMPARE(eerste->aan()->text(), u"mama@x.be"_s);
        QCOMPARE(eerste->size(), QSize(560, 620));
        QCOMPARE(eerste->minimumSize(), QSize(420, 360));
        // Tests one bit, so other interaction flags may be set beside it.
        QVERIFY(eerste->tekst()->textInteractionFlags() & Qt::TextSelectableByMouse);
        afdruk(*eerste, u"mailvoorbeeldvenster"_s);

        QTRY_VERIFY(kind<QCheckBox>(blad, u"adres-C1"_s));
        kind<QCheckBox>(blad, u"adres-C1"_s)->click();
        QTRY_VERIFY(kind<QCheckBox>(blad, u"adres-C1"_s) &&
                    !kind<QCheckBox>(blad, u"adres-C1"_s)->isChecked());
        QCOMPARE(eerste->aan()->text(), u"mama@x.be"_s);
        QTRY_VERIFY(kind<Mailvoorbeeldknop>(blad, u"volledigeMail"_s));
        kind<Mailvoorbeeldknop>(blad, u"volledigeMail"_s)->click();
        QCOMPARE(vensters().size(), 2);
        QList<Mailvoorbeeldvenster*> beide = vensters();
        // The order of top-level widgets is not fixed, so the new window is found by taking the
        // known one out.
        beide.removeOne(eerste);
        QCOMPARE(beide.first()->aan()->text(), Mailvoorbeeldvenster::niemand);
        // The list is made once, before the first pass, so closing windows does not disturb the
        // loop.
        for (Mailvoorbeeldvenster* v : vensters())
            v->close();
        blad->close();
    }

    // "Delen…" › "Bewaar als tekstbestand…" writes the subject and the text where the save dialog says.
    void bewaarAlsTekstbestand() {
        Winkel w;
        QWidget venster;
        venster.resize(900, 800);
        venster.show();
        QPointer<Lesmailblad> blad = w.open(&venster);
        QTRY_VERIFY(kind<QCheckBox>(blad, u"stuk-W1-B1"_s) &&
                    kind<QCheckBox>(blad, u"stuk-W1-B1"_s)->isChecked());
        kind<QCheckBox>(blad, u"stuk-W1-B1"_s)->click();
        QTRY_VERIFY(kind<Pilknop>(blad, u"delen"_s) && kind<Pilknop>(blad, u"delen"_s)->isEnabled());
        kind<Pilknop>(blad, u"delen"_s)->click();
        QMenu* menu = blad->findChild<QMenu*>();
        QVERIFY(menu);
        // Finds the action by its visible text. If the wording changes, nothing is triggered and
        // no save dialog is asked for.
        for (QAction* actie : menu->actions())
            if (actie->text() == u"Bewaar als tekstbestand…"_s)
                actie->trigger();
        QFileDialog* vraag = openBestandsvenster();
        QVERIFY(vraag);
        QCOMPARE(vraag->nameFilters(), QStringList{u"Tekst (*.txt)"_s});
        QTemporaryDir map;
        // The name is chosen without an ending, while the file is read back as "Les van Ann.txt".
        // The test therefore also checks that .txt is added.
        QVERIFY(kiesInBestandsvenster(vraag, {map.filePath(u"Les van Ann"_s)}));
        QFile bestand(map.filePath(u"Les van Ann.txt"_s));
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        // The expected content comes from the sheet's own model, so this pins the layout of
        // subject, blank line and text in UTF-8, and not the wording.
        const Lesmail mail = blad->model().lesmail();
        QCOMPARE(QString::fromUtf8(bestand.readAll()), mail.onderwerp() + u"\n\n"_s + mail.tekst());
        blad->close();
    }

    // An empty text gives way to a placeholder, and an empty list of recipients to the text for
    // nobody. Two spaces are not empty here: they are shown untrimmed.
    void leegVenster() {
        Mailvoorbeeldvenster leeg(Mailvoorbeeld{u"Ann"_s, {}, u"O"_s, {}, true});
        QCOMPARE(leeg.tekst()->text(), Mailvoorbeeldvenster::leeg);
        QCOMPARE(leeg.aan()->text(), Mailvoorbeeldvenster::niemand);
        Mailvoorbeeldvenster spaties(Mailvoorbeeld{u"Ann"_s, {u"a@x.be"_s}, u"O"_s, u"  "_s, false});
        QCOMPARE(spaties.tekst()->text(), u"  "_s);
    }
};

// Widgets need a QApplication, which this macro creates. The moc include below it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(LesmailbladTest)
#include "LesmailbladTest.moc"

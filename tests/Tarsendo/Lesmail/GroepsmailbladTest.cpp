// The group mail sheet on screen, over the sample pupils with a group hour of their own: its cards,
// which buttons are there and enabled, the preparation of a drawing's link and the links sent earlier.
#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Nepdeeldienst.h"
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Lesmail/Groepsmailblad.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Materiaal/Materiaalkiezer.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QCoro/QCoroSignal>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;

// Holds a drawing until the test lets it through.
class Koorsluis : public QObject {
    Q_OBJECT

signals:
    // A wait on this signal catches only an emission that comes after it started, so a test must
    // start the work before it emits.
    void open();
};

namespace {

// Saved links are dropped here, so the sheet's reads show the list the test laid down and nothing
// the sheet itself made.
class Linkbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    QList<Deellink> opgeslagen;
    QCoro::Task<> bewaarDeellink(Deellink) override { co_return; }
    QCoro::Task<QList<Deellink>> haalDeellinks(QString) override {
        // The list is copied before it is handed out, so a second read finds the same links again.
        QList<Deellink> uit = opgeslagen;
        co_return uit;
    }
};

// A free function with its argument by value: the pointer lives in the coroutine's own frame, so a
// suspended drawing does not lean on the lambda that started it. With a null gate it never
// suspends and the image is there at once.
QCoro::Task<std::optional<QByteArray>> beeld(QPointer<Koorsluis> sluis) {
    if (sluis)
        co_await qCoro(sluis.data(), &Koorsluis::open);
    co_return QByteArray("png");
}

// The sample academies and pupils of 2026–2027; the first three pupils of the first academy also sing
// in the Wednesday choir, whose lesson of 14 October has assignments, a drawing and a note for one.
struct Koor {
    // Members are built from top to bottom and destroyed in reverse. The store takes its argument
    // from o, and the Administratie takes the clock, preferences and goals of o, so o has to stay
    // first.
    Opstelling o;
    NepWekker wekker;
    std::shared_ptr<Linkbewaarplaats> bewaarplaats = std::make_shared<Linkbewaarplaats>(o.g);
    Administratie a{bewaarplaats,
                    record<Leerkracht>([](Leerkracht& l) {
                        l.id = u"T1"_s;
                        l.naam = u"Els Wouters"_s;
                    }),
                    std::make_shared<Nepbestandsopslag>(o.g),
                    std::make_shared<Nepdeeldienst>(),
                    std::make_shared<GeenDelingsdienst>(),
                    std::make_shared<GeenLesmomentvraagdienst>(),
                    std::make_shared<GeenAgendadienst>(),
                    &o.doelen,
                    o.klok,
                    o.voorkeuren,
                    wekker};
    Lesuur uur;
    // Ids of enrolments, not of pupils. The sheet's "mailen-" and "notitie-" boxes are named after
    // them.
    QStringList leden;
    std::unique_ptr<Lesbladstaat> staat;
    // Read each time a drawing is asked for, so a test can close the gate after the sheet has
    // opened. Null lets every drawing through.
    Koorsluis* sluis = nullptr;

    Koor() {
        // 14 October 2026 is a Wednesday, the weekday given to the choir below, so the lesson
        // falls on the fixture's own today.
        o.klok.zet(dagInBrussel(2026, 10, 14, 18));
        // This replaces the clock for the whole process, so code that asks the system clock sees
        // the same evening as code that was handed o.klok.
        Klok::vervangSysteem(&o.klok);
        a.zetSchooljaar(Schooljaar{2026});
        a.zetAcademies(Voorbeeld::academies());
        // The choir hour starts as a copy of the first sample hour. Its id must change before it
        // is added, or the two hours would share one.
        uur = Voorbeeld::lesuren().first();
        uur.id = u"koor"_s;
        uur.academieId = Voorbeeld::eersteAcademieId;
        uur.weekdag = Weekdag::woensdag;
        uur.vak = u"Koor"_s;
        a.zetLesuren(Voorbeeld::lesuren() + QList<Lesuur>{uur});
        a.zetLeerlingen(Voorbeeld::leerlingen());
        QList<Inschrijving> inschrijvingen = Voorbeeld::inschrijvingen();
        // The pupils have to be in place already, because the academy is looked up through them.
        // The loop changes a local list, which counts only after it is set below. The choir hour
        // is appended, so each pupil keeps the hours they had.
        for (Inschrijving& i : inschrijvingen)
            if (leden.size() < 3 && a.leerlingMetId(i.leerlingId) &&
                a.leerlingMetId(i.leerlingId)->academieId == Voorbeeld::eersteAcademieId) {
                i.lesuurIds.append(uur.id);
                leden.append(i.id);
            }
        a.zetInschrijvingen(inschrijvingen);
        a.zetGeladen(true);
        Les l;
        // A group lesson hangs on an id derived from the hour instead of on one pupil's enrolment.
        // The lesson id is derived in turn from this one and the date, so both come first.
        l.inschrijvingId = Les::groepsinschrijvingId(uur.id);
        l.datum = dagInBrussel(2026, 10, 14, 0);
        l.id = Les::lesIdVoorDatum(l.inschrijvingId, l.datum, belgischeKalender());
        l.schooljaar = Schooljaar{2026};
        l.lesinhoud = u"Canon in drie stemmen"_s;
        l.opdrachten = u"De canon van buiten kennen\nAdem halen op de komma's"_s;
        l.tekeningIds = {u"T1"_s};
        l.tekeningnamen = {{u"T1"_s, u"De ademhaling"_s}};
        // The note belongs to the second member only and carries real markup characters, so a
        // label that interpreted them would show something else than what was typed.
        l.notities = {{leden.at(1), u"Zingt <b>zuiver</b>, mag luider"_s}};
        staat = std::make_unique<Lesbladstaat>(a, l.inschrijvingId, l.datum, l);
    }

    // Runs before the members are destroyed, so the process never points at a clock that is gone.
    ~Koor() { Klok::vervangSysteem(nullptr); }

    // The drawing callback keeps this Koor's address. The tests therefore declare the Koor before
    // the window, which makes it the last of the two to be destroyed.
    Groepsmailblad* open(QWidget* ouder) {
        return Groepsmailblad::open(
            a, uur, *staat, [this](QString) { return beeld(sluis); }, [](const QString&) {}, ouder);
    }
};

// The one on screen: a rebuilt card leaves its old widgets hidden until they are deleted.
template <typename T>
T* kind(QWidget* w, const QString& naam) {
    // Visibility is judged relative to w, so a widget counts when nothing between it and w is
    // hidden, even if w itself is not shown. A null result is how the tests establish that a
    // button is absent.
    for (T* k : w->findChildren<T*>(naam))
        if (k->isVisibleTo(w))
            return k;
    return nullptr;
}

QStringList kaarttitels(QWidget* blad) {
    QStringList titels;
    for (Kaartkop* kop : blad->findChildren<Kaartkop*>())
        if (kop->isVisibleTo(blad))
            titels.append(kop->titel()->text());
    return titels;
}

// Prints the content of the scroll area at its full size, so cards below the visible part are in
// the picture too. The short wait lets pending rebuilds and layouts land first.
void afdrukVan(Groepsmailblad* blad, const QString& naam) {
    QTest::qWait(50);
    QWidget* inhoud = blad->findChild<QScrollArea*>()->widget();
    inhoud->adjustSize();
    afdruk(*inhoud, naam);
}

} // namespace

class GroepsmailbladTest : public QObject {
    Q_OBJECT

private slots:
    // The four cards; the assignments go along, so the mail is ready at once; one pupil's note makes
    // a mail of its own, so the own mail program is not offered until that note stays home.
    void kaarten() {
        Koor k;
        QWidget venster;
        venster.resize(900, 900);
        venster.show();
        QPointer<Groepsmailblad> blad = k.open(&venster);
        QCOMPARE(blad->windowTitle(), u"Mailen naar de groep"_s);
        QCOMPARE(blad->width(), 560);
        QCOMPARE(blad->minimumHeight(), 460);
        // The cards are polled for because they need not be complete when open() returns. The
        // order of the titles is compared as well.
        QTRY_COMPARE(kaarttitels(blad), (QStringList{u"Wat gaat er mee"_s, u"Naar de groep, in bcc"_s,
                                                     u"Een woordje erbij"_s, u"Zo gaat ze de deur uit"_s}));
        // The expression is evaluated again at each try, and the box may not exist yet, hence the
        // null check before isChecked().
        QTRY_VERIFY(kind<QCheckBox>(blad, u"stuk-opdrachten"_s) &&
                    kind<QCheckBox>(blad, u"stuk-opdrachten"_s)->isChecked());
        QVERIFY(!kind<QCheckBox>(blad, u"stuk-T1"_s)->isChecked());
        QCOMPARE(kind<QCheckBox>(blad, u"stuk-T1"_s)->accessibleName(), u"De ademhaling meesturen"_s);
        for (const QString& id : k.leden)
            QVERIFY2(kind<QCheckBox>(blad, u"mailen-"_s + id) &&
                         kind<QCheckBox>(blad, u"mailen-"_s + id)->isEnabled(),
                     qPrintable(id));
        // Unlike kind(), this count includes hidden widgets, so there is exactly one note box in
        // the whole sheet.
        QCOMPARE(blad->findChildren<QCheckBox*>(QRegularExpression(u"^notitie-"_s)).size(), 1);
        QCheckBox* notitie = kind<QCheckBox>(blad, u"notitie-"_s + k.leden.at(1));
        QVERIFY(notitie && notitie->isChecked() && notitie->isEnabled());
        // A note is shown as typed, never as markup.
        bool gezien = false;
        // The label is found by its text, so without the flag this loop would pass just as well
        // when the note was not shown at all.
        for (QLabel* label : blad->findChildren<QLabel*>())
            if (label->text() == u"Zingt <b>zuiver</b>, mag luider"_s) {
                QCOMPARE(label->textFormat(), Qt::PlainText);
                gezien = true;
            }
        QVERIFY(gezien);
        QVERIFY(kind<QLabel>(blad, u"telling"_s)->text().endsWith(u" adressen"_s));
        // With only the assignments ticked nothing needs a link, so the preparation button is
        // absent and sending is offered straight away.
        QVERIFY(!kind<Pilknop>(blad, u"zetKlaar"_s));
        QVERIFY(kind<Pilknop>(blad, u"verstuur"_s));
        QVERIFY(kind<Pilknop>(blad, u"kopieer"_s));
        QVERIFY(kind<Pilknop>(blad, u"materiaalToevoegen"_s));
        QVERIFY(kind<Pilknop>(blad, u"verstuur"_s)->isEnabled());
        QVERIFY(kind<Pilknop>(blad, u"kopieer"_s)->isEnabled());
        QVERIFY(!kind<Pilknop>(blad, u"openInMailprogramma"_s));
        QVERIFY(kind<Pilknop>(blad, u"materiaalToevoegen"_s)->isEnabled());
        QCOMPARE(kind<QLabel>(blad, u"afzender"_s)->text(),
                 k.a.afzenderuitleg(k.a.leerlingMetId(k.a.inschrijvingMetId(k.leden.first())->leerlingId)));

        // The cards can be rebuilt after this click, so from here on each widget is looked up
        // again instead of reusing the pointer.
        notitie->click();
        QTRY_VERIFY(kind<Pilknop>(blad, u"openInMailprogramma"_s));
        // Worded as on the lesson mail.
        QCOMPARE(kind<Pilknop>(blad, u"openInMailprogramma"_s)->text(), u"Open in je mailprogramma"_s);
        // Leaving a pupil out of the mail keeps the row of the note but greys out its box.
        kind<QCheckBox>(blad, u"mailen-"_s + k.leden.at(1))->click();
        QTRY_VERIFY(kind<QCheckBox>(blad, u"notitie-"_s + k.leden.at(1)) &&
                    !kind<QCheckBox>(blad, u"notitie-"_s + k.leden.at(1))->isEnabled());

        kind<Pilknop>(blad, u"kopieer"_s)->click();
        QTRY_VERIFY(kind<Pilknop>(blad, u"kopieer"_s) &&
                    kind<Pilknop>(blad, u"kopieer"_s)->text() == u"Gekopieerd"_s);
        QVERIFY(QGuiApplication::clipboard()->text().contains(u"De canon van buiten kennen"_s));

        // The own material is picked in a sheet of its own; closing it picks nothing.
        kind<Pilknop>(blad, u"materiaalToevoegen"_s)->click();
        // The click returns while the picker is still open, so the test can find it as a child of
        // the sheet and reject it from outside.
        QTRY_VERIFY(blad->findChild<Materiaalkiezer*>());
        QVERIFY(blad->model().kiestMateriaal());
        blad->findChild<Materiaalkiezer*>()->reject();
        QTRY_VERIFY(!blad->model().kiestMateriaal());
        blad->close();
    }

    // The drawing needs its link: the sheet before and after "Zet de mail klaar".
    void zetKlaar() {
        Koor k;
        QWidget venster;
        venster.resize(900, 900);
        venster.show();
        QPointer<Groepsmailblad> blad = k.open(&venster);
        QTRY_VERIFY(kind<QCheckBox>(blad, u"stuk-T1"_s));
        kind<QCheckBox>(blad, u"stuk-T1"_s)->click();
        QTRY_VERIFY(kind<Pilknop>(blad, u"zetKlaar"_s));
        // One drawing is ticked, hence the singular "het gekozen stuk"; the assignments travel as
        // text and are not counted.
        QCOMPARE(
            kind<QLabel>(blad, u"klaarzettekst"_s)->text(),
            u"Maakt de links naar het gekozen stuk, en zet de mail eronder klaar. Versturen doe je daarna "
            u"zelf."_s);
        QVERIFY(!kind<Pilknop>(blad, u"verstuur"_s));
        afdrukVan(blad, u"groepsmailblad-klaarzetten"_s);

        kind<Pilknop>(blad, u"zetKlaar"_s)->click();
        QTRY_VERIFY(kind<QLabel>(blad, u"mailtekst"_s));
        QLabel* tekst = kind<QLabel>(blad, u"mailtekst"_s);
        QCOMPARE(tekst->textFormat(), Qt::PlainText);
        QVERIFY(tekst->text().contains(u"https://portaal.test/link/"_s));
        QVERIFY(kind<Pilknop>(blad, u"verstuur"_s)->isEnabled());
        afdrukVan(blad, u"groepsmailblad-klaar"_s);
        blad->close();
    }

    // A link mailed earlier shows with its state and "Intrekken", also while a preparation runs.
    void eerdere() {
        Koor k;
        Deellink link;
        link.id = u"D1"_s;
        link.leerkrachtId = u"T1"_s;
        link.eigenaarId = u"T1"_s;
        // The link is tied to the lesson through werkId, which holds the lesson's id here.
        link.werkId = k.staat->les().id;
        link.titel = u"De ademhaling"_s;
        link.naar = u"familie@voorbeeld.example"_s;
        // With the clock at 14 October this link runs from 11 to 18 October. The copy below runs
        // from 5 to 12 October and differs only in id, title and dates, so its expiry is what
        // takes away its "Intrekken" button.
        link.gemaaktOp = k.o.klok.nu().addDays(-3);
        link.vervaltOp = k.o.klok.nu().addDays(4);
        Deellink oud = link;
        oud.id = u"D0"_s;
        oud.titel = u"Vorige week"_s;
        oud.gemaaktOp = k.o.klok.nu().addDays(-9);
        oud.vervaltOp = k.o.klok.nu().addDays(-2);
        // Laid down before the sheet opens, so its first read already finds both links.
        k.bewaarplaats->opgeslagen = {link, oud};
        QWidget venster;
        venster.resize(900, 900);
        venster.show();
        QPointer<Groepsmailblad> blad = k.open(&venster);
        QTRY_VERIFY(kaarttitels(blad).contains(u"Eerder uit deze les verstuurd"_s));
        QTRY_VERIFY(kind<Pilknop>(blad, u"intrekken-D1"_s));
        // Checked after D1's button has appeared, since before that the absence of a button would
        // prove nothing.
        QVERIFY(!kind<Pilknop>(blad, u"intrekken-D0"_s));
        QVERIFY(kind<Pilknop>(blad, u"intrekken-D1"_s)->isEnabled());
        afdrukVan(blad, u"groepsmailblad-eerder"_s);

        Koorsluis sluis;
        k.sluis = &sluis;
        blad->model().zetGekozen(u"T1"_s, true);
        // The task runs at once up to the closed gate, so the model is busy by the time this call
        // returns. The test can then look at the sheet halfway through a preparation.
        QCoro::Task<> klaarzetten = blad->model().zetKlaar();
        QVERIFY(blad->model().bezig());
        QTRY_VERIFY(kind<Pilknop>(blad, u"zetKlaar"_s) && !kind<Pilknop>(blad, u"zetKlaar"_s)->isEnabled());
        QVERIFY(kind<Pilknop>(blad, u"intrekken-D1"_s)->isEnabled());
        emit sluis.open();
        QTRY_VERIFY(!blad->model().bezig());
        blad->close();
    }

    // Without a window the result is 680. Otherwise the available height is held between 360 and
    // 760: 200 becomes 360, 2000 becomes 760, and 600 stays 600.
    void dak_data() {
        QTest::addColumn<int>("beschikbaar"); // -1: no window
        QTest::addColumn<int>("dak");
        QTest::newRow("geen venster") << -1 << 680;
        QTest::newRow("klein") << 200 << 360;
        QTest::newRow("groot") << 2000 << 760;
        QTest::newRow("tussenin") << 600 << 600;
    }
    void dak() {
        QFETCH(int, beschikbaar);
        QFETCH(int, dak);
        // A test column holds a plain int, so -1 stands in for the empty optional and is
        // translated back here.
        QCOMPARE(Groepsmailblad::dak(beschikbaar < 0 ? std::nullopt : std::optional<int>(beschikbaar)), dak);
    }
};

// The sheet consists of widgets, so the test needs the full QApplication that this macro creates.
QTEST_MAIN(GroepsmailbladTest)
#include "GroepsmailbladTest.moc"

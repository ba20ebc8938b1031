// The recital detail: its head, who takes part and the search over names and pieces, the play-moment
// and rehearsal sections, the copy label on its timer, and the PDF with what is said when it fails.
#include "Repetitieopstelling.h"

#include "Kern/Activiteiten/Programmatekst.h"
#include "Kern/Activiteiten/Toondeelnemer.h"
#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Toonmomenten/ToonmomentdetailModel.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

using M = ToonmomentdetailModel;
using namespace std::chrono_literals;

// Each test makes a Detail: the sample school with pieces and an attachment added, a clock that
// moves only when told to, and a list that catches copied programmes. The model stays connected to
// the administration, so a test stores other data and reads the model again without rebuilding it.
// Copying runs over that clock; the PDF waits in the model until it is saved or dropped.
Programmastuk maakStuk(const QString& tekst) {
    Programmastuk s;
    s.id = tekst;
    s.tekst = tekst;
    return s;
}

// Members are destroyed in reverse order, so the model, declared last, goes before the
// administration and the clock it works with. The copy function captures this, so a Detail has to
// stay where it was built.
struct Detail {
    Repetitieopstelling r;
    NepWekker wekker;
    QStringList gekopieerd;
    std::unique_ptr<M> model;

    Detail() {
        Toonprogramma ann = programmaVan(u"T"_s, u"E1"_s);
        ann.stukken = {maakStuk(u"Für Elise"_s), maakStuk(u"Prélude"_s)};
        Toonprogramma zoe = programmaVan(u"T"_s, u"E2"_s);
        // An attachment without a piece keeps the two apart: Zoë has attachments and yet no
        // programme.
        zoe.bijlagen = {Les::Bijlage{u"B"_s, u"blad"_s, u"application/pdf"_s, {}, std::nullopt}};
        // Replaces the programmes from the sample school, with Zoë in front, so that finding Ann
        // first in the list shows it is ordered by the model.
        r.a->zetToonprogrammas({zoe, ann, programmaVan(u"T"_s, u"groep-H1"_s)});
        model = std::make_unique<M>(
            *r.a, r.concert, wekker, [this](const Programmatekst& p) { gekopieerd.append(p.tekst()); },
            belgischeKalender());
    }
};

} // namespace

class ToonmomentdetailModelTest : public QObject {
    Q_OBJECT

private slots:
    void kop() {
        Detail d;
        QCOMPARE(d.model->symbool(), u"music.mic"_s);
        QCOMPARE(d.model->ondertitel(), u"Toonmoment · zaterdag 9 mei, 19:00 – 21:00"_s);
        QVERIFY(!d.model->ondertitelOranje());
        Activiteit t = d.r.concert;
        t.datumVolgt = true;
        t.soort = Activiteit::Soort::andere;
        t.metProgramma = true;
        t.notitie = u"Zwarte kleren"_s;
        // Same id, other contents: the model has to pick up the stored version, not the recital it
        // was built with.
        d.r.a->zetActiviteiten({t});
        // For an activity of the kind "andere" the word "Toonmoment" is gone too, so only the
        // missing date is left.
        QCOMPARE(d.model->ondertitel(), u"Datum volgt"_s);
        QVERIFY(d.model->ondertitelOranje());
        QVERIFY(d.model->gegevens().contains(u"Notitie: Zwarte kleren"_s));
        // Only enrolments give a pupil to look at as a parent; the group gives none.
        QCOMPARE(d.model->ouderportaalLeerlingen(), (QStringList{u"L1"_s, u"L2"_s}));
    }

    void deelnemers() {
        Detail d;
        const QList<M::Deelnemer> lijst = d.model->deelnemers();
        QCOMPARE(lijst.size(), 3);
        const M::Deelnemer& ann = lijst[0];
        QCOMPARE(ann.samenvatting, u"Für Elise · Prélude"_s);
        QVERIFY(ann.heeftStukken);
        QCOMPARE(ann.leerlingId, std::optional(u"L1"_s));
        const auto zoe = std::find_if(lijst.begin(), lijst.end(),
                                      [](const M::Deelnemer& x) { return x.deelnemerId == u"E2"_s; });
        QCOMPARE(zoe->samenvatting, u"Nog geen programma"_s);
        QVERIFY(zoe->heeftBijlagen);
        QCOMPARE(Toondeelnemer::aantaltekst(0), u"0 deelnemers"_s);
        QCOMPARE(Toondeelnemer::aantaltekst(1), u"1 deelnemer"_s);
        QCOMPARE(d.model->leegtekst(), std::nullopt);
        QVERIFY(d.model->speelmomentenKunnen());
        // The recital has no moments yet; once it has one, the same button reads "Wijzigen…".
        QCOMPARE(d.model->speelmomentenknop(), u"Speelmomenten maken…"_s);
    }

    void zonderDeelnemers() {
        Detail d;
        d.r.a->zetToonprogrammas({});
        // No participants at all gives another text than a search without result, which is checked
        // in zoeken.
        QCOMPARE(d.model->leegtekst(), std::optional(M::niemand));
        QVERIFY(!d.model->toontZoek());
        QVERIFY(!d.model->speelmomentenKunnen());
        QCOMPARE(d.model->speelmomentenhulp(), u"Kies eerst wie er meedoet"_s);
        QVERIFY(d.model->ouderportaalLeerlingen().isEmpty());
        QCOMPARE(d.model->repetities(), QList<Activiteit>());
    }

    void zoekveldVanafNegen() {
        Detail d;
        QList<Toonprogramma> programmas;
        // X0 to X7 match no enrolment, yet they count: the limit looks at the number of
        // programmes. Eight do not show the field, the ninth does.
        for (int i = 0; i < 8; ++i)
            programmas.append(programmaVan(u"T"_s, u"X"_s + QString::number(i)));
        d.r.a->zetToonprogrammas(programmas);
        QVERIFY(!d.model->toontZoek());
        programmas.append(programmaVan(u"T"_s, u"X9"_s));
        d.r.a->zetToonprogrammas(programmas);
        QVERIFY(d.model->toontZoek());
    }

    void zoeken_data() {
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QStringList>("ids");
        // Only white space counts as no search, so everybody is listed.
        QTest::newRow("leeg") << u" \t"_s << QStringList{u"E1"_s, u"E2"_s, u"groep-H1"_s};
        // Spaces around the word, capitals and the missing accent must all be ignored to find Zoë.
        QTest::newRow("naam zonder accent") << u"  ZOE "_s << QStringList{u"E2"_s};
        QTest::newRow("stuk met accent") << u"für"_s << QStringList{u"E1"_s};
        QTest::newRow("stuk zonder accent") << u"prelude"_s << QStringList{u"E1"_s};
        // Each word may match in a different place: "peeters" in the name and "fur" in "Für
        // Elise".
        QTest::newRow("naam en stuk") << u"peeters fur"_s << QStringList{u"E1"_s};
        QTest::newRow("niemand") << u"Bach"_s << QStringList();
    }
    void zoeken() {
        QFETCH(QString, zoek);
        QFETCH(QStringList, ids);
        Detail d;
        d.model->zetZoek(zoek);
        const QList<M::Deelnemer> getoond = d.model->getoondeDeelnemers();
        QStringList gevonden;
        for (qsizetype i = 0; i < getoond.size(); ++i) {
            gevonden.append(getoond[i].deelnemerId);
            // Only the first row shown goes without a line above it.
            QCOMPARE(getoond[i].eerste, i == 0);
        }
        // Sorted by id because this test is about who is found, not about the order shown; the
        // expected lists are written in id order.
        gevonden.sort();
        QCOMPARE(gevonden, ids);
        QCOMPARE(d.model->leegtekst(), ids.isEmpty() ? std::optional(M::nietGevonden) : std::nullopt);
    }

    void speelmomentenEnRepetities() {
        Detail d;
        Activiteit t = d.r.concert;
        t.uren = {Repetitieuur{u"U"_s, brusselOm(5, 9, 19), brusselOm(5, 9, 20), {u"E1"_s}}};
        Activiteit repetitie;
        repetitie.id = u"R"_s;
        repetitie.soort = Activiteit::Soort::pianorepetitie;
        // This id ties the rehearsal to the recital and makes it appear in the detail.
        repetitie.toonmomentId = u"T"_s;
        repetitie.datum = brusselOm(5, 2, 14);
        repetitie.einde = brusselOm(5, 2, 16);
        repetitie.schooljaar = Schooljaar{2025};
        d.r.a->zetActiviteiten({t, repetitie});
        QCOMPARE(d.model->speelmomentenknop(), u"Wijzigen…"_s);
        QCOMPARE(d.model->speelmomentensymbool(), u"pencil"_s);
        QCOMPARE(d.model->repetities().size(), 1);
    }

    // Every copy has its own two seconds; the first to end takes the label back.
    void kopieerlabel() {
        Detail d;
        QCOMPARE(d.model->kopieerknop(), u"Kopieer programma"_s);
        d.model->kopieer();
        QCOMPARE(d.gekopieerd.size(), 1);
        QVERIFY(d.gekopieerd.constFirst().contains(u"Lenteconcert"_s));
        QCOMPARE(d.model->kopieerknop(), u"Gekopieerd"_s);
        // The first copy was at 0 ms and the second comes at 1500 ms. At 1999 ms the label still
        // says "Gekopieerd"; at 2000 ms the first wake-up takes it back, although the second copy
        // is then only 500 ms old.
        d.wekker.verzet(1500ms);
        d.model->kopieer();
        QVERIFY(d.model->gekopieerd());
        d.wekker.verzet(499ms);
        QVERIFY(d.model->gekopieerd());
        d.wekker.verzet(1ms);
        QCOMPARE(d.model->kopieerknop(), u"Kopieer programma"_s);
        // The second wake-up is still due; a detail that goes away takes it along.
        QCOMPARE(d.wekker.wachtend(), 1);
        // The second wake-up was due at 3500 ms. If it stayed behind, it would call into a model
        // that no longer exists.
        d.model.reset();
        QCOMPARE(d.wekker.wachtend(), 0);
    }

    void afdruk() {
        Detail d;
        // Making the PDF only puts it in the model. Saving, failing or cancelling is a separate
        // step.
        d.model->maakAfdruk();
        QVERIFY(d.model->afdruk());
        QVERIFY(d.model->afdruk()->data.startsWith("%PDF"));
        QCOMPARE(d.model->afdruknaam(), u"Lenteconcert 2025–2026.pdf"_s);
        QTemporaryDir map;
        // A path without extension: the file has to appear with ".pdf" behind it.
        const QString pad = map.filePath(u"programma"_s);
        d.model->bewaarAfdruk(pad);
        QCOMPARE(d.model->afdruk(), std::nullopt);
        QVERIFY(QFile::exists(pad + u".pdf"_s));
        QCOMPARE(d.model->melding(), std::nullopt);
        // A place that cannot be written says so.
        d.model->maakAfdruk();
        // The folders in this path do not exist in the new temporary folder, so writing fails
        // whatever rights the user has.
        d.model->bewaarAfdruk(map.filePath(u"bestaat/niet/programma.pdf"_s));
        QCOMPARE(d.model->melding(), std::optional(u"De pdf kon niet bewaard worden."_s));
        // Takes the message away, since it would otherwise still be there when the cancelled save
        // is checked.
        d.model->neemMelding();
        // Cancelling the panel writes nothing and says nothing.
        d.model->maakAfdruk();
        // An empty path stands for a cancelled panel; the waiting PDF is dropped all the same.
        d.model->bewaarAfdruk({});
        QCOMPARE(d.model->afdruk(), std::nullopt);
        QCOMPARE(d.model->melding(), std::nullopt);
    }

    // A title with a slash or backslash never names a folder.
    void bestandsnaam() {
        Detail d;
        Activiteit t = d.r.concert;
        t.titel = u"Piano/viool: \\ avond"_s;
        d.r.a->zetActiviteiten({t});
        d.model->maakAfdruk();
        QVERIFY(!d.model->afdruknaam().contains(u'/'));
        QVERIFY(!d.model->afdruknaam().contains(u'\\'));
    }
};

QTEST_MAIN(ToonmomentdetailModelTest)
#include "ToonmomentdetailModelTest.moc"

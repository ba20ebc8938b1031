// The group lesson sheet offscreen: absence ticks and notes per member reach the group's lesson, the
// box being typed in keeps its selection when the width stacks the fields, the bar offers the group's
// reasons and the year plan of a weekly hour only, Ctrl+[ and Ctrl+] are inert while their button is
// disabled, and the main window shows the sheet of a chosen group lesson. With PALVARO_AFDRUKMAP set
// it saves a picture of a group lesson with one member absent.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Lessen/Afgelastbanner.h"
#include "Tarsendo/Lessen/Groepsleden.h"
#include "Tarsendo/Lessen/Groepslesblad.h"
#include "Tarsendo/Lessen/Groepslesbladkop.h"
#include "Tarsendo/Lessen/Groepslesbladmodel.h"
#include "Tarsendo/Lessen/Lesbladbalk.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Keuzepil.h"
#include "Tarsendo/Onderdelen/Keuzeregel.h"
#include "Tarsendo/Onderdelen/Tekstvak.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

Kalender brussel() {
    return Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s));
}

const QString groepId = u"groep-G"_s;

// The group of hour G on Tuesdays at 14:00 in the school year 2025–2026, with the pupils asked for.
struct Groep {
    Opstelling o;
    Administratie& a = o.maak();
    NepWekker wekker;
    Lesuur uur = lesuur(u"G"_s, u"A"_s, 2025, Weekdag::dinsdag, 840);
    QList<QDateTime> dagen; // what the sheets asked to show

    explicit Groep(int leden = 2, bool eenmalig = false) {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A"_s)});
        uur.vak = u"samenspel"_s;
        QList<Leerling> leerlingen;
        QList<Inschrijving> inschrijvingen;
        for (int i = 0; i < leden; ++i) {
            const QString n = QString::number(i);
            leerlingen.append(leerling(u"P"_s + n, u"A"_s, u"Kind"_s, u"Familie "_s + n));
            Inschrijving ins = inschrijving(u"I"_s + n, u"P"_s + n);
            ins.lesuurIds = {u"G"_s};
            inschrijvingen.append(ins);
            uur.deelnemers.append(ins.id);
        }
        if (eenmalig)
            uur.eenmaligOp = dagInBrussel(2025, 10, 14, 14);
        a.zetLeerlingen(leerlingen);
        a.zetInschrijvingen(inschrijvingen);
        a.zetLesuren({uur});
        a.zetGeladen(true);
    }

    std::unique_ptr<Groepslesblad> maak(const QDateTime& datum = dagInBrussel(2025, 10, 14, 14)) {
        Groepslesblad::Acties acties;
        acties.naarDag = [this](const QDateTime& dag) { dagen.append(dag); };
        auto blad = std::make_unique<Groepslesblad>(
            a, uur, datum, Lesdagen::lesOpDatumVoorLesblad(a, groepId, datum), std::move(acties),
            o.voorkeuren, nullptr, nullptr, wekker, brussel());
        blad->resize(1000, 800);
        blad->show();
        return blad;
    }

    std::optional<Les> bewaard() const {
        for (const Les& l : a.lessen())
            if (l.inschrijvingId == groepId)
                return l;
        return std::nullopt;
    }
};

} // namespace

class GroepslesbladTest : public QObject {
    Q_OBJECT

private slots:
    void afwezigEnNotitiePerLid();
    void zesLedenRollen();
    void notitieGroeitTotZesRegels();
    void breedteHoudtSelectie();
    void werkenGaanBijHetTonenNaarHetRepertoire();
    void balkZonderLeerlingZiek_data();
    void balkZonderLeerlingZiek();
    void sneltoetsenAlleenMetKnop_data();
    void sneltoetsenAlleenMetKnop();
    void hoofdschermToontHetGroepslesblad();
    void afdrukken();
};

// Ticking a member absent and typing a note change only the group's lesson, keyed by the enrolment,
// and are saved a quiet second later; the header and the row follow at once.
void GroepslesbladTest::afwezigEnNotitiePerLid() {
    Groep g(2);
    auto blad = g.maak();
    const QList<Groepsleden::Rij>& rijen = blad->leden()->rijen();
    QCOMPARE(rijen.size(), 2);
    QCOMPARE(blad->kop()->ledenregel()->text(), u"Groepsles · 2 leerlingen"_s);

    rijen[0].afwezig->click();
    QCOMPARE(blad->staat().les().afwezig, QStringList{u"I0"_s});
    QCOMPARE(blad->kop()->ledenregel()->text(), u"Groepsles · 2 leerlingen, 1 afwezig"_s);
    QVERIFY(blad->leden()->rijen()[0].naam->font().strikeOut());
    QVERIFY(!blad->leden()->rijen()[1].naam->font().strikeOut());

    // Blanks alone are no note, and stay in the field while typed; words keep their spaces.
    Groepsleden::Notitieveld* veld = blad->leden()->rijen()[1].notitie;
    QCOMPARE(veld->placeholderText(), u"Iets over Kind…"_s);
    veld->setFocus();
    QTest::keyClicks(veld, u"  "_s);
    QVERIFY(!blad->staat().les().notities.contains(u"I1"_s));
    QCOMPARE(veld->toPlainText(), u"  "_s);
    QTest::keyClicks(veld, u"speelde mooi "_s);
    QCOMPARE(blad->staat().les().notities.value(u"I1"_s), u"  speelde mooi "_s);
    QVERIFY(!blad->staat().les().notities.contains(u"I0"_s));

    QVERIFY(!g.bewaard());
    g.wekker.verzet(std::chrono::seconds(2));
    const std::optional<Les> les = g.bewaard();
    QVERIFY(les);
    QCOMPARE(les->id, u"groep-G_20251014"_s);
    QCOMPARE(les->afwezig, QStringList{u"I0"_s});
    QCOMPARE(les->notities.value(u"I1"_s), u"  speelde mooi "_s);

    // Unticking removes the mark and the strike.
    blad->leden()->rijen()[0].afwezig->click();
    QVERIFY(blad->staat().les().afwezig.isEmpty());
    QCOMPARE(blad->kop()->ledenregel()->text(), u"Groepsles · 2 leerlingen"_s);
    QVERIFY(!blad->leden()->rijen()[0].naam->font().strikeOut());
}

// Five members stand in the block; a sixth puts the rows in a view 270 high.
void GroepslesbladTest::zesLedenRollen() {
    {
        Groep g(5);
        auto blad = g.maak();
        QVERIFY(!blad->leden()->rolvlak());
        QCOMPARE(blad->leden()->rijen().size(), 5);
    }
    Groep g(6);
    auto blad = g.maak();
    QVERIFY(blad->leden()->rolvlak());
    QCOMPARE(blad->leden()->rolvlak()->height(), 270);
    QCOMPARE(blad->leden()->rijen().size(), 6);
}

// A note grows a line at a time and stops at six.
void GroepslesbladTest::notitieGroeitTotZesRegels() {
    Groep g(1);
    auto blad = g.maak();
    Groepsleden::Notitieveld* veld = blad->leden()->rijen()[0].notitie;
    const int een = veld->height();
    veld->setPlainText(u"een\ntwee"_s);
    QCOMPARE(veld->regels(), 2);
    QCOMPARE(veld->height() - een, veld->fontMetrics().lineSpacing());
    veld->setPlainText(u"1\n2\n3\n4\n5\n6\n7\n8"_s);
    QCOMPARE(veld->regels(), 6);
    QCOMPARE(veld->height() - een, 5 * veld->fontMetrics().lineSpacing());
    QCOMPARE(blad->staat().les().notities.value(u"I0"_s), u"1\n2\n3\n4\n5\n6\n7\n8"_s);
}

// Narrowing the sheet stacks the fields in new rows; the box being typed in keeps its focus and its
// selection, and what is typed next replaces the selection in the lesson.
void GroepslesbladTest::breedteHoudtSelectie() {
    Groep g(1);
    auto blad = g.maak();
    blad->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(blad.get()));
    Veldenpaar* breed = blad->eersteRij();
    QPlainTextEdit* editor = breed->rechtervak()->editor();
    editor->setFocus();
    QTest::keyClicks(editor, u"Canon"_s);
    QTextCursor selectie(editor->document());
    selectie.setPosition(1);
    selectie.setPosition(4, QTextCursor::KeepAnchor);
    editor->setTextCursor(selectie);

    blad->resize(640, 800);
    QTRY_VERIFY(blad->eersteRij() != breed);
    QPlainTextEdit* nieuw = blad->eersteRij()->rechtervak()->editor();
    QCOMPARE(nieuw->toPlainText(), u"Canon"_s);
    QVERIFY(nieuw->hasFocus());
    QCOMPARE(nieuw->textCursor().anchor(), 1);
    QCOMPARE(nieuw->textCursor().position(), 4);
    QTest::keyClicks(nieuw, u"X"_s);
    QCOMPARE(blad->staat().les().opdrachten, u"CXn"_s);
}

// A work linked to the lesson joins every member's repertoire when the sheet comes into view.
void GroepslesbladTest::werkenGaanBijHetTonenNaarHetRepertoire() {
    Groep g(2);
    g.a.zetWerken({record<Werk>([](Werk& w) {
        w.id = u"W1"_s;
        w.titel = u"Canon"_s;
    })});
    Les les = Lesdagen::lesOpDatumVoorLesblad(g.a, groepId, dagInBrussel(2025, 10, 14, 14));
    les.werkIds = {u"W1"_s};
    g.a.zetLessen({les});
    QVERIFY(g.a.repertoire().isEmpty());
    auto blad = g.maak();
    QStringList items;
    for (const RepertoireItem& r : g.a.repertoire())
        items.append(r.inschrijvingId + u':' + r.werkId);
    items.sort();
    QCOMPARE(items, (QStringList{u"I0:W1"_s, u"I1:W1"_s}));
}

void GroepslesbladTest::balkZonderLeerlingZiek_data() {
    QTest::addColumn<bool>("eenmalig");
    QTest::newRow("wekelijks") << false;
    QTest::newRow("eenmalig") << true;
}

// The bar's reasons leave out "Leerling ziek"; "Jaarplan" is there for a weekly hour only.
void GroepslesbladTest::balkZonderLeerlingZiek() {
    QFETCH(bool, eenmalig);
    Groep g(2, eenmalig);
    auto blad = g.maak();
    QCOMPARE(blad->balk()->jaarplanknop()->isVisible(), !eenmalig);
    QCOMPARE(blad->balk()->jaarplanknop()->toolTip(), u"Wat je dit jaar met deze groep doet"_s);
    QCOMPARE(blad->balk()->mailknop()->toolTip(),
             u"Partituren, opnames en bijlagen naar de hele groep sturen"_s);
    QVERIFY(!blad->balk()->ouderportaalknop());
    QVERIFY(!blad->balk()->volgtOnline()->isVisible());

    blad->balk()->nietDoorknop()->click();
    QVERIFY(blad->balk()->redenen());
    QStringList teksten;
    for (Keuzeregel* regel : blad->balk()->redenen()->findChildren<Keuzeregel*>())
        teksten.append(regel->text());
    QCOMPARE(teksten, (QStringList{u"Leerkracht ziek"_s, u"Verlofdag"_s, u"Vakantie"_s, u"Lesverplaatsing"_s,
                                   u"Studiedag"_s, u"Geen reden opgegeven"_s, u"Andere reden…"_s}));
    blad->balk()->redenen()->findChildren<Keuzeregel*>().at(1)->click();
    QVERIFY(blad->staat().les().afgelast);
    QCOMPARE(blad->staat().les().afgelast->reden, Les::Afgelasting::Reden::verlofdag);
    QVERIFY(!blad->balk()->nietDoorknop()->isVisible());
    QVERIFY(blad->afgelastbanner()->isVisible());

    // Cancelled elsewhere for a pupil's illness: the banner names it but offers the group's reasons.
    Les les = blad->staat().les();
    les.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::leerlingZiek);
    blad->staat().zetLes(les);
    QCOMPARE(blad->afgelastbanner()->redenmenu()->text(), u"Leerling ziek"_s);
    QStringList menu;
    for (const QAction* actie : blad->afgelastbanner()->redenmenu()->keuzes()->actions())
        if (!actie->isSeparator())
            menu.append(actie->text());
    QCOMPARE(menu, teksten);
}

void GroepslesbladTest::sneltoetsenAlleenMetKnop_data() {
    QTest::addColumn<bool>("eenmalig");
    QTest::addColumn<int>("toets");
    QTest::addColumn<QDate>("naar");
    QTest::newRow("volgende week") << false << int(Qt::Key_BracketRight) << QDate(2025, 10, 21);
    QTest::newRow("vorige week") << false << int(Qt::Key_BracketLeft) << QDate(2025, 10, 7);
    QTest::newRow("eenmalig, volgende") << true << int(Qt::Key_BracketRight) << QDate();
    QTest::newRow("eenmalig, vorige") << true << int(Qt::Key_BracketLeft) << QDate();
}

// Ctrl+] and Ctrl+[ go a week on, or do nothing while the button is disabled.
void GroepslesbladTest::sneltoetsenAlleenMetKnop() {
    QFETCH(bool, eenmalig);
    QFETCH(int, toets);
    QFETCH(QDate, naar);
    Groep g(2, eenmalig);
    auto blad = g.maak();
    blad->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(blad.get()));
    QToolButton* knop =
        toets == Qt::Key_BracketRight ? blad->kop()->volgendeknop() : blad->kop()->vorigeknop();
    QCOMPARE(knop->isEnabled(), naar.isValid());
    if (!naar.isValid())
        QCOMPARE(knop->toolTip(),
                 toets == Qt::Key_BracketRight ? u"Geen volgende groepsles"_s : u"Geen vorige groepsles"_s);

    QTest::keyClick(blad.get(), Qt::Key(toets), Qt::ControlModifier);
    if (!naar.isValid()) {
        QTest::qWait(200);
        QVERIFY(g.dagen.isEmpty());
        return;
    }
    QTRY_COMPARE(g.dagen.size(), 1);
    QCOMPARE(g.dagen.first().toTimeZone(QTimeZone("Europe/Brussels")).date(), naar);
}

// A group lesson chosen in the day list opens the real group sheet in the detail column, with the
// library button in the toolbar.
void GroepslesbladTest::hoofdschermToontHetGroepslesblad() {
    Opstelling o;
    auto a = std::make_shared<Administratie>(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt,
                                             o.bestanden, &o.doelen, o.klok, o.voorkeuren);
    a->zetSchooljaar(Schooljaar{2025});
    a->zetAcademies({academie(u"A"_s)});
    a->zetLeerlingen({leerling(u"P1"_s, u"A"_s)});
    a->zetLesuren({lesuur(u"G"_s, u"A"_s, 2025, Weekdag::dinsdag, 840)});
    Inschrijving i = inschrijving(u"I1"_s, u"P1"_s);
    i.lesuurIds = {u"G"_s};
    a->zetInschrijvingen({i});
    a->zetGeladen(true);
    HoofdScherm scherm(a, nullptr, nullptr, o.voorkeuren, nullptr,
                       HoofdScherm::Opties{Zijbalkkeuze::vandaag});
    scherm.resize(1400, 800);
    scherm.show();
    scherm.model().wijzig([](HoofdSchermModel::Stand& s) {
        s.datum = dagInBrussel(2025, 10, 14);
        s.geselecteerdeInschrijving = groepId;
    });
    QTRY_VERIFY(qobject_cast<Groepslesblad*>(scherm.detail()));
    auto* blad = qobject_cast<Groepslesblad*>(scherm.detail());
    QCOMPARE(blad->staat().les().inschrijvingId, groepId);
    QCOMPARE(blad->leden()->rijen().size(), 1);

    bool knop = false;
    for (const HoofdSchermModel::Werkbalkknop& k : scherm.model().tweedeWerkbalkitem())
        if (k.titel == u"Bibliotheek"_s) {
            knop = true;
            QCOMPARE(k.hulp, u"Toon de bibliotheek om een werk naar de groepsles te slepen"_s);
        }
    QVERIFY(knop);
}

// A picture of a group lesson of the sample data with one member absent and a note.
void GroepslesbladTest::afdrukken() {
    if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
        QSKIP("Only with PALVARO_AFDRUKMAP");
    Opstelling o;
    o.klok.zet(dagInBrussel(2026, 10, 14));
    Administratie& a = o.maak();
    a.zetSchooljaar(Schooljaar{2026});
    a.zetAcademies(Voorbeeld::academies());
    a.zetLeerlingen(Voorbeeld::leerlingen());
    QList<Lesuur> uren = Voorbeeld::lesuren();
    Lesuur uur = uren.first();
    uur.id = u"samenspel"_s;
    uur.vak = u"samenspel"_s;
    uur.lokaal = u"Lokaal 3"_s;
    uur.weekdag = Weekdag::dinsdag;
    uur.beginMinuut = 16 * 60;
    uur.duurMinuten = 50;
    uren.append(uur);
    a.zetLesuren(uren);
    QList<Inschrijving> inschrijvingen = Voorbeeld::inschrijvingen();
    for (int i = 0; i < std::min<qsizetype>(4, inschrijvingen.size()); ++i)
        inschrijvingen[i].lesuurIds.append(uur.id);
    a.zetInschrijvingen(inschrijvingen);
    a.zetGeladen(true);

    const QString id = Les::groepsinschrijvingId(uur.id);
    const QDateTime dag = dagInBrussel(2026, 10, 13, 16);
    Les les = Lesdagen::lesOpDatumVoorLesblad(a, id, dag);
    les.lesinhoud = u"Canon in drie stemmen, inzetten om de beurt."_s;
    les.opdrachten = u"Eigen stem van de canon van buiten kennen."_s;
    les.zetAfwezig(true, inschrijvingen.at(1).id);
    les.zetNotitie(u"Telt nog voor bij de inzet."_s, inschrijvingen.at(0).id);
    NepWekker wekker;
    Groepslesblad blad(a, uur, dag, les, {}, o.voorkeuren, nullptr, nullptr, wekker, brussel());
    blad.resize(1100, 900);
    blad.show();
    QVERIFY(QTest::qWaitForWindowExposed(&blad));
    QTest::qWait(350);
    afdruk(blad, u"groepslesblad"_s);

    // A week later, cancelled elsewhere for a pupil's illness, under the reminder of this lesson, narrow.
    les.herinnering = u"Lessenaars klaarzetten.\nPartijen kopiëren voor Wout."_s;
    const QDateTime later = dag.addDays(7);
    Les afgelast = Lesdagen::lesOpDatumVoorLesblad(a, id, later);
    afgelast.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::leerlingZiek);
    a.zetLessen({les, afgelast});
    Groepslesblad smal(a, uur, later, afgelast, {}, o.voorkeuren, nullptr, nullptr, wekker, brussel());
    smal.resize(640, 900);
    smal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&smal));
    QTest::qWait(350);
    afdruk(smal, u"groepslesblad-afgelast-smal"_s);
}

QTEST_MAIN(GroepslesbladTest)
#include "GroepslesbladTest.moc"

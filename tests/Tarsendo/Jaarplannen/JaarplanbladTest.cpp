// The year-plan sheet on screen with the sample school: a tab click ends the item being edited, the
// counts in the tab bar follow the store, the note is shown as typed; with pictures of each tab.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Kern/Jaarplannen/Jaarplansjabloon.h"
#include "Tarsendo/Jaarplannen/Doelenkolom.h"
#include "Tarsendo/Jaarplannen/Itembewerker.h"
#include "Tarsendo/Jaarplannen/Itembewerking.h"
#include "Tarsendo/Jaarplannen/Itemkolom.h"
#include "Tarsendo/Jaarplannen/Itemlijst.h"
#include "Tarsendo/Jaarplannen/Jaarplanbijlagen.h"
#include "Tarsendo/Jaarplannen/Jaarplanblad.h"
#include "Tarsendo/Jaarplannen/Jaarplanbladkop.h"
#include "Tarsendo/Jaarplannen/JaarplankopModel.h"
#include "Tarsendo/Jaarplannen/Jaarplanrepertoire.h"
#include "Tarsendo/Jaarplannen/Werkenlijst.h"
#include "Tarsendo/Jaarplannen/WerkenlijstModel.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"
#include "Tarsendo/Repertoire/Repertoirekiesblad.h"
#include "Tarsendo/Repertoire/Repertoireoverzicht.h"

#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The sample school over the official goals, the first pupil's plan with two items, a work on the
// repertoire and an attachment; a second pupil without a grade.
struct Bladopstelling : Opstelling {
    Administratie* a = nullptr;
    QString id;

    Bladopstelling() {
        doelen.zetStand(bouwDoelenstand(Doelenbron::gedeeld().officieleDoelen(), {}));
        a = &maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        zetVoorbeeld(*a);
        id = Voorbeeld::inschrijvingen().first().id;
        const QList<Onderwijsdoel> goals =
            Jaarplangegevens::onderwijsdoelenVoorInschrijving(*a, *a->inschrijvingMetId(id));
        a->zetWerken({record<Werk>([](Werk& w) {
            w.id = u"w1"_s;
            w.titel = u"Sonatine in G"_s;
            w.componist = u"Clementi"_s;
        })});
        RepertoireItem r = repertoireItem(u"r1"_s, id, 2026);
        r.werkId = u"w1"_s;
        a->zetRepertoire({r});
        a->wijzigJaarplan(id, [&goals](Jaarplan& p) {
            Jaarplanpunt een;
            een.id = u"p1"_s;
            een.tekst = u"Toonladders <b>majeur</b>"_s;
            een.periode = u"september"_s;
            een.doelen = {goals.at(0).id, goals.at(1).id};
            Jaarplanpunt twee;
            twee.id = u"p2"_s;
            twee.tekst = u"Samenspel"_s;
            p.punten = {een, twee};
            p.bijlagen = {Les::Bijlage{u"b1"_s, u"Partituur"_s, u"application/pdf"_s,
                                       dagInBrussel(2026, 10, 1), std::nullopt}};
            p.bijlagedoelen = {{u"b1"_s, {goals.at(2).id}}};
            p.notitie = u"<i>Niet</i> vergeten"_s;
            return qint64(0);
        });
    }
    Inschrijving inschrijving() const { return *a->inschrijvingMetId(id); }
};

// What the sheet shows once the widgets it replaced are gone and the layout has settled.
void foto(QWidget& w, const QString& naam) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    afdruk(w, naam);
}

struct Venster {
    Jaarplanblad blad;
    Venster(JaarplanbladModel* model, QSize maat = {1240, 860}) : blad(model) {
        blad.resize(maat);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
    }
    void klikTab(Jaarplantab tab) {
        QTest::mouseClick(blad.tabbalk(), Qt::LeftButton, {},
                          blad.tabbalk()->segmentvakken().at(int(tab)).center().toPoint());
    }
};

} // namespace

class JaarplanbladTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_tijdelijk.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_tijdelijk.path() + u"/cache"_s));
    }

    // Clicking another tab while an empty new item is open closes the editor and the item is gone;
    // the tab bar counts what the store holds, at once.
    void tabklikRondtHetItemAf() {
        Bladopstelling o;
        Venster v(new JaarplanbladModel(*o.a, o.inschrijving()));
        QCOMPARE(v.blad.tabinhoud()->currentIndex(), 0);
        QVERIFY(v.blad.itemkolom()->lijst());
        foto(v.blad, u"jaarplanblad-items"_s);

        v.blad.model().bewerking().bewerk(u"p1"_s);
        QTRY_VERIFY(v.blad.itemkolom()->bewerker() && v.blad.itemkolom()->bewerker()->isVisible());
        QVERIFY(v.blad.doelenkolom()->model().heeftDoelwit());
        foto(v.blad, u"jaarplanblad-item-open"_s);

        v.blad.model().bewerking().nieuwItem(v.blad.model().bron().werkBij);
        QCOMPARE(Jaarplangegevens::jaarplanVan(*o.a, o.id).punten.size(), 3);
        QTRY_COMPARE(v.blad.tabbalk()->segmentvakken().size(), 4);
        v.klikTab(Jaarplantab::notitie);
        QCOMPARE(v.blad.model().tab(), Jaarplantab::notitie);
        QVERIFY(!v.blad.model().bewerking().bewerkt());
        QCOMPARE(Jaarplangegevens::jaarplanVan(*o.a, o.id).punten.size(), 2);
        QCOMPARE(v.blad.tabinhoud()->currentIndex(), 3);
        QVERIFY(!v.blad.doelenkolom()->model().heeftDoelwit());
        // Shown as typed, not as markup.
        QCOMPARE(v.blad.notitieveld()->toPlainText(), u"<i>Niet</i> vergeten"_s);
        QCOMPARE(v.blad.kop()->naam()->textFormat(), Qt::PlainText);
        foto(v.blad, u"jaarplanblad-notitie"_s);

        o.a->wijzigJaarplan(o.id, [](Jaarplan& p) {
            p.bijlagen.append(
                Les::Bijlage{u"b2"_s, u"Opname"_s, u"audio/mpeg"_s, dagInBrussel(2026, 10, 2), std::nullopt});
            return qint64(0);
        });
        QCOMPARE(v.blad.model().tablabel(Jaarplantab::bijlagen), u"Bijlagen (2)"_s);
        QCOMPARE(v.blad.tabbalk()->selectie().toInt(), int(Jaarplantab::notitie));
    }

    // With goals an attachment is chosen for the goals column; typing a note and closing stores it.
    void bijlageKiezenEnNotitieBijSluiten() {
        Bladopstelling o;
        {
            Venster v(new JaarplanbladModel(*o.a, o.inschrijving()));
            v.klikTab(Jaarplantab::bijlagen);
            QVERIFY(v.blad.bijlagen()->model()->kanKiezen());
            v.blad.model().zetGekozenBijlage(u"b1"_s);
            QTRY_VERIFY(v.blad.doelenkolom()->model().heeftDoelwit());
            foto(v.blad, u"jaarplanblad-bijlage-gekozen"_s);
            v.klikTab(Jaarplantab::repertoire);
            foto(v.blad, u"jaarplanblad-repertoire"_s);
            v.klikTab(Jaarplantab::notitie);
            v.blad.notitieveld()->setPlainText(u"Vibrato"_s);
            QCOMPARE(Jaarplangegevens::jaarplanVan(*o.a, o.id).notitie, u"<i>Niet</i> vergeten"_s);
            v.blad.close();
            QCOMPARE(Jaarplangegevens::jaarplanVan(*o.a, o.id).notitie, u"Vibrato"_s);
        }
    }

    // The header's template actions finish the open item first and open their sheet; a message shows as
    // an alert, an export in a save panel, the choice of works in the repertoire sheet.
    void sjabloonbladNaAfronden() {
        Bladopstelling o;
        Venster v(new JaarplanbladModel(*o.a, o.inschrijving()));
        v.blad.model().bewerking().nieuwItem(v.blad.model().bron().werkBij);
        QTest::mouseClick(v.blad.kop()->importeer(), Qt::LeftButton);
        QTRY_VERIFY(v.blad.sjabloonblad());
        QCOMPARE(v.blad.sjabloonblad()->windowTitle(), u"Sjabloon importeren"_s);
        QCOMPARE(Jaarplangegevens::jaarplanVan(*o.a, o.id).punten.size(), 2);
        v.blad.sjabloonblad()->reject();
        QTRY_VERIFY(!v.blad.model().sjabloonImporteren());

        v.blad.model().zetMelding(u"<b>Mislukt</b>"_s);
        QTRY_VERIFY(v.blad.meldingvenster());
        QCOMPARE(v.blad.meldingvenster()->textFormat(), Qt::PlainText);
        // The year plan's alert (last year's plan not found among its messages) has "OK"; only the
        // alerts "Dat lukte niet" say "Oké".
        QCOMPARE(v.blad.meldingvenster()->buttons().size(), 1);
        QCOMPARE(v.blad.meldingvenster()->buttons().constFirst()->text(), u"OK"_s);
        v.blad.meldingvenster()->reject();
        QTRY_VERIFY(!v.blad.model().melding());

        // An export waiting is saved where the teacher says, and the panel leaves no export behind.
        v.blad.model().zetAfdruk(Uitvoerbestand{"a;b\n", Uitvoerbestand::csv}, u"Jaarplan Jana"_s);
        QFileDialog* paneel = nullptr;
        QTRY_VERIFY((paneel = v.blad.findChild<QFileDialog*>(u"bewaarpaneel"_s)));
        const QString pad = m_tijdelijk.filePath(u"plan.csv"_s);
        paneel->selectFile(pad);
        static_cast<QDialog*>(paneel)->accept();
        QTRY_VERIFY(!v.blad.model().afdruk());
        QCOMPARE(Uitvoerbestand::lees(pad).data, QByteArray("a;b\n"));

        v.blad.model().zetWerkKiezen(true);
        QTRY_VERIFY(qobject_cast<Repertoirekiesblad*>(v.blad.werkblad()));
        v.blad.werkblad()->reject();
        QTRY_VERIFY(!v.blad.model().werkKiezen());
    }

    // A pupil without a grade: no goals, the column asks for the grade, attachments open on a click.
    void zonderLeerjaar() {
        Bladopstelling o;
        Inschrijving zonder = o.inschrijving();
        zonder.leerjaar.reset();
        o.a->bewaarInschrijving(zonder);
        Venster v(new JaarplanbladModel(*o.a, o.inschrijving()));
        QVERIFY(v.blad.doelenkolom()->model().isLeeg());
        QCOMPARE(v.blad.doelenkolom()->model().ontbreekhint(),
                 std::optional(u"Vul op de fiche het leerjaar in."_s));
        v.klikTab(Jaarplantab::bijlagen);
        QVERIFY(!v.blad.bijlagen()->model()->kanKiezen());
        v.klikTab(Jaarplantab::items);
        foto(v.blad, u"jaarplanblad-zonder-leerjaar"_s);

        // In a grade with directions and none on the record the goals stay, with the warning.
        Inschrijving zonderRichting = o.inschrijving();
        zonderRichting.leerjaar = Leerjaar{4, 1};
        zonderRichting.richting.reset();
        o.a->bewaarInschrijving(zonderRichting);
        QVERIFY(!v.blad.doelenkolom()->model().isLeeg());
        QCOMPARE(v.blad.doelenkolom()->model().ontbreekhint(),
                 std::optional(u"Vul op de fiche de richting (vertolkend of cre\u00EBrend) in."_s));
        foto(v.blad, u"jaarplanblad-zonder-richting"_s);
    }

    // A group's plan, at 1240 by 860 and at the sheet's least size.
    void groepsplan() {
        Bladopstelling o;
        const Lesuur uur = o.a->lesuurMetId(o.inschrijving().lesuurIds.first()).value();
        Lesuur groep = uur;
        groep.id = u"groep1"_s;
        groep.vak = u"Samenspel"_s;
        o.a->zetLesuren(QList<Lesuur>(o.a->lesuren()) << groep);
        Inschrijving lid = o.inschrijving();
        lid.lesuurIds.append(groep.id);
        o.a->bewaarInschrijving(lid);
        Venster v(new JaarplanbladModel(*o.a, groep));
        QCOMPARE(v.blad.model().inschrijving().leerjaar, lid.leerjaar);
        QVERIFY(!v.blad.doelenkolom()->model().isLeeg());
        QCOMPARE(v.blad.kop()->naam()->text(), u"Samenspel"_s);
        foto(v.blad, u"jaarplanblad-groep"_s);
        // No last year for a group, and its subtitle names day, time and school year.
        QVERIFY(!v.blad.kop()->vorigJaar()->isVisible());
        QVERIFY(v.blad.kop()->ondertitel()->text().endsWith(u"2026\u20132027"_s));
        v.klikTab(Jaarplantab::repertoire);
        QVERIFY(v.blad.repertoire()->overzicht());
        QCOMPARE(v.blad.repertoire()->werkenmodel().invoer().titel, u"Leerplandoelen per werk"_s);
        QVERIFY(!v.blad.repertoire()->werkenlijst()->toevoegknop()->isVisible());
        foto(v.blad, u"jaarplanblad-groep-repertoire"_s);
        v.klikTab(Jaarplantab::items);
        v.blad.resize(v.blad.minimumSizeHint());
        QTest::qWait(50);
        foto(v.blad, u"jaarplanblad-groep-kleinst"_s);
        QVERIFY(v.blad.minimumSizeHint().height() <= 900);
    }

    // The header of a pupil's plan: the badge counts the goals a template gained; "Vorig jaar…"
    // finds last year's plan and asks; "Neem over" merges it in.
    void kopEnVorigJaar() {
        Bladopstelling o;
        const QList<Onderwijsdoel> goals =
            Jaarplangegevens::onderwijsdoelenVoorInschrijving(*o.a, o.inschrijving());
        Jaarplansjabloon s;
        s.id = u"S"_s;
        s.naam = u"Eerste graad"_s;
        Jaarplanpunt sp;
        sp.id = u"s1"_s;
        sp.tekst = u"Toonladders <b>majeur</b>"_s;
        for (int n = 0; n < 5; ++n)
            sp.doelen.append(goals.at(n).id);
        s.punten = {sp};
        o.a->zetJaarplansjablonen({s});
        o.a->wijzigJaarplan(o.id, [](Jaarplan& p) {
            p.sjablonen = {u"S"_s};
            return qint64(0);
        });
        Inschrijving vorig = o.inschrijving();
        vorig.id = u"vorig"_s;
        vorig.jaarplan = {};
        vorig.schooljaar = Schooljaar{vorig.schooljaar.startJaar - 1};
        for (const QString& tekst : {u"Arpeggio's"_s, u"Prima vista"_s, u"Samenspel"_s}) {
            Jaarplanpunt p;
            p.id = tekst;
            p.tekst = tekst;
            vorig.jaarplan.punten.append(p);
        }
        vorig.jaarplan.notitie = u"Pedaal"_s;
        o.g->anderJaar.insert(vorig.schooljaar, {vorig});

        Venster v(new JaarplanbladModel(*o.a, o.inschrijving()));
        Jaarplanbladkop& kop = *v.blad.kop();
        QVERIFY(kop.badge()->isVisible());
        QCOMPARE(kop.badge()->text(), u"3"_s);
        QVERIFY(kop.importeer()->toolTip().contains(u"3 nieuwe doelen"_s));
        QVERIFY(kop.bewaar()->isEnabled());
        QVERIFY(!kop.ondertitel()->text().isEmpty());
        foto(v.blad, u"jaarplanblad-kop-badge"_s);

        QTest::mouseClick(kop.vorigJaar(), Qt::LeftButton);
        QTRY_VERIFY(v.blad.overnamevraag() && v.blad.overnamevraag()->isVisible());
        QPointer<QMessageBox> vraag = v.blad.overnamevraag();
        QVERIFY(kop.vorigJaar()->isEnabled());
        QVERIFY(vraag->text().contains(vorig.schooljaar.label()));
        QVERIFY(vraag->informativeText().startsWith(u"Erbij komen: 3 items en een notitie. "_s));
        afdruk(*vraag, u"jaarplanblad-overnamevraag"_s);
        QAbstractButton* neem = nullptr;
        for (QAbstractButton* knop : vraag->buttons())
            if (knop->text() == u"Neem over"_s)
                neem = knop;
        QVERIFY(neem);
        neem->click();
        QTRY_VERIFY(!vraag);
        QVERIFY(!v.blad.model().vorigJaar());
        // "Samenspel" is in the plan already and does not come twice.
        QCOMPARE(Jaarplangegevens::jaarplanVan(*o.a, o.id).punten.size(), 4);
        // The plan's own note stays.
        QCOMPARE(v.blad.model().notitie(), u"<i>Niet</i> vergeten"_s);

        v.blad.resize(v.blad.minimumSize());
        QTest::qWait(50);
        foto(v.blad, u"jaarplanblad-kop-kleinst"_s);
        QVERIFY(kop.vorigJaar()->geometry().right() <= kop.width());
    }

    // The repertoire tab: a click chooses the work for the goals column, a second one releases it;
    // removing asks first; without works the empty text shows.
    void repertoiretab() {
        Bladopstelling o;
        o.a->wijzigJaarplan(o.id, [&o](Jaarplan& p) {
            const QList<Onderwijsdoel> goals =
                Jaarplangegevens::onderwijsdoelenVoorInschrijving(*o.a, o.inschrijving());
            p.werkdoelen = {{u"w1"_s, {goals.at(3).id, goals.at(0).id}}};
            return qint64(0);
        });
        Venster v(new JaarplanbladModel(*o.a, o.inschrijving()));
        v.klikTab(Jaarplantab::repertoire);
        Werkenlijst* lijst = v.blad.repertoire()->werkenlijst();
        QTRY_COMPARE(lijst->rijen().size(), 1);
        QVERIFY(lijst->hint()->isVisible());
        QTest::mouseClick(lijst->rijen().first(), Qt::LeftButton);
        QCOMPARE(v.blad.model().gekozenWerk(), std::optional(u"w1"_s));
        QVERIFY(v.blad.doelenkolom()->model().heeftDoelwit());
        QTRY_VERIFY(lijst->rijen().size() == 1 &&
                    lijst->rijen().first()->findChild<QLabel*>(u"kieswijzer"_s));
        foto(v.blad, u"jaarplanblad-repertoire-gekozen"_s);
        v.blad.resize(v.blad.minimumSize());
        QTest::qWait(50);
        foto(v.blad, u"jaarplanblad-repertoire-gekozen-kleinst"_s);

        auto* weg = lijst->rijen().first()->findChild<QAbstractButton*>(u"weghalen"_s);
        QVERIFY(weg);
        weg->click();
        QVERIFY(v.blad.model().verwijdering());
        v.blad.model().verwijdering()->uitvoeren();
        QTRY_COMPARE(lijst->rijen().size(), 0);
        QVERIFY(lijst->leegtekst()->isVisible());
        QVERIFY(!lijst->hint()->isVisible());
        QVERIFY(lijst->toevoegknop()->isVisible());
        foto(v.blad, u"jaarplanblad-repertoire-leeg"_s);
        QTest::mouseClick(lijst->toevoegknop(), Qt::LeftButton);
        QTRY_VERIFY(v.blad.werkblad());
        v.blad.werkblad()->reject();
    }

    // "Als PDF" and "Als rekenblad…" prepare the file under one name and open the save panel; the
    // sheet offers no picker without a choice action.
    void uitvoerknoppen() {
        Bladopstelling o;
        Venster v(new JaarplanbladModel(*o.a, o.inschrijving()));
        QVERIFY(!v.blad.kiezer());
        Jaarplanbladkop& kop = *v.blad.kop();
        QCOMPARE(kop.alsPdf()->text(), u"Als PDF"_s);
        QVERIFY(kop.alsRekenblad()->toolTip().startsWith(u"Het jaarplan als CSV"_s));
        QTest::mouseClick(kop.alsPdf(), Qt::LeftButton);
        QVERIFY(v.blad.model().afdruk());
        QCOMPARE(v.blad.model().afdruk()->soort, Uitvoerbestand::pdf);
        QVERIFY(v.blad.model().afdruk()->data.startsWith("%PDF"));
        const QString naam =
            u"Jaarplan "_s + v.blad.model().naam() + u' ' + o.inschrijving().schooljaar.label();
        QCOMPARE(v.blad.model().afdruknaam(), naam);
        QFileDialog* paneel = nullptr;
        QTRY_VERIFY((paneel = v.blad.findChild<QFileDialog*>(u"bewaarpaneel"_s)));
        const QString pad = m_tijdelijk.filePath(u"plan.pdf"_s);
        paneel->selectFile(pad);
        static_cast<QDialog*>(paneel)->accept();
        QTRY_VERIFY(!v.blad.model().afdruk());
        QVERIFY(Uitvoerbestand::lees(pad).data.startsWith("%PDF"));

        QTest::mouseClick(kop.alsRekenblad(), Qt::LeftButton);
        QCOMPARE(v.blad.model().afdruk()->soort, Uitvoerbestand::csv);
        QCOMPARE(v.blad.model().afdruknaam(), naam);
        QTRY_VERIFY((paneel = v.blad.findChild<QFileDialog*>(u"bewaarpaneel"_s)));
        static_cast<QDialog*>(paneel)->reject();
        QTRY_VERIFY(!v.blad.model().afdruk());
        QVERIFY(!v.blad.meldingvenster());
    }

    void kleinsteMaat() {
        Bladopstelling o;
        Venster v(new JaarplanbladModel(*o.a, o.inschrijving()));
        v.blad.model().bewerking().bewerk(u"p1"_s);
        QTRY_VERIFY(v.blad.itemkolom()->bewerker() && v.blad.itemkolom()->bewerker()->isVisible());
        v.blad.resize(v.blad.minimumSizeHint());
        QTest::qWait(50);
        foto(v.blad, u"jaarplanblad-kleinst"_s);
        QVERIFY(v.blad.minimumSizeHint().width() <= 1440);
        QVERIFY(v.blad.minimumSizeHint().height() <= 900);
    }

private:
    QTemporaryDir m_tijdelijk;
};

QTEST_MAIN(JaarplanbladTest)
#include "JaarplanbladTest.moc"

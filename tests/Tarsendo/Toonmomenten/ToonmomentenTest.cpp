// The recitals screen as drawn: in the main window over the sample school with two recitals, the list
// with the detail, the picker with its filters, the detail searched and the empty screen; and the
// picker's "Niemand" asking about the one participant whose programme holds a piece.
#include "../Afdruk.h"
#include "../Bestandskeuze.h"
#include "../Hoofdschermopstelling.h"
#include "Repetitieopstelling.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Tarsendo/Onderdelen/Keuzerijen.h"
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Toonmomenten/Deelnemerskiezer.h"
#include "Tarsendo/Toonmomenten/DeelnemerskiezerModel.h"
#include "Tarsendo/Toonmomenten/Toonmomentdetail.h"
#include "Tarsendo/Toonmomenten/ToonmomentdetailModel.h"
#include "Tarsendo/Toonmomenten/Toonmomenten.h"
#include "Tarsendo/Venster/Vensterwaarden.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The zone is given outright, so the fixture's moments don't shift with the machine's own zone:
// om(2027, 5, 8, 19) is 19:00 on the clock in Brussels on 8 May.
QDateTime om(int jaar, int maand, int dag, int uur) {
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, 0), QTimeZone("Europe/Brussels"));
}

// Sets the id and the text and leaves the other fields of Programmastuk at their defaults. The ids
// need to differ within one programme only: the fixture below gives S1 and S2 to several
// participants.
Programmastuk maakStuk(const QString& id, const QString& tekst) {
    Programmastuk s;
    s.id = id;
    s.tekst = tekst;
    return s;
}

// The sample school on 1 March 2027 with "Lenteconcert" (ten participants with pieces, two play
// moments and a piano rehearsal) and a technical test in June with two participants.
struct Voorbeeldscherm : Hoofdschermopstelling {
    // With false the constructor stops after the clock and the sample school, so no recital is
    // added; leeg() is built on that state.
    explicit Voorbeeldscherm(bool metToonmomenten = true) {
        o.klok.zet(om(2027, 3, 1, 10));
        zetVoorbeeld(*a);
        if (!metToonmomenten)
            return;
        Activiteit concert;
        concert.id = u"lente"_s;
        concert.soort = Activiteit::Soort::toonmoment;
        concert.titel = u"Lenteconcert"_s;
        concert.datum = om(2027, 5, 8, 19);
        concert.einde = om(2027, 5, 8, 21);
        concert.plaats = u"Concertzaal"_s;
        // A school year goes by the year it starts in, so May 2027, like the clock's 1 March 2027,
        // belongs to Schooljaar{2026}.
        concert.schooljaar = Schooljaar{2026};
        Activiteit proef;
        proef.id = u"proef"_s;
        proef.soort = Activiteit::Soort::technischeProef;
        proef.titel = u"Technische proef piano"_s;
        proef.datum = om(2027, 6, 12, 9);
        proef.einde = om(2027, 6, 12, 12);
        proef.schooljaar = Schooljaar{2026};
        QList<Toonprogramma> programmas;
        QStringList deelnemers;
        const QStringList stukken{u"Für Elise"_s, u"Sonatine in C"_s, u"Gymnopédie 1"_s, u"Prélude in e"_s};
        // Takes the first ten individual enrolments of the school year. Until the append at the
        // end of the body, deelnemers.size() is the index of the participant being handled, and
        // the choices of pieces below rest on that.
        for (const Inschrijving& i : a->inschrijvingen()) {
            if (i.schooljaar != Schooljaar{2026} || a->isGroepsvak(i) || deelnemers.size() == 10)
                continue;
            Toonprogramma p = programmaVan(concert.id, i.id);
            p.schooljaar = Schooljaar{2026};
            // Every third participant (index 2, 5, 8) gets a programme without pieces. The others
            // get two neighbouring titles from the four: index 3 gets "Prélude in e" and, as (3 +
            // 1) % 4 is 0, "Für Elise". With ten participants, "Für Elise" ends up with 0, 3, 4
            // and 7.
            if (deelnemers.size() % 3 != 2)
                p.stukken = {maakStuk(u"S1"_s, stukken[deelnemers.size() % 4]),
                             maakStuk(u"S2"_s, stukken[(deelnemers.size() + 1) % 4])};
            programmas.append(p);
            // The first two also take part in the technical test, with empty programmes, so an
            // enrolment can belong to two recitals at once.
            if (deelnemers.size() < 2) {
                Toonprogramma q = programmaVan(proef.id, i.id);
                q.schooljaar = Schooljaar{2026};
                programmas.append(q);
            }
            // Has to stay last in the body: moved up, it would shift the index and with it the
            // pieces and the choice of the first two.
            deelnemers.append(i.id);
        }
        // Splits the list without overlap: participants 0 to 4 play from 19:00 to 20:00, the rest
        // from 20:00 to 21:00.
        concert.uren = {Repetitieuur{u"U1"_s, om(2027, 5, 8, 19), om(2027, 5, 8, 20), deelnemers.mid(0, 5)},
                        Repetitieuur{u"U2"_s, om(2027, 5, 8, 20), om(2027, 5, 8, 21), deelnemers.mid(5)}};
        Activiteit repetitie;
        repetitie.id = u"rep"_s;
        repetitie.soort = Activiteit::Soort::pianorepetitie;
        repetitie.titel = u"Pianorepetitie"_s;
        // Ties the rehearsal to the concert. It is a third stored activity, yet scherm() expects
        // two rows in the list.
        repetitie.toonmomentId = concert.id;
        repetitie.datum = om(2027, 5, 1, 14);
        repetitie.einde = om(2027, 5, 1, 16);
        repetitie.schooljaar = Schooljaar{2026};
        a->zetActiviteiten({concert, proef, repetitie});
        a->zetToonprogrammas(programmas);
    }

    // Shows the window with the recitals chosen in the sidebar and returns the screen inside it.
    // Gives nullptr when the window isn't exposed in time, so callers check before use; the screen
    // belongs to the window and mustn't be deleted by the test.
    Toonmomenten* open(QSize maat) {
        HoofdScherm& s = maak([](Model::Stand& stand) { stand.keuze = Zijbalkkeuze::toonmomenten; });
        s.resize(maat);
        return QTest::qWaitForWindowExposed(&s) ? s.findChild<Toonmomenten*>() : nullptr;
    }
};

// Gives each size its own picture name: 900 by 560 turns "leeg-" into "leeg-900x560".
QString maatnaam(QSize maat) {
    return QString::number(maat.width()) + u'x' + QString::number(maat.height());
}

} // namespace

// Each test builds its own fixture, so no store, clock or window carries over from one to the
// next, and the order of the tests doesn't matter.
class ToonmomentenTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs scherm() once for each row here; leeg_data() calls this too, so a size added
    // here is drawn for both screens.
    void scherm_data() {
        QTest::addColumn<QSize>("maat");
        QTest::newRow("groot") << QSize(1440, 900);
        QTest::newRow("klein") << QSize(900, 560);
    }
    void scherm() {
        QFETCH(QSize, maat);
        Voorbeeldscherm v;
        Toonmomenten* scherm = v.open(maat);
        QVERIFY(scherm);
        QCOMPARE(scherm->rijen().size(), 2);
        // The detail may appear only after some turns of the event loop, hence the polling.
        // Nothing is clicked: the screen is expected to pick Lenteconcert by itself.
        QTRY_VERIFY(scherm->detail() && scherm->detail()->isVisible());
        Toonmomentdetail* detail = scherm->detail();
        QCOMPARE(detail->titel()->text(), u"Lenteconcert"_s);
        QVERIFY(detail->zoekpil()->isVisible());
        QVERIFY(!scherm->leeg()->isVisible());
        afdruk(*v.scherm, u"lijst-en-detail-"_s + maatnaam(maat));

        // Typed without capital or umlaut on purpose: the search has to find "Für Elise" all the
        // same.
        detail->zoekpil()->veld()->setText(u"fur elise"_s);
        // Delivers the events that are already posted, so the count and the picture below come
        // after them.
        QCoreApplication::sendPostedEvents();
        const qsizetype gevonden = detail->model().getoondeDeelnemers().size();
        // Both bounds matter: 0 would mean that nothing matched, 10 that the filter did nothing.
        QVERIFY(gevonden > 0 && gevonden < 10);
        afdruk(*v.scherm, u"detail-gezocht-"_s + maatnaam(maat));

        scherm->model().kiesDeelnemers(detail->model().toonmoment());
        QPointer<Deelnemerskiezer> kiezer;
        // The inner parentheses keep the assignment one macro argument; it is repeated at each
        // poll until the picker exists. The QPointer turns null by itself once the dialog is
        // destroyed, which the wait after accept() uses.
        QTRY_VERIFY((kiezer = v.scherm->window()->findChild<Deelnemerskiezer*>()));
        QVERIFY(QTest::qWaitForWindowExposed(kiezer));
        kiezer->zoekpil()->veld()->setText(u"trompet"_s);
        QCoreApplication::sendPostedEvents();
        QVERIFY(kiezer->teltekst()->text().endsWith(u" getoond"_s));
        afdruk(*kiezer, u"deelnemerskiezer-"_s + maatnaam(maat));
        kiezer->accept();
        QTRY_VERIFY(!kiezer);
        // The model's request has to be cleared as well as the dialog destroyed; a request left
        // standing would mean the picker still counts as open.
        QTRY_VERIFY(!scherm->model().leerlingenVoor());
    }

    void leeg_data() { scherm_data(); }
    void leeg() {
        QFETCH(QSize, maat);
        Voorbeeldscherm v(false);
        Toonmomenten* scherm = v.open(maat);
        QVERIFY(scherm);
        // Two separate texts are checked: the one in the list and the one shown where no recital
        // is chosen. No detail may exist, not even a hidden one.
        QVERIFY(scherm->lijstleeg()->isVisible());
        QCOMPARE(scherm->lijstleeg()->text(), u"Nog geen toonmomenten dit schooljaar."_s);
        QVERIFY(scherm->leeg()->isVisible());
        QVERIFY(!scherm->detail());
        afdruk(*v.scherm, u"leeg-"_s + maatnaam(maat));
    }

    // The window's recital to show and its add request are each answered once by the screen on display.
    void vensterverzoeken() {
        Voorbeeldscherm v;
        Toonmomenten* scherm = v.open({1440, 900});
        QTRY_VERIFY(scherm->detail());
        HoofdSchermModel& venster = v.scherm->model();
        venster.naarToonmoment(u"proef"_s);
        QTRY_COMPARE(scherm->detail()->titel()->text(), u"Technische proef piano"_s);
        // The request is taken back once carried out, so it can't be answered a second time.
        QCOMPARE(venster.stand().gekozenToonmoment, std::nullopt);
        venster.nieuwInAgenda(Zijbalkkeuze::toonmomenten,
                              Agendaverzoek{Agendaverzoek::Soort::nieuw, Activiteit::Soort::pianorepetitie});
        // Compared without polling: the screen has to take the request within the call itself,
        // while the sheet may follow later.
        QCOMPARE(venster.stand().agendaverzoek, std::nullopt);
        QTRY_VERIFY(scherm->blad());
        // The id holds "proef", so the new rehearsal goes to the recital on display and not to
        // Lenteconcert, the first one shown.
        QCOMPARE(scherm->model().repetitieVoor()->id(), u"nieuw-proef-"_s);
        scherm->blad()->reject();
        QTRY_VERIFY(!scherm->model().repetitieVoor());
    }

    // A main window's page goes with a recital's detail in view: the page's values, made first, go
    // before the screens inside it, and the detail that withdraws its print as it goes finds none.
    void paginaGaatMetDetail() {
        Voorbeeldscherm v;
        HoofdScherm& s =
            v.maak([](HoofdSchermModel::Stand& stand) { stand.keuze = Zijbalkkeuze::toonmomenten; });
        auto* pagina = new QWidget;
        // QObject deletes its children in the order they were added. Made after the screen, the
        // values would outlive the detail and the case under test wouldn't arise.
        auto* waarden = new Vensterwaarden(pagina);
        waarden->hangAan(pagina);
        auto* lagen = new QVBoxLayout(pagina);
        // The layout makes the window a child of the page, which then deletes it. Without
        // release() the fixture would still own it too and delete it a second time; the reference
        // s stays usable until the page goes.
        lagen->addWidget(v.scherm.release());
        pagina->resize(1440, 900);
        pagina->show();
        QTRY_VERIFY(s.findChild<Toonmomenten*>() && s.findChild<Toonmomenten*>()->detail());
        // Waits until the detail has handed its print to the page; before that there would be
        // nothing to withdraw at the deletion.
        QTRY_VERIFY(waarden->toonmomentafdruk());
        QPointer<Toonmomentdetail> detail = s.findChild<Toonmomenten*>()->detail();
        delete pagina;
        QVERIFY(!detail);
    }

    // "PDF…" writes the recital's programme where the save dialog says, under the recital's name.
    void afdrukkenAlsPdf() {
        Voorbeeldscherm v;
        Toonmomenten* scherm = v.open({1440, 900});
        QTRY_VERIFY(scherm->detail());
        scherm->detail()->drukAf();
        QFileDialog* vraag = openBestandsvenster();
        QVERIFY(vraag);
        QCOMPARE(QFileInfo(vraag->selectedFiles().value(0)).fileName(),
                 scherm->detail()->model().afdruknaam());
        QTemporaryDir map;
        // The name is given without an extension, while the file opened below is "programma.pdf":
        // the suffix has to be added on the way.
        QVERIFY(kiesInBestandsvenster(vraag, {map.filePath(u"programma"_s)}));
        QFile pdf(map.filePath(u"programma.pdf"_s));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF starts with these five bytes, so an empty file or one of another kind fails here.
        QVERIFY(pdf.read(5) == "%PDF-");
        QCOMPARE(scherm->detail()->model().afdruk(), std::nullopt);
    }

    // A title typed with markup shows as typed, in the row and in the detail.
    void titelAlsTekst() {
        Voorbeeldscherm v;
        QList<Activiteit> activiteiten = v.a->activiteiten();
        // Index 0 is Lenteconcert because the fixture stores the concert first. The list is a
        // copy, so the change counts only after zetActiviteiten().
        activiteiten[0].titel = u"<b>Gala</b>"_s;
        v.a->zetActiviteiten(activiteiten);
        Toonmomenten* scherm = v.open({1440, 900});
        QTRY_VERIFY(scherm->detail());
        QCOMPARE(scherm->detail()->titel()->text(), u"<b>Gala</b>"_s);
        // text() returns the typed string even when a label renders it as rich text, so the format
        // is checked too.
        QCOMPARE(scherm->detail()->titel()->textFormat(), Qt::PlainText);
        auto* rijtitel = scherm->rijen().constFirst()->findChild<QLabel*>(u"titel"_s);
        QCOMPARE(rijtitel->text(), u"<b>Gala</b>"_s);
        QCOMPARE(rijtitel->textFormat(), Qt::PlainText);
    }

    // The empty programmes go at once; the one with a piece waits for the answer, and the footer
    // counts what is left.
    void niemandMetEenGevuld() {
        Repetitieopstelling r;
        Toonprogramma ann = programmaVan(u"T"_s, u"E1"_s);
        ann.stukken = {maakStuk(u"S"_s, u"Für Elise"_s)};
        r.a->zetToonprogrammas({programmaVan(u"T"_s, u"E2"_s), ann, programmaVan(u"T"_s, u"groep-H1"_s)});
        QWidget venster;
        venster.resize(800, 700);
        venster.show();
        // Declared after its parent, so it is destroyed first and leaves the parent's children
        // before the parent goes. The other way round, the parent would delete an object on the
        // stack.
        Deelnemerskiezer kiezer(*r.a, r.concert, &venster);
        kiezer.show();
        QCOMPARE(kiezer.deelnemerstekst()->text(), u"3 deelnemers"_s);
        kiezer.niemandknop()->click();
        QVERIFY(kiezer.vraag()->verwijdering());
        QVERIFY(kiezer.vraag()->dialoog());
        QVERIFY(kiezer.vraag()->dialoog()->text().endsWith(u" van Lenteconcert halen?"_s));
        QCOMPARE(kiezer.vraag()->dialoog()->informativeText(), DeelnemerskiezerModel::weghaaluitleg);
        // Already down from three to one while the question is still open: E2 and the group hour
        // are gone, E1 waits.
        QCOMPARE(kiezer.deelnemerstekst()->text(), u"1 deelnemer"_s);
        kiezer.vraag()->annuleer();
        QCOMPARE(kiezer.deelnemerstekst()->text(), u"1 deelnemer"_s);
        const Keuzerijen& rijen = *kiezer.lijst()->rijen();
        // Cancelling keeps E1 ticked but doesn't bring back E2, which was removed before the
        // question was answered.
        QVERIFY(rijen.rij(rijen.plaatsVan(u"E1"_s)).vinkjes.constFirst().aan);
        QVERIFY(!rijen.rij(rijen.plaatsVan(u"E2"_s)).vinkjes.constFirst().aan);
    }
};

// Starts a full QApplication, which the widgets in these tests need.
QTEST_MAIN(ToonmomentenTest)
#include "ToonmomentenTest.moc"

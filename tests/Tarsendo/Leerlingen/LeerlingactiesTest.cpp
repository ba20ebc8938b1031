// The pupil actions over a host: the question boxes with their roles, the deletion question, the two
// lesson-moment sheets, and a host that goes while a box is open.
#include "../../Kern/Opstelling.h"
#include "Afdruk.h"

#include "Tarsendo/Leerlingen/Leerlingacties.h"
#include "Tarsendo/Leerlingen/Leerlingverwijdering.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Finds a button by its exact text and gives null if there is none. The tests use the result
// straight away, so a changed button text shows up here first.
QAbstractButton* knop(QMessageBox* venster, const QString& tekst) {
    for (QAbstractButton* b : venster->buttons())
        if (b->text() == tekst)
            return b;
    return nullptr;
}

// Builds a store with two pupils, a visible host widget and the actions on it. The widget is
// declared after the counter and the notices and so is destroyed before them, which keeps what the
// callbacks write to alive while the host goes.
struct Host {
    Opstelling o;
    Administratie& a = o.maak();
    QStringList meldingen;
    int klaar = 0;
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
    Leerlingacties* acties = nullptr;

    Host() {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academieMetGraden()});
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s), leerling(u"L2"_s, u"A1"_s, u"Bert"_s)});
        a.zetInschrijvingen({inschrijving(u"I1"_s, u"L1"_s)});
        host->resize(640, 420);
        host->show();
        acties = new Leerlingacties(
            a, host.get(), [this] { ++klaar; }, [this](const QString& m) { meldingen.append(m); });
    }
};

} // namespace

class LeerlingactiesTest : public QObject {
    Q_OBJECT

private slots:
    // Enrolling asks in a box whose "Schrijf in" is the ordinary default answer; archiving's answer is
    // destructive and Return does not give it. Escape closes either and drops the action.
    void vraagvensters_data() {
        QTest::addColumn<bool>("archiveren");
        QTest::addColumn<QString>("ja");
        // The role travels through the table as an int and is cast back where it is compared.
        QTest::addColumn<int>("rol");
        QTest::addColumn<QString>("standaard");
        QTest::newRow("inschrijven") << false << u"Schrijf in"_s << int(QMessageBox::AcceptRole)
                                     << u"Schrijf in"_s;
        QTest::newRow("archiveren") << true << u"Archiveer"_s << int(QMessageBox::DestructiveRole)
                                    << u"Annuleer"_s;
    }
    void vraagvensters() {
        QFETCH(bool, archiveren);
        QFETCH(QString, ja);
        QFETCH(int, rol);
        QFETCH(QString, standaard);
        Host h;
        const QStringList ids{u"L1"_s, u"L2"_s};
        h.acties->vraag(archiveren ? Leerlingvraag::archiveren(ids)
                                   : Leerlingvraag::inschrijven(ids, Schooljaar{2026}));
        // The guarded pointer turns null once the box is deleted. That is how the test sees that
        // Escape removes the box and does not merely hide it.
        QPointer<QMessageBox> venster = h.acties->vraagvenster();
        QVERIFY(venster);
        QTRY_VERIFY(venster->isVisible());
        // Compared with the model's own texts, so the box has to pass them on unchanged; the words
        // are spelled out in the model's tests.
        QCOMPARE(venster->text(), h.acties->model().titel());
        QCOMPARE(venster->informativeText(), h.acties->model().bericht());
        QCOMPARE(venster->buttonRole(knop(venster, ja)), QMessageBox::ButtonRole(rol));
        QCOMPARE(venster->buttonRole(knop(venster, u"Annuleer"_s)), QMessageBox::RejectRole);
        // For archiving the default is Annuleer, so a Return pressed by reflex does not archive
        // anybody.
        QCOMPARE(venster->defaultButton()->text(), standaard);
        afdruk(*venster, archiveren ? u"archiveervraag"_s : u"inschrijfvraag"_s);
        QTest::keyClick(venster, Qt::Key_Escape);
        QTRY_VERIFY(!venster);
        QVERIFY(!h.acties->openVraag());
        QVERIFY(h.o.schrijfacties().isEmpty());
        QVERIFY(h.meldingen.isEmpty());

        // Asked again, the same action shows again; confirming acts.
        h.acties->vraag(archiveren ? Leerlingvraag::archiveren(ids)
                                   : Leerlingvraag::inschrijven(ids, Schooljaar{2026}));
        // The first box is gone by now, so this one is new: dropping the action has cleared the
        // way for an equal one.
        QVERIFY(h.acties->vraagvenster());
        knop(h.acties->vraagvenster(), ja)->click();
        QTRY_COMPARE(h.meldingen.size(), 1);
        QCOMPARE(h.meldingen.first(),
                 archiveren ? u"2 leerlingen gearchiveerd"_s : u"2 leerlingen ingeschreven voor 2026–2027"_s);
        // Archiving runs the completion once, enrolling does not run it.
        QCOMPARE(h.klaar, archiveren ? 1 : 0);
    }

    // The deletion goes through the shared deletion question; cancelling sends no notice.
    void verwijdering() {
        Host h;
        // Makes a new question each time and returns its box, as the cancelled one cannot be used
        // again. The completion sends "weg", so a notice proves that the deletion was carried out.
        const auto vraag = [&h] {
            h.acties->verwijder(leerlingverwijdering({u"L2"_s}, h.a, [&h] { h.acties->meld(u"weg"_s); }));
            return h.acties->verwijderingsvraag()->dialoog();
        };
        QPointer<QMessageBox> venster = vraag();
        QVERIFY(venster);
        // L2 has no enrolment, so the title consists of the name alone.
        QCOMPARE(venster->text(), u"Bert Peeters verwijderen?"_s);
        venster->reject();
        QTRY_VERIFY(!h.acties->openVerwijdering());
        QVERIFY(h.meldingen.isEmpty());
        QVERIFY(h.a.leerlingMetId(u"L2"_s));

        venster = vraag();
        knop(venster, u"Verwijder"_s)->click();
        // Checked without waiting: the pupil, the notice and the open question are settled by the
        // time the click returns.
        QVERIFY(!h.a.leerlingMetId(u"L2"_s));
        QCOMPARE(h.meldingen, QStringList{u"weg"_s});
        QVERIFY(!h.acties->openVerwijdering());
    }

    // Requesting moments and entering them open their sheets; closing one drops what was pending.
    void lesmomentbladen() {
        Host h;
        h.acties->vraag(Leerlingvraag::opvragen({u"L1"_s}, Schooljaar{2025}));
        // The request sheet is there as soon as vraag returns. The picker further down has to be
        // waited for, as its enrolments are looked up first.
        QPointer<QDialog> blad = h.acties->blad();
        QVERIFY(blad);
        QCOMPARE(blad->objectName(), u"lesmomentvraagblad"_s);
        QTRY_VERIFY(blad->isVisible());
        blad->reject();
        QTRY_VERIFY(!blad);
        QVERIFY(!h.acties->openVraag());

        h.acties->vraag(Leerlingvraag::lesmomenten({u"L1"_s}, Schooljaar{2025}));
        QTRY_VERIFY(h.acties->blad());
        blad = h.acties->blad();
        QCOMPARE(blad->objectName(), u"lesmomentkiezer"_s);
        // The pupil id L1 that was asked for has become the enrolment id I1 by the time the picker
        // opens.
        QCOMPARE(h.acties->model().kiezer(), std::optional(QStringList{u"I1"_s}));
        afdruk(*blad, u"lesmomentkiezer"_s);
        blad->reject();
        // The picker is kept in the model apart from the pending question, so closing its sheet
        // has to clear kiezer as well.
        QTRY_VERIFY(!h.acties->model().kiezer());
    }

    // A host that goes while its question is open takes the question along, unanswered.
    void hostVerdwijnt() {
        Host h;
        h.acties->vraag(Leerlingvraag::archiveren({u"L1"_s}));
        QPointer<QMessageBox> venster = h.acties->vraagvenster();
        QVERIFY(venster);
        // After this line the test leaves the actions object alone and looks only at the store,
        // the notices and the guarded pointer.
        h.host.reset();
        QTRY_VERIFY(!venster);
        QVERIFY(h.a.leerlingMetId(u"L1"_s)->actief);
        QVERIFY(h.meldingen.isEmpty());
    }
};

// Real boxes and sheets are shown here, so this test needs a full application, unlike the model's
// tests.
QTEST_MAIN(LeerlingactiesTest)
#include "LeerlingactiesTest.moc"

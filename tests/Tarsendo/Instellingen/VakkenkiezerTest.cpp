// The subject picker and the subject sheet as widgets, offscreen: they draw their models and hand
// clicks and typing back. With PALVARO_AFDRUKMAP set, each test leaves a picture of the sheet there.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"
#include "Gebeurtenissen.h"

#include "Tarsendo/Instellingen/Instrumentblad.h"
#include "Tarsendo/Instellingen/Vakkenkiezer.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Vaste {
    Opstelling o;
    Administratie* a = nullptr;

    Vaste() {
        a = &o.maak();
        a->zetSchooljaar(Schooljaar{2025});
        Academie kunst = academie(u"A1"_s, u"Kunstacademie"_s);
        // Altsaxofoon is in the catalogue and has a pupil in 2025, so its row is locked; Koor is
        // the academy's own subject and fills the first card.
        kunst.instrumenten = {{u"Altsaxofoon"_s, u"Hout"_s}, {u"Koor"_s, u"Groepsvakken"_s}};
        a->zetAcademies({kunst});
        a->zetLeerlingen({leerling(u"L1"_s, u"A1"_s)});
        a->zetInschrijvingen({inschrijving(u"I1"_s, u"L1"_s, 2025, u"Altsaxofoon"_s)});
    }
};

// Names the cards in child order, looking at direct children only. Layouts are QObjects too and
// are skipped by the widget test; widgets without an object name are not cards.
QStringList kaarten(const QWidget* lijst) {
    QStringList uit;
    for (const QObject* kind : lijst->children())
        if (kind->isWidgetType() && !kind->objectName().isEmpty())
            uit.append(kind->objectName());
    return uit;
}

} // namespace

class VakkenkiezerTest : public QObject {
    Q_OBJECT

private slots:
    void zoektSax() {
        Vaste v;
        Vakkenkiezer kiezer(*v.a, u"A1"_s, {}, 560);
        QCOMPARE(kiezer.width(), 560);
        QCOMPARE(kiezer.height(), 780);
        QCOMPARE(kaarten(kiezer.lijst()).constFirst(), u"eigenVakken"_s);
        kiezer.zoekpil()->zetTekst(u"sax"_s);
        kiezer.show();
        // Gives pending events their turn before the list is read, as after each later change in
        // this test.
        verwerkGebeurtenissen();
        QCOMPARE(kaarten(kiezer.lijst()),
                 (QStringList{u"Klassiek-Houtblazers"_s, u"Jazz-pop-rock-Blazers"_s}));
        auto* alt = kiezer.lijst()->findChild<QWidget*>(u"rij:Altsaxofoon"_s);
        QVERIFY(alt);
        QVERIFY(alt->findChild<QCheckBox*>()->isChecked());
        // Ticked but disabled: the pupil locks the subject, and the caption checked on the next
        // line gives the reason.
        QVERIFY(!alt->findChild<QCheckBox*>()->isEnabled());
        QCOMPARE(alt->findChild<QLabel*>()->text(), u"1 leerling"_s);
        QCOMPARE(kiezer.findChild<QLabel*>(u"geenTreffer"_s), nullptr);
        afdruk(kiezer, u"vakkenkiezer-sax"_s);

        // A tick goes to the store, and the rebuilt list shows it.
        kiezer.lijst()->findChild<QWidget*>(u"rij:Tenorsaxofoon"_s)->findChild<QCheckBox*>()->click();
        // The store is read before any events are processed, so the click has to write at once.
        // The comparison includes the subject group that comes with the row.
        QVERIFY(v.a->academieMetId(u"A1"_s)->instrumenten.contains(
            Academie::Instrument{u"Tenorsaxofoon"_s, u"Hout"_s}));
        verwerkGebeurtenissen();
        // The row is looked up again instead of kept in a pointer, because rebuilding the list may
        // have deleted the widget that was clicked.
        QVERIFY(kiezer.lijst()
                    ->findChild<QWidget*>(u"rij:Tenorsaxofoon"_s)
                    ->findChild<QCheckBox*>()
                    ->isChecked());

        kiezer.zoekpil()->zetTekst(u"xyz"_s);
        verwerkGebeurtenissen();
        QVERIFY(kiezer.findChild<QLabel*>(u"geenTreffer"_s));
    }

    void hoogteBinnenGrenzen_data() {
        QTest::addColumn<std::optional<int>>("beschikbaar");
        QTest::addColumn<int>("hoogte");
        // The height follows the available space between 520 and 780: 400 gives 520, 640 stays 640
        // and 1200 gives 780. Without a window it takes the upper limit.
        QTest::newRow("geen venster") << std::optional<int>() << 780;
        QTest::newRow("klein") << std::optional(400) << 520;
        QTest::newRow("ertussen") << std::optional(640) << 640;
        QTest::newRow("groot") << std::optional(1200) << 780;
    }
    void hoogteBinnenGrenzen() {
        QFETCH(std::optional<int>, beschikbaar);
        QTEST(Vakkenkiezer::hoogte(beschikbaar), "hoogte");
    }

    void kiestEnSluit() {
        Vaste v;
        QStringList gekozen;
        Vakkenkiezer kiezer(
            *v.a, u"A1"_s, [&](const QString& naam) { gekozen.append(naam); }, 620);
        QCOMPARE(kiezer.width(), 620);
        kiezer.show();
        verwerkGebeurtenissen();
        QSignalSpy klaar(&kiezer, &QDialog::finished);
        // With a callback the rows are push buttons instead of check boxes, and one click both
        // hands over the name and accepts the dialog. The spy has to exist before the click to
        // catch that.
        kiezer.lijst()->findChild<QPushButton*>(u"rij:Cello"_s)->click();
        QCOMPARE(gekozen, QStringList{u"Cello"_s});
        QCOMPARE(klaar.count(), 1);
        QCOMPARE(kiezer.result(), int(QDialog::Accepted));
    }

    void instrumentblad() {
        Vaste v;
        // The sheet is opened with group "Samenspel" while the store holds "Hout" for this
        // subject, so it shows what it is handed. The name must match, as it finds the pupils and
        // the subject to change.
        Instrumentblad blad(*v.a, Instrumentbewerking{u"A1"_s, {u"Altsaxofoon"_s, u"Samenspel"_s}});
        QCOMPARE(blad.width(), 460);
        blad.show();
        verwerkGebeurtenissen();
        // isVisibleTo asks whether the message would show within the sheet, whatever the state of
        // the window itself.
        QVERIFY(!blad.melding()->isVisibleTo(&blad));
        QTest::keyClick(blad.naamveld(), Qt::Key_Backspace);
        QVERIFY(blad.melding()->isVisibleTo(&blad));
        // The warning quotes the stored name that the pupil still follows, not the shortened one
        // in the field.
        QVERIFY(blad.melding()->text().startsWith(u"1 leerling volgt nog \u201CAltsaxofoon\u201D"_s));
        afdruk(blad, u"instrumentblad"_s);
        blad.naamveld()->clear();
        QTest::keyClicks(blad.naamveld(), u"  "_s);
        QVERIFY(!blad.bewaarknop()->isEnabled());
        // The field now reads "  Alt". The blanks in front do not block saving, and the name
        // stored below is "Alt".
        QTest::keyClicks(blad.naamveld(), u"Alt"_s);
        QVERIFY(blad.bewaarknop()->isEnabled());

        // Leaving the group of its own takes it out of the choices.
        QCOMPARE(blad.vakgroepkeuze()->selectie().toString(), u"Samenspel"_s);
        // The signal is emitted directly, as if the user had picked Hout, without opening the list
        // of choices.
        emit blad.vakgroepkeuze()->gekozen(u"Hout"_s);
        verwerkGebeurtenissen();
        QCOMPARE(blad.vakgroepkeuze()->selectie().toString(), u"Hout"_s);
        QCOMPARE(blad.model().vakgroepkeuzes().size(), 10);

        QSignalSpy klaar(&blad, &QDialog::finished);
        blad.bewaarknop()->click();
        QCOMPARE(klaar.count(), 1);
        QCOMPARE(v.a->academieMetId(u"A1"_s)->instrumenten.constFirst(),
                 (Academie::Instrument{u"Alt"_s, u"Hout"_s}));
        // Renaming takes the enrolments along: the pupil now follows "Alt", so no enrolment is
        // left pointing at the old name.
        QCOMPARE(v.a->inschrijvingen().constFirst().instrument, u"Alt"_s);
    }
};

// Widgets need a full QApplication, hence not the guiless variant.
QTEST_MAIN(VakkenkiezerTest)
#include "VakkenkiezerTest.moc"

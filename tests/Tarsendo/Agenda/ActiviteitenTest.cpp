// The activities screen on a display: the cards by month, a double click on an appointment that asks
// for its own name, a card's button that writes through the store, the empty notice, and pictures of
// the list, a search, a highlighted card and a card's menu.
#include "../Afdruk.h"
#include "Agendawinkel.h"

#include "Tarsendo/Agenda/Activiteiten.h"
#include "Tarsendo/Agenda/Activiteitkaart.h"
#include "Tarsendo/Agenda/Agendapil.h"
#include "Tarsendo/Agenda/AgendapilModel.h"
#include "Tarsendo/Agenda/Herinneringskeuze.h"
#include "Tarsendo/Agenda/Legekalender.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace std::chrono_literals;

namespace {

Activiteit activiteit(const QString& id, const QString& titel, const QDateTime& datum, auto&& vul) {
    Activiteit a;
    a.id = id;
    a.titel = titel;
    a.datum = datum;
    a.schooljaar = Schooljaar{2025};
    vul(a);
    return a;
}

// The sample school with its own dates and the appointments of a followed calendar: one hidden, one
// lesson-free, one gone from the calendar.
void vul(Administratie& a) {
    a.zetAcademies(Voorbeeld::academies());
    const QString eerste = a.academies().value(0).id;
    a.zetAgendas({Agendawinkel::agenda(u"K"_s, u"Schoolkalender"_s)});
    a.zetEigenagendas({Agendawinkel::eigen(u"O"_s, u"Orkest"_s, Eigenagenda::Kleur::paars)});
    a.zetActiviteiten(QList<Activiteit>{
        activiteit(u"proef"_s, u"Technische proef piano"_s, dagInBrussel(2025, 10, 22, 14),
                   [&](Activiteit& x) {
                       x.soort = Activiteit::Soort::technischeProef;
                       x.plaats = u"Concertzaal"_s;
                       x.academieId = eerste;
                   }),
        activiteit(u"herfst"_s, u"Herfstvakantie"_s, dagInBrussel(2025, 10, 27, 0),
                   [](Activiteit& x) {
                       x.bron = u"K"_s;
                       x.heleDag = true;
                       x.einde = dagInBrussel(2025, 11, 2, 0);
                       x.lesvrij = true;
                   }),
        activiteit(u"oc"_s, u"Oudercontact"_s, dagInBrussel(2025, 11, 6, 18),
                   [](Activiteit& x) {
                       x.bron = u"K"_s;
                       x.verborgen = true;
                   }),
        activiteit(u"studie"_s, u"Pedagogische studiedag"_s, dagInBrussel(2025, 11, 12, 0),
                   [](Activiteit& x) {
                       x.bron = u"K"_s;
                       x.heleDag = true;
                       x.lesvrij = true;
                       x.verdwenen = true;
                   }),
        activiteit(u"rep"_s, u"Orkestrepetitie"_s, dagInBrussel(2025, 11, 18, 19),
                   [](Activiteit& x) {
                       x.agendaId = u"O"_s;
                       x.herinnerOp = dagInBrussel(2025, 11, 11, 0);
                   }),
        activiteit(u"kerst"_s, u"Kerstconcert"_s, dagInBrussel(2025, 12, 19, 19),
                   [](Activiteit& x) {
                       x.soort = Activiteit::Soort::toonmoment;
                       x.plaats = u"Sint-Pieterskerk"_s;
                   }),
    });
}

struct Scherm {
    Agendawinkel w;
    std::optional<QString> uitgelicht;
    QWidget venster;
    Activiteiten* scherm = nullptr;

    explicit Scherm(bool gevuld = true, QSize maat = {1440, 900}) {
        if (gevuld)
            vul(w.a);
        scherm = new Activiteiten(
            w.a, w.wekker, {.neemUitgelicht = [this] { return std::exchange(uitgelicht, std::nullopt); }},
            &venster);
        venster.resize(maat);
        scherm->resize(maat);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
    }
    Activiteitkaart* kaart(const QString& id) const {
        return scherm->inhoud()->findChild<Activiteitkaart*>(u"kaart:"_s + id);
    }
};

} // namespace

class ActiviteitenTest : public QObject {
    Q_OBJECT

private slots:
    void lijstPerMaand() {
        Scherm s;
        QVERIFY(s.scherm->inhoud()->findChild<QWidget*>(u"maand:Oktober 2025"_s));
        QVERIFY(s.scherm->inhoud()->findChild<QWidget*>(u"maand:November 2025"_s));
        QVERIFY(!s.kaart(u"oc"_s)); // hidden
        QVERIFY(s.kaart(u"herfst"_s));
        QCOMPARE(s.scherm->telling()->text(), u"5 activiteiten"_s);
        afdruk(s.venster, u"activiteiten-lijst"_s);
        // A record's text stays plain.
        QCOMPARE(s.kaart(u"herfst"_s)->findChild<QLabel*>(u"titel"_s)->textFormat(), Qt::PlainText);

        s.scherm->zoekpil()->zetTekst(u"concert"_s);
        QTRY_VERIFY(!s.kaart(u"herfst"_s));
        QVERIFY(s.kaart(u"kerst"_s));
        afdruk(s.venster, u"activiteiten-zoek"_s);

        s.scherm->zoekpil()->zetTekst(QString());
        QTRY_VERIFY(s.kaart(u"herfst"_s));
        QMenu* menu = s.kaart(u"herfst"_s)->maakMenu(&s.venster);
        menu->popup(s.kaart(u"herfst"_s)->mapToGlobal(QPoint(200, 30)));
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().last()->text(), u"Niet meer lesvrij"_s);
        afdruk(*menu, u"activiteiten-menu"_s);
        menu->close();
    }

    // An appointment of a followed calendar asks for its own name on a double click, never for the
    // sheet that would make it an own activity.
    void dubbelklikHernoemt() {
        Scherm s;
        Activiteitkaart* kaart = s.kaart(u"herfst"_s);
        QTest::mouseDClick(kaart, Qt::LeftButton, {}, QPoint(80, 20));
        QTRY_VERIFY(s.scherm->naamblad() && s.scherm->naamblad()->isVisible());
        QDialog* blad = s.scherm->naamblad();
        QCOMPARE(blad->windowTitle(), u"Naam van de afspraak"_s);
        auto* veld = blad->findChild<QLineEdit*>(u"naam"_s);
        QCOMPARE(veld->text(), u"Herfstvakantie"_s);
        veld->setText(u"Herfst"_s);
        QVERIFY(!blad->findChild<QAbstractButton*>(u"naamUitAgenda"_s));
        QTest::mouseClick(blad->findChild<QAbstractButton*>(u"bewaar"_s), Qt::LeftButton);
        QTRY_VERIFY(!s.scherm->naamblad());
        QCOMPARE(s.w.a.activiteiten()[1].eigenTitel, u"Herfst"_s);
        QVERIFY(!s.scherm->model().hernoemt());
    }

    void knopSchrijft() {
        Scherm s;
        s.scherm->model().zetToonVerborgen(true);
        QTRY_VERIFY(s.kaart(u"oc"_s));
        Pilknop* toon = s.kaart(u"oc"_s)->knop(ActiviteitkaartModel::Actie::wisselVerborgen);
        QCOMPARE(toon->text(), u"Toon weer"_s);
        QTest::mouseClick(toon, Qt::LeftButton);
        QVERIFY(!s.w.a.activiteiten()[2].verborgen);
        const auto verberg = [&] {
            Activiteitkaart* kaart = s.kaart(u"oc"_s);
            return kaart && kaart->knop(ActiviteitkaartModel::Actie::wisselVerborgen)->text() == u"Verberg"_s;
        };
        QTRY_VERIFY(verberg());
    }

    // A calendar switched off in the pill hides its cards and is kept as text; its hidden count is
    // that of the whole store.
    void agendapil() {
        Scherm s;
        AgendapilModel& pil = s.scherm->agendapil()->model();
        QVERIFY(s.scherm->agendapil()->isVisible());
        QCOMPARE(pil.aantalVerborgen(), 1);
        pil.wissel(u"K"_s);
        QCOMPARE(s.w.o.voorkeuren.tekst(u"activiteiten.verborgenBronnen"_s), u"K"_s);
        QTRY_VERIFY(!s.kaart(u"herfst"_s));
        QVERIFY(s.kaart(u"rep"_s));
        QCOMPARE(pil.verborgen(), QSet<QString>{u"K"_s});
        pil.toonAlles();
        QTRY_VERIFY(s.kaart(u"herfst"_s));
        QVERIFY(!s.w.o.voorkeuren.bevat(u"activiteiten.verborgenBronnen"_s));
    }

    // The picker writes at once; the popover stays while the list draws its cards anew.
    void herinnering() {
        Scherm s;
        QTest::mouseClick(s.kaart(u"proef"_s)->knop(ActiviteitkaartModel::Actie::herinnering),
                          Qt::LeftButton);
        Ballon* ballon = s.kaart(u"proef"_s)->herinnering();
        QTRY_VERIFY(ballon && ballon->isVisible());
        auto* keuze = ballon->findChild<Herinneringskeuze*>();
        keuze->vinkje()->click();
        QTRY_VERIFY(s.w.a.activiteiten()[0].herinnerOp.has_value());
        QTRY_COMPARE(s.kaart(u"proef"_s)->knop(ActiviteitkaartModel::Actie::herinnering)->symbool(),
                     u"bell.fill"_s);
        QVERIFY(ballon && ballon->isVisible());
        ballon->close();
    }

    void uitgelicht() {
        Scherm s(true, {1100, 500});
        s.uitgelicht = u"kerst"_s;
        s.scherm->model().neemUitgelichtOp();
        s.w.wekker.verzet(150ms);
        QTRY_VERIFY(s.kaart(u"kerst"_s) && s.kaart(u"kerst"_s)->model().oplichten());
        // Scrolled into the middle of the list.
        QTRY_VERIFY(!s.kaart(u"kerst"_s)->visibleRegion().isEmpty());
        QVERIFY(s.scherm->schuif()->verticalScrollBar()->value() > 0);
        afdruk(s.venster, u"activiteiten-uitgelicht"_s);
        // After 2 s it fades instead of going out at once.
        s.w.wekker.verzet(2000ms);
        s.scherm->werkNuBij();
        QVERIFY(!s.kaart(u"kerst"_s)->model().oplichten());
        QCOMPARE(s.kaart(u"kerst"_s)->glans(), 1.0);
    }

    void leeg() {
        Scherm s(false);
        auto* melding = s.scherm->inhoud()->findChild<Legekalender*>();
        QVERIFY(melding);
        QCOMPARE(melding->titel()->text(), u"Nog niets op de kalender"_s);
        QCOMPARE(s.scherm->telling()->text(), u"0 activiteiten"_s);
        afdruk(s.venster, u"activiteiten-leeg"_s);
    }

    // The column of the window at its least size: short of room the pills and buttons go under the text, and
    // every card stays within the list.
    void kleinsteMaat() {
        Scherm s(true, {690, 440});
        Activiteitkaart* kaart = s.kaart(u"studie"_s);
        QTRY_VERIFY(kaart->knoppenEronder());
        QVERIFY(kaart->mapTo(s.scherm->schuif()->viewport(), kaart->rect().topRight()).x() <
                s.scherm->schuif()->viewport()->width());
        Pilknop* naam = kaart->knop(ActiviteitkaartModel::Actie::hernoem);
        QVERIFY(kaart->rect().contains(QRect(naam->mapTo(kaart, QPoint(0, 0)), naam->size())));
        afdruk(s.venster, u"activiteiten-klein"_s);
    }
};

QTEST_MAIN(ActiviteitenTest)
#include "ActiviteitenTest.moc"

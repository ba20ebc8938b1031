// The sheet "Agenda's" on screen: without a followed calendar no card "Gevolgd"; with the sample
// school, one followed calendar and two own agendas, what each card shows and opens.
#include "../Afdruk.h"
#include "../Lessen/Bladvenster.h"
#include "Agendawinkel.h"

#include "Tarsendo/Agenda/Agendabeheer.h"
#include "Tarsendo/Agenda/Eigenagendarij.h"
#include "Tarsendo/Agenda/Kleurkeuze.h"
#include "Tarsendo/Lessen/Lesvrijkeuze.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

namespace {

// The sample school with a followed calendar read this morning, one hidden appointment in it, and
// two own agendas.
void vul(Agendawinkel& w) {
    zetVoorbeeld(w.a);
    Agenda school =
        Agendawinkel::agenda(u"school"_s, u"Schoolagenda Wilgenveld"_s, {Voorbeeld::eersteAcademieId});
    school.laatstBijgewerkt = w.o.klok.nu().addSecs(-3600);
    school.aantal = 24;
    w.a.zetAgendas({school});
    Activiteit verborgen;
    verborgen.id = u"a1"_s;
    verborgen.titel = u"Personeelsvergadering"_s;
    verborgen.bron = u"school"_s;
    verborgen.verborgen = true;
    verborgen.datum = dagInBrussel(2026, 11, 4, 19);
    w.a.zetActiviteiten({verborgen});
    w.a.zetEigenagendas({Agendawinkel::eigen(u"o"_s, u"Orkest"_s, Eigenagenda::Kleur::paars),
                         Agendawinkel::eigen(u"v"_s, u"Vakgroep koper"_s, Eigenagenda::Kleur::terracotta,
                                             Voorbeeld::tweedeAcademieId)});
}

} // namespace

class AgendabeheerTest : public QObject {
    Q_OBJECT

private slots:
    void zonderGevolgdeAgenda() {
        Agendawinkel w;
        Agendabeheer blad(w.a);
        QVERIFY(!blad.gevolgdkaart());
        QVERIFY(!blad.findChild<Pilknop*>(u"allesBijwerken"_s));
        QVERIFY(blad.findChild<Blokkaart*>(u"eigenkaart"_s));
        QVERIFY(blad.findChild<Blokkaart*>(u"volgkaart"_s));
        QVERIFY(!blad.volgknop()->isEnabled());
        QVERIFY(!blad.maakknop()->isEnabled());
        // Following the first calendar brings the card.
        blad.adresveld()->setText(u"webcal://school.be/a.ics"_s);
        emit blad.adresveld()->textEdited(blad.adresveld()->text());
        emit blad.adresveld()->returnPressed();
        QTRY_VERIFY(blad.gevolgdkaart());
        QTRY_VERIFY(!blad.model().bezig());
        QCOMPARE(blad.adresveld()->text(), QString());
    }

    void voorbeeldschool() {
        Agendawinkel w;
        vul(w);
        Bladvenster venster(QSize(1440, 900));
        QPointer<Agendabeheer> blad = venster.open<Agendabeheer>(w.a);
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QCOMPARE(blad->width(), 780);
        QVERIFY(blad->gevolgdkaart());
        QWidget* rij = blad->gevolgdeRij(u"school"_s);
        QVERIFY(rij);
        // Today in the computer's own calendar, whatever its zone.
        QVERIFY(
            Bladvenster::teksten(*rij, u"status"_s).value(0).startsWith(u"24 afspraken · bijgewerkt om "_s));
        QCOMPARE(Bladvenster::teksten(*rij, u"verborgen"_s), QStringList{u"1 verborgen ·"_s});
        QCOMPARE(rij->findChild<Filterpil*>(u"van"_s)->tekst(), w.a.academies().first().naam);
        QCOMPARE(blad->findChildren<Eigenagendarij*>().size(), 2);
        QCoreApplication::processEvents();
        afdruk(*blad, u"agendabeheer"_s);

        // The colour of the next own agenda.
        blad->eigenKleurkeuze()->open();
        QVERIFY(blad->eigenKleurkeuze()->isOpen());
        QCoreApplication::processEvents();
        afdruk(*blad->eigenKleurkeuze()->ballon(), u"kleurkeuze"_s);
        blad->eigenKleurkeuze()->staal(Eigenagenda::Kleur::roze)->click();
        QVERIFY(!blad->eigenKleurkeuze()->isOpen());
        QCOMPARE(blad->model().eigenKleur(), Eigenagenda::Kleur::roze);

        // "Toon ze weer" shows the hidden appointment; the line goes.
        rij->findChild<QPushButton*>(u"toonWeer"_s)->click();
        QVERIFY(!w.a.activiteiten().first().verborgen);
        QTRY_VERIFY(blad->gevolgdeRij(u"school"_s) &&
                    Bladvenster::teksten(*blad->gevolgdeRij(u"school"_s), u"verborgen"_s).isEmpty());

        // "Lesvrij…" opens the lesson-free choice of this calendar.
        blad->gevolgdeRij(u"school"_s)->findChild<Pilknop*>(u"lesvrij"_s)->click();
        QTRY_VERIFY(blad->lesvrijkeuze() && blad->lesvrijkeuze()->isVisible());
        QCOMPARE(qobject_cast<Lesvrijkeuze*>(blad->lesvrijkeuze())->model().agendaId(), u"school"_s);
        blad->lesvrijkeuze()->reject();
        QTRY_VERIFY(!blad->lesvrijkeuze());

        // A new name, saved trimmed.
        blad->gevolgdeRij(u"school"_s)->findChild<Pilknop*>(u"hernoem"_s)->click();
        auto* hernoem = qobject_cast<QInputDialog*>(blad->hernoemvraag());
        QVERIFY(hernoem);
        QCOMPARE(hernoem->textValue(), u"Schoolagenda Wilgenveld"_s);
        hernoem->setTextValue(u"  Wilgenveld  "_s);
        hernoem->accept();
        QCOMPARE(w.a.agendas().first().naam, u"Wilgenveld"_s);
        QTRY_VERIFY(blad->gevolgdeRij(u"school"_s) &&
                    Bladvenster::teksten(*blad->gevolgdeRij(u"school"_s), u"agendanaam"_s) ==
                        QStringList{u"Wilgenveld"_s});

        // Stopping asks first; "Annuleer" keeps the calendar.
        blad->gevolgdeRij(u"school"_s)->findChild<Pilknop*>(u"stop"_s)->click();
        QVERIFY(blad->stopvraag());
        QCOMPARE(blad->stopvraag()->text(), u"Deze agenda niet meer volgen?"_s);
        blad->stopvraag()->reject();
        QTRY_VERIFY(!blad->stopvraag() || !blad->stopvraag()->isVisible());
        QCOMPARE(w.a.agendas().size(), 1);

        // Deleting an own agenda asks with its name.
        auto* orkest = blad->findChild<Eigenagendarij*>(u"eigen:o"_s);
        orkest->verwijderknop()->click();
        QCOMPARE(blad->verwijderingsvraag()->titel(), u"De agenda “Orkest” verwijderen?"_s);
        blad->verwijderingsvraag()->bevestig();
        QTRY_COMPARE(blad->findChildren<Eigenagendarij*>(u"eigen:v"_s).size(), 1);
        QCOMPARE(w.a.eigenagendas().size(), 1);

        // A follow whose refresh is refused: listed, the message in the form, the link row marked.
        w.dienst->antwoord = u"Bijwerken kan pas wanneer er weer internet is."_s;
        blad->naamveld()->setText(u"Stadsagenda"_s);
        emit blad->naamveld()->textEdited(blad->naamveld()->text());
        blad->adresveld()->setText(u"https://stad.be/agenda.ics"_s);
        emit blad->adresveld()->textEdited(blad->adresveld()->text());
        QVERIFY(blad->volgknop()->isEnabled());
        blad->volgknop()->click();
        QTRY_VERIFY(!blad->model().bezig());
        QCOMPARE(w.a.agendas().size(), 2);
        QVERIFY(blad->foutlabel()->isVisible());
        QCOMPARE(blad->foutlabel()->text(), *w.dienst->antwoord);
        QCOMPARE(blad->naamveld()->text(), u"Stadsagenda"_s);
        QTRY_VERIFY(blad->gevolgdeRij(w.a.agendas().last().id));
        QCOMPARE(Bladvenster::teksten(*blad->gevolgdeRij(w.a.agendas().last().id), u"agendafout"_s),
                 QStringList{*w.dienst->antwoord});
        // The rebuilt card is laid out before the picture.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        blad->schuif()->ensureWidgetVisible(blad->volgknop());
        QCoreApplication::processEvents();
        afdruk(*blad, u"agendabeheer-volgen"_s);

        // A name typed and the sheet closed without Return: saved all the same.
        auto* koper = blad->findChild<Eigenagendarij*>(u"eigen:v"_s);
        koper->naamveld()->setText(u"Koperensemble"_s);
        emit koper->naamveld()->textEdited(koper->naamveld()->text());
        blad->reject();
        QCOMPARE(w.a.eigenagendas().first().naam, u"Koperensemble"_s);
    }

    // The smallest sheet still shows its foot; photographed for a look.
    void kleinsteHoogte() {
        Agendawinkel w;
        vul(w);
        QCOMPARE(Agendabeheer::hoogte(300), 380);
        QCOMPARE(Agendabeheer::hoogte(std::nullopt), 680);
        auto* blad = new Agendabeheer(w.a);
        blad->setFixedHeight(Agendabeheer::hoogte(300));
        blad->show();
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QCoreApplication::processEvents();
        afdruk(*blad, u"agendabeheer-laag"_s);
        QCOMPARE(blad->height(), 380);
        // The cards scroll; the foot stays.
        QVERIFY(blad->schuif()->height() < blad->schuif()->widget()->height());
        delete blad;
    }
};

QTEST_MAIN(AgendabeheerTest)
#include "AgendabeheerTest.moc"

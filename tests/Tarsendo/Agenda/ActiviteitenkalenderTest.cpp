// The week and month calendars in the activities screen: the view pill that keeps its choice, a busy
// day with "+n" and its popover, stepping and "Vandaag", a chip's click and its balloon, and pictures.
#include "../Afdruk.h"
#include "Agendawinkel.h"

#include "Tarsendo/Agenda/Activiteiten.h"
#include "Tarsendo/Agenda/Activiteitenmaand.h"
#include "Tarsendo/Agenda/Activiteitenpil.h"
#include "Tarsendo/Agenda/Activiteitenweek.h"
#include "Tarsendo/Agenda/Afspraakballon.h"
#include "Tarsendo/Agenda/Kalenderchip.h"
#include "Tarsendo/Agenda/Kalenderkop.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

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

// The sample school, a followed calendar and an October with one busy Wednesday of ten activities.
void vul(Administratie& a) {
    a.zetAcademies(Voorbeeld::academies());
    a.zetAgendas({Agendawinkel::agenda(u"K"_s, u"Schoolkalender"_s)});
    a.zetEigenagendas({Agendawinkel::eigen(u"O"_s, u"Orkest"_s, Eigenagenda::Kleur::paars)});
    QList<Activiteit> alle{
        activiteit(u"herfst"_s, u"Herfstvakantie"_s, dagInBrussel(2025, 10, 27, 0),
                   [](Activiteit& x) {
                       x.bron = u"K"_s;
                       x.heleDag = true;
                       x.einde = dagInBrussel(2025, 11, 2, 0);
                   }),
        activiteit(u"oc"_s, u"<b>Oudercontact</b>"_s, dagInBrussel(2025, 10, 16, 18),
                   [](Activiteit& x) {
                       x.bron = u"K"_s;
                       x.plaats = u"Refter"_s;
                       x.notitie = u"Met de klassenraad."_s;
                   }),
        activiteit(u"rep"_s, u"Orkestrepetitie"_s, dagInBrussel(2025, 10, 14, 19),
                   [](Activiteit& x) {
                       x.agendaId = u"O"_s;
                       x.einde = dagInBrussel(2025, 10, 14, 21);
                       x.herinnerOp = dagInBrussel(2025, 10, 7, 0);
                   }),
    };
    // Dropped by the school's calendar since: a parents' evening, and a study day that stays lesson-free.
    alle.append(
        activiteit(u"weg"_s, u"Infoavond ouders"_s, dagInBrussel(2025, 10, 15, 19), [](Activiteit& x) {
            x.bron = u"K"_s;
            x.verdwenen = true;
        }));
    alle.append(activiteit(u"wegvrij"_s, u"Studiedag"_s, dagInBrussel(2025, 10, 17, 0), [](Activiteit& x) {
        x.bron = u"K"_s;
        x.heleDag = true;
        x.lesvrij = true;
        x.verdwenen = true;
    }));
    for (int i = 1; i <= 10; ++i)
        alle.append(activiteit(u"druk"_s + QString::number(i), u"Proef "_s + QString::number(i),
                               dagInBrussel(2025, 10, 22, 9 + i % 8), [](Activiteit& x) {
                                   x.soort = Activiteit::Soort::technischeProef;
                                   x.plaats = u"Concertzaal"_s;
                               }));
    a.zetActiviteiten(alle);
}

struct Scherm {
    Agendawinkel w;
    QWidget venster;
    Activiteiten* scherm = nullptr;

    explicit Scherm(QSize maat = {1440, 900}, std::optional<QString> bewaard = std::nullopt) {
        vul(w.a);
        if (bewaard)
            w.o.voorkeuren.zet(u"activiteiten.weergave"_s, *bewaard);
        scherm = new Activiteiten(w.a, w.wekker, {}, &venster);
        venster.resize(maat);
        scherm->resize(maat);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
    }
    void kies(Activiteitenweergave weergave) const {
        Activiteitenpil* pil = scherm->weergavepil();
        const QRectF vak = pil->segmentvakken().value(int(weergave));
        QTest::mouseClick(pil, Qt::LeftButton, {}, vak.center().toPoint());
    }
    template <class T>
    T* weergave() const {
        return scherm->inhoud() ? scherm->inhoud()->findChild<T*>() : nullptr;
    }
    Kalenderchip* chip(const QString& id) const {
        return scherm->inhoud() ? scherm->inhoud()->findChild<Kalenderchip*>(u"chip:"_s + id) : nullptr;
    }
};

// A picture after the layouts the new content asked for, as the teacher would see it.
void foto(QWidget& w, const QString& naam) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    afdruk(w, naam);
}

QList<Kalenderchip*> chipsIn(const QWidget* w) {
    return w->findChildren<Kalenderchip*>(Qt::FindDirectChildrenOnly);
}

} // namespace

class ActiviteitenkalenderTest : public QObject {
    Q_OBJECT

private slots:
    // Only the exact raw values are read back; pressing the chosen segment writes it again.
    void keuze_data() {
        QTest::addColumn<QString>("bewaard");
        QTest::addColumn<int>("weergave");
        QTest::newRow("maand") << u"maand"_s << int(Activiteitenweergave::maand);
        QTest::newRow("hoofdletter") << u"Maand"_s << int(Activiteitenweergave::lijst);
        QTest::newRow("onbekend") << u"jaar"_s << int(Activiteitenweergave::lijst);
    }
    void keuze() {
        QFETCH(QString, bewaard);
        QFETCH(int, weergave);
        Scherm s({1440, 900}, bewaard);
        QCOMPARE(int(s.scherm->weergavepil()->keuze()), weergave);
        QCOMPARE(s.weergave<Activiteitenmaand>() != nullptr, weergave == int(Activiteitenweergave::maand));
        s.kies(Activiteitenweergave(weergave));
        QCOMPARE(s.w.o.voorkeuren.tekst(u"activiteiten.weergave"_s),
                 Weergaven::ruweWaarde(Activiteitenweergave(weergave)));
    }

    void maand() {
        Scherm s;
        s.kies(Activiteitenweergave::maand);
        QCOMPARE(s.w.o.voorkeuren.tekst(u"activiteiten.weergave"_s), u"maand"_s);
        QTRY_VERIFY(s.weergave<Activiteitenmaand>());
        Activiteitenmaand* maand = s.weergave<Activiteitenmaand>();
        QCOMPARE(maand->kop()->titel()->text(), u"Oktober 2025"_s);
        QVERIFY(!maand->kop()->vandaagknop()->isEnabled());
        QVERIFY(!maand->kop()->vandaagknop()->stijl().sterkeRand);

        // Ten on one day: three chips and "+7", whose popover holds all ten in the cell's order.
        QWidget* druk = maand->cel(QDate(2025, 10, 22));
        QCOMPARE(chipsIn(druk).size(), 3);
        auto* meer = druk->findChild<QPushButton*>(u"meer"_s);
        QVERIFY(meer);
        QCOMPARE(meer->text(), u"+7"_s);
        QCOMPARE(meer->toolTip(), u"Alles van deze dag"_s);
        QVERIFY(!maand->cel(QDate(2025, 10, 16))->findChild<QPushButton*>(u"meer"_s));
        // The days of November in the last row still carry the holiday.
        QCOMPARE(chipsIn(maand->cel(QDate(2025, 11, 2))).size(), 1);
        foto(s.venster, u"maand"_s);
        QTest::mouseClick(meer, Qt::LeftButton);
        Ballon* alles = nullptr;
        QTRY_VERIFY((alles = s.venster.findChild<Ballon*>(u"alles"_s)) && alles->isVisible());
        QCOMPARE(alles->width(), Activiteitenmaand::allesbreedte);
        QCOMPARE(alles->findChild<QLabel*>(u"dagkop"_s)->text(), u"Woensdag 22 oktober"_s);
        const QList<Kalenderchip*> lijst = chipsIn(alles);
        QCOMPARE(lijst.size(), 10);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(lijst[i]->model().activiteit().id, chipsIn(druk)[i]->model().activiteit().id);
        foto(*alles, u"maand-alles"_s);
        alles->close();

        // The arrows react whatever the month; "Vandaag" only away from today's month.
        QTest::mouseClick(maand->kop()->volgendeknop(), Qt::LeftButton);
        QTRY_VERIFY(s.weergave<Activiteitenmaand>() &&
                    s.weergave<Activiteitenmaand>()->kop()->titel()->text() == u"November 2025"_s);
        Pilknop* vandaag = s.weergave<Activiteitenmaand>()->kop()->vandaagknop();
        QVERIFY(vandaag->isEnabled());
        QVERIFY(vandaag->stijl().sterkeRand);
        QTest::mouseClick(vandaag, Qt::LeftButton);
        QTRY_VERIFY(s.weergave<Activiteitenmaand>() &&
                    s.weergave<Activiteitenmaand>()->kop()->titel()->text() == u"Oktober 2025"_s);
        QCOMPARE(s.scherm->model().anker(), s.w.o.klok.nu());
    }

    // The week shares the month's anchor, shows every activity of a day, and names the year only away
    // from the present one.
    void week() {
        Scherm s;
        s.kies(Activiteitenweergave::week);
        QCOMPARE(s.w.o.voorkeuren.tekst(u"activiteiten.weergave"_s), u"week"_s);
        QTRY_VERIFY(s.weergave<Activiteitenweek>());
        QCOMPARE(s.weergave<Activiteitenweek>()->kop()->titel()->text(), u"Week van 13 oktober"_s);
        QCOMPARE(chipsIn(s.weergave<Activiteitenweek>()->kolom(QDate(2025, 10, 14))).size(), 1);
        foto(s.venster, u"week"_s);
        QTest::mouseClick(s.weergave<Activiteitenweek>()->kop()->volgendeknop(), Qt::LeftButton);
        QTRY_VERIFY(s.weergave<Activiteitenweek>() &&
                    s.weergave<Activiteitenweek>()->kop()->titel()->text() == u"Week van 20 oktober"_s);
        QCOMPARE(chipsIn(s.weergave<Activiteitenweek>()->kolom(QDate(2025, 10, 22))).size(), 10);
        foto(s.venster, u"week-druk"_s);
        s.kies(Activiteitenweergave::maand);
        QTRY_VERIFY(s.weergave<Activiteitenmaand>());
        QCOMPARE(s.weergave<Activiteitenmaand>()->kop()->titel()->text(), u"Oktober 2025"_s);
        s.scherm->model().zetAnker(dagInBrussel(2026, 12, 30));
        s.kies(Activiteitenweergave::week);
        QTRY_VERIFY(s.weergave<Activiteitenweek>() &&
                    s.weergave<Activiteitenweek>()->kop()->titel()->text() == u"Week van 28 december 2026"_s);
        foto(s.venster, u"week-ander-jaar"_s);
    }

    // An own activity opens for editing; an appointment opens its balloon, which hides it in place and
    // asks for a name only after it has closed.
    void chipEnBallon() {
        Scherm s(QSize(1200, 800));
        s.kies(Activiteitenweergave::week);
        QTRY_VERIFY(s.chip(u"rep"_s));
        QTest::mouseClick(s.chip(u"rep"_s), Qt::LeftButton);
        QTRY_VERIFY(s.scherm->model().bewerken());
        QCOMPARE(s.scherm->model().bewerken()->id, u"rep"_s);
        s.scherm->model().sluitBewerken();
        for (QDialog* blad : s.scherm->findChildren<QDialog*>())
            blad->reject();

        QTRY_VERIFY(s.chip(u"oc"_s));
        QTest::mouseClick(s.chip(u"oc"_s), Qt::LeftButton);
        QPointer<Afspraakballon> ballon = s.chip(u"oc"_s)->ballon();
        QTRY_VERIFY(ballon && ballon->isVisible());
        QVERIFY(!s.scherm->model().bewerken());
        QCOMPARE(ballon->width(), Afspraakballon::breedte);
        auto* titel = ballon->findChild<QLabel*>(u"titel"_s);
        QCOMPARE(titel->text(), u"<b>Oudercontact</b>"_s);
        QCOMPARE(titel->textFormat(), Qt::PlainText);
        QCOMPARE(ballon->findChild<QLabel*>(u"agenda"_s)->text(), u"Schoolkalender"_s);
        foto(*ballon, u"ballon"_s);

        QTest::mouseClick(ballon->verbergknop(), Qt::LeftButton);
        QTRY_VERIFY(s.w.a.activiteiten()[1].verborgen);
        QTRY_VERIFY(ballon->verbergknop() && ballon->verbergknop()->text() == u"Toon weer"_s);
        QVERIFY(ballon->isVisible());

        QTest::mouseClick(ballon->hernoemknop(), Qt::LeftButton);
        QVERIFY(!s.scherm->model().hernoemt()); // not before the balloon has gone
        QTRY_VERIFY(!ballon);
        QTRY_VERIFY(s.scherm->model().hernoemt());
        QCOMPARE(s.scherm->model().hernoemt()->id, u"oc"_s);
    }

    // An appointment the calendar dropped is drawn otherwise than one that stands, in the month and in the
    // week, and not by its colour alone; its balloon carries the card's mark and "Verwijder", which asks
    // the card's question.
    void verdwenen_data() {
        QTest::addColumn<int>("weergave");
        QTest::newRow("maand") << int(Activiteitenweergave::maand);
        QTest::newRow("week") << int(Activiteitenweergave::week);
    }
    void verdwenen() {
        QFETCH(int, weergave);
        Scherm s;
        s.kies(Activiteitenweergave(weergave));
        QTRY_VERIFY(s.chip(u"weg"_s));
        Kalenderchip* weg = s.chip(u"weg"_s);
        QVERIFY(weg->toolTip().contains(u"Niet meer in de agenda"_s));
        QVERIFY(!s.chip(u"oc"_s)->toolTip().contains(u"Niet meer in de agenda"_s));
        // The same appointment still standing, at the same size: another picture, also without colour.
        Activiteit staand = weg->model().activiteit();
        staand.verdwenen = false;
        Kalenderchip ander(KalenderchipModel(staand, weg->model().acties(), weg->model().ruim()));
        ander.resize(weg->size());
        const auto grijs = [](QWidget* w) {
            return w->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
        };
        QVERIFY(grijs(weg) != grijs(&ander));
        foto(s.venster, u"verdwenen-"_s + Weergaven::ruweWaarde(Activiteitenweergave(weergave)));

        QTest::mouseClick(s.chip(u"oc"_s), Qt::LeftButton);
        QPointer<Afspraakballon> staat = s.chip(u"oc"_s)->ballon();
        QTRY_VERIFY(staat && staat->isVisible());
        QVERIFY(!staat->findChild<Statuspil*>(u"verdwenen"_s));
        QVERIFY(!staat->verwijderknop());
        staat->close();

        QTest::mouseClick(s.chip(u"weg"_s), Qt::LeftButton);
        QPointer<Afspraakballon> ballon = s.chip(u"weg"_s)->ballon();
        QTRY_VERIFY(ballon && ballon->isVisible());
        auto* mark = ballon->findChild<Statuspil*>(u"verdwenen"_s);
        QVERIFY(mark);
        QCOMPARE(mark->getoond(), u"NIET MEER IN DE AGENDA"_s);
        QVERIFY(!ballon->findChild<QLabel*>(u"verdwenenuitleg"_s)); // it was no lesson-free day
        QVERIFY(ballon->verwijderknop());
        QCOMPARE(ballon->verwijderknop()->text(), u"Verwijder"_s);
        QVERIFY(ballon->verwijderknop()->stijl().rood);
        QVERIFY(ballon->hernoemknop() && ballon->verbergknop());
        foto(*ballon, u"verdwenen-ballon-"_s + Weergaven::ruweWaarde(Activiteitenweergave(weergave)));
        QTest::mouseClick(ballon->verwijderknop(), Qt::LeftButton);
        QTRY_VERIFY(!ballon);
        QTRY_VERIFY(s.scherm->model().verwijdering());
        QCOMPARE(s.scherm->model().verwijdering()->titel(), u"“Infoavond ouders” verwijderen?"_s);
        s.scherm->model().verwijdering()->uitvoeren();
        QTRY_VERIFY(
            std::ranges::none_of(s.w.a.activiteiten(), [](const Activiteit& a) { return a.id == u"weg"_s; }));
        for (QDialog* blad : s.scherm->findChildren<QDialog*>())
            blad->reject();

        // A lesson-free one says that it stays lesson-free until it is removed.
        QTRY_VERIFY(s.chip(u"wegvrij"_s));
        QTest::mouseClick(s.chip(u"wegvrij"_s), Qt::LeftButton);
        QPointer<Afspraakballon> vrij = s.chip(u"wegvrij"_s)->ballon();
        QTRY_VERIFY(vrij && vrij->isVisible());
        QVERIFY(vrij->findChild<Statuspil*>(u"verdwenen"_s));
        auto* uitleg = vrij->findChild<QLabel*>(u"verdwenenuitleg"_s);
        QVERIFY(uitleg);
        QCOMPARE(uitleg->text(),
                 u"Deze lesvrije dag staat niet meer in de agenda. Ze blijft lesvrij tot je ze weghaalt."_s);
        QVERIFY(vrij->verwijderknop());
        QVERIFY(!vrij->verbergknop());
        vrij->close();
    }

    // A week card's title breaks between words at every width; a word too long for its line ends in "…"
    // instead of going on in the next line, and three lines are the most.
    void titelregels_data() {
        QTest::addColumn<QString>("titel");
        QTest::newRow("two words") << u"Infoavond ouders"_s;
        QTest::newRow("one long word") << u"Muziekacademiepersoneelsvergadering"_s;
        QTest::newRow("more than three lines")
            << u"Infoavond voor de ouders van de nieuwe leerlingen in de eerste graad"_s;
    }
    void titelregels() {
        QFETCH(QString, titel);
        const QStringList woorden = titel.split(u' ');
        bool eenWoordPerRegel = false;
        for (int breedte = 10; breedte <= 400; breedte += 3) {
            const QStringList regels = Kalenderchip::titelregels(titel, breedte);
            QVERIFY(!regels.isEmpty() && regels.size() <= 3);
            qsizetype woord = 0; // the first word of the line
            for (const QString& regel : regels) {
                const bool afgekapt = regel.endsWith(u'…');
                const QStringList deel =
                    (afgekapt ? regel.chopped(1) : regel).split(u' ', Qt::SkipEmptyParts);
                // Whole words of the title in their order; only a cut one may end early.
                for (qsizetype i = 0; i < deel.size(); ++i) {
                    QVERIFY2(woord + i < woorden.size(), qPrintable(regel));
                    const bool heel = deel[i] == woorden[woord + i];
                    QVERIFY2(heel ||
                                 (afgekapt && i + 1 == deel.size() && woorden[woord + i].startsWith(deel[i])),
                             qPrintable(u"%1 at %2"_s.arg(regel).arg(breedte)));
                }
                woord += afgekapt ? std::max<qsizetype>(deel.size(), 1) : deel.size();
                if (afgekapt && &regel != &regels.last())
                    QVERIFY2(deel.size() <= 1, qPrintable(regel)); // only a single word too long is cut short
            }
            if (!regels.last().endsWith(u'…'))
                QCOMPARE(woord, woorden.size());
            eenWoordPerRegel |= regels == QStringList{u"Infoavond"_s, u"ouders"_s};
        }
        if (titel == u"Infoavond ouders"_s)
            QVERIFY(eenWoordPerRegel);
    }

    void ballonZonderActiviteit() {
        Agendawinkel w;
        vul(w.a);
        QWidget venster;
        venster.resize(600, 400);
        venster.show();
        auto* ballon = new Afspraakballon(w.a, u"oc"_s, u"Schoolkalender"_s, {}, {}, &venster);
        ballon->toonBij(&venster);
        QTRY_VERIFY(ballon->isVisible());
        QVERIFY(ballon->findChild<QLabel*>(u"titel"_s));
        w.a.zetActiviteiten({});
        QTRY_VERIFY(!ballon->findChild<QLabel*>(u"titel"_s));
        QVERIFY(!ballon->verbergknop());
        ballon->close();
    }
};

QTEST_MAIN(ActiviteitenkalenderTest)
#include "ActiviteitenkalenderTest.moc"

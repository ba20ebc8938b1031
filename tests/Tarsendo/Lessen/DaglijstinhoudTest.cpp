// The day list's content: the day's hours with their rows or the empty day, selecting, the picker that
// clears the selection, scrolling to a selection and the hour menu. With PALVARO_AFDRUKMAP set it
// saves pictures.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Hoofdscherm/Schermregister.h"
#include "Tarsendo/Lessen/DagRij.h"
#include "Tarsendo/Lessen/Dagkiezer.h"
#include "Tarsendo/Lessen/Daglijst.h"
#include "Tarsendo/Lessen/Daglijstinhoud.h"
#include "Tarsendo/Lessen/Groepsrij.h"
#include "Tarsendo/Lessen/Uurtijden.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Maandkiezer.h"
#include "Tarsendo/Onderdelen/Wegklikbarehint.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimeZone>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

Kalender brussel() {
    return Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s));
}

// Monday 20 October 2025 (the clock stands on Wednesday 15 October): at 14:00 the piano hour of Muziek
// Noord with Ann and Cas and the choir of Beeld with Ann and Bram, at 15:00 the empty orchestra of
// Muziek Noord. On Monday 27 October Muziek Noord holds only the one-off hour "los" for Ann.
struct Dag {
    Opstelling o;
    Administratie& a = o.maak();
    QDateTime datum = dagInBrussel(2025, 10, 20);
    std::optional<QString> selectie;
    Daglijst* lijst;
    QWidget venster;
    Daglijstinhoud* inhoud;

    explicit Dag(int extraLeerlingen = 0) {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A1"_s, u"Muziek Noord"_s), academie(u"A2"_s, u"Beeld"_s)});
        QList<Leerling> leerlingen{leerling(u"P1"_s, u"A1"_s, u"Ann"_s, u"Peeters"_s),
                                   leerling(u"P2"_s, u"A2"_s, u"Bram"_s, u"Claes"_s),
                                   leerling(u"P3"_s, u"A1"_s, u"Cas"_s, u"Aerts"_s)};
        leerlingen[2].geboortedatum = dagInBrussel(2015, 10, 20);
        Lesuur koor = lesuur(u"koor"_s, u"A2"_s);
        koor.vak = u"Koor"_s;
        Lesuur piano = lesuur(u"piano"_s, u"A1"_s);
        piano.lokaal = u"Zaal 2"_s;
        Lesuur orkest = lesuur(u"orkest"_s, u"A1"_s, 2025, Weekdag::maandag, 900);
        orkest.vak = u"Orkest"_s;
        Lesuur los = lesuur(u"los"_s, u"A1"_s, 2025, Weekdag::maandag, 1000);
        los.eenmaligOp = dagInBrussel(2025, 10, 27, 0);
        los.deelnemers = {u"I1"_s};
        QList<Lesuur> uren{piano, koor, orkest, los};
        Inschrijving ann = inschrijving(u"I1"_s, u"P1"_s);
        ann.lesuurIds = {u"koor"_s, u"piano"_s};
        Inschrijving bram = inschrijving(u"I2"_s, u"P2"_s);
        bram.lesuurIds = {u"koor"_s};
        Inschrijving cas = inschrijving(u"I3"_s, u"P3"_s, 2025, QString());
        cas.lesuurIds = {u"piano"_s};
        QList<Inschrijving> inschrijvingen{ann, bram, cas};
        // A long day of later hours with a pupil each, to scroll.
        for (int i = 0; i < extraLeerlingen; ++i) {
            const QString n = QString::number(i);
            leerlingen.append(leerling(u"PX"_s + n, u"A1"_s, u"Leerling"_s, n));
            uren.append(lesuur(u"uur"_s + n, u"A1"_s, 2025, Weekdag::maandag, 1020 + i * 10));
            Inschrijving x = inschrijving(u"IX"_s + n, u"PX"_s + n);
            x.lesuurIds = {u"uur"_s + n};
            inschrijvingen.append(x);
        }
        a.zetLeerlingen(leerlingen);
        a.zetLesuren(uren);
        a.zetInschrijvingen(inschrijvingen);
        Activiteit dicht;
        dicht.id = u"dicht"_s;
        dicht.titel = u"Pedagogische studiedag"_s;
        dicht.datum = dagInBrussel(2025, 10, 27, 0);
        dicht.heleDag = true;
        dicht.lesvrij = true;
        dicht.academieId = u"A1"_s;
        a.zetActiviteiten({dicht});
        a.zetGeladen(true);
        lijst = new Daglijst(a,
                             {.datum = [this] { return datum; },
                              .zetDatum = [this](const QDateTime& d) { datum = d; },
                              .selectie = [this] { return selectie; },
                              .zetSelectie = [this](const std::optional<QString>& s) { selectie = s; }},
                             &venster);
        lijst->hide();
        inhoud = new Daglijstinhoud(*lijst, &o.voorkeuren, brussel(), o.klok, &venster);
        venster.resize(340, 520);
        inhoud->resize(venster.size());
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
    }
    ~Dag() {
        if (QMenu* menu = inhoud->menu())
            menu->close();
    }

    QStringList sectieIds() const {
        QStringList uit;
        for (QWidget* s : inhoud->secties())
            uit.append(s->property("lesuurId").toString());
        return uit;
    }
    QString tekst(QWidget* in, const QString& naam) const {
        auto* label = in->findChild<QLabel*>(naam);
        return label ? label->text() : u"(geen)"_s;
    }
    // Opens a context menu on `w` as a right click does.
    QMenu* rechtsklik(QWidget* w) {
        QContextMenuEvent vraag(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(w, &vraag);
        return inhoud->menu();
    }
};

QStringList menutitels(const QMenu* menu) {
    QStringList uit;
    for (const QAction* actie : menu->actions())
        uit.append((actie->isSeparator() ? u"—"_s : actie->text()) +
                   (actie->isEnabled() ? u""_s : u" (uit)"_s));
    return uit;
}

QAction* actie(const QMenu* menu, const QString& titel) {
    for (QAction* a : menu->actions())
        if (a->text() == titel)
            return a;
    return nullptr;
}

} // namespace

class DaglijstinhoudTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(u"nl_BE"_s)); }

    // Hours by time and academy, each header as the day gives it, then the pupils, the group or nobody.
    void dagMetUren() {
        Dag d;
        Daglijstinhoud& i = *d.inhoud;
        QVERIFY(i.uren()->isVisible());
        QCOMPARE(i.legeDag(), nullptr);
        QVERIFY(i.hint()->isVisible());
        const QList<QLabel*> hintlabels = i.hint()->findChildren<QLabel*>();
        QVERIFY(std::any_of(hintlabels.cbegin(), hintlabels.cend(),
                            [](QLabel* l) { return l->text() == Daglijstinhoud::hinttekst; }));
        QCOMPARE(d.sectieIds(), (QStringList{u"koor"_s, u"piano"_s, u"orkest"_s}));

        QWidget* koor = i.kop(u"koor"_s);
        QCOMPARE(d.tekst(koor, u"plaats"_s), d.a.academieEnVestiging(*d.a.lesuurMetId(u"koor"_s)));
        QVERIFY(koor->findChild<QWidget*>(u"academiestip"_s));
        QCOMPARE(d.tekst(koor, u"vak"_s), u"koor"_s);
        auto* tijden = qobject_cast<Uurtijden*>(i.tijdkolom(u"koor"_s));
        QCOMPARE(tijden->begin(), u"14:00"_s);
        QCOMPARE(tijden->einde(), u"14:50"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(tijden)->text(QAccessible::Name), u"14:00–14:50"_s);
        QWidget* piano = i.kop(u"piano"_s);
        QCOMPARE(d.tekst(piano, u"plaats"_s), d.a.academieEnVestiging(*d.a.lesuurMetId(u"piano"_s)));
        QCOMPARE(d.tekst(piano, u"lokaal"_s), u"Zaal 2"_s);
        // The same place as the hour before: no place line, no dot.
        QWidget* orkest = i.kop(u"orkest"_s);
        QCOMPARE(orkest->findChild<QWidget*>(u"plaats"_s), nullptr);
        QCOMPARE(orkest->findChild<QWidget*>(u"academiestip"_s), nullptr);
        QCOMPARE(orkest->findChild<QWidget*>(u"afgelast"_s), nullptr);

        auto* groep = qobject_cast<Groepsrij*>(i.rij(u"groep-koor"_s)->rij());
        QVERIFY(groep);
        QCOMPARE(groep->naam(), u"Koor"_s);
        QCOMPARE(groep->onderschrift(), u"Groepsles · 2 leerlingen"_s);
        auto* ann = qobject_cast<DagRij*>(i.rij(u"I1"_s)->rij());
        QCOMPARE(ann->naam(), u"Ann Peeters"_s);
        QCOMPARE(ann->onderschrift(), u"Piano"_s);
        QCOMPARE(ann->getoondeNaam(), u"Ann Peeters"_s);
        // The name in the text colour, the subtitle in the secondary one: lighter, on the same ground.
        const QImage beeld = ann->grab().toImage();
        const auto donkerste = [&beeld](const QRect& vak) {
            int grijs = 255;
            for (int y = vak.top(); y <= vak.bottom(); ++y)
                for (int x = vak.left(); x <= vak.right(); ++x)
                    grijs = std::min(grijs, qGray(beeld.pixel(x, y)));
            return grijs;
        };
        const int naamgrijs = donkerste(ann->naamvak());
        const int onderschriftgrijs = donkerste(ann->onderschriftvak());
        QVERIFY2(naamgrijs < 60 && onderschriftgrijs > naamgrijs + 50,
                 qPrintable(u"%1 / %2"_s.arg(naamgrijs).arg(onderschriftgrijs)));
        QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(i.rij(u"I1"_s));
        QCOMPARE(toegang->text(QAccessible::Name), u"Ann Peeters, Piano"_s);
        QCOMPARE(toegang->role(), QAccessible::Button);
        QCOMPARE(qobject_cast<DagRij*>(i.rij(u"I3"_s)->rij())->onderschrift(), u"Nog toe te wijzen"_s);
        QWidget* sectieOrkest = i.secties().at(2);
        QCOMPARE(d.tekst(sectieOrkest, u"niemand"_s), u"Nog niemand in dit uur."_s);
        QCOMPARE(sectieOrkest->findChildren<Daglijstinhoud::Rijknop*>().size(), 0);
        afdruk(i, u"daglijst-uren"_s);
        // A screen reader's press picks the row as a click does.
        toegang->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(d.selectie, u"I1"_s);
    }

    // A change in the store shows at once: the cancelled mark on the hour, the marks on the rows.
    void volgtDeOpslag() {
        Dag d;
        d.a.zetAfgelastingVanLesuur(u"piano"_s, dagInBrussel(2025, 10, 20, 0),
                                    Les::Afgelasting::Reden::verlofdag);
        QVERIFY(d.inhoud->kop(u"piano"_s)->findChild<QWidget*>(u"afgelast"_s));
        auto* ann = qobject_cast<DagRij*>(d.inhoud->rij(u"I1"_s)->rij());
        // The lesson exists now: its mailed mark is placed, and stays empty until a mail goes out.
        QCOMPARE(ann->tekens(), (QStringList{u"afgelast"_s}));
        QVERIFY(ann->findChild<QWidget*>(u"gemaild"_s));
        // A recording and a mail on the lesson of the row: the row redraws with them.
        Les les = *Lesdagen::lesVanInschrijvingOpDatum(d.a, u"I1"_s, dagInBrussel(2025, 10, 20, 0));
        les.opnames.append(Les::Opname{u"o"_s, 30, d.datum, u"Opname"_s, u"audio/mp4"_s});
        les.mails.append(Les::Verstuurd{u"m"_s, d.datum, {u"ouder@example.org"_s}, u"Les"_s, u"Tekst"_s});
        d.a.bewaarLes(les);
        ann = qobject_cast<DagRij*>(d.inhoud->rij(u"I1"_s)->rij());
        QCOMPARE(ann->tekens(), (QStringList{u"opname"_s, u"afgelast"_s, u"gemaild"_s}));
        QTest::mouseClick(d.inhoud->rij(u"I1"_s), Qt::LeftButton);
        afdruk(*d.inhoud, u"daglijst-afgelast"_s);

        // A one-off hour on a day its academy is closed for the rest: the "losse les" pill.
        d.datum = dagInBrussel(2025, 10, 27);
        d.inhoud->volg();
        QCOMPARE(d.sectieIds(), (QStringList{u"koor"_s, u"los"_s}));
        QVERIFY(d.inhoud->kop(u"los"_s)->findChild<QWidget*>(u"losseles"_s));
        QCOMPARE(d.inhoud->kop(u"koor"_s)->findChild<QWidget*>(u"losseles"_s), nullptr);
    }

    // Pupils that no row of the day shows (an import of new ones) leave the rows standing; a change
    // to a pupil of a row draws the day again.
    void leerlingenBuitenDeDag() {
        Dag d;
        Daglijstinhoud::Rijknop* ann = d.inhoud->rij(u"I1"_s);
        QVERIFY(ann);
        QList<Leerling> leerlingen = d.a.leerlingen();
        leerlingen.append(leerling(u"P9"_s, u"A1"_s, u"Nieuw"_s, u"Ingelezen"_s));
        d.a.zetLeerlingen(leerlingen);
        d.a.zetInschrijvingen(d.a.inschrijvingen() + QList<Inschrijving>{inschrijving(u"I9"_s, u"P9"_s)});
        QCOMPARE(d.inhoud->rij(u"I1"_s), ann);
        leerlingen.first().foto = u"foto-ann"_s;
        d.a.zetLeerlingen(leerlingen);
        QVERIFY(d.inhoud->rij(u"I1"_s));
        QVERIFY(d.inhoud->rij(u"I1"_s) != ann);
    }

    // A load sets the store's lists one after another: the day is drawn once, from all of them.
    void eenLaadbeurtBouwtEenmaal() {
        Dag d;
        d.o.g->academies = d.a.academies();
        Leerling dirk = leerling(u"P4"_s, u"A1"_s, u"Dirk"_s, u"Wouters"_s);
        d.o.g->leerlingen = d.a.leerlingen() + QList<Leerling>{dirk};
        Lesuur viool = lesuur(u"viool"_s, u"A1"_s, 2025, Weekdag::maandag, 960);
        d.o.g->lesuren = QList<Lesuur>{viool};
        Inschrijving i = inschrijving(u"I4"_s, u"P4"_s);
        i.lesuurIds = {u"viool"_s};
        d.o.g->inschrijvingen = {i};
        struct Teller : QObject {
            int inhouden = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::ChildAdded &&
                    static_cast<QChildEvent*>(e)->child()->objectName() == u"inhoud"_s)
                    ++inhouden;
                return false;
            }
        } teller;
        d.inhoud->rolvlak()->viewport()->installEventFilter(&teller);
        QCoro::waitFor(d.a.laad());
        QCOMPARE(d.sectieIds(), (QStringList{u"viool"_s}));
        QVERIFY(d.inhoud->rij(u"I4"_s));
        QCOMPARE(teller.inhouden, 1);
    }

    void klikKiest() {
        Dag d;
        QTest::mouseClick(d.inhoud->rij(u"I3"_s), Qt::LeftButton);
        QCOMPARE(d.selectie, u"I3"_s);
        QVERIFY(d.inhoud->rij(u"I3"_s)->gekozen());
        QVERIFY(qobject_cast<DagRij*>(d.inhoud->rij(u"I3"_s)->rij())->gekozen());
        QTest::mouseClick(d.inhoud->rij(u"groep-koor"_s), Qt::LeftButton);
        QCOMPARE(d.selectie, u"groep-koor"_s);
        QVERIFY(!d.inhoud->rij(u"I3"_s)->gekozen());
        QVERIFY(qobject_cast<Groepsrij*>(d.inhoud->rij(u"groep-koor"_s)->rij())->gekozen());
    }

    // Every way of the picker clears the selection, the day already shown too.
    void kiezerWistSelectie_data() {
        QTest::addColumn<int>("dagen");
        QTest::newRow("volgende dag") << 1;
        QTest::newRow("zelfde dag") << 0;
    }
    void kiezerWistSelectie() {
        QFETCH(int, dagen);
        Dag d;
        const QDateTime voor = d.datum;
        QTest::mouseClick(d.inhoud->rij(u"I1"_s), Qt::LeftButton);
        QCOMPARE(d.selectie, u"I1"_s);
        if (dagen == 0)
            d.inhoud->dagkiezer()->model().kies(d.datum);
        else
            d.inhoud->dagkiezer()->volgendeknop()->click();
        QCOMPARE(d.datum.date(), voor.date().addDays(dagen));
        QCOMPARE(d.selectie, std::nullopt);
        QVERIFY(!d.inhoud->rij(u"I1"_s) || !d.inhoud->rij(u"I1"_s)->gekozen());
    }

    void selectieVanBuitenInBeeld() {
        Dag d(30);
        QScrollArea* rol = d.inhoud->rolvlak();
        QCOMPARE(rol->verticalScrollBar()->value(), 0);
        const QString laatste = u"IX29"_s;
        d.selectie = laatste;
        d.inhoud->volg();
        Daglijstinhoud::Rijknop* knop = d.inhoud->rij(laatste);
        QVERIFY(knop->gekozen());
        const QRect inBeeld(knop->mapTo(rol->viewport(), QPoint(0, 0)), knop->size());
        QVERIFY2(rol->viewport()->rect().contains(inBeeld), "the selected row is not in view");
        const int hoogte = rol->verticalScrollBar()->value();
        QVERIFY(hoogte > 0);
        // A change in the store draws the list again where it stood.
        d.a.zetAfgelastingVanLesuur(u"uur29"_s, dagInBrussel(2025, 10, 20, 0),
                                    Les::Afgelasting::Reden::vakantie);
        QVERIFY(d.inhoud->kop(u"uur29"_s)->findChild<QWidget*>(u"afgelast"_s));
        QCOMPARE(rol->verticalScrollBar()->value(), hoogte);
    }

    // A long day builds the rows within reach of the view; scrolling on shows each hour's own rows
    // at once, every section keeps the place it had before it was built, and Tab walks on from the
    // last row built into the next hour.
    void bouwtWatInBeeldIs() {
        Dag d(40);
        QScrollArea* rol = d.inhoud->rolvlak();
        QScrollBar* balk = rol->verticalScrollBar();
        const QList<QWidget*> secties = d.inhoud->secties();
        QCOMPARE(secties.size(), 43);
        QStringList ids{u"groep-koor"_s, u"I1"_s, u"I3"_s};
        for (int i = 0; i < 40; ++i)
            ids.append(u"IX"_s + QString::number(i));
        const auto gebouwd = [&] {
            QList<Daglijstinhoud::Rijknop*> uit;
            for (const QString& id : std::as_const(ids))
                if (Daglijstinhoud::Rijknop* knop = d.inhoud->rij(id))
                    uit.append(knop);
            return uit;
        };
        QVERIFY2(gebouwd().size() < 20, qPrintable(QString::number(gebouwd().size()) + u" rows built"_s));
        QList<int> plekken;
        for (QWidget* s : secties)
            plekken.append(s->y());

        // Tab from the last row built goes to the next hour's row, built for it, and scrolls to it.
        const QList<Daglijstinhoud::Rijknop*> eerst = gebouwd();
        Daglijstinhoud::Rijknop* laatste =
            *std::max_element(eerst.cbegin(), eerst.cend(), [](QWidget* a, QWidget* b) {
                return a->parentWidget()->y() < b->parentWidget()->y();
            });
        const int n = laatste->id().mid(2).toInt();
        d.venster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d.venster));
        laatste->setFocus(Qt::TabFocusReason);
        QTest::keyClick(laatste, Qt::Key_Tab);
        Daglijstinhoud::Rijknop* volgende = d.inhoud->rij(u"IX"_s + QString::number(n + 1));
        QVERIFY(volgende);
        QVERIFY(volgende->hasFocus());
        QVERIFY(rol->viewport()->rect().contains(
            QRect(volgende->mapTo(rol->viewport(), QPoint(0, 0)), volgende->size())));
        QTest::keyClick(volgende, Qt::Key_Backtab);
        QVERIFY(laatste->hasFocus());

        for (int waarde = 0; waarde <= balk->maximum(); waarde += balk->pageStep() / 2) {
            balk->setValue(waarde);
            for (qsizetype i = 3; i < secties.size(); ++i) {
                QWidget* s = secties[i];
                if (!QRect(s->mapTo(rol->viewport(), QPoint(0, 0)), s->size())
                         .intersects(rol->viewport()->rect()))
                    continue;
                const QString nr = QString::number(i - 3);
                Daglijstinhoud::Rijknop* knop = d.inhoud->rij(u"IX"_s + nr);
                QVERIFY2(knop && knop->isVisible(), qPrintable(u"no row in view at hour "_s + nr));
                QCOMPARE(knop->parentWidget(), s);
                QCOMPARE(knop->rij()->naam(), u"Leerling "_s + nr);
                QCOMPARE(qobject_cast<Uurtijden*>(d.inhoud->tijdkolom(u"uur"_s + nr))->begin(),
                         QTime(17, 0).addSecs((i - 3) * 600).toString(u"HH:mm"_s));
            }
        }
        QCOMPARE(gebouwd().size(), 43);
        for (qsizetype i = 0; i < secties.size(); ++i)
            QCOMPARE(secties[i]->y(), plekken[i]);
        // Drawn again from the store, sections not built take the same room, measured on rows built
        // while on screen.
        QList<Leerling> leerlingen = d.a.leerlingen();
        leerlingen[0].voornaam = u"Anna"_s;
        d.a.zetLeerlingen(leerlingen);
        const QList<QWidget*> opnieuw = d.inhoud->secties();
        QVERIFY(gebouwd().size() < 30);
        for (qsizetype i = 0; i < opnieuw.size(); ++i)
            QCOMPARE(opnieuw[i]->y(), plekken[i]);
    }

    // A list first shown with a selection opens at that row.
    void selectieBijTonen() {
        Dag d(30);
        d.selectie = u"IX28"_s;
        auto* tweede = new Daglijstinhoud(*d.lijst, nullptr, brussel(), d.o.klok);
        tweede->resize(340, 520);
        tweede->show();
        QTRY_VERIFY(tweede->rolvlak()->verticalScrollBar()->value() > 0);
        delete tweede;
    }

    // Shown for the first time in a narrow column with long texts and a selection further down: the
    // time column and the place stand at the left edge, and nothing runs past the right one.
    void eersteTekeningPastInDeKolom_data() {
        QTest::addColumn<QString>("gekozen");
        QTest::addColumn<int>("breedte");
        QTest::newRow("leerling") << u"I3"_s << 230;
        QTest::newRow("groep") << u"groep-koor"_s << 230;
        QTest::newRow("breder") << u"I3"_s << 300;
    }
    void eersteTekeningPastInDeKolom() {
        QFETCH(QString, gekozen);
        QFETCH(int, breedte);
        Dag d(8);
        QList<Academie> academies = d.a.academies();
        for (Academie& a : academies)
            a.naam += u" voor Muziek, Woord en Dans van de Stad"_s;
        d.a.zetAcademies(academies);
        QList<Lesuur> uren = d.a.lesuren();
        for (Lesuur& u : uren) {
            u.lokaal = u"Grote zaal op de tweede verdieping"_s;
            if (u.vak)
                u.vak = u"Groepsmusiceren voor gevorderden"_s;
        }
        d.a.zetLesuren(uren);
        QList<Leerling> leerlingen = d.a.leerlingen();
        leerlingen[2].voornaam = u"Cassandra-Marie-Louise"_s;
        leerlingen[2].familienaam = u"Van den Broeck-Vandermeulen"_s;
        d.a.zetLeerlingen(leerlingen);
        const QDateTime dag = dagInBrussel(2025, 10, 20, 0);
        d.a.zetAfgelasting(u"I3"_s, dag, Les::Afgelasting::Reden::leerlingZiek);
        d.a.zetAfgelastingVanLesuur(u"koor"_s, dag, Les::Afgelasting::Reden::studiedag);
        d.selectie = gekozen;

        QWidget kolom;
        kolom.resize(breedte, 300);
        auto* lagen = new QVBoxLayout(&kolom);
        lagen->setContentsMargins(0, 0, 0, 0);
        auto* inhoud = new Daglijstinhoud(*d.lijst, nullptr, brussel(), d.o.klok);
        lagen->addWidget(inhoud);
        kolom.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kolom));
        QScrollArea* rol = inhoud->rolvlak();
        QWidget* beeld = rol->viewport();
        Daglijstinhoud::Rijknop* knop = inhoud->rij(gekozen);
        // The list scrolls to the selection once the rows have their places.
        QTRY_VERIFY2(beeld->rect().contains(QRect(knop->mapTo(beeld, QPoint(0, 0)), knop->size())),
                     "the selected row is not in view");
        QCoreApplication::processEvents();
        afdruk(kolom, u"daglijst-smal-"_s + QString::fromUtf8(QTest::currentDataTag()));
        QCOMPARE(rol->horizontalScrollBar()->value(), 0);
        QCOMPARE(rol->horizontalScrollBar()->maximum(), 0);
        for (const QString& uur : {u"koor"_s, u"piano"_s}) {
            auto* tijd = qobject_cast<Uurtijden*>(inhoud->tijdkolom(uur));
            QVERIFY(tijd->isVisible());
            QCOMPARE(tijd->mapTo(beeld, QPoint(0, 0)).x(), 0);
            QCOMPARE(tijd->width(), 46);
            QVERIFY2(tijd->beginvak().width() >= tijd->tekstbreedte(), "the begin time is cut off");
            QVERIFY(tijd->rect().contains(tijd->eindevak()));
            auto* plaats = inhoud->kop(uur)->findChild<QLabel*>(u"plaats"_s);
            QVERIFY(plaats && plaats->isVisible());
            // The texts of the header share the room: the place gets as much as the room beside it (to
            // a pixel), or all it needs.
            auto* lokaal = inhoud->kop(uur)->findChild<QLabel*>(u"lokaal"_s);
            QVERIFY(plaats->width() > 20);
            QVERIFY2(plaats->width() + 1 >= std::min(plaats->sizeHint().width(), lokaal->width()),
                     "the place gives way before the room");
        }
        for (QWidget* sectie : inhoud->secties())
            for (QWidget* w : sectie->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(beeld))
                    continue;
                const int rechts = w->mapTo(beeld, QPoint(w->width(), 0)).x();
                QVERIFY2(rechts <= beeld->width(),
                         qPrintable(w->objectName() + u" ends at "_s + QString::number(rechts) + u" of "_s +
                                    QString::number(beeld->width())));
            }
        // The long name is cut off inside its row, and whole in the tooltip over it.
        DagRij* lang = inhoud->rij(u"I3"_s)->rij();
        QVERIFY(lang->naam().startsWith(u"Cassandra-Marie-Louise"_s));
        QVERIFY2(lang->getoondeNaam().endsWith(u'…'), qPrintable(lang->getoondeNaam()));
        QVERIFY(lang->naamvak().right() < lang->width());
        QVERIFY(lang->mapTo(beeld, QPoint(lang->width(), 0)).x() <= beeld->width());
        const QPoint midden = lang->naamvak().center();
        QHelpEvent vraag(QEvent::ToolTip, midden, lang->mapToGlobal(midden));
        QCoreApplication::sendEvent(lang, &vraag);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), Qt::convertFromPlainText(lang->naam()));
        QToolTip::hideText();
    }

    void uurmenu_data() {
        QTest::addColumn<QString>("lesuurId");
        QTest::addColumn<bool>("afgelast");
        QTest::addColumn<QStringList>("titels");
        const QString w = u"—"_s;
        QTest::newRow("lesuur") << u"piano"_s << false << QStringList{u"Lesmoment bewerken…"_s,
                                                                      w,
                                                                      u"Lesuur verplaatsen…"_s,
                                                                      u"Afwezigheid melden…"_s,
                                                                      w,
                                                                      u"Dit uur ging niet door"_s,
                                                                      w,
                                                                      u"Lesuur verwijderen…"_s};
        QTest::newRow("groep zonder leden")
            << u"orkest"_s << false
            << QStringList{u"Lesmoment bewerken…"_s,          w, u"Afwezigheid melden…"_s, w,
                           u"Dit uur ging niet door (uit)"_s, w, u"Lesuur verwijderen…"_s};
        QTest::newRow("afgelast") << u"piano"_s << true
                                  << QStringList{u"Lesmoment bewerken…"_s, w, u"Afwezigheid melden…"_s, w,
                                                 u"Toch doorgegaan"_s,     w, u"Lesuur verwijderen…"_s};
    }
    void uurmenu() {
        QFETCH(QString, lesuurId);
        QFETCH(bool, afgelast);
        QFETCH(QStringList, titels);
        Dag d;
        if (afgelast)
            d.a.zetAfgelastingVanLesuur(lesuurId, dagInBrussel(2025, 10, 20, 0),
                                        Les::Afgelasting::Reden::studiedag);
        // The header and the time column carry the same menu.
        for (QWidget* plek : {d.inhoud->kop(lesuurId), d.inhoud->tijdkolom(lesuurId)}) {
            QMenu* menu = d.rechtsklik(plek);
            QVERIFY(menu);
            QCOMPARE(menutitels(menu), titels);
            menu->close();
        }
        QMenu* menu = d.rechtsklik(d.inhoud->kop(lesuurId));
        if (QAction* reden = actie(menu, u"Dit uur ging niet door"_s); reden && reden->isEnabled()) {
            QCOMPARE(menutitels(reden->menu()),
                     (QStringList{u"Leerkracht ziek"_s, u"Verlofdag"_s, u"Vakantie"_s, u"Lesverplaatsing"_s,
                                  u"Studiedag"_s, u"Geen reden opgegeven"_s}));
            actie(reden->menu(), u"Vakantie"_s)->trigger();
            QVERIFY(d.inhoud->kop(lesuurId)->findChild<QWidget*>(u"afgelast"_s));
        }
        QVERIFY(actie(menu, u"Lesuur verwijderen…"_s)->property("destructief").toBool());
        afdruk(*menu, u"daglijst-uurmenu-"_s + QString::fromUtf8(QTest::currentDataTag()));
        actie(menu, u"Lesmoment bewerken…"_s)->trigger();
        QCOMPARE(d.lijst->bewerken(), lesuurId);
        d.lijst->zetBewerken(std::nullopt);
    }

    // The group row carries the hour menu, a pupil row the pupil menu; "Afwezigheid melden…" fills the frame.
    void rijmenus() {
        Dag d;
        QMenu* groep = d.rechtsklik(d.inhoud->rij(u"groep-koor"_s));
        QCOMPARE(menutitels(groep).first(), u"Lesmoment bewerken…"_s);
        QCOMPARE(menutitels(groep).at(2), u"Groepsles verplaatsen…"_s);
        actie(groep, u"Afwezigheid melden…"_s)->trigger();
        QVERIFY(d.lijst->leswijziging().has_value());
        d.lijst->zetLeswijziging(std::nullopt);
        QMenu* leerling = d.rechtsklik(d.inhoud->rij(u"I3"_s));
        QCOMPARE(menutitels(leerling),
                 (QStringList{u"Deze les ging niet door"_s, u"Deze les verplaatsen…"_s}));
        actie(leerling, u"Deze les verplaatsen…"_s)->trigger();
        QCOMPARE(d.lijst->verplaatsen()->inschrijvingId, u"I3"_s);
        d.lijst->zetVerplaatsen(std::nullopt);
    }

    // The window's day and selection, changed elsewhere in the window, reach the list.
    void vensterVolgt() {
        Dag d;
        HoofdSchermModel venster(d.a, {Zijbalkkeuze::vandaag, false, true}, d.o.klok, brussel());
        venster.wijzig([](HoofdSchermModel::Stand& s) { s.datum = dagInBrussel(2025, 10, 20); });
        std::unique_ptr<QWidget> lijst(Schermregister::daglijst(venster, nullptr));
        auto* inhoud = lijst->findChild<Daglijstinhoud*>();
        QVERIFY(inhoud);
        QVERIFY(!inhoud->rij(u"I1"_s)->gekozen());
        venster.wijzig([](HoofdSchermModel::Stand& s) { s.geselecteerdeInschrijving = u"I1"_s; });
        QVERIFY(inhoud->rij(u"I1"_s)->gekozen());
        venster.wijzig([](HoofdSchermModel::Stand& s) { s.datum = dagInBrussel(2025, 10, 19); });
        QVERIFY(inhoud->legeDag());
    }

    // A Sunday: no hint and no list, the picker, whose day menu is off, and the way to Monday, which
    // keeps the selection.
    void legeDag() {
        Dag d;
        d.selectie = u"I1"_s;
        d.datum = dagInBrussel(2025, 10, 19);
        d.inhoud->volg();
        Daglijstinhoud& i = *d.inhoud;
        QVERIFY(!i.uren()->isVisible());
        QVERIFY(i.dagkiezer()->isVisible());
        QVERIFY(i.legeDag() && i.legeDag()->isVisible());
        QCOMPARE(i.legeDag()->findChild<QLabel*>(u"symbool"_s)->property("symbool").toString(),
                 u"moon.zzz"_s);
        QCOMPARE(d.tekst(i.legeDag(), u"titel"_s), u"Geen les op zondag"_s);
        QCOMPARE(i.legeDag()->findChild<QLabel*>(u"uitleg"_s), nullptr);
        QMenu* dagmenu = d.rechtsklik(i.dagkiezer());
        QCOMPARE(menutitels(dagmenu),
                 (QStringList{u"Dag verplaatsen… (uit)"_s, u"Afwezigheid melden… (uit)"_s}));
        dagmenu->close();
        QAbstractButton* naar = i.naarknop();
        QVERIFY(naar);
        QCOMPARE(naar->text(), u"Naar maandag 20 oktober"_s);
        afdruk(i, u"daglijst-leeg"_s);
        naar->click();
        QCOMPARE(d.datum.date(), QDate(2025, 10, 20));
        QCOMPARE(d.selectie, u"I1"_s);
        QCOMPARE(i.legeDag(), nullptr);
        QVERIFY(i.rij(u"I1"_s)->gekozen());
    }
};

QTEST_MAIN(DaglijstinhoudTest)
#include "DaglijstinhoudTest.moc"

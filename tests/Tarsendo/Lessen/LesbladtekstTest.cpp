// The lesson sheet's text column on a real state and model: the width rule of the field rows and of
// recordings and attachments, the cancellation banner and its menu, the reminder banner against the
// compact previous-assignments button, typing into the lesson and the mail message. With
// PALVARO_AFDRUKMAP set it saves pictures of a reminder with its popover and of a cancelled lesson.
#include "Lessenopstelling.h"

#include "../Afdruk.h"

#include "Geluid/Opnemer.h"
#include "Tarsendo/Bijlagen/Lesbijlagen.h"
#include "Tarsendo/Lessen/Afgelastbanner.h"
#include "Tarsendo/Lessen/Herinneringsbanner.h"
#include "Tarsendo/Lessen/Lesbladmodel.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Lessen/Lesbladtekst.h"
#include "Tarsendo/Lessen/Lesmateriaal.h"
#include "Tarsendo/Lessen/Vorigeopdrachtenknop.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Keuzepil.h"
#include "Tarsendo/Onderdelen/Mailberichtknop.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstvak.h"
#include "Tarsendo/Onderdelen/Vorigeopdrachten.h"
#include "Tarsendo/Opnames/Lesopnames.h"
#include "Tarsendo/Ouderportaal/Ouderberichtstrook.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// The sheet of Ann's lesson of Monday 13 October 2025 (enrolment I1), with what the store held
// before it was opened.
struct Blad {
    Lessenopstelling o;
    std::unique_ptr<Lesbladstaat> staat;
    std::unique_ptr<Lesbladmodel> model;
    std::unique_ptr<Lesbladtekst> tekst;

    explicit Blad(const QList<Les>& eerder = {}, const std::function<void(Les&)>& vul = {}) {
        for (const Les& l : eerder)
            o.a().bewaarLes(l);
        const QDateTime datum = dagInBrussel(2025, 10, 13, 14);
        Les les = Lessenopstelling::lesOp(u"I1"_s, 2025, 10, 13, 14, {});
        if (vul)
            vul(les);
        staat = std::make_unique<Lesbladstaat>(o.a(), u"I1"_s, datum, les);
        model = std::make_unique<Lesbladmodel>(*staat, o.a().inschrijvingen().first(), o.o.klok,
                                               brusselseKalender());
        tekst = std::make_unique<Lesbladtekst>(*model, o.o.voorkeuren);
    }

    const Les& les() const { return staat->les(); }

    void toon(int breedte) {
        tekst->resize(breedte - 52, 1400);
        tekst->zetBladbreedte(breedte);
        tekst->show();
        QVERIFY(QTest::qWaitForWindowExposed(tekst.get()));
    }
};

Les eerdereLes(int maand, int dag, const QString& opdrachten, const QString& herinnering) {
    Les l = Lessenopstelling::lesOp(u"I1"_s, 2025, maand, dag);
    l.opdrachten = opdrachten;
    l.herinnering = herinnering;
    return l;
}

QPoint plek(QWidget* w, QWidget* ten) {
    return w->mapTo(ten, QPoint(0, 0));
}

} // namespace

class LesbladtekstTest : public QObject {
    Q_OBJECT

private slots:
    // 660 leaves 608 between the margins: the fields, and recordings and attachments, stand side by
    // side; one point less stacks them, first above second.
    void breedte_data() {
        QTest::addColumn<int>("breedte");
        QTest::addColumn<bool>("naast");
        QTest::newRow("660") << 660 << true;
        QTest::newRow("659") << 659 << false;
    }
    void breedte() {
        QFETCH(int, breedte);
        QFETCH(bool, naast);
        Blad b;
        b.toon(900);
        b.tekst->zetBladbreedte(breedte);
        b.tekst->resize(breedte - 52, 1400);
        QCoreApplication::processEvents();
        QWidget* t = b.tekst.get();
        for (Veldenpaar* rij : {b.tekst->eersteRij(), b.tekst->tweedeRij()}) {
            const QPoint links = plek(rij->linkervak(), t), rechts = plek(rij->rechtervak(), t);
            QCOMPARE(links.y() == rechts.y(), naast);
            QCOMPARE(rechts.x() > links.x(), naast);
            if (!naast)
                QVERIFY(rechts.y() > links.y());
        }
        Lesmateriaal* m = b.tekst->materiaal();
        const QPoint opnames = plek(m->opnames(), t), bijlagen = plek(m->bijlagen(), t);
        QCOMPARE(opnames.y() == bijlagen.y(), naast);
        if (!naast)
            QVERIFY(bijlagen.y() > opnames.y());
        QVERIFY(plek(b.tekst->eersteRij(), t).y() < plek(b.tekst->tweedeRij(), t).y());
        QVERIFY(plek(b.tekst->tweedeRij(), t).y() < plek(m, t).y());
    }

    // A box's lines wrap again at each width of the sheet; none scrolls sideways, not even the box
    // the teacher types in while the window grows.
    void geenSchuifbalkOpzij() {
        Blad b({}, [](Les& les) {
            les.lesinhoud =
                u"Toonladders in G groot, daarna de eerste bladzijde van de sonatine in een rustig "
                u"tempo; de linkerhand apart."_s;
        });
        b.toon(800);
        QPlainTextEdit* inhoud = b.tekst->eersteRij()->linkervak()->editor();
        inhoud->setFocus();
        inhoud->moveCursor(QTextCursor::End);
        for (const int breedte : {800, 1000, 1200, 700, 1200}) {
            b.tekst->resize(breedte - 52, 1400);
            b.tekst->zetBladbreedte(breedte);
            QTest::qWait(20);
            for (QPlainTextEdit* vak : b.tekst->findChildren<QPlainTextEdit*>())
                QVERIFY2(!vak->horizontalScrollBar()->isVisible(), qPrintable(u"%1 breed"_s.arg(breedte)));
        }
    }

    // Typing in a box keeps its focus and cursor when the width moves the boxes about.
    void breedteHoudtCursor() {
        Blad b;
        b.toon(900);
        QPlainTextEdit* editor = b.tekst->eersteRij()->rechtervak()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, u"Etude"_s);
        editor->moveCursor(QTextCursor::Left);
        b.tekst->zetBladbreedte(600);
        QCoreApplication::processEvents();
        QPlainTextEdit* nieuw = b.tekst->eersteRij()->rechtervak()->editor();
        QCOMPARE(nieuw->toPlainText(), u"Etude"_s);
        QCOMPARE(nieuw->textCursor().position(), 4);
        QVERIFY(nieuw->hasFocus());
        QTest::keyClicks(nieuw, u"X"_s);
        QCOMPARE(b.les().opdrachten, u"EtudXe"_s);
    }

    // The banner follows `afgelast`; its menu replaces the reason, "Andere reden…" asks for one,
    // and "Ging toch door" takes the cancellation away again.
    void afgelast() {
        Blad b;
        b.toon(900);
        Afgelastbanner* banner = b.tekst->afgelastbanner();
        QVERIFY(!banner->isVisibleTo(b.tekst.get()));
        b.model->kiesReden(Les::Afgelasting::Reden::vakantie);
        QVERIFY(banner->isVisibleTo(b.tekst.get()));
        QCOMPARE(banner->redenmenu()->text(), u"Vakantie"_s);

        const QList<QAction*> acties = banner->redenmenu()->keuzes()->actions();
        QStringList namen;
        for (QAction* a : acties)
            namen.append(a->isSeparator() ? u"—"_s : a->text());
        QCOMPARE(namen, QStringList({u"Leerling ziek"_s, u"Leerkracht ziek"_s, u"Verlofdag"_s, u"Vakantie"_s,
                                     u"Lesverplaatsing"_s, u"Studiedag"_s, u"Geen reden opgegeven"_s, u"—"_s,
                                     u"Andere reden…"_s}));
        acties.first()->trigger();
        QCOMPARE(b.les().afgelast->reden, Les::Afgelasting::Reden::leerlingZiek);
        QCOMPARE(banner->redenmenu()->text(), u"Leerling ziek"_s);

        QSignalSpy ander(b.tekst.get(), &Lesbladtekst::andereRedenGevraagd);
        acties.last()->trigger();
        QCOMPARE(ander.count(), 1);
        QCOMPARE(b.les().afgelast->reden, Les::Afgelasting::Reden::leerlingZiek);

        QVERIFY(banner->tochDoorKnop()->stijl().gevuld);
        banner->tochDoorKnop()->click();
        QVERIFY(!b.les().afgelast);
        QVERIFY(!banner->isVisibleTo(b.tekst.get()));
        // A cancelled lesson still edits its fields.
        b.model->kiesReden(Les::Afgelasting::Reden::studiedag);
        QTest::keyClicks(b.tekst->tweedeRij()->linkervak()->editor(), u"Adem"_s);
        QCOMPARE(b.les().opTeVolgen, u"Adem"_s);
    }

    // An own reason is the teacher's text: its tooltips show it as it was typed, never as markup.
    void eigenRedenAlsTekst() {
        Blad b;
        b.toon(900);
        const QString reden = u"<b>Examen</b> & notenleer"_s;
        b.model->zetEigenReden(reden);
        Afgelastbanner* banner = b.tekst->afgelastbanner();
        QCOMPARE(banner->redenmenu()->text(), reden);
        // Spaces may come back as non-breaking ones; the markup must come back escaped.
        for (const QString& tip : {banner->redenmenu()->toolTip(), Afgelastteken(reden).toolTip()}) {
            QVERIFY2(tip.contains(u"&lt;b&gt;Examen&lt;/b&gt;"_s) && tip.contains(u"&amp;"_s),
                     qPrintable(tip));
            QVERIFY(!tip.contains(u"<b>"_s));
        }
    }

    // The previous-assignments button shows once at most: in the banner when the reminder shows,
    // else beside the assignments field; closing the banner moves it there.
    void herinnering_data() {
        QTest::addColumn<QList<Les>>("eerder");
        QTest::addColumn<bool>("banner");
        QTest::addColumn<bool>("inBanner");
        QTest::addColumn<bool>("bijVeld");
        QTest::newRow("eerste les") << QList<Les>{} << false << false << false;
        QTest::newRow("herinnering en opdrachten")
            << QList<Les>{eerdereLes(10, 6, u"Toonladder C"_s, u"Boek meebrengen"_s)} << true << true
            << false;
        QTest::newRow("alleen herinnering")
            << QList<Les>{eerdereLes(10, 6, {}, u"Boek meebrengen"_s)} << true << false << false;
        QTest::newRow("alleen opdrachten")
            << QList<Les>{eerdereLes(10, 6, u"Toonladder C"_s, {})} << false << false << true;
        QTest::newRow("opdrachten een les eerder")
            << QList<Les>{eerdereLes(9, 29, u"Etude 3"_s, {}), eerdereLes(10, 6, {}, u"Boek meebrengen"_s)}
            << true << true << false;
    }
    void herinnering() {
        QFETCH(QList<Les>, eerder);
        QFETCH(bool, banner);
        QFETCH(bool, inBanner);
        QFETCH(bool, bijVeld);
        Blad b(eerder);
        b.toon(900);
        QWidget* t = b.tekst.get();
        Herinneringsbanner* h = b.tekst->herinneringsbanner();
        QCOMPARE(h->isVisibleTo(t), banner);
        QCOMPARE(h->opdrachtenknop()->isVisibleTo(t), inBanner);
        QCOMPARE(b.tekst->opdrachtenknop()->isVisibleTo(t), bijVeld);
        QVERIFY(!(h->opdrachtenknop()->isVisibleTo(t) && b.tekst->opdrachtenknop()->isVisibleTo(t)));
        if (!banner)
            return;
        QCOMPARE(h->kop()->text(), u"NIET VERGETEN · UIT DE LES VAN 6 OKTOBER"_s);
        QCOMPARE(h->tekst()->text(), u"Boek meebrengen"_s);
        QVERIFY(h->tekst()->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(h->sluitknop()->toolTip(), u"Niet meer tonen in deze les"_s);
        QCOMPARE(h->sluitknop()->accessibleName(), u"Verbergen"_s);

        h->sluitknop()->click();
        QVERIFY(b.les().vorigeKeerVerborgen);
        QVERIFY(!h->isVisibleTo(t));
        QCOMPARE(b.tekst->opdrachtenknop()->isVisibleTo(t), inBanner);
        for (const Les& l : b.o.a().lessen())
            if (l.id == eerder.last().id) {
                QCOMPARE(l.herinnering, u"Boek meebrengen"_s);
                QVERIFY(!l.vorigeKeerVerborgen);
            }
    }

    // The compact button opens the previous assignments below it; taking them over changes the
    // lesson and closes the popover.
    void vorigeOpdrachten() {
        Blad b({eerdereLes(10, 6, u"  Toonladder C\n"_s, {})});
        b.toon(900);
        Vorigeopdrachtenknop* knop = b.tekst->opdrachtenknop();
        QCOMPARE(knop->knop()->text(), u"Van 6 okt."_s);
        QCOMPARE(knop->knop()->toolTip(), u"De opdrachten van die les nakijken of overnemen"_s);
        knop->knop()->click();
        QVERIFY(knop->ballon() && knop->ballon()->isVisible());
        QVERIFY(knop->ballon()->y() >= knop->knop()->mapToGlobal(QPoint(0, knop->knop()->height())).y());
        QCOMPARE(knop->inhoud()->knop()->text(), u"Overnemen in deze les"_s);
        knop->inhoud()->knop()->click();
        QCOMPARE(b.les().opdrachten, u"Toonladder C"_s);
        QTRY_VERIFY(!knop->ballon());
        QCOMPARE(b.tekst->eersteRij()->rechtervak()->tekst(), u"Toonladder C"_s);
        knop->knop()->click();
        QCOMPARE(knop->inhoud()->knop()->text(), u"Staat al in deze les"_s);
        QVERIFY(!knop->inhoud()->knop()->isEnabled());
        knop->ballon()->close();
    }

    // Every keystroke reaches the lesson; a change from elsewhere shows without moving the cursor
    // of the box being typed in.
    void typen() {
        Blad b;
        b.toon(900);
        QPlainTextEdit* inhoud = b.tekst->eersteRij()->linkervak()->editor();
        inhoud->setFocus();
        QTest::keyClicks(inhoud, u"Sonate"_s);
        QCOMPARE(b.les().lesinhoud, u"Sonate"_s);
        QTest::keyClicks(b.tekst->tweedeRij()->rechtervak()->editor(), u"Boek"_s);
        QCOMPARE(b.les().herinnering, u"Boek"_s);
        inhoud->setFocus();
        QTextCursor c = inhoud->textCursor();
        c.setPosition(2);
        inhoud->setTextCursor(c);
        b.staat->wijzig([](Les& l) { l.opTeVolgen = u"Houding"_s; });
        QCOMPARE(b.tekst->tweedeRij()->linkervak()->tekst(), u"Houding"_s);
        QCOMPARE(inhoud->textCursor().position(), 2);
        QCOMPARE(inhoud->toPlainText(), u"Sonate"_s);
    }

    // The envelope edits the lesson's mail message and shows what the lesson holds.
    void mailbericht() {
        Blad b({}, [](Les& l) { l.mailbericht = u"Goed"_s; });
        b.toon(900);
        Mailberichtknop* knop = b.tekst->mailberichtknop();
        knop->click();
        QPlainTextEdit* editor = knop->editor();
        QVERIFY(editor);
        QCOMPARE(editor->toPlainText(), u"Goed"_s);
        QTest::keyClicks(editor, u" zo"_s);
        QCOMPARE(b.les().mailbericht, u"Goed zo"_s);
        knop->click();
    }

    // The assignments prompt names the pupil's first name, else "de leerling".
    void aanzet_data() {
        QTest::addColumn<QString>("voornaam");
        QTest::addColumn<bool>("bestaat");
        QTest::addColumn<QString>("aanzet");
        QTest::newRow("voornaam") << u"Ann"_s << true << u"Wat oefent Ann tegen volgende week?"_s;
        QTest::newRow("geen voornaam")
            << QString() << true << u"Wat oefent de leerling tegen volgende week?"_s;
        QTest::newRow("geen leerling")
            << u"Ann"_s << false << u"Wat oefent de leerling tegen volgende week?"_s;
    }
    void aanzet() {
        QFETCH(QString, voornaam);
        QFETCH(bool, bestaat);
        QFETCH(QString, aanzet);
        Blad b;
        QList<Leerling> leerlingen = b.o.a().leerlingen();
        if (bestaat)
            leerlingen.first().voornaam = voornaam;
        else
            leerlingen.removeFirst();
        b.o.a().zetLeerlingen(leerlingen);
        QCOMPARE(b.tekst->eersteRij()->rechtervak()->editor()->placeholderText(), aanzet);
        QCOMPARE(b.tekst->eersteRij()->linkervak()->editor()->placeholderText(),
                 u"Wat hebben jullie vandaag gedaan?"_s);
    }

    // The parent's message strip stands only while the store holds an unread message about this pupil.
    void ouderbericht() {
        Blad b;
        b.toon(900);
        auto* strook = b.tekst->findChild<Ouderberichtstrook*>();
        QVERIFY(strook);
        QVERIFY(!strook->isVisibleTo(b.tekst.get()));
        Ouderbericht ander;
        ander.id = u"B1"_s;
        ander.leerlingId = u"P2"_s;
        ander.tekst = u"Bram is ziek"_s;
        b.o.a().zetOuderberichten({ander});
        QVERIFY(!strook->isVisibleTo(b.tekst.get()));
        Ouderbericht eigen = ander;
        eigen.id = u"B2"_s;
        eigen.leerlingId = u"P1"_s;
        eigen.van = u"mama@thuis.be"_s;
        eigen.tekst = u"Ann heeft haar boek bij oma laten liggen; ze brengt het volgende week mee."_s;
        eigen.op = QDateTime(QDate(2025, 10, 12), QTime(18, 30), QTimeZone("Europe/Brussels"));
        b.o.a().zetOuderberichten({ander, eigen});
        QVERIFY(strook->isVisibleTo(b.tekst.get()));
        QVERIFY(plek(strook, b.tekst.get()).y() < plek(b.tekst->eersteRij(), b.tekst.get()).y());
        QCOMPARE(strook->kaarten().size(), 1);
        QTest::qWait(50);
        afdruk(*b.tekst, u"lesblad-ouderbericht"_s);
        // Put away: read, and the strip goes.
        strook->kaarten().first()->findChild<QAbstractButton*>(u"verberg"_s)->click();
        QVERIFY(!strook->isVisibleTo(b.tekst.get()));
        QVERIFY(b.o.a().ouderberichten().last().gelezenOp);
        b.o.a().zetOuderberichten({eigen});
        QVERIFY(strook->isVisibleTo(b.tekst.get()));
        b.o.a().zetOuderberichten({});
        QVERIFY(!strook->isVisibleTo(b.tekst.get()));
    }

    // Pictures: a reminder with the assignments popover open at 900 and at 600, a cancelled lesson.
    void afdrukken_data() {
        QTest::addColumn<int>("breedte");
        QTest::newRow("900") << 900;
        QTest::newRow("600") << 600;
    }
    void afdrukken() {
        QFETCH(int, breedte);
        if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            QSKIP("alleen met PALVARO_AFDRUKMAP");
        Blad b({eerdereLes(10, 6, u"Toonladder C en G, twee octaven\nEtude 3 tot maat 16"_s,
                           u"Boek meebrengen en het papier voor de proef van volgende week"_s)},
               [](Les& l) { l.lesinhoud = u"Toonladders, etude 3"_s; });
        b.toon(breedte);
        b.tekst->herinneringsbanner()->opdrachtenknop()->knop()->click();
        QTest::qWait(200);
        const QString n = QString::number(breedte);
        afdruk(*b.tekst, u"lesbladtekst-herinnering-"_s + n);
        if (Ballon* ballon = b.tekst->herinneringsbanner()->opdrachtenknop()->ballon()) {
            afdruk(*ballon, u"lesbladtekst-ballon-"_s + n);
            if (QScreen* scherm = b.tekst->screen())
                scherm->grabWindow(0).save(qEnvironmentVariable("PALVARO_AFDRUKMAP") +
                                           u"/lesbladtekst-scherm-"_s + n + u".png"_s);
            ballon->close();
        }
        b.model->zetEigenReden(u"Examen notenleer"_s);
        QCoreApplication::processEvents();
        afdruk(*b.tekst, u"lesbladtekst-afgelast-"_s + n);
    }
};

QTEST_MAIN(LesbladtekstTest)
#include "LesbladtekstTest.moc"

// The recordings card on screen: its count, five rows and the show-more button from six, the empty
// text, the recording line, the row's menu and the rename question. With pictures of each, in a
// lesson of the sample school with six recordings, one playing.
#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"
#include "Geluid/Nepopnemer.h"
#include "Wachten.h"

#include "Geluid/Opnamebalie.h"
#include "Geluid/StilleSpeler.h"
#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Materiaalkaart.h"
#include "Tarsendo/Onderdelen/Materiaalleeg.h"
#include "Tarsendo/Onderdelen/Meerknop.h"
#include "Tarsendo/Opnames/Inkortblad.h"
#include "Tarsendo/Opnames/Lesopnames.h"
#include "Tarsendo/Opnames/LesopnamesModel.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Starts whenever asked.
class Kaartopnemer : public Nepopnemer {
protected:
    // No message means the recorder accepts the start, so neemOp() goes through without a real
    // microphone.
    std::optional<QString> beginOpname() override { return std::nullopt; }
};

// Everything one test needs, built afresh per test around a lesson with `aantal` recordings. The
// order of the members matters: opslag is built from o.g, and venster comes after balie and staat,
// so it is destroyed before them and takes the card along while what the card refers to still
// exists.
struct Kaartzet {
    Opstelling o;
    std::shared_ptr<Nepbestandsopslag> opslag = std::make_shared<Nepbestandsopslag>(o.g);
    NepWekker wekker;
    Administratie* a = nullptr;
    Nepopnemer* opnemer = nullptr;
    std::unique_ptr<Opnamebalie> balie;
    std::unique_ptr<Lesbladstaat> staat;
    StilleSpeler* speler = new StilleSpeler;
    QWidget venster;
    Lesopnames* kaart = nullptr;

    explicit Kaartzet(int aantal) {
        o.bestanden = opslag;
        a = &o.maak();
        zetVoorbeeld(*a);
        const Inschrijving inschrijving = Voorbeeld::inschrijvingen().first();
        Les l;
        l.id = inschrijving.id + u"_20261012"_s;
        l.inschrijvingId = inschrijving.id;
        l.schooljaar = Schooljaar{2026};
        l.datum = dagInBrussel(2026, 10, 12, 0);
        const QStringList namen{QString(), u"Eerste regel, langzaam"_s, u"Toonladder G"_s,
                                QString(), u"Menuet, tweede deel"_s,    u"Etude 4"_s};
        // Names repeat after six, while length and time keep growing: i = 0 gives O1, unnamed, 24
        // s at 14:00; i = 1 gives O2, "Eerste regel, langzaam", 41.3 s at 14:05; i = 5 gives O6,
        // "Etude 4", 110.5 s at 14:25.
        for (int i = 0; i < aantal; ++i) {
            const Les::Opname opname{u"O%1"_s.arg(i + 1), 24.0 + 17.3 * i,
                                     dagInBrussel(2026, 10, 12, 14).addSecs(300 * i),
                                     namen.value(i % namen.size()), u"audio/mp4"_s};
            l.opnames.append(opname);
            // Each recording needs a file under its own path, or fetching it to play or trim would
            // find nothing.
            opslag->bestanden.insert(opslag->opnamepad(l.id, opname.id), "klank");
        }
        a->zetLessen({l});
        auto eigen = std::make_unique<Kaartopnemer>();
        // Take the plain pointer before the move: afterwards eigen is empty and the desk owns the
        // recorder. The tests use it to set the time and the result.
        opnemer = eigen.get();
        balie = std::make_unique<Opnamebalie>(std::move(eigen));
        staat = std::make_unique<Lesbladstaat>(*a, inschrijving.id, l.datum, l, balie.get(), nullptr, wekker);
        staat->begin();
        Lesbladstaat* s = staat.get();
        venster.resize(520, 560);
        auto* lagen = new QVBoxLayout(&venster);
        lagen->setContentsMargins(20, 20, 20, 20);
        // Made without a parent; adding it to the window's layout hands it to venster, so kaart is
        // only a borrowed pointer.
        kaart = new Lesopnames(
            *a, inschrijving.leerlingId, *staat, balie->opnemer(), [s] { s->bewaarLopendeOpname(); }, speler);
        lagen->addWidget(kaart);
        lagen->addStretch(1);
        venster.show();
    }
    Meerknop* meer() const { return kaart->findChild<Meerknop*>(u"meer"_s); }
    void afdrukNu(QWidget& w, const QString& naam) {
        // Lets the event loop run briefly, so that pending layout and painting are done before the
        // picture is taken.
        QTest::qWait(20);
        afdruk(w, naam);
    }
};

} // namespace

class LesopnamesTest : public QObject {
    Q_OBJECT

private slots:
    // Six recordings: five rows, the count of all six, the show-more button that opens the sixth.
    void zesOpnames() {
        Kaartzet z(6);
        QVERIFY(QTest::qWaitForWindowExposed(&z.venster));
        // The explanation takes the count's place after the title.
        QCOMPARE(z.kaart->model()->aantal(), 6);
        QVERIFY(z.kaart->kaart()->infoknop());
        QVERIFY(!z.kaart->kaart()->aantal());
        QCOMPARE(z.kaart->rijen().size(), 5);
        QVERIFY(z.meer()->isVisible());
        QCOMPARE(z.meer()->rest(), 1);
        QVERIFY(!z.kaart->findChild<Materiaalleeg*>(u"leeg"_s)->isVisible());
        // Index 1 is O2, which also lies among the five rows shown, so the picture has a playing
        // row in it.
        wacht(z.kaart->model()->speel(z.staat->les().opnames[1]));
        z.speler->zetPositie(12.7);
        z.afdrukNu(z.venster, u"lesopnames-zes"_s);
        z.meer()->click();
        QVERIFY(z.kaart->model()->alles());
        QCOMPARE(z.kaart->rijen().size(), 6);
        // The button stays although no row is hidden any more, so its visibility can't be tied to
        // the number of rows still hidden.
        QVERIFY(z.meer()->isVisible());

        // The menu of a row, in the card's order.
        QMenu* menu = z.kaart->maakMenu(u"O2"_s, &z.venster);
        QStringList teksten;
        // A separator has no text of its own; the dash puts its place in the comparison too.
        for (QAction* actie : menu->actions())
            teksten.append(actie->isSeparator() ? u"—"_s : actie->text());
        QCOMPARE(teksten, (QStringList{u"Naam wijzigen…"_s, u"Inkorten…"_s, u"Bij een werk zetten…"_s,
                                       u"Bewaren in Eigen materiaal"_s, u"Delen…"_s, u"—"_s,
                                       u"Opname verwijderen…"_s}));
        // popup() returns at once, where exec() would hold the test until the menu closed.
        menu->popup(z.kaart->rijen().at(1)->mapToGlobal(QPoint(200, 30)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::qWait(20);
        QPixmap beeld = z.venster.grab();
        {
            // The menu is a window of its own and is missing from the grab of venster. It is
            // painted in afterwards, with its screen position converted to the window's
            // coordinates.
            QPainter p(&beeld);
            p.drawPixmap(z.venster.mapFromGlobal(menu->pos()), menu->grab());
        }
        if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            beeld.save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u"/lesopnames-menu.png"_s);
        menu->close();

        // Renaming through the menu opens the question with the name in its field.
        menu->actions().first()->trigger();
        QDialog* vraag = nullptr;
        // The assignments sit inside the condition because QTRY_VERIFY evaluates it again on every
        // attempt. The dialog is looked for among the window's children first, then as the active
        // modal window.
        QTRY_VERIFY((vraag = z.venster.findChild<QDialog*>()) != nullptr ||
                    (vraag = qobject_cast<QDialog*>(QApplication::activeModalWidget())));
        QLineEdit* veld = vraag->findChild<QLineEdit*>();
        QCOMPARE(veld->text(), u"Eerste regel, langzaam"_s);
        QCOMPARE(veld->placeholderText(), u"Bijvoorbeeld: eerste regel, langzaam"_s);
        z.afdrukNu(*vraag, u"lesopnames-naamvraag"_s);
        vraag->reject();
        QTRY_VERIFY(!z.kaart->model()->hernoemt());
    }

    // "Inkorten…" opens the trim sheet on that recording; closing it ends the state.
    void inkortenOpentHetBlad() {
        Kaartzet z(2);
        QVERIFY(QTest::qWaitForWindowExposed(&z.venster));
        // Position 1 is "Inkorten…", in the order that zesOpnames checks; an action inserted
        // before it would make this trigger another one.
        z.kaart->maakMenu(u"O2"_s, &z.venster)->actions().at(1)->trigger();
        Inkortblad* blad = nullptr;
        QTRY_VERIFY((blad = z.venster.findChild<Inkortblad*>()) != nullptr);
        QCOMPARE(blad->model()->opname().id, u"O2"_s);
        QCOMPARE(blad->model()->lesId(), z.staat->les().id);
        // The stored bytes are no sound.
        QTRY_COMPARE(blad->model()->fout(), u"Deze opname kan niet gelezen worden."_s);
        blad->findChild<QAbstractButton*>(u"annuleer"_s)->click();
        QTRY_VERIFY(!z.kaart->model()->kortIn());
    }

    // Without recordings: the empty text and no show-more button; while recording only the line.
    void leeg() {
        Kaartzet z(0);
        QVERIFY(QTest::qWaitForWindowExposed(&z.venster));
        QCOMPARE(z.kaart->model()->aantal(), 0);
        QVERIFY(z.kaart->rijen().isEmpty());
        QVERIFY(z.kaart->findChild<Materiaalleeg*>(u"leeg"_s)->isVisible());
        QVERIFY(!z.meer()->isVisible());
        z.afdrukNu(z.venster, u"lesopnames-leeg"_s);
        z.kaart->findChild<QAbstractButton*>(u"opnemen"_s)->click();
        // The click only sets the start going, so the state is polled instead of read once.
        QTRY_VERIFY(z.opnemer->neemtOp());
        z.opnemer->zetTijd(7.4);
        QVERIFY(!z.kaart->findChild<QAbstractButton*>(u"opnemen"_s)->isVisible());
        QVERIFY(z.kaart->findChild<QAbstractButton*>(u"stoppen"_s)->isVisible());
        // There is still no recording in the lesson here; recording alone is enough to hide the
        // empty text.
        QVERIFY(!z.kaart->findChild<Materiaalleeg*>(u"leeg"_s)->isVisible());
        QCOMPARE(z.kaart->findChild<QLabel*>(u"opnametekst"_s)->text(), u"Aan het opnemen — 0:07"_s);
        z.afdrukNu(z.venster, u"lesopnames-neemt-op"_s);
        // The result has to be in place before the click on stop, which is when the recorder hands
        // it over.
        z.opnemer->opname = Opnemer::Opname{"klank", 7.4};
        // Ctrl+. belongs to the window's recording notice (OpnamemeldingTest).
        z.kaart->findChild<QAbstractButton*>(u"stoppen"_s)->click();
        // The row appears only after the recording has been stored and added to the lesson, which
        // takes turns of the event loop.
        QTRY_COMPARE(z.kaart->rijen().size(), 1);
    }
};

// Widgets need a full QApplication, which the guiless variant doesn't create.
QTEST_MAIN(LesopnamesTest)
#include "LesopnamesTest.moc"

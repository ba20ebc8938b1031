// The attachments tab on screen: a PDF dropped onto the empty tab, three attachments with one chosen
// and its goal codes, and the rename question; with pictures of each.
#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"
#include "../Bestandskeuze.h"
#include "../Bijlagen/Bijlagenhulp.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Tarsendo/Jaarplannen/Doelcode.h"
#include "Tarsendo/Jaarplannen/Jaarplanbijlagen.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QDialog>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The sample school's first enrolment, over the first official goals of its grade.
struct Tabopstelling : Opstelling {
    // Kept under its own type as well, so a test can look at the stored files; the constructor
    // hands the same object to the base.
    std::shared_ptr<Nepbestandsopslag> opslag = std::make_shared<Nepbestandsopslag>(g);
    Administratie* a = nullptr;
    QString houderId;
    // The id of the chosen attachment, std::nullopt when none is chosen. The tab reads and writes
    // it through keuzebinding(), so a test sees a click here without asking the tab.
    std::optional<QString> keuze;

    // The storage and the goals are set before maak() builds the Administratie, and the sample
    // school goes in last. The owner of the plan is the first sample enrolment, so the sample list
    // must not be empty.
    Tabopstelling() {
        bestanden = opslag;
        doelen.zetStand(bouwDoelenstand(Doelenbron::gedeeld().officieleDoelen(), {}));
        a = &maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        zetVoorbeeld(*a);
        houderId = Voorbeeld::inschrijvingen().first().id;
    }
    // Read from the store at each call, so a check on it covers what was saved and not what the
    // tab shows.
    QList<Les::Bijlage> bewaard() const { return Jaarplangegevens::jaarplanVan(*a, houderId).bijlagen; }
    // Both functions capture this, so the Tabopstelling has to outlive the tab. The tests declare
    // it before the Venster, which is therefore destroyed first.
    JaarplanbijlagenModel::Keuze keuzebinding() {
        return {[this] { return keuze; }, [this](std::optional<QString> id) { keuze = std::move(id); }};
    }
};

// A tab in a window of the year-plan sheet's width.
struct Venster {
    QWidget w;
    // Belongs to the window: adding it to the layout makes w its parent, which deletes it.
    Jaarplanbijlagen* tab;
    // The margins take 16 on each side, so at the standard 620 the tab itself is 588 wide.
    Venster(Tabopstelling& o, QSize maat = {620, 420}) {
        auto* lagen = new QVBoxLayout(&w);
        lagen->setContentsMargins(16, 16, 16, 16);
        Administratie& a = *o.a;
        // Copied, because the function given to the tab is called after this constructor has
        // returned. That function looks the plan's owner up anew at each call.
        const QString id = o.houderId;
        tab = new Jaarplanbijlagen(
            a, [&a, id] { return Bijlagehouder::voorJaarplan(a, id); }, o.keuzebinding());
        lagen->addWidget(tab);
        w.resize(maat);
        // Child widgets report isVisible() only once their window is shown, so the visibility
        // checks in the tests depend on this.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
};

Les::Bijlage bijlage(const QString& id, const QString& naam, const QString& soort) {
    return Les::Bijlage{id, naam, soort, dagInBrussel(2025, 3, 3), std::nullopt};
}

} // namespace

// Each test builds its own store and window and compares the two: what the tab shows and what the
// plan holds. The temporary folder is the one thing they share, so their files have different
// names.
class JaarplanbijlagenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_tijdelijk.isValid());
        // Runs before the first test, so a cache location that follows this variable lies in the
        // temporary folder and not in the user's own cache.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_tijdelijk.path() + u"/cache"_s));
    }

    void leegEnEenDrop() {
        Tabopstelling o;
        Venster v(o);
        Jaarplanbijlagen& t = *v.tab;
        QVERIFY(t.leeg()->isVisible());
        QVERIFY(!t.aantal()->isVisible());
        QVERIFY(!t.hint()->isVisible()); // nothing to choose yet
        afdruk(v.w, u"jaarplanbijlagen-leeg"_s);

        // The file must really exist, since its content is read on adding. Its name without ".pdf"
        // is expected back as the row's title.
        const QString pdf = m_tijdelijk.filePath(u"leerplan koper.pdf"_s);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 inhoud");
        // Closing flushes the bytes to disk before the drop needs them.
        f.close();
        // Hovering files outline the box in the accent colour until they are dropped.
        QMimeData sleep;
        sleep.setUrls({QUrl::fromLocalFile(pdf)});
        QDragEnterEvent binnen(t.rect().center(), Qt::CopyAction, &sleep, Qt::LeftButton, Qt::NoModifier);
        // sendEvent() delivers at once and leaves the event with the caller, so its accepted flag
        // can be read on the next line. No real mouse drag is involved.
        QCoreApplication::sendEvent(&t, &binnen);
        QVERIFY(binnen.isAccepted());
        QVERIFY(t.model()->sleeptErover());
        afdruk(v.w, u"jaarplanbijlagen-slepen"_s);
        QVERIFY(laatVallen(t, {QUrl::fromLocalFile(pdf)}));
        QVERIFY(!t.model()->sleeptErover());
        // Adding goes on after the drop has returned. Once the model is no longer busy the plan,
        // the row and the count must all be there, so the checks below do not wait.
        QTRY_VERIFY(!t.model()->bezig());
        QCOMPARE(o.bewaard().size(), 1);
        QCOMPARE(t.rijen().size(), 1);
        QCOMPARE(t.rijen().first()->findChild<QLabel*>(u"titel"_s)->text(), u"leerplan koper"_s);
        QCOMPARE(t.rijen().first()->toolTip(), u"Kies deze bijlage om er doelen aan te koppelen"_s);
        QCOMPARE(t.aantal()->text(), u"1"_s);
        QVERIFY(t.hint()->isVisible());
        QVERIFY(!t.leeg()->isVisible());
        QVERIFY(!t.meldingvenster());
    }

    // "Voeg toe…" opens the file dialog; the file picked in it is the year plan's attachment.
    void gekozenBestandWordtBijlage() {
        Tabopstelling o;
        Venster v(o);
        const QString pdf = schrijfBestand(m_tijdelijk.path(), u"leerplan hout.pdf"_s, "%PDF-1.4 hout");
        // The click has to return with the dialog still open, because the next line picks the file
        // in it.
        v.tab->voegToeKnop()->click();
        QVERIFY(kiesBestanden({pdf}));
        // The attachment reaches the plan some time after the choice, hence the wait. The fake
        // storage must then hold exactly one file with the same bytes.
        QTRY_COMPARE(o.bewaard().size(), 1);
        QCOMPARE(o.bewaard().first().naam, u"leerplan hout"_s);
        QCOMPARE(o.opslag->bestanden.size(), 1);
        QCOMPARE(o.opslag->bestanden.first(), QByteArray("%PDF-1.4 hout"));
        QTRY_COMPARE(v.tab->rijen().size(), 1);
    }

    // A click chooses a row: tinted, marked and its goal codes coloured; the others keep theirs plain.
    void kiezenEnHernoemen() {
        Tabopstelling o;
        const QList<Onderwijsdoel> officieel = Doelenbron::gedeeld().officieleDoelen();
        // Goals 0, 1 and 2 are linked below, so fewer than three would read past the end of the
        // list.
        QVERIFY(officieel.size() >= 3);
        const QList<Les::Bijlage> drie = {
            bijlage(u"B1"_s, u"Jaarschema koper"_s, u"application/pdf"_s),
            bijlage(u"B2"_s, u"Toonladders"_s,
                    u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"_s),
            bijlage(u"B3"_s, QString(), u"image/jpeg"_s)};
        // The plan is filled before the window opens, so the three rows are there at once. B1 gets
        // two known goals, B2 one known and one unknown, B3 none.
        o.a->wijzigJaarplan(o.houderId, [&](Jaarplan& p) {
            p.bijlagen = drie;
            p.bijlagedoelen = {{u"B1"_s, {officieel[2].id, officieel[0].id}},
                               {u"B2"_s, {officieel[1].id, u"onbekend"_s}}};
            return qint64(1);
        });
        Venster v(o);
        Jaarplanbijlagen& t = *v.tab;
        QCOMPARE(t.rijen().size(), 3);
        // B3 has no name, so its row falls back on "Bijlage".
        QCOMPARE(t.rijen()[2]->findChild<QLabel*>(u"titel"_s)->text(), u"Bijlage"_s);
        // Two ids are linked to B2, but "onbekend" matches no goal and gets no code.
        QCOMPARE(t.rijen()[1]->findChildren<Doelcode*>().size(), 1);
        QTest::mouseClick(t.rijen()[0], Qt::LeftButton);
        QCOMPARE(o.keuze, std::optional<QString>(u"B1"_s));
        // Asked for again after the click, so the checks look at the row as it stands with the
        // choice made.
        QWidget* gekozen = t.rijen()[0];
        QVERIFY(gekozen->property("gekozen").toBool());
        QVERIFY(gekozen->findChild<QLabel*>(u"keuze"_s));
        QCOMPARE(gekozen->toolTip(), u"Klik nogmaals om de bijlage los te laten"_s);
        const QList<Doelcode*> codes = gekozen->findChildren<Doelcode*>();
        QCOMPARE(codes.size(), 2);
        QVERIFY(codes[0]->vulling() != t.rijen()[1]->findChild<Doelcode*>()->vulling());
        QVERIFY(!t.rijen()[1]->findChild<QLabel*>(u"keuze"_s));
        QTRY_VERIFY(gekozen->isVisible());
        afdruk(v.w, u"jaarplanbijlagen-gekozen"_s);
        v.w.resize(420, 420);
        // Lets the layout settle at the new width before the picture is taken.
        QCoreApplication::processEvents();
        afdruk(v.w, u"jaarplanbijlagen-smal"_s);
        // A second click on the chosen row lets it go, as its tooltip announced.
        QTest::mouseClick(t.rijen()[0], Qt::LeftButton);
        QCOMPARE(o.keuze, std::nullopt);

        // The menu is built without being popped up, and its action is found by object name and
        // triggered directly.
        QMenu* menu = t.maakMenu(o.bewaard()[2], &t);
        menu->findChild<QAction*>(u"Naam wijzigen…"_s)->trigger();
        QVERIFY(t.naamvraag());
        QCOMPARE(t.naamveld()->placeholderText(), u"Bijvoorbeeld: jaarplan koper 4de graad"_s);
        QTRY_VERIFY(t.naamvraag()->isVisible());
        afdruk(*t.naamvraag(), u"jaarplanbijlagen-naam"_s);
        // The spaces around the name are typed on purpose: the stored name must come back without
        // them.
        QTest::keyClicks(t.naamveld(), u" Foto van het bord "_s);
        t.naamvraag()->findChild<QPushButton*>(u"bewaar"_s)->click();
        QTRY_VERIFY(!t.naamvraag());
        QCOMPARE(o.bewaard()[2].naam, u"Foto van het bord"_s);
        QTRY_COMPARE(t.rijen()[2]->findChild<QLabel*>(u"titel"_s)->text(), u"Foto van het bord"_s);
    }

private:
    QTemporaryDir m_tijdelijk;
};

// The widgets need a full QApplication, which this macro creates.
QTEST_MAIN(JaarplanbijlagenTest)
#include "JaarplanbijlagenTest.moc"

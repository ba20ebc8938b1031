// The print button offscreen: disabled without an academy, the panel above the button, "Maak PDF"
// through Return, the save dialog with the proposed file name, and the notice when the file cannot be
// written.
#include "../Afdruk.h"
#include "../Bestandskeuze.h"
#include "../Pdflezer.h"
#include "Gridopstelling.h"

#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Weekrooster/RoosterafdrukModel.h"
#include "Tarsendo/Weekrooster/Roosterafdrukknop.h"

#include <QFrame>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The button at the foot of a window, as in the week screen's bottom bar.
struct Balk {
    Gridopstelling g;
    QWidget venster;
    Roosterafdrukknop* knop;

    Balk() {
        auto* lagen = new QVBoxLayout(&venster);
        lagen->addStretch(1);
        knop = new Roosterafdrukknop(g.scherm);
        lagen->addWidget(knop, 0, Qt::AlignLeft);
        venster.resize(700, 500);
        venster.move(100, 200);
        venster.show();
    }
};

} // namespace

class RoosterafdrukknopTest : public QObject {
    Q_OBJECT

private slots:
    void knopZonderAcademie() {
        Balk b;
        QVERIFY(b.knop->knop()->isEnabled());
        QCOMPARE(b.knop->knop()->toolTip(), RoosterafdrukModel::knophulp);
        b.g.a.zetAcademies({});
        QVERIFY(!b.knop->knop()->isEnabled());
    }

    void paneelBovenDeKnop() {
        Balk b;
        b.g.scherm.zetFilter(u"A"_s);
        QTest::mouseClick(b.knop->knop(), Qt::LeftButton);
        QFrame* paneel = b.knop->paneel();
        QTRY_VERIFY(paneel->isVisible());
        QCOMPARE(paneel->width(), 340);
        const QRect knop(b.knop->knop()->mapToGlobal(QPoint()), b.knop->knop()->size());
        QVERIFY(paneel->geometry().bottom() < knop.top());
        QCOMPARE(b.knop->academieveld()->gekozenNaam(), u"Wilgenveld"_s);
        QCOMPARE(b.knop->vestigingveld()->gekozenNaam(), RoosterafdrukModel::alleVestigingen);
        QCOMPARE(b.knop->tellinglabel()->text(), u"4 lesuren"_s);
        QVERIFY(b.knop->maakknop()->isEnabled());
        afdruk(*paneel, u"roosterafdrukpaneel"_s);

        // The count and the button follow the choice at once.
        emit b.knop->academieveld()->gekozen(u"C"_s);
        QCOMPARE(b.knop->tellinglabel()->text(), RoosterafdrukModel::geenUren);
        QVERIFY(!b.knop->maakknop()->isEnabled());
        QTest::keyClick(paneel, Qt::Key_Return);
        QVERIFY(!b.knop->findChild<QFileDialog*>());

        // Closing the panel some other way closes the choice.
        paneel->hide();
        QVERIFY(!b.knop->model().afdrukKiezen());
    }

    // Return makes the PDF, proposes its name and writes it where the teacher said.
    void maakMetReturn() {
        Balk b;
        QTemporaryDir map;
        QTest::mouseClick(b.knop->knop(), Qt::LeftButton);
        QTRY_VERIFY(b.knop->paneel()->isVisible());
        QTest::keyClick(b.knop->paneel(), Qt::Key_Return);
        QFileDialog* vraag = openBestandsvenster();
        QVERIFY(vraag);
        QCOMPARE(QFileInfo(vraag->selectedFiles().value(0)).fileName(),
                 u"Weekrooster 2025–2026 Wilgenveld.pdf"_s);
        QVERIFY(!b.knop->paneel()->isVisible());
        QVERIFY(kiesInBestandsvenster(vraag, {map.filePath(u"rooster.pdf"_s)}));
        QCOMPARE(b.knop->model().afdruk(), std::nullopt);
        QCOMPARE(b.g.scherm.melding(), std::nullopt);
        QCOMPARE(paginas(map.filePath(u"rooster.pdf"_s)).first, 1);
    }

    // A cancelled question says nothing; a file that cannot be written says so.
    void annulerenEnSchrijffout() {
        Balk b;
        QTest::mouseClick(b.knop->knop(), Qt::LeftButton);
        QTest::mouseClick(b.knop->maakknop(), Qt::LeftButton);
        QFileDialog* vraag = openBestandsvenster();
        QVERIFY(vraag);
        static_cast<QDialog*>(vraag)->reject();
        QCOMPARE(b.knop->model().afdruk(), std::nullopt);
        QCOMPARE(b.g.scherm.melding(), std::nullopt);

        QTemporaryDir map;
        QTest::mouseClick(b.knop->knop(), Qt::LeftButton);
        QTest::mouseClick(b.knop->maakknop(), Qt::LeftButton);
        QVERIFY(kiesBestanden({map.filePath(u"weg/rooster.pdf"_s)}));
        QCOMPARE(b.g.scherm.melding(), u"Het rooster kon niet als pdf gemaakt worden."_s);
        QCOMPARE(b.knop->model().afdruk(), std::nullopt);
    }
};

QTEST_MAIN(RoosterafdrukknopTest)
#include "RoosterafdrukknopTest.moc"

// What the year-plan sheet and the template sheet share, on screen: the save panel of an export
// proposes the file name with its extension, so a name with a dot in it (a grade "2.3", "Ann M.") is
// still saved as a CSV or PDF file.
#include "Sjabloonopstelling.h"

#include "Tarsendo/Jaarplannen/Jaarplanblad.h"
#include "Tarsendo/Jaarplannen/Sjabloonblad.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QTest>

#include <memory>

class JaarplanbladbasisTest : public QObject {
    Q_OBJECT

private slots:
    void bewaarpaneelMetExtensie_data() {
        QTest::addColumn<bool>("sjabloon");
        QTest::addColumn<bool>("pdf");
        QTest::newRow("jaarplan als pdf") << false << true;
        QTest::newRow("sjabloon als rekenblad") << true << false;
        QTest::newRow("sjabloon als pdf") << true << true;
    }
    void bewaarpaneelMetExtensie() {
        QFETCH(bool, sjabloon);
        QFETCH(bool, pdf);
        Sjabloonopstelling o;
        o.a->zetLeerlingen({leerling(u"P"_s, u"A"_s, u"Ann M."_s)});
        std::unique_ptr<QWidget> blad;
        std::function<QString()> naam;
        if (sjabloon) {
            auto* b = new Sjabloonblad(new SjabloonbladModel(*o.a, u"S1"_s));
            blad.reset(b);
            pdf ? b->model().bewaarAlsPdf() : b->model().bewaarAlsRekenblad();
            naam = [b] { return b->model().afdruknaam(); };
        } else {
            auto* b = new Jaarplanblad(new JaarplanbladModel(*o.a, *o.a->inschrijvingMetId(u"I"_s)));
            blad.reset(b);
            pdf ? b->model().bewaarAlsPdf() : b->model().bewaarAlsRekenblad();
            naam = [b] { return b->model().afdruknaam(); };
        }
        blad->resize(1240, 860);
        blad->show();
        QVERIFY(QTest::qWaitForWindowExposed(blad.get()));
        QVERIFY(naam().contains(u'.'));

        QFileDialog* paneel = nullptr;
        QTRY_VERIFY((paneel = blad->findChild<QFileDialog*>(u"bewaarpaneel"_s)));
        // What accepting the panel as it stands would save.
        QCOMPARE(QFileInfo(paneel->selectedFiles().value(0)).fileName(),
                 naam() + (pdf ? u".pdf"_s : u".csv"_s));
        static_cast<QDialog*>(paneel)->reject();
    }
};

QTEST_MAIN(JaarplanbladbasisTest)
#include "JaarplanbladbasisTest.moc"

#include "Tarsendo/Onderdelen/Iconen.h"

#include "Kern/Hulp/Hulponderwerp.h"
#include "Kern/Materiaal/Bijlagesoort.h"
#include "Tarsendo/Hoofdscherm/Zijbalkinhoud.h"
#include "Tarsendo/Instellingen/VakkenkiezerModel.h"
#include "Tarsendo/Planner/NaamregelModel.h"
#include "Tarsendo/Planner/UurkaartModel.h"

#include <QFile>
#include <QSvgRenderer>
#include <QTest>

using namespace Qt::StringLiterals;

// Every symbol a screen names has a drawing of its own, not the stand-in for an unknown symbol.
class IconenTest : public QObject {
    Q_OBJECT

private slots:
    void elkSymboolHeeftEenTekening_data() {
        QTest::addColumn<QString>("symbool");
        // Every row the sidebar can show: all counts set, so every optional row is there.
        Zijbalkcijfers alles;
        for (qint64* n : {&alles.vandaag, &alles.alleLessen, &alles.leswijzigingen, &alles.activiteiten,
                          &alles.toonmomenten, &alles.alleWerken, &alles.favorieten, &alles.eigenMateriaal,
                          &alles.leerlingmateriaal, &alles.delingenDoorMij, &alles.geleendeBibliotheken,
                          &alles.alleLeerlingen, &alles.ongelezenBerichten, &alles.gearchiveerd,
                          &alles.onvolledigeLeerlingen, &alles.ontbrekendeLessen, &alles.lesmomenten})
            *n = 1;
        for (const auto& sectie : Zijbalkinhoud::secties(alles, std::nullopt))
            for (const auto& rij : sectie.rijen)
                QTest::addRow("%s: %s", qPrintable(sectie.titel), qPrintable(rij.titel)) << rij.symbool;
        // The sidebar's menu, footer and hint, and the sign-in screen's provider buttons.
        for (const auto& symbool : {u"macwindow.badge.plus"_s, u"plus.square.on.square"_s, u"power"_s,
                                    u"info"_s, u"eye.slash"_s, u"apple.logo"_s, u"g.circle.fill"_s})
            QTest::addRow("%s", qPrintable(symbool)) << symbool;
        // The account page: its cards, the sign-in methods and the code's state.
        for (const auto& symbool : {u"person"_s, u"person.badge.key"_s, u"lock"_s, u"info.circle"_s,
                                    u"doc.text"_s, u"trash"_s, u"apple.logo"_s, u"g.circle"_s, u"envelope"_s,
                                    u"checkmark.circle"_s, u"exclamationmark.circle"_s})
            QTest::addRow("mijn account: %s", qPrintable(symbool)) << symbool;
        // The main window's toolbar, notice, help button and lesson-moment pill.
        for (const auto& symbool :
             {u"paperplane"_s, u"calendar.badge.plus"_s, u"person.badge.plus"_s, u"doc.text"_s,
              u"square.and.arrow.up"_s, u"pencil"_s, u"ellipsis.circle"_s, u"sparkles"_s, u"plus"_s,
              u"building.2"_s, u"checklist"_s, u"eye"_s, u"chevron.right"_s, u"questionmark"_s,
              u"list.bullet"_s, u"calendar"_s})
            QTest::addRow("venster: %s", qPrintable(symbool)) << symbool;
        // The activities screen: its cards, their buttons and its notices.
        for (const auto& symbool :
             {u"calendar.badge.clock"_s, u"checkmark.seal"_s, u"music.mic"_s, u"pianokeys"_s, u"bell"_s,
              u"bell.fill"_s, u"eye"_s, u"eye.slash"_s, u"line.3.horizontal.decrease"_s, u"party.popper"_s})
            QTest::addRow("activiteiten: %s", qPrintable(symbool)) << symbool;
        // The floating notices.
        for (const auto& symbool :
             {u"arrow.forward.circle.fill"_s, u"clock.arrow.circlepath"_s, u"checkmark.circle.fill"_s})
            QTest::addRow("melding: %s", qPrintable(symbool)) << symbool;
        // The subject picker's family cards by group, its other cards, and the subject sheet.
        for (const QString& groep : Academie::Instrument::vakgroepen + QStringList{u"Eigen"_s})
            QTest::addRow("vakgroep: %s", qPrintable(groep)) << VakkenkiezerModel::vakgroepsymbool(groep);
        for (const auto& symbool : {u"star"_s, u"star.fill"_s, u"plus.square.dashed"_s, u"music.note"_s,
                                    u"arrow.triangle.2.circlepath"_s})
            QTest::addRow("vakken: %s", qPrintable(symbool)) << symbool;
        // The sheets that add a weekly moment or a one-off lesson.
        for (const auto& symbool :
             {u"clock"_s, u"lightbulb"_s, u"exclamationmark.triangle"_s, u"beach.umbrella"_s, u"person.2"_s})
            QTest::addRow("lesmoment: %s", qPrintable(symbool)) << symbool;
        // The marks of the planner's proposal board.
        for (const NaamregelModel::Teken& teken :
             {NaamregelModel::opVoorkeur, NaamregelModel::nietGekozen, NaamregelModel::heeftLesuur,
              NaamregelModel::verzet, UurkaartModel::gemengdteken})
            QTest::addRow("voorstel: %s", qPrintable(teken.symbool)) << teken.symbool;
        // The drawing sheet's tools and history.
        for (const auto& symbool : {u"pencil.tip"_s, u"highlighter"_s, u"eraser"_s, u"arrow.uturn.backward"_s,
                                    u"arrow.uturn.forward"_s, u"chevron.down"_s, u"checkmark"_s})
            QTest::addRow("tekenblad: %s", qPrintable(symbool)) << symbool;
        // The attachments card: its header and the symbol of every kind of file.
        QTest::addRow("bijlagen: paperclip") << u"paperclip"_s;
        for (const auto& soort :
             {u"application/pdf"_s, u"image/png"_s, u"audio/mpeg"_s, u"text/plain"_s,
              u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s,
              u"application/vnd.openxmlformats-officedocument.presentationml.presentation"_s})
            QTest::addRow("bijlage: %s", qPrintable(soort)) << Bijlagesoort::symbool(soort);
        // The help window's topics and controls, and the round help button.
        for (const Hulponderwerp onderwerp : Hulponderwerpen::alle())
            QTest::addRow("hulp: %s", qPrintable(Hulponderwerpen::symbool(onderwerp)))
                << Hulponderwerpen::symbool(onderwerp);
        for (const auto& symbool : {u"questionmark"_s, u"magnifyingglass"_s, u"xmark.circle.fill"_s,
                                    u"chevron.up"_s, u"arrow.forward.circle"_s})
            QTest::addRow("hulp: %s", qPrintable(symbool)) << symbool;
    }
    void elkSymboolHeeftEenTekening() {
        QFETCH(QString, symbool);
        QVERIFY(Iconen::bekend(symbool));
        QFile bestand(Iconen::bestand(symbool));
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        QSvgRenderer tekenaar(bestand.readAll());
        QVERIFY(tekenaar.isValid());
    }
};

QTEST_MAIN(IconenTest)
#include "IconenTest.moc"

// The own-reason sheet: the reason reaches the host trimmed, a blank one cannot be saved (button and
// Return alike), the starting text is shown untouched, and cancelling never saves.
#include "Tarsendo/Onderdelen/EigenReden.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/EigenRedenModel.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class EigenRedenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> m_scherm;
    QStringList m_bewaard;

    EigenReden* open(const QString& begin) {
        return EigenReden::open(
            m_scherm.get(), [this](const QString& r) { m_bewaard.append(r); }, begin);
    }

private slots:
    void init() {
        m_bewaard.clear();
        m_scherm = std::make_unique<QWidget>();
        m_scherm->resize(600, 400);
        m_scherm->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_scherm.get()));
    }
    void cleanup() { m_scherm.reset(); }

    void reden_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<bool>("kan");
        QTest::addColumn<QString>("bewaard");
        QTest::newRow("leeg") << QString() << false << QString();
        QTest::newRow("spaties") << u"   "_s << false << QString();
        QTest::newRow("tabs en regels") << u"\t\n \n"_s << false << QString();
        QTest::newRow("spaties rond") << u"  Examen  notenleer \t"_s << true << u"Examen  notenleer"_s;
    }
    void reden() {
        QFETCH(QString, getypt);
        QFETCH(bool, kan);
        QFETCH(QString, bewaard);
        EigenRedenModel model([this](const QString& r) { m_bewaard.append(r); }, QString());
        QSignalSpy sluiten(&model, &EigenRedenModel::sluiten);
        model.zetTekst(getypt);
        QCOMPARE(model.kanBewaren(), kan);
        model.bewaar();
        QCOMPARE(m_bewaard, kan ? QStringList{bewaard} : QStringList());
        QCOMPARE(sluiten.count(), kan ? 1 : 0);
    }

    // Opened empty: the placeholder and a disabled "Bewaar"; Return does nothing while blank and the
    // sheet stays; a typed reason saves trimmed by Return and closes the sheet.
    void returnInHetVeld() {
        QPointer<EigenReden> blad = open(QString());
        QVERIFY(QTest::qWaitForWindowExposed(blad.data()));
        QCOMPARE(blad->width(), EigenReden::breedte);
        QCOMPARE(blad->windowModality(), Qt::WindowModal);
        QCOMPARE(blad->veld()->placeholderText(), u"Examen notenleer"_s);
        QVERIFY(!blad->bewaarknop()->isEnabled());
        QTest::keyClicks(blad->veld(), u"   "_s);
        QVERIFY(!blad->bewaarknop()->isEnabled());
        QTest::keyClick(blad->veld(), Qt::Key_Return);
        QVERIFY(blad && blad->isVisible());
        QVERIFY(m_bewaard.isEmpty());

        QTest::keyClicks(blad->veld(), u"Ziek "_s);
        QVERIFY(blad->bewaarknop()->isEnabled());
        QTest::keyClick(blad->veld(), Qt::Key_Return);
        QCOMPARE(m_bewaard, QStringList{u"Ziek"_s});
        QTRY_VERIFY(!blad);
    }

    // Reopened with the current reason: shown exactly as given; Escape after a change saves nothing.
    void escapeNaWijziging() {
        QPointer<EigenReden> blad = open(u" Concert "_s);
        QVERIFY(QTest::qWaitForWindowExposed(blad.data()));
        QCOMPARE(blad->veld()->text(), u" Concert "_s);
        QVERIFY(blad->bewaarknop()->isEnabled());
        QTest::keyClicks(blad->veld(), u"wedstrijd"_s);
        QTest::keyClick(blad->veld(), Qt::Key_Escape);
        QTRY_VERIFY(!blad);
        QVERIFY(m_bewaard.isEmpty());
    }

    void annuleerEnBewaar() {
        QPointer<EigenReden> blad = open(u"Optreden"_s);
        QVERIFY(QTest::qWaitForWindowExposed(blad.data()));
        blad->annuleerknop()->click();
        QTRY_VERIFY(!blad);
        QVERIFY(m_bewaard.isEmpty());

        blad = open(u"Optreden "_s);
        QVERIFY(QTest::qWaitForWindowExposed(blad.data()));
        blad->bewaarknop()->click();
        QCOMPARE(m_bewaard, QStringList{u"Optreden"_s});
        QTRY_VERIFY(!blad);
    }
};

QTEST_MAIN(EigenRedenTest)
#include "EigenRedenTest.moc"

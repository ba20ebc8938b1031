// A name a teacher typed shows as typed wherever it goes: in a label, a tooltip, a button and a menu,
// markup stays text, "&" stays a character and not the mark of a shortcut key, and a text far too long
// for any screen is cut off before a widget measures it.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Instellingen/Instellingrij.h"
#include "Tarsendo/Lesmomenten/Lesmomentrondje.h"
#include "Tarsendo/Lessen/DagRij.h"
#include "Tarsendo/Onderdelen/Academiekleur.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Regelmenu.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Weekrooster/Roosterkeuzepil.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

QString langeNaam() {
    QString naam;
    for (int i = 0; naam.size() < 100000; ++i)
        naam += u"Annelies"_s + QString::number(i) + u' ';
    return naam.left(100000);
}

// What a tooltip shows: a text that looks like markup is read as markup.
QString getoondeTip(const QString& tip) {
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// What a menu shows of an entry's text, and whether it makes a key a shortcut.
void vergelijkMenu(const QList<QAction*>& acties, const QString& verwacht) {
    QCOMPARE(acties.size(), 1);
    QCOMPARE(acties.first()->iconText(), verwacht);
    QVERIFY(QKeySequence::mnemonic(acties.first()->text()).isEmpty());
}

void vergelijkLabel(const QLabel* label, const QString& verwacht) {
    QVERIFY(label);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), verwacht);
}

} // namespace

class GetypteTekstenTest : public QObject {
    Q_OBJECT

private slots:
    void ingekort_data();
    void ingekort();
    void labels_data() { namen(); }
    void labels();
    void tooltips_data() { namen(); }
    void tooltips();
    void menus_data() { namen(); }
    void menus();

private:
    // Names as a teacher may type or paste them.
    static void namen();
};

void GetypteTekstenTest::ingekort_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<qsizetype>("grens");
    QTest::addColumn<QString>("verwacht");
    QTest::newRow("korter") << u"Piano"_s << qsizetype(5) << u"Piano"_s;
    QTest::newRow("langer") << u"Pianoles"_s << qsizetype(5) << u"Piano…"_s;
    // A character outside the basic plane is two code units: cut before it, never through it.
    QTest::newRow("door een teken heen") << u"Ann🎹🎹"_s << qsizetype(4) << u"Ann…"_s;
    QTest::newRow("na een teken") << u"Ann🎹🎹"_s << qsizetype(5) << u"Ann🎹…"_s;
}

void GetypteTekstenTest::ingekort() {
    QFETCH(QString, tekst);
    QFETCH(qsizetype, grens);
    QFETCH(QString, verwacht);
    QCOMPARE(::ingekort(tekst, grens), verwacht);
}

void GetypteTekstenTest::namen() {
    QTest::addColumn<QString>("naam");
    QTest::newRow("vet") << u"<b>x</b>"_s;
    QTest::newRow("beeld") << u"<img src=x>"_s;
    QTest::newRow("kop") << u"<h1>Ann</h1> & Co"_s;
    QTest::newRow("ampersand") << u"&Piano"_s;
    QTest::newRow("twee ampersands") << u"Piano && Zang"_s;
    QTest::newRow("van rechts naar links") << u"Ann \u202Eonaip"_s;
    QTest::newRow("lang") << langeNaam();
}

void GetypteTekstenTest::labels() {
    QFETCH(QString, naam);
    const QString verwacht = ::ingekort(naam);
    QVERIFY(verwacht.size() <= tekstgrens + 1);

    std::unique_ptr<QLabel> label(tekstlabel(naam, QFont(), Qt::black));
    vergelijkLabel(label.get(), verwacht);
    QLabel gewoon;
    zetTekst(&gewoon, naam);
    vergelijkLabel(&gewoon, verwacht);

    Instellingrij rij(naam, naam, std::nullopt, true, Qt::AlignVCenter, nullptr);
    vergelijkLabel(rij.titel(), verwacht);
    vergelijkLabel(rij.findChild<QLabel*>(u"ondertitel"_s), verwacht);

    std::unique_ptr<QLabel> regel(DagRij::regel(naam, QFont(), Qt::black));
    vergelijkLabel(regel.get(), verwacht);

    // The eliding label keeps the whole text but shows and measures only what can show.
    Afkaplabel afkap(naam);
    QCOMPARE(afkap.textFormat(), Qt::PlainText);
    afkap.resize(100000, 30);
    QCOMPARE(afkap.getoond(), verwacht);
    const int rand = afkap.fontMetrics().maxWidth() * 2;
    QVERIFY(afkap.sizeHint().width() <= afkap.fontMetrics().horizontalAdvance(verwacht) + rand);
}

void GetypteTekstenTest::tooltips() {
    QFETCH(QString, naam);
    const QString verwacht = ::ingekort(naam);
    QCOMPARE(getoondeTip(platteTip(naam)), verwacht);

    Academie academie = ::academie(u"A1"_s, naam);
    Academiestip stip(academie, 8);
    QCOMPARE(getoondeTip(stip.toolTip()), verwacht);

    Opstelling o;
    Administratie& a = o.maak();
    a.zetAcademies({academie});
    Lesmomentrondje rondje(a, lesuur(u"U1"_s, u"A1"_s), 20);
    QCOMPARE(getoondeTip(rondje.toolTip()), verwacht);

    Regelmenu menu({{naam, 1}}, 1);
    QCOMPARE(getoondeTip(menu.toolTip()), verwacht);
}

void GetypteTekstenTest::menus() {
    QFETCH(QString, naam);
    const QString verwacht = ::ingekort(naam);

    QMenu gewoon;
    gewoon.addAction(menutekst(naam));
    vergelijkMenu(gewoon.actions(), verwacht);

    Regelmenu regelmenu({{naam, 1}}, 1);
    QCOMPARE(regelmenu.text(), verwacht);
    vergelijkMenu(regelmenu.Menuknop::keuzes()->actions(), verwacht);

    Roosterkeuzepil pil(u"Nieuw uur in"_s);
    pil.zetKeuzes({{naam, 1}}, 1);
    QCOMPARE(pil.naam(), verwacht);
    pil.vulLijst();
    vergelijkMenu(pil.lijst()->actions(), verwacht);
}

QTEST_MAIN(GetypteTekstenTest)
#include "GetypteTekstenTest.moc"

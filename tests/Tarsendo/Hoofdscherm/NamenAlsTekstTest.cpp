// Every name a teacher typed shows as typed: markup in a name is never read as markup, in a label, a
// tooltip or a menu, on every screen of the main window.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QLabel>
#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;
using Model = HoofdSchermModel;
using Z = Zijbalkkeuze;

namespace {

// Each name carries a tag of its own, so metOpmaak knows all three. The academy's name also has an
// ampersand, which marks a shortcut letter in a Qt menu.
const QString vestiging = u"<b>Zuid</b>"_s;
const QString voornaam = u"<i>Emma</i>"_s;
const QString academienaam = u"<u>Kunst</u> & Co"_s;

// Looks for the opening tags as literal characters. A name that was escaped holds &lt;b&gt;
// instead and does not match, so a tooltip escaped for display passes.
bool metOpmaak(const QString& tekst) {
    return tekst.contains(u"<b>"_s) || tekst.contains(u"<i>"_s) || tekst.contains(u"<u>"_s);
}

struct Vaste {
    Opstelling o;
    std::shared_ptr<Administratie> a;
    std::unique_ptr<HoofdScherm> scherm;

    Vaste() {
        a = std::make_shared<Administratie>(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt, o.bestanden,
                                            &o.doelen, o.klok, o.voorkeuren);
        a->zetSchooljaar(Schooljaar{2025});
        Academie ac = academie(u"A1"_s, academienaam);
        ac.vestigingen = QList<Academie::Vestiging>{{u"V1"_s, vestiging, std::nullopt}};
        a->zetAcademies({ac});
        a->zetLeerlingen({leerling(u"L1"_s, u"A1"_s, voornaam)});
        // 720 minutes from midnight puts this hour at 12:00 on Wednesday.
        Lesuur u = lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::woensdag, 720);
        u.vestiging = u"V1"_s;
        a->zetLesuren({u});
        Inschrijving i = inschrijving(u"I1"_s, u"L1"_s);
        i.lesuurIds = {u"U1"_s};
        a->zetInschrijvingen({i});
        a->zetGeladen(true);
    }

    // Builds the model by hand, with the clock of the setup and a calendar fixed to Brussels and
    // Belgian Dutch, and then moves it into the window. The model refers to the store, which the
    // window shares.
    HoofdScherm& maak(Z keuze) {
        auto model = std::make_unique<Model>(*a, Model::Opties{keuze, false, true}, o.klok,
                                             Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s)));
        scherm = std::make_unique<HoofdScherm>(a, std::move(model), Schermregister(), nullptr, nullptr,
                                               &o.voorkeuren);
        scherm->resize(1440, 900);
        scherm->show();
        return *scherm;
    }
};

} // namespace

class NamenAlsTekstTest : public QObject {
    Q_OBJECT

private slots:
    void hulpmiddelen();
    void schermen_data();
    void schermen();
};

void NamenAlsTekstTest::hulpmiddelen() {
    QCOMPARE(platteTip(u"Vorige leerling: Ann"_s), u"Vorige leerling: Ann"_s);
    // A tooltip with tags in it is read by Qt as rich text. The document does the same here, and
    // its plain text must give the tags back as typed.
    QTextDocument tip;
    tip.setHtml(platteTip(u"Vorige leerling: "_s + voornaam));
    QCOMPARE(tip.toPlainText(), u"Vorige leerling: "_s + voornaam);
    // Menus keep tags as they are but take a single ampersand for a shortcut mark, so it is
    // doubled: & Co becomes && Co.
    QCOMPARE(menutekst(academienaam), u"<u>Kunst</u> && Co"_s);
}

void NamenAlsTekstTest::schermen_data() {
    QTest::addColumn<Z>("keuze");
    QTest::addColumn<std::function<void(Model::Stand&)>>("stand");
    // Whether the screen shows the names in labels; the others paint them (always as plain text).
    QTest::addColumn<bool>("inLabels");
    const std::function<void(Model::Stand&)> niets = [](Model::Stand&) {};
    // The column is a std::function, and Qt Test wants exactly that type, so each lambda is
    // wrapped before it is streamed.
    QTest::newRow("academies") << Z::instellingen << std::function<void(Model::Stand&)>([](Model::Stand& s) {
        s.geselecteerdeInstelling = Instelling::academies;
    }) << true;
    QTest::newRow("leerlingfiche") << Z::alleLeerlingen
                                   << std::function<void(Model::Stand&)>(
                                          [](Model::Stand& s) { s.geselecteerdeLeerlingen = {u"L1"_s}; })
                                   << true;
    QTest::newRow("leerlingentabel") << Z::leerlingentabel << niets << false;
    QTest::newRow("weekrooster") << Z::weekrooster << niets << false;
    QTest::newRow("lesmomentfiche") << Z::lesmomenten
                                    << std::function<void(Model::Stand&)>(
                                           [](Model::Stand& s) { s.geselecteerdeLesuren = {u"U1"_s}; })
                                    << true;
    QTest::newRow("lesblad") << Z::vandaag << std::function<void(Model::Stand&)>([](Model::Stand& s) {
        s.geselecteerdeInschrijving = u"I1"_s;
    }) << true;
    QTest::newRow("alle lessen") << Z::alleLessen << niets << false;
}

void NamenAlsTekstTest::schermen() {
    QFETCH(Z, keuze);
    QFETCH(std::function<void(Model::Stand&)>, stand);
    QFETCH(bool, inLabels);
    Vaste v;
    HoofdScherm& s = v.maak(keuze);
    s.model().wijzig(stand);
    QTest::qWait(20);
    afdruk(s, u"namen-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));

    int getoond = 0;
    // Labels on pages that are not shown are passed over, so the count below proves a name on the
    // screen in view.
    for (const QLabel* label : s.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&s) || !metOpmaak(label->text()))
            continue;
        ++getoond;
        // With the automatic format a label guesses from the content whether it holds markup, so a
        // name with a tag must be set to plain text explicitly.
        if (label->textFormat() != Qt::PlainText)
            QFAIL(qPrintable(u"Opmaak gelezen in label "_s + label->objectName() + u": "_s + label->text()));
    }
    // A tooltip has no format to ask for, so its raw string is searched: a bare tag in it would be
    // read as markup. Hidden widgets are included here.
    for (const QWidget* w : s.findChildren<QWidget*>())
        if (metOpmaak(w->toolTip()))
            QFAIL(qPrintable(u"Opmaak gelezen in tooltip van "_s +
                             QString::fromLatin1(w->metaObject()->className()) + u": "_s + w->toolTip()));
    // Guards against a screen where no name was found and the first loop had nothing to judge.
    QVERIFY2(!inLabels || getoond > 0, "the screen shows a name");
}

QTEST_MAIN(NamenAlsTekstTest)
#include "NamenAlsTekstTest.moc"

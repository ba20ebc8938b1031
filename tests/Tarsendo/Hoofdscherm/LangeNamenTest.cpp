// The main window as the application builds it, with a pupil whose name is very long: the sidebar and
// the list keep their widths, long names are cut off with an ellipsis, and the sidebar shows all it
// should without scrolling at the usual window sizes.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Hulp/Stappenplanvoorkeuren.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Hoofdscherm/Lesmomentpil.h"
#include "Tarsendo/Hoofdscherm/Tijdmelding.h"
#include "Tarsendo/Hoofdscherm/Zijbalk.h"
#include "Tarsendo/Hoofdscherm/Zijbalkrij.h"
#include "Tarsendo/Hoofdscherm/Zijbalktip.h"
#include "Tarsendo/Leerlingen/Contactblok.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Afkapveld.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Lesmomentbalk.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QtMath>

using namespace Qt::StringLiterals;
using Z = Zijbalkkeuze;

namespace {

// The lesson of yesterday was not written. Days are counted as the window counts them, on the
// computer's calendar: near midnight Brussels may already be a day further.
QDateTime gisteren() {
    return Klok::systeem().nu().addDays(-1);
}

bool gisterenDitSchooljaar() {
    return Schooljaar::startJaarVoor(gisteren(), Kalender::vanHetSysteem()) ==
           Schooljaar::vanVandaag(Klok::systeem()).startJaar;
}

QString langeNaam() {
    QString naam;
    while (naam.size() < 300)
        naam += u"Annelies-Marie "_s;
    return naam.left(300).trimmed();
}

// An address and a subject the usual columns cannot show whole.
const QString mailadres = u"claes.gezin.annelies-marie@muziekacademie-voorbeeld.be"_s;
const QString groepsvak = u"Groepsmusiceren instrumentaal 2e graad"_s;

// A store of this school year (the window reads the system's clock) with a weekly hour whose past
// lessons were never written, so the sidebar has its "Aandacht" section.
struct Vaste {
    Opstelling o;
    std::shared_ptr<Administratie> a;
    std::unique_ptr<HoofdScherm> scherm;

    explicit Vaste(const QString& voornaam) {
        const Schooljaar jaar = Schooljaar::vanVandaag(Klok::systeem());
        a = std::shared_ptr<Administratie>(o.maakOp(std::make_shared<Nepbewaarplaats>(o.g)).release());
        a->zetSchooljaar(jaar);
        a->zetAcademies({academie(u"A1"_s, u"Academie Noord"_s)});
        Leerling l1 = leerling(u"L1"_s, u"A1"_s, voornaam);
        l1.contact = {contactgegeven(u"C1"_s, Contactgegeven::Soort::email, mailadres, false, u"Mama"_s)};
        a->zetLeerlingen({l1, leerling(u"L2"_s, u"A1"_s, u"Bo"_s, u"Aerts"_s)});
        const auto dag = Weekdag(Kalender::vanHetSysteem().weekdag(gisteren()));
        Lesuur u = lesuur(u"U1"_s, u"A1"_s, jaar.startJaar, dag, 900);
        Lesuur groep = lesuur(u"UG"_s, u"A1"_s, jaar.startJaar, dag, 1000);
        groep.vak = groepsvak;
        groep.maxLeerlingen = 10;
        a->zetLesuren({u, groep});
        Inschrijving i = inschrijving(u"I1"_s, u"L1"_s, jaar.startJaar);
        i.lesuurIds = {u"U1"_s};
        Inschrijving g = inschrijving(u"I2"_s, u"L2"_s, jaar.startJaar);
        g.lesuurIds = {u"UG"_s};
        a->zetInschrijvingen({i, g});
        a->zetGeladen(true);
        // The rows and the tip alone: with the step plan's card below them the list scrolls at the
        // least size.
        o.voorkeuren.zet(Stappenplanvoorkeuren::verborgenSleutel({}), true);
    }

    HoofdScherm& maak(Z keuze, QSize maat) {
        scherm = std::make_unique<HoofdScherm>(a, nullptr, nullptr, o.voorkeuren, nullptr,
                                               HoofdScherm::Opties{keuze, false, true});
        scherm->resize(maat);
        scherm->show();
        QTest::qWait(30);
        return *scherm;
    }
};

QList<int> kolombreedtes(const HoofdScherm& s) {
    auto* splitser = s.findChild<QSplitter*>();
    return splitser ? splitser->sizes() : QList<int>{};
}

} // namespace

class LangeNamenTest : public QObject {
    Q_OBJECT

private slots:
    void kolommenHoudenHunBreedte_data();
    void kolommenHoudenHunBreedte();
    void zijbalkZonderRolbalk_data();
    void zijbalkZonderRolbalk();
    void kleinsteVensterBlijftKlein_data();
    void kleinsteVensterBlijftKlein();
    void afgesnedenMetWeglatingsteken_data();
    void afgesnedenMetWeglatingsteken();
};

void LangeNamenTest::kolommenHoudenHunBreedte_data() {
    QTest::addColumn<Z>("keuze");
    QTest::addColumn<std::function<void(HoofdSchermModel::Stand&)>>("stand");
    using Stand = HoofdSchermModel::Stand;
    QTest::newRow("leerlingfiche") << Z::alleLeerlingen << std::function<void(Stand&)>([](Stand& s) {
        s.geselecteerdeLeerlingen = {u"L1"_s};
    });
    QTest::newRow("leerlingentabel") << Z::leerlingentabel << std::function<void(Stand&)>([](Stand&) {});
    QTest::newRow("lesmomentfiche") << Z::lesmomenten << std::function<void(Stand&)>([](Stand& s) {
        s.geselecteerdeLesuren = {u"U1"_s};
    });
    QTest::newRow("lesblad") << Z::vandaag << std::function<void(Stand&)>([](Stand& s) {
        s.datum = gisteren();
        s.geselecteerdeInschrijving = u"I1"_s;
    });
}

void LangeNamenTest::kolommenHoudenHunBreedte() {
    QFETCH(Z, keuze);
    QFETCH(std::function<void(HoofdSchermModel::Stand&)>, stand);
    Vaste kort(u"Ann"_s);
    HoofdScherm& k = kort.maak(keuze, {1440, 900});
    k.model().wijzig(stand);
    QTest::qWait(30);
    const QList<int> gewoon = kolombreedtes(k);

    Vaste lang(langeNaam());
    HoofdScherm& s = lang.maak(keuze, {1440, 900});
    s.model().wijzig(stand);
    QTest::qWait(30);
    afdruk(s, u"lange-naam-"_s + QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(s.width(), 1440);
    QCOMPARE(kolombreedtes(s), gewoon);
    // Every label that holds the name wraps it or cuts it off with an ellipsis, within the window.
    for (const QLabel* label : s.findChildren<QLabel*>())
        if (label->isVisible() && label->text().contains(u"Annelies-Marie"_s) && !label->wordWrap() &&
            !qobject_cast<const Afkaplabel*>(label))
            QFAIL(qPrintable(u"Afgesneden zonder weglatingsteken: "_s + label->objectName() + u" in "_s +
                             QString::fromLatin1(label->parentWidget()->metaObject()->className())));
    for (const Afkaplabel* label : s.findChildren<Afkaplabel*>()) {
        if (!label->isVisible() || !label->text().contains(u"Annelies-Marie"_s))
            continue;
        QVERIFY(label->getoond().endsWith(u'…'));
        QVERIFY(s.rect().contains(QRect(label->mapTo(&s, QPoint(0, 0)), label->size())));
    }
}

void LangeNamenTest::kleinsteVensterBlijftKlein_data() {
    kolommenHoudenHunBreedte_data();
    using Stand = HoofdSchermModel::Stand;
    const auto niets = std::function<void(Stand&)>([](Stand&) {});
    for (const Z keuze : {Z::alleLessen, Z::lessentabel, Z::weekrooster, Z::activiteiten, Z::toonmomenten,
                          Z::bibliotheek, Z::eigenMateriaal, Z::leerlingmateriaal, Z::lesNietIngevuld,
                          Z::leswijzigingen, Z::berichten, Z::jaarplannen, Z::instellingen})
        QTest::newRow(qPrintable(Zijbalkkeuzes::ruweWaarde(keuze))) << keuze << niets;
}

// At the window's least size every screen fits, also with a long name: nothing widens the window.
void LangeNamenTest::kleinsteVensterBlijftKlein() {
    QFETCH(Z, keuze);
    QFETCH(std::function<void(HoofdSchermModel::Stand&)>, stand);
    Vaste lang(langeNaam());
    HoofdScherm& s = lang.maak(keuze, {900, 560});
    s.model().wijzig(stand);
    // Long enough for the toolbar's notice, which comes a moment later, to settle the bars.
    QTest::qWait(200);
    afdruk(s, u"kleinste-"_s + QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(s.size(), QSize(900, 560));
    QVERIFY(s.minimumSizeHint().width() <= 900);
    // The time notice keeps its words: the toolbar's buttons give way first.
    for (const Tijdmelding* melding : s.findChildren<Tijdmelding*>())
        if (melding->isVisible())
            QCOMPARE(dynamic_cast<const Afkaplabel*>(melding->bericht())->getoond(),
                     melding->bericht()->text());
    // Every button of the bars shows whole in the window, in full or short form; what scrolls may
    // lie out of view.
    const auto scrolt = [&s](const QWidget* w) {
        for (; w && w != &s; w = w->parentWidget())
            if (qobject_cast<const QAbstractScrollArea*>(w))
                return true;
        return false;
    };
    for (const Getekendeknop* knop : s.findChildren<Getekendeknop*>())
        if (knop->isVisible() && knop->window() == &s && !scrolt(knop))
            QVERIFY2(s.rect().contains(QRect(knop->mapTo(&s, QPoint()), knop->size())),
                     qPrintable(knop->text()));
}

void LangeNamenTest::zijbalkZonderRolbalk_data() {
    QTest::addColumn<QSize>("maat");
    QTest::addColumn<bool>("tip");
    QTest::newRow("1440x900") << QSize(1440, 900) << true;
    QTest::newRow("1440x900 met menubalk en tabbladen") << QSize(1440, 840) << true;
    QTest::newRow("900x560") << QSize(900, 560) << false;
}

// With the "Aandacht" section every row shows without a scroll bar at the usual size and at the
// window's least size; the hint shows whole, its button in view, or steps aside when there is no room.
void LangeNamenTest::zijbalkZonderRolbalk() {
    QFETCH(QSize, maat);
    QFETCH(bool, tip);
    if (!gisterenDitSchooljaar())
        QSKIP("On the first day of a school year no lesson is missing yet");
    Vaste v(u"Ann"_s);
    HoofdScherm& s = v.maak(Z::vandaag, maat);
    afdruk(s, u"zijbalk-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
    QCOMPARE(s.size(), maat);
    auto* zijbalk = s.findChild<Zijbalk*>();
    QVERIFY(zijbalk);
    QStringList secties;
    for (const Zijbalkrij* rij : zijbalk->rijen())
        secties << rij->accessibleName();
    QVERIFY(secties.contains(u"Les niet ingevuld"_s));
    auto* rol = zijbalk->findChild<QScrollArea*>();
    QVERIFY(rol);
    QTRY_COMPARE(rol->verticalScrollBar()->maximum(), 0);
    for (const Zijbalkrij* rij : zijbalk->rijen())
        QVERIFY(rol->viewport()->rect().contains(QRect(rij->mapTo(rol->viewport(), QPoint()), rij->size())));
    auto* hint = zijbalk->findChild<Zijbalktip*>();
    QCOMPARE(hint->isVisible(), tip);
    if (tip) {
        auto* knop = hint->findChild<Pilknop*>();
        QVERIFY(knop);
        QVERIFY(
            rol->viewport()->rect().contains(QRect(knop->mapTo(rol->viewport(), QPoint()), knop->size())));
    }
}

void LangeNamenTest::afgesnedenMetWeglatingsteken_data() {
    QTest::addColumn<Z>("keuze");
    QTest::addColumn<std::function<void(HoofdSchermModel::Stand&)>>("stand");
    QTest::addColumn<QSize>("maat");
    using Stand = HoofdSchermModel::Stand;
    const QList<std::tuple<const char*, Z, std::function<void(Stand&)>>> schermen{
        {"leerlingfiche", Z::alleLeerlingen, [](Stand& s) { s.geselecteerdeLeerlingen = {u"L1"_s}; }},
        {"groepslesblad", Z::vandaag,
         [](Stand& s) {
             s.datum = gisteren();
             s.geselecteerdeInschrijving = Les::groepsinschrijvingId(u"UG"_s);
         }},
        {"lesblad", Z::vandaag,
         [](Stand& s) {
             s.datum = gisteren();
             s.geselecteerdeInschrijving = u"I1"_s;
         }},
        {"weekrooster", Z::weekrooster, [](Stand&) {}},
    };
    for (const QSize maat : {QSize(1440, 900), QSize(900, 560)})
        for (const auto& [naam, keuze, stand] : schermen)
            QTest::addRow("%s %dx%d", naam, maat.width(), maat.height()) << keuze << stand << maat;
}

// Every text shows whole, or cut off with "…" and whole in its tooltip; nothing sticks out of what
// holds it, sideways, where no scroll bar could bring it into view.
void LangeNamenTest::afgesnedenMetWeglatingsteken() {
    QFETCH(Z, keuze);
    QFETCH(std::function<void(HoofdSchermModel::Stand&)>, stand);
    QFETCH(QSize, maat);
    Vaste lang(langeNaam());
    HoofdScherm& s = lang.maak(keuze, maat);
    s.model().wijzig(stand);
    QTest::qWait(200);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    afdruk(s, u"afgesneden-"_s + tag);
    // The contact card, also where it lies out of view.
    if (auto* contact = s.findChild<Contactblok*>())
        afdruk(*contact->parentWidget(), u"contactkaart-"_s + tag);
    QCOMPARE(s.size(), maat);
    QStringList fouten;
    const auto naamVan = [](const QWidget* w) {
        return QString::fromLatin1(w->metaObject()->className()) + u'#' + w->objectName();
    };
    // The tooltip as the mouse resting on `w` brings it up.
    const auto tipVan = [](QWidget* w) {
        QHelpEvent hulp(QEvent::ToolTip, QPoint(1, 1), w->mapToGlobal(QPoint(1, 1)));
        QCoreApplication::sendEvent(w, &hulp);
        const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return tip;
    };
    const auto heel = [](const QString& tekst) { return Qt::convertFromPlainText(ingekort(tekst)); };
    for (QWidget* w : s.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != &s || w->width() <= 0)
            continue;
        // Sideways within each holder up to the window, unless a holder scrolls sideways.
        const QRect eigen(w->mapTo(&s, QPoint()), w->size());
        for (const QWidget* ouder = w->parentWidget(); ouder && ouder != &s; ouder = ouder->parentWidget()) {
            const auto* rol = qobject_cast<const QAbstractScrollArea*>(ouder->parentWidget());
            if (rol && rol->viewport() == ouder && rol->horizontalScrollBar()->isVisible())
                break;
            const QRect vak(ouder->mapTo(&s, QPoint()), ouder->size());
            if (eigen.left() < vak.left() - 1 || eigen.right() > vak.right() + 1) {
                fouten << naamVan(w) + u" steekt uit "_s + naamVan(ouder);
                break;
            }
        }
        const auto* label = qobject_cast<const QLabel*>(w);
        if (!label || label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            continue;
        if (auto* afkap = qobject_cast<Afkaplabel*>(w)) {
            if (afkap->getoond() != afkap->text() &&
                (!afkap->getoond().endsWith(u'…') ||
                 (afkap->toolTip().isEmpty() && tipVan(afkap) != heel(afkap->text()))))
                fouten << naamVan(w) + u" afgekapt zonder weglatingsteken of tooltip: "_s + afkap->getoond();
            continue;
        }
        const int nodig = qCeil(QFontMetricsF(label->font()).horizontalAdvance(label->text()));
        if (nodig > label->contentsRect().width() + 1)
            fouten << naamVan(w) + u" past niet: "_s + label->text();
    }
    // A field nobody types in shows its text whole or cut off with "…".
    for (QLineEdit* veld : s.findChildren<QLineEdit*>()) {
        if (!veld->isVisible() || veld->text().isEmpty() || veld->hasFocus())
            continue;
        const int nodig = qCeil(QFontMetricsF(veld->font()).horizontalAdvance(veld->text()));
        auto* afkap = qobject_cast<Afkapveld*>(veld);
        if (afkap ? afkap->getoond() != veld->text() &&
                        (!afkap->getoond().endsWith(u'…') || tipVan(afkap) != heel(veld->text()))
                  : nodig > veld->contentsRect().width() - 4)
            fouten << naamVan(veld) + u" afgekapt zonder weglatingsteken: "_s + veld->text();
    }
    // The view pill lies over no button or text of the bar at the foot.
    for (const Lesmomentpil* pil : s.findChildren<Lesmomentpil*>()) {
        if (!pil->isVisible())
            continue;
        const QRect pilvak(pil->mapTo(&s, QPoint()), pil->size());
        for (const Lesmomentbalk* balk : s.findChildren<Lesmomentbalk*>())
            for (const QWidget* w : balk->findChildren<QWidget*>())
                if (w->isVisible() && w->window() == &s &&
                    (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w)) &&
                    QRect(w->mapTo(&s, QPoint()), w->size()).intersects(pilvak))
                    fouten << u"De weergavepil ligt over "_s + naamVan(w);
    }
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join(u"\n"_s)));
}

QTEST_MAIN(LangeNamenTest)
#include "LangeNamenTest.moc"

// A name pasted a hundred thousand characters long: every screen of the main window shows it cut off,
// and no label, tooltip, button or menu is handed more of it than a screen can show.
#include "../../Kern/Opstelling.h"

#include "Kern/Basis/Klok.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Hoofdscherm/Schermregister.h"
#include "Tarsendo/Instellingen/Instelling.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Venster/Werkplek.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;
using Model = HoofdSchermModel;
using Z = Zijbalkkeuze;

namespace {

// Takes whole hours on the Brussels clock, so summer time counts: om(2025, 10, 15, 12) is 10:00
// UTC, because 15 October still falls in summer time.
QDateTime om(int jaar, int maand, int dag, int uur) {
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, 0), QTimeZone("Europe/Brussels"));
}

// A text of `lengte` characters that starts with `begin`; its parts differ, so a part of it is found
// only where that part was shown.
QString lang(const QString& begin, qsizetype lengte = 100000) {
    // The first piece carries no number and each round adds a space, the start and a counter:
    // Lokaal Lokaal0 Lokaal1 and so on. The last round can overshoot, so left() trims the result
    // to the exact length.
    QString tekst = begin;
    for (int i = 0; tekst.size() < lengte; ++i)
        tekst += u' ' + begin + QString::number(i);
    return tekst.left(lengte);
}

// Members are destroyed in reverse order of declaration. The setup o stands first because the
// store, the workspace and the window are all made from its parts, so it has to outlive them.
struct Wereld {
    Opstelling o;
    std::shared_ptr<Administratie> a;
    Werkplek werkplek{o.voorkeuren};
    std::unique_ptr<HoofdScherm> scherm;
    QStringList namen;

    Wereld() {
        // The clock is set and put in place before the store is built, so the present is Wednesday
        // 15 October 2025 at noon from the start and the lessons of 8 October lie a week back.
        o.klok.zet(om(2025, 10, 15, 12));
        Klok::vervangSysteem(&o.klok);
        a = std::make_shared<Administratie>(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt, o.bestanden,
                                            &o.doelen, o.klok, o.voorkeuren);
        a->zetSchooljaar(Schooljaar{2025});
        const QString academienaam = lang(u"Academie"_s);
        const QString vestiging = lang(u"Vestiging"_s);
        const QString voornaam = lang(u"Annelies"_s);
        const QString vak = lang(u"Notenleer"_s);
        const QString instrument = lang(u"Klavecimbel"_s);
        const QString lokaal = lang(u"Lokaal"_s);
        const QString werk = lang(u"Sonatine"_s);
        // The order counts: schermen compares the stored first name of L1 with the entry at index
        // 2.
        namen = {academienaam, vestiging, voornaam, vak, instrument, lokaal, werk};

        Academie ac = academie(u"A1"_s, academienaam);
        ac.vestigingen = QList<Academie::Vestiging>{{u"V1"_s, vestiging, std::nullopt}};
        a->zetAcademies({ac});
        a->zetLeerlingen({leerling(u"L1"_s, u"A1"_s, voornaam), leerling(u"L2"_s, u"A1"_s, u"Bo"_s)});
        // The start is in minutes from midnight: 840 is 14:00, the time of the lesson on 8
        // October, and 960 for the group hour below is 16:00.
        Lesuur u = lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::woensdag, 840);
        u.vestiging = u"V1"_s;
        u.lokaal = lokaal;
        Lesuur groep = lesuur(u"UG"_s, u"A1"_s, 2025, Weekdag::woensdag, 960);
        groep.vak = vak;
        groep.maxLeerlingen = 10;
        a->zetLesuren({u, groep});
        Inschrijving i = inschrijving(u"I1"_s, u"L1"_s, 2025, instrument);
        i.lesuurIds = {u"U1"_s};
        Inschrijving g = inschrijving(u"I2"_s, u"L2"_s);
        g.lesuurIds = {u"UG"_s};
        a->zetInschrijvingen({i, g});
        Les les1 = les(u"LES1"_s, u"I1"_s);
        les1.datum = om(2025, 10, 8, 14);
        // A group lesson hangs on an hour and not on one pupil, so its enrolment id is derived
        // from the hour's id. The row for the group lesson sheet selects it by the same
        // derivation.
        Les groepsles = les(u"LESG"_s, Les::groepsinschrijvingId(u"UG"_s));
        groepsles.datum = om(2025, 10, 8, 16);
        a->zetLessen({les1, groepsles});
        Werk sonatine;
        sonatine.id = u"W1"_s;
        sonatine.titel = werk;
        a->zetWerken({sonatine});
        a->zetGeladen(true);
    }
    // The window goes first, while store and clock still stand. No event loop runs here, so
    // deletions put off with deleteLater are carried out by hand. The pointer to o.klok is taken
    // back before the clock goes with the members.
    ~Wereld() {
        scherm.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Klok::vervangSysteem(nullptr);
    }

    // The reference holds until the next call or the end of the Wereld, since scherm owns the
    // window.
    HoofdScherm& open(Z keuze) {
        scherm = std::make_unique<HoofdScherm>(a, &werkplek, nullptr, o.voorkeuren, nullptr,
                                               HoofdScherm::Opties{keuze, false, true});
        scherm->resize(1300, 820);
        scherm->show();
        return *scherm;
    }
};

using Stand = std::function<void(Model::Stand&)>;

} // namespace

class LangeTekstenTest : public QObject {
    Q_OBJECT

private slots:
    void schermen_data();
    void schermen();
    void standin();
};

void LangeTekstenTest::schermen_data() {
    QTest::addColumn<Z>("keuze");
    QTest::addColumn<Stand>("stand");
    // Whether the screen shows names in widgets of their own; the others paint them.
    QTest::addColumn<bool>("inWidgets");
    // Qt Test demands that a streamed value has exactly the type of its column. A bare lambda
    // would not match, which is why niets is declared as Stand and the rows below wrap theirs.
    const Stand niets = [](Model::Stand&) {};
    QTest::newRow("vandaag") << Z::vandaag << niets << true;
    // Date and enrolment together point at the written lesson LES1, so the date must equal the one
    // the constructor gave it.
    QTest::newRow("lesblad") << Z::alleLessen << Stand([](Model::Stand& s) {
        s.datum = om(2025, 10, 8, 14);
        s.geselecteerdeInschrijving = u"I1"_s;
    }) << true;
    QTest::newRow("groepslesblad") << Z::alleLessen << Stand([](Model::Stand& s) {
        s.datum = om(2025, 10, 8, 16);
        s.geselecteerdeInschrijving = Les::groepsinschrijvingId(u"UG"_s);
    }) << true;
    QTest::newRow("lessentabel") << Z::lessentabel << niets << false;
    QTest::newRow("weekrooster") << Z::weekrooster << niets << false;
    QTest::newRow("lesmomentfiche") << Z::lesmomenten
                                    << Stand([](Model::Stand& s) { s.geselecteerdeLesuren = {u"U1"_s}; })
                                    << true;
    QTest::newRow("groepsuur") << Z::lesmomenten
                               << Stand([](Model::Stand& s) { s.geselecteerdeLesuren = {u"UG"_s}; }) << true;
    QTest::newRow("leerlingfiche") << Z::alleLeerlingen
                                   << Stand([](Model::Stand& s) { s.geselecteerdeLeerlingen = {u"L1"_s}; })
                                   << true;
    QTest::newRow("leerlingentabel") << Z::leerlingentabel << niets << false;
    QTest::newRow("les niet ingevuld") << Z::lesNietIngevuld << niets << false;
    QTest::newRow("academies") << Z::instellingen << Stand([](Model::Stand& s) {
        s.geselecteerdeInstelling = Instelling::academies;
    }) << true;
    QTest::newRow("schooljaar") << Z::instellingen << Stand([](Model::Stand& s) {
        s.geselecteerdeInstelling = Instelling::schooljaar;
    }) << false;
    QTest::newRow("bibliotheek") << Z::bibliotheek << niets << false;
}

void LangeTekstenTest::schermen() {
    QFETCH(Z, keuze);
    QFETCH(Stand, stand);
    QFETCH(bool, inWidgets);
    Wereld w;
    HoofdScherm& s = w.open(keuze);
    s.model().wijzig(stand);
    QTest::qWait(20);
    // The picture is dropped, but taking it makes the window paint, so a screen that paints names
    // itself has to get through the long texts too.
    s.grab();

    int getoond = 0;
    // Forty characters are enough to know a name by, as the seven starts differ. One text can
    // count for several names.
    const auto telGetoond = [&](const QString& tekst) {
        for (const QString& naam : std::as_const(w.namen))
            if (tekst.contains(naam.left(40)))
                ++getoond;
    };
    // A text passes with the first tekstgrens characters of a name and fails with one more. QFAIL
    // returns from the lambda alone, so the widgets after it are still looked at and can report as
    // well.
    const auto controleer = [&](const QString& tekst, const QObject* waar, const char* wat) {
        telGetoond(tekst);
        for (const QString& naam : std::as_const(w.namen))
            if (tekst.contains(naam.left(tekstgrens + 1)))
                QFAIL(qPrintable(u"Te lang in "_s + QString::fromLatin1(wat) + u" van "_s +
                                 QString::fromLatin1(waar->metaObject()->className()) + u' ' +
                                 waar->objectName()));
    };
    controleer(s.windowTitle(), &s, "venstertitel");
    for (const QWidget* x : s.findChildren<QWidget*>()) {
        controleer(x->toolTip(), x, "tooltip");
        if (const auto* afkap = qobject_cast<const Afkaplabel*>(x)) {
            // It keeps the whole text, but shows and measures only what can show.
            telGetoond(afkap->text());
            controleer(afkap->getoond(), x, "tekst");
            const QFontMetrics maten = afkap->fontMetrics();
            // The hint is held to the widest character times the limit plus two, so a label that
            // measured its whole text would stand out.
            QVERIFY(afkap->sizeHint().width() <= maten.maxWidth() * (tekstgrens + 2));
        } else if (const auto* label = qobject_cast<const QLabel*>(x)) {
            controleer(label->text(), x, "tekst");
        } else if (const auto* knop = qobject_cast<const QAbstractButton*>(x)) {
            controleer(knop->text(), x, "tekst");
        }
    }
    for (const QAction* actie : s.findChildren<QAction*>()) {
        controleer(actie->text(), actie, "menutekst");
        controleer(actie->toolTip(), actie, "tooltip");
    }
    // The check works one way: a screen with names in widgets must show at least one, which keeps
    // the loops above from passing on an empty screen. The other rows may show some or none.
    QVERIFY(!inWidgets || getoond > 0);
    // The store does hold the names whole: only what is shown is cut off.
    QCOMPARE(w.a->leerlingMetId(u"L1"_s)->voornaam, w.namen.at(2));
}

// A screen not built yet names what will come there: a pupil's name, however long, is cut off.
void LangeTekstenTest::standin() {
    const QString naam = lang(u"Annelies"_s);
    // In the second text the weekday comes after the whole long name, so it lies far past the cut.
    std::unique_ptr<QWidget> scherm(Schermregister::standinscherm(naam, naam + u" · woensdag"_s));
    int labels = 0;
    for (const QLabel* label : scherm->findChildren<QLabel*>()) {
        ++labels;
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->text().size() <= tekstgrens + 1);
    }
    // The count keeps the loop from passing because it found no labels at all.
    QCOMPARE(labels, 3);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here to be compiled along.
QTEST_MAIN(LangeTekstenTest)
#include "LangeTekstenTest.moc"

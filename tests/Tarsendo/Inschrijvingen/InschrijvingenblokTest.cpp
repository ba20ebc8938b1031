// The enrolments card on screen: a chip press shows that year's cards, the show/hide button follows
// the held-back years, the add menu lists what the model offers, and the card in a record with the
// sample data. With PALVARO_AFDRUKMAP set it saves pictures.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Inschrijvingen/Inschrijvingenblok.h"
#include "Tarsendo/Leerlingen/Leerlingfiche.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Holds the store, the chosen year and the card for one test. The card comes last, so it goes
// first on destruction, while the year its callbacks point to still exists.
struct Opzet {
    Opstelling o;
    // Members are initialised in order of declaration, so o has to stand above this line.
    Administratie& a = o.maak();
    std::optional<Schooljaar> gekozen;
    std::unique_ptr<Inschrijvingenblok> blok;

    // L1 has Piano this year (2025), last year, and five years back.
    Opzet() {
        Academie academie = ::academie(u"A1"_s);
        academie.instrumenten = {{u"Piano"_s, u"Klavier"_s},
                                 {u"Samenspel"_s, Academie::Instrument::groepsvakken}};
        a.zetAcademies({academie});
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s)});
        a.zetSchooljaar(Schooljaar{2025});
        a.zetInschrijvingen({inschrijving(u"I2025"_s, u"L1"_s, 2025), inschrijving(u"I2024"_s, u"L1"_s, 2024),
                             inschrijving(u"I2020"_s, u"L1"_s, 2020)});
    }

    // Builds the card and shows it at a fixed width and the height it asks for, so that clicks
    // land on widgets that have been laid out. A second call replaces the card and ends earlier
    // references to it.
    Inschrijvingenblok& open() {
        blok = std::make_unique<Inschrijvingenblok>(
            a, u"L1"_s, [this] { return gekozen; },
            [this](const std::optional<Schooljaar>& jaar) { gekozen = jaar; }, Sleepsoort::geen,
            Inschrijvingenblok::OpenVoorraad(), nullptr, o.klok);
        blok->resize(700, blok->sizeHint().height());
        blok->show();
        return *blok;
    }
};

// Turns buttons into their object names, such as "jaar:2025", so that one comparison checks both
// which chips there are and their order.
QStringList namen(const QList<QAbstractButton*>& knoppen) {
    QStringList uit;
    for (const QAbstractButton* k : knoppen)
        uit.append(k->objectName());
    return uit;
}

} // namespace

class InschrijvingenblokTest : public QObject {
    Q_OBJECT

private slots:
    void chipKiestJaar() {
        Opzet z;
        Inschrijvingenblok& blok = z.open();
        // 2020 lies five years back and waits behind the button, so there are two chips for three
        // enrolments.
        QCOMPARE(namen(blok.chips()), (QStringList{u"jaar:2025"_s, u"jaar:2024"_s}));
        QVERIFY(blok.kaart(u"I2025"_s));
        QVERIFY(blok.kaart(u"I2025"_s)->isVisibleTo(&blok));
        // A card outside the year in view does not exist at all, rather than being hidden: the
        // lookup gives null.
        QVERIFY(!blok.kaart(u"I2024"_s));
        QVERIFY(blok.jarenknop()->isVisibleTo(&blok));
        QCOMPARE(blok.jarenknop()->text(), u"Toon oudere jaren…"_s);

        // The chips are fetched from the card at each use, because a change of year or of the
        // button redraws them.
        QTest::mouseClick(blok.chips().at(1), Qt::LeftButton);
        QCOMPARE(z.gekozen, Schooljaar{2024});
        QVERIFY(blok.kaart(u"I2024"_s));
        QVERIFY(!blok.kaart(u"I2025"_s));

        QTest::mouseClick(blok.jarenknop(), Qt::LeftButton);
        QCOMPARE(namen(blok.chips()), (QStringList{u"jaar:2025"_s, u"jaar:2024"_s, u"jaar:2020"_s}));
        QCOMPARE(blok.jarenknop()->text(), u"Verberg oudere jaren"_s);
        QCoreApplication::processEvents(); // new children show on the next turn
        afdruk(blok, u"inschrijvingenblok"_s);
    }

    // The remove button asks the card's own question; confirming removes and redraws.
    void verwijderen() {
        Opzet z;
        Inschrijvingenblok& blok = z.open();
        QTest::mouseClick(blok.chips().at(1), Qt::LeftButton);
        // The button is found by its object name within this one card, so the click cannot reach
        // another card's button.
        QTest::mouseClick(blok.kaart(u"I2024"_s)->findChild<QAbstractButton*>(u"verwijder"_s),
                          Qt::LeftButton);
        // The click only opens the question; the enrolment goes when bevestig() is called.
        QCOMPARE(blok.vraag().titel(), u"De inschrijving voor 2024–2025 verwijderen?"_s);
        blok.vraag().bevestig();
        QVERIFY(!z.a.inschrijvingMetId(u"I2024"_s));
        // I2024 was the only enrolment of its year, so the choice is cleared and 2025 comes back
        // into view. 2020 stays held back, which leaves one chip.
        QVERIFY(!z.gekozen);
        QVERIFY(!blok.model().verwijdering());
        QCOMPARE(namen(blok.chips()), QStringList{u"jaar:2025"_s});
        QVERIFY(blok.kaart(u"I2025"_s));
    }

    // Headings, the free subject, the divider, then "Ander vak…".
    void vakmenu() {
        Opzet z;
        Inschrijvingenblok& blok = z.open();
        QVERIFY(blok.vakmenu()->isVisibleTo(&blok));
        QStringList regels;
        // A divider has no useful text, so a dash stands for it, and one list can check headings,
        // subjects and divider in order.
        for (const QAction* actie : blok.vakkeuzes()->actions())
            regels.append(actie->isSeparator() ? u"—"_s : actie->text());
        QCOMPARE(regels, (QStringList{u"Groepsvakken"_s, u"Samenspel"_s, u"—"_s, u"Ander vak…"_s}));
        // The menu is never opened here, so it needs a size of its own before a picture is made.
        blok.vakkeuzes()->adjustSize();
        afdruk(*blok.vakkeuzes(), u"inschrijvingenblok-vakmenu"_s);
        // Index 0 is the heading, so 1 is Samenspel. Triggering the action does the work of a
        // click without opening the menu.
        blok.vakkeuzes()->actions().at(1)->trigger();
        QVERIFY(blok.kaart(u"I2025"_s));
        // Three enrolments from the start plus Samenspel. With no subject left to offer, the
        // heading and divider disappear too.
        QCOMPARE(z.a.inschrijvingen().size(), 4);
        QCOMPARE(blok.vakkeuzes()->actions().size(), 1); // only "Ander vak…" is left
    }

    // The sample record, today in 2026: two years, the later one with a second subject.
    void voorbeeld() {
        Opstelling o;
        NepWekker wekker;
        // A clock of its own puts today in school year 2026, which makes 2025 a past year with the
        // matching text on its remove button.
        VasteKlok klok(dagInBrussel(2026, 10, 14));
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2026});
        a.zetAcademies(Voorbeeld::academies());
        a.zetLesuren(Voorbeeld::lesuren());
        const Leerling l = Voorbeeld::leerlingen().first();
        Inschrijving nu = Voorbeeld::inschrijvingen().first();
        // Copying the sample enrolment keeps its pupil and subject. The copy needs an id of its
        // own to be a separate enrolment, and its lesson hours are cleared so that they stay with
        // the current one.
        Inschrijving vorig = nu;
        vorig.id = u"vorig"_s;
        vorig.schooljaar = Schooljaar{2025};
        vorig.lesuurIds.clear();
        Inschrijving samenspel = nu;
        samenspel.id = u"samenspel"_s;
        samenspel.instrument = u"Samenspel"_s;
        samenspel.lesuurIds.clear();
        a.zetInschrijvingen({nu, samenspel, vorig});
        a.zetLeerlingen({l});
        // Declared before the record, since the callbacks refer to it and the record must be
        // destroyed first.
        std::optional<Schooljaar> gekozen;
        LeerlingficheModel::Acties acties;
        acties.gekozenJaar = [&] { return gekozen; };
        acties.zetGekozenJaar = [&](const std::optional<Schooljaar>& j) { gekozen = j; };
        Leerlingfiche fiche(a, l, acties, &o.voorkeuren, nullptr, nullptr, klok, wekker);
        fiche.resize(1100, 1400);
        fiche.show();
        Inschrijvingenblok& blok = *fiche.inschrijvingen();
        // 2025 is one year before today, so its chip shows without the button for older years.
        QCOMPARE(blok.chips().size(), 2);
        QVERIFY(blok.kaart(nu.id));
        QVERIFY(blok.kaart(samenspel.id));
        afdruk(fiche, u"leerlingfiche-inschrijvingen"_s);

        QTest::mouseClick(blok.chips().at(1), Qt::LeftButton);
        QCOMPARE(gekozen, Schooljaar{2025});
        QVERIFY(blok.kaart(vorig.id));
        auto* knop = blok.kaart(vorig.id)->findChild<QAbstractButton*>(u"verwijder"_s);
        // Piano or not, the card is alone in 2025 and that year is past, so the button speaks of
        // all the year's data.
        QCOMPARE(knop->text(), u"Alle gegevens van 2025–2026 verwijderen"_s);
        // Lets the newly made cards appear before the picture is taken.
        QCoreApplication::processEvents();
        afdruk(*blok.parentWidget(), u"leerlingfiche-vorig-jaar"_s);
    }
};

// Unlike the model's test, the widgets here need a full application object, which this macro
// creates.
QTEST_MAIN(InschrijvingenblokTest)
#include "InschrijvingenblokTest.moc"

// The sender card: when it saves and what, the line that explains the address, and the colour dots.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Instellingen/Afzenderveld.h"
#include "Tarsendo/Instellingen/Kleurkiezer.h"
#include "Tarsendo/Onderdelen/Academiekleur.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using Afzender = std::optional<Academie::Afzender>;
using Soort = AfzenderveldModel::Uitleg::Soort;

namespace {

// Tests the sender card at three heights: AfzenderveldModel by itself, the drawn Afzenderveld with
// keys and focus, and the functions of Kleurkiezer behind the colour dots. The model starts from
// the stored academy, takes typed text through zetNaam and zetAdres and writes it with bewaar.
// Because an unneeded save leaves the same data behind, the tests also count the writes the store
// has logged.
Academie metAfzender(Afzender afzender) {
    Academie a = academie(u"A1"_s, u"Wilgenveld"_s);
    a.afzender = std::move(afzender);
    return a;
}

// The account whose address the explanation and the placeholder mention when no sender is set.
Leerkracht leerkracht() {
    Leerkracht l;
    l.id = u"LK"_s;
    l.email = u"ann@school.be"_s;
    return l;
}

// Matches the log text for id A1, so an academy under another id would go uncounted. The cast to
// int lets QCOMPARE take it beside a plain number.
int bewaringen(const Opstelling& o) {
    return int(o.schrijfacties().count(u"bewaarAcademie A1"_s));
}

} // namespace

class AfzenderveldTest : public QObject {
    Q_OBJECT

private slots:
    void bewaren_data() {
        QTest::addColumn<Afzender>("bewaard");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("slaatOp");
        // What the store must hold afterwards, also in the rows where nothing is saved.
        QTest::addColumn<Afzender>("nieuw");
        const Afzender ann = Academie::Afzender{u"Ann"_s, u"ann@school.be"_s};
        QTest::newRow("niets veranderd") << ann << u"Ann"_s << u"ann@school.be"_s << false << ann;
        // Blank fields are trimmed to nothing, and two empty ones remove the sender instead of
        // storing an empty one.
        QTest::newRow("beide leeg, had er een") << ann << u" "_s << u"\t"_s << true << Afzender();
        QTest::newRow("beide leeg, had er geen")
            << Afzender() << QString() << QString() << false << Afzender();
        // One filled field is enough to keep a sender; the other is stored empty.
        QTest::newRow("naam zonder adres") << Afzender() << u"Ann"_s << QString() << true
                                           << Afzender(Academie::Afzender{u"Ann"_s, QString()});
        QTest::newRow("bijgesneden") << Afzender() << u" Ann "_s << u"  ann@school.be\t"_s << true << ann;
        // Saving does not judge the address; the explanation under the field does that.
        QTest::newRow("geen @ wordt toch bewaard") << Afzender() << QString() << u"ann"_s << true
                                                   << Afzender(Academie::Afzender{QString(), u"ann"_s});
        // Both go into mail headers: a line break there could add a header of its own.
        QTest::newRow("regeleinden en stuurtekens")
            << Afzender() << u"Ann\r\nBcc: x@y.be"_s << u"ann@school.be\n"_s << true
            << Afzender(Academie::Afzender{u"Ann Bcc: x@y.be"_s, u"ann@school.be"_s});
        // The typed text equals the stored one, yet this saves: the cleaned "Ann" is compared with
        // the stored "Ann\n" and differs. In the row above, the two characters \r\n become a
        // single space.
        QTest::newRow("bewaard met regeleinde wordt schoon")
            << Afzender(Academie::Afzender{u"Ann\n"_s, u"ann@school.be"_s}) << u"Ann\n"_s
            << u"ann@school.be"_s << true << ann;
    }
    void bewaren() {
        QFETCH(Afzender, bewaard);
        QFETCH(QString, naam);
        QFETCH(QString, adres);
        QFETCH(bool, slaatOp);
        QFETCH(Afzender, nieuw);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({metAfzender(bewaard)});
        AfzenderveldModel m(a, a.academies().first());
        // The field starts with the stored text as it is, a line break included.
        QCOMPARE(m.naam(), bewaard ? bewaard->naam : QString());
        m.zetNaam(naam);
        m.zetAdres(adres);
        m.bewaar();
        QCOMPARE(bewaringen(o), slaatOp ? 1 : 0);
        QCOMPARE(a.academies().first().afzender, nieuw);
        m.bewaar(); // the same again saves nothing
        QCOMPARE(bewaringen(o), slaatOp ? 1 : 0);
    }

    void uitleg_data() {
        QTest::addColumn<bool>("account");
        QTest::addColumn<QString>("adres");
        // The kind travels as an int, so the table and the comparison need no support for the
        // enum.
        QTest::addColumn<int>("soort");
        QTest::addColumn<QString>("tekst");
        // A single space counts as empty, so the text names the account's address.
        QTest::newRow("leeg, met account")
            << true << u" "_s << int(Soort::nietsIngesteld)
            << u"Niets ingesteld: antwoorden van leerlingen van Wilgenveld komen bij ann@school.be terecht."_s;
        QTest::newRow("leeg, zonder account")
            << false << QString() << int(Soort::nietsIngesteld)
            << u"Niets ingesteld: antwoorden van leerlingen van Wilgenveld komen bij je account terecht."_s;
        QTest::newRow("adres, bijgesneden") << true << u" info@wilgenveld.be "_s << int(Soort::adres)
                                            << u"Antwoorden van leerlingen van Wilgenveld gaan naar "
                                               u"info@wilgenveld.be."_s;
        // An @ anywhere is enough to pass for an address, even with nothing behind it.
        QTest::newRow("@ zonder meer") << true << u"x@"_s << int(Soort::adres)
                                       << u"Antwoorden van leerlingen van Wilgenveld gaan naar x@."_s;
        QTest::newRow("geen @") << true << u"info"_s << int(Soort::geenAdres)
                                << u"Dat lijkt geen e-mailadres."_s;
    }
    void uitleg() {
        QFETCH(bool, account);
        QFETCH(QString, adres);
        QFETCH(int, soort);
        QFETCH(QString, tekst);
        Opstelling o;
        Administratie& a = o.maak(account ? std::optional(leerkracht()) : std::nullopt);
        // Stored on purpose with an address that none of the expected texts contains: a model that
        // looked at the store instead of the field would fail in all rows.
        a.zetAcademies({metAfzender(Academie::Afzender{QString(), u"opgeslagen@school.be"_s})});
        AfzenderveldModel m(a, a.academies().first());
        m.zetAdres(adres); // the typed text counts, not the stored one
        QCOMPARE(int(m.uitleg().soort), soort);
        QCOMPARE(m.uitleg().tekst, tekst);
        QCOMPARE(m.adresPlaatshouder(), account ? u"ann@school.be"_s : AfzenderveldModel::voorbeeldadres);
    }

    // Return and every move of the focus save; moving without a change saves nothing.
    void kaartBewaartBijReturnEnFocus() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({metAfzender(std::nullopt)});
        // Declared after the store, so the window and the card in it are destroyed first.
        QWidget venster;
        auto* kaart = new Afzenderveld(a, a.academies().first(), &venster);
        // A place outside the card for the focus to go to.
        auto* ander = new QLineEdit(&venster);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        venster.activateWindow();
        // Focus events reach the fields when the window is active; without this wait the saves
        // below might not come.
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        kaart->naamveld()->setFocus();
        ander->setFocus();
        QCOMPARE(bewaringen(o), 0);
        kaart->naamveld()->setFocus();
        QTest::keyClicks(kaart->naamveld(), u"Ann"_s);
        // Moving from name to address stays inside the card and saves all the same: the first
        // write.
        kaart->adresveld()->setFocus();
        QCOMPARE(bewaringen(o), 1);
        QTest::keyClicks(kaart->adresveld(), u"ann"_s);
        // The explanation follows the typing before anything is saved.
        QCOMPARE(kaart->uitleg()->text(), u"Dat lijkt geen e-mailadres."_s);
        QTest::keyClick(kaart->adresveld(), Qt::Key_Return);
        QCOMPARE(bewaringen(o), 2);
        QCOMPARE(a.academies().first().afzender, Afzender(Academie::Afzender{u"Ann"_s, u"ann"_s}));
        // Return has already stored this text, so losing the focus adds no third write.
        ander->setFocus();
        QCOMPARE(bewaringen(o), 2);
    }

    void kleurring_data() {
        QTest::addColumn<std::optional<QString>>("kleur");
        QTest::addColumn<QStringList>("gekozen");
        // Looked up from the id as the code does it, so the test holds whatever place the palette
        // gives A1.
        const QString automatisch = QString::fromUtf16(academiepalet[std::size_t(paletplaats(u"A1"))].kleur);
        QTest::newRow("eigen kleur") << std::optional<QString>(u"#117733"_s) << QStringList{u"#117733"_s};
        // The stored text must match a palette entry exactly. A colour that matches none gives no
        // ring at all, not the one of the automatic colour.
        QTest::newRow("kleine letters") << std::optional<QString>(u"#88ccee"_s) << QStringList();
        QTest::newRow("buiten het palet") << std::optional<QString>(u"#123456"_s) << QStringList();
        QTest::newRow("zonder hekje") << std::optional<QString>(u"117733"_s) << QStringList();
        QTest::newRow("geen") << std::optional<QString>() << QStringList{automatisch};
        // An empty text counts as no colour, so the automatic dot gets the ring.
        QTest::newRow("leeg") << std::optional<QString>(QString()) << QStringList{automatisch};
    }
    void kleurring() {
        QFETCH(std::optional<QString>, kleur);
        QFETCH(QStringList, gekozen);
        Academie a = academie(u"A1"_s);
        a.kleur = kleur;
        QStringList uit;
        // Goes through the whole palette, so a second ring would be noticed too.
        for (const Paletkleur& p : academiepalet)
            if (Kleurkiezer::isGekozen(a, p.kleur))
                uit.append(QString::fromUtf16(p.kleur));
        QCOMPARE(uit, gekozen);
    }

    // The automatic colour's dot stores its text, and then keeps the ring; the chosen dot saves again.
    void gekozenStipBewaartOpnieuw() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A1"_s)});
        const QString automatisch = QString::fromUtf16(academiepalet[std::size_t(paletplaats(u"A1"))].kleur);
        // This dot already had the ring as the automatic colour; choosing it turns that into a
        // stored choice.
        Kleurkiezer::kies(a, a.academies().first(), automatisch);
        QCOMPARE(a.academies().first().kleur, std::optional<QString>(automatisch));
        QVERIFY(Kleurkiezer::isGekozen(a.academies().first(), automatisch));
        Kleurkiezer::kies(a, a.academies().first(), automatisch);
        // Two choices, two writes: unlike the sender card, the picker does not skip an unchanged
        // value.
        QCOMPARE(bewaringen(o), 2);
        // An academy that is gone is not brought back.
        const Academie weg = a.academies().first();
        a.zetAcademies({});
        Kleurkiezer::kies(a, weg, u"#332288"_s);
        QVERIFY(a.academies().isEmpty());
    }
};

QTEST_MAIN(AfzenderveldTest)
#include "AfzenderveldTest.moc"

// The personal-data and note cards: what typing stores in the working copy, the error look of the
// names, and taking over changes made elsewhere without disturbing the field being typed in.
#include "../Afdruk.h"

#include "Tarsendo/Leerlingen/Leerlingkopie.h"
#include "Tarsendo/Leerlingen/Notitieblok.h"
#include "Tarsendo/Leerlingen/Persoonlijkblok.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Both names are filled, so no row starts with the error look, and the optional fields are left
// without a value.
Leerling ann() {
    Leerling l;
    l.id = u"L1"_s;
    l.voornaam = u"Ann"_s;
    l.familienaam = u"Peeters"_s;
    return l;
}

bool foutlook(const Formregel* regel) {
    return regel->label()->palette().color(QPalette::WindowText) == Palet::oranje();
}

// Selecting everything first makes the new text replace the old. An empty text has no keys to
// send, so a Backspace removes the selection instead.
void typ(QLineEdit* veld, const QString& tekst) {
    veld->setFocus();
    veld->selectAll();
    if (tekst.isEmpty())
        QTest::keyClick(veld, Qt::Key_Backspace);
    else
        QTest::keyClicks(veld, tekst);
}

} // namespace

// Every test declares the working copy before the card built on it, so the card is destroyed first
// and never outlives the data it edits.
class PersoonlijkblokTest : public QObject {
    Q_OBJECT

private slots:
    // The two rows share one rule: both look wrong only while both names are empty. One letter in
    // the first name therefore clears the family name's look too.
    void naamFoutAlleenZonderBeideNamen() {
        Leerling l = ann();
        l.voornaam.clear();
        l.familienaam.clear();
        Leerlingkopie kopie(l);
        Persoonlijkblok blok(kopie);
        QVERIFY(foutlook(blok.voornaamregel()));
        QVERIFY(foutlook(blok.familienaamregel()));

        typ(blok.voornaamveld(), u"A"_s);
        QCOMPARE(kopie.leerling().voornaam, u"A"_s);
        QVERIFY(!foutlook(blok.voornaamregel()));
        QVERIFY(!foutlook(blok.familienaamregel()));

        // Names are kept as typed, spaces included; a space is a name as far as the look goes.
        typ(blok.voornaamveld(), u" "_s);
        QCOMPARE(kopie.leerling().voornaam, u" "_s);
        QVERIFY(!foutlook(blok.voornaamregel()));
        // Emptying the first name brings the error back because the family name is still empty.
        // Filling in the other name is then enough to clear it.
        typ(blok.voornaamveld(), {});
        QVERIFY(foutlook(blok.voornaamregel()));
        typ(blok.familienaamveld(), u"Peeters"_s);
        QVERIFY(!foutlook(blok.voornaamregel()));
    }

    void optioneleTeksten_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<std::optional<QString>>("bewaard");
        QTest::newRow("spaties blijven") << u"   "_s << std::optional(u"   "_s);
        QTest::newRow("niet bijgesneden") << u" Kerkstraat 1 "_s << std::optional(u" Kerkstraat 1 "_s);
        // An emptied field is stored as no value, not as an empty string, while three spaces do
        // count as a value.
        QTest::newRow("leeg is geen waarde") << QString() << std::optional<QString>();
    }
    void optioneleTeksten() {
        QFETCH(QString, getypt);
        QFETCH(std::optional<QString>, bewaard);
        Leerling l = ann();
        // Both fields start with a value, so the empty row shows that clearing removes what was
        // there and not merely that nothing was set.
        l.adres = u"Oud adres"_s;
        l.vereniging = u"Harmonie"_s;
        Leerlingkopie kopie(l);
        Persoonlijkblok blok(kopie);
        QCOMPARE(blok.adresveld()->text(), u"Oud adres"_s);
        typ(blok.adresveld(), getypt);
        QCOMPARE(kopie.leerling().adres, bewaard);
        typ(blok.verenigingveld(), getypt);
        QCOMPARE(kopie.leerling().vereniging, bewaard);
    }

    void geboortedatum() {
        Leerlingkopie kopie(ann());
        Persoonlijkblok blok(kopie);
        QVERIFY(!blok.geboortedatumveld()->waarde());
        // A click on the placeholder already stores a date, the default starting date, without any
        // further choice; the clear button takes it back to no value.
        blok.geboortedatumveld()->plaatshouder()->click();
        QCOMPARE(kopie.leerling().geboortedatum, std::optional(geboortedatumBeginBij()));
        blok.geboortedatumveld()->wisknop()->click();
        QVERIFY(!kopie.leerling().geboortedatum);
    }

    void wijzigingVanElders() {
        Leerlingkopie kopie(ann());
        Persoonlijkblok blok(kopie);
        blok.show();
        typ(blok.adresveld(), u"Kerkstraat"_s);
        // Puts the cursor in the middle of the ten letters. Rewriting the text would move it to
        // the end, so finding it at 4 afterwards shows that the field was left alone.
        blok.adresveld()->setCursorPosition(4);
        // Another card changes the copy: the other fields follow, the one being typed in stays.
        kopie.wijzig([](Leerling& l) {
            l.familienaam = u"Janssens"_s;
            l.geboortedatum = QDateTime(QDate(2014, 3, 2), QTime(0, 0));
        });
        QCOMPARE(blok.familienaamveld()->text(), u"Janssens"_s);
        QCOMPARE(blok.geboortedatumveld()->waarde(), kopie.leerling().geboortedatum);
        QCOMPARE(blok.adresveld()->text(), u"Kerkstraat"_s);
        QCOMPARE(blok.adresveld()->cursorPosition(), 4);
        // The field is spared only while its own value is unchanged. Once the address itself is
        // changed elsewhere, it follows, even after being typed in.
        kopie.wijzig([](Leerling& l) { l.adres.reset(); });
        QVERIFY(blok.adresveld()->text().isEmpty());
    }

    // The note grows with its text between two and six lines: empty shows 2 and nine lines stop at
    // 6.
    void notitie() {
        Leerlingkopie kopie(ann());
        Notitieblok blok(kopie);
        blok.resize(360, 200);
        QCOMPARE(blok.veld()->placeholderText(), u"Iets om te onthouden over deze leerling"_s);
        QCOMPARE(blok.getoondeRegels(), 2);
        const int laag = blok.veld()->height();

        // The trailing line break opens an empty fourth line, so 4 lines are shown. The text is
        // stored with its spaces and line breaks untouched.
        blok.veld()->setPlainText(u" a\nb\nc \n"_s);
        QCOMPARE(kopie.leerling().notitie, std::optional(u" a\nb\nc \n"_s));
        QCOMPARE(blok.getoondeRegels(), 4);
        QVERIFY(blok.veld()->height() > laag);
        blok.veld()->setPlainText(u"1\n2\n3\n4\n5\n6\n7\n8\n9"_s);
        QCOMPARE(blok.getoondeRegels(), 6);

        blok.veld()->clear();
        QVERIFY(!kopie.leerling().notitie);
        kopie.wijzig([](Leerling& l) { l.notitie = u"Van elders"_s; });
        QCOMPARE(blok.veld()->toPlainText(), u"Van elders"_s);
    }

    void afdrukken() {
        Leerling l = ann();
        l.adres = u"Kerkstraat 1, 9000 Gent"_s;
        l.notitie = u"Speelt graag Bach.\nVraagt naar examenstukken."_s;
        Leerlingkopie kopie(l);
        // The column sits on the stack and, through its layout, becomes the parent of the cards
        // made with new. It is declared after the working copy, so the cards are gone before the
        // copy is.
        QWidget kolom;
        auto* lagen = new QVBoxLayout(&kolom);
        lagen->addWidget(new Blokkaart(new Persoonlijkblok(kopie)));
        lagen->addWidget(new Blokkaart(new Notitieblok(kopie)));
        // The stretch takes up the height left over, so the cards are not pulled apart to fill the
        // column.
        lagen->addStretch(1);
        kolom.resize(460, 420);
        kolom.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kolom));
        afdruk(kolom, u"persoonlijk-notitie"_s);
    }
};

QTEST_MAIN(PersoonlijkblokTest)
#include "PersoonlijkblokTest.moc"

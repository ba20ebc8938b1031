// The attachments card on screen: a drop of a PDF and an archive, the rows and their menu, the
// rename question, and a PDF opened in the preview; with pictures of the empty card, of three
// attachments and of the preview.
#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"
#include "../Bestandskeuze.h"
#include "../Bibliotheek/Kijkbestanden.h"
#include "../Bijlagen/Bijlagenhulp.h"

#include "Geluid/StilleSpeler.h"
#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Materiaal/Bijlagesoort.h"
#include "Tarsendo/Bijlagen/Bijlagevoorbeeld.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Toonmomenten/Programmabijlagen.h"

#include <QBuffer>
#include <QDialog>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPdfDocument>
#include <QPdfView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// `opslag` can be made in its initialiser because the base, and with it `g`, is ready before the
// members are. Transfers are not held back in this store, so the card runs at its own pace and the
// tests wait for the result.
struct Kaartopstelling : Opstelling {
    std::shared_ptr<Nepbestandsopslag> opslag = std::make_shared<Nepbestandsopslag>(g);
    Administratie* a = nullptr;
    Toonprogramma programma;

    // The programme belongs to an enrolment from the example data and is stored as the only one,
    // which is what lets `bewaard` simply take the first.
    Kaartopstelling() {
        bestanden = opslag;
        a = &maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        zetVoorbeeld(*a);
        programma = Toonprogramma::nieuw(u"T"_s, Voorbeeld::inschrijvingen().first().id, Schooljaar{2026});
        a->zetToonprogrammas({programma});
    }
    const Toonprogramma& bewaard() const { return a->toonprogrammas().first(); }
    // The storage path depends on the ids and the kind, never on the name, so it still holds after
    // an attachment is renamed.
    QString pad(const Les::Bijlage& b) const {
        return u"leerkrachten/L1/toonprogrammas/"_s + programma.id + u'/' + b.id + u'.' +
               Bijlagesoort::extensie(b.soort);
    }
};

// A card in a window of the programme sheet's width.
struct Venster {
    QWidget w;
    // Belongs to `w`: adding it to the layout makes it a child, so it goes when the window does
    // and must not be deleted here.
    Programmabijlagen* kaart;
    Venster(Administratie& a, const Toonprogramma& p) {
        auto* lagen = new QVBoxLayout(&w);
        lagen->setContentsMargins(16, 16, 16, 16);
        kaart = new Programmabijlagen(a, p);
        lagen->addWidget(kaart);
        // The stretch takes up the spare height, so the card keeps its own height at the top of
        // the window.
        lagen->addStretch(1);
        w.resize(560, 360);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
};

// The row must have a label with this object name; the result of the search is used without a
// check.
QString titelVan(QWidget* rij) {
    return rij->findChild<QLabel*>(u"titel"_s)->text();
}

} // namespace

class ProgrammabijlagenTest : public QObject {
    Q_OBJECT

private slots:
    // On Linux this sends the copies that the preview opens to the temporary folder, provided it
    // happens before the cache location is first asked for.
    void initTestCase() {
        QVERIFY(m_tijdelijk.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_tijdelijk.path() + u"/cache"_s));
    }

    void leegEnEenDrop() {
        Kaartopstelling o;
        Venster v(*o.a, o.programma);
        Programmabijlagen& k = *v.kaart;
        QVERIFY(k.leeg()->isVisible());
        QVERIFY(!k.aantal()->isVisible());
        QVERIFY(!k.bezigwiel()->isVisible());
        afdruk(v.w, u"programmabijlagen-leeg"_s);

        const QString pdf = m_tijdelijk.filePath(u"reglement.pdf"_s);
        const QString zip = m_tijdelijk.filePath(u"partituren.zip"_s);
        // Both files get the same bytes, so it is the name that decides: the .zip is refused
        // although its contents start like a PDF.
        for (const QString& pad : {pdf, zip}) {
            QFile f(pad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("%PDF-1.4 inhoud");
        }
        QVERIFY(laatVallen(k, {QUrl::fromLocalFile(pdf), QUrl::fromLocalFile(zip)}));
        // The drop returns before the files are stored. Everything below, the enabled button
        // included, holds only once the run has ended.
        QTRY_VERIFY(!k.model()->bezig());
        QCOMPARE(o.bewaard().bijlagen.size(), 1);
        QCOMPARE(o.bewaard().bijlagen.first().naam, u"reglement"_s);
        QCOMPARE(o.opslag->bestanden.value(o.pad(o.bewaard().bijlagen.first())),
                 QByteArray("%PDF-1.4 inhoud"));
        QCOMPARE(k.rijen().size(), 1);
        QCOMPARE(titelVan(k.rijen().first()), u"reglement"_s);
        // A literal date works only because the set-up keeps its own clock; with the real one this
        // would fail on any other day.
        QCOMPARE(k.rijen().first()->findChild<QLabel*>(u"ondertitel"_s)->text(), u"PDF · 15 oktober 2025"_s);
        QCOMPARE(k.rijen().first()->toolTip(), u"Openen"_s);
        QVERIFY(k.aantal()->isVisible());
        QCOMPARE(k.aantal()->text(), u"1"_s);
        QVERIFY(!k.leeg()->isVisible());
        QVERIFY(k.voegToeKnop()->isEnabled());
        QVERIFY(k.meldingvenster());
        QCOMPARE(k.meldingvenster()->text(),
                 u"Niet toegevoegd: partituren. Een pdf, een Word-, Excel- of PowerPoint-bestand, tekst, "
                 u"een afbeelding of geluid kan wel."_s);
        // The message quotes file names. As plain text, a name that contains markup is shown as it
        // is instead of being interpreted by Qt.
        QCOMPARE(k.meldingvenster()->textFormat(), Qt::PlainText);
        QTRY_VERIFY(k.meldingvenster()->isVisible());
        afdruk(*k.meldingvenster(), u"programmabijlagen-melding"_s);
        k.meldingvenster()->buttons().first()->click();
        // Closing the box must do two things: the window itself goes, and the model forgets the
        // message, as checked next.
        QTRY_VERIFY(!k.meldingvenster());
        QCOMPARE(k.model()->melding(), std::nullopt);
    }

    // "Voeg toe…" opens the file dialog; the file picked in it is the programme's attachment.
    void gekozenBestandWordtBijlage() {
        Kaartopstelling o;
        Venster v(*o.a, o.programma);
        const QString pdf = schrijfBestand(m_tijdelijk.path(), u"programma.pdf"_s, "%PDF-1.4 programma");
        v.kaart->voegToeKnop()->click();
        // This is reached only because the click returns with the dialog still open. A dialog that
        // blocked until it was closed would leave nobody to pick the file.
        QVERIFY(kiesBestanden({pdf}));
        QTRY_COMPARE(o.bewaard().bijlagen.size(), 1);
        QCOMPARE(o.bewaard().bijlagen.first().naam, u"programma"_s);
        QCOMPARE(o.opslag->bestanden.value(o.pad(o.bewaard().bijlagen.first())),
                 QByteArray("%PDF-1.4 programma"));
        // Stored and shown are waited for separately, since the row may appear a moment after the
        // programme is saved.
        QTRY_COMPARE(v.kaart->rijen().size(), 1);
    }

    void drieBijlagenMenuEnVoorbeeld() {
        Kaartopstelling o;
        Toonprogramma p = o.programma;
        const QDateTime op = dagInBrussel(2026, 3, 2);
        // Three kinds, each dated a day after the previous one; the last has an empty name to try
        // the substitute title and the rename question.
        p.bijlagen = {
            Les::Bijlage{u"B1"_s, u"Reglement toonmoment"_s, u"application/pdf"_s, op, std::nullopt},
            Les::Bijlage{u"B2"_s, u"Foto podium"_s, u"image/jpeg"_s, op.addDays(1), std::nullopt},
            Les::Bijlage{u"B3"_s, QString(),
                         u"application/vnd.openxmlformats-officedocument."
                         u"wordprocessingml.document"_s,
                         op.addDays(2), std::nullopt},
        };
        o.a->bewaarToonprogramma(p);
        // Only the PDF gets a file for now. The other two need none to be listed, and the photo's
        // follows just before it is opened.
        o.opslag->bestanden.insert(o.pad(p.bijlagen[0]), pdfVan(2));
        Venster v(*o.a, o.bewaard());
        Programmabijlagen& k = *v.kaart;
        QCOMPARE(k.rijen().size(), 3);
        QCOMPARE(titelVan(k.rijen()[2]), u"Bijlage"_s);
        QCOMPARE(k.aantal()->text(), u"3"_s);
        afdruk(v.w, u"programmabijlagen-drie"_s);
        // A long name gives way to the narrow sheet instead of widening it.
        Toonprogramma lang = o.bewaard();
        lang.bijlagen[1].naam = u"Foto van het podium in de grote zaal met de vleugel en de lessenaars"_s;
        o.a->bewaarToonprogramma(lang);
        v.w.resize(360, 300);
        // Waits because the card follows the changed programme by itself; the test tells it
        // nothing.
        QTRY_COMPARE(titelVan(k.rijen()[1]), lang.bijlagen[1].naam);
        QTRY_VERIFY(k.rijen()[1]->isVisible() && k.rijen()[1]->height() > 0);
        QVERIFY(v.kaart->width() <= 360);
        afdruk(v.w, u"programmabijlagen-smal"_s);
        // Puts the short names and the width back, so the menu and rename checks below start from
        // `p` again.
        o.a->bewaarToonprogramma(p);
        v.w.resize(560, 360);

        // The menu in order, and the rename question starting from the stored (empty) name.
        std::unique_ptr<QMenu> menu(k.maakMenu(p.bijlagen[2], &v.w));
        QStringList punten;
        for (QAction* actie : menu->actions())
            punten.append(actie->isSeparator() ? u"-"_s : actie->text());
        QCOMPARE(punten, (QStringList{u"Openen"_s, u"Naam wijzigen…"_s, u"-"_s, u"Bijlage verwijderen…"_s}));
        // Separators count as actions too: index 1 is "Naam wijzigen…", index 2 the line and index
        // 3 the removal.
        menu->actions()[1]->trigger();
        QVERIFY(k.naamvraag());
        QCOMPARE(k.naamveld()->text(), QString());
        QCOMPARE(k.naamveld()->placeholderText(), u"Bijvoorbeeld: reglement toonmoment"_s);
        // The spaces around the word are typed on purpose; the stored name below must be without
        // them.
        QTest::keyClicks(k.naamveld(), u" Programma "_s);
        QTRY_VERIFY(k.naamvraag()->isVisible());
        afdruk(*k.naamvraag(), u"programmabijlagen-naam"_s);
        k.naamvraag()->findChild<QPushButton*>(u"bewaar"_s)->click();
        QTRY_VERIFY(!k.naamvraag());
        QCOMPARE(o.bewaard().bijlagen[2].naam, u"Programma"_s);
        QTRY_COMPARE(titelVan(k.rijen()[2]), u"Programma"_s);

        // A click on the PDF's row fetches it and shows its pages.
        QTest::mouseClick(k.rijen()[0], Qt::LeftButton);
        // The click only starts the fetch. The preview comes after the file has arrived and its
        // copy has been written.
        QTRY_VERIFY(k.voorbeeld());
        Bijlagevoorbeeld& voorbeeld = *k.voorbeeld();
        QVERIFY(voorbeeld.pdf());
        QCOMPARE(voorbeeld.pdf()->document()->pageCount(), 2);
        QVERIFY(voorbeeld.pad().startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                                           u"/Programmabijlagen/B1/"_s));
        // The button for another program is for kinds without a view of their own, as
        // `voorbeeldPerSoort` shows.
        QVERIFY(!voorbeeld.andersknop());
        QTRY_VERIFY(voorbeeld.isVisible());
        voorbeeld.resize(820, 700);
        if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            QTest::qWait(500); // the pages are drawn in the background; only the picture waits
        afdruk(voorbeeld, u"programmabijlagen-voorbeeld-pdf"_s);
        // Another attachment opened meanwhile takes the preview's place.
        QImage beeld(60, 40, QImage::Format_RGB32);
        beeld.fill(Qt::darkCyan);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(beeld.save(&buffer, "JPEG"));
        o.opslag->bestanden.insert(o.pad(p.bijlagen[1]), jpeg);
        QTest::mouseClick(k.rijen()[1], Qt::LeftButton);
        // Waiting for just any preview would not do, as the one with the PDF may still be there.
        // The reference `voorbeeld` above must not be used from here on, because its window is
        // replaced.
        QTRY_VERIFY(k.voorbeeld() && k.voorbeeld()->beeld());
        QTRY_VERIFY(k.voorbeeld()->isVisible());
        QVERIFY(k.model()->bekijken());
        QCOMPARE(k.model()->bekijken()->bijlage.id, u"B2"_s);
        k.voorbeeld()->reject();
        QTRY_VERIFY(!k.voorbeeld());
        // Closing the window has to reach the model as well; otherwise it would still hold B2 as
        // the attachment being viewed.
        QCOMPARE(k.model()->bekijken().has_value(), false);
    }

    // Each kind in its own view; sound plays the copy's bytes, and a kind without a view offers the
    // system's program instead.
    void voorbeeldPerSoort() {
        const auto schrijf = [this](const QString& naam, const QByteArray& data) {
            const QString pad = m_tijdelijk.filePath(naam);
            QFile f(pad);
            if (f.open(QIODevice::WriteOnly))
                f.write(data);
            return pad;
        };
        // Id, name and date stay the same throughout, so the cases differ in their kind and their
        // file.
        const auto bijlage = [](const QString& soort) {
            return Les::Bijlage{u"B"_s, u"blad"_s, soort, {}, std::nullopt};
        };
        {
            QImage beeld(40, 30, QImage::Format_RGB32);
            beeld.fill(Qt::red);
            const QString pad = m_tijdelijk.filePath(u"foto.png"_s);
            QVERIFY(beeld.save(pad));
            Bijlagevoorbeeld v(pad, bijlage(u"image/png"_s));
            QVERIFY(v.beeld());
            QCOMPARE(v.beeld()->pixmap().size(), QSize(40, 30)); // never enlarged
        }
        {
            Bijlagevoorbeeld v(schrijf(u"uitleg.txt"_s, "Eerst de toonladder."), bijlage(u"text/plain"_s));
            QVERIFY(v.tekst());
            QCOMPARE(v.tekst()->toPlainText(), u"Eerst de toonladder."_s);
            QVERIFY(v.tekst()->isReadOnly());
        }
        {
            auto stil = std::make_unique<StilleSpeler>();
            // The preview takes over ownership of the player. This pointer is kept to look inside
            // it and is valid only as long as `v` lives.
            StilleSpeler* speler = stil.get();
            Bijlagevoorbeeld v(schrijf(u"stem.mp3"_s, "mp3"), bijlage(u"audio/mpeg"_s), std::move(stil));
            QVERIFY(v.speelknop());
            v.speelknop()->click();
            // The player must receive the contents of the file, not its path, and only after the
            // click.
            QTRY_COMPARE(speler->gekregen, QByteArray("mp3"));
            QCOMPARE(v.speelknop()->text(), u"Pauzeer"_s);
        }
        {
            Bijlagevoorbeeld v(
                schrijf(u"blad.docx"_s, "docx"),
                bijlage(u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"_s));
            QVERIFY(v.andersknop());
            QCOMPARE(v.andersknop()->text(), u"Openen met een ander programma"_s);
            // With no view to fall back on, all four must be absent; the button is then the only
            // way to open the file.
            QVERIFY(!v.pdf() && !v.beeld() && !v.tekst() && !v.speelknop());
        }
    }

private:
    // Holds the files the tests drop and pick as well as the cache with the copies, and is removed
    // with the test object.
    QTemporaryDir m_tijdelijk;
};

// Widgets need a full QApplication, unlike the model's test, which makes do without a GUI.
QTEST_MAIN(ProgrammabijlagenTest)
#include "ProgrammabijlagenTest.moc"

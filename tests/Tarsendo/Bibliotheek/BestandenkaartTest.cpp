// The work editor's list and file cards and the list editor on screen: a drop of a PDF and a text
// file, ticking a keyword, the editor's removal question and "Bewaar"; with pictures of the files card
// during an upload of three files, the keyword card with a search and the keyword list editor.
#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"
#include "../Bestandskeuze.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Bibliotheek/Bestandstypen.h"
#include "Tarsendo/Bibliotheek/Bestandenkaart.h"
#include "Tarsendo/Bibliotheek/Lijstbeheer.h"
#include "Tarsendo/Bibliotheek/Lijstsectie.h"
#include "Tarsendo/Bibliotheek/Werkbladmodel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <coroutine>

using namespace Qt::StringLiterals;

using Lijst = Bibliotheekinstellingen::Lijst;

namespace {

// Transfers wait until the test lets them through.
class Trageopslag : public Nepbestandsopslag {
public:
    using Nepbestandsopslag::Nepbestandsopslag;
    // Read once, at the start of an upload: switching it off later does not release the transfers
    // that already wait.
    bool traag = false;
    // The suspended uploads, oldest first. A handle does not own its coroutine and may be resumed
    // once, so laatDoor() takes it out of the list before using it.
    QList<std::coroutine_handle<>> wachtend;
    struct Wacht {
        Trageopslag* opslag;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { opslag->wachtend.append(h); }
        void await_resume() const noexcept {}
    };
    // Lets the oldest waiting upload go on; something must be waiting, since takeFirst() needs a
    // filled list. The handle leaves the list while the lambda is made, so an upload that starts
    // during the resume queues up behind it and waits for the next call.
    void laatDoor() {
        QTimer::singleShot(0, [h = wachtend.takeFirst()] { h.resume(); });
        // Runs the timer here, so the caller can check the outcome as soon as laatDoor() returns.
        QCoreApplication::processEvents();
    }
    // The arguments come by value, so they live in the coroutine's frame while it is suspended;
    // references could dangle by the time the test lets it through.
    QCoro::Task<> laadOp(QByteArray data, QString p, QString mime, Voortgang v) override {
        if (traag)
            co_await Wacht{this};
        QCoro::Task<> opladen =
            Nepbestandsopslag::laadOp(std::move(data), std::move(p), std::move(mime), std::move(v));
        co_await std::move(opladen);
    }
};

// The storage path ends in .pdf whatever the name says, and its folder fits the teacher L1 and
// work W1 of Scherm: "F1" gives leerkrachten/L1/werken/W1/F1.pdf.
Werk::Bestand bestand(const QString& id, const QString& naam, Werk::Bestand::Soort soort, qint64 bytes) {
    Werk::Bestand b;
    b.id = id;
    b.naam = naam;
    b.soort = soort;
    b.bytes = bytes;
    b.opslagPad = u"leerkrachten/L1/werken/W1/"_s + id + u".pdf"_s;
    return b;
}

// A teacher with one stored work of two files, and the editor model open on it. `opslag` and
// `bestanden` are the same object, so a test can hold back or fill the storage that the
// administration uses.
struct Scherm : Opstelling {
    std::shared_ptr<Trageopslag> opslag;
    Administratie* a = nullptr;
    QTemporaryDir map;
    // The work as it was first stored. Later changes go to `a` and `blad`, so tests use this one
    // to name the original files.
    Werk w;
    // Declared last, so it is destroyed before the other members and before the base that made the
    // administration it refers to.
    std::unique_ptr<Werkbladmodel> blad;

    Scherm() {
        opslag = std::make_shared<Trageopslag>(g);
        bestanden = opslag;
        a = &maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        a->zetAcademies(Voorbeeld::academies());
        a->zetLeerlingen(Voorbeeld::leerlingen());
        Administratie::Momentopname opname;
        opname.bibliotheeklijstenGelezen = true;
        // Seven stored keywords. The work below also has "Voordracht", which is not among them, so
        // the keyword card and the list editor must each come to eight.
        opname.bibliotheeklijsten.tags = {u"Toonladders"_s, u"Lipbindingen"_s, u"Étude"_s,     u"Etude 10"_s,
                                          u"Staccato"_s,    u"Legato"_s,       u"Examenstuk"_s};
        opname.bibliotheeklijsten.instrumenten = {u"Trompet"_s, u"Bugel"_s, u"Hoorn"_s};
        a->neemMomentopnameOver(opname);
        w.id = u"W1"_s;
        w.titel = u"Sonatine in C"_s;
        w.componist = u"Clementi"_s;
        w.tags = {u"Étude"_s, u"Legato"_s, u"Voordracht"_s};
        w.bestanden = {
            bestand(u"F1"_s, u"Sonatine - solo.pdf"_s, Werk::Bestand::Soort::solo, 1'480'000),
            bestand(u"F2"_s, u"Sonatine - begeleiding.pdf"_s, Werk::Bestand::Soort::begeleiding, 912'000)};
        // The store and the editor start from the same work, so a later difference between them
        // comes from the test.
        a->zetWerken({w});
        blad = std::make_unique<Werkbladmodel>(*a, w, Werkbladmodel::Buur(), Werkbladmodel::Ga(), nullptr);
        // Whatever the setup posted runs first and is then wiped from the log; lijstbeheer()
        // compares the whole log with an empty list.
        QCoreApplication::processEvents();
        g->log.clear();
    }
    // Writes a real file whose first bytes suit its kind, since the content is read too:
    // "Mars.pdf" holds "%PDF-1.4 Mars.pdf". A .txt also gets the PDF opening, so its refusal can
    // come from its name alone.
    QUrl bestandOpSchijf(const QString& naam) {
        QFile f(map.filePath(naam));
        if (f.open(QIODevice::WriteOnly))
            f.write((Bestandstypen::isGeluid(naam) ? "ID3" : "%PDF-1.4 ") + naam.toUtf8());
        return QUrl::fromLocalFile(f.fileName());
    }
    // The log lines of uploads that reached the fake storage. One still held back in Trageopslag
    // is not among them, as the base class is called after the wait.
    QStringList opgeladen() const {
        QStringList uit;
        for (const QString& regel : std::as_const(g->log))
            if (regel.startsWith(u"laadOp "_s))
                uit.append(regel);
        return uit;
    }
};

// Drags the URLs in and drops them; whether the drop was taken.
bool laatVallen(QWidget& doel, const QList<QUrl>& urls, bool* erover = nullptr) {
    // The events hold no copy of the data, just a pointer to it, so it has to outlive both of
    // them.
    QMimeData data;
    data.setUrls(urls);
    const QPoint plek = doel.rect().center();
    QDragEnterEvent binnen(plek, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&doel, &binnen);
    // Read between the enter and the drop, while the overlay should be up. The cast holds for a
    // Bestandenkaart alone, so pass `erover` with no other widget.
    if (erover)
        *erover = static_cast<Bestandenkaart&>(doel).sleepvlak()->isVisible();
    QDropEvent val(plek, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&doel, &val);
    // A QDropEvent starts out ignored; it counts as accepted once the card says so.
    return val.isAccepted();
}

// The file rows the card shows.
qsizetype rijen(QWidget& kaart) {
    // A row removed with deleteLater() stays a child until its deferred delete is delivered, and
    // processEvents() does not do that here. Without this line old rows could be counted along.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return kaart.findChildren<Tabelrij*>(u"bestand"_s).size();
}

// The card at the width of the editor's column.
QWidget* opPapier(QWidget* kaart, int breedte = 620) {
    // The layout makes the paper the parent of the card, so the caller must create the card with
    // new and delete the paper only. At 620 wide with margins of 20 the card gets 580.
    auto* papier = new QWidget;
    papier->setAutoFillBackground(true);
    QPalette p = papier->palette();
    p.setColor(QPalette::Window, QColor(0xFA, 0xF7, 0xF2));
    papier->setPalette(p);
    auto* lagen = new QVBoxLayout(papier);
    lagen->setContentsMargins(20, 20, 20, 20);
    lagen->addWidget(kaart);
    papier->resize(breedte, papier->sizeHint().height());
    papier->show();
    return papier;
}

} // namespace

// Each test builds its own Scherm, so nothing carries over. The widgets are declared after it and
// so go first, while the model they show still exists.
class BestandenkaartTest : public QObject {
    Q_OBJECT

private slots:
    void pdfEnTekstLatenVallen() {
        Scherm s;
        auto* k = new Bestandenkaart(*s.blad);
        std::unique_ptr<QWidget> papier(opPapier(k));
        Bestandenkaart& kaart = *k;
        bool erover = false;
        QVERIFY(laatVallen(kaart, {s.bestandOpSchijf(u"Mars.pdf"_s), s.bestandOpSchijf(u"notities.txt"_s)},
                           &erover));
        QVERIFY(erover);
        QVERIFY(!kaart.sleepvlak()->isVisible());
        QCoreApplication::processEvents();
        // Two files dropped, one upload: the text is left out, and because the PDF was usable no
        // error is shown for it.
        QCOMPARE(s.opgeladen().size(), 1);
        QVERIFY(s.opgeladen().first().endsWith(u".pdf"_s));
        QCOMPARE(s.blad->werk().bestanden.last().naam, u"Mars.pdf"_s);
        QCOMPARE(s.blad->fout(), std::nullopt);
        // The two files of Scherm and the new one.
        QCOMPARE(rijen(kaart), 3);

        // Text alone is refused with the reason.
        QVERIFY(!laatVallen(kaart, {s.bestandOpSchijf(u"notities.txt"_s)}));
        QCOMPARE(s.blad->fout(), Bestandenkaartmodel::alleenPdfEnGeluid);
    }

    // "Voeg toe…" opens the file dialog; the PDF picked in it goes up and joins the work.
    void gekozenBestandWordtOpgeladen() {
        Scherm s;
        auto* k = new Bestandenkaart(*s.blad);
        std::unique_ptr<QWidget> papier(opPapier(k));
        // The click has to return with the dialog still open; the next line looks for that dialog
        // and answers it.
        k->voegToeKnop()->click();
        QVERIFY(kiesBestanden({s.bestandOpSchijf(u"Mars.pdf"_s).toLocalFile()}));
        QTRY_COMPARE(s.opgeladen().size(), 1);
        QTRY_COMPARE(s.a->werkMetId(u"W1"_s)->bestanden.size(), 3);
        QCOMPARE(s.a->werkMetId(u"W1"_s)->bestanden.last().naam, u"Mars.pdf"_s);
        QCOMPARE(rijen(*k), 3);
    }

    // The files go up one after another, so one transfer waits at a time and each laatDoor()
    // brings on the next.
    void opladenVanDrie() {
        Scherm s;
        s.opslag->traag = true;
        auto* k = new Bestandenkaart(*s.blad);
        std::unique_ptr<QWidget> papier(opPapier(k));
        Bestandenkaart& kaart = *k;
        QVERIFY(!kaart.paneel()->isVisible());
        QVERIFY(laatVallen(kaart, {s.bestandOpSchijf(u"Sonatine - piano.pdf"_s),
                                   s.bestandOpSchijf(u"Sonatine - opname.m4a"_s),
                                   s.bestandOpSchijf(u"Sonatine - tweede stem.pdf"_s)}));
        s.opslag->laatDoor();
        QVERIFY(kaart.paneel()->isVisible());
        QCOMPARE(kaart.teller()->text(), u"2 van 3"_s);
        QCOMPARE(kaart.paneelregel()->toolTip(), u"“Sonatine - opname.m4a” opladen…"_s);
        QVERIFY(!kaart.voegToeKnop()->isEnabled());
        // One of three files is done and the second has sent nothing yet: 1000 / 3, rounded down.
        QCOMPARE(kaart.voortgang()->value(), 333);
        QCoreApplication::processEvents();
        // The paper still has the height it got before the progress panel appeared; without a new
        // size the picture would show the card squeezed.
        papier->resize(620, papier->sizeHint().height());
        QCoreApplication::processEvents();
        afdruk(*papier, u"bestandenkaart-opladen"_s);
        // The second and third upload. The panel may go only after the last one.
        s.opslag->laatDoor();
        s.opslag->laatDoor();
        QVERIFY(!kaart.paneel()->isVisible());
        QVERIFY(kaart.voegToeKnop()->isEnabled());
        QCOMPARE(rijen(kaart), 5);
    }

    void menuEnVraag() {
        Scherm s;
        Bestandenkaart kaart(*s.blad);
        // The menu is handed to the caller, who deletes it. Its actions are found below by object
        // name, which equals their text.
        std::unique_ptr<QMenu> menu(kaart.maakMenu(s.w.bestanden.first()));
        QStringList teksten;
        for (QAction* actie : menu->actions())
            if (!actie->isSeparator())
                teksten.append(actie->text());
        QCOMPARE(teksten,
                 (QStringList{u"Partituur bekijken"_s, u"Openen in een ander programma"_s, u"Downloaden…"_s,
                              u"Delen met een leerling…"_s, u"Label"_s, u"Verwijderen…"_s}));
        // "Downloaden…" saves a copy where the save dialog says, under the file's own name.
        s.opslag->bestanden.insert(s.w.bestanden.first().opslagPad, "%PDF solo");
        menu->findChild<QAction*>(u"Downloaden…"_s)->trigger();
        QFileDialog* vraag = openBestandsvenster();
        QVERIFY(vraag);
        // The dialog must propose the file's own name before the test picks another.
        QCOMPARE(QFileInfo(vraag->selectedFiles().value(0)).fileName(), u"Sonatine - solo.pdf"_s);
        QVERIFY(kiesInBestandsvenster(vraag, {s.map.filePath(u"kopie.pdf"_s)}));
        // The copy is fetched and written after the dialog closes, so it may appear a moment
        // later.
        QTRY_VERIFY(QFileInfo::exists(s.map.filePath(u"kopie.pdf"_s)));
        QFile kopie(s.map.filePath(u"kopie.pdf"_s));
        QVERIFY(kopie.open(QIODevice::ReadOnly));
        QCOMPARE(kopie.readAll(), QByteArray("%PDF solo"));

        menu->findChild<QAction*>(u"Verwijderen…"_s)->trigger();
        QVERIFY(kaart.vraag()->dialoog());
        QCOMPARE(kaart.vraag()->titel(), u"De solopartij “Sonatine - solo.pdf” verwijderen?"_s);
        // Until this confirmation the work keeps both files; afterwards the accompaniment is left.
        kaart.vraag()->bevestig();
        QCoreApplication::processEvents();
        QCOMPARE(s.a->werkMetId(u"W1"_s)->bestanden.size(), 1);
        QCOMPARE(rijen(kaart), 1);
    }

    void trefwoordkaart() {
        Scherm s;
        auto* k = new Lijstsectie(*s.blad, Lijst::tags);
        std::unique_ptr<QWidget> papier(opPapier(k));
        Lijstsectie& kaart = *k;
        QCoreApplication::processEvents();
        QCOMPARE(kaart.kolommen(), 2); // 580 of room, 190 each with the spacing
        QCOMPARE(kaart.vinkjes().size(), 8);
        // Blanks around the search, capitals and accents should not matter: "  ETU " finds both
        // "Étude" and "Etude 10".
        kaart.zoekpil()->zetTekst(u"  ETU "_s);
        // Sent by hand, as typing would do, so the card filters even if setting the text gives no
        // signal.
        emit kaart.zoekpil()->tekstGewijzigd(kaart.zoekpil()->tekst());
        QCoreApplication::processEvents();
        QStringList getoond;
        for (QCheckBox* v : kaart.vinkjes())
            getoond.append(v->text());
        QCOMPARE(getoond, (QStringList{u"Étude"_s, u"Etude 10"_s}));
        // The index counts the boxes shown after filtering, so 1 is "Etude 10". Ticking it adds it
        // at the end and leaves the hidden ticked keywords as they were.
        kaart.vinkjes()[1]->click();
        QCOMPARE(s.blad->werk().tags, (QStringList{u"Étude"_s, u"Legato"_s, u"Voordracht"_s, u"Etude 10"_s}));
        QCoreApplication::processEvents();
        papier->resize(620, papier->sizeHint().height());
        afdruk(*papier, u"trefwoordkaart-zoeken"_s);
        kaart.zoekpil()->zetTekst(u"jazz"_s);
        emit kaart.zoekpil()->tekstGewijzigd(u"jazz"_s);
        QCOMPARE(kaart.melding()->text(), u"Geen trefwoord met “jazz”."_s);
        QVERIFY(kaart.melding()->isVisibleTo(&kaart));
        // The search field must stay when nothing matches, or the teacher could not clear the
        // search.
        QVERIFY(kaart.zoekpil()->isVisibleTo(&kaart));
    }

    void lijstbeheer() {
        Scherm s;
        Lijstbeheer blad(*s.a, Lijst::tags);
        blad.show();
        QCoreApplication::processEvents();
        QCOMPARE(blad.width(), 460);
        QCOMPARE(blad.naamvelden().size(), 8); // the stored list, then "Voordracht" from the work
        QCOMPARE(blad.naamvelden().last()->text(), u"Voordracht"_s);
        QVERIFY(!blad.voegToeKnop()->isEnabled());
        QTest::keyClicks(blad.nieuwVeld(), u"Ademhaling"_s);
        QVERIFY(blad.voegToeKnop()->isEnabled());
        QTest::keyClick(blad.nieuwVeld(), Qt::Key_Return);
        QCOMPARE(blad.naamvelden().size(), 9);
        QCOMPARE(blad.nieuwVeld()->text(), QString());
        QVERIFY(blad.isVisible()); // Return in the new-name field adds, it does not save
        blad.naamvelden()[2]->setText(u"Etude"_s);
        // setText() does not emit textEdited, so the signal of a typed change is sent along. Row 2
        // is "Étude".
        emit blad.naamvelden()[2]->textEdited(u"Etude"_s);
        QCoreApplication::processEvents();
        afdruk(blad, u"lijstbeheer-trefwoorden"_s);

        // The first remove button belongs to "Toonladders"; once confirmed, the nine rows become
        // eight.
        blad.findChildren<QAbstractButton*>(u"haalWeg"_s).first()->click();
        QVERIFY(blad.vraag()->dialoog());
        QCOMPARE(blad.vraag()->titel(), u"Het trefwoord “Toonladders” verwijderen?"_s);
        blad.vraag()->bevestig();
        QCOMPARE(blad.naamvelden().size(), 8);
        QCOMPARE(s.g->log, QStringList()); // nothing before "Bewaar"
        blad.bewaarknop()->click();
        QCoreApplication::processEvents();
        QCOMPARE(s.a->bibliotheeklijsten().tags.first(), u"Lipbindingen"_s);
        // The rename reaches the work in place, "Étude" becoming "Etude", while the new
        // "Ademhaling" is added to no work.
        QCOMPARE(s.a->werkMetId(u"W1"_s)->tags, (QStringList{u"Etude"_s, u"Legato"_s, u"Voordracht"_s}));
        QVERIFY(!blad.isVisible());
    }
};

// Widgets need a QApplication, which this macro makes.
QTEST_MAIN(BestandenkaartTest)
#include "BestandenkaartTest.moc"

// The file dialogs open in a folder of the user's own, in Dutch, window-modal over the asking window,
// and hand back what is picked in them; the photo dialog offers every image type the photo pipeline
// decodes.
#include "../Afdruk.h"
#include "../Bestandskeuze.h"

#include "Beeld/Leerlingfoto.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Fotoavatar.h"
#include "Tarsendo/Venster/Interfacetaal.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A home folder of the test's own, with the standard folders only where the test makes them.
struct Thuis {
    QTemporaryDir map;
    // Member initialisers run before the constructor's body, so both old values are read before
    // they are replaced.
    QByteArray vorigeHome = qgetenv("HOME");
    QByteArray vorigeConfig = qgetenv("XDG_CONFIG_HOME");
    // On Linux QStandardPaths derives the user's folders from these two variables. The .config
    // folder is not created, so no user settings redirect them and Pictures means the folder of
    // that name under map.
    Thuis() {
        qputenv("HOME", map.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", map.filePath(u".config"_s).toUtf8());
    }
    // Runs on a failed check as well, since that returns from the test and destroys its Thuis;
    // later tests then see the earlier home again.
    ~Thuis() {
        qputenv("HOME", vorigeHome);
        qputenv("XDG_CONFIG_HOME", vorigeConfig);
    }
    // Until a test calls this, the standard folder does not exist, which is how the fallback to
    // the home folder is reached.
    QString maak(const QString& naam) {
        QDir(map.path()).mkpath(naam);
        return map.filePath(naam);
    }
};

// Reads the names from the dialog's own file model, so it sees what the name filters leave over.
// The model fills in the background, and a caller should poll the result. Sorting makes the list
// independent of the model's row order.
QStringList namenIn(QFileDialog& venster) {
    auto* model = venster.findChild<QFileSystemModel*>();
    const QModelIndex map = model->index(venster.directory().absolutePath());
    QStringList namen;
    for (int i = 0; i < model->rowCount(map); ++i)
        namen.append(model->index(i, 0, map).data().toString());
    namen.sort();
    return namen;
}

} // namespace

class BestandsvensterTest : public QObject {
    Q_OBJECT

private slots:
    // The tests below compare Dutch button and label texts. When this check fails, Qt Test runs
    // none of them.
    void initTestCase() { QVERIFY2(Interfacetaal::zet(), "Qt's Dutch translations are not installed"); }

    void beginmapNooitDeWerkmap() {
        Thuis thuis;
        // Guards the checks that follow: were the working folder the home folder, they could not
        // tell the two apart.
        QVERIFY(QDir::currentPath() != thuis.map.path());
        QCOMPARE(Bestandsvenster::beginmap(QStandardPaths::PicturesLocation), thuis.map.path());
        const QString afbeeldingen = thuis.maak(u"Pictures"_s);
        // The same question now has another answer: the folder is looked up at each call, and
        // Documents, which is still absent, falls back to the home folder.
        QCOMPARE(Bestandsvenster::beginmap(QStandardPaths::PicturesLocation), afbeeldingen);
        QCOMPARE(Bestandsvenster::beginmap(QStandardPaths::DocumentsLocation), thuis.map.path());
    }

    void decodeertWatHijAanbiedt() {
        const QStringList patronen = Leerlingfoto::bestandspatronen();
        for (const QString& soort : {u"*.jpg"_s, u"*.jpeg"_s, u"*.png"_s, u"*.gif"_s, u"*.bmp"_s})
            QVERIFY2(patronen.contains(soort), qPrintable(soort));
        // A type outside the photo formats must not be offered, so a list that simply accepts
        // everything fails here.
        QVERIFY(!patronen.contains(u"*.pdf"_s));
    }

    // A click on the avatar opens the photo dialog in the pictures folder, in Dutch, showing the
    // photos whatever the case of their extension and hiding other files.
    void fotokeuzeInDeAfbeeldingenmap() {
        Thuis thuis;
        const QString afbeeldingen = thuis.maak(u"Pictures"_s);
        // Both files are empty, which is enough for a filter that goes by name: the capital JPG
        // must be listed and the txt hidden.
        for (const QString& naam : {u"IMG_0412.JPG"_s, u"notities.txt"_s}) {
            QFile bestand(afbeeldingen + u'/' + naam);
            QVERIFY(bestand.open(QIODevice::WriteOnly));
        }
        QImage beeld(40, 40, QImage::Format_RGB32);
        beeld.fill(Qt::darkCyan);
        const QString schets = afbeeldingen + u"/schets.png"_s;
        // Unlike the two empty files this is a real image, because it is the one picked and
        // decoded at the end.
        QVERIFY(beeld.save(schets, "PNG"));
        QByteArray bewaard;
        Fotodiensten diensten{
            [&bewaard](QByteArray data) -> QCoro::Task<std::optional<QString>> {
                bewaard = data;
                co_return u"NIEUW"_s;
            },
            [](std::optional<QString>) -> QCoro::Task<Bevestiging> { co_return Bevestiging::vanAanvaard(); },
            [](const QString&) {}, [](const QString& melding) { QFAIL(qPrintable(melding)); }};
        Fotowissel wissel(std::nullopt, diensten);
        Fotoavatar avatar(u"Emma Peeters"_s, 56, &wissel);
        avatar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&avatar));
        // The dialog opens without blocking, so the click returns and the test can inspect the
        // dialog while it is open.
        QTest::mouseClick(&avatar, Qt::LeftButton);
        QFileDialog* venster = openBestandsvenster();
        QVERIFY(venster);
        QCOMPARE(venster->parent(), &avatar);
        QCOMPARE(venster->windowModality(), Qt::WindowModal);
        QCOMPARE(venster->directory().absolutePath(), afbeeldingen);
        QCOMPARE(venster->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(venster->nameFilters().size(), 2);
        QVERIFY(venster->nameFilters().first().startsWith(u"Afbeeldingen (*."_s));
        QCOMPARE(venster->nameFilters().last(), u"Alle bestanden (*)"_s);
        // Polled, as the file model loads its folder in the background. The text file is missing
        // from the expected names, and capitals sort before small letters.
        QTRY_COMPARE(namenIn(*venster), (QStringList{u"IMG_0412.JPG"_s, u"schets.png"_s}));
        // Sizes and dates in the list in Dutch too, whatever the computer's language.
        const QAbstractItemModel* lijst = venster->proxyModel();
        // The first row as the list shows it, below the folder that the view has as its root. The
        // row comes from the proxy model, so its position need not match the file model's.
        const QModelIndex map =
            lijst->index(0, 0, venster->findChild<QAbstractItemView*>(u"treeView"_s)->rootIndex());
        // Column 1 holds the size and column 3 the date. The expected size is looked up by the
        // name in this same row, so it does not matter which file comes first.
        QCOMPARE(lijst->index(map.row(), 1, map.parent()).data().toString(),
                 QLocale(u"nl_BE"_s)
                     .formattedDataSize(QFileInfo(afbeeldingen + u'/' + map.data().toString()).size()));
        const QString datum = lijst->index(map.row(), 3, map.parent()).data().toString();
        // The test has just made the files, so their date is today's.
        QVERIFY2(datum.contains(QLocale(u"nl_BE"_s).toString(QDate::currentDate(), QLocale::ShortFormat)),
                 qPrintable(datum));

        // Qt's own texts in Dutch.
        QCOMPARE(venster->findChild<QLabel*>(u"lookInLabel"_s)->text(), u"Zoeken in:"_s);
        auto* knoppen = venster->findChild<QDialogButtonBox*>(u"buttonBox"_s);
        QCOMPARE(knoppen->button(QDialogButtonBox::Open)->text(), u"&Openen"_s);
        QCOMPARE(knoppen->button(QDialogButtonBox::Cancel)->text(), u"Annuleren"_s);
        venster->resize(720, 460);
        afdruk(*venster, u"fotokeuze"_s);
        // The photo picked in it is the one stored.
        QVERIFY(kiesInBestandsvenster(venster, {schets}));
        // The key comes from the storing callback, not from the file's name; polling leaves time
        // for the asynchronous storing.
        QTRY_COMPARE(wissel.foto(), u"NIEUW"_s);
        QVERIFY(!bewaard.isEmpty());
    }

    // The save question over the asking window in the documents folder, with the name proposed; a name
    // typed without the extension gets it. Cancelled it answers nothing; its receiver gone, nobody.
    void bewaarvraagInDeDocumentenmap() {
        Thuis thuis;
        const QString documenten = thuis.maak(u"Documents"_s);
        QWidget venster;
        // A child widget asks the question, yet the dialog must belong to the window around it, as
        // the parent check below shows.
        auto* knop = new QWidget(&venster);
        venster.show();
        QList<std::optional<QString>> antwoorden;
        // Opens the same question again with another receiver. The receiver bounds the life of the
        // callback: once it is destroyed, no answer is delivered.
        const auto vraag = [&](QObject* ontvanger) {
            return Bestandsvenster::openBewaarvraag(
                knop, u"Maak PDF"_s, u"Weekrooster 2025–2026.pdf"_s, u"PDF"_s, u"pdf"_s, ontvanger,
                [&antwoorden](const std::optional<QString>& pad) { antwoorden.append(pad); });
        };
        QFileDialog* paneel = vraag(&venster);
        QCOMPARE(openBestandsvenster(), paneel);
        QCOMPARE(paneel->parent(), &venster);
        QCOMPARE(paneel->windowModality(), Qt::WindowModal);
        QCOMPARE(paneel->directory().absolutePath(), documenten);
        QCOMPARE(paneel->selectedFiles(), QStringList{documenten + u"/Weekrooster 2025–2026.pdf"_s});
        QCOMPARE(paneel->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(paneel->nameFilters(), QStringList{u"PDF (*.pdf)"_s});
        QCOMPARE(paneel->findChild<QDialogButtonBox*>(u"buttonBox"_s)->button(QDialogButtonBox::Save)->text(),
                 u"Op&slaan"_s);
        afdruk(*paneel, u"bewaarvraag"_s);
        QVERIFY(kiesInBestandsvenster(paneel, {documenten + u"/Rooster"_s}));
        // The typed name Rooster comes back as Rooster.pdf, with the extension from the question.
        QCOMPARE(antwoorden, (QList<std::optional<QString>>{documenten + u"/Rooster.pdf"_s}));

        // Cancelling does call back, with an empty path, so the number of answers goes from one to
        // two.
        static_cast<QDialog*>(vraag(&venster))->reject();
        QCOMPARE(antwoorden.size(), 2);
        QCOMPARE(antwoorden.last(), std::nullopt);

        auto ontvanger = std::make_unique<QObject>();
        QFileDialog* laat = vraag(ontvanger.get());
        // The receiver goes while its dialog is still open. The pick below still closes the
        // dialog, but the count stays at two.
        ontvanger.reset();
        QVERIFY(kiesInBestandsvenster(laat, {documenten + u"/Later.pdf"_s}));
        QCOMPARE(antwoorden.size(), 2);
    }

    // A copy of a file goes to the downloads folder under its own name, of any type.
    void bewaarlocatieInDeDownloadsmap() {
        Thuis thuis;
        const QString downloads = thuis.maak(u"Downloads"_s);
        QWidget venster;
        venster.show();
        std::optional<QString> gekozen;
        QFileDialog* paneel = Bestandsvenster::openBewaarlocatie(
            &venster, u"Etude.m4a"_s, &venster,
            [&gekozen](const std::optional<QString>& pad) { gekozen = pad; });
        QCOMPARE(openBestandsvenster(), paneel);
        // The name is proposed with its own extension, and the answer below equals it: nothing is
        // appended.
        QCOMPARE(paneel->selectedFiles(), QStringList{downloads + u"/Etude.m4a"_s});
        QVERIFY(kiesInBestandsvenster(paneel, paneel->selectedFiles()));
        QCOMPARE(gekozen, downloads + u"/Etude.m4a"_s);
    }

    // Files and folders together: Qt's folder mode alone takes no file.
    // Picked with the mouse in the dialog's own list and taken by its own button: files, a folder, both.
    void metDeMuis_data() {
        QTest::addColumn<QStringList>("namen");
        QTest::newRow("two files") << QStringList{u"Menuet.pdf"_s, u"Wals.pdf"_s};
        QTest::newRow("one file") << QStringList{u"Wals.pdf"_s};
        QTest::newRow("a folder") << QStringList{u"Bundel"_s};
        QTest::newRow("a folder and a file") << QStringList{u"Bundel"_s, u"Menuet.pdf"_s};
    }
    void metDeMuis() {
        QFETCH(QStringList, namen);
        QTemporaryDir map;
        QVERIFY(!schrijfBestand(map.path(), u"Wals.pdf"_s, "%PDF").isEmpty());
        QVERIFY(!schrijfBestand(map.path(), u"Menuet.pdf"_s, "%PDF").isEmpty());
        QVERIFY(QDir(map.path()).mkdir(u"Bundel"_s));
        QWidget venster;
        venster.resize(900, 700);
        venster.show();
        QStringList gekozen;
        QFileDialog* kiezer =
            Bestandsvenster::openKeuze(&venster, u"Kies bestanden of mappen"_s, map.path(), {},
                                       Bestandsvenster::Keuze::bestandenOfMappen, &venster,
                                       [&gekozen](const QStringList& paden) { gekozen = paden; });
        QVERIFY(QTest::qWaitForWindowExposed(kiezer));
        QVERIFY(kiesMetDeMuis(kiezer, namen));
        QStringList verwacht;
        for (const QString& naam : namen)
            verwacht.append(map.filePath(naam));
        // The order in which the dialog reports the picked paths is left open, so both lists are
        // sorted before they are compared.
        gekozen.sort();
        verwacht.sort();
        QCOMPARE(gekozen, verwacht);
    }

    void bestandenEnMappenSamen() {
        QTemporaryDir map;
        const QString pdf = schrijfBestand(map.path(), u"Wals.pdf"_s, "%PDF");
        QVERIFY(QDir(map.path()).mkdir(u"Bundel"_s));
        QWidget venster;
        venster.show();
        QList<QStringList> gekozen;
        // Opens a dialog on the same folder for the given kind of choice; the answers of the
        // dialogs are collected in one list, in order.
        const auto kies = [&](Bestandsvenster::Keuze keuze) {
            return Bestandsvenster::openKeuze(
                &venster, u"Kies"_s, map.path(), {}, keuze, &venster,
                [&gekozen](const QStringList& paden) { gekozen.append(paden); });
        };
        QVERIFY(kiesInBestandsvenster(kies(Bestandsvenster::Keuze::bestandenOfMappen), {pdf}));
        QVERIFY(kiesInBestandsvenster(kies(Bestandsvenster::Keuze::bestandenOfMappen),
                                      {pdf, map.filePath(u"Bundel"_s)}));
        // One file only: a folder opens, the dialog stays.
        QFileDialog* een = kies(Bestandsvenster::Keuze::bestand);
        // The helper reports false because the folder was entered instead of taken. The dialog is
        // still open, so the next line can use the same pointer.
        QVERIFY(!kiesInBestandsvenster(een, {map.filePath(u"Bundel"_s)}));
        QVERIFY(kiesInBestandsvenster(een, {pdf}));
        // Three answers from four picks: the folder offered to the single-file dialog adds none.
        // The second answer keeps the file before the folder.
        QCOMPARE(gekozen, (QList<QStringList>{{pdf}, {pdf, map.filePath(u"Bundel"_s)}, {pdf}}));
    }
};

QTEST_MAIN(BestandsvensterTest)
#include "BestandsvensterTest.moc"

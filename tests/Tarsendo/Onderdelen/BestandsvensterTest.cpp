// The file dialogs open in a folder of the user's own, in Dutch, and the photo dialog offers every
// image type the photo pipeline decodes.
#include "../Afdruk.h"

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
    QByteArray vorigeHome = qgetenv("HOME");
    QByteArray vorigeConfig = qgetenv("XDG_CONFIG_HOME");
    Thuis() {
        qputenv("HOME", map.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", map.filePath(u".config"_s).toUtf8());
    }
    ~Thuis() {
        qputenv("HOME", vorigeHome);
        qputenv("XDG_CONFIG_HOME", vorigeConfig);
    }
    QString maak(const QString& naam) {
        QDir(map.path()).mkpath(naam);
        return map.filePath(naam);
    }
};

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
    void initTestCase() { QVERIFY2(Interfacetaal::zet(), "Qt's Dutch translations are not installed"); }

    void beginmapNooitDeWerkmap() {
        Thuis thuis;
        QVERIFY(QDir::currentPath() != thuis.map.path());
        QCOMPARE(Bestandsvenster::beginmap(QStandardPaths::PicturesLocation), thuis.map.path());
        const QString afbeeldingen = thuis.maak(u"Pictures"_s);
        QCOMPARE(Bestandsvenster::beginmap(QStandardPaths::PicturesLocation), afbeeldingen);
        QCOMPARE(Bestandsvenster::beginmap(QStandardPaths::DocumentsLocation), thuis.map.path());
    }

    void decodeertWatHijAanbiedt() {
        const QStringList patronen = Leerlingfoto::bestandspatronen();
        for (const QString& soort : {u"*.jpg"_s, u"*.jpeg"_s, u"*.png"_s, u"*.gif"_s, u"*.bmp"_s})
            QVERIFY2(patronen.contains(soort), qPrintable(soort));
        QVERIFY(!patronen.contains(u"*.pdf"_s));
    }

    // A click on the avatar opens the photo dialog in the pictures folder, in Dutch, showing the
    // photos whatever the case of their extension and hiding other files.
    void fotokeuzeInDeAfbeeldingenmap() {
        Thuis thuis;
        const QString afbeeldingen = thuis.maak(u"Pictures"_s);
        for (const QString& naam : {u"IMG_0412.JPG"_s, u"schets.png"_s, u"notities.txt"_s}) {
            QFile bestand(afbeeldingen + u'/' + naam);
            QVERIFY(bestand.open(QIODevice::WriteOnly));
        }
        Fotowissel wissel(std::nullopt, {});
        Fotoavatar avatar(u"Emma Peeters"_s, 56, &wissel);
        avatar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&avatar));
        QTest::mouseClick(&avatar, Qt::LeftButton);
        auto* venster = avatar.findChild<QFileDialog*>();
        QVERIFY(venster);
        QCOMPARE(venster->directory().absolutePath(), afbeeldingen);
        QCOMPARE(venster->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(venster->nameFilters().size(), 2);
        QVERIFY(venster->nameFilters().first().startsWith(u"Afbeeldingen (*."_s));
        QCOMPARE(venster->nameFilters().last(), u"Alle bestanden (*)"_s);
        QTRY_COMPARE(namenIn(*venster), (QStringList{u"IMG_0412.JPG"_s, u"schets.png"_s}));
        // Sizes and dates in the list in Dutch too, whatever the computer's language.
        const QAbstractItemModel* lijst = venster->proxyModel();
        const QModelIndex map =
            lijst->index(0, 0, venster->findChild<QAbstractItemView*>(u"treeView"_s)->rootIndex());
        QCOMPARE(lijst->index(map.row(), 1, map.parent()).data().toString(),
                 QLocale(u"nl_BE"_s).formattedDataSize(0));
        const QString datum = lijst->index(map.row(), 3, map.parent()).data().toString();
        QVERIFY2(datum.contains(QLocale(u"nl_BE"_s).toString(QDate::currentDate(), QLocale::ShortFormat)),
                 qPrintable(datum));

        // Qt's own texts in Dutch.
        QCOMPARE(venster->findChild<QLabel*>(u"lookInLabel"_s)->text(), u"Zoeken in:"_s);
        auto* knoppen = venster->findChild<QDialogButtonBox*>(u"buttonBox"_s);
        QCOMPARE(knoppen->button(QDialogButtonBox::Open)->text(), u"&Openen"_s);
        QCOMPARE(knoppen->button(QDialogButtonBox::Cancel)->text(), u"Annuleren"_s);
        venster->resize(720, 460);
        afdruk(*venster, u"fotokeuze"_s);
        venster->reject();
    }

    void bewaarvraagInDeDocumentenmap() {
        Thuis thuis;
        const QString documenten = thuis.maak(u"Documents"_s);
        const std::unique_ptr<QFileDialog> vraag(Bestandsvenster::bewaarvraag(
            nullptr, u"Maak PDF"_s, u"Weekrooster 2025–2026.pdf"_s, u"PDF"_s, u"pdf"_s));
        QCOMPARE(vraag->directory().absolutePath(), documenten);
        QCOMPARE(vraag->selectedFiles(), QStringList{documenten + u"/Weekrooster 2025–2026.pdf"_s});
        QCOMPARE(vraag->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(vraag->defaultSuffix(), u"pdf"_s);
        QCOMPARE(vraag->nameFilters(), QStringList{u"PDF (*.pdf)"_s});
        vraag->show();
        QCOMPARE(vraag->findChild<QDialogButtonBox*>(u"buttonBox"_s)->button(QDialogButtonBox::Save)->text(),
                 u"Op&slaan"_s);
        afdruk(*vraag, u"bewaarvraag"_s);
    }
};

QTEST_MAIN(BestandsvensterTest)
#include "BestandsvensterTest.moc"

// Picking files as a teacher does: in the file dialog the program opened, through Qt's own dialog
// (a name typed or selected, then its Open or Save button), so that it answers as it does on screen.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <memory>

// The file dialog in front, modal over its window, once it shows; none when none opens.
inline QFileDialog* openBestandsvenster() {
    QPointer<QFileDialog> venster;
    const bool open = QTest::qWaitFor([&venster] {
        venster = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        return venster && venster->isVisible();
    });
    return open ? venster.data() : nullptr;
}

// Picks the paths in the dialog and accepts it: one selected by its full path, several by their
// names, quoted, in the folder of the first; what the name field then holds is what a teacher would
// have typed there (Qt leaves the field alone while it has the focus), and a path whose folder does
// not exist is typed there whole. Whether the dialog took them and closed.
inline bool kiesInBestandsvenster(QFileDialog* venster, const QStringList& paden) {
    auto* naamveld = venster ? venster->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (!naamveld || paden.isEmpty())
        return false;
    const QFileInfo eerste(paden.constFirst());
    QString getypt;
    if (paden.size() > 1) {
        venster->setDirectory(eerste.absolutePath());
        QStringList namen;
        for (const QString& pad : paden)
            namen.append(u'"' + QFileInfo(pad).fileName() + u'"');
        getypt = namen.join(u' ');
        venster->selectFile(getypt);
    } else if (eerste.absoluteDir().exists()) {
        getypt = eerste.fileName();
        venster->selectFile(eerste.absoluteFilePath());
    } else {
        getypt = eerste.absoluteFilePath();
    }
    naamveld->setText(getypt);
    auto aanvaard = std::make_shared<bool>(false);
    QPointer<QFileDialog> zwak(venster);
    const QMetaObject::Connection verbinding =
        QObject::connect(venster, &QDialog::accepted, [aanvaard] { *aanvaard = true; });
    static_cast<QDialog*>(venster)->accept();
    if (zwak)
        QObject::disconnect(verbinding);
    return *aanvaard;
}

// Picks entries of the dialog's folder with the mouse, as a teacher does: a click on the first in the
// dialog's own list, Ctrl+click on each further one, then a click on its accept button. Whether the
// button could be clicked and the dialog took them and closed.
inline bool kiesMetDeMuis(QFileDialog* venster, const QStringList& namen) {
    if (!venster || namen.isEmpty())
        return false;
    QAbstractItemView* lijst = nullptr;
    for (QAbstractItemView* v : venster->findChildren<QAbstractItemView*>())
        if (v->isVisible() && (v->objectName() == u"listView" || v->objectName() == u"treeView"))
            lijst = v;
    auto* knoppen = venster->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QAbstractButton* kies = knoppen ? knoppen->button(QDialogButtonBox::Open) : nullptr;
    if (!lijst || !kies)
        return false;
    // The folder is read in the background: its entries come in a moment later.
    const auto plek = [lijst](const QString& naam) {
        QAbstractItemModel* model = lijst->model();
        for (int rij = 0; rij < model->rowCount(lijst->rootIndex()); ++rij) {
            const QModelIndex index = model->index(rij, 0, lijst->rootIndex());
            if (index.data().toString() == naam)
                return index;
        }
        return QModelIndex();
    };
    for (const QString& naam : namen)
        if (!QTest::qWaitFor([&] { return plek(naam).isValid(); }))
            return false;
    for (qsizetype i = 0; i < namen.size(); ++i) {
        const QModelIndex index = plek(namen.at(i));
        lijst->scrollTo(index);
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                          lijst->visualRect(index).center());
    }
    if (!kies->isVisible() || !kies->isEnabled())
        return false;
    auto aanvaard = std::make_shared<bool>(false);
    QPointer<QFileDialog> zwak(venster);
    const QMetaObject::Connection verbinding =
        QObject::connect(venster, &QDialog::accepted, [aanvaard] { *aanvaard = true; });
    QTest::mouseClick(kies, Qt::LeftButton);
    if (zwak)
        QObject::disconnect(verbinding);
    return *aanvaard;
}

// The dialog open in front, with the paths picked in it.
inline bool kiesBestanden(const QStringList& paden) {
    return kiesInBestandsvenster(openBestandsvenster(), paden);
}

// A file of these bytes in the folder; its path, empty when it could not be written.
inline QString schrijfBestand(const QString& map, const QString& naam, const QByteArray& inhoud) {
    const QString pad = QDir(map).filePath(naam);
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(inhoud) != inhoud.size())
        return {};
    return pad;
}

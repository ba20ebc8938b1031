/*
 * Sets up and opens the file dialogs and passes on what was picked. Each function builds a dialog
 * of Qt's own, connects its signals and opens it through toonModaal, which returns at once; the
 * answer follows later from the event loop. openKeuze reports only a pick, on filesSelected. The
 * two save questions remember the path on fileSelected and report on finished, so they also answer
 * when the dialog is cancelled.
 */
#include "Tarsendo/Onderdelen/Bestandsvenster.h"

#include "Beeld/Leerlingfoto.h"

#include "Kern/Basis/Kalender.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QPointer>
#include <QPushButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Qt's file list writes sizes and dates in the computer's language; the interface writes them in Dutch.
class Nederlandselijst : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Replaces only the displayed text of column 1 (size) and column 3 (date); other roles and
    // columns pass through unchanged. Without a QFileSystemModel as source everything passes
    // through. The index is mapped first, because the file model understands only its own indexes.
    QVariant data(const QModelIndex& index, int rol) const override {
        const auto* bron = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!bron || rol != Qt::DisplayRole)
            return QIdentityProxyModel::data(index, rol);
        const QModelIndex inBron = mapToSource(index);
        const QLocale locale = belgischeKalender().locale();
        if (index.column() == 1 && !bron->isDir(inBron))
            return locale.formattedDataSize(bron->size(inBron));
        if (index.column() == 3)
            return locale.toString(bron->lastModified(inBron), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, rol);
    }
};

// Qt's folder mode, showing files too, accepts only when the first pick is a folder, and greys out its
// button while files are selected; here files and folders alike are taken, as long as each exists.
class Bestandenofmappenvenster : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // Watches the accept button: whenever Qt greys it out while what is picked exists, it comes back.
    void houdKiesknopBruikbaar() {
        // Looks the button up by the object name Qt gives it inside its own dialog, so this must
        // run after inHetNederlands has turned the native dialog off. When it is not found, no
        // filter is installed and the dialog keeps Qt's behaviour.
        auto* knoppen = findChild<QDialogButtonBox*>(u"buttonBox"_s);
        m_kiesknop = knoppen ? knoppen->button(QDialogButtonBox::Open) : nullptr;
        if (m_kiesknop)
            m_kiesknop->installEventFilter(this);
    }

protected:
    // Goes straight to QDialog::accept and so passes over the folder checks of
    // QFileDialog::accept; that is why the signals are emitted here by hand. When an entry does
    // not exist, the dialog stays open and nothing is sent. fileSelected follows only for a single
    // pick.
    void accept() override {
        const QStringList gekozen = bestaandeKeuze();
        if (gekozen.isEmpty())
            return;
        emit filesSelected(gekozen);
        if (gekozen.size() == 1)
            emit fileSelected(gekozen.constFirst());
        QDialog::accept();
    }

    bool eventFilter(QObject* object, QEvent* gebeurtenis) override {
        if (object == m_kiesknop && gebeurtenis->type() == QEvent::EnabledChange &&
            !m_kiesknop->isEnabled() && !m_herstelt && !bestaandeKeuze().isEmpty()) {
            // setEnabled sends a new EnabledChange through this same filter before it returns; the
            // flag keeps that nested call from acting.
            m_herstelt = true;
            m_kiesknop->setEnabled(true);
            m_herstelt = false;
        }
        return QFileDialog::eventFilter(object, gebeurtenis);
    }

private:
    // What is picked, when every entry of it exists; else nothing.
    QStringList bestaandeKeuze() const {
        // All or nothing: with three picks of which one is gone, the result is empty rather than
        // the other two.
        const QStringList gekozen = selectedFiles();
        for (const QString& pad : gekozen)
            if (!QFileInfo::exists(pad))
                return {};
        return gekozen;
    }

    // Becomes null by itself when the button is destroyed, so the filter never compares with a
    // dangling pointer.
    QPointer<QPushButton> m_kiesknop;
    bool m_herstelt = false;
};

// The option comes first, since a proxy model has effect only in Qt's own dialog. The dialog is
// the proxy's parent and deletes it along with itself.
QFileDialog* inHetNederlands(QFileDialog* venster) {
    venster->setOption(QFileDialog::DontUseNativeDialog);
    venster->setProxyModel(new Nederlandselijst(venster));
    return venster;
}

// open() does not wait for an answer. The dialog deletes itself after closing, so a caller that
// keeps the pointer needs a QPointer.
QFileDialog* toonModaal(QFileDialog* venster) {
    venster->setAttribute(Qt::WA_DeleteOnClose);
    venster->setWindowModality(Qt::WindowModal);
    venster->open();
    return venster;
}

// `ouder` may not be null. The last part of `pad` becomes the proposed name and the rest the
// starting folder; AnyFile allows a name that does not exist yet.
QFileDialog* bewaarvraag(QWidget* ouder, const QString& titel, const QString& pad, const QStringList& filters,
                         const QString& extensie) {
    auto* vraag = inHetNederlands(new QFileDialog(ouder->window(), titel, pad));
    vraag->setObjectName(u"bewaarpaneel"_s);
    vraag->setAcceptMode(QFileDialog::AcceptSave);
    vraag->setFileMode(QFileDialog::AnyFile);
    if (!filters.isEmpty())
        vraag->setNameFilters(filters);
    vraag->setDefaultSuffix(extensie);
    return vraag;
}

QFileDialog* openBewaren(QFileDialog* vraag, QObject* ontvanger,
                         std::function<void(const std::optional<QString>&)> klaar) {
    // Shared by both lambdas, because this function has long returned when they run. It stays
    // empty unless a file is chosen, and it relies on fileSelected coming before finished.
    auto gekozen = std::make_shared<std::optional<QString>>();
    QObject::connect(vraag, &QFileDialog::fileSelected, vraag,
                     [gekozen](const QString& pad) { *gekozen = pad; });
    // With `ontvanger` as context, Qt drops this connection when the receiver is destroyed, and
    // `klaar` is then not called.
    QObject::connect(vraag, &QDialog::finished, ontvanger,
                     [gekozen, klaar = std::move(klaar)] { klaar(*gekozen); });
    return toonModaal(vraag);
}

} // namespace

namespace Bestandsvenster {

// Qt can name a folder that was never made, or give an empty path; both fall back to the home
// folder.
QString beginmap(QStandardPaths::StandardLocation soort) {
    const QString map = QStandardPaths::writableLocation(soort);
    if (!map.isEmpty() && QDir(map).exists())
        return map;
    return QDir::homePath();
}

QFileDialog* openKeuze(QWidget* ouder, const QString& titel, const QString& map, const QStringList& filters,
                       Keuze keuze, QObject* ontvanger, std::function<void(const QStringList&)> gekozen) {
    QWidget* venster = ouder->window();
    // Kept under its own type, because houdKiesknopBruikbaar is called further on and
    // inHetNederlands returns a plain QFileDialog.
    auto* bestandenOfMappen =
        keuze == Keuze::bestandenOfMappen ? new Bestandenofmappenvenster(venster, titel, map) : nullptr;
    QFileDialog* kiezer =
        inHetNederlands(bestandenOfMappen ? bestandenOfMappen : new QFileDialog(venster, titel, map));
    kiezer->setObjectName(u"bestandskiezer"_s);
    kiezer->setAcceptMode(QFileDialog::AcceptOpen);
    switch (keuze) {
    case Keuze::bestand:
        kiezer->setFileMode(QFileDialog::ExistingFile);
        break;
    case Keuze::bestanden:
        kiezer->setFileMode(QFileDialog::ExistingFiles);
        break;
    case Keuze::bestandenOfMappen:
        kiezer->setFileMode(QFileDialog::Directory);
        kiezer->setOption(QFileDialog::ShowDirsOnly, false);
        // Must come after setFileMode, which sets the selection mode of these views itself and
        // would undo the multiple selection.
        for (QAbstractItemView* lijst : kiezer->findChildren<QAbstractItemView*>())
            lijst->setSelectionMode(QAbstractItemView::ExtendedSelection);
        bestandenOfMappen->houdKiesknopBruikbaar();
        break;
    }
    if (!filters.isEmpty())
        kiezer->setNameFilters(filters);
    QObject::connect(kiezer, &QFileDialog::filesSelected, ontvanger,
                     [gekozen = std::move(gekozen)](const QStringList& paden) {
                         if (!paden.isEmpty())
                             gekozen(paden);
                     });
    return toonModaal(kiezer);
}

bool open(const QFileDialog* venster) {
    return venster && venster->isVisible();
}

QList<QUrl> adressen(const QStringList& paden) {
    QList<QUrl> uit;
    uit.reserve(paden.size());
    // fromLocalFile encodes special characters, so the "#" in "a#b.png" stays part of the name
    // instead of starting a fragment.
    for (const QString& pad : paden)
        uit.append(QUrl::fromLocalFile(pad));
    return uit;
}

QFileDialog* openFotokeuze(QWidget* ouder, QObject* ontvanger, std::function<void(const QString&)> gekozen) {
    // Qt splits the patterns between the brackets at spaces, hence the join. Taking constFirst is
    // allowed because openKeuze never passes on an empty list.
    return openKeuze(
        ouder, u"Kies een foto"_s, beginmap(QStandardPaths::PicturesLocation),
        {u"Afbeeldingen (%1)"_s.arg(Leerlingfoto::bestandspatronen().join(u' ')), u"Alle bestanden (*)"_s},
        Keuze::bestand, ontvanger,
        [gekozen = std::move(gekozen)](const QStringList& paden) { gekozen(paden.constFirst()); });
}

QFileDialog* openBewaarvraag(QWidget* ouder, const QString& titel, const QString& naam, const QString& soort,
                             const QString& extensie, QObject* ontvanger,
                             std::function<void(const std::optional<QString>&)> klaar) {
    // With "Brief" and "pdf" the only filter reads "Brief (*.pdf)", and "pdf" is also the suffix
    // added to a bare name.
    QFileDialog* vraag = bewaarvraag(ouder, titel, beginmap(QStandardPaths::DocumentsLocation) + u'/' + naam,
                                     {u"%1 (*.%2)"_s.arg(soort, extensie)}, extensie);
    return openBewaren(vraag, ontvanger, std::move(klaar));
}

QFileDialog* openBewaarlocatie(QWidget* ouder, const QString& naam, QObject* ontvanger,
                               std::function<void(const std::optional<QString>&)> klaar) {
    // No filters and no suffix, so the name is kept as typed.
    QFileDialog* vraag =
        bewaarvraag(ouder, {}, beginmap(QStandardPaths::DownloadLocation) + u'/' + naam, {}, {});
    return openBewaren(vraag, ontvanger, std::move(klaar));
}

} // namespace Bestandsvenster

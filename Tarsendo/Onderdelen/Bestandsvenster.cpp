#include "Tarsendo/Onderdelen/Bestandsvenster.h"

#include "Beeld/Leerlingfoto.h"

#include "Kern/Basis/Kalender.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>

using namespace Qt::StringLiterals;

namespace {

// Qt's file list writes sizes and dates in the computer's language; the interface writes them in Dutch.
class Nederlandselijst : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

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

QFileDialog* inHetNederlands(QFileDialog* venster) {
    venster->setProxyModel(new Nederlandselijst(venster));
    return venster;
}

} // namespace

namespace Bestandsvenster {

QString beginmap(QStandardPaths::StandardLocation soort) {
    const QString map = QStandardPaths::writableLocation(soort);
    if (!map.isEmpty() && QDir(map).exists())
        return map;
    return QDir::homePath();
}

QFileDialog* fotokeuze(QWidget* ouder) {
    auto* kiezer = inHetNederlands(
        new QFileDialog(ouder, u"Kies een foto"_s, beginmap(QStandardPaths::PicturesLocation)));
    kiezer->setFileMode(QFileDialog::ExistingFile);
    kiezer->setAcceptMode(QFileDialog::AcceptOpen);
    kiezer->setNameFilters(
        {u"Afbeeldingen (%1)"_s.arg(Leerlingfoto::bestandspatronen().join(u' ')), u"Alle bestanden (*)"_s});
    return kiezer;
}

QFileDialog* bewaarvraag(QWidget* ouder, const QString& titel, const QString& naam, const QString& soort,
                         const QString& extensie) {
    auto* vraag = inHetNederlands(new QFileDialog(ouder, titel,
                                                  beginmap(QStandardPaths::DocumentsLocation) + u'/' + naam,
                                                  u"%1 (*.%2)"_s.arg(soort, extensie)));
    vraag->setAcceptMode(QFileDialog::AcceptSave);
    vraag->setDefaultSuffix(extensie);
    return vraag;
}

QFileDialog* openBewaarvraag(QWidget* ouder, const QString& titel, const QString& naam, const QString& soort,
                             const QString& extensie, QObject* ontvanger,
                             std::function<void(const std::optional<QString>&)> klaar) {
    QFileDialog* paneel = bewaarvraag(ouder->window(), titel, naam, soort, extensie);
    paneel->setObjectName(u"bewaarpaneel"_s);
    paneel->setAttribute(Qt::WA_DeleteOnClose);
    paneel->setWindowModality(Qt::WindowModal);
    auto gekozen = std::make_shared<std::optional<QString>>();
    QObject::connect(paneel, &QFileDialog::fileSelected, paneel,
                     [gekozen](const QString& pad) { *gekozen = pad; });
    QObject::connect(paneel, &QDialog::finished, ontvanger,
                     [gekozen, klaar = std::move(klaar)] { klaar(*gekozen); });
    paneel->open();
    return paneel;
}

} // namespace Bestandsvenster

#include "Tarsendo/Bibliotheek/Bibliotheekrijen.h"

#include "Tarsendo/Bibliotheek/Bibliotheekkolommen.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString celtekst(const Werkrij& rij, const QString& kolom) {
    if (kolom == u"titel")
        return rij.titel;
    if (kolom == u"componist")
        return rij.componist;
    if (kolom == u"arrangeur")
        return rij.arrangeur;
    if (kolom == u"graad")
        return rij.graad;
    if (kolom == u"nummer")
        return rij.eigenNummer;
    if (kolom == u"van")
        return rij.van;
    if (kolom == u"categorie")
        return rij.categorie;
    if (kolom == u"tags")
        return rij.tags;
    if (kolom == u"opsomming")
        return rij.opsomming;
    if (kolom == u"instrumenten")
        return rij.instrumenten;
    if (kolom == u"partituren")
        return rij.partituren;
    if (kolom == u"repertoire")
        return rij.bijWie.isEmpty() ? QString() : QString::number(rij.bijWie.size());
    return QString();
}

} // namespace

Bibliotheekrijen::Bibliotheekrijen(Bibliotheekmodel& model, QObject* ouder)
    : QAbstractTableModel(ouder), m_model(model) {
    connect(&model, &Bibliotheekmodel::gegevensGewijzigd, this, &Bibliotheekrijen::ververs);
    ververs();
}

void Bibliotheekrijen::ververs() {
    beginResetModel();
    m_rijen = m_model.kastgegevens().rijen;
    m_plaatsen.clear();
    for (int i = 0; i < m_rijen.size(); ++i)
        m_plaatsen.insert(m_rijen[i].sleutel, i);
    endResetModel();
    emit selectieHersteld();
}

QList<int> Bibliotheekrijen::geselecteerdeRijen() const {
    QList<int> uit;
    for (const QString& sleutel : m_model.selectie())
        if (const auto plaats = m_plaatsen.constFind(sleutel); plaats != m_plaatsen.cend())
            uit.append(*plaats);
    std::sort(uit.begin(), uit.end());
    return uit;
}

int Bibliotheekrijen::sorteerkolom() const {
    if (m_model.volgorde().isEmpty())
        return -1;
    const QList<Bibliotheekkolommen::Definitie>& definities = Bibliotheekkolommen::definities();
    for (int i = 0; i < definities.size(); ++i)
        if (definities[i].id == m_model.volgorde().first().kolom)
            return i;
    return -1;
}

Qt::SortOrder Bibliotheekrijen::sorteerrichting() const {
    return m_model.volgorde().isEmpty() || m_model.volgorde().first().oplopend ? Qt::AscendingOrder
                                                                               : Qt::DescendingOrder;
}

int Bibliotheekrijen::rowCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : int(m_rijen.size());
}

int Bibliotheekrijen::columnCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : int(Bibliotheekkolommen::definities().size());
}

QVariant Bibliotheekrijen::data(const QModelIndex& index, int rol) const {
    if (!index.isValid() || index.row() >= m_rijen.size() || index.column() >= columnCount())
        return {};
    const Werkrij& rij = m_rijen[index.row()];
    switch (rol) {
    case Qt::DisplayRole:
        return celtekst(rij, Bibliotheekkolommen::definities().at(index.column()).id);
    case sleutelRol:
        return rij.sleutel;
    default:
        return {};
    }
}

QVariant Bibliotheekrijen::headerData(int sectie, Qt::Orientation richting, int rol) const {
    if (richting != Qt::Horizontal || sectie < 0 || sectie >= columnCount())
        return {};
    const Bibliotheekkolommen::Definitie& definitie = Bibliotheekkolommen::definities().at(sectie);
    if (rol == Qt::DisplayRole)
        return definitie.titel;
    if (rol == Qt::InitialSortOrderRole)
        return int(Qt::AscendingOrder);
    return {};
}

void Bibliotheekrijen::sort(int kolom, Qt::SortOrder richting) {
    if (kolom < 0 || kolom >= columnCount())
        return;
    const QString id = Bibliotheekkolommen::definities().at(kolom).id;
    if (!Werkvolgorde::isSorteerbaar(id))
        return;
    // The clicked column leads; the earlier keys break its ties.
    QList<Werkvolgorde::Sleutel> volgorde{{id, richting == Qt::AscendingOrder}};
    for (const Werkvolgorde::Sleutel& sleutel : m_model.volgorde())
        if (sleutel.kolom != id)
            volgorde.append(sleutel);
    m_model.zetVolgorde(std::move(volgorde));
}

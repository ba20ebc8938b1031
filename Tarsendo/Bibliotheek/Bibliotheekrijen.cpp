#include "Tarsendo/Bibliotheek/Bibliotheekrijen.h"

#include "Tarsendo/Bibliotheek/Bibliotheekkolommen.h"
#include "Tarsendo/Onderdelen/Rijenvolger.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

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
    // A shared copy: the cache may build other rows while the view answers the signals below.
    const QList<Werkrij> nieuw = m_model.kastgegevens().rijen;
    {
        const QScopedValueRollback bezig(m_volgt, true);
        if (!herschik(nieuw) && !volg(nieuw)) {
            beginResetModel();
            m_rijen = nieuw;
            endResetModel();
        }
    }
    m_rijen = nieuw;
    m_plaatsen = Rijenvolger<Werkrij, &Werkrij::sleutel>::plaatsenVan(m_rijen);
    emit bijgewerkt();
}

bool Bibliotheekrijen::herschik(const QList<Werkrij>& nieuw) {
    if (nieuw.size() != m_rijen.size() || m_plaatsen.size() != m_rijen.size() || nieuw.isEmpty())
        return false;
    std::vector<int> waarheen(size_t(m_rijen.size()), -1);
    for (int i = 0; i < nieuw.size(); ++i) {
        const auto plaats = m_plaatsen.constFind(nieuw[i].sleutel);
        if (plaats == m_plaatsen.cend() || waarheen[size_t(*plaats)] >= 0)
            return false;
        waarheen[size_t(*plaats)] = i;
    }
    bool zelfde = true;
    for (size_t i = 0; i < waarheen.size() && zelfde; ++i)
        zelfde = waarheen[i] == int(i);
    if (zelfde)
        return false; // the rows stay where they are; `volg` names the changed ones
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList oud = persistentIndexList();
    QModelIndexList naar;
    naar.reserve(oud.size());
    for (const QModelIndex& index : oud)
        naar.append(index.isValid() ? createIndex(waarheen[size_t(index.row())], index.column()) : index);
    const QList<Werkrij> vorige = std::exchange(m_rijen, nieuw);
    changePersistentIndexList(oud, naar);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<int> anders;
    for (size_t i = 0; i < waarheen.size(); ++i)
        if (!(vorige[qsizetype(i)] == nieuw[waarheen[i]]))
            anders.append(waarheen[i]);
    meldGewijzigd(anders);
    return true;
}

bool Bibliotheekrijen::volg(const QList<Werkrij>& nieuw) {
    Rijenvolger<Werkrij, &Werkrij::sleutel> volger;
    // Rows of one height: the table follows each run about as fast as it lays them all out anew, and
    // keeps its current row and scroll place meanwhile.
    volger.meesteRuns = std::numeric_limits<int>::max();
    volger.verwijder = [this](int begin, int eind) {
        beginRemoveRows({}, begin, eind);
        m_rijen.remove(begin, eind - begin + 1);
        endRemoveRows();
    };
    volger.voegIn = [this, &nieuw](int begin, int eind) {
        beginInsertRows({}, begin, eind);
        m_rijen.insert(begin, eind - begin + 1, Werkrij());
        std::copy(nieuw.begin() + begin, nieuw.begin() + eind + 1, m_rijen.begin() + begin);
        endInsertRows();
    };
    // Only the keys of rows that stay are asked of the places while the steps run.
    const std::optional<QList<int>> anders = volger.volg(m_rijen, m_plaatsen, nieuw);
    if (!anders)
        return false;
    for (const int i : *anders)
        m_rijen[i] = nieuw[i];
    meldGewijzigd(*anders);
    return true;
}

void Bibliotheekrijen::meldGewijzigd(const QList<int>& rijen) {
    const int laatste = columnCount() - 1;
    Rijenvolger<Werkrij, &Werkrij::sleutel>::perRun(
        rijen, [&](int van, int tot) { emit dataChanged(index(van, 0), index(tot, laatste)); });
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

/*
 * Keeps the rows behind a picker's list view and turns a new list into model signals. `zet` has
 * `Rijenvolger` follow the old rows to the new ones through two callbacks that remove and insert
 * runs, then announces the rows whose contents changed, or resets the model when following fails.
 * `m_plaatsen` maps ids to places and is rebuilt whenever rows shift; the reading methods look
 * only at `m_rijen`.
 */
#include "Tarsendo/Onderdelen/Keuzerijen.h"

#include "Tarsendo/Onderdelen/Rijenvolger.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

using namespace Qt::StringLiterals;

namespace {

// What a row's height follows.
bool zelfdeHoogte(const Keuzerij& a, const Keuzerij& b) {
    // Compares whether a text is there, not what it says: a tick going from off to on keeps the
    // height, while 2 ticks becoming 3, or a pill appearing, counts as another height.
    return a.vinkjes.size() == b.vinkjes.size() && a.onder.isEmpty() == b.onder.isEmpty() &&
           a.knop.isEmpty() == b.knop.isEmpty() && a.noot.isEmpty() == b.noot.isEmpty() &&
           a.pil.isEmpty() == b.pil.isEmpty();
}

} // namespace

void Keuzerijen::zet(QList<Keuzerij> nieuw) {
    Rijenvolger<Keuzerij> volger;
    volger.verwijder = [this](int begin, int eind) {
        beginRemoveRows({}, begin, eind);
        // Both ends count, as in Qt's row signals: 2 to 4 is three rows.
        m_rijen.remove(begin, eind - begin + 1);
        // Rebuilt before the end signal, because a slot on that signal may already ask
        // `plaatsVan`.
        m_plaatsen = Rijenvolger<Keuzerij>::plaatsenVan(m_rijen);
        endRemoveRows();
    };
    volger.voegIn = [this, &nieuw](int begin, int eind) {
        beginInsertRows({}, begin, eind);
        m_rijen.insert(begin, eind - begin + 1, Keuzerij());
        for (int i = begin; i <= eind; ++i)
            m_rijen[i] = nieuw.at(i);
        m_plaatsen = Rijenvolger<Keuzerij>::plaatsenVan(m_rijen);
        endInsertRows();
    };
    const std::optional<QList<int>> anders = volger.volg(m_rijen, m_plaatsen, nieuw);
    if (!anders) {
        beginResetModel();
        m_rijen = std::move(nieuw);
        m_plaatsen = Rijenvolger<Keuzerij>::plaatsenVan(m_rijen);
        endResetModel();
        return;
    }
    // Old and new rows stand at the same places by now, so they compare by index, and that must
    // happen before the old ones are overwritten. `m_plaatsen` stays valid, as only contents still
    // differ.
    QList<int> hoger;
    QList<int> zelfde;
    for (const int i : *anders)
        (zelfdeHoogte(m_rijen.at(i), nieuw.at(i)) ? zelfde : hoger).append(i);
    m_rijen = std::move(nieuw);
    Rijenvolger<Keuzerij>::perRun(zelfde, [this](int van, int tot) {
        emit dataChanged(index(van), index(tot), {Qt::DisplayRole, Qt::CheckStateRole});
    });
    Rijenvolger<Keuzerij>::perRun(hoger, [this](int van, int tot) {
        emit dataChanged(index(van), index(tot), {Qt::DisplayRole, Qt::CheckStateRole, hoogteRol});
    });
}

int Keuzerijen::rowCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : int(m_rijen.size());
}

QVariant Keuzerijen::data(const QModelIndex& index, int rol) const {
    if (!index.isValid() || index.row() >= m_rijen.size())
        return {};
    const Keuzerij& rij = m_rijen.at(index.row());
    switch (rol) {
    case Qt::DisplayRole:
        return rij.naam;
    case Qt::AccessibleTextRole: {
        QStringList delen{rij.naam};
        for (const QString& deel : {rij.bij, rij.onder, rij.pil, rij.noot})
            if (!deel.isEmpty())
                delen.append(deel);
        // A tick labelled "Mail" with the note "morgen" that is on reads "Mail, morgen: aan". A
        // tick without a label is left out here.
        for (const Keuzerij::Vinkje& vinkje : rij.vinkjes)
            if (!vinkje.label.isEmpty())
                delen.append((vinkje.toegankelijk.isEmpty() ? vinkje.label : vinkje.toegankelijk) +
                             (vinkje.noot.isEmpty() ? QString() : u", "_s + vinkje.noot) +
                             (vinkje.aan ? u": aan"_s : u": uit"_s));
        return delen.join(u", "_s);
    }
    case Qt::ToolTipRole:
        // The line under the name gives way to the ticks with "…": whole in the tooltip.
        return rij.onder.isEmpty() ? QVariant() : QVariant(platteTip(rij.onder));
    case Qt::CheckStateRole:
        if (rij.vinkVooraan())
            return rij.vinkjes.constFirst().aan ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags Keuzerijen::flags(const QModelIndex& index) const {
    Qt::ItemFlags uit = QAbstractListModel::flags(index);
    // The view ticks it itself; a screen reader hears the state.
    if (index.isValid() && index.row() < m_rijen.size() && m_rijen.at(index.row()).vinkVooraan())
        uit |= Qt::ItemIsUserCheckable;
    return uit;
}

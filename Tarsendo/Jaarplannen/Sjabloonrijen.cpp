/*
 * Serves the own templates as rows from copies kept here, so a change can be compared with what
 * the views last heard. Each signal of the settings model runs through volg: first the rows, then
 * selection mode, then the ticks, with a full reset when the rows can't be followed. Template
 * list, descriptions and id-to-row map run parallel and must change together, inside the begin and
 * end calls of a row change.
 */
#include "Tarsendo/Jaarplannen/Sjabloonrijen.h"

#include "Tarsendo/Jaarplannen/JaarplaninstellingenModel.h"
#include "Tarsendo/Onderdelen/Rijenvolger.h"

#include <algorithm>

using namespace Qt::StringLiterals;

Sjabloonrijen::Sjabloonrijen(JaarplaninstellingenModel& model, QObject* ouder)
    : QAbstractListModel(ouder), m_model(model) {
    m_sjablonen = m_model.sjablonen();
    m_omschrijvingen.resize(m_sjablonen.size());
    m_selecteert = m_model.selecteert();
    m_selectie = m_model.selectie();
    telPlaatsen();
    connect(&model, &JaarplaninstellingenModel::gewijzigd, this, &Sjabloonrijen::volg);
}

int Sjabloonrijen::rowCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : int(m_sjablonen.size());
}

QVariant Sjabloonrijen::data(const QModelIndex& index, int rol) const {
    if (!index.isValid() || index.row() >= m_sjablonen.size())
        return {};
    const Jaarplansjabloon& sjabloon = m_sjablonen.at(index.row());
    switch (rol) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return sjabloon.naam;
    case Qt::ToolTipRole:
        return m_model.rijhulp();
    case omschrijvingRol: {
        QString& omschrijving = m_omschrijvingen[index.row()];
        // Null means not yet made, so the text is built at the first request and kept; volgRijen
        // puts null back when the template changes.
        if (omschrijving.isNull())
            omschrijving = sjabloon.omschrijving();
        return omschrijving;
    }
    case idRol:
        return sjabloon.id;
    case aangevinktRol:
        if (m_selecteert)
            return m_selectie.contains(sjabloon.id);
        return {};
    default:
        return {};
    }
}

void Sjabloonrijen::volg() {
    // The page's model also changes for its alerts, panels and questions: those leave the rows be.
    const QList<Jaarplansjabloon>& nieuw = m_model.sjablonen();
    // When volgRijen succeeds the code goes on below, because the same signal may also bring a new
    // selection mode or other ticks; a reset has taken those over already and returns.
    if (nieuw != m_sjablonen && !volgRijen(nieuw)) {
        beginResetModel();
        m_sjablonen = nieuw;
        m_omschrijvingen = QStringList(m_sjablonen.size());
        m_selecteert = m_model.selecteert();
        m_selectie = m_model.selectie();
        telPlaatsen();
        endResetModel();
        return;
    }
    if (m_model.selecteert() != m_selecteert) {
        m_selecteert = m_model.selecteert();
        m_selectie = m_model.selectie();
        if (!m_sjablonen.isEmpty())
            emit dataChanged(index(0), index(int(m_sjablonen.size()) - 1));
        return;
    }
    if (m_model.selectie() == m_selectie)
        return;
    const QSet<QString> was = std::exchange(m_selectie, m_model.selectie());
    QList<int> rijen;
    const QSet<QString>& nu = m_selectie;
    // Only ids in one of the two sets changed: from {a, b} to {b, c} the rows of a and c are
    // reported and b is skipped. An id whose row is gone gives -1 and drops out.
    for (const QSet<QString>* set : {&was, &nu})
        for (const QString& id : *set)
            if (const int r = rij(id); r >= 0 && was.contains(id) != nu.contains(id))
                rijen.append(r);
    meldGewijzigd(std::move(rijen), {aangevinktRol});
}

bool Sjabloonrijen::volgRijen(const QList<Jaarplansjabloon>& nieuw) {
    Rijenvolger<Jaarplansjabloon> volger;
    volger.verwijder = [this](int begin, int eind) {
        beginRemoveRows({}, begin, eind);
        m_sjablonen.remove(begin, eind - begin + 1);
        m_omschrijvingen.remove(begin, eind - begin + 1);
        // Counted before endRemoveRows, since a listener may ask rij() as soon as the removal is
        // announced.
        telPlaatsen();
        endRemoveRows();
    };
    // A run's rows are ticked as the model has them.
    volger.voegIn = [this, &nieuw](int begin, int eind) {
        beginInsertRows({}, begin, eind);
        for (int i = begin; i <= eind; ++i) {
            m_sjablonen.insert(i, nieuw.at(i));
            m_omschrijvingen.insert(i, QString());
            // A tick noted here is already in the old set when volg compares, so the new row isn't
            // reported a second time.
            if (m_model.isAangevinkt(nieuw.at(i).id))
                m_selectie.insert(nieuw.at(i).id);
        }
        telPlaatsen();
        endInsertRows();
    };
    std::optional<QList<int>> anders = volger.volg(m_sjablonen, m_plaatsen, nieuw);
    if (!anders)
        return false;
    // Cleared before dataChanged goes out, or a view would read the old description again.
    for (const int i : std::as_const(*anders))
        m_omschrijvingen[i] = QString();
    // Shared again with the model's list, so the next comparison is quick.
    m_sjablonen = nieuw;
    meldGewijzigd(std::move(*anders), {});
    return true;
}

void Sjabloonrijen::telPlaatsen() {
    m_plaatsen = Rijenvolger<Jaarplansjabloon>::plaatsenVan(m_sjablonen);
}

void Sjabloonrijen::meldGewijzigd(QList<int> rijen, const QList<int>& rollen) {
    Rijenvolger<Jaarplansjabloon>::perRun(
        std::move(rijen), [&](int van, int tot) { emit dataChanged(index(van), index(tot), rollen); });
}

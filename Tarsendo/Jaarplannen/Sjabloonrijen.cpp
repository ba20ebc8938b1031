#include "Tarsendo/Jaarplannen/Sjabloonrijen.h"

#include "Tarsendo/Jaarplannen/JaarplaninstellingenModel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Beyond this many separate runs of rows coming or going, the view lays the rows out anew faster than
// it follows each run.
constexpr int meesteRuns = 32;

} // namespace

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
    for (const QSet<QString>* set : {&was, &nu})
        for (const QString& id : *set)
            if (const int r = rij(id); r >= 0 && was.contains(id) != nu.contains(id))
                rijen.append(r);
    meldGewijzigd(std::move(rijen), {aangevinktRol});
}

bool Sjabloonrijen::volgRijen(const QList<Jaarplansjabloon>& nieuw) {
    if (m_plaatsen.size() != m_sjablonen.size())
        return false;
    QHash<QString, int> nieuwePlaatsen;
    nieuwePlaatsen.reserve(nieuw.size());
    for (int i = 0; i < nieuw.size(); ++i)
        nieuwePlaatsen.insert(nieuw.at(i).id, i);
    if (nieuwePlaatsen.size() != nieuw.size())
        return false; // the same id twice: only a new start shows both
    // The templates that stay must keep their order, and the runs that come and go must be few.
    int vorige = -1;
    int runs = 0;
    bool inRun = false;
    for (const Jaarplansjabloon& s : std::as_const(m_sjablonen)) {
        const int plaats = nieuwePlaatsen.value(s.id, -1);
        if (plaats >= 0 && plaats < vorige)
            return false;
        if (plaats >= 0)
            vorige = plaats;
        if (plaats < 0 && !inRun)
            ++runs;
        inRun = plaats < 0;
    }
    inRun = false;
    for (const Jaarplansjabloon& s : nieuw) {
        const bool nieuwe = !m_plaatsen.contains(s.id);
        if (nieuwe && !inRun)
            ++runs;
        inRun = nieuwe;
    }
    if (runs > meesteRuns)
        return false;

    // Removed runs, from the end so the places before them stay.
    bool weg = false;
    for (int eind = int(m_sjablonen.size()) - 1; eind >= 0;) {
        if (nieuwePlaatsen.contains(m_sjablonen.at(eind).id)) {
            --eind;
            continue;
        }
        int begin = eind;
        while (begin > 0 && !nieuwePlaatsen.contains(m_sjablonen.at(begin - 1).id))
            --begin;
        beginRemoveRows({}, begin, eind);
        m_sjablonen.remove(begin, eind - begin + 1);
        m_omschrijvingen.remove(begin, eind - begin + 1);
        endRemoveRows();
        eind = begin - 1;
        weg = true;
    }
    if (weg)
        telPlaatsen();
    // Added runs, in their places; a run's rows are ticked as the model has them.
    for (int plaats = 0; plaats < nieuw.size();) {
        if (m_plaatsen.contains(nieuw.at(plaats).id)) {
            ++plaats;
            continue;
        }
        int eind = plaats;
        while (eind + 1 < nieuw.size() && !m_plaatsen.contains(nieuw.at(eind + 1).id))
            ++eind;
        beginInsertRows({}, plaats, eind);
        for (int i = plaats; i <= eind; ++i) {
            m_sjablonen.insert(i, nieuw.at(i));
            m_omschrijvingen.insert(i, QString());
            if (m_model.isAangevinkt(nieuw.at(i).id))
                m_selectie.insert(nieuw.at(i).id);
        }
        telPlaatsen();
        endInsertRows();
        plaats = eind + 1;
    }
    // What changed of the templates that stayed.
    QList<int> anders;
    for (int i = 0; i < nieuw.size(); ++i)
        if (m_sjablonen.at(i) != nieuw.at(i)) {
            m_sjablonen[i] = nieuw.at(i);
            m_omschrijvingen[i] = QString();
            anders.append(i);
        }
    // Shared again with the model's list, so the next comparison is quick.
    m_sjablonen = nieuw;
    meldGewijzigd(std::move(anders), {});
    return true;
}

void Sjabloonrijen::telPlaatsen() {
    m_plaatsen.clear();
    m_plaatsen.reserve(m_sjablonen.size());
    for (int i = 0; i < m_sjablonen.size(); ++i)
        m_plaatsen.insert(m_sjablonen.at(i).id, i);
}

void Sjabloonrijen::meldGewijzigd(QList<int> rijen, const QList<int>& rollen) {
    std::sort(rijen.begin(), rijen.end());
    rijen.erase(std::unique(rijen.begin(), rijen.end()), rijen.end());
    // One announcement per run of neighbouring rows.
    for (qsizetype i = 0; i < rijen.size();) {
        qsizetype j = i;
        while (j + 1 < rijen.size() && rijen.at(j + 1) == rijen.at(j) + 1)
            ++j;
        emit dataChanged(index(rijen.at(i)), index(rijen.at(j)), rollen);
        i = j + 1;
    }
}

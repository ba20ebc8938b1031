#include "Tarsendo/Materiaal/Eigenmateriaalrijen.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Materiaal/EigenmateriaalschermModel.h"

using namespace Qt::StringLiterals;

namespace {

// Beyond this many separate runs of rows coming or going, the view lays the rows out anew faster than
// it follows each run.
constexpr int meesteStukken = 32;

} // namespace

Eigenmateriaalrijen::Eigenmateriaalrijen(EigenmateriaalschermModel& model, QObject* ouder)
    : QAbstractListModel(ouder), m_model(model) {
    connect(&model, &EigenmateriaalschermModel::gewijzigd, this, &Eigenmateriaalrijen::volg);
    m_stukken = m_model.zichtbaar();
    m_ondertitels.resize(m_stukken.size());
    m_alles = !m_model.map();
    if (Administratie* a = m_model.administratie())
        m_mappen = a->materiaalmappen();
    m_speelt = m_model.speler().speelt().value_or(QString());
    telPlaatsen();
}

int Eigenmateriaalrijen::rowCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : int(m_stukken.size());
}

QVariant Eigenmateriaalrijen::data(const QModelIndex& index, int rol) const {
    if (!index.isValid() || index.row() >= m_stukken.size())
        return {};
    const Materiaalstuk& stuk = m_stukken.at(index.row());
    switch (rol) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return stuk.weergavenaam();
    case Qt::ToolTipRole:
        return stuk.isTekening() ? u"Open om te bekijken of verder te tekenen"_s : u"Openen"_s;
    case ondertitelRol: {
        QString& ondertitel = m_ondertitels[index.row()];
        if (ondertitel.isNull())
            ondertitel = m_model.ondertitel(stuk);
        return ondertitel;
    }
    case duurRol:
        if (const std::optional<QString> tekst = m_model.duurtekst(stuk))
            return *tekst;
        return {};
    case idRol:
        return stuk.id;
    default:
        return {};
    }
}

void Eigenmateriaalrijen::volg() {
    const QList<Materiaalstuk> nieuw = m_model.zichtbaar();
    const bool alles = !m_model.map();
    QList<Materiaalmap> mappen;
    if (Administratie* a = m_model.administratie())
        mappen = a->materiaalmappen();
    const bool ondertitelsAnders = alles != m_alles || mappen != m_mappen;
    m_alles = alles;
    m_mappen = std::move(mappen);
    if (!volgRijen(nieuw)) {
        beginResetModel();
        m_stukken = nieuw;
        m_ondertitels = QStringList(m_stukken.size());
        telPlaatsen();
        endResetModel();
    } else if (ondertitelsAnders && !m_stukken.isEmpty()) {
        m_ondertitels = QStringList(m_stukken.size());
        emit dataChanged(index(0), index(int(m_stukken.size()) - 1), {ondertitelRol});
    }
    // The player moves one row's time, or hands it to another row.
    const QString speelt = m_model.speler().speelt().value_or(QString());
    const QString was = std::exchange(m_speelt, speelt);
    QString duur;
    if (const int r = rij(speelt); r >= 0)
        duur = m_model.duurtekst(m_stukken.at(r)).value_or(QString());
    const bool duurAnders = std::exchange(m_speelduur, duur) != duur;
    QList<int> rijen;
    if (was != speelt && rij(was) >= 0)
        rijen.append(rij(was));
    if ((was != speelt || duurAnders) && rij(speelt) >= 0)
        rijen.append(rij(speelt));
    std::sort(rijen.begin(), rijen.end());
    meldGewijzigd(rijen, {duurRol});
}

bool Eigenmateriaalrijen::volgRijen(const QList<Materiaalstuk>& nieuw) {
    if (m_plaatsen.size() != m_stukken.size())
        return false;
    QHash<QString, int> nieuwePlaatsen;
    nieuwePlaatsen.reserve(nieuw.size());
    for (int i = 0; i < nieuw.size(); ++i)
        nieuwePlaatsen.insert(nieuw.at(i).id, i);
    if (nieuwePlaatsen.size() != nieuw.size())
        return false; // the same id twice: only a new start shows both
    // The pieces that stay must keep their order, and the runs that come and go must be few.
    int vorige = -1;
    int weg = 0;
    bool inRun = false;
    for (const Materiaalstuk& stuk : std::as_const(m_stukken)) {
        const int plaats = nieuwePlaatsen.value(stuk.id, -1);
        if (plaats >= 0 && plaats < vorige)
            return false;
        if (plaats >= 0)
            vorige = plaats;
        if (plaats < 0 && !inRun)
            ++weg;
        inRun = plaats < 0;
    }
    int bij = 0;
    inRun = false;
    for (const Materiaalstuk& stuk : nieuw) {
        const bool nieuwStuk = !m_plaatsen.contains(stuk.id);
        if (nieuwStuk && !inRun)
            ++bij;
        inRun = nieuwStuk;
    }
    if (weg + bij > meesteStukken)
        return false;

    // Removed runs, from the end so the places before them stay.
    for (int eind = int(m_stukken.size()) - 1; eind >= 0;) {
        if (nieuwePlaatsen.contains(m_stukken.at(eind).id)) {
            --eind;
            continue;
        }
        int begin = eind;
        while (begin > 0 && !nieuwePlaatsen.contains(m_stukken.at(begin - 1).id))
            --begin;
        beginRemoveRows({}, begin, eind);
        m_stukken.remove(begin, eind - begin + 1);
        m_ondertitels.remove(begin, eind - begin + 1);
        endRemoveRows();
        eind = begin - 1;
    }
    if (weg > 0)
        telPlaatsen();
    // Added runs, in their places.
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
            m_stukken.insert(i, nieuw.at(i));
            m_ondertitels.insert(i, QString());
        }
        telPlaatsen();
        endInsertRows();
        plaats = eind + 1;
    }
    // What changed of the pieces that stayed.
    QList<int> anders;
    for (int i = 0; i < nieuw.size(); ++i)
        if (m_stukken.at(i) != nieuw.at(i)) {
            m_stukken[i] = nieuw.at(i);
            m_ondertitels[i] = QString();
            anders.append(i);
        }
    meldGewijzigd(anders, {});
    return true;
}

void Eigenmateriaalrijen::telPlaatsen() {
    m_plaatsen.clear();
    m_plaatsen.reserve(m_stukken.size());
    for (int i = 0; i < m_stukken.size(); ++i)
        m_plaatsen.insert(m_stukken.at(i).id, i);
}

void Eigenmateriaalrijen::meldGewijzigd(const QList<int>& rijen, const QList<int>& rollen) {
    // One announcement per run of neighbouring rows.
    for (qsizetype i = 0; i < rijen.size();) {
        qsizetype j = i;
        while (j + 1 < rijen.size() && rijen.at(j + 1) == rijen.at(j) + 1)
            ++j;
        emit dataChanged(index(rijen.at(i)), index(rijen.at(j)), rollen);
        i = j + 1;
    }
}

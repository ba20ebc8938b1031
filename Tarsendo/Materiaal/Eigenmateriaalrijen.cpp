/*
 * Keeps the screen's visible pieces as rows and turns each `gewijzigd` of the screen model into
 * row signals for the view. `volg` compares a fresh list with the stored one, lets `volgRijen`
 * edit the rows in place and starts over when that refuses. `m_stukken` and `m_ondertitels` run
 * parallel by row and `m_plaatsen` is derived from the first, so a change of rows must update all
 * three together.
 */
#include "Tarsendo/Materiaal/Eigenmateriaalrijen.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Materiaal/EigenmateriaalschermModel.h"
#include "Tarsendo/Onderdelen/Rijenvolger.h"

using namespace Qt::StringLiterals;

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
    // Null means not made yet; an empty text that is not null counts as made and is not asked for
    // again.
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
    // Compared before the two members are overwritten below.
    const bool ondertitelsAnders = alles != m_alles || mappen != m_mappen;
    m_alles = alles;
    m_mappen = std::move(mappen);
    // Must come before the player part: `rij` looks places up in the new rows.
    if (!volgRijen(nieuw)) {
        beginResetModel();
        m_stukken = nieuw;
        m_ondertitels = QStringList(m_stukken.size());
        telPlaatsen();
        endResetModel();
    } else if (ondertitelsAnders && !m_stukken.isEmpty()) {
        // A folder or filter change can alter every subtitle, also of rows whose piece stayed
        // equal.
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
    // When play moves from row 2 to row 5, both are reported: 2 to drop its position, 5 to show
    // one. When only the text moves on, just the playing row is.
    if (was != speelt && rij(was) >= 0)
        rijen.append(rij(was));
    if ((was != speelt || duurAnders) && rij(speelt) >= 0)
        rijen.append(rij(speelt));
    meldGewijzigd(rijen, {duurRol});
}

bool Eigenmateriaalrijen::volgRijen(const QList<Materiaalstuk>& nieuw) {
    Rijenvolger<Materiaalstuk> volger;
    volger.verwijder = [this](int begin, int eind) {
        beginRemoveRows({}, begin, eind);
        // Both ends count: begin 3 and eind 5 remove three rows.
        m_stukken.remove(begin, eind - begin + 1);
        m_ondertitels.remove(begin, eind - begin + 1);
        telPlaatsen();
        endRemoveRows();
    };
    volger.voegIn = [this, &nieuw](int begin, int eind) {
        beginInsertRows({}, begin, eind);
        // Positions in `nieuw` are also the places here, so inserting upwards puts each piece in
        // its final row.
        for (int i = begin; i <= eind; ++i) {
            m_stukken.insert(i, nieuw.at(i));
            m_ondertitels.insert(i, QString());
        }
        // Before the end signal, so `rij` is right for whoever reacts to it.
        telPlaatsen();
        endInsertRows();
    };
    const std::optional<QList<int>> anders = volger.volg(m_stukken, m_plaatsen, nieuw);
    if (!anders)
        return false;
    for (const int i : *anders) {
        m_stukken[i] = nieuw.at(i);
        m_ondertitels[i] = QString();
    }
    // No roles given means to Qt that all of them may have changed.
    meldGewijzigd(*anders, {});
    return true;
}

void Eigenmateriaalrijen::telPlaatsen() {
    m_plaatsen = Rijenvolger<Materiaalstuk>::plaatsenVan(m_stukken);
}

void Eigenmateriaalrijen::meldGewijzigd(const QList<int>& rijen, const QList<int>& rollen) {
    Rijenvolger<Materiaalstuk>::perRun(
        rijen, [&](int van, int tot) { emit dataChanged(index(van), index(tot), rollen); });
}

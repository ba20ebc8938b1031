/*
 * Works out which borrowed works the sheet lists and carries out the ticked choice. The rows are
 * not kept: rijen() asks the library anew at each call, so only the side, the ticks and the notice
 * live here. Ticks are hiding keys, not row numbers, and so survive a change in the list.
 */
#include "Tarsendo/Bibliotheek/GeleendebeheerModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"

using namespace Qt::StringLiterals;

GeleendebeheerModel::GeleendebeheerModel(Administratie& administratie, QObject* ouder)
    : QObject(ouder), m_administratie(&administratie) {
    for (auto signaal : {&Administratie::werkenGewijzigd, &Administratie::geleendGewijzigd,
                         &Administratie::gedeeldMetMijGewijzigd, &Administratie::bibliotheeklijstenGewijzigd})
        connect(&administratie, signaal, this, &GeleendebeheerModel::gewijzigd);
}

void GeleendebeheerModel::zetKant(Kant kant) {
    if (kant == m_kant)
        return;
    m_kant = kant;
    // What a tick leads to depends on the side at the moment of voerUit. A key ticked to be hidden
    // would, if kept, count as one to be brought back.
    m_aangevinkt.clear();
    emit gewijzigd();
}

QList<GeleendebeheerModel::Rij> GeleendebeheerModel::rijen() const {
    QList<Rij> uit;
    if (!m_administratie)
        return uit;
    if (m_kant == Kant::dubbels) {
        for (const auto& [geleend, eigen] : Bibliotheekgegevens::dubbeleGeleendeWerken(*m_administratie))
            uit.append({geleend.verbergsleutel().value_or(QString()), geleend, dubbeluitleg(eigen)});
    } else {
        for (const Kastwerk& geleend : Bibliotheekgegevens::verborgenGeleendeWerken(*m_administratie))
            uit.append({geleend.verbergsleutel().value_or(QString()), geleend,
                        u"Staat niet meer tussen je werken."_s});
    }
    return uit;
}

QString GeleendebeheerModel::telling() const {
    const qsizetype aantal = rijen().size();
    return aantal == 1 ? u"1 werk"_s : QString::number(aantal) + u" werken"_s;
}

void GeleendebeheerModel::vink(const QString& sleutel, bool aan) {
    if (aan)
        m_aangevinkt.insert(sleutel);
    else
        m_aangevinkt.remove(sleutel);
    emit gewijzigd();
}

void GeleendebeheerModel::alles() {
    // Starting empty also drops the keys of works that have left the list in the meantime.
    m_aangevinkt.clear();
    for (const Rij& rij : rijen())
        m_aangevinkt.insert(rij.sleutel);
    emit gewijzigd();
}

void GeleendebeheerModel::niets() {
    m_aangevinkt.clear();
    emit gewijzigd();
}

void GeleendebeheerModel::voerUit() {
    if (!m_administratie || m_aangevinkt.isEmpty())
        return;
    // Keys and side are fixed before the store is called, since its signals reach the listeners of
    // this model too.
    const QStringList sleutels(m_aangevinkt.cbegin(), m_aangevinkt.cend());
    const bool verbergen = m_kant == Kant::dubbels;
    if (verbergen)
        m_administratie->verbergGeleendeWerken(sleutels);
    else
        m_administratie->haalGeleendeWerkenTerug(sleutels);
    // Counts the keys handed over, not what the store changed: 1 gives "1 werk verborgen", 3 on
    // the other side "3 werken teruggehaald".
    const qsizetype aantal = sleutels.size();
    m_melding = (aantal == 1 ? u"1 werk "_s : QString::number(aantal) + u" werken "_s) +
                (verbergen ? u"verborgen"_s : u"teruggehaald"_s);
    m_aangevinkt.clear();
    emit gewijzigd();
}

QString GeleendebeheerModel::dubbeluitleg(const Werk& eigen) {
    QString tekst = u"Je hebt dit werk al in je bibliotheek staan"_s;
    // Number 12 ends the sentence with "staan (nr. 12)."; without a number the full stop follows
    // at once.
    if (eigen.nummer)
        tekst += u" (nr. "_s + QString::number(*eigen.nummer) + u')';
    return tekst + u'.';
}

QString GeleendebeheerModel::regeltitel(const Werk& werk) {
    if (werk.componist && !werk.componist->isEmpty())
        return werk.titel + u" · "_s + *werk.componist;
    return werk.titel;
}

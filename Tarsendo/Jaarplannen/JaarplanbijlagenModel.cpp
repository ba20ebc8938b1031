#include "Tarsendo/Jaarplannen/JaarplanbijlagenModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Padsegment.h"
#include "Kern/Jaarplannen/Doelenbron.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

JaarplanbijlagenModel::JaarplanbijlagenModel(Administratie& administratie, Houdermaker maakHouder,
                                             std::optional<Keuze> gekozen, Bijlagebestanden bestanden,
                                             QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_maakHouder(std::move(maakHouder))
    , m_houder(m_maakHouder())
    , m_gekozen(std::move(gekozen))
    , m_bestanden(std::move(bestanden)) {
    // A plan lives in an enrolment or a lesson hour, a template in the template list.
    connect(&administratie, &Administratie::inschrijvingenGewijzigd, this, &JaarplanbijlagenModel::volgStore);
    connect(&administratie, &Administratie::lesurenGewijzigd, this, &JaarplanbijlagenModel::volgStore);
    connect(&administratie, &Administratie::jaarplansjablonenGewijzigd, this,
            &JaarplanbijlagenModel::volgStore);
    if (Doelenbron* bron = administratie.doelenbron())
        connect(bron, &Doelenbron::standGewijzigd, this, &JaarplanbijlagenModel::gewijzigd);
}

void JaarplanbijlagenModel::volgStore() {
    Bijlagehouder nieuw = m_maakHouder();
    const bool anders = nieuw.bijlagen != m_houder.bijlagen || nieuw.doelen != m_houder.doelen;
    m_houder = std::move(nieuw);
    if (anders)
        emit gewijzigd();
}

std::optional<QString> JaarplanbijlagenModel::aantal() const {
    if (m_houder.bijlagen.isEmpty())
        return std::nullopt;
    return QString::number(m_houder.bijlagen.size());
}

std::optional<QString> JaarplanbijlagenModel::hint() const {
    if (!m_gekozen || m_houder.bijlagen.isEmpty())
        return std::nullopt;
    return hinttekst;
}

std::optional<QString> JaarplanbijlagenModel::gekozen() const {
    return m_gekozen ? m_gekozen->waarde() : std::nullopt;
}

bool JaarplanbijlagenModel::isGekozen(const Les::Bijlage& bijlage) const {
    return m_gekozen && m_gekozen->waarde() == bijlage.id;
}

QString JaarplanbijlagenModel::titeluitleg(const Les::Bijlage& bijlage) const {
    if (!m_gekozen)
        return u"Openen"_s;
    if (isGekozen(bijlage))
        return u"Klik nogmaals om de bijlage los te laten"_s;
    return u"Kies deze bijlage om er doelen aan te koppelen"_s;
}

QList<Onderwijsdoel> JaarplanbijlagenModel::doelenVan(const Les::Bijlage& bijlage) const {
    QList<Onderwijsdoel> uit;
    const Doelenbron* bron = m_administratie.doelenbron();
    if (!bron)
        return uit;
    for (const QString& id : m_houder.doelen.value(bijlage.id))
        if (std::optional<Onderwijsdoel> doel = bron->doelMetId(id))
            uit.append(*doel);
    std::stable_sort(uit.begin(), uit.end(), codevolgorde);
    return uit;
}

void JaarplanbijlagenModel::klikOpBijlage(const Les::Bijlage& bijlage) {
    if (!m_gekozen) {
        openen(bijlage);
        return;
    }
    m_gekozen->zet(isGekozen(bijlage) ? std::nullopt : std::optional<QString>(bijlage.id));
    emit gewijzigd();
}

void JaarplanbijlagenModel::zetSleeptErover(bool erover) {
    if (erover == m_sleeptErover)
        return;
    m_sleeptErover = erover;
    emit gewijzigd();
}

void JaarplanbijlagenModel::voegMeldingToe(const QString& tekst) {
    m_melding = m_melding ? *m_melding + u'\n' + tekst : tekst;
}

void JaarplanbijlagenModel::sluitMelding() {
    if (!m_melding)
        return;
    m_melding.reset();
    emit gewijzigd();
}

QCoro::Task<> JaarplanbijlagenModel::voegBestandenToe(QList<QUrl> urls) {
    QPointer<JaarplanbijlagenModel> zelf(this);
    ++m_bezig;
    emit gewijzigd();
    // The run keeps its own copies: it goes on storing after the tab is gone, touching nothing of it.
    QCoro::Task<QStringList> run = Bijlagetaken::voegToe(std::move(urls), m_bestanden, m_houder.voegToe);
    const QStringList meldingen = co_await std::move(run);
    if (!zelf)
        co_return;
    if (!meldingen.isEmpty())
        zelf->voegMeldingToe(meldingen.join(u'\n'));
    --zelf->m_bezig;
    emit zelf->gewijzigd();
}

QCoro::Task<> JaarplanbijlagenModel::openen(Les::Bijlage bijlage) {
    QPointer<JaarplanbijlagenModel> zelf(this);
    // The id names the copy's folder and a file in storage; one that could climb out is refused.
    if (!Padsegment::isVeilig(bijlage.id)) {
        voegMeldingToe(Bijlagetaken::nietGeopend + Bijlagetaken::geenBruikbareId);
        emit gewijzigd();
        co_return;
    }
    m_haaltOp = bijlage.id;
    emit gewijzigd();
    const Bijlagebestanden bestanden = m_bestanden;
    QCoro::Task<std::optional<QByteArray>> halen = m_houder.haalOp(bijlage);
    const std::optional<QByteArray> data = co_await std::move(halen);
    if (!zelf)
        co_return;
    if (zelf->m_haaltOp == bijlage.id)
        zelf->m_haaltOp.reset();
    const Bijlagetaken::Kopie kopie = Bijlagetaken::maakKopie(bestanden, bijlage, data);
    if (kopie.pad)
        zelf->m_bekijken = Bekijken{*kopie.pad, bijlage};
    else
        zelf->voegMeldingToe(kopie.melding.value_or(QString()));
    emit zelf->gewijzigd();
}

void JaarplanbijlagenModel::sluitBekijken() {
    if (!m_bekijken)
        return;
    m_bekijken.reset();
    emit gewijzigd();
}

void JaarplanbijlagenModel::hernoem(const Les::Bijlage& bijlage) {
    m_nieuweNaam = bijlage.naam;
    m_hernoemt = bijlage;
    emit gewijzigd();
}

void JaarplanbijlagenModel::bewaarNaam() {
    if (!m_hernoemt)
        return;
    const Les::Bijlage bijlage = *std::exchange(m_hernoemt, std::nullopt);
    // Kept aside: the store's answer rebuilds the holder.
    const auto hernoem = m_houder.hernoem;
    hernoem(bijlage, Bijsnijden::witruimteEnRegeleinden(m_nieuweNaam));
    emit gewijzigd();
}

void JaarplanbijlagenModel::annuleerNaam() {
    if (!m_hernoemt)
        return;
    m_hernoemt.reset();
    emit gewijzigd();
}

void JaarplanbijlagenModel::vraagVerwijdering(const Les::Bijlage& bijlage) {
    m_verwijdering = Verwijdering::maak(u"de bijlage “"_s + Bijlagetaken::titel(bijlage) + u"”"_s,
                                        [verwijder = m_houder.verwijder, bijlage] { verwijder(bijlage); });
    emit gewijzigd();
}

void JaarplanbijlagenModel::zetVerwijdering(std::optional<Verwijdering> verwijdering) {
    m_verwijdering = std::move(verwijdering);
    emit gewijzigd();
}

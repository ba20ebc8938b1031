#include "Tarsendo/Toonmomenten/ProgrammabijlagenModel.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bestandsfout.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/LeesbareFout.h"
#include "Kern/Basis/Padsegment.h"
#include "Kern/Jaarplannen/Jaarplanbijlagefout.h"
#include "Kern/Materiaal/Bijlagesoort.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

Programmasleutel sleutelVan(const Toonprogramma& programma) {
    return {.activiteitId = programma.activiteitId, .deelnemerId = programma.inschrijvingId};
}

} // namespace

ProgrammabijlagenModel::Bestanden ProgrammabijlagenModel::Bestanden::schijf() {
    return {Bijlagebestanden::schijf(Bijlagesoort::programmakopieen)};
}

ProgrammabijlagenModel::ProgrammabijlagenModel(Administratie& administratie, Toonprogramma programma,
                                               Bestanden bestanden, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_programma(std::move(programma))
    , m_bestanden(std::move(bestanden)) {
    connect(&administratie, &Administratie::toonprogrammasGewijzigd, this,
            &ProgrammabijlagenModel::volgStore);
}

void ProgrammabijlagenModel::volgStore() {
    const Toonprogramma bewaard = Activiteitgegevens::programmaVoor(m_administratie, sleutelVan(m_programma));
    if (bewaard == m_programma)
        return;
    m_programma = bewaard;
    emit gewijzigd();
}

std::optional<QString> ProgrammabijlagenModel::aantal() const {
    if (m_programma.bijlagen.isEmpty())
        return std::nullopt;
    return QString::number(m_programma.bijlagen.size());
}

QString ProgrammabijlagenModel::titel(const Les::Bijlage& bijlage) {
    return Bijlagetaken::titel(bijlage);
}

QString ProgrammabijlagenModel::ondertitel(const Les::Bijlage& bijlage) {
    return Bijlagetaken::ondertitel(bijlage);
}

bool ProgrammabijlagenModel::isAanvaard(const QString& pad) {
    return Bijlagesoort::isAanvaard(Bijlagesoort::soortVanBestand(pad));
}

void ProgrammabijlagenModel::zetSleeptErover(bool erover) {
    if (erover == m_sleeptErover)
        return;
    m_sleeptErover = erover;
    emit gewijzigd();
}

void ProgrammabijlagenModel::voegMeldingToe(const QString& tekst) {
    m_melding = m_melding ? *m_melding + u'\n' + tekst : tekst;
}

void ProgrammabijlagenModel::sluitMelding() {
    if (!m_melding)
        return;
    m_melding.reset();
    emit gewijzigd();
}

QCoro::Task<> ProgrammabijlagenModel::voegBestandenToe(QList<QUrl> urls) {
    QPointer<ProgrammabijlagenModel> zelf(this);
    QPointer<Administratie> administratie(&m_administratie);
    // The run keeps its own copies: it goes on uploading after the card is gone, touching nothing of it.
    const Bestanden bestanden = m_bestanden;
    const Toonprogramma programma = m_programma;
    ++m_bezig;
    emit gewijzigd();

    Bijlagetaken::Opladen opladen = [administratie,
                                     programma](QByteArray data, QString naam,
                                                QString soort) -> std::optional<QCoro::Task<>> {
        if (!administratie)
            return std::nullopt;
        return Bijlagetaken::zonderUitkomst(
            administratie->voegProgrammabijlageToe(std::move(data), programma, naam, soort));
    };
    QCoro::Task<QStringList> run = Bijlagetaken::voegToe(std::move(urls), bestanden, std::move(opladen));
    const QStringList meldingen = co_await std::move(run);
    if (!zelf)
        co_return;
    if (!meldingen.isEmpty())
        zelf->voegMeldingToe(meldingen.join(u'\n'));
    --zelf->m_bezig;
    emit zelf->gewijzigd();
}

QCoro::Task<> ProgrammabijlagenModel::openBijlage(Les::Bijlage bijlage) {
    QPointer<ProgrammabijlagenModel> zelf(this);
    // The id names a folder of the copy and a file in storage; one that could climb out is refused.
    if (!Padsegment::isVeilig(bijlage.id)) {
        voegMeldingToe(nietGeopend + Bijlagetaken::geenBruikbareId);
        emit gewijzigd();
        co_return;
    }
    m_haaltOp = bijlage.id;
    emit gewijzigd();
    const Bestanden bestanden = m_bestanden;
    QCoro::Task<std::optional<QByteArray>> halen = m_administratie.haalProgrammabijlage(bijlage, m_programma);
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

void ProgrammabijlagenModel::sluitBekijken() {
    if (!m_bekijken)
        return;
    m_bekijken.reset();
    emit gewijzigd();
}

void ProgrammabijlagenModel::hernoem(const Les::Bijlage& bijlage) {
    m_nieuweNaam = bijlage.naam;
    m_hernoemt = bijlage;
    emit gewijzigd();
}

void ProgrammabijlagenModel::bewaarNaam() {
    if (!m_hernoemt)
        return;
    const QString naam = Bijsnijden::witruimteEnRegeleinden(m_nieuweNaam);
    const Programmasleutel sleutel = sleutelVan(m_programma);
    const QString id = m_hernoemt->id;
    m_hernoemt.reset();
    if (Activiteitgegevens::neemtDeel(m_administratie, sleutel)) {
        Toonprogramma huidig = Activiteitgegevens::programmaVoor(m_administratie, sleutel);
        for (Les::Bijlage& b : huidig.bijlagen) {
            if (b.id == id) {
                b.naam = naam;
                m_administratie.bewaarToonprogramma(huidig);
                break;
            }
        }
    }
    emit gewijzigd();
}

void ProgrammabijlagenModel::annuleerNaam() {
    if (!m_hernoemt)
        return;
    m_hernoemt.reset();
    emit gewijzigd();
}

void ProgrammabijlagenModel::vraagVerwijdering(const Les::Bijlage& bijlage) {
    QPointer<Administratie> administratie(&m_administratie);
    const Toonprogramma programma = m_programma;
    m_verwijdering =
        Verwijdering::maak(u"de bijlage “"_s + titel(bijlage) + u"”"_s, [administratie, bijlage, programma] {
            if (administratie)
                administratie->verwijderProgrammabijlage(bijlage, programma);
        });
    emit gewijzigd();
}

void ProgrammabijlagenModel::zetVerwijdering(std::optional<Verwijdering> verwijdering) {
    m_verwijdering = std::move(verwijdering);
    emit gewijzigd();
}

/*
 * Runs the actions on a list of attachments and keeps what the view must show of them: messages,
 * open questions, the preview and what is busy. Changes are reported through gewijzigd, except the
 * text typed for a new name, and the view then reads the state again. Adding, fetching and
 * reporting a removal are coroutines that may outlast the model, so they hold a QPointer to it and
 * check that after waiting.
 */
#include "Tarsendo/Bijlagen/Bijlagenmodel.h"

#include "Kern/Administratie/Bestandswissel.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Padsegment.h"

#include <QPointer>

#include <utility>

using namespace Qt::StringLiterals;

Bijlagenmodel::Bijlagenmodel(Administratie& administratie, Bijlagebestanden bestanden, QObject* ouder)
    : QObject(ouder), m_administratie(administratie), m_bestanden(std::move(bestanden)) {}

std::optional<QString> Bijlagenmodel::aantal() const {
    if (rijen().isEmpty())
        return std::nullopt;
    return QString::number(rijen().size());
}

void Bijlagenmodel::zetSleeptErover(bool erover) {
    if (erover == m_sleeptErover)
        return;
    m_sleeptErover = erover;
    emit gewijzigd();
}

// Sends no signal: its callers emit gewijzigd after their other changes, so a view sees them
// together.
void Bijlagenmodel::voegMeldingToe(const QString& tekst) {
    m_melding = m_melding ? *m_melding + u'\n' + tekst : tekst;
}

void Bijlagenmodel::sluitMelding() {
    if (!m_melding)
        return;
    m_melding.reset();
    emit gewijzigd();
}

QCoro::Task<> Bijlagenmodel::voegBestandenToe(QList<QUrl> urls) {
    QPointer<Bijlagenmodel> zelf(this);
    // A count and not a flag, because runs may overlap: with two going, the first to end brings it
    // from 2 to 1 and bezig stays true.
    ++m_bezig;
    emit gewijzigd();
    // The run keeps its own copies: it goes on storing after the list is gone, touching nothing of it.
    Bijlagetaken::Opladen oplader = opladen();
    QCoro::Task<QStringList> run = Bijlagetaken::voegToe(std::move(urls), m_bestanden, std::move(oplader));
    const QStringList meldingen = co_await std::move(run);
    if (!zelf)
        co_return;
    if (!meldingen.isEmpty())
        zelf->voegMeldingToe(meldingen.join(u'\n'));
    --zelf->m_bezig;
    emit zelf->gewijzigd();
}

QCoro::Task<> Bijlagenmodel::haalEnBekijk(Les::Bijlage bijlage) {
    QPointer<Bijlagenmodel> zelf(this);
    // The id names the copy's folder and a file in storage; one that could climb out is refused.
    if (!Padsegment::isVeilig(bijlage.id)) {
        voegMeldingToe(Bijlagetaken::nietGeopend + Bijlagetaken::geenBruikbareId);
        emit gewijzigd();
        co_return;
    }
    m_haaltOp = bijlage.id;
    emit gewijzigd();
    const Bijlagebestanden bestanden = m_bestanden;
    QCoro::Task<std::optional<QByteArray>> halen = haal(bijlage);
    const std::optional<QByteArray> data = co_await std::move(halen);
    if (!zelf)
        co_return;
    // A second fetch may have put its own id here during the wait; then the mark belongs to that
    // one and stays.
    if (zelf->m_haaltOp == bijlage.id)
        zelf->m_haaltOp.reset();
    const Bijlagetaken::Kopie kopie =
        Bijlagetaken::maakKopie(bestanden, bijlage, data, &zelf->m_administratie);
    if (kopie.pad)
        zelf->m_bekijken = Bekijken{*kopie.pad, bijlage};
    else
        zelf->voegMeldingToe(kopie.melding.value_or(QString()));
    emit zelf->gewijzigd();
}

void Bijlagenmodel::sluitBekijken() {
    if (!m_bekijken)
        return;
    m_bekijken.reset();
    emit gewijzigd();
}

void Bijlagenmodel::hernoem(const Les::Bijlage& bijlage) {
    // Both fields must be set before the signal, as the panel opens its name field with nieuweNaam
    // during it.
    m_nieuweNaam = bijlage.naam;
    m_hernoemt = bijlage;
    emit gewijzigd();
}

void Bijlagenmodel::bewaarNaam() {
    if (!m_hernoemt)
        return;
    // Emptied before zetNaam, so whatever that sets off already finds the question closed, and a
    // second call does nothing.
    const Les::Bijlage bijlage = *std::exchange(m_hernoemt, std::nullopt);
    zetNaam(bijlage, Bijsnijden::witruimteEnRegeleinden(m_nieuweNaam));
    emit gewijzigd();
}

void Bijlagenmodel::annuleerNaam() {
    if (!m_hernoemt)
        return;
    m_hernoemt.reset();
    emit gewijzigd();
}

void Bijlagenmodel::vraagVerwijdering(const Les::Bijlage& bijlage) {
    const QString naam = Bijlagetaken::titel(bijlage);
    // The remover is made now and not when the question is answered, so the answer can still start
    // the removal after this model is gone; only the message is then dropped.
    m_verwijdering = Verwijdering::maak(u"de bijlage “"_s + naam + u"”"_s,
                                        [zelf = QPointer(this), weg = verwijderaar(bijlage), naam] {
                                            if (weg)
                                                meldNaVerwijderen(zelf, weg(), naam);
                                        });
    emit gewijzigd();
}

QCoro::Task<> Bijlagenmodel::meldNaVerwijderen(QPointer<Bijlagenmodel> zelf,
                                               QCoro::Task<Bevestiging> verwijderd, QString naam) {
    const Bevestiging antwoord = co_await std::move(verwijderd);
    const std::optional<QString> melding =
        Bestandswissel::melding(u"Het verwijderen van “"_s + naam + u"”"_s, antwoord);
    if (!zelf || !melding)
        co_return;
    zelf->voegMeldingToe(*melding);
    emit zelf->gewijzigd();
}

void Bijlagenmodel::zetVerwijdering(std::optional<Verwijdering> verwijdering) {
    m_verwijdering = std::move(verwijdering);
    emit gewijzigd();
}

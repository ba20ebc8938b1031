/*
 * Keeps which repertoire choices are ticked and combines that with the choices the store offers at
 * the moment of asking. Only ids are remembered; rows, button text and the result are worked out
 * from aanbod again on each call, so a change in the store needs no more than a gewijzigd signal.
 * Once voegToe or annuleer has run, m_klaar stops any later hand-over.
 */
#include "Tarsendo/Toonmomenten/RepertoireovernameModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

using namespace Qt::StringLiterals;

RepertoireovernameModel::RepertoireovernameModel(Administratie& administratie, QString deelnemerId,
                                                 QSet<QString> alOpHetProgramma, VoegToe voegToe,
                                                 QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_deelnemerId(std::move(deelnemerId))
    , m_alOpHetProgramma(std::move(alOpHetProgramma))
    , m_voegToe(std::move(voegToe)) {
    // This local name hides the signal, hence the explicit this-> inside the lambda.
    const auto gewijzigd = [this] { emit this->gewijzigd(); };
    for (const auto signaal : {&Administratie::repertoireGewijzigd, &Administratie::werkenGewijzigd,
                               &Administratie::leerlingenGewijzigd, &Administratie::inschrijvingenGewijzigd,
                               &Administratie::lesurenGewijzigd})
        connect(&administratie, signaal, this, gewijzigd);
}

QString RepertoireovernameModel::ondertitel() const {
    return m_administratie ? Leerlinggegevens::deelnemernaam(*m_administratie, m_deelnemerId) : QString();
}

QList<Repertoirekeuze> RepertoireovernameModel::aanbod() const {
    return m_administratie
               ? Bibliotheekgegevens::repertoirekeuzesVanDeelnemer(*m_administratie, m_deelnemerId)
               : QList<Repertoirekeuze>();
}

QList<RepertoireovernameModel::Rij> RepertoireovernameModel::rijen() const {
    QList<Rij> uit;
    for (const Repertoirekeuze& keuze : aanbod()) {
        Rij rij;
        rij.id = keuze.id();
        rij.tekst = keuze.weergave();
        rij.vast = m_alOpHetProgramma.contains(rij.id);
        // Fixed rows show as ticked without being in m_gekozen, so they do not count as chosen.
        rij.aangevinkt = rij.vast || m_gekozen.contains(rij.id);
        QStringList onder;
        if (keuze.werk.componist && !keuze.werk.componist->isEmpty())
            onder.append(*keuze.werk.componist);
        if (rij.vast)
            onder.append(u"staat al op het programma"_s);
        rij.onderregel = onder.join(u" \u00B7 "_s);
        uit.append(std::move(rij));
    }
    return uit;
}

void RepertoireovernameModel::zetAangevinkt(const QString& id, bool aan) {
    if (m_alOpHetProgramma.contains(id))
        return;
    if (aan) {
        bool aangeboden = false;
        // The offer is checked only when ticking. Unticking also works for an id that has since
        // left the offer.
        for (const Repertoirekeuze& keuze : aanbod())
            aangeboden = aangeboden || keuze.id() == id;
        if (!aangeboden || m_gekozen.contains(id))
            return;
        m_gekozen.insert(id);
    } else if (!m_gekozen.remove(id)) {
        return;
    }
    emit gewijzigd();
}

// Walks the offer instead of the set, because a QSet has no order. A ticked id that is no longer
// offered is left out here but stays in m_gekozen, so it is ticked again if the choice returns.
QList<Repertoirekeuze> RepertoireovernameModel::gekozenKeuzes() const {
    QList<Repertoirekeuze> uit;
    for (const Repertoirekeuze& keuze : aanbod())
        if (m_gekozen.contains(keuze.id()) && !m_alOpHetProgramma.contains(keuze.id()))
            uit.append(keuze);
    return uit;
}

QString RepertoireovernameModel::knoptekst() const {
    const qsizetype aantal = gekozenKeuzes().size();
    // Nought or one ticked gives "Voeg toe", three gives "Voeg 3 toe".
    return aantal < 2 ? u"Voeg toe"_s : u"Voeg %1 toe"_s.arg(aantal);
}

void RepertoireovernameModel::voegToe() {
    const QList<Repertoirekeuze> keuzes = gekozenKeuzes();
    if (m_klaar || keuzes.isEmpty())
        return;
    // Set before the callback runs, so a second click or a call from within it cannot add the
    // works twice.
    m_klaar = true;
    // The callback may cause this model to be deleted; the guarded pointer then turns null and the
    // signal is not sent.
    QPointer<RepertoireovernameModel> zelf(this);
    if (m_voegToe)
        m_voegToe(keuzes);
    if (zelf)
        emit sluiten();
}

void RepertoireovernameModel::annuleer() {
    m_klaar = true;
    emit sluiten();
}

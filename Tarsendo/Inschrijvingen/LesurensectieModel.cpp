/*
 * Keeps the state of one enrolment's lesson-hour section and words its texts, while the hours
 * themselves stay in the `Administratie`. The title, rows and hint are worked out from that store
 * at each call, so a view has to ask again after `gewijzigd`. The setters for the drag kind, the
 * stock button and the hover state emit only on a real change. Placing and taking out go straight
 * to the store and then emit, so a listener reads the new situation. The last refusal is kept here
 * until the next drop or a confirmed removal clears it.
 */
#include "Tarsendo/Inschrijvingen/LesurensectieModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Weekdag.h"

using namespace Qt::StringLiterals;

LesurensectieModel::LesurensectieModel(Administratie& administratie, Inschrijving inschrijving,
                                       QObject* ouder)
    : QObject(ouder), m_administratie(administratie), m_inschrijving(std::move(inschrijving)) {}

void LesurensectieModel::zetInschrijving(Inschrijving inschrijving) {
    m_inschrijving = std::move(inschrijving);
    // Emits without comparing, unlike the setters below: even for an equal enrolment the hours in
    // the store may have changed, and this makes the view read them again.
    emit gewijzigd();
}

void LesurensectieModel::zetSleepsoort(Sleepsoort sleepsoort) {
    if (m_sleepsoort == sleepsoort)
        return;
    // Must be set before `sleepActief` is asked, since that reads this field.
    m_sleepsoort = sleepsoort;
    // No drop target, so nothing can hover over it any more.
    if (!sleepActief())
        m_gemikt = false;
    emit gewijzigd();
}

void LesurensectieModel::zetVoorraadknop(bool getoond) {
    if (m_voorraadknop == getoond)
        return;
    m_voorraadknop = getoond;
    emit gewijzigd();
}

QString LesurensectieModel::titel() const {
    return m_administratie.lesurenVanInschrijving(m_inschrijving).size() >= 2 ? u"Lesuren"_s : u"Lesuur"_s;
}

QList<LesurensectieModel::Rij> LesurensectieModel::rijen() const {
    QList<Rij> uit;
    // The hour travels along with its display lines, so the view can hand it back to `uithalen`.
    for (const Lesuur& uur : m_administratie.lesurenVanInschrijving(m_inschrijving))
        uit.append(Rij{uur, Lesuurrij::inhoud(m_administratie, uur, true)});
    return uit;
}

std::optional<LesurensectieModel::Hint> LesurensectieModel::hint() const {
    const bool leeg = m_administratie.lesurenVanInschrijving(m_inschrijving).isEmpty();
    // With the stock button shown, the hint only reports an empty list. Without it there is a hint
    // in both cases: how to drop a first hour, or a further one in the smaller caption size.
    if (m_voorraadknop)
        return leeg ? std::optional(Hint{u"Nog geen lesuur."_s, Hint::Maat::gewoon}) : std::nullopt;
    if (leeg)
        return Hint{u"Sleep een lesuur uit de lijst rechts hierheen."_s, Hint::Maat::body};
    return Hint{u"Sleep er nog een hierheen voor een tweede lesuur."_s, Hint::Maat::caption};
}

void LesurensectieModel::zetGemikt(bool gemikt) {
    // Masked before the comparison, so a hover reported while dropping is off becomes false and
    // does not cause a signal.
    gemikt = gemikt && sleepActief();
    if (m_gemikt == gemikt)
        return;
    m_gemikt = gemikt;
    emit gewijzigd();
}

bool LesurensectieModel::neem(const QStringList& lesuurIds) {
    m_uurmelding.reset();
    bool genomen = false;
    // When dropping is off no hour is placed and the result is false, but the old message is still
    // cleared and the signal still sent.
    if (sleepActief()) {
        for (const QString& id : lesuurIds) {
            const Plaatsing plaatsing = m_administratie.plaats(m_inschrijving, id);
            if (plaatsing.geval == Plaatsing::Geval::geplaatst)
                genomen = true;
            else
                m_uurmelding = weigering(plaatsing, id);
        }
    }
    emit gewijzigd();
    return genomen;
}

QString LesurensectieModel::weigering(const Plaatsing& plaatsing, const QString& lesuurId) const {
    switch (plaatsing.geval) {
    case Plaatsing::Geval::geplaatst:
        return {};
    case Plaatsing::Geval::alOpDieDag: {
        // The hour already taken on that day comes with the placement; an empty `Lesuur` stands in
        // when it is absent, so the sentence is built without reading an empty optional.
        const Lesuur ander = plaatsing.lesuur.value_or(Lesuur());
        return u"Dit vak heeft op "_s + Weekdagen::naam(ander.weekdag) + u" al een lesuur ("_s +
               ander.tijdvak() + u"). Haal dat er eerst uit."_s;
    }
    case Plaatsing::Geval::anderJaar:
        return u"Dat lesuur hoort bij "_s + plaatsing.schooljaar.value_or(m_inschrijving.schooljaar).label() +
               u", niet bij "_s + m_inschrijving.schooljaar.label() + u'.';
    case Plaatsing::Geval::andereAcademie:
        return u"Dat lesuur is van "_s + plaatsing.academienaam.value_or(u"een andere academie"_s) +
               u"; een leerling volgt les op haar eigen academie."_s;
    case Plaatsing::Geval::zitVol:
        return u"Dat uur zit vol."_s;
    case Plaatsing::Geval::anderVak: {
        const std::optional<Lesuur> uur = m_administratie.lesuurMetId(lesuurId);
        // An hour with a subject is refused by naming that subject. An hour without one, or an id
        // the store does not find, gets the sentence about an individual lesson.
        if (uur && uur->vak)
            return u"Dat lesuur is voor "_s + *uur->vak + u'.';
        return u"Dat is een individuele les; sleep er een groepsles van dit vak hierheen."_s;
    }
    }
    return {};
}

Verwijdering LesurensectieModel::uithalen(const Lesuur& uur) {
    // The name has two fallbacks: "Deze leerling" when the pupil is not found, and "Naamloze
    // leerling" when the pupil is found but has no name.
    QString naam = u"Deze leerling"_s;
    if (const std::optional<Leerling> leerling = m_administratie.leerlingMetId(m_inschrijving.leerlingId)) {
        naam = leerling->volledigeNaam();
        if (naam.isEmpty())
            naam = u"Naamloze leerling"_s;
    }
    QString uitleg = u"Het uur blijft staan, en de leerling blijft ingeschreven"_s;
    if (!m_inschrijving.instrument.isEmpty())
        uitleg += u" voor "_s + m_inschrijving.instrument;
    uitleg += u". Een tweede uur van hetzelfde vak blijft ook."_s;
    // The day text comes in the middle of the sentence, hence the lower case.
    const QString wat = naam + u" uit "_s + uur.dagtekst().toLower() + u' ' + uur.tijdvak();
    // Nothing is taken out yet; the action runs on confirmation. It holds the two ids as they are
    // now, so it still concerns this enrolment if `zetInschrijving` puts another one in the model
    // meanwhile. The store is changed before the signal, so that the rows are read without the
    // hour.
    return Verwijdering::maak(
        wat,
        [this, inschrijvingId = m_inschrijving.id, lesuurId = uur.id] {
            m_administratie.haalUitLesuur(inschrijvingId, lesuurId);
            m_uurmelding.reset();
            emit gewijzigd();
        },
        u"halen"_s, u"Haal eruit"_s, uitleg);
}

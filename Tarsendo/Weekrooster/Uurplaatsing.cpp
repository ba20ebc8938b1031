/*
 * Reads dropped texts, carries out the placements they ask for in the Administratie, and words the
 * result in Dutch. verwerk does this without touching the queue: ambiguous pupils come back as
 * questions in its outcome. voegVragenToe puts such questions in the queue, kies answers the first
 * one and sluitVraag removes it. Both routes word their result through meldingVoorPlaatsing, so a
 * refusal reads the same either way.
 */
#include "Tarsendo/Weekrooster/Uurplaatsing.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

using namespace Qt::StringLiterals;

namespace {

// Written by Uituur::tekst and recognised by leesUituur; both sides must keep the same prefix.
const QString uituur = u"uituur:"_s;

// The name of a pupil in a sentence, with the word for a pupil the store does not know.
QString leerlingnaam(const Administratie& administratie, const QString& leerlingId, const QString& onbekend) {
    const std::optional<Leerling> leerling = administratie.leerlingMetId(leerlingId);
    if (!leerling)
        return onbekend;
    // A known pupil without a name gets a different wording from an unknown one, for which the
    // caller chooses the words.
    const QString naam = leerling->volledigeNaam();
    return naam.isEmpty() ? u"Naamloze leerling"_s : naam;
}

} // namespace

Uurplaatsing::Uurplaatsing(Administratie& administratie, QObject* parent)
    : QObject(parent), m_administratie(administratie) {}

QString Uurplaatsing::Uituur::tekst() const {
    return uituur + inschrijvingId + u'@' + lesuurId;
}

std::optional<Uurplaatsing::Uituur> Uurplaatsing::leesUituur(const QString& tekst) {
    if (!tekst.startsWith(uituur))
        return std::nullopt;
    // Cut at "@" into at most two non-empty pieces: separators that would leave an empty piece do
    // not count, and after the first cut the whole remainder is the hour.
    QStringView rest = QStringView(tekst).mid(uituur.size());
    while (rest.startsWith(u'@'))
        rest = rest.mid(1);
    const qsizetype at = rest.indexOf(u'@');
    // Without an "@", or with nothing after it, there is no hour to move from. An empty enrolment
    // cannot occur, since the leading separators are gone: "uituur:@a@b@c" gives enrolment "a" and
    // hour "b@c".
    if (at < 0 || at == rest.size() - 1)
        return std::nullopt;
    return Uituur{rest.left(at).toString(), rest.mid(at + 1).toString()};
}

Uurplaatsing::Uitkomst Uurplaatsing::verwerk(const QStringList& teksten, const Lesuur& uur,
                                             Administratie& administratie) {
    Uitkomst uitkomst;
    for (const QString& tekst : teksten) {
        // A move text whose enrolment is no longer known does not stop here: it falls through and
        // is treated as a pupil id, like any other text.
        if (const std::optional<Uituur> uit = leesUituur(tekst)) {
            if (const std::optional<Inschrijving> inschrijving =
                    administratie.inschrijvingMetId(uit->inschrijvingId)) {
                const Plaatsing plaatsing = administratie.verplaats(*inschrijving, uit->lesuurId, uur.id);
                meldingVoorPlaatsing(plaatsing, *inschrijving, uur, administratie, uitkomst);
                // The text is dealt with, so it must not reach the pupil lookup below.
                continue;
            }
        }
        const QString naam = leerlingnaam(administratie, tekst, u"Die leerling"_s);
        const Vakkeuze keuze = Leerlinggegevens::vakkeuze(administratie, tekst, uur);
        switch (keuze.geval) {
        case Vakkeuze::Geval::een: {
            const Inschrijving& inschrijving = keuze.inschrijvingen.first();
            meldingVoorPlaatsing(administratie.plaats(inschrijving, uur.id), inschrijving, uur, administratie,
                                 uitkomst);
            break;
        }
        case Vakkeuze::Geval::meerdere:
            // Nothing is placed yet. The question keeps the hour and the fitting enrolments, so
            // that kies can finish the placement later.
            uitkomst.vragen.append(Vraag{QUuid::createUuid(), naam, uur, keuze.inschrijvingen});
            break;
        case Vakkeuze::Geval::geen:
            // Two reasons lead here: the pupil has no enrolments at all, or has some but none for
            // an individual lesson. The sentence tells the teacher which.
            uitkomst.melding = Leerlinggegevens::inschrijvingenVanLeerling(administratie, tekst).isEmpty()
                                   ? naam + u" is nog niet ingeschreven voor dit schooljaar."_s
                                   : u"Dit is een individuele les, en "_s + naam +
                                         u" is hier alleen ingeschreven voor groepsvakken."_s;
            break;
        case Vakkeuze::Geval::nietIngeschreven:
            uitkomst.melding = naam + u" is niet ingeschreven voor "_s + keuze.vak +
                               u". Voeg dat vak eerst toe op de fiche."_s;
            break;
        }
    }
    return uitkomst;
}

void Uurplaatsing::meldingVoorPlaatsing(const Plaatsing& plaatsing, const Inschrijving& inschrijving,
                                        const Lesuur& uur, const Administratie& administratie,
                                        Uitkomst& uitkomst) {
    // Looked up only in the cases whose sentence names the pupil.
    const auto naam = [&] {
        return leerlingnaam(administratie, inschrijving.leerlingId, u"Deze leerling"_s);
    };
    switch (plaatsing.geval) {
    case Plaatsing::Geval::geplaatst:
        // Leaves an earlier sentence standing, so a drop of two pupils can report both a placement
        // and a refusal.
        uitkomst.geplaatst = true;
        return;
    case Plaatsing::Geval::alOpDieDag: {
        // value_or returns a temporary, which the const reference keeps alive until the end of
        // this case.
        const Lesuur& ander = plaatsing.lesuur.value_or(Lesuur());
        // The space belongs to the subject, so an enrolment without one leaves no double space in
        // the sentence.
        const QString vak = inschrijving.instrument.isEmpty() ? QString() : u' ' + inschrijving.instrument;
        uitkomst.melding = naam() + u" heeft op "_s + Weekdagen::naam(ander.weekdag) + u" al"_s + vak +
                           u" om "_s + ander.begintijd() + u'.';
        return;
    }
    case Plaatsing::Geval::anderJaar:
        uitkomst.melding = u"Dit lesuur hoort bij "_s +
                           plaatsing.schooljaar.value_or(uur.schooljaar).label() + u", niet bij "_s +
                           inschrijving.schooljaar.label() + u'.';
        return;
    case Plaatsing::Geval::andereAcademie:
        uitkomst.melding = u"Dit lesuur is van "_s +
                           plaatsing.academienaam.value_or(u"een andere academie"_s) + u"; "_s + naam() +
                           u" volgt les op een andere academie."_s;
        return;
    case Plaatsing::Geval::zitVol:
        uitkomst.melding = uur.tijdvak() + u" zit vol."_s;
        return;
    case Plaatsing::Geval::anderVak:
        // An hour with a subject is a group hour and names that subject; one without is an
        // individual lesson that refuses a group subject.
        uitkomst.melding =
            uur.vak ? u"Dit lesuur is voor "_s + *uur.vak + u'.'
                    : u"Dit is een individuele les; een groepsvak hoort in zijn eigen groepsles."_s;
        return;
    }
}

void Uurplaatsing::voegVragenToe(const QList<Vraag>& vragen) {
    // No signal for an empty list, so listeners only hear of real changes to the queue.
    if (vragen.isEmpty())
        return;
    m_vragen.append(vragen);
    emit vragenGewijzigd();
}

QString Uurplaatsing::vraagtitel() const {
    // Falls back on a neutral wording, so the title can also be asked for while no question is
    // waiting.
    const QString naam = m_vragen.isEmpty() ? u"deze leerling"_s : m_vragen.first().leerlingnaam;
    return u"Voor welk vak zet je "_s + naam + u" in dit uur?"_s;
}

QString Uurplaatsing::vraagtekst() const {
    if (m_vragen.isEmpty())
        return {};
    const Lesuur& uur = m_vragen.first().uur;
    return Weergave::metHoofdletter(Weekdagen::naam(uur.weekdag)) + u' ' + uur.tijdvak();
}

QString Uurplaatsing::vakknop(const Inschrijving& inschrijving) {
    return inschrijving.instrument.isEmpty() ? u"Vak zonder naam"_s : inschrijving.instrument;
}

std::optional<QString> Uurplaatsing::kies(const QString& inschrijvingId) {
    if (m_vragen.isEmpty())
        return std::nullopt;
    // A copy, so the question stays whole during the placement even if the queue changes
    // meanwhile.
    const Vraag vraag = m_vragen.first();
    for (const Inschrijving& inschrijving : vraag.vakken) {
        if (inschrijving.id != inschrijvingId)
            continue;
        Uitkomst uitkomst;
        // Only the id of the hour goes to the placement, while the hour as it was at the drop
        // serves for the sentence.
        meldingVoorPlaatsing(m_administratie.plaats(inschrijving, vraag.uur.id), inschrijving, vraag.uur,
                             m_administratie, uitkomst);
        // The question stays first in the queue, also after a successful placement; sluitVraag has
        // to be called to move on.
        return uitkomst.melding;
    }
    // An id that is not among the offered subjects places nothing and gives no sentence, the same
    // answer as a successful placement.
    return std::nullopt;
}

void Uurplaatsing::sluitVraag() {
    if (m_vragen.isEmpty())
        return;
    // Emitted after the removal, so a listener that reads vragen() already finds the next question
    // in front, or an empty queue.
    m_vragen.removeFirst();
    emit vragenGewijzigd();
}

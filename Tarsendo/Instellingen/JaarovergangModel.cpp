/*
 * Answers what the transition sheet shows by sorting the active pupils into three groups at each
 * question, and enrols the ticked ones once. Choices are stored the other way round, as a set of
 * unticked ids, so a pupil who joins the first group later starts ticked. Counts, button texts and
 * the enrolment itself all derive from the same two id lists. After enrolling, the stored number
 * is what marks the sheet as done.
 */
#include "Tarsendo/Instellingen/JaarovergangModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

using namespace Qt::StringLiterals;

namespace {

const QString nogToeTeWijzen = u"leerjaar nog toe te wijzen"_s;

struct Indeling {
    QList<Leerling> gaanMee;
    QList<Leerling> alIngeschreven;
    QList<Leerling> geenLes;
};

Indeling deelIn(const Administratie& administratie) {
    Indeling indeling;
    // Each pupil lands in at most one list, and the lists keep the order in which the pupils come
    // in. Rows and id lists inherit that order.
    for (const Leerling& leerling : Leerlinggegevens::actieveLeerlingen(administratie)) {
        switch (Leerlinggegevens::overgangVanLeerling(administratie, leerling.id, std::nullopt).geval) {
        case Overgang::Geval::gaatMee:
            indeling.gaanMee.append(leerling);
            break;
        case Overgang::Geval::staatAlIngeschreven:
            indeling.alIngeschreven.append(leerling);
            break;
        case Overgang::Geval::nietIngeschreven:
            indeling.geenLes.append(leerling);
            break;
        }
    }
    return indeling;
}

QString aantalLeerlingen(qint64 n) {
    return n == 1 ? u"1 leerling"_s : QString::number(n) + u" leerlingen"_s;
}

} // namespace

JaarovergangModel::JaarovergangModel(Administratie& administratie, QObject* ouder)
    : QObject(ouder), m_administratie(administratie) {
    // These signals are passed on without updating anything: nothing sorted is kept, so whoever
    // listens simply asks again.
    for (auto sein : {&Administratie::leerlingenGewijzigd, &Administratie::inschrijvingenGewijzigd,
                      &Administratie::academiesGewijzigd, &Administratie::schooljaarGewijzigd})
        connect(&administratie, sein, this, &JaarovergangModel::gewijzigd);
}

QString JaarovergangModel::titel() const {
    return u"Naar "_s + m_administratie.volgendSchooljaar().label();
}

QList<JaarovergangModel::Groep> JaarovergangModel::groepen() const {
    const Indeling indeling = deelIn(m_administratie);
    QList<Groep> groepen;
    if (!indeling.gaanMee.isEmpty()) {
        Groep groep{Soort::gaanMee, {}, u"arrow.right.circle"_s, {}};
        qsizetype aangevinkt = 0;
        for (const Leerling& leerling : indeling.gaanMee) {
            const bool aan = !m_uitgesloten.contains(leerling.id);
            aangevinkt += aan ? 1 : 0;
            groep.rijen.append({leerling.id, leerling.weergavenaam(), overgangstekst(leerling.id), aan});
        }
        // With five pupils of whom two are unticked this reads "Gaan mee — 3 van 5".
        groep.titel = u"Gaan mee \u2014 "_s + QString::number(aangevinkt) + u" van "_s +
                      QString::number(indeling.gaanMee.size());
        groepen.append(groep);
    }
    const auto vaste = [&](Soort soort, const QString& titel, const QString& symbool,
                           const QList<Leerling>& leerlingen, const QString& rechts) {
        // An empty group is left out altogether, so there is no title that counts 0.
        if (leerlingen.isEmpty())
            return;
        Groep groep{soort, titel + u" \u2014 "_s + QString::number(leerlingen.size()), symbool, {}};
        for (const Leerling& leerling : leerlingen)
            groep.rijen.append({leerling.id, leerling.weergavenaam(), rechts, false});
        groepen.append(groep);
    };
    vaste(Soort::alIngeschreven, u"Staan al ingeschreven"_s, u"checkmark.circle"_s, indeling.alIngeschreven,
          u"blijft"_s);
    vaste(Soort::geenLes, u"Volgen dit jaar geen les"_s, u"minus.circle"_s, indeling.geenLes,
          u"gaat niet mee"_s);
    return groepen;
}

QStringList JaarovergangModel::gaanMee() const {
    QStringList ids;
    for (const Leerling& leerling : deelIn(m_administratie).gaanMee)
        ids.append(leerling.id);
    return ids;
}

QStringList JaarovergangModel::aangevinkt() const {
    QStringList ids = gaanMee();
    ids.removeIf([this](const QString& id) { return m_uitgesloten.contains(id); });
    return ids;
}

QString JaarovergangModel::overgangstekst(const QString& leerlingId) const {
    const std::optional<Leerling> leerling = m_administratie.leerlingMetId(leerlingId);
    const std::optional<Academie> academie =
        leerling ? m_administratie.academieMetId(leerling->academieId) : std::nullopt;
    // An unknown pupil, one whose academy is not found and one who does not go along all get the
    // same neutral text instead of a transition.
    if (!academie || Leerlinggegevens::overgangVanLeerling(m_administratie, leerlingId, std::nullopt).geval !=
                         Overgang::Geval::gaatMee)
        return nogToeTeWijzen;
    const QList<Inschrijving> inschrijvingen =
        Leerlinggegevens::inschrijvingenVanLeerling(m_administratie, leerlingId);
    QStringList stukken;
    for (const Inschrijving& inschrijving : inschrijvingen) {
        QString stuk;
        // Without a current year there is nothing to count up from, so this enrolment gets the
        // text for a year still to be assigned.
        if (!inschrijving.leerjaar) {
            stuk = nogToeTeWijzen;
        } else {
            const QString nu = inschrijving.leerjaar->tekst();
            const std::optional<Leerjaar> volgend = volgendLeerjaar(inschrijving, *academie);
            // No next year, or a next year equal to the current one, both mean staying put. From
            // "2.1" with "2.2" next comes "2.1 → 2.2"; without a next year it is "2.1 → 2.1 (einde
            // graad)".
            stuk = volgend && *volgend != *inschrijving.leerjaar
                       ? nu + u" \u2192 "_s + volgend->tekst()
                       : nu + u" \u2192 "_s + nu + u" (einde graad)"_s;
        }
        // With one subject the instrument says nothing the teacher does not know.
        if (inschrijvingen.size() >= 2 && !inschrijving.instrument.isEmpty())
            stuk = inschrijving.instrument + u' ' + stuk;
        stukken.append(stuk);
    }
    // Two subjects give for instance "Piano 2.1 → 2.2 · Trompet leerjaar nog toe te wijzen".
    return stukken.join(u" \u00B7 "_s);
}

// Ids of pupils that left the group stay unticked but count nowhere, so only the group's own decide.
bool JaarovergangModel::ietsUitgevinkt() const {
    // Comparing sizes is enough because the ticked ids are the group's ids with some taken out: 4
    // of 5 means one is unticked, and an empty group has none.
    return aangevinkt().size() < gaanMee().size();
}

QString JaarovergangModel::piltekst() const {
    return ietsUitgevinkt() ? u"Vink alles aan"_s : u"Vink alles uit"_s;
}

void JaarovergangModel::wisselAlles() {
    if (ietsUitgevinkt()) {
        // This also forgets the ids of pupils who have left the group, so they come back ticked.
        m_uitgesloten.clear();
    } else {
        const QStringList ids = gaanMee();
        // The set is replaced by the ids of the group as it is now, not added to.
        m_uitgesloten = QSet<QString>(ids.begin(), ids.end());
    }
    emit gewijzigd();
}

void JaarovergangModel::vink(const QString& leerlingId, bool aan) {
    // A tick that already has the asked state changes nothing and sends no signal.
    if (aan == !m_uitgesloten.contains(leerlingId))
        return;
    if (aan)
        m_uitgesloten.remove(leerlingId);
    else
        m_uitgesloten.insert(leerlingId);
    emit gewijzigd();
}

QString JaarovergangModel::knoptekst() const {
    const qsizetype n = aangevinkt().size();
    // Zero takes the plural as well: "Schrijf 0 leerlingen in", on a button that `kanInschrijven`
    // then keeps disabled.
    return n == 1 ? u"Schrijf 1 leerling in"_s : u"Schrijf "_s + QString::number(n) + u" leerlingen in"_s;
}

bool JaarovergangModel::kanInschrijven() const {
    return !klaar() && !aangevinkt().isEmpty();
}

void JaarovergangModel::schrijfIn() {
    // Once only: a second press would find everyone enrolled and report 0.
    if (!kanInschrijven())
        return;
    // The ids are worked out before the administration changes anything. The number is stored
    // after the call returns, so the model is not done until then, and the signal below moves the
    // sheet to its result.
    m_ingeschreven = m_administratie.schrijfInVoorVolgendJaar(aangevinkt());
    emit gewijzigd();
}

QString JaarovergangModel::sluittekst() const {
    return klaar() ? u"Klaar"_s : u"Annuleer"_s;
}

QString JaarovergangModel::resultaattitel() const {
    // The number comes from the administration, not from the ticks. Before enrolling it counts as
    // 0.
    return aantalLeerlingen(m_ingeschreven.value_or(0)) + u" ingeschreven"_s;
}

QString JaarovergangModel::resultaattekst() const {
    return u"Ze staan nu in "_s + m_administratie.volgendSchooljaar().label() +
           u". Zet de zijbalk op dat schooljaar zodra je eraan begint; leerjaren die aan het einde van een "
           u"graad stonden, blijven staan tot je ze zelf verzet."_s;
}

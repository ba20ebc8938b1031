/*
 * Answers what the chooser's rows ask and carries out their toggles, for one target: a group
 * lesson hour or an enrolment. Reads go to tables that herbouw fills from the store, combined with
 * m_spoor, the trace of what was toggled in this sheet. A toggle runs the other way: it changes
 * the store through the trace, brings the lesson's list into line, then rebuilds the tables and
 * refreshes the chooser. Changes to the store from elsewhere end in the same rebuild and refresh.
 */
#include "Tarsendo/Repertoire/Repertoirekiesbladmodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Tarsendo/Repertoire/Werkdelenkiezermodel.h"

using namespace Qt::StringLiterals;

Repertoirekiesbladmodel::Repertoirekiesbladmodel(Administratie& administratie,
                                                 std::optional<Inschrijving> inschrijving,
                                                 std::optional<Lesuur> groep, std::optional<Lesbinding> les,
                                                 Voorkeuren* voorkeuren, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_inschrijving(std::move(inschrijving))
    , m_groep(std::move(groep))
    , m_les(std::move(les)) {
    // Must run before the chooser is made, which is handed m_doelnaam and may ask for row states
    // from these tables.
    herbouw();
    m_kiezer = new Werkdelenkiezermodel(
        administratie, u"Op het repertoire zetten"_s, m_doelnaam, u"het repertoire"_s,
        // Items name own works only: a colleague's work is on none, whatever its id.
        [this](const Kastwerk& k) { return k.isGeleend() ? Kiesrijstand() : rijstand(k.werk); },
        [this](const Kastwerk& k, const std::optional<QString>& deel) {
            // For a borrowed work the trace gets an empty item list, so that an own work with the
            // same id cannot lend it its items.
            return k.isGeleend() ? m_spoor.stand(k.werk, deel, {}) : stand(k.werk, deel);
        },
        [this](const Kastwerk& kastwerk, const std::optional<QString>& deel) { wissel(kastwerk, deel); },
        voorkeuren, this);
    // Connected only after m_kiezer is set, because the handler uses it without a check. Pupils
    // and lesson hours are followed too, since the target's name is derived from them.
    for (auto signaal : {&Administratie::repertoireGewijzigd, &Administratie::inschrijvingenGewijzigd,
                         &Administratie::leerlingenGewijzigd, &Administratie::lesurenGewijzigd})
        connect(&administratie, signaal, this, [this] {
            herbouw();
            m_kiezer->verfris();
        });
}

// Without a group and an enrolment there is no target, and wissel then does nothing.
std::optional<Repertoiredoel> Repertoirekiesbladmodel::doel() const {
    if (m_groep)
        return Repertoiredoel::groep(m_groep->id, m_doelnaam);
    if (m_inschrijving)
        return Repertoiredoel::inschrijving(m_inschrijving->id, m_doelnaam);
    return std::nullopt;
}

// Empty when there is no target or when the enrolment's pupil is not found in the store.
QString Repertoirekiesbladmodel::bepaalDoelnaam() const {
    if (m_groep)
        return m_administratie->groepsuurnaam(m_groep);
    if (m_inschrijving)
        if (const std::optional<Leerling> leerling =
                m_administratie->leerlingMetId(m_inschrijving->leerlingId))
            return leerling->volledigeNaam();
    return {};
}

// Fills all tables anew, so nothing from an earlier state lingers. When the store is gone the old
// tables stay as they are.
void Repertoirekiesbladmodel::herbouw() {
    if (!m_administratie)
        return;
    const Administratie& a = *m_administratie;
    m_doelnaam = bepaalDoelnaam();

    m_huidig.clear();
    for (const RepertoireItem& item : a.repertoire()) {
        if (m_groep ? item.groepsuurId == m_groep->id
                    : m_inschrijving && item.inschrijvingId == m_inschrijving->id)
            m_huidig.append(item);
    }
    m_perWerk = Repertoiregegevens::repertoirePerWerk(m_huidig);

    // The newest item of each work in the pupil's earlier enrolments of the same subject.
    m_eerderGespeeld.clear();
    if (m_inschrijving && !m_groep)
        for (const Repertoireregel& regel :
             Repertoiregegevens::repertoireVanLeerling(a, m_inschrijving->leerlingId, m_inschrijving)) {
            // The first entry met for a work wins. With the newest listed first, a work played in
            // 2021 and again in 2023 keeps the 2023 label, and the 2021 entry is skipped.
            if (regel.inschrijving.id == m_inschrijving->id || m_eerderGespeeld.contains(regel.item.werkId))
                continue;
            m_eerderGespeeld.insert(regel.item.werkId, regel.item.schooljaar.kortLabel());
        }
}

// The text is chosen in order: named parts, just added, already on, played earlier. A work just
// added with two parts therefore reads "op het repertoire: " and those parts, while its `net` flag
// is still set.
Kiesrijstand Repertoirekiesbladmodel::rijstand(const Werk& werk) const {
    const QList<RepertoireItem> items = m_perWerk.value(werk.id);
    Kiesrijstand rij;
    rij.erop = !items.isEmpty();
    rij.net = m_spoor.bevatNieuw(items);
    if (!items.isEmpty()) {
        // Only the first item's parts are named, in the work's order.
        const QStringList delen = items.first().gesorteerdeDelen(werk);
        if (!delen.isEmpty()) {
            rij.staat = u"op het repertoire: "_s + delen.join(u", "_s);
            return rij;
        }
    }
    if (rij.net)
        rij.staat = u"net erbij gezet"_s;
    else if (rij.erop)
        rij.staat = u"staat al op het repertoire"_s;
    else if (const auto label = m_eerderGespeeld.constFind(werk.id); label != m_eerderGespeeld.cend())
        rij.staat = u"al gespeeld in "_s + *label;
    return rij;
}

Repertoirekeuzestand Repertoirekiesbladmodel::stand(const Werk& werk,
                                                    const std::optional<QString>& deel) const {
    return m_spoor.stand(werk, deel, m_perWerk.value(werk.id));
}

void Repertoirekiesbladmodel::wissel(const Kastwerk& kastwerk, const std::optional<QString>& deel) {
    const std::optional<Repertoiredoel> doel = this->doel();
    if (!doel || !m_administratie)
        return;
    Administratie& a = *m_administratie;
    // A colleague's work is toggled as its own copy, taken over before or now: one copy, one item,
    // and never an own work that happens to have its id.
    const std::optional<QString> werkId = kastwerk.eigenaarId
                                              ? a.eigenWerkId(kastwerk.werk, *kastwerk.eigenaarId)
                                              : std::optional(kastwerk.id());
    if (!werkId)
        return;
    // The toggle works on a copy of the trace. If the store signals during the call, rows are
    // refreshed against the old m_spoor, which is why the rebuild and refresh at the end come
    // after the assignment.
    Repertoirekeuzespoor spoor = m_spoor;
    const std::optional<QString> uitkomst = spoor.wisselOpRepertoire(a, *werkId, deel, *doel);
    m_spoor = spoor;

    if (uitkomst && m_les && m_les->lees && m_les->schrijf) {
        // Asked of the store, since m_perWerk may still date from before the toggle. Taking off
        // one of two parts can leave an item in place, and then the work stays in the lesson's
        // list.
        const bool erop = !Repertoiregegevens::itemsVanWerk(a, *uitkomst, *doel).isEmpty();
        Les les = m_les->lees();
        // Refers into the local copy of the lesson, so a change reaches the lesson only through
        // `schrijf`. An id already listed is neither added twice nor written again.
        QStringList& lijst = doel->soort == Repertoiredoel::Soort::groep ? les.werkIds : les.repertoireIds;
        if (erop && !lijst.contains(*uitkomst)) {
            lijst.append(*uitkomst);
            m_les->schrijf(les);
        } else if (!erop) {
            lijst.removeAll(*uitkomst);
            m_les->schrijf(les);
        }
    }
    herbouw();
    if (m_kiezer)
        m_kiezer->verfris();
}

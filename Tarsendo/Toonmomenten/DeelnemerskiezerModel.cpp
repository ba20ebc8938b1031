/*
 * Works out who can be ticked for one recital and who is, from three caches: the candidates with
 * their folded search texts, the filtered list, and the ids that have a programme. The getters
 * fill a cache when it is first asked for. The filter setters and the store's signals drop only
 * the caches they touch and then emit `gewijzigd`, in that order, because a listener reads the
 * getters straight away. Ticks are not kept here: they are written to the store and read back from
 * its programmes. Removing filled programmes waits in `m_verwijdering` until the view has taken
 * the question.
 */
#include "Tarsendo/Toonmomenten/DeelnemerskiezerModel.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Activiteiten/Toondeelnemer.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Schrijfronde.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

DeelnemerskiezerModel::DeelnemerskiezerModel(Administratie& administratie, Activiteit toonmoment,
                                             QObject* ouder)
    : QObject(ouder), m_administratie(administratie), m_toonmoment(std::move(toonmoment)) {
    // These five signals share one signature, which lets one list hold them. Each of them drops
    // the candidates, and with them the filtered list.
    for (auto signaal : {&Administratie::inschrijvingenGewijzigd, &Administratie::leerlingenGewijzigd,
                         &Administratie::lesurenGewijzigd, &Administratie::academiesGewijzigd,
                         &Administratie::schooljaarGewijzigd})
        connect(&m_administratie, signaal, this, &DeelnemerskiezerModel::vergeetKandidaten);
    // A changed programme alters who is ticked, not who can be ticked. The candidate and filter
    // caches therefore stay, and a single tick does not fold thousands of names again.
    connect(&m_administratie, &Administratie::toonprogrammasGewijzigd, this, [this] {
        m_deelnemend.reset();
        emit gewijzigd();
    });
}

void DeelnemerskiezerModel::vergeetKandidaten() {
    m_kandidaten.reset();
    // The filtered list is a selection from the candidates, so it may not outlive them.
    m_getoond.reset();
    emit gewijzigd();
}

QString DeelnemerskiezerModel::titel() const {
    return u"Wie doet er mee aan "_s + m_toonmoment.weergavetitel() + u'?';
}

QList<Toondeelnemer> DeelnemerskiezerModel::kandidaten() const {
    if (!m_kandidaten) {
        // `m_zoekvormen` runs parallel to the candidates: entry i belongs to candidate i. Both are
        // rebuilt together here, and sorting or filtering one alone would make the search look at
        // the wrong person. Name and subject form one text, so a search can run from the end of
        // the name into the subject.
        m_kandidaten = Activiteitgegevens::mogelijkeDeelnemers(m_administratie);
        m_zoekvormen.clear();
        m_zoekvormen.reserve(m_kandidaten->size());
        for (const Toondeelnemer& k : std::as_const(*m_kandidaten))
            m_zoekvormen.append(gevouwen(k.naam + u' ' + k.vak));
    }
    return *m_kandidaten;
}

QList<Toondeelnemer> DeelnemerskiezerModel::getoond() const {
    if (m_getoond)
        return *m_getoond;
    // This call comes before any use of `m_zoekvormen`, since it is what fills that list.
    const QList<Toondeelnemer> alle = kandidaten();
    // The search text is folded like the candidates' texts; otherwise `contains` would compare two
    // different forms. Only spaces or tabs leave an empty text, which filters nothing.
    const QString zoek = gevouwen(Bijsnijden::tekens(m_zoek, u" \t"));
    QList<Toondeelnemer> getoond;
    for (qsizetype i = 0; i < alle.size(); ++i) {
        const Toondeelnemer& k = alle.at(i);
        // An unset filter lets everyone through. With a filter set, a candidate without a branch
        // is dropped too, because an empty optional differs from a filled one. The grade below
        // works the same way.
        if (m_vestiging && k.vestiging != m_vestiging)
            continue;
        if (m_graad && k.graad != m_graad)
            continue;
        if (!zoek.isEmpty() && !m_zoekvormen.at(i).contains(zoek))
            continue;
        getoond.append(k);
    }
    m_getoond = getoond;
    return getoond;
}

QStringList DeelnemerskiezerModel::getoondeIds() const {
    QStringList ids;
    for (const Toondeelnemer& k : getoond())
        ids.append(k.id);
    return ids;
}

bool DeelnemerskiezerModel::neemtDeel(const QString& deelnemerId) const {
    // One walk over the store's programmes answers the ticks of all rows, after which each
    // question is a lookup in the set. The number is counted apart: two programmes with the same
    // participant id give one entry in the set but count as two.
    if (!m_deelnemend) {
        m_deelnemend.emplace();
        m_programmas = 0;
        for (const Toonprogramma& programma : m_administratie.toonprogrammas())
            if (programma.activiteitId == m_toonmoment.id) {
                m_deelnemend->insert(programma.inschrijvingId);
                ++m_programmas;
            }
    }
    return m_deelnemend->contains(deelnemerId);
}

QString DeelnemerskiezerModel::onderregel(const Toondeelnemer& kandidaat) {
    QStringList delen;
    if (!kandidaat.vak.isEmpty())
        delen.append(kandidaat.vak);
    if (kandidaat.vestiging && !kandidaat.vestiging->isEmpty())
        delen.append(*kandidaat.vestiging);
    return delen.join(u" · "_s);
}

void DeelnemerskiezerModel::zetZoek(const QString& zoek) {
    if (m_zoek != zoek) {
        m_zoek = zoek;
        m_getoond.reset();
        emit gewijzigd();
    }
}

void DeelnemerskiezerModel::zetVestiging(const std::optional<QString>& vestiging) {
    // Choosing the same branch again stays silent, so the view does not refresh for nothing. An
    // empty optional switches the filter off.
    if (m_vestiging != vestiging) {
        m_vestiging = vestiging;
        m_getoond.reset();
        emit gewijzigd();
    }
}

void DeelnemerskiezerModel::zetGraad(const std::optional<qint64>& graad) {
    if (m_graad != graad) {
        m_graad = graad;
        m_getoond.reset();
        emit gewijzigd();
    }
}

QList<Keuze> DeelnemerskiezerModel::vestigingkeuzes() const {
    QStringList vestigingen;
    for (const Toondeelnemer& k : kandidaten())
        if (k.vestiging && !vestigingen.contains(*k.vestiging))
            vestigingen.append(*k.vestiging);
    // With fewer than two branches there is nothing to choose between, and the empty list says
    // that the filter is not offered.
    if (vestigingen.size() < 2)
        return {};
    // By character code, as the teacher typed them.
    std::sort(vestigingen.begin(), vestigingen.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseSensitive) < 0; });
    // "Alle" carries an invalid QVariant, which sets it apart from every real branch, whose value
    // is its own name.
    QList<Keuze> keuzes{{u"Alle"_s, QVariant()}};
    for (const QString& v : std::as_const(vestigingen))
        keuzes.append({v, v});
    return keuzes;
}

QList<Keuze> DeelnemerskiezerModel::graadkeuzes() const {
    QList<qint64> graden;
    for (const Toondeelnemer& k : kandidaten())
        if (k.graad && !graden.contains(*k.graad))
            graden.append(*k.graad);
    // One grade is enough to offer this filter, unlike the branches, which need two. Grades 3 and
    // 1 give "Alle", "1e graad" and "3e graad", each grade with its number as a qint64.
    if (graden.isEmpty())
        return {};
    std::sort(graden.begin(), graden.end());
    QList<Keuze> keuzes{{u"Alle"_s, QVariant()}};
    for (const qint64 g : std::as_const(graden))
        keuzes.append({QString::number(g) + u"e graad"_s, QVariant::fromValue(g)});
    return keuzes;
}

QString DeelnemerskiezerModel::teltekst() const {
    // The local has the method's name, so the call needs `this->`. The comparison is between
    // numbers: a search that happens to match everyone still reads "in de lijst".
    const qsizetype getoond = this->getoond().size();
    const qsizetype alle = kandidaten().size();
    if (getoond == alle)
        return QString::number(getoond) + u" in de lijst"_s;
    return QString::number(getoond) + u" van "_s + QString::number(alle) + u" getoond"_s;
}

QString DeelnemerskiezerModel::deelnemerstekst() const {
    // Asked for its side effect: it fills `m_programmas` when the cache was dropped. The answer
    // for the empty id is not used.
    neemtDeel({});
    return Toondeelnemer::aantaltekst(m_programmas);
}

void DeelnemerskiezerModel::voegToe(const QStringList& deelnemerIds) {
    // "Iedereen" over a school is one announcement.
    Schrijfronde ronde(m_administratie);
    for (const QString& id : deelnemerIds) {
        // Someone who already takes part is skipped, so an existing programme is not written again
        // by "Iedereen".
        const Programmasleutel sleutel{m_toonmoment.id, id};
        if (!neemtDeel(id))
            m_administratie.bewaarToonprogramma(Activiteitgegevens::programmaVoor(m_administratie, sleutel));
    }
}

// Splits the ids: an empty programme goes at once, one with content is collected for a single
// question. With three ticked participants of whom one has a programme with content, two are
// removed here and the question names the third.
void DeelnemerskiezerModel::haalWeg(const QStringList& deelnemerIds) {
    QList<Toonprogramma> gevuld;
    {
        // The inner block ends the write round before the question is made.
        Schrijfronde ronde(m_administratie);
        for (const QString& id : deelnemerIds) {
            if (!neemtDeel(id))
                continue;
            const Toonprogramma programma =
                Activiteitgegevens::programmaVoor(m_administratie, {m_toonmoment.id, id});
            if (programma.isLeeg())
                m_administratie.verwijderToonprogramma(programma);
            else
                gevuld.append(programma);
        }
    }
    if (gevuld.isEmpty())
        return;
    // One participant is called by name, more by their number, as in "3 deelnemers met een
    // programma van …".
    const QString wie =
        gevuld.size() == 1
            ? Leerlinggegevens::deelnemernaam(m_administratie, gevuld.constFirst().inschrijvingId)
            : QString::number(gevuld.size()) + u" deelnemers met een programma"_s;
    // The question can be answered much later. It therefore holds its own copy of the programmes
    // and a guarded pointer, and does nothing once the store is gone.
    QPointer<Administratie> administratie(&m_administratie);
    m_verwijdering = Verwijdering::maak(
        wie + u" van "_s + m_toonmoment.weergavetitel(),
        [administratie, gevuld] {
            if (administratie)
                for (const Toonprogramma& p : gevuld)
                    administratie->verwijderToonprogramma(p);
        },
        u"halen"_s, u"Haal weg"_s, weghaaluitleg);
    emit gewijzigd();
}

void DeelnemerskiezerModel::iedereen() {
    voegToe(getoondeIds());
}

void DeelnemerskiezerModel::niemand() {
    haalWeg(getoondeIds());
}

void DeelnemerskiezerModel::neemVerwijdering() {
    // Emits only when there was a question, so a view that calls this from its `gewijzigd` handler
    // does not keep setting itself off.
    if (m_verwijdering) {
        m_verwijdering.reset();
        emit gewijzigd();
    }
}

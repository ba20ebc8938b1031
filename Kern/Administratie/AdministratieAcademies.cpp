/*
 * Keeps the academies, with their branches, subjects and grades, in step between the lists in
 * memory and the store. Creating or deleting an academy waits for the store first and changes
 * memory only once that succeeded; the other edits change memory at once and leave the write to
 * the background. Those edits share one path: take a copy of the academy, alter it and hand the
 * whole record to bewaarAcademie. Changes that reach beyond the academy itself, such as a renamed
 * subject or a removed branch, also update the registrations and hours that refer to it.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Academies/Academiepalet.h"
#include "Kern/Academies/Seed.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/LeesbareFout.h"
#include "Kern/Basis/Lijsten.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Basis/Zoekvorm.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

template <typename T>
bool bevatId(const QSet<QString>& ids, const T& record) {
    return ids.contains(record.id);
}

} // namespace

// Academies --------------------------------------------------------------------------------------

QCoro::Task<std::optional<Academie>> Administratie::maakAcademie(QString naam) {
    // The wait below can outlast this object, so members may only be touched after this pointer
    // has been checked again.
    QPointer<Administratie> zelf(this);
    Academie academie;
    try {
        academie = Seed::nieuweAcademie(naam, nieuweUuid());
        // Without a proposed colour the one from the seed stays. An exception in this block ends
        // the creation with no academy and no load error set.
        if (const std::optional<QString> kleur = vrijeAcademiekleur(academies(), academie.kleur))
            academie.kleur = kleur;
    } catch (...) {
        co_return std::nullopt;
    }
    // This copy keeps the store alive during the wait, even if this object goes away meanwhile.
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    std::exception_ptr fout;
    try {
        co_await bewaarplaats->bewaarAcademie(academie);
    } catch (...) {
        // Kept for later, because reporting the failure uses members and must come after the check
        // that this object still exists.
        fout = std::current_exception();
    }
    if (!zelf)
        co_return std::nullopt;
    if (fout) {
        bool leesbaar = false;
        try {
            // Rethrown only to learn its type: a LeesbareFout is shown with its own text alone,
            // anything else gets the sentence about creating the academy in front.
            std::rethrow_exception(fout);
        } catch (const LeesbareFout&) {
            leesbaar = true;
        } catch (...) {
        }
        const QString tekst = beschrijving(fout);
        zetLaadfout(leesbaar ? tekst : u"De academie kon niet aangemaakt worden: "_s + tekst);
        co_return std::nullopt;
    }
    wijzigAcademies([&](QList<Academie>& lijst) { lijst.append(academie); });
    co_return academie;
}

// Replaces the record by id in memory first, so readers see the change without waiting for the
// store. The background job captures its own copy, since the caller's reference may be gone by the
// time it runs.
void Administratie::bewaarAcademie(const Academie& academie) {
    wijzigAcademies([&](QList<Academie>& lijst) { Lijsten::zetOpId(lijst, academie); });
    opAchtergrond([academie](Bewaarplaats& b) { return b.bewaarAcademie(academie); },
                  u"Academie "_s + Weergave::aangehaald(academie.naam));
}

// A name that is empty after trimming is ignored, and a name that trims to the current one causes
// no write.
void Administratie::hernoemAcademie(const QString& id, const QString& naam) {
    const QString nieuw = Bijsnijden::witruimteEnRegeleinden(naam);
    if (nieuw.isEmpty())
        return;
    std::optional<Academie> academie = academieMetId(id);
    if (!academie || academie->naam == nieuw)
        return;
    academie->naam = nieuw;
    bewaarAcademie(*academie);
}

QCoro::Task<> Administratie::verwijderAcademie(QString id) {
    QPointer<Administratie> zelf(this);
    if (!academieMetId(id))
        co_return;
    // Dropped before the wait, so the earlier result is gone even when the deletion fails.
    geteldeSchooljaren.reset();
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    co_await bewaarplaats->verwijderAcademie(id); // a failure reaches the caller, memory untouched
    if (!zelf)
        co_return;

    // The ids are gathered after the wait, from the lists as they are by then, and before anything
    // is removed. A registration knows its academy only through its pupil, so once the pupils were
    // gone the chain could no longer be followed. Example: academy A has pupil p1, p1 has
    // registration r1, so lessons and repertoire of r1 go as well.
    QSet<QString> leerlingIds;
    for (const Leerling& leerling : leerlingen())
        if (leerling.academieId == id)
            leerlingIds.insert(leerling.id);
    QSet<QString> inschrijvingIds;
    for (const Inschrijving& inschrijving : inschrijvingen())
        if (leerlingIds.contains(inschrijving.leerlingId))
            inschrijvingIds.insert(inschrijving.id);
    // The group lessons of the academy's hours go too: nothing else would ever remove them.
    QSet<QString> groepsIds;
    for (const Lesuur& lesuur : lesuren())
        if (lesuur.academieId == id)
            groepsIds.insert(Les::groepsinschrijvingId(lesuur.id));

    // Removal runs from the dependants up: lessons and repertoire, registrations, pupils, hours,
    // and the academy last. That way no list is left pointing at a record an earlier step took
    // away.
    wijzigLessen([&](QList<Les>& lijst) {
        lijst.removeIf([&](const Les& les) {
            return inschrijvingIds.contains(les.inschrijvingId) || groepsIds.contains(les.inschrijvingId);
        });
    });
    wijzigRepertoire([&](QList<RepertoireItem>& lijst) {
        lijst.removeIf(
            [&](const RepertoireItem& item) { return inschrijvingIds.contains(item.inschrijvingId); });
    });
    wijzigInschrijvingen([&](QList<Inschrijving>& lijst) {
        lijst.removeIf([&](const Inschrijving& i) { return bevatId(inschrijvingIds, i); });
    });
    wijzigLeerlingen([&](QList<Leerling>& lijst) {
        lijst.removeIf([&](const Leerling& l) { return bevatId(leerlingIds, l); });
    });
    wijzigLesuren(
        [&](QList<Lesuur>& lijst) { lijst.removeIf([&](const Lesuur& l) { return l.academieId == id; }); });
    wijzigAcademies(
        [&](QList<Academie>& lijst) { lijst.removeIf([&](const Academie& a) { return a.id == id; }); });
    // Must follow the removal, otherwise first() could still be the deleted academy. With no
    // academy left the choice becomes empty.
    if (gekozenAcademie() == id)
        zetGekozenAcademie(academies().isEmpty() ? std::nullopt
                                                 : std::optional<QString>(academies().first().id));

    // Counted again by the store after the deletion. A failed count is taken as 0 rather than
    // reported, because the deletion itself has already succeeded.
    qint64 gearchiveerd = 0;
    try {
        gearchiveerd = co_await bewaarplaats->telLeerlingen();
    } catch (...) {
        gearchiveerd = 0;
    }
    // The second wait needs its own check of the pointer. The setter is skipped when the number is
    // unchanged.
    if (zelf && gearchiveerd != zelf->aantalGearchiveerd())
        zelf->zetAantalGearchiveerd(gearchiveerd);
}

// Branches ---------------------------------------------------------------------------------------

std::optional<Academie::Vestiging> Administratie::maakVestiging(const QString& academieId,
                                                                const QString& naam) {
    // An unknown academy gives no branch and no write. Otherwise the caller gets the branch back
    // with its new id, already present in memory.
    std::optional<Academie> academie = academieMetId(academieId);
    if (!academie)
        return std::nullopt;
    const Academie::Vestiging vestiging{nieuweUuid(), naam, std::nullopt};
    QList<Academie::Vestiging> vestigingen = academie->alleVestigingen();
    vestigingen.append(vestiging);
    academie->vestigingen = vestigingen;
    bewaarAcademie(*academie);
    return vestiging;
}

// Three cases: a known id is replaced in place, so the order stays; an id that was removed earlier
// is ignored; any other id is appended. The middle case stops a late save, say from an editor
// still open, from bringing a deleted branch back.
void Administratie::bewaarVestiging(const Academie::Vestiging& vestiging, const QString& academieId) {
    std::optional<Academie> academie = academieMetId(academieId);
    if (!academie)
        return;
    QList<Academie::Vestiging> vestigingen = academie->alleVestigingen();
    const auto plek = std::find_if(vestigingen.begin(), vestigingen.end(),
                                   [&](const Academie::Vestiging& v) { return v.id == vestiging.id; });
    if (plek != vestigingen.end())
        *plek = vestiging;
    else if (m_verwijderdeVestigingen.contains(vestiging.id))
        return;
    else
        vestigingen.append(vestiging);
    academie->vestigingen = vestigingen;
    bewaarAcademie(*academie);
}

void Administratie::verwijderVestiging(const QString& vestigingId, const QString& academieId) {
    std::optional<Academie> academie = academieMetId(academieId);
    // The last branch can't be removed: with one branch the size is 1 and nothing happens.
    if (!academie || academie->alleVestigingen().size() < 2)
        return;
    // Remembered for bewaarVestiging, which refuses to append this id again.
    m_verwijderdeVestigingen.insert(vestigingId);
    // Ids are collected first and deleted afterwards, so that the list of hours doesn't change
    // while it is being walked.
    QStringList uurIds;
    for (const Lesuur& lesuur : lesuren())
        if (lesuur.academieId == academieId && lesuur.vestiging == vestigingId)
            uurIds.append(lesuur.id);
    for (const QString& id : std::as_const(uurIds))
        verwijderLesuur(id);
    QList<Academie::Vestiging> vestigingen = academie->alleVestigingen();
    vestigingen.removeIf([&](const Academie::Vestiging& v) { return v.id == vestigingId; });
    academie->vestigingen = vestigingen;
    bewaarAcademie(*academie);
}

// Subjects and grades ----------------------------------------------------------------------------

void Administratie::bewaarVak(const QString& naam, const QString& vakgroep, const QString& academieId,
                              const std::optional<QString>& oudeNaam) {
    std::optional<Academie> academie = academieMetId(academieId);
    if (!academie)
        return;
    // Works on a separate copy of the list, and plek points into that copy; it is put back in the
    // academy only when the edit is complete.
    QList<Academie::Instrument> instrumenten = academie->instrumenten;
    const auto metNaam = [&](const QString& gezocht) {
        return std::find_if(instrumenten.begin(), instrumenten.end(),
                            [&](const Academie::Instrument& i) { return i.naam == gezocht; });
    };
    // The old name is looked up first, then the new one, and only when both are absent is a
    // subject added. Renaming "Piano" to "Klavier" thus overwrites the "Piano" entry in place,
    // while a save without an old name updates the entry that already has the name.
    auto plek = oudeNaam ? metNaam(*oudeNaam) : instrumenten.end();
    if (plek == instrumenten.end())
        plek = metNaam(naam);
    if (plek != instrumenten.end())
        *plek = Academie::Instrument{naam, vakgroep};
    else
        instrumenten.append(Academie::Instrument{naam, vakgroep});
    academie->instrumenten = instrumenten;
    bewaarAcademie(*academie);

    if (oudeNaam && *oudeNaam != naam)
        hernoemVakInGegevens(*oudeNaam, naam, academieId);
    // Only subjects in the group department may stay on an hour; for any other department the
    // hours of this academy lose the subject. This comes after the renaming, so hours that carried
    // the old name are found under the new one.
    if (vakgroep != Academie::Instrument::groepsvakken) {
        const QList<Lesuur> uren = lesuren();
        for (Lesuur lesuur : uren) {
            if (lesuur.academieId == academieId && lesuur.vak == naam) {
                lesuur.vak.reset();
                bewaarLesuur(lesuur);
            }
        }
    }
}

// Registrations hold no academy, so they are matched through their pupils; a subject of the same
// name at another academy keeps its name. Both loops run over a copy of the list, which a save
// inside the loop can't disturb.
void Administratie::hernoemVakInGegevens(const QString& oudeNaam, const QString& nieuweNaam,
                                         const QString& academieId) {
    QSet<QString> leerlingIds;
    for (const Leerling& leerling : leerlingen())
        if (leerling.academieId == academieId)
            leerlingIds.insert(leerling.id);
    const QList<Inschrijving> alle = inschrijvingen();
    for (Inschrijving inschrijving : alle) {
        if (leerlingIds.contains(inschrijving.leerlingId) && inschrijving.instrument == oudeNaam) {
            inschrijving.instrument = nieuweNaam;
            bewaarInschrijving(inschrijving);
        }
    }
    const QList<Lesuur> uren = lesuren();
    for (Lesuur lesuur : uren) {
        if (lesuur.academieId == academieId && lesuur.vak == oudeNaam) {
            lesuur.vak = nieuweNaam;
            bewaarLesuur(lesuur);
        }
    }
}

void Administratie::voegVakkenToe(const QList<Academie::Instrument>& vakken, const QString& academieId) {
    const QList<Academie> alle = academies();
    for (Academie academie : alle) {
        if (academie.id != academieId)
            continue;
        // Subjects are compared by search form, not by literal name. Each accepted key joins the
        // set, so two new subjects with the same form yield one entry, the first.
        QSet<QString> sleutels;
        for (const Academie::Instrument& instrument : std::as_const(academie.instrumenten))
            sleutels.insert(zoekvorm(instrument.naam));
        QList<Academie::Instrument> gehouden;
        for (const Academie::Instrument& vak : vakken) {
            const QString sleutel = zoekvorm(vak.naam);
            if (sleutels.contains(sleutel))
                continue;
            sleutels.insert(sleutel);
            gehouden.append(vak);
        }
        // Nothing new means no write.
        if (gehouden.isEmpty())
            continue;
        academie.instrumenten += gehouden;
        bewaarAcademie(academie);
    }
}

// Matches the exact name and changes the academy's own list only; registrations and hours that
// carry the name aren't touched here.
void Administratie::verwijderVak(const QString& naam, const QString& academieId) {
    std::optional<Academie> academie = academieMetId(academieId);
    if (!academie)
        return;
    academie->instrumenten.removeIf([&](const Academie::Instrument& i) { return i.naam == naam; });
    bewaarAcademie(*academie);
}

void Administratie::voegSpecialisatiegraadToe(const QString& academieId) {
    std::optional<Academie> academie = academieMetId(academieId);
    // Does nothing when grade 5 already exists, so a repeated call adds no second one.
    if (!academie || academie->definitieVanGraad(5))
        return;
    Academie::GraadDefinitie graad;
    graad.graad = 5;
    graad.naam = u"Specialisatiegraad"_s;
    // Each target group gets years 1 and 2 of grade 5 under its code. With two groups the new
    // grade has two entries of two years each.
    for (const Academie::Doelgroep& doelgroep : std::as_const(academie->doelgroepen))
        graad.leerjaren.insert(doelgroep.code, {Leerjaar{5, 1}, Leerjaar{5, 2}});
    academie->graden.append(graad);
    // The new grade was appended at the end, so the list is put in order before it is saved.
    Volgordes::sorteerGraden(academie->graden);
    bewaarAcademie(*academie);
}

/*
 * Builds a small school in memory for the tests of the lesson-free choice. The constructor fills
 * the store in one go: academies, then a calendar linked to them, then four appointments that name
 * this calendar as their source. Tests change the store through the shared reference and read an
 * appointment back by its id.
 */
#pragma once

#include "../../Kern/Opstelling.h"

#include <QList>
#include <QStringList>

#include <optional>

using namespace Qt::StringLiterals;

// Academies A and B; calendar K linked to the academies given. Its appointments: the Christmas
// holiday, a pedagogical study day, an open day, and a timed evening that is not listed.
struct Lesvrijschool {
    // Must stay declared before the reference below, which is initialised from it.
    Opstelling o;
    Administratie& a = o.maak();

    // An empty academy list means the two defaults, so a school without academies has to be
    // emptied after construction.
    explicit Lesvrijschool(QStringList gekoppeld = {u"A"_s, u"B"_s}, QList<Academie> academies = {}) {
        a.zetAcademies(academies.isEmpty() ? QList<Academie>{academie(u"A"_s, u"Kunstacademie Noord"_s),
                                                             academie(u"B"_s, u"Muziekschool Zuid"_s)}
                                           : academies);
        Agenda school;
        school.id = u"K"_s;
        school.academieIds = std::move(gekoppeld);
        a.zetAgendas({school});
        a.zetActiviteiten({afspraak(u"kerst"_s, u"Kerstvakantie"_s, dagInBrussel(2025, 12, 22, 0),
                                    dagInBrussel(2026, 1, 4, 0)),
                           afspraak(u"studie"_s, u"Pedagogische studiedag"_s, dagInBrussel(2025, 11, 12, 0)),
                           afspraak(u"open"_s, u"Opendeurdag"_s, dagInBrussel(2026, 3, 7, 0)), avond()});
    }
    static Activiteit afspraak(const QString& id, const QString& titel, const QDateTime& datum,
                               std::optional<QDateTime> einde = std::nullopt) {
        Activiteit x;
        x.id = id;
        x.titel = titel;
        x.datum = datum;
        x.einde = std::move(einde);
        x.heleDag = true;
        x.bron = u"K"_s;
        return x;
    }
    static Activiteit avond() {
        Activiteit x = afspraak(u"avond"_s, u"Vakantieavond"_s, dagInBrussel(2025, 10, 20, 19),
                                dagInBrussel(2025, 10, 20, 21));
        x.heleDag = false;
        return x;
    }
    // Returns a copy from the current store, so call it again after a save; an unknown id gives a
    // default Activiteit.
    Activiteit activiteit(const QString& id) const {
        for (const Activiteit& x : a.activiteiten())
            if (x.id == id)
                return x;
        return {};
    }
};

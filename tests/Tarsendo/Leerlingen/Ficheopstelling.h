// A pupil's record on a store with a fixed clock (Wednesday 15 October 2025, 12:00) and a wekker the
// test moves on, in a list of four pupils; the window's actions are recorded.
#pragma once

#include "../../Kern/Opstelling.h"

#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Leerlingen/LeerlingficheModel.h"
#include "Tarsendo/Leerlingen/Leerlingkopie.h"

#include <memory>

struct Ficheopstelling {
    Opstelling o;
    NepWekker wekker;
    Administratie& a;
    // The window's list: Ann, Bert, Chris and a pupil without a name.
    QStringList lijst{QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3"), QStringLiteral("L4")};
    QStringList naarBuur;
    QList<std::pair<QString, QDateTime>> naarLes;
    int gesloten = 0;
    std::unique_ptr<LeerlingficheModel> fiche;

    // Ann (L1) has Piano this year, Bert (L2) this year and next, Chris (L3) nothing, L4 is nameless.
    Ficheopstelling() : a(o.maak()) {
        using namespace Qt::StringLiterals;
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A1"_s, u"Wilgenveld"_s)});
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s, u"Ann"_s, u"Aerts"_s),
                         leerling(u"L2"_s, u"A1"_s, u"Bert"_s, u"Baert"_s),
                         leerling(u"L3"_s, u"A1"_s, u"Chris"_s, u"Claes"_s),
                         leerling(u"L4"_s, u"A1"_s, QString(), QString())});
        a.zetInschrijvingen({inschrijving(u"I1"_s, u"L1"_s), inschrijving(u"I2"_s, u"L2"_s),
                             inschrijving(u"V2"_s, u"L2"_s, 2026)});
    }

    LeerlingficheModel& open(const QString& id) {
        LeerlingficheModel::Acties acties;
        acties.buur = [this, id](qint64 stap) -> std::optional<QString> {
            const qsizetype plaats = lijst.indexOf(id);
            if (plaats < 0 || plaats + stap < 0 || plaats + stap >= lijst.size())
                return std::nullopt;
            return lijst.at(plaats + stap);
        };
        acties.naarBuur = [this](const QString& buur) { naarBuur.append(buur); };
        acties.naarLesweergave = [this](const Inschrijving& i, const std::optional<QDateTime>& datum) {
            naarLes.append({i.id, datum.value_or(QDateTime())});
        };
        acties.sluitFiche = [this] { ++gesloten; };
        fiche = std::make_unique<LeerlingficheModel>(a, *a.leerlingMetId(id), std::move(acties), nullptr,
                                                     nullptr, o.klok, wekker);
        return *fiche;
    }

    // A weekly hour of A1 in 2025 for the enrolment.
    void geefLesuur(const QString& inschrijvingId, const QString& lesuurId, Weekdag dag, qint64 begin = 840) {
        QList<Lesuur> uren = a.lesuren();
        uren.append(lesuur(lesuurId, QStringLiteral("A1"), 2025, dag, begin));
        a.zetLesuren(uren);
        QList<Inschrijving> alle = a.inschrijvingen();
        for (Inschrijving& i : alle)
            if (i.id == inschrijvingId)
                i.lesuurIds.append(lesuurId);
        a.zetInschrijvingen(alle);
    }

    std::optional<Leerling> opgeslagen(const QString& id) const { return a.leerlingMetId(id); }
};

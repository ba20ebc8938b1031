#pragma once

#include "Kern/Administratie/Bewaarplaats.h"

// The sample repository, which needs no account: the four basic reads answer with the sample data
// set when `metVoorbeeldleerlingen` is set and a pupil's history with the sample enrolments; all else
// holds nothing, as the interface does.
class SeedBewaarplaats : public Bewaarplaats {
public:
    explicit SeedBewaarplaats(bool metVoorbeeldleerlingen) : metVoorbeeldleerlingen(metVoorbeeldleerlingen) {}

    static std::shared_ptr<Bewaarplaats> maak(bool metVoorbeeldleerlingen) {
        return std::make_shared<SeedBewaarplaats>(metVoorbeeldleerlingen);
    }

    const bool metVoorbeeldleerlingen;

    QCoro::Task<QList<Academie>> haalAcademies() override;
    QCoro::Task<QList<Leerling>> haalLeerlingen() override;
    QCoro::Task<QList<Inschrijving>> haalInschrijvingen() override;
    QCoro::Task<QList<Lesuur>> haalLesuren() override;
    QCoro::Task<Geschiedenis> haalGeschiedenis(QString leerlingId) override;
    std::shared_ptr<Bewaarplaats> voorSchooljaar(Schooljaar jaar) const override;
};

#pragma once

#include "Kern/Administratie/Bewaarplaats.h"

// The sample repository, which needs no account: the four basic reads answer with the sample data
// set when `metVoorbeeldleerlingen` is set, a pupil's history with the sample enrolments, every
// other read with nothing; every write is accepted and dropped and every stream ends at once.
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
    QCoro::Task<QList<Les>> haalLessen() override;
    QCoro::Task<> bewaarAcademie(Academie academie) override;
    QCoro::Task<> verwijderAcademie(QString id) override;
    QCoro::Task<> bewaarLeerling(Leerling leerling) override;
    QCoro::Task<> verwijderLeerlingen(QString leerlingId) override;
    QCoro::Task<> bewaarInschrijving(Inschrijving inschrijving) override;
    QCoro::Task<> verwijderInschrijving(QString id) override;
    QCoro::Task<> bewaarLesuur(Lesuur lesuur) override;
    QCoro::Task<> verwijderLesuur(QString id) override;
    QCoro::Task<> bewaarLes(Les les) override;
    QCoro::Task<> verwijderLes(QString id) override;
    QCoro::Task<QList<Activiteit>> haalActiviteiten() override;
    QCoro::Task<> bewaarActiviteit(Activiteit activiteit) override;
    QCoro::Task<> verwijderActiviteit(QString id) override;
    Asyncstroom<QList<Activiteit>> volgActiviteiten() override;
    Asyncstroom<QList<Toonprogramma>> volgToonprogrammas() override;
    QCoro::Task<> bewaarToonprogramma(Toonprogramma programma) override;
    QCoro::Task<> verwijderToonprogramma(QString id) override;
    Asyncstroom<QList<Agenda>> volgAgendas() override;
    QCoro::Task<> bewaarAgenda(Agenda agenda) override;
    QCoro::Task<> verwijderAgenda(QString id) override;
    Asyncstroom<QList<Eigenagenda>> volgEigenagendas() override;
    QCoro::Task<> bewaarEigenagenda(Eigenagenda agenda) override;
    QCoro::Task<> verwijderEigenagenda(QString id) override;
    Asyncstroom<QList<Jaarplansjabloon>> volgJaarplansjablonen() override;
    Asyncstroom<QList<Materiaalstuk>> volgMateriaal() override;
    QCoro::Task<> bewaarMateriaalstuk(Materiaalstuk stuk) override;
    QCoro::Task<> verwijderMateriaalstuk(QString id) override;
    Asyncstroom<QList<Materiaalmap>> volgMateriaalmappen() override;
    QCoro::Task<> bewaarMateriaalmap(Materiaalmap map) override;
    QCoro::Task<> verwijderMateriaalmap(QString id) override;
    QCoro::Task<> bewaarJaarplansjabloon(Jaarplansjabloon sjabloon) override;
    QCoro::Task<> verwijderJaarplansjabloon(QString id) override;
    Asyncstroom<QList<Doelaanpassing>> volgDoelaanpassingen() override;
    QCoro::Task<> bewaarDoelaanpassing(Doelaanpassing aanpassing) override;
    QCoro::Task<> verwijderDoelaanpassing(QString id) override;
    QCoro::Task<> bewaarGebruik(Gebruik gebruik) override;
    QCoro::Task<> bewaarToestel(Toestel toestel) override;
    QCoro::Task<> telVerkeer(qint64 bytes, QString maand) override;
    Asyncstroom<QList<Werk>> volgWerken() override;
    Asyncstroom<QList<Les>> volgLessen() override;
    Asyncstroom<QList<Academie>> volgAcademies() override;
    Asyncstroom<QList<Leerling>> volgLeerlingen() override;
    Asyncstroom<QList<Inschrijving>> volgInschrijvingen() override;
    Asyncstroom<QList<Lesuur>> volgLesuren() override;
    Asyncstroom<QList<RepertoireItem>> volgRepertoire() override;
    Asyncstroom<std::optional<Bibliotheekinstellingen>> volgBibliotheekinstellingen() override;
    QCoro::Task<QMap<Schooljaar, qint64>> telInschrijvingen(Schooljaar eerste, Schooljaar laatste) override;
    QCoro::Task<> wisSchooljaar(Schooljaar jaar) override;
    QCoro::Task<qint64> telLeerlingen() override;
    QCoro::Task<QList<Leerling>> haalLeerlingenOpStatus() override;
    QCoro::Task<QList<Deellink>> haalDeellinks(QString werkId) override;
    QCoro::Task<> bewaarDeellink(Deellink link) override;
    Asyncstroom<QList<Lesmomentvraag>> volgLesmomentvragen() override;
    QCoro::Task<> werkLesmomentvraagBij(Lesmomentvraag vraag) override;
    QCoro::Task<> bewaarWerk(Werk werk) override;
    QCoro::Task<> verwijderWerk(QString id) override;
    QCoro::Task<std::optional<Bibliotheekinstellingen>> haalBibliotheekinstellingen() override;
    QCoro::Task<> bewaarBibliotheekinstellingen(Bibliotheekinstellingen instellingen) override;
    Asyncstroom<QList<Werk>> volgWerkenVan(QString eigenaarId) override;
    Asyncstroom<QList<Deling>> volgDelingen(bool alsEigenaar) override;
    QCoro::Task<> bewaarDeling(Deling deling) override;
    QCoro::Task<> verwijderDeling(Deling deling) override;
    QCoro::Task<QList<RepertoireItem>> haalRepertoire() override;
    Asyncstroom<Ouderportaalinstelling> volgOuderportaalinstelling() override;
    QCoro::Task<> bewaarOuderportaalinstelling(Ouderportaalinstelling instelling) override;
    Asyncstroom<QList<Ouderkeuze>> volgOuderkeuzes() override;
    Asyncstroom<QList<Ouderbericht>> volgOuderberichten() override;
    QCoro::Task<> markeerOuderberichtGelezen(Ouderbericht bericht) override;
    QCoro::Task<> verwijderOuderbericht(QString id) override;
    QCoro::Task<> bewaarRepertoireItem(RepertoireItem item) override;
    QCoro::Task<> verwijderRepertoireItem(QString id) override;
    QCoro::Task<Geschiedenis> haalGeschiedenis(QString leerlingId) override;
    QCoro::Task<Geschiedenis> haalJaargegevens(Schooljaar jaar, bool alleJaren) override;
    std::shared_ptr<Bewaarplaats> voorSchooljaar(Schooljaar jaar) const override;
    std::shared_ptr<Bewaarplaats> uitCache() const override;
};

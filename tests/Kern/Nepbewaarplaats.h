// A repository for the store's tests: serves what the test puts in, records every call, fails on
// request and can hold its reads until the test lets them through.
#pragma once

#include "Kern/Administratie/SeedBewaarplaats.h"
#include "Kern/Basis/LeesbareFout.h"

#include <QSet>
#include <QStringList>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

struct Nepfout : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct LeesbareNepfout : std::runtime_error, LeesbareFout {
    LeesbareNepfout() : std::runtime_error("leesbaar") {}
    QString melding() const override { return u"Geen verbinding met de opslag."_s; }
};

struct Nepgegevens {
    QList<Academie> academies;
    QList<Leerling> leerlingen;
    QList<Inschrijving> inschrijvingen;
    QList<Lesuur> lesuren;
    QList<Les> lessen;
    QList<RepertoireItem> repertoire;
    std::optional<Bibliotheekinstellingen> instellingen;
    bool instellingenFalen = false;
    bool lezenFaalt = false;
    QSet<Schooljaar> lezenFaaltVoor; // reads of the repository bound to one of these years fail
    bool schrijvenFaalt = false;
    QStringList weigert;                 // the writes (as logged) that fail
    std::optional<int> schrijvenLuktNog; // writes that still succeed; the ones after fail
    bool verwijderenFaalt = false;
    qint64 gearchiveerd = 0;
    bool tellenFaalt = false;
    QMap<Schooljaar, qint64> tellingen;
    QMap<Schooljaar, QList<Inschrijving>> anderJaar; // by year, for the repository of another year
    bool openStromen = false;
    int stops = 0;
    QStringList log;
    int bundelsOpen = 0;
    QList<QStringList> bundels;            // the writes of each outermost bundle, as logged
    std::optional<Asyncstroom<int>> poort; // reads wait until it is closed
    std::optional<Asyncstroom<QList<Les>>::Bron> lessenbron;
};

// Its bodies are in Nepbewaarplaats.cpp, compiled once into the tests' support library: written in
// the header, its coroutines cost every test that includes it some three seconds of compiling.
class Nepbewaarplaats : public SeedBewaarplaats {
public:
    explicit Nepbewaarplaats(std::shared_ptr<Nepgegevens> gegevens, std::shared_ptr<Nepgegevens> cache = {},
                             std::optional<Schooljaar> jaar = std::nullopt)
        : SeedBewaarplaats(false), g(std::move(gegevens)), c(std::move(cache)), m_jaar(jaar) {}
    ~Nepbewaarplaats() override;

    std::shared_ptr<Nepgegevens> g;
    std::shared_ptr<Nepgegevens> c;

    QCoro::Task<QList<Academie>> haalAcademies() override;
    QCoro::Task<QList<Leerling>> haalLeerlingen() override;
    QCoro::Task<QList<Inschrijving>> haalInschrijvingen() override;
    QCoro::Task<QList<Lesuur>> haalLesuren() override;
    QCoro::Task<QList<Les>> haalLessen() override;
    QCoro::Task<QList<Activiteit>> haalActiviteiten() override;
    QCoro::Task<QList<RepertoireItem>> haalRepertoire() override;
    QCoro::Task<std::optional<Bibliotheekinstellingen>> haalBibliotheekinstellingen() override;
    QCoro::Task<qint64> telLeerlingen() override;
    QCoro::Task<QMap<Schooljaar, qint64>> telInschrijvingen(Schooljaar eerste, Schooljaar laatste) override;
    QCoro::Task<> bewaarAcademie(Academie academie) override;
    QCoro::Task<> bewaarLeerling(Leerling leerling) override;
    QCoro::Task<> bewaarInschrijving(Inschrijving inschrijving) override;
    QCoro::Task<> bewaarLesuur(Lesuur lesuur) override;
    QCoro::Task<> verwijderLesuur(QString id) override;
    QCoro::Task<> bewaarLes(Les les) override;
    QCoro::Task<> verwijderLes(QString id) override;
    QCoro::Task<> verwijderInschrijving(QString id) override;
    QCoro::Task<> verwijderLeerlingen(QString id) override;
    QCoro::Task<> bewaarWerk(Werk werk) override;
    QCoro::Task<> verwijderWerk(QString id) override;
    QCoro::Task<> bewaarWerken(QList<Werk> werken, Voortgang voortgang) override;
    QCoro::Task<> bewaarLeerlingenEnInschrijvingen(QList<Leerling> leerlingen,
                                                   QList<Inschrijving> inschrijvingen,
                                                   Voortgang voortgang) override;
    QCoro::Task<> bewaarRepertoireItem(RepertoireItem item) override;
    QCoro::Task<> verwijderRepertoireItem(QString id) override;
    QCoro::Task<> bewaarBibliotheekinstellingen(Bibliotheekinstellingen instellingen) override;
    QCoro::Task<> bewaarDoelaanpassing(Doelaanpassing aanpassing) override;
    QCoro::Task<> verwijderDoelaanpassing(QString id) override;
    QCoro::Task<> bewaarJaarplansjabloon(Jaarplansjabloon sjabloon) override;
    QCoro::Task<> verwijderJaarplansjabloon(QString id) override;
    QCoro::Task<> verwijderAcademie(QString id) override;
    QCoro::Task<> wisSchooljaar(Schooljaar jaar) override;
    Asyncstroom<QList<Les>> volgLessen() override;
    Asyncstroom<QList<Academie>> volgAcademies() override;
    Asyncstroom<QList<Werk>> volgWerken() override;
    Asyncstroom<QList<Agenda>> volgAgendas() override;
    std::shared_ptr<Bewaarplaats> voorSchooljaar(Schooljaar jaar) const override;
    std::shared_ptr<Bewaarplaats> uitCache() const override;
    void beginBundel() override;
    void sluitBundel() override;

private:
    template <typename T>
    QCoro::Task<T> lees(QString naam, T waarde);
    QCoro::Task<> schrijf(QString naam);
    template <typename T>
    Asyncstroom<T> open();

    std::optional<Schooljaar> m_jaar;
};

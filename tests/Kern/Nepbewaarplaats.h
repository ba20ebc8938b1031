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
    std::optional<int> schrijvenLuktNog; // writes that still succeed; the ones after fail
    bool verwijderenFaalt = false;
    qint64 gearchiveerd = 0;
    bool tellenFaalt = false;
    QMap<Schooljaar, qint64> tellingen;
    QMap<Schooljaar, QList<Inschrijving>> anderJaar; // by year, for the repository of another year
    bool openStromen = false;
    int stops = 0;
    QStringList log;
    std::optional<Asyncstroom<int>> poort; // reads wait until it is closed
    std::optional<Asyncstroom<QList<Les>>::Bron> lessenbron;
};

class Nepbewaarplaats : public SeedBewaarplaats {
public:
    explicit Nepbewaarplaats(std::shared_ptr<Nepgegevens> gegevens, std::shared_ptr<Nepgegevens> cache = {},
                             std::optional<Schooljaar> jaar = std::nullopt)
        : SeedBewaarplaats(false), g(std::move(gegevens)), c(std::move(cache)), m_jaar(jaar) {}

    std::shared_ptr<Nepgegevens> g;
    std::shared_ptr<Nepgegevens> c;

    QCoro::Task<QList<Academie>> haalAcademies() override { return lees(u"haalAcademies"_s, g->academies); }
    QCoro::Task<QList<Leerling>> haalLeerlingen() override {
        return lees(u"haalLeerlingen"_s, g->leerlingen);
    }
    QCoro::Task<QList<Inschrijving>> haalInschrijvingen() override {
        if (m_jaar)
            return lees(u"haalInschrijvingen "_s + QString::number(m_jaar->startJaar),
                        g->anderJaar.value(*m_jaar));
        return lees(u"haalInschrijvingen"_s, g->inschrijvingen);
    }
    QCoro::Task<QList<Lesuur>> haalLesuren() override { return lees(u"haalLesuren"_s, g->lesuren); }
    QCoro::Task<QList<Les>> haalLessen() override { return lees(u"haalLessen"_s, g->lessen); }
    QCoro::Task<QList<Activiteit>> haalActiviteiten() override {
        return lees(u"haalActiviteiten"_s, QList<Activiteit>());
    }
    QCoro::Task<QList<RepertoireItem>> haalRepertoire() override {
        return lees(u"haalRepertoire"_s, g->repertoire);
    }
    QCoro::Task<std::optional<Bibliotheekinstellingen>> haalBibliotheekinstellingen() override {
        const std::shared_ptr<Nepgegevens> gg = g;
        if (gg->instellingenFalen) {
            gg->log.append(u"haalBibliotheekinstellingen"_s);
            throw Nepfout("instellingen onleesbaar");
        }
        co_return co_await lees(u"haalBibliotheekinstellingen"_s, gg->instellingen);
    }
    QCoro::Task<qint64> telLeerlingen() override {
        g->log.append(u"telLeerlingen"_s);
        if (g->tellenFaalt)
            throw Nepfout("tellen mislukt");
        co_return g->gearchiveerd;
    }
    QCoro::Task<QMap<Schooljaar, qint64>> telInschrijvingen(Schooljaar eerste, Schooljaar laatste) override {
        g->log.append(u"telInschrijvingen %1-%2"_s.arg(eerste.startJaar).arg(laatste.startJaar));
        if (g->tellenFaalt)
            throw Nepfout("tellen mislukt");
        // GCC 12 would move the member out when returning it directly.
        const QMap<Schooljaar, qint64> tellingen = g->tellingen;
        co_return tellingen;
    }
    QCoro::Task<> bewaarAcademie(Academie academie) override {
        return schrijf(u"bewaarAcademie "_s + academie.id);
    }
    QCoro::Task<> bewaarLeerling(Leerling leerling) override {
        return schrijf(u"bewaarLeerling "_s + leerling.id);
    }
    QCoro::Task<> bewaarInschrijving(Inschrijving inschrijving) override {
        return schrijf(u"bewaarInschrijving "_s + inschrijving.id);
    }
    QCoro::Task<> bewaarLesuur(Lesuur lesuur) override { return schrijf(u"bewaarLesuur "_s + lesuur.id); }
    QCoro::Task<> verwijderLesuur(QString id) override { return schrijf(u"verwijderLesuur "_s + id); }
    QCoro::Task<> bewaarLes(Les les) override { return schrijf(u"bewaarLes "_s + les.id); }
    QCoro::Task<> verwijderLes(QString id) override { return schrijf(u"verwijderLes "_s + id); }
    QCoro::Task<> verwijderInschrijving(QString id) override {
        return schrijf(u"verwijderInschrijving "_s + id);
    }
    QCoro::Task<> verwijderLeerlingen(QString id) override { return schrijf(u"verwijderLeerlingen "_s + id); }
    QCoro::Task<> bewaarWerk(Werk werk) override { return schrijf(u"bewaarWerk "_s + werk.id); }
    QCoro::Task<> verwijderWerk(QString id) override { return schrijf(u"verwijderWerk "_s + id); }
    QCoro::Task<> bewaarWerken(QList<Werk> werken) override {
        QStringList namen;
        for (const Werk& werk : werken)
            namen.append(werk.id);
        return schrijf(u"bewaarWerken "_s + namen.join(u','));
    }
    QCoro::Task<> bewaarLeerlingenEnInschrijvingen(QList<Leerling> leerlingen,
                                                   QList<Inschrijving> inschrijvingen) override {
        QStringList namen;
        for (const Leerling& leerling : leerlingen)
            namen.append(leerling.id);
        for (const Inschrijving& inschrijving : inschrijvingen)
            namen.append(inschrijving.id + u'=' + inschrijving.leerlingnaam.value_or(u"?"_s));
        return schrijf(u"bewaarLeerlingenEnInschrijvingen "_s + namen.join(u','));
    }
    QCoro::Task<> bewaarRepertoireItem(RepertoireItem item) override {
        return schrijf(u"bewaarRepertoireItem "_s + item.id);
    }
    QCoro::Task<> verwijderRepertoireItem(QString id) override {
        return schrijf(u"verwijderRepertoireItem "_s + id);
    }
    QCoro::Task<> bewaarBibliotheekinstellingen(Bibliotheekinstellingen instellingen) override {
        return schrijf(u"bewaarBibliotheekinstellingen "_s + instellingen.verborgenGeleend.join(u','));
    }
    QCoro::Task<> bewaarDoelaanpassing(Doelaanpassing aanpassing) override {
        return schrijf(u"bewaarDoelaanpassing "_s + aanpassing.id);
    }
    QCoro::Task<> verwijderDoelaanpassing(QString id) override {
        return schrijf(u"verwijderDoelaanpassing "_s + id);
    }
    QCoro::Task<> bewaarJaarplansjabloon(Jaarplansjabloon sjabloon) override {
        return schrijf(u"bewaarJaarplansjabloon "_s + sjabloon.id);
    }
    QCoro::Task<> verwijderJaarplansjabloon(QString id) override {
        return schrijf(u"verwijderJaarplansjabloon "_s + id);
    }
    QCoro::Task<> verwijderAcademie(QString id) override {
        g->log.append(u"verwijderAcademie "_s + id);
        if (g->verwijderenFaalt)
            throw Nepfout("verwijderen mislukt");
        co_return;
    }
    QCoro::Task<> wisSchooljaar(Schooljaar jaar) override {
        g->log.append(u"wisSchooljaar "_s + QString::number(jaar.startJaar));
        if (g->verwijderenFaalt)
            throw Nepfout("wissen mislukt");
        co_return;
    }

    Asyncstroom<QList<Les>> volgLessen() override {
        if (!g->openStromen)
            return Asyncstroom<QList<Les>>::leeg();
        auto [stroom, bron] = Asyncstroom<QList<Les>>::maak([gg = g] { ++gg->stops; });
        g->lessenbron = bron;
        return stroom;
    }
    Asyncstroom<QList<Academie>> volgAcademies() override { return open<QList<Academie>>(); }
    Asyncstroom<QList<Werk>> volgWerken() override { return open<QList<Werk>>(); }
    Asyncstroom<QList<Agenda>> volgAgendas() override { return open<QList<Agenda>>(); }

    std::shared_ptr<Bewaarplaats> voorSchooljaar(Schooljaar jaar) const override {
        g->log.append(u"voorSchooljaar "_s + QString::number(jaar.startJaar));
        return std::make_shared<Nepbewaarplaats>(g, c, jaar);
    }
    std::shared_ptr<Bewaarplaats> uitCache() const override {
        g->log.append(u"uitCache"_s);
        if (!c)
            return nullptr;
        return std::make_shared<Nepbewaarplaats>(c, nullptr, m_jaar);
    }

private:
    template <typename T>
    QCoro::Task<T> lees(QString naam, T waarde) {
        const std::shared_ptr<Nepgegevens> gg = g;
        gg->log.append(naam);
        if (gg->poort)
            co_await gg->poort->volgende();
        if (gg->lezenFaalt || (m_jaar && gg->lezenFaaltVoor.contains(*m_jaar)))
            throw Nepfout("De server antwoordt niet.");
        co_return waarde;
    }
    QCoro::Task<> schrijf(QString naam) {
        g->log.append(naam);
        const bool opgebruikt = g->schrijvenLuktNog && (*g->schrijvenLuktNog)-- <= 0;
        if (g->schrijvenFaalt || opgebruikt)
            throw Nepfout("geweigerd");
        co_return;
    }
    template <typename T>
    Asyncstroom<T> open() {
        if (!g->openStromen)
            return Asyncstroom<T>::leeg();
        return Asyncstroom<T>::maak([gg = g] { ++gg->stops; }).first;
    }

    std::optional<Schooljaar> m_jaar;
};

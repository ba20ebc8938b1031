#pragma once

#include "Diensten/Weigeringen.h"
#include "Kern/Administratie/Bewaarplaats.h"
#include "Kern/Administratie/Schrijfvolg.h"
#include "Wolk/Bron.h"
#include "Wolk/Collectieverwijzing.h"
#include "Wolk/Documentmomentopname.h"
#include "Wolk/Documentverwijzing.h"
#include "Wolk/Voltooiing.h"
#include "Wolk/Zoekvraag.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <typeinfo>

class Documentdatabank;
class Schrijfbatch;

// The teacher's documents in the cloud document database: everything under
// leerkrachten/{leerkrachtId}, plus the shares, share links and lesson-moment requests at the top
// level. A small value: it holds no connection and builds every reference afresh, so a database
// client made again after sign-out is used at once. Writes return once the client took them; a
// refusal goes to the refusal register. `bevestigd` follows writes until the server answered them.
class FirestoreBewaarplaats : public Bewaarplaats {
public:
    using Databankbron = std::function<Documentdatabank&()>;

    // `databank` empty: the database of the application's default `Wolkapp`.
    FirestoreBewaarplaats(QString leerkrachtId, Schooljaar schooljaar, Databankbron databank = {},
                          Weigeringen* weigeringen = nullptr);

    const QString& leerkrachtId() const { return m_leerkrachtId; }
    // Names the fields this teacher's queries filter on to the database, which indexes those it lacks
    // in the background before the queries come (`Documentdatabank::indexeerVooraf`).
    void indexeerVooraf() const;
    const Schooljaar& schooljaar() const { return m_schooljaar; }
    Bron bron() const { return m_bron; }

    // The most operations in one batch of the calendar delete.
    static constexpr qsizetype agendabatch = 400;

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
    QCoro::Task<> bewaarWerken(QList<Werk> werken, Voortgang voortgang = {}) override;
    // A pupil and its enrolments go in one batch, as many whole pupils in a batch as fit.
    QCoro::Task<> bewaarLeerlingenEnInschrijvingen(QList<Leerling> leerlingen,
                                                   QList<Inschrijving> inschrijvingen,
                                                   Voortgang voortgang = {}) override;
    QCoro::Task<std::optional<Bibliotheekinstellingen>> haalBibliotheekinstellingen() override;
    QCoro::Task<> bewaarBibliotheekinstellingen(Bibliotheekinstellingen instellingen) override;
    Asyncstroom<QList<Werk>> volgWerkenVan(QString eigenaarId) override;
    Asyncstroom<QList<Deling>> volgDelingen(bool alsEigenaar) override;
    QCoro::Task<> bewaarDeling(Deling deling) override;
    QCoro::Task<> verwijderDeling(Deling deling) override;
    QCoro::Task<> ruimMeelezersOp() override;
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
    // Plain writes and deletes in between go as write batches at the close.
    void beginBundel() override;
    void sluitBundel() override;
    // The writes handed to the database while `schrijven` runs up to its first wait, also those held
    // in a bundle, each until its completion came; one whose completion is dropped unanswered (the
    // database went) counts as such.
    QCoro::Task<Bevestiging> bevestigd(std::function<QCoro::Task<>(Bewaarplaats&)> schrijven) override;

    // One segment of a storage path made from a stored id or name; throws Wolkfout (invalid argument)
    // for an empty one, "." or "..", or one holding "/", "\" or NUL, so it can never reach another
    // document.
    static QString segment(const QString& deel);

private:
    Documentdatabank& databank() const;
    Collectieverwijzing collectie(const QString& naam) const;
    Documentverwijzing document(const QString& collectie, const QString& id) const;
    // Prints a refusal and reports it to the register; the followed writes among those it completes
    // (the one now, while `bevestigd` runs) hear their answer too.
    Voltooiing naSchrijven() const;
    Voltooiing naSchrijven(QList<Schrijfvolg::Antwoord> gevolgd) const;
    Schrijfvolg::Antwoord volgNu() const;
    Voltooiing naSchrijvenZonderMelding() const;
    void zet(const QString& collectie, const QString& id, const QCborMap& gegevens) const;
    void verwijder(const QString& collectie, const QString& id) const;
    void verwijderInBatches(const QList<Documentverwijzing>& documenten, qsizetype per) const;
    void schrijfInBatches(const QList<std::function<void(Schrijfbatch&)>>& bewerkingen) const;
    // The bulk writes: runs of operations one after another, a run one batch unless it holds more than
    // 500. Where the database stores a batch as soon as it takes it, each run is waited for, so that a
    // refusal is thrown (the runs before it stay written) and the event loop turns between runs;
    // otherwise the runs are handed over at once and a refusal reaches the register. Listeners hear of
    // the whole write once, at its end. `naRun` is told of each run written.
    QCoro::Task<> schrijfRuns(QList<QList<std::function<void(Schrijfbatch&)>>> runs,
                              std::function<void(qsizetype)> naRun) const;
    QCoro::Task<QList<Documentverwijzing>> verzamelLeerlingdocumenten(QStringList leerlingIds) const;
    // The documents of the teacher's collection `naam` whose `veld` holds `waarde`.
    QCoro::Task<QList<Documentverwijzing>> gevonden(QString naam, QString veld, QCborValue waarde) const;

    // What a stream handed on last: the records, and by document id the stored bytes each came from
    // (shared with the database's copy) with its place among them. A document whose bytes did not
    // change is not decoded again, and the records are the list the reader was given, not a copy.
    template <typename T>
    struct Gedecodeerd {
        QList<T> records;
        QHash<QString, std::pair<QByteArray, qsizetype>> plaatsen;
    };

    // A large answer of a plain read, decoded, for the stream of the same query started next: a load
    // reads a school year and then follows the very same queries. Taken once; let go of soon. A read
    // and a stream of one type decode it with the same reader.
    struct Gelezen {
        QString collectie;
        QList<Zoekfilter> filters;
        const std::type_info* soort = nullptr;
        std::shared_ptr<void> geheugen; // a Gedecodeerd of that type
    };
    template <typename T>
    void bewaarGelezen(const Zoekvraag& vraag, std::shared_ptr<Gedecodeerd<T>> geheugen) const;
    template <typename T>
    std::shared_ptr<Gedecodeerd<T>> neemGelezen(const Zoekvraag& vraag) const;

    template <typename T, typename Lezer>
    QList<T> decodeer(const QList<Documentmomentopname>& documenten, Lezer lezer,
                      Gedecodeerd<T>* geheugen = nullptr) const;
    template <typename T, typename Lezer>
    QCoro::Task<QList<T>> haal(Zoekvraag vraag, Bron bron, Lezer lezer) const;
    template <typename T, typename Lezer>
    Asyncstroom<QList<T>> volg(const Zoekvraag& vraag, Lezer lezer, bool meldFout = true) const;
    // Each snapshot of one document as `lezer` reads it; a failed listener ends the stream.
    template <typename T, typename Lezer>
    Asyncstroom<T> volgDocument(const Documentverwijzing& verwijzing, Lezer lezer) const;

    QString m_leerkrachtId;
    Schooljaar m_schooljaar;
    Bron m_bron = Bron::standaard;
    Databankbron m_databank;
    QPointer<Weigeringen> m_melder;
    // Shared by the copies for other school years and the cache, as the store asks through either.
    std::shared_ptr<QList<Gelezen>> m_gelezen = std::make_shared<QList<Gelezen>>();

    // The writes held back by an open bundle, in order; shared by the copies, as the store writes
    // through either.
    struct Bundelstuk {
        std::function<void(Schrijfbatch&)> bewerking;
        Schrijfvolg::Antwoord gevolgd; // empty for a write nobody follows
    };
    struct Bundel {
        int open = 0;
        QList<Bundelstuk> bewerkingen;
    };
    // Hands over what the bundle holds, in batches of at most 500 operations.
    void verstuurBundel() const;
    std::shared_ptr<Bundel> m_bundel = std::make_shared<Bundel>();
    // The writes `bevestigd` follows while it hands them over; never shared by the copies.
    std::shared_ptr<Schrijfvolg> m_volg;
};

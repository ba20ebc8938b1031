/*
 * Supplies the behaviour a repository has where it overrides nothing. The bulk writes and
 * bevestigd do real work: they call the virtual single writes one at a time, so an implementation
 * that overrides only those gets working bulk writes, progress and confirmation. The other methods
 * are endpoints that call nothing else of the class; reads and streams hold nothing and writes
 * drop their value. Reads, writes and streams of one kind are therefore not linked here and have
 * to be overridden together to agree.
 */
#include "Kern/Administratie/Bewaarplaats.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Deelsbewaard.h"

// Writes one work at a time and does not catch: when the third of five fails, the first two stay
// written, the last two are never tried and the exception reaches the caller. The last report was
// then 2 of 5. An empty list returns without any report.
QCoro::Task<> Bewaarplaats::bewaarWerken(QList<Werk> werken, Voortgang voortgang) {
    const qsizetype totaal = werken.size();
    qsizetype klaar = 0;
    for (Werk& werk : werken) {
        co_await bewaarWerk(std::move(werk));
        if (voortgang)
            voortgang(++klaar, totaal);
    }
}

// Pupils go before enrolments, so no enrolment is written when a pupil failed. With three pupils
// and two enrolments of which the second fails, the last report is 4 of 5 and Deelsbewaard names
// three pupils and one enrolment.
QCoro::Task<> Bewaarplaats::bewaarLeerlingenEnInschrijvingen(QList<Leerling> leerlingen,
                                                             QList<Inschrijving> inschrijvingen,
                                                             Voortgang voortgang) {
    // These lists serve twice: their sizes give the progress and their contents name what was
    // written if a later record fails.
    QStringList leerlingIds;
    QStringList inschrijvingIds;
    const qsizetype totaal = leerlingen.size() + inschrijvingen.size();
    const auto gevorderd = [&] {
        if (voortgang)
            voortgang(leerlingIds.size() + inschrijvingIds.size(), totaal);
    };
    // Holds the failure until after the loops, where the lists decide in what form it is thrown.
    std::exception_ptr fout;
    try {
        for (Leerling& leerling : leerlingen) {
            // Copied before the record is moved into the write, after which its id can no longer
            // be relied on.
            const QString id = leerling.id;
            co_await bewaarLeerling(std::move(leerling));
            // Added only once the write returned, so the record that failed is never named as
            // written. It also comes before the report, which counts this list.
            leerlingIds.append(id);
            gevorderd();
        }
        for (Inschrijving& inschrijving : inschrijvingen) {
            const QString id = inschrijving.id;
            co_await bewaarInschrijving(std::move(inschrijving));
            inschrijvingIds.append(id);
            gevorderd();
        }
    } catch (...) {
        fout = std::current_exception();
    }
    if (!fout)
        co_return;
    // Nothing was written, so the caller gets the original exception with its own type.
    if (leerlingIds.isEmpty() && inschrijvingIds.isEmpty())
        std::rethrow_exception(fout);
    // Here the original exception survives only as its description; a caller that needs the type
    // of the failure can't get it from this one.
    throw Deelsbewaard(leerlingIds, inschrijvingIds, Administratie::beschrijving(fout));
}

// Holds nothing back, so an override of this one needs its own sluitBundel to hand the writes
// over.
void Bewaarplaats::beginBundel() {}

void Bewaarplaats::sluitBundel() {}

// The function is taken by value and so lives in this coroutine's frame until the end. A lambda
// coroutine reads its captures from the closure, which must outlast every suspension of the write.
QCoro::Task<Bevestiging> Bewaarplaats::bevestigd(std::function<QCoro::Task<>(Bewaarplaats&)> schrijven) {
    QCoro::Task<> schrijfactie = schrijven(*this);
    co_await std::move(schrijfactie);
    // Counts one acceptance however many writes were made, even none; a failure was thrown before
    // this point and never becomes a refusal in the answer.
    co_return Bevestiging::vanAanvaard();
}

// Holding nothing, as a repository does for what it does not override.

QCoro::Task<QList<Academie>> Bewaarplaats::haalAcademies() {
    co_return {};
}

QCoro::Task<QList<Leerling>> Bewaarplaats::haalLeerlingen() {
    co_return {};
}

QCoro::Task<QList<Inschrijving>> Bewaarplaats::haalInschrijvingen() {
    co_return {};
}

QCoro::Task<QList<Lesuur>> Bewaarplaats::haalLesuren() {
    co_return {};
}

QCoro::Task<QList<Les>> Bewaarplaats::haalLessen() {
    co_return {};
}

QCoro::Task<> Bewaarplaats::bewaarAcademie(Academie) {
    co_return;
}

// Does not reach for the other delete methods: an override has to take the pupils, lesson hours
// and activities along itself.
QCoro::Task<> Bewaarplaats::verwijderAcademie(QString) {
    co_return;
}

// bewaarLeerlingenEnInschrijvingen calls this for each pupil and counts a normal return as
// written, so an override must throw when a write fails.
QCoro::Task<> Bewaarplaats::bewaarLeerling(Leerling) {
    co_return;
}

QCoro::Task<> Bewaarplaats::verwijderLeerlingen(QString) {
    co_return;
}

QCoro::Task<> Bewaarplaats::bewaarInschrijving(Inschrijving) {
    co_return;
}

QCoro::Task<> Bewaarplaats::verwijderInschrijving(QString) {
    co_return;
}

QCoro::Task<> Bewaarplaats::bewaarLesuur(Lesuur) {
    co_return;
}

QCoro::Task<> Bewaarplaats::verwijderLesuur(QString) {
    co_return;
}

QCoro::Task<> Bewaarplaats::bewaarLes(Les) {
    co_return;
}

QCoro::Task<> Bewaarplaats::verwijderLes(QString) {
    co_return;
}

QCoro::Task<QList<Activiteit>> Bewaarplaats::haalActiviteiten() {
    co_return {};
}

QCoro::Task<> Bewaarplaats::bewaarActiviteit(Activiteit) {
    co_return;
}

QCoro::Task<> Bewaarplaats::verwijderActiviteit(QString) {
    co_return;
}

// Not a coroutine, unlike the reads: the stream is made during the call itself.
Asyncstroom<QList<Activiteit>> Bewaarplaats::volgActiviteiten() {
    return Asyncstroom<QList<Activiteit>>::leeg();
}

Asyncstroom<QList<Toonprogramma>> Bewaarplaats::volgToonprogrammas() {
    return Asyncstroom<QList<Toonprogramma>>::leeg();
}

QCoro::Task<> Bewaarplaats::bewaarToonprogramma(Toonprogramma) {
    co_return;
}

QCoro::Task<> Bewaarplaats::verwijderToonprogramma(QString) {
    co_return;
}

Asyncstroom<QList<Agenda>> Bewaarplaats::volgAgendas() {
    return Asyncstroom<QList<Agenda>>::leeg();
}

QCoro::Task<> Bewaarplaats::bewaarAgenda(Agenda) {
    co_return;
}

QCoro::Task<> Bewaarplaats::verwijderAgenda(QString) {
    co_return;
}

Asyncstroom<QList<Eigenagenda>> Bewaarplaats::volgEigenagendas() {
    return Asyncstroom<QList<Eigenagenda>>::leeg();
}

QCoro::Task<> Bewaarplaats::bewaarEigenagenda(Eigenagenda) {
    co_return;
}

QCoro::Task<> Bewaarplaats::verwijderEigenagenda(QString) {
    co_return;
}

Asyncstroom<QList<Jaarplansjabloon>> Bewaarplaats::volgJaarplansjablonen() {
    return Asyncstroom<QList<Jaarplansjabloon>>::leeg();
}

Asyncstroom<QList<Materiaalstuk>> Bewaarplaats::volgMateriaal() {
    return Asyncstroom<QList<Materiaalstuk>>::leeg();
}

QCoro::Task<> Bewaarplaats::bewaarMateriaalstuk(Materiaalstuk) {
    co_return;
}

QCoro::Task<> Bewaarplaats::verwijderMateriaalstuk(QString) {
    co_return;
}

Asyncstroom<QList<Materiaalmap>> Bewaarplaats::volgMateriaalmappen() {
    return Asyncstroom<QList<Materiaalmap>>::leeg();
}

QCoro::Task<> Bewaarplaats::bewaarMateriaalmap(Materiaalmap) {
    co_return;
}

QCoro::Task<> Bewaarplaats::verwijderMateriaalmap(QString) {
    co_return;
}

QCoro::Task<> Bewaarplaats::bewaarJaarplansjabloon(Jaarplansjabloon) {
    co_return;
}

QCoro::Task<> Bewaarplaats::verwijderJaarplansjabloon(QString) {
    co_return;
}

Asyncstroom<QList<Doelaanpassing>> Bewaarplaats::volgDoelaanpassingen() {
    return Asyncstroom<QList<Doelaanpassing>>::leeg();
}

QCoro::Task<> Bewaarplaats::bewaarDoelaanpassing(Doelaanpassing) {
    co_return;
}

QCoro::Task<> Bewaarplaats::verwijderDoelaanpassing(QString) {
    co_return;
}

QCoro::Task<> Bewaarplaats::bewaarGebruik(Gebruik) {
    co_return;
}

QCoro::Task<> Bewaarplaats::bewaarToestel(Toestel) {
    co_return;
}

// Nothing is added up, so the month's figures exist only where an implementation keeps them.
QCoro::Task<> Bewaarplaats::telVerkeer(qint64, QString) {
    co_return;
}

Asyncstroom<QList<Werk>> Bewaarplaats::volgWerken() {
    return Asyncstroom<QList<Werk>>::leeg();
}

Asyncstroom<QList<Les>> Bewaarplaats::volgLessen() {
    return Asyncstroom<QList<Les>>::leeg();
}

Asyncstroom<QList<Academie>> Bewaarplaats::volgAcademies() {
    return Asyncstroom<QList<Academie>>::leeg();
}

Asyncstroom<QList<Leerling>> Bewaarplaats::volgLeerlingen() {
    return Asyncstroom<QList<Leerling>>::leeg();
}

Asyncstroom<QList<Inschrijving>> Bewaarplaats::volgInschrijvingen() {
    return Asyncstroom<QList<Inschrijving>>::leeg();
}

Asyncstroom<QList<Lesuur>> Bewaarplaats::volgLesuren() {
    return Asyncstroom<QList<Lesuur>>::leeg();
}

Asyncstroom<QList<RepertoireItem>> Bewaarplaats::volgRepertoire() {
    return Asyncstroom<QList<RepertoireItem>>::leeg();
}

Asyncstroom<std::optional<Bibliotheekinstellingen>> Bewaarplaats::volgBibliotheekinstellingen() {
    return Asyncstroom<std::optional<Bibliotheekinstellingen>>::leeg();
}

// The map has no entries at all, rather than a zero for each year asked; QMap::value still gives 0
// for a missing year.
QCoro::Task<QMap<Schooljaar, qint64>> Bewaarplaats::telInschrijvingen(Schooljaar, Schooljaar) {
    co_return {};
}

QCoro::Task<> Bewaarplaats::wisSchooljaar(Schooljaar) {
    co_return;
}

// Matches the empty list of haalLeerlingenOpStatus; override both, or the number and the list of
// archived pupils disagree.
QCoro::Task<qint64> Bewaarplaats::telLeerlingen() {
    co_return 0;
}

QCoro::Task<QList<Leerling>> Bewaarplaats::haalLeerlingenOpStatus() {
    co_return {};
}

QCoro::Task<QList<Deellink>> Bewaarplaats::haalDeellinks(QString) {
    co_return {};
}

QCoro::Task<> Bewaarplaats::bewaarDeellink(Deellink) {
    co_return;
}

Asyncstroom<QList<Lesmomentvraag>> Bewaarplaats::volgLesmomentvragen() {
    return Asyncstroom<QList<Lesmomentvraag>>::leeg();
}

QCoro::Task<> Bewaarplaats::werkLesmomentvraagBij(Lesmomentvraag) {
    co_return;
}

// bewaarWerken ends here for each work, so overriding this method alone also makes the bulk write
// store.
QCoro::Task<> Bewaarplaats::bewaarWerk(Werk) {
    co_return;
}

QCoro::Task<> Bewaarplaats::verwijderWerk(QString) {
    co_return;
}

// The same answer as when no settings are stored, so a caller can't tell the two apart.
QCoro::Task<std::optional<Bibliotheekinstellingen>> Bewaarplaats::haalBibliotheekinstellingen() {
    co_return std::nullopt;
}

QCoro::Task<> Bewaarplaats::bewaarBibliotheekinstellingen(Bibliotheekinstellingen) {
    co_return;
}

Asyncstroom<QList<Werk>> Bewaarplaats::volgWerkenVan(QString) {
    return Asyncstroom<QList<Werk>>::leeg();
}

// Both sides, made and received, get the same empty stream.
Asyncstroom<QList<Deling>> Bewaarplaats::volgDelingen(bool) {
    return Asyncstroom<QList<Deling>>::leeg();
}

QCoro::Task<> Bewaarplaats::bewaarDeling(Deling) {
    co_return;
}

QCoro::Task<> Bewaarplaats::verwijderDeling(Deling) {
    co_return;
}

QCoro::Task<> Bewaarplaats::ruimMeelezersOp() {
    co_return;
}

QCoro::Task<QList<RepertoireItem>> Bewaarplaats::haalRepertoire() {
    co_return {};
}

Asyncstroom<Ouderportaalinstelling> Bewaarplaats::volgOuderportaalinstelling() {
    return Asyncstroom<Ouderportaalinstelling>::leeg();
}

QCoro::Task<> Bewaarplaats::bewaarOuderportaalinstelling(Ouderportaalinstelling) {
    co_return;
}

Asyncstroom<QList<Ouderkeuze>> Bewaarplaats::volgOuderkeuzes() {
    return Asyncstroom<QList<Ouderkeuze>>::leeg();
}

Asyncstroom<QList<Ouderbericht>> Bewaarplaats::volgOuderberichten() {
    return Asyncstroom<QList<Ouderbericht>>::leeg();
}

QCoro::Task<> Bewaarplaats::markeerOuderberichtGelezen(Ouderbericht) {
    co_return;
}

QCoro::Task<> Bewaarplaats::verwijderOuderbericht(QString) {
    co_return;
}

QCoro::Task<> Bewaarplaats::bewaarRepertoireItem(RepertoireItem) {
    co_return;
}

QCoro::Task<> Bewaarplaats::verwijderRepertoireItem(QString) {
    co_return;
}

QCoro::Task<Geschiedenis> Bewaarplaats::haalGeschiedenis(QString) {
    co_return {};
}

// Neither the year nor the choice of all years matters here: the history is a default-constructed
// one.
QCoro::Task<Geschiedenis> Bewaarplaats::haalJaargegevens(Schooljaar, bool) {
    co_return {};
}

// Callers have to test the pointer before reading through it.
std::shared_ptr<Bewaarplaats> Bewaarplaats::uitCache() const {
    return nullptr;
}

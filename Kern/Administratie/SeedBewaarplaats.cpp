#include "Kern/Administratie/SeedBewaarplaats.h"

#include "Kern/Academies/Voorbeeld.h"

QCoro::Task<QList<Academie>> SeedBewaarplaats::haalAcademies() {
    if (!metVoorbeeldleerlingen)
        co_return {};
    co_return Voorbeeld::academies();
}

QCoro::Task<QList<Leerling>> SeedBewaarplaats::haalLeerlingen() {
    if (!metVoorbeeldleerlingen)
        co_return {};
    co_return Voorbeeld::leerlingen();
}

QCoro::Task<QList<Inschrijving>> SeedBewaarplaats::haalInschrijvingen() {
    if (!metVoorbeeldleerlingen)
        co_return {};
    co_return Voorbeeld::inschrijvingen();
}

QCoro::Task<QList<Lesuur>> SeedBewaarplaats::haalLesuren() {
    if (!metVoorbeeldleerlingen)
        co_return {};
    co_return Voorbeeld::lesuren();
}

QCoro::Task<QList<Les>> SeedBewaarplaats::haalLessen() {
    co_return {};
}

QCoro::Task<> SeedBewaarplaats::bewaarAcademie(Academie) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::verwijderAcademie(QString) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::bewaarLeerling(Leerling) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::verwijderLeerlingen(QString) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::bewaarInschrijving(Inschrijving) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::verwijderInschrijving(QString) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::bewaarLesuur(Lesuur) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::verwijderLesuur(QString) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::bewaarLes(Les) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::verwijderLes(QString) {
    co_return;
}

QCoro::Task<QList<Activiteit>> SeedBewaarplaats::haalActiviteiten() {
    co_return {};
}

QCoro::Task<> SeedBewaarplaats::bewaarActiviteit(Activiteit) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::verwijderActiviteit(QString) {
    co_return;
}

Asyncstroom<QList<Activiteit>> SeedBewaarplaats::volgActiviteiten() {
    return Asyncstroom<QList<Activiteit>>::leeg();
}

Asyncstroom<QList<Toonprogramma>> SeedBewaarplaats::volgToonprogrammas() {
    return Asyncstroom<QList<Toonprogramma>>::leeg();
}

QCoro::Task<> SeedBewaarplaats::bewaarToonprogramma(Toonprogramma) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::verwijderToonprogramma(QString) {
    co_return;
}

Asyncstroom<QList<Agenda>> SeedBewaarplaats::volgAgendas() {
    return Asyncstroom<QList<Agenda>>::leeg();
}

QCoro::Task<> SeedBewaarplaats::bewaarAgenda(Agenda) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::verwijderAgenda(QString) {
    co_return;
}

Asyncstroom<QList<Eigenagenda>> SeedBewaarplaats::volgEigenagendas() {
    return Asyncstroom<QList<Eigenagenda>>::leeg();
}

QCoro::Task<> SeedBewaarplaats::bewaarEigenagenda(Eigenagenda) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::verwijderEigenagenda(QString) {
    co_return;
}

Asyncstroom<QList<Jaarplansjabloon>> SeedBewaarplaats::volgJaarplansjablonen() {
    return Asyncstroom<QList<Jaarplansjabloon>>::leeg();
}

Asyncstroom<QList<Materiaalstuk>> SeedBewaarplaats::volgMateriaal() {
    return Asyncstroom<QList<Materiaalstuk>>::leeg();
}

QCoro::Task<> SeedBewaarplaats::bewaarMateriaalstuk(Materiaalstuk) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::verwijderMateriaalstuk(QString) {
    co_return;
}

Asyncstroom<QList<Materiaalmap>> SeedBewaarplaats::volgMateriaalmappen() {
    return Asyncstroom<QList<Materiaalmap>>::leeg();
}

QCoro::Task<> SeedBewaarplaats::bewaarMateriaalmap(Materiaalmap) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::verwijderMateriaalmap(QString) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::bewaarJaarplansjabloon(Jaarplansjabloon) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::verwijderJaarplansjabloon(QString) {
    co_return;
}

Asyncstroom<QList<Doelaanpassing>> SeedBewaarplaats::volgDoelaanpassingen() {
    return Asyncstroom<QList<Doelaanpassing>>::leeg();
}

QCoro::Task<> SeedBewaarplaats::bewaarDoelaanpassing(Doelaanpassing) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::verwijderDoelaanpassing(QString) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::bewaarGebruik(Gebruik) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::bewaarToestel(Toestel) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::telVerkeer(qint64, QString) {
    co_return;
}

Asyncstroom<QList<Werk>> SeedBewaarplaats::volgWerken() {
    return Asyncstroom<QList<Werk>>::leeg();
}

Asyncstroom<QList<Les>> SeedBewaarplaats::volgLessen() {
    return Asyncstroom<QList<Les>>::leeg();
}

Asyncstroom<QList<Academie>> SeedBewaarplaats::volgAcademies() {
    return Asyncstroom<QList<Academie>>::leeg();
}

Asyncstroom<QList<Leerling>> SeedBewaarplaats::volgLeerlingen() {
    return Asyncstroom<QList<Leerling>>::leeg();
}

Asyncstroom<QList<Inschrijving>> SeedBewaarplaats::volgInschrijvingen() {
    return Asyncstroom<QList<Inschrijving>>::leeg();
}

Asyncstroom<QList<Lesuur>> SeedBewaarplaats::volgLesuren() {
    return Asyncstroom<QList<Lesuur>>::leeg();
}

Asyncstroom<QList<RepertoireItem>> SeedBewaarplaats::volgRepertoire() {
    return Asyncstroom<QList<RepertoireItem>>::leeg();
}

Asyncstroom<std::optional<Bibliotheekinstellingen>> SeedBewaarplaats::volgBibliotheekinstellingen() {
    return Asyncstroom<std::optional<Bibliotheekinstellingen>>::leeg();
}

QCoro::Task<QMap<Schooljaar, qint64>> SeedBewaarplaats::telInschrijvingen(Schooljaar, Schooljaar) {
    co_return {};
}

QCoro::Task<> SeedBewaarplaats::wisSchooljaar(Schooljaar) {
    co_return;
}

QCoro::Task<qint64> SeedBewaarplaats::telLeerlingen() {
    co_return 0;
}

QCoro::Task<QList<Leerling>> SeedBewaarplaats::haalLeerlingenOpStatus() {
    co_return {};
}

QCoro::Task<QList<Deellink>> SeedBewaarplaats::haalDeellinks(QString) {
    co_return {};
}

QCoro::Task<> SeedBewaarplaats::bewaarDeellink(Deellink) {
    co_return;
}

Asyncstroom<QList<Lesmomentvraag>> SeedBewaarplaats::volgLesmomentvragen() {
    return Asyncstroom<QList<Lesmomentvraag>>::leeg();
}

QCoro::Task<> SeedBewaarplaats::werkLesmomentvraagBij(Lesmomentvraag) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::bewaarWerk(Werk) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::verwijderWerk(QString) {
    co_return;
}

QCoro::Task<std::optional<Bibliotheekinstellingen>> SeedBewaarplaats::haalBibliotheekinstellingen() {
    co_return std::nullopt;
}

QCoro::Task<> SeedBewaarplaats::bewaarBibliotheekinstellingen(Bibliotheekinstellingen) {
    co_return;
}

Asyncstroom<QList<Werk>> SeedBewaarplaats::volgWerkenVan(QString) {
    return Asyncstroom<QList<Werk>>::leeg();
}

Asyncstroom<QList<Deling>> SeedBewaarplaats::volgDelingen(bool) {
    return Asyncstroom<QList<Deling>>::leeg();
}

QCoro::Task<> SeedBewaarplaats::bewaarDeling(Deling) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::verwijderDeling(Deling) {
    co_return;
}

QCoro::Task<QList<RepertoireItem>> SeedBewaarplaats::haalRepertoire() {
    co_return {};
}

Asyncstroom<Ouderportaalinstelling> SeedBewaarplaats::volgOuderportaalinstelling() {
    return Asyncstroom<Ouderportaalinstelling>::leeg();
}

QCoro::Task<> SeedBewaarplaats::bewaarOuderportaalinstelling(Ouderportaalinstelling) {
    co_return;
}

Asyncstroom<QList<Ouderkeuze>> SeedBewaarplaats::volgOuderkeuzes() {
    return Asyncstroom<QList<Ouderkeuze>>::leeg();
}

Asyncstroom<QList<Ouderbericht>> SeedBewaarplaats::volgOuderberichten() {
    return Asyncstroom<QList<Ouderbericht>>::leeg();
}

QCoro::Task<> SeedBewaarplaats::markeerOuderberichtGelezen(Ouderbericht) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::verwijderOuderbericht(QString) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::bewaarRepertoireItem(RepertoireItem) {
    co_return;
}

QCoro::Task<> SeedBewaarplaats::verwijderRepertoireItem(QString) {
    co_return;
}

QCoro::Task<Geschiedenis> SeedBewaarplaats::haalGeschiedenis(QString leerlingId) {
    Geschiedenis geschiedenis;
    for (const Inschrijving& inschrijving : Voorbeeld::inschrijvingen())
        if (inschrijving.leerlingId == leerlingId)
            geschiedenis.inschrijvingen.append(inschrijving);
    co_return geschiedenis;
}

QCoro::Task<Geschiedenis> SeedBewaarplaats::haalJaargegevens(Schooljaar, bool) {
    co_return {};
}

std::shared_ptr<Bewaarplaats> SeedBewaarplaats::voorSchooljaar(Schooljaar) const {
    return std::make_shared<SeedBewaarplaats>(metVoorbeeldleerlingen);
}

std::shared_ptr<Bewaarplaats> SeedBewaarplaats::uitCache() const {
    return nullptr;
}

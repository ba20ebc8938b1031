/*
 * Answers the store's calls from the shared data in g and writes down what was asked, so that
 * tests can check the order of calls and make chosen ones fail. Most reads go through lees and
 * most writes through schrijf; both log the call before they decide whether it fails, so a refused
 * call shows in the log too. A write leaves the lists in g unchanged, and a later read still gives
 * what the test put there. Stores made by voorSchooljaar share the same g, and with it the log and
 * the failure switches, while uitCache moves over to the data in c.
 */
#include "Nepbewaarplaats.h"

Nepbewaarplaats::~Nepbewaarplaats() = default;

// The answer is copied when the call is made, but the failure switches are read after the gate. A
// test can therefore make a waiting read fail, while changing the list in the meantime has no
// effect on what it returns.
template <typename T>
QCoro::Task<T> Nepbewaarplaats::lees(QString naam, T waarde) {
    const std::shared_ptr<Nepgegevens> gg = g;
    gg->log.append(naam);
    if (gg->poort)
        co_await gg->poort->volgende();
    // lezenFaaltVoor only touches a store bound to one of its years; a store without a year fails
    // through lezenFaalt alone.
    if (gg->lezenFaalt || (m_jaar && gg->lezenFaaltVoor.contains(*m_jaar)))
        throw Nepfout("De server antwoordt niet.");
    co_return waarde;
}

// Bundles may nest, and only the outermost one starts a new list: two calls in a row give one list
// that collects the writes of both.
void Nepbewaarplaats::beginBundel() {
    if (g->bundelsOpen++ == 0)
        g->bundels.append(QStringList{});
}

void Nepbewaarplaats::sluitBundel() {
    --g->bundelsOpen;
}

// The name is put in the log and in the open bundle before the outcome is known, so refused writes
// are found in both.
QCoro::Task<> Nepbewaarplaats::schrijf(QString naam) {
    g->log.append(naam);
    if (g->bundelsOpen > 0)
        g->bundels.last().append(naam);
    // With schrijvenLuktNog at 2, two writes pass (2, then 1) and the third finds 0 and is
    // refused. The count also drops for a write that is refused for another reason; when unset
    // there is no limit.
    const bool opgebruikt = g->schrijvenLuktNog && (*g->schrijvenLuktNog)-- <= 0;
    // weigert is matched against the whole logged name, id included, so a test can refuse one
    // single write, such as "bewaarLes X1".
    if (g->schrijvenFaalt || opgebruikt || g->weigert.contains(naam))
        throw Nepfout("geweigerd");
    co_return;
}

// Only the stream half of the pair is returned and the source is not kept, so a test cannot send
// values through it. Stops are counted in the shared data.
template <typename T>
Asyncstroom<T> Nepbewaarplaats::open() {
    if (!g->openStromen)
        return Asyncstroom<T>::leeg();
    return Asyncstroom<T>::maak([gg = g] { ++gg->stops; }).first;
}

QCoro::Task<QList<Academie>> Nepbewaarplaats::haalAcademies() {
    return lees(u"haalAcademies"_s, g->academies);
}

QCoro::Task<QList<Leerling>> Nepbewaarplaats::haalLeerlingen() {
    return lees(u"haalLeerlingen"_s, g->leerlingen);
}

// A store bound to a year logs that year and answers from anderJaar, where a year without an entry
// gives an empty list.
QCoro::Task<QList<Inschrijving>> Nepbewaarplaats::haalInschrijvingen() {
    if (m_jaar)
        return lees(u"haalInschrijvingen "_s + QString::number(m_jaar->startJaar),
                    g->anderJaar.value(*m_jaar));
    return lees(u"haalInschrijvingen"_s, g->inschrijvingen);
}

// The year does not change this list or those of the lessons and the repertoire; it only counts in
// lees, for lezenFaaltVoor.
QCoro::Task<QList<Lesuur>> Nepbewaarplaats::haalLesuren() {
    return lees(u"haalLesuren"_s, g->lesuren);
}

QCoro::Task<QList<Les>> Nepbewaarplaats::haalLessen() {
    return lees(u"haalLessen"_s, g->lessen);
}

QCoro::Task<QList<Activiteit>> Nepbewaarplaats::haalActiviteiten() {
    return lees(u"haalActiviteiten"_s, QList<Activiteit>());
}

QCoro::Task<QList<RepertoireItem>> Nepbewaarplaats::haalRepertoire() {
    return lees(u"haalRepertoire"_s, g->repertoire);
}

QCoro::Task<std::optional<Bibliotheekinstellingen>> Nepbewaarplaats::haalBibliotheekinstellingen() {
    const std::shared_ptr<Nepgegevens> gg = g;
    // This failure comes before lees and so does not wait at the gate. It has to log the name
    // itself, which keeps it at one log entry either way.
    if (gg->instellingenFalen) {
        gg->log.append(u"haalBibliotheekinstellingen"_s);
        throw Nepfout("instellingen onleesbaar");
    }
    co_return co_await lees(u"haalBibliotheekinstellingen"_s, gg->instellingen);
}

// Counting does not pass through lees: the gate and lezenFaalt have no hold on it, only
// tellenFaalt does.
QCoro::Task<qint64> Nepbewaarplaats::telLeerlingen() {
    g->log.append(u"telLeerlingen"_s);
    if (g->tellenFaalt)
        throw Nepfout("tellen mislukt");
    co_return g->gearchiveerd;
}

// The two years are only logged, as in "telInschrijvingen 2023-2025"; the whole map is returned
// without being cut to that range.
QCoro::Task<QMap<Schooljaar, qint64>> Nepbewaarplaats::telInschrijvingen(Schooljaar eerste,
                                                                         Schooljaar laatste) {
    g->log.append(u"telInschrijvingen %1-%2"_s.arg(eerste.startJaar).arg(laatste.startJaar));
    if (g->tellenFaalt)
        throw Nepfout("tellen mislukt");
    // GCC 12 would move the member out when returning it directly.
    const QMap<Schooljaar, qint64> tellingen = g->tellingen;
    co_return tellingen;
}

QCoro::Task<> Nepbewaarplaats::bewaarAcademie(Academie academie) {
    return schrijf(u"bewaarAcademie "_s + academie.id);
}

QCoro::Task<> Nepbewaarplaats::bewaarLeerling(Leerling leerling) {
    return schrijf(u"bewaarLeerling "_s + leerling.id);
}

QCoro::Task<> Nepbewaarplaats::bewaarInschrijving(Inschrijving inschrijving) {
    return schrijf(u"bewaarInschrijving "_s + inschrijving.id);
}

QCoro::Task<> Nepbewaarplaats::bewaarLesuur(Lesuur lesuur) {
    return schrijf(u"bewaarLesuur "_s + lesuur.id);
}

QCoro::Task<> Nepbewaarplaats::verwijderLesuur(QString id) {
    return schrijf(u"verwijderLesuur "_s + id);
}

QCoro::Task<> Nepbewaarplaats::bewaarLes(Les les) {
    return schrijf(u"bewaarLes "_s + les.id);
}

QCoro::Task<> Nepbewaarplaats::verwijderLes(QString id) {
    return schrijf(u"verwijderLes "_s + id);
}

QCoro::Task<> Nepbewaarplaats::verwijderInschrijving(QString id) {
    return schrijf(u"verwijderInschrijving "_s + id);
}

QCoro::Task<> Nepbewaarplaats::verwijderLeerlingen(QString id) {
    return schrijf(u"verwijderLeerlingen "_s + id);
}

QCoro::Task<> Nepbewaarplaats::bewaarWerk(Werk werk) {
    return schrijf(u"bewaarWerk "_s + werk.id);
}

QCoro::Task<> Nepbewaarplaats::verwijderWerk(QString id) {
    return schrijf(u"verwijderWerk "_s + id);
}

// The batch is one write with one name, such as "bewaarWerken W1,W2": it uses up one of
// schrijvenLuktNog and is refused as a whole. Progress is not reported.
QCoro::Task<> Nepbewaarplaats::bewaarWerken(QList<Werk> werken, Voortgang) {
    QStringList namen;
    for (const Werk& werk : werken)
        namen.append(werk.id);
    return schrijf(u"bewaarWerken "_s + namen.join(u','));
}

// Pupils come first by id, then enrolments as id=name, with "?" where there is no name: "L1,I1=?".
// This lets a test see which name was written along.
QCoro::Task<> Nepbewaarplaats::bewaarLeerlingenEnInschrijvingen(QList<Leerling> leerlingen,
                                                                QList<Inschrijving> inschrijvingen,
                                                                Voortgang) {
    QStringList namen;
    for (const Leerling& leerling : leerlingen)
        namen.append(leerling.id);
    for (const Inschrijving& inschrijving : inschrijvingen)
        namen.append(inschrijving.id + u'=' + inschrijving.leerlingnaam.value_or(u"?"_s));
    return schrijf(u"bewaarLeerlingenEnInschrijvingen "_s + namen.join(u','));
}

QCoro::Task<> Nepbewaarplaats::bewaarRepertoireItem(RepertoireItem item) {
    return schrijf(u"bewaarRepertoireItem "_s + item.id);
}

QCoro::Task<> Nepbewaarplaats::verwijderRepertoireItem(QString id) {
    return schrijf(u"verwijderRepertoireItem "_s + id);
}

QCoro::Task<> Nepbewaarplaats::bewaarBibliotheekinstellingen(Bibliotheekinstellingen instellingen) {
    return schrijf(u"bewaarBibliotheekinstellingen "_s + instellingen.verborgenGeleend.join(u','));
}

QCoro::Task<> Nepbewaarplaats::bewaarDoelaanpassing(Doelaanpassing aanpassing) {
    return schrijf(u"bewaarDoelaanpassing "_s + aanpassing.id);
}

QCoro::Task<> Nepbewaarplaats::verwijderDoelaanpassing(QString id) {
    return schrijf(u"verwijderDoelaanpassing "_s + id);
}

QCoro::Task<> Nepbewaarplaats::bewaarJaarplansjabloon(Jaarplansjabloon sjabloon) {
    return schrijf(u"bewaarJaarplansjabloon "_s + sjabloon.id);
}

QCoro::Task<> Nepbewaarplaats::verwijderJaarplansjabloon(QString id) {
    return schrijf(u"verwijderJaarplansjabloon "_s + id);
}

// Bypasses schrijf, so it is not listed in a bundle and does not count against schrijvenLuktNog;
// verwijderenFaalt decides, as it does for wisSchooljaar.
QCoro::Task<> Nepbewaarplaats::verwijderAcademie(QString id) {
    g->log.append(u"verwijderAcademie "_s + id);
    if (g->verwijderenFaalt)
        throw Nepfout("verwijderen mislukt");
    co_return;
}

QCoro::Task<> Nepbewaarplaats::wisSchooljaar(Schooljaar jaar) {
    g->log.append(u"wisSchooljaar "_s + QString::number(jaar.startJaar));
    if (g->verwijderenFaalt)
        throw Nepfout("wissen mislukt");
    co_return;
}

// Unlike open, this keeps the source in lessenbron, so a test can reach it. A second call replaces
// the source of the first.
Asyncstroom<QList<Les>> Nepbewaarplaats::volgLessen() {
    if (!g->openStromen)
        return Asyncstroom<QList<Les>>::leeg();
    auto [stroom, bron] = Asyncstroom<QList<Les>>::maak([gg = g] { ++gg->stops; });
    g->lessenbron = bron;
    return stroom;
}

Asyncstroom<QList<Academie>> Nepbewaarplaats::volgAcademies() {
    return open<QList<Academie>>();
}

Asyncstroom<QList<Werk>> Nepbewaarplaats::volgWerken() {
    return open<QList<Werk>>();
}

Asyncstroom<QList<Agenda>> Nepbewaarplaats::volgAgendas() {
    return open<QList<Agenda>>();
}

std::shared_ptr<Bewaarplaats> Nepbewaarplaats::voorSchooljaar(Schooljaar jaar) const {
    g->log.append(u"voorSchooljaar "_s + QString::number(jaar.startJaar));
    return std::make_shared<Nepbewaarplaats>(g, c, jaar);
}

// The request is logged in g, but the returned store reads and logs in c. It gets no cache of its
// own, so calling uitCache on it gives null, as it does here when c is not set.
std::shared_ptr<Bewaarplaats> Nepbewaarplaats::uitCache() const {
    g->log.append(u"uitCache"_s);
    if (!c)
        return nullptr;
    return std::make_shared<Nepbewaarplaats>(c, nullptr, m_jaar);
}

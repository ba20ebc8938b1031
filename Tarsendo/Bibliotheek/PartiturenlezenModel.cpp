/*
 * Turns file and folder URLs into rows that each propose a work, then uploads the chosen rows one
 * by one. neemOp() collects the files, kijkNa() matches them to works on a worker thread, and
 * voegToe() merges the result into m_regels. The choices change those rows until laadAllesOp()
 * runs through them. A row's id is its file path; together with the paths in m_onderweg it keeps a
 * file from being listed twice. The texts at the end are derived from this state on each call.
 */
#include "Tarsendo/Bibliotheek/PartiturenlezenModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Bibliotheek/Bestandstypen.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Gives the name of the folder directly around the file, not its path: "/muziek/Etudes/les1.pdf"
// gives "Etudes". A file in the root has no such name and gives none.
std::optional<QString> mapVan(const QString& pad) {
    const QString naam = QFileInfo(pad).dir().dirName();
    return naam.isEmpty() ? std::nullopt : std::optional<QString>(naam);
}

} // namespace

// The functions in the reader may be empty: maakVondst() then takes the size as 0, and
// laadAllesOp() reports the file as unreadable.
PartiturenlezenModel::PartiturenlezenModel(Administratie& administratie, Lezer lezer, QObject* ouder)
    : QObject(ouder), m_administratie(administratie), m_lezer(std::move(lezer)) {}

void PartiturenlezenModel::zetFout(std::optional<QString> fout) {
    if (m_fout == fout)
        return;
    m_fout = std::move(fout);
    emit gewijzigd();
}

void PartiturenlezenModel::zetMaakNieuweWerken(bool aan) {
    if (m_maakNieuweWerken == aan)
        return;
    m_maakNieuweWerken = aan;
    // Applied at once to the rows already listed; voegToe() applies the same setting to rows that
    // come in later.
    Partiturenlezen::pasNieuweWerkenToe(m_regels, aan);
    emit gewijzigd();
}

void PartiturenlezenModel::zetToon(Vak vak) {
    if (m_toon == vak)
        return;
    m_toon = vak;
    emit gewijzigd();
}

// Choosing the selected box again goes back to alles. When alles itself is chosen again nothing
// changes, and zetToon() sends no signal.
void PartiturenlezenModel::kiesVak(Vak vak) {
    zetToon(vak == m_toon ? Vak::alles : vak);
}

void PartiturenlezenModel::zetKiesWerkVoor(std::optional<QString> regelId) {
    if (m_kiesWerkVoor == regelId)
        return;
    m_kiesWerkVoor = std::move(regelId);
    emit gewijzigd();
}

// Taking in ---------------------------------------------------------------------------------------

void PartiturenlezenModel::neemOp(const QList<QUrl>& urls) {
    QList<Gevonden> gevonden;
    for (const QUrl& url : urls) {
        // Only local paths can be walked and read here, so other URLs are passed over without a
        // message.
        if (!url.isLocalFile())
            continue;
        const QString pad = url.toLocalFile();
        // Folders ending in ".app" or ".bundle" are plain folders here: they are walked too.
        if (QFileInfo(pad).isDir())
            gevonden.append(bestandenInMap(pad));
        else if (Bestandstypen::isWerkbestand(QFileInfo(pad).fileName()))
            gevonden.append({pad, mapVan(pad)});
    }
    if (gevonden.isEmpty()) {
        zetFout(geenBestanden);
        return;
    }
    // A file listed, still being checked, or named twice in this batch gets one row only.
    QSet<QString> bekend = m_onderweg;
    for (const Regel& regel : std::as_const(m_regels))
        bekend.insert(regel.id);
    QList<Vondst> vondsten;
    QStringList ids;
    for (const Gevonden& g : std::as_const(gevonden)) {
        if (bekend.contains(g.pad))
            continue;
        bekend.insert(g.pad);
        vondsten.append(maakVondst(g));
        ids.append(g.pad);
    }
    for (const QString& id : std::as_const(ids))
        m_onderweg.insert(id);
    // A counter and not a flag, because a second batch can start while the first is still being
    // checked. A batch of known files only is sent on with an empty list, so that its voegToe()
    // still counts down and moves to the preview.
    ++m_lopendeControles;
    emit gewijzigd();
    kijkNa(std::move(vondsten), Partituurkoppeling::Kaartenbak(m_administratie.werken()));
}

// Each file gets the name of the folder directly around it, so one in a subfolder carries the
// subfolder's name and not that of the map given.
QList<PartiturenlezenModel::Gevonden> PartiturenlezenModel::bestandenInMap(const QString& map) {
    QList<Gevonden> gevonden;
    // Without QDir::Hidden hidden files are left out and hidden folders not entered; links are
    // neither listed nor followed.
    QDirIterator iterator(map, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (iterator.hasNext()) {
        const QString pad = iterator.next();
        if (Bestandstypen::isWerkbestand(iterator.fileName()))
            gevonden.append({pad, mapVan(pad)});
    }
    return gevonden;
}

PartiturenlezenModel::Vondst PartiturenlezenModel::maakVondst(const Gevonden& gevonden) const {
    Vondst vondst;
    vondst.pad = gevonden.pad;
    vondst.naam = QFileInfo(gevonden.pad).fileName();
    vondst.map = gevonden.map;
    // A size that cannot be had counts as 0 bytes; the file is still listed.
    vondst.bytes = m_lezer.grootte ? m_lezer.grootte(gevonden.pad).value_or(0) : 0;
    vondst.url = QUrl::fromLocalFile(gevonden.pad);
    return vondst;
}

QCoro::Task<> PartiturenlezenModel::kijkNa(QList<Vondst> vondsten,
                                           Partituurkoppeling::Kaartenbak kaartenbak) {
    QPointer<PartiturenlezenModel> zelf(this);
    // Collected before the list is moved into the worker. voegToe() needs every path of the batch
    // to clear m_onderweg, also those for which no row comes back.
    QStringList ids;
    for (const Vondst& vondst : std::as_const(vondsten))
        ids.append(vondst.pad);
    // The worker gets values only: the found files and the prepared works.
    QFuture<QList<Regel>> werk =
        QtConcurrent::run([vondsten = std::move(vondsten), kaartenbak = std::move(kaartenbak)] {
            return Partiturenlezen::maakRegels(vondsten, kaartenbak);
        });
    // The model can be deleted while this waits. The locals zelf and ids live on in the coroutine,
    // so the pointer can be tested before any member is touched.
    QList<Regel> nieuw = co_await werk;
    if (zelf)
        zelf->voegToe(std::move(nieuw), ids);
}

void PartiturenlezenModel::voegToe(QList<Regel> nieuw, const QStringList& ids) {
    // Every path of the batch is released, row or no row, so a file that gave none can be offered
    // again.
    for (const QString& id : ids)
        m_onderweg.remove(id);
    QSet<QString> bekend;
    for (const Regel& regel : std::as_const(m_regels))
        bekend.insert(regel.id);
    for (Regel& regel : nieuw)
        if (!bekend.contains(regel.id)) {
            bekend.insert(regel.id);
            m_regels.append(std::move(regel));
        }
    // These steps run over the whole list, because a new row can sort between the old ones and
    // clash with one of them.
    Partiturenlezen::sorteer(m_regels);
    Partiturenlezen::pasNieuweWerkenToe(m_regels, m_maakNieuweWerken);
    // After sorting: of two rows of one name for one work, the later one is held back.
    Partiturenlezen::zetBezwaren(m_regels, m_administratie);
    if (m_lopendeControles > 0)
        --m_lopendeControles;
    m_stap = Stap::voorbeeld;
    emit gewijzigd();
}

// Choices -------------------------------------------------------------------------------------------

void PartiturenlezenModel::kies(const QString& regelId, const Regel::Doel& doel) {
    // The signal is sent only when the rows really changed; kiesWerk(), kiesNieuw() and
    // kiesOverslaan() all come through here.
    if (Partiturenlezen::kies(m_regels, regelId, doel, m_administratie))
        emit gewijzigd();
}

void PartiturenlezenModel::kiesWerk(const QString& regelId, const QString& werkId) {
    kies(regelId, Regel::Doel::werk(werkId));
}

void PartiturenlezenModel::kiesNieuw(const QString& regelId) {
    kies(regelId, Regel::Doel::nieuw());
}

void PartiturenlezenModel::kiesOverslaan(const QString& regelId) {
    kies(regelId, Regel::Doel::overslaan());
}

void PartiturenlezenModel::neemGekozenWerk(const QString& werkId) {
    if (!m_kiesWerkVoor)
        return;
    // Taking the id also empties m_kiesWerkVoor, so a second answer does nothing. kies() is not
    // used here because it is silent when the target stays the same, while the closed question has
    // to be signalled in any case.
    const QString regelId = *std::exchange(m_kiesWerkVoor, std::nullopt);
    Partiturenlezen::kies(m_regels, regelId, Regel::Doel::werk(werkId), m_administratie);
    emit gewijzigd();
}

// An unknown id or an unchanged kind leaves the rows alone and sends no signal.
void PartiturenlezenModel::zetSoort(const QString& regelId, Werk::Bestand::Soort soort) {
    for (Regel& regel : m_regels)
        if (regel.id == regelId) {
            if (regel.soort == soort)
                return;
            regel.soort = soort;
            emit gewijzigd();
            return;
        }
}

void PartiturenlezenModel::terug() {
    m_regels.clear();
    m_stap = Stap::bron;
    emit gewijzigd();
}

// Uploading -----------------------------------------------------------------------------------------

QList<PartiturenlezenModel::Regel> PartiturenlezenModel::opTeLaden() const {
    return Partiturenlezen::opTeLaden(m_regels);
}

void PartiturenlezenModel::zetBezigStand(int bestand, double stand) {
    // A report that arrives after its file was done belongs to nothing shown.
    if (bestand != m_huidig || !m_bezigMet)
        return;
    // Clamped, so a report of 1.02 cannot take percentagetekst() past 100 %.
    m_bezigStand = std::clamp(stand, 0.0, 1.0);
    emit gewijzigd();
}

void PartiturenlezenModel::mislukt(const QString& naam, const QString& waarom) {
    m_misluktRegels.append(naam + u" \u2014 "_s + waarom);
}

// Handles the rows strictly one after another and suspends only while a file is being stored. Each
// row ends in one outcome: a line in m_misluktRegels, a count in m_wachtend, or a count per kind
// in m_opgeladen. A failure does not stop the run; the next row simply follows.
QCoro::Task<> PartiturenlezenModel::laadAllesOp() {
    // The step serves as the lock: it is set before the first wait, so a second call during the
    // run finds it and returns.
    if (m_stap == Stap::bezig)
        co_return;
    QPointer<PartiturenlezenModel> zelf(this);
    m_stap = Stap::bezig;
    m_klaar = 0;
    m_opgeladen.clear();
    m_nieuweWerken = 0;
    m_wachtend = 0;
    m_misluktRegels.clear();
    emit gewijzigd();

    QHash<QString, QString> gemaakteWerken; // key → id of a work made in this run
    // A copy held by the coroutine. m_regels may change during a wait, while the reference taken
    // from this list in the loop stays valid.
    const QList<Regel> rijen = opTeLaden();
    for (int i = 0; i < rijen.size(); ++i) {
        const Regel& regel = rijen[i];
        // Index and name mark the running file for zetBezigStand(); from here on, late reports of
        // the previous file no longer match.
        m_huidig = i;
        m_bezigMet = regel.naam;
        m_bezigStand = 0;
        emit gewijzigd();

        std::optional<QByteArray> data = m_lezer.lees ? m_lezer.lees(regel.url.toLocalFile()) : std::nullopt;
        // Looked at before anything is made or stored: a text named ".pdf" is no score.
        const std::optional<QString> waarom =
            !data ? std::optional(u"kon niet gelezen worden"_s)
                  : Bestandstypen::inhoudsbezwaar(regel.url.fileName(), *data);
        if (waarom) {
            mislukt(regel.naam, *waarom);
            ++m_klaar;
            m_bezigStand = 0;
            emit gewijzigd();
            continue;
        }

        QString werkId = regel.doel.werkId;
        if (!regel.doel.isWerk()) {
            // Rows with the same key share one new work: the first makes it, the later ones find
            // its id in gemaakteWerken. Three rows of which two have equal keys give 2 works. The
            // table lasts for this run only, so a later run starts without it.
            const QString sleutel = Partiturenlezen::werksleutel(regel);
            if (gemaakteWerken.contains(sleutel)) {
                werkId = gemaakteWerken.value(sleutel);
            } else {
                Werk werk = Partiturenlezen::nieuwWerk(regel);
                werk.id = nieuweUuid();
                // Stored before the file is added, because the upload refers to its work by id
                // alone.
                m_administratie.bewaarWerk(werk);
                werkId = werk.id;
                gemaakteWerken.insert(sleutel, werkId);
                ++m_nieuweWerken;
            }
        }

        // An earlier file of this run may have given the work this name already.
        const std::optional<Werk> doelwerk = m_administratie.werkMetId(werkId);
        // Reads the work as the store has it now, not as it was when the rows were checked. Names
        // must match exactly, capitals included, and a work that is not found counts as not having
        // the file.
        const bool alErbij =
            doelwerk && std::any_of(doelwerk->bestanden.begin(), doelwerk->bestanden.end(),
                                    [&](const Werk::Bestand& b) { return b.naam == regel.naam; });
        if (alErbij) {
            mislukt(regel.naam, Partiturenlezen::staatErAlBij);
        } else {
            // Reports may come from another thread: each becomes a call on the main thread.
            const Bestandsopslag::Voortgang voortgang = [zelf, i](double stand) {
                // zelf is only copied on the reporting thread and tested inside the queued call.
                // The index travels along, so that a report arriving after its file was done can
                // be dropped.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [zelf, i, stand] {
                        if (zelf)
                            zelf->zetBezigStand(i, stand);
                    },
                    Qt::QueuedConnection);
            };
            QCoro::Task<std::optional<Administratie::Toegevoegd>> opladen = m_administratie.voegBestandToe(
                std::move(*data), regel.naam, regel.soort, mimeSoortVoorBestandsnaam(regel.url.fileName()),
                werkId, voortgang);
            // Gives up this coroutine's own hold on the file's bytes before the wait, so it does
            // not keep them for the length of the upload.
            data.reset();
            const std::optional<Administratie::Toegevoegd> toegevoegd = co_await opladen;
            // No member may be used between the wait and this test, as the model can be gone by
            // now.
            if (!zelf)
                co_return;
            // A file the queue keeps is on its work but not yet uploaded: it is told apart.
            if (toegevoegd && toegevoegd->wachtOpInternet)
                ++m_wachtend;
            else if (toegevoegd)
                ++m_opgeladen[regel.soort];
            else
                mislukt(regel.naam, m_administratie.laadfout().value_or(u"opladen lukte niet"_s));
        }
        // Goes up after a failure too: it counts files dealt with, not files stored.
        ++m_klaar;
        m_bezigStand = 0;
        emit gewijzigd();
    }
    // No row has index -1, so reports still queued when the run ends are ignored by
    // zetBezigStand().
    m_huidig = -1;
    m_bezigMet.reset();
    m_stap = Stap::gedaan;
    emit gewijzigd();
}

// Texts ---------------------------------------------------------------------------------------------

std::optional<QString> PartiturenlezenModel::ondertitel() const {
    if (m_stap == Stap::bron)
        return std::nullopt;
    if (m_regels.size() == 1)
        return u"1 bestand"_s;
    return QString::number(m_regels.size()) + u" bestanden"_s;
}

QString PartiturenlezenModel::laadknoptekst() const {
    if (m_stap == Stap::bezig)
        return u"Bezig\u2026"_s;
    // Counts the rows that will be uploaded, whereas ondertitel() counts all of them. This gives
    // "Laad 1 bestand op" or "Laad 3 bestanden op".
    const qsizetype n = opTeLaden().size();
    if (n == 0)
        return u"Niets te doen"_s;
    return u"Laad %1 %2 op"_s.arg(n).arg(n == 1 ? u"bestand"_s : u"bestanden"_s);
}

bool PartiturenlezenModel::laadknopAan() const {
    return m_stap == Stap::voorbeeld && !opTeLaden().isEmpty();
}

bool PartiturenlezenModel::toontSchakelaar() const {
    // A row set by hand does not count, even when it goes to a new work or is skipped; rows that
    // all have a work hide the switch.
    return std::any_of(m_regels.begin(), m_regels.end(),
                       [](const Regel& r) { return !r.doel.isWerk() && !r.handmatig; });
}

QString PartiturenlezenModel::vaktitel(Vak vak) {
    switch (vak) {
    case Vak::alles:
        return u"Alles"_s;
    case Vak::zeker:
        return u"Herkend"_s;
    case Vak::voorstel:
        return u"Voorstel"_s;
    case Vak::nieuw:
        return u"Nieuw werk"_s;
    case Vak::blijftLiggen:
        return u"Blijft liggen"_s;
    }
    return {};
}

QString PartiturenlezenModel::vakondertitel(Vak vak) {
    switch (vak) {
    case Vak::alles:
        return u"bestanden"_s;
    case Vak::zeker:
        return u"naam en componist"_s;
    case Vak::voorstel:
        return u"kijk even na"_s;
    case Vak::nieuw:
        return u"komt erbij"_s;
    case Vak::blijftLiggen:
        return u"overgeslagen of geblokkeerd"_s;
    }
    return {};
}

qsizetype PartiturenlezenModel::aantal(Vak vak) const {
    return Partiturenlezen::aantal(vak, m_regels);
}

// The chosen box narrows only what is shown; laadAllesOp() goes by all the rows, whichever box is
// selected.
QList<PartiturenlezenModel::Regel> PartiturenlezenModel::getoond() const {
    return Partiturenlezen::getoond(m_regels, m_toon);
}

QString PartiturenlezenModel::doeltekst(const Regel& regel) const {
    static const QString punt = u" \u00b7 "_s;
    switch (regel.doel.geval) {
    case Regel::Doel::Geval::werk: {
        const std::optional<Werk> werk = m_administratie.werkMetId(regel.doel.werkId);
        // The row holds only the work's id, and the work may have been removed since the row was
        // matched.
        if (!werk)
            return u"Dat werk bestaat niet meer"_s;
        // Empty parts are left out, so a work without a composer shows its title with no loose dot
        // behind it.
        QStringList delen;
        if (!werk->titel.isEmpty())
            delen.append(werk->titel);
        if (werk->componist && !werk->componist->isEmpty())
            delen.append(*werk->componist);
        return delen.join(punt);
    }
    case Regel::Doel::Geval::nieuw:
        return u"Nieuw werk: "_s + regel.titel + (regel.componist ? punt + *regel.componist : QString());
    case Regel::Doel::Geval::overslaan:
        return u"Blijft liggen"_s;
    }
    return {};
}

QString PartiturenlezenModel::voortgangstekst() const {
    return u"%1 van %2 opgeladen"_s.arg(m_klaar).arg(opTeLaden().size());
}

double PartiturenlezenModel::voortgangstotaal() const {
    // At least 1, so that a progress display never gets a total of zero when there is nothing to
    // upload.
    return double(std::max<qsizetype>(1, opTeLaden().size()));
}

QString PartiturenlezenModel::percentagetekst() const {
    // Rounded down, so 100 % appears only when the file is fully through: 0.996 gives 99 %.
    return QString::number(int(std::floor(m_bezigStand * 100))) + u" %"_s;
}

QString PartiturenlezenModel::uitkomsttekst() const {
    return Partiturenlezen::uitkomsttekst(m_opgeladen);
}

std::optional<QString> PartiturenlezenModel::nieuweWerkentekst() const {
    // No text at all for zero, so the caller can leave the line out; wachttekst() works the same
    // way.
    if (m_nieuweWerken < 1)
        return std::nullopt;
    if (m_nieuweWerken == 1)
        return u"1 werk bijgemaakt"_s;
    return QString::number(m_nieuweWerken) + u" werken bijgemaakt"_s;
}

// Files counted here are missing from uitkomsttekst(), which goes by m_opgeladen alone.
std::optional<QString> PartiturenlezenModel::wachttekst() const {
    if (m_wachtend < 1)
        return std::nullopt;
    if (m_wachtend == 1)
        return u"1 bestand wacht op internet"_s;
    return QString::number(m_wachtend) + u" bestanden wachten op internet"_s;
}

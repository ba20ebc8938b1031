/*
 * Keeps uploads and deletions of cloud files as jobs on disk and carries them out one at a time
 * for the signed-in teacher. A job has a record file and, for an upload, a file with its bytes;
 * the same jobs stand in m_opdrachten. New jobs, a restored connection, a change of sign-in and
 * the retry alarm all go through plan, which lets verwerk take jobs until none can run. Call begin
 * before adding jobs, since it replaces the list with what is on disk. File work runs on the
 * thread pool, and the list is touched outside it.
 */
#include "Diensten/Bestandswachtrij.h"

#include "Diensten/Aanmeldfout.h"
#include "Diensten/Verbinding.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/LeesbareFout.h"
#include "Kern/Basis/Wekker.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentpad.h"
#include "Wolk/Opslagclient.h"
#include "Wolk/Wolkapp.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace {

// Seconds between 1 January 1970 and 1 January 2001, the zero of the stored times.
constexpr double tijdnul = 978'307'200.0;

// File work runs on the thread pool and only touches what it was handed.
void schrijf(const QString& bestand, const QByteArray& data) {
    QDir().mkpath(QFileInfo(bestand).absolutePath());
    // QSaveFile writes beside the target and renames on commit, so a crash halfway leaves the
    // earlier file whole instead of half a record. It makes no folders itself, hence the mkpath.
    QSaveFile uit(bestand);
    if (uit.open(QIODevice::WriteOnly)) {
        uit.write(data);
        uit.commit();
    }
}

std::optional<QByteArray> lees(const QString& bestand) {
    QFile in(bestand);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    return in.readAll();
}

void wisBestanden(const QString& json, const QString& inhoud) {
    QFile::remove(json);
    QFile::remove(inhoud);
}

// A QJsonDocument holds only an array or an object, so the value is wrapped in an array and the
// brackets are cut off again: the text a becomes ["a"] and then "a", with quotes and escapes in
// place.
QString jsonWaarde(const QJsonValue& waarde) {
    const QByteArray rij = QJsonDocument(QJsonArray{waarde}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(rij.mid(1, rij.size() - 2));
}

// Throws the stored exception again to learn its type. The order matters: a readable error may be
// a std::exception as well, and its own sentence has to win from what().
QString tekstVan(std::exception_ptr fout) {
    try {
        std::rethrow_exception(fout);
    } catch (const Wolkfout& f) {
        return f.melding();
    } catch (const LeesbareFout& f) {
        return f.melding();
    } catch (const std::exception& f) {
        return QString::fromUtf8(f.what());
    } catch (...) {
        return u"Onbekende fout."_s;
    }
}

// Cloud file storage through the storage client.
class Opslagdoel : public Bestandswachtrij::Doel {
public:
    explicit Opslagdoel(Opslagclient* opslag) : m_opslag(opslag) {}

    QCoro::Task<> laadOp(QString pad, QByteArray data, std::optional<QString> inhoudstype) override {
        const Opslagverwijzing verwijzing = client().verwijzing(pad);
        QCoro::Task<> taak = verwijzing.laadOp(data, inhoudstype.value_or(QString()));
        co_await taak;
    }
    QCoro::Task<> wis(QString pad) override {
        const Opslagverwijzing verwijzing = client().verwijzing(pad);
        QCoro::Task<> taak = verwijzing.verwijder();
        co_await taak;
    }

private:
    // The pointer turns null when the storage client is destroyed, so a later job ends in an error
    // that voerUit can record rather than in a dead object.
    Opslagclient& client() const {
        if (!m_opslag)
            throw Wolkfout::opslag(Wolkfout::opslagOnbekend, u"De bestandsopslag is er niet."_s);
        return *m_opslag;
    }
    QPointer<Opslagclient> m_opslag;
};

} // namespace

// Jobs -------------------------------------------------------------------------------------------

QString Bestandswachtrij::Opdracht::omschrijving() const {
    const QStringList delen = pad.split(u'/', Qt::SkipEmptyParts);
    // The third part of the path tells the kind of file: "leerkrachten/u1/werken/x" gives "Een
    // partituur", and a deletion adds " wissen". A shorter path or an unknown folder falls back to
    // "Een bestand".
    const QString sleutel = delen.size() < 3 ? QString() : delen[2];
    static const QHash<QString, QString> namen{
        {u"werken"_s, u"Een partituur"_s},
        {u"tekeningen"_s, u"Een tekening"_s},
        {u"bijlagen"_s, u"Een bijlage bij een les"_s},
        {u"opnames"_s, u"Een opname"_s},
        {u"jaarplannen"_s, u"Een bijlage bij een jaarplan"_s},
        {u"toonprogrammas"_s, u"Een bijlage bij een toonprogramma"_s},
        {u"fotos"_s, u"Een foto"_s},
    };
    const QString naam = namen.value(sleutel, u"Een bestand"_s);
    return soort == Soort::wis ? naam + u" wissen"_s : naam;
}

QByteArray Bestandswachtrij::Opdracht::naarJson() const {
    // Written key by key, so the record keeps its field order on disk.
    QStringList velden;
    const auto voeg = [&](const QString& sleutel, const QJsonValue& waarde) {
        velden.append(jsonWaarde(sleutel) + u':' + jsonWaarde(waarde));
    };
    voeg(u"id"_s, id);
    voeg(u"soort"_s, soort == Soort::wis ? u"wis"_s : u"oplaad"_s);
    voeg(u"pad"_s, pad);
    // An absent value is left out of the record; uitJson reads a missing key and a null alike.
    if (inhoudstype)
        voeg(u"inhoudstype"_s, *inhoudstype);
    voeg(u"eigenaar"_s, eigenaar);
    // Stored as seconds since 2001 with the milliseconds as fraction: 978307201500 ms since 1970
    // is written as 1.5.
    voeg(u"aangemaaktOp"_s, double(aangemaaktOp.toMSecsSinceEpoch()) / 1000.0 - tijdnul);
    if (mislukt)
        voeg(u"mislukt"_s, *mislukt);
    return (u'{' + velden.join(u',') + u'}').toUtf8();
}

std::optional<Bestandswachtrij::Opdracht> Bestandswachtrij::Opdracht::uitJson(const QByteArray& json) {
    QJsonParseError fout;
    const QJsonDocument document = QJsonDocument::fromJson(json, &fout);
    if (fout.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject o = document.object();
    // Types are checked before anything is used, because toString on a value of another type
    // quietly gives an empty text. One wrong field refuses the whole record.
    for (const auto* sleutel : {"id", "soort", "pad", "eigenaar"})
        if (!o.value(QLatin1String(sleutel)).isString())
            return std::nullopt;
    if (!o.value("aangemaaktOp"_L1).isDouble())
        return std::nullopt;
    Opdracht opdracht;
    const QString soort = o.value("soort"_L1).toString();
    if (soort == u"oplaad"_s)
        opdracht.soort = Soort::oplaad;
    else if (soort == u"wis"_s)
        opdracht.soort = Soort::wis;
    else
        return std::nullopt;
    for (const auto& [sleutel, veld] :
         {std::pair{"inhoudstype"_L1, &opdracht.inhoudstype}, std::pair{"mislukt"_L1, &opdracht.mislukt}}) {
        const QJsonValue waarde = o.value(sleutel);
        if (waarde.isString())
            *veld = waarde.toString();
        else if (!waarde.isNull() && !waarde.isUndefined())
            return std::nullopt;
    }
    opdracht.id = o.value("id"_L1).toString();
    opdracht.pad = o.value("pad"_L1).toString();
    opdracht.eigenaar = o.value("eigenaar"_L1).toString();
    // Rounded, not cut off: a fraction such as 0.001 has no exact double, and truncation could
    // lose a millisecond. A stored 1.5 comes back as 978307201500 ms.
    opdracht.aangemaaktOp = QDateTime::fromMSecsSinceEpoch(
        qint64(std::llround((o.value("aangemaaktOp"_L1).toDouble() + tijdnul) * 1000.0)), Qt::UTC);
    return opdracht;
}

// The queue ----------------------------------------------------------------------------------------

Bestandswachtrij::Bestandswachtrij(Omgeving omgeving, QObject* ouder)
    : QObject(ouder), m_omgeving(std::move(omgeving)), m_doel(m_omgeving.doel) {
    // A caller may hand in its own target, alarm and clock; what it leaves null gets the real one.
    // By now `omgeving` has been moved from, so only m_omgeving may be read.
    if (!m_doel)
        m_doel = std::make_shared<Opslagdoel>(m_omgeving.opslag);
    if (!m_omgeving.wekker)
        m_omgeving.wekker = &Wekker::systeem();
    if (!m_omgeving.klok)
        m_omgeving.klok = &Klok::systeem();
}

// Only the alarm needs cancelling. The callbacks and the coroutines that touch the queue after a
// wait hold a QPointer and stop when it is null.
Bestandswachtrij::~Bestandswachtrij() {
    if (m_later)
        m_omgeving.wekker->annuleer(*m_later);
}

// The first call builds the queue and later calls return the same one. It does not start it: begin
// is a separate call.
Bestandswachtrij& Bestandswachtrij::gedeeld() {
    static Bestandswachtrij* wachtrij = [] {
        Wolkapp& app = Wolkapp::configureer();
        Omgeving omgeving;
        omgeving.wachtrijmap =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/Bestandswachtrij"_s;
        omgeving.kopiemap = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/Bestanden"_s;
        omgeving.aanmelding = &app.aanmelding();
        omgeving.opslag = &app.opslag();
        omgeving.verbinding = &Verbinding::gedeeld();
        return new Bestandswachtrij(std::move(omgeving)); // lives until the process ends
    }();
    return *wachtrij;
}

std::shared_ptr<Partituuropslag::Wachtrij> Bestandswachtrij::gedeeldeWachtrij() {
    // Shares ownership with nothing: the pointer refers to the process-wide queue, and letting go
    // of the last copy deletes nothing.
    return std::shared_ptr<Partituuropslag::Wachtrij>(std::shared_ptr<void>(), &gedeeld());
}

QString Bestandswachtrij::huidigeUid() const {
    return m_omgeving.aanmelding ? m_omgeving.aanmelding->huidigeUid() : QString();
}

QString Bestandswachtrij::opdrachtbestand(const QString& id, const QString& extensie) const {
    return m_omgeving.wachtrijmap + u'/' + id + u'.' + extensie;
}

// Empty means that the path may have no copy. The result must be tested before any file work, as
// the callers here do.
QString Bestandswachtrij::lokaalBestand(const QString& pad) const {
    // A path that would leave the folder of copies has no copy.
    for (const QString& deel : pad.split(u'/'))
        if (!Documentpad::geldigSegment(deel))
            return {};
    return m_omgeving.kopiemap + u'/' + pad;
}

void Bestandswachtrij::begin() {
    if (m_begonnen)
        return;
    m_begonnen = true;
    if (m_omgeving.opslag)
        m_omgeving.opslag->zetMaximaleHerhaaltijd(30.0, 30.0, 30.0);
    // Has to come before any job is added. voegToe writes the content first and the record after
    // it, so a clean-up in between would take the bytes of a job still being written.
    wisLosseInhoud();
    m_opdrachten = laadOpdrachten();
    ververs();
    // The connection and the sign-in client may call back after the queue is gone, so their
    // callbacks hold a weak pointer.
    QPointer<Bestandswachtrij> zwak(this);
    if (m_omgeving.verbinding)
        m_omgeving.verbinding->voegHerstelactieToe([zwak] {
            if (zwak)
                zwak->plan(0);
        });
    if (m_omgeving.aanmelding)
        m_aanmeldwachter =
            m_omgeving.aanmelding->voegToestandsluisterToe([zwak](const std::optional<Gebruiker>& gebruiker) {
                if (!zwak)
                    return;
                // Signing out leaves no copy of the teacher's files for the next account on this
                // computer; queued jobs stay and run when their teacher is back.
                if (!gebruiker && !zwak->m_laatsteUid.isEmpty())
                    zwak->wisLokaleBestanden();
                // Remembering the last teacher tells signing out from a start with nobody signed
                // in; only the first clears the copies.
                zwak->m_laatsteUid = gebruiker ? gebruiker->uid : QString();
                zwak->plan(0);
            });
    const QString kopiemap = m_omgeving.kopiemap;
    // Trimming the copies may take a while and needs nothing but the folder's path, so it runs on
    // the pool and nobody waits for it.
    [[maybe_unused]] auto opruimen = QtConcurrent::run([kopiemap] { ruimOp(kopiemap, maximumLokaal); });
}

// Rebuilds the order in which the jobs were made, as file names say nothing about it; equal times
// keep the order of their names. A record that cannot be read is skipped and stays on disk.
QList<Bestandswachtrij::Opdracht> Bestandswachtrij::laadOpdrachten() const {
    QList<Opdracht> opdrachten;
    const QFileInfoList items =
        QDir(m_omgeving.wachtrijmap).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& item : items) {
        if (item.suffix() != u"json"_s)
            continue;
        const std::optional<QByteArray> data = lees(item.absoluteFilePath());
        if (!data)
            continue;
        // A job's files are named after its record's file, never after the id inside it, which could
        // name a file elsewhere.
        if (std::optional<Opdracht> opdracht = Opdracht::uitJson(*data)) {
            opdracht->id = item.completeBaseName();
            opdrachten.append(std::move(*opdracht));
        }
    }
    std::stable_sort(opdrachten.begin(), opdrachten.end(),
                     [](const Opdracht& a, const Opdracht& b) { return a.aangemaaktOp < b.aangemaaktOp; });
    return opdrachten;
}

void Bestandswachtrij::wisLosseInhoud() const {
    // The content is written before its record: a crash in between leaves bytes no job will use.
    const QDir map(m_omgeving.wachtrijmap);
    const QStringList inhoud = map.entryList({u"*.inhoud"_s}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& bestand : inhoud) {
        const QString id = bestand.chopped(QStringView(u".inhoud").size());
        if (!map.exists(id + u".json"_s))
            QFile::remove(map.filePath(bestand));
    }
}

// Drops the copies untouched for longest until the rest fits. With a maximum of 100 and copies of
// 60, 50 and 30 from old to new, the total is 140; removing the first leaves 80 and the other two
// stay. A total equal to the maximum removes nothing.
void Bestandswachtrij::ruimOp(const QString& kopiemap, qint64 maximum) {
    struct Kopie {
        QString bestand;
        qint64 grootte;
        QDateTime gewijzigd;
    };
    QList<Kopie> kopieen;
    qint64 totaal = 0;
    QDirIterator it(kopiemap, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (!info.isFile())
            continue;
        kopieen.append({info.absoluteFilePath(), info.size(), info.lastModified()});
        totaal += info.size();
    }
    if (totaal <= maximum)
        return;
    std::stable_sort(kopieen.begin(), kopieen.end(),
                     [](const Kopie& a, const Kopie& b) { return a.gewijzigd < b.gewijzigd; });
    for (const Kopie& kopie : std::as_const(kopieen)) {
        if (totaal <= maximum)
            break;
        QFile::remove(kopie.bestand);
        totaal -= kopie.grootte;
    }
}

// The bytes of an upload are written twice: to the copies, so the file can be opened at once, and
// to the queue folder, from which voerUit reads. Clearing or trimming the copies therefore takes
// nothing from a waiting upload.
QCoro::Task<> Bestandswachtrij::voegToe(Opdracht opdracht, std::optional<QByteArray> data) {
    QPointer<Bestandswachtrij> zelf(this);
    const QString lokaal = data ? lokaalBestand(opdracht.pad) : QString();
    const QString inhoud = opdrachtbestand(opdracht.id, u"inhoud"_s);
    const QString json = opdrachtbestand(opdracht.id, u"json"_s);
    const QByteArray record = opdracht.naarJson();
    // The files first: a job joins the queue only once it would survive a restart.
    QFuture<void> werk = QtConcurrent::run([lokaal, inhoud, json, record, data] {
        if (data) {
            if (!lokaal.isEmpty())
                schrijf(lokaal, *data);
            schrijf(inhoud, *data);
        }
        schrijf(json, record);
    });
    co_await werk;
    // If the queue went away during the wait, the job is already on disk and a later
    // laadOpdrachten picks it up.
    if (!zelf)
        co_return;
    m_opdrachten.append(std::move(opdracht));
    ververs();
    plan(0);
}

QCoro::Task<> Bestandswachtrij::laadOpLater(QByteArray data, QString pad, QString inhoudstype) {
    // A job without its teacher would never run.
    const QString uid = huidigeUid();
    if (uid.isEmpty())
        throw Aanmeldfout::anders(u"Er is niemand aangemeld: het bestand kan niet bewaard worden."_s);
    // The id also names the job's files. The teacher is fixed here: when another account signs in
    // before the upload ran, the job waits for its owner.
    Opdracht opdracht{QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                      Opdracht::Soort::oplaad,
                      pad,
                      inhoudstype,
                      uid,
                      m_omgeving.klok->nu(),
                      std::nullopt};
    QCoro::Task<> taak = voegToe(std::move(opdracht), std::move(data));
    co_await taak;
}

// Joins the back of the same queue, so an earlier upload to this path that can still run goes
// first and cannot bring the file back afterwards. Without data voegToe leaves the local copy
// alone.
QCoro::Task<> Bestandswachtrij::wisLater(QString pad) {
    const QString uid = huidigeUid();
    if (uid.isEmpty())
        throw Aanmeldfout::anders(u"Er is niemand aangemeld: het bestand kan niet gewist worden."_s);
    Opdracht opdracht{QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                      Opdracht::Soort::wis,
                      pad,
                      std::nullopt,
                      uid,
                      m_omgeving.klok->nu(),
                      std::nullopt};
    QCoro::Task<> taak = voegToe(std::move(opdracht), std::nullopt);
    co_await taak;
}

QCoro::Task<std::optional<QByteArray>> Bestandswachtrij::lokaleKopie(QString pad) {
    // Only the signed-in teacher's own waiting upload may stand in for the file.
    const QString uid = huidigeUid();
    QString inhoud;
    // Searched from the back, because with several uploads to one path the last one added holds
    // the newest content.
    for (auto it = m_opdrachten.crbegin(); it != m_opdrachten.crend(); ++it) {
        if (it->pad == pad && it->soort == Opdracht::Soort::oplaad && !uid.isEmpty() && it->eigenaar == uid) {
            inhoud = opdrachtbestand(it->id, u"inhoud"_s);
            break;
        }
    }
    const QString lokaal = lokaalBestand(pad);
    QFuture<std::optional<QByteArray>> werk = QtConcurrent::run([lokaal,
                                                                 inhoud]() -> std::optional<QByteArray> {
        if (!lokaal.isEmpty()) {
            if (std::optional<QByteArray> data = lees(lokaal)) {
                // Reading renews the file's time, which ruimOp sorts by, so copies in use are the
                // last to go. ReadWrite opens the file without emptying it.
                QFile bestand(lokaal);
                if (bestand.open(QIODevice::ReadWrite))
                    bestand.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
                return data;
            }
        }
        if (inhoud.isEmpty())
            return std::nullopt;
        return lees(inhoud);
    });
    std::optional<QByteArray> data = co_await werk;
    co_return data;
}

// Keeps a copy without making a job, for content that needs no upload. A path without a valid
// place among the copies is passed over silently.
QCoro::Task<> Bestandswachtrij::bewaarLokaal(QByteArray data, QString pad) {
    const QString lokaal = lokaalBestand(pad);
    if (lokaal.isEmpty())
        co_return;
    QFuture<void> werk = QtConcurrent::run([lokaal, data] { schrijf(lokaal, data); });
    co_await werk;
}

// Drops this teacher's uploads to the path, failed ones included, together with the local copy.
// True means that no such upload was in the list.
QCoro::Task<bool> Bestandswachtrij::schrap(QString pad) {
    QPointer<Bestandswachtrij> zelf(this);
    // Uploads of another account stay: they are neither dropped nor their files deleted.
    const QString uid = huidigeUid();
    QStringList bestanden;
    bool gevonden = false;
    // The list is changed before the files go, so verwerk cannot start a job whose content is
    // being removed.
    m_opdrachten.removeIf([&](const Opdracht& o) {
        const bool weg =
            o.pad == pad && o.soort == Opdracht::Soort::oplaad && !uid.isEmpty() && o.eigenaar == uid;
        if (weg) {
            gevonden = true;
            bestanden << opdrachtbestand(o.id, u"json"_s) << opdrachtbestand(o.id, u"inhoud"_s);
        }
        return weg;
    });
    const QString lokaal = lokaalBestand(pad);
    QFuture<void> werk = QtConcurrent::run([lokaal, bestanden] {
        if (!lokaal.isEmpty())
            QFile::remove(lokaal);
        for (const QString& bestand : bestanden)
            QFile::remove(bestand);
    });
    co_await werk;
    if (zelf)
        ververs();
    co_return !gevonden;
}

// Takes the whole folder; schrijf makes it again when the next copy is stored.
QCoro::Task<> Bestandswachtrij::wisLokaleBestanden() {
    const QString kopiemap = m_omgeving.kopiemap;
    QFuture<void> werk = QtConcurrent::run([kopiemap] { QDir(kopiemap).removeRecursively(); });
    co_await werk;
}

// Running ------------------------------------------------------------------------------------------

bool Bestandswachtrij::isTijdelijkeFout(const Wolkfout& fout) {
    // Trouble with the network, or a storage client that ran out of time for its own retries, may
    // pass by itself, so the job stays in line. Other errors mark the job as failed.
    if (fout.domein() == u"NSURLErrorDomain"_s)
        return true;
    return fout.domein() == Wolkfout::opslagdomein() && fout.code() == Wolkfout::herhaallimietBereikt;
}

// At most one alarm waits at a time. A new plan replaces the old one, so plan(0) after a restored
// connection cuts a long retry wait short.
void Bestandswachtrij::plan(int seconden) {
    if (m_later)
        m_omgeving.wekker->annuleer(*m_later);
    QPointer<Bestandswachtrij> zwak(this);
    m_later = m_omgeving.wekker->na(std::chrono::seconds(seconden), [zwak] {
        if (!zwak)
            return;
        // Cleared before the work starts: verwerk may set a new alarm, and clearing afterwards
        // would lose track of it.
        zwak->m_later.reset();
        zwak->verwerk();
    });
}

QCoro::Task<> Bestandswachtrij::verwerk() {
    // The flag stays set across the waits, so two runs never carry out the same job. A call that
    // returns here loses nothing, as the running loop looks through the list again after each job.
    if (m_bezig)
        co_return;
    m_bezig = true;
    QPointer<Bestandswachtrij> zelf(this);
    while (true) {
        if (m_omgeving.verbinding && m_omgeving.verbinding->stand() == Verbinding::Stand::offline)
            break;
        // Connection and teacher are asked anew for every job, since both may change while the
        // previous one was under way.
        const QString uid = huidigeUid();
        if (uid.isEmpty())
            break;
        const auto volgende =
            std::find_if(m_opdrachten.cbegin(), m_opdrachten.cend(),
                         [&](const Opdracht& o) { return !o.mislukt && o.eigenaar == uid; });
        if (volgende == m_opdrachten.cend())
            break;
        // A copy, because the list may grow or shrink during the wait and would leave the iterator
        // pointing nowhere.
        const Opdracht opdracht = *volgende;
        QCoro::Task<std::pair<Uitkomst, QString>> taak = voerUit(opdracht);
        const std::pair<Uitkomst, QString> uitkomst = co_await taak;
        if (!zelf)
            co_return;
        if (uitkomst.first == Uitkomst::klaar) {
            klaar(opdracht);
        } else if (uitkomst.first == Uitkomst::mislukt) {
            markeerMislukt(opdracht, uitkomst.second);
        } else {
            // The job keeps its place and the loop stops, so later jobs do not overtake it while
            // the network is down. A finished job leaves the list and a failed one is skipped,
            // which is what lets the loop move on.
            plan(herhaalseconden);
            break;
        }
    }
    m_bezig = false;
    ververs();
}

// Sorts the result of one job into done, failed or try again, and leaves the list to verwerk. The
// slash after the owner matters: without it teacher u1 would also match the folder of u12.
QCoro::Task<std::pair<Bestandswachtrij::Uitkomst, QString>> Bestandswachtrij::voerUit(Opdracht opdracht) {
    // A job stands for its own teacher's folder only; a record that names another is never carried out.
    if (!opdracht.pad.startsWith(u"leerkrachten/"_s + opdracht.eigenaar + u'/'))
        co_return std::pair{Uitkomst::mislukt, u"Dit bestand hoort niet bij deze leerkracht."_s};
    // Held here as well, so the target lives on if the queue is destroyed during the wait.
    const std::shared_ptr<Doel> doel = m_doel;
    std::exception_ptr fout;
    if (opdracht.soort == Opdracht::Soort::wis) {
        try {
            QCoro::Task<> taak = doel->wis(opdracht.pad);
            co_await taak;
        } catch (const Wolkfout& f) {
            // A file that is already gone is what the deletion wanted, so a repeated job counts as
            // done.
            if (f.domein() == Wolkfout::opslagdomein() && f.code() == Wolkfout::objectNietGevonden)
                co_return std::pair{Uitkomst::klaar, QString()};
            fout = std::current_exception();
        } catch (...) {
            fout = std::current_exception();
        }
    } else {
        const QString inhoud = opdrachtbestand(opdracht.id, u"inhoud"_s);
        QFuture<std::optional<QByteArray>> lezen = QtConcurrent::run([inhoud] { return lees(inhoud); });
        const std::optional<QByteArray> data = co_await lezen;
        // Trying again would not bring the bytes back, so this is a lasting failure.
        if (!data)
            co_return std::pair{Uitkomst::mislukt,
                                u"De inhoud van het bestand staat niet meer op deze computer."_s};
        try {
            QCoro::Task<> taak = doel->laadOp(opdracht.pad, *data, opdracht.inhoudstype);
            co_await taak;
        } catch (...) {
            fout = std::current_exception();
        }
    }
    if (!fout)
        co_return std::pair{Uitkomst::klaar, QString()};
    // Both kinds of job meet here. Only a Wolkfout can be temporary; any other exception falls
    // through to the failure below, with its text.
    try {
        std::rethrow_exception(fout);
    } catch (const Wolkfout& f) {
        if (isTijdelijkeFout(f))
            co_return std::pair{Uitkomst::tijdelijk, f.melding()};
    } catch (...) {
    }
    co_return std::pair{Uitkomst::mislukt, tekstVan(fout)};
}

// The names are worked out here and handed over as texts, so the pool thread never needs the
// queue, which may be gone by then.
void Bestandswachtrij::wisBestandenLater(const QString& id) const {
    const QString json = opdrachtbestand(id, u"json"_s);
    const QString inhoud = opdrachtbestand(id, u"inhoud"_s);
    [[maybe_unused]] auto werk = QtConcurrent::run([json, inhoud] { wisBestanden(json, inhoud); });
}

void Bestandswachtrij::klaar(const Opdracht& opdracht) {
    const QString id = opdracht.id;
    // Looked up by id, as the job's position may have changed since it started.
    m_opdrachten.removeIf([&](const Opdracht& o) { return o.id == id; });
    wisBestandenLater(id);
    ververs();
}

// The job stays in the list and on disk with its reason, so it is still shown as failed after a
// restart and verwerk passes it by until it is removed.
void Bestandswachtrij::markeerMislukt(const Opdracht& opdracht, const QString& tekst) {
    const auto it = std::find_if(m_opdrachten.begin(), m_opdrachten.end(),
                                 [&](const Opdracht& o) { return o.id == opdracht.id; });
    // Dropped while it ran, by schrap for example; writing the record now would put it back on
    // disk.
    if (it == m_opdrachten.end())
        return;
    it->mislukt = tekst;
    const QString json = opdrachtbestand(it->id, u"json"_s);
    const QByteArray record = it->naarJson();
    [[maybe_unused]] auto werk = QtConcurrent::run([json, record] { schrijf(json, record); });
    ververs();
}

// Recounts from the list for the teacher signed in now, and signals only a real change, so it may
// be called freely. With three jobs of this teacher, one of them failed, and one of another, it
// gives two waiting and one error. With nobody signed in both are empty.
void Bestandswachtrij::ververs() {
    const QString uid = huidigeUid();
    int wachtend = 0;
    QList<Fout> fouten;
    if (!uid.isEmpty()) {
        for (const Opdracht& o : std::as_const(m_opdrachten)) {
            if (o.eigenaar != uid)
                continue;
            if (o.mislukt)
                fouten.append({o.id, o.omschrijving(), *o.mislukt});
            else
                ++wachtend;
        }
    }
    if (wachtend != m_wachtend) {
        m_wachtend = wachtend;
        emit wachtendGewijzigd();
    }
    if (fouten != m_fouten) {
        m_fouten = std::move(fouten);
        emit foutenGewijzigd();
    }
}

// Lets go of a failed job for good, content included. The error leaves the list first and is
// signalled here; ververs then arrives at the same errors and does not signal them again.
void Bestandswachtrij::verwijder(const Fout& fout) {
    const QString id = fout.id;
    m_opdrachten.removeIf([&](const Opdracht& o) { return o.id == id; });
    if (m_fouten.removeIf([&](const Fout& f) { return f.id == id; }) > 0)
        emit foutenGewijzigd();
    wisBestandenLater(id);
    ververs();
}

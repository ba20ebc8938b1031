/*
 * Takes dropped or chosen files into an upload for one work, follows that upload, and fetches
 * stored files to open or save them. `verwerkBestanden` filters, measures, reads and checks the
 * files, stores the work, and hands the accepted ones to `Administratie`. The signal
 * `opladingenGewijzigd` then leads to `volgOplading`, which attaches to the upload, and `neemOp`
 * passes its finished files to the work sheet. Both fetching coroutines go through `haal` and hold
 * `m_bezig` meanwhile, which blocks adding files. Failures are reported through
 * `m_werkblad.zetFout`.
 */
#include "Tarsendo/Bibliotheek/Bestandenkaartmodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Bibliotheek/Bestandstypen.h"
#include "Tarsendo/Bibliotheek/Werkbladmodel.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Written as a whole or not at all; the reason on failure.
std::optional<QString> schrijf(const QString& pad, const QByteArray& data) {
    // QSaveFile writes to a temporary file and replaces the target in `commit()`, so each early
    // return leaves a file that was already at `pad` as it was.
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        return bestand.errorString();
    // A short write counts as a failure too, not only the -1 of an error.
    if (bestand.write(data) != data.size()) {
        const QString reden = bestand.errorString();
        bestand.cancelWriting();
        return reden;
    }
    // Buffered data may reach the disk only here, so a full disk can still show up at this point,
    // after every write seemed to succeed.
    if (!bestand.commit())
        return bestand.errorString();
    return std::nullopt;
}

} // namespace

Bestandenkaartmodel::Lezer Bestandenkaartmodel::Lezer::schijf() {
    // No size means "not a regular file": a folder or a missing path. An empty file does have a
    // size, 0, and goes on to be read.
    return {[](const QString& pad) -> std::optional<qint64> {
                const QFileInfo info(pad);
                return info.isFile() ? std::optional<qint64>(info.size()) : std::nullopt;
            },
            [](const QString& pad) -> std::optional<QByteArray> {
                QFile bestand(pad);
                if (!bestand.open(QIODevice::ReadOnly))
                    return std::nullopt;
                // `readAll` returns what it got and reports no failure itself. Without the check
                // of `error()` a half-read file would be uploaded as if it were whole.
                QByteArray data = bestand.readAll();
                if (bestand.error() != QFileDevice::NoError)
                    return std::nullopt;
                return data;
            }};
}

Bestandenkaartmodel::Bestandenkaartmodel(Werkbladmodel& werkblad, Lezer lezer, QObject* ouder)
    : QObject(ouder), m_werkblad(werkblad), m_lezer(std::move(lezer)) {
    connect(&werkblad, &Werkbladmodel::gewijzigd, this, &Bestandenkaartmodel::gewijzigd);
    connect(&werkblad.administratie(), &Administratie::opladingenGewijzigd, this,
            &Bestandenkaartmodel::volgOplading);
    // An upload may already be running when the card opens; this call attaches to it without
    // waiting for the next signal.
    volgOplading();
}

// Affects only pieces made later: `maakStuk` reads `m_soort` when the files are taken in.
void Bestandenkaartmodel::zetSoort(Werk::Bestand::Soort soort) {
    if (m_soort == soort)
        return;
    m_soort = soort;
    emit gewijzigd();
}

void Bestandenkaartmodel::zetSleeptErover(bool erover) {
    if (m_sleeptErover == erover)
        return;
    m_sleeptErover = erover;
    emit gewijzigd();
}

void Bestandenkaartmodel::zetBezig(bool bezig) {
    if (m_bezig == bezig)
        return;
    m_bezig = bezig;
    emit gewijzigd();
}

bool Bestandenkaartmodel::isWerkbestand(const QUrl& url) {
    return url.isLocalFile() && Bestandstypen::isWerkbestand(url.fileName());
}

bool Bestandenkaartmodel::verwerkBestanden(const QList<QUrl>& urls) {
    QList<QUrl> werkbestanden;
    // Files of another type drop out without a message as long as one usable file remains; the
    // error below appears only when none is left.
    std::copy_if(urls.cbegin(), urls.cend(), std::back_inserter(werkbestanden), &isWerkbestand);
    if (werkbestanden.isEmpty()) {
        m_werkblad.zetFout(alleenPdfEnGeluid);
        return false;
    }
    // The upload needs a stored work, and `bewaarVoorOplading` below stores it, so a work that
    // cannot be saved stops here before any file is read.
    if (!m_werkblad.kanBewaren()) {
        m_werkblad.zetFout(eerstTitel);
        return false;
    }
    // One upload per work at a time, and none during a fetch. This refusal sets no message.
    if (m_bezig || oplading())
        return false;
    QList<Bestandsoplading::Stuk> stukken;
    for (const QUrl& url : std::as_const(werkbestanden)) {
        const QString pad = url.toLocalFile();
        const QString naam = url.fileName();
        // Measured before it is read: what the store could never fetch again is not taken.
        const std::optional<qint64> grootte = m_lezer.grootte(pad);
        // The limit itself is allowed: 25 × 1024 × 1024 = 26,214,400 bytes passes, one byte more
        // is refused. A refused file is skipped and the rest of the list continues.
        if (grootte && *grootte > grootsteBestand) {
            m_werkblad.zetFout(u"\u201C"_s + naam +
                               u"\u201D is groter dan 25 MB en kon niet opgeladen worden."_s);
            continue;
        }
        // A file without a size is not read at all, so a missing file and a failed read end in the
        // same message.
        const std::optional<QByteArray> data = grootte ? m_lezer.lees(pad) : std::nullopt;
        if (!data) {
            m_werkblad.zetFout(u"\u201C"_s + naam + u"\u201D kon niet gelezen worden."_s);
            continue;
        }
        // A text named ".pdf" is no score.
        if (const std::optional<QString> waarom = Bestandstypen::inhoudsbezwaar(naam, *data)) {
            // `waarom` completes the sentence that starts with the file name; the full stop is
            // added here.
            m_werkblad.zetFout(u"\u201C"_s + naam + u"\u201D "_s + *waarom + u'.');
            continue;
        }
        stukken.append(maakStuk(naam, *data));
    }
    // Returns before the work is stored: when every file was refused, the work sheet is not saved
    // either.
    if (stukken.isEmpty())
        return false;
    // Saving comes first, because the upload gets the work as this call returns it. The result
    // `true` means that the upload was handed over, not that it finished.
    const Werk werk = m_werkblad.bewaarVoorOplading();
    m_werkblad.administratie().laadBestandenOp(stukken, werk);
    return true;
}

Bestandsoplading::Stuk Bestandenkaartmodel::maakStuk(const QString& naam, const QByteArray& data) const {
    const QString mime = mimeSoortVoorBestandsnaam(naam);
    // The chosen kind counts only for files that are not audio. With `solo` chosen, a PDF becomes
    // `solo` while a file of type audio/mpeg becomes `opname`.
    const Werk::Bestand::Soort soort = mime.startsWith(u"audio/"_s) ? Werk::Bestand::Soort::opname : m_soort;
    return {naam, data, mime, soort};
}

QString Bestandenkaartmodel::bestandOndertitel(const Werk::Bestand& bestand) {
    QString uit = Werk::Bestand::naamVan(bestand.soort);
    // An unknown size is left out, which differs from a known size of 0. The SI format counts in
    // thousands, so a file of 26,214,400 bytes shows as 26.2 MB, with the decimal sign of the
    // locale.
    if (bestand.bytes) {
        const QLocale taal = belgischeKalender().locale();
        uit += u" · "_s + (*bestand.bytes == 0
                               ? u"Nul bytes"_s
                               : taal.formattedDataSize(*bestand.bytes, 1, QLocale::DataSizeSIFormat));
    }
    return uit;
}

std::shared_ptr<Bestandsoplading> Bestandenkaartmodel::oplading() const {
    return m_werkblad.administratie().lopendeOplading(m_werkblad.werk().id);
}

std::optional<Bestandenkaartmodel::Paneel> Bestandenkaartmodel::paneel() const {
    const std::shared_ptr<Bestandsoplading> o = oplading();
    if (!o)
        return std::nullopt;
    Paneel p;
    const std::optional<QString> naam = o->huidigeNaam();
    p.regel = naam ? u"\u201C"_s + *naam + u"\u201D opladen\u2026"_s : u"Opladen\u2026"_s;
    const qsizetype n = o->aantal();
    // The counter names the file being worked on, hence the + 1: with 1 of 3 added it reads "2 van
    // 3". The cap keeps it at "3 van 3" when all are added but the upload still runs.
    if (n >= 2)
        p.teller = QString::number(std::min(o->toegevoegd().size() + 1, n)) + u" van "_s + QString::number(n);
    p.voortgang = o->totaleVoortgang();
    return p;
}

bool Bestandenkaartmodel::kanToevoegen() const {
    return !m_bezig && !oplading() && m_werkblad.kanBewaren();
}

void Bestandenkaartmodel::volgOplading() {
    // This work's latest upload, finished or not.
    std::shared_ptr<Bestandsoplading> laatste;
    const Administratie::Opladingen& lijst = m_werkblad.administratie().opladingen();
    for (auto it = lijst.crbegin(); it != lijst.crend(); ++it)
        if ((*it)->werkId() == m_werkblad.werk().id) {
            laatste = *it;
            break;
        }
    // The list also changes for uploads of other works. Reconnecting only for a different upload
    // prevents double connections. `m_gevolgd` shares ownership, so the connected object stays
    // alive while it is followed.
    if (laatste != m_gevolgd) {
        for (const QMetaObject::Connection& c : std::as_const(m_volgers))
            disconnect(c);
        m_volgers.clear();
        m_gevolgd = laatste;
        if (m_gevolgd) {
            Bestandsoplading* o = m_gevolgd.get();
            m_volgers = {
                connect(o, &Bestandsoplading::toegevoegdGewijzigd, this, &Bestandenkaartmodel::neemOp),
                connect(o, &Bestandsoplading::voortgangGewijzigd, this, &Bestandenkaartmodel::gewijzigd),
                connect(o, &Bestandsoplading::klaarGewijzigd, this, &Bestandenkaartmodel::gewijzigd)};
            // Picks up the files that were added before the connections existed.
            neemOp();
        }
    }
    emit gewijzigd();
}

void Bestandenkaartmodel::neemOp() {
    // Passes the full list of added files each time, so `neemBestandenOp` also sees files from
    // earlier calls again.
    if (m_gevolgd)
        m_werkblad.neemBestandenOp(m_gevolgd->toegevoegd());
    emit gewijzigd();
}

QList<Bestandenkaartmodel::Menupunt> Bestandenkaartmodel::menu(const Werk::Bestand& bestand) const {
    using A = Menupunt::Actie;
    // Only opening elsewhere depends on the file type; `openInAnderProgramma` repeats the same
    // test itself.
    return {{A::bekijk, bestand.bekijktekst(), true},
            {A::openAnders, u"Openen in een ander programma"_s, Bestandstypen::isWerkbestand(bestand.naam)},
            {A::download, u"Downloaden\u2026"_s, true},
            {A::deel, u"Delen met een leerling\u2026"_s, true},
            {A::label, u"Label"_s, true},
            {A::verwijder, u"Verwijderen\u2026"_s, true}};
}

void Bestandenkaartmodel::vraagBestandWeg(const Werk::Bestand& bestand) {
    // Nothing is deleted yet. The answer can come after this model is gone, so the closure holds a
    // guarded pointer and its own copy of the file.
    QPointer<Bestandenkaartmodel> zelf(this);
    const QString wat = u"de "_s + Werk::Bestand::naamVan(bestand.soort).toLower() + u" \u201C"_s +
                        bestand.naam + u"\u201D"_s;
    zetVerwijdering(Verwijdering::maak(wat, [zelf, bestand] {
        if (zelf)
            zelf->verwijderBestand(bestand);
    }));
}

void Bestandenkaartmodel::verwijderBestand(const Werk::Bestand& bestand) {
    m_werkblad.administratie().verwijderBestand(bestand, m_werkblad.werk().id);
    m_werkblad.haalBestandWeg(bestand);
}

void Bestandenkaartmodel::zetVerwijdering(std::optional<Verwijdering> verwijdering) {
    // Only "none" over "none" is skipped; replacing one question by another does signal.
    if (!m_verwijdering && !verwijdering)
        return;
    m_verwijdering = std::move(verwijdering);
    emit gewijzigd();
}

QString Bestandenkaartmodel::tijdelijkPad(const QString& naam) {
    // Made owner-only and removed when the program ends.
    static QTemporaryDir map;
    return map.isValid() ? map.filePath(Bestandstypen::veiligeNaam(naam)) : QString();
}

// The file is taken by value because the coroutine outlives the call. The result holds either data
// or a reason, and after the await only locals are used, so `haal` itself survives the end of the
// model.
QCoro::Task<std::pair<std::optional<QByteArray>, QString>> Bestandenkaartmodel::haal(Werk::Bestand bestand) {
    const std::shared_ptr<Bestandsopslag> opslag = m_werkblad.administratie().bestanden();
    if (!opslag)
        co_return std::pair{std::optional<QByteArray>(), u"er is geen bestandsopslag."_s};
    try {
        QCoro::Task<QByteArray> ophalen = opslag->haalOp(bestand.opslagPad);
        QByteArray data = co_await std::move(ophalen);
        co_return std::pair{std::optional<QByteArray>(std::move(data)), QString()};
    } catch (...) {
        co_return std::pair{std::optional<QByteArray>(),
                            Administratie::beschrijving(std::current_exception())};
    }
}

QCoro::Task<> Bestandenkaartmodel::openInAnderProgramma(Werk::Bestand bestand) {
    // A stored name is outside data: only what the table knows is handed to another program.
    if (!Bestandstypen::isWerkbestand(bestand.naam))
        co_return;
    QPointer<Bestandenkaartmodel> zelf(this);
    zetBezig(true);
    // Made first and awaited apart: GCC 12 destroys temporaries of an awaited call twice.
    QCoro::Task<std::pair<std::optional<QByteArray>, QString>> ophalen = haal(bestand);
    const std::pair<std::optional<QByteArray>, QString> uitslag = co_await std::move(ophalen);
    // The model may have been destroyed during the await; no member may be touched before this
    // test. `haal` turns a failed fetch into a reason, so an error does not skip `zetBezig(false)`
    // below.
    if (!zelf)
        co_return;
    const auto& [data, reden] = uitslag;
    const QString fout = u"Het bestand kon niet opgehaald worden: "_s;
    // The chain stops at the first failure: fetching, the temporary folder, writing. Without an
    // opener the file is written but not opened.
    if (!data) {
        m_werkblad.zetFout(fout + reden);
    } else if (const QString pad = tijdelijkPad(bestand.naam); pad.isEmpty()) {
        m_werkblad.zetFout(fout + u"er is geen tijdelijke map."_s);
    } else if (const std::optional<QString> schrijffout = schrijf(pad, *data)) {
        m_werkblad.zetFout(fout + *schrijffout);
    } else if (m_opener) {
        m_opener(pad);
    }
    zetBezig(false);
}

QCoro::Task<> Bestandenkaartmodel::downloadBestand(Werk::Bestand bestand, QString doel) {
    QPointer<Bestandenkaartmodel> zelf(this);
    zetBezig(true);
    QCoro::Task<std::pair<std::optional<QByteArray>, QString>> ophalen = haal(bestand);
    const std::pair<std::optional<QByteArray>, QString> uitslag = co_await std::move(ophalen);
    if (!zelf)
        co_return;
    const auto& [data, reden] = uitslag;
    const QString fout = u"Het bestand kon niet bewaard worden: "_s;
    if (!data)
        m_werkblad.zetFout(fout + reden);
    else if (const std::optional<QString> schrijffout = schrijf(doel, *data))
        m_werkblad.zetFout(fout + *schrijffout);
    zetBezig(false);
}

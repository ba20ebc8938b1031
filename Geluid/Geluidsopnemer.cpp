/*
 * Records by passing samples from the source straight to an encoder that writes a temporary file.
 * `ontvang` counts frames and only flags the end, while the timer tick publishes the elapsed time
 * and turns that flag into the observable state. `stop` closes the file, reads it into memory and
 * removes it. A non-null `m_schrijver` marks a recording that has not been collected yet, even
 * when capturing has already ended.
 */
#include "Geluid/Geluidsopnemer.h"

#include "Geluid/Aacschrijver.h"
#include "Geluid/Geluidsbron.h"
#include "Geluid/Microfoonbron.h"
#include "Kern/Materiaal/Geluid.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto tikduur = 100ms;
// 180 seconds at 44,100 Hz make 7,938,000 frames.
constexpr qint64 meesteFrames = qint64(Geluid::langsteOpname * Geluid::bemonsteringsfrequentie);
constexpr double kortsteOpname = 0.5;

} // namespace

Geluidsopnemer::Geluidsopnemer(std::unique_ptr<Geluidsbron> bron, Wekker& wekker, QObject* ouder)
    : Opnemer(ouder), m_bron(std::move(bron)), m_wekker(&wekker) {
    Aacschrijver::zwijg();
    connect(m_bron.get(), &Geluidsbron::stalen, this, &Geluidsopnemer::ontvang);
    connect(m_bron.get(), &Geluidsbron::afgebroken, this, [this] {
        // Only the flag is set; the next tick reports the end, and what was encoded so far can
        // still be collected.
        if (m_schrijver)
            m_geeindigd = true;
    });
}

Geluidsopnemer::~Geluidsopnemer() {
    if (m_klok)
        m_wekker->annuleer(*m_klok);
    // Gone without a stop, the recording goes with it.
    if (m_schrijver) {
        m_bron->stop();
        m_schrijver.reset();
        QFile::remove(m_bestand);
    }
}

std::unique_ptr<Opnemer> Geluidsopnemer::vanMicrofoon(QObject* ouder) {
    return std::make_unique<Geluidsopnemer>(std::make_unique<Microfoonbron>(), Wekker::systeem(), ouder);
}

bool Geluidsopnemer::heeftMicrofoon() const {
    return m_bron->beschikbaar();
}

std::optional<QString> Geluidsopnemer::beginOpname() {
    // A recording not yet collected is closed and its result dropped, so its file does not stay
    // behind.
    if (m_schrijver)
        stop();
    const QString pad =
        QDir(QDir::tempPath())
            .filePath(u"opname-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() +
                      u".m4a"_s);
    QString reden;
    auto schrijver = Aacschrijver::open(pad, &reden);
    if (!schrijver) {
        QFile::remove(pad);
        return reden;
    }
    // The writer and counters are in place before the source starts, since `ontvang` drops samples
    // that arrive without a writer.
    m_schrijver = std::move(schrijver);
    m_bestand = pad;
    m_frames = 0;
    m_geeindigd = false;
    if (std::optional<QString> fout = m_bron->begin()) {
        m_schrijver.reset();
        QFile::remove(m_bestand);
        m_bestand.clear();
        return fout;
    }
    if (m_klok)
        m_wekker->annuleer(*m_klok);
    m_klok = m_wekker->na(tikduur, [this] { tik(); });
    return std::nullopt;
}

void Geluidsopnemer::ontvang(const QList<float>& stalen) {
    if (!m_schrijver || m_geeindigd)
        return;
    const qsizetype ruimte = qsizetype(meesteFrames - m_frames);
    // Cuts the last block to the maximum: with 100 frames left, a block of 1024 adds 100. The
    // guard above keeps the room from reaching 0 here.
    const qsizetype aantal = std::min(stalen.size(), ruimte);
    if (!m_schrijver->schrijf(std::span(stalen.constData(), size_t(aantal)))) {
        m_geeindigd = true;
        return;
    }
    m_frames += aantal;
    if (m_frames >= meesteFrames) {
        m_geeindigd = true;
        m_bron->stop();
    }
}

double Geluidsopnemer::opgenomen() const {
    return double(m_frames) / Geluid::bemonsteringsfrequentie;
}

void Geluidsopnemer::tik() {
    m_klok.reset();
    if (!m_schrijver)
        return;
    // Published before the recording state changes, because `stop` takes its duration from this
    // value once recording has ended by itself.
    zetVerstreken(opgenomen());
    if (m_geeindigd) {
        // The file and the encoder stay until the owner's stop collects the recording.
        zetNeemtOp(false);
        zetVanzelfGestopt(true);
        return;
    }
    m_klok = m_wekker->na(tikduur, [this] { tik(); });
}

std::optional<Opnemer::Opname> Geluidsopnemer::stop() {
    if (m_klok) {
        m_wekker->annuleer(*m_klok);
        m_klok.reset();
    }
    if (!m_schrijver)
        return std::nullopt;
    const double duur = neemtOp() ? opgenomen() : verstreken();
    m_bron->stop();
    // The file is complete only after the writer has closed it, so this comes before reading it
    // back.
    const bool gesloten = m_schrijver->sluit();
    m_schrijver.reset();
    zetNeemtOp(false);
    zetVanzelfGestopt(false);
    std::optional<Opname> opname;
    // A failed close or less than half a second gives no recording, but the file is removed all
    // the same.
    if (gesloten && duur >= kortsteOpname) {
        QFile bestand(m_bestand);
        if (bestand.open(QIODevice::ReadOnly))
            opname = Opname{bestand.readAll(), duur};
    }
    QFile::remove(m_bestand);
    m_bestand.clear();
    return opname;
}

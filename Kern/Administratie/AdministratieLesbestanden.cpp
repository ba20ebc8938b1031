// The files behind a lesson's items: fetching them, putting a copy on another lesson; a recording's file
// stored, replaced by a trimmed copy or put with a work.
// A file is stored first and the lesson record changed only after it; an old file goes only once the
// changed lesson was accepted (`wisselBestanden`).
#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Padsegment.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Lessen/Lesdagen.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Shared ending of two messages: `bewaarOpnamebestand` puts it after its own opening and
// `voegToeAanLes` after the one for drawings. Hence a clause without a capital or full stop.
const QString geenBruikbareId = u"de les heeft geen bruikbare id"_s;

// Lets the callback in `opnamewissel` return a finished task when the store is gone, so both
// branches of its conditional have the same type.
QCoro::Task<> niets() {
    co_return;
}

} // namespace

// Stores the data under a fresh id and gives that id back, so an existing recording is not
// overwritten. No lesson is touched: the caller has to record the id, or nothing points at the
// file. On failure the message is set here and the result is empty.
QCoro::Task<std::optional<QString>> Administratie::bewaarOpnamebestand(QByteArray data, QString lesId,
                                                                       QString soort) {
    // The store can be destroyed while the upload is awaited. `zelf` then turns null, and the
    // shared pointer copy keeps the file storage alive without going through `this`.
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    QString reden;
    const QString id = nieuweUuid();
    if (!Padsegment::isVeilig(lesId)) {
        reden = geenBruikbareId;
    } else {
        // The exception is turned into text, so a failed upload and an unusable lesson id end in
        // the same message below.
        try {
            co_await bestanden->laadOp(data, bestanden->opnamepad(lesId, id), soort);
        } catch (...) {
            reden = beschrijving(std::current_exception());
        }
    }
    if (reden.isEmpty())
        co_return id;
    if (zelf)
        zelf->zetLaadfout(u"De opname kon niet bewaard worden: "_s + reden);
    co_return std::nullopt;
}

// An unusable id and a failed fetch both give an empty result without a message;
// `zetOpnameBijWerk` and `voegToeAanLes` set their own. Nothing of the store is used after the
// wait, so no `QPointer` is needed.
QCoro::Task<std::optional<QByteArray>> Administratie::haalOpnameOp(QString lesId, QString opnameId) {
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    if (!Padsegment::isVeilig(lesId) || !Padsegment::isVeilig(opnameId))
        co_return std::nullopt;
    try {
        co_return co_await bestanden->haalOp(bestanden->opnamepad(lesId, opnameId));
    } catch (...) {
    }
    co_return std::nullopt;
}

// An empty list means that no path can be formed. `verwijderOpnamebestand` then has nothing to
// delete and `opnamewissel` attaches no follow-up.
QStringList Administratie::opnamebestanden(const QString& lesId, const QString& opnameId) const {
    if (!m_bestanden || !Padsegment::isVeilig(lesId) || !Padsegment::isVeilig(opnameId))
        return {};
    return {m_bestanden->opnamepad(lesId, opnameId)};
}

// Does not wait for the deletion. `wisBestanden` takes its arguments by value, so the list of
// paths lives on in the coroutine after this call returns.
void Administratie::verwijderOpnamebestand(const QString& lesId, const QString& opnameId) {
    wisBestanden(m_bestanden, opnamebestanden(lesId, opnameId));
}

// Stores the new audio beside the old and returns a copy of the recording with the new id,
// duration and kind; its other fields, such as the name, are kept. The old file and the lesson
// stay as they were, so a failed upload loses nothing.
QCoro::Task<std::optional<Les::Opname>> Administratie::vervangOpname(QByteArray data, double duur,
                                                                     Les::Opname opname, QString lesId) {
    const QString mp4 = u"audio/mp4"_s;
    const std::optional<QString> nieuw = co_await bewaarOpnamebestand(std::move(data), lesId, mp4);
    if (!nieuw)
        co_return std::nullopt;
    Les::Opname vervanging = opname;
    vervanging.id = *nieuw;
    vervanging.duur = duur;
    vervanging.soort = mp4;
    co_return vervanging;
}

// Describes the exchange of one recording's file: the old path, the new path and what to do once
// the changed lesson is accepted. If either id gives no path, there is no follow-up and the links
// are left alone.
Bestandswissel Administratie::opnamewissel(const QString& lesId, const QString& oudId,
                                           const QString& nieuwId) {
    Bestandswissel wissel{opnamebestanden(lesId, oudId), opnamebestanden(lesId, nieuwId), {}};
    if (wissel.oud.isEmpty() || wissel.nieuw.isEmpty())
        return wissel;
    // The links keep pointing at the old file until the lesson points at the new one for good.
    QPointer<Administratie> zelf(this);
    // Everything is captured by value because the callback runs later, possibly after the store
    // has gone. It is no coroutine itself: it hands back the task of `verplaatsDeellinks`, which
    // holds its own copies of the strings, so the captures need not outlive the call.
    wissel.naAanvaarding = [zelf, lesId, oud = wissel.oud.first(), nieuw = wissel.nieuw.first()] {
        return zelf ? zelf->verplaatsDeellinks(lesId, oud, nieuw) : niets();
    };
    return wissel;
}

// Points the share links of a lesson from the old path to the new one, as far as that succeeds. If
// the links can't be read it stops; if one link can't be written, the rest still get their turn.
// Neither case gives a message. The member `bekendeDeellinks` is touched before the first wait, so
// the store may disappear afterwards.
QCoro::Task<> Administratie::verplaatsDeellinks(QString lesId, QString oud, QString nieuw) {
    // The next look at this lesson's links reads them anew.
    bekendeDeellinks.remove(lesId);
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    QList<Deellink> links;
    try {
        QCoro::Task<QList<Deellink>> lezing = bewaarplaats->haalDeellinks(lesId);
        links = co_await lezing;
    } catch (...) {
        co_return;
    }
    for (Deellink link : std::as_const(links)) {
        // A lesson's links can lead to other files too; those must keep their path.
        if (link.opslagPad != oud)
            continue;
        link.opslagPad = nieuw;
        try {
            QCoro::Task<> schrijven = bewaarplaats->bewaarDeellink(link);
            co_await std::move(schrijven);
        } catch (...) {
        }
    }
}

// Copies a lesson's recording to a work as a file; the recording stays with the lesson. The steps
// are fetching, naming, uploading and then appending to the work, so a failed upload leaves the
// work unchanged. A failed fetch or upload sets a message, while a work that no longer exists just
// gives false.
QCoro::Task<bool> Administratie::zetOpnameBijWerk(Les::Opname opname, QString lesId, Werk werk) {
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    const std::optional<QByteArray> data = co_await haalOpnameOp(lesId, opname.id);
    if (!zelf)
        co_return false;
    if (!data) {
        zetLaadfout(u"De opname kon niet opgehaald worden."_s);
        co_return false;
    }
    // Any kind other than "audio/mpeg" gets "m4a", an empty kind included.
    const QString extensie = opname.soort == u"audio/mpeg" ? u"mp3"_s : u"m4a"_s;
    // The recording's own name goes before the work's title. An unnamed "audio/mp4" recording put
    // with the work "Menuet" becomes "Menuet.m4a"; a recording named "Les 3.m4a" keeps its name,
    // without a second extension.
    QString naam = opname.naam.isEmpty() ? werk.titel : opname.naam;
    // A name of nothing but the extension would be stored without one.
    if (naam.isEmpty() || naam == u'.' + extensie)
        naam = u"opname"_s;
    if (!naam.endsWith(u'.' + extensie))
        naam += u'.' + extensie;
    // Checked before the upload, so that no file is sent for a work already gone. The id also
    // becomes part of the storage path.
    if (!werkMetId(werk.id) || !Padsegment::isVeilig(werk.id))
        co_return false;
    // The storage path is still empty here, because it is built from this new id; it is filled in
    // after the upload.
    Werk::Bestand bestand{nieuweUuid(), naam, Werk::Bestand::Soort::opname, {}, std::nullopt, data->size()};
    const qsizetype punt = naam.lastIndexOf(u'.');
    const QString opslagextensie = punt > 0 ? naam.mid(punt + 1).toLower() : u"pdf"_s;
    const QString pad = bestanden->partituurpad(werk.id, bestand.id, opslagextensie);
    // An empty text means the upload succeeded; otherwise it holds the reason.
    const QString reden = co_await laadBijlageOp(bestanden, *data, pad, opname.soort);
    if (!zelf)
        co_return false;
    if (!reden.isEmpty()) {
        zetLaadfout(u"Het bestand kon niet opgeladen worden: "_s + reden);
        co_return false;
    }
    // The work as it is now: edits made during the upload stay.
    std::optional<Werk> huidig = werkMetId(werk.id);
    if (!huidig) {
        // The work disappeared during the upload, so nothing will refer to the new file: it is
        // removed again.
        wisBestand(bestanden, pad);
        co_return false;
    }
    bestand.opslagPad = pad;
    huidig->bestanden.append(bestand);
    bewaarWerk(*huidig);
    co_return true;
}

// Picks the fetch that fits the kind of item. The last line dereferences without a test and so
// relies on an item being a drawing, a recording or an attachment.
QCoro::Task<std::optional<QByteArray>> Administratie::haalLesstukOp(Lesstuk stuk) {
    if (const QString* tekening = stuk.inhoud.tekeningId())
        co_return co_await haalTekeningOp(stuk.lesId, *tekening);
    if (const Les::Opname* opname = stuk.inhoud.alsOpname())
        co_return co_await haalOpnameOp(stuk.lesId, opname->id);
    co_return co_await haalBijlageOp(*stuk.inhoud.alsBijlage(), stuk.lesId);
}

// Puts a copy of an item on the lesson of another day. The data is fetched, stored under a new id
// for the target lesson, and then added to that lesson, so the source lesson and its copy share no
// file.
QCoro::Task<bool> Administratie::voegToeAanLes(Lesstuk stuk, Lesdag dag) {
    QPointer<Administratie> zelf(this);
    const std::optional<QByteArray> data = co_await haalLesstukOp(stuk);
    if (!zelf)
        co_return false;
    if (!data) {
        zetLaadfout(u"\u201C"_s + stuk.weergavenaam() + u"\u201D kon niet opgehaald worden."_s);
        co_return false;
    }
    // Not saved until its file is stored: a failure leaves no new lesson behind.
    // The day was offered in the computer's calendar; its lesson is the one of that date in Brussels.
    const QDateTime datum = belgischeKalender().zelfdeDagUit(dag.datum, Kalender::vanHetSysteem());
    // This may be a lesson not yet in the list. Its id is needed already, because the file is
    // stored under it.
    const Les doel = Lesdagen::lesOpDatumOfNieuw(*this, dag.inschrijvingId, datum);
    // Tested here for the drawing branch; for recordings `bewaarOpnamebestand` does the same check
    // and sets its own message.
    const bool doelVeilig = Padsegment::isVeilig(doel.id);
    const QDateTime nu = m_klok.nu();
    // Filled in by a branch once its file is stored, and applied later to the version of the
    // lesson held at that moment.
    std::function<void(Les&)> voegBij;
    if (const QString* tekening = stuk.inhoud.tekeningId()) {
        if (!doelVeilig) {
            zetLaadfout(u"De tekening kon niet bewaard worden: "_s + geenBruikbareId);
            co_return false;
        }
        // The copy takes over the white-sheet setting of the original, which is not part of the
        // drawing's data.
        const bool wit = co_await isWitBlad(stuk.lesId, *tekening);
        if (!zelf)
            co_return false;
        const std::optional<QString> nieuw = co_await bewaarTekening(*data, doel.id, wit);
        if (!zelf || !nieuw)
            co_return false;
        voegBij = [nieuw = *nieuw, naam = stuk.naam](Les& les) {
            les.tekeningIds.append(nieuw);
            if (!naam.isEmpty())
                les.tekeningnamen.insert(nieuw, naam);
        };
    } else if (const Les::Bijlage* bron = stuk.inhoud.alsBijlage()) {
        const std::optional<Les::Bijlage> bijlage =
            co_await bewaarBijlage(*data, doel.id, bron->naam, bron->soort, bron->duur);
        if (!zelf || !bijlage)
            co_return false;
        voegBij = [bijlage = *bijlage](Les& les) { les.bijlagen.append(bijlage); };
    } else {
        // The copied recording keeps duration, name and kind, but carries the present time instead
        // of that of the original.
        const Les::Opname oud = *stuk.inhoud.alsOpname();
        const std::optional<QString> nieuw = co_await bewaarOpnamebestand(*data, doel.id, oud.soort);
        if (!zelf || !nieuw)
            co_return false;
        voegBij = [opname = Les::Opname{*nieuw, oud.duur, nu, oud.naam, oud.soort}](Les& les) {
            les.opnames.append(opname);
        };
    }
    // The lesson may have changed while the file went up: add to the version held now.
    const auto plek =
        std::find_if(lessen().cbegin(), lessen().cend(), [&](const Les& l) { return l.id == doel.id; });
    // A lesson that is new, or was deleted during the upload, is not in the list; the snapshot
    // from before the upload is then used.
    Les les = plek != lessen().cend() ? *plek : doel;
    voegBij(les);
    bewaarLes(les);
    co_return true;
}

// A recording needs just its lesson's id; a drawing or attachment needs the whole lesson, and
// gives an empty result if that is not in the list.
QCoro::Task<std::optional<Materiaalstuk>> Administratie::kopieerNaarEigenMateriaal(Lesstuk stuk) {
    if (const Les::Opname* opname = stuk.inhoud.alsOpname())
        co_return co_await opnameNaarEigenMateriaal(*opname, stuk.lesId);
    const auto plek =
        std::find_if(lessen().cbegin(), lessen().cend(), [&](const Les& l) { return l.id == stuk.lesId; });
    if (plek == lessen().cend())
        co_return std::nullopt;
    // A copy, because the list may change during the waits below and the iterator would then no
    // longer be valid.
    const Les les = *plek;
    if (const QString* tekening = stuk.inhoud.tekeningId())
        co_return co_await tekeningNaarEigenMateriaal(*tekening, les);
    co_return co_await bijlageNaarEigenMateriaal(*stuk.inhoud.alsBijlage(), les);
}

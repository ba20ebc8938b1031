/*
 * Keeps the state behind the attachments card and does its work: adding, showing, renaming,
 * playing and removing a lesson's drawings and files. The lesson itself stays in the sheet's state
 * object; rows are computed from it on request, and edits go back through `wijzig`. User interface
 * state lives in members here, and a change to it is announced with the single signal `gewijzigd`,
 * after which a listener reads the model again. Long work runs in coroutines that hold guarded
 * pointers and copies, and test those pointers again after a wait. A removal or replacement is
 * shown at once and carries a function that undoes it should the save be refused.
 */
#include "Tarsendo/Bijlagen/LesbijlagenModel.h"

#include "Geluid/Geluidsduur.h"
#include "Geluid/Speler.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bestandsfout.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/LeesbareFout.h"
#include "Kern/Basis/Uuid.h"
#include "Tarsendo/Bijlagen/Bijlagebeeld.h"
#include "Tarsendo/Bijlagen/Bijlagetaken.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Verbindingszin.h"

#include <QFileInfo>
#include <QMimeDatabase>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString pdfsoort = u"application/pdf"_s;

// Puts the name in curly quotes before the text: `aanhalen("a.pdf", teGroot)` gives “a.pdf” is
// groter dan 25 MB.
QString aanhalen(const QString& naam, const QString& tekst) {
    return u"“"_s + naam + u"” "_s + tekst;
}

// These are sentence endings that start in lower case, because `aanhalen` puts the file name in
// front.
const QString nietGelezen = u"kon niet gelezen worden."_s;
const QString geenSoort = u"is geen afbeelding, pdf of geluid."_s;
const QString teGroot = u"is groter dan 25 MB."_s;
const QString nietBewaard = u"kon niet bewaard worden."_s;

// The preferred type of the extension alone, "" when it has none.
QString soortVanNaam(const QString& bestandsnaam) {
    // MatchExtension looks at the name only, so the file is not opened here. An unknown extension
    // yields Qt's default type, which is turned into an empty string.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(bestandsnaam, QMimeDatabase::MatchExtension);
    return type.isDefault() ? QString() : type.name();
}

// Compares ids only, so a renamed attachment still counts as the same one.
bool heeftBijlage(const Les& les, const QString& id) {
    return std::ranges::any_of(les.bijlagen, [&](const Les::Bijlage& b) { return b.id == id; });
}

// What one file becomes before it goes up: the data to store, or the line that refuses it.
struct Voorbereid {
    QByteArray data;
    QString naam;
    QString soort;
    bool geluid = false;
    // When this is set, `data` is still empty and the caller must skip the file.
    std::optional<QString> melding;
};

// Runs from cheap to costly checks: size, type, size limit, reading, re-encoding, and the limit
// once more. The first check that fails fills `melding` and ends the work.
Voorbereid bereidVoor(const QUrl& url, const LesbijlagenModel::Bestanden& bestanden) {
    Voorbereid uit;
    // The path of a folder may end in a slash, which would give an empty file name. With the slash
    // stripped, "/x/map/" still yields "map" for the message.
    const QString bestandsnaam = url.adjusted(QUrl::StripTrailingSlash).fileName();
    // Only a local file is read; a folder or an address elsewhere measures as nothing.
    const std::optional<qint64> grootte =
        url.isLocalFile() ? bestanden.grootte(url.toLocalFile()) : std::optional<qint64>();
    if (!grootte) {
        uit.melding = aanhalen(bestandsnaam, nietGelezen);
        return uit;
    }
    uit.soort = soortVanNaam(bestandsnaam);
    // Drops only the last extension: "les.3.pdf" becomes "les.3".
    uit.naam = QFileInfo(bestandsnaam).completeBaseName();
    uit.geluid = uit.soort.startsWith(u"audio/"_s);
    // Sound and PDF are the two kinds stored as read. Whatever else passes the size check has to
    // survive re-encoding as an image.
    const bool pdf = uit.soort == pdfsoort;
    // What is stored as read cannot shrink: refused from its size, unread. An image may still become
    // small enough once re-encoded, up to what the decoder takes.
    const qint64 grens = uit.geluid || pdf || (!uit.soort.isEmpty() && !uit.soort.startsWith(u"image/"_s))
                             ? Administratie::maximaleBijlagegrootte
                             : Bijlagetaken::grootsteBeeld;
    // The limit itself is already too much: a file of exactly `grens` bytes is refused.
    if (*grootte >= grens) {
        uit.melding = aanhalen(bestandsnaam, teGroot);
        return uit;
    }
    // Reading can still fail after the size was known, so this gets its own check and the same
    // message.
    std::optional<QByteArray> data = bestanden.lees(url.toLocalFile());
    if (!data) {
        uit.melding = aanhalen(bestandsnaam, nietGelezen);
        return uit;
    }
    // A file with an unknown or missing extension also comes here, so an image with a wrong name
    // can still be added. What the re-encoder cannot turn into a JPEG is refused, as is everything
    // here when no re-encoder was given.
    if (!uit.geluid && !pdf) {
        std::optional<QByteArray> jpeg = bestanden.herschrijf ? bestanden.herschrijf(*data) : std::nullopt;
        if (!jpeg) {
            uit.melding = aanhalen(bestandsnaam, geenSoort);
            return uit;
        }
        data = std::move(jpeg);
        // The type must follow the new data, since `soortVan` later picks the kind of row from it.
        uit.soort = u"image/jpeg"_s;
    }
    // Measured on what is stored, after re-encoding.
    if (data->size() >= Administratie::maximaleBijlagegrootte) {
        uit.melding = aanhalen(bestandsnaam, teGroot);
        return uit;
    }
    uit.data = std::move(*data);
    return uit;
}

// Puts the stored file on the lesson: through the store when it holds the lesson, else with the
// sheet's own save, and on the stored lesson alone once the sheet is gone.
void zetBijLes(Administratie& administratie, Lesbladstaat* staat, const Les& begin,
               const Les::Bijlage& bijlage) {
    // The store first receives the sheet's latest edits, so its version is the one to add to.
    if (staat)
        staat->bewaarNu();
    // Looked up after the sheet's save above, so that a lesson which that save puts in the store
    // is found. The answer is kept in `opgeslagen` before the store is changed.
    const QList<Les>& lessen = administratie.lessen();
    const bool opgeslagen = std::ranges::any_of(lessen, [&](const Les& l) { return l.id == begin.id; });
    if (opgeslagen)
        administratie.voegBijlageToe(bijlage, begin.id);
    if (staat) {
        // The sheet takes the stored version over; a lesson not stored yet is written with it.
        staat->wijzig([&](Les& les) {
            // The sheet may already have the attachment through the store, and a second append
            // would show it twice.
            if (!heeftBijlage(les, bijlage.id))
                les.bijlagen.append(bijlage);
        });
        staat->bewaarNu();
    } else if (!opgeslagen) {
        // `begin` is the lesson as it was when adding started. It is written only when the store
        // has no version of its own, because it would otherwise overwrite later edits.
        Les les = begin;
        les.bijlagen.append(bijlage);
        administratie.bewaarLes(les);
    }
}

} // namespace

// The prefix keeps the two kinds apart: a drawing and an attachment that both have id "7" become
// "t-7" and "b-7".
QString LesbijlagenModel::Regel::id() const {
    return tekeningId ? u"t-"_s + *tekeningId : u"b-"_s + (bijlage ? bijlage->id : QString());
}

// A row with neither a drawing nor an attachment counts as a drawing, which also keeps the line
// below from reading an empty optional.
LesbijlagenModel::Regel::Soort LesbijlagenModel::Regel::soort() const {
    if (tekeningId || !bijlage)
        return Soort::tekening;
    return soortVan(bijlage->soort);
}

// Whatever is neither sound nor exactly the PDF type counts as an image, an empty type included.
LesbijlagenModel::Regel::Soort LesbijlagenModel::Regel::soortVan(const QString& mime) {
    if (mime.startsWith(u"audio/"_s))
        return Soort::geluid;
    if (mime == pdfsoort)
        return Soort::pdf;
    return Soort::beeld;
}

LesbijlagenModel::Bestanden LesbijlagenModel::Bestanden::schijf() {
    Bestanden b;
    // Assigns only the base class part, which fills the inherited functions with those for the
    // disk. The functions set below come after it, so that this assignment cannot replace them.
    static_cast<Bijlagebestanden&>(b) = Bijlagebestanden::schijf(u"Lesbijlagen"_s);
    // Only PDFs of a lesson are opened from a copy.
    b.bewaarKopie = [](const Les::Bijlage& bijlage, const QByteArray& data) {
        return bijlage.tijdelijkBestand(data, u"Pdf"_s, u"Lesbijlagen"_s);
    };
    b.herschrijf = &Bijlagebeeld::herschrijf;
    b.duur = &Geluidsduur::van;
    return b;
}

// Takes ownership of the player, which must not be null. Changes of the sheet and of the player
// are passed on as `gewijzigd`, so a listener needs only that one signal.
LesbijlagenModel::LesbijlagenModel(Administratie& administratie, Lesbladstaat& staat, Speler* speler,
                                   Bestanden bestanden, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_staat(&staat)
    , m_speler(speler)
    , m_bestanden(std::move(bestanden)) {
    m_speler->setParent(this);
    connect(&staat, &Lesbladstaat::lesGewijzigd, this, &LesbijlagenModel::gewijzigd);
    connect(m_speler, &Speler::gewijzigd, this, &LesbijlagenModel::gewijzigd);
}

// Returns a copy. Once the sheet is gone this is an empty lesson, so the rows and counts built on
// it become empty too.
Les LesbijlagenModel::les() const {
    return m_staat ? m_staat->les() : Les{};
}

// Drawings come first, then the files, each in the order of the lesson.
QList<LesbijlagenModel::Regel> LesbijlagenModel::regels() const {
    const Les l = les();
    QList<Regel> uit;
    uit.reserve(l.tekeningIds.size() + l.bijlagen.size());
    for (const QString& id : l.tekeningIds)
        uit.append(Regel{id, std::nullopt});
    for (const Les::Bijlage& b : l.bijlagen)
        uit.append(Regel{std::nullopt, b});
    return uit;
}

// With a limit of 5 and seven rows, this gives the first 5 until `m_alles` is set, and then all 7.
QList<LesbijlagenModel::Regel> LesbijlagenModel::getoond() const {
    QList<Regel> alle = regels();
    if (!m_alles && alle.size() > eersteRegels)
        alle.resize(eersteRegels);
    return alle;
}

qint64 LesbijlagenModel::aantal() const {
    const Les l = les();
    return l.tekeningIds.size() + l.bijlagen.size();
}

// Does not look at `m_alles`: seven rows with a limit of 5 give 2, also while everything is shown.
// With fewer rows than the limit it is 0, not negative.
qint64 LesbijlagenModel::rest() const {
    return std::max<qint64>(0, aantal() - eersteRegels);
}

// Setting the value it already has emits nothing, so a listener may write the value back from its
// handler without starting a loop. The three setters below work the same way.
void LesbijlagenModel::zetAlles(bool alles) {
    if (alles == m_alles)
        return;
    m_alles = alles;
    emit gewijzigd();
}

void LesbijlagenModel::zetSleeptErover(bool erover) {
    if (erover == m_sleeptErover)
        return;
    m_sleeptErover = erover;
    emit gewijzigd();
}

void LesbijlagenModel::zetKiezen(bool kiezen) {
    if (kiezen == m_kiezen)
        return;
    m_kiezen = kiezen;
    emit gewijzigd();
}

void LesbijlagenModel::zetUitMateriaal(bool uitMateriaal) {
    if (uitMateriaal == m_uitMateriaal)
        return;
    m_uitMateriaal = uitMateriaal;
    emit gewijzigd();
}

// A counter and not a flag, because runs can overlap: with two at work it goes 0, 1, 2, and the
// first to end brings it back to 1. Each call needs exactly one `klaar`.
void LesbijlagenModel::begin() {
    ++m_bezig;
    emit gewijzigd();
}

// Emits without messages too, since the counter has changed.
void LesbijlagenModel::klaar(const QStringList& meldingen) {
    --m_bezig;
    if (!meldingen.isEmpty()) {
        const QString tekst = meldingen.join(u'\n');
        // A second run that ends while the first one's message is open adds its lines.
        m_melding = m_melding ? *m_melding + u'\n' + tekst : tekst;
    }
    emit gewijzigd();
}

// Does nothing once the sheet is gone, so callers need no check of their own for a plain edit.
void LesbijlagenModel::wijzig(const std::function<void(Les&)>& wijziging) {
    if (m_staat)
        m_staat->wijzig(wijziging);
}

// Passes the lesson as it is now, so the files go to this lesson even when the sheet closes during
// the work.
QCoro::Task<> LesbijlagenModel::voegBestandenToe(QList<QUrl> urls) {
    return voegToe(this, m_administratie, m_staat, les(), m_bestanden, std::move(urls));
}

// Handles the files one after another, in the order given. A file that fails adds a line and the
// next one is tried; the lines are shown together at the end. Only the loss of the store ends the
// loop early.
QCoro::Task<> LesbijlagenModel::voegToe(QPointer<LesbijlagenModel> zelf,
                                        QPointer<Administratie> administratie, QPointer<Lesbladstaat> staat,
                                        Les les, Bestanden bestanden, QList<QUrl> urls) {
    // Only guarded pointers and copies cross a wait: the sheet may close while a file goes up.
    if (zelf)
        zelf->begin();
    QStringList meldingen;
    for (const QUrl& url : std::as_const(urls)) {
        if (!administratie)
            break;
        Voorbereid bestand = bereidVoor(url, bestanden);
        if (bestand.melding) {
            meldingen.append(*bestand.melding);
            continue;
        }
        const QString bestandsnaam = url.adjusted(QUrl::StripTrailingSlash).fileName();
        // Stays empty for images and PDFs, so only sound gets a length.
        std::optional<double> duur;
        if (bestand.geluid) {
            // An unplayable sound is still added, with a length of 0.
            duur = 0.0;
            if (bestanden.duur)
                duur = co_await bestanden.duur(bestand.data);
        }
        // Measuring the length may have waited, and the store can have gone in that time.
        if (!administratie)
            break;
        // The data is moved out here, so `bestand.data` must not be used after this call.
        const std::optional<Les::Bijlage> bijlage = co_await administratie->bewaarBijlage(
            std::move(bestand.data), les.id, bestand.naam, bestand.soort, duur);
        if (!administratie)
            break;
        if (!bijlage) {
            meldingen.append(aanhalen(bestandsnaam, nietBewaard));
            continue;
        }
        // `staat` becomes null when the sheet closes during a wait, and `zetBijLes` then works on
        // the store alone.
        zetBijLes(*administratie, staat, les, *bijlage);
    }
    // Also reached after a `break`, so the busy counter is lowered whichever way the loop ended.
    if (zelf)
        zelf->klaar(meldingen);
}

QCoro::Task<> LesbijlagenModel::voegMateriaalToe(Materiaalstuk stuk) {
    return kopieer(this, m_administratie, m_staat, les(), std::move(stuk));
}

QCoro::Task<> LesbijlagenModel::kopieer(QPointer<LesbijlagenModel> zelf,
                                        QPointer<Administratie> administratie, QPointer<Lesbladstaat> staat,
                                        Les les, Materiaalstuk stuk) {
    // Must come before `begin`: returning after it would leave the busy counter raised.
    if (!administratie)
        co_return;
    if (zelf)
        zelf->begin();
    const std::optional<std::pair<Les, QString>> kopie =
        co_await administratie->kopieerMateriaalNaarLes(stuk, std::move(les));
    QStringList meldingen;
    if (!kopie) {
        // A load error of the store says more than the general line, so it goes first when there
        // is one.
        meldingen.append(administratie && administratie->laadfout()
                             ? *administratie->laadfout()
                             : aanhalen(stuk.weergavenaam(), u"kon niet bij de les gezet worden."_s));
    } else if (staat) {
        // The store saved the copy; the sheet takes only what it lacks, leaving its own edits.
        const Les& bewaard = kopie->first;
        // If the sheet has drawing A and the stored lesson has A and B, only B is registered,
        // along with its name. A keeps the name it has on the sheet.
        staat->wijzig([&](Les& doel) {
            for (const QString& id : bewaard.tekeningIds)
                if (!doel.tekeningIds.contains(id))
                    doel.registreerTekening(id, std::nullopt, bewaard.tekeningnaam(id).value_or(QString()));
            for (const Les::Bijlage& b : bewaard.bijlagen)
                if (!heeftBijlage(doel, b.id))
                    doel.bijlagen.append(b);
        });
    }
    if (zelf)
        zelf->klaar(meldingen);
}

// Without an id the order is for a new drawing. The fresh uuid makes each order distinct, also
// when the same drawing is opened twice in a row.
void LesbijlagenModel::teken(std::optional<QString> tekeningId) {
    m_tekenen = Tekenopdracht{nieuweUuid(), std::move(tekeningId)};
    emit gewijzigd();
}

void LesbijlagenModel::sluitTekenen() {
    if (!m_tekenen)
        return;
    m_tekenen.reset();
    emit gewijzigd();
}

// Empty for a new drawing as well as for one without a name.
QString LesbijlagenModel::beginnaam(const Tekenopdracht& opdracht) const {
    if (!opdracht.tekeningId)
        return {};
    return les().tekeningnaam(*opdracht.tekeningId).value_or(QString());
}

// Puts the saved drawing on the lesson, in place of the one the order started from, if any. When
// that replaces a drawing under another id, the files of both go along with the save, and a
// refusal restores the old one.
void LesbijlagenModel::tekeningBewaard(const Tekenopdracht& opdracht, const QString& id,
                                       const QString& naam) {
    if (!m_staat)
        return;
    // Copied before the edit, because the old name and the presence of the old id are needed
    // afterwards.
    const Les voor = m_staat->les();
    m_staat->wijzig([&](Les& les) { les.registreerTekening(id, opdracht.tekeningId, naam); });
    const std::optional<QString> oud = opdracht.tekeningId;
    // No drawing was replaced when the order was for a new one, the id stayed the same, or the
    // lesson did not have the old one. There are then no files to exchange.
    if (!oud || *oud == id || !voor.tekeningIds.contains(*oud) || !m_administratie)
        return;
    // Refused: the drawing as it was is the lesson's again, with its name.
    const auto terug = [oud = *oud, naam = voor.tekeningnaam(*oud), id](Les& les) {
        // The new drawing may have been removed from the sheet while the answer was awaited;
        // nothing is put back then.
        const qsizetype plaats = les.tekeningIds.indexOf(id);
        if (plaats < 0)
            return;
        // Overwrites the id in its place, so the drawing keeps its position in the list.
        les.tekeningIds[plaats] = oud;
        les.tekeningnamen.remove(id);
        les.zetTekeningnaam(naam.value_or(QString()), oud);
    };
    // The first list holds the files of the replaced drawing, the second those of the new one. The
    // two removals further down fill only the first.
    bewaarMetBestanden({m_administratie->tekeningbestanden(voor.id, *oud),
                        m_administratie->tekeningbestanden(voor.id, id),
                        {}},
                       u"De tekening"_s, terug);
}

// Reads `m_staat` without a check, so the caller must have made sure that the sheet is still
// there.
void LesbijlagenModel::bewaarMetBestanden(Bestandswissel wissel, const QString& wat,
                                          std::function<void(Les&)> terug) {
    // Stored now rather than after the quiet time, and followed until the repository answered.
    meldWeigering(this, m_staat->bewaarNu(std::move(wissel), std::move(terug)), wat);
}

// Takes the model as a guarded pointer, since the answer may arrive after the sheet has closed. An
// answer for which `melding` gives no text changes nothing here.
QCoro::Task<> LesbijlagenModel::meldWeigering(QPointer<LesbijlagenModel> zelf,
                                              QCoro::Task<Bevestiging> bewaard, QString wat) {
    const Bevestiging antwoord = co_await std::move(bewaard);
    const std::optional<QString> melding = Bestandswissel::melding(wat, antwoord);
    if (!zelf || !melding)
        co_return;
    // Added below a message that is still open, so that neither is lost.
    zelf->m_melding = zelf->m_melding ? *zelf->m_melding + u'\n' + *melding : *melding;
    emit zelf->gewijzigd();
}

// An empty value clears the request. Unlike the setters for the flags above, this one and the
// similar ones below emit even when the value stays the same, so a listener must not call them
// unconditionally from its handler.
void LesbijlagenModel::zetVergroot(std::optional<Les::Bijlage> bijlage) {
    m_vergroot = std::move(bijlage);
    emit gewijzigd();
}

void LesbijlagenModel::zetBekijken(std::optional<QString> pad) {
    m_bekijken = std::move(pad);
    emit gewijzigd();
}

void LesbijlagenModel::zetHaaltOp(std::optional<QString> id) {
    m_haaltOp = std::move(id);
    emit gewijzigd();
}

void LesbijlagenModel::zetVerwijdering(std::optional<Verwijdering> verwijdering) {
    m_verwijdering = std::move(verwijdering);
    emit gewijzigd();
}

// The name is filled in before the signal, so whoever opens the question on `gewijzigd` finds the
// current name in it.
void LesbijlagenModel::hernoem(const Les::Bijlage& bijlage) {
    m_nieuweNaam = bijlage.naam;
    m_hernoemt = bijlage;
    emit gewijzigd();
}

void LesbijlagenModel::bewaarNaam() {
    if (!m_hernoemt)
        return;
    // The request is cleared before the lesson is edited, so a listener that reacts to the edit
    // already sees the question closed. Only the id is kept, as the attachment may have changed in
    // the lesson since.
    const QString id = std::exchange(m_hernoemt, std::nullopt)->id;
    // A name of only spaces becomes empty and is stored as such.
    const QString naam = Bijsnijden::witruimteEnRegeleinden(m_nieuweNaam);
    // When the attachment was removed in the meantime, no id matches and nothing is renamed.
    wijzig([&](Les& les) {
        for (Les::Bijlage& b : les.bijlagen)
            if (b.id == id)
                b.naam = naam;
    });
    // Needed besides the edit: without a sheet `wijzig` does nothing, yet the question has closed.
    emit gewijzigd();
}

void LesbijlagenModel::annuleerNaam() {
    if (!m_hernoemt)
        return;
    m_hernoemt.reset();
    emit gewijzigd();
}

void LesbijlagenModel::zetHernoemtTekening(std::optional<QString> tekeningId) {
    m_hernoemtTekening = std::move(tekeningId);
    emit gewijzigd();
}

void LesbijlagenModel::sluitMelding() {
    if (!m_melding)
        return;
    m_melding.reset();
    emit gewijzigd();
}

// Fetches the PDF, writes a local copy and makes its path available for viewing. `m_haaltOp` names
// the attachment during the fetch and is cleared at the end, after success and failure alike.
QCoro::Task<> LesbijlagenModel::openPdf(Les::Bijlage bijlage) {
    QPointer<LesbijlagenModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    if (!administratie)
        co_return;
    zetHaaltOp(bijlage.id);
    QString lesId = les().id;
    const std::optional<QByteArray> data = co_await administratie->haalBijlageOp(bijlage, std::move(lesId));
    // The model may have been destroyed during the fetch, so no member may be touched before this
    // check.
    if (!zelf)
        co_return;
    std::optional<QString> pad;
    std::optional<QString> melding;
    // Empty data counts as a failed fetch, so no empty copy is written.
    if (!data || data->isEmpty()) {
        melding = Verbindingszin::waar(pdfNietGeopend + controleerVerbinding, administratie);
    } else {
        try {
            pad = m_bestanden.bewaarKopie(bijlage, *data);
        } catch (const Bestandsfout& fout) {
            // The connection was fine: the local copy could not be written.
            melding = pdfNietGeopend + u' ' + fout.reden();
        } catch (const LeesbareFout& fout) {
            melding = pdfNietGeopend + u' ' + fout.melding();
        }
    }
    // These members are set directly, without a signal. The last call of this method emits once,
    // when path, message and busy mark are all in place.
    if (pad) {
        m_bekeken = bijlage;
        m_bekijken = pad;
    }
    if (melding)
        m_melding = m_melding ? *m_melding + u'\n' + *melding : *melding;
    zetHaaltOp(std::nullopt);
}

// Gives the player a function that fetches the sound instead of the sound itself. That function
// tests the pointers when it is called, and yields nothing if the model or the store has gone by
// then.
QCoro::Task<> LesbijlagenModel::speel(Les::Bijlage bijlage) {
    QPointer<LesbijlagenModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    // Named, not temporaries: GCC 12 destroys a temporary inside co_await twice.
    Speler::Haler haal = [zelf, administratie, bijlage]() -> QCoro::Task<std::optional<QByteArray>> {
        // The inner lambda is a coroutine without captures, so its task does not depend on a
        // lambda object that has already been destroyed.
        if (!zelf || !administratie)
            return []() -> QCoro::Task<std::optional<QByteArray>> { co_return std::nullopt; }();
        return administratie->haalBijlageOp(bijlage, zelf->les().id);
    };
    QString id = bijlage.id;
    co_await m_speler->speel(std::move(id), std::move(haal));
}

void LesbijlagenModel::noemTekening(const QString& tekeningId, const QString& naam) {
    wijzig([&](Les& les) { les.zetTekeningnaam(naam, tekeningId); });
}

// Removes nothing yet: the question carries the action to run on a yes. That action holds a
// guarded pointer and the id, so it does not depend on the row or on the model still being there.
void LesbijlagenModel::vraagVerwijdering(const Regel& regel) {
    QPointer<LesbijlagenModel> zelf(this);
    if (regel.tekeningId) {
        const QString id = *regel.tekeningId;
        zetVerwijdering(Verwijdering::maak(u"deze tekening"_s, [zelf, id] {
            if (zelf)
                zelf->verwijderTekening(id);
        }));
    } else if (regel.bijlage) {
        const QString id = regel.bijlage->id;
        zetVerwijdering(Verwijdering::maak(u"deze bijlage"_s, [zelf, id] {
            if (zelf)
                zelf->verwijderBijlage(id);
        }));
    }
}

// Takes the attachment off the sheet at once, then saves with its files attached. An unknown id
// changes nothing in the lesson.
void LesbijlagenModel::verwijderBijlage(const QString& bijlageId) {
    if (!m_staat)
        return;
    // Stopped first, so a sound does not play on after its row has gone.
    if (m_speler->speelt() == bijlageId)
        m_speler->stop();
    const Les voor = m_staat->les();
    const auto plek = std::ranges::find(voor.bijlagen, bijlageId, &Les::Bijlage::id);
    if (plek == voor.bijlagen.end())
        return;
    // A copy of its own, which the undo function can keep and insert later.
    const Les::Bijlage bijlage = *plek;
    wijzig(
        [&](Les& les) { les.bijlagen.removeIf([&](const Les::Bijlage& b) { return b.id == bijlageId; }); });
    if (!m_administratie)
        return;
    // Refused: the attachment comes back where it was.
    const auto terug = [voor, bijlage](Les& les) {
        // If the attachment is already back in the lesson, inserting it again would give two rows
        // with one id.
        if (std::ranges::find(les.bijlagen, bijlage.id, &Les::Bijlage::id) != les.bijlagen.end())
            return;
        // The position comes from the lesson before the removal and is capped at the present
        // length: an attachment that stood at index 2 goes in at index 1 when only one is left.
        const qsizetype plaats =
            std::ranges::find(voor.bijlagen, bijlage.id, &Les::Bijlage::id) - voor.bijlagen.begin();
        les.bijlagen.insert(std::min(plaats, les.bijlagen.size()), bijlage);
    };
    // The file goes only once the stored lesson no longer points to it.
    bewaarMetBestanden({m_administratie->bijlagebestanden(bijlage, voor.id), {}, {}},
                       u"Het verwijderen van \u201C"_s + Bijlagetaken::titel(bijlage) + u"\u201D"_s, terug);
}

// Follows the same steps as `verwijderBijlage`: copy, edit, then a save with the files and an undo
// function.
void LesbijlagenModel::verwijderTekening(const QString& tekeningId) {
    if (!m_staat)
        return;
    // Taken before the edit, as the undo needs the old position and name.
    const Les voor = m_staat->les();
    wijzig([&](Les& les) { les.verwijderTekening(tekeningId); });
    // For a drawing the lesson did not have, there are no files to remove and nothing to restore.
    if (!m_administratie || !voor.tekeningIds.contains(tekeningId))
        return;
    // Refused: the drawing comes back where it was, with its name.
    const auto terug = [voor, tekeningId](Les& les) {
        if (les.tekeningIds.contains(tekeningId))
            return;
        // The same cap as for attachments: other drawings may have gone in the meantime, and the
        // index must not lie past the end.
        const qsizetype plaats = voor.tekeningIds.indexOf(tekeningId);
        les.tekeningIds.insert(std::min(plaats, les.tekeningIds.size()), tekeningId);
        les.zetTekeningnaam(voor.tekeningnaam(tekeningId).value_or(QString()), tekeningId);
    };
    bewaarMetBestanden({m_administratie->tekeningbestanden(voor.id, tekeningId), {}, {}},
                       u"Het verwijderen van de tekening"_s, terug);
}

// Can be null, as the checks above allow for, so a caller has to test the result.
Administratie* LesbijlagenModel::administratie() const {
    return m_administratie;
}

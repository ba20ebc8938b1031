/*
 * Words an attachment row, stores a list of files one by one and writes the copy an attachment is
 * opened from. Reading, measuring, rewriting and writing go through `Bijlagebestanden`, storing
 * through the `Opladen` callback. Failures handled here come back as lines to show.
 */
#include "Tarsendo/Bijlagen/Bijlagetaken.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bestandsfout.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/LeesbareFout.h"
#include "Kern/Jaarplannen/Jaarplanbijlagefout.h"
#include "Kern/Materiaal/Bijlagesoort.h"
#include "Tarsendo/Onderdelen/Verbindingszin.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

QString Bijlagetaken::titel(const Les::Bijlage& bijlage) {
    return bijlage.naam.isEmpty() ? standaardnaam : bijlage.naam;
}

QString Bijlagetaken::ondertitel(const Les::Bijlage& bijlage) {
    // The month name follows the Belgian calendar's locale. The moment goes to local time before
    // its date is taken: 23:30 UTC on 2 March is 3 March on a computer at UTC+1.
    const QLocale taal = belgischeKalender().locale();
    return Bijlagesoort::naam(bijlage.soort) + u" · "_s +
           taal.toString(bijlage.gemaaktOp.toLocalTime().date(), u"d MMMM yyyy"_s);
}

// The parameters are taken by value because the coroutine suspends at each upload; references to
// the caller's objects could be gone when it resumes.
QCoro::Task<QStringList> Bijlagetaken::voegToe(QList<QUrl> urls, Bijlagebestanden bestanden,
                                               Opladen opladen) {
    QStringList geweigerd;
    QStringList meldingen;
    for (const QUrl& url : std::as_const(urls)) {
        const QString pad = url.toLocalFile();
        // A dropped folder may end in a slash; its name is still what the teacher sees.
        const QString naam = QFileInfo(url.adjusted(QUrl::StripTrailingSlash).path()).completeBaseName();
        QString soort = url.isLocalFile() ? Bijlagesoort::soortVanBestand(pad) : QString();
        if (!Bijlagesoort::isAanvaard(soort)) {
            geweigerd.append(naam);
            continue;
        }
        const bool isBeeld = soort.startsWith(u"image/"_s);
        // Measured before anything is read: only an image can still shrink below the limit.
        const std::optional<qint64> grootte = bestanden.grootte(pad);
        if (!grootte) {
            geweigerd.append(naam);
            continue;
        }
        // The limit itself is already too much: an image of 209,715,200 bytes (200 × 1024 × 1024)
        // is refused, one byte less passes.
        if (*grootte >= (isBeeld ? grootsteBeeld : Administratie::maximaleBijlagegrootte)) {
            meldingen.append(Jaarplanbijlagefout::teGroot(naam).melding());
            continue;
        }
        std::optional<QByteArray> data = bestanden.lees(pad);
        if (!data) {
            geweigerd.append(naam);
            continue;
        }
        // Without a rewriter, or when it yields nothing, the original bytes go out under their own
        // kind.
        if (isBeeld && bestanden.herschrijf) {
            if (std::optional<QByteArray> jpeg = bestanden.herschrijf(*data)) {
                data = std::move(jpeg);
                soort = Bijlagesoort::inhoudstype;
            }
        }
        std::optional<QCoro::Task<>> taak = opladen(std::move(*data), naam, soort);
        // Leaving the loop rather than the function keeps the lines gathered so far.
        if (!taak)
            break;
        // A failed upload only adds its line; the next file still gets its turn.
        try {
            co_await std::move(*taak);
        } catch (const LeesbareFout& fout) {
            meldingen.append(fout.melding());
        } catch (const std::exception& fout) {
            meldingen.append(QString::fromUtf8(fout.what()));
        }
    }
    if (!geweigerd.isEmpty())
        meldingen.append(nietToegevoegd + geweigerd.join(u", "_s) + welToegelaten);
    co_return meldingen;
}

// Exactly one of the two fields is filled. Empty data counts as a failed fetch, so no empty copy
// is written.
Bijlagetaken::Kopie Bijlagetaken::maakKopie(const Bijlagebestanden& bestanden, const Les::Bijlage& bijlage,
                                            const std::optional<QByteArray>& data,
                                            const Administratie* administratie) {
    if (!data || data->isEmpty())
        return {.pad = std::nullopt, .melding = Verbindingszin::waar(nietOpgehaald, administratie)};
    try {
        return {.pad = bestanden.bewaarKopie(bijlage, *data), .melding = std::nullopt};
    } catch (const Bestandsfout& fout) {
        return {.pad = std::nullopt, .melding = nietGeopend + fout.reden()};
    } catch (const LeesbareFout& fout) {
        return {.pad = std::nullopt, .melding = nietGeopend + fout.melding()};
    }
}

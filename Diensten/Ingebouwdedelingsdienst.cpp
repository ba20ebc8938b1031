/*
 * Reads a colleague's score from, and redeems share codes in, the database and storage files on
 * this computer. A read goes from haalGeleendePartituur through haal, which checks the path and
 * the reader's right, to leesWerkbestand, which checks the work itself before its bytes are read.
 * A code goes from neemCodeOp to neemOp, which marks the share as used and adds the reader to the
 * owner's meelezers in one transaction. Both public entries gather refusals as a sentence and
 * throw it as a Delingsfout once their handlers are done.
 */
#include "Diensten/Ingebouwdedelingsdienst.h"

#include "Diensten/Partituuropslag.h"
#include "Kern/Administratie/Delingsfout.h"
#include "Kern/Basis/Padsegment.h"
#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Bibliotheek/Codewoord.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Opslagvorm/Documentlezer.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Collectieverwijzing.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Documentopslag.h"
#include "Wolk/Wolkapp.h"
#include "Wolk/Wolkfout.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

Ingebouwdedelingsdienst::Ingebouwdedelingsdienst(Aanmeldclient* aanmelding, Databankbron databank,
                                                 Serverinzage inzage)
    : m_aanmelding(aanmelding), m_databank(std::move(databank)), m_inzage(std::move(inzage)) {
    if (!m_databank)
        m_databank = []() -> Documentdatabank& { return Wolkapp::configureer().databank(); };
}

// Without a sign-in client the uid is empty, which haal treats as nobody signed in.
QString Ingebouwdedelingsdienst::huidigeUid() const {
    return m_aanmelding ? m_aanmelding->huidigeUid() : QString();
}

// The arguments are taken by value, so they live in the coroutine's frame and not with a caller
// that may be gone by the time it resumes.
QCoro::Task<QByteArray> Ingebouwdedelingsdienst::haalGeleendePartituur(QString eigenaarId,
                                                                       QString opslagPad) {
    // Thrown outside the handlers: GCC 12 mishandles a throw from a handler in a coroutine.
    std::optional<QString> melding;
    QByteArray data;
    try {
        QCoro::Task<QByteArray> halen = haal(std::move(eigenaarId), std::move(opslagPad));
        data = co_await halen;
    } catch (const LeesbareFout& fout) {
        melding = fout.melding();
    } catch (const Wolkfout& fout) {
        melding = fout.melding();
    } catch (const std::exception& fout) {
        melding = QString::fromUtf8(fout.what());
    } catch (...) {
        melding = u"onbekende fout."_s;
    }
    if (melding)
        throw Delingsfout(*melding);
    co_return data;
}

QCoro::Task<QByteArray> Ingebouwdedelingsdienst::haal(QString eigenaarId, QString opslagPad) {
    // Everything that comes from outside is checked before it names a document or a file.
    if (!Padsegment::isVeilig(eigenaarId))
        throw Delingsfout(geenCollega);
    const QStringList delen = opslagPad.split(u'/');
    // The size is tested first, so the indexes below it exist. With eigenaarId "A",
    // "leerkrachten/A/werken/W/f.pdf" splits into five parts and passes, and delen[3] gives the
    // work "W"; "leerkrachten/A/werken/W" has four and is refused, as is a path under another
    // owner.
    const bool inWerken = delen.size() == 5 && delen[0] == u"leerkrachten"_s && delen[1] == eigenaarId &&
                          delen[2] == u"werken"_s &&
                          std::all_of(delen.cbegin(), delen.cend(), Padsegment::isVeilig);
    if (!inWerken)
        throw Delingsfout(nietInBibliotheek);
    const QString uid = huidigeUid();
    if (uid.isEmpty())
        throw Delingsfout(nietAangemeld);

    // The reader's right is the record only the server writes when a code is redeemed, not a share
    // a client could have written.
    if (!m_inzage.leestMee(uid, eigenaarId))
        throw Delingsfout(nietMeerGedeeld);
    co_return leesWerkbestand(eigenaarId, delen[3], opslagPad);
}

// Being allowed to read with the owner is not enough: the work must still exist, be readable, not
// be private, and list this very file. The file is opened last, after all of these hold.
QByteArray Ingebouwdedelingsdienst::leesWerkbestand(const QString& eigenaarId, const QString& werkId,
                                                    const QString& opslagPad) const {
    const QString werkpad = u"leerkrachten/"_s + eigenaarId + u"/werken/"_s + werkId;
    const std::optional<QCborMap> document = m_inzage.document(werkpad);
    if (!document)
        throw Delingsfout(nietMeerInBibliotheek);
    Werk werk;
    try {
        werk = Documentlezer::lees(QCborValue(*document), &Werk::lees, werkpad);
    } catch (const std::exception&) {
        throw Delingsfout(werkOnleesbaar);
    }
    if (werk.prive)
        throw Delingsfout(werkPrive);
    // The paths are compared as whole strings, so a well-formed path that the work no longer lists
    // is refused even when its file is still stored.
    const bool vermeld = std::any_of(werk.bestanden.cbegin(), werk.bestanden.cend(),
                                     [&](const Werk::Bestand& b) { return b.opslagPad == opslagPad; });
    if (!vermeld)
        throw Delingsfout(nietMeerInBibliotheek);
    try {
        return m_inzage.bestand(opslagPad, Partituuropslag::maximaleDownload);
    } catch (const Wolkfout& fout) {
        if (fout.domein() == Wolkfout::opslagdomein() && fout.code() == Wolkfout::objectNietGevonden)
            throw Delingsfout(nietInOpslag);
        if (fout.domein() == Wolkfout::opslagdomein() && fout.code() == Wolkfout::downloadTeGroot)
            throw Delingsfout(teGroot);
        // Any other storage error keeps its type and gets its sentence in haalGeleendePartituur.
        throw;
    }
}

namespace {

const QString delingen = u"delingen"_s;

// The filter is on the code alone, so shares already used or of another owner can come back too;
// the callers sift them.
QList<Documentopslag::Document> delingenMetCode(Documentopslag& opslag, const QString& code) {
    return opslag.zoek(delingen, {Zoekfilter{u"code"_s, Zoekfilter::Soort::gelijkAan, QCborArray{code}}});
}

// A missing ontvangerId, or one that is no string, reads as empty and so counts as unused.
bool isOngebruikt(const QCborMap& deling) {
    return deling.value(u"ontvangerId"_s).toString().isEmpty();
}

} // namespace

QCoro::Task<QString> Ingebouwdedelingsdienst::neemCodeOp(QString code) {
    const std::optional<Gebruiker> gebruiker =
        m_aanmelding ? m_aanmelding->huidigeGebruiker() : std::optional<Gebruiker>();
    if (!gebruiker || gebruiker->uid.isEmpty())
        throw Delingsfout(codeNietAangemeld);
    // A display name of only spaces counts as none, and the email address takes its place.
    const QString naam =
        gebruiker->weergavenaam.trimmed().isEmpty() ? gebruiker->email : gebruiker->weergavenaam;
    std::optional<QString> melding;
    QString eigenaar;
    try {
        // The result is the owner's name to show, not an id. Errors of other types than the two
        // caught here pass on to the caller unchanged.
        eigenaar = neemOp(Codewoord::normaliseer(code), gebruiker->uid, naam);
    } catch (const LeesbareFout& fout) {
        melding = fout.melding();
    } catch (const Wolkfout& fout) {
        melding = fout.melding();
    }
    if (melding)
        throw Delingsfout(*melding);
    co_return eigenaar;
}

QString Ingebouwdedelingsdienst::neemOp(const QString& code, const QString& uid, const QString& naam) const {
    if (code.isEmpty())
        throw Delingsfout(codeOnbekend);
    const QString map = m_inzage.datamap();
    const QString gedeeld = Documentdatabank::gedeeldbestand(map);
    // A first look names the owner, whose file the transaction must hold as well.
    QString eigenaarId;
    {
        Documentopslag eigen(Documentdatabank::accountbestand(map, uid), gedeeld);
        for (const Documentopslag::Document& d : delingenMetCode(eigen, code)) {
            if (isOngebruikt(d.inhoud)) {
                eigenaarId = d.inhoud.value(u"eigenaarId"_s).toString();
                break;
            }
        }
    }
    // No unused share leaves eigenaarId empty, which never equals uid, since neemCodeOp refuses an
    // empty one.
    if (eigenaarId == uid)
        throw Delingsfout(eigenCode);
    const QString eigenaarbestand = Documentdatabank::accountbestand(map, eigenaarId);
    if (!Padsegment::isVeilig(eigenaarId) || !QFileInfo(eigenaarbestand).isFile())
        throw Delingsfout(codeOnbekend);

    // Checked again and set under the write lock: of two colleagues with one code, one gets it.
    Documentopslag opslag(eigenaarbestand, gedeeld);
    opslag.begin();
    try {
        std::optional<Documentopslag::Document> gevonden;
        // The owner is compared again because only that owner's file is open here: an unused share
        // of someone else with the same code must not be taken.
        for (const Documentopslag::Document& d : delingenMetCode(opslag, code)) {
            if (isOngebruikt(d.inhoud) && d.inhoud.value(u"eigenaarId"_s).toString() == eigenaarId) {
                gevonden = d;
                break;
            }
        }
        if (!gevonden)
            throw Delingsfout(codeOnbekend);
        QCborMap nieuw = gevonden->inhoud;
        nieuw.insert(u"ontvangerId"_s, uid);
        nieuw.insert(u"ontvangerNaam"_s, naam);
        nieuw.insert(u"gebruiktOp"_s, Tijdwaarde::schrijf(QDateTime::currentDateTimeUtc()));
        // The share and the reader's record are both written before bevestig, so a failure in
        // between leaves neither a used code without a reader nor a reader without a used code.
        opslag.schrijf(delingen, gevonden->id, gevonden->inhoud, nieuw);
        const QString meelezers = u"leerkrachten/"_s + eigenaarId + u"/meelezers"_s;
        const QCborMap meelezer{{u"id"_s, uid}, {u"naam"_s, naam}, {u"delingId"_s, gevonden->id}};
        // The record is stored under the reader's uid, so a reader has one per owner: after
        // redeeming shares D1 and then D2 of the same owner, it holds delingId D2.
        opslag.schrijf(meelezers, uid, opslag.lees(meelezers, uid), meelezer);
        opslag.bevestig();
        // As the cloud answers a share without the owner's name.
        const QString eigenaarNaam = nieuw.value(u"eigenaarNaam"_s).toString();
        return eigenaarNaam.trimmed().isEmpty() ? u"een collega"_s : eigenaarNaam;
    } catch (...) {
        // This also covers the codeOnbekend thrown above, so the transaction does not stay open;
        // the rethrow keeps the type that neemCodeOp catches on.
        opslag.draaiTerug();
        throw;
    }
}

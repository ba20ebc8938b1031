#include "Diensten/Ingebouwdedelingsdienst.h"

#include "Diensten/Partituuropslag.h"
#include "Kern/Administratie/Delingsfout.h"
#include "Kern/Basis/Padsegment.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Opslagvorm/Documentlezer.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Collectieverwijzing.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Wolkapp.h"
#include "Wolk/Wolkfout.h"

#include <algorithm>

using namespace Qt::StringLiterals;

Ingebouwdedelingsdienst::Ingebouwdedelingsdienst(Aanmeldclient* aanmelding, Databankbron databank,
                                                 Serverinzage inzage)
    : m_aanmelding(aanmelding), m_databank(std::move(databank)), m_inzage(std::move(inzage)) {
    if (!m_databank)
        m_databank = []() -> Documentdatabank& { return Wolkapp::configureer().databank(); };
}

QString Ingebouwdedelingsdienst::huidigeUid() const {
    return m_aanmelding ? m_aanmelding->huidigeUid() : QString();
}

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
    const bool inWerken = delen.size() == 5 && delen[0] == u"leerkrachten"_s && delen[1] == eigenaarId &&
                          delen[2] == u"werken"_s &&
                          std::all_of(delen.cbegin(), delen.cend(), Padsegment::isVeilig);
    if (!inWerken)
        throw Delingsfout(nietInBibliotheek);
    const QString uid = huidigeUid();
    if (uid.isEmpty())
        throw Delingsfout(nietAangemeld);

    // The reader's own right: the shares that name it as recipient.
    const Zoekvraag delingen = m_databank()
                                   .collectie(u"delingen"_s)
                                   .waarGelijkAan(u"ontvangerId"_s, uid)
                                   .waarGelijkAan(u"eigenaarId"_s, eigenaarId);
    QCoro::Task<Zoekresultaat> zoeken = delingen.haalOp();
    const Zoekresultaat gedeeld = co_await zoeken;
    // Whoever signed in meanwhile was not the one the share was checked for.
    if (huidigeUid() != uid)
        throw Delingsfout(nietAangemeld);
    if (gedeeld.isLeeg())
        throw Delingsfout(nietMeerGedeeld);
    co_return leesWerkbestand(eigenaarId, delen[3], opslagPad);
}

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
        throw;
    }
}

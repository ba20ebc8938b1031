/*
 * Reads accounts' documents and files straight from the data folder, without asking who is signed
 * in. The document methods first check the shape of the path or ids, then that the account's
 * database file exists, and open a store on it for just that call. `bestand` skips the database
 * and reads through the local file storage. The caller must have established the right to read,
 * for which `leestMee` answers one case.
 */
#include "Wolk/Serverinzage.h"

#include "Wolk/Documentdatabank.h"
#include "Wolk/Documentopslag.h"
#include "Wolk/Documentpad.h"
#include "Wolk/Opslagclient.h"
#include "Wolk/Wolkfout.h"

#include <QCborArray>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// leerkrachten/{id}, and `diepte` segments at least.
bool inAccount(const QStringList& delen, qsizetype diepte) {
    // The length comes first, so `first` is not called on an empty list.
    return delen.size() >= diepte && delen.first() == u"leerkrachten"_s;
}

} // namespace

std::optional<QCborMap> Serverinzage::document(const QString& pad) const {
    const QStringList delen = Documentpad::databanksegmenten(pad);
    // Collections and documents alternate, so a document has an even number of parts:
    // leerkrachten/u1 and leerkrachten/u1/werken/w1 pass, leerkrachten/u1/werken does not.
    if (!inAccount(delen, 2) || delen.size() % 2 != 0) {
        throw Wolkfout::databank(Wolkfout::ongeldigArgument, u"%1 is geen document van een account."_s.arg(
                                                                 Documentpad::vermeldbaar(pad)));
    }
    // A missing account has no file; opening one would make it.
    const QString bestand = Documentdatabank::accountbestand(m_map, delen.at(1));
    if (!QFileInfo(bestand).isFile()) {
        return std::nullopt;
    }
    Documentopslag opslag(bestand, Documentdatabank::gedeeldbestand(m_map));
    // For leerkrachten/u1/werken/w1 this reads id w1 in collection leerkrachten/u1/werken.
    return opslag.lees(delen.mid(0, delen.size() - 1).join(u'/'), delen.last());
}

QMap<QString, QByteArray> Serverinzage::zoek(const QString& collectie,
                                             const QList<Zoekfilter>& filters) const {
    const QStringList delen = Documentpad::databanksegmenten(collectie);
    if (!inAccount(delen, 3) || delen.size() % 2 != 1) {
        throw Wolkfout::databank(Wolkfout::ongeldigArgument, u"%1 is geen collectie van een account."_s.arg(
                                                                 Documentpad::vermeldbaar(collectie)));
    }
    QMap<QString, QByteArray> uit;
    const QString bestand = Documentdatabank::accountbestand(m_map, delen.at(1));
    if (!QFileInfo(bestand).isFile()) {
        return uit;
    }
    Documentopslag opslag(bestand, Documentdatabank::gedeeldbestand(m_map));
    for (const Documentopslag::Document& d : opslag.zoekOpgeslagen(delen.join(u'/'), filters)) {
        // The end is only a hint: ids arriving in ascending order go in without a search, others
        // still land in their place.
        uit.insert(uit.cend(), d.id, d.cbor);
    }
    return uit;
}

bool Serverinzage::leestMee(const QString& lezer, const QString& eigenaar) const {
    // Checked before the ids become part of a file name and a path; reading one's own library is
    // no share, so equal ids give false.
    if (!Documentpad::geldigSegment(lezer) || !Documentpad::geldigSegment(eigenaar) || lezer == eigenaar) {
        return false;
    }
    const QString bestand = Documentdatabank::accountbestand(m_map, eigenaar);
    if (!QFileInfo(bestand).isFile()) {
        return false;
    }
    // Either side may end a share by deleting it, and the reader cannot delete the record in the
    // owner's tree: the right ends with whichever of the two goes first.
    Documentopslag opslag(bestand, Documentdatabank::gedeeldbestand(m_map));
    const QString meelezers = u"leerkrachten/"_s + eigenaar + u"/meelezers"_s;
    if (!opslag.lees(meelezers, lezer)) {
        return false;
    }
    // Both filters must match on one and the same share, so a share of this owner with someone
    // else does not count.
    const QList<Zoekfilter> deling{
        Zoekfilter{u"eigenaarId"_s, Zoekfilter::Soort::gelijkAan, QCborArray{eigenaar}},
        Zoekfilter{u"ontvangerId"_s, Zoekfilter::Soort::gelijkAan, QCborArray{lezer}}};
    return !opslag.zoekOpgeslagen(u"delingen"_s, deling).isEmpty();
}

QByteArray Serverinzage::bestand(const QString& pad, qint64 maximum) const {
    if (!inAccount(Documentpad::segmenten(pad, Wolkfout::opslagOngeldigArgument), 3)) {
        throw Wolkfout::opslag(Wolkfout::opslagOngeldigArgument,
                               u"%1 is geen bestand van een account."_s.arg(pad));
    }
    return Opslagclient::leesIngebouwd(m_map, pad, maximum);
}

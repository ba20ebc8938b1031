/*
 * Reads the cloud configuration from JSON, checks it and derives the service addresses from it.
 * What lees finds unusable goes through onbruikbaar, which always throws, so each step can rely on
 * the checks before it. The address methods put the fields into URLs without checking them again.
 * Each service goes to its emulator when that field is filled, otherwise to the public one.
 */
#include "Wolk/Wolkconfiguratie.h"

#include "Wolk/Wolkfout.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void onbruikbaar(const QString& bestand, const QString& reden) {
    throw Wolkfout::databank(Wolkfout::ongeldigArgument,
                             u"De cloudconfiguratie %1 is niet bruikbaar: %2"_s.arg(bestand, reden));
}

// A host name or address with a port, nothing that could change the rest of a URL.
bool geldigeHost(const QString& host) {
    // The anchors matter: localhost:8080 passes, localhost:8080/x does not, nor does a name
    // without a port.
    static const QRegularExpression vorm(uR"(^[A-Za-z0-9.\-]+:[0-9]{1,5}$)"_s);
    return vorm.match(host).hasMatch();
}

QUrl metSleutel(QUrl adres, const QString& sleutel) {
    QUrlQuery vraag;
    vraag.addQueryItem(u"key"_s, sleutel);
    adres.setQuery(vraag);
    return adres;
}

} // namespace

std::optional<Wolkconfiguratie> Wolkconfiguratie::lees(const QString& bestand) {
    QFile f(bestand);
    // Only absence means no configuration; a file that exists but cannot be opened is an error.
    if (!f.exists()) {
        return std::nullopt;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        onbruikbaar(bestand, f.errorString());
    }
    QJsonParseError fout;
    const QJsonDocument json = QJsonDocument::fromJson(f.readAll(), &fout);
    // Also catches valid JSON whose root is no object, such as an array.
    if (!json.isObject()) {
        onbruikbaar(bestand, fout.errorString());
    }
    const QJsonObject o = json.object();
    Wolkconfiguratie c;
    // A missing key or a value of another type becomes an empty string; the checks below refuse
    // that for projectId only.
    c.projectId = o.value(u"projectId"_s).toString();
    c.apiSleutel = o.value(u"apiSleutel"_s).toString();
    c.opslagemmer = o.value(u"opslagemmer"_s).toString();
    c.googleClientId = o.value(u"googleClientId"_s).toString();
    // Without this map all three stay empty, which selects the public services.
    const QJsonObject emulatoren = o.value(u"emulatoren"_s).toObject();
    c.databankEmulator = emulatoren.value(u"databank"_s).toString();
    c.aanmeldEmulator = emulatoren.value(u"aanmelding"_s).toString();
    c.opslagEmulator = emulatoren.value(u"opslag"_s).toString();

    // 2 to 63 characters; a slash is excluded, as the id becomes part of the database path.
    static const QRegularExpression projectvorm(uR"(^[a-z0-9][a-z0-9\-]{1,62}$)"_s);
    if (!projectvorm.match(c.projectId).hasMatch()) {
        onbruikbaar(bestand, u"\u201CprojectId\u201D ontbreekt of is ongeldig"_s);
    }
    static const QRegularExpression emmervorm(uR"(^[A-Za-z0-9._\-]*$)"_s);
    if (!emmervorm.match(c.opslagemmer).hasMatch()) {
        onbruikbaar(bestand, u"\u201Copslagemmer\u201D is ongeldig"_s);
    }
    for (const QString& host : {c.databankEmulator, c.aanmeldEmulator, c.opslagEmulator}) {
        if (!host.isEmpty() && !geldigeHost(host)) {
            onbruikbaar(bestand, u"een emulator moet als \u201Chost:poort\u201D opgegeven zijn"_s);
        }
    }
    return c;
}

QString Wolkconfiguratie::databanknaam() const {
    return u"projects/%1/databases/(default)"_s.arg(projectId);
}

QString Wolkconfiguratie::databankdoel() const {
    return databankEmulator.isEmpty() ? u"firestore.googleapis.com:443"_s : databankEmulator;
}

QUrl Wolkconfiguratie::aanmeldadres(const QString& methode) const {
    // With an emulator the public host name becomes the first part of the path, over plain http.
    const QString basis = aanmeldEmulator.isEmpty()
                              ? u"https://identitytoolkit.googleapis.com/v1/"_s
                              : u"http://%1/identitytoolkit.googleapis.com/v1/"_s.arg(aanmeldEmulator);
    return metSleutel(QUrl(basis + methode), apiSleutel);
}

QUrl Wolkconfiguratie::tokenadres() const {
    const QString basis = aanmeldEmulator.isEmpty()
                              ? u"https://securetoken.googleapis.com/v1/token"_s
                              : u"http://%1/securetoken.googleapis.com/v1/token"_s.arg(aanmeldEmulator);
    return metSleutel(QUrl(basis), apiSleutel);
}

QUrl Wolkconfiguratie::opslagadres() const {
    const QString basis = opslagEmulator.isEmpty() ? u"https://firebasestorage.googleapis.com"_s
                                                   : u"http://%1"_s.arg(opslagEmulator);
    // The bucket is one path segment; its check in lees keeps slashes out. No key is added here.
    return QUrl(basis + u"/v0/b/%1/o"_s.arg(opslagemmer));
}

#include "Tarsendo/Onderdelen/Mailprogramma.h"

#include <QDesktopServices>

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Set only while `open` runs, on the main thread; a message from another thread meanwhile is read
// through the same filter.
QtMessageHandler vorige = nullptr;
QStringList verborgen;
QString plaatsvervanger;

void filter(QtMsgType soort, const QMessageLogContext& context, const QString& tekst) {
    QString schoon = tekst;
    for (const QString& vorm : std::as_const(verborgen))
        schoon.replace(vorm, plaatsvervanger);
    if (vorige)
        vorige(soort, context, schoon);
}

QString voluitGelezen(const QUrl& adres) {
    QString uit = adres.scheme() + u':' + adres.path(QUrl::FullyDecoded);
    if (adres.hasQuery())
        uit += u'?' + adres.query(QUrl::FullyDecoded);
    if (adres.hasFragment())
        uit += u'#' + adres.fragment(QUrl::FullyDecoded);
    return uit;
}

} // namespace

namespace Mailprogramma {

bool open(const QUrl& adres) {
    if (!adres.isValid())
        return false;
    // Every form Qt may print it in, the longest first so no part of one is left behind. Qt refuses to
    // put the whole address together fully decoded, so that form is put together from its parts.
    verborgen = QStringList{QString::fromLatin1(adres.toEncoded()), adres.toString(), adres.toDisplayString(),
                            voluitGelezen(adres)};
    verborgen.removeDuplicates();
    verborgen.removeAll(QString());
    std::sort(verborgen.begin(), verborgen.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    plaatsvervanger = adres.scheme() + u":…"_s;
    vorige = qInstallMessageHandler(filter);
    const bool geopend = QDesktopServices::openUrl(adres);
    qInstallMessageHandler(vorige);
    vorige = nullptr;
    verborgen.clear();
    return geopend;
}

} // namespace Mailprogramma

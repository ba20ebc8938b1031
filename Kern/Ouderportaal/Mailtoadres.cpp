#include "Kern/Ouderportaal/Mailtoadres.h"

#include "Kern/Ouderportaal/Mailkop.h"

#include <QByteArrayList>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// The at sign may stand in a path and a query as it is; every other character not unreserved is
// encoded, the comma between two addresses among them.
QByteArray adressen(const QStringList& lijst) {
    QByteArrayList uit;
    for (const QString& adres : lijst)
        if (!Mailkop::adresfout(adres))
            uit.append(QUrl::toPercentEncoding(Mailkop::adres(adres), "@"));
    return uit.join(',');
}

QString metCrlf(const QString& tekst) {
    static const QRegularExpression regeleinde(u"\r\n|\r|\n"_s);
    QString uit = tekst;
    return uit.replace(regeleinde, u"\r\n"_s);
}

} // namespace

namespace Mailtoadres {

QUrl maak(const QStringList& naar, const QString& onderwerp, const QString& tekst, const QStringList& bcc) {
    QByteArrayList velden;
    if (const QByteArray blind = adressen(bcc); !blind.isEmpty())
        velden.append("bcc=" + blind);
    if (const QString regel = Mailkop::onderwerp(onderwerp); !regel.isEmpty())
        velden.append("subject=" + QUrl::toPercentEncoding(regel));
    if (!tekst.isEmpty())
        velden.append("body=" + QUrl::toPercentEncoding(metCrlf(tekst)));
    QByteArray adres = "mailto:" + adressen(naar);
    if (!velden.isEmpty())
        adres += '?' + velden.join('&');
    return QUrl::fromEncoded(adres, QUrl::StrictMode);
}

} // namespace Mailtoadres

#include "Kern/Basis/Productsite.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QString Productsite::adres() {
    // A setting, kept in one place; the environment may point a test build at another site.
    static const QString adres = [] {
        QString eigen = qEnvironmentVariable("PALVARO_SITE");
        while (eigen.endsWith(u'/'))
            eigen.chop(1);
        return eigen.isEmpty() ? u"https://palvaro.be"_s : eigen;
    }();
    return adres;
}

QString Productsite::portaaladres() {
    const QUrl site(adres());
    return (site.host().isEmpty() ? adres() : site.host()) + u"/ouders"_s;
}

QString Productsite::portaallink() {
    return adres() + u"/ouders"_s;
}

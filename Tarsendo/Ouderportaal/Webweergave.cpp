#include "Tarsendo/Ouderportaal/Webweergave.h"

#include "Tarsendo/Onderdelen/Placeholder.h"

namespace Webweergave {

namespace {

Maker& huidige() {
    static Maker maker;
    return maker;
}

} // namespace

bool zelfdeOorsprong(const QUrl& adres, const QUrl& oorsprong) {
    return adres.isValid() && !adres.host().isEmpty() &&
           adres.scheme().compare(oorsprong.scheme(), Qt::CaseInsensitive) == 0 &&
           adres.host().compare(oorsprong.host(), Qt::CaseInsensitive) == 0 &&
           adres.port(adres.scheme() == u"http" ? 80 : 443) ==
               oorsprong.port(oorsprong.scheme() == u"http" ? 80 : 443);
}

void zetMaker(Maker maker) {
    huidige() = std::move(maker);
}

bool heeftMaker() {
    return bool(huidige());
}

QWidget* maak(const QUrl& adres, const QUrl& oorsprong, QWidget* ouder) {
    if (huidige())
        return huidige()(adres, oorsprong, ouder);
    auto* leeg = new Placeholder(zonderWebweergave, std::nullopt, ouder);
    return leeg;
}

} // namespace Webweergave

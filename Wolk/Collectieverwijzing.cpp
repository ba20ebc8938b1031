/*
 * Lets a query stand on a path only after checking that it names a collection, and makes
 * references to documents below it, with a random id where none is given.
 */
#include "Wolk/Collectieverwijzing.h"

#include "Wolk/Documentdatabank.h"
#include "Wolk/Documentpad.h"
#include "Wolk/Documentverwijzing.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {
QString gecontroleerdeCollectie(const QString& pad) {
    const QStringList delen = Documentpad::databanksegmenten(pad);
    // An odd number of segments is a collection: three pass, two throw.
    if (delen.size() % 2 == 0) {
        throw Wolkfout::databank(Wolkfout::ongeldigArgument, u"\u201C%1\u201D is geen collectie."_s.arg(pad));
    }
    return pad;
}

QString automatischeId() {
    static const QString tekens = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"_s;
    QString id;
    for (int i = 0; i < 20; ++i) {
        // 62 characters over 20 places give about 119 random bits, so no lookup for a taken id is
        // made.
        id += tekens.at(QRandomGenerator::system()->bounded(int(tekens.size())));
    }
    return id;
}
} // namespace

// The check runs while the base's argument is evaluated, so a refused path throws before any query
// exists.
Collectieverwijzing::Collectieverwijzing(Documentdatabank* databank, const QString& pad)
    : Zoekvraag(databank, gecontroleerdeCollectie(pad)) {}

Documentverwijzing Collectieverwijzing::document(const QString& id) const {
    return {m_databank, m_collectie + u'/' + id};
}

Documentverwijzing Collectieverwijzing::document() const {
    return document(automatischeId());
}

Documentverwijzing Collectieverwijzing::voegToe(const QCborMap& gegevens, Voltooiing voltooiing) const {
    Documentverwijzing nieuw = document();
    nieuw.zet(gegevens, std::move(voltooiing));
    return nieuw;
}

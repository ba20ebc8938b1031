#include "Wolk/Serverinzage.h"

#include "Wolk/Documentdatabank.h"
#include "Wolk/Documentopslag.h"
#include "Wolk/Documentpad.h"
#include "Wolk/Opslagclient.h"
#include "Wolk/Wolkfout.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// leerkrachten/{id}, and `diepte` segments at least.
bool inAccount(const QStringList& delen, qsizetype diepte) {
    return delen.size() >= diepte && delen.first() == u"leerkrachten"_s;
}

} // namespace

std::optional<QCborMap> Serverinzage::document(const QString& pad) const {
    const QStringList delen = Documentpad::databanksegmenten(pad);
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
    return opslag.lees(delen.mid(0, delen.size() - 1).join(u'/'), delen.last());
}

QByteArray Serverinzage::bestand(const QString& pad, qint64 maximum) const {
    if (!inAccount(Documentpad::segmenten(pad, Wolkfout::opslagOngeldigArgument), 3)) {
        throw Wolkfout::opslag(Wolkfout::opslagOngeldigArgument,
                               u"%1 is geen bestand van een account."_s.arg(pad));
    }
    return Opslagclient::leesIngebouwd(m_map, pad, maximum);
}

#include "Tarsendo/Importeren/Importbestand.h"

#include <QStringList>

using namespace Qt::StringLiterals;

bool Importbestand::leesbaar(const QString& extensie) {
    static const QStringList soorten{u"csv"_s, u"txt"_s, u"tsv"_s, u"tab"_s};
    return soorten.contains(extensie);
}

QString Importbestand::onleesbaar(const QString& extensie) {
    return u"Een ."_s + extensie +
           u"-bestand kan de app niet lezen. Open het in Excel of LibreOffice Calc en bewaar het als CSV; "
           u"daarna lukt het wel."_s;
}

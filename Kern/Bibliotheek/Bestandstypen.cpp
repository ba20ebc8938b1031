#include "Kern/Bibliotheek/Bestandstypen.h"

#include <QFileInfo>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct Type {
    QStringView extensie;
    QStringView mime;
};

constexpr std::array tabel{
    Type{u"pdf", u"application/pdf"}, Type{u"m4a", u"audio/mp4"},   Type{u"mp4", u"audio/mp4"},
    Type{u"aac", u"audio/mp4"},       Type{u"mp3", u"audio/mpeg"},  Type{u"wav", u"audio/wav"},
    Type{u"aif", u"audio/aiff"},      Type{u"aiff", u"audio/aiff"}, Type{u"caf", u"audio/x-caf"},
};

} // namespace

namespace Bestandstypen {

std::optional<QString> mimeSoort(const QString& naam) {
    const QString extensie = QFileInfo(naam).suffix().toLower();
    for (const Type& type : tabel)
        if (type.extensie == extensie)
            return type.mime.toString();
    return std::nullopt;
}

bool isWerkbestand(const QString& naam) {
    return mimeSoort(naam).has_value();
}

bool isGeluid(const QString& naam) {
    return mimeSoort(naam).value_or(QString()).startsWith(u"audio/"_s);
}

QStringList extensies() {
    QStringList uit;
    for (const Type& type : tabel)
        uit.append(type.extensie.toString());
    return uit;
}

QString kiesfilter() {
    QStringList patronen;
    for (const QString& extensie : extensies())
        patronen.append(u"*."_s + extensie);
    return u"Pdf en geluid ("_s + patronen.join(u' ') + u')';
}

QString veiligeNaam(const QString& naam) {
    qsizetype begin = 0;
    for (qsizetype i = 0; i < naam.size(); ++i)
        if (naam[i] == u'/' || naam[i] == u'\\')
            begin = i + 1;
    QString uit;
    for (qsizetype i = begin; i < naam.size(); ++i) {
        const QChar c = naam[i];
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            continue;
        if (uit.isEmpty() && (c == u'.' || c.isSpace()))
            continue;
        uit.append(c);
    }
    return uit.isEmpty() ? u"bestand"_s : uit;
}

} // namespace Bestandstypen

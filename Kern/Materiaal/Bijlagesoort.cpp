/*
 * Translates between file extensions, media types, and the names and symbols shown for them. The
 * fixed table is asked before Qt's MIME database, so the usual kinds get the same answer whatever
 * that database holds. `soortVanBestand` leads a path through `soortVanExtensie` to a type; from a
 * type, `extensie`, `naam` and `symbool` derive the rest. The media types are compared exactly, so
 * they must come in lower case.
 */
#include "Kern/Materiaal/Bijlagesoort.h"

#include "Kern/Lessen/Les.h"

#include <QFileInfo>
#include <QMimeDatabase>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString wordOoxml = u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"_s;
const QString excelOoxml = u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s;
const QString powerpointOoxml =
    u"application/vnd.openxmlformats-officedocument.presentationml.presentation"_s;

// Extension and media type of every kind an attachment is usually made from; the first extension of
// a type is the one it is stored under.
const QList<std::pair<QString, QString>>& vasteTabel() {
    // Built once, on the first call, with copies of the constants above; that call must therefore
    // come after those are initialised.
    static const QList<std::pair<QString, QString>> tabel = {
        {u"pdf"_s, u"application/pdf"_s}, {u"txt"_s, u"text/plain"_s},  {u"doc"_s, u"application/msword"_s},
        {u"docx"_s, wordOoxml},           {u"xlsx"_s, excelOoxml},      {u"pptx"_s, powerpointOoxml},
        {u"jpg"_s, u"image/jpeg"_s},      {u"jpeg"_s, u"image/jpeg"_s}, {u"png"_s, u"image/png"_s},
        {u"gif"_s, u"image/gif"_s},       {u"heic"_s, u"image/heic"_s}, {u"webp"_s, u"image/webp"_s},
        {u"mp3"_s, u"audio/mpeg"_s},      {u"m4a"_s, u"audio/x-m4a"_s}, {u"wav"_s, u"audio/wav"_s},
        {u"aif"_s, u"audio/aiff"_s},      {u"aiff"_s, u"audio/aiff"_s}, {u"aac"_s, u"audio/aac"_s},
        {u"caf"_s, u"audio/x-caf"_s},
    };
    return tabel;
}

// Keeps the table's order: "image/" gives jpg, jpeg, png, gif, heic, webp.
QStringList extensiesVan(const QString& soortbegin) {
    QStringList uit;
    for (const auto& [extensie, soort] : vasteTabel())
        if (soort.startsWith(soortbegin))
            uit.append(extensie);
    return uit;
}

} // namespace

QString Bijlagesoort::soortVanExtensie(const QString& extensie) {
    const QString klein = extensie.toLower();
    if (klein.isEmpty())
        return {};
    for (const auto& [ext, soort] : vasteTabel())
        if (ext == klein)
            return soort;
    // Matches on the name alone, so the made-up file need not exist.
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile(u"bestand."_s + klein, QMimeDatabase::MatchExtension);
    // The database answers an unknown extension with its default type; that becomes an empty
    // string here, so callers can tell that nothing was found.
    return type.isValid() && !type.isDefault() ? type.name() : QString();
}

QString Bijlagesoort::soortVanBestand(const QString& pad) {
    // `suffix` gives what follows the last dot, so the content of the file is not looked at. A
    // name without a dot gives an empty type.
    return soortVanExtensie(QFileInfo(pad).suffix());
}

bool Bijlagesoort::isAanvaard(const QString& soort) {
    // The last test is a prefix, so it also admits Office types that the table does not list;
    // `naam` calls those "Bestand". An empty type is refused.
    return soort.startsWith(u"image/"_s) || soort.startsWith(u"audio/"_s) || soort == u"application/pdf"_s ||
           soort == u"text/plain"_s || soort == u"application/msword"_s ||
           soort.startsWith(u"application/vnd.openxmlformats-officedocument."_s);
}

QString Bijlagesoort::extensie(const QString& soort) {
    const Les::Bijlage bijlage{QString(), QString(), soort, {}, std::nullopt};
    // An answer of jpg or m4a is kept only for the types that truly belong to it. For another type
    // the search goes on: if `image/webp` gave jpg, the table would turn it into webp.
    const QString bekend = bijlage.bestandsextensie();
    // The types the stored files have always been named by keep their name.
    if (bekend != u"jpg"_s && bekend != u"m4a"_s)
        return bekend;
    if (soort == u"image/jpeg"_s || soort == u"audio/mp4"_s || soort == u"audio/x-m4a"_s)
        return bekend;
    // The first match wins, so the order of the table matters: `audio/aiff` gives aif and not
    // aiff.
    for (const auto& [ext, type] : vasteTabel())
        if (type == soort)
            return ext;
    const QMimeType type = QMimeDatabase().mimeTypeForName(soort);
    if (type.isValid() && !type.isDefault() && !type.preferredSuffix().isEmpty())
        return type.preferredSuffix().toLower();
    // Neither the table nor the database knows the type, so the first answer stands after all and
    // the result is still usable as a name.
    return bekend;
}

QString Bijlagesoort::naam(const QString& soort) {
    if (soort == u"application/pdf"_s)
        return u"PDF"_s;
    if (soort == u"text/plain"_s)
        return u"Tekst"_s;
    if (soort == u"application/msword"_s || soort == wordOoxml)
        return u"Word"_s;
    if (soort == excelOoxml)
        return u"Excel"_s;
    if (soort == powerpointOoxml)
        return u"PowerPoint"_s;
    if (soort.startsWith(u"image/"_s))
        return u"Afbeelding"_s;
    if (soort.startsWith(u"audio/"_s))
        return u"Geluid"_s;
    return u"Bestand"_s;
}

QString Bijlagesoort::symbool(const QString& soort) {
    // Chooses by the label and not by the type, so a label changed in `naam` must change here too,
    // or its symbol falls back to the general document. Text, Word and unknown files share that
    // one.
    const QString label = naam(soort);
    if (label == u"PDF"_s)
        return u"doc.richtext"_s;
    if (label == u"Afbeelding"_s)
        return u"photo"_s;
    if (label == u"Geluid"_s)
        return u"waveform"_s;
    if (label == u"Excel"_s)
        return u"tablecells"_s;
    if (label == u"PowerPoint"_s)
        return u"rectangle.on.rectangle"_s;
    return u"doc.text"_s;
}

// Gives a filter in the form Qt's file dialogs read, such as "Tekst (*.txt)", with spaces between
// several patterns.
QString Bijlagesoort::Bestandstype::filter() const {
    QStringList patronen;
    for (const QString& ext : extensies)
        patronen.append(u"*."_s + ext);
    return naam + u" ("_s + patronen.join(u' ') + u')';
}

const QList<Bijlagesoort::Bestandstype>& Bijlagesoort::bestandstypes() {
    // Images and sound follow the table by themselves; the other extensions are written out, so a
    // new document kind must be added here as well.
    static const QList<Bestandstype> types = {
        {u"PDF-documenten"_s, {u"pdf"_s}},        {u"Afbeeldingen"_s, extensiesVan(u"image/"_s)},
        {u"Geluid"_s, extensiesVan(u"audio/"_s)}, {u"Tekst"_s, {u"txt"_s}},
        {u"Word-documenten"_s, {u"docx"_s}},      {u"Word 97-2003-documenten"_s, {u"doc"_s}},
        {u"Excel-werkmappen"_s, {u"xlsx"_s}},     {u"PowerPoint-presentaties"_s, {u"pptx"_s}},
    };
    return types;
}

#include "Kern/Import/Werkimport.h"

using namespace Qt::StringLiterals;

namespace {

bool isRand(QChar teken) {
    return teken.isSpace() || teken == QChar(0x85);
}

QString bijgesneden(const QString& tekst) {
    qsizetype begin = 0;
    qsizetype eind = tekst.size();
    while (begin < eind && isRand(tekst[begin]))
        ++begin;
    while (eind > begin && isRand(tekst[eind - 1]))
        --eind;
    return tekst.mid(begin, eind - begin);
}

// A cell that a spreadsheet would take for a formula gets a tab first, inside quotes: it then stays text.
// A line break of either kind, a lone carriage return too, is quoted: a spreadsheet would end the row there.
QString csvCel(const QString& cel) {
    const QString t = bijgesneden(cel);
    QString dubbel = t;
    dubbel.replace(u'"', u"\"\""_s);
    if (!t.isEmpty() && (t[0] == u'=' || t[0] == u'+' || t[0] == u'-' || t[0] == u'@'))
        return u"\"\t"_s + dubbel + u'"';
    if (t.contains(u';') || t.contains(u'"') || t.contains(u'\n') || t.contains(u'\r') || t.contains(u','))
        return u'"' + dubbel + u'"';
    return t;
}

QString csvTekst(const QList<QStringList>& tabel) {
    QStringList regels;
    regels.reserve(tabel.size());
    for (const QStringList& rij : tabel) {
        QStringList cellen;
        cellen.reserve(rij.size());
        for (const QString& cel : rij)
            cellen.append(csvCel(cel));
        regels.append(cellen.join(u';'));
    }
    return QChar(0xFEFF) + regels.join(u"\r\n"_s);
}

} // namespace

const QStringList& Werkimport::kolommen() {
    static const QStringList lijst{u"Titel"_s,      u"Componist"_s,    u"Arrangeur"_s, u"Graad"_s,
                                   u"Kastnummer"_s, u"Categorie"_s,    u"Tags"_s,      u"Opsomming"_s,
                                   u"Favoriet"_s,   u"Instrumenten"_s, u"Id"_s};
    return lijst;
}

QString Werkimport::exportbestand(const QList<Werk>& werken) {
    QList<QStringList> tabel{kolommen()};
    tabel.reserve(werken.size() + 1);
    for (const Werk& w : werken)
        tabel.append({w.titel, w.componist.value_or(QString()), w.arrangeur.value_or(QString()),
                      w.graadtekst(), w.nummer ? QString::number(*w.nummer) : QString(),
                      w.categorie.value_or(QString()), w.tags.join(u", "_s), w.opsomming.join(u", "_s),
                      w.favoriet ? u"ja"_s : u"nee"_s, w.instrumenten.join(u", "_s), w.id});
    return csvTekst(tabel);
}

#include "Kern/Import/Werkimport.h"

#include "Kern/Basis/Csvtekst.h"

using namespace Qt::StringLiterals;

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

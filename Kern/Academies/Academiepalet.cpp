/*
 * Gives academies a colour from the fixed palette: an id is hashed to a position, and a free
 * colour is found by collecting those already shown. Colours are compared in one normalised form,
 * while the result keeps its own spelling.
 */
#include "Kern/Academies/Academiepalet.h"

#include <QSet>

namespace {

// "#cc6677", "CC6677" and "##CC6677" are one colour.
QString vorm(QStringView hex) {
    QString uit = hex.toString().toUpper();
    uit.remove(u'#');
    return uit.trimmed();
}

} // namespace

int paletplaats(QStringView id) {
    // The remainder at each step keeps the product well within 32 bits. For "ab": 97, then 97 * 31
    // + 98 = 3105, so position 5; an empty id gives 0.
    quint32 h = 0;
    for (const uint s : id.toUcs4())
        h = (h * 31 + s) % 100000;
    return int(h % 10);
}

std::optional<QString> vrijeAcademiekleur(const QList<Academie>& academies,
                                          const std::optional<QString>& voorkeur) {
    QSet<QString> bezet;
    for (const Academie& academie : academies) {
        if (academie.kleur && !academie.kleur->isEmpty())
            bezet.insert(vorm(*academie.kleur));
        else if (!academie.id.isEmpty())
            bezet.insert(vorm(academiepalet[std::size_t(paletplaats(academie.id))].kleur));
    }
    if (voorkeur && !voorkeur->isEmpty() && !bezet.contains(vorm(*voorkeur)))
        return voorkeur;
    for (const Paletkleur& kleur : academiepalet)
        if (!bezet.contains(vorm(kleur.kleur)))
            return QString::fromUtf16(kleur.kleur);
    return std::nullopt;
}

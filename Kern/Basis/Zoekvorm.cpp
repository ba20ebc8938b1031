#include "Kern/Basis/Zoekvorm.h"

#include "Kern/Basis/Bijsnijden.h"

QString gevouwen(QStringView tekst) {
    // Decompose, drop the combining marks (the diacritics), then fold case in full: upper-casing
    // first turns "ß" into "SS" and ligatures into their letters, which plain lower-casing keeps.
    const QString ontleed = tekst.toString().normalized(QString::NormalizationForm_D);
    QString zonderTekens;
    zonderTekens.reserve(ontleed.size());
    for (const QChar teken : ontleed) {
        if (teken.category() != QChar::Mark_NonSpacing)
            zonderTekens.append(teken);
    }
    return zonderTekens.toUpper().toLower().normalized(QString::NormalizationForm_C);
}

QString zoekvorm(QStringView tekst) {
    QString vorm = gevouwen(tekst);
    vorm.replace(QLatin1Char('-'), QLatin1Char(' '));
    vorm.replace(QLatin1Char('_'), QLatin1Char(' '));
    vorm.remove(QLatin1Char('.'));
    return Bijsnijden::witruimteEnRegeleinden(vorm);
}

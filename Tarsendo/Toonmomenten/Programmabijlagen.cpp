/*
 * Connects the shared attachments panel to the programme's model: it hands the panel its rows and
 * supplies the real file functions when the caller brings none. Opening an attachment goes to the
 * model.
 */
#include "Tarsendo/Toonmomenten/Programmabijlagen.h"

#include "Tarsendo/Bijlagen/Bijlagebeeld.h"
#include "Tarsendo/Bijlagen/Bijlagevensters.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The model's own set leaves `herschrijf` empty. It is filled in here, which keeps the image code
// out of the model.
ProgrammabijlagenModel::Bestanden echteBestanden() {
    ProgrammabijlagenModel::Bestanden bestanden = ProgrammabijlagenModel::Bestanden::schijf();
    bestanden.herschrijf = &Bijlagebeeld::herschrijf;
    return bestanden;
}

} // namespace

Programmabijlagen::Programmabijlagen(Administratie& administratie, Toonprogramma programma, QWidget* ouder)
    : Programmabijlagen(administratie, std::move(programma), echteBestanden(), ouder) {}

Programmabijlagen::Programmabijlagen(Administratie& administratie, Toonprogramma programma,
                                     ProgrammabijlagenModel::Bestanden bestanden, QWidget* ouder)
    : Bijlagenpaneel(ouder)
    , m_model(new ProgrammabijlagenModel(administratie, std::move(programma), std::move(bestanden), this)) {
    // `rijinhoud` reads `m_model`, so the panel is built here in the body, after the initialiser
    // list has set it, and not by the base constructor.
    setObjectName(u"kaart:Bijlagen"_s);
    bouw(m_model, {.naamprompt = ProgrammabijlagenModel::naamprompt});
}

QStringList Programmabijlagen::filters() {
    return Bijlagevensters::filters();
}

// Gives the rows with a key that spells out what they show, one line per attachment: id, name,
// kind and subtitle. Renaming, adding, removing or reordering changes the key; an update that
// touches none of these leaves it the same. Without attachments the key is empty.
Bijlagenpaneel::Rijen Programmabijlagen::rijinhoud() const {
    const QList<Les::Bijlage>& bijlagen = m_model->rijen();
    Rijen uit;
    QStringList stukken;
    for (qsizetype i = 0; i < bijlagen.size(); ++i) {
        const Les::Bijlage& b = bijlagen[i];
        stukken.append(b.id + u'|' + b.naam + u'|' + b.soort + u'|' + ProgrammabijlagenModel::ondertitel(b));
        uit.inhoud.append({.bijlage = b, .eerste = i == 0, .uitleg = u"Openen"_s});
    }
    uit.sleutel = stukken.join(u'\n');
    return uit;
}

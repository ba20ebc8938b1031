/*
 * Fills the general attachments panel with what a year plan or template needs: a hint above the
 * choice of goals, and rows that carry goal codes. The model holds the data and the choice, and
 * this class turns them into row contents for the panel. Clicks and requests to open go straight
 * back to the model.
 */
#include "Tarsendo/Jaarplannen/Jaarplanbijlagen.h"

#include "Kern/Materiaal/Bijlagesoort.h"
#include "Tarsendo/Bijlagen/Bijlagebeeld.h"
#include "Tarsendo/Bijlagen/Bijlagetaken.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QLabel>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The rows reach this far beyond the text column on both sides.
constexpr int rijrand = 12;

} // namespace

Bijlagebestanden Jaarplanbijlagen::schijf() {
    Bijlagebestanden bestanden = Bijlagebestanden::schijf(Bijlagesoort::jaarplankopieen);
    bestanden.herschrijf = &Bijlagebeeld::herschrijf;
    return bestanden;
}

// Hands on to the constructor below with the real files. schijf is static, so it can be called
// before there is an object.
Jaarplanbijlagen::Jaarplanbijlagen(Administratie& administratie,
                                   JaarplanbijlagenModel::Houdermaker maakHouder,
                                   std::optional<JaarplanbijlagenModel::Keuze> gekozen, QWidget* ouder)
    : Jaarplanbijlagen(administratie, std::move(maakHouder), std::move(gekozen), schijf(), ouder) {}

// The model gets this panel as its QObject parent and is deleted with it.
Jaarplanbijlagen::Jaarplanbijlagen(Administratie& administratie,
                                   JaarplanbijlagenModel::Houdermaker maakHouder,
                                   std::optional<JaarplanbijlagenModel::Keuze> gekozen,
                                   Bijlagebestanden bestanden, QWidget* ouder)
    : Bijlagenpaneel(ouder)
    , m_model(new JaarplanbijlagenModel(administratie, std::move(maakHouder), std::move(gekozen),
                                        std::move(bestanden), this)) {
    setObjectName(u"tab:Bijlagen"_s);
    m_hint = tekstlabel(JaarplanbijlagenModel::hinttekst, Letters::vasteBreedte(Letters::Stijl::caption),
                        Palet::secundair(), true);
    m_hint->setObjectName(u"hint"_s);
    // Comes last: the hint is handed over here, and werkBij uses both the hint and the model
    // without a check for null.
    bouw(m_model, {.naamprompt = JaarplanbijlagenModel::naamprompt, .tussen = m_hint, .rekOnder = true});
}

void Jaarplanbijlagen::werkBij() {
    // The text was set once at construction; here it is only shown or hidden, as the last
    // attachment may have gone or the first one arrived.
    m_hint->setVisible(m_model->hint().has_value());
    Bijlagenpaneel::werkBij();
}

// Gives the rows together with `sleutel`, a text made of the chosen id and, for each row, its id,
// name, kind, subtitle and goals. The title's help text is left out because it follows from the
// choice, which is in there.
Bijlagenpaneel::Rijen Jaarplanbijlagen::rijinhoud() const {
    const QList<Les::Bijlage>& bijlagen = m_model->rijen();
    Rijen uit;
    // Without a choice the first line stays empty, so the rows start at the second line either
    // way.
    QStringList stukken{m_model->gekozen().value_or(QString())};
    for (qsizetype i = 0; i < bijlagen.size(); ++i) {
        const Les::Bijlage& b = bijlagen[i];
        Bijlagerij::Inhoud rij{.bijlage = b,
                               .eerste = i == 0,
                               .gekozen = m_model->isGekozen(b),
                               .uitleg = m_model->titeluitleg(b),
                               .doelen = m_model->doelenVan(b),
                               .rand = rijrand};
        // The goal's code and text count as well as its id, so the key also changes when the
        // source words a goal differently.
        QStringList codes;
        for (const Onderwijsdoel& d : rij.doelen)
            codes.append(d.id + u'=' + d.code + u'=' + d.tekst);
        stukken.append(b.id + u'|' + b.naam + u'|' + b.soort + u'|' + Bijlagetaken::ondertitel(b) + u'|' +
                       codes.join(u','));
        // Moved only now, since the codes above are read from rij.doelen.
        uit.inhoud.append(std::move(rij));
    }
    uit.sleutel = stukken.join(u'\n');
    return uit;
}

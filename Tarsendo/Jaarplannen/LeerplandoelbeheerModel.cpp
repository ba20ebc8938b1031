/*
 * Turns the store's curriculum goals and the teacher's adjustments into rows, menus, sentences and
 * questions, and turns chosen actions back into store calls or signals. Apart from the chosen
 * grade and direction nothing is kept: the getters read the store or its goals source anew, so a
 * view redraws by calling them again after gewijzigd. Actions enter through voerUit, where hiding,
 * restoring and keeping a text go straight to the store and the rest is asked of the host by
 * signal. A file comes in through leesBestand and leesIn, which stores the goals, moves the choice
 * to the first one and returns the alert.
 */
#include "Tarsendo/Jaarplannen/LeerplandoelbeheerModel.h"

#include "Kern/Jaarplannen/Doelblok.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Doelrubriek.h"
#include "Kern/Jaarplannen/Onderwijsdoelen.h"

#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;
using Model = LeerplandoelbeheerModel;

namespace {

// Starts with a space because aanpassingsregel glues it behind a finished sentence.
const QString klikhint =
    u" Klik op een doel om de tekst aan te passen; in het menu ernaast verberg of herstel je het."_s;
constexpr qsizetype getoondeWaarschuwingen = 8;

} // namespace

LeerplandoelbeheerModel::LeerplandoelbeheerModel(Administratie& administratie, QObject* ouder)
    : QObject(ouder), m_administratie(administratie) {
    // The store may have no goals source; the getters then fall back to empty lists. With a
    // source, its signal is passed on directly as gewijzigd, so views need to listen to this model
    // alone.
    if (Doelenbron* bron = administratie.doelenbron())
        connect(bron, &Doelenbron::standGewijzigd, this, &Model::gewijzigd);
}

QString LeerplandoelbeheerModel::graadlabel(qint64 graad) {
    return graad == 1 ? u"1ste graad"_s : QString::number(graad) + u"de graad"_s;
}

// An unchanged grade emits nothing, so a picker that writes the same value back during a redraw
// does not start another redraw.
void LeerplandoelbeheerModel::zetGraad(qint64 graad) {
    if (graad == m_graad)
        return;
    // Stored before the signal, because directly connected views read the new grade while
    // gewijzigd is being emitted.
    m_graad = graad;
    emit gewijzigd();
}

void LeerplandoelbeheerModel::zetRichting(const QString& richting) {
    if (richting == m_richting)
        return;
    m_richting = richting;
    emit gewijzigd();
}

// Gives no direction in a grade without directions, yet leaves m_richting as it was: after a visit
// to such a grade, "vertolkend" applies again as soon as a grade with directions is chosen.
std::optional<QString> LeerplandoelbeheerModel::geldendeRichting() const {
    if (richtingen().isEmpty())
        return std::nullopt;
    return m_richting;
}

QList<Onderwijsdoel> LeerplandoelbeheerModel::eigenDoelen() const {
    QList<Onderwijsdoel> doelen;
    for (const Doelaanpassing& a : m_administratie.doelaanpassingen())
        if (a.eigen) {
            // Works on a copy and gives it the adjustment's id, so the id in the result is the one
            // under which the store keeps the adjustment.
            Onderwijsdoel doel = *a.eigen;
            doel.id = a.id;
            doelen.append(doel);
        }
    // Stable, so goals with the same grade and code keep the order in which the store lists them.
    std::stable_sort(doelen.begin(), doelen.end(), [](const Onderwijsdoel& a, const Onderwijsdoel& b) {
        if (a.graad != b.graad)
            return a.graad < b.graad;
        // Codes compare as text, character by character: "10" comes before "2".
        return a.code < b.code;
    });
    return doelen;
}

qint64 LeerplandoelbeheerModel::aantalAanpassingen() const {
    return m_administratie.doelenstand().aantalAanpassingen();
}

QString LeerplandoelbeheerModel::aanpassingsregel() const {
    const qint64 n = aantalAanpassingen();
    if (n == 0)
        return u"Je gebruikt de doelen zoals ze officieel geschreven zijn."_s + klikhint;
    if (n == 1)
        return u"Je paste 1 doel aan of voegde het toe."_s + klikhint;
    return u"Je paste "_s + QString::number(n) + u" doelen aan of voegde ze toe."_s + klikhint;
}

// The values after the text are, in order, enabled, destructive and separator above; `true, false,
// true` is an enabled, ordinary row with a line over it. The conditions for saving and restoring
// are tested again in voerUit, so change both places together.
QList<Model::Menuregel> LeerplandoelbeheerModel::aanpassenmenu() const {
    return {
        {Actie::toevoegen, u"Eigen doel toevoegen…"_s},
        {Actie::inlezen, u"Eigen doelen inlezen…"_s, true, false, true},
        {Actie::voorbeeldBewaren, u"Voorbeeldrekenblad bewaren…"_s},
        {Actie::rekenbladBewaren, u"Eigen doelen als rekenblad bewaren…"_s, !eigenDoelen().isEmpty()},
        {Actie::allesHerstellen, u"Alles herstellen…"_s, aantalAanpassingen() > 0, false, true},
    };
}

// The result holds at least the chosen grade, even without a source. If the source offers 2 and 3
// while 1 is chosen, 1 is appended and the sort gives 1, 2, 3.
QList<qint64> LeerplandoelbeheerModel::graden() const {
    const Doelenbron* bron = m_administratie.doelenbron();
    QList<qint64> graden = bron ? bron->aanwezigeGraden() : QList<qint64>();
    // A grade whose goals are all hidden stays offered while it is chosen, so its goals can come back.
    if (!graden.contains(m_graad)) {
        graden.append(m_graad);
        std::sort(graden.begin(), graden.end());
    }
    return graden;
}

QStringList LeerplandoelbeheerModel::richtingen() const {
    const Doelenbron* bron = m_administratie.doelenbron();
    return bron ? bron->richtingenVoorGraad(m_graad) : QStringList();
}

std::optional<QString> LeerplandoelbeheerModel::eersteGraadnoot() const {
    if (m_graad != 1)
        return std::nullopt;
    return u"De eerste graad is de domeinoverschrijdende initiatie."_s;
}

std::optional<QString> LeerplandoelbeheerModel::richtingnoot() const {
    if (richtingen().isEmpty())
        return std::nullopt;
    return u"De vierde graad muziek volgt het leerplan, per richting. Een leerling krijgt de doelen van de "
           u"richting op de fiche; de specialisatiegraad die van vertolkend."_s;
}

QString LeerplandoelbeheerModel::bronregel() const {
    const QString slot = u" Wat je aanpast, staat alleen bij jou; de app zelf verandert niet."_s;
    if (m_graad == 1)
        return u"Bron: de officiële eindtermen."_s + slot;
    return u"Bron: het leerplan muziek, met de criteria per competentie."_s + slot;
}

// Builds the list in steps: the goals of the grade and direction with the hidden ones, sorted by
// id, split into rubrics, each rubric split into blocks by criterion, and each goal turned into a
// row.
QList<Model::Rubriek> LeerplandoelbeheerModel::rubrieken() const {
    // One copy of the state serves the whole build, so the text, hidden mark and origin of a row
    // belong to the same moment.
    const Doelenstand stand = m_administratie.doelenstand();
    const Doelenbron* bron = m_administratie.doelenbron();
    // The official goals by id, which the state needs to determine a goal's origin. Built once
    // here rather than for each row; without a source it is empty.
    const QHash<QString, Onderwijsdoel> officieel =
        Onderwijsdoelen::doelenPerId(bron ? bron->officieleDoelen() : QList<Onderwijsdoel>());
    QList<Onderwijsdoel> doelen;
    for (const Onderwijsdoel& doel : stand.doelenMetVerborgen(m_graad, geldendeRichting()))
        doelen.append(doel);
    // The source hands them in no order; the grouping orders by code, keeping equal codes as given.
    std::sort(doelen.begin(), doelen.end(),
              [](const Onderwijsdoel& a, const Onderwijsdoel& b) { return a.id < b.id; });

    QList<Rubriek> uit;
    for (const Doelrubriek& r : Doelrubriek::indeling(doelen)) {
        Rubriek rubriek{r.rubriek, rubrieknaam(r.rubriek).toUpper(), {}};
        for (const Doelblok& b : Doelblok::indeling(r.doelen)) {
            Blok blok{b.criterium, {}};
            for (const Onderwijsdoel& doel : b.doelen) {
                Doelrij rij;
                rij.id = doel.id;
                rij.code = doel.code;
                rij.tekst = doel.kerntekst();
                rij.verborgen = stand.isVerborgen(doel.id);
                rij.herkomst = stand.herkomst(doel.id, officieel);
                // The origin decides the first badges and the hidden mark comes last. A reworded
                // goal whose official text changed and which is hidden gets three: "eigen tekst",
                // "de officiële tekst veranderde" and "verborgen".
                switch (rij.herkomst.geval) {
                case Doelherkomst::Geval::eigen:
                    rij.badges.append({u"eigen doel"_s, Badgekleur::accent});
                    break;
                case Doelherkomst::Geval::aangepast:
                    rij.badges.append({u"eigen tekst"_s, Badgekleur::accent});
                    if (rij.herkomst.officieelGewijzigd)
                        rij.badges.append({u"de officiële tekst veranderde"_s, Badgekleur::signaal});
                    break;
                case Doelherkomst::Geval::officieel:
                    break;
                }
                if (rij.verborgen)
                    rij.badges.append({u"verborgen"_s, Badgekleur::papier});
                // A missing and an empty explanation both fall back to the click hint; the
                // presence test must come first, since the optional is dereferenced after it.
                rij.hulp = doel.uitleg && !doel.uitleg->isEmpty() ? *doel.uitleg
                                                                  : u"Klik om de tekst aan te passen"_s;
                blok.rijen.append(rij);
            }
            rubriek.blokken.append(blok);
        }
        uit.append(rubriek);
    }
    return uit;
}

// An id that is no longer in the state gives an empty menu. Otherwise the first two rows are
// editing and hiding or showing, and the origin adds the rest: a visible reworded goal with a
// changed official text gets editing, hiding, keeping the text and putting back the official one.
QList<Model::Menuregel> LeerplandoelbeheerModel::doelmenu(const QString& id) const {
    const Doelenstand stand = m_administratie.doelenstand();
    if (!stand.perId.contains(id))
        return {};
    const Doelenbron* bron = m_administratie.doelenbron();
    const Doelherkomst herkomst = stand.herkomst(
        id, Onderwijsdoelen::doelenPerId(bron ? bron->officieleDoelen() : QList<Onderwijsdoel>()));
    const bool verborgen = stand.isVerborgen(id);
    QList<Menuregel> menu{
        {Actie::aanpassen,
         herkomst.geval == Doelherkomst::Geval::eigen ? u"Doel aanpassen…"_s : u"Tekst aanpassen…"_s},
        verborgen ? Menuregel{Actie::tonen, u"Weer tonen in het jaarplan"_s}
                  : Menuregel{Actie::verbergen, u"Verbergen in het jaarplan"_s},
    };
    switch (herkomst.geval) {
    case Doelherkomst::Geval::officieel:
        // A visible official goal has nothing to undo, so restoring is offered only while it is
        // hidden.
        if (verborgen)
            menu.append({Actie::herstellen, u"Herstellen"_s, true, false, true});
        break;
    case Doelherkomst::Geval::eigen:
        menu.append({Actie::verwijderen, u"Verwijder…"_s, true, true, true});
        break;
    case Doelherkomst::Geval::aangepast:
        if (herkomst.officieelGewijzigd)
            menu.append({Actie::tekstHouden, u"Mijn tekst houden"_s});
        menu.append({Actie::tekstTerugzetten, u"Officiële tekst terugzetten"_s, true, false, true});
        break;
    }
    return menu;
}

// Runs one menu row. The actions of the general menu ignore the id; those of a goal pass it on
// without checking it here, except for deleting, which looks the goal up first.
void LeerplandoelbeheerModel::voerUit(Actie actie, const QString& id) {
    switch (actie) {
    case Actie::toevoegen:
        // A new goal starts in the grade and direction now on screen.
        emit bewerkingGevraagd(Doelbewerking::nieuw(m_graad, geldendeRichting()));
        return;
    case Actie::inlezen:
        emit inlezenGevraagd();
        return;
    case Actie::voorbeeldBewaren:
        emit bewarenGevraagd(voorbeeld());
        return;
    case Actie::rekenbladBewaren:
        // Tested again because voerUit can be called without going through the menu, where this
        // row would be disabled.
        if (!eigenDoelen().isEmpty())
            emit bewarenGevraagd(rekenblad());
        return;
    case Actie::allesHerstellen:
        if (aantalAanpassingen() > 0)
            emit herstelvraagGevraagd();
        return;
    case Actie::aanpassen:
        emit bewerkingGevraagd(Doelbewerking::doel(id));
        return;
    case Actie::verbergen:
    case Actie::tonen:
        m_administratie.zetDoelVerborgen(id, actie == Actie::verbergen);
        return;
    case Actie::herstellen:
    // Two captions for one store operation: the menu words it as restoring for a hidden official
    // goal and as putting the text back for a reworded one.
    case Actie::tekstTerugzetten:
        m_administratie.herstelDoel(id);
        return;
    case Actie::tekstHouden:
        m_administratie.houdEigenTekst(id);
        return;
    case Actie::verwijderen:
        // Nothing is deleted here. The signal carries the question, and the deletion runs when the
        // action inside it is called; for a goal that is not an own one there is no question and
        // no signal.
        if (const std::optional<Verwijdering> v = verwijdering(id))
            emit verwijderingGevraagd(*v);
        return;
    }
}

std::optional<Verwijdering> LeerplandoelbeheerModel::verwijdering(const QString& id) const {
    const Doelenstand stand = m_administratie.doelenstand();
    // The iterator points into the local state, so that copy must live as long as `a` is used.
    const auto a = stand.aanpassingen.constFind(id);
    if (a == stand.aanpassingen.cend() || !a->eigen)
        return std::nullopt;
    // Prefers the goal as the state lists it and falls back to the one in the adjustment when the
    // id is not listed.
    const Onderwijsdoel doel = stand.perId.value(id, *a->eigen);
    const QString naam = doel.code.isEmpty() ? doel.kopregel() : doel.code;
    Verwijdering v = Verwijdering::maak(
        u"het eigen doel \u201C"_s + naam + u"\u201D"_s,
        [administratie = &m_administratie, id] { administratie->verwijderEigenDoel(id); }, u"verwijderen"_s,
        u"Verwijder"_s,
        u"Waar het in een jaarplan gekoppeld is, valt het weg. Dit kan niet ongedaan gemaakt worden."_s);
    return v;
}

// The order of the answers is a contract with beantwoordHerstelvraag: position 0 restores,
// position 1 also removes the own goals. The second answer exists only while there are own goals.
Model::Herstelvraag LeerplandoelbeheerModel::herstelvraag() const {
    if (eigenDoelen().isEmpty())
        return {u"Alle leerplandoelen herstellen?"_s,
                u"Je eigen teksten gaan weg en verborgen doelen komen terug, zoals ze uit de app kwamen."_s,
                {u"Herstel de officiële doelen"_s}};
    return {
        u"Alle leerplandoelen herstellen?"_s,
        u"Je eigen teksten gaan weg en verborgen doelen komen terug. Je eigen doelen kun je houden of ook "
        u"verwijderen; waar die gekoppeld zijn, vallen ze dan weg."_s,
        {u"Herstel de officiële doelen"_s, u"Herstel en verwijder ook mijn eigen doelen"_s}};
}

void LeerplandoelbeheerModel::beantwoordHerstelvraag(qsizetype knop) {
    // The question is made again to know how many answers count now. With own goals 0 and 1 are
    // accepted; without them 1 is ignored, as is -1.
    const qsizetype aantal = herstelvraag().knoppen.size();
    if (knop < 0 || knop >= aantal)
        return;
    m_administratie.herstelAlleDoelen(knop == 1);
}

Model::Uitvoer LeerplandoelbeheerModel::voorbeeld() const {
    return {Eigendoelenbestand::voorbeeld(), u"Voorbeeld eigen leerplandoelen.csv"_s};
}

Model::Uitvoer LeerplandoelbeheerModel::rekenblad() const {
    return {Eigendoelenbestand::rekenblad(eigenDoelen()), u"Eigen leerplandoelen.csv"_s};
}

// A read error or a refused list gives an alert with just a title and leaves the store and the
// choice untouched. Only a successful reading reaches the store.
Model::Melding LeerplandoelbeheerModel::leesIn(const Eigendoelenbestand::Uitkomst& uitkomst) {
    if (const auto* fout = std::get_if<Eigendoelenbestand::Fout>(&uitkomst))
        return {Eigendoelenbestand::beschrijving(*fout), {}};
    if (const auto* weigering = std::get_if<Lijstweigering>(&uitkomst))
        return {weigering->melding(), {}};
    // std::get throws if another alternative is held, so the two checks above must stay in front
    // of it.
    const auto& inlezing = std::get<Eigendoelenbestand::Inlezing>(uitkomst);
    const Administratie::Doeleninlezing uit = m_administratie.voegEigenDoelenToe(inlezing.doelen);
    // Sets the fields directly instead of through zetGraad and zetRichting, so one gewijzigd
    // covers both. A first goal without a direction leaves the chosen direction alone.
    if (!inlezing.doelen.isEmpty()) {
        const Onderwijsdoel& eerste = inlezing.doelen.first();
        if (eerste.richting)
            m_richting = *eerste.richting;
        m_graad = eerste.graad;
        emit gewijzigd();
    }
    return inleesmelding(uit, inlezing.waarschuwingen);
}

Model::Melding LeerplandoelbeheerModel::leesBestand(const QString& pad) {
    return leesIn(Eigendoelenbestand::leesBestand(pad, Onderwijsdoelen::rubrieknamen()));
}

// Joins the counts above zero into one title: 3 read and 1 updated gives "3 eigen leerplandoelen
// ingelezen, 1 bijgewerkt.", and 0 read with 2 updated gives "2 bijgewerkt."
Model::Melding LeerplandoelbeheerModel::inleesmelding(const Administratie::Doeleninlezing& inlezing,
                                                      const QStringList& waarschuwingen) {
    QStringList delen;
    if (inlezing.ingelezen >= 1)
        delen.append(QString::number(inlezing.ingelezen) +
                     (inlezing.ingelezen == 1 ? u" eigen leerplandoel"_s : u" eigen leerplandoelen"_s) +
                     u" ingelezen"_s);
    if (inlezing.bijgewerkt >= 1)
        delen.append(QString::number(inlezing.bijgewerkt) + u" bijgewerkt"_s);
    // Every row may have been refused by the store; the alert still says something.
    QString titel = delen.isEmpty() ? u"Geen eigen leerplandoelen ingelezen"_s : delen.join(u", "_s);
    // Indexing needs a title that is not empty, which the fallback guarantees; a leading digit is
    // left as it is by toUpper.
    titel[0] = titel[0].toUpper();
    titel += u"."_s;
    QString detail;
    if (!waarschuwingen.isEmpty()) {
        // With 11 warnings the first 8 are listed, followed by "… en nog 3"; with 8 or fewer that
        // last line is left out.
        detail = u"Niet alles kon gelezen worden:\n"_s +
                 waarschuwingen.first(std::min(waarschuwingen.size(), getoondeWaarschuwingen)).join(u"\n"_s);
        if (waarschuwingen.size() > getoondeWaarschuwingen)
            detail += u"\n… en nog "_s + QString::number(waarschuwingen.size() - getoondeWaarschuwingen);
    }
    return {titel, detail};
}

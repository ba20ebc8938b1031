/*
 * Matches year-plan templates to enrolments, describes and stores them, builds them from a plan
 * and takes them over into one. `lees` and `uitJaarplan` both pass the direction through
 * `richtingcode`, so `pastBij` can compare codes instead of free text. The bundled samples go
 * through the same `lees` as stored templates and are kept for the whole run. Between a plan and a
 * template, items are matched by the search form of their title, because copies get new ids;
 * `koppelOntbrekendeDoelen` applies what `ontbrekendeDoelen` finds.
 */
#include "Kern/Jaarplannen/Jaarplansjabloon.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Opslagvorm/Documentschrijver.h"

#include <QCborArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

using namespace Qt::StringLiterals;

// Searches for a word stem in the folded text, so longer direction names reduce to the same code.
// A text with both stems becomes "vertolkend", as that test comes first. Without either there is
// no code: a template then sets no direction criterion, while an enrolment fails one that is set.
std::optional<QString> richtingcode(const QString& tekst) {
    const QString vorm = gevouwen(tekst);
    if (vorm.contains(u"vertolk"_s))
        return u"vertolkend"_s;
    if (vorm.contains(u"creer"_s))
        return u"creerend"_s;
    return std::nullopt;
}

const QString Jaarplansjabloon::voorbeelduitleg =
    u"Een voorbeeld van hoe een jaarplan eruit kan zien. Het is niet af: vul het aan en pas het aan voor je "
    u"eigen leerlingen. Het voorbeeld zelf kan je niet aanpassen; maak een kopie om ermee verder te werken."_s;

QList<Jaarplansjabloon> Jaarplansjabloon::leesVoorbeelden(const Kernbundel& bundel) {
    try {
        QJsonParseError fout;
        const QJsonDocument json =
            QJsonDocument::fromJson(bundel.lees(u"voorbeeldsjablonen", u"json"), &fout);
        if (fout.error != QJsonParseError::NoError || !json.isArray())
            return {};
        // The file's root is an array, while `Documentlezer` starts from a map; wrapping it under
        // one key lets the ordinary list reading do the work.
        const QCborMap houder{{u"voorbeelden"_s, QCborArray::fromJsonArray(json.array())}};
        return Documentlezer(houder, u"voorbeeldsjablonen"_s)
            .lijst(u"voorbeelden"_s, &Jaarplansjabloon::lees)
            .value_or(QList<Jaarplansjabloon>());
    } catch (const std::exception&) {
        // A missing or damaged file gives no samples; the rest of the program carries on.
        return {};
    }
}

const QList<Jaarplansjabloon>& Jaarplansjabloon::voorbeelden() {
    // Read at the first call and only then; the initialisation of a local static is thread-safe. A
    // failed read gives an empty list, which also stays for the rest of the run.
    static const QList<Jaarplansjabloon> gelezen = leesVoorbeelden(Kernbundel::gedeeld());
    return gelezen;
}

bool Jaarplansjabloon::isVoorbeeld() const {
    // Goes by id alone, so a copy with an id of its own is no sample, whatever its contents.
    const QList<Jaarplansjabloon>& alle = voorbeelden();
    return std::any_of(alle.begin(), alle.end(), [this](const Jaarplansjabloon& v) { return v.id == id; });
}

bool Jaarplansjabloon::pastBij(const Inschrijving& inschrijving,
                               const std::optional<QString>& richtingsnaam) const {
    // The cheap criteria first: the plans of a school are held against every template.
    if (leerjaar && inschrijving.leerjaar != leerjaar)
        return false;
    if (volwassenen && inschrijving.isVolwassene() != *volwassenen)
        return false;
    // The plain comparison settles equal names without working out two search forms.
    if (!vak.isEmpty() && vak != inschrijving.instrument &&
        zoekvorm(vak) != zoekvorm(inschrijving.instrument))
        return false;
    if (richting) {
        // The name passed in goes before the enrolment's own direction text, which serves only
        // when no name is given. With neither, a template that asks for a direction doesn't fit.
        const std::optional<QString> tekst = richtingsnaam ? richtingsnaam : inschrijving.richting;
        if (!tekst)
            return false;
        if (richtingcode(*tekst) != richting)
            return false;
    }
    return true;
}

qint64 Jaarplansjabloon::aantalKenmerken() const {
    // Ranges from 0 to 4 and tests presence, not value: a template with a subject and
    // `volwassenen` set to false scores 2.
    return (leerjaar ? 1 : 0) + (vak.isEmpty() ? 0 : 1) + (richting ? 1 : 0) + (volwassenen ? 1 : 0);
}

std::optional<QString> Jaarplansjabloon::leerjaarlabel() const {
    if (!leerjaar)
        return std::nullopt;
    // Without a choice for adults or young people, the label is that of a young person's year.
    return leerjaar->tekstMetV(volwassenen.value_or(false));
}

namespace {

QString aantal(qsizetype n, const QString& enkelvoud, const QString& meervoud) {
    return n == 1 ? u"1 "_s + enkelvoud : QString::number(n) + u' ' + meervoud;
}

} // namespace

QString Jaarplansjabloon::omschrijving() const {
    QStringList delen;
    // An open subject or year is named as such, while an open direction is left out. A template
    // for Piano with no year, `volwassenen` false and three items gives the parts "Piano", "elk
    // leerjaar", "jongeren" and "3 items".
    delen.append(vak.isEmpty() ? u"elk vak"_s : vak);
    delen.append(leerjaar ? u"leerjaar "_s + *leerjaarlabel() : u"elk leerjaar"_s);
    // With a year, `leerjaarlabel` already takes `volwassenen` into account, so the group is named
    // only without one.
    if (!leerjaar && volwassenen)
        delen.append(*volwassenen ? u"volwassenen"_s : u"jongeren"_s);
    if (richting) {
        // The code is stored without the diaeresis; only the shown text gets it.
        if (*richting == u"creerend"_s)
            delen.append(u"cre\u00EBrend"_s);
        else
            delen.append(richting->toLower());
    }
    delen.append(aantal(punten.size(), u"item"_s, u"items"_s));
    if (!werken.isEmpty())
        delen.append(aantal(werken.size(), u"werk"_s, u"werken"_s));
    if (!bijlagen.isEmpty())
        delen.append(aantal(bijlagen.size(), u"bijlage"_s, u"bijlagen"_s));
    return Weergave::inEenRegel(delen);
}

Jaarplansjabloon Jaarplansjabloon::uitJaarplan(const QString& naam, const QString& vak,
                                               const std::optional<Leerjaar>& leerjaar,
                                               const std::optional<bool>& volwassenen,
                                               const std::optional<QString>& richting,
                                               const Jaarplan& jaarplan) {
    // From the plan come only the note and the items without a work. The works, attachments and
    // both goal maps of the result are still empty, for the caller to fill.
    Jaarplansjabloon s;
    s.id = nieuweUuid();
    s.naam = naam;
    s.vak = vak;
    s.leerjaar = leerjaar;
    s.volwassenen = volwassenen;
    s.richting = richting ? richtingcode(*richting) : std::nullopt;
    s.notitie = jaarplan.notitie;
    for (const Jaarplanpunt& punt : jaarplan.punten) {
        if (punt.werkId)
            continue;
        Jaarplanpunt kopie = punt;
        // A fresh id keeps the template's item apart from the plan's, and the origin is dropped
        // because it concerned the item in that plan.
        kopie.id = nieuweUuid();
        kopie.bron.reset();
        s.punten.append(kopie);
    }
    return s;
}

QCborMap Jaarplansjabloon::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"naam"_s, naam);
    map.insert(u"vak"_s, vak);
    // Criteria that aren't set get no key, which `lees` takes as no criterion; a stored false for
    // `volwassenen` does remain a criterion.
    if (leerjaar)
        map.insert(u"leerjaar"_s, leerjaar->naarWaarde());
    if (volwassenen)
        map.insert(u"volwassenen"_s, *volwassenen);
    if (richting)
        map.insert(u"richting"_s, *richting);
    map.insert(u"notitie"_s, notitie);
    map.insert(u"punten"_s, Documentschrijver::lijst(punten));
    map.insert(u"werken"_s, QCborArray::fromStringList(werken));
    map.insert(u"werkdoelen"_s, Documentschrijver::lijstenkaart(werkdoelen));
    map.insert(u"bijlagen"_s, Documentschrijver::lijst(bijlagen));
    map.insert(u"bijlagedoelen"_s, Documentschrijver::lijstenkaart(bijlagedoelen));
    return map;
}

Jaarplansjabloon Jaarplansjabloon::lees(const Documentlezer& lezer) {
    Jaarplansjabloon s;
    s.id = lezer.tekst(u"id"_s).value_or(lezer.afgeleidId());
    s.naam = lezer.tekst(u"naam"_s).value_or(QString());
    s.vak = lezer.tekst(u"vak"_s).value_or(QString());
    // Read as a raw value, so a year that isn't text leaves the criterion absent.
    const QCborValue leerjaar = lezer.waarde(u"leerjaar"_s);
    if (leerjaar.isString())
        s.leerjaar = Leerjaar::uitTekst(leerjaar.toString());
    s.volwassenen = lezer.waarheid(u"volwassenen"_s);
    // A direction without a known stem is dropped here, and the next `naarDocument` no longer
    // writes it.
    if (const std::optional<QString> richting = lezer.tekst(u"richting"_s))
        s.richting = richtingcode(*richting);
    s.notitie = lezer.tekst(u"notitie"_s).value_or(QString());
    s.punten = lezer.lijst(u"punten"_s, &Jaarplanpunt::lees).value_or(QList<Jaarplanpunt>());
    s.werken = lezer.teksten(u"werken"_s).value_or(QStringList());
    s.werkdoelen = lezer.lijstenkaart(u"werkdoelen"_s).value_or(QMap<QString, QStringList>());
    s.bijlagen = lezer.lijst(u"bijlagen"_s, &Les::Bijlage::lees).value_or(QList<Les::Bijlage>());
    s.bijlagedoelen = lezer.lijstenkaart(u"bijlagedoelen"_s).value_or(QMap<QString, QStringList>());
    return s;
}

bool heeftSjabloon(const Jaarplan& plan, const Jaarplansjabloon& sjabloon) {
    // The listed id alone isn't enough: it stays in the plan when the items taken from the
    // template are deleted or renamed. A template without items or attachments therefore never
    // counts as present.
    if (!plan.sjablonen.contains(sjabloon.id))
        return false;
    QSet<QString> titels;
    for (const Jaarplanpunt& punt : plan.punten)
        titels.insert(zoekvorm(punt.tekst));
    QSet<QString> namen;
    for (const Les::Bijlage& bijlage : plan.bijlagen)
        namen.insert(zoekvorm(bijlage.naam));
    for (const Jaarplanpunt& punt : sjabloon.punten) {
        if (titels.contains(zoekvorm(punt.tekst)))
            return true;
    }
    for (const Les::Bijlage& bijlage : sjabloon.bijlagen) {
        if (namen.contains(zoekvorm(bijlage.naam)))
            return true;
    }
    return false;
}

qint64 neemSjabloonOver(Jaarplan& plan, const Jaarplansjabloon& sjabloon) {
    // Only the title decides here, not the work as in `Jaarplanregels::neemOver`. Titles are added
    // along the way, so one that occurs twice in the template is taken once, and a second call
    // with the same template adds nothing and returns 0.
    QSet<QString> titels;
    for (const Jaarplanpunt& punt : std::as_const(plan.punten))
        titels.insert(zoekvorm(punt.tekst));
    qint64 toegevoegd = 0;
    for (const Jaarplanpunt& punt : sjabloon.punten) {
        const QString vorm = zoekvorm(punt.tekst);
        // Items without a searchable title are skipped. An item already in the plan isn't touched,
        // not even its goals; those are the task of `koppelOntbrekendeDoelen`.
        if (vorm.isEmpty() || titels.contains(vorm))
            continue;
        Jaarplanpunt kopie = punt;
        kopie.id = nieuweUuid();
        kopie.werkId.reset();
        kopie.bron.reset();
        plan.punten.append(kopie);
        titels.insert(vorm);
        ++toegevoegd;
    }
    // The id is noted even when no item was added.
    if (!plan.sjablonen.contains(sjabloon.id))
        plan.sjablonen.append(sjabloon.id);
    const QString eigenNoot = Bijsnijden::witruimteEnRegeleinden(plan.notitie);
    const QString sjabloonNoot = Bijsnijden::witruimteEnRegeleinden(sjabloon.notitie);
    if (eigenNoot.isEmpty() && !sjabloonNoot.isEmpty())
        plan.notitie = sjabloonNoot;
    return toegevoegd;
}

QMap<QString, QStringList> ontbrekendeDoelen(const Jaarplan& plan, const Jaarplansjabloon& sjabloon) {
    QHash<QString, QStringList> perTitel;
    // Template items with the same title pool their goals. If two of them hold [a] and [b] and the
    // plan's item holds [a], the result for that item is [b].
    for (const Jaarplanpunt& punt : sjabloon.punten)
        perTitel[zoekvorm(punt.tekst)] += punt.doelen;
    QMap<QString, QStringList> uit;
    for (const Jaarplanpunt& punt : plan.punten) {
        const auto gevonden = perTitel.constFind(zoekvorm(punt.tekst));
        if (gevonden == perTitel.constEnd())
            continue;
        QStringList ontbrekend;
        for (const QString& doel : *gevonden) {
            // The second test keeps a goal that two pooled items share from being listed twice.
            if (!punt.doelen.contains(doel) && !ontbrekend.contains(doel))
                ontbrekend.append(doel);
        }
        if (!ontbrekend.isEmpty())
            uit.insert(punt.id, ontbrekend);
    }
    return uit;
}

qint64 koppelOntbrekendeDoelen(Jaarplan& plan, const Jaarplansjabloon& sjabloon) {
    // Everything missing is worked out before the first change to the plan. The result counts
    // links, not distinct goals: one item lacking a and b and another lacking a make 3.
    const QMap<QString, QStringList> ontbrekend = ontbrekendeDoelen(plan, sjabloon);
    qint64 aantalDoelen = 0;
    for (auto it = ontbrekend.constBegin(); it != ontbrekend.constEnd(); ++it) {
        aantalDoelen += it.value().size();
        for (Jaarplanpunt& punt : plan.punten) {
            if (punt.id == it.key()) {
                punt.doelen += it.value();
                break;
            }
        }
    }
    return aantalDoelen;
}

/*
 * Turns help cards into weighted word lists once, and then scores questions against them. Card
 * texts and questions pass through the same zoekwoorden, so both sides hold folded words with
 * synonyms already replaced. The constructor first collects the heaviest weight per word and card,
 * then derives the rarity of each word over all cards, and last multiplies the two into a compact
 * index. scores walks that index for each question word, and zoek keeps, sorts and cuts the
 * result.
 */
#include "Kern/Hulp/Hulpzoeker.h"

#include "Kern/Basis/Zoekvorm.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The weight says how much a word counts by the field it stands in: in the title it counts five
// times as much as in a step (3.0 against 0.6).
constexpr double titelgewicht = 3.0;
constexpr double vraaggewicht = 3.0;
constexpr double trefwoordgewicht = 2.5;
constexpr double uitleggewicht = 1.0;
constexpr double stapgewicht = 0.6;
// With a best score of 10, a card needs at least 3.5 to be kept.
constexpr double ondergrens = 0.35; // of the best score

// Looked up with pieces that are already folded, so an entry must be written in folded form to
// have effect.
const QSet<QString>& stopwoorden() {
    static const QSet<QString> woorden{
        u"hoe"_s,    u"ik"_s,      u"je"_s,     u"jij"_s,    u"u"_s,       u"we"_s,     u"wij"_s,
        u"mijn"_s,   u"mn"_s,      u"jouw"_s,   u"uw"_s,     u"ons"_s,     u"onze"_s,   u"een"_s,
        u"de"_s,     u"het"_s,     u"t"_s,      u"van"_s,    u"voor"_s,    u"in"_s,     u"op"_s,
        u"aan"_s,    u"met"_s,     u"uit"_s,    u"over"_s,   u"bij"_s,     u"naar"_s,   u"tot"_s,
        u"om"_s,     u"te"_s,      u"en"_s,     u"of"_s,     u"als"_s,     u"dan"_s,    u"dat"_s,
        u"die"_s,    u"dit"_s,     u"deze"_s,   u"er"_s,     u"waar"_s,    u"wat"_s,    u"wie"_s,
        u"welke"_s,  u"wanneer"_s, u"waarom"_s, u"hier"_s,   u"daar"_s,    u"nog"_s,    u"ook"_s,
        u"al"_s,     u"toe"_s,     u"is"_s,     u"zijn"_s,   u"ben"_s,     u"bent"_s,   u"was"_s,
        u"kan"_s,    u"kun"_s,     u"kunt"_s,   u"kunnen"_s, u"moet"_s,    u"moeten"_s, u"wil"_s,
        u"wilt"_s,   u"willen"_s,  u"mag"_s,    u"mogen"_s,  u"doe"_s,     u"doet"_s,   u"doen"_s,
        u"zie"_s,    u"zien"_s,    u"vind"_s,   u"vindt"_s,  u"vinden"_s,  u"maak"_s,   u"maakt"_s,
        u"gaat"_s,   u"ga"_s,      u"geen"_s,   u"niet"_s,   u"iets"_s,    u"alle"_s,   u"nu"_s,
        u"eens"_s,   u"even"_s,    u"graag"_s,  u"zo"_s,     u"zou"_s,     u"wordt"_s,  u"worden"_s,
        u"hebben"_s, u"heb"_s,     u"heeft"_s,  u"krijg"_s,  u"krijgen"_s, u"manier"_s, u"mogelijk"_s,
        u"app"_s,    u"via"_s,     u"ze"_s,     u"hij"_s,    u"zij"_s,     u"hem"_s,    u"haar"_s,
        u"hun"_s,
    };
    return woorden;
}

// Each word is searched as the word it stands for; that word is not looked up again.
const QHash<QString, QString>& synoniemen() {
    // Written as target with its variants, but stored the other way round, from variant to target:
    // "school" and "scholen" both lead to "academie". Built on first use and shared afterwards.
    static const QHash<QString, QString> tabel = [] {
        const QList<std::pair<QString, QStringList>> groepen{
            {u"academie"_s, {u"school"_s, u"scholen"_s, u"academy"_s}},
            {u"lesrooster"_s, {u"uurrooster"_s, u"lessenrooster"_s, u"planning"_s, u"indeling"_s}},
            {u"delen"_s, {u"deel"_s, u"gedeeld"_s, u"deelt"_s}},
            {u"collega"_s, {u"collegas"_s}},
            {u"partituren"_s, {u"partituur"_s, u"bladmuziek"_s}},
            {u"werk"_s, {u"stuk"_s, u"stukken"_s, u"werken"_s, u"muziekstuk"_s}},
            {u"leerling"_s, {u"leerlingen"_s, u"kind"_s, u"kinderen"_s, u"student"_s, u"studenten"_s}},
            {u"volgend"_s, {u"volgende"_s}},
            {u"nieuw"_s, {u"nieuwe"_s}},
            {u"schooljaar"_s, {u"schooljaren"_s, u"jaar"_s}},
            {u"voorkeur"_s, {u"voorkeuren"_s}},
            {u"voorkeurmoment"_s, {u"voorkeursmoment"_s, u"voorkeursmomenten"_s, u"voorkeurmomenten"_s}},
            {u"lesmoment"_s, {u"beschikbaarheid"_s, u"beschikbaar"_s}},
            {u"toevoegen"_s, {u"bijmaken"_s, u"voeg"_s, u"aanmaken"_s}},
            {u"inschrijven"_s, {u"schrijf"_s}},
            {u"ingeven"_s, {u"geef"_s}},
            {u"extra"_s, {u"tweede"_s, u"2e"_s, u"andere"_s, u"meerdere"_s}},
            {u"verwijderen"_s, {u"wissen"_s, u"weggooien"_s, u"schrappen"_s}},
            {u"importeren"_s, {u"excel"_s, u"csv"_s, u"inlezen"_s}},
            {u"exporteren"_s, {u"uitvoeren"_s, u"wegschrijven"_s}},
            {u"afmelden"_s, {u"uitloggen"_s}},
            {u"aanmelden"_s, {u"inloggen"_s}},
            {u"opnemen"_s, {u"opname"_s, u"opnames"_s, u"geluid"_s}},
        };
        QHash<QString, QString> t;
        for (const auto& [wordt, woorden] : groepen) {
            // A variant listed under two targets would keep only the last, because insert replaces
            // the earlier value.
            for (const QString& woord : woorden)
                t.insert(woord, wordt);
        }
        return t;
    }();
    return tabel;
}

// In UTF-32 one element is one code point, so the length limits in the comparison count
// characters.
std::u32string tekensVan(QStringView woord) {
    const QList<uint> tekens = woord.toUcs4();
    return {tekens.cbegin(), tekens.cend()};
}

// The rules run from strong to weak and the first that fits decides. Both words are compared as
// they come; folding and synonyms must have been applied before.
double overeenkomstVan(std::u32string_view vraag, std::u32string_view kaart) {
    if (vraag == kaart)
        return 1.0;
    // On equal length the question word counts as the shorter.
    const bool vraagKort = vraag.size() <= kaart.size();
    const std::u32string_view kort = vraagKort ? vraag : kaart;
    const std::u32string_view lang = vraagKort ? kaart : vraag;
    // Words under four characters match only when equal; otherwise short words would hit the
    // beginning of many unrelated ones.
    if (kort.size() < 4)
        return 0.0;
    const auto verschil = std::mismatch(kort.begin(), kort.end(), lang.begin(), lang.end());
    // The number of characters shared from the start. "rooster" and "roosters" share 7 of 7 with
    // one character left over, which gives 0.85. "lessen" and "lessenreeks" share 6, but 5 are
    // left over, so that pair falls through to the containment test and gets 0.6.
    const auto gemeen = std::size_t(verschil.first - kort.begin());
    // A word form: a long shared beginning (at least four characters and 80 % of the shorter word)
    // with at most four characters more in the longer word.
    if (gemeen >= 4 && 5 * gemeen >= 4 * kort.size() && lang.size() - gemeen <= 4)
        return 0.85;
    // Catches compounds that begin differently, such as "rooster" in "weekrooster"; the shorter
    // word needs at least five characters.
    if (kort.size() >= 5 && lang.find(kort) != std::u32string_view::npos)
        return 0.6;
    return 0.0;
}

// Keeps the maximum and not the sum, so repeating a word in a card does not raise its weight. A
// word not seen before starts at 0 and takes the given weight. The order in which fields are
// weighed therefore makes no difference.
void weeg(QHash<QString, double>& gewichten, QStringView tekst, double gewicht) {
    for (const QString& woord : Hulpzoeker::zoekwoorden(tekst)) {
        double& huidig = gewichten[woord];
        huidig = std::max(huidig, gewicht);
    }
}

void weeg(QHash<QString, double>& gewichten, const QStringList& teksten, double gewicht) {
    for (const QString& tekst : teksten)
        weeg(gewichten, tekst, gewicht);
}

} // namespace

// The passes must follow in this order: rarity needs the word counts of all cards, and the index
// needs the rarity. m_fiches, m_woorden and m_index stay parallel, with one entry per card even
// when a card has no search words, because zoek uses a position in the scores as a position in
// m_fiches.
Hulpzoeker::Hulpzoeker(QList<Hulpfiche> fiches) : m_fiches(std::move(fiches)) {
    m_woorden.reserve(m_fiches.size());
    QHash<QString, int> kaartenMetWoord;
    for (const Hulpfiche& fiche : std::as_const(m_fiches)) {
        QHash<QString, double> gewichten;
        weeg(gewichten, fiche.titel, titelgewicht);
        weeg(gewichten, fiche.vragen, vraaggewicht);
        weeg(gewichten, fiche.trefwoorden, trefwoordgewicht);
        weeg(gewichten, fiche.uitleg, uitleggewicht);
        weeg(gewichten, fiche.stappen, stapgewicht);
        if (fiche.ipadStappen)
            weeg(gewichten, *fiche.ipadStappen, stapgewicht);
        // The hash holds a word once per card, so this counts cards and not occurrences.
        for (auto it = gewichten.cbegin(); it != gewichten.cend(); ++it)
            ++kaartenMetWoord[it.key()];
        m_woorden.append(std::move(gewichten));
    }

    const double kaarten = double(std::max<qsizetype>(m_fiches.size(), 1));
    // With 10 cards, a word on one card gets ln(11), about 2.40, and a word on all ten gets ln(2),
    // about 0.69. The added 1 keeps even a word found on every card above zero.
    for (auto it = kaartenMetWoord.cbegin(); it != kaartenMetWoord.cend(); ++it)
        m_zeldzaamheid.insert(it.key(), std::log(kaarten / double(it.value()) + 1.0));

    // Weight times rarity is worked out beforehand, so a question needs no hash lookups. The words
    // of a card follow the hash's arbitrary order, which does no harm because scores takes only a
    // maximum over them.
    m_index.reserve(std::size_t(m_woorden.size()));
    for (const QHash<QString, double>& gewichten : std::as_const(m_woorden)) {
        std::vector<Kaartwoord> woorden;
        woorden.reserve(std::size_t(gewichten.size()));
        for (auto it = gewichten.cbegin(); it != gewichten.cend(); ++it)
            woorden.push_back({tekensVan(it.key()), it.value() * m_zeldzaamheid.value(it.key())});
        m_index.push_back(std::move(woorden));
    }
}

// A title word with rarity 2.40 is worth 3.0 × 2.40 = 7.2 on an equal match and 6.12 on a word
// form at 0.85. A question word without a match adds 0 and does not rule the card out.
QList<double> Hulpzoeker::scores(QStringView vraag) const {
    const QStringList vraagwoorden = zoekwoorden(vraag);
    std::vector<std::u32string> vraagtekens;
    vraagtekens.reserve(std::size_t(vraagwoorden.size()));
    for (const QString& woord : vraagwoorden)
        vraagtekens.push_back(tekensVan(woord));

    QList<double> scores;
    scores.reserve(qsizetype(m_index.size()));
    for (const std::vector<Kaartwoord>& kaart : m_index) {
        double score = 0;
        // Each question word adds only its best match on the card.
        for (const std::u32string& q : vraagtekens) {
            double beste = 0;
            for (const Kaartwoord& w : kaart) {
                const double factor = overeenkomstVan(q, w.tekens);
                if (factor > 0)
                    beste = std::max(beste, w.waarde * factor);
            }
            score += beste;
        }
        scores.append(score);
    }
    return scores;
}

QList<Hulpfiche> Hulpzoeker::zoek(QStringView vraag, qsizetype maximum) const {
    if (m_fiches.isEmpty() || maximum <= 0)
        return {};
    const QList<double> scores = this->scores(vraag);
    // The early return above leaves at least one card, and scores has an entry per card, so there
    // is an element to dereference.
    const double hoogste = *std::max_element(scores.begin(), scores.end());
    // Without this return a question that matches nothing would have a threshold of 0 and bring up
    // every card.
    if (!(hoogste > 0))
        return {};
    std::vector<qsizetype> volgorde;
    for (qsizetype i = 0; i < scores.size(); ++i) {
        if (scores[i] >= ondergrens * hoogste)
            volgorde.push_back(i);
    }
    // The positions were gathered in card order and the sort is stable, which keeps equal scores
    // in that order.
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&scores](qsizetype a, qsizetype b) { return scores[a] > scores[b]; });
    // Cut only after sorting, so that the best cards remain and not merely the first ones.
    if (volgorde.size() > std::size_t(maximum))
        volgorde.resize(std::size_t(maximum));

    QList<Hulpfiche> gevonden;
    gevonden.reserve(qsizetype(volgorde.size()));
    for (const qsizetype i : volgorde)
        gevonden.append(m_fiches.at(i));
    return gevonden;
}

// "hoe deel ik een school" gives "delen" and "academie": three stop words drop out and the other
// two are replaced by their targets. The result follows the order of first occurrence.
QStringList Hulpzoeker::zoekwoorden(QStringView tekst) {
    QStringList woorden;
    QSet<QString> gezien;
    // Counted in characters: a letter outside the basic plane is one, not two.
    const auto neem = [&woorden, &gezien](const std::u32string& tekens) {
        if (tekens.size() < 2)
            return;
        const QString stuk = QString::fromUcs4(tekens.data(), qsizetype(tekens.size()));
        if (stopwoorden().contains(stuk))
            return;
        // Stop words are tested on the piece as written, before replacement. Duplicates are tested
        // after it, so "school" and "academy" in one text yield "academie" once and a question
        // cannot count it twice.
        const QString woord = synoniemen().value(stuk, stuk);
        if (!gezien.contains(woord)) {
            gezien.insert(woord);
            woorden.append(woord);
        }
    };
    std::u32string stuk;
    for (const char32_t teken : tekensVan(gevouwen(tekst))) {
        if (QChar::isLetterOrNumber(teken)) {
            stuk.push_back(teken);
        } else {
            neem(stuk);
            stuk.clear();
        }
    }
    // The last piece has no separator behind it and would be lost without this call.
    neem(stuk);
    return woorden;
}

double Hulpzoeker::overeenkomst(QStringView vraagwoord, QStringView kaartwoord) {
    return overeenkomstVan(tekensVan(vraagwoord), tekensVan(kaartwoord));
}

/*
 * Works out which library work a file name means, in two stages. ontleed takes the word for the
 * kind of file off the stem and splits the rest into composer and title; treffer then looks for a
 * card with an equal title and, failing that, for the one sharing most title words. Kaartenbak is
 * built first, because it holds both the cards for treffer and a set of known composers that
 * ontleed can use. Comparisons run on the output of zoekvorm, while ontleed hands back names and
 * titles in the spelling it found.
 */
#include "Kern/Bibliotheek/Partituurkoppeling.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Bibliotheek/Bestandstypen.h"

#include <QStringList>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace Partituurkoppeling {

namespace {

using Soort = Werk::Bestand::Soort;

struct Woordenlijst {
    QSet<QString> woorden; // in search form
    Soort soort;
};

// Words anywhere in the name that say what the file is, tried list by list.
const QList<Woordenlijst>& markeerwoorden() {
    // The order decides: the first list with a hit wins and only its words are taken out. "Suite
    // playback opname" gives begeleiding and leaves "Suite opname" as the stem.
    static const QList<Woordenlijst> lijsten{
        {{u"pianobegeleiding"_s, u"begeleiding"_s, u"accompaniment"_s, u"playback"_s, u"meespeel"_s,
          u"meespeler"_s, u"klavierauszug"_s},
         Soort::begeleiding},
        {{u"solopartij"_s, u"soloparti"_s}, Soort::solo},
        {{u"opname"_s}, Soort::opname},
    };
    return lijsten;
}

// A last word after a separator that says what the file is.
const QList<Woordenlijst>& staartwoorden() {
    // These words count at the end of a stem only: "Piano Suite" keeps its first word, "Suite
    // piano" loses its last.
    static const QList<Woordenlijst> lijsten{
        {{u"solo"_s, u"partij"_s, u"part"_s, u"melodie"_s}, Soort::solo},
        {{u"piano"_s, u"klavier"_s, u"accomp"_s}, Soort::begeleiding},
        {{u"audio"_s, u"demo"_s, u"voorbeeld"_s}, Soort::opname},
    };
    return lijsten;
}

// Entries have to be in search form, as verzamelsoort looks up the output of zoekvorm.
const QSet<QString>& verzamelwoorden() {
    static const QSet<QString> woorden{u"album"_s,       u"bundel"_s,     u"boek"_s,
                                       u"verzameling"_s, u"collection"_s, u"sammlung"_s};
    return woorden;
}

// Tried from left to right, with the space last. If the space came first, "Suite - piano" would
// leave "Suite -" as the stem.
constexpr std::array staartscheidingen{u" - ", u" \u2013 ", u"-", u" "};
constexpr std::array streepscheidingen{u" - ", u" \u2013 "};

bool isWit(QChar teken) {
    return Bijsnijden::isWitruimte(teken.unicode()) || Bijsnijden::isRegeleinde(teken.unicode());
}

// The words between white space, without empty ones.
QStringList woordenVan(QStringView tekst) {
    QStringList uit;
    qsizetype begin = -1;
    // Runs one position past the end so that the end closes the last word; grens is then already
    // true and tekst[i] is not read.
    for (qsizetype i = 0; i <= tekst.size(); ++i) {
        const bool grens = i == tekst.size() || isWit(tekst[i]);
        if (grens && begin >= 0) {
            uit.append(tekst.sliced(begin, i - begin).toString());
            begin = -1;
        } else if (!grens && begin < 0) {
            begin = i;
        }
    }
    return uit;
}

// Counts code points, so a letter that takes two UTF-16 units counts once in the length limits.
qsizetype tekens(QStringView tekst) {
    return tekst.toUcs4().size();
}

bool isCijfer(char32_t teken) {
    return teken >= U'0' && teken <= U'9';
}

// Splits at everything that is not a letter, number or combining mark. A single character stays
// only when it is a digit from 0 to 9: "suite 2 a" gives "suite" and "2", so a work number still
// counts and a loose letter does not.
QSet<QString> titelwoorden(QStringView zoektekst) {
    QSet<QString> uit;
    QList<char32_t> stuk;
    const auto sluit = [&] {
        if (stuk.size() >= 2 || (stuk.size() == 1 && isCijfer(stuk.first())))
            uit.insert(QString::fromUcs4(stuk.constData(), stuk.size()));
        stuk.clear();
    };
    for (const char32_t teken : zoektekst.toUcs4()) {
        if (QChar::isLetterOrNumber(teken) || QChar::isMark(teken))
            stuk.append(teken);
        else
            sluit();
    }
    // The last word has no separator behind it and would be lost without this call.
    sluit();
    return uit;
}

// Numbers by value: "02" and "2" both give 2 and so agree in treffer. A word such as "3a" is
// passed over, and so is a number too large for qint64.
QSet<qint64> getallenIn(const QSet<QString>& woorden) {
    QSet<qint64> uit;
    for (const QString& woord : woorden) {
        if (!std::all_of(woord.begin(), woord.end(), [](QChar c) { return isCijfer(c.unicode()); }))
            continue;
        bool goed = false;
        const qint64 getal = woord.toLongLong(&goed, 10);
        if (goed)
            uit.insert(getal);
    }
    return uit;
}

std::optional<Soort> soortIn(const QList<Woordenlijst>& lijsten, const QString& zoekwoord) {
    for (const Woordenlijst& lijst : lijsten)
        if (lijst.woorden.contains(zoekwoord))
            return lijst.soort;
    return std::nullopt;
}

// Step 3: marker words anywhere; the stem loses them only when something is left.
std::optional<Soort> haalMarkeerwoordenWeg(QString& stam) {
    // Each list starts from the whole stem again, since stam changes only on success. Emptied
    // pieces drop out: "Tervaal - Kleine Suite - pianobegeleiding" becomes "Tervaal - Kleine
    // Suite".
    for (const Woordenlijst& lijst : markeerwoorden()) {
        bool gevonden = false;
        QStringList stukken;
        for (const QString& groot : stam.split(u" - "_s)) {
            for (const QString& stuk : groot.split(u" \u2013 "_s)) {
                QStringList over;
                for (const QString& woord : stuk.split(u' ', Qt::SkipEmptyParts)) {
                    if (lijst.woorden.contains(zoekvorm(woord)))
                        gevonden = true;
                    else
                        over.append(woord);
                }
                const QString rest = Bijsnijden::witruimte(over.join(u' '));
                if (!rest.isEmpty())
                    stukken.append(rest);
            }
        }
        if (gevonden && !stukken.isEmpty()) {
            stam = stukken.join(u" - "_s);
            return lijst.soort;
        }
    }
    return std::nullopt;
}

// Step 4: a kind word as the last part after a separator.
std::optional<Soort> haalStaartwoordWeg(QString& stam) {
    // When one separator gives no known last word the next is tried, on a stem that is still
    // whole. In "Duo-Suite piano" the dash yields "Suite piano", which is no kind word; the space
    // then yields "piano" and leaves "Duo-Suite".
    for (const char16_t* teken : staartscheidingen) {
        const QString scheiding = QString::fromUtf16(teken);
        if (!stam.contains(scheiding))
            continue;
        QStringList delen = stam.split(scheiding, Qt::SkipEmptyParts);
        if (delen.size() < 2)
            continue;
        const std::optional<Soort> soort = soortIn(staartwoorden(), zoekvorm(delen.takeLast()));
        if (!soort)
            continue;
        const QString rest = Bijsnijden::witruimte(delen.join(scheiding));
        if (rest.isEmpty())
            continue;
        stam = rest;
        return soort;
    }
    return std::nullopt;
}

// Tells the kind without touching the stem, so "Bundel Suites" keeps its full title.
std::optional<Soort> verzamelsoort(const QString& stam) {
    for (const QString& woord : woordenVan(stam))
        if (verzamelwoorden().contains(zoekvorm(woord)))
            return Soort::verzameling;
    return std::nullopt;
}

// Text between the last "(" and the last ")" is the composer, what stands before it the title, and
// anything after the ")" is dropped. "Kleine Suite (Tervaal)" gives Tervaal and "Kleine Suite"; a
// single character, as in "Suite (2)", is not read as a composer.
std::optional<ComponistEnTitel> tussenHaakjes(const QString& stam) {
    const qsizetype open = stam.lastIndexOf(u'(');
    const qsizetype dicht = stam.lastIndexOf(u')');
    if (open < 0 || dicht <= open || tekens(QStringView(stam).sliced(open + 1, dicht - open - 1)) < 2)
        return std::nullopt;
    return ComponistEnTitel{Bijsnijden::witruimte(QStringView(stam).sliced(open + 1, dicht - open - 1)),
                            Bijsnijden::witruimte(QStringView(stam).first(open))};
}

// Composer and title around a dash; the composer comes first unless only the last part is known.
std::optional<ComponistEnTitel> rondStreep(const QString& stam, const QSet<QString>& componisten) {
    for (const char16_t* teken : streepscheidingen) {
        const QString scheiding = QString::fromUtf16(teken);
        if (!stam.contains(scheiding))
            continue;
        QStringList delen;
        for (const QString& deel : stam.split(scheiding)) {
            const QString bijgesneden = Bijsnijden::witruimte(deel);
            if (!bijgesneden.isEmpty())
                delen.append(bijgesneden);
        }
        if (delen.size() < 2)
            continue;
        // With tervaal known, "Kleine Suite - Tervaal" is turned round. Otherwise the first part
        // is taken, known or not: "Tervaal - Suite - Deel 1" gives the title "Suite - Deel 1".
        if (!componisten.contains(zoekvorm(delen.first())) && componisten.contains(zoekvorm(delen.last()))) {
            const QString componist = delen.takeLast();
            return ComponistEnTitel{componist, delen.join(u" - "_s)};
        }
        const QString componist = delen.takeFirst();
        return ComponistEnTitel{componist, delen.join(u" - "_s)};
    }
    return std::nullopt;
}

// Numbers compared as fractions, so a score of exactly one half is never a hair below it.
struct Score {
    qint64 teller = 0;
    qint64 noemer = 1;

    // Multiplying crosswise keeps the order only while both denominators are positive, so noemer
    // must stay above zero.
    bool operator>(const Score& ander) const { return teller * ander.noemer > ander.teller * noemer; }
};

} // namespace

QString ruweWaarde(Zekerheid zekerheid) {
    return zekerheid == Zekerheid::zeker ? u"zeker"_s : u"voorstel"_s;
}

Kaartenbak::Kaartenbak(const QList<Werk>& werken) {
    kaarten.reserve(werken.size());
    for (const Werk& werk : werken) {
        Kaart kaart;
        kaart.id = werk.id;
        kaart.titel = zoekvorm(werk.titel);
        kaart.componist = werk.componist ? zoekvorm(*werk.componist) : QString();
        kaart.woorden = titelwoorden(kaart.titel);
        kaart.getallen = getallenIn(kaart.woorden);
        // Without this test, works that have no composer would put an empty name among the known
        // ones.
        if (!kaart.componist.isEmpty())
            componisten.insert(kaart.componist);
        kaarten.append(std::move(kaart));
    }
}

Ontleding ontleed(const QString& bestandsnaam, const std::optional<QString>& map,
                  const QSet<QString>& componisten) {
    const QString naam = bestandsnaam.sliced(bestandsnaam.lastIndexOf(u'/') + 1);
    const qsizetype punt = naam.lastIndexOf(u'.');
    QString stam = punt < 0 ? naam : naam.first(punt);
    // Has to come before the splitting, which looks for spaces: "Suite_-_piano" is then read as
    // "Suite - piano".
    stam = Bijsnijden::witruimte(stam.replace(u'_', u' '));
    const bool geluid = Bestandstypen::isGeluid(naam);

    // The first step that finds a kind ends the search. The composer is read afterwards, so that a
    // kind word at the end cannot pass for a part of the title.
    std::optional<Soort> gevonden = haalMarkeerwoordenWeg(stam);
    if (!gevonden)
        gevonden = haalStaartwoordWeg(stam);
    if (!gevonden)
        gevonden = verzamelsoort(stam);

    Ontleding uit;
    // A sound file is an opname whatever its words say, yet those words are already off the title:
    // a recording named "Suite playback" gets the title "Suite".
    uit.soort = geluid ? Soort::opname : gevonden.value_or(Soort::solo);

    // Brackets go before dashes, so "Suite - Deel 1 (Tervaal)" gives Tervaal and "Suite - Deel 1".
    std::optional<ComponistEnTitel> gelezen = tussenHaakjes(stam);
    if (!gelezen)
        gelezen = rondStreep(stam, componisten);
    if (!gelezen)
        gelezen = componistInNaam(stam, componisten);
    if (!gelezen) {
        gelezen = ComponistEnTitel{QString(), stam};
        if (map && componisten.contains(zoekvorm(*map)))
            gelezen->componist = *map;
    }
    // For "(Tervaal)" nothing stands before the bracket, so the whole stem serves as title.
    uit.titel = gelezen->titel.isEmpty() ? stam : gelezen->titel;
    if (!gelezen->componist.isEmpty())
        uit.componist = gelezen->componist;
    return uit;
}

// Turns the known composers into word patterns, tries each at the front and at the back of the
// stem and keeps the longest that fits.
std::optional<ComponistEnTitel> componistInNaam(const QString& stam, const QSet<QString>& componisten) {
    const QStringList woorden = woordenVan(stam);
    const qsizetype n = woorden.size();
    if (n < 2)
        return std::nullopt;
    // One list per word of the stem, as the search form of a word need not be exactly one word.
    // Counting in whole words lets the original spelling be cut out afterwards.
    QList<QStringList> tokens;
    tokens.reserve(n);
    for (const QString& woord : woorden)
        tokens.append(woordenVan(zoekvorm(woord)));

    // Sorted, so the same name is read alike in every run whatever the set's order.
    QStringList namen(componisten.begin(), componisten.end());
    std::sort(namen.begin(), namen.end());
    QList<QStringList> patronen;
    for (const QString& componist : std::as_const(namen)) {
        const QStringList patroon = woordenVan(componist);
        if (patroon.isEmpty())
            continue;
        patronen.append(patroon);
        // "jan tervaal" gives two patterns, the full name and "tervaal"; "jan bos" gives only the
        // full name.
        if (patroon.size() >= 2 && tekens(patroon.last()) >= 4)
            patronen.append(QStringList{patroon.last()});
    }

    // The words [van, tot) of the longest pattern found first.
    qsizetype besteLengte = 0;
    qsizetype van = 0;
    qsizetype tot = 0;
    const auto neem = [&](const QStringList& patroon, qsizetype a, qsizetype b) {
        // Strictly longer, so at equal length the earlier pattern wins, and within one pattern the
        // front wins over the back.
        if (patroon.size() > besteLengte) {
            besteLengte = patroon.size();
            van = a;
            tot = b;
        }
    };
    for (const QStringList& patroon : std::as_const(patronen)) {
        QStringList verzameld;
        qsizetype genomen = 0;
        while (verzameld.size() < patroon.size() && genomen < n)
            verzameld += tokens[genomen++];
        // genomen < n keeps a word for the title. A word with more tokens than the pattern still
        // needs makes the lists differ, so half a word is never taken.
        if (verzameld == patroon && genomen < n)
            neem(patroon, 0, genomen);

        verzameld.clear();
        genomen = 0;
        while (verzameld.size() < patroon.size() && genomen < n) {
            // Taken from the back but put in front, so the tokens stay in reading order.
            verzameld = tokens[n - 1 - genomen] + verzameld;
            ++genomen;
        }
        if (verzameld == patroon && genomen < n)
            neem(patroon, n - genomen, n);
    }
    if (besteLengte == 0)
        return std::nullopt;

    const QString componist = Bijsnijden::tekens(woorden.mid(van, tot - van).join(u' '), u" ,");
    const QString titel = Bijsnijden::tekens((woorden.first(van) + woorden.sliced(tot)).join(u' '), u" ,");
    if (titel.isEmpty())
        return std::nullopt;
    return ComponistEnTitel{componist, titel};
}

std::optional<Treffer> treffer(const Ontleding& ontleding, const Kaartenbak& kaartenbak) {
    if (kaartenbak.kaarten.isEmpty())
        return std::nullopt;
    const QString titel = zoekvorm(ontleding.titel);
    const QString componist = ontleding.componist ? zoekvorm(*ontleding.componist) : QString();
    const bool metComponist = !componist.isEmpty();

    QList<const Kaartenbak::Kaart*> zelfdeTitel;
    for (const Kaartenbak::Kaart& kaart : kaartenbak.kaarten)
        if (kaart.titel == titel)
            zelfdeTitel.append(&kaart);
    if (!zelfdeTitel.isEmpty()) {
        if (metComponist) {
            const auto metDieComponist = [&](const Kaartenbak::Kaart* k) {
                return k->componist == componist;
            };
            // The composer settles it only when exactly one card fits. With two such cards, or
            // none, the first card of that title is used below.
            if (std::count_if(zelfdeTitel.begin(), zelfdeTitel.end(), metDieComponist) == 1)
                return Treffer{(*std::find_if(zelfdeTitel.begin(), zelfdeTitel.end(), metDieComponist))->id,
                               Zekerheid::zeker};
        }
        const Kaartenbak::Kaart& eerste = *zelfdeTitel.first();
        if (zelfdeTitel.size() > 1)
            return Treffer{eerste.id, Zekerheid::voorstel};
        // A composer missing on either side is no contradiction, so a single card with this title
        // is then zeker.
        const bool andereComponist =
            metComponist && !eerste.componist.isEmpty() && eerste.componist != componist;
        return Treffer{eerste.id, andereComponist ? Zekerheid::voorstel : Zekerheid::zeker};
    }

    const QSet<QString> woorden = titelwoorden(titel);
    if (woorden.isEmpty())
        return std::nullopt;
    const QSet<qint64> getallen = getallenIn(woorden);
    const Kaartenbak::Kaart* beste = nullptr;
    Score besteScore;
    for (const Kaartenbak::Kaart& kaart : kaartenbak.kaarten) {
        if (kaart.woorden.isEmpty())
            continue;
        // If both titles hold numbers, the sets must be equal: "Suite 2" is not offered for "Suite
        // 3". A title without numbers is still compared with either.
        if (!getallen.isEmpty() && !kaart.getallen.isEmpty() && getallen != kaart.getallen)
            continue;
        const QSet<QString>& klein = woorden.size() <= kaart.woorden.size() ? woorden : kaart.woorden;
        const QSet<QString>& groot = &klein == &woorden ? kaart.woorden : woorden;
        const qint64 gedeeld =
            std::count_if(klein.begin(), klein.end(), [&](const QString& w) { return groot.contains(w); });
        if (gedeeld == 0)
            continue;
        // shared / larger count, ± 0.2 for the composer, in fifths of the larger count.
        const qint64 grootste = groot.size();
        qint64 bonus = 0;
        if (metComponist && !kaart.componist.isEmpty())
            bonus = kaart.componist == componist ? 1 : -1;
        // Two shared words out of at most three give 10/15; the same composer makes that 13/15, a
        // different one 7/15, which falls below the limit of one half.
        const Score score{5 * gedeeld + bonus * grootste, 5 * grootste};
        if (!(score > Score{0, 1}))
            continue;
        // On a tie the earlier card stays, so the order of the works decides.
        if (!beste || score > besteScore) {
            beste = &kaart;
            besteScore = score;
        }
    }
    // One shared word out of two, without a bonus, is 5/10 and just passes.
    if (!beste || Score{1, 2} > besteScore)
        return std::nullopt;
    return Treffer{beste->id, Zekerheid::voorstel};
}

} // namespace Partituurkoppeling

/*
 * Turns the host's filter into pill texts and popover choices, and turns a choice back into a new
 * filter. No copy of the filter is kept: each change reads the current value, alters one part and
 * writes the whole back, so the other parts survive. Category names are compared by their zoekvorm
 * key, which is also what the filter stores.
 */
#include "Tarsendo/Repertoire/Repertoirefilterknoppenmodel.h"

#include "Kern/Basis/Zoekvorm.h"

using namespace Qt::StringLiterals;

Repertoirefilterknoppenmodel::Repertoirefilterknoppenmodel(
    std::function<Repertoirefilter()> lees, std::function<void(const Repertoirefilter&)> schrijf,
    QStringList categorieen)
    : m_lees(std::move(lees)), m_schrijf(std::move(schrijf)), m_categorieen(std::move(categorieen)) {}

QString Repertoirefilterknoppenmodel::statustekst() const {
    const std::optional<RepertoireStatus> status = filter().status;
    if (!status)
        return u"Status: Alle"_s;
    return *status == RepertoireStatus::inStudie ? u"In studie"_s : u"Afgewerkt"_s;
}

void Repertoirefilterknoppenmodel::laatStatusLos() {
    Repertoirefilter f = filter();
    f.status.reset();
    m_schrijf(f);
}

QList<Repertoirefilterknoppenmodel::Keuze> Repertoirefilterknoppenmodel::statuskeuzes() const {
    const std::optional<RepertoireStatus> huidig = filter().status;
    const auto zet = [this](std::optional<RepertoireStatus> status) {
        // The filter is read when the choice is made, not when the list is built, so a change in
        // between is kept. The closure holds `this` and must not outlive the model.
        return [this, status] {
            Repertoirefilter f = filter();
            f.status = status;
            m_schrijf(f);
        };
    };
    // An empty optional equals neither status, so exactly one of the three is on. The empty braces
    // give the separator.
    return {
        {u"Alle"_s, !huidig, true, zet(std::nullopt)},
        {},
        {u"In studie"_s, huidig == RepertoireStatus::inStudie, true, zet(RepertoireStatus::inStudie)},
        {u"Afgewerkt"_s, huidig == RepertoireStatus::afgewerkt, true, zet(RepertoireStatus::afgewerkt)},
    };
}

QString Repertoirefilterknoppenmodel::categorietekst(const Repertoirefilter& filter,
                                                     const QStringList& categorieen) {
    QStringList verborgen;
    for (const QString& naam : categorieen)
        if (filter.verborgen.contains(zoekvorm(naam)))
            verborgen.append(naam);
    // The flag counts as one more hidden group: two listed names hidden plus the flag gives 3.
    // Hidden keys of unlisted names do not count, so the text can read "Categorie: Alle" while
    // categorieActief is true.
    const qsizetype d = verborgen.size() + (filter.zonderVerborgen ? 1 : 0);
    if (d == 0)
        return u"Categorie: Alle"_s;
    if (d == 1)
        return verborgen.isEmpty() ? u"Enkel met categorie"_s : u"Zonder "_s + verborgen.first();
    return QString::number(d) + u" categorie\u00ebn verborgen"_s;
}

bool Repertoirefilterknoppenmodel::categorieActief() const {
    const Repertoirefilter f = filter();
    return f.zonderVerborgen || !f.verborgen.isEmpty();
}

void Repertoirefilterknoppenmodel::laatCategorieLos() {
    Repertoirefilter f = filter();
    f.verborgen.clear();
    m_schrijf(f);
    // Read again after the first write, so the second starts from what the host now holds.
    f = filter();
    f.zonderVerborgen = false;
    m_schrijf(f);
}

QList<Repertoirefilterknoppenmodel::Keuze> Repertoirefilterknoppenmodel::categoriekeuzes() const {
    const Repertoirefilter huidig = filter();
    QList<Keuze> keuzes;
    for (const QString& naam : m_categorieen) {
        const QString sleutel = zoekvorm(naam);
        keuzes.append({naam, !huidig.verborgen.contains(sleutel), false, [this, sleutel] {
                           Repertoirefilter f = filter();
                           // remove() returns false when the key was absent, which makes this a
                           // toggle: hidden becomes shown, shown becomes hidden.
                           if (!f.verborgen.remove(sleutel))
                               f.verborgen.insert(sleutel);
                           m_schrijf(f);
                       }});
    }
    keuzes.append(Keuze{});
    keuzes.append({u"Zonder categorie"_s, !huidig.zonderVerborgen, false, [this] {
                       Repertoirefilter f = filter();
                       f.zonderVerborgen = !f.zonderVerborgen;
                       m_schrijf(f);
                   }});
    return keuzes;
}

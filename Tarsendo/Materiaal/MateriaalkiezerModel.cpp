/*
 * Filters the store's material by folder and search text and works out which piece is chosen.
 * Nothing is cached: `lijst` asks the store anew on each call, and `keuze`, `eerste`, `verschuif`
 * and `leegtekst` build on it. The setters store a filter or highlight and emit `gewijzigd` only
 * on a real change; the store's own signals are passed on as the same signal. The store is held by
 * a QPointer, so once it is gone the lists come back empty.
 */
#include "Tarsendo/Materiaal/MateriaalkiezerModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Basis/Zoekvorm.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Spaces and tabs only: a line break is part of what was typed.
QString zonderRandwit(const QString& tekst) {
    const auto wit = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0;
    qsizetype eind = tekst.size();
    while (begin < eind && wit(tekst.at(begin)))
        ++begin;
    while (eind > begin && wit(tekst.at(eind - 1)))
        --eind;
    return tekst.mid(begin, eind - begin);
}

} // namespace

MateriaalkiezerModel::MateriaalkiezerModel(Administratie& administratie, QObject* ouder)
    : QObject(ouder), m_administratie(&administratie) {
    connect(&administratie, &Administratie::materiaalGewijzigd, this, &MateriaalkiezerModel::gewijzigd);
    connect(&administratie, &Administratie::materiaalmappenGewijzigd, this, &MateriaalkiezerModel::gewijzigd);
}

QList<MateriaalkiezerModel::Mapkeuze> MateriaalkiezerModel::mapkeuzes() const {
    if (!m_administratie)
        return {};
    QList<Materiaalmap> mappen = m_administratie->materiaalmappen();
    if (mappen.isEmpty())
        return {};
    // Sorted before the two fixed entries are put in front, so those stay on top whatever the
    // folders are called.
    Sorteren::opNaamsleutel(mappen, [](const Materiaalmap& m) { return m.naam; });
    QList<Mapkeuze> keuzes{{std::nullopt, u"Alles"_s}, {QString(u""_s), u"Zonder map"_s}};
    for (const Materiaalmap& map : mappen)
        keuzes.append({map.id, map.naam});
    return keuzes;
}

void MateriaalkiezerModel::zetMap(const std::optional<QString>& map) {
    if (map == m_map)
        return;
    m_map = map;
    emit gewijzigd();
}

void MateriaalkiezerModel::zetZoek(const QString& zoek) {
    if (zoek == m_zoek)
        return;
    m_zoek = zoek;
    emit gewijzigd();
}

QList<Materiaalstuk> MateriaalkiezerModel::lijst() const {
    if (!m_administratie)
        return {};
    QList<Materiaalstuk> stukken = m_administratie->materiaalInMap(m_map);
    // Both sides go through `zoekvorm`, so they are compared in the same form. `m_zoek` itself
    // keeps the text as typed, outer spaces included.
    const QString gezocht = zoekvorm(zonderRandwit(m_zoek));
    if (gezocht.isEmpty())
        return stukken;
    stukken.removeIf([&](const Materiaalstuk& s) { return !zoekvorm(s.weergavenaam()).contains(gezocht); });
    return stukken;
}

void MateriaalkiezerModel::duidAan(const QString& id) {
    if (m_aangeduid == id)
        return;
    m_aangeduid = id;
    emit gewijzigd();
    emit aangeduidGewijzigd(id);
}

std::optional<Materiaalstuk> MateriaalkiezerModel::keuze() const {
    const QList<Materiaalstuk> stukken = lijst();
    if (stukken.isEmpty())
        return std::nullopt;
    // A highlighted piece that the filter hides is not forgotten: the first row stands in for it,
    // and it is the choice again once it is listed.
    if (m_aangeduid)
        for (const Materiaalstuk& stuk : stukken)
            if (stuk.id == *m_aangeduid)
                return stuk;
    return stukken.constFirst();
}

bool MateriaalkiezerModel::eerste(int plaats) const {
    // Must come first: the last line reads the row at `plaats - 1`, which does not exist for row
    // 0.
    if (plaats == 0)
        return true;
    const QList<Materiaalstuk> stukken = lijst();
    const std::optional<Materiaalstuk> gekozen = keuze();
    if (!gekozen || plaats < 0 || plaats >= stukken.size())
        return false;
    return stukken.at(plaats).id == gekozen->id || stukken.at(plaats - 1).id == gekozen->id;
}

bool MateriaalkiezerModel::verschuif(int stap) {
    const QList<Materiaalstuk> stukken = lijst();
    if (stukken.isEmpty())
        return false;
    const std::optional<Materiaalstuk> gekozen = keuze();
    // `gekozen` has a value here, because `keuze` returns nothing only for an empty list.
    const auto gevonden =
        std::ranges::find_if(stukken, [&](const Materiaalstuk& s) { return s.id == gekozen->id; });
    const qsizetype plaats = gevonden == stukken.cend() ? 0 : gevonden - stukken.cbegin();
    // With three pieces and the last one chosen, +1 gives 3, which is held at 2.
    const qsizetype nieuw = std::clamp<qsizetype>(plaats + stap, 0, stukken.size() - 1);
    duidAan(stukken.at(nieuw).id);
    return true;
}

std::optional<QString> MateriaalkiezerModel::leegtekst() const {
    if (!lijst().isEmpty())
        return std::nullopt;
    // Looks at the whole store, not the filtered list, to tell a teacher without material from a
    // filter without hits.
    if (!m_administratie || m_administratie->materiaal().isEmpty())
        return geenMateriaal.toString();
    return nietsGevonden.toString();
}

QString MateriaalkiezerModel::ondertitel(const Materiaalstuk& stuk) {
    return stuk.soortnaam() + u" \u00B7 "_s +
           QLocale(u"nl_BE"_s).toString(belgischeKalender().dag(stuk.gemaaktOp), u"d MMM yyyy"_s);
}

QSize MateriaalkiezerModel::maat(std::optional<int> beschikbareBreedte,
                                 std::optional<int> beschikbareHoogte) {
    // A width of 800 gives 740, 700 gives 680, 1000 gives 820, and no width gives 760. Heights are
    // held between 420 and 640, with 640 when none is given.
    const int breedte = beschikbareBreedte ? std::min(std::max(*beschikbareBreedte - 60, 680), 820) : 760;
    return {breedte, std::clamp(beschikbareHoogte.value_or(640), 420, 640)};
}

Administratie* MateriaalkiezerModel::administratie() const {
    return m_administratie;
}

/*
 * Turns a colleague's work into display texts and rows, and runs its take-over into the own
 * library. Texts and rows are computed from the stored work and owner name on each call, while
 * overgenomenWerk asks the Administratie, so whether a copy exists is not cached here. neemOver
 * goes from busy to either a refusal text or the close callback, and emits gewijzigd at each
 * change so that a view can read everything again.
 */
#include "Tarsendo/Bibliotheek/Werkkaartmodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"

using namespace Qt::StringLiterals;

const QString Werkkaartmodel::ophalen = u"De partituren worden opgehaald…"_s;
const QString Werkkaartmodel::alInBibliotheek = u"Dit werk staat al in je eigen bibliotheek."_s;

Werkkaartmodel::Werkkaartmodel(Administratie& administratie, Werk werk, QString eigenaarId,
                               QString eigenaarnaam, std::function<void()> sluit, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_werk(std::move(werk))
    , m_eigenaarId(std::move(eigenaarId))
    , m_eigenaarnaam(std::move(eigenaarnaam))
    , m_sluit(std::move(sluit)) {
    // A copy made or removed elsewhere changes the status block and the foot.
    connect(&administratie, &Administratie::werkenGewijzigd, this, &Werkkaartmodel::gewijzigd);
}

QString Werkkaartmodel::ondertitel() const {
    return u"Uit de bibliotheek van "_s + m_eigenaarnaam;
}

QString Werkkaartmodel::makersregel() const {
    QStringList delen;
    // An absent and an empty name are both skipped, so no loose separator or bare "arr. " appears.
    if (m_werk.componist && !m_werk.componist->isEmpty())
        delen.append(*m_werk.componist);
    if (m_werk.arrangeur && !m_werk.arrangeur->isEmpty())
        delen.append(u"arr. "_s + *m_werk.arrangeur);
    return delen.join(u" · "_s);
}

QString Werkkaartmodel::slotregel() const {
    return ondertitel() + u" — alleen lezen"_s;
}

std::optional<QString> Werkkaartmodel::favorietregel() const {
    if (!m_werk.favoriet)
        return std::nullopt;
    return u"Een favoriet van "_s + m_eigenaarnaam;
}

QList<Werkkaartmodel::Rij> Werkkaartmodel::rijen() const {
    QList<Rij> rijen;
    const auto voeg = [&](const QString& label, const QString& waarde) {
        if (!waarde.isEmpty())
            rijen.append({label, waarde});
    };
    voeg(u"Graad"_s, m_werk.graadtekst());
    // The suffix makes this value non-empty even without a number, so voeg would not drop the row;
    // hence the test of its own.
    if (m_werk.nummer)
        voeg(u"Kastnummer"_s, m_werk.nummertekst() + u" — kast van "_s + m_eigenaarnaam);
    voeg(u"Categorie"_s, m_werk.categorie.value_or(QString()));
    voeg(u"Instrumenten"_s, m_werk.instrumenten.join(u", "_s));
    voeg(u"Trefwoorden"_s, m_werk.tags.join(u", "_s));
    return rijen;
}

QList<Werkkaartmodel::Deelrij> Werkkaartmodel::deelrijen() const {
    QList<Deelrij> rijen;
    for (qsizetype i = 0; i < m_werk.opsomming.size(); ++i) {
        const QString& deel = m_werk.opsomming.at(i);
        // The grade is looked up by the part's name, so two parts with the same name show the same
        // grade.
        rijen.append({QString::number(i + 1) + u". "_s + deel, m_werk.deelgraadtekst(deel)});
    }
    return rijen;
}

QString Werkkaartmodel::bekijktekst(const Werk::Bestand& bestand) {
    return bestand.bekijktekst();
}

// Either test alone blocks sharing: a sound file filed under another soort, or a file of soort
// opname that isGeluid does not recognise.
bool Werkkaartmodel::isDeelbaar(const Werk::Bestand& bestand) {
    return !bestand.isGeluid() && bestand.soort != Werk::Bestand::Soort::opname;
}

std::optional<Werk> Werkkaartmodel::overgenomenWerk() const {
    if (!m_administratie)
        return std::nullopt;
    return Bibliotheekgegevens::overgenomenWerk(*m_administratie, m_werk.id, m_eigenaarId);
}

QString Werkkaartmodel::uitleg() const {
    return u"Dit werk is van "_s + m_eigenaarnaam +
           u". Je kunt het bekijken, doorsturen en op het repertoire van een leerling zetten — dan neemt de "
           u"app het vanzelf over, want wat je leerling speelt mag je niet kwijtraken."_s;
}

std::optional<QString> Werkkaartmodel::exemplaarhulp() const {
    const std::optional<Werk> kopie = overgenomenWerk();
    if (!kopie)
        return std::nullopt;
    return u"Je hebt dit werk al overgenomen als “"_s + kopie->titel + u"”"_s;
}

QCoro::Task<> Werkkaartmodel::neemOver() {
    QPointer<Administratie> administratie = m_administratie;
    // A call while another runs, or with a copy already present, ends here; otherwise two clicks
    // could make two copies.
    if (m_bezig || !administratie || overgenomenWerk())
        co_return;
    // The card may be destroyed during the wait, so nothing of this object is touched afterwards
    // before zelf is checked.
    QPointer<Werkkaartmodel> zelf(this);
    // Busy is set and the old refusal cleared before the signal, so listeners read the new state.
    m_bezig = true;
    m_weigering.reset();
    emit gewijzigd();
    // The store finishes the copy and its files also when the card is closed meanwhile.
    QCoro::Task<std::optional<Werk>> overnemen = administratie->neemWerkOver(m_werk, m_eigenaarId);
    const std::optional<Werk> kopie = co_await std::move(overnemen);
    if (!zelf)
        co_return;
    zelf->m_bezig = false;
    // A colleague who withdrew the work or the library meanwhile: the teacher reads why nothing came.
    std::optional<QString> reden;
    if (!kopie && administratie)
        reden = Bibliotheekgegevens::overnameweigering(*administratie, zelf->m_werk.id, zelf->m_eigenaarId);
    if (reden) {
        zelf->m_weigering = u"Dit werk kon niet overgenomen worden: "_s + *reden;
        emit zelf->gewijzigd();
        co_return;
    }
    // The signal goes out before the callback, which may close the card; an empty callback is
    // allowed.
    emit zelf->gewijzigd();
    if (zelf->m_sluit)
        zelf->m_sluit();
}

Administratie* Werkkaartmodel::administratie() const {
    return m_administratie;
}

/*
 * Works out what can be done with the selected rows and carries it out. Nothing is cached: each
 * call reads the model's selection again, resolves it to works and filters these into borrowed,
 * own and still to be taken over. The labels and the actions use the same filters, so a button
 * acts on the kind of works its label was made for. Deleting and taking over finish later, and so
 * are static methods that receive all they need as arguments.
 */
#include "Tarsendo/Bibliotheek/Selectiebalk.h"

#include "Kern/Bibliotheek/Kastgegevens.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"
#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"
#include "Tarsendo/Bibliotheek/Rijmenu.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QList<Kastwerk> Selectiebalk::gekozen() const {
    return m_model.kastwerkenMetSleutels(m_model.inToonvolgorde(m_model.selectie()));
}

QList<Kastwerk> Selectiebalk::gekozenGeleende() const {
    QList<Kastwerk> uit;
    for (const Kastwerk& werk : gekozen())
        if (werk.isGeleend())
            uit.append(werk);
    return uit;
}

QList<Kastwerk> Selectiebalk::gekozenEigen() const {
    QList<Kastwerk> uit;
    for (const Kastwerk& werk : gekozen())
        if (!werk.isGeleend())
            uit.append(werk);
    return uit;
}

// Uses the same test as the row menu, so both offer the same borrowed works for taking over.
QList<Kastwerk> Selectiebalk::teOvernemen() const {
    QList<Kastwerk> uit;
    for (const Kastwerk& werk : gekozenGeleende())
        if (Rijmenu::nogNietOvergenomen(m_model.administratie(), werk))
            uit.append(werk);
    return uit;
}

Selectiebalk::Inhoud Selectiebalk::inhoud() const {
    Inhoud inhoud;
    const qsizetype n = m_model.selectie().size();
    inhoud.aantal = n == 1 ? u"1 geselecteerd"_s : QString::number(n) + u" geselecteerd"_s;
    const qsizetype g = teOvernemen().size();
    // The short label appears only when the whole selection can be taken over. With 5 rows
    // selected and 2 of them eligible it reads "2 geleende overnemen"; with none eligible the
    // label stays absent.
    if (g > 0)
        inhoud.overnemen =
            g == n ? u"Overnemen in mijn bibliotheek"_s : QString::number(g) + u" geleende overnemen"_s;
    inhoud.repertoire = n == 1 ? u"Op het repertoire zetten van…"_s
                               : QString::number(n) + u" werken op het repertoire zetten van…"_s;
    const QList<Kastwerk> eigen = gekozenEigen();
    // Export, privacy and deletion appear together, as soon as one own work is selected. The test
    // also keeps `all_of` from calling an empty list all private.
    if (!eigen.isEmpty()) {
        inhoud.exporteren = true;
        inhoud.allePrive =
            std::all_of(eigen.cbegin(), eigen.cend(), [](const Kastwerk& werk) { return werk.werk.prive; });
        inhoud.prive = inhoud.allePrive ? u"Weer delen"_s : u"Privé maken"_s;
        inhoud.verwijderen = true;
    }
    return inhoud;
}

void Selectiebalk::niets() const {
    m_model.zetSelectie({});
}

void Selectiebalk::overnemen() const {
    // The works are gathered before `neemOver` runs, which matters because it empties the
    // selection they come from.
    Rijmenu(m_model).neemOver(teOvernemen());
}

void Selectiebalk::naarRepertoire() const {
    m_model.zetNaarRepertoire(Werkselectie{gekozen()});
}

// Builds a part of a sentence, not the whole question. Three works with a repertoire total of 5
// give "3 werken, die bij 5 leerlingen op het repertoire staan"; a total of 0 adds no warning. If
// a single id is no longer found, the title between the quotes stays empty.
QString Selectiebalk::verwijderwat(const Administratie& administratie, const QStringList& ids) {
    const qint64 r = Kastgegevens::repertoiretotaal(administratie, ids);
    QString wat;
    if (ids.size() == 1) {
        const std::optional<Werk> werk = administratie.werkMetId(ids.constFirst());
        wat = u"het werk \u201C"_s + (werk ? werk->titel : QString()) + u"\u201D"_s;
    } else {
        wat = QString::number(ids.size()) + u" werken"_s;
    }
    if (r == 1)
        wat += u", dat bij 1 leerling op het repertoire staat"_s;
    else if (r > 1)
        wat += u", die bij "_s + QString::number(r) + u" leerlingen op het repertoire staan"_s;
    return wat;
}

void Selectiebalk::vraagVerwijderen() const {
    QStringList ids;
    for (const Kastwerk& werk : gekozenEigen())
        ids.append(werk.id());
    if (ids.isEmpty())
        return;
    QPointer<Bibliotheekmodel> zwak(&m_model);
    Administratie* administratie = &m_model.administratie();
    // The confirmed action works on this copy of the ids, so a selection changed while the
    // question is open does not change what is deleted.
    m_model.zetVerwijdering(Verwijdering::maak(verwijderwat(*administratie, ids), [zwak, administratie, ids] {
        verwijderWerken(zwak, *administratie, ids);
    }));
}

void Selectiebalk::verwijderWerken(QPointer<Bibliotheekmodel> model, Administratie& administratie,
                                   const QStringList& ids) {
    for (const QString& id : ids)
        administratie.verwijderWerk(id);
    administratie.toonKorteMelding(ids.size() == 1 ? u"1 werk verwijderd"_s
                                                   : QString::number(ids.size()) + u" werken verwijderd"_s,
                                   false);
    // The model may be gone by the time of the answer; the works are deleted and reported all the
    // same, and just the clearing of the selection is skipped.
    if (model)
        model->zetSelectie({});
}

void Selectiebalk::exporteerSelectie() const {
    QList<Werk> werken;
    for (const Kastwerk& werk : gekozenEigen())
        werken.append(werk.werk);
    m_model.exporteer(werken);
}

void Selectiebalk::zetGekozenPrive(bool allePrive) const {
    QStringList ids;
    for (const Kastwerk& werk : gekozenEigen())
        ids.append(werk.id());
    m_model.administratie().zetPrive(!allePrive, ids);
}

// Expects at most `aantal` failed titles. Five works with two failures give "3 van 5 werken
// overgenomen", followed by the two titles in quotes; a single failed work is named without
// numbers.
QString Selectiebalk::overnamemelding(qsizetype aantal, const QStringList& mislukt) {
    if (mislukt.isEmpty())
        return aantal == 1 ? u"Overgenomen"_s : QString::number(aantal) + u" werken overgenomen"_s;
    QStringList namen;
    for (const QString& titel : mislukt)
        namen.append(u"\u201C"_s + titel + u"\u201D"_s);
    if (aantal == 1)
        return namen.constFirst() + u" kon niet overgenomen worden"_s;
    return QString::number(aantal - mislukt.size()) + u" van "_s + QString::number(aantal) +
           u" werken overgenomen; niet overgenomen: "_s + namen.join(u", "_s);
}

// The list is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the first suspension.
QCoro::Task<> Selectiebalk::voerOvernameUit(QPointer<Administratie> administratie, QList<Kastwerk> werken) {
    QStringList mislukt;
    for (const Kastwerk& werk : std::as_const(werken)) {
        if (!werk.eigenaarId)
            continue;
        // Tested again for each work, since the store can be destroyed while the previous
        // take-over is awaited. The rest is then dropped without a notice.
        if (!administratie)
            co_return;
        // An empty result counts as a failure and does not stop the loop, so the works after it
        // still get their turn.
        const std::optional<Werk> kopie = co_await administratie->neemWerkOver(werk.werk, *werk.eigenaarId);
        if (!kopie)
            mislukt.append(werk.werk.titel);
    }
    if (administratie)
        administratie->toonKorteMelding(overnamemelding(werken.size(), mislukt), false);
}

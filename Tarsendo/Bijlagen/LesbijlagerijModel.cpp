/*
 * Turns one drawing or file into the texts, states and menu of its row, and passes actions on to
 * the block. The row holds its own copy of the attachment, while what plays, what is being fetched
 * and the name of a drawing are read from the block at each call. A click is translated into an
 * action and runs through voer, the same path as a menu choice. Both the block and the helper for
 * own material are held by guarded pointers, since either may disappear before the row does.
 */
#include "Tarsendo/Bijlagen/LesbijlagerijModel.h"

#include "Geluid/Speler.h"
#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Materiaal/Materiaalstappen.h"

using namespace Qt::StringLiterals;

LesbijlagerijModel::LesbijlagerijModel(LesbijlagenModel& blok, Materiaalstappen& stappen, Regel regel,
                                       bool eerste, QObject* ouder)
    : QObject(ouder), m_blok(&blok), m_stappen(&stappen), m_regel(std::move(regel)), m_eerste(eerste) {
    // Passed on unfiltered: a change anywhere in the block makes every row signal, also the rows
    // it does not concern.
    connect(&blok, &LesbijlagenModel::gewijzigd, this, &LesbijlagerijModel::gewijzigd);
}

QString LesbijlagerijModel::lesId() const {
    return m_blok ? m_blok->les().id : QString();
}

// A drawing's name is looked up in the lesson as it is now, so a new name shows at the next call.
// A file's name comes from the row's copy and changes only with a new row. Without a name the kind
// stands in, such as "Geluidsbestand" for a sound.
QString LesbijlagerijModel::titel() const {
    if (m_regel.tekeningId) {
        const Les les = m_blok ? m_blok->les() : Les{};
        return les.tekeningnaam(*m_regel.tekeningId).value_or(u"Tekening"_s);
    }
    if (!m_regel.bijlage->naam.isEmpty())
        return m_regel.bijlage->naam;
    switch (soort()) {
    case Regel::Soort::geluid:
        return u"Geluidsbestand"_s;
    case Regel::Soort::pdf:
        return u"Pdf"_s;
    default:
        return u"Afbeelding"_s;
    }
}

// Depends on the kind alone, so a PDF without a name reads "Pdf" with "PDF" below it.
QString LesbijlagerijModel::ondertitel() const {
    switch (soort()) {
    case Regel::Soort::tekening:
        return u"Tekening"_s;
    case Regel::Soort::geluid:
        return u"Geluid"_s;
    case Regel::Soort::pdf:
        return u"PDF"_s;
    default:
        return u"Afbeelding"_s;
    }
}

QString LesbijlagerijModel::uitleg() const {
    switch (soort()) {
    case Regel::Soort::tekening:
        return u"Open deze tekening om ze te bekijken of verder te tekenen"_s;
    case Regel::Soort::pdf:
        return u"Open deze pdf"_s;
    case Regel::Soort::beeld:
        return u"Toon deze bijlage groot"_s;
    default:
        return {};
    }
}

// The length decides whether there is a text at all: no length with position 3 gives nothing,
// length 95 without a position gives the length alone, and length 95 with position 3 gives both,
// position first.
std::optional<QString> LesbijlagerijModel::tijdtekst(std::optional<double> duur,
                                                     std::optional<double> positie) {
    if (!duur)
        return std::nullopt;
    const QString lengte = Les::duurTekst(*duur);
    if (!positie)
        return lengte;
    return Les::duurTekst(*positie, Les::Afronding::afgekapt) + u" / "_s + lengte;
}

std::optional<QString> LesbijlagerijModel::tijdtekst() const {
    if (soort() != Regel::Soort::geluid)
        return std::nullopt;
    std::optional<double> positie;
    // speelt() is true only while the block exists, which is what allows the block to be
    // dereferenced on the next line.
    if (speelt())
        positie = m_blok->speler().positie();
    return tijdtekst(m_regel.bijlage->duur, positie);
}

// The player is shared by the whole block, so that it plays says nothing about this row; only the
// matching id does. A drawing has no attachment and gives false.
bool LesbijlagerijModel::speelt() const {
    return m_blok && m_regel.bijlage && m_blok->speler().speelt() == m_regel.bijlage->id;
}

bool LesbijlagerijModel::haaltGeluidOp() const {
    return m_blok && m_regel.bijlage && m_blok->speler().haaltOp() == m_regel.bijlage->id;
}

// Asks the block itself, whereas haaltGeluidOp asks the player: fetching a PDF and fetching a
// sound are tracked apart.
bool LesbijlagerijModel::haaltOp() const {
    return m_blok && m_regel.bijlage && m_blok->haaltOp() == m_regel.bijlage->id;
}

// Built anew at each call because the first item follows the player. The order here is the order
// on screen, and a playing sound gives six entries: "Pauzeren", a divider, rename, keep, a
// divider, remove.
QList<LesbijlagerijModel::Menupunt> LesbijlagerijModel::menu() const {
    const Menupunt scheiding{QString(), std::nullopt};
    if (m_regel.tekeningId)
        return {{u"Verder tekenen"_s, Actie::verderTekenen},
                {u"Naam wijzigen…"_s, Actie::hernoem},
                {u"Bewaren in Eigen materiaal"_s, Actie::bewaar},
                scheiding,
                {u"Tekening verwijderen…"_s, Actie::verwijder, true}};
    // Both labels carry the same action; whether it plays or pauses is settled by the block when
    // it runs, not by the text shown.
    const Menupunt eerste = soort() == Regel::Soort::geluid
                                ? Menupunt{speelt() ? u"Pauzeren"_s : u"Afspelen"_s, Actie::speel}
                                : Menupunt{u"Openen"_s, Actie::openen};
    return {eerste,
            scheiding,
            {u"Naam wijzigen…"_s, Actie::hernoem},
            {u"Bewaren in Eigen materiaal"_s, Actie::bewaar},
            scheiding,
            {u"Bijlage verwijderen…"_s, Actie::verwijder, true}};
}

// Not a coroutine itself: it returns the task of voer. A QCoro task starts at once and runs on
// when the returned object is dropped, so callers need not keep it.
QCoro::Task<> LesbijlagerijModel::klik() {
    switch (soort()) {
    case Regel::Soort::tekening:
        return voer(Actie::verderTekenen);
    case Regel::Soort::geluid:
        return voer(Actie::speel);
    default:
        return voer(Actie::openen);
    }
}

// After the first co_await the row may no longer exist, so a new action must work on the three
// locals below and not on the members.
QCoro::Task<> LesbijlagerijModel::voer(Actie actie) {
    // Copies: the row may be rebuilt while an action waits.
    QPointer<LesbijlagenModel> blok = m_blok;
    QPointer<Materiaalstappen> stappen = m_stappen;
    const Regel regel = m_regel;
    if (!blok)
        co_return;
    switch (actie) {
    case Actie::openen:
        if (!regel.bijlage)
            co_return;
        // The same test as the choice of row: only exactly a PDF is previewed.
        if (regel.soort() == Regel::Soort::pdf)
            co_await blok->openPdf(*regel.bijlage);
        else
            blok->zetVergroot(*regel.bijlage);
        break;
    case Actie::speel:
        if (regel.bijlage)
            co_await blok->speel(*regel.bijlage);
        break;
    case Actie::hernoem:
        if (regel.tekeningId)
            blok->zetHernoemtTekening(*regel.tekeningId);
        else
            blok->hernoem(*regel.bijlage);
        break;
    case Actie::verderTekenen:
        if (regel.tekeningId)
            blok->teken(*regel.tekeningId);
        break;
    case Actie::bewaar: {
        if (!stappen)
            co_return;
        QPointer<Administratie> administratie(blok->administratie());
        // Taken at the moment of choosing, so the copy is made from this state of the lesson even
        // if the sheet changes or closes while the helper waits.
        const Les les = blok->les();
        // Named, not a temporary: GCC 12 destroys a temporary inside co_await twice.
        Materiaalstappen::Kopie kopie = [administratie, regel,
                                         les]() -> QCoro::Task<std::optional<Materiaalstuk>> {
            // A plain lambda that returns a task, not a coroutine. The inner one captures nothing,
            // so its task does not depend on a closure that is already gone. With a co_return in
            // the outer lambda its frame would reach the captures through the closure, which would
            // then have to outlive every wait.
            if (!administratie)
                return []() -> QCoro::Task<std::optional<Materiaalstuk>> { co_return std::nullopt; }();
            if (regel.tekeningId)
                return administratie->tekeningNaarEigenMateriaal(*regel.tekeningId, les);
            return administratie->bijlageNaarEigenMateriaal(*regel.bijlage, les);
        };
        co_await stappen->bewaarInEigenMateriaal(std::move(kopie));
        break;
    }
    case Actie::verwijder:
        blok->vraagVerwijdering(regel);
        break;
    }
}

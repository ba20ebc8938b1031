// The files of lesson attachments and of year-plan and template attachments: one record form, one
// size limit and one upload for all. The owner's record changes only after its file is stored.
#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Padsegment.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Jaarplannen/Jaarplanbijlagefout.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Year plans and templates share the same kind of storage path. The prefix keeps their folders
// apart: template a1 uses sjabloon-a1, while a plan with id a1 uses a1.
QString sjabloonmap(const QString& sjabloonId) {
    return u"sjabloon-"_s + sjabloonId;
}

// Every record with the id goes, and its goal links with it.
template <typename Houder>
bool haalBijlageWeg(Houder& houder, const QString& id) {
    // The records are removed on a line of their own, so the || below cannot skip it. Goal links
    // left without a record also count as a change, and the owner is then saved.
    const qsizetype weg = houder.bijlagen.removeIf([&](const Les::Bijlage& b) { return b.id == id; });
    return houder.bijlagedoelen.remove(id) > 0 || weg > 0;
}

} // namespace

// The id is made before the upload because it is part of the storage path; record and file must
// share it.
Les::Bijlage Administratie::nieuweBijlage(const QString& naam, const QString& soort,
                                          std::optional<double> duur) const {
    return Les::Bijlage{nieuweUuid(), naam, soort, m_klok.nu(), duur};
}

// Turns a failed upload into its description, so callers test a text instead of catching. An empty
// text means that the file was stored.
QCoro::Task<QString> Administratie::laadBijlageOp(std::shared_ptr<Bestandsopslag> bestanden, QByteArray data,
                                                  QString pad, QString soort) {
    try {
        co_await bestanden->laadOp(std::move(data), std::move(pad), std::move(soort));
    } catch (...) {
        co_return beschrijving(std::current_exception());
    }
    co_return QString();
}

// Lessons -----------------------------------------------------------------------------------------

QCoro::Task<std::optional<Les::Bijlage>> Administratie::bewaarBijlage(QByteArray data, QString lesId,
                                                                      QString naam, QString soort,
                                                                      std::optional<double> duur) {
    // A size equal to the limit is refused as well.
    if (data.size() >= maximaleBijlagegrootte) {
        zetLaadfout(u"De bijlage is groter dan 25 MB en kon niet bewaard worden."_s);
        co_return std::nullopt;
    }
    // The lesson id becomes part of the storage path, so it is checked before a path is built from
    // it.
    if (!Padsegment::isVeilig(lesId)) {
        zetLaadfout(u"De bijlage kon niet bewaard worden: de les heeft geen bruikbare id"_s);
        co_return std::nullopt;
    }
    // The upload can outlast this object. After the wait, zelf has to be tested before any member
    // is used, even to report an error.
    QPointer<Administratie> zelf(this);
    const Les::Bijlage bijlage = nieuweBijlage(naam, soort, duur);
    const QString reden =
        co_await laadBijlageOp(m_bestanden, std::move(data),
                               m_bestanden->bijlagepad(lesId, bijlage.id, bijlage.bestandsextensie()), soort);
    if (!zelf)
        co_return std::nullopt;
    if (!reden.isEmpty()) {
        zetLaadfout(u"De bijlage kon niet bewaard worden: "_s + reden);
        co_return std::nullopt;
    }
    // Only the file is stored now. The record reaches the lesson through voegBijlageToe, which
    // wipes the file again when the lesson is gone.
    co_return bijlage;
}

// Returns true when the lesson holds the attachment afterwards, also if it was already there, so a
// repeated call adds no second record.
bool Administratie::voegBijlageToe(const Les::Bijlage& bijlage, const QString& lesId) {
    const auto plek =
        std::find_if(lessen().cbegin(), lessen().cend(), [&](const Les& l) { return l.id == lesId; });
    if (plek == lessen().cend()) {
        // No record will point to the file.
        verwijderBijlagebestand(bijlage, lesId);
        return false;
    }
    if (std::ranges::any_of(plek->bijlagen, [&](const Les::Bijlage& b) { return b.id == bijlage.id; }))
        return true;
    // The lesson is changed in a copy, and bewaarLes puts it back.
    Les les = *plek;
    les.bijlagen.append(bijlage);
    bewaarLes(les);
    return true;
}

// An unusable id and a failed download both give an empty result; the caller cannot tell them
// apart.
QCoro::Task<std::optional<QByteArray>> Administratie::haalBijlageOp(Les::Bijlage bijlage, QString lesId) {
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    if (!Padsegment::isVeilig(lesId) || !Padsegment::isVeilig(bijlage.id))
        co_return std::nullopt;
    try {
        co_return co_await bestanden->haalOp(
            bestanden->bijlagepad(lesId, bijlage.id, bijlage.bestandsextensie()));
    } catch (...) {
    }
    co_return std::nullopt;
}

// Gives one path, or none when there is no store or an id is unusable; in that case there is
// nothing to wipe.
QStringList Administratie::bijlagebestanden(const Les::Bijlage& bijlage, const QString& lesId) const {
    if (!m_bestanden || !Padsegment::isVeilig(lesId) || !Padsegment::isVeilig(bijlage.id))
        return {};
    return {m_bestanden->bijlagepad(lesId, bijlage.id, bijlage.bestandsextensie())};
}

void Administratie::verwijderBijlagebestand(const Les::Bijlage& bijlage, const QString& lesId) {
    wisBestanden(m_bestanden, bijlagebestanden(bijlage, lesId));
}

// Year plans and templates ------------------------------------------------------------------------

namespace {

// Uploads under the folder key; throws with the file's name in the text.
QCoro::Task<Les::Bijlage> laadJaarplanbijlageOp(Administratie& a, QByteArray data, QString map, QString naam,
                                                QString soort) {
    // Plans and templates report errors by throwing, unlike bewaarBijlage, which sets a load error
    // and returns nothing.
    if (data.size() >= Administratie::maximaleBijlagegrootte)
        throw Jaarplanbijlagefout::teGroot(naam);
    if (!Padsegment::isVeilig(map))
        throw Jaarplanbijlagefout::nietBewaard(naam, u"het jaarplan heeft geen bruikbare id"_s);
    // Held locally before the wait, so nothing after the upload has to go back to the
    // Administratie.
    const std::shared_ptr<Bestandsopslag> bestanden = a.bestanden();
    const Les::Bijlage bijlage = a.nieuweBijlage(naam, soort, std::nullopt);
    const QString reden = co_await Administratie::laadBijlageOp(
        bestanden, std::move(data),
        bestanden->jaarplanbijlagepad(map, bijlage.id, bijlage.bestandsextensie()), soort);
    if (!reden.isEmpty())
        throw Jaarplanbijlagefout::nietBewaard(naam, reden);
    co_return bijlage;
}

} // namespace

// Uploads first and then adds the record to the plan. If that fails, the stored file is wiped
// again and the caller gets an exception.
QCoro::Task<Les::Bijlage> Administratie::bewaarJaarplanbijlage(QByteArray data, QString eigenaarId,
                                                               QString naam, QString soort) {
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    const Les::Bijlage bijlage =
        co_await laadJaarplanbijlageOp(*this, std::move(data), eigenaarId, naam, soort);
    // The owner as it is now; one removed meanwhile gets no record, so its file goes too.
    const bool bewaard = zelf && zelf->wijzigJaarplan(eigenaarId, [&](Jaarplan& plan) {
        // The record is added to the plan as it stands after the upload, so changes made in the
        // meantime are kept.
        plan.bijlagen.append(bijlage);
        return 1;
    }) == 1;
    if (!bewaard) {
        // Uses the local store pointer, since this object may be gone by now. Errors while wiping
        // are swallowed there, so the caller sees only the exception below.
        wisBestand(bestanden,
                   bestanden->jaarplanbijlagepad(eigenaarId, bijlage.id, bijlage.bestandsextensie()));
        throw Jaarplanbijlagefout::nietBewaard(naam, u"het jaarplan bestaat niet meer"_s);
    }
    co_return bijlage;
}

QCoro::Task<Les::Bijlage> Administratie::bewaarSjabloonbijlage(QByteArray data, QString sjabloonId,
                                                               QString naam, QString soort) {
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    // The same folder key serves the upload and the wipe after a failure; they must match or the
    // file would stay behind.
    const QString map = sjabloonmap(sjabloonId);
    const Les::Bijlage bijlage = co_await laadJaarplanbijlageOp(*this, std::move(data), map, naam, soort);
    std::optional<Jaarplansjabloon> sjabloon;
    if (zelf)
        for (const Jaarplansjabloon& s : zelf->jaarplansjablonen())
            if (s.id == sjabloonId) {
                // Found again after the upload, so the copy has the latest contents. If this
                // object is gone the search is skipped, which ends in the same error as a removed
                // template.
                sjabloon = s;
                break;
            }
    if (!sjabloon) {
        wisBestand(bestanden, bestanden->jaarplanbijlagepad(map, bijlage.id, bijlage.bestandsextensie()));
        throw Jaarplanbijlagefout::nietBewaard(naam, u"het sjabloon bestaat niet meer"_s);
    }
    sjabloon->bijlagen.append(bijlage);
    // Using zelf needs no new test: a template was found only if it was alive, and nothing has
    // been awaited since.
    zelf->bewaarJaarplansjabloon(*sjabloon);
    co_return bijlage;
}

// The folder key is the plan's own id or, for a template, the prefixed one. As with lessons, an
// unusable id and a failed download both give an empty result.
QCoro::Task<std::optional<QByteArray>> Administratie::haalJaarplanbijlageOp(Les::Bijlage bijlage,
                                                                            QString map) {
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    if (!Padsegment::isVeilig(map) || !Padsegment::isVeilig(bijlage.id))
        co_return std::nullopt;
    try {
        co_return co_await bestanden->haalOp(
            bestanden->jaarplanbijlagepad(map, bijlage.id, bijlage.bestandsextensie()));
    } catch (...) {
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QByteArray>> Administratie::haalSjabloonbijlageOp(Les::Bijlage bijlage,
                                                                            QString sjabloonId) {
    co_return co_await haalJaarplanbijlageOp(std::move(bijlage), sjabloonmap(sjabloonId));
}

// The record and its goal links go in the callback, and the file path is handed to wisselBestanden
// along with it.
QCoro::Task<Bevestiging> Administratie::verwijderJaarplanbijlage(const Les::Bijlage& bijlage,
                                                                 const QString& eigenaarId) {
    return wisselBestanden(
        [&] {
            wijzigJaarplan(eigenaarId,
                           [&](Jaarplan& plan) { return qint64(haalBijlageWeg(plan, bijlage.id)); });
        },
        {jaarplanbijlagebestanden({bijlage}, eigenaarId), {}, {}});
}

QCoro::Task<Bevestiging> Administratie::verwijderSjabloonbijlage(const Les::Bijlage& bijlage,
                                                                 const QString& sjabloonId) {
    const auto weg = [&] {
        for (const Jaarplansjabloon& s : jaarplansjablonen())
            if (s.id == sjabloonId) {
                // Changed in a copy and saved only if something was removed. The loop stops right
                // after, because saving may change the list that s refers to.
                Jaarplansjabloon sjabloon = s;
                if (haalBijlageWeg(sjabloon, bijlage.id))
                    bewaarJaarplansjabloon(sjabloon);
                break;
            }
    };
    // The check is on the bare id, before the prefix is added. An unusable id gives an empty
    // folder key.
    const QString map = Padsegment::isVeilig(sjabloonId) ? sjabloonmap(sjabloonId) : QString();
    return wisselBestanden(weg, {jaarplanbijlagebestanden({bijlage}, map), {}, {}});
}

// Copies of a lesson's files into the teacher's own material, which the yearly wipe of lessons
// leaves alone. The copy is a file of its own: the lesson and its file stay as they are.
#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Padsegment.h"
#include "Kern/Basis/Uuid.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype materiaalgrens = 26'214'400; // 25 MiB

QString weigering(const QString& naam) {
    return u"\u201C"_s + naam + u"\u201D kan er niet bij: een afbeelding, een pdf of geluid kan wel."_s;
}

} // namespace

void Administratie::bewaarMateriaalstuk(const Materiaalstuk& stuk) {
    wijzigMateriaal([&](QList<Materiaalstuk>& lijst) {
        const auto plek =
            std::find_if(lijst.begin(), lijst.end(), [&](const Materiaalstuk& m) { return m.id == stuk.id; });
        if (plek != lijst.end())
            *plek = stuk;
        else
            lijst.prepend(stuk);
    });
    opAchtergrond([stuk](Bewaarplaats& b) { return b.bewaarMateriaalstuk(stuk); },
                  u"Materiaal "_s + stuk.weergavenaam());
}

namespace {

// Uploads the data as a new own-material file of that kind; the new id, or why it failed.
QCoro::Task<std::pair<QString, QString>> laadMateriaalOp(std::shared_ptr<Bestandsopslag> bestanden,
                                                         QByteArray data, QString soort, QString extensie) {
    const QString id = nieuweUuid();
    try {
        co_await bestanden->laadOp(
            data, bestanden->bijlagepad(Eigenmateriaal::opslagmap.toString(), id, extensie), soort);
    } catch (...) {
        co_return std::pair{QString(), Administratie::beschrijving(std::current_exception())};
    }
    co_return std::pair{id, QString()};
}

} // namespace

QCoro::Task<std::optional<Materiaalstuk>> Administratie::bijlageNaarEigenMateriaal(Les::Bijlage bijlage,
                                                                                   Les les) {
    QPointer<Administratie> zelf(this);
    // Named, not a braced temporary: GCC 12 destroys such a temporary twice inside co_await.
    Lesstuk lesstuk{les.id, les.inschrijvingId, les.datum, Lesstuk::Inhoud::bijlage(bijlage), bijlage.naam};
    const std::optional<QByteArray> data = co_await haalLesstukOp(std::move(lesstuk));
    if (!zelf)
        co_return std::nullopt;
    if (!data) {
        zetLaadfout(u"De bijlage kon niet opgehaald worden."_s);
        co_return std::nullopt;
    }
    if (!Eigenmateriaal::magSoort(bijlage.soort)) {
        zetLaadfout(weigering(bijlage.naam));
        co_return std::nullopt;
    }
    if (data->size() >= materiaalgrens) {
        zetLaadfout(u"De bijlage is groter dan 25 MB en kon niet bewaard worden."_s);
        co_return std::nullopt;
    }
    const auto [id, reden] =
        co_await laadMateriaalOp(m_bestanden, *data, bijlage.soort, bijlage.bestandsextensie());
    if (!zelf)
        co_return std::nullopt;
    if (id.isEmpty()) {
        zetLaadfout(u"De bijlage kon niet bewaard worden: "_s + reden);
        co_return std::nullopt;
    }
    const Materiaalstuk stuk{id, bijlage.naam, bijlage.soort, std::nullopt, m_klok.nu(), bijlage.duur};
    bewaarMateriaalstuk(stuk);
    co_return stuk;
}

QCoro::Task<std::optional<Materiaalstuk>> Administratie::opnameNaarEigenMateriaal(Les::Opname opname,
                                                                                  QString lesId) {
    QPointer<Administratie> zelf(this);
    const std::optional<QByteArray> data = co_await haalOpnameOp(lesId, opname.id);
    if (!zelf)
        co_return std::nullopt;
    if (!data) {
        zetLaadfout(u"De opname kon niet opgehaald worden."_s);
        co_return std::nullopt;
    }
    if (!Eigenmateriaal::magSoort(opname.soort)) {
        zetLaadfout(weigering(opname.naam));
        co_return std::nullopt;
    }
    if (data->size() >= materiaalgrens) {
        zetLaadfout(u"De opname is groter dan 25 MB en kon niet bewaard worden."_s);
        co_return std::nullopt;
    }
    // Own material keeps a sound under the extension of its kind, as any attachment.
    const Les::Bijlage alsBijlage{{}, opname.naam, opname.soort, {}, opname.duur};
    const auto [id, reden] =
        co_await laadMateriaalOp(m_bestanden, *data, opname.soort, alsBijlage.bestandsextensie());
    if (!zelf)
        co_return std::nullopt;
    if (id.isEmpty()) {
        zetLaadfout(u"De opname kon niet bewaard worden: "_s + reden);
        co_return std::nullopt;
    }
    const Materiaalstuk stuk{id, opname.naam, opname.soort, std::nullopt, m_klok.nu(), opname.duur};
    bewaarMateriaalstuk(stuk);
    co_return stuk;
}

QCoro::Task<std::optional<Materiaalstuk>> Administratie::tekeningNaarEigenMateriaal(QString tekeningId,
                                                                                    Les les) {
    QPointer<Administratie> zelf(this);
    const std::optional<QByteArray> data = co_await haalTekeningOp(les.id, tekeningId);
    if (!zelf)
        co_return std::nullopt;
    if (!data) {
        zetLaadfout(u"De tekening kon niet opgehaald worden."_s);
        co_return std::nullopt;
    }
    const bool wit = co_await isWitBlad(les.id, tekeningId);
    if (!zelf)
        co_return std::nullopt;
    const std::optional<QString> nieuw =
        co_await bewaarTekening(*data, Eigenmateriaal::opslagmap.toString(), wit);
    if (!zelf || !nieuw)
        co_return std::nullopt;
    const Materiaalstuk stuk{*nieuw,
                             les.tekeningnaam(tekeningId).value_or(QString()),
                             Eigenmateriaal::tekeningsoort.toString(),
                             std::nullopt,
                             m_klok.nu(),
                             std::nullopt};
    bewaarMateriaalstuk(stuk);
    co_return stuk;
}

QCoro::Task<std::optional<std::pair<Les, QString>>> Administratie::kopieerMateriaalNaarLes(Materiaalstuk stuk,
                                                                                           Les les) {
    QPointer<Administratie> zelf(this);
    const QString map = Eigenmateriaal::opslagmap.toString();
    const QString naam = stuk.weergavenaam();
    std::optional<QByteArray> data;
    if (stuk.isTekening())
        data = co_await haalTekeningOp(map, stuk.id);
    else
        data = co_await haalBijlageOp(stuk.alsBijlage(), map);
    if (!zelf)
        co_return std::nullopt;
    if (!data) {
        zetLaadfout(u"\u201C"_s + naam + u"\u201D kon niet opgehaald worden."_s);
        co_return std::nullopt;
    }
    // The lesson id names the folder the copy goes into.
    if (!Padsegment::isVeilig(les.id)) {
        zetLaadfout(naam + u" kon niet bij de les: de les heeft geen bruikbare id"_s);
        co_return std::nullopt;
    }
    const auto opgeslagen = [&] {
        return std::find_if(lessen().cbegin(), lessen().cend(), [&](const Les& l) { return l.id == les.id; });
    };
    // A lesson deleted during the upload is not brought back for the copy.
    const bool wasOpgeslagen = opgeslagen() != lessen().cend();
    const auto lesIsWeg = [&] {
        if (!wasOpgeslagen || opgeslagen() != lessen().cend())
            return false;
        zetLaadfout(naam + u" kon niet bij de les: de les bestaat niet meer"_s);
        return true;
    };
    QString nieuwId;
    std::function<void(Les&)> voegBij;
    if (stuk.isTekening()) {
        const bool wit = co_await isWitBlad(map, stuk.id);
        if (!zelf)
            co_return std::nullopt;
        const std::optional<QString> nieuw = co_await bewaarTekening(*data, les.id, wit);
        if (!zelf || !nieuw)
            co_return std::nullopt;
        if (lesIsWeg()) {
            verwijderTekening(les.id, *nieuw);
            co_return std::nullopt;
        }
        nieuwId = *nieuw;
        voegBij = [nieuwId, naam = stuk.naam](Les& doel) {
            doel.registreerTekening(nieuwId, std::nullopt, naam);
        };
    } else {
        const std::optional<Les::Bijlage> bijlage =
            co_await bewaarBijlage(*data, les.id, stuk.naam, stuk.soort, stuk.duur);
        if (!zelf || !bijlage)
            co_return std::nullopt;
        nieuwId = bijlage->id;
        if (lesIsWeg()) {
            verwijderBijlagebestand(*bijlage, les.id);
            co_return std::nullopt;
        }
        // A lesson stored by now gets it on the version held; a new one is saved with it.
        if (opgeslagen() != lessen().cend()) {
            voegBijlageToe(*bijlage, les.id);
            co_return std::pair{*opgeslagen(), nieuwId};
        }
        voegBij = [bijlage = *bijlage](Les& doel) { doel.bijlagen.append(bijlage); };
    }
    // The lesson may have changed while the file went up: add to the version held now.
    const auto plek = opgeslagen();
    Les doel = plek != lessen().cend() ? *plek : les;
    voegBij(doel);
    bewaarLes(doel);
    co_return std::pair{doel, nieuwId};
}

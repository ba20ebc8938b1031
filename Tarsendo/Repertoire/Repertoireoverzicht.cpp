/*
 * Builds the card once and afterwards redraws it from its `Repertoirekaartmodel`. The constructor
 * makes the model, the header buttons, the body and the drop area, then ties the model's
 * `gewijzigd` to `toon`, which reads the model again and brings the widgets into line. The row
 * callbacks that change a piece carry its id rather than the piece, look it up when used and pass
 * the change to the model. A change thus goes from row to model and comes back to the row through
 * `toon`.
 */
#include "Tarsendo/Repertoire/Repertoireoverzicht.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Bibliotheek/Deelstukken.h"
#include "Tarsendo/Bibliotheek/Deelbladen.h"
#include "Tarsendo/Bibliotheek/Partituurbladen.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Materiaalkaart.h"
#include "Tarsendo/Onderdelen/Materiaalleeg.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Vorm.h"
#include "Tarsendo/Repertoire/Repertoirebladen.h"
#include "Tarsendo/Repertoire/Repertoirefilterknoppen.h"
#include "Tarsendo/Repertoire/Repertoirerij.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// "Werk toevoegen": accent text on a card-coloured capsule ringed in the accent colour.
class Toevoegknop : public Getekendeknop {
public:
    Toevoegknop() : Getekendeknop(u"Werk toevoegen"_s, u"plus"_s) {
        setToolTip(Repertoirekaartmodel::toevoeghulp);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override {
        const QSizeF label = labelmaat(Letters::caption(QFont::Medium), 4);
        // `toSize` rounds to the nearest pixel and can lose up to half of one, so one pixel is
        // added each way. A label of 90.4 by 15 gives 106.4 by 19, rounded to 106 by 19, and a
        // hint of 107 by 20.
        return QSizeF(label.width() + 16, label.height() + 4).toSize().grownBy({0, 0, 1, 1});
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(ingedrukt() ? 0.7 : 1.0);
        // Half a pixel inwards on each side, so that a thin outline drawn on the edge is not cut
        // off by the widget's bounds.
        Vorm::capsule(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), Palet::kaartvlak(),
                      Vorm::metDekking(Palet::accent(), 0.35));
        // The letters and the gap of 4 must match those in `sizeHint`, which reserves the room for
        // this label.
        tekenLabel(p, rect(), Letters::caption(QFont::Medium), Palet::accent(), 4);
    }
};

// A plain text button in the given letters and colour.
QToolButton* tekstknop(const QString& tekst, const QFont& letters, const QColor& kleur) {
    auto* knop = new QToolButton;
    knop->setText(menutekst(tekst));
    knop->setFont(letters);
    knop->setAutoRaise(true);
    knop->setCursor(Qt::PointingHandCursor);
    QPalette palet = knop->palette();
    palet.setColor(QPalette::ButtonText, kleur);
    knop->setPalette(palet);
    knop->setStyleSheet(u"QToolButton { border: none; padding: 0; background: transparent; }"_s);
    return knop;
}

} // namespace

Repertoireoverzicht::Repertoireoverzicht(Administratie& administratie, Voorkeuren& voorkeuren,
                                         const QString& leerlingId, std::optional<Inschrijving> inschrijving,
                                         bool aanvaardt, std::optional<Lesbinding> ookIn,
                                         std::function<void()> toonBibliotheek, bool alleVakken,
                                         std::optional<Lesuur> groep, Plaats plaats, QWidget* ouder)
    : QWidget(ouder)
    , m_model(new Repertoirekaartmodel(administratie, voorkeuren, leerlingId, std::move(inschrijving),
                                       aanvaardt, std::move(ookIn), alleVakken, std::move(groep), plaats,
                                       this))
    , m_toonBibliotheek(std::move(toonBibliotheek))
    , m_vraag(new Verwijderingsvraag(this)) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    Materiaalkaart::Kop kop{
        u"Repertoire"_s,         u"music.note.list"_s, 0, Repertoirekaartmodel::uitleg, true,
        m_model->symboolInVlak()};
    // `maakRechts` and `maakInhoud` also fill the member pointers that `toon` uses. C++ does not
    // fix which of these arguments is evaluated first, so neither may rely on a widget the other
    // makes.
    m_kaart = new Materiaalkaart(voorkeuren, kop, maakRechts(), maakInhoud());
    m_kaart->zetAchtergrond(m_model->warm() ? std::optional(Palet::lichtvlak()) : std::nullopt);
    lagen->addWidget(m_kaart);

    QPointer<Repertoirekaartmodel> model(m_model);
    QPointer<Materiaalkaart> kaart(m_kaart);
    // Both callbacks hold guarded pointers instead of `this`: once the model is gone a drop is
    // refused, and once the card is gone the highlight is skipped.
    m_sleepvak = new Sleepvak(
        m_kaart, m_model->neemtAan(),
        [model](const QStringList& ids, QPoint) { return model && model->neemWerken(ids); },
        [kaart](bool gemikt) {
            if (kaart)
                kaart->zetGemikt(gemikt);
        });
    connect(m_model, &Repertoirekaartmodel::gewijzigd, this, &Repertoireoverzicht::toon);
    // The first drawing comes last, because `toon` uses the buttons, the labels, the list layout
    // and the drop area without testing them for null.
    toon();
}

QWidget* Repertoireoverzicht::maakRechts() {
    auto* rechts = new QWidget;
    auto* rij = new QHBoxLayout(rechts);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(4);
    QPointer<Repertoirekaartmodel> model(m_model);
    m_filterknoppen =
        new Repertoirefilterknoppen([model] { return model ? model->filter() : Repertoirefilter::alles(); },
                                    [model](const Repertoirefilter& f) {
                                        if (model)
                                            model->zetFilter(f);
                                    },
                                    m_model->categorieen());
    rij->addWidget(m_filterknoppen);
    m_toevoegen = new Toevoegknop;
    connect(m_toevoegen, &QAbstractButton::clicked, this, &Repertoireoverzicht::kiesWerk);
    rij->addWidget(m_toevoegen);
    return rechts;
}

QWidget* Repertoireoverzicht::maakInhoud() {
    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);

    auto* lijst = new QWidget;
    m_lijst = new QVBoxLayout(lijst);
    // The card's content runs edge to edge: the rows keep to the header's inset.
    m_lijst->setContentsMargins(14, 0, 14, 0);
    m_lijst->setSpacing(0);
    kolom->addWidget(lijst);

    // The line about the filter, with its way out.
    m_gefilterdregel = new QWidget;
    auto* regel = new QHBoxLayout(m_gefilterdregel);
    regel->setContentsMargins(14, 0, 14, 12);
    m_gefilterd = tekstlabel(QString(), Letters::callout(), Palet::tertiair());
    regel->addWidget(m_gefilterd);
    regel->addStretch(1);
    m_toonAlles = tekstknop(u"Toon alles"_s, Letters::callout(), Palet::secundair());
    connect(m_toonAlles, &QAbstractButton::clicked, m_model, &Repertoirekaartmodel::toonAlles);
    regel->addWidget(m_toonAlles);
    kolom->addWidget(m_gefilterdregel);

    m_samenvatting = tekstlabel(QString(), Letters::vasteBreedte(Letters::Stijl::caption), Palet::tertiair());
    m_samenvatting->setContentsMargins(14, 6, 14, 6);
    kolom->addWidget(m_samenvatting);

    // The dividing line and the button share one box, so that hiding the box in `toon` takes both
    // away.
    m_tabelvak = new QWidget;
    auto* tabel = new QVBoxLayout(m_tabelvak);
    tabel->setContentsMargins(0, 0, 0, 0);
    tabel->setSpacing(0);
    tabel->addWidget(new Balklijn);
    auto* knop = tekstknop(QString(), Letters::callout(QFont::DemiBold), Palet::accent());
    knop->setIcon(Iconen::icoon(u"tablecells", Palet::accent()));
    knop->setIconSize(QSize(12, 12));
    knop->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    knop->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // This replaces the whole style sheet set by `tekstknop`, so the border and background have to
    // be repeated along with the new padding.
    knop->setStyleSheet(u"QToolButton { border: none; background: transparent; padding: 9px 14px; "
                        "text-align: left; }"_s);
    m_tabelknop = knop;
    connect(m_tabelknop, &QAbstractButton::clicked, this, &Repertoireoverzicht::toonTabel);
    tabel->addWidget(m_tabelknop);
    kolom->addWidget(m_tabelvak);
    return inhoud;
}

void Repertoireoverzicht::zetAanvaardt(bool aanvaardt) {
    // Only the model is told. The drop area itself is switched in `toon`, from the model's
    // `neemtAan`.
    m_model->zetAanvaardt(aanvaardt);
}

std::optional<Repertoireregel> Repertoireoverzicht::regelMetId(const QString& itemId) const {
    // Searches all pieces of the model, not just the rows on show, so an action still finds its
    // piece when the filter has meanwhile hidden it. An id that is gone gives nothing, and the
    // callers then do nothing.
    for (const Repertoireregel& regel : m_model->stukken())
        if (regel.item.id == itemId)
            return regel;
    return std::nullopt;
}

void Repertoireoverzicht::toon() {
    const QList<Repertoireregel> stukken = m_model->stukken();
    m_filterknoppen->vernieuw(m_model->categorieen());
    // Judged by all pieces, not by the filtered rows: a filter that leaves no row must keep its
    // buttons in view, or it could not be changed there.
    m_filterknoppen->setVisible(!stukken.isEmpty());
    m_toevoegen->setVisible(m_model->kanToevoegen());
    m_sleepvak->zetActief(m_model->neemtAan());

    const QList<Repertoireregel> regels = m_model->rijen();
    QStringList ids;
    for (const Repertoireregel& r : regels)
        ids.append(r.item.id);
    // The same pieces in the same order keep their rows, so an open popover stays and follows.
    if (ids == m_rijIds) {
        // Equal ids mean equal counts, since `m_rijIds` and `m_rijen` are only changed together,
        // below. From a, b to b, a the ids differ and the rows are built anew; on a first drawing
        // without rows both lists are empty and nothing happens.
        for (qsizetype i = 0; i < regels.size(); ++i)
            m_rijen[i]->zetRegel(regels[i]);
    } else {
        bouwRijen(regels);
        m_rijIds = ids;
    }

    const std::optional<QString> gefilterd = m_model->gefilterdtekst();
    // The whole line is hidden, so "Toon alles" disappears together with the text.
    m_gefilterdregel->setVisible(gefilterd.has_value());
    m_gefilterd->setText(gefilterd.value_or(QString()));

    const std::optional<QString> leeg = m_model->leegtekst();
    // The empty notice is thrown away when there is no text any more or when the text has changed.
    // With the same text it stays as it is; the next step makes a new one only where none is left.
    if (m_leeg && (!leeg || m_leeg->tekst() != *leeg)) {
        m_lijst->removeWidget(m_leeg);
        m_leeg->hide();
        m_leeg->deleteLater();
        m_leeg = nullptr;
    }
    if (leeg && !m_leeg) {
        m_leeg = new Materiaalleeg(*leeg);
        m_lijst->addWidget(m_leeg);
    }

    const std::optional<QString> samenvatting = m_model->samenvatting();
    m_samenvatting->setVisible(samenvatting.has_value());
    m_samenvatting->setText(samenvatting.value_or(QString()));

    const std::optional<QString> tabel = m_model->tabelknop();
    m_tabelvak->setVisible(tabel.has_value());
    m_tabelknop->setText(tabel.value_or(QString()));
}

void Repertoireoverzicht::bouwRijen(const QList<Repertoireregel>& regels) {
    // A rebuild can be set off by an action of one of these rows, whose code is then still
    // running. `deleteLater` lets it finish, while removing and hiding the row at once keeps old
    // and new from showing together.
    for (Repertoirerij* rij : std::as_const(m_rijen)) {
        m_lijst->removeWidget(rij);
        rij->hide();
        rij->deleteLater();
    }
    m_rijen.clear();
    QPointer<Repertoireoverzicht> zelf(this);
    Administratie& a = m_model->administratie();
    QPointer<Administratie> administratie(&a);
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const QString itemId = regels[i].item.id;
        // Every action reads the piece as the store holds it at that moment.
        const auto metRegel = [zelf, itemId](auto actie) {
            return [zelf, itemId, actie](auto&&... waarden) {
                if (!zelf)
                    return;
                if (const std::optional<Repertoireregel> regel = zelf->regelMetId(itemId))
                    actie(*zelf->m_model, *regel, waarden...);
            };
        };
        Repertoirerij::Handelingen h;
        h.bekijk = [zelf, administratie](const Werk& werk, const Werk::Bestand& bestand) {
            // The store is not owned by the card, so it has a guard of its own beside `zelf`.
            if (zelf && administratie)
                Partituurbladen::open(*administratie, Repertoirekaartmodel::keuze(werk, bestand), zelf);
        };
        h.deel = [zelf, administratie](const Werk& werk, const Werk::Bestand& bestand) {
            if (!zelf || !administratie)
                return;
            Deelbladen::open(*administratie,
                             Deelstukken::deelstukVanWerkbestand(*administratie, bestand, werk, std::nullopt),
                             administratie->leerlingMetId(zelf->m_model->leerlingId()), zelf);
        };
        h.acties = [zelf, administratie, itemId] {
            QStringList ids{itemId};
            if (zelf)
                if (const std::optional<Repertoireregel> regel = zelf->regelMetId(itemId))
                    ids = zelf->m_model->idsVoorRij(*regel);
            return Repertoireactiesmodel(*administratie, ids);
        };
        h.zetStatus = metRegel(
            [](Repertoirekaartmodel& m, const Repertoireregel& r, RepertoireStatus s) { m.zetStatus(r, s); });
        h.zetDeelAf = metRegel([](Repertoirekaartmodel& m, const Repertoireregel& r, const QString& deel,
                                  bool af) { m.zetDeelAf(r, deel, af); });
        h.zetJaar = metRegel([](Repertoirekaartmodel& m, const Repertoireregel& r, const Schooljaar& jaar) {
            m.zetJaar(r, jaar);
        });
        h.viaGroep = m_model->viaGroep(regels[i]);
        // Removes nothing itself: it puts the model's question for this piece to the card's single
        // `m_vraag`, so the rows need no question of their own.
        h.verwijder = [zelf, itemId] {
            if (!zelf)
                return;
            if (const std::optional<Repertoireregel> regel = zelf->regelMetId(itemId))
                zelf->m_vraag->vraag(zelf->m_model->vraagVerwijdering(*regel));
        };
        // Tests whether there is an answer, not what it is: an answer of false still gives the row
        // its menu entry, unticked. Without an answer both callbacks stay empty, and the row
        // leaves the entry out.
        if (m_model->meesturen(regels[i])) {
            h.meesturen = [zelf, itemId] {
                if (!zelf)
                    return false;
                const std::optional<Repertoireregel> regel = zelf->regelMetId(itemId);
                return regel && zelf->m_model->meesturen(*regel).value_or(false);
            };
            h.zetMeesturen = metRegel(
                [](Repertoirekaartmodel& m, const Repertoireregel& r, bool aan) { m.zetMeesturen(r, aan); });
        }
        auto* rij = new Repertoirerij(regels[i], i == 0, std::move(h));
        // Inserted at its own index, so the rows stay above an empty notice that may still be in
        // the layout: `toon` deals with that notice only after the rows.
        m_lijst->insertWidget(i, rij);
        m_rijen.append(rij);
    }
}

void Repertoireoverzicht::kiesWerk() {
    // Hiding the button in `toon` is not enough, since this method is public and can be called
    // without it.
    if (!m_model->kanToevoegen())
        return;
    Repertoirebladen::kiesblad(m_model->administratie(), m_model->inschrijving(), m_model->groep(),
                               m_model->ookIn(), this);
}

void Repertoireoverzicht::toonTabel() {
    // With all subjects on show no enrolment is passed on, even if the model has one. The card's
    // present filter goes along to the table.
    Repertoirebladen::tabel(m_model->administratie(), m_model->voorkeuren(), m_model->leerlingId(),
                            m_model->alleVakken() ? std::nullopt : m_model->inschrijving(), m_model->filter(),
                            this);
}

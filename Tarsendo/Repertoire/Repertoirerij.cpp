/*
 * Shows one piece as a table row with its status, year, sheet music and menu. Which handlers are
 * filled is turned into flags for a `Repertoirerijmodel`, which decides what appears; `bouw` makes
 * the widgets from that. Clicks only call the handlers: the row does not alter its piece, but gets
 * the new one through `zetRegel`, which replaces the model and rebuilds the widgets. The two
 * popovers belong to the row itself and so outlive such a rebuild.
 */
#include "Tarsendo/Repertoire/Repertoirerij.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Repertoire/Deelkeuze.h"
#include "Tarsendo/Repertoire/Keuzeballon.h"
#include "Tarsendo/Repertoire/Repertoireacties.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A small symbol button in the secondary colour: 13 points in an 18-point frame.
QToolButton* symboolknop(const QString& symbool, const QString& hulp) {
    auto* knop = new QToolButton;
    knop->setIcon(Iconen::icoon(symbool, Palet::secundair()));
    knop->setIconSize(QSize(13, 13));
    knop->setFixedSize(18, 18);
    knop->setAutoRaise(true);
    knop->setToolTip(hulp);
    knop->setCursor(Qt::PointingHandCursor);
    // A menu opens on the click itself, without the little arrow.
    knop->setStyleSheet(u"QToolButton { border: none; padding: 0; } "
                        "QToolButton::menu-indicator { image: none; width: 0; }"_s);
    return knop;
}

} // namespace

Repertoirerij::Repertoirerij(Repertoireregel regel, bool eerste, Handelingen handelingen, QWidget* ouder)
    : QWidget(ouder)
    , m_handelingen(std::move(handelingen))
    , m_model(std::move(regel), actiesVan(m_handelingen))
    , m_eerste(eerste)
    , m_statusballon(new Keuzeballon(this))
    , m_jaarballon(new Keuzeballon(this)) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    bouw();
}

Repertoirerijmodel::Acties Repertoirerij::actiesVan(const Handelingen& h) {
    Repertoirerijmodel::Acties a;
    a.bekijk = bool(h.bekijk);
    a.deel = bool(h.deel);
    a.acties = bool(h.acties);
    a.zetStatus = bool(h.zetStatus);
    a.zetDeelAf = bool(h.zetDeelAf);
    a.zetJaar = bool(h.zetJaar);
    a.verwijder = bool(h.verwijder);
    // Needs both handlers: the entry reads its tick from one and reports a change through the
    // other.
    a.meesturen = h.meesturen && h.zetMeesturen;
    a.viaGroep = h.viaGroep;
    return a;
}

void Repertoirerij::zetRegel(Repertoireregel regel) {
    // An equal piece leaves the widgets alone, so a redraw of the card does not disturb a row
    // where nothing changed.
    if (regel == m_model.regel())
        return;
    m_model = Repertoirerijmodel(std::move(regel), actiesVan(m_handelingen));
    bouw();
    // The lines of an open popover hold the old ticks, and each part's line sends the opposite of
    // the state it was made with. After a part goes from off to on, refilling makes the next click
    // switch it off again.
    if (m_statusballon->isVisible())
        vulStatusballon();
    // The list of years is filled only in `openJaar`, so an open one would go on marking the old
    // year.
    if (m_jaarballon->isVisible())
        m_jaarballon->close();
}

void Repertoirerij::bouw() {
    // The rebuild may come from a click inside the old row, hence `deleteLater`. It is taken out
    // and hidden first, so that it does not stand beside its successor until then.
    if (m_tabelrij) {
        layout()->removeWidget(m_tabelrij);
        m_tabelrij->hide();
        m_tabelrij->deleteLater();
    }
    auto* rechts = new QWidget;
    auto* rij = new QHBoxLayout(rechts);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(6);

    if (const std::optional<QString> groep = m_model.acties().viaGroep) {
        auto* pil = new Statuspil(*groep, Palet::teal());
        // Relies on the model having a help text whenever `viaGroep` is filled.
        pil->setToolTip(platteTip(*m_model.groepshulp()));
        rij->addWidget(pil);
    }

    // Emptied first: if the piece now has no button, the pointer must not keep naming the one from
    // the previous build.
    m_partituur = nullptr;
    const Werk* werk = m_model.regel().werk ? &*m_model.regel().werk : nullptr;
    if (m_model.partituurknop() != Repertoirerijmodel::Partituurknop::geen) {
        m_partituur = symboolknop(u"doc.text.magnifyingglass"_s, m_model.partituurhulp());
        // A copy for the callbacks, because `werk` points into `m_model`, which `zetRegel`
        // replaces. The model must offer a button only when there is a work, and `een` only when
        // it has a file.
        const Werk w = *werk;
        if (m_model.partituurknop() == Repertoirerijmodel::Partituurknop::een) {
            connect(m_partituur, &QToolButton::clicked, this,
                    [this, w] { m_handelingen.bekijk(w, w.bestanden.first()); });
        } else {
            auto* menu = new QMenu(m_partituur);
            for (const Werk::Bestand& b : w.bestanden)
                connect(menu->addAction(menutekst(Deelkeuze::label(b))), &QAction::triggered, this,
                        [this, w, b] { m_handelingen.bekijk(w, b); });
            m_partituur->setMenu(menu);
            m_partituur->setPopupMode(QToolButton::InstantPopup);
        }
        rij->addWidget(m_partituur);
    }

    m_statuspil =
        new Statuspil(m_model.standtekst(), m_model.afgewerkt() ? Palet::groen() : Palet::secundair());
    if (m_model.acties().zetStatus) {
        m_statuspil->setToolTip(u"Status veranderen"_s);
        m_statuspil->setCursor(Qt::PointingHandCursor);
        // The pill is clicked through `eventFilter`, and only a row with a status handler listens,
        // so without one it is plain text.
        m_statuspil->installEventFilter(this);
    }
    rij->addWidget(m_statuspil);

    m_jaar = tekstlabel(m_model.jaartekst(), Letters::stijl(Letters::Stijl::caption, QFont::Normal, true),
                        Palet::secundair());
    m_jaar->setToolTip(platteTip(m_model.jaarhulp()));
    if (m_model.acties().zetJaar) {
        m_jaar->setCursor(Qt::PointingHandCursor);
        m_jaar->installEventFilter(this);
    }
    rij->addWidget(m_jaar);

    m_meer = nullptr;
    if (m_model.heeftMeer()) {
        m_meer = symboolknop(u"ellipsis.circle"_s, u"Meer"_s);
        auto* menu = new QMenu(m_meer);
        // Filled at each opening, so that the ticks and actions are those of that moment and not
        // of the build.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            // The submenus of the last showing go with their entries.
            menu->clear();
            qDeleteAll(menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));
            vulMenu(*menu);
        });
        m_meer->setMenu(menu);
        m_meer->setPopupMode(QToolButton::InstantPopup);
        rij->addWidget(m_meer);
    }

    m_tabelrij = new Tabelrij(m_model.titel(), m_model.ondertitel(), std::nullopt, m_eerste, rechts);
    static_cast<QVBoxLayout*>(layout())->addWidget(m_tabelrij);
}

void Repertoirerij::vulStatusballon() {
    QList<Keuzeballon::Regel> regels;
    bool delen = false;
    QPointer<Repertoirerij> zelf(this);
    for (const Repertoirerijmodel::Statuskeuze& k : m_model.statuskeuzes()) {
        // A choice with a status is a status line; one without is a part. A single empty line
        // divides them, placed before the first part: three statuses and two parts give six lines,
        // and without parts there is no divider.
        if (k.status) {
            const RepertoireStatus status = *k.status;
            regels.append({k.naam, k.aan, true, [zelf, status] {
                               if (zelf)
                                   zelf->m_handelingen.zetStatus(status);
                           }});
            continue;
        }
        if (!delen) {
            regels.append(Keuzeballon::Regel{});
            delen = true;
        }
        const QString deel = k.deel;
        const bool aan = k.aan;
        regels.append({k.naam, k.aan, false, [zelf, deel, aan] {
                           if (zelf)
                               zelf->m_handelingen.zetDeelAf(deel, !aan);
                       }});
    }
    m_statusballon->zetRegels(regels);
}

void Repertoirerij::openStatus() {
    if (!m_handelingen.zetStatus)
        return;
    // Filled just before it is shown, so it starts from the present piece.
    vulStatusballon();
    m_statusballon->toonBij(m_statuspil);
}

void Repertoirerij::openJaar() {
    if (!m_handelingen.zetJaar)
        return;
    QList<Keuzeballon::Regel> regels;
    QPointer<Repertoirerij> zelf(this);
    for (const Schooljaar& jaar : m_model.schooljaren())
        regels.append({jaar.label(), jaar == m_model.regel().item.schooljaar, true, [zelf, jaar] {
                           if (zelf)
                               zelf->m_handelingen.zetJaar(jaar);
                       }});
    m_jaarballon->zetRegels(regels);
    m_jaarballon->toonBij(m_jaar);
}

void Repertoirerij::vulMenu(QMenu& menu) const {
    // Serves both the "Meer" button and the context menu. The entries carry copies of the handlers
    // and are tied to the menu, so their connections end with it.
    const std::optional<Werk>& werk = m_model.regel().werk;
    if (werk && m_handelingen.bekijk) {
        // A work without files gets one disabled line in place of the viewing entries; the loop
        // below then adds nothing.
        if (werk->bestanden.isEmpty())
            menu.addAction(Repertoirerijmodel::geenPartituur)->setEnabled(false);
        for (const Werk::Bestand& b : werk->bestanden)
            connect(menu.addAction(menutekst(Repertoirerijmodel::bekijklabel(b))), &QAction::triggered, &menu,
                    [bekijk = m_handelingen.bekijk, w = *werk, b] { bekijk(w, b); });
    }
    if (werk && m_handelingen.deel)
        Repertoireacties::vulDeelkeuze(menu, Deelkeuze{*werk, m_handelingen.deel, std::nullopt});
    if (m_model.acties().meesturen) {
        QAction* mee = menu.addAction(Iconen::icoon(u"envelope", Palet::secundair()),
                                      Repertoirerijmodel::meesturentekst);
        mee->setCheckable(true);
        // Set before the connection is made, or giving the entry its first tick would already call
        // the handler as if the teacher had changed it.
        mee->setChecked(m_handelingen.meesturen());
        connect(mee, &QAction::toggled, &menu, [zet = m_handelingen.zetMeesturen](bool aan) { zet(aan); });
    }
    if (m_handelingen.acties) {
        menu.addSeparator();
        Repertoireacties::vul(menu, m_handelingen.acties());
    }
    if (m_handelingen.verwijder) {
        menu.addSeparator();
        QAction* weg =
            menu.addAction(Iconen::icoon(u"trash", Palet::rood()), Repertoirerijmodel::verwijdertekst);
        connect(weg, &QAction::triggered, &menu, [verwijder = m_handelingen.verwijder] { verwijder(); });
    }
}

void Repertoirerij::contextMenuEvent(QContextMenuEvent* gebeurtenis) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    vulMenu(*menu);
    if (menu->isEmpty()) {
        // `WA_DeleteOnClose` works only on closing, and an empty menu is never shown, so it is
        // deleted here.
        delete menu;
        return;
    }
    // `popup` returns at once, which is why the menu lives on the heap and deletes itself on
    // closing.
    menu->popup(gebeurtenis->globalPos());
}

bool Repertoirerij::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // Acts on the release of the left button; the right one is left to the context menu. Returning
    // true ends the event here, and whatever is not handled goes on to `QWidget`.
    if (gebeurtenis->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(gebeurtenis)->button() == Qt::LeftButton) {
        if (object == m_statuspil) {
            openStatus();
            return true;
        }
        if (object == m_jaar) {
            openJaar();
            return true;
        }
    }
    return QWidget::eventFilter(object, gebeurtenis);
}

/*
 * Builds the list column from widgets and passes clicks, keys, menu choices and sheet results to
 * the LesmomentenlijstModel it creates. Control runs in a circle: a gesture calls the model, the
 * model changes its own state or the main window's, and its signals come back here to redraw. On
 * `gewijzigd` the whole scrolled content is replaced by new rows, while `selectieGewijzigd` only
 * recolours the rows that exist and scrolls to a single selected one. The two sheets follow the
 * model's state, which opens and closes them. m_rijen links hour ids to the row frames of the
 * present content and is refilled at each rebuild.
 */
#include "Tarsendo/Lesmomenten/Lesmomentenlijst.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Lesmomenten/Lesmomentbulkbewerking.h"
#include "Tarsendo/Lesmomenten/LesmomentenlijstModel.h"
#include "Tarsendo/Lesmomenten/Lesmomentrij.h"
#include "Tarsendo/Lesmomenten/NieuwLesmoment.h"
#include "Tarsendo/Onderdelen/Academiefilter.h"
#include "Tarsendo/Onderdelen/Allesselectie.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Vorm.h"
#include "Tarsendo/Planner/Roosteroverneming.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// A row inside its insets, on the capsule that shows it selected or under the pointer.
class Lesmomentenlijst::Rijkader : public QWidget {
public:
    Rijkader(Lesmomentrij* rij) : m_rij(rij) {
        setObjectName(u"rij:"_s + rij->lesuurId());
        // Makes Qt repaint the frame when the pointer enters or leaves, which the underMouse()
        // test in paintEvent depends on.
        setAttribute(Qt::WA_Hover);
        auto* lagen = new QHBoxLayout(this);
        // The capsule's own padding inside the row's margin.
        lagen->setContentsMargins(8 + 5, 1 + 2, 8 + 12, 1 + 2);
        lagen->addWidget(rij);
    }
    Lesmomentrij* rij() const { return m_rij; }
    // The flag is kept in the inner row, but this frame paints the capsule from it, so the frame
    // must be repainted too.
    void zetGekozen(bool gekozen) {
        m_rij->zetGekozen(gekozen);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        // These insets are the first terms of the layout margins in the constructor, so the two
        // change together. In a frame of 300 by 40 the capsule measures 284 by 38, and the row
        // starts 5 inside its left edge and ends 12 before its right edge.
        const QRectF vak = QRectF(rect()).adjusted(8, 1, -8, -1);
        schilder.setPen(Qt::NoPen);
        schilder.setBrush(Pilachtergrond::vulling(m_rij->gekozen(), underMouse()));
        schilder.drawRoundedRect(vak, 8, 8);
    }

private:
    Lesmomentrij* m_rij;
};

namespace {

QLabel* label(const QString& tekst, const QFont& letter, const QColor& kleur) {
    return tekstlabel(tekst, letter, kleur);
}

// Both layouts of werkBij use this button, and each rebuild makes a new one.
QPushButton* toevoegknop(LesmomentenlijstModel* model) {
    auto* knop =
        new QPushButton(Iconen::icoon(u"plus", Palet::secundair()), LesmomentenlijstModel::toevoegtitel);
    knop->setObjectName(u"toevoegen"_s);
    knop->setFlat(true);
    knop->setCursor(Qt::PointingHandCursor);
    knop->setFont(Letters::body());
    knop->setStyleSheet(u"QPushButton { border: none; text-align: left; color: %1; }"_s.arg(
        Palet::secundair().name(QColor::HexArgb)));
    // Read only once: when the academies change the model emits `gewijzigd`, and the rebuild
    // replaces the button with one in the right state.
    knop->setEnabled(model->toevoegbaar());
    QPointer<LesmomentenlijstModel> m(model);
    QObject::connect(knop, &QAbstractButton::clicked, knop, [m] {
        if (m)
            m->voegToe();
    });
    return knop;
}

} // namespace

// The order matters: bouwKop reads the filter from the model, and werkBij at the end needs the
// model, the count label and the scroll area.
Lesmomentenlijst::Lesmomentenlijst(HoofdSchermModel& hoofd, QWidget* ouder) : QWidget(ouder) {
    setObjectName(u"lesmomentenlijst"_s);
    m_model = new LesmomentenlijstModel(hoofd, this);
    m_vraag = new Verwijderingsvraag(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    auto* kop = new QWidget;
    kop->setObjectName(u"kop"_s);
    Palet::legPapier(kop);
    bouwKop(kop);
    lagen->addWidget(kop);
    lagen->addWidget(new Balklijn);

    m_rol = rolvlak();
    m_rol->setObjectName(u"rijen"_s);
    m_rol->setWidgetResizable(true);
    m_rol->setFocusPolicy(Qt::StrongFocus);
    // The scroll area holds the keyboard focus. Filtering its events lets the arrows move the
    // selection before the area uses them to scroll.
    m_rol->installEventFilter(this);
    lagen->addWidget(m_rol, 1);

    QPointer<LesmomentenlijstModel> m(m_model);
    new Allesselectie(m_rol, [m] {
        if (m)
            m->kiesAlles(Qt::ControlModifier);
    });

    connect(m_model, &LesmomentenlijstModel::gewijzigd, this, &Lesmomentenlijst::werkBij);
    connect(m_model, &LesmomentenlijstModel::selectieGewijzigd, this, [this] {
        werkSelectieBij();
        naarSelectie();
    });
    connect(m_model, &LesmomentenlijstModel::bulkGewijzigd, this, &Lesmomentenlijst::volgBulk);
    connect(m_model, &LesmomentenlijstModel::nieuwGewijzigd, this, &Lesmomentenlijst::volgNieuw);
    // The connections above only report later changes, so the first filling is called by hand.
    werkBij();
    // Once the rows have their places.
    QTimer::singleShot(0, this, &Lesmomentenlijst::naarSelectie);
}

Lesmomentenlijst::~Lesmomentenlijst() = default;

// Gives null for an hour that has no row, for example because a filter hides it.
QWidget* Lesmomentenlijst::rij(const QString& lesuurId) const {
    return m_rijen.value(lesuurId);
}

void Lesmomentenlijst::bouwKop(QWidget* kop) {
    auto* rij = new QHBoxLayout(kop);
    rij->setContentsMargins(12, 8, 12, 8);
    rij->setSpacing(6);
    m_filter = new Academiefilter(&m_model->administratie(), m_model->filter());
    rij->addWidget(m_filter);
    // An invalid QVariant stands for "no day chosen"; the handler below turns it into an empty day
    // filter.
    m_dag = new Filterpil(u"Dag"_s, QVariant(), QVariant(), LesmomentenlijstModel::dagkeuzes());
    m_dag->setObjectName(u"dagfilter"_s);
    rij->addWidget(m_dag);
    rij->addStretch(1);
    m_telling = label(QString(), Letters::caption(), Palet::secundair());
    m_telling->setObjectName(u"telling"_s);
    // In a narrow column the filters keep their size and the count gives way.
    m_filter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_dag->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_telling->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_telling->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rij->addWidget(m_telling);
    connect(m_filter, &Academiefilter::academieGekozen, this,
            [this](const std::optional<QString>& id) { m_model->zetFilter(id); });
    // A valid choice carries the day as the int that dagkeuzes() put in it, and is cast back to
    // Weekdag here. Changing the filter rebuilds the rows at once, but not this header.
    connect(m_dag, &Filterpil::selectieGekozen, this, [this](const QVariant& waarde) {
        m_dag->zetSelectie(waarde);
        m_model->zetDagFilter(waarde.isValid() ? std::optional(Weekdag(waarde.toInt())) : std::nullopt);
    });
}

void Lesmomentenlijst::werkBij() {
    m_telling->setText(m_model->aantaltekst());
    // Emptied before the former rows are deleted by setWidget below; a pointer left in here would
    // dangle.
    m_rijen.clear();
    auto* inhoud = new QWidget;
    inhoud->setObjectName(u"inhoud"_s);
    auto* stapel = new QVBoxLayout(inhoud);
    stapel->setSpacing(0);
    if (m_model->zonderUren()) {
        // The year has no weekly hours: offer last year's, or the timetable where they are made.
        stapel->setContentsMargins(16, 14, 16, 14);
        stapel->setSpacing(16);
        QPointer<LesmomentenlijstModel> m(m_model);
        auto* kaart = new Roosteroverneming(
            m_model->administratie(), m_model->administratie().schooljaar(), LesmomentenlijstModel::uitleg,
            LesmomentenlijstModel::weekroosterknop,
            [m] {
                if (m)
                    m->naarWeekrooster();
            },
            // The new hours redraw the list by themselves.
            [] {});
        kaart->setObjectName(u"roosterkaart"_s);
        stapel->addWidget(kaart);
        stapel->addWidget(toevoegknop(m_model), 0, Qt::AlignLeft);
    } else {
        stapel->setContentsMargins(0, 6, 0, 6);
        // Every new row gets its selected state right away, since a rebuild need not be followed
        // by `selectieGewijzigd`.
        const QSet<QString> selectie = m_model->selectie();
        bool eerste = true;
        for (const LesmomentenlijstModel::Sectie& sectie : m_model->groepen()) {
            QLabel* titel = label(sectie.titel, Letters::caption(QFont::DemiBold), Palet::secundair());
            titel->setObjectName(u"sectie"_s);
            // The first heading sits close to the top with 4 above it; later ones get 12 to set
            // them apart from the rows before.
            titel->setContentsMargins(14, eerste ? 4 : 12, 14, 3);
            stapel->addWidget(titel);
            eerste = false;
            for (const Lesuur& uur : sectie.uren) {
                auto* kader =
                    new Rijkader(new Lesmomentrij(m_model->administratie(), uur, selectie.contains(uur.id)));
                // The frame is watched and not the Lesmomentrij inside it, because eventFilter
                // recognises rows by the Rijkader type.
                kader->installEventFilter(this);
                m_rijen.insert(uur.id, kader);
                stapel->addWidget(kader);
            }
        }
        auto* knop = toevoegknop(m_model);
        auto* knoprij = new QHBoxLayout;
        knoprij->setContentsMargins(16, 10, 16, 10);
        knoprij->addWidget(knop);
        knoprij->addStretch(1);
        stapel->addLayout(knoprij);
    }
    // The content is stretched to at least the height of the viewport, so this takes up the spare
    // room and keeps a short list at the top.
    stapel->addStretch(1);
    m_rol->setWidget(inhoud); // the scroll area deletes the former content
    m_inhoud = inhoud;
    plaatsLeegtekst();
}

// The text is laid over the list itself and not over the scrolled content, which every rebuild
// replaces.
void Lesmomentenlijst::plaatsLeegtekst() {
    const std::optional<QString> tekst = m_model->leegtekst();
    Placeholder::legOver(m_leeg, tekst, this);
}

void Lesmomentenlijst::resizeEvent(QResizeEvent* gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    if (m_leeg)
        m_leeg->setGeometry(rect());
}

// Goes through all rows, so that deselected ones lose their capsule too. The widgets stay the
// same, which matters because this can run while one of them is still handling the click that
// caused it.
void Lesmomentenlijst::werkSelectieBij() {
    const QSet<QString> selectie = m_model->selectie();
    for (auto it = m_rijen.cbegin(); it != m_rijen.cend(); ++it)
        it.value()->zetGekozen(selectie.contains(it.key()));
}

void Lesmomentenlijst::naarSelectie() {
    const std::optional<QString> doel = m_model->scrolldoel();
    if (!doel)
        return;
    // The one selected hour may be hidden by a filter; then there is no row and the list stays
    // where it is.
    if (Rijkader* kader = m_rijen.value(*doel))
        m_rol->ensureWidgetVisible(kader, 0, 0);
}

// The caller shows the menu. It deletes itself when closed; otherwise each one opened would remain
// as a child of the list.
QMenu* Lesmomentenlijst::maakMenu(const QString& lesuurId) {
    auto* menu = new QMenu(this);
    menu->setObjectName(u"lesmomentmenu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const LesmomentenlijstModel::Menu inhoud = m_model->contextmenu(lesuurId);
    // The hours are fixed when the menu is made: both actions carry their own copy, so a later
    // change of the selection does not alter what they act on.
    menu->setProperty("ids", inhoud.ids);
    QPointer<LesmomentenlijstModel> m(m_model);
    // The edit action has a text only for two or more hours; for a single hour the entry is left
    // out.
    if (inhoud.bewerken)
        connect(menu->addAction(*inhoud.bewerken), &QAction::triggered, this, [m, ids = inhoud.ids] {
            if (m)
                m->bewerk(ids);
        });
    connect(menu->addAction(inhoud.verwijderen), &QAction::triggered, this,
            [this, ids = inhoud.ids] { m_vraag->vraag(m_model->verwijdering(ids)); });
    return menu;
}

// Brings the sheet in line with the model's `bulk`, in both directions. When the user ends the
// sheet, `finished` calls bulkGesloten, which clears `bulk` and signals back to this method; the
// circle stops there because bulkGesloten does nothing once `bulk` is empty.
void Lesmomentenlijst::volgBulk() {
    if (!m_model->bulk()) {
        if (m_bulkblad)
            m_bulkblad->close();
        return;
    }
    if (m_bulkblad)
        return;
    // The list has no use for the count.
    m_bulkblad = Lesmomentbulkbewerking::open(m_model->administratie(), *m_model->bulk(), {}, this);
    QPointer<LesmomentenlijstModel> m(m_model);
    connect(m_bulkblad, &QDialog::finished, this, [m] {
        if (m)
            m->bulkGesloten();
    });
}

// Same pattern as volgBulk, steered by the `nieuw` flag. The sheet reports twice: its callback
// hands over the id of the hour to select, while `finished` clears the flag however the sheet
// ends, so that the button can open it again after a cancel as well.
void Lesmomentenlijst::volgNieuw() {
    if (!m_model->nieuw()) {
        if (m_nieuwblad)
            m_nieuwblad->close();
        return;
    }
    if (m_nieuwblad)
        return;
    QPointer<LesmomentenlijstModel> m(m_model);
    // From the list the sheet has no way to the academy settings.
    auto* blad = new NieuwLesmoment(
        m_model->administratie(),
        [m](const QString& lesuurId) {
            if (m)
                m->nieuwKlaar(lesuurId);
        },
        {}, this);
    // The sheet deletes itself after closing, which also empties the QPointer m_nieuwblad; the
    // next request then finds no sheet and makes a new one.
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    connect(blad, &QDialog::finished, this, [m] {
        if (m)
            m->nieuwGesloten();
    });
    m_nieuwblad = blad;
    // open() returns at once, so everything that follows from the sheet arrives through the
    // connections above.
    blad->open();
}

// Watches two kinds of objects: the scroll area for its keys and every row frame for its mouse
// events. Answering true ends the event here; false or the base class lets it go on to the widget.
bool Lesmomentenlijst::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object == m_rol && gebeurtenis->type() == QEvent::KeyPress) {
        auto* toets = static_cast<QKeyEvent*>(gebeurtenis);
        const int richting = toets->key() == Qt::Key_Up ? -1 : toets->key() == Qt::Key_Down ? 1 : 0;
        // The key is consumed only when the selection really moved. Other keys, a step that yields
        // nothing and arrows on the timetable card go on to the scroll area.
        return richting != 0 && !m_model->zonderUren() && m_model->stap(richting);
    }
    auto* kader = dynamic_cast<Rijkader*>(object);
    if (!kader)
        return QWidget::eventFilter(object, gebeurtenis);
    const QString id = kader->rij()->lesuurId();
    switch (gebeurtenis->type()) {
    case QEvent::MouseButtonPress: {
        auto* muis = static_cast<QMouseEvent*>(gebeurtenis);
        // Other buttons do not touch the selection; the context menu arrives as an event of its
        // own.
        if (muis->button() != Qt::LeftButton)
            break;
        // Puts the focus where the arrow keys are watched, so that they work directly after a
        // click.
        m_rol->setFocus(Qt::MouseFocusReason);
        m_model->klik(id, muis->modifiers());
        return true;
    }
    case QEvent::ContextMenu: {
        auto* vraag = static_cast<QContextMenuEvent*>(gebeurtenis);
        // Opening the menu leaves the selection as it is. popup() returns immediately, and the
        // chosen action runs later.
        maakMenu(id)->popup(vraag->globalPos());
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(object, gebeurtenis);
}

/*
 * Shows a searchable, filterable list of works and their parts, and passes every choice on to a
 * Werkdelenkiezermodel. The search field, the pills and the clicks call the model; its gewijzigd
 * signal brings control back to werkBij, which sets the widgets from the model's state. The list's
 * delegate draws the rows and says where a row's eye is, while this widget handles the clicks
 * itself through an event filter on the viewport. The sheet holds no choices of its own, only the
 * scroll position to restore after a model reset.
 */
#include "Tarsendo/Repertoire/Werkdelenkiezer.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Repertoire/Werkdelenkiezercel.h"
#include "Tarsendo/Repertoire/Werkdelenkiezermodel.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QShortcut>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kaartstraal = 13;

// "Alle" carries an invalid QVariant and each grade its enum value as an int. A grade with value 0
// is still a valid QVariant, so it can't be mistaken for "Alle". graadwaarde uses the same
// encoding, and the handler of the grade pill reverses it.
QList<Keuze> graadkeuzes(const QList<Werk::Graad>& graden) {
    QList<Keuze> keuzes{{u"Alle"_s, QVariant()}};
    for (Werk::Graad graad : graden)
        keuzes.append({Werk::tekst(graad), QVariant(int(graad))});
    return keuzes;
}

QVariant graadwaarde(const std::optional<Werk::Graad>& graad) {
    return graad ? QVariant(int(*graad)) : QVariant();
}

} // namespace

Werkdelenkiezer::Werkdelenkiezer(Werkdelenkiezermodel& model, QWidget* ouder)
    : QWidget(ouder), m_model(&model) {
    setObjectName(u"werkdelenkiezer"_s);
    Palet::legPapier(this);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);

    kolom->addWidget(new Bladkop(model.titel(), model.ondertitel()));

    auto* filters = new QWidget;
    auto* filterkolom = new QVBoxLayout(filters);
    filterkolom->setContentsMargins(20, 12, 20, 12);
    filterkolom->setSpacing(10);
    m_zoek = new Zoekpil(u"Zoek op titel, componist of deel"_s, false, false);
    filterkolom->addWidget(m_zoek);
    auto* pillen = new QHBoxLayout;
    pillen->setSpacing(6);
    m_graad = new Filterpil(u"Graad"_s, graadwaarde(model.gekozenGraad()), QVariant(),
                            graadkeuzes(model.aanwezigeGraden()));
    m_graad->setObjectName(u"graadpil"_s);
    m_werken = new Filterpil(u"Werken"_s, QVariant(model.enkelFavorieten()), QVariant(false),
                             {{u"Alle"_s, QVariant(false)}, {u"Favorieten"_s, QVariant(true)}});
    m_werken->setObjectName(u"werkenpil"_s);
    pillen->addWidget(m_graad);
    pillen->addWidget(m_werken);
    pillen->addStretch(1);
    filterkolom->addLayout(pillen);
    kolom->addWidget(filters);

    auto* kaartrand = new QWidget;
    auto* kaartlagen = new QVBoxLayout(kaartrand);
    kaartlagen->setContentsMargins(20, 0, 20, 14);
    m_kaart = new QWidget;
    m_kaart->setObjectName(u"lijstkaart"_s);
    auto* inkaart = new QVBoxLayout(m_kaart);
    // One pixel on each side keeps the contents off the border that paintEvent draws beneath them.
    inkaart->setContentsMargins(1, 1, 1, 1);
    inkaart->setSpacing(0);
    m_leeg = new QLabel;
    m_leeg->setObjectName(u"leegtekst"_s);
    m_leeg->setFont(Letters::body());
    m_leeg->setContentsMargins(14, 14, 14, 14);
    m_leeg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_leeg->setWordWrap(true);
    QPalette leegpalet = m_leeg->palette();
    leegpalet.setColor(QPalette::WindowText, Palet::tertiair());
    m_leeg->setPalette(leegpalet);
    inkaart->addWidget(m_leeg);
    m_lijst = new QListView;
    m_lijst->setObjectName(u"werkenlijst"_s);
    m_lijst->setFrameShape(QFrame::NoFrame);
    m_lijst->setModel(&model);
    // The view takes ownership of neither its model nor its delegate. The delegate is therefore
    // made a child of the list, while the model remains with whoever passed it in.
    m_cel = new Werkdelenkiezercel(model, m_lijst);
    m_lijst->setItemDelegate(m_cel);
    m_lijst->setMouseTracking(true);
    // Nothing is selected in the view itself: a click goes to the model through klikOp.
    m_lijst->setSelectionMode(QAbstractItemView::NoSelection);
    // A click in the list leaves the keyboard focus where it was, for example in the search field.
    m_lijst->setFocusPolicy(Qt::NoFocus);
    m_lijst->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_lijst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lijst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A library of thousands of works: rows are measured a batch at a time.
    m_lijst->setLayoutMode(QListView::Batched);
    m_lijst->setBatchSize(60);
    // The list and its viewport leave their background unpainted, so the card drawn by paintEvent
    // shows through.
    m_lijst->setAutoFillBackground(false);
    m_lijst->viewport()->setAutoFillBackground(false);
    // Mouse and tooltip events of a scroll area arrive at its viewport, so the filter belongs
    // there and not on the list.
    m_lijst->viewport()->installEventFilter(this);
    inkaart->addWidget(m_lijst, 1);
    kaartlagen->addWidget(m_kaart);
    kolom->addWidget(kaartrand, 1);

    m_tel = new QLabel;
    m_tel->setObjectName(u"telregel"_s);
    m_tel->setFont(Letters::vasteBreedte(Letters::Stijl::caption));
    QPalette telpalet = m_tel->palette();
    telpalet.setColor(QPalette::WindowText, Palet::tertiair());
    m_tel->setPalette(telpalet);
    m_gereed = new Bladknop(u"Gereed"_s, true);
    m_gereed->setObjectName(u"gereed"_s);
    kolom->addWidget(new Bladvoet({m_tel}, {m_gereed}));

    connect(m_zoek, &Zoekpil::tekstGewijzigd, &model, &Werkdelenkiezermodel::zetZoek);
    // The model is the context object, so this connection ends when the model is destroyed. An
    // invalid value is "Alle" and becomes an empty optional, meaning no grade.
    connect(m_graad, &Filterpil::selectieGekozen, &model, [this](const QVariant& waarde) {
        m_model->kiesGraad(waarde.isValid() ? std::optional(Werk::Graad(waarde.toInt())) : std::nullopt);
    });
    connect(m_werken, &Filterpil::selectieGekozen, &model,
            [this](const QVariant& waarde) { m_model->zetEnkelFavorieten(waarde.toBool()); });
    connect(m_gereed, &Bladknop::clicked, &model, &Werkdelenkiezermodel::gereed);
    // "Gereed" is the sheet's default button.
    for (int toets : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* sneltoets = new QShortcut(QKeySequence(toets), this);
        sneltoets->setContext(Qt::WidgetWithChildrenShortcut);
        connect(sneltoets, &QShortcut::activated, &model, &Werkdelenkiezermodel::gereed);
    }
    connect(&model, &Werkdelenkiezermodel::gewijzigd, this, &Werkdelenkiezer::werkBij);
    // A new list keeps the place the teacher scrolled to.
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { m_bewaardeRol = m_lijst->verticalScrollBar()->value(); });
    // The view lays out its rows again after a reset, and a scroll bar clamps a value to its
    // current range. Setting the position from the event queue lets the handling of the reset
    // finish first; done directly, it could be cut off by a range that isn't up to date.
    connect(&model, &QAbstractItemModel::modelReset, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { m_lijst->verticalScrollBar()->setValue(m_bewaardeRol); }, Qt::QueuedConnection);
    });
    // The first fill: until this call the labels have no text, and the list and the empty text
    // aren't yet shown or hidden by the model's state.
    werkBij();
}

// Sets every widget that depends on the model, after each gewijzigd and once from the constructor.
void Werkdelenkiezer::werkBij() {
    if (!m_model)
        return;
    const Werkdelenkiezermodel& model = *m_model;
    m_graad->zetKeuzes(graadkeuzes(model.aanwezigeGraden()));
    m_graad->zetSelectie(graadwaarde(model.gekozenGraad()));
    m_graad->setVisible(model.toontGraadpil());
    m_werken->zetSelectie(QVariant(model.enkelFavorieten()));
    // The field is written only when it differs from the model, so text just typed there isn't put
    // back into it.
    if (m_zoek->tekst() != model.zoek())
        m_zoek->zetTekst(model.zoek());
    const std::optional<QString> leeg = model.leegtekst();
    // The empty text and the list take turns in the card: one shows exactly when the other is
    // hidden.
    m_leeg->setVisible(leeg.has_value());
    m_leeg->setText(leeg.value_or(QString()));
    m_lijst->setVisible(!leeg);
    m_tel->setText(model.telregel());
    // Repaints the visible rows, so a change that comes without a model reset shows as well.
    m_lijst->viewport()->update();
}

// Takes a point in viewport coordinates, the same ones that indexAt and visualRect use.
void Werkdelenkiezer::klikOp(const QPoint& punt) {
    const QModelIndex index = m_lijst->indexAt(punt);
    if (!index.isValid() || !m_model || index.row() >= m_model->regels().size())
        return;
    // The row and the key are copies, so they stay usable if the click makes the model rebuild its
    // lists. regel.werk is a position in getoondeWerken(), not an id.
    const Werkdelenkiezermodel::Regel regel = m_model->regels().at(index.row());
    const QString sleutel = m_model->getoondeWerken().at(regel.werk).sleutel();
    // The eye is tested before the enabled flag, so the files of a work can be viewed even from a
    // row that can't be chosen.
    if (m_cel->oogvak(m_lijst->visualRect(index), index).contains(punt)) {
        toonOog(index.row(), punt);
        return;
    }
    if (!(m_model->flags(index) & Qt::ItemIsEnabled))
        return;
    if (regel.isDeel)
        m_model->klikDeel(sleutel, regel.deel);
    else
        m_model->klikWerk(sleutel);
}

// Handles a click on the eye: a single viewable file opens at once, otherwise a menu lists the
// files by name and kind.
void Werkdelenkiezer::toonOog(int rij, const QPoint& punt) {
    const Werkdelenkiezermodel::Regel regel = m_model->regels().at(rij);
    const Kastwerk kastwerk = m_model->getoondeWerken().at(regel.werk);
    const auto werkrij = m_model->werkrij(kastwerk);
    if (werkrij.bekijkbaar.size() == 1) {
        m_model->bekijk(kastwerk.sleutel(), werkrij.bekijkbaar.first().id);
        return;
    }
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const Werk::Bestand& bestand : werkrij.bekijkbaar) {
        // popup returns at once, so an action runs after this function has ended. It therefore
        // holds copies of both ids and checks the model again before using it.
        const QString sleutel = kastwerk.sleutel();
        const QString bestandId = bestand.id;
        menu->addAction(bestand.naam + u" — "_s + Werk::Bestand::naamVan(bestand.soort), this,
                        [this, sleutel, bestandId] {
                            if (m_model)
                                m_model->bekijk(sleutel, bestandId);
                        });
    }
    menu->popup(m_lijst->viewport()->mapToGlobal(punt));
}

bool Werkdelenkiezer::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object == m_lijst->viewport()) {
        if (gebeurtenis->type() == QEvent::MouseButtonRelease) {
            auto* muis = static_cast<QMouseEvent*>(gebeurtenis);
            if (muis->button() == Qt::LeftButton) {
                klikOp(muis->position().toPoint());
                // Returning true keeps the release from the view's own handling. Other buttons
                // fall through to it.
                return true;
            }
        } else if (gebeurtenis->type() == QEvent::ToolTip && m_model) {
            auto* hulp = static_cast<QHelpEvent*>(gebeurtenis);
            const QModelIndex index = m_lijst->indexAt(hulp->pos());
            // Only the eye has its own tooltip here; elsewhere in the row the event goes on to the
            // view.
            if (index.isValid() && m_cel->oogvak(m_lijst->visualRect(index), index).contains(hulp->pos())) {
                const auto& regel = m_model->regels().at(index.row());
                QToolTip::showText(hulp->globalPos(),
                                   m_model->werkrij(m_model->getoondeWerken().at(regel.werk)).ooghulptekst,
                                   m_lijst->viewport());
                return true;
            }
        }
    }
    return QWidget::eventFilter(object, gebeurtenis);
}

void Werkdelenkiezer::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    // The card's geometry is relative to its parent, so the parent's position is added to get this
    // widget's coordinates. The half-pixel inset centres the one-pixel pen on whole pixels, which
    // keeps the straight edges sharp: an edge at 20 is drawn at 20.5 and covers 20 to 21.
    const QRectF kaart =
        QRectF(m_kaart->geometry().translated(m_kaart->parentWidget()->pos())).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath pad;
    pad.addRoundedRect(kaart, kaartstraal, kaartstraal);
    schilder.fillPath(pad, Palet::kaartvlak());
    schilder.setPen(QPen(Palet::randlijn(), 1));
    schilder.drawPath(pad);
}

/*
 * Shows the column beside a pupil's record with two tabs, the lesson hours and the library. A
 * chosen tab only goes to the model; the model's change signal leads to toon(), which picks the
 * page and fills it. Hover takes the same way round: a row reports the pointer to the model, and
 * its tint follows from what the model says of that row. Rows are rebuilt only when their shown
 * content differs, and the library column is made when its tab comes up and dropped when the tab
 * or the whole widget is left.
 */
#include "Tarsendo/Leerlingen/Fichevoorraad.h"

#include "Tarsendo/Bibliotheek/Bibliotheekkolom.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;
using Rechterkolom = LeerlingficheModel::Rechterkolom;

namespace {

// A bar on the material of the window's bars.
QWidget* balk(QWidget* inhoud, QMargins marges) {
    auto* vlak = new QWidget;
    vlak->setAutoFillBackground(true);
    QPalette p = vlak->palette();
    p.setColor(QPalette::Window, Palet::tweedevlak());
    vlak->setPalette(p);
    auto* lagen = new QVBoxLayout(vlak);
    lagen->setContentsMargins(marges);
    lagen->addWidget(inhoud);
    return vlak;
}

} // namespace

// The hover state is taken from the model at once, so a row rebuilt under the pointer starts with
// its tint.
Fichevoorraad::Regel::Regel(LeerlingficheModel& model, const LeerlingficheModel::Lesuurregel& regel,
                            QWidget* ouder)
    : QWidget(ouder), m_model(model), m_zweeft(regel.zweeft) {
    auto* lagen = new QHBoxLayout(this);
    lagen->setContentsMargins(6 + 10, 4, 10, 4);
    m_rij = new Lesuurrij(model.administratie(), regel.uur, regel.gekozen);
    lagen->addWidget(m_rij);
    // Dragging and the hand cursor are set apart, because the model answers them separately for
    // each hour.
    m_rij->sleepvlak()->zetActief(regel.sleepbaar);
    // A full hour the pupil sits in can still be dragged, but offers no hand.
    if (!regel.hand)
        m_rij->unsetCursor();
    setAttribute(Qt::WA_Hover);
}

void Fichevoorraad::Regel::zetZweeft(bool zweeft) {
    // toonLesuren() calls this for each row at each change of the model; only a row whose state
    // turns is painted again.
    if (m_zweeft == zweeft)
        return;
    m_zweeft = zweeft;
    update();
}

void Fichevoorraad::Regel::enterEvent(QEnterEvent* gebeurtenis) {
    QWidget::enterEvent(gebeurtenis);
    // Nothing is tinted here: the row waits until the model's answer comes back through
    // zetZweeft().
    m_model.zweefBinnen(m_rij->lesuurId());
}

void Fichevoorraad::Regel::leaveEvent(QEvent* gebeurtenis) {
    QWidget::leaveEvent(gebeurtenis);
    m_model.zweefBuiten(m_rij->lesuurId());
}

void Fichevoorraad::Regel::paintEvent(QPaintEvent*) {
    if (!m_zweeft)
        return;
    QPainter schilder(this);
    QColor kleur = Palet::accent();
    kleur.setAlphaF(0.1);
    // The tint lies behind the hour itself, since child widgets are painted after their parent.
    schilder.fillRect(rect(), kleur);
}

Fichevoorraad::Fichevoorraad(LeerlingficheModel& model, QWidget* ouder) : QWidget(ouder), m_model(model) {
    setObjectName(u"fichevoorraad"_s);
    setAutoFillBackground(true);
    QPalette papier = palette();
    papier.setColor(QPalette::Window, Palet::kaartvlak());
    setPalette(papier);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);

    QList<Keuze> keuzes;
    // The column travels as an int inside the choice and is cast back to the enum when a tab is
    // chosen.
    for (const Rechterkolom kolom : {Rechterkolom::lesuren, Rechterkolom::bibliotheek})
        keuzes.append({LeerlingficheModel::kolomtitel(kolom), int(kolom)});
    m_tabs = new Pilsegmenten(int(model.rechterkolom()), keuzes, true);
    m_tabs->setObjectName(u"tabs"_s);
    connect(m_tabs, &Pilsegmenten::selectieGekozen, this,
            [this](const QVariant& keuze) { m_model.zetRechterkolom(Rechterkolom(keuze.toInt())); });
    lagen->addWidget(balk(m_tabs, {16, 8, 10, 2}));

    m_stapel = new QStackedWidget;
    lagen->addWidget(m_stapel, 1);

    // The hours tab: its header, a line, then the list or the text without hours.
    m_lesuren = new QWidget;
    auto* uren = new QVBoxLayout(m_lesuren);
    uren->setContentsMargins(0, 0, 0, 0);
    uren->setSpacing(0);
    auto* kop = new QWidget;
    auto* koplagen = new QVBoxLayout(kop);
    koplagen->setContentsMargins(0, 0, 0, 0);
    koplagen->setSpacing(2);
    auto* uitlegregel = new QHBoxLayout;
    uitlegregel->setSpacing(4);
    const QFont letters = Letters::vasteBreedte(Letters::Stijl::caption);
    // The arrow is as high as a line of the caption beside it: a line height of 13.6 gives 14.
    const int maat = int(std::round(QFontMetricsF(letters).height()));
    auto* pijl = new QLabel;
    pijl->setPixmap(Iconen::beeld(u"arrow.left", Palet::secundair(), maat, devicePixelRatioF()));
    uitlegregel->addWidget(pijl);
    auto* uitleg = tekstlabel(LeerlingficheModel::sleepuitleg, letters, Palet::secundair(), true);
    uitlegregel->addWidget(uitleg, 1);
    koplagen->addLayout(uitlegregel);
    m_jaar = tekstlabel({}, letters, Palet::tertiair());
    m_jaar->setObjectName(u"jaar"_s);
    koplagen->addWidget(m_jaar);
    uren->addWidget(balk(kop, {18, 8, 12, 8}));
    uren->addWidget(new Balklijn);

    // The order of adding matters: toonLesuren() picks page 0 for the list and page 1 for the text
    // without hours.
    m_lijstOfLeeg = new QStackedWidget;
    auto* rol = rolvlak();
    auto* lijst = new QWidget;
    m_lijst = new QVBoxLayout(lijst);
    m_lijst->setContentsMargins(0, 4, 0, 4);
    m_lijst->setSpacing(0);
    // Keeps the rows at the top and stays last. Rows go in at count - 1: with three rows the count
    // is 4, so the next one lands at 3, just before the stretch.
    m_lijst->addStretch(1);
    rol->setWidget(lijst);
    m_lijstOfLeeg->addWidget(rol);
    auto* leeg = new QWidget;
    auto* leeglagen = new QVBoxLayout(leeg);
    leeglagen->setContentsMargins(16, 0, 16, 0);
    leeglagen->setSpacing(8);
    // Together with the stretch below the text this centres the wheel and the text in the height.
    leeglagen->addStretch(1);
    m_wiel = new Draaiwiel;
    leeglagen->addWidget(m_wiel, 0, Qt::AlignHCenter);
    m_leeg = tekstlabel({}, letters, Palet::secundair(), true);
    m_leeg->setObjectName(u"zonderLesuren"_s);
    m_leeg->setAlignment(Qt::AlignCenter);
    leeglagen->addWidget(m_leeg);
    leeglagen->addStretch(1);
    m_lijstOfLeeg->addWidget(leeg);
    uren->addWidget(m_lijstOfLeeg, 1);
    m_stapel->addWidget(m_lesuren);

    // An empty place; toonBibliotheek() puts the library in it when that is needed.
    m_bibliotheekplaats = new QWidget;
    auto* bieblagen = new QVBoxLayout(m_bibliotheekplaats);
    bieblagen->setContentsMargins(0, 0, 0, 0);
    m_stapel->addWidget(m_bibliotheekplaats);

    connect(&m_model, &LeerlingficheModel::gewijzigd, this, &Fichevoorraad::toon);
    toon();
}

void Fichevoorraad::toon() {
    // The selection follows the model, so a column set from elsewhere moves the tabs too.
    m_tabs->zetSelectie(int(m_model.rechterkolom()));
    if (m_model.rechterkolom() == Rechterkolom::lesuren) {
        m_stapel->setCurrentWidget(m_lesuren);
        laatBibliotheekLos();
        toonLesuren();
    } else {
        m_stapel->setCurrentWidget(m_bibliotheekplaats);
        toonBibliotheek();
    }
}

// The library starts afresh each time its tab is shown.
void Fichevoorraad::laatBibliotheekLos() {
    if (!m_bibliotheek)
        return;
    // Hidden at once, so that it takes no room beside a successor in the same layout, but deleted
    // later, because this can run while one of the library's own handlers is still at work. The
    // cleared pointer lets toonBibliotheek() make a new one.
    m_bibliotheek->hide();
    m_bibliotheek->deleteLater();
    m_bibliotheek = nullptr;
}

void Fichevoorraad::hideEvent(QHideEvent* gebeurtenis) {
    QWidget::hideEvent(gebeurtenis);
    // A spontaneous hide, such as minimising the window, keeps the library as it stands.
    if (gebeurtenis->spontaneous())
        return;
    laatBibliotheekLos();
}

void Fichevoorraad::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    // hideEvent() may have dropped the library, and showing the widget does not run toon(), so it
    // is made here. After a mere minimise it still exists and the call does nothing.
    if (m_model.rechterkolom() == Rechterkolom::bibliotheek)
        toonBibliotheek();
}

void Fichevoorraad::toonLesuren() {
    const std::optional<QString> jaar = m_model.jaarregel();
    m_jaar->setVisible(jaar.has_value());
    m_jaar->setText(jaar.value_or(QString()));

    const QList<LeerlingficheModel::Lesuurregel> regels = m_model.lesuurregels();
    QList<std::pair<QString, Lesuurrij::Inhoud>> getoond;
    for (const LeerlingficheModel::Lesuurregel& r : regels)
        getoond.append({r.uur.id, Lesuurrij::inhoud(m_model.administratie(), r.uur, r.gekozen)});
    // Hover is left out of the comparison, so moving the pointer over the list does not replace
    // the very row it is on.
    if (getoond != m_getoond) {
        m_getoond = getoond;
        // The old rows are deleted later because the model can signal a change from within a row's
        // enter or leave handler; hiding them makes them vanish at once.
        for (Regel* oud : std::as_const(m_regels)) {
            m_lijst->removeWidget(oud);
            oud->hide();
            oud->deleteLater();
        }
        m_regels.clear();
        for (const LeerlingficheModel::Lesuurregel& r : regels) {
            auto* regel = new Regel(m_model, r);
            m_lijst->insertWidget(m_lijst->count() - 1, regel);
            m_regels.append(regel);
        }
    }
    // Runs with or without a rebuild. The ids are then the same in the same order, so row i
    // belongs to entry i.
    for (qsizetype i = 0; i < m_regels.size() && i < regels.size(); ++i)
        m_regels.at(i)->zetZweeft(regels.at(i).zweeft);

    if (regels.isEmpty()) {
        m_lijstOfLeeg->setCurrentIndex(1);
        // The wheel turns only while the timetable is awaited; otherwise the text stands alone.
        m_wiel->setVisible(m_model.wachtOpRooster());
        m_leeg->setText(m_model.zonderLesurenTekst());
    } else {
        m_lijstOfLeeg->setCurrentIndex(0);
    }
}

void Fichevoorraad::toonBibliotheek() {
    // Both toon() and showEvent() come here, so a library that is already showing must be left as
    // it is at each change of the model.
    if (m_bibliotheek)
        return;
    // The callback holds the model and not this widget; naming m_model inside it would capture the
    // widget instead.
    LeerlingficheModel* model = &m_model;
    m_bibliotheek = new Bibliotheekkolom(m_model.administratie(), m_model.eerste(), nullptr, std::nullopt,
                                         [model] { model->naarBibliotheek(); });
    m_bibliotheekplaats->layout()->addWidget(m_bibliotheek);
}

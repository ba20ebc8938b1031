#include "Tarsendo/Lessen/Daglijstinhoud.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Tarsendo/Agenda/Herinneringen.h"
#include "Tarsendo/Lessen/DagRij.h"
#include "Tarsendo/Lessen/Dagkiezer.h"
#include "Tarsendo/Lessen/Daglijst.h"
#include "Tarsendo/Lessen/Groepsrij.h"
#include "Tarsendo/Lessen/Uurtijden.h"
#include "Tarsendo/Onderdelen/Academiekleur.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Focusring.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Maandkiezer.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Wegklikbarehint.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Sectie = Daglijstmodel::Sectie;
using LegeDag = Daglijstmodel::LegeDag;

const QColor teal(0x30, 0xB0, 0xC7);

bool zelfde(const Sectie& a, const Sectie& b) {
    return a.lesuur == b.lesuur && a.begintijd == b.begintijd && a.eindtijd == b.eindtijd &&
           a.plaats == b.plaats && a.academiestip == b.academiestip && a.lokaal == b.lokaal &&
           a.vak == b.vak && a.bezetting == b.bezetting && a.vol == b.vol && a.afgelast == b.afgelast &&
           a.losseLes == b.losseLes && a.leeg == b.leeg && a.rijen == b.rijen;
}

bool zelfde(const QList<Sectie>& a, const QList<Sectie>& b) {
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const Sectie& x, const Sectie& y) { return zelfde(x, y); });
}

bool zelfde(const std::optional<LegeDag>& a, const std::optional<LegeDag>& b) {
    if (!a || !b)
        return a.has_value() == b.has_value();
    return a->symbool == b->symbool && a->titels == b->titels && a->uitleg == b->uitleg &&
           a->naar == b->naar && a->naarTekst == b->naarTekst;
}

// The section of an hour: from the second on, a divider lies over its top edge.
class Sectievak : public QWidget {
public:
    explicit Sectievak(bool lijn) : m_lijn(lijn) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (!m_lijn)
            return;
        QPainter schilder(this);
        schilder.fillRect(QRect(0, 0, width(), 1), Palet::scheiding());
    }

private:
    bool m_lijn;
};

// The first line of an hour's header. Its texts (place, room, subject) share what the dot, the count
// and the mark leave them: each keeps its own width when that fits its equal share and the longer ones
// split the rest, so a short place stays whole beside a long room, and the line never outgrows the
// column.
class Koplijn : public QHBoxLayout {
public:
    void voegTekstToe(QWidget* tekst, int rek = 0) {
        m_teksten.append(tekst);
        addWidget(tekst, rek);
    }

    void setGeometry(const QRect& vak) override {
        int vast = sizeHint().width();
        QList<int> eigen;
        for (QWidget* tekst : std::as_const(m_teksten)) {
            vast -= itemAt(indexOf(tekst))->sizeHint().width();
            eigen.append(tekst->sizeHint().width());
        }
        QList<qsizetype> volgorde(m_teksten.size());
        std::iota(volgorde.begin(), volgorde.end(), 0);
        std::sort(volgorde.begin(), volgorde.end(),
                  [&](qsizetype a, qsizetype b) { return eigen[a] < eigen[b]; });
        int over = std::max(0, vak.width() - vast);
        qsizetype nog = volgorde.size();
        for (const qsizetype i : std::as_const(volgorde)) {
            const int breedte = std::min(eigen[i], over / int(nog));
            m_teksten[i]->setMaximumWidth(breedte);
            over -= breedte;
            --nog;
        }
        QHBoxLayout::setGeometry(vak);
    }

private:
    QList<QWidget*> m_teksten;
};

// What a screen reader hears of a row: the texts the row draws, and the button's press.
class Rijtoegang : public QAccessibleWidget {
public:
    explicit Rijtoegang(Daglijstinhoud::Rijknop* knop) : QAccessibleWidget(knop, QAccessible::Button) {}

    QString text(QAccessible::Text soort) const override {
        if (soort != QAccessible::Name)
            return QAccessibleWidget::text(soort);
        const DagRij* rij = static_cast<Daglijstinhoud::Rijknop*>(widget())->rij();
        return rij->naam() + u", "_s + rij->onderschrift();
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actie) override {
        if (actie == pressAction())
            static_cast<Daglijstinhoud::Rijknop*>(widget())->click();
    }
};

// The times an hour's column draws, as a screen reader hears them.
class Tijdtoegang : public QAccessibleWidget {
public:
    explicit Tijdtoegang(Uurtijden* tijden) : QAccessibleWidget(tijden, QAccessible::StaticText) {}

    QString text(QAccessible::Text soort) const override {
        if (soort != QAccessible::Name)
            return QAccessibleWidget::text(soort);
        const auto* tijden = static_cast<Uurtijden*>(widget());
        return tijden->begin() + u"–"_s + tijden->einde();
    }
};

// Asked only once a screen reader looks: a name set on every row would cost each one an event.
QAccessibleInterface* rijtoegang(const QString& klasse, QObject* object) {
    if (klasse == u"QAbstractButton"_s)
        if (auto* knop = dynamic_cast<Daglijstinhoud::Rijknop*>(object))
            return new Rijtoegang(knop);
    if (klasse == u"Uurtijden"_s)
        return new Tijdtoegang(static_cast<Uurtijden*>(object));
    return nullptr;
}

// The symbol of the empty day on its round disc.
QLabel* symboolschijf(const QString& symbool) {
    auto* label = new QLabel;
    label->setObjectName(u"symbool"_s);
    label->setProperty("symbool", symbool);
    const qreal verhouding = label->devicePixelRatioF();
    QPixmap schijf(QSize(52, 52) * verhouding);
    schijf.setDevicePixelRatio(verhouding);
    schijf.fill(Qt::transparent);
    QPainter schilder(&schijf);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(Palet::accentvlak());
    schilder.drawEllipse(QRectF(0, 0, 52, 52));
    Iconen::teken(schilder, QRectF(16, 16, 20, 20), symbool, Palet::accent());
    schilder.end();
    label->setPixmap(schijf);
    label->setFixedSize(52, 52);
    return label;
}

} // namespace

// Rijknop -----------------------------------------------------------------------------------------

Daglijstinhoud::Rijknop::Rijknop(const QString& id, DagRij* rij)
    : m_id(id), m_rij(rij), m_focusring(new Focusring(*this)) {
    setObjectName(u"rij:"_s + id);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The row is placed by hand: a layout for its one part costs more than the part on a long day.
    rij->setParent(this);
}

bool Daglijstinhoud::Rijknop::geringd() const {
    return m_focusring->getoond();
}

void Daglijstinhoud::Rijknop::zetGekozen(bool gekozen) {
    m_gekozen = gekozen;
    m_rij->zetGekozen(gekozen);
    update();
}

QSize Daglijstinhoud::Rijknop::sizeHint() const {
    return m_rij->sizeHint().grownBy(rand);
}

QSize Daglijstinhoud::Rijknop::minimumSizeHint() const {
    return m_rij->minimumSizeHint().grownBy(rand);
}

bool Daglijstinhoud::Rijknop::event(QEvent* gebeurtenis) {
    // The row asks for other room (its name in other letters).
    if (gebeurtenis->type() == QEvent::LayoutRequest) {
        updateGeometry();
        plaats();
    }
    return QAbstractButton::event(gebeurtenis);
}

void Daglijstinhoud::Rijknop::keyPressEvent(QKeyEvent* gebeurtenis) {
    if ((gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) &&
        !(gebeurtenis->modifiers() & ~Qt::KeypadModifier)) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(gebeurtenis);
}

void Daglijstinhoud::Rijknop::resizeEvent(QResizeEvent* gebeurtenis) {
    QAbstractButton::resizeEvent(gebeurtenis);
    plaats();
}

void Daglijstinhoud::Rijknop::plaats() {
    const QRect vak = rect().marginsRemoved(rand);
    const int hoogte = std::min(vak.height(), m_rij->sizeHint().height());
    m_rij->setGeometry(vak.left(), vak.top() + (vak.height() - hoogte) / 2, vak.width(), hoogte);
}

void Daglijstinhoud::Rijknop::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(Pilachtergrond::vulling(m_gekozen, underMouse()));
    schilder.drawRoundedRect(QRectF(rect()).adjusted(4, 1, -8, -1), 8, 8);
    m_focusring->teken(schilder, QRectF(rect()).adjusted(4, 1, -8, -1), 8);
}

// Daglijstinhoud ------------------------------------------------------------------------------------

Daglijstinhoud::Daglijstinhoud(Daglijst& lijst, Voorkeuren* voorkeuren, Kalender kalender, const Klok& klok,
                               QWidget* ouder)
    : QWidget(ouder), m_lijst(lijst) {
    setObjectName(u"daglijstinhoud"_s);
    static const bool toegang = [] {
        QAccessible::installFactory(rijtoegang);
        return true;
    }();
    Q_UNUSED(toegang);
    if (!voorkeuren) {
        m_eigenVoorkeuren = std::make_unique<Geheugenvoorkeuren>();
        voorkeuren = m_eigenVoorkeuren.get();
    }
    Daglijst* frame = &lijst;
    m_model = std::make_unique<Daglijstmodel>(
        lijst.administratie(), lijst.datum(), kalender, klok,
        Daglijstmodel::Acties{
            .verwijdering = [frame](const Verwijdering& v) { frame->zetVerwijdering(v); },
            .bewerken = [frame](const QString& id) { frame->zetBewerken(id); },
            .verplaatsen = [frame](const Verplaatsverzoek& v) { frame->zetVerplaatsen(v); },
            .leswijziging = [frame](const Leswijzigingverzoek& v) { frame->zetLeswijziging(v); },
            .tochdoor = [frame](const QList<Lesmoment>& m) { frame->zetTochdoor(m); }});
    m_getoond = lijst.datum();
    m_selectie = lijst.selectie();

    auto* stapel = new QVBoxLayout(this);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->setSpacing(0);

    // Picking a day, whichever way, also clears the selection; the same day too.
    m_kiezer = new Dagkiezer({.datum = [frame] { return frame->datum(); },
                              .zetDatum =
                                  [this, frame](const QDateTime& datum) {
                                      frame->zetDatum(datum);
                                      frame->zetSelectie(std::nullopt);
                                      volg();
                                  }},
                             kalender, klok);
    m_kiezer->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_kiezer, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& plek) { toonMenu(m_model->dagmenu(), m_kiezer->mapToGlobal(plek)); });
    stapel->addWidget(m_kiezer);
    stapel->addWidget(new Balklijn);
    m_herinneringen = new Herinneringen(lijst.administratie(), klok, kalender);
    stapel->addWidget(m_herinneringen);

    m_uren = new QWidget;
    m_uren->setObjectName(u"uren"_s);
    auto* uren = new QVBoxLayout(m_uren);
    uren->setContentsMargins(0, 0, 0, 0);
    uren->setSpacing(0);
    m_hint = new Wegklikbarehint(*voorkeuren, hinttekst, hintsleutel);
    // The padding goes with the hint once it is dismissed.
    m_hint->layout()->setContentsMargins(14, 8, 14, 8);
    uren->addWidget(m_hint);
    m_rol = ::rolvlak();
    m_rol->setObjectName(u"rol"_s);
    // The rows are the stops: the area itself would be one that shows nothing. It still scrolls the row
    // that Tab reaches into view.
    m_rol->setFocusPolicy(Qt::NoFocus);
    uren->addWidget(m_rol, 1);
    // What scrolls into view, or comes into it as the view grows, gets its rows.
    connect(m_rol->verticalScrollBar(), &QScrollBar::valueChanged, this, &Daglijstinhoud::bouwInBeeld);
    connect(m_rol->verticalScrollBar(), &QScrollBar::rangeChanged, this, &Daglijstinhoud::bouwInBeeld);
    stapel->addWidget(m_uren, 1);
    m_onder = stapel;

    Administratie& a = lijst.administratie();
    for (auto sein : {&Administratie::lesurenGewijzigd, &Administratie::lessenGewijzigd,
                      &Administratie::inschrijvingenGewijzigd, &Administratie::activiteitenGewijzigd,
                      &Administratie::schooljaarGewijzigd})
        connect(&a, sein, this, &Daglijstinhoud::volgOpslag);
    // An academy's colour is not in the rows: draw again whatever changed. A pupil's photo is not
    // either, but only the pupils of the rows count.
    connect(&a, &Administratie::academiesGewijzigd, this, &Daglijstinhoud::bouwNaWijziging);
    connect(&a, &Administratie::leerlingenGewijzigd, this, &Daglijstinhoud::volgLeerlingen);
    connect(&a, &Administratie::momentopnameOvergenomen, this, &Daglijstinhoud::naOvername);
    bouw();
}

Daglijstinhoud::~Daglijstinhoud() = default;

QAbstractButton* Daglijstinhoud::naarknop() const {
    return m_leeg ? m_leeg->findChild<QAbstractButton*>(u"naar"_s) : nullptr;
}

QMenu* Daglijstinhoud::menu() const {
    return m_menu;
}

QList<QWidget*> Daglijstinhoud::secties() const {
    QWidget* inhoud = m_rol->widget();
    return inhoud ? inhoud->findChildren<QWidget*>(u"sectie"_s, Qt::FindDirectChildrenOnly)
                  : QList<QWidget*>();
}

QWidget* Daglijstinhoud::tijdkolom(const QString& lesuurId) const {
    return m_tijden.value(lesuurId);
}

QWidget* Daglijstinhoud::kop(const QString& lesuurId) const {
    return m_koppen.value(lesuurId);
}

void Daglijstinhoud::volg() {
    const QDateTime datum = m_lijst.datum();
    if (datum != m_getoond) {
        m_getoond = datum;
        m_model->zetDatum(datum);
        m_kiezer->toon();
        bouw(0);
        m_rol->verticalScrollBar()->setValue(0);
    }
    const std::optional<QString> selectie = m_lijst.selectie();
    if (selectie != m_selectie) {
        m_selectie = selectie;
        markeer();
        naarSelectie();
    }
}

void Daglijstinhoud::volgOpslag() {
    // A load sets its lists one by one: the day is compared once they are all in.
    if (m_lijst.administratie().neemtMomentopnameOver()) {
        m_naOvername = std::max(m_naOvername, Nodig::vergelijken);
        return;
    }
    const QList<Sectie> secties = m_model->secties();
    if (zelfde(secties, m_secties) && zelfde(legeDagBij(secties), m_legeDag))
        return;
    bouw();
}

std::optional<Daglijstmodel::LegeDag> Daglijstinhoud::legeDagBij(const QList<Sectie>& secties) const {
    // A day with hours is never empty: its hours are read only once.
    return secties.isEmpty() ? m_model->legeDag() : std::nullopt;
}

void Daglijstinhoud::bouwNaWijziging() {
    if (m_lijst.administratie().neemtMomentopnameOver()) {
        m_naOvername = Nodig::bouwen;
        return;
    }
    bouw();
}

// New pupils (an import) or others changed leave the day alone unless a pupil of its rows changed.
void Daglijstinhoud::volgLeerlingen() {
    if (m_lijst.administratie().neemtMomentopnameOver()) {
        m_naOvername = Nodig::bouwen;
        return;
    }
    const QList<Sectie> secties = m_model->secties();
    if (zelfde(secties, m_secties) && zelfde(legeDagBij(secties), m_legeDag) &&
        leerlingenVan(secties) == m_leerlingen)
        return;
    bouw();
}

QHash<QString, std::optional<Leerling>> Daglijstinhoud::leerlingenVan(const QList<Sectie>& secties) const {
    const Administratie& a = m_lijst.administratie();
    QHash<QString, std::optional<Leerling>> uit;
    for (const Sectie& sectie : secties)
        for (const Daglijstmodel::Rij& rij : sectie.rijen)
            if (rij.leerlingId && !uit.contains(*rij.leerlingId))
                uit.insert(*rij.leerlingId, a.leerlingMetId(*rij.leerlingId));
    return uit;
}

void Daglijstinhoud::naOvername() {
    const Nodig nodig = std::exchange(m_naOvername, Nodig::niets);
    if (nodig == Nodig::bouwen)
        bouw();
    else if (nodig == Nodig::vergelijken)
        volgOpslag();
}

void Daglijstinhoud::bouw(std::optional<int> plek) {
    // The row with the focus has it again in the new content, with its ring when it showed one.
    std::optional<std::pair<QString, Qt::FocusReason>> focus;
    if (auto* knop = dynamic_cast<Rijknop*>(QApplication::focusWidget());
        knop && m_rijen.value(knop->id()) == knop)
        focus.emplace(knop->id(), knop->geringd() ? Qt::TabFocusReason : Qt::OtherFocusReason);
    m_secties = m_model->secties();
    m_legeDag = legeDagBij(m_secties);
    m_leerlingen = leerlingenVan(m_secties);
    m_rijen.clear();
    m_tijden.clear();
    m_koppen.clear();
    m_vakken.clear();
    m_gebouwd.clear();
    m_sectieVanRij.clear();
    if (m_leeg) {
        m_leeg->hide();
        m_leeg->deleteLater();
        m_leeg = nullptr;
    }
    if (m_legeDag && m_secties.isEmpty()) {
        m_uren->hide();
        m_leeg = bouwLegeDag(*m_legeDag);
        m_onder->addWidget(m_leeg, 1);
        m_leeg->show();
        return;
    }
    m_uren->show();
    const int hoogte = plek.value_or(m_rol->verticalScrollBar()->value());
    auto* inhoud = new QWidget;
    inhoud->setObjectName(u"inhoud"_s);
    inhoud->installEventFilter(this);
    auto* stapel = new QVBoxLayout(inhoud);
    stapel->setContentsMargins(0, 0, 0, 10);
    stapel->setSpacing(0);
    for (qsizetype i = 0; i < m_secties.size(); ++i) {
        auto* vak = new Sectievak(i != 0);
        vak->setObjectName(u"sectie"_s);
        vak->setProperty("lesuurId", m_secties[i].lesuur.id);
        m_vakken.append(vak);
        m_gebouwd.append(false);
        for (const Daglijstmodel::Rij& r : std::as_const(m_secties[i].rijen))
            m_sectieVanRij.insert(r.id, i);
        stapel->addWidget(vak);
        // A shape never measured is measured on the section itself.
        if (const std::optional<int> voorspeld = m_maten.hoogte(m_secties[i], m_selectie))
            vak->setFixedHeight(*voorspeld);
        else
            bouwSectie(i);
    }
    stapel->addStretch(1);
    // What will come into view is built before the content is shown: shown once with all its parts,
    // a section is laid out once, not again for each part.
    int boven = 0;
    for (qsizetype i = 0; i < m_vakken.size() && boven < hoogte + bereik(); ++i) {
        if (!m_gebouwd[i] && boven + m_vakken[i]->maximumHeight() > hoogte)
            bouwSectie(i);
        boven += m_gebouwd[i] ? m_vakken[i]->sizeHint().height() : m_vakken[i]->maximumHeight();
    }
    // The former content goes once the new one's events are handled: deleted here, each of its many
    // widgets would search the whole queue of events just posted for the new rows.
    if (QWidget* oud = m_rol->takeWidget()) {
        oud->hide();
        oud->deleteLater();
    }
    // Only where the list comes to stand are rows built, not on the way there.
    m_inBeeldBezig = true;
    m_rol->setWidget(inhoud);
    m_rol->verticalScrollBar()->setValue(hoogte);
    m_inBeeldBezig = false;
    bouwInBeeld();
    if (!focus)
        return;
    if (const auto sectie = m_sectieVanRij.constFind(focus->first);
        !m_rijen.contains(focus->first) && sectie != m_sectieVanRij.cend()) {
        bouwSectie(*sectie);
        ordenTabvolgorde();
    }
    if (Rijknop* knop = m_rijen.value(focus->first))
        knop->setFocus(focus->second);
}

void Daglijstinhoud::bouwSectie(qsizetype i) {
    QWidget* vak = m_vakken[i];
    const Sectie& sectie = m_secties[i];
    m_gebouwd[i] = true;
    // A part shown on its own in a section on screen lays out every window around it again; the
    // section shown once with all its parts lays them out once.
    const bool zichtbaar = vak->isVisible();
    if (zichtbaar)
        vak->hide();
    vak->setMinimumHeight(0);
    vak->setMaximumHeight(QWIDGETSIZE_MAX);
    const QString lesuurId = sectie.lesuur.id;
    auto* rij = new QHBoxLayout(vak);
    rij->setContentsMargins(0, Sectiematen::boven, 0, Sectiematen::onder);
    rij->setSpacing(0);

    auto* tijd = new Uurtijden(sectie.begintijd, sectie.eindtijd);
    tijd->setProperty("uurmenu", lesuurId);
    tijd->installEventFilter(this);
    rij->addWidget(tijd);
    m_tijden.insert(lesuurId, tijd);

    auto* blok = new QVBoxLayout;
    blok->setSpacing(0);
    QWidget* kop = bouwKop(sectie);
    blok->addWidget(kop);
    if (sectie.leeg) {
        QLabel* leeg = tekstlabel(*sectie.leeg, Letters::callout(), Palet::tertiair(), true);
        leeg->setObjectName(u"niemand"_s);
        leeg->setContentsMargins(10, 8, 10, 8);
        blok->addWidget(leeg);
    }
    Administratie& a = m_lijst.administratie();
    const Kalender& kalender = m_model->kalender();
    for (const Daglijstmodel::Rij& r : sectie.rijen) {
        const bool gekozen = m_selectie == r.id;
        DagRij* beeld = r.groep ? new Groepsrij(r, gekozen, kalender) : new DagRij(a, r, gekozen, kalender);
        auto* knop = new Rijknop(r.id, beeld);
        knop->zetGekozen(gekozen);
        if (r.groep)
            knop->setProperty("uurmenu", lesuurId);
        else
            knop->setProperty("leerlingmenu", r.id);
        knop->installEventFilter(this);
        connect(knop, &QAbstractButton::clicked, this, [this, id = r.id] { kies(id); });
        m_rijen.insert(r.id, knop);
        blok->addWidget(knop);
    }
    blok->addStretch(1);
    rij->addLayout(blok, 1);
    // Added to a section on screen, the new parts would only show after the next round of events,
    // and take no room until then.
    if (zichtbaar)
        vak->show();
    vak->ensurePolished();
    m_maten.meet(sectie, rij, m_selectie);
}

int Daglijstinhoud::bereik() const {
    // What is in view and half a view under it, so a turn of the wheel or half a page further is
    // there at once. Nothing above: a scroll builds what it brings into view before it is drawn, and
    // every day picked starts at the top.
    const int beeld = m_rol->viewport()->height();
    return beeld + beeld / 2;
}

void Daglijstinhoud::bouwInBeeld() {
    QWidget* inhoud = m_rol->widget();
    if (!inhoud || m_vakken.isEmpty() || m_inBeeldBezig)
        return;
    m_inBeeldBezig = true;
    QScrollBar* balk = m_rol->verticalScrollBar();
    bool nieuw = false;
    // Sections whose height differs from the one foreseen move what lies under them: at most a
    // second round builds what then came into reach.
    for (int ronde = 0; ronde < 3; ++ronde) {
        inhoud->layout()->activate();
        const int van = balk->value();
        const int tot = balk->value() + bereik();
        qsizetype anker = -1;
        int ankerplek = 0;
        bool gebouwd = false;
        for (qsizetype i = 0; i < m_vakken.size(); ++i) {
            const QRect vak = m_vakken[i]->geometry();
            if (vak.top() >= tot)
                break;
            if (anker < 0 && vak.bottom() >= balk->value()) {
                anker = i;
                ankerplek = vak.top();
            }
            if (m_gebouwd[i] || vak.bottom() < van)
                continue;
            bouwSectie(i);
            gebouwd = true;
        }
        if (!gebouwd)
            break;
        nieuw = true;
        inhoud->layout()->activate();
        // The section at the top of the view stays where it stood on screen.
        if (anker >= 0 && m_vakken[anker]->y() != ankerplek)
            balk->setValue(balk->value() + m_vakken[anker]->y() - ankerplek);
    }
    if (nieuw)
        ordenTabvolgorde();
    m_inBeeldBezig = false;
}

void Daglijstinhoud::ordenTabvolgorde() {
    QWidget* vorige = nullptr;
    for (qsizetype i = 0; i < m_vakken.size(); ++i) {
        if (!m_gebouwd[i])
            continue;
        for (const Daglijstmodel::Rij& r : std::as_const(m_secties[i].rijen)) {
            Rijknop* knop = m_rijen.value(r.id);
            if (vorige)
                QWidget::setTabOrder(vorige, knop);
            vorige = knop;
        }
    }
}

QWidget* Daglijstinhoud::bouwKop(const Sectie& sectie) {
    auto* kop = new QWidget;
    kop->setObjectName(u"kop"_s);
    kop->setProperty("uurmenu", sectie.lesuur.id);
    kop->installEventFilter(this);
    m_koppen.insert(sectie.lesuur.id, kop);
    auto* regels = new QVBoxLayout(kop);
    regels->setContentsMargins(10, 2, 14, 3);
    regels->setSpacing(2);
    auto* lijn = new Koplijn;
    lijn->setSpacing(5);
    const QFont klein = Letters::caption();
    if (sectie.academiestip) {
        const std::optional<Academie> academie = m_lijst.administratie().academieMetId(*sectie.academiestip);
        auto* stip = new Academiestip(
            academie ? std::optional(Academieschets::van(*academie)) : std::optional<Academieschets>(), 7);
        stip->setObjectName(u"academiestip"_s);
        lijn->addWidget(stip, 0, Qt::AlignVCenter);
    }
    if (sectie.plaats) {
        auto* plaats = DagRij::regel(*sectie.plaats, klein, Palet::tertiair());
        plaats->setObjectName(u"plaats"_s);
        lijn->voegTekstToe(plaats, 1);
    }
    if (sectie.lokaal) {
        auto* lokaal = DagRij::regel(*sectie.lokaal, klein, Palet::tertiair());
        lokaal->setObjectName(u"lokaal"_s);
        lijn->voegTekstToe(lokaal);
    }
    if (sectie.vak) {
        auto* vak = DagRij::regel(*sectie.vak, Letters::caption(QFont::Medium), Palet::tertiair());
        vak->setObjectName(u"vak"_s);
        lijn->voegTekstToe(vak);
    }
    lijn->addSpacing(6);
    lijn->addStretch(sectie.plaats ? 0 : 1);
    QLabel* bezetting =
        tekstlabel(sectie.bezetting, Letters::stijl(Letters::Stijl::caption, QFont::Normal, true),
                   sectie.vol ? Palet::secundair() : Palet::tertiair());
    bezetting->setObjectName(u"bezetting"_s);
    bezetting->setProperty("vol", sectie.vol);
    lijn->addWidget(bezetting);
    if (sectie.afgelast) {
        auto* afgelast = new Afgelastteken(*sectie.afgelast);
        afgelast->setObjectName(u"afgelast"_s);
        lijn->addWidget(afgelast, 0, Qt::AlignVCenter);
    }
    regels->addLayout(lijn);
    if (sectie.losseLes) {
        auto* pil = new Statuspil(u"losse les"_s, teal);
        pil->setObjectName(u"losseles"_s);
        regels->addWidget(pil, 0, Qt::AlignLeft);
    }
    return kop;
}

QWidget* Daglijstinhoud::bouwLegeDag(const LegeDag& leeg) {
    auto* vlak = new QWidget;
    vlak->setObjectName(u"legedag"_s);
    auto* stapel = new QVBoxLayout(vlak);
    stapel->setContentsMargins(20, 0, 20, 0);
    stapel->setSpacing(12);
    stapel->addStretch(1);
    stapel->addWidget(symboolschijf(leeg.symbool), 0, Qt::AlignHCenter);
    auto* teksten = new QVBoxLayout;
    teksten->setSpacing(4);
    for (const QString& titel : leeg.titels) {
        QLabel* regel = tekstlabel(titel, Letters::callout(QFont::DemiBold), Palet::primair(), true);
        regel->setObjectName(u"titel"_s);
        regel->setAlignment(Qt::AlignHCenter);
        teksten->addWidget(regel);
    }
    if (leeg.uitleg) {
        QLabel* uitleg = tekstlabel(*leeg.uitleg, Letters::caption(), Palet::secundair(), true);
        uitleg->setObjectName(u"uitleg"_s);
        uitleg->setAlignment(Qt::AlignHCenter);
        teksten->addWidget(uitleg);
    }
    stapel->addLayout(teksten);
    if (leeg.naar) {
        auto* knop = new Pilknop(leeg.naarTekst, u"arrow.right"_s, {.gevuld = true});
        knop->setObjectName(u"naar"_s);
        // Another day through this button keeps the selection.
        connect(knop, &QAbstractButton::clicked, this, [this, naar = *leeg.naar] {
            m_lijst.zetDatum(naar);
            volg();
        });
        stapel->addSpacing(2);
        stapel->addWidget(knop, 0, Qt::AlignHCenter);
    }
    stapel->addStretch(1);
    return vlak;
}

void Daglijstinhoud::kies(const QString& id) {
    m_lijst.zetSelectie(id);
    volg();
}

void Daglijstinhoud::markeer() {
    for (auto it = m_rijen.cbegin(); it != m_rijen.cend(); ++it)
        it.value()->zetGekozen(m_selectie == it.key());
}

void Daglijstinhoud::naarSelectie() {
    if (!m_selectie)
        return;
    Rijknop* knop = m_rijen.value(*m_selectie);
    if (const auto sectie = m_sectieVanRij.constFind(*m_selectie); !knop && sectie != m_sectieVanRij.cend()) {
        bouwSectie(*sectie);
        ordenTabvolgorde();
        knop = m_rijen.value(*m_selectie);
    }
    if (!knop)
        return;
    QWidget* inhoud = m_rol->widget();
    if (!inhoud)
        return;
    if (inhoud->layout())
        inhoud->layout()->activate();
    // Up or down only: a scroll sideways would hide the time column and the place.
    const QRect vak(knop->mapTo(inhoud, QPoint(0, 0)), knop->size());
    QScrollBar* balk = m_rol->verticalScrollBar();
    const int hoogte = m_rol->viewport()->height();
    if (vak.top() < balk->value())
        balk->setValue(vak.top());
    else if (vak.bottom() >= balk->value() + hoogte)
        balk->setValue(vak.bottom() + 1 - hoogte);
    m_rol->horizontalScrollBar()->setValue(0);
}

void Daglijstinhoud::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    bouwInBeeld();
    if (!m_eersteKeer)
        return;
    m_eersteKeer = false;
    // Once the rows have their places.
    QTimer::singleShot(0, this, &Daglijstinhoud::naarSelectie);
}

void Daglijstinhoud::changeEvent(QEvent* gebeurtenis) {
    QWidget::changeEvent(gebeurtenis);
    // Other letters or another style measure anew from the next day shown.
    if (gebeurtenis->type() == QEvent::FontChange || gebeurtenis->type() == QEvent::StyleChange) {
        m_maten.wis();
    }
}

bool Daglijstinhoud::focusNextPrevChild(bool volgende) {
    // From the last row built on, Tab goes on to the next hour's rows as it always did.
    QWidget* focus = QApplication::focusWidget();
    while (focus && !dynamic_cast<Rijknop*>(focus) && focus != this)
        focus = focus->parentWidget();
    if (auto* knop = dynamic_cast<Rijknop*>(focus)) {
        const auto sectie = m_sectieVanRij.constFind(knop->id());
        for (qsizetype i = sectie == m_sectieVanRij.cend() ? -1 : *sectie + (volgende ? 1 : -1);
             i >= 0 && i < m_vakken.size(); i += volgende ? 1 : -1) {
            if (m_secties[i].rijen.isEmpty())
                continue;
            if (!m_gebouwd[i]) {
                bouwSectie(i);
                ordenTabvolgorde();
            }
            break;
        }
    }
    return QWidget::focusNextPrevChild(volgende);
}

bool Daglijstinhoud::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (gebeurtenis->type() == QEvent::Resize && object == m_rol->widget()) {
        bouwInBeeld();
        return false;
    }
    if (gebeurtenis->type() != QEvent::ContextMenu)
        return QWidget::eventFilter(object, gebeurtenis);
    const QPoint plek = static_cast<QContextMenuEvent*>(gebeurtenis)->globalPos();
    if (const QString uur = object->property("uurmenu").toString(); !uur.isEmpty()) {
        toonMenu(m_model->uurmenu(uur), plek);
        return true;
    }
    if (const QString inschrijving = object->property("leerlingmenu").toString(); !inschrijving.isEmpty()) {
        toonMenu(m_model->leerlingmenu(inschrijving), plek);
        return true;
    }
    return QWidget::eventFilter(object, gebeurtenis);
}

QMenu* Daglijstinhoud::maakMenu(const QList<Daglijstmodel::Menuitem>& items) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Each submenu is filled the same way as its parent.
    std::function<void(QMenu*, const QList<Daglijstmodel::Menuitem>&)> vul =
        [&vul](QMenu* in, const QList<Daglijstmodel::Menuitem>& lijst) {
            for (const Daglijstmodel::Menuitem& item : lijst) {
                if (item.scheiding) {
                    in->addSeparator();
                    continue;
                }
                if (!item.submenu.isEmpty()) {
                    QMenu* onder = in->addMenu(item.titel);
                    onder->setEnabled(item.actief);
                    vul(onder, item.submenu);
                    continue;
                }
                QAction* actie = in->addAction(item.titel);
                actie->setEnabled(item.actief);
                if (item.destructief) {
                    actie->setIcon(Iconen::icoon(u"trash"_s, Palet::rood()));
                    actie->setProperty("destructief", true);
                }
                if (item.actie)
                    QObject::connect(actie, &QAction::triggered, in, item.actie);
            }
        };
    vul(menu, items);
    return menu;
}

void Daglijstinhoud::toonMenu(const QList<Daglijstmodel::Menuitem>& items, const QPoint& plek) {
    if (items.isEmpty())
        return;
    if (m_menu)
        m_menu->close();
    m_menu = maakMenu(items);
    m_menu->popup(plek);
}

/*
 * Draws one hour card and updates it by differences instead of building it anew. The constructor
 * and zetModel both end in bouw, which compares a snapshot of the header with the one shown and
 * then matches the name rows by enrolment id. A drop runs through neem to the model, which writes
 * to the store; the labels and rows here change only once a new model is set. m_gemikt is shared
 * with the drop target and decides the border in paintEvent.
 */
#include "Tarsendo/Planner/Uurkaart.h"

#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Planner/Naamregel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QFont vast(Letters::Stijl stijl, QFont::Weight gewicht) {
    QFont letters = Letters::vasteBreedte(stijl);
    letters.setWeight(gewicht);
    return letters;
}

QColor telkleur(UurkaartModel::Telkleur kleur) {
    switch (kleur) {
    case UurkaartModel::Telkleur::rood:
        return Palet::rood();
    case UurkaartModel::Telkleur::oranje:
        return Palet::oranje();
    // Leaves the switch for the shared return below, so every path yields a colour.
    case UurkaartModel::Telkleur::secundair:
        break;
    }
    return Palet::secundair();
}

// Changes a copy of the label's own palette, so its other colour roles stay as they were.
// WindowText is the role a QLabel draws its text in.
void kleur(QLabel* label, const QColor& kleur) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kleur);
    label->setPalette(p);
}

} // namespace

// The header values as last drawn, compared as a whole by bouw. Anything new in the header that
// depends on the model needs a field here, or a change in it alone would not be drawn. The
// function van fills the fields by position, so its list must keep their order. The name rows are
// left out, because bouw compares those separately.
struct Uurkaart::Beeld {
    QString tijdvak;
    bool gemengd = false;
    QString telling;
    UurkaartModel::Telkleur telkleur = UurkaartModel::Telkleur::secundair;
    std::optional<QString> telhulp;
    QString plaats;
    std::optional<QString> leeg;
    bool operator==(const Beeld&) const = default;

    static Beeld van(const UurkaartModel& m) {
        return {m.tijdvak(), m.gemengd().has_value(), m.telling(), m.telkleur(), m.telhulp(), m.plaats(),
                m.leeg()};
    }
};

Uurkaart::Uurkaart(UurkaartModel model, QWidget* ouder)
    : QWidget(ouder), m_model(std::make_unique<UurkaartModel>(std::move(model))) {
    setObjectName(u"uurkaart:"_s + m_model->uur().id);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(8, 8, 8, 8);
    lagen->setSpacing(4);

    auto* kop = new QHBoxLayout;
    kop->setSpacing(5);
    m_tijd = tekstlabel({}, vast(Letters::Stijl::caption, QFont::DemiBold), Palet::primair());
    m_tijd->setObjectName(u"tijd"_s);
    kop->addWidget(m_tijd, 0, Qt::AlignVCenter);
    m_gemengd = Naamregel::tekenlabel(UurkaartModel::gemengdteken);
    m_gemengd->setObjectName(u"gemengd"_s);
    kop->addWidget(m_gemengd, 0, Qt::AlignVCenter);
    kop->addStretch(1);
    m_telling = tekstlabel({}, vast(Letters::Stijl::caption2, QFont::Medium), Palet::secundair());
    m_telling->setObjectName(u"telling"_s);
    kop->addWidget(m_telling, 0, Qt::AlignVCenter);
    lagen->addLayout(kop);
    m_plaats = afkaplabel({}, vast(Letters::Stijl::caption2, QFont::Medium), Palet::secundair());
    m_plaats->setObjectName(u"plaats"_s);
    lagen->addWidget(m_plaats);
    m_leeg = tekstlabel(UurkaartModel::leegtekst, Letters::caption(), Palet::tertiair());
    m_leeg->setObjectName(u"leeg"_s);
    lagen->addWidget(m_leeg);
    m_regels = new QVBoxLayout;
    m_regels->setContentsMargins(0, 0, 0, 0);
    m_regels->setSpacing(4);
    lagen->addLayout(m_regels);

    // The whole card takes pupils dragged on the board, and nothing else.
    m_sleepvak = Sleepvak::heelVlak(
        this, [this](const QStringList& teksten) { return neem(teksten); }, m_gemikt);
    // Comes last, as it fills the labels and the row layout made above. m_beeld is still null, so
    // this first pass sets every header value.
    bouw();
}

// Defined here because the unique_ptr to Beeld needs the complete type to delete it, and the
// header only declares that type.
Uurkaart::~Uurkaart() = default;

// Not inline like its neighbours: turning an Afkaplabel into a QLabel needs the full class, which
// the header only forward declares.
QLabel* Uurkaart::plaats() const {
    return m_plaats;
}

void Uurkaart::zetModel(UurkaartModel model) {
    m_model = std::make_unique<UurkaartModel>(std::move(model));
    bouw();
}

bool Uurkaart::neem(const QStringList& teksten) {
    return m_model->ontvang(teksten);
}

// Read from the layout, since the hash of rows by id has no order. Items without a widget of this
// type are passed over.
QList<Naamregel*> Uurkaart::regels() const {
    QList<Naamregel*> uit;
    for (int i = 0; i < m_regels->count(); ++i)
        if (auto* regel = qobject_cast<Naamregel*>(m_regels->itemAt(i)->widget()))
            uit.append(regel);
    return uit;
}

void Uurkaart::bouw() {
    Beeld nieuw = Beeld::van(*m_model);
    if (!m_beeld || *m_beeld != nieuw) {
        m_beeld = std::make_unique<Beeld>(std::move(nieuw));
        zetTekst(m_tijd, m_beeld->tijdvak);
        m_gemengd->setVisible(m_beeld->gemengd);
        zetTekst(m_telling, m_beeld->telling);
        kleur(m_telling, telkleur(m_beeld->telkleur));
        m_telling->setToolTip(platteTip(m_beeld->telhulp.value_or(QString())));
        zetTekst(m_plaats, m_beeld->plaats);
        m_leeg->setVisible(m_beeld->leeg.has_value());
    }

    // Rows stay while their pupil is on the card; each gets the enrolment as it is stored now.
    const QList<NaamregelModel> leden = m_model->naamregels();
    const QList<Naamregel*> getoond = regels();
    // Order counts as well as membership: a, b against b, a is a difference and takes the long way
    // below.
    const bool zelfdeVolgorde =
        getoond.size() == leden.size() &&
        std::ranges::equal(
            getoond, leden, {}, [](const Naamregel* r) { return r->model().inschrijving().id; },
            [](const NaamregelModel& m) { return m.inschrijving().id; });
    if (zelfdeVolgorde) {
        // Equal ids do not mean equal contents, so each row still gets its new model.
        for (qsizetype i = 0; i < leden.size(); ++i)
            getoond.at(i)->zetModel(leden.at(i));
        return;
    }
    // The old rows move to a local map and the member starts empty. Whatever is not taken from
    // that map below belongs to a pupil who left.
    QHash<QString, Naamregel*> oud = std::exchange(m_regelPerId, {});
    // takeAt hands over the layout item, and deleting it leaves its widget alive as a child of the
    // card, ready to be added again.
    while (QLayoutItem* item = m_regels->takeAt(0))
        delete item;
    // With rows a, b, c shown and members b, d, a, the rows b and a are reused in their new
    // places, d is made, and c stays behind in oud to be let go.
    for (const NaamregelModel& lid : leden) {
        const QString id = lid.inschrijving().id;
        Naamregel* regel = oud.take(id);
        if (regel)
            regel->zetModel(lid);
        else
            regel = new Naamregel(lid, Naamregel::Greep::sleep);
        m_regels->addWidget(regel);
        m_regelPerId.insert(id, regel);
    }
    // The drop that took a pupil away may still run from its row.
    for (Naamregel* weg : std::as_const(oud))
        weg->laatGaan();
}

void Uurkaart::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    // Stroked inside the edge: one point in the border colour, two in the accent while a pupil hovers.
    const qreal breedte = m_gemikt ? 2 : 1;
    // A pen covers half its width on either side of the path, so the path moves in by that half.
    // Width 1 gives an inset of 0.5 and a radius of 8.5, width 2 gives 1 and 8; the outer corner
    // stays at 9 both times.
    const QRectF vak = QRectF(rect()).adjusted(breedte / 2, breedte / 2, -breedte / 2, -breedte / 2);
    schilder.setPen(QPen(m_gemikt ? Palet::accent() : Palet::randlijn(), breedte));
    schilder.setBrush(Palet::kaartvlak());
    schilder.drawRoundedRect(vak, 9 - breedte / 2, 9 - breedte / 2);
}

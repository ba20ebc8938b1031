/*
 * Builds every widget of the header once in the constructor and afterwards only refreshes them.
 * Each change signal of the FichekopModel leads to toon(), which reads the model again and sets
 * texts, visibility, buttons and tips; clicks and shortcuts go straight to the model. The photo
 * has a path of its own: toonFoto() runs when the store's images change, when the photo switcher
 * reports a new photo, and from toon() when the pupil's photo key differs from the switcher's.
 * Showing the header asks the store to load that photo.
 */
#include "Tarsendo/Leerlingen/Fichekop.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Leerlingen/FichekopModel.h"
#include "Tarsendo/Leerlingen/LeerlingficheModel.h"
#include "Tarsendo/Leerlingen/Leerlingkopie.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Fotoavatar.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/LeerlingAvatar.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A borderless button that shows only its symbol; its text is its accessible name.
class Symboolknop : public Getekendeknop {
public:
    Symboolknop(const QString& naam, const QString& symbool) : Getekendeknop({}, symbool) {
        setAccessibleName(naam);
    }
    QSize sizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        const QColor inkt = !isEnabled() ? Palet::quaternair()
                            : isDown()   ? Palet::secundair()
                                         : Palet::primair();
        // The symbol keeps its 16 by 16 and sits in the middle: at the hinted 24 by 24 it starts
        // at (24 - 16) / 2 = 4 from the left and the top.
        const qreal s = 16;
        Iconen::teken(schilder, QRectF((width() - s) / 2, (height() - s) / 2, s, s), symbool(), inkt);
    }
};

// A plain text button in callout: the text alone, dimmed while pressed or disabled.
class Tekstknop : public Getekendeknop {
public:
    explicit Tekstknop(const QString& tekst) : Getekendeknop(tekst) { setFont(Letters::callout()); }
    // The margins add 2 left and right and 3 above and below, so a label of 60 by 16 asks for 64
    // by 22.
    QSize sizeHint() const override { return labelmaat(font(), 0).toSize().grownBy({2, 3, 2, 3}); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        // Disabled is tested first, so a disabled button is drawn at 0.45 whatever its pressed
        // state.
        schilder.setOpacity(!isEnabled() ? 0.45 : isDown() ? 0.7 : 1.0);
        tekenLabel(schilder, rect(), font(), Palet::primair(), 0);
    }
};

// The record is held weakly because a photo can be chosen after the record has closed. Without a
// record the call still goes on, with empty arguments, so the caller gets a task to await either
// way.
QCoro::Task<Bevestiging> zetFoto(QPointer<LeerlingficheModel> fiche, std::optional<QString> sleutel) {
    if (!fiche)
        return Leerlingkopie::zetFoto({}, {}, {}, std::move(sleutel));
    // Stored at once, not after a second.
    return Leerlingkopie::zetFoto(
        &fiche->kopie(), &fiche->administratie(),
        [fiche] {
            // Tested again here: the record can disappear between the start of the task and this
            // callback.
            if (fiche)
                fiche->bewaarNu();
        },
        std::move(sleutel));
}

} // namespace

// The model is a child of this widget and goes with it. The record is only referred to, so it must
// outlive the header.
Fichekop::Fichekop(LeerlingficheModel& fiche, QWidget* ouder, Kalender kalender)
    : QWidget(ouder), m_model(new FichekopModel(fiche, std::move(kalender), this)) {
    setObjectName(u"fichekop"_s);
    Palet::legPapier(this);
    // The header takes just the height it asks for and leaves spare height to what stands beside
    // it in the layout.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    const Leerling& leerling = fiche.leerling();

    auto* buiten = new QHBoxLayout(this);
    buiten->setContentsMargins(0, 0, 0, 0);
    auto* binnen = new QWidget;
    binnen->setMaximumWidth(grootsteBreedte);
    // Beyond its widest the header keeps to the leading edge.
    buiten->addWidget(binnen, 1);
    // With stretch 0 this spacer gets room only once the content has reached its maximum: in a
    // width of 1400 the content takes 1100 and the spacer 300.
    buiten->addStretch(0);
    auto* rij = new QHBoxLayout(binnen);
    rij->setContentsMargins(26, 20, 26, 14);
    rij->setSpacing(16);

    // The photo services are tied to this pupil's id here, once; toon() later refreshes the name
    // and the photo key only.
    auto* wissel =
        new Fotowissel(leerling.foto,
                       Fotodiensten::vanStore(fiche.administratie(), leerling.id,
                                              [f = QPointer(&fiche)](std::optional<QString> sleutel) {
                                                  return zetFoto(f, std::move(sleutel));
                                              }),
                       this);
    m_avatar = new Fotoavatar(leerling.volledigeNaam(), 56, wissel);
    rij->addWidget(m_avatar, 0, Qt::AlignTop);

    auto* identiteit = new QVBoxLayout;
    identiteit->setSpacing(4);
    m_naam = new Afkaplabel;
    m_naam->setFont(Letters::systeem(19));
    m_naam->setObjectName(u"naam"_s);
    m_samenvatting = new Afkaplabel;
    m_samenvatting->setFont(Letters::callout());
    QPalette grijs = m_samenvatting->palette();
    grijs.setColor(QPalette::WindowText, Palet::secundair());
    m_samenvatting->setPalette(grijs);
    m_samenvatting->setObjectName(u"samenvatting"_s);
    identiteit->addWidget(m_naam);
    identiteit->addWidget(m_samenvatting);

    // Cake and text share one widget, so that toon() can show or hide them together.
    m_verjaardag = new QWidget;
    m_verjaardag->setObjectName(u"verjaardag"_s);
    auto* taartrij = new QHBoxLayout(m_verjaardag);
    taartrij->setContentsMargins(0, 2, 0, 0);
    taartrij->setSpacing(5);
    const QFont taartletters = Letters::callout(QFont::Medium);
    auto* taart = new QLabel;
    // The cake is slightly smaller than the line: a line height of 16 gives 15.2, rounded to 15.
    const int taartmaat = qRound(QFontMetricsF(taartletters).height() * 0.95);
    taart->setPixmap(Iconen::beeld(u"birthday.cake", Palet::accent(), taartmaat, devicePixelRatioF()));
    m_verjaardagtekst = tekstlabel({}, taartletters, Palet::accent());
    taartrij->addWidget(taart);
    taartrij->addWidget(m_verjaardagtekst);
    taartrij->addStretch(1);
    identiteit->addWidget(m_verjaardag);

    // The characteristics scroll sideways when they do not fit; no bars either way.
    m_pillen = new QScrollArea;
    m_pillen->setObjectName(u"kenmerken"_s);
    m_pillen->setFrameShape(QFrame::NoFrame);
    m_pillen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pillen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pillen->setWidgetResizable(true);
    m_pillen->viewport()->setAutoFillBackground(false);
    m_pillen->setContentsMargins(0, 2, 0, 0);
    auto* pilvlak = new QWidget;
    pilvlak->setAutoFillBackground(false);
    m_pillenrij = new QHBoxLayout(pilvlak);
    m_pillenrij->setContentsMargins(0, 0, 0, 0);
    m_pillenrij->setSpacing(6);
    // This stretch keeps the pills at the leading edge and stays the last item for good:
    // toonPillen() clears down to it and inserts in front of it.
    m_pillenrij->addStretch(1);
    m_pillen->setWidget(pilvlak);
    identiteit->addWidget(m_pillen);
    rij->addLayout(identiteit, 1);

    auto* navigatie = new QHBoxLayout;
    navigatie->setSpacing(10);
    m_vorige = new Symboolknop(FichekopModel::vorigeTekst, u"chevron.left"_s);
    m_vorige->setObjectName(u"vorige"_s);
    m_volgende = new Symboolknop(FichekopModel::volgendeTekst, u"chevron.right"_s);
    m_volgende->setObjectName(u"volgende"_s);
    m_naarDeLes = new Tekstknop(FichekopModel::naarDeLesTekst);
    m_naarDeLes->setObjectName(u"naarDeLes"_s);
    for (QWidget* knop : {static_cast<QWidget*>(m_vorige), static_cast<QWidget*>(m_volgende),
                          static_cast<QWidget*>(m_naarDeLes)})
        navigatie->addWidget(knop, 0, Qt::AlignVCenter);
    rij->addLayout(navigatie);
    // Without this the buttons would sink to the middle as the identity column beside them grows
    // taller.
    rij->setAlignment(navigatie, Qt::AlignTop);

    connect(m_vorige, &QAbstractButton::clicked, m_model, &FichekopModel::naarVorige);
    connect(m_volgende, &QAbstractButton::clicked, m_model, &FichekopModel::naarVolgende);
    connect(m_naarDeLes, &QAbstractButton::clicked, m_model, &FichekopModel::naarDeLes);
    // While the record shows, wherever the focus is in its window.
    auto* vorigeToets = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), this);
    auto* volgendeToets = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_BracketRight), this);
    vorigeToets->setContext(Qt::WindowShortcut);
    volgendeToets->setContext(Qt::WindowShortcut);
    // The shortcuts bypass the buttons, so a disabled button does not stop them; at an end of the
    // list the model finds no neighbour and does nothing.
    connect(vorigeToets, &QShortcut::activated, m_model, &FichekopModel::naarVorige);
    connect(volgendeToets, &QShortcut::activated, m_model, &FichekopModel::naarVolgende);

    connect(m_model, &FichekopModel::gewijzigd, this, &Fichekop::toon);
    connect(&fiche.administratie(), &Administratie::fotosGewijzigd, this, &Fichekop::toonFoto);
    connect(wissel, &Fotowissel::fotoGewijzigd, this, &Fichekop::toonFoto);
    toon();
    // Needed once by hand: toon() renews the photo only when its key differs from the switcher's,
    // and the switcher was built with the current key.
    toonFoto();
}

void Fichekop::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    // A spontaneous show event comes from the window system, for instance when a minimised window
    // returns; only a show from within the program asks for the photo.
    if (!gebeurtenis->spontaneous())
        m_model->fiche().administratie().laadLeerlingfoto(m_model->fiche().leerling());
}

void Fichekop::toon() {
    m_naam->setText(m_model->naam());
    QPalette p = m_naam->palette();
    p.setColor(QPalette::WindowText, m_model->isNaamloos() ? Palet::secundair() : Palet::primair());
    m_naam->setPalette(p);
    m_samenvatting->setText(m_model->samenvatting());
    // An empty summary is hidden, so that it takes no line and no spacing in the column.
    m_samenvatting->setVisible(!m_samenvatting->text().isEmpty());

    const std::optional<QString> verjaardag = m_model->verjaardag();
    m_verjaardagtekst->setText(verjaardag.value_or(QString()));
    m_verjaardag->setVisible(verjaardag.has_value());
    toonPillen();

    const FichekopModel::Buurknop vorige = m_model->vorige();
    const FichekopModel::Buurknop volgende = m_model->volgende();
    m_vorige->setEnabled(vorige.aan());
    m_vorige->setToolTip(platteTip(vorige.hulp));
    m_volgende->setEnabled(volgende.aan());
    m_volgende->setToolTip(platteTip(volgende.hulp));
    // Visible and enabled are separate questions: a pupil enrolled in the shown year but without a
    // coming lesson day sees a disabled button whose tip tells why.
    m_naarDeLes->setVisible(m_model->toontNaarDeLes());
    m_naarDeLes->setEnabled(m_model->lesdoel().has_value());
    m_naarDeLes->setToolTip(platteTip(m_model->lesHulp()));

    const Leerling& leerling = m_model->fiche().leerling();
    m_avatar->avatar()->zetNaam(leerling.volledigeNaam());
    // The switcher keeps its own key, so a photo changed elsewhere has to be handed to it. The
    // comparison spares a new image at each change of a name or other text.
    if (leerling.foto != m_avatar->wissel()->foto()) {
        m_avatar->wissel()->zetFotoVanBuiten(leerling.foto);
        toonFoto();
    }
}

void Fichekop::toonFoto() {
    m_avatar->zetBeeld(fotobeeld(m_model->fiche().leerling().foto, m_model->fiche().administratie()));
}

void Fichekop::toonPillen() {
    const QList<Kenmerk> kenmerken = m_model->kenmerken();
    QStringList sleutels;
    for (const Kenmerk& k : kenmerken)
        sleutels.append(k.id + u'\n' + k.naam);
    // Set before the early return: at the first call without characteristics both lists are empty
    // and equal, and the empty row must still be hidden.
    m_pillen->setVisible(!kenmerken.isEmpty());
    if (sleutels == m_getoondePillen)
        return;
    m_getoondePillen = sleutels;
    // Only the closing stretch remains. takeAt() hands over the layout item, and deleting that
    // item does not delete its widget, so both are deleted.
    while (m_pillenrij->count() > 1) {
        QLayoutItem* item = m_pillenrij->takeAt(0);
        delete item->widget();
        delete item;
    }
    int hoogte = 0;
    for (qsizetype i = 0; i < kenmerken.size(); ++i) {
        auto* pil = new Statuspil(kenmerken[i].naam, Palet::accent());
        hoogte = std::max(hoogte, pil->sizeHint().height());
        m_pillenrij->insertWidget(int(i), pil, 0, Qt::AlignVCenter);
    }
    // The scroll area does not take its height from the pills by itself, so it is fixed at the
    // tallest one plus 2: pills of 20 and 22 give 24.
    m_pillen->setFixedHeight(hoogte + 2);
}

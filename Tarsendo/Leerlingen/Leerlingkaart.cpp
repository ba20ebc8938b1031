/*
 * Builds the dialog around one LeerlingkaartModel: the constructor hands its working copy to the
 * cards, and an edit there comes back as the model's gewijzigd signal, on which toonKop refreshes
 * the head. The cross and a click beside the card both go through the model's sluit, which saves
 * first and then emits sluiten, and that signal rejects the dialog. The photo takes its own path:
 * Fotowissel stores a key through the model, and toonFoto draws whatever image belongs to the
 * copy's current key. Callbacks that may fire after the card has closed hold a QPointer and do
 * nothing, or answer empty, once their target is gone.
 */
#include "Tarsendo/Leerlingen/Leerlingkaart.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Leerlingen/Contactblok.h"
#include "Tarsendo/Leerlingen/Kenmerkenblok.h"
#include "Tarsendo/Leerlingen/LeerlingkaartModel.h"
#include "Tarsendo/Leerlingen/Leerlingkopie.h"
#include "Tarsendo/Leerlingen/NieuwKenmerk.h"
#include "Tarsendo/Leerlingen/Notitieblok.h"
#include "Tarsendo/Leerlingen/Persoonlijkblok.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Fotoavatar.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkolommen.h"
#include "Tarsendo/Onderdelen/Klikwacht.h"
#include "Tarsendo/Onderdelen/LeerlingAvatar.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Toonmomenten/Toonmomentenblok.h"
#include "Tarsendo/Venster/Platform.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The footer's link to the full record: the text, then the symbol in the tertiary colour.
class Fichelink : public Getekendeknop {
public:
    explicit Fichelink(QWidget* ouder = nullptr)
        : Getekendeknop(LeerlingkaartModel::fichelink, u"arrow.right.circle.dotted"_s, ouder) {
        setFont(Letters::callout());
        setToolTip(LeerlingkaartModel::fichehulp);
        setCursor(Qt::PointingHandCursor);
    }

    // Must reserve what paintEvent uses: text, gap, symbol, and 2 pixels above and below. With
    // text 140 wide and a font height of 16 the symbol is 15.2, so 160.2 by 16 rounds to 160 by 16
    // and grows to 160 by 20.
    QSize sizeHint() const override {
        const QFontMetricsF maten(font());
        return QSizeF(maten.horizontalAdvance(text()) + tussenruimte + symboolmaat(), maten.height())
            .toSize()
            .grownBy({0, 2, 0, 2});
    }

protected:
    // Draws the whole button itself, without the base class. Pressing turns the text to the
    // secondary colour, and hovering underlines the text but not the symbol.
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        const QFontMetricsF maten(font());
        const qreal tekstbreedte = maten.horizontalAdvance(text());
        const QColor inkt = isDown() ? Palet::secundair() : Palet::primair();
        schilder.setFont(font());
        schilder.setPen(inkt);
        const QRectF tekstvak(0, 0, tekstbreedte, height());
        schilder.drawText(tekstvak, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
        if (erboven()) {
            // Half the ascent below the middle is roughly the baseline, and 1.5 more keeps the
            // line clear of the letters. At height 20 and ascent 12 it lies at 10 + 6 + 1.5 =
            // 17.5.
            const qreal lijn = tekstvak.center().y() + maten.ascent() / 2 + 1.5;
            schilder.drawLine(QPointF(0, lijn), QPointF(tekstbreedte, lijn));
        }
        const qreal s = symboolmaat();
        Iconen::teken(schilder, QRectF(tekstbreedte + tussenruimte, (height() - s) / 2, s, s), symbool(),
                      Palet::tertiair());
    }

private:
    static constexpr qreal tussenruimte = 5;
    // Derived from the font, so sizeHint and paintEvent agree on the room for the symbol after a
    // font change.
    qreal symboolmaat() const { return QFontMetricsF(font()).height() * 0.95; }
};

QCoro::Task<Bevestiging> zetFoto(QPointer<LeerlingkaartModel> model, std::optional<QString> sleutel) {
    // The caller awaits a task in either case. With an empty copy and store,
    // Leerlingkopie::zetFoto finishes at once with an empty Bevestiging.
    if (!model)
        return Leerlingkopie::zetFoto({}, {}, {}, std::move(sleutel));
    return model->zetFoto(std::move(sleutel));
}

} // namespace

// Keeps references to the store and the timer, so both must outlive the card. The model and the
// question are children of the dialog and go with it.
Leerlingkaart::Leerlingkaart(Administratie& administratie, const Leerling& leerling,
                             std::function<void()> naarFiche, QWidget* ouder, Wekker& wekker,
                             const Klok& klok)
    : QDialog(ouder)
    , m_model(new LeerlingkaartModel(administratie, leerling, std::move(naarFiche), wekker, this))
    , m_vraag(new Verwijderingsvraag(this))
    , m_wekker(wekker) {
    setObjectName(u"leerlingkaart"_s);
    setFixedWidth(LeerlingkaartModel::breedte);
    QPalette papier = Palet::legPapier(this);
    Leerlingkopie& kopie = m_model->kopie();

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    auto* rol = rolvlak(Qt::ScrollBarAlwaysOn);
    // Made without a parent, because the scroll area takes ownership in setWidget below.
    auto* inhoud = new QWidget;
    inhoud->setAutoFillBackground(true);
    inhoud->setPalette(papier);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(24, 24, 24, 24);
    kolom->setSpacing(14);

    // The head: photo, name and summary; room at the end for the close cross.
    auto* kop = new QHBoxLayout;
    // The 20 at the right keeps a long name from running under the close cross, which floats above
    // the layout.
    kop->setContentsMargins(0, 0, 20, 4);
    kop->setSpacing(14);
    // The exchanger starts from the key of the pupil passed in, the same one the working copy
    // starts from. Its callback can run after the model is gone, which the helper zetFoto checks.
    auto* wissel =
        new Fotowissel(leerling.foto,
                       Fotodiensten::vanStore(administratie, leerling.id,
                                              [model = QPointer(m_model)](std::optional<QString> sleutel) {
                                                  return zetFoto(model, std::move(sleutel));
                                              }),
                       this);
    m_avatar = new Fotoavatar(leerling.volledigeNaam(), 44, wissel);
    kop->addWidget(m_avatar, 0, Qt::AlignTop);
    auto* namen = new QVBoxLayout;
    namen->setSpacing(4);
    // Both labels start empty; toonKop at the end of the constructor fills them.
    m_naam = tekstlabel({}, Letters::systeem(19), Palet::primair());
    m_naam->setObjectName(u"naam"_s);
    m_samenvatting = tekstlabel({}, Letters::callout(), Palet::secundair(), true);
    m_samenvatting->setObjectName(u"samenvatting"_s);
    namen->addWidget(m_naam);
    namen->addWidget(m_samenvatting);
    kop->addLayout(namen, 1);
    kop->addSpacing(8);
    kolom->addLayout(kop);

    // Every card edits the one working copy; the host owns the sheet and the question.
    m_kenmerken = new Kenmerkenblok(
        kopie, [this] { nieuwKenmerk(); }, [this](Verwijdering v) { m_vraag->vraag(std::move(v)); }, nullptr,
        klok);
    kolom->addWidget(new Kaartkolommen(
        true, {new Blokkaart(new Persoonlijkblok(kopie)), new Blokkaart(new Notitieblok(kopie))},
        {new Blokkaart(new Contactblok(kopie, &administratie)), new Blokkaart(m_kenmerken)}));
    // Takes the pupil's id and the store, not the working copy, so nothing in this block passes
    // through the model's delayed save.
    kolom->addWidget(new Blokkaart(new Toonmomentenblok(administratie, leerling.id, std::nullopt)));
    kolom->addStretch(1);
    rol->setWidget(inhoud);
    // Only the cards scroll. The footer is added to the outer layout, so it stays in view at any
    // height.
    lagen->addWidget(rol, 1);

    m_vanzelf = tekstlabel(LeerlingkaartModel::bewaartVanzelf, Letters::caption(), Palet::tertiair());
    m_vanzelf->setObjectName(u"bewaartVanzelf"_s);
    QList<QWidget*> rechts;
    // Without a callback m_fichelink keeps its null default and the footer has nothing at the
    // right.
    if (m_model->heeftFichelink()) {
        m_fichelink = new Fichelink;
        m_fichelink->setObjectName(u"naarFiche"_s);
        connect(m_fichelink, &QAbstractButton::clicked, m_model, &LeerlingkaartModel::naarFiche);
        rechts.append(m_fichelink);
    }
    lagen->addWidget(new Bladvoet({m_vanzelf}, rechts));

    // A child of the dialog outside any layout, so it needs its size here and its position from
    // resizeEvent. It calls sluit rather than reject, so the save comes before the closing.
    m_sluitkruis = new Sluitkruis([model = m_model] { model->sluit(); }, this);
    m_sluitkruis->setObjectName(u"sluit"_s);
    m_sluitkruis->resize(m_sluitkruis->sizeHint());

    // Escape makes QDialog call reject directly, past sluit. Following the window still saves the
    // waiting edit then, as the dialog hides.
    m_model->volg(this);
    connect(m_model, &LeerlingkaartModel::sluiten, this, &QDialog::reject);
    connect(m_model, &LeerlingkaartModel::gewijzigd, this, &Leerlingkaart::toonKop);
    connect(&administratie, &Administratie::fotosGewijzigd, this, &Leerlingkaart::toonFoto);
    connect(wissel, &Fotowissel::fotoGewijzigd, this, &Leerlingkaart::toonFoto);
    // The signals only report later changes, so the first fill is done by hand. toonKop draws the
    // photo only when the key differs from the exchanger's, hence the separate toonFoto.
    toonKop();
    toonFoto();
}

Leerlingkaart* Leerlingkaart::open(Administratie& administratie, const Leerling& leerling,
                                   std::function<void()> naarFiche, QWidget* ouder) {
    auto* kaart = new Leerlingkaart(administratie, leerling, std::move(naarFiche), ouder);
    // Reject ends in QDialog::done, which honours this attribute, so every way of closing deletes
    // the card. The returned pointer is valid only until then; a caller that keeps it should use a
    // QPointer.
    kaart->setAttribute(Qt::WA_DeleteOnClose);
    kaart->setFixedHeight(LeerlingkaartModel::hoogte(Platform::beschikbareBladhoogte()));
    // Not window-modal: a modal sheet's parent never sees the click beside it.
    kaart->setWindowModality(Qt::NonModal);
    // Closing through the model gives a click beside the card the same save as the cross.
    new Klikwacht(kaart, [zwak = QPointer(kaart)] {
        if (zwak)
            zwak->model().sluit();
    });
    kaart->show();
    kaart->raise();
    kaart->activateWindow();
    return kaart;
}

// Runs on edits of the copy and on store changes that affect the summary, so it must stay cheap
// and give the same result when repeated.
void Leerlingkaart::toonKop() {
    zetTekst(m_naam, m_model->naam());
    QPalette p = m_naam->palette();
    // Set on each run, because an emptied name must turn to the secondary colour and a filled one
    // back to the primary.
    p.setColor(QPalette::WindowText, m_model->isNaamloos() ? Palet::secundair() : Palet::primair());
    m_naam->setPalette(p);
    zetTekst(m_samenvatting, m_model->samenvatting());
    m_avatar->avatar()->zetNaam(m_model->leerling().volledigeNaam());
    // Pushes only a key the exchanger does not have yet, such as the former key that returns after
    // a refused write. Without the comparison each keystroke in a field would reload the photo.
    if (m_model->leerling().foto != m_avatar->wissel()->foto()) {
        m_avatar->wissel()->zetFotoVanBuiten(m_model->leerling().foto);
        toonFoto();
    }
}

// The key comes from the copy, the image from the store. It also runs on fotosGewijzigd, since a
// key can be known before its image is.
void Leerlingkaart::toonFoto() {
    m_avatar->zetBeeld(fotobeeld(m_model->leerling().foto, m_model->administratie()));
}

// The new characteristic goes through the model into the working copy, so it is shown and saved
// like any other edit. If the model is gone by the time the sheet answers, the result is dropped.
void Leerlingkaart::nieuwKenmerk() {
    NieuwKenmerk::open(this, [model = QPointer(m_model)](const Kenmerk& kenmerk) {
        if (model)
            model->voegKenmerkToe(kenmerk);
    });
}

void Leerlingkaart::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    // A spontaneous show comes from the window system, for instance after minimising. Loading
    // again and taking the focus from a field in use would be wrong there.
    if (!gebeurtenis->spontaneous()) {
        m_model->administratie().laadLeerlingfoto(m_model->leerling());
        // The first field would take the focus as the card opens; it should open with none.
        m_wekker.na(std::chrono::milliseconds(50), [zwak = QPointer(this)] {
            if (zwak && zwak->focusWidget())
                zwak->focusWidget()->clearFocus();
        });
    }
}

void Leerlingkaart::resizeEvent(QResizeEvent* gebeurtenis) {
    QDialog::resizeEvent(gebeurtenis);
    // Keeps the cross 14 pixels from the top and right edges: at width 1040 and a cross 24 wide, x
    // is 1040 - 14 - 24 = 1002.
    m_sluitkruis->move(width() - 14 - m_sluitkruis->width(), 14);
    // The scroll area fills the same corner and would otherwise be able to cover the cross.
    m_sluitkruis->raise();
}

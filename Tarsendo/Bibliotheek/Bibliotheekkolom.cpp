/*
 * Builds the panel's widgets over one Bibliotheekkolommodel and opens its dialogs. Input flows one
 * way: the search field, the star and the grade pills call the model, which filters and then
 * signals back. On gewijzigd the header and the empty text are brought up to date; on
 * kijkenGewijzigd and delenGewijzigd a sheet is opened for the choice the model holds. A finished
 * sheet tells the model to drop that choice, so the model stays the one place where the state
 * lives.
 */
#include "Tarsendo/Bibliotheek/Bibliotheekkolom.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Bibliotheek/Bibliotheekkolommodel.h"
#include "Tarsendo/Bibliotheek/Deelbladen.h"
#include "Tarsendo/Bibliotheek/Kolomlijst.h"
#include "Tarsendo/Bibliotheek/Partituurbladen.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QAbstractButton>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A grade pill of the header: caption text on a capsule, in the accent colours while chosen.
class Graadpil : public QAbstractButton {
public:
    // The chosen state is fixed for the pill's lifetime; a click does not repaint it but leads to
    // new pills in werkBij.
    Graadpil(const QString& tekst, bool gekozen, QWidget* ouder = nullptr)
        : QAbstractButton(ouder), m_gekozen(gekozen) {
        setText(tekst);
        setFont(Letters::caption());
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    bool gekozen() const { return m_gekozen; }
    QSize sizeHint() const override {
        // The size policy is fixed, so this is the size the pill gets: 8 pixels of air on both
        // sides of the text and 2 above and below. A text of 40 by 14 gives a pill of 56 by 18.
        const QFontMetrics maat(font());
        return {maat.horizontalAdvance(text()) + 16, maat.height() + 4};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        const QColor inkt = m_gekozen ? Palet::accent() : Palet::secundair();
        // The half-pixel inset keeps the antialiased outline inside the widget, where it would
        // otherwise be cut off at the edge.
        Vorm::capsule(schilder, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5),
                      m_gekozen ? Palet::accentvlak() : Palet::kaartvlak(),
                      m_gekozen ? Vorm::metDekking(Palet::accent(), 0.35) : Palet::randlijn());
        schilder.setPen(inkt);
        schilder.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    }

private:
    bool m_gekozen;
};

} // namespace

// The model is made in the initialiser list because the star and the list below already read from
// it.
Bibliotheekkolom::Bibliotheekkolom(Administratie& administratie, std::optional<Inschrijving> inschrijving,
                                   Lesbladstaat* les, std::optional<Lesuur> groep,
                                   std::function<void()> naarBibliotheek, QWidget* ouder)
    : QWidget(ouder)
    , m_model(new Bibliotheekkolommodel(administratie, std::move(inschrijving), les, std::move(groep),
                                        administratie.voorkeuren(), this))
    , m_naarBibliotheek(std::move(naarBibliotheek)) {
    setObjectName(u"bibliotheek"_s);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);

    auto* kop = new QWidget;
    kop->setObjectName(u"kop"_s);
    Palet::legVlak(kop, Palet::achtergrond());
    auto* koplagen = new QVBoxLayout(kop);
    koplagen->setContentsMargins(18, 8, 12, 8);
    koplagen->setSpacing(6);

    auto* titelrij = new QHBoxLayout;
    titelrij->addWidget(tekstlabel(u"Bibliotheek"_s, Letters::callout(QFont::DemiBold), Palet::primair()));
    titelrij->addStretch(1);
    auto* beheer = new QToolButton;
    beheer->setObjectName(u"beheer"_s);
    beheer->setText(u"Beheer\u2026"_s);
    beheer->setAutoRaise(true);
    beheer->setFont(Letters::vasteBreedte(Letters::Stijl::caption));
    beheer->setCursor(Qt::PointingHandCursor);
    // The callback may be empty; the button then does nothing.
    connect(beheer, &QToolButton::clicked, this, [this] {
        if (m_naarBibliotheek)
            m_naarBibliotheek();
    });
    titelrij->addWidget(beheer);
    koplagen->addLayout(titelrij);

    auto* hint = new QHBoxLayout;
    hint->setSpacing(4);
    auto* pijl = new QLabel;
    pijl->setPixmap(Iconen::beeld(u"arrow.left", Palet::secundair(), 11, devicePixelRatioF()));
    hint->addWidget(pijl);
    hint->addWidget(tekstlabel(u"Sleep een werk naar de les"_s,
                               Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair()));
    hint->addStretch(1);
    koplagen->addLayout(hint);

    auto* zoekrij = new QHBoxLayout;
    zoekrij->setSpacing(8);
    m_zoek = new Zoekpil(u"Zoek in de bibliotheek"_s, false, false);
    m_zoek->setObjectName(u"zoek"_s);
    zoekrij->addWidget(m_zoek, 1);
    m_ster = new Sterpil(m_model->enkelFavorieten());
    m_ster->setObjectName(u"favorieten"_s);
    zoekrij->addWidget(m_ster);
    koplagen->addLayout(zoekrij);

    m_graadrij = new QWidget;
    m_graadrij->setObjectName(u"graden"_s);
    // The pills wrap in a narrow column rather than run off its edge.
    auto* graadlagen = new Stroom(5, m_graadrij);
    graadlagen->setContentsMargins(0, 0, 0, 0);
    koplagen->addWidget(m_graadrij);
    lagen->addWidget(kop);

    auto* werken = new QWidget;
    Palet::legVlak(werken, Palet::kaartvlak());
    auto* werklagen = new QVBoxLayout(werken);
    werklagen->setContentsMargins(0, 0, 0, 0);
    werklagen->setSpacing(0);
    m_leeg = tekstlabel(QString(), Letters::callout(), Palet::tertiair(), true);
    m_leeg->setObjectName(u"leeg"_s);
    m_leeg->setContentsMargins(12, 8, 8, 4);
    werklagen->addWidget(m_leeg);
    m_lijst = new Kolomlijst(*m_model, werken);
    werklagen->addWidget(m_lijst, 1);
    lagen->addWidget(werken, 1);

    // A new search or filter shows its rows from the first on, not from where the old list was scrolled.
    connect(m_zoek, &Zoekpil::tekstGewijzigd, m_model, [this](const QString& zoek) {
        m_model->zetZoek(zoek);
        m_lijst->scrollToTop();
    });
    connect(m_ster, &Sterpil::aanGewijzigd, m_model, [this](bool aan) {
        if (aan != m_model->enkelFavorieten()) {
            // The model can only flip the choice, not set it, so the comparison above is needed:
            // when werkBij puts the star in the state the model already has, a flip here would
            // undo the change just made.
            m_model->wisselFavorieten();
            m_lijst->scrollToTop();
        }
    });
    connect(m_model, &Bibliotheekkolommodel::gewijzigd, this, &Bibliotheekkolom::werkBij);
    connect(m_model, &Bibliotheekkolommodel::kijkenGewijzigd, this, &Bibliotheekkolom::toonKijken);
    connect(m_model, &Bibliotheekkolommodel::delenGewijzigd, this, &Bibliotheekkolom::toonDelen);
    // The model filled itself in its constructor, before the connections above existed, so the
    // first state has to be fetched by hand. It comes last because werkBij touches the star, the
    // pill row and the empty text.
    werkBij();
}

// The model is a child object of this widget too, so leaving the cleanup to the base class could
// delete it before the list. Deleting a layout leaves its widgets alive, hence the second step for
// the widgets themselves.
Bibliotheekkolom::~Bibliotheekkolom() {
    // The list draws from the model until it goes; it goes first.
    delete layout();
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

// Runs on each change of the model, also while the user types, so it must stay cheap when the
// header did not change.
void Bibliotheekkolom::werkBij() {
    m_ster->zetAan(m_model->enkelFavorieten());

    // The pills are made again only when the offered grades or the choice changed.
    QList<std::pair<int, bool>> pillen;
    // Grade and choice are compared together: choosing the second of two pills turns (false,
    // false) into (false, true), which counts as a change although the same grades are offered.
    for (Werk::Graad graad : m_model->aangebodenGraden())
        pillen.append({int(graad), m_model->gekozenGraden().contains(graad)});
    if (pillen != m_pillen) {
        m_pillen = pillen;
        QLayout* graadlagen = m_graadrij->layout();
        while (QLayoutItem* item = graadlagen->takeAt(0)) {
            // A pill's click can lead here through the preferences and the model while that pill
            // is still handling it, so it may not be deleted on the spot.
            if (QWidget* w = item->widget())
                w->deleteLater();
            // takeAt hands over the layout item, which is separate from the pill and now has no
            // other owner.
            delete item;
        }
        for (Werk::Graad graad : m_model->aangebodenGraden()) {
            const bool gekozen = m_model->gekozenGraden().contains(graad);
            auto* pil = new Graadpil(Werk::tekst(graad), gekozen);
            pil->setObjectName(u"graad-"_s + Werk::ruweWaarde(graad));
            pil->setToolTip(platteTip(Bibliotheekkolommodel::graadtip(graad, gekozen)));
            // The grade is captured by value, since the loop variable is gone by the time of the
            // click. The connection ends with the pill, so rebuilding leaves no old handlers
            // behind.
            connect(pil, &QAbstractButton::clicked, m_model, [this, graad] {
                m_model->wisselGraad(graad);
                m_lijst->scrollToTop();
            });
            graadlagen->addWidget(pil);
        }
    }
    m_graadrij->setVisible(m_model->toontGraden());

    const bool leeg = m_model->rijen().isEmpty();
    m_leeg->setVisible(leeg);
    m_leeg->setText(leeg ? m_model->leegtekst() : QString());
}

QMenu* Bibliotheekkolom::maakContextmenu(const QString& sleutel, QWidget* ouder) const {
    return m_lijst->maakContextmenu(sleutel, ouder);
}

// Called when a choice is made and again when it is dropped; the second time there is no choice
// and nothing happens.
void Bibliotheekkolom::toonKijken() {
    const std::optional<Partituurkeuze>& keuze = m_model->kijken();
    if (!keuze)
        return;
    // A new choice replaces the sheet of the one before.
    if (m_kijkblad) {
        // Disconnecting must come before closing. Closing finishes the dialog, and the handler
        // below would then call sluitKijken and wipe the new choice before its sheet is opened.
        m_kijkblad->disconnect(this);
        m_kijkblad->close();
    }
    m_kijkblad = Partituurbladen::open(m_model->administratie(), *keuze, this);
    if (m_kijkblad)
        connect(m_kijkblad, &QDialog::finished, this, [this] { m_model->sluitKijken(); });
}

// Works as toonKijken does, with its own sheet, so showing and sharing do not close each other. It
// stops when no share is chosen or when the model cannot turn the choice into something to share.
void Bibliotheekkolom::toonDelen() {
    const std::optional<Deelstuk> stuk = m_model->deelstuk();
    if (!stuk)
        return;
    if (m_deelblad) {
        // As with the viewing sheet, the old handler has to go first, or closing would clear the
        // new share.
        m_deelblad->disconnect(this);
        m_deelblad->close();
    }
    // The pupil is empty when the column has no enrolment, as it may be beside a group lesson.
    m_deelblad = Deelbladen::open(m_model->administratie(), *stuk, m_model->deelleerling(), this);
    if (m_deelblad)
        connect(m_deelblad, &QDialog::finished, this, [this] { m_model->sluitDelen(); });
}

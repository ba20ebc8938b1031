/*
 * Builds the help view and keeps its widgets in step with the model. Typing and row clicks go to
 * the model first; its signals then drive `toonResultaten`, `volgGekozen` and `scrolNaar`, which
 * change what is on screen. A card can have two rows, one under its topic and one among the
 * results, and just the set in view follows the unfolded card. `m_open` is the view's copy of the
 * model's choice, which `volgOpen` hands to the rows.
 */
#include "Tarsendo/Hulp/Hulpblad.h"
#include "Tarsendo/Hulp/Hoogtelabel.h"

#include "Tarsendo/Hulp/Hulpuitleg.h"

#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vouwvak.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Scrolling settles as unfolding does.
constexpr int bewegingsduur = Vouwvak::duur;

QLabel* symboollabel(const QString& symbool, const QColor& kleur, int maat) {
    auto* label = new QLabel;
    label->setPixmap(Iconen::beeld(symbool, kleur, maat, label->devicePixelRatioF()));
    label->setFixedSize(maat, maat);
    return label;
}

// A card's row: the title (and, among the results, its topic) with the chevron; it reacts to a click
// anywhere on it.
class Ficheknop : public QAbstractButton {
public:
    Ficheknop(const Hulpfiche& fiche, bool metOnderwerp) {
        // `paintEvent` does not draw this text; the label below shows the title.
        setText(fiche.titel);
        setAccessibleName(fiche.titel);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        auto* rij = new QHBoxLayout(this);
        rij->setContentsMargins(0, 7, 0, 7);
        rij->setSpacing(10);
        auto* kolom = new QVBoxLayout;
        kolom->setSpacing(1);
        m_titel = new Hoogtelabel(fiche.titel);
        m_titel->setObjectName(u"titel"_s);
        m_titel->setWordWrap(true);
        kolom->addWidget(m_titel);
        if (metOnderwerp) {
            auto* onderwerp = new QHBoxLayout;
            onderwerp->setSpacing(4);
            onderwerp->addWidget(
                symboollabel(Hulponderwerpen::symbool(fiche.onderwerp), Palet::secundair(), 11));
            QLabel* naam =
                tekstlabel(Hulponderwerpen::titel(fiche.onderwerp), Letters::caption(), Palet::secundair());
            naam->setObjectName(u"onderwerp"_s);
            onderwerp->addWidget(naam);
            onderwerp->addStretch(1);
            kolom->addLayout(onderwerp);
        }
        rij->addLayout(kolom, 1);
        rij->addSpacing(8);
        m_pijl = new QLabel;
        m_pijl->setFixedSize(12, 12);
        rij->addWidget(m_pijl, 0, Qt::AlignVCenter);
        // This has to come after the layouts are joined: labels in a nested layout become children
        // of the button only when that layout is added to `rij`. With the attribute set, a press
        // on a label reaches the button itself.
        for (QWidget* kind : findChildren<QWidget*>())
            kind->setAttribute(Qt::WA_TransparentForMouseEvents);
        zetOpen(false);
    }

    void zetOpen(bool open) {
        // The font goes first, because the height limit below is measured from it. A line spacing
        // of 17 gives a folded limit of 2 * 17 + 2 = 36. The font change also makes the label
        // forget the heights it kept for the other weight.
        m_titel->setFont(Letters::body(open ? QFont::DemiBold : QFont::Normal));
        // Two lines at most while folded.
        m_titel->setMaximumHeight(open ? QWIDGETSIZE_MAX : 2 * m_titel->fontMetrics().lineSpacing() + 2);
        m_pijl->setPixmap(Iconen::beeld(open ? u"chevron.up"_s : u"chevron.down"_s, Palet::secundair(), 12,
                                        m_pijl->devicePixelRatioF()));
    }

protected:
    // `QAbstractButton` leaves painting to its subclasses. The labels paint themselves, so only
    // the focus frame is left to draw.
    void paintEvent(QPaintEvent*) override {
        if (!hasFocus())
            return;
        QPainter p(this);
        p.setPen(QPen(Palet::accent(), 1, Qt::DotLine));
        // One pixel less to the right and below keeps those two lines inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QLabel* m_titel;
    QLabel* m_pijl;
};

} // namespace

// One card in one block: the divider above all but the first row, the clickable row, and while the
// card is unfolded its explanation.
class Hulpblad::Kaartrij : public QWidget {
public:
    // The row keeps its own copy of the card and of `toon`, since explanations are made later, at
    // each unfolding by click for instance.
    Kaartrij(const Hulpfiche& fiche, bool metOnderwerp, std::function<void()> klik, Hulpuitleg::Toon toon)
        : m_fiche(fiche), m_toon(std::move(toon)) {
        setObjectName(u"kaartrij:"_s + fiche.id);
        m_kolom = new QVBoxLayout(this);
        m_kolom->setContentsMargins(0, 0, 0, 0);
        m_kolom->setSpacing(0);
        m_lijn = new Balklijn;
        m_kolom->addWidget(m_lijn);
        m_knop = new Ficheknop(fiche, metOnderwerp);
        m_knop->setObjectName(u"rijknop"_s);
        connect(m_knop, &QAbstractButton::clicked, this, std::move(klik));
        m_kolom->addWidget(m_knop);
    }

    QAbstractButton* knop() const { return m_knop; }
    const QString& id() const { return m_fiche.id; }
    void zetEerste(bool eerste) { m_lijn->setVisible(!eerste); }

    // A click moves: the explanation grows open, or shrinks away. Otherwise it is there or gone at
    // once, and made once: typing that unfolds this card again shows the same explanation.
    void zetOpen(bool open, bool beweegt) {
        // `volgOpen` calls this for all rows of a block at each change. Returning here leaves
        // unchanged rows alone, and lets a movement under way run on while the state stays the
        // same.
        if (open == m_open)
            return;
        m_open = open;
        m_knop->zetOpen(open);
        // At most one explanation stays in view. Parts made for a movement are thrown away, while
        // `m_uitleg` is only hidden and kept for later. A part that was destroyed meanwhile reads
        // as null in its `QPointer`, and deleting null does nothing.
        delete m_dichtgaand.data();
        delete m_bewegend.data();
        if (m_uitleg) {
            m_uitleg->hide();
            // The hidden explanation remains a child of the row. Without its name, a search for
            // "uitleg" finds only the one that is unfolded.
            m_uitleg->setObjectName(QString());
        }
        if (open && beweegt) {
            // A click gets a fresh explanation inside the folding part, even if `m_uitleg` exists.
            // It stays there until the row's state changes again.
            m_bewegend = new Vouwvak(maakUitleg(u"uitleg"_s), true);
            m_kolom->addWidget(m_bewegend);
            m_bewegend->show();
        } else if (open) {
            if (!m_uitleg) {
                // Made without a name; the name is given below, on this first time as on each
                // later one.
                m_uitleg = maakUitleg(QString());
                m_kolom->addWidget(m_uitleg);
            }
            m_uitleg->setObjectName(u"uitleg"_s);
            m_uitleg->show();
        } else if (beweegt) {
            // What was in view has just been deleted or hidden, so a new explanation is made to
            // shrink in its place. Its different name keeps it from being taken for an unfolded
            // one.
            m_dichtgaand = new Vouwvak(maakUitleg(u"dichtgaand"_s), false);
            m_kolom->addWidget(m_dichtgaand);
            m_dichtgaand->show();
        }
    }

private:
    QWidget* maakUitleg(const QString& naam) {
        auto* deel = new Hulpuitleg(m_fiche, m_toon);
        deel->setObjectName(naam);
        deel->setContentsMargins(2, 0, 0, 12);
        return deel;
    }

    Hulpfiche m_fiche;
    Hulpuitleg::Toon m_toon;
    QVBoxLayout* m_kolom;
    Balklijn* m_lijn;
    Ficheknop* m_knop;
    bool m_open = false;
    QPointer<QWidget> m_uitleg;
    QPointer<QWidget> m_bewegend;
    QPointer<QWidget> m_dichtgaand;
};

Hulpblad::Hulpblad(HulpbladModel* model, QWidget* ouder) : QWidget(ouder), m_model(model) {
    m_model->setParent(this);
    setMinimumSize(620, 520);
    setAutoFillBackground(true);
    QPalette palet = palette();
    palet.setColor(QPalette::Window, Palet::achtergrond());
    setPalette(palet);

    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);

    auto* kop = new QWidget;
    auto* kopkolom = new QVBoxLayout(kop);
    kopkolom->setContentsMargins(22, 18, 22, 10);
    kopkolom->setSpacing(12);
    auto* titels = new QVBoxLayout;
    titels->setSpacing(2);
    auto* titel = new QLabel(u"Help"_s);
    titel->setFont(Letters::systeem(19));
    titels->addWidget(titel);
    titels->addWidget(tekstlabel(u"Stel je vraag, of blader door de onderwerpen"_s, Letters::callout(),
                                 Palet::secundair()));
    kopkolom->addLayout(titels);

    auto* kader = new QFrame;
    kader->setObjectName(u"vraagkader"_s);
    // The selector names this frame because a `QLabel` is a `QFrame` too: a bare `QFrame` rule
    // would also draw a border around the magnifying glass. `HexArgb` keeps the colours'
    // transparency, which the default name format drops.
    kader->setStyleSheet(
        u"QFrame#vraagkader { background: %1; border: 1px solid %2; border-radius: 8px; }"_s.arg(
            Palet::kaartvlak().name(QColor::HexArgb), Palet::randlijn().name(QColor::HexArgb)));
    auto* veldrij = new QHBoxLayout(kader);
    veldrij->setContentsMargins(10, 7, 10, 7);
    veldrij->setSpacing(6);
    veldrij->addWidget(symboollabel(u"magnifyingglass"_s, Palet::secundair(), 14));
    m_vraagveld = new QLineEdit;
    m_vraagveld->setPlaceholderText(u"Bv. hoe deel ik mijn bibliotheek?"_s);
    m_vraagveld->setFrame(false);
    m_vraagveld->setStyleSheet(u"QLineEdit { background: transparent; border: none; }"_s);
    m_wis = new QToolButton;
    m_wis->setIcon(Iconen::icoon(u"xmark.circle.fill", Palet::tertiair()));
    m_wis->setToolTip(u"Wis je vraag"_s);
    m_wis->setAccessibleName(u"Wis je vraag"_s);
    m_wis->setAutoRaise(true);
    m_wis->setCursor(Qt::ArrowCursor);
    m_wis->hide();
    veldrij->addWidget(m_vraagveld, 1);
    veldrij->addWidget(m_wis);
    kopkolom->addWidget(kader);
    kolom->addWidget(kop);

    m_lijst = new QScrollArea;
    m_lijst->setWidgetResizable(true);
    m_lijst->setFrameShape(QFrame::NoFrame);
    m_lijst->setAutoFillBackground(false);
    m_lijst->viewport()->setAutoFillBackground(false);
    kolom->addWidget(m_lijst, 1);

    QLabel* voet = tekstlabel(m_model->voettekst(), Letters::callout(), Palet::tertiair());
    voet->setObjectName(u"voettekst"_s);
    kolom->addWidget(new Bladvoet({voet}, {}));

    connect(m_vraagveld, &QLineEdit::textChanged, m_model, &HulpbladModel::zetVraag);
    connect(m_wis, &QToolButton::clicked, this, [this] {
        // Clearing emits `textChanged`, so the model hears of it just as if the teacher had erased
        // the text.
        m_vraagveld->clear();
        m_vraagveld->setFocus();
    });
    connect(m_model, &HulpbladModel::vraagGewijzigd, this, [this] {
        // While the teacher types, both texts are equal already. Setting the text again would move
        // the cursor to the end in the middle of an edit.
        if (m_vraagveld->text() != m_model->vraag())
            m_vraagveld->setText(m_model->vraag());
        // This looks at the raw question: a single space shows the topics, yet the button stays
        // available to remove it.
        m_wis->setVisible(!m_model->vraag().isEmpty());
        // The model emits this signal before it stores a new choice, so the rows first follow the
        // former one. `volgGekozen` corrects them when `gekozenGewijzigd` comes.
        toonResultaten();
    });
    connect(m_model, &HulpbladModel::gekozenGewijzigd, this, &Hulpblad::volgGekozen);
    connect(m_model, &HulpbladModel::naarGekozenScrollen, this, [this](const QString& id) {
        // Once the topic blocks that replace the results are laid out.
        QTimer::singleShot(0, this, [this, id] { scrolNaar(id); });
    });
    // Return takes the teacher to the unfolded card's place: its "Toon me" is the default button.
    for (const auto toets : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(toets), this), &QShortcut::activated, this,
                &Hulpblad::toonGekozen);
    bouwLijst();
}

QWidget* Hulpblad::kaartrij(const QString& ficheId) const {
    // A result row made for an earlier question still exists, hidden. It counts only if it is
    // among the rows shown now; an unknown id gives null.
    if (!m_model->toontOnderwerpen()) {
        Kaartrij* rij = m_resultaatrijen.value(ficheId);
        return rij && m_getoondeResultaten.contains(rij) ? rij : nullptr;
    }
    return m_onderwerprijen.value(ficheId);
}

QAbstractButton* Hulpblad::rijknop(const QString& ficheId) const {
    // The cast holds because `kaartrij` returns nothing but a `Kaartrij` or null.
    auto* rij = static_cast<Kaartrij*>(kaartrij(ficheId));
    return rij ? rij->knop() : nullptr;
}

void Hulpblad::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_vraagveld->setFocus();
}

void Hulpblad::toonGekozen() {
    const auto& gekozen = m_model->gekozen();
    // Return does nothing when no card is unfolded, nor when the unfolded card has no destination.
    if (!gekozen)
        return;
    for (const Hulpfiche& fiche : m_model->zoeker().fiches())
        if (fiche.id == *gekozen && fiche.bestemming)
            m_model->toonBestemming(*fiche.bestemming);
}

void Hulpblad::scrolNaar(const QString& ficheId) {
    QWidget* rij = kaartrij(ficheId);
    if (!rij || !m_lijst->widget())
        return;
    // Applies a pending layout at once; otherwise the row's position below could still be the old
    // one.
    if (QLayout* lagen = m_lijst->widget()->layout())
        lagen->activate();
    QScrollBar* balk = m_lijst->verticalScrollBar();
    // Computed at the start and again at the end, looking the row up by id each time. The result
    // stays within the bar's range: a row at 900 with a maximum of 700 gives 700. If the row has
    // left the list meanwhile, the bar stays where it is.
    const auto doel = [this, balk, ficheId] {
        QWidget* r = kaartrij(ficheId);
        return r ? qBound(balk->minimum(), r->mapTo(m_lijst->widget(), QPoint()).y(), balk->maximum())
                 : balk->value();
    };
    // An animation stopped halfway does not emit `finished`, so the former scroll won't jump to
    // its own target. Stopping also makes it delete itself.
    if (m_scrollen)
        m_scrollen->stop();
    auto* scrollen = new QPropertyAnimation(balk, "value", this);
    scrollen->setDuration(bewegingsduur);
    scrollen->setEasingCurve(QEasingCurve::OutCubic);
    scrollen->setStartValue(balk->value());
    scrollen->setEndValue(doel());
    // Texts that wrap anew meanwhile (a scroll bar that came, a width that settled) move the card:
    // the scroll ends on where it stands then.
    connect(scrollen, &QAbstractAnimation::finished, balk, [balk, doel] { balk->setValue(doel()); });
    // The pointer turns null by itself once the animation is deleted, so `scrollen()` gives a
    // scroll only while there is one.
    m_scrollen = scrollen;
    scrollen->start(QAbstractAnimation::DeleteWhenStopped);
}

void Hulpblad::bouwLijst() {
    auto* inhoud = new QWidget;
    inhoud->setObjectName(u"hulplijst"_s);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(22, 6, 22, 22);
    kolom->setSpacing(14);
    // All topic rows are made here, folded. Result rows wait until `toonResultaten` first needs
    // them.
    for (const auto& blok : m_model->onderwerpblokken()) {
        QLabel* aantal =
            tekstlabel(QString::number(blok.fiches.size()), Letters::callout(), Palet::secundair());
        auto* kaart = Blokkaart::metKolom(6);
        kaart->setObjectName(u"onderwerp:"_s + Hulponderwerpen::ruw(blok.onderwerp));
        kaart->kolom()->addWidget(new Kaartkop(Hulponderwerpen::titel(blok.onderwerp),
                                               Hulponderwerpen::symbool(blok.onderwerp), aantal));
        auto* rijen = new QVBoxLayout;
        rijen->setSpacing(0);
        for (qsizetype i = 0; i < blok.fiches.size(); ++i) {
            Kaartrij* rij = maakRij(blok.fiches[i], false);
            rij->zetEerste(i == 0);
            // Ids must be unique: a second card with the same id would take the first one's place
            // here, and the first row would no longer be reached by `volgOpen`.
            m_onderwerprijen.insert(blok.fiches[i].id, rij);
            rijen->addWidget(rij);
        }
        kaart->kolom()->addLayout(rijen);
        kolom->addWidget(kaart);
        m_onderwerpen.append(kaart);
    }
    auto* kaart = Blokkaart::metKolom(6);
    kaart->setObjectName(u"resultaten"_s);
    kaart->kolom()->addWidget(new Kaartkop(u"Past bij je vraag"_s, u"magnifyingglass"_s));
    m_geenResultaat = tekstlabel(HulpbladModel::geenResultaat(), Letters::callout(), Palet::secundair());
    m_geenResultaat->setObjectName(u"geenResultaat"_s);
    m_geenResultaat->setWordWrap(true);
    m_geenResultaat->setContentsMargins(0, 6, 0, 6);
    kaart->kolom()->addWidget(m_geenResultaat);
    m_resultaatlaag = new QVBoxLayout;
    m_resultaatlaag->setSpacing(0);
    kaart->kolom()->addLayout(m_resultaatlaag);
    kolom->addWidget(kaart);
    m_resultaten = kaart;
    // Takes the height left over, so a short list stays at the top instead of being spread out.
    kolom->addStretch(1);
    // With 22 at each side, the blocks get at most 720 - 2 * 22 = 676 wide.
    inhoud->setMaximumWidth(720);
    m_lijst->setWidget(inhoud);
    // The model may have a choice already. This reads it into `m_open`; the next call then settles
    // which blocks are visible.
    volgGekozen();
    toonResultaten();
}

Hulpblad::Kaartrij* Hulpblad::maakRij(const Hulpfiche& fiche, bool metOnderwerp) {
    // The click handler outlives the reference to the card, so it captures a copy of the id.
    const QString id = fiche.id;
    auto* rij = new Kaartrij(
        fiche, metOnderwerp,
        [this, id] {
            // The model's signal is handled inside `kies`, so the flag is true exactly while the
            // rows follow the click. With card a unfolded, a click on b folds a and unfolds b,
            // both moving; a change by typing afterwards finds the flag false.
            m_geklikt = true;
            m_model->kies(id);
            m_geklikt = false;
        },
        [this](const Hulpbestemming& b) { m_model->toonBestemming(b); });
    return rij;
}

void Hulpblad::toonResultaten() {
    const bool onderwerpen = m_model->toontOnderwerpen();
    const QList<Hulpfiche> gevonden = m_model->resultaten();
    QList<Kaartrij*> rijen;
    for (const Hulpfiche& fiche : gevonden) {
        // A new id first gets a null entry, and the reference then stores the new row in the hash
        // itself. Later questions find that row again.
        Kaartrij*& rij = m_resultaatrijen[fiche.id];
        if (!rij)
            rij = maakRij(fiche, true);
        rijen.append(rij);
    }
    // The comparison includes the order, so a key that leaves the same results in the same order
    // does not touch the layout.
    if (rijen != m_getoondeResultaten) {
        for (Kaartrij* rij : std::as_const(m_getoondeResultaten))
            if (!rijen.contains(rij)) {
                // Taking a row out of the layout neither hides nor deletes it. It would stay in
                // view at its old place, so it is hidden as well, and it lives on in
                // `m_resultaatrijen`.
                rij->hide();
                m_resultaatlaag->removeWidget(rij);
            }
        for (qsizetype i = 0; i < rijen.size(); ++i) {
            // Inserting a row that is in the layout already moves it. From a, b, c to c, a: b has
            // been removed above, c goes to place 0, and a ends at place 1.
            m_resultaatlaag->insertWidget(int(i), rijen[i]);
            // Another row may now be the first, so the divider is set again for each of them.
            rijen[i]->zetEerste(i == 0);
            rijen[i]->show();
        }
        m_getoondeResultaten = rijen;
    }
    // For a blank question the list is empty too, but then the whole results block is hidden just
    // below.
    m_geenResultaat->setVisible(rijen.isEmpty());
    // The blocks change place before they show, so nothing is laid out twice.
    m_resultaten->setVisible(!onderwerpen);
    for (QWidget* blok : std::as_const(m_onderwerpen))
        blok->setVisible(onderwerpen);
    // Rows that come into view may have missed changes while their block was hidden; this gives
    // them the present choice.
    volgOpen();
}

void Hulpblad::volgOpen() {
    // Only the block in view: the other's rows catch up when it shows again.
    const QHash<QString, Kaartrij*>& rijen =
        m_model->toontOnderwerpen() ? m_onderwerprijen : m_resultaatrijen;
    for (Kaartrij* rij : rijen)
        rij->zetOpen(rij->id() == m_open, m_geklikt && rij->isVisibleTo(m_lijst));
}

void Hulpblad::volgGekozen() {
    m_open = m_model->gekozen();
    volgOpen();
}

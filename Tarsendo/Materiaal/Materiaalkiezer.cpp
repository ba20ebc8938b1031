/*
 * Builds the sheet and keeps it in step with its model. Folder, search text and highlight go to
 * the model; its gewijzigd signal runs werkBij, which refreshes the folder box, list, preview and
 * add button from the model's state, while aangeduidGewijzigd scrolls the highlighted row into
 * view. m_getoond and m_rijen record which rows are on screen and m_voorbeeldId which piece is
 * previewed, so that a refresh can leave unchanged widgets alone. The add button and the double
 * clicks end in voegToe, which hands over the model's current choice.
 */
#include "Tarsendo/Materiaal/Materiaalkiezer.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Materiaal/MateriaalkiezerModel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Inzoombaar.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Materiaalminiatuur.h"
#include "Tarsendo/Onderdelen/Materiaalrij.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Wegklikbarehint.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Venster/Platform.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString eigenMateriaal = Eigenmateriaal::opslagmap.toString();

// A piece's row with the highlight behind it; 6 points from the column's edges.
class Kiesrij : public QWidget {
public:
    // The layout makes `rij` a child of this widget, so m_rij stays valid as long as the row does.
    // The side margins of 6 equal the inset of the highlight painted behind it.
    Kiesrij(Materiaalrij* rij, std::function<void()> klik, std::function<void()> dubbelklik)
        : m_rij(rij), m_klik(std::move(klik)), m_dubbelklik(std::move(dubbelklik)) {
        auto* laag = new QHBoxLayout(this);
        laag->setContentsMargins(6, 0, 6, 0);
        laag->addWidget(rij);
    }

    Materiaalrij* rij() const { return m_rij; }
    void zetGekozen(bool gekozen) {
        // vulLijst calls this for each row at every refresh; the early return limits repainting to
        // the rows whose highlight really changes.
        if (gekozen == m_gekozen)
            return;
        m_gekozen = gekozen;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!m_gekozen)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Palet::accentvlak());
        p.drawRoundedRect(QRectF(rect()).adjusted(6, 0, -6, 0), 8, 8);
    }
    void mousePressEvent(QMouseEvent* gebeurtenis) override {
        if (gebeurtenis->button() == Qt::LeftButton)
            m_klik();
    }
    // QWidget's own version would call mousePressEvent again. A double click starts with an
    // ordinary press, so `klik` has already run once by the time `dubbelklik` does.
    void mouseDoubleClickEvent(QMouseEvent* gebeurtenis) override {
        if (gebeurtenis->button() == Qt::LeftButton)
            m_dubbelklik();
    }

private:
    Materiaalrij* m_rij;
    bool m_gekozen = false;
    std::function<void()> m_klik;
    std::function<void()> m_dubbelklik;
};

// The preview pane: a double click anywhere on it, empty parts too, adds the choice.
class Voorbeeldvlak : public QWidget {
public:
    explicit Voorbeeldvlak(std::function<void()> dubbelklik) : m_dubbelklik(std::move(dubbelklik)) {}

protected:
    void mouseDoubleClickEvent(QMouseEvent* gebeurtenis) override {
        if (gebeurtenis->button() == Qt::LeftButton)
            m_dubbelklik();
    }

private:
    std::function<void()> m_dubbelklik;
};

QWidget* verticaleLijn() {
    auto* lijn = new QWidget;
    lijn->setFixedWidth(1);
    Palet::legVlak(lijn, Palet::scheiding());
    return lijn;
}

QLabel* tekstlabel(const QString& tekst, const QFont& letter, const QColor& kleur) {
    auto* label = new QLabel(tekst);
    // Names are the teacher's own text: never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(letter);
    QPalette palet = label->palette();
    // QLabel draws plain text in the WindowText role; the label's other palette colours stay as
    // they were.
    palet.setColor(QPalette::WindowText, kleur);
    label->setPalette(palet);
    return label;
}

} // namespace

// The widgets are made first, then connected, and werkBij comes last, because it writes to the
// folder box, the list, the preview pane and the add button. The model is a child of the dialog
// and is destroyed with it.
Materiaalkiezer::Materiaalkiezer(Administratie& administratie, const QString& vraag, Gekozen gekozen,
                                 QWidget* ouder)
    : QDialog(ouder), m_model(new MateriaalkiezerModel(administratie, this)), m_gekozen(std::move(gekozen)) {
    setObjectName(u"materiaalkiezer"_s);
    setWindowTitle(vraag);
    Palet::legPapier(this);
    const QSize maat =
        MateriaalkiezerModel::maat(Platform::beschikbareBladbreedte(), Platform::beschikbareBladhoogte());
    Platform::vasteBladmaat(this, maat.width(), maat.height());

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    auto* kop = new Bladkop(vraag);
    kop->titel()->setTextFormat(Qt::PlainText);
    lagen->addWidget(kop);

    auto* filter = new QHBoxLayout;
    filter->setContentsMargins(20, 10, 20, 10);
    filter->setSpacing(8);
    m_mappen = new QComboBox;
    m_mappen->setObjectName(u"mappen"_s);
    m_mappen->setAccessibleName(u"Map"_s);
    m_mappen->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    filter->addWidget(m_mappen, 0, Qt::AlignVCenter);
    m_zoek = new Zoekpil(u"Zoek op naam"_s, false, true);
    m_zoek->setObjectName(u"zoek"_s);
    filter->addWidget(m_zoek, 1, Qt::AlignVCenter);
    lagen->addLayout(filter);
    lagen->addWidget(new Balklijn);

    auto* midden = new QHBoxLayout;
    midden->setContentsMargins(0, 0, 0, 0);
    midden->setSpacing(0);
    m_rol = new QScrollArea;
    m_rol->setObjectName(u"stukken"_s);
    m_rol->setFixedWidth(320);
    m_rol->setFrameShape(QFrame::NoFrame);
    m_rol->setWidgetResizable(true);
    m_rol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rol->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The arrow keys move the highlight, not the scroll bar.
    m_rol->setFocusPolicy(Qt::NoFocus);
    auto* inhoud = new QWidget;
    inhoud->setAutoFillBackground(false);
    m_stapel = new QVBoxLayout(inhoud);
    m_stapel->setContentsMargins(0, 6, 0, 6);
    m_stapel->setSpacing(0);
    m_leeg = tekstlabel({}, Letters::callout(), Palet::secundair());
    m_leeg->setObjectName(u"leeg"_s);
    m_leeg->setWordWrap(true);
    m_leeg->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_leeg->setContentsMargins(30, 30, 30, 30);
    // This label keeps index 0 of the stack, even while hidden, and the stretch below stays last
    // and pushes the rows up. vulLijst relies on this when it inserts rows from index 1.
    m_stapel->addWidget(m_leeg);
    m_stapel->addStretch(1);
    m_rol->setWidget(inhoud);
    m_rol->viewport()->setAutoFillBackground(false);
    midden->addWidget(m_rol);
    midden->addWidget(verticaleLijn());
    m_voorbeeldvlak = new Voorbeeldvlak([this] { voegToe(); });
    m_voorbeeldvlak->setObjectName(u"voorbeeldvlak"_s);
    auto* voorbeeldlaag = new QVBoxLayout(m_voorbeeldvlak);
    voorbeeldlaag->setContentsMargins(20, 20, 20, 20);
    midden->addWidget(m_voorbeeldvlak, 1);
    lagen->addLayout(midden, 1);

    m_hintlijn = new Balklijn;
    lagen->addWidget(m_hintlijn);
    auto* hint = new Wegklikbarehint(administratie.voorkeuren(), MateriaalkiezerModel::hinttekst.toString(),
                                     MateriaalkiezerModel::hintsleutel.toString());
    hint->setObjectName(u"hint"_s);
    hint->setContentsMargins(20, 8, 20, 8);
    lagen->addWidget(hint);
    // The hint hides itself once dismissed; its line goes with it.
    m_hintlijn->setVisible(!hint->weg());
    // From here on eventFilter moves the line along with the hint's Show and Hide events; the line
    // above only settles the state at opening.
    hint->installEventFilter(this);

    auto* annuleer = new Bladknop(u"Annuleer"_s);
    annuleer->setObjectName(u"annuleer"_s);
    m_toevoegen = new Bladknop(u"Voeg toe"_s, true);
    m_toevoegen->setObjectName(u"voegToe"_s);
    Vraagkaart::standaardknop(this, m_toevoegen);
    lagen->addWidget(new Bladvoet({annuleer}, {m_toevoegen}));

    connect(annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_toevoegen, &QAbstractButton::clicked, this, &Materiaalkiezer::voegToe);
    connect(m_zoek, &Zoekpil::tekstGewijzigd, m_model, &MateriaalkiezerModel::zetZoek);
    // `activated` comes from a pick by the user and not from setCurrentIndex, so the refill in
    // vulMappen does not return here as a choice. The entry without a folder carries a null
    // QVariant, which becomes nullopt.
    connect(m_mappen, &QComboBox::activated, m_model, [this](int plaats) {
        const QVariant waarde = m_mappen->itemData(plaats);
        m_model->zetMap(waarde.isNull() ? std::nullopt : std::optional<QString>(waarde.toString()));
    });
    connect(m_model, &MateriaalkiezerModel::gewijzigd, this, &Materiaalkiezer::werkBij);
    m_rolanimatie = new QPropertyAnimation(m_rol->verticalScrollBar(), "value", this);
    m_rolanimatie->setDuration(300);
    m_rolanimatie->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_model, &MateriaalkiezerModel::aangeduidGewijzigd, this, [this](const QString& id) {
        // An id without a row on screen gives null here, and then there is nothing to scroll to.
        QWidget* rij = m_rijen.value(id);
        if (!rij)
            return;
        // Only as far as the row needs, and smoothly: the scroll area finds the end, the animation goes
        // there.
        QScrollBar* balk = m_rol->verticalScrollBar();
        // While an earlier scroll still runs, its goal counts as the starting point, so quick key
        // presses add up. If a scroll from 0 to 40 is caught at 25, the bar is first put at 40;
        // when the next row needs 80, the new animation runs from 40 to 80.
        const int van = m_rolanimatie->state() == QAbstractAnimation::Running
                            ? m_rolanimatie->endValue().toInt()
                            : balk->value();
        m_rolanimatie->stop();
        balk->setValue(van);
        m_rol->ensureWidgetVisible(rij, 0, 0);
        const int naar = balk->value();
        if (naar == van)
            return;
        // ensureWidgetVisible has already jumped to the goal in order to measure it; the bar goes
        // back so that the animation can make the move visibly.
        balk->setValue(van);
        m_rolanimatie->setStartValue(van);
        m_rolanimatie->setEndValue(naar);
        m_rolanimatie->start();
    });
    werkBij();
}

Materiaalkiezer* Materiaalkiezer::open(QWidget* ouder, Administratie& administratie, const QString& vraag,
                                       Gekozen gekozen) {
    auto* kiezer = new Materiaalkiezer(administratie, vraag, std::move(gekozen), ouder);
    kiezer->setAttribute(Qt::WA_DeleteOnClose);
    kiezer->setWindowModality(Qt::WindowModal);
    // Qualified because the static open above hides QDialog::open. The call returns at once, so
    // the pick arrives through `gekozen`, and the returned pointer is valid only until the sheet
    // has closed and deleted itself.
    kiezer->QDialog::open();
    return kiezer;
}

QList<QWidget*> Materiaalkiezer::rijen() const {
    QList<QWidget*> uit;
    // m_rijen is a hash and has no order; the order of the list is kept in m_getoond.
    for (const QString& id : m_getoond)
        uit.append(m_rijen.value(id));
    return uit;
}

// Safe to repeat at every change: the folder box is refilled each time, but vulLijst and
// toonVoorbeeld first compare with what they already show.
void Materiaalkiezer::werkBij() {
    vulMappen();
    vulLijst();
    toonVoorbeeld();
    m_toevoegen->setEnabled(m_model->kanToevoegen());
}

void Materiaalkiezer::vulMappen() {
    // Clearing and refilling shifts the current index several times; the blocker keeps those
    // in-between steps from being signalled.
    const QSignalBlocker stil(m_mappen);
    const QList<MateriaalkiezerModel::Mapkeuze> keuzes = m_model->mapkeuzes();
    m_mappen->clear();
    int huidig = 0;
    for (const MateriaalkiezerModel::Mapkeuze& keuze : keuzes) {
        // The count before addItem is the index the new entry will get: with two entries in the
        // box, the third lands on 2. When the model's folder is not among the choices, the first
        // entry stays selected.
        if (keuze.map == m_model->map())
            huidig = m_mappen->count();
        m_mappen->addItem(keuze.naam, keuze.map ? QVariant(*keuze.map) : QVariant());
    }
    m_mappen->setCurrentIndex(huidig);
    m_mappen->setVisible(!keuzes.isEmpty());
}

void Materiaalkiezer::vulLijst() {
    const QList<Materiaalstuk> stukken = m_model->lijst();
    QStringList ids;
    for (const Materiaalstuk& stuk : stukken)
        ids.append(stuk.id);
    // Rows are rebuilt only when what is listed changes: a new highlight keeps their thumbnails.
    if (ids != m_getoond) {
        // Later: the row may be the one whose double click led here.
        for (QWidget* rij : std::as_const(m_rijen)) {
            // deleteLater acts once control is back in the event loop. Until then, hiding the row
            // takes it off the screen and removeWidget takes it out of the stack, so the insert
            // positions below are right.
            rij->hide();
            m_stapel->removeWidget(rij);
            rij->deleteLater();
        }
        m_rijen.clear();
        Administratie& administratie = *m_model->administratie();
        int plaats = 0;
        for (const Materiaalstuk& stuk : stukken) {
            auto* rij = new Materiaalrij(
                stuk.weergavenaam(), MateriaalkiezerModel::ondertitel(stuk), plaats == 0, std::nullopt,
                std::nullopt, new Materiaalminiatuur(administratie, stuk, QSize(30, 30), eigenMateriaal),
                nullptr);
            // The callbacks live as long as the row, while `stuk` belongs to a list local to this
            // call, so they hold their own copy of the id.
            const QString id = stuk.id;
            auto* kiesrij = new Kiesrij(
                rij, [this, id] { m_model->duidAan(id); },
                [this, id] {
                    // voegToe adds whatever the model has as its choice, not this row's piece, so
                    // the row has to be highlighted first.
                    m_model->duidAan(id);
                    voegToe();
                });
            kiesrij->setObjectName(id);
            // Index 0 is the empty-state label: the first row goes in at 1, the third at 3.
            m_stapel->insertWidget(1 + plaats++, kiesrij);
            m_rijen.insert(id, kiesrij);
        }
        m_getoond = ids;
    }
    const std::optional<Materiaalstuk> keuze = m_model->keuze();
    for (int plaats = 0; plaats < ids.size(); ++plaats) {
        // By now m_rijen holds a row for each listed id, newly built or kept, and this method puts
        // nothing but Kiesrij objects in it, which is what the cast rests on. Kept rows pass
        // through here too, since the highlight can move while the list stays the same.
        auto* kiesrij = static_cast<Kiesrij*>(m_rijen.value(ids.at(plaats)));
        kiesrij->zetGekozen(keuze && keuze->id == ids.at(plaats));
        kiesrij->rij()->zetEerste(m_model->eerste(plaats));
    }
    const std::optional<QString> leeg = m_model->leegtekst();
    m_leeg->setVisible(leeg.has_value());
    m_leeg->setText(leeg.value_or(QString()));
}

void Materiaalkiezer::toonVoorbeeld() {
    const std::optional<Materiaalstuk> keuze = m_model->keuze();
    const QString id = keuze ? keuze->id : QString();
    // A refresh that leaves the choice alone, such as a search that still lists the piece, keeps
    // the preview widget and so does not load its picture again.
    if (m_voorbeeld && id == m_voorbeeldId)
        return;
    // Deleting the widget also takes it out of the pane's layout, so the old preview does not
    // remain beside the new one.
    delete m_voorbeeld;
    m_voorbeeld = nullptr;
    m_voorbeeldId = id;
    if (!keuze)
        return;
    // Only the chosen piece's picture is fetched at the large size, and only once it is chosen.
    Administratie& administratie = *m_model->administratie();
    m_voorbeeld = new QWidget;
    m_voorbeeld->setObjectName(u"voorbeeld"_s);
    auto* stapel = new QVBoxLayout(m_voorbeeld);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->setSpacing(12);
    // Together with the stretch at the end this centres picture and text vertically.
    stapel->addStretch(1);
    QWidget* beeld = nullptr;
    // A kind that shows as a symbol gains nothing from enlarging, so it gets a plain thumbnail of
    // 64 by 64 without the zoom.
    if (Materiaalminiatuur::soortVan(keuze->soort) == Materiaalminiatuur::Soort::symbool) {
        beeld = new Materiaalminiatuur(administratie, *keuze, QSize(64, 64), eigenMateriaal);
    } else {
        // Inzoombaar keeps the callback, so the piece is captured as a copy: `keuze` is gone when
        // this method returns. `administratie` is captured by reference and has to outlive the
        // preview.
        const Materiaalstuk stuk = *keuze;
        beeld = new Inzoombaar(QSize(400, 290), 2, [&administratie, stuk](QSize groot) -> QWidget* {
            return new Materiaalminiatuur(administratie, stuk, groot, eigenMateriaal);
        });
        beeld->setToolTip(u"Wijs aan om in te zoomen"_s);
    }
    beeld->setObjectName(u"beeld"_s);
    stapel->addWidget(beeld, 0, Qt::AlignHCenter);
    auto* tekst = new QVBoxLayout;
    tekst->setSpacing(2);
    QLabel* naam = tekstlabel(keuze->weergavenaam(), Letters::callout(QFont::Medium), Palet::primair());
    naam->setObjectName(u"naam"_s);
    naam->setWordWrap(true);
    naam->setAlignment(Qt::AlignHCenter);
    // At most two lines.
    naam->setMaximumHeight(2 * naam->fontMetrics().lineSpacing() + 2);
    tekst->addWidget(naam);
    QLabel* onder =
        tekstlabel(MateriaalkiezerModel::ondertitel(*keuze), Letters::caption(), Palet::secundair());
    onder->setObjectName(u"ondertitel"_s);
    onder->setAlignment(Qt::AlignHCenter);
    tekst->addWidget(onder);
    stapel->addLayout(tekst);
    stapel->addStretch(1);
    m_voorbeeldvlak->layout()->addWidget(m_voorbeeld);
}

void Materiaalkiezer::voegToe() {
    // The button and both kinds of double click come here without checking for a choice
    // themselves; with nothing chosen the sheet stays open. The copy also keeps the piece valid
    // while `gekozen` runs, whatever that does to the model.
    const std::optional<Materiaalstuk> stuk = m_model->keuze();
    if (!stuk)
        return;
    // `gekozen` is the caller's code and may destroy the sheet. The QPointer turns null in that
    // case, and accept is then skipped instead of being called on a deleted object.
    QPointer<Materiaalkiezer> zelf(this);
    if (m_gekozen)
        m_gekozen(*stuk);
    if (zelf)
        accept();
}

bool Materiaalkiezer::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object->objectName() == u"hint"_s &&
        (gebeurtenis->type() == QEvent::Show || gebeurtenis->type() == QEvent::Hide))
        m_hintlijn->setVisible(gebeurtenis->type() == QEvent::Show);
    // The event is only observed: it passes on to the base class, so the hint still handles its
    // own showing and hiding.
    return QDialog::eventFilter(object, gebeurtenis);
}

void Materiaalkiezer::keyPressEvent(QKeyEvent* gebeurtenis) {
    const int toets = gebeurtenis->key();
    // verschuif stands last so that it runs only for an Up or Down without modifiers. When it
    // returns false, and for other keys, the event goes on to QDialog, which among other things
    // closes the sheet on Escape.
    if ((toets == Qt::Key_Down || toets == Qt::Key_Up) && gebeurtenis->modifiers() == Qt::NoModifier &&
        m_model->verschuif(toets == Qt::Key_Down ? 1 : -1)) {
        gebeurtenis->accept();
        return;
    }
    QDialog::keyPressEvent(gebeurtenis);
}

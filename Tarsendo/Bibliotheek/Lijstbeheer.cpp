/*
 * Shows a list of names for editing in a window-modal dialog, with the working state kept in the
 * model. Typing and button clicks go to the model, and its gewijzigd signal runs werkBij, which
 * brings the widgets back in line with it. Rows are rebuilt only when their identities change.
 * Bewaar has the model store the result and then accepts; Annuleer rejects without calling bewaar.
 */
#include "Tarsendo/Bibliotheek/Lijstbeheer.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Venster/Platform.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The plain remove button of a row: its symbol only, in the secondary colour.
class Wegknop : public QAbstractButton {
public:
    // The button has no text, so the tooltip and the accessible name have to tell what it does.
    Wegknop() {
        setFixedSize(20, 20);
        setToolTip(u"Haal deze naam weg"_s);
        setAccessibleName(u"Haal deze naam weg"_s);
        setCursor(Qt::PointingHandCursor);
        setObjectName(u"haalWeg"_s);
    }

protected:
    // Painting is done entirely here, without the style, so the lower opacity is the only sign of
    // a press. The 14 pixel symbol sits 3 pixels in from each edge of the 20 pixel button.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(isDown() ? 0.6 : 1.0);
        Iconen::teken(p, QRectF(3, 3, 14, 14), u"minus.circle", Palet::secundair());
    }
};

} // namespace

Lijstbeheer::Lijstbeheer(Administratie& administratie, Bibliotheekinstellingen::Lijst welke, QWidget* ouder)
    : QDialog(ouder), m_model(new Lijstbeheermodel(administratie, welke, this)) {
    setObjectName(u"lijstbeheer"_s);
    setWindowTitle(m_model->titel());
    setWindowModality(Qt::WindowModal);
    Palet::legPapier(this);
    m_vraag = new Verwijderingsvraag(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(m_model->titel()));

    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(12);
    kolom->addWidget(tekstlabel(m_model->hulptekst(), Letters::caption(), Palet::secundair(), true));

    Blokkaart* kaart = Blokkaart::metKolom(6);
    kaart->setObjectName(u"kaart:Lijst"_s);
    kaart->kolom()->addWidget(new Kaartkop(m_model->titel(), u"list.bullet"_s));
    m_leeg = tekstlabel(Lijstbeheermodel::leegtekst, Letters::caption(), Palet::tertiair(), true);
    m_leeg->setObjectName(u"leeg"_s);
    kaart->kolom()->addWidget(m_leeg);
    // The rows get a layout of their own, so bouwRegels can empty it without touching the card's
    // heading, the empty text or the entry field.
    m_regels = new QVBoxLayout;
    m_regels->setSpacing(0);
    kaart->kolom()->addLayout(m_regels);
    kaart->kolom()->addWidget(new Balklijn);
    auto* nieuw = new QHBoxLayout;
    nieuw->setContentsMargins(0, 6, 0, 2);
    nieuw->setSpacing(8);
    m_nieuwe = Tekstveld::kaalVeld(m_model->plaatshouder());
    m_nieuwe->setObjectName(u"nieuweNaam"_s);
    m_nieuwe->installEventFilter(this);
    m_voegToe = new Pilknop(u"Toevoegen"_s, u"plus"_s, {.gevuld = true});
    m_voegToe->setObjectName(u"toevoegen"_s);
    // textEdited fires for the user's typing only, not for text set from code, so werkBij can
    // write the field without the change coming back to the model.
    connect(m_nieuwe, &QLineEdit::textEdited, m_model, &Lijstbeheermodel::zetNieuwe);
    connect(m_voegToe, &QAbstractButton::clicked, m_model, &Lijstbeheermodel::voegToe);
    nieuw->addWidget(m_nieuwe, 1);
    nieuw->addWidget(m_voegToe);
    kaart->kolom()->addLayout(nieuw);
    kolom->addWidget(kaart);
    kolom->addStretch(1);

    // Only this middle part scrolls: its stretch of 1 takes the height that the head and the foot
    // leave over.
    QScrollArea* rol = rolvlak();
    rol->viewport()->setAutoFillBackground(false);
    rol->setWidget(inhoud);
    lagen->addWidget(rol, 1);

    auto* annuleer = new Bladknop(u"Annuleer"_s);
    annuleer->setObjectName(u"annuleer"_s);
    m_bewaar = new Bladknop(u"Bewaar"_s, true);
    m_bewaar->setObjectName(u"bewaar"_s);
    connect(annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    // Storing comes before accept, so whoever reacts to the dialog being accepted finds the
    // model's bewaar already done.
    connect(m_bewaar, &QAbstractButton::clicked, this, [this] {
        m_model->bewaar();
        accept();
    });
    lagen->addWidget(new Bladvoet({annuleer}, {m_bewaar}));

    // werkBij uses the question, the row layout, the entry field and the add button, so the
    // connection is made after all of them exist. It comes before laad so that a change reported
    // while loading reaches the widgets.
    connect(m_model, &Lijstbeheermodel::gewijzigd, this, &Lijstbeheer::werkBij);
    m_model->laad();
}

// The width is fixed and the height is kept between 400 and 680: 300 becomes 400, 550 stays, 900
// becomes 680, and an unknown height gives 680.
QSize Lijstbeheer::maat(std::optional<int> hoogte) {
    return {460, hoogte ? std::clamp(*hoogte, 400, 680) : 680};
}

void Lijstbeheer::showEvent(QShowEvent* gebeurtenis) {
    // The size is set at the first showing only; showing the dialog again keeps it.
    if (!m_gemeten) {
        m_gemeten = true;
        const QSize vast = maat(Platform::beschikbareBladhoogte());
        Platform::vasteBladmaat(this, vast.width(), vast.height());
    }
    QDialog::showEvent(gebeurtenis);
}

// Watches the entry field and the name field of each row. Enter adds the new name in the former
// and presses Bewaar in the latter. Returning true ends the key there; otherwise it would travel
// on to QDialog, which answers Enter by pressing its default button.
bool Lijstbeheer::eventFilter(QObject* ding, QEvent* gebeurtenis) {
    if (gebeurtenis->type() == QEvent::KeyPress) {
        const int toets = static_cast<QKeyEvent*>(gebeurtenis)->key();
        if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
            if (ding == m_nieuwe)
                m_model->voegToe();
            else
                m_bewaar->click();
            return true;
        }
    }
    return QDialog::eventFilter(ding, gebeurtenis);
}

void Lijstbeheer::werkBij() {
    bouwRegels();
    Tekstveld::zetTekst(m_nieuwe, m_model->nieuwe());
    m_voegToe->setEnabled(m_model->kanToevoegen());
    m_leeg->setVisible(m_model->regels().isEmpty());
    // A removal waiting in the model is moved to the question once. It is copied out and cleared
    // before asking, so a next run of werkBij does not ask it again. While another question is
    // still open, it stays in the model for a later run.
    if (m_model->verwijdering() && !m_vraag->verwijdering()) {
        Verwijdering vraag = *m_model->verwijdering();
        m_model->zetVerwijdering(std::nullopt);
        m_vraag->vraag(std::move(vraag));
    }
}

void Lijstbeheer::bouwRegels() {
    // Rebuilt when rows come or go; typing leaves the fields alone.
    QStringList ids;
    for (const Lijstbeheermodel::Regel& r : m_model->regels())
        ids.append(r.id);
    const QString sleutel = ids.join(u',');
    // The joined ids stand for the rows and their order: removing the first of a and b turns "a,b"
    // into "b" and forces a rebuild. With equal ids only the texts are refreshed, because a
    // rebuild would take away the field being typed in, with its focus and cursor.
    if (sleutel == m_sleutel) {
        for (qsizetype i = 0; i < m_velden.size() && i < m_model->regels().size(); ++i)
            Tekstveld::zetTekst(m_velden[i], m_model->regels()[i].naam);
        return;
    }
    m_sleutel = sleutel;
    // The field pointers are dropped before the layout is emptied, so none is left pointing at a
    // removed row.
    m_velden.clear();
    Lagen::leeg(m_regels);
    // The handlers below hold the model through this pointer, which turns null when the model is
    // destroyed; a signal arriving after that does nothing.
    QPointer<Lijstbeheermodel> model(m_model);
    for (qsizetype i = 0; i < m_model->regels().size(); ++i) {
        const Lijstbeheermodel::Regel& regel = m_model->regels()[i];
        if (i > 0)
            m_regels->addWidget(new Balklijn);
        auto* rij = new QWidget;
        rij->setObjectName(u"regel"_s);
        auto* lagen = new QHBoxLayout(rij);
        lagen->setContentsMargins(0, 6, 0, 6);
        lagen->setSpacing(8);
        QLineEdit* veld = Tekstveld::kaalVeld(u"Naam"_s);
        veld->setObjectName(u"naam"_s);
        veld->setText(regel.naam);
        veld->installEventFilter(this);
        // A fixed index suffices for typing, because a change in the rows or their order gives
        // another key and new handlers.
        const int index = int(i);
        connect(veld, &QLineEdit::textEdited, this, [model, index](const QString& tekst) {
            if (model)
                model->zetNaam(index, tekst);
        });
        lagen->addWidget(veld, 1);
        // A row with an original shows its count; one without is marked as new instead.
        if (regel.origineel) {
            QLabel* aantal = tekstlabel(m_model->aantaltekst(regel),
                                        Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair());
            aantal->setObjectName(u"aantal"_s);
            aantal->setToolTip(m_model->aantalhulp(regel));
            lagen->addWidget(aantal);
        } else {
            lagen->addWidget(new Statuspil(u"nieuw"_s, Palet::groen()));
        }
        auto* weg = new Wegknop;
        // The id is captured by value, since the reference to the row does not outlive this loop.
        // The handler returns straight after haalWeg, because the list it was walking may have
        // changed; an id no longer listed does nothing.
        connect(weg, &QAbstractButton::clicked, this, [model, id = regel.id] {
            if (!model)
                return;
            // By identity: the row's place may have moved since it was drawn.
            const QList<Lijstbeheermodel::Regel>& regels = model->regels();
            for (qsizetype j = 0; j < regels.size(); ++j)
                if (regels[j].id == id)
                    return model->haalWeg(int(j));
        });
        lagen->addWidget(weg);
        m_regels->addWidget(rij);
        m_velden.append(veld);
    }
}

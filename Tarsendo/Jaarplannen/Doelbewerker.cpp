/*
 * Builds the sheet for editing one goal, with fields that depend on whether the goal is official.
 * Edits go straight to the model, whose `gewijzigd` switches the save button on or off. Each way
 * of saving, by mouse or by Return, ends in a click on that button, so there is one path that
 * writes and closes.
 */
#include "Tarsendo/Jaarplannen/Doelbewerker.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Create it with `new`, since closing deletes it. The model is a child of the dialog and goes with
// it.
Doelbewerker::Doelbewerker(Administratie& administratie, const Doelbewerking& bewerking, QWidget* ouder)
    : QDialog(ouder), m_model(new DoelbewerkingModel(administratie, bewerking, this)) {
    setObjectName(u"doelbewerker"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_model->titel());
    setMinimumSize(520, 360);
    setMaximumSize(760, 700);
    resize(600, 460);
    Palet::legVlak(this, Palet::achtergrond());

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    // An empty subtitle is passed on as none at all.
    const QString ondertitel = m_model->ondertitel();
    m_kop = new Bladkop(m_model->titel(), ondertitel.isEmpty() ? std::nullopt : std::optional(ondertitel));
    lagen->addWidget(m_kop);

    auto* rol = new QScrollArea;
    rol->setWidgetResizable(true);
    rol->setFrameShape(QFrame::NoFrame);
    // Always on, so the column keeps its width when a growing text box makes the content overflow.
    rol->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inhoud = new QWidget;
    Palet::legVlak(inhoud, Palet::achtergrond());
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);
    rol->setWidget(inhoud);
    lagen->addWidget(rol, 1);

    // Asked once, as the choice holds for the dialog's whole life. For an official goal `m_code`
    // and `m_rubriek` stay null, for an own goal `m_officieel` and `m_notitie`; callers of the
    // accessors must reckon with that.
    const bool officieel = m_model->isOfficieel();
    if (officieel) {
        auto* kaart = Blokkaart::metKolom(6);
        kaart->setObjectName(u"officieleTekst"_s);
        kaart->kolom()->addWidget(new Kaartkop(u"Officiële tekst"_s, u"building.columns"_s));
        // The dereference needs `officieelDoel()` to find the goal; the check on `officieel` is
        // all that guards it.
        QLabel* tekst =
            tekstlabel(m_model->officieelDoel()->tekst, Letters::callout(), Palet::secundair(), true);
        tekst->setTextInteractionFlags(Qt::TextSelectableByMouse);
        kaart->kolom()->addWidget(tekst);
        m_officieel = kaart;
        kolom->addWidget(kaart);
    }

    auto* kaart = Blokkaart::metKolom(8);
    kaart->kolom()->addWidget(new Kaartkop(m_model->kaarttitel(), u"pencil"_s));
    QPointer<DoelbewerkingModel> model(m_model);
    if (!officieel) {
        m_code = new QLineEdit(m_model->code());
        m_code->setObjectName(u"code"_s);
        m_code->setPlaceholderText(u"Bijvoorbeeld T2.1"_s);
        kaart->kolom()->addWidget(new Formregel(u"Code"_s, m_code, false, true));
        m_rubriek = new QComboBox;
        m_rubriek->setObjectName(u"kerncompetentie"_s);
        m_rubriek->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        const QStringList keuzes = m_model->rubriekkeuzes();
        // Each item carries its position in the list as data, and that number is what the model
        // keeps as `rubriek`.
        for (qsizetype i = 0; i < keuzes.size(); ++i)
            m_rubriek->addItem(menutekst(keuzes.at(i)), qint64(i));
        // `findData()` gives -1 for a value that is not in the list, and the box then shows no
        // choice.
        m_rubriek->setCurrentIndex(m_rubriek->findData(m_model->rubriek()));
        auto* kiesvak = new QWidget;
        auto* kieslagen = new QHBoxLayout(kiesvak);
        kieslagen->setContentsMargins(0, 0, 0, 0);
        kieslagen->addWidget(m_rubriek);
        kieslagen->addStretch(1);
        kaart->kolom()->addWidget(new Formregel(u"Kerncompetentie"_s, kiesvak));
        // `textEdited` and `activated` fire only for what the user does, so filling the fields
        // from code does not come back to the model as an edit.
        connect(m_code, &QLineEdit::textEdited, m_model, &DoelbewerkingModel::zetCode);
        connect(m_rubriek, &QComboBox::activated, this,
                [this](int index) { m_model->zetRubriek(m_rubriek->itemData(index).toLongLong()); });
    }
    m_tekst = new QPlainTextEdit(m_model->tekst());
    m_tekst->setObjectName(u"tekst"_s);
    m_tekst->setPlaceholderText(u"Leerlingen …"_s);
    m_tekst->setTabChangesFocus(true);
    m_tekst->setFont(Letters::body());
    // The text box would take Return as a new line before the dialog saw it, so the filter has to
    // look first.
    m_tekst->installEventFilter(this);
    kaart->kolom()->addSpacing(4);
    kaart->kolom()->addWidget(m_tekst);
    // Connected after the text was set, so the initial text causes no call; that is why the height
    // is also set once at the end of the constructor.
    connect(m_tekst, &QPlainTextEdit::textChanged, this, [this] {
        m_model->zetTekst(m_tekst->toPlainText());
        pasTekstveldAan();
    });
    if (officieel) {
        m_notitie = tekstlabel(DoelbewerkingModel::notitie, Letters::vasteBreedte(Letters::Stijl::caption),
                               Palet::tertiair(), true);
        m_notitie->setObjectName(u"notitie"_s);
        kaart->kolom()->addWidget(m_notitie);
    }
    kolom->addWidget(kaart);
    kolom->addStretch(1);

    m_annuleer = new Bladknop(u"Annuleer"_s);
    m_annuleer->setObjectName(u"annuleer"_s);
    m_bewaar = new Bladknop(u"Bewaar"_s, true);
    m_bewaar->setObjectName(u"bewaar"_s);
    lagen->addWidget(new Bladvoet({m_annuleer}, {m_bewaar}));
    connect(m_annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    // The model is asked again at the click itself. `bewaar()` comes before `accept()`, because
    // closing sets off the deletion of the dialog and its model.
    connect(m_bewaar, &QAbstractButton::clicked, this, [this] {
        if (!m_model->kanBewaren())
            return;
        m_model->bewaar();
        accept();
    });
    // Called once by hand as well, since the model has not signalled anything yet and the button
    // would otherwise start enabled for an empty own goal.
    const auto volg = [this] { m_bewaar->setEnabled(m_model->kanBewaren()); };
    connect(m_model, &DoelbewerkingModel::gewijzigd, this, volg);
    volg();
    pasTekstveldAan();
    m_tekst->setFocus();
}

bool Doelbewerker::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // Return saves from the text box too; Shift+Return starts a new line there.
    if (object == m_tekst && gebeurtenis->type() == QEvent::KeyPress) {
        auto* toets = static_cast<QKeyEvent*>(gebeurtenis);
        if ((toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter) &&
            !(toets->modifiers() & Qt::ShiftModifier)) {
            // Handled as if the dialog got the key. Returning true keeps the line break out of the
            // text, even when saving is not possible at that moment.
            keyPressEvent(toets);
            return true;
        }
    }
    return QDialog::eventFilter(object, gebeurtenis);
}

// Return is swallowed even when the button is off, so `QDialog` does not press a default button
// instead. Escape goes on to `QDialog`, which rejects.
void Doelbewerker::keyPressEvent(QKeyEvent* gebeurtenis) {
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        if (m_bewaar->isEnabled())
            m_bewaar->click();
        return;
    }
    QDialog::keyPressEvent(gebeurtenis);
}

void Doelbewerker::pasTekstveldAan() {
    // From 3 up to 12 lines, as the text needs.
    const int regel = m_tekst->fontMetrics().lineSpacing();
    // For a plain text edit the document's height is a number of lines, not of pixels, and wrapped
    // lines count too. One line gives 3, seven give 7, and twenty give 12, after which the box
    // scrolls.
    const int regels = std::clamp(int(m_tekst->document()->size().height()), 3, 12);
    // What the box needs around its lines. With a document margin of 4 and a frame of 1 this is 8
    // + 2 + 4 = 14, so five lines of 16 make a height of 94.
    const int rand = int(m_tekst->document()->documentMargin() * 2) + m_tekst->frameWidth() * 2 + 4;
    m_tekst->setFixedHeight(regels * regel + rand);
}

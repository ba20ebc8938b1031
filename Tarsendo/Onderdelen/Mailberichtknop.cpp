/*
 * Draws the envelope and keeps the popover with the message field in step with the model. A click
 * only flips the model's open state; its `gewijzigd` signal then runs `toon`, which refreshes the
 * tooltip and icon and opens, updates or closes the popover. Typing goes the other way: the field
 * feeds `typ`, and the model hands the text on to the host. The button keeps no copy of the text
 * itself.
 */
#include "Tarsendo/Onderdelen/Mailberichtknop.h"

#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Focusring.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/MailberichtknopModel.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The message field: no border of its own on a rounded field-coloured ground, growing from 3 to 8
// lines and scrolling past that.
class Berichtveld : public QPlainTextEdit {
public:
    explicit Berichtveld(const QString& tekst) : QPlainTextEdit(tekst) {
        setFrameShape(QFrame::NoFrame);
        setFont(Letters::body());
        setPlaceholderText(MailberichtknopModel::aanzet);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        viewport()->setAutoFillBackground(false);
        setAutoFillBackground(false);
        setTabChangesFocus(true);
        document()->setDocumentMargin(8);
        connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                &Berichtveld::volg);
        // The signal reports later changes only, so the starting height is set here.
        volg();
    }

    // One line still gets the height of 3, 5 lines get 5, and 12 get 8 with a scroll bar. The 2 *
    // 8 pays for the document margin above and below, so it has to follow that margin.
    void volg() {
        // The plain-text layout measures its document in lines, wrapped lines included.
        const int regels = qBound(3, qCeil(document()->documentLayout()->documentSize().height()), 8);
        setFixedHeight(regels * fontMetrics().lineSpacing() + 2 * 8);
    }

protected:
    // The inner block ends this painter before the base class opens its own on the same viewport,
    // as Qt allows one active painter per device. The ground goes first so that the text lands on
    // top of it.
    void paintEvent(QPaintEvent* gebeurtenis) override {
        {
            QPainter schilder(viewport());
            schilder.setRenderHint(QPainter::Antialiasing);
            Vorm::afgerond(schilder, QRectF(viewport()->rect()).adjusted(-8, -8, 8, 8), 8,
                           Palet::tweedevlak(), QColor());
        }
        QPlainTextEdit::paintEvent(gebeurtenis);
    }
};

} // namespace

Mailberichtknop::Mailberichtknop(const QString& tekst, QWidget* ouder)
    : QAbstractButton(ouder)
    , m_model(new MailberichtknopModel(tekst, this))
    , m_focusring(new Focusring(*this)) {
    setObjectName(u"mailberichtknop"_s);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, m_model, &MailberichtknopModel::klik);
    connect(m_model, &MailberichtknopModel::tekstGewijzigd, this, &Mailberichtknop::tekstGewijzigd);
    connect(m_model, &MailberichtknopModel::gewijzigd, this, &Mailberichtknop::toon);
    toon();
}

void Mailberichtknop::zetTekst(const QString& tekst) {
    m_model->zetTekst(tekst);
}

// `m_editor` is a plain pointer to a child of the popover, so it counts only after the guarded
// `m_ballon` turns out to be alive and visible.
QPlainTextEdit* Mailberichtknop::editor() const {
    return m_ballon && m_ballon->isVisible() ? m_editor : nullptr;
}

QColor Mailberichtknop::kleur() const {
    return m_model->heeftBericht() ? Palet::accent() : Palet::tertiair();
}

void Mailberichtknop::toon() {
    // The message is the teacher's own text: a tooltip would read it as markup, so it is escaped,
    // its spaces and line breaks kept.
    setToolTip(Qt::convertFromPlainText(ingekort(m_model->tooltip(), alineagrens), Qt::WhiteSpacePre));
    setAccessibleName(m_model->tooltip());
    update();
    // Keystrokes in the field also end up here through `gewijzigd`. Comparing the texts first
    // spares them a `setPlainText`, which would send the cursor to the start and wipe the undo
    // history.
    if (m_model->open()) {
        // A closed popover lingers until its deletion; a new one takes its place.
        if (!m_ballon || !m_ballon->isVisible())
            openBallon();
        else if (m_editor->toPlainText() != m_model->tekst())
            m_editor->setPlainText(m_model->tekst());
    } else if (m_ballon) {
        // `m_open` is already false here, so a `gesloten` that follows from this changes nothing
        // in the model.
        m_ballon->close();
    }
}

void Mailberichtknop::openBallon() {
    m_ballon = new Ballon(this);
    m_ballon->setAttribute(Qt::WA_DeleteOnClose);
    m_ballon->setFixedWidth(ballonbreedte);
    auto* kolom = new QVBoxLayout(m_ballon);
    kolom->setContentsMargins(14, 14, 14, 14);
    kolom->setSpacing(8);
    kolom->addWidget(
        tekstlabel(MailberichtknopModel::kop, Letters::callout(QFont::DemiBold), Palet::primair()));
    m_editor = new Berichtveld(m_model->tekst());
    m_editor->setObjectName(u"bericht"_s);
    kolom->addWidget(m_editor);
    kolom->addWidget(tekstlabel(MailberichtknopModel::uitleg, Letters::caption(), Palet::secundair(), true));
    // Connected after the field got its text, so filling it does not count as typing.
    connect(m_editor, &QPlainTextEdit::textChanged, m_model,
            [this] { m_model->typ(m_editor->toPlainText()); });
    connect(m_ballon, &Ballon::gesloten, m_model, &MailberichtknopModel::gesloten);
    m_ballon->toonBij(this);
    m_editor->setFocus();
    m_editor->moveCursor(QTextCursor::End);
}

void Mailberichtknop::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    // At the fixed 18 by 18 the symbol gets a box of 16 by 16.
    Iconen::teken(schilder, QRectF(1, 1, width() - 2, height() - 2), m_model->symbool(), kleur());
    m_focusring->teken(schilder, rect(), 5);
}

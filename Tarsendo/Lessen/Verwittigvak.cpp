/*
 * Shows the choice to mail, the message field and the explanation, and reports edits as signals
 * without keeping state of its own. The sheet passes those to its model and calls toon() with the
 * result. The message field shows only while mailing is on, and its height follows its number of
 * lines.
 */
#include "Tarsendo/Lessen/Verwittigvak.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

Verwittigvak::Verwittigvak(QWidget* ouder) : Deel(u"Verwittigen"_s, u"paperplane"_s, ouder) {
    setObjectName(u"verwittigvak"_s);
    regels()->setSpacing(8);
    m_vinkje = new QCheckBox(u"Mail de leerlingen"_s);
    m_vinkje->setObjectName(u"mailen"_s);
    m_vinkje->setFont(Letters::callout());
    voegToe(m_vinkje);

    m_bericht = new QPlainTextEdit;
    m_bericht->setObjectName(u"bericht"_s);
    m_bericht->setPlaceholderText(u"Een woordje erbij (mag leeg blijven)"_s);
    m_bericht->setFont(Letters::callout());
    m_bericht->setTabChangesFocus(true);
    m_bericht->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_bericht->document()->setDocumentMargin(8);
    m_bericht->setStyleSheet(u"QPlainTextEdit { background: %1; border: none; border-radius: 8px; }"_s.arg(
        Palet::achtergrond().name(QColor::HexArgb)));
    voegToe(m_bericht);

    m_uitleg = tekstlabel({}, Letters::caption(), Palet::secundair(), true);
    m_uitleg->setObjectName(u"uitleg"_s);
    m_uitleg->setTextFormat(Qt::PlainText);
    voegToe(m_uitleg);

    connect(m_vinkje, &QCheckBox::toggled, this, &Verwittigvak::mailenGewijzigd);
    // The height is adjusted before the text is reported, so the field has its new size by the
    // time the sheet responds.
    connect(m_bericht, &QPlainTextEdit::textChanged, this, [this] {
        pasHoogteAan();
        emit berichtGewijzigd(m_bericht->toPlainText());
    });
    pasHoogteAan();
}

void Verwittigvak::toon(bool mailen, const QString& bericht, const QString& tekst) {
    // Setting the tick from the model must not report it as a choice by the user.
    const QSignalBlocker stil(m_vinkje);
    m_vinkje->setChecked(mailen);
    m_bericht->setVisible(mailen);
    // setPlainText() puts the cursor at the start and clears the undo history, so it runs only for
    // a text that differs from what is in the field.
    if (m_bericht->toPlainText() != bericht) {
        const QSignalBlocker stilBericht(m_bericht);
        m_bericht->setPlainText(bericht);
        // The blocked textChanged would have done this, so it is called by hand.
        pasHoogteAan();
    }
    m_uitleg->setText(tekst);
}

void Verwittigvak::pasHoogteAan() {
    // From two to five lines, following what is typed.
    const int regel = QFontMetrics(m_bericht->font()).lineSpacing();
    // An empty message counts one line and gets two; seven lines get five, and the rest scrolls.
    const int regels = std::clamp(int(m_bericht->document()->lineCount()), 2, 5);
    // 2 * 8 is the document margin above and below, as set in the constructor. Two lines with a
    // spacing of 16 give 32 + 16 + 4 = 52.
    m_bericht->setFixedHeight(regels * regel + 2 * 8 + 4);
}

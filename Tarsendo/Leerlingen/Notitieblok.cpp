#include "Tarsendo/Leerlingen/Notitieblok.h"

#include "Tarsendo/Leerlingen/Leerlingkopie.h"
#include "Tarsendo/Leerlingen/Persoonlijkblok.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Notitieblok::Notitieblok(Leerlingkopie& kopie, QWidget* ouder) : QWidget(ouder), m_kopie(kopie) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(8);
    kolom->addWidget(new Kaartkop(u"Notitie"_s, u"note.text"_s));

    m_veld = new QPlainTextEdit;
    m_veld->setObjectName(u"notitie"_s);
    m_veld->setPlaceholderText(u"Iets om te onthouden over deze leerling"_s);
    m_veld->setFrameShape(QFrame::NoFrame);
    m_veld->setFont(Letters::body());
    m_veld->setTabChangesFocus(true);
    m_veld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_veld->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_veld->setStyleSheet(u"QPlainTextEdit { background: transparent; }"_s);
    m_veld->document()->setDocumentMargin(0);
    kolom->addWidget(m_veld);
    // Given more height than it needs, the card keeps its content at the top.
    kolom->addStretch(1);

    connect(m_veld, &QPlainTextEdit::textChanged, this, [this] {
        pasHoogteAan();
        const QString tekst = m_veld->toPlainText();
        if (tekst != m_kopie.leerling().notitie.value_or(QString()))
            m_kopie.wijzig([&](Leerling& l) { l.notitie = Persoonlijkblok::optioneleTekst(tekst); });
    });
    // Wrapping changes with the width, and with it the number of lines.
    connect(m_veld->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &Notitieblok::pasHoogteAan);
    connect(&m_kopie, &Leerlingkopie::gewijzigd, this, &Notitieblok::toon);
    toon();
    pasHoogteAan();
}

int Notitieblok::getoondeRegels() const {
    // The plain-text layout counts its size in lines, wrapped lines included.
    const int regels = qCeil(m_veld->document()->documentLayout()->documentSize().height());
    return qBound(minsteRegels, regels, meesteRegels);
}

void Notitieblok::toon() {
    const QString tekst = m_kopie.leerling().notitie.value_or(QString());
    if (m_veld->toPlainText() == tekst)
        return;
    // Another card or device changed the note: take it over, keeping the cursor where it was.
    const int cursor = m_veld->textCursor().position();
    m_veld->setPlainText(tekst);
    QTextCursor c = m_veld->textCursor();
    c.setPosition(qMin(cursor, int(tekst.size())));
    m_veld->setTextCursor(c);
}

void Notitieblok::pasHoogteAan() {
    const int hoogte = getoondeRegels() * m_veld->fontMetrics().lineSpacing() + 2 * m_veld->frameWidth() + 4;
    if (m_veld->height() != hoogte || m_veld->minimumHeight() != hoogte)
        m_veld->setFixedHeight(hoogte);
}

#include "Tarsendo/Onderdelen/Tekstveld.h"

#include "Tarsendo/Onderdelen/Afkapveld.h"
#include "Tarsendo/Onderdelen/Letters.h"

#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

Tekstveld::Tekstveld(const QString& label, const QString& tekst, bool fout, bool eerste,
                     std::function<void()> bijEnter, QWidget* ouder)
    : Tekstveld(kaalVeld(label), label, tekst, fout, eerste, std::move(bijEnter), ouder) {}

Tekstveld::Tekstveld(QLineEdit* veld, const QString& label, const QString& tekst, bool fout, bool eerste,
                     std::function<void()> bijEnter, QWidget* ouder)
    : Invulregel(label, veld, true, fout, eerste, ouder), m_veld(veld), m_bijEnter(std::move(bijEnter)) {
    m_veld->setText(tekst);
    m_veld->installEventFilter(this);
}

QLineEdit* Tekstveld::kaalVeld(const QString& plaatshouder) {
    // A text too long for the row shows cut off with "…" while nobody types in it.
    auto* veld = new Afkapveld;
    veld->setFrame(false);
    veld->setPlaceholderText(plaatshouder);
    veld->setFont(Letters::body());
    veld->setStyleSheet(u"QLineEdit { background: transparent; border: none; padding: 0px; }"_s);
    return veld;
}

bool Tekstveld::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object == m_veld && m_bijEnter && gebeurtenis->type() == QEvent::KeyPress) {
        const int toets = static_cast<QKeyEvent*>(gebeurtenis)->key();
        if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
            // Handled here, so the sheet does not take the same key as its default action too.
            m_bijEnter();
            return true;
        }
    }
    return Invulregel::eventFilter(object, gebeurtenis);
}

void Tekstveld::zetTekst(QLineEdit* veld, const QString& tekst) {
    if (veld->text() == tekst)
        return;
    const int cursor = veld->cursorPosition();
    veld->setText(tekst);
    // A field that is not being typed in shows the start of a text too long for it.
    veld->setCursorPosition(veld->hasFocus() ? qMin(cursor, int(tekst.size())) : 0);
}

/*
 * Fills a window with a Hulpblad built on the caller's model and lets two shortcuts close it.
 */
#include "Tarsendo/Hulp/Hulpvenster.h"

#include "Tarsendo/Hulp/Hulpblad.h"

#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Hulpvenster::Hulpvenster(HulpbladModel* model, QWidget* ouder) : QWidget(ouder), m_blad(new Hulpblad(model)) {
    setObjectName(u"hulpvenster"_s);
    setWindowTitle(u"Help"_s);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    // The Hulpblad is made without a parent; adding it here makes the window its owner.
    lagen->addWidget(m_blad);
    resize(700, 680);
    for (const QKeySequence& toets : {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)})
        connect(new QShortcut(toets, this), &QShortcut::activated, this, &QWidget::close);
}

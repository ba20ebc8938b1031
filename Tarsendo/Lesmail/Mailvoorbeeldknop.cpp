/*
 * A button that asks its callback for the mail at each click and hands the result to a separate
 * preview window.
 */
#include "Tarsendo/Lesmail/Mailvoorbeeldknop.h"

#include "Tarsendo/Lesmail/Mailvoorbeeldvenster.h"

using namespace Qt::StringLiterals;

Mailvoorbeeldknop::Mailvoorbeeldknop(std::function<Mailvoorbeeld()> voorbeeld, QWidget* ouder)
    : Pilknop(u"Volledige mail"_s, u"macwindow"_s, {true, false, false}, ouder)
    , m_voorbeeld(std::move(voorbeeld)) {
    setObjectName(u"volledigeMail"_s);
    setToolTip(u"Toont de hele mail in een eigen venster"_s);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // An empty callback leaves the click without effect.
        if (m_voorbeeld)
            Mailvoorbeeldvenster::open(m_voorbeeld());
    });
}

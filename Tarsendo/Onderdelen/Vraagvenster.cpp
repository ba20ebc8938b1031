/*
 * Builds message boxes that block only their own window and delete themselves on closing. The
 * ready-made dialogs run in one order: maak, knop for the answers, connect to finished, then open.
 * That last call returns at once, so the outcome arrives in the callback and the returned pointer
 * holds only until the box has closed.
 */
#include "Tarsendo/Onderdelen/Vraagvenster.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Vraagknop.h"

#include <QLabel>
#include <QMessageBox>

namespace Vraagvenster {

QMessageBox* maak(QWidget* scherm, const QString& vraag, const QString& uitleg) {
    // Window modality works on the parent window, hence the top-level window of `scherm`; a null
    // `scherm` gives a box without a parent.
    auto* venster = new QMessageBox(scherm ? scherm->window() : nullptr);
    venster->setAttribute(Qt::WA_DeleteOnClose);
    venster->setWindowModality(Qt::WindowModal);
    venster->setTextFormat(Qt::PlainText);
    venster->setText(vraag);
    venster->setInformativeText(uitleg);
    // The box sizes itself to its labels' wishes; a wrapping label wishes for very little. The
    // question keeps its own wish: the box measures it whole and wraps it only where it is too wide,
    // so it is never cut off.
    if (auto* label = venster->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setFont(Letters::body(QFont::DemiBold));
    // setInformativeText creates this label, so the search has to come after it. Without such a
    // label the styling is skipped.
    if (auto* label = venster->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        label->setTextFormat(Qt::PlainText);
        label->setMinimumWidth(300);
    }
    return venster;
}

QPushButton* knop(QMessageBox* venster, const QString& tekst, QMessageBox::ButtonRole rol) {
    auto* knop = new Vraagknop(tekst, rol);
    venster->addButton(knop, rol);
    // A destructive answer is never made the default here, so Return is not deliberately pointed
    // at it.
    if ((rol == QMessageBox::AcceptRole || rol == QMessageBox::YesRole) && !venster->defaultButton())
        venster->setDefaultButton(knop);
    return knop;
}

QMessageBox* meldFout(QWidget* scherm, const QString& reden, std::function<void()> gesloten) {
    QMessageBox* venster = maak(scherm, QStringLiteral("Dat lukte niet"), reden);
    knop(venster, QStringLiteral("Ok\u00E9"), QMessageBox::RejectRole);
    // finished follows a button as well as Escape, so `gesloten` needs no connection per button.
    QObject::connect(venster, &QMessageBox::finished, venster, [gesloten = std::move(gesloten)] {
        if (gesloten)
            gesloten();
    });
    venster->open();
    return venster;
}

QMessageBox* vraag(QWidget* scherm, const QString& vraag, const QString& uitleg, const QString& doe,
                   QMessageBox::ButtonRole rol, std::function<void(bool)> antwoord) {
    QMessageBox* venster = maak(scherm, vraag, uitleg);
    QPushButton* ja = knop(venster, doe, rol);
    knop(venster, QStringLiteral("Annuleer"), QMessageBox::RejectRole);
    // The box sends this signal itself, so `venster` and `ja` still exist when the lambda reads
    // them. Annuleer and Escape both compare unequal to `ja` and give false.
    QObject::connect(venster, &QMessageBox::finished, venster, [venster, ja, antwoord = std::move(antwoord)] {
        if (antwoord)
            antwoord(venster->clickedButton() == static_cast<QAbstractButton*>(ja));
    });
    venster->open();
    return venster;
}

QMessageBox* meld(QWidget* scherm, const QString& tekst, std::function<void()> gesloten) {
    QMessageBox* venster = maak(scherm, tekst, QString());
    knop(venster, QStringLiteral("OK"), QMessageBox::RejectRole);
    QObject::connect(venster, &QMessageBox::finished, venster, [gesloten = std::move(gesloten)] {
        if (gesloten)
            gesloten();
    });
    venster->open();
    return venster;
}

} // namespace Vraagvenster

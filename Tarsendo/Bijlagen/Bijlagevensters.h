#pragma once

#include "Kern/Lessen/Les.h"
#include "Tarsendo/Bijlagen/Bijlagevoorbeeld.h"

#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainterPath>
#include <QPointer>
#include <QRectF>
#include <QStringList>

#include <functional>
#include <optional>

// What the attachment cards of programmes, year plans and templates show alike: the outline of their
// drop areas, the file dialog's types, the rename question, the message and the preview.
namespace Bijlagevensters {

inline constexpr qreal hoekstraal = 9;
inline constexpr qreal lijndikte = 1.5;

// A rounded rectangle stroked inside the bounds.
QPainterPath kader(const QRectF& vak);

// The file-dialog filters: every kind at once, then each kind.
QStringList filters();

// The open rename question, its field and what it reports.
struct Naamvraag {
    QPointer<QDialog> venster;
    QPointer<QLineEdit> veld;
};
// Opens the question "Naam van de bijlage" over `scherm`'s window with the field at `naam`; every
// edit goes to `typt`, and once closed `klaar` hears whether "Bewaar" closed it. `uitleg`, when given,
// stands under the title; `titel` replaces "Naam van de bijlage".
Naamvraag naamvraag(QWidget* scherm, const QString& naam, const QString& prompt,
                    std::function<void(const QString&)> typt, std::function<void(bool bewaard)> klaar,
                    const QString& uitleg = {}, const QString& titel = {});

// Shows the message with one "OK", or puts a later message's lines into the open one; `gesloten`
// runs when the teacher closes it. Closes it when there is none.
void toonMelding(QWidget* scherm, QPointer<QMessageBox>& venster, const std::optional<QString>& melding,
                 std::function<void()> gesloten);

// Previews the copy at `pad`, in the place of another one still open; `gesloten` runs when the
// teacher closes this one while it is the one in `voorbeeld`, a member of `scherm`. Closes it when
// there is none.
void toonVoorbeeld(QWidget* scherm, QPointer<Bijlagevoorbeeld>& voorbeeld, const std::optional<QString>& pad,
                   const Les::Bijlage& bijlage, std::function<void()> gesloten);

} // namespace Bijlagevensters

#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class Administratie;
class QDialog;
class QWidget;

// The two lesson-moment sheets that pupil actions open, each opened window-modal over `ouder` and
// gone once closed. Until the request sheet exists it is a named stand-in.
namespace Lesmomentbladen {

// The picker that walks through the enrolments one by one to tick the moments each pupil can come.
QDialog* kiezer(Administratie& administratie, const QStringList& inschrijvingIds, QWidget* ouder);
// The request to the families of `alleen` for the moments that suit them in the year from `startjaar`.
QDialog* vraagblad(Administratie& administratie, const QSet<QString>& alleen, qint64 startjaar,
                   QWidget* ouder);

} // namespace Lesmomentbladen

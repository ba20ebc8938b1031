#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class Administratie;
class QDialog;
class QWidget;
struct Lesmomentvraag;

// The lesson-moment and timetable sheets that pupil actions and the planner open, each opened
// window-modal over `ouder` and gone once closed. Until the timetable mail exists it is a named
// stand-in.
namespace Lesmomentbladen {

// The picker that walks through the enrolments one by one to tick the moments each pupil can come.
QDialog* kiezer(Administratie& administratie, const QStringList& inschrijvingIds, QWidget* ouder);
// The request to the families of `alleen` (empty: every pupil) for the moments that suit them, in the
// year from `startjaar` (none: the sheet's own choice).
QDialog* vraagblad(Administratie& administratie, const QSet<QString>& alleen, std::optional<qint64> startjaar,
                   QWidget* ouder);
// The review of a family's answer to a request, to take it over.
QDialog* antwoordblad(Administratie& administratie, const Lesmomentvraag& vraag, QWidget* ouder);
// The timetable mailed to the families.
QDialog* roostermailblad(Administratie& administratie, QWidget* ouder);

} // namespace Lesmomentbladen

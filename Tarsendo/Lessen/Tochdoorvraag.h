#pragma once

#include "Kern/Lessen/Lesmoment.h"

#include <QList>
#include <QString>

class Administratie;
class QMessageBox;
class QWidget;

// After cancelled lessons were set to go ahead again: "Wil je de leerlingen verwittigen?", and on
// "Mail de leerlingen" ("Zet in het postvak" where no server sends) the mail that the lessons take
// place after all.
namespace Tochdoorvraag {

QString uitleg(const Administratie& administratie, const QList<Lesmoment>& momenten);
// The question over `ouder`; the caller keeps and deletes it.
QMessageBox* maak(Administratie& administratie, const QList<Lesmoment>& momenten, QWidget* ouder);

} // namespace Tochdoorvraag

#pragma once

class QWidget;

// A row that never gives its one child more width than the child wants: the child keeps to the start
// of the row (a date field or a menu button in a form row).
QWidget* hoogstens(QWidget* kind);

#pragma once

class QVBoxLayout;
class QWidget;

// The frame of a settings page: a scroll area (its bar always shown) on the page background, holding
// a column 26 points in from every side (and the help button's room more at the foot), at most
// `breedte` wide at the leading edge, with 14 points between its blocks. Gives the column to fill.
QVBoxLayout* paginakolom(QWidget* pagina, int breedte);

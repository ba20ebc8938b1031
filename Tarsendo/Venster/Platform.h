#pragma once

#include <QString>
#include <QWidget>

#include <optional>

// Small helpers over the desktop that many screens use.
namespace Platform {

// The window a sheet is measured against: the window an open dialog belongs to, else the active
// window; none without a window.
QWidget* referentievenster();
// The room a sheet may take: the content area of the reference window, no more than its screen leaves.
std::optional<int> beschikbareBladhoogte();
std::optional<int> beschikbareBladbreedte();

// Holds a sheet at the size it got when it opened, whatever its window does later.
void vasteBladmaat(QWidget* blad, std::optional<int> breedte, std::optional<int> hoogte);
// Holds a sheet's height between the lesser of the two and `dak`.
void vastHoogtebereik(QWidget* blad, int vloer, int dak);

// Toggles full screen for the reference window; nothing without a window.
void wisselVolledigScherm();

} // namespace Platform

// The application's icon as a view, drawn in a square of `maat` points.
class Appmerk : public QWidget {
    Q_OBJECT

public:
    explicit Appmerk(int maat, QWidget* ouder = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

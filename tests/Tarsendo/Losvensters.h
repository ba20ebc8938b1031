#pragma once

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

// While it lives, notes every widget of the application that shows as a window of its own: a part
// shown before it has a parent flashes up on the desktop.
class Losvensters : public QObject {
public:
    Losvensters() { qApp->installEventFilter(this); }
    ~Losvensters() override { qApp->removeEventFilter(this); }

    QStringList gezien;

    bool eventFilter(QObject* object, QEvent* gebeurtenis) override {
        if (gebeurtenis->type() == QEvent::Show && object->isWidgetType() &&
            static_cast<QWidget*>(object)->isWindow())
            gezien << object->objectName();
        return false;
    }
};

#pragma once

#include <QWidget>

class Hulpblad;
class HulpbladModel;

// The program's one help window, "Help": the help view over the whole window. It closes with Escape
// and Ctrl+W, like every other window.
class Hulpvenster : public QWidget {
    Q_OBJECT
public:
    explicit Hulpvenster(HulpbladModel* model, QWidget* ouder = nullptr);

    Hulpblad* blad() const { return m_blad; }

private:
    Hulpblad* m_blad;
};

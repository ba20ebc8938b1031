#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class EigenmateriaalschermModel;
class Maprijknop;
class QLabel;
class QMenu;
class QToolButton;
class QVBoxLayout;
class Wegklikbarehint;
struct Verwijdering;

// The folder column of the own-material screen: "Alles", "Zonder map" and a row per folder, which
// choose the filter and take dragged pieces; the folder menu; the hint and "Nieuwe map".
class Materiaalmappenkolom : public QWidget {
    Q_OBJECT

public:
    // `vraag` asks the screen's deletion confirmation.
    Materiaalmappenkolom(EigenmateriaalschermModel& model, std::function<void(Verwijdering)> vraag,
                         QWidget* ouder = nullptr);

    const QList<Maprijknop*>& rijen() const { return m_rijen; }
    Maprijknop* rij(const QString& titel) const;
    QLabel* mappenlabel() const { return m_mappenlabel; }
    QToolButton* nieuweMapknop() const { return m_nieuw; }
    // The menu of a folder row, as its right click shows it; nothing for "Alles" and "Zonder map".
    QMenu* menu(Maprijknop* rij);

private:
    void volg();
    void bouw();

    EigenmateriaalschermModel& m_model;
    std::function<void(Verwijdering)> m_vraag;
    QVBoxLayout* m_rijenlagen;
    QLabel* m_mappenlabel;
    QList<Maprijknop*> m_rijen;
    Wegklikbarehint* m_hint;
    QToolButton* m_nieuw;
};

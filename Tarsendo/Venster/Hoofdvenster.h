#pragma once

#include <QMainWindow>

class Hoofdmenu;
class Hoofdpagina;
class QTabWidget;
class Werkplek;

// A main window: it holds one or more main pages as tabs (the tab bar shows from two tabs on) and
// carries its own menu bar, which acts on the page in front.
class Hoofdvenster : public QMainWindow {
    Q_OBJECT

public:
    explicit Hoofdvenster(Werkplek& werkplek, QWidget* ouder = nullptr);

    // Adds the page as a tab in front.
    void voegToe(Hoofdpagina* pagina);
    Hoofdpagina* huidigePagina() const;
    QList<Hoofdpagina*> paginas() const;
    bool toontTabbalk() const;
    Hoofdmenu* menu() const { return m_menu; }
    QTabWidget* tabbladen() const { return m_tabbladen; }

    // Closes the tab in front, or the window when it is the only one.
    void sluitHuidige();

private:
    void volgHuidige();
    void sluitTab(int index);

    QTabWidget* m_tabbladen;
    Hoofdmenu* m_menu;
};

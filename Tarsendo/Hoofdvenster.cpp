/*
 * Holds pages as tabs in one window and keeps the menu and the window title on the page in front.
 * `volgHuidige` does that, both when the tab changes and after a page is added. The menu's close
 * command and a tab's own close button both end in `sluitTab`.
 */
#include "Tarsendo/Hoofdvenster.h"

#include "Tarsendo/Hoofdmenu.h"
#include "Tarsendo/Hoofdpagina.h"

#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

Hoofdvenster::Hoofdvenster(Werkplek& werkplek, QWidget* ouder) : QMainWindow(ouder) {
    // Closing destroys the window, so it must live on the heap and no pointer to it may be used
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Palvaro"_s);
    setMinimumSize(minimumGrootte);
    m_tabbladen = new QTabWidget;
    m_tabbladen->setDocumentMode(true);
    m_tabbladen->setTabBarAutoHide(true);
    m_tabbladen->setTabsClosable(true);
    m_tabbladen->setMovable(true);
    m_tabbladen->tabBar()->setExpanding(true);
    setCentralWidget(m_tabbladen);
    m_menu = new Hoofdmenu(menuBar(), werkplek, this);
    connect(m_menu, &Hoofdmenu::sluitVenster, this, &Hoofdvenster::sluitHuidige);
    connect(m_tabbladen, &QTabWidget::currentChanged, this, &Hoofdvenster::volgHuidige);
    connect(m_tabbladen, &QTabWidget::tabCloseRequested, this, &Hoofdvenster::sluitTab);
}

void Hoofdvenster::voegToe(Hoofdpagina* pagina) {
    const int index = m_tabbladen->addTab(pagina, pagina->titel());
    // Tabs can be dragged to another place, so the index is looked up at each title change instead
    // of being captured.
    connect(pagina, &Hoofdpagina::titelGewijzigd, this, [this, pagina] {
        m_tabbladen->setTabText(m_tabbladen->indexOf(pagina), pagina->titel());
        if (pagina == huidigePagina())
            setWindowTitle(pagina->titel());
    });
    m_tabbladen->setCurrentIndex(index);
    // If the page is in front already, `setCurrentIndex` emits nothing, so the menu and title are
    // set here.
    volgHuidige();
}

Hoofdpagina* Hoofdvenster::huidigePagina() const {
    return qobject_cast<Hoofdpagina*>(m_tabbladen->currentWidget());
}

QList<Hoofdpagina*> Hoofdvenster::paginas() const {
    QList<Hoofdpagina*> lijst;
    for (int i = 0; i < m_tabbladen->count(); ++i)
        if (auto* p = qobject_cast<Hoofdpagina*>(m_tabbladen->widget(i)))
            lijst << p;
    return lijst;
}

bool Hoofdvenster::toontTabbalk() const {
    // The same limit as the bar's auto-hide: one tab shows no bar.
    return m_tabbladen->count() >= 2;
}

void Hoofdvenster::volgHuidige() {
    Hoofdpagina* pagina = huidigePagina();
    m_menu->volg(pagina ? pagina->waarden() : nullptr);
    setWindowTitle(pagina ? pagina->titel() : u"Palvaro"_s);
}

void Hoofdvenster::sluitTab(int index) {
    QWidget* pagina = m_tabbladen->widget(index);
    if (m_tabbladen->count() <= 1) {
        close();
        return;
    }
    // `removeTab` does not delete the page, and shifts later indexes, which is why the page was
    // fetched first.
    m_tabbladen->removeTab(index);
    pagina->deleteLater();
}

void Hoofdvenster::sluitHuidige() {
    sluitTab(m_tabbladen->currentIndex());
}

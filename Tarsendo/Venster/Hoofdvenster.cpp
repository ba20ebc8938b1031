#include "Tarsendo/Venster/Hoofdvenster.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Venster/Hoofdmenu.h"
#include "Tarsendo/Venster/Hoofdpagina.h"

#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

Hoofdvenster::Hoofdvenster(Werkplek& werkplek, QWidget* ouder) : QMainWindow(ouder) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Palvaro"_s);
    m_tabbladen = new QTabWidget;
    // No least size of its own: the pages ask for theirs, and the menu and tab bars come on top of it.
    m_tabbladen->setDocumentMode(true);
    m_tabbladen->setTabBarAutoHide(true);
    m_tabbladen->setTabsClosable(true);
    m_tabbladen->setMovable(true);
    m_tabbladen->tabBar()->setExpanding(true);
    // Tab stops at the tab bar only while it shows: as the tab widget's proxy a hidden bar would still
    // be a stop, and one that keeps the focus where it was.
    m_tabbladen->setFocusProxy(nullptr);
    m_tabbladen->setFocusPolicy(Qt::NoFocus);
    // The tab in front is of the page's paper; the others lie behind on the second surface.
    m_tabbladen->tabBar()->setStyleSheet(
        u"QTabBar::tab { background: %1; color: %2; border: 1px solid %3; border-top: none; "
        "border-left: none; padding: 6px 10px; } "
        "QTabBar::tab:selected { background: %4; color: %5; border-bottom-color: %4; } "
        "QTabBar::tab:last { border-right: none; }"_s.arg(
            Palet::tweedevlak().name(), Palet::secundair().name(QColor::HexArgb), Palet::randlijn().name(),
            Palet::achtergrond().name(), Palet::primair().name()));
    setCentralWidget(m_tabbladen);
    m_menu = new Hoofdmenu(menuBar(), werkplek, this);
    connect(m_menu, &Hoofdmenu::sluitVenster, this, &Hoofdvenster::sluitHuidige);
    connect(m_tabbladen, &QTabWidget::currentChanged, this, &Hoofdvenster::volgHuidige);
    connect(m_tabbladen, &QTabWidget::tabCloseRequested, this, &Hoofdvenster::sluitTab);
}

void Hoofdvenster::voegToe(Hoofdpagina* pagina) {
    const int index = m_tabbladen->addTab(pagina, menutekst(pagina->titel()));
    // A quiet cross in the interface's own ink, like the rest of the window.
    auto* sluit = new QToolButton;
    sluit->setAutoRaise(true);
    sluit->setCursor(Qt::ArrowCursor);
    sluit->setFocusPolicy(Qt::NoFocus);
    sluit->setIcon(Iconen::icoon(u"xmark"_s, Palet::secundair()));
    sluit->setIconSize(QSize(10, 10));
    sluit->setFixedSize(18, 18);
    sluit->setAccessibleName(u"Sluiten"_s);
    connect(sluit, &QToolButton::clicked, this, [this, pagina] { sluitTab(m_tabbladen->indexOf(pagina)); });
    m_tabbladen->tabBar()->setTabButton(index, QTabBar::RightSide, sluit);
    connect(pagina, &Hoofdpagina::titelGewijzigd, this, [this, pagina] {
        m_tabbladen->setTabText(m_tabbladen->indexOf(pagina), menutekst(pagina->titel()));
        if (pagina == huidigePagina())
            setWindowTitle(ingekort(pagina->titel()));
    });
    m_tabbladen->setCurrentIndex(index);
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
    return m_tabbladen->count() >= 2;
}

void Hoofdvenster::volgHuidige() {
    Hoofdpagina* pagina = huidigePagina();
    m_menu->volg(pagina ? pagina->waarden() : nullptr);
    setWindowTitle(pagina ? ingekort(pagina->titel()) : u"Palvaro"_s);
}

void Hoofdvenster::sluitTab(int index) {
    QWidget* pagina = m_tabbladen->widget(index);
    if (m_tabbladen->count() <= 1) {
        close();
        return;
    }
    m_tabbladen->removeTab(index);
    pagina->deleteLater();
}

void Hoofdvenster::sluitHuidige() {
    sluitTab(m_tabbladen->currentIndex());
}

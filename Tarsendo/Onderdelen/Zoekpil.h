#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QShortcut;
class Getekendeknop;

// The search field of the application: a one-line field in a capsule with a magnifying glass, a
// cross that empties it, and optionally the find shortcut (Ctrl+F). The screen owns the text and
// does the filtering.
class Zoekpil : public QWidget {
    Q_OBJECT

public:
    Zoekpil(const QString& prompt, bool sneltoets, bool inBlad, QWidget* ouder = nullptr);

    QString tekst() const;
    void zetTekst(const QString& tekst);
    bool focus() const;

    // The action that focuses the pill, for the window's "Zoeken" menu command: present only while
    // the pill takes the shortcut outside a sheet.
    std::function<void()> zoekactie();

    QLineEdit* veld() const { return m_veld; }
    Getekendeknop* wisknop() const { return m_wis; }

    QSize sizeHint() const override;

signals:
    void tekstGewijzigd(const QString& tekst);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    // Inside a main window the pill hands its action to the window's "Zoeken" menu item, which
    // then owns Ctrl+F: two owners of one shortcut would leave it doing nothing.
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void neemFocus();

    bool m_sneltoets;
    bool m_inBlad;
    QLineEdit* m_veld;
    Getekendeknop* m_wis;
    QShortcut* m_toets = nullptr;
};

#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;
class Getekendeknop;
class Zoekveldsleutel;

// The search field of the application: a one-line field in a capsule with a magnifying glass, a
// cross that empties it, and optionally the find shortcut (Ctrl+F). The screen owns the text and
// does the filtering. Outside a sheet the shortcut is the window's "Zoeken" menu command, served
// through the window's `Zoekveldsleutel` while the pill is shown; inside a sheet the pill takes Ctrl+F
// itself.
class Zoekpil : public QWidget {
    Q_OBJECT

public:
    Zoekpil(const QString& prompt, bool sneltoets, bool inBlad, QWidget* ouder = nullptr);
    ~Zoekpil() override;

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
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    bool event(QEvent* gebeurtenis) override;

private:
    void neemFocus();
    void werkPublicatieBij();

    bool m_sneltoets;
    bool m_inBlad;
    QLineEdit* m_veld;
    Getekendeknop* m_wis;
    QPointer<Zoekveldsleutel> m_sleutel;
};

#pragma once

#include <QPointer>
#include <QWidget>

class Administratie;
class Voorkeuren;

// The dismissible hint at the foot of the sidebar's sections: a right-click opens an area in a
// window or tab of its own. Shown once the store has loaded, unless the teacher dismissed it (for
// every account on this computer) or the getting-started card is on screen.
class Zijbalktip : public QWidget {
    Q_OBJECT

public:
    static inline const QString sleutel = QStringLiteral("hint.weg.zijbalk.rechtsklik");

    Zijbalktip(Administratie& administratie, Voorkeuren& voorkeuren, QWidget* ouder = nullptr);

    // Whether the hint should show now.
    bool hoortZichtbaar() const;
    // "Niet meer tonen".
    void sluit();
    // Whether the sidebar has room for the whole hint under its rows; without room it steps aside
    // rather than hide half of itself, its button too, below the fold.
    void zetRuimte(bool ruimte);
    // Shows or hides it by the rule above.
    void werkBij();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPointer<Administratie> m_administratie;
    Voorkeuren& m_voorkeuren;
    bool m_ruimte = true;
};

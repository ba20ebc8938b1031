#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class Draaiwiel;
class Foutblok;
class Merkknop;
class QBoxLayout;
class QLabel;
class QVBoxLayout;
class Sessie;

// The frame of the sign-in screen and the questions after it: a column of 340 points in the middle of
// the window, with the small texts the questions share.
class Vraagkaart : public QWidget {
    Q_OBJECT
public:
    explicit Vraagkaart(QWidget* ouder = nullptr);

    QVBoxLayout* kolom() const { return m_kolom; }
    // A part of the column that comes and goes (an error line): the card grows downwards for it
    // instead of moving up.
    void groeitOmlaag(QWidget* deel);
    // The card that holds `kolom`.
    static Vraagkaart* van(QVBoxLayout* kolom);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Fills `scherm` with a new card and hands back the card's column.
    static QVBoxLayout* vul(QWidget* scherm);

    // A title over an explanation that wraps.
    static QWidget* kop(const QString& titel, const QString& uitleg);
    // "Aangemeld als " and the address, small and quiet.
    static QLabel* aangemeldAls(const QString& email);
    // The busy indicator of a row of buttons; hidden until work runs.
    static Draaiwiel* bezigaanduiding();
    // The foot every question shares: the error block, then "Afmelden" (which signs out of `sessie`)
    // on the left and the busy indicator beside the main button on the right.
    struct Voet {
        Foutblok* fout;
        Merkknop* afmelden;
        Merkknop* hoofdknop;
        Draaiwiel* bezig;
    };
    static Voet voegVoetToe(QVBoxLayout* kolom, const QString& hoofdtitel, Sessie* sessie);
    // The same foot with another left button, which the caller connects ("Annuleer" of a sheet).
    static Voet voegVoetToe(QVBoxLayout* kolom, const QString& linkertitel, const QString& hoofdtitel);
    // Return anywhere in the question presses `knop`.
    static void standaardknop(QWidget* vraag, class QAbstractButton* knop);

protected:
    bool event(QEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    int kolomhoogte() const;
    void plaats();

    QWidget* m_houder;
    QVBoxLayout* m_kolom;
    QList<QPointer<QWidget>> m_groeiers;
    int m_vasteHoogte = 0; // the column's height while none of those parts shows
};

#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class Blokkaart;
class QFont;
class QColor;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;
class Tabelrij;

// The frame of the sheets that mail many families at once (the coming activities, the timetable): a
// sheet of a fixed width whose height follows the window, its head with the close cross over a
// scrolling column of cards, among them the word on top. It is drawn again after a change has run
// its course, since a tick changes the model from inside the checkbox's own signal.
class Gezinnenmailblad : public QDialog {
    Q_OBJECT

public:
    // The ceiling of the sheet's height: the room a window leaves, 680 without one, held to 360–760.
    static int dak(std::optional<int> beschikbaar);

protected:
    // `breedte` wide, as high as the window leaves between `vloer` and `dak`.
    Gezinnenmailblad(const QString& naam, const QString& titel, int breedte, int vloer, QWidget* ouder);

    // The head (a `Bladkop`) with the cross over the scrolling part; the column of cards it returns,
    // 20 in from the edges and 14 between the cards, is the subclass's to fill and end with a stretch.
    QVBoxLayout* bouwKop(QWidget* kop);
    // The card "Een woordje erbij": the message, growing with what is typed from three lines to eight,
    // handed to `zet` at every change, and `onder` below it.
    Blokkaart* woordje(const QString& plaatshouder, const QString& onder, bool kaderloos,
                       std::function<void(const QString& bericht)> zet);
    QPlainTextEdit* bericht() const { return m_bericht; }
    // Shows the model's message unless the field holds it already.
    void zetBericht(const QString& bericht);
    // The line that says there is nothing to list.
    static QLabel* leegregel(const QString& tekst, const QString& naam);
    // A row whose title and subtitle wrap, so a long name or address never widens the sheet.
    static Tabelrij* rekbaar(Tabelrij* rij);
    // A wrapping line with a small symbol in front.
    static QWidget* symboolregel(const QString& symbool, const QString& tekst, const QFont& letters,
                                 const QColor& kleur);

    // Draws once the events of this moment have run.
    void planBijwerken();
    virtual void werkBij() = 0;
    // Each time the sheet shows.
    virtual void begin() = 0;

    void showEvent(QShowEvent* gebeurtenis) override;

private:
    QPlainTextEdit* m_bericht = nullptr;
    bool m_gepland = false;
};

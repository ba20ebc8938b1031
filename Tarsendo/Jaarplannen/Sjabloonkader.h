#pragma once

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QString>

#include <functional>
#include <optional>

class Administratie;
class QVBoxLayout;

// The frame of the two template sheets over a year plan: window-modal, its head over a scrolling
// column and a foot with "Annuleer", drawn again once after a burst of changes, with the question
// and the alert its model asks for. It deletes itself once closed.
class Sjabloonkader : public QDialog {
    Q_OBJECT

public:
    // Opens the sheet `Blad` for the plan of the enrolment or group hour with that id and returns at
    // once.
    template <class Blad>
    static Blad* open(Administratie& administratie, const QString& planId, QWidget* ouder) {
        auto* blad = new Blad(administratie, planId, ouder);
        static_cast<Sjabloonkader*>(blad)->toonOverOuder();
        return blad;
    }

    QMessageBox* vraag() const { return m_vraag; }
    QMessageBox* meldingvenster() const { return m_meldingvenster; }

protected:
    // The sheet is `breedte` wide where the window leaves room, never below `minsteBreedte`, and as
    // high as the window leaves between `vloer` and `dak`.
    struct Maat {
        int breedte;
        int minsteBreedte;
        int vloer;
        int dak;
    };

    Sjabloonkader(const QString& naam, const QString& titel, Maat maat, QWidget* ouder);

    // The head and the scrolling part; the column it returns, 20 in from the edges, is the subclass's
    // to fill and to end with a stretch.
    QVBoxLayout* bouwKop(const QString& titel, const QString& ondertitel, const QString& naamregel,
                         int tussenruimte);
    // Once the column is filled: `links` at the foot's leading end.
    void bouwVoet(const QList<QWidget*>& links = {});
    void toonOverOuder();

    // Draws once the changes that came in one go are over.
    void planBijwerken();
    virtual void werkBij() = 0;

    // Asks while no question is open; `antwoord` hears whether `doe` was chosen.
    void stelVraag(const QString& tekst, const QString& uitleg, const QString& doe,
                   QMessageBox::ButtonRole rol, std::function<void(bool ja)> antwoord);
    // Shows `melding` while no alert is open; `gesloten` hears that the alert went.
    void toonMelding(const std::optional<QString>& melding, std::function<void()> gesloten);

private:
    QMessageBox* m_vraag = nullptr;
    QMessageBox* m_meldingvenster = nullptr;
    bool m_gepland = false;
};

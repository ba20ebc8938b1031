#pragma once

#include <QDialog>

class Bladknop;
class Blokkaart;
class QLabel;
class QVBoxLayout;

// A window-modal sheet 520 wide that changes many records at once: the head with its title, a column
// of the sheet's parts, and a foot with "Annuleer" and "Toepassen", which Return presses while it is
// enabled. The height follows the content.
class Bulkblad : public QDialog {
    Q_OBJECT

public:
    Bladknop* toepasknop() const { return m_toepassen; }
    Bladknop* annuleerknop() const { return m_annuleer; }

protected:
    Bulkblad(const QString& naam, const QString& titel, QWidget* ouder);
    // Opens the sheet window-modal over its parent; it deletes itself once closed.
    static void openModaal(Bulkblad* blad);

    // Where the sheet's parts go, top to bottom.
    QVBoxLayout* inhoud() const { return m_inhoud; }
    // The card "Wat er verandert", for the sheet's ticked rows.
    static Blokkaart* wijzigingskaart();
    // A wrapping line of small text.
    static QLabel* regeltekst(const QString& tekst, const QColor& kleur);
    // A line led by a small symbol, such as a warning; `tekst` is set to its text.
    QWidget* symboolregel(const QString& symbool, const QColor& kleur, QLabel*& tekst) const;
    // Ends the column and adds the foot.
    void sluitAf();
    void maatBij();

    // Hands the change to the model; true when the sheet may close.
    virtual bool voerUit() = 0;

    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void pasToe();

    QVBoxLayout* m_inhoud;
    Bladknop* m_toepassen = nullptr;
    Bladknop* m_annuleer = nullptr;
};

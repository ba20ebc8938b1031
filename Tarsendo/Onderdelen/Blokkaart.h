#pragma once

#include <QWidget>

class QVBoxLayout;

// The card frame of records, settings and sheets: the content 16 points in from the sides and 14
// from top and bottom, on a white rounded card (radius 13) with a hairline rim and a faint shadow.
class Blokkaart : public QWidget {
    Q_OBJECT

public:
    explicit Blokkaart(QWidget* inhoud, QWidget* ouder = nullptr);
    // A card whose content is a column with that room between its parts.
    static Blokkaart* metKolom(int tussenruimte = 6);

    QWidget* inhoud() const { return m_inhoud; }
    // The column of a card made by `metKolom`.
    QVBoxLayout* kolom() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QWidget* m_inhoud;
};

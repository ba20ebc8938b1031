#pragma once

#include <QWidget>

#include <optional>

class Greep;

// The short rounded grip of a column edge.
class Kolomstreepje : public QWidget {
    Q_OBJECT

public:
    explicit Kolomstreepje(QWidget* ouder = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

// A side column of a width the teacher sets by dragging its edge, between `kleinste` and `grootste`.
// Every width of a drag is reported; the caller may keep it.
class VersleepbareKolom : public QWidget {
    Q_OBJECT

public:
    enum class Rand { leading, trailing };

    VersleepbareKolom(QWidget* inhoud, double breedte, double kleinste, double grootste, Rand rand,
                      QWidget* ouder = nullptr);

    // The new width of a drag: the start plus the movement (negated on the leading edge), raised to
    // `kleinste`, then lowered to `grootste`.
    static double gesleept(double begin, double verschuiving, Rand rand, double kleinste, double grootste);

    double breedte() const { return m_breedte; }
    void zetBreedte(double breedte);
    Greep* greep() const { return m_greep; }

    // The most room its host leaves it, its grip included; none leaves it all it wants. Short of its
    // width it gives way, down to `kleinste`; short of that it folds away, its width kept for later.
    void zetRuimte(std::optional<int> ruimte);
    // The width it takes when shown, its grip included: none while it is folded.
    int beslag() const;

signals:
    void breedteGewijzigd(double breedte);

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    QWidget* m_inhoud;
    double m_breedte;
    double m_kleinste;
    double m_grootste;
    Rand m_rand;
    Greep* m_greep;
    std::optional<int> m_ruimte;
};

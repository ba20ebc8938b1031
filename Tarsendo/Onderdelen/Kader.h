#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;
class QToolButton;

struct Kaderstijl {
    bool strak = false; // tight padding
    bool fout = false;  // the error look
    bool kaal = false;  // no fill
};

// A framed box around a field or a value; `fout` (orange) wins over `kaal`.
class Kader : public QWidget {
    Q_OBJECT

public:
    using Stijl = Kaderstijl;

    explicit Kader(QWidget* inhoud, Stijl stijl = {}, QWidget* ouder = nullptr);

    void zetStijl(Stijl stijl);
    const Stijl& stijl() const { return m_stijl; }
    QColor vulling() const;
    QColor rand() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Stijl m_stijl;
};

// The small label above a field, in capitals.
class Veldlabel : public QWidget {
    Q_OBJECT

public:
    explicit Veldlabel(const QString& tekst, QWidget* ouder = nullptr);
    QString getoond() const;
    void zetTekst(const QString& tekst);

private:
    QLabel* m_label;
};

// Form fields in columns: `kolommen` equal columns, or as many columns of at least `minimum` as fit.
class Veldenrij : public QWidget {
    Q_OBJECT

public:
    Veldenrij(double minimum, std::optional<int> kolommen, QWidget* ouder = nullptr);

    void voegToe(QWidget* veld);
    int aantalKolommen() const;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void herschik();

    double m_minimum;
    std::optional<int> m_kolommen;
    QList<QWidget*> m_velden;
    int m_geschikt = 0;
};

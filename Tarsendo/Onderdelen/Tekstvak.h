#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QPlainTextEdit;
class Voorkeuren;

// The grip in the bottom-right corner of a text box or the edge of a column: while dragged it
// follows the start value plus the pointer's movement in the window, clamped on every change.
class Greep : public QWidget {
    Q_OBJECT

public:
    enum class Richting { verticaal, horizontaal };

    Greep(Richting richting, QWidget* ouder = nullptr);

    // The start value is taken at the first change of a drag and kept until it ends.
    std::function<double()> huidige;
    std::function<void(double begin, double verschuiving)> sleep;
    std::function<void()> losgelaten;

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    Richting m_richting;
    std::optional<QPointF> m_neer;
    std::optional<double> m_begin;
};

// A multi-line text box whose height the teacher sets by dragging the grip, between 30 and 900.
class Tekstvak : public QWidget {
    Q_OBJECT

public:
    static constexpr double kleinste = 30, grootste = 900;

    Tekstvak(const QString& tekst, double hoogte, bool kaal, QWidget* ouder = nullptr);

    static double gesleept(double begin, double verschuiving);

    QString tekst() const;
    void zetTekst(const QString& tekst);
    double hoogte() const { return m_hoogte; }
    void zetHoogte(double hoogte);
    QPlainTextEdit* editor() const { return m_editor; }
    Greep* greep() const { return m_greep; }

signals:
    void tekstGewijzigd(const QString& tekst);
    void hoogteGesleept(double hoogte); // during a drag
    void losgelaten();                  // once per drag, at release

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    QPlainTextEdit* m_editor;
    Greep* m_greep;
    double m_hoogte;
};

enum class Veldstijl { kaart, rustig };

// One titled lesson field.
struct Lesveld {
    QString label;
    QString tekst;
    QString symbool;
    std::optional<QString> uitleg;
    std::optional<QString> aanzet;
    QWidget* extra = nullptr;
};

// Two lesson fields side by side or stacked whose text boxes always share one height, stored under
// the caller's key once per drag.
class Veldenpaar : public QWidget {
    Q_OBJECT

public:
    Veldenpaar(Lesveld links, Lesveld rechts, bool naastElkaar, Veldstijl stijl, Voorkeuren& voorkeuren,
               const QString& sleutel, double standaard, QWidget* ouder = nullptr);

    double hoogte() const;
    Tekstvak* linkervak() const { return m_vakken[0]; }
    Tekstvak* rechtervak() const { return m_vakken[1]; }

signals:
    void linksGewijzigd(const QString& tekst);
    void rechtsGewijzigd(const QString& tekst);

private:
    QWidget* maakVeld(const Lesveld& veld, int plaats);
    void toonHoogte();

    Veldstijl m_stijl;
    Voorkeuren& m_voorkeuren;
    QString m_sleutel;
    double m_standaard;
    std::optional<double> m_tijdensSlepen;
    Tekstvak* m_vakken[2] = {nullptr, nullptr};
};

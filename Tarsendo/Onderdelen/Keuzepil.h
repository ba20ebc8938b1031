#pragma once

#include "Tarsendo/Onderdelen/Getekendeknop.h"

class Keuzelijst;

// A compact pop-up choice: a capsule with a text and a small chevron that opens a menu of choices.
// `leeg` is the quiet look, `klein` the small variant.
class Keuzepil : public Getekendeknop {
    Q_OBJECT

public:
    Keuzepil(const QString& tekst, bool leeg = false, bool klein = false, QWidget* ouder = nullptr);

    Keuzelijst* keuzes() const { return m_keuzes; }

    QFont letters() const;
    QColor inkt() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool m_leeg;
    bool m_klein;
    Keuzelijst* m_keuzes;
};

// The borderless menu button of a choice row: the current name, cut off at its end when too long,
// never wider than the name needs.
class Menuknop : public Getekendeknop {
    Q_OBJECT

public:
    explicit Menuknop(const QString& tekst, QWidget* ouder = nullptr);

    Keuzelijst* keuzes() const { return m_keuzes; }
    // The text in the secondary colour instead of the primary one.
    void zetGedempt(bool gedempt);
    bool gedempt() const { return m_gedempt; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {24, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override;
    // What a click opens: the menu below the button.
    virtual void openKeuzes();

private:
    Keuzelijst* m_keuzes;
    bool m_gedempt = false;
};

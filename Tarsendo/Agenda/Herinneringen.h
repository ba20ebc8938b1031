#pragma once

#include <QWidget>

class Administratie;

// The banner about coming activities above a day's lessons. There is nothing to remind of yet, so it
// stays hidden and takes no room.
class Herinneringen : public QWidget {
    Q_OBJECT

public:
    explicit Herinneringen(Administratie& administratie, QWidget* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }

private:
    Administratie& m_administratie;
};

#include "Tarsendo/Venster/Sjabloonvenster.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Jaarplannen/Sjabloonblad.h"
#include "Tarsendo/Venster/SjabloonvensterModel.h"

#include <QTimer>
#include <QVBoxLayout>

Sjabloonvenster::Sjabloonvenster(Werkplek& werkplek, std::optional<QString> id, QWidget* ouder)
    : QWidget(ouder), m_model(new SjabloonvensterModel(werkplek, std::move(id), this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(960, 560);
    resize(beginmaat);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    if (const std::shared_ptr<Administratie> a = m_model->administratie()) {
        m_blad = new Sjabloonblad(new SjabloonbladModel(*a, *m_model->id()));
        lagen->addWidget(m_blad);
        // The sheet's store lives as long as this window, which may outlast the main window's.
        connect(this, &QObject::destroyed, this, [houder = a] {});
    }
    setWindowTitle(m_model->titel());
    connect(m_model, &SjabloonvensterModel::titelGewijzigd, this,
            [this] { setWindowTitle(m_model->titel()); });
    // Later, not in the middle of the store's or workspace's signal.
    connect(m_model, &SjabloonvensterModel::ongeldig, this,
            [this] { QTimer::singleShot(0, this, &QWidget::close); });
}

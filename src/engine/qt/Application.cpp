#include "engine/qt/Application.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace plinkary {

void EnsureApplication() {
    if (QCoreApplication::instance()) {
        return;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    // Qt keeps these, and the application has to outlive every engine of the process.
    static int count = 1;
    static char name[] = "plinkary";
    static char* arguments[] = {name, nullptr};
    new QGuiApplication(count, arguments);
}

} // namespace plinkary

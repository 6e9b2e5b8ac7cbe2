#include "engine/qt/Application.h"

#include "engine/widgets/EmojiFont.h"
#include "foundation/Log.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace plinkary {

void LogQtMessages() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // The game keeps nothing in the runtime folder whose absence this is about.
        if (!message.startsWith("QStandardPaths:")) {
            const bool isError = type == QtCriticalMsg || type == QtFatalMsg;
            Log::Write(isError ? LogType::Error : LogType::Warning, message.toStdString());
        }
    });
}

void EnsureApplication() {
    if (QCoreApplication::instance()) {
        return;
    }
    LogQtMessages();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    // Qt keeps these, and the application has to outlive every engine of the process.
    static int count = 1;
    static char name[] = "plinkary";
    static char* arguments[] = {name, nullptr};
    new QGuiApplication(count, arguments);
    EmojiFont::Install();
}

} // namespace plinkary

// One Qt application for the whole test run; screens are drawn offscreen.
#include <QApplication>
#include <gtest/gtest.h>

namespace {

// The offscreen platform says so whenever a window is raised or sized; that
// is expected here and only hides real messages.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (message.contains(QLatin1String("not accepted by receiving widget"))) return;
    qt_message_output(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(quietOffscreen);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    // The toolkit runs threads of its own: death tests re-run the program.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

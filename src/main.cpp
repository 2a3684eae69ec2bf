// Tumbrix II: starts the toolkit, the services of a run and the first screen.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <filesystem>
#include <thread>

#include "frontend/front_end.h"
#include "game/program.h"
#include "platform/qt/qt_services.h"
#include "platform/runtime.h"
#include "platform/system_random.h"
#include "scores/score_screens.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tumbrix II"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Reading the list of installed fonts takes longer than building the
    // first screen; it runs meanwhile, and the first text drawn finds it done.
    std::thread fontList([] { QFontDatabase::families(); });

    using namespace tumbrix;
    platform::QtTimeSource time;
    platform::QtSoundOutput sound;
    sound.loadInBackground();
    platform::SystemRandom random;
    platform::QtProgramEnd end;
    platform::Runtime runtime(time, sound, random, end, std::filesystem::current_path());
    time.attach(runtime.scheduler());

    int status = 0;
    {
        game::Program program(runtime);
        scores::ScoreScreens scoreScreens(program);
        frontend::FrontEnd frontEnd(program);
        runtime.dispatch([&frontEnd] { frontEnd.start(); });
        status = QApplication::exec();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fontList.join();
    return status;
}

// The art generator, run while the game is built: draws every picture and
// pointer of the picture book and synthesises every clip of the clip list
// into OUTDIR, together with OUTDIR/art.qrc that lists them for the resource
// compiler. The game then starts with all its art ready instead of painting
// textures and synthesising sound before its first frame.
//
//   tumbrix_make_art OUTDIR

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "assets/clip_list.h"
#include "assets/picture_book.h"
#include "assets/picture_file.h"

namespace {

using namespace tumbrix::assets;

struct Job {
    QString path;  // inside OUTDIR, also the resource path
    std::function<QByteArray()> make;
    QByteArray bytes;
};

// A key is a resource path as it stands: no empty, "." or ".." parts.
bool usablePath(const std::string& key) {
    const QString path = QString::fromStdString(key);
    return !path.isEmpty() && !path.startsWith(QLatin1Char('/')) && QDir::cleanPath(path) == path &&
           !path.startsWith(QLatin1String("../")) && path != QLatin1String("..");
}

// Nothing for a drawing that came out empty, which stops the build.
QByteArray encoded(const QImage& image, int hotX = 0, int hotY = 0) {
    return image.isNull() ? QByteArray() : encodePicture(image, hotX, hotY);
}

// Each picture or clip is made on its own, so the jobs are shared out among threads.
void runAll(std::vector<Job>& jobs) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) jobs[i].bytes = jobs[i].make();
    };
    const unsigned count = std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < count; ++t) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing text needs the font database of a GUI application, never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tumbrix_make_art OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    std::vector<Job> jobs;
    const PictureBook& book = pictureBook();
    for (const auto& [key, draw] : book.pictures()) {
        if (!usablePath(key)) {
            std::fprintf(stderr, "picture key not usable as a resource path: %s\n", key.c_str());
            return 1;
        }
        jobs.push_back({"pictures/" + QString::fromStdString(key), [&draw = draw] { return encoded(draw()); }, {}});
    }
    for (const auto& [key, cursor] : book.cursors()) {
        if (!usablePath(key)) {
            std::fprintf(stderr, "pointer key not usable as a resource path: %s\n", key.c_str());
            return 1;
        }
        jobs.push_back({"cursors/" + QString::fromStdString(key),
                        [&cursor = cursor] { return encoded(cursor.draw(), cursor.hotX, cursor.hotY); }, {}});
    }
    for (const auto& [name, recipe] : clipList()) {
        if (!usablePath(name)) {
            std::fprintf(stderr, "clip name not usable as a resource path: %s\n", name.c_str());
            return 1;
        }
        jobs.push_back({"clips/" + QString::fromStdString(name), [&recipe = recipe] { return synthesiseClip(recipe); }, {}});
    }
    runAll(jobs);

    // Start afresh, so that a key taken out of the book leaves nothing behind.
    for (const char* folder : {"pictures", "cursors", "clips"}) QDir(out.filePath(folder)).removeRecursively();
    QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const Job& job : jobs) {
        const QString file = out.filePath(job.path);
        if (job.bytes.isEmpty()) {
            std::fprintf(stderr, "nothing was made for %s\n", qPrintable(job.path));
            return 1;
        }
        if (!out.mkpath(QFileInfo(file).path())) {
            std::fprintf(stderr, "could not make the folder of %s\n", qPrintable(file));
            return 1;
        }
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(job.bytes) != job.bytes.size()) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
            return 1;
        }
        qrc += "  <file>" + job.path.toHtmlEscaped().toUtf8() + "</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    QFile list(out.filePath("art.qrc"));
    if (!list.open(QIODevice::WriteOnly) || list.write(qrc) != qrc.size()) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(list.fileName()));
        return 1;
    }
    return 0;
}

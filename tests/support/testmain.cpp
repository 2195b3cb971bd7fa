// Runs every test class registered in this executable; fails if any fails.
#include "testsupport.h"

#include "platform/formats.h"

#include <QApplication>
#include <QTest>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    Formats::apply(); // as the program does at start-up
    int failures = 0;
    for (auto &[name, make] : TestRegistry::all()) {
        std::unique_ptr<QObject> test(make());
        // An error thrown out of a test function (an archive read from a
        // missing fixture, say) is already reported as that function's
        // failure: the other classes still run, and nothing aborts.
        try {
            failures += QTest::qExec(test.get(), argc, argv);
        } catch (...) {
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

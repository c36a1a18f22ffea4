// Reads the pictures named on the command line on worker threads only, one
// thread after another, as a run's frame loaders do, then exits. Run under
// valgrind by ctest: Qt's image plugins once took the first worker thread for
// the program's main thread and read that ended thread's freed data at exit.
#include <cstdio>
#include <thread>

#include "platform/pictures/Picture.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        for (int round = 0; round < 2; ++round) {
            std::thread loader([path = argv[i]] {
                sw::gdi::LoadFailure why = sw::gdi::LoadFailure::kNone;
                if (!sw::pictures::ReadPicture(path, &why)) {
                    std::fprintf(stderr, "%s gave no picture\n", path);
                    std::_Exit(2);
                }
            });
            loader.join();
        }
    }
    return 0;
}

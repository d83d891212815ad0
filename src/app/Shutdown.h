#pragma once
// How the process ends, whichever way out was taken (the window closed, the
// quit question answered, the last of --frames run, the autoplayer done,
// SIGTERM or SIGINT). Finish takes the steps in this order:
//  1. the application's quit notification, on which the game saves what
//     changed in its last frames (a save event of the storage);
//  2. the preference store's final flush, after which the store closes,
//     while the crash log still takes the lines that flush may log;
//  3. the logs go last, with the process's statics; a line logged after the
//     crash log is gone goes to stderr.
// A final flush that fails is reported on stderr and the exit code says so.

namespace engine {
class Engine;
class FrameLoop;
}  // namespace engine

namespace app {

class Shutdown {
public:
    // The exit code when the last save could not be written.
    static constexpr int kExitSaveFailed = 3;

    // From now on SIGTERM and SIGINT end the loop after the frame in
    // progress, as closing the window does; a second one ends the process
    // at once.
    static void CatchTerminationSignals(engine::FrameLoop& loop);

    // Steps 1 and 2 above; returns `exitCode`, or kExitSaveFailed when the
    // final flush failed.
    static int Finish(engine::Engine& engine, int exitCode);
};

}  // namespace app

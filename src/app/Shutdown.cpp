#include "app/Shutdown.h"

#include <csignal>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/io/PreferenceStore.h"

namespace app {
namespace {

volatile std::sig_atomic_t terminationAsked = 0;

void OnTerminationSignal(int) { terminationAsked = 1; }

}  // namespace

void Shutdown::CatchTerminationSignals(engine::FrameLoop& loop) {
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // The first signal asks politely; the default action comes back for a
    // second one, should the way out ever hang.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    engine::FrameLoop* target = &loop;
    loop.AddPhaseHandler(engine::Phase::EarlyUpdate, [target](const engine::Time&) {
        if (terminationAsked) target->RequestQuit();
    });
}

int Shutdown::Finish(engine::Engine& engine, int exitCode) {
    engine.App().NotifyQuit();
    if (engine::PreferenceStore::Instance().Close()) return exitCode;
    std::fprintf(stderr,
                 "vialmix: the last save could not be written (see the error above); "
                 "progress since the last successful save is lost\n");
    return kExitSaveFailed;
}

}  // namespace app

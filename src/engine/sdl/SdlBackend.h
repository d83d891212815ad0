#pragma once
// engine/sdl: the SDL drivers: window, input, render device and audio device
// behind the engine's interfaces. The only folder that includes SDL headers;
// uses core, render and audio.
//
// The windowed driver: an SDL window and renderer, mouse and touch as
// pointers, Escape and the Android back key as the back key, minimise and
// restore as pause and resume, focus changes, window close as quit. It paces
// frames to the target frame rate when vertical sync is off or unavailable,
// and can write a screenshot after a given number of frames and then quit.
// No SDL type appears here; the SDL objects live in SdlBackend.cpp.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/render/FontTable.h"
#include "engine/render/RenderDevice.h"
#include "engine/sdl/SdlAudio.h"

namespace engine {

struct SdlSettings {
    std::string title = "Vialmix";
    int width = 540;   // window size in screen points; portrait by default
    int height = 960;
    bool resizable = true;
    bool highDpi = true;
    bool vSync = true;
    bool softwareRenderer = false;  // the CPU renderer (tests, Xvfb)
    std::string spritesFolder;      // sprite PNGs
    std::string soundsFolder;       // sound WAVs
    FontTable fonts = FontTable::Default();
    // Simulated device insets, in drawable pixels: notch strip at the top,
    // home-bar strip at the bottom (both outside the safe area) and the ad
    // banner's height above the bottom strip.
    int safeTop = 0;
    int safeBottom = 0;
    int bannerHeight = 0;
    // When set, after `screenshotFrames` presented frames the frame is written
    // as a PNG to this path and quit is requested.
    std::string screenshotPath;
    int screenshotFrames = -1;
    Color clearColor{0.07f, 0.09f, 0.16f, 1.f};
};

class SdlBackend final : public Backend {
public:
    // Opens the window. Null with `error` set when video can't start (no
    // display); audio failing only makes the game silent.
    static std::unique_ptr<SdlBackend> Create(const SdlSettings& settings, std::string& error);
    ~SdlBackend() override;

    double AdvanceClock() override;
    double RealTimeSinceStartup() const override;
    void PollEvents(Input& input, Application& app) override;
    void Present(const Time& time) override;
    ScreenInfo Screen() const override;
    // Some network while an interface other than loopback is up.
    NetworkReachability Reachability() const override;

    RenderDevice& Device();
    SdlAudio& Audio();
    // Height of the simulated banner, in drawable pixels.
    int BannerHeight() const;
    int FramesPresented() const;

    // The current back buffer as RGBA rows, top row first (width*height*4).
    std::vector<unsigned char> ReadPixels(int& width, int& height);
    // Writes the current back buffer as a PNG; false with `error` set.
    bool SaveScreenshot(const std::string& path, std::string& error);

    // For tests: queue a platform event as the window system would deliver it.
    enum class SyntheticEvent { Close, Minimise, Restore, FocusLost, FocusGained, Escape, AndroidBack, LowMemory };
    void Push(SyntheticEvent event);

    struct Data;

private:
    SdlBackend();
    std::unique_ptr<Data> data;
};

}  // namespace engine

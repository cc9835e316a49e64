// The native methods of app.varnole.HostActivity, whose source says what each is for.

#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/EntryPoints.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/Window.h"
#include "engine/services/SqliteStore.h"
#include "host/jni/JniBridge.h"

#include <atomic>
#include <thread>
#include <utility>

using namespace engine;

namespace {

struct Launch {
    std::string assetFolder;
    std::string dataFolder;
    Size screen;
    bool headless;
};

/// Everything that lives from launch to shutDown.
struct RunningGame {
    // The members are built in the order of their declarations below, and later ones use earlier
    // ones: the window asks application for its attributes, platform takes store, audio and host,
    // and runtime needs a renderer. Destruction runs the other way, so the runtime goes first. If
    // anything here throws, the members built so far are destroyed and g_game stays null.
    RunningGame(JNIEnv* env, jobject activity, const Launch& launch)
        : store(launch.dataFolder), host(env, activity),
          window(launch.headless ? nullptr
                                 : std::make_unique<Window>(
                                       Window::Settings{"Varnole", launch.screen, application.viewAttributes()})),
          audio(launch.headless ? std::make_unique<AudioPlayer>() : std::make_unique<SdlAudio>(launch.assetFolder)),
          platform{store, *audio, host, launch.assetFolder, launch.dataFolder},
          runtime(application, platform, window ? window->renderer() : noPicture)
    {
        runtime.scenes().setView(std::make_unique<View>("varnole", launch.screen));
        runtime.launch();
    }

    const std::thread::id thread = std::this_thread::get_id();
    SqliteStore store;
    jni::JniBridge host;
    AppDelegate application;
    Renderer noPicture;
    std::unique_ptr<Window> window;
    std::unique_ptr<AudioPlayer> audio;
    Platform platform;
    Runtime runtime;
};

/// A plain pointer: if the process exits without shutDown, the JVM is gone before a destructor would run.
RunningGame* g_game = nullptr;
// Set while a call is under way. A second call is refused instead of waiting, because one made
// from inside the first, on the same thread, would wait for itself for ever.
std::atomic_flag g_driving;

void throwToJava(JNIEnv* env, const char* message)
{
    // An exception that is already pending is kept, as JNI allows neither FindClass nor ThrowNew
    // while there is one. ThrowNew only marks the exception; Java sees it once the native method
    // returns.
    if (!env->ExceptionCheck())
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), message);
}

/// Runs `work` unless it is out of turn, and lets no C++ exception unwind into the JVM.
void inTurn(JNIEnv* env, const std::function<void()>& work)
{
    // Returns without clearing the flag, which belongs to the call that set it.
    if (g_driving.test_and_set())
        return throwToJava(env, "the game is in the middle of another call");
    try {
        // Without a game any thread may pass, and the one that launches becomes the owner.
        if (g_game && g_game->thread != std::this_thread::get_id())
            throw std::logic_error("the game belongs to the thread that launched it");
        work();
    } catch (const std::exception& error) {
        throwToJava(env, error.what());
    }
    g_driving.clear();
}

void drive(JNIEnv* env, const std::function<void(Runtime&)>& work)
{
    // Without a game the work is skipped silently, so input before launch or after shutDown does
    // nothing.
    inTurn(env, [&] {
        if (g_game)
            work(g_game->runtime);
    });
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_app_varnole_HostActivity_callCppCallback(JNIEnv*, jobject)
{
    // Not wrapped in inTurn, so it is not refused when Java calls it in the middle of another
    // call.
    callCppCallback();
}

JNIEXPORT void JNICALL Java_app_varnole_HostActivity_cppRewaredVideo(JNIEnv*, jobject)
{
    cppRewaredVideo();
}

JNIEXPORT void JNICALL Java_app_varnole_HostActivity_cppPushItem(JNIEnv*, jobject, jint kind, jfloat value1,
                                                                 jfloat value2)
{
    cppPushItem(kind, value1, value2);
}

JNIEXPORT void JNICALL Java_app_varnole_HostActivity_launch(JNIEnv* env, jobject activity, jstring assetFolder,
                                                            jstring dataFolder, jint width, jint height,
                                                            jboolean headless)
{
    inTurn(env, [&] {
        if (g_game)
            throw std::logic_error("the game has been launched already");
        if (width <= 0 || height <= 0)
            throw std::invalid_argument("the screen has no size");
        // g_game is set only once the constructor has finished, so Java can try again after a
        // failed launch.
        g_game = new RunningGame(env, activity,
                                 {.assetFolder = jni::toUtf8(env, assetFolder),
                                  .dataFolder = jni::toUtf8(env, dataFolder),
                                  .screen = {static_cast<float>(width), static_cast<float>(height)},
                                  .headless = headless != JNI_FALSE});
    });
}

JNIEXPORT void JNICALL Java_app_varnole_HostActivity_runWindow(JNIEnv* env, jobject)
{
    drive(env, [](Runtime& runtime) {
        // The turn is held until the window's loop ends, so step, touch and the like are refused
        // meanwhile. A headless game returns at once.
        if (g_game->window)
            g_game->window->run(runtime);
    });
}

JNIEXPORT jboolean JNICALL Java_app_varnole_HostActivity_step(JNIEnv* env, jobject)
{
    // Stays false without a game or after an exception, so a loop on the result stops.
    bool goesOn = false;
    drive(env, [&](Runtime& runtime) {
        runtime.step();
        if (g_game->window)
            runtime.drawFrame();
        goesOn = !runtime.scenes().hasEnded();
    });
    return goesOn;
}

JNIEXPORT void JNICALL Java_app_varnole_HostActivity_touch(JNIEnv* env, jobject, jint phase, jint id, jfloat x,
                                                           jfloat y)
{
    drive(env, [&](Runtime& runtime) {
        // Java passes a plain number, so it is checked against the range from 0 to Cancelled
        // before the cast.
        if (phase < 0 || phase > static_cast<int>(TouchPhase::Cancelled))
            throw std::invalid_argument("no such touch phase");
        runtime.input().touch(static_cast<TouchPhase>(phase), {{id, {x, y}}});
    });
}

JNIEXPORT void JNICALL Java_app_varnole_HostActivity_backKey(JNIEnv* env, jobject)
{
    drive(env, [](Runtime& runtime) { runtime.input().backKey(); });
}

JNIEXPORT void JNICALL Java_app_varnole_HostActivity_typeText(JNIEnv* env, jobject, jstring text)
{
    drive(env, [&](Runtime& runtime) { runtime.input().typeText(jni::toUtf8(env, text)); });
}

JNIEXPORT void JNICALL Java_app_varnole_HostActivity_backspace(JNIEnv* env, jobject)
{
    drive(env, [](Runtime& runtime) { runtime.input().backspace(); });
}

JNIEXPORT void JNICALL Java_app_varnole_HostActivity_setForeground(JNIEnv* env, jobject, jboolean foreground)
{
    // std::function calls the chosen member function on the runtime that drive passes.
    drive(env, foreground ? &Runtime::enterForeground : &Runtime::enterBackground);
}

JNIEXPORT void JNICALL Java_app_varnole_HostActivity_shutDown(JNIEnv* env, jobject)
{
    // g_game is null before the destructors run, so launch can start a new game afterwards. A
    // second shutDown deletes null, which does nothing.
    inTurn(env, [] { delete std::exchange(g_game, nullptr); });
}

} // extern "C"

import app.varnole.HostActivity;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CompletableFuture;

/** Java hosts that play the game: TestHost SCENARIO ASSET_FOLDER DATA_FOLDER. */
public class TestHost {
    static final List<String> calls = new ArrayList<>();
    static String assets;
    static String data;
    static HostActivity game;

    static class Bare extends HostActivity {}

    static class Faulty extends HostActivity {
        static Object getJavaActivity() { return game; }
        static boolean isGPGSupported() { throw new RuntimeException("no service"); }
        int jni_getLanguage() { throw new RuntimeException("no language"); }
        void jni_IGA_popup() { shutDown(); }
    }

    static class Complete extends HostActivity {
        static WeakReference<Object> earlier = new WeakReference<>(null);

        /** A new one each time. A first launch asks twice, so a leaked reference would still hold the first. */
        static Object getJavaActivity() {
            System.gc();
            if (earlier.get() != null)
                calls.add("leak");
            Object activity = new Complete();
            earlier = new WeakReference<>(activity);
            return activity;
        }

        int jni_getLanguage() { calls.add("language"); return 5; }
        void jni_IGA_pushon() { calls.add("push on"); }
        void jni_IGA_popup() { calls.add("popup"); }
        void jni_IGA_endSession() { calls.add("end session"); }
        boolean jni_SN_isVideo() { return true; }
        void jni_SN_video() { calls.add("video"); }
        static void openURL(String url) { calls.add("open " + url.contains("://")); }
        static boolean isGPGSupported() { return true; }
        static void openLeaderboard(int board) { calls.add("board " + board); }
        static void submitScoreToLeaderboard(int score) { calls.add("score " + score); }
        static void openAchievement(int id) { calls.add("achievement " + id); }
        static void updateAchievement(int progress) { calls.add("progress " + progress); }
        static int collectScore() { calls.add("collect on " + Thread.currentThread().getName()); return 7; }
    }

    public static void main(String[] arguments) {
        String scenario = arguments[0];
        assets = arguments[1];
        data = arguments[2];
        game = scenario.equals("bare") ? new Bare() : scenario.equals("faulty") ? new Faulty() : new Complete();

        callEntryPoints(9);
        game.launch(assets, data, 540, 960, !scenario.equals("window"));
        if (scenario.equals("window"))
            game.runWindow();
        else if (scenario.equals("launch"))
            expectCalls("language", "push on");
        else
            play();
        game.shutDown();
        callEntryPoints(9);
        check(!game.step(), "a step after the shutdown");
    }

    static void play() {
        step(300);
        tap(540, 250); // Start
        step(90);
        if (game instanceof Complete)
            useEveryKindOfCall();
        game.backKey();
        step(30);
        tap(720, 665); // Yes
        step(30);
        check(!game.step(), "the game goes on after its exit dialog");
    }

    static void useEveryKindOfCall() {
        expectCalls("push on", "popup", "board 3", "score 1", "achievement 0", "progress 100");

        game.setForeground(false);
        callEntryPoints(3);
        step(5);
        expectCalls();
        game.setForeground(true);
        step(5);
        expectCalls("collect on main");

        tap(117, 1610); // the options
        step(30);
        tap(760, 310); // More games
        expectCalls("open true");
        game.backKey();
        step(30);

        tap(280, 510); // Normal, while the creature rests
        step(30);
        tap(720, 665); // the video
        step(30);
        expectCalls("video");
        CompletableFuture.runAsync(game::cppRewaredVideo).join();
        step(1);

        expectRefusal(() -> game.launch(assets, data, 540, 960, true));
        CompletableFuture.runAsync(() -> expectRefusal(game::step)).join();
    }

    static void callEntryPoints(float multiplier) {
        CompletableFuture.runAsync(() -> {
            game.callCppCallback();
            game.cppPushItem(0, multiplier, 10);
        }).join();
    }

    static void step(int steps) {
        for (int i = 0; i < steps; ++i)
            game.step();
    }

    /** In the game's own coordinates. */
    static void tap(float x, float y) {
        game.touch(HostActivity.TOUCH_BEGAN, 0, x / 2, (1920 - y) / 2);
        game.touch(HostActivity.TOUCH_ENDED, 0, x / 2, (1920 - y) / 2);
        step(1);
    }

    static void expectCalls(String... expected) {
        check(calls.equals(List.of(expected)), "got " + calls + " in place of " + List.of(expected));
        calls.clear();
    }

    static void expectRefusal(Runnable call) {
        try {
            call.run();
        } catch (IllegalStateException refusal) {
            return;
        }
        check(false, "a call out of turn went through");
    }

    static void check(boolean holds, String fault) {
        if (!holds)
            throw new AssertionError(fault);
    }
}

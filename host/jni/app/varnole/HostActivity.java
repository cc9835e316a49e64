package app.varnole;

/**
 * The native side of a Java host. A host extends this class with the static and instance methods that
 * the game calls by name (see QmxNativeBridge.cpp and GameSharing.cpp); one that it lacks, or that
 * throws, is logged and skipped.
 */
public abstract class HostActivity {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    static {
        System.loadLibrary("varnole");
    }

    // These three may be called from any thread and at any time. They take effect in the game's next
    // step, and not at all before the launch or after the end.

    /** A score of the game service is ready for collectScore. */
    public final native void callCppCallback();

    /** The rewarded video has been watched. */
    public final native void cppRewaredVideo();

    /** An item from a push notification; for a boost (kind 0), the multiplier and the minutes. */
    public final native void cppPushItem(int kind, float value1, float value2);

    // The rest drive the game, of which a process has one at a time. They belong to the thread that
    // launched it and are not for use inside a method that the game has called; out of turn they throw
    // IllegalStateException. Before the launch and after the shutdown they do nothing.

    /**
     * Starts the game on a screen of this size, in a window with sound or else with neither.
     *
     * @throws IllegalStateException if the data folder or the display cannot be used
     */
    public final native void launch(String assetFolder, String dataFolder, int width, int height, boolean headless);

    /** Runs the window's own loop, input included, until the game ends. Returns at once when headless. */
    public final native void runWindow();

    /** For a host with a loop of its own: one sixtieth of a second. False once the game has ended. */
    public final native boolean step();

    /** In pixels from the top left. The id is 0 or more and stays with its finger. */
    public final native void touch(int phase, int id, float x, float y);

    public final native void backKey();

    public final native void typeText(String text);

    public final native void backspace();

    public final native void setForeground(boolean foreground);

    /** Ends the game and lets go of the data folder. */
    public final native void shutDown();
}

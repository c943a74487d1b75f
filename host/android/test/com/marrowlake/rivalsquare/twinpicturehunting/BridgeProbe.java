package com.marrowlake.rivalsquare.twinpicturehunting;

/** Drives the game's side of the bridge from Java: its calls into the host and its report slots. */
final class BridgeProbe {
    private BridgeProbe() {}

    static native String callText(String function);

    static native boolean callYes(String function, String arg);

    static native int getLoginType();

    static native void callCommand(String function, String arg, String arg2, int n);

    static native String encrypt(String key, String text);

    static native String decrypt(String key, String text);

    static native String protocolEncode(String key, String text);

    static native String protocolDecode(String key, String text);

    /** Fills the four report slots with recorders. */
    static native void installRecorders();

    /** What the recorders received since the last call, one line each. */
    static native String takeRecords();
}

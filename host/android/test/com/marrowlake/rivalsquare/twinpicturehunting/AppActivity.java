package com.marrowlake.rivalsquare.twinpicturehunting;

import java.nio.charset.StandardCharsets;
import java.security.AlgorithmParameters;
import java.security.MessageDigest;
import java.security.SecureRandom;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Base64;
import java.util.List;
import javax.crypto.Cipher;
import javax.crypto.SecretKey;

/**
 * A test host: the static methods the game calls (some deliberately missing or of the wrong
 * type), the four native report callbacks, and a main that checks both directions.
 */
public final class AppActivity {
    private static final List<String> calls = new ArrayList<>();
    private static int failures = 0;

    private AppActivity() {}

    // ---- native report callbacks -------------------------------------------------------
    static native void onAdsCallback(String placement, int state, boolean flag1, boolean flag2);

    static native void onSignCallback(boolean signedIn);

    static native void onPurchaseCallback(int code, String json);

    static native void onFacebookCallback(boolean ok, String json);

    // ---- host methods ------------------------------------------------------------------
    static boolean checkInternetConnected() {
        return true;
    }

    static String getAppVersion() {
        return "9.8.7";
    }

    static String getUniqueIdentifier() {
        return "device-\u03a9-\ud83c\udfa8";
    }

    static String getUserAgent() {
        return "TestHost/1.0";
    }

    /** Of the wrong type on purpose: the game must not find it. */
    static int getCountry() {
        return 49;
    }

    static String getLanguage() {
        return "de";
    }

    // No getStore, isSignedIn or facebookLogout: those lookups must fail quietly.

    static String encode(String key, String text) {
        try {
            byte[] nonce = new byte[12];
            new SecureRandom().nextBytes(nonce);
            Cipher c = Cipher.getInstance("AES/GCM/NoPadding");
            c.init(Cipher.ENCRYPT_MODE, keyOf(key), gcmParameters(nonce));
            byte[] sealed = c.doFinal(text.getBytes(StandardCharsets.UTF_8));
            byte[] out = new byte[nonce.length + sealed.length];
            System.arraycopy(nonce, 0, out, 0, nonce.length);
            System.arraycopy(sealed, 0, out, nonce.length, sealed.length);
            return Base64.getEncoder().encodeToString(out);
        } catch (Exception e) {
            return "";
        }
    }

    static String decode(String key, String text) {
        try {
            byte[] all = Base64.getDecoder().decode(text);
            if (all.length < 12 + 16) {
                return "";
            }
            Cipher c = Cipher.getInstance("AES/GCM/NoPadding");
            c.init(Cipher.DECRYPT_MODE, keyOf(key), gcmParameters(Arrays.copyOfRange(all, 0, 12)));
            byte[] plain = c.doFinal(all, 12, all.length - 12);
            return new String(plain, StandardCharsets.UTF_8);
        } catch (Exception e) {
            return "";
        }
    }

    // The raw AES key: SHA-256 of the key text.
    private static SecretKey keyOf(String key) throws Exception {
        final byte[] digest = MessageDigest.getInstance("SHA-256")
                .digest(key.getBytes(StandardCharsets.UTF_8));
        return new SecretKey() {
            public String getAlgorithm() {
                return "AES";
            }

            public String getFormat() {
                return "RAW";
            }

            public byte[] getEncoded() {
                return digest.clone();
            }
        };
    }

    // GCM parameters from their DER form: SEQUENCE { OCTET STRING nonce, INTEGER 16 }, a
    // 12-byte nonce and a 16-byte tag.
    private static AlgorithmParameters gcmParameters(byte[] nonce) throws Exception {
        byte[] der = new byte[2 + 2 + nonce.length + 3];
        der[0] = 0x30;
        der[1] = (byte) (der.length - 2);
        der[2] = 0x04;
        der[3] = (byte) nonce.length;
        System.arraycopy(nonce, 0, der, 4, nonce.length);
        der[4 + nonce.length] = 0x02;
        der[5 + nonce.length] = 0x01;
        der[6 + nonce.length] = 16;
        AlgorithmParameters params = AlgorithmParameters.getInstance("GCM");
        params.init(der);
        return params;
    }

    static void initAds() {
        calls.add("initAds");
    }

    static void initGameCenter() {
        calls.add("initGameCenter");
    }

    static void initFacebook() {
        calls.add("initFacebook");
    }

    static void initInapp() {
        calls.add("initInapp");
    }

    static boolean isReadyAds(String placement) {
        return placement.equals("rewarded_video");
    }

    static void playAds(String placement) {
        calls.add("playAds:" + placement);
        onAdsCallback(placement, 2, false, false);
    }

    static void signin() {
        calls.add("signin");
    }

    static String getPlayerID() {
        return "P-1";
    }

    static void facebookLogin() {
        calls.add("facebookLogin");
    }

    static boolean facebookCheckLogin() {
        return true;
    }

    static void buyInapp(String productId) {
        calls.add("buyInapp:" + productId);
        onPurchaseCallback(1, "{\"productid\":\"" + productId + "\"}");
    }

    static void openURL(String url) {
        calls.add("openURL:" + url);
    }

    static void sharedImageAndURL(String text, String imageUrl) {
        calls.add("sharedImageAndURL:" + text + "|" + imageUrl);
    }

    static void setCrashlyics(String userId, int stage) {
        calls.add("setCrashlyics:" + userId + "|" + stage);
    }

    static void fbEventStage(int stage) {
        calls.add("fbEventStage:" + stage);
    }

    /** Throws: the game must come back with nothing and keep working. */
    static void fbEventPlayCount() {
        throw new IllegalStateException("analytics down");
    }

    // ---- the checks -------------------------------------------------------------------
    private static void expect(String what, Object expected, Object actual) {
        if (!expected.equals(actual)) {
            failures++;
            System.err.println("FAIL " + what + ": expected [" + expected + "] got [" + actual
                    + "]");
        }
    }

    private static List<String> takeCalls() {
        List<String> out = new ArrayList<>(calls);
        calls.clear();
        return out;
    }

    public static void main(String[] args) {
        System.load(args[0]);
        System.load(args[1]);
        String unicode = "Zo\u00eb \ud83c\udfa8 \u4e16\u754c";

        // Reports before the slots are filled are dropped.
        onPurchaseCallback(1, "{}");
        onSignCallback(true);
        expect("reports before init", "", BridgeProbe.takeRecords());

        BridgeProbe.installRecorders();
        expect("init calls", List.of("initAds", "initGameCenter", "initFacebook", "initInapp"),
                takeCalls());

        onAdsCallback("rewarded_video", 4, true, false);
        onSignCallback(true);
        onPurchaseCallback(5, "{\"orderid\":\"" + unicode + "\"}");
        onFacebookCallback(false, "{\"name\":\"" + unicode + "\"}");
        onSignCallback(false);
        expect("reports", "ads|rewarded_video|4|true|false\n" + "signin|true\n"
                + "purchase|5|{\"orderid\":\"" + unicode + "\"}\n" + "login|false|{\"name\":\""
                + unicode + "\"}\n" + "signin|false\n", BridgeProbe.takeRecords());

        expect("getAppVersion", "9.8.7", BridgeProbe.callText("getAppVersion"));
        expect("getUniqueIdentifier", getUniqueIdentifier(),
                BridgeProbe.callText("getUniqueIdentifier"));
        expect("getUserAgent", "TestHost/1.0", BridgeProbe.callText("getUserAgent"));
        expect("getLocalLanguage", "de", BridgeProbe.callText("getLocalLanguage"));
        expect("getUserPlayerID", "P-1", BridgeProbe.callText("getUserPlayerID"));
        expect("missing getStore", "", BridgeProbe.callText("getStore"));
        expect("wrongly typed getCountry", "", BridgeProbe.callText("getCountry"));

        expect("checkInternetConnected", true, BridgeProbe.callYes("checkInternetConnected", ""));
        expect("missing isSignedIn", false, BridgeProbe.callYes("gpsIsSignedIn", ""));
        expect("isReadyAds rewarded", true,
                BridgeProbe.callYes("isAvailableAds", "rewarded_video"));
        expect("isReadyAds interstitial", false,
                BridgeProbe.callYes("isAvailableAds", "stage_interstitial"));
        expect("login type", 1, BridgeProbe.getLoginType());

        BridgeProbe.callCommand("openURL", "https://example.com/?q=" + unicode, "", 0);
        BridgeProbe.callCommand("setCrashlyics", "u42", "", 7);
        BridgeProbe.callCommand("sharedImageAndURL", "msg", "https://img/x.png", 0);
        BridgeProbe.callCommand("fbEventPlayCount", "", "", 0);
        BridgeProbe.callCommand("fbEventStage", "", "", 12);
        BridgeProbe.callCommand("loginCall", "", "", 2);
        expect("commands", List.of("openURL:https://example.com/?q=" + unicode,
                "setCrashlyics:u42|7", "sharedImageAndURL:msg|https://img/x.png",
                "fbEventStage:12", "facebookLogin"), takeCalls());

        // A host that reports from inside the call.
        BridgeProbe.callCommand("buyInapp", "5ab637adb743b", "", 0);
        BridgeProbe.callCommand("playVideoAds", "rewarded_video", "", 0);
        expect("nested calls", List.of("buyInapp:5ab637adb743b", "playAds:rewarded_video"),
                takeCalls());
        expect("nested reports", "purchase|1|{\"productid\":\"5ab637adb743b\"}\n"
                + "ads|rewarded_video|2|false|false\n", BridgeProbe.takeRecords());

        // The Java host's cipher and the server's agree both ways.
        String key = "QLMVRBNZ";
        String text = "{\"a\":\"" + unicode + "\"}";
        String sealed = BridgeProbe.encrypt(key, text);
        expect("host encode is base64 of nonce+data+tag", 12 + 16 + text.getBytes(
                StandardCharsets.UTF_8).length, Base64.getDecoder().decode(sealed).length);
        expect("server decodes host", text, BridgeProbe.protocolDecode(key, sealed));
        expect("host decodes server", text,
                BridgeProbe.decrypt(key, BridgeProbe.protocolEncode(key, text)));
        expect("wrong key", "", BridgeProbe.decrypt("OTHERKEY", sealed));
        byte[] bytes = Base64.getDecoder().decode(sealed);
        bytes[bytes.length - 1] ^= 1;
        expect("tampered", "", BridgeProbe.decrypt(key, Base64.getEncoder().encodeToString(bytes)));
        expect("garbage", "", BridgeProbe.decrypt(key, "not base64!"));

        if (failures > 0) {
            System.err.println(failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println("bridge checks passed");
    }
}

package com.varnok.utils;

import java.util.ArrayList;
import java.util.List;

/** The host class as the app has it, keeping every call for the test to read. */
public class AndroidHelper {
    static {
        System.load(System.getProperty("tumblewick.library"));
    }

    private static final List<String> calls = new ArrayList<>();
    public static boolean videoReady = true;

    private static void record(String call) {
        calls.add(call);
    }

    public static String[] takeCalls() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    /** The code points of a text as Java sees them, in hexadecimal. */
    public static String codePoints(String text) {
        StringBuilder out = new StringBuilder();
        text.codePoints().forEach(c -> out.append(Integer.toHexString(c)).append(' '));
        return out.toString().trim();
    }

    public static String chineseText() {
        return "\u5206\u4eab\u6210\u529f \ud83d\ude00";
    }

    public static void handlerMsg(int code) { record("handlerMsg " + code); }
    public static void checkGameInfo() { record("checkGameInfo"); }
    public static boolean hasVideo() { record("hasVideo"); return videoReady; }
    public static void evaluate() { record("evaluate"); }
    public static void reportScore(int score) { record("reportScore " + score); }
    public static void reportScore(int score, int board) { record("reportScore " + score + " " + board); }
    public static void reportScore(String text, int board) { record("reportScore '" + text + "' " + board); }
    public static void showappInStore(String id) { record("showappInStore " + id); }
    public static void showGameInGoogleplay(String id) { record("showGameInGoogleplay " + id); }
    public static void share(String text, String path) { record("share '" + text + "' " + path); }
    public static void saveImageToGallery(String path) { record("saveImageToGallery " + path); }
    public static void event(int n) { record("event " + n); }
    public static void setMultTouchEnabled(int on) { record("setMultTouchEnabled " + on); }
    public static void note(String text, long n) { record("note '" + text + "' " + n); }
    public static void mixed(int a, int b, float f, String text) { record("mixed " + a + " " + b + " " + f + " " + text); }
    public static void measure(String text) { record("measure " + text.length()); }
    public static void refuse() { throw new IllegalStateException("refused on purpose"); }
    public static boolean refuseAnswer() { throw new IllegalStateException("refused on purpose"); }

    public static native void showadLayer(String url, String imageName, String app, boolean tapOpens);
    public static native void resetGameInfo(int adTurn, int commentTurn, String bannerPercent, String cpPercent,
            int bannerOpenTimes);
    public static native void shareSuccess();
    public static native void shareFailOrCancell();
    public static native void videoADFinished();
    public static native void videoADSkipped();
    public static native void videoADFailed();
    public static native void showTryAgainText();
    public static native void getPhotoFinish();
    public static native void logMessage(String text);
}

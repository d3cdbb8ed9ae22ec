package com.varnok.utils;

/** An older host class: some methods are missing and some have other signatures. */
public class AndroidHelper {
    public static int count = 0;

    public static void handlerMsg(long code) { count++; }
    public static int hasVideo() { count++; return 1; }
    public static void reportScore(String text) { count++; }
}

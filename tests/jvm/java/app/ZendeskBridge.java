package io.corvane.support;

/** The support screen, reduced to what it was opened with; it reports from a thread of its own. */
public class ZendeskBridge {
    private static String lastSession;
    private static String lastTicket;
    private static boolean lastHelpCenter;

    static String collectDeviceInfo() {
        return "{\"deviceModel\":\"Pixel \uD83D\uDC98\",\"batteryPercent\":57,\"totalBytes\":3145728}";
    }

    static boolean open(String sessionJson, String ticketJson, boolean showHelpCenter, long handle) {
        lastSession = sessionJson;
        lastTicket = ticketJson;
        lastHelpCenter = showHelpCenter;
        new Thread(() -> nativeOnOpenResult(handle, true), "support screen").start();
        return true;
    }

    static String session() { return lastSession; }
    static String ticket() { return lastTicket; }
    static boolean helpCenter() { return lastHelpCenter; }
    /** As Java counts them, so that a garbled emoji shows. */
    static int codePointsOfSession() { return lastSession.codePointCount(0, lastSession.length()); }

    static native void nativeOnOpenResult(long handle, boolean shown);
}

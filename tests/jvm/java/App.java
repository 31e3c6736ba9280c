package org.orvalo.tessarine;

import java.io.File;
import java.lang.reflect.Array;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.ArrayList;
import java.util.List;
import org.orvalo.tessarine.applovin.Ads;

/** The little that the tests need of the app's Java side, and the declarations of the library's native methods. */
public class App {
    private static boolean loaded;
    private static ClassLoader appLoader;

    /**
     * As on a phone, the app runs in a class loader of its own, which a native thread does not see. Only it knows the
     * classes of the app folder.
     */
    public static void start(String classFolder, String appFolder, String library) throws Exception {
        URL[] classes = {new File(classFolder).toURI().toURL(), new File(appFolder).toURI().toURL()};
        appLoader = new URLClassLoader(classes, ClassLoader.getPlatformClassLoader());
        appLoader.loadClass(App.class.getName()).getMethod("load", String.class).invoke(null, library);
    }

    /** The app's own copy of a class. */
    public static Class<?> appClass(String name) throws Exception { return appLoader.loadClass(name); }

    /** Runs a native task on the calling thread as the app's code does, seeing the app's classes. */
    static native void runInApp(long task);

    static int threadCount() { return Thread.getAllStackTraces().size(); }

    public static void load(String library) {
        System.load(library);
        loaded = true;
    }

    static boolean isLoaded() { return loaded; }
    static String describe(boolean z, int i, long j, float f, double d, String text) {
        return z + " " + i + " " + j + " " + f + " " + d + " " + text;
    }
    static int firstCodePoint(String text) { return text.codePointAt(0); }
    static long twice(long number) { return 2 * number; }
    static float half(float number) { return number / 2; }
    static double half(double number) { return number / 2; }
    static String[] split(String text) { return text.split(","); }
    static String join(String[] texts) { return String.join(",", texts); }
    static String nothing() { return null; }
    static String halfAnEmoji() { return "a\uD83D"; }
    static String fail() { throw new IllegalStateException("out of order"); }

    /** Calls each native method with empty arguments, and counts them. One that the library lacks throws. */
    static int callEveryNative() throws Exception {
        List<Class<?>> types = new ArrayList<>(Ads.CLASSES);
        types.addAll(List.of(Tessarine.class, OrvaAlertDialog.class, OrvaAndroidFunctions.class, MmpController.class,
            ConsentController.class, QXFacebookCommunicator.class, GoogleGamesController.class,
            TapResearchController.class,
            org.orvalo.tessarine.purchase.InappPurchaseManager.class));
        int count = 0;
        for (Class<?> type : types) {
            for (Method method : type.getDeclaredMethods()) {
                if (!Modifier.isNative(method.getModifiers())) continue;
                List<Object> arguments = new ArrayList<>();
                for (Class<?> parameter : method.getParameterTypes()) {
                    arguments.add(Array.get(Array.newInstance(parameter, 1), 0));
                }
                method.setAccessible(true);
                try {
                    method.invoke(null, arguments.toArray());
                } catch (java.lang.reflect.InvocationTargetException error) {
                    throw new IllegalStateException(method.getName(), error.getCause());
                }
                ++count;
            }
        }
        return count;
    }

    static String answerConsentNotice(int answer) {
        ConsentController.onConsentNoticeAnswered(answer);
        return MmpController.lastEvent;
    }
}

class EngineHelper {}

class Tessarine {
    static Tessarine getInstance() { return new Tessarine(); }

    static native void blockGLResume(boolean block);
    static native void onCreateCalled();
    static native void onResumeCalled();
    static native void onDestroyCalled();
    static native void onStopCalled();
    static native int backgroundUpdateFunctions();
    static native void setPushRegistrationId(String id);
    static native void onWindowFocusChangedCalled(boolean hasFocus);
    static native void updateNotificationStatus(boolean canAsk, boolean enabled);
    static native void notificationPermissionInteracted(boolean granted);
    static native void googleSignInSuccessful();
    static native void googleSignOutSuccessful();
    static native void googleSignInFailed();
    static native void onDeepLinkResolved();
}

class OrvaAlertDialog {
    static native void buttonClicked(int index, int tag);
}

class OrvaAndroidFunctions {
    static native void checkInternetReachabilityResponse(int answer);
}

class MmpController {
    static String lastEvent;

    static void logEvent(String name, String json) { lastEvent = name + " " + json; }
    static void logRewardedVideoWatched() {}
    static void logInterstitialWatched() {}

    static native void onSingularStarted();
    static native void setAttributionParameters(String json);
}

class ConsentController {
    static native void setConsentRequired(boolean required);
    static native void onConsentNoticeOpened();
    static native void onConsentNoticeAnswered(int answer);
    static native void onConsentNoticeClosed();
    static native void onConsentPreferencesOpened();
    static native void onConsentPreferencesAnswered(int answer);
    static native void onConsentPreferencesClosed();
}

class QXFacebookCommunicator {
    static boolean isSessionOpened() { return false; }
    static void login() {}
    static void logOut() {}

    static native void onLoggedIn(String userId);
    static native void onLoggedOut();
    static native void onConnectError();
}

class GoogleSignInController {
    static boolean isSignedIn() { return false; }
    static String getUserId() { return ""; }
    static void signIn() {}
    static void signOut() {}
}

class GoogleGamesController {
    static native void googleApiConnectionCallback(boolean connected);
}

class TapResearchController {
    static native void tapResearchSdkReady();
    static native void tapResearchContentShown();
    static native void tapResearchContentDismissed();
}

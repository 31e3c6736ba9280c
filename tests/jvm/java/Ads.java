package org.orvalo.tessarine.applovin;

import java.util.List;

/** The native methods of the ad classes, which have a package of their own. */
public class Ads {
    public static final List<Class<?>> CLASSES = List.of(BaseAdController.class, RewardedAdController.class);
}

class BaseAdController {
    static native void pauseSound();
    static native void resumeSound();
    static native void sendChangedAvailabilityNotification();
    static native void videoStarted();
    static native void adRevenuePaid(String id, String name, String format, String network, String currency,
        double revenue);
    static native void interstitialWatched();
}

class RewardedAdController {
    static native void rewardedVideoWatched();
}

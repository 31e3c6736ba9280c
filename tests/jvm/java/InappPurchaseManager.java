package org.orvalo.tessarine.purchase;

public class InappPurchaseManager {
    static native void purchaseCompleted(int status, String productId, String receipt, String orderId, int quantity);
    static native void purchaseFailed(int status, String productId, String message);
    static native void skuDataReceived(String json);
    static native void skuQuerryFailed(int code, String message);
    static native void purchaseSetupFailed(int code, String message);
    static native void subscriptionReceived(int status, String productId, String receipt, String orderId);
    static native boolean isSubscription(String productId);
    static native double productRevenue(String productId);
    static native double productRevenueLocal(String productId);
    static native double productPriceLocal(String productId);
    static native String productCurrencyCode(String productId);
    static native int getPlayerGems();
    static native double revenueFeesNetFactor(String country, String feesJson, boolean subscription);
}

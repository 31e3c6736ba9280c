package io.corvane.core;

/** The app's bridge to the support library: class lookup for native threads, and native callables. */
public class CppBridge {
    static Class<?> findClass(String name) throws ClassNotFoundException {
        return Class.forName(name.replace('/', '.'), false, CppBridge.class.getClassLoader());
    }

    static native Object invokeProxyFunction(long handle, Object[] arguments);
    static native void deleteProxyFunction(long handle);

    /** Calls a native callable twice, as Java may, and lets go of it. */
    static Object callTwiceAndDelete(long handle, Object[] arguments) {
        try {
            invokeProxyFunction(handle, arguments);
            return invokeProxyFunction(handle, arguments);
        } finally {
            deleteProxyFunction(handle);
        }
    }
}

package android.os;

/** Stand-in: an Activity's saved state. */
public final class Bundle {}

// The speed profile shared by the framework's varying actions: an amount covered in a
// duration uniformly, accelerating from rest or decelerating to rest.
#pragma once

/// How a varying action spends its amount over its duration.
enum class VarType : int {
    Uniform = 0,
    Accelerate = 1,  // from rest
    Decelerate = 2,  // to rest; any larger value behaves the same
};

/// Start speed and acceleration that cover an amount in a duration with a given VarType.
/// An amount or duration of zero gives a profile that covers nothing.
struct VKVarProfile {
    double startSpeed = 0;
    double acceleration = 0;

    static VKVarProfile make(VarType type, double amount, double duration) {
        if (amount == 0 || duration <= 0) {
            return {};
        }
        double doubleMean = 2 * amount / duration;
        double rate = 2 * amount / (duration * duration);
        switch (type) {
            case VarType::Uniform:
                return {doubleMean / 2, 0};
            case VarType::Accelerate:
                return {0, rate};
            default:
                return {doubleMean, -rate};
        }
    }

    double distanceAt(double elapsed) const {
        return startSpeed * elapsed + acceleration * elapsed * elapsed / 2;
    }
    double speedAt(double elapsed) const { return startSpeed + acceleration * elapsed; }
};

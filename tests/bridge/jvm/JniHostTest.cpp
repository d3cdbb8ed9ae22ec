// The Java host, against a real Java machine: every signature carries its arguments, text
// crosses unharmed both ways, and what is missing or throws leaves no trace.
#include <gtest/gtest.h>

#include "engine/host/Host.h"
#include "platform/jni/JniHost.h"
#include "platform/jni/JniStrings.h"
#include "tests/bridge/jvm/JavaMachine.h"

namespace {

using engine::HostArg;
// JNI writes class names with slashes where Java source has dots.
constexpr const char* kHost = "com/varnok/utils/AndroidHelper";
// The last character lies beyond 16 bits: four bytes in UTF-8, but a surrogate pair in a Java
// string, so a conversion that treats JNI's modified UTF-8 as plain UTF-8 would spoil it.
const std::string kChinese =
    "\xe5\x88\x86\xe4\xba\xab\xe6\x88\x90\xe5\x8a\x9f \xf0\x9f\x98\x80";  // 分享成功 😀

// Brackets each test with a frame of local references and a check of the machine's output, so a
// -Xcheck:jni warning fails a test whose own expectations all held.
class JavaHost : public ::testing::Test {
protected:
    void SetUp() override {
        // Also empties the record of calls, so each test compares only its own.
        host = testing_jvm::hostClass();
        env = testing_jvm::env();
        ASSERT_EQ(env->PushLocalFrame(64), JNI_OK);
        // Drops earlier output, so that a warning found in TearDown comes from this test.
        testing_jvm::takeMachineOutput();
    }
    void TearDown() override {
        EXPECT_FALSE(env->ExceptionCheck());
        env->PopLocalFrame(nullptr);
        EXPECT_EQ(testing_jvm::takeMachineOutput().find("WARNING"), std::string::npos);
    }
    // The result of a Java method returning a String, checked for an exception first.
    std::string text(jobject answer) {
        EXPECT_FALSE(env->ExceptionCheck());
        return platform::fromJava(env, static_cast<jstring>(answer));
    }
    JNIEnv* env = nullptr;
    jclass host = nullptr;
};

// One call and the line that the Java class must record for it.
struct VoidCase {
    const char* method;
    const char* signature;
    std::vector<HostArg> args;
    std::string seen;
};

TEST_F(JavaHost, EverySignatureCarriesItsArguments) {
    // reportScore appears with two signatures, so the signature has to choose the overload. The
    // long is 2 to the 40th, whose low 32 bits are all zero: cut to an int it would arrive as 0.
    const std::vector<VoidCase> cases{
        {"checkGameInfo", "()V", {}, "checkGameInfo"},
        {"handlerMsg", "(I)V", {102}, "handlerMsg 102"},
        {"reportScore", "(II)V", {-7, 3}, "reportScore -7 3"},
        {"showappInStore", "(Ljava/lang/String;)V", {kChinese}, "showappInStore " + kChinese},
        {"share",
         "(Ljava/lang/String;Ljava/lang/String;)V",
         {kChinese, "/data/x.png"},
         "share '" + kChinese + "' /data/x.png"},
        {"reportScore", "(Ljava/lang/String;I)V", {std::string(), 2}, "reportScore '' 2"},
        {"note", "(Ljava/lang/String;J)V", {"big", 1LL << 40}, "note 'big' 1099511627776"},
        {"mixed", "(IIFLjava/lang/String;)V", {1, 2, 0.5f, "z"}, "mixed 1 2 0.5 z"},
    };
    for (const VoidCase& c : cases) {
        EXPECT_TRUE(engine::host().callVoid(kHost, c.method, c.signature, c.args)) << c.method;
        // Comparing with a list of one line also shows that the method ran exactly once; taking it
        // empties the record for the next case.
        EXPECT_EQ(testing_jvm::takeCalls(), std::vector<std::string>{c.seen}) << c.method;
    }
}

TEST_F(JavaHost, BooleanAnswersComeBack) {
    jfieldID ready = env->GetStaticFieldID(host, "videoReady", "Z");
    for (bool answer : {true, false}) {
        env->SetStaticBooleanField(host, ready, answer);
        // The answer is an optional, so a failed call, which gives nullopt, does not pass for
        // false.
        EXPECT_EQ(engine::host().callBool(kHost, "hasVideo", "()Z", {}), answer);
    }
    EXPECT_EQ(testing_jvm::takeCalls(), (std::vector<std::string>{"hasVideo", "hasVideo"}));
}

TEST_F(JavaHost, TextCrossesBothWaysUnharmed) {
    jmethodID chinese = env->GetStaticMethodID(host, "chineseText", "()Ljava/lang/String;");
    EXPECT_EQ(text(env->CallStaticObjectMethod(host, chinese)), kChinese);
    jmethodID points = env->GetStaticMethodID(host, "codePoints", "(Ljava/lang/String;)Ljava/lang/String;");
    // The Java side lists the code points it received in hexadecimal, which shows damage that a
    // round trip might undo again.
    auto seen = [&](std::string_view sent) {
        return text(env->CallStaticObjectMethod(host, points, platform::toJava(env, sent)));
    };
    // The last character must arrive as the single code point 1f600, not as two surrogates.
    EXPECT_EQ(seen(kChinese), "5206 4eab 6210 529f 20 1f600");
    // The explicit length keeps the zero byte, where a plain literal would end after the a.
    EXPECT_EQ(seen(std::string("a\0b", 3)), "61 0 62");
    // ff can start no sequence and c3 lacks its second byte, so each becomes one replacement
    // character.
    EXPECT_EQ(seen("\xff\xc3"), "fffd fffd");  // invalid bytes
    EXPECT_EQ(platform::fromJava(env, nullptr), "");
}

TEST_F(JavaHost, MissingOrFailingMethodsDoNothingAndLeaveNoException) {
    struct Case {
        const char *cls, *method, *signature;
        std::vector<HostArg> args;
    };
    // The first three fail at lookup, the fourth at the check of its arguments, and the last
    // inside Java.
    const std::vector<Case> cases{
        {kHost, "nothingOfThatName", "()V", {}},
        {"com/varnok/utils/NoSuchClass", "handlerMsg", "(I)V", {1}},
        {kHost, "handlerMsg", "(J)V", {1LL}},               // another signature
        {kHost, "handlerMsg", "(I)V", {std::string("1")}},  // arguments that do not fit it
        {kHost, "refuse", "()V", {}},                       // throws
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(engine::host().callVoid(c.cls, c.method, c.signature, c.args)) << c.method;
        // A failed lookup raises a Java exception too; left pending, it would upset the next JNI
        // call.
        EXPECT_FALSE(env->ExceptionCheck()) << c.method;
    }
    EXPECT_EQ(engine::host().callBool(kHost, "refuseAnswer", "()Z", {}), std::nullopt);
    // The return type is part of the signature, so handlerMsg, which returns void, is not found as
    // one returning a boolean.
    EXPECT_EQ(engine::host().callBool(kHost, "handlerMsg", "(I)Z", {{1}}), std::nullopt);
    // hasVideo does exist with this signature, but callVoid refuses it; the empty record below
    // shows that it was not even run.
    EXPECT_EQ(engine::host().callVoid(kHost, "hasVideo", "()Z", {}), false);
    EXPECT_TRUE(testing_jvm::takeCalls().empty());
}

TEST_F(JavaHost, AnOlderHostClassWithMethodsMissingDoesNoHarm) {
    // A separate host object over the other loader; engine::host() keeps the full class.
    platform::JniHost older(testing_jvm::vm(), testing_jvm::partialClassLoader());
    EXPECT_FALSE(older.callVoid(kHost, "handlerMsg", "(I)V", {{3}}));
    EXPECT_EQ(older.callBool(kHost, "hasVideo", "()Z", {}), std::nullopt);
    EXPECT_FALSE(older.callVoid(kHost, "reportScore", "(Ljava/lang/String;I)V", {{"a", 1}}));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(testing_jvm::takeCalls().empty());  // the full class saw nothing either
}

TEST_F(JavaHost, CallsKeepNoReferences) {
    // 200 calls with a 1 MB text: a reference kept by each would hold far more than the heap.
    const std::string big(std::size_t(1) << 20, 'x');
    // The machine runs with -Xmx96m, so fewer than a hundred kept texts would already exhaust its
    // heap.
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(engine::host().callVoid(kHost, "measure", "(Ljava/lang/String;)V", {{big}}));
    }
    EXPECT_EQ(testing_jvm::takeCalls().size(), 200u);
}

}  // namespace

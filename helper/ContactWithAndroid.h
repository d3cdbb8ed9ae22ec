// Calls of static methods of a host class, one helper per signature. A method the host lacks
// makes the call do nothing (a boolean call answers false).
#pragma once

#include <string>

class ContactWithAndroid {
public:
    static ContactWithAndroid* getInstance();

    void jniCommonVoidCall(const std::string& method, const std::string& cls);
    bool jniCommonBoolCall(const std::string& method, const std::string& cls);
    void jniCommonVoidCallI(const std::string& method, const std::string& cls, int a);
    void jniCommonVoidCallII(const std::string& method, const std::string& cls, int a, int b);
    void jniCommonVoidCallStr(const std::string& method, const std::string& cls, const std::string& text);
    void jniCommonVoidCallStrStr(const std::string& method, const std::string& cls, const std::string& text,
                                 const std::string& other);
    void jniCommonVoidCallStrI(const std::string& method, const std::string& cls, const std::string& text,
                               int a);
    void jniCommonVoidCallStrL(const std::string& method, const std::string& cls, const std::string& text,
                               long long a);
    void jniCommonVoidCallIIFStr(const std::string& method, const std::string& cls, int a, int b, float f,
                                 const std::string& text);

private:
    ContactWithAndroid() = default;
};

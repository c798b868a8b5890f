#pragma once

#include <string>

namespace ZorvikRam {

// What a packaging tool notes of the build that it is making. In the running app all of it is empty or false.
struct BuildData {
    static inline std::string AndroidOutputFolder;
    static inline std::string IosOutputFolder;
    static inline std::string BuildNumber;
    static inline std::string BranchName;
    static inline std::string AppName;
    static inline bool BuildsAndroid = false;
    static inline bool BuildsIos = false;
};

}  // namespace ZorvikRam

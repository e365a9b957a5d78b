// The rows of registered_classes.txt.
#pragma once

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/com/guid.h"
#include "platform/os/unicode.h"

struct RegisteredClass {
    std::u16string name;
    CLSID clsid;
    std::u16string threadingModel;
    std::vector<std::u16string> interfaces;
};

inline std::vector<RegisteredClass> RegisteredClasses() {
    std::vector<RegisteredClass> classes;
    std::ifstream file(REGISTERED_CLASSES_PATH);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with('#')) continue;
        std::vector<std::u16string> words;
        std::istringstream stream(line);
        for (std::string word; stream >> word;) words.push_back(ToUtf16(word));
        classes.push_back({words.at(0),
                           ParseGuid<char16_t>(words.at(1)).value(),
                           words.at(2),
                           {words.begin() + 3, words.end()}});
    }
    return classes;
}

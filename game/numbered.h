// Image names of numbered families ("Dress_Use (%d).png", "Lips_Use (%d).png", ...), shared by the
// makeup and dress-up sections.
#pragma once

#include <string>

// The printf pattern with its one "%d" filled in: numbered("Dress_Use (%d).png", 2) is
// "Dress_Use (2).png".
std::string numbered(const char* pattern, int n);

#pragma once

#include "DemoRandom.h"

#include <span>
#include <string>

// What a demo library's texts are made of: its lookup lists, and the titles and names drawn
// from lists of plausible words.
namespace DemoWords {

using Words = DemoRandom::Words;

// The categories, in the order of categoryNames().
enum Category {
    Fiction,
    Literature,
    Science,
    Mathematics,
    History,
    Geography,
    Biography,
    ComputerScience,
    Languages,
    Arts,
    Music,
    Health,
    SocialStudies,
    Technology,
    Reference,
    CategoryCount
};

struct Course {
    const char* name;
    const char* description;
};

Words categoryNames();
std::span<const Course> courses();
Words levelNames(); // one a school year, the lowest first
Words returnNotes();
const char* waivedNote();

// "First Last", sometimes with an initial; with `lastFirst` "Last, First I.".
std::string personName(DemoRandom& random, bool lastFirst);
// One person, now and then two.
std::string author(DemoRandom& random);
std::string title(int category, DemoRandom& random);

} // namespace DemoWords

/*
 * Builds the texts of a demo library from fixed word lists. The lookup lists are handed out as
 * spans over static arrays, and book titles, authors and people's names are assembled from random
 * picks. Every generated string comes from a DemoRandom passed in by the caller, so the same
 * stream gives the same texts. Each list's size feeds below(), so adding, removing or reordering
 * entries changes what a given seed produces. title() chooses a pattern by category and fills it
 * through format(), snprintf or narrativeTitle(), with subjectsOf() supplying the subjects;
 * personName() and author() build names the same way.
 */
#include "DemoWords.h"

#include <cstdio>
#include <string_view>

namespace DemoWords {

namespace {

// Kept in the exact order of the Category enum, 15 entries for CategoryCount, because a Category
// value is an index into this list. Inserting a name here without changing the enum shifts every
// later category.
constexpr const char* categories[] = {
    "Fiction",        "Literature",
    "Science",        "Mathematics",
    "History",        "Geography",
    "Biography",      "Computer Science",
    "Languages",      "Arts",
    "Music",          "Health and Physical Education",
    "Social Studies", "Technology and Livelihood",
    "Reference",
};
// One subject list per non-narrative category, each entry a filler for the %s of subjectTemplates
// or countedTemplates; subjectsOf() maps a category to its list.
constexpr const char* literatureSubjects[] = {"Poetry",        "Drama",
                                              "Short Stories", "World Literature",
                                              "Mythology",     "Fables and Folktales",
                                              "the Novel",     "Literary Criticism"};
constexpr const char* scienceSubjects[] = {
    "Biology",     "Chemistry", "Physics",  "Earth Science",
    "Astronomy",   "Ecology",   "Genetics", "Habitats and Ecosystems",
    "Microbiology"};
constexpr const char* mathematicsSubjects[] = {
    "Algebra",       "Geometry",     "Trigonometry",        "Calculus", "Statistics", "Probability",
    "Number Theory", "Pre-Calculus", "Business Mathematics"};
constexpr const char* historySubjects[] = {
    "World History",   "Ancient Rome",    "Ancient Babylon",
    "Medieval Europe", "the Renaissance", "the Industrial Revolution",
    "the Cold War",    "Asian History",   "the Arab World"};
constexpr const char* geographySubjects[] = {"Maps and Mapping",
                                             "Climate",
                                             "Oceans",
                                             "Volcanoes",
                                             "Rivers of the World",
                                             "Population",
                                             "Physical Geography",
                                             "Urban Geography"};
constexpr const char* computerSubjects[] = {
    "Programming", "Algorithms", "Databases",     "Networking",      "Web Design",
    "Robotics",    "Python",     "Cybersecurity", "iOS Programming", "3D Modelling"};
constexpr const char* languageSubjects[] = {"English Grammar",
                                            "Vocabulary",
                                            "Spanish",
                                            "French",
                                            "Creative Writing",
                                            "Public Speaking",
                                            "Reading Comprehension",
                                            "Japanese"};
constexpr const char* artSubjects[] = {"Drawing",        "Painting",    "Sculpture",  "Photography",
                                       "Graphic Design", "Art History", "Calligraphy"};
constexpr const char* musicSubjects[] = {"Music Theory",   "Guitar",        "Piano",
                                         "Choral Singing", "Music History", "Percussion"};
constexpr const char* healthSubjects[] = {"Nutrition",    "First Aid",     "Fitness",
                                          "Team Sports",  "Human Anatomy", "Athletics",
                                          "Mental Health"};
constexpr const char* socialSubjects[] = {"Economics",        "Civics",         "Sociology",
                                          "Psychology",       "Government",     "Philosophy",
                                          "Values Education", "World Religions"};
constexpr const char* technologySubjects[] = {
    "Cooking",          "Carpentry",   "Basic Electricity", "Agriculture",
    "Entrepreneurship", "Dressmaking", "e-Commerce",        "Bread and Pastry"};

// Every entry holds exactly one %s and no other conversion, because format() passes it a single
// string.
constexpr const char* subjectTemplates[] = {"Introduction to %s",
                                            "Principles of %s",
                                            "Essentials of %s",
                                            "%s: A Practical Guide",
                                            "%s Made Easy",
                                            "Advanced %s",
                                            "Exploring %s",
                                            "%s Workbook",
                                            "Understanding %s",
                                            "The Basics of %s",
                                            "%s Laboratory Manual",
                                            "%s in Everyday Life",
                                            "A Handbook of %s",
                                            "%s for Senior High School",
                                            "Modern %s",
                                            "%s Vocabulary Builder",
                                            "Teaching %s",
                                            "%s Today"};
// Printed with a count first and a subject second, so each entry needs %d before %s in that order.
constexpr const char* countedTemplates[] = {"%d Questions about %s", "%d Activities in %s",
                                            "%d Projects in %s", "%d Lessons in %s"};
// Shared by countedTemplates and the %# marker in narrativeTitle(), so changing it affects both
// kinds of title.
constexpr int counts[] = {10, 12, 20, 25, 30, 50, 100, 101, 365};

constexpr const char* adjectives[] = {
    "Silent",     "Hidden",    "Crimson",  "Forgotten",   "Last",     "Golden",
    "Broken",     "Wild",      "Quiet",    "Secret",      "Burning",  "Distant",
    "Fabled",     "Invisible", "Bright",   "Lost",        "Restless", "Unbreakable",
    "Remarkable", "Little",    "Midnight", "Paper",       "Iron",     "Hollow",
    "Sleeping",   "Endless",   "Stolen",   "Unspeakable", "Curious",  "Vanishing"};
constexpr const char* nouns[] = {
    "Harbor",    "Garden",     "Kingdom", "Lantern",    "River",  "Cabin",    "Mirror", "Island",
    "Labyrinth", "Promise",    "Storm",   "Journey",    "Shadow", "Orchard",  "Bridge", "Compass",
    "Fable",     "Alphabet",   "Tower",   "Voyage",     "Letter", "Song",     "Crown",  "Feather",
    "Map",       "Window",     "Forest",  "Lighthouse", "Table",  "Habit",    "Summer", "Winter",
    "Stone",     "Clockmaker", "Whale",   "Dragon",     "Abbey",  "Carnival", "Scarab", "Tide"};
// Used only by the %S marker, which follows %# in the narrative templates, giving titles such as
// "12 Ravens of Kyoto".
constexpr const char* pluralNouns[] = {"Lanterns", "Summers", "Keys",   "Stars", "Letters",
                                       "Doors",    "Wishes",  "Crabs",  "Roads", "Moons",
                                       "Ravens",   "Bridges", "Tables", "Days",  "Cranes"};
constexpr const char* places[] = {"Babylon",     "Arabia",      "Avalon",        "the North",
                                  "Elm Street",  "Lake Marrow", "Cape Hollow",   "the Sea",
                                  "Brightwater", "Alabama",     "Kyoto",         "Zanzibar",
                                  "Marrakesh",   "Timbuktu",    "Saint-Étienne", "Abbotsford"};
constexpr const char* heroes[] = {"Maya", "Leo",   "Amara", "Tomas", "Ines", "Kofi",    "Hana",
                                  "Ravi", "Elena", "Nico",  "Abby",  "Zoë",  "Gabriel", "Talia"};
// Markers are expanded by narrativeTitle(). A marker may repeat, as in "The %N and the %N", and
// each occurrence draws its own word, so the two nouns can differ or coincide.
constexpr const char* narrativeTemplates[] = {
    "The %A %N",         "The %N of %P",      "%A %N",           "A %N in %P",
    "The %N and the %N", "%H's %N",           "Beyond the %N",   "Tales from the %N",
    "Return to %P",      "When the %N Falls", "The %A %N of %P", "%H and the %A %N",
    "Letters from %P",   "Under the %A %N",   "%# %S",           "%# %S of %P"};

// Fillers for biographyTemplates, each of which has one %s.
constexpr const char* famousPeople[] = {
    "Marie Curie",       "Isaac Newton",       "Jose Rizal",
    "Ada Lovelace",      "Nelson Mandela",     "Frida Kahlo",
    "Albert Einstein",   "Rosa Parks",         "Wolfgang Amadeus Mozart",
    "Vincent van Gogh",  "Malala Yousafzai",   "Galileo Galilei",
    "Abraham Lincoln",   "Gabriela Mistral",   "Elizabeth I",
    "Mahatma Gandhi",    "Leonardo da Vinci",  "Florence Nightingale",
    "Amelia Earhart",    "Pablo Picasso",      "Hypatia",
    "Katherine Johnson", "Charles Darwin",     "Louis Pasteur",
    "Zaha Hadid",        "Rabindranath Tagore"};
constexpr const char* biographyTemplates[] = {
    "%s: A Life", "The Life of %s",  "%s for Young Readers", "Who Was %s?",
    "Young %s",   "The World of %s", "%s: The Early Years",  "Remembering %s"};
constexpr const char* referenceSubjects[] = {
    "World Geography", "the English Language", "Science",
    "Mathematics",     "World History",        "Art",
    "Famous People",   "Plants and Animals",   "Inventions",
    "the Human Body",  "Flags of the World",   "Abbreviations"};
// Each entry is filled with one entry of referenceSubjects. That list is also what subjectsOf()
// returns for any category it does not name.
constexpr const char* referenceTemplates[] = {
    "Encyclopedia of %s",      "Dictionary of %s",         "The Illustrated Guide to %s",
    "The Concise Guide to %s", "%s: A Reference Handbook", "The Student's Atlas of %s"};

// Appended as they stand to about 8 in 100 titles, so each entry begins with its own separator.
constexpr const char* editions[] = {", 2nd Edition", ", 3rd Edition", " (Revised Edition)",
                                    ", Volume 1",    ", Volume 2",    " (Teacher's Edition)"};

constexpr const char* firstNames[] = {
    "James",   "Mary",      "John",    "Patricia", "Robert",  "Jennifer", "Michael", "Linda",
    "David",   "Elizabeth", "William", "Barbara",  "Richard", "Susan",    "Joseph",  "Jessica",
    "Thomas",  "Sarah",     "Charles", "Karen",    "Daniel",  "Nancy",    "Matthew", "Lisa",
    "Anthony", "Sandra",    "Mark",    "Ashley",   "Paul",    "Emily",    "Andrew",  "Michelle",
    "Joshua",  "Angela",    "Kevin",   "Melissa",  "Brian",   "Rebecca",  "George",  "Laura",
    "Samuel",  "Grace",     "Miguel",  "Maria",    "Carlos",  "Ana",      "Hiroshi", "Yuki",
    "Wei",     "Mei",       "Arjun",   "Priya",    "Kwame",   "Ngozi",    "Liam",    "Chloe",
    "Noah",    "Isabella",  "Ethan",   "Sofia",    "Aaliyah", "Rafael"};
// Drawn 3 in 100 times instead of firstNames, so some names carry non-ASCII characters.
constexpr const char* accentedFirstNames[] = {"José",  "Zoë",  "Renée", "Björn",
                                              "Chloé", "Inés", "Søren", "François"};
constexpr const char* lastNames[] = {
    "Smith",    "Johnson",  "Williams", "Brown",      "Jones",     "Miller",   "Davis",
    "Wilson",   "Anderson", "Taylor",   "Thomas",     "Moore",     "Jackson",  "Martin",
    "Lee",      "Thompson", "White",    "Harris",     "Clark",     "Lewis",    "Robinson",
    "Walker",   "Young",    "Allen",    "King",       "Wright",    "Scott",    "Hill",
    "Green",    "Adams",    "Baker",    "Nelson",     "Carter",    "Mitchell", "Roberts",
    "Campbell", "Parker",   "Evans",    "Edwards",    "Collins",   "Stewart",  "Morris",
    "Reyes",    "Santos",   "Cruz",     "Bautista",   "Garcia",    "Mendoza",  "Tanaka",
    "Sato",     "Chen",     "Wang",     "Nguyen",     "Kim",       "Patel",    "Singh",
    "Okafor",   "Mensah",   "Abbott",   "Rabinowitz", "Fairbanks", "Sabatini"};
// Drawn 4 in 100 times instead of lastNames. The entries include apostrophes, spaces, lowercase
// particles and accented letters.
constexpr const char* unusualLastNames[] = {
    "O'Brien", "van der Berg", "dela Cruz", "McAllister",   "García",
    "Müller",  "Nuñez",        "D'Souza",   "de la Fuente", "Ó Súilleabháin"};
// Serve as the middle initial of a name, and always as the trailing initial in the last-first
// form.
constexpr const char* initials[] = {"A.", "B.", "C.", "D.", "E.", "F.", "G.", "H.", "J.",
                                    "K.", "L.", "M.", "N.", "P.", "R.", "S.", "T.", "V."};

// Pairs of a short name and a description; courses() hands them out in this order.
constexpr Course courseList[] = {
    {"STEM", "Science, Technology, Engineering and Mathematics"},
    {"ABM", "Accountancy, Business and Management"},
    {"HUMSS", "Humanities and Social Sciences"},
    {"GAS", "General Academic Strand"},
    {"TVL-ICT", "Technical-Vocational-Livelihood: Information and Communications Technology"},
    {"TVL-HE", "Technical-Vocational-Livelihood: Home Economics"},
    {"SPORTS", "Sports Track"},
    {"ARTS", "Arts and Design Track"},
};
// Ordered lowest school year first, as the declaration of levelNames() promises.
constexpr const char* levels[] = {"Grade 7",  "Grade 8",  "Grade 9",
                                  "Grade 10", "Grade 11", "Grade 12"};

constexpr const char* notes[] = {"Returned with a torn cover", "Water damage on a few pages",
                                 "Barcode label replaced",     "Returned by a classmate",
                                 "Pencil marks erased",        "Spine repaired with tape",
                                 "Returned in the drop box",   "Missing bookmark ribbon"};

// Fills a one-%s pattern into a 256-byte buffer. snprintf cuts a longer result short and still
// ends it with a null, so the returned string never exceeds 255 characters.
std::string format(const char* pattern, const char* value)
{
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

// Fills %A adjective, %N noun, %S plural noun, %P place, %H hero, %# a number.
std::string narrativeTitle(DemoRandom& random)
{
    // The template is walked character by character, and text outside the markers is copied
    // unchanged.
    const std::string_view pattern = random.pick(narrativeTemplates);
    std::string title;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A lone % at the very end has no letter after it, so it is copied as a literal percent
        // sign.
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            title += pattern[i];
            continue;
        }
        // The pre-increment moves i onto the marker letter, and the loop's own ++i then resumes
        // after it. For example, "The %A %N" becomes "The Hidden Harbor".
        switch (pattern[++i]) {
        case 'A':
            title += random.pick(adjectives);
            break;
        case 'N':
            title += random.pick(nouns);
            break;
        case 'S':
            title += random.pick(pluralNouns);
            break;
        case 'P':
            title += random.pick(places);
            break;
        case 'H':
            title += random.pick(heroes);
            break;
        case '#':
            // Draws an index into counts rather than a number in a range, so %# only ever yields
            // the listed values, such as 365.
            title += std::to_string(counts[random.below(int(std::size(counts)))]);
            break;
        // An unknown marker drops the % and keeps its letter.
        default:
            title += pattern[i];
            break;
        }
    }
    return title;
}

// Only the categories that use subject templates have their own list. Fiction, Biography,
// Reference and any out-of-range value fall to referenceSubjects, though title() handles the first
// three before it ever calls this.
Words subjectsOf(int category)
{
    switch (category) {
    case Literature:
        return literatureSubjects;
    case Science:
        return scienceSubjects;
    case Mathematics:
        return mathematicsSubjects;
    case History:
        return historySubjects;
    case Geography:
        return geographySubjects;
    case ComputerScience:
        return computerSubjects;
    case Languages:
        return languageSubjects;
    case Arts:
        return artSubjects;
    case Music:
        return musicSubjects;
    case Health:
        return healthSubjects;
    case SocialStudies:
        return socialSubjects;
    case Technology:
        return technologySubjects;
    default:
        return referenceSubjects;
    }
}

} // namespace

// Chooses the first name and the last name, each time first deciding whether to use the rarer
// list. The last-first form always carries an initial, as in "Garcia, Maria C.". The natural form
// gets a middle initial only 30 in 100 times, as in "Maria C. Garcia".
std::string personName(DemoRandom& random, bool lastFirst)
{
    const char* first =
        random.percent(3) ? random.pick(accentedFirstNames) : random.pick(firstNames);
    const char* last = random.percent(4) ? random.pick(unusualLastNames) : random.pick(lastNames);
    std::string name;
    if (lastFirst) {
        name = std::string(last) + ", " + first + ' ' + random.pick(initials);
    } else {
        name = first;
        if (random.percent(30))
            name += std::string(" ") + random.pick(initials);
        name += std::string(" ") + last;
    }
    return name;
}

// About 6 in 100 authors are two people joined by " and ", each built as a separate first-last
// name.
std::string author(DemoRandom& random)
{
    std::string name = personName(random, false);
    if (random.percent(6))
        name += " and " + personName(random, false);
    return name;
}

// Chooses a title form by category. Fiction always gets a narrative title, and Literature gets one
// half the time. Biography and Reference use their own templates. Every other category uses a
// counted template 6 times in 100 and a subject template otherwise.
std::string title(int category, DemoRandom& random)
{
    std::string text;
    if (category == Fiction || (category == Literature && random.percent(50))) {
        text = narrativeTitle(random);
    } else if (category == Biography) {
        text = format(random.pick(biographyTemplates), random.pick(famousPeople));
    } else if (category == Reference) {
        text = format(random.pick(referenceTemplates), random.pick(referenceSubjects));
    } else if (random.percent(6)) {
        // Built directly with snprintf because the pattern takes a number and a subject, which
        // format() cannot pass. For example, "%d Lessons in %s" with 25 and Algebra gives "25
        // Lessons in Algebra".
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, random.pick(countedTemplates),
                      counts[random.below(int(std::size(counts)))],
                      random.pick(subjectsOf(category)));
        text = buffer;
    } else {
        text = format(random.pick(subjectTemplates), random.pick(subjectsOf(category)));
    }
    // The edition is appended to the std::string after the buffered part, so only the base title
    // is bounded by 256 bytes. The lowering below checks only ASCII A to Z, so a leading accented
    // capital stays. text is never empty at that point, because every template starts with a
    // character, which keeps text[0] in range.
    if (random.percent(8))
        text += random.pick(editions);
    // Titles typed in by student helpers sometimes lose their capital.
    if (random.percent(2) && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = char(text[0] + ('a' - 'A'));
    return text;
}

// Each lookup function returns a span over a static array, so the span stays valid for the whole
// program.
Words categoryNames()
{
    return categories;
}

std::span<const Course> courses()
{
    return courseList;
}

Words levelNames()
{
    return levels;
}

Words returnNotes()
{
    return notes;
}

// Kept apart from returnNotes(), so a random pick among the return notes never yields this text.
const char* waivedNote()
{
    return "Fine waived by the librarian";
}

} // namespace DemoWords

// What the load fuzzer does with one input, and the corpus test with each of its documents.
//
// An input is a line that names a class by its type name, followed, for a load and save with a serialisation
// context, by a space and the context's flags; then the document:
//
//     TarvelReports.FontColor 2
//     <root><Color>255</Color></root>
//
// The document is parsed and loaded into a new object of the class. When that works, the object is saved,
// cloned and compared with its clone, and what it saved is loaded into another new object, which must save
// the same. A status is an answer, whatever it is. What is not: a crash, an exception, a document of the
// library's own writing that it cannot read or that does not read back the same, and an object that outlives
// everything the host holds. Cycles among the objects that the host holds stay (a document can make an
// object contain itself), and are undone here before looking for what was left; a load that fails leaves
// none among the objects that it made and dropped.
#pragma once

#include <string>
#include <string_view>

// "" when all of that held; else what did not.
std::string RoundTrip(std::string_view input);

#pragma once
// Apple (iOS) maker-note values as text. Each decoder (TagDecoder signature) only hands the
// value's bytes or numbers to the pure function below it.
#include <span>
#include <string>
#include <string_view>

#include "reader/exif/tag_entry.h"

namespace ivel {

// 0x0003: the run-time record (a binary property list of value, time scale, epoch and flags)
// as the time since the phone was last started: "2 days 9:58:53.686".
std::string RunTimeText(std::string_view plist);
std::string DecodeAppleRunTime(const TTagValue& value, TAddedEntries& added);

// 0x0008: the acceleration vector, three signed fractions in units of g, as decimals.
std::string AccelerationVectorText(std::span<const double> vector);
std::string DecodeAppleAccelerationVector(const TTagValue& value, TAddedEntries& added);

// 0x000C: the focus distance range, two fractions of metres, nearest first: "7.53 - 18.22 m".
std::string FocusDistanceRangeText(double nearer, double farther);
std::string DecodeAppleFocusDistanceRange(const TTagValue& value, TAddedEntries& added);

}  // namespace ivel

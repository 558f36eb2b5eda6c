#pragma once
// Values as people read them: numbers in, display text out. The decoders of the tag tables
// read the numbers from a value and call these.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ivel {

// An exposure time of num/den seconds: "1/N sec" up to a quarter of a second (N rounded),
// and below a second when N is within half a percent of a whole number; else its decimal
// value ("2.5 sec", "0.3 sec"); the rational as it stands when its denominator is 0.
std::string ExposureTimeText(int64_t num, int64_t den);

// The f-number of an APEX aperture value (ApertureValue, MaxApertureValue): 2^(apex/2).
std::string ApexApertureText(double apex);

// An exposure bias in EV, with its sign: "+0.33 EV", "0 EV", "-1.00 EV".
std::string ExposureBiasText(double ev);

// A GPS coordinate of degrees, minutes and seconds, the seconds to two decimals.
std::string GpsCoordinateText(double degrees, double minutes, double seconds);

// A GPS time of day (UTC): "14:30:25 UTC", seconds with two decimals when they have a fraction.
std::string GpsTimeText(double hours, double minutes, double seconds);

// A lens's focal-length range and the f-numbers at its ends, as LensSpecification gives
// them: "24-70 mm f/2.8-4", "50 mm f/1.8"; a part of 0 (unknown) is left out.
std::string LensSpecificationText(double shortFocal, double longFocal, double shortFNumber, double longFNumber);

// A version held as bytes, its values joined by dots: "1, 6, 0, 0" gives "1.6.0.0".
std::string DottedVersionText(std::string_view values);

// Numbers as decimals of up to four places, trailing zeros left out, joined by ", ".
std::string DecimalListText(std::span<const double> values);

// The size of a block of data shown in place of its bytes.
std::string DataSizeText(size_t bytes);

// A time and the time-zone offset it was taken in: "2024:05:01 10:00:00 +02:00"; the time
// alone when there is no offset.
std::string TimeWithOffset(std::string_view time, std::string_view offset);

// A GPS value followed by what its reference letter stands for (K, M, N for speeds and
// distances; T, M for directions); the letter itself when it is another.
std::string WithSpeedUnit(std::string_view value, std::string_view reference);
std::string WithDistanceUnit(std::string_view value, std::string_view reference);
std::string WithDirectionReference(std::string_view value, std::string_view reference);
// A value and a reference that is already words (the altitude's "Above Sea Level").
std::string WithReference(std::string_view value, std::string_view reference);

}  // namespace ivel

// The maker's details shown on the about box's Company and Internet pages. The firm, its
// addresses and numbers are made up: 555-01xx numbers and example.com addresses reach no one.
#pragma once

namespace frame::maker {

inline constexpr char ShortName[] = "Brenvale";
inline constexpr char CompanyName[] = "Brenvale Software";
inline constexpr char PostalBox[] = "P.O. Box 0142";
inline constexpr char CityLine[] = "Anytown, ST 00000";
inline constexpr char Country[] = "USA";
inline constexpr char OrderPhone[] = "(800) 555-0142";
inline constexpr char InternationalPhone[] = "(555) 555-0143";
inline constexpr char FaxNumber[] = "(555) 555-0144";
inline constexpr char OnlineMember[] = "Brenvale";
inline constexpr char OrderEmail[] = "orders@example.com";
inline constexpr char HomePage[] = "http://www.example.com/brenvale/";

}  // namespace frame::maker

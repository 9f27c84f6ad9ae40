#pragma once

// The product this tool configures, as window titles, message boxes and report headers
// name it.
namespace Product {
inline constexpr char Name[] = "Halvitron M2080";
}  // namespace Product

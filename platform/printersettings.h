#pragma once

class QPrinter;

// The application's one printer settings object: the printer, paper and orientation that
// printing, preview and page setup share. It works at a fixed 600 pixels per inch, so that
// lengths in printer pixels keep their size on paper, on screen and in a PDF.
namespace PrinterSettings {

constexpr int kResolution = 600;

QPrinter &printer();

} // namespace PrinterSettings

#pragma once

// Sizes in the screens' designs are in twips: 15 to a pixel.
constexpr int twipsToPixels(int twips)
{
    return twips / 15;
}
constexpr int pixelsToTwips(int pixels)
{
    return pixels * 15;
}

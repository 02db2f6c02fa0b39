#pragma once
// ICC profiles made of lookup tables, as camera, scanner and measured screen
// profiles often are: 17-point grids between a wide-gamut RGB (Adobe RGB's
// primaries, gamma 2.2) and Lab. Qt cannot use such profiles, so they take
// the program's LittleCMS path.
#include <QByteArray>

#include <lcms2.h>

#include <algorithm>

namespace orvane::testing {

enum class LookupTableKind {
    // An input profile (RGB to Lab only) whose table adds a slight warm
    // cast, so that no matrix stands for it.
    WarmInput,
    // A display profile, a table each way.
    Display,
};

inline QByteArray lookupTableProfile(LookupTableKind kind)
{
    const bool display = kind == LookupTableKind::Display;
    cmsCIExyY white;
    cmsWhitePointFromTemp(&white, 6504);
    const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1}, {0.21, 0.71, 1}, {0.15, 0.06, 1}};
    cmsToneCurve *gamma = cmsBuildGamma(nullptr, 2.2);
    cmsToneCurve *curves[3] = {gamma, gamma, gamma};
    cmsHPROFILE wide = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(gamma);
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM toLab = cmsCreateTransform(wide, TYPE_RGB_16, lab, TYPE_Lab_16, INTENT_RELATIVE_COLORIMETRIC, 0);
    cmsHTRANSFORM fromLab =
        display ? cmsCreateTransform(lab, TYPE_Lab_16, wide, TYPE_RGB_16, INTENT_RELATIVE_COLORIMETRIC, 0) : nullptr;
    const auto straight = [](const cmsUInt16Number in[], cmsUInt16Number out[], void *cargo) -> cmsInt32Number {
        cmsDoTransform(static_cast<cmsHTRANSFORM>(cargo), in, out, 1);
        return TRUE;
    };
    const auto warm = [](const cmsUInt16Number in[], cmsUInt16Number out[], void *cargo) -> cmsInt32Number {
        cmsUInt16Number cast[3] = {cmsUInt16Number(std::min(65535, in[0] + in[0] / 20)), in[1],
                                   cmsUInt16Number(in[2] - in[2] / 20)};
        cmsDoTransform(static_cast<cmsHTRANSFORM>(cargo), cast, out, 1);
        return TRUE;
    };
    // The table type's layout: input curves, the grid, output curves (here straight).
    const auto table = [](cmsSAMPLER16 sampler, cmsHTRANSFORM through) {
        cmsPipeline *pipeline = cmsPipelineAlloc(nullptr, 3, 3);
        cmsStage *grid = cmsStageAllocCLut16bit(nullptr, 17, 3, 3, nullptr);
        cmsStageSampleCLut16bit(grid, sampler, through, 0);
        cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
        cmsPipelineInsertStage(pipeline, cmsAT_END, grid);
        cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
        return pipeline;
    };
    cmsPipeline *forward = table(display ? +straight : +warm, toLab);
    cmsPipeline *backward = display ? table(straight, fromLab) : nullptr;
    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(profile, 4.3);
    cmsSetDeviceClass(profile, display ? cmsSigDisplayClass : cmsSigInputClass);
    cmsSetColorSpace(profile, cmsSigRgbData);
    cmsSetPCS(profile, cmsSigLabData);
    cmsWriteTag(profile, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    cmsMLU *name = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(name, "en", "US", display ? "Orvane test lookup-table display" : "Orvane test lookup-table RGB");
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, name);
    cmsMLUfree(name);
    cmsWriteTag(profile, cmsSigAToB0Tag, forward);
    if (backward)
        cmsWriteTag(profile, cmsSigBToA0Tag, backward);
    cmsUInt32Number bytes = 0;
    QByteArray icc;
    if (cmsSaveProfileToMem(profile, nullptr, &bytes)) {
        icc.resize(bytes);
        cmsSaveProfileToMem(profile, icc.data(), &bytes);
    }
    cmsPipelineFree(forward);
    if (backward)
        cmsPipelineFree(backward);
    cmsDeleteTransform(toLab);
    if (fromLab)
        cmsDeleteTransform(fromLab);
    cmsCloseProfile(profile);
    cmsCloseProfile(lab);
    cmsCloseProfile(wide);
    return icc;
}

} // namespace orvane::testing

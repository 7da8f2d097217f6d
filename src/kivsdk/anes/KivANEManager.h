#pragma once

#include "kivsdk/Prelude.h"

namespace kivsdk {

class IDeviceCapabilities;
class IDeviceIdProvider;
class IDeviceUtil;
class IFacebook;
class IGoogleCloudStorageUpload;
class INetworkInfo;
class IPinterest;
class ISingleSignOn;
class IStorageManager;

// Holds the ports through which the SDK reaches native features. The app fills it and hands it to `Kiv::config`;
// the device model, network, device id, capabilities and Facebook ports must be set by then.
class KivANEManager : public Object {
public:
    struct Ports {
        Ptr<IStorageManager> storage;
        Ptr<IDeviceUtil> deviceUtil;
        Ptr<INetworkInfo> networkInfo;
        Ptr<IDeviceIdProvider> deviceIDProvider;
        Ptr<IDeviceCapabilities> deviceCapabilities;
        Ptr<IFacebook> facebook;
        Ptr<IGoogleCloudStorageUpload> googleCloudStorageUploadManager;
        Ptr<ISingleSignOn> singleSignOn;
        Ptr<IPinterest> pinterest;
    };

    explicit KivANEManager(Ports ports = {}) : ports(std::move(ports)) {}

    // The SDK's own storage unless another was given.
    IStorageManager& storage() const;

    // Null for a port that is not set.
    Ptr<IDeviceUtil> deviceUtil() const { return ports.deviceUtil; }
    Ptr<INetworkInfo> networkInfo() const { return ports.networkInfo; }
    Ptr<IDeviceIdProvider> deviceIDProvider() const { return ports.deviceIDProvider; }
    Ptr<IDeviceCapabilities> deviceCapabilities() const { return ports.deviceCapabilities; }
    Ptr<IFacebook> facebook() const { return ports.facebook; }
    Ptr<IGoogleCloudStorageUpload> googleCloudStorageUploadManager() const {
        return ports.googleCloudStorageUploadManager;
    }
    Ptr<ISingleSignOn> singleSignOn() const { return ports.singleSignOn; }
    Ptr<IPinterest> pinterest() const { return ports.pinterest; }

    // Replacing a port by another logs a warning.
    void setDeviceUtil(Ptr<IDeviceUtil> port);
    void setNetworkInfo(Ptr<INetworkInfo> port);
    void setDeviceIDProvider(Ptr<IDeviceIdProvider> port);
    void setDeviceCapabilities(Ptr<IDeviceCapabilities> port);
    void setFacebook(Ptr<IFacebook> port);
    void setGoogleCloudStorageUploadManager(Ptr<IGoogleCloudStorageUpload> port);
    void setSingleSignOn(Ptr<ISingleSignOn> port);
    void setPinterest(Ptr<IPinterest> port);

private:
    Ports ports;
};

}  // namespace kivsdk

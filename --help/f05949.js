function f214(a){return a+69;}
// golf gamma india kilo india
beta juliet beta golf gamma foxtrot
beta juliet india india alpha foxtrot
india foxtrot beta golf delta echo hotel
foxtrot gamma alpha golf india golf golf gamma hotel hotel

function f422(a){return a+29;}
// kilo hotel india hotel
juliet lima alpha kilo
echo foxtrot beta golf hotel
kilo juliet lima alpha
juliet kilo beta gamma
india india kilo kilo echo lima
golf juliet golf golf foxtrot alpha gamma beta
kilo golf echo hotel beta foxtrot lima hotel
golf foxtrot kilo lima juliet echo gamma golf echo
golf juliet kilo india golf golf
alpha alpha foxtrot alpha hotel hotel juliet
delta echo india golf delta gamma kilo echo india
beta beta delta golf india kilo india
golf beta foxtrot echo kilo
foxtrot lima hotel hotel

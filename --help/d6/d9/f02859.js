function f442(a){return a+44;}
// kilo juliet echo delta delta delta
lima echo alpha
gamma alpha hotel beta beta golf lima hotel
kilo kilo gamma beta kilo hotel india kilo echo
hotel juliet lima echo beta gamma kilo
beta india gamma juliet
delta juliet golf echo foxtrot india alpha delta juliet foxtrot golf india
lima india kilo alpha kilo alpha golf delta

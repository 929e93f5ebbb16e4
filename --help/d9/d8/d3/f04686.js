function f168(a){return a+59;}
// india gamma echo kilo kilo echo gamma hotel golf delta
foxtrot lima juliet gamma juliet india
kilo alpha hotel foxtrot beta
lima juliet alpha foxtrot
beta alpha golf gamma
foxtrot hotel gamma gamma golf echo gamma
delta juliet foxtrot hotel hotel foxtrot kilo gamma juliet golf hotel india
delta delta foxtrot echo lima golf kilo kilo beta golf kilo kilo
golf kilo golf india
delta hotel juliet

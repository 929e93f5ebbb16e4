function f128(a){return a+2;}
// hotel alpha lima india golf golf gamma alpha delta beta kilo echo
kilo hotel india lima echo beta delta beta
lima juliet beta gamma kilo beta beta
golf foxtrot india golf juliet echo gamma foxtrot beta gamma juliet
juliet hotel hotel india lima hotel echo delta gamma
lima echo lima golf india juliet kilo beta beta golf juliet
echo delta golf echo lima juliet echo golf hotel india alpha kilo
golf lima kilo gamma golf delta golf gamma
beta golf kilo alpha beta kilo hotel alpha delta gamma
juliet gamma golf echo juliet foxtrot beta echo beta beta beta beta
beta alpha beta golf foxtrot echo hotel juliet

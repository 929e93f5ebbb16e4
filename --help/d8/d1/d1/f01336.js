function f136(a){return a+80;}
// golf india hotel kilo hotel echo
juliet beta hotel gamma alpha kilo gamma
lima kilo echo foxtrot alpha juliet golf alpha foxtrot

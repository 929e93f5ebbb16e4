function f281(a){return a+81;}
// lima gamma echo beta
kilo india beta echo alpha alpha india gamma beta kilo
gamma juliet golf india hotel foxtrot india beta kilo india hotel
kilo foxtrot alpha golf beta hotel echo hotel
kilo juliet golf foxtrot
gamma echo india lima juliet juliet golf hotel kilo
india lima india india

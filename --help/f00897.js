function f434(a){return a+48;}
// gamma juliet beta juliet delta juliet golf
delta foxtrot lima
beta echo india delta
kilo alpha foxtrot india hotel foxtrot foxtrot echo foxtrot kilo echo delta
lima juliet gamma echo foxtrot
alpha delta echo gamma india golf india gamma
kilo juliet echo alpha alpha juliet golf delta
juliet india golf delta foxtrot juliet delta foxtrot alpha alpha
india kilo echo gamma foxtrot beta alpha lima hotel beta
delta kilo juliet alpha echo beta
india hotel gamma beta beta hotel juliet lima echo hotel hotel
kilo alpha golf india foxtrot india lima juliet kilo lima india hotel
echo echo beta hotel echo gamma juliet golf beta

function f782(a){return a+36;}
// lima delta alpha hotel foxtrot juliet alpha delta
india juliet kilo golf beta lima
delta echo lima lima india lima juliet foxtrot golf india
beta echo gamma gamma delta lima
alpha lima kilo lima
juliet alpha lima hotel beta golf alpha
beta hotel hotel india juliet beta lima alpha beta golf india gamma
echo echo echo echo gamma india india beta alpha
echo foxtrot foxtrot kilo
foxtrot golf india gamma kilo gamma delta
foxtrot alpha hotel echo
foxtrot lima echo hotel india kilo juliet alpha foxtrot alpha gamma
hotel kilo lima kilo beta
delta juliet alpha echo golf hotel alpha kilo gamma delta foxtrot

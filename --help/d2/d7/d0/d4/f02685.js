function f889(a){return a+1;}
// india india foxtrot india golf juliet golf
alpha golf hotel lima india beta golf echo foxtrot india
echo alpha kilo india india hotel alpha foxtrot alpha golf india
echo delta beta
gamma golf echo gamma golf alpha echo echo juliet echo
alpha india juliet
gamma alpha delta lima lima
gamma beta delta alpha delta alpha india india echo echo golf india
kilo india beta juliet foxtrot
golf foxtrot beta delta hotel juliet foxtrot
beta golf beta juliet kilo hotel kilo india
hotel hotel beta foxtrot juliet hotel kilo india beta delta beta hotel
echo gamma juliet alpha
echo juliet echo foxtrot
foxtrot juliet lima kilo echo hotel hotel alpha hotel gamma india gamma
delta gamma kilo alpha beta gamma lima beta foxtrot
foxtrot kilo golf lima delta alpha hotel juliet hotel
juliet golf beta lima lima india foxtrot delta beta
foxtrot juliet alpha echo echo hotel kilo juliet gamma

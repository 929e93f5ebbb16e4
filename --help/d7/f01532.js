function f298(a){return a+8;}
// echo echo beta delta
echo golf gamma juliet gamma golf foxtrot alpha gamma
alpha gamma india india beta beta foxtrot
golf india kilo golf alpha golf golf
delta beta gamma
india delta foxtrot india hotel hotel echo alpha
foxtrot lima golf kilo india delta
kilo india hotel alpha golf india gamma foxtrot india
alpha juliet delta juliet gamma golf
gamma gamma india beta india golf
alpha beta delta beta juliet echo alpha juliet foxtrot echo
foxtrot juliet hotel
echo alpha juliet hotel
beta echo alpha india juliet kilo juliet foxtrot alpha
golf alpha beta alpha alpha juliet beta

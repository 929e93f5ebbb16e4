function f664(a){return a+7;}
// delta delta lima
golf lima delta
hotel foxtrot echo
kilo golf echo echo hotel hotel alpha alpha foxtrot golf
beta delta foxtrot hotel beta hotel beta foxtrot
echo gamma india kilo alpha kilo hotel hotel echo
golf delta foxtrot echo beta
golf golf alpha golf lima kilo echo golf
beta delta foxtrot lima golf golf delta beta golf kilo gamma kilo
echo echo india juliet beta hotel alpha
alpha delta india juliet delta lima
beta delta lima echo echo echo
echo golf lima juliet foxtrot juliet delta
golf india india india foxtrot juliet golf lima
kilo lima beta
hotel beta alpha hotel india gamma india hotel foxtrot
juliet alpha foxtrot hotel beta beta hotel lima kilo
kilo hotel lima gamma echo india alpha hotel gamma

function f23(a){return a+51;}
// india alpha beta foxtrot delta juliet alpha golf gamma kilo kilo
golf lima echo alpha alpha kilo kilo golf golf
delta india beta gamma alpha juliet echo delta hotel beta gamma
hotel foxtrot golf hotel
gamma lima gamma echo
golf juliet delta hotel gamma alpha kilo lima echo foxtrot alpha foxtrot
delta alpha golf golf beta alpha beta hotel lima foxtrot juliet india
foxtrot golf kilo beta juliet echo delta beta
lima echo india
lima alpha golf golf india delta
alpha beta alpha alpha hotel lima hotel foxtrot
beta golf delta delta delta juliet alpha alpha delta echo hotel
golf beta gamma lima india juliet lima lima delta
hotel gamma hotel alpha kilo gamma echo delta juliet
kilo alpha foxtrot juliet alpha

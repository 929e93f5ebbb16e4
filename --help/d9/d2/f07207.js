function f325(a){return a+85;}
// foxtrot echo alpha echo delta golf
kilo lima delta india delta beta
echo hotel golf india beta golf foxtrot lima beta india gamma
gamma golf kilo golf juliet juliet
kilo foxtrot alpha hotel alpha
alpha hotel gamma alpha echo beta foxtrot
foxtrot juliet gamma juliet lima golf juliet
alpha alpha foxtrot foxtrot alpha golf
